#pragma once

namespace velmora {

// Starts the tutor: builds the application context on its own thread, opens
// the main window and runs until the application ends.
void run();

}  // namespace velmora
