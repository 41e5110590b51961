// The floor the tutor's real window is measured against: the least a GTK 4 + WebKitGTK 6.0
// program needs to show one page from its own URL scheme, set up as the tutor sets up its
// window (800 x 600, a persistent data folder, Ctrl+W closes). The page is read from the file
// named on the command line, once, before the window opens.
//
//   velmora-floor <page.html>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kId = "org.velmora.floor";
constexpr const char* kTitle = "Velmora floor";

struct Floor {
  std::string page;
  WebKitWebContext* context = nullptr;
  WebKitNetworkSession* session = nullptr;
};

void servePage(WebKitURISchemeRequest* request, gpointer data) {
  const std::string& page = static_cast<Floor*>(data)->page;
  GInputStream* stream = g_memory_input_stream_new_from_data(page.data(), static_cast<gssize>(page.size()), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(page.size()), "text/html");
  g_object_unref(stream);
}

std::string userFolder(const char* base) {
  gchar* path = g_build_filename(base, kId, nullptr);
  std::string folder(path);
  g_free(path);
  return folder;
}

void onStartup(GApplication* app, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  floor.context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(floor.context, "floor", servePage, &floor, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(
      webkit_web_context_get_security_manager(floor.context), "floor");
  floor.session = webkit_network_session_new(userFolder(g_get_user_data_dir()).c_str(),
                                             userFolder(g_get_user_cache_dir()).c_str());
  const char* closeKeys[] = {"<Control>w", nullptr};
  gtk_application_set_accels_for_action(GTK_APPLICATION(app), "window.close", closeKeys);
}

void onActivate(GApplication* app, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(GTK_APPLICATION(app)));
  gtk_window_set_title(window, kTitle);
  gtk_window_set_default_size(window, 800, 600);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", floor.context,
                                            "network-session", floor.session, nullptr));
  webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view), FALSE);
  gtk_window_set_child(window, GTK_WIDGET(view));
  webkit_web_view_load_uri(view, "floor://page/");
  gtk_widget_grab_focus(GTK_WIDGET(view));
  gtk_window_present(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-floor <page.html>\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "velmora-floor: cannot read %s\n", argv[1]);
    return 2;
  }
  Floor floor{.page = std::string(std::istreambuf_iterator<char>(file), {})};
  GtkApplication* app = gtk_application_new(kId, G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "startup", G_CALLBACK(onStartup), &floor);
  g_signal_connect(app, "activate", G_CALLBACK(onActivate), &floor);
  const int status = g_application_run(G_APPLICATION(app), 0, nullptr);
  g_object_unref(app);
  if (floor.session != nullptr) g_object_unref(floor.session);
  if (floor.context != nullptr) g_object_unref(floor.context);
  return status;
}
