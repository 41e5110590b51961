#pragma once

#include <gtk/gtk.h>

#include "app/application_context.hpp"

namespace velmora {

// Shows the About dialog (product name, version, description, icon and
// licences) over `parent`; a dialog already open is raised instead.
void showAboutDialog(GtkWindow* parent, const ApplicationContext& context);

}  // namespace velmora
