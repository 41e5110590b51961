#pragma once

#include <webkit/webkit.h>

#include "assets/asset_store.hpp"

namespace velmora {

// Registers the application scheme on `context` as secure and CORS-enabled
// and answers every request of it from `assets`, which must outlive the
// context.
void installAssetScheme(WebKitWebContext* context, const AssetStore& assets);

}  // namespace velmora
