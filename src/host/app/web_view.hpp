#pragma once

#include <webkit/webkit.h>

#include <string>

#include "app/gobject_ptr.hpp"
#include "app/rendering_path.hpp"
#include "assets/asset_store.hpp"

namespace velmora {

// A web context whose application scheme is answered from `assets`.
[[nodiscard]] GObjectPtr<WebKitWebContext> createApplicationWebContext(const AssetStore& assets);

// Website data (local storage included) kept in these folders between runs.
// They must exist (see UserFolders): WebKit's sandbox ends the whole program
// on a folder it cannot create.
[[nodiscard]] GObjectPtr<WebKitNetworkSession> createPersistentSession(const std::string& dataDir,
                                                                       const std::string& cacheDir);

// Website data kept in memory only.
[[nodiscard]] GObjectPtr<WebKitNetworkSession> createEphemeralSession();

// The application's web view (a floating reference, for a container to
// take): it never leaves the application origin, opens no windows, starts no
// downloads, exposes no native interface and has no developer tools. On the
// software path it draws without hardware acceleration.
[[nodiscard]] WebKitWebView* createApplicationWebView(WebKitWebContext* context,
                                                      WebKitNetworkSession* session,
                                                      RenderingPath rendering);

}  // namespace velmora
