#pragma once
// The shortcut a menu item shows beside its text. Windows draws the text after the tab of the
// item's label as it stands; GTK draws the key it was given as accelerator, named by its own
// accelerator labels (the names of Ctrl, Shift and Alt from their class, the other keys from GTK's
// translations).
#include <wx/menu.h>

#include <string>

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#endif

inline std::string AngezeigteKurztaste(const wxMenuItem* item) {
#if defined(__WXGTK__)
  GtkWidget* w = item->GetMenuItem();
  if (!w) return {};
  std::string text;
  GList* closures = gtk_widget_list_accel_closures(w);
  for (GList* c = closures; c && text.empty(); c = c->next) {
    auto* closure = static_cast<GClosure*>(c->data);
    GtkAccelGroup* gruppe = gtk_accel_group_from_accel_closure(closure);
    if (!gruppe) continue;
    GtkAccelKey* taste = gtk_accel_group_find(
        gruppe, [](GtkAccelKey*, GClosure* cl, gpointer gesucht) -> gboolean { return cl == gesucht; }, closure);
    if (!taste || !(taste->accel_flags & GTK_ACCEL_VISIBLE)) continue;
    gchar* name = gtk_accelerator_get_label(taste->accel_key, taste->accel_mods);
    text = name ? name : "";
    g_free(name);
  }
  g_list_free(closures);
  return text;
#else
  return item->GetItemLabel().AfterFirst('\t').utf8_string();
#endif
}
