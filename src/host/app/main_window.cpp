#include "app/main_window.hpp"

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cmath>
#include <string>

#include "app/fatal.hpp"
#include "app/gobject_ptr.hpp"
#include "app/web_view.hpp"
#include "assets/asset_handler.hpp"

namespace velmora {

namespace {

// What the GTK callbacks share; lives on runMainWindow's stack for the whole
// event loop.
struct Shell {
  const ApplicationContext& context;
  GObjectPtr<WebKitWebContext> webContext;
  GObjectPtr<WebKitNetworkSession> session;
};

std::string userFolder(const char* base, const std::string& applicationId) {
  gchar* path = g_build_filename(base, applicationId.c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

// GTK 4 takes window icons from the icon theme only; the raw icon is given to
// the window system directly once the window has a surface.
void applyDefaultIcon(GtkWidget* window, gpointer userData) {
  const WindowIcon& icon = static_cast<Shell*>(userData)->context.defaultIcon;
  GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
  if (surface == nullptr || !GDK_IS_TOPLEVEL(surface)) return;
  GBytes* pixels = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
  const GObjectPtr<GdkTexture> texture(gdk_memory_texture_new(
      icon.width, icon.height, GDK_MEMORY_R8G8B8A8, pixels, static_cast<gsize>(icon.width) * 4));
  g_bytes_unref(pixels);
  GList textures{texture.get(), nullptr, nullptr};
  gdk_toplevel_set_icon_list(GDK_TOPLEVEL(surface), &textures);
}

void openMainWindow(GtkApplication* application, Shell& shell) {
  const MainWindowConfig& config = shell.context.mainWindow;
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(application));
  gtk_widget_set_name(GTK_WIDGET(window), config.label.c_str());
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(std::lround(config.width)),
                              static_cast<int>(std::lround(config.height)));
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_decorated(window, config.decorations);
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);
  // An installed icon (hicolor theme, under the application id) gives the
  // window the launcher's icon in every size; the built-in one stands in.
  const char* iconName = shell.context.applicationId.c_str();
  GtkIconTheme* theme = gtk_icon_theme_get_for_display(gtk_widget_get_display(GTK_WIDGET(window)));
  if (gtk_icon_theme_has_icon(theme, iconName)) {
    gtk_window_set_icon_name(window, iconName);
  } else {
    g_signal_connect_after(window, "realize", G_CALLBACK(applyDefaultIcon), &shell);
  }

  WebKitWebView* view = createApplicationWebView(shell.webContext.get(), shell.session.get());
  gtk_window_set_child(window, GTK_WIDGET(view));
  webkit_web_view_load_uri(view, std::string(applicationOrigin).c_str());
  gtk_widget_grab_focus(GTK_WIDGET(view));
  gtk_window_present(window);
}

void onStartup(GApplication* application, gpointer userData) {
  auto& shell = *static_cast<Shell*>(userData);
  const std::string& id = shell.context.applicationId;
  shell.webContext = createApplicationWebContext(shell.context.assets.get());
  shell.session = createPersistentSession(userFolder(g_get_user_data_dir(), id),
                                          userFolder(g_get_user_cache_dir(), id));

  GSimpleAction* quit = g_simple_action_new("quit", nullptr);
  g_signal_connect_swapped(quit, "activate", G_CALLBACK(g_application_quit), application);
  g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(quit));
  g_object_unref(quit);

  const char* quitKeys[] = {"<Control>q", nullptr};
  const char* closeKeys[] = {"<Control>w", nullptr};
  gtk_application_set_accels_for_action(GTK_APPLICATION(application), "app.quit", quitKeys);
  gtk_application_set_accels_for_action(GTK_APPLICATION(application), "window.close", closeKeys);
}

// There is one main window; a second activation only raises it.
void onActivate(GApplication* application, gpointer userData) {
  auto* gtkApplication = GTK_APPLICATION(application);
  if (GtkWindow* existing = gtk_application_get_active_window(gtkApplication)) {
    gtk_window_present(existing);
    return;
  }
  openMainWindow(gtkApplication, *static_cast<Shell*>(userData));
}

}  // namespace

void runMainWindow(const ApplicationContext& context) {
  // WebKit would otherwise open the page to remote inspection (with full
  // script access) on a port named by these variables. Only the main thread
  // runs here, so changing the environment is safe.
  for (const char* variable : {"WEBKIT_INSPECTOR_SERVER", "WEBKIT_INSPECTOR_HTTP_SERVER"}) {
    g_unsetenv(variable);
  }
  if (!gtk_init_check()) fatal("running the application failed: cannot open a display");
  g_set_prgname(context.applicationId.c_str());
  g_set_application_name(context.productName.c_str());

  Shell shell{.context = context, .webContext = nullptr, .session = nullptr};
  // Non-unique: each start is its own process with its own window, and no
  // other instance is contacted.
  const GObjectPtr<GtkApplication> application(
      gtk_application_new(context.applicationId.c_str(), G_APPLICATION_NON_UNIQUE));
  g_signal_connect(application.get(), "startup", G_CALLBACK(onStartup), &shell);
  g_signal_connect(application.get(), "activate", G_CALLBACK(onActivate), &shell);

  // No command line: the arguments are never handed to GTK.
  const int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
  if (status != 0) {
    fatal("running the application failed: the event loop ended with status " +
          std::to_string(status));
  }
}

}  // namespace velmora
