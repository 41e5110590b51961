#pragma once

#include "assets/asset_store.hpp"

namespace velmora {

// The asset table compiled into the executable (target velmora_asset_table).
[[nodiscard]] const AssetStore& embeddedAssetStore();

}  // namespace velmora
