#include "app/run.hpp"

#include "app/application_context.hpp"
#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "assets/embedded_asset_store.hpp"

namespace velmora {

void run() { startApplication(embeddedAssetStore(), buildApplicationContext, runMainWindow); }

}  // namespace velmora
