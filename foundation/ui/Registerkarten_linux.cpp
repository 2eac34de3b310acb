/*
 * Chooses top or left tabs by estimating whether all captions fit into one row, and turns the
 * captions of side tabs upright through GTK's own label widgets.
 */
#include <gtk/gtk.h>
#include <wx/dcscreen.h>
#include <wx/notebook.h>

#include "foundation/ui/Registerkarten.h"
#include "foundation/ui/RegisterkartenGtk.h"

long RegisterkartenStil(const wxFont& font, const std::vector<wxString>& titel, int breite) {
  wxScreenDC dc;
  dc.SetFont(font);
  // A tab is its caption and the theme's padding and border on either side, some 20 pixels each.
  int zeile = 0;
  // Three captions of 100 pixels need 3 * 140 = 420: a breite of 400 gives left tabs, one of 420
  // still gives top tabs.
  for (const wxString& t : titel) zeile += dc.GetTextExtent(t).x + 40;
  return zeile > breite ? wxNB_LEFT : wxNB_TOP;
}

void RegisterkartenAufrichten(wxNotebook* buch) {
  if (!buch->HasFlag(wxNB_LEFT) && !buch->HasFlag(wxNB_RIGHT)) return;
  GtkNotebook* nb = GTK_NOTEBOOK(buch->GetHandle());
  for (gint i = 0; i < gtk_notebook_get_n_pages(nb); ++i) {
    GtkWidget* reiter = gtk_notebook_get_tab_label(nb, gtk_notebook_get_nth_page(nb, i));
    if (GtkWidget* label = reiter ? RegisterkartenLabel(reiter) : nullptr) gtk_label_set_angle(GTK_LABEL(label), 0);
  }
  gtk_widget_queue_resize(GTK_WIDGET(nb));
}

GtkWidget* RegisterkartenLabel(GtkWidget* w) {
  if (GTK_IS_LABEL(w)) return w;
  if (!GTK_IS_CONTAINER(w)) return nullptr;
  GtkWidget* gefunden = nullptr;
  // The list nodes are the caller's to free; the widgets in them still belong to the container.
  GList* kinder = gtk_container_get_children(GTK_CONTAINER(w));
  for (GList* k = kinder; k && !gefunden; k = k->next) gefunden = RegisterkartenLabel(static_cast<GtkWidget*>(k->data));
  g_list_free(kinder);
  return gefunden;
}
