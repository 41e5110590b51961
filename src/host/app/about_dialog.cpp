#include "app/about_dialog.hpp"

#include <string>

#include "app/gobject_ptr.hpp"

namespace velmora {

namespace {

// One dialog at a time; cleared by GTK when the dialog is destroyed.
GtkWidget* openDialog = nullptr;

GObjectPtr<GdkTexture> iconTexture(const WindowIcon& icon) {
  GBytes* pixels = g_bytes_new_static(icon.rgba.data(), icon.rgba.size());
  GObjectPtr<GdkTexture> texture(gdk_memory_texture_new(
      icon.width, icon.height, GDK_MEMORY_R8G8B8A8, pixels, static_cast<gsize>(icon.width) * 4));
  g_bytes_unref(pixels);
  return texture;
}

// The program's licence and the Karen font's.
std::string aboutLicence(const ProductInfo& product) {
  // The program itself has no licence of its own yet: it stays with its
  // authors. The font's notice follows its licence's terms.
  return product.name + " " + product.version + "\nCopyright \u00A9 " + product.author +
         ". All rights reserved.\n\n"
         "The Karen font is Padauk by SIL International, version 5.000, shipped "
         "unmodified. Copyright \u00A9 2007-2021, SIL International, with Reserved Font "
         "Names \"Padauk\", \"Namkio\" and \"Deemawso\". It is licensed under the SIL "
         "Open Font License, Version 1.1: https://openfontlicense.org";
}

}  // namespace

void showAboutDialog(GtkWindow* parent, const ApplicationContext& context) {
  if (openDialog != nullptr) {
    gtk_window_present(GTK_WINDOW(openDialog));
    return;
  }
  const ProductInfo& product = context.productInfo;
  auto* about = GTK_ABOUT_DIALOG(gtk_about_dialog_new());
  gtk_about_dialog_set_program_name(about, product.name.c_str());
  gtk_about_dialog_set_version(about, product.version.c_str());
  gtk_about_dialog_set_comments(about, product.description.c_str());
  gtk_about_dialog_set_logo(about, GDK_PAINTABLE(iconTexture(context.defaultIcon).get()));
  const char* fontCredit[] = {"Padauk by SIL International (SIL Open Font License 1.1)", nullptr};
  gtk_about_dialog_add_credit_section(about, "Karen font", fontCredit);
  gtk_about_dialog_set_license_type(about, GTK_LICENSE_CUSTOM);
  gtk_about_dialog_set_license(about, aboutLicence(product).c_str());
  gtk_about_dialog_set_wrap_license(about, TRUE);

  auto* window = GTK_WINDOW(about);
  if (parent != nullptr) {
    // With the application, the dialog shares its shortcuts (Ctrl+Q quits).
    gtk_window_set_application(window, gtk_window_get_application(parent));
    gtk_window_set_transient_for(window, parent);
    gtk_window_set_modal(window, TRUE);
    gtk_window_set_destroy_with_parent(window, TRUE);
  }
  openDialog = GTK_WIDGET(about);
  g_object_add_weak_pointer(G_OBJECT(about), reinterpret_cast<gpointer*>(&openDialog));
  gtk_window_present(window);
}

}  // namespace velmora
