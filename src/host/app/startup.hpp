#pragma once

#include <functional>

#include "app/application_context.hpp"
#include "assets/asset_store.hpp"

namespace velmora {

using ContextBuilder = std::function<ApplicationContext(const AssetStore&)>;
using WindowShell = std::function<void(const ApplicationContext&)>;

// Stack size of the thread that builds the application context.
inline constexpr std::size_t contextThreadStackSize = 8u * 1024u * 1024u;
// Thread name, at most 15 characters as Linux allows.
inline constexpr const char* contextThreadName = "velmora-context";

// Runs `build` on a dedicated thread with an 8 MiB stack and waits for it.
// If the thread cannot be created the process stops with a fatal error. If
// anything escapes `build`, one line goes to standard error and the process
// exits with status 101.
[[nodiscard]] ApplicationContext buildContextOnThread(const AssetStore& assets,
                                                      const ContextBuilder& build);

// The start-up sequence: build the context, then hand it to the window shell,
// which runs until the application ends. `run` calls it with the embedded
// table, the real builder and the GTK shell.
void startApplication(const AssetStore& assets, const ContextBuilder& build,
                      const WindowShell& shell);

}  // namespace velmora
