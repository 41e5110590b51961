#pragma once

#include "app/application_context.hpp"

namespace velmora {

// Opens the main window with its web view on the application origin and runs
// the GTK event loop until the window is closed or the application quits.
// A failure to run the application is fatal.
void runMainWindow(const ApplicationContext& context);

}  // namespace velmora
