#include "app/recovering_page.hpp"

#include <memory>
#include <string>

#include "app/crash_recovery.hpp"
#include "assets/asset_handler.hpp"

namespace velmora {

namespace {

constexpr const char* pageName = "page";
constexpr const char* messageName = "message";
constexpr const char* crashMessage = "The tutor stopped unexpectedly.";
constexpr const char* reloadLabel = "Reload";

// Owned by the stack widget, so it lives exactly as long as the signals that
// use it.
struct RecoveringPage {
  GtkStack* stack = nullptr;
  WebKitWebView* view = nullptr;
  GtkWidget* reload = nullptr;
  CrashRecovery recovery;
};

void loadHome(RecoveringPage& page) {
  gtk_stack_set_visible_child_name(page.stack, pageName);
  webkit_web_view_load_uri(page.view, std::string(applicationOrigin).c_str());
  gtk_widget_grab_focus(GTK_WIDGET(page.view));
}

void onWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                            gpointer data) {
  // Only an explicit request ends the process on purpose, and nothing here
  // makes one.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  auto& page = *static_cast<RecoveringPage*>(data);
  switch (page.recovery.crashed(CrashRecovery::Clock::now())) {
    case CrashRecovery::Response::reloadHome:
      loadHome(page);
      break;
    case CrashRecovery::Response::showMessage:
      gtk_stack_set_visible_child_name(page.stack, messageName);
      gtk_widget_grab_focus(page.reload);
      break;
  }
}

void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  static_cast<RecoveringPage*>(data)->recovery.loaded(CrashRecovery::Clock::now());
}

void onReload(GtkButton*, gpointer data) {
  auto& page = *static_cast<RecoveringPage*>(data);
  page.recovery.reloadRequested();
  loadHome(page);
}

GtkWidget* messagePage(RecoveringPage& page) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 18);
  gtk_widget_set_halign(box, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(box, GTK_ALIGN_CENTER);
  GtkWidget* label = gtk_label_new(crashMessage);
  gtk_label_set_wrap(GTK_LABEL(label), TRUE);
  gtk_box_append(GTK_BOX(box), label);
  page.reload = gtk_button_new_with_label(reloadLabel);
  gtk_widget_set_halign(page.reload, GTK_ALIGN_CENTER);
  g_signal_connect(page.reload, "clicked", G_CALLBACK(onReload), &page);
  gtk_box_append(GTK_BOX(box), page.reload);
  return box;
}

}  // namespace

GtkWidget* createRecoveringPage(WebKitWebView* view) {
  auto page = std::make_unique<RecoveringPage>();
  page->stack = GTK_STACK(gtk_stack_new());
  page->view = view;
  gtk_stack_add_named(page->stack, GTK_WIDGET(view), pageName);
  gtk_stack_add_named(page->stack, messagePage(*page), messageName);
  gtk_stack_set_visible_child_name(page->stack, pageName);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated),
                   page.get());
  g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), page.get());

  GtkStack* stack = page->stack;
  g_object_set_data_full(G_OBJECT(stack), "velmora-recovering-page", page.release(),
                         [](gpointer p) {
                           const std::unique_ptr<RecoveringPage> owned(
                               static_cast<RecoveringPage*>(p));
                         });
  return GTK_WIDGET(stack);
}

}  // namespace velmora
