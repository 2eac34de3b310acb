// The report list over GTK's tree view.
#include <gtk/gtk.h>

#include "foundation/ui/ReportListe.h"
#include "tests/fenster/ListenZugriff.h"

namespace fenstertest {

void SpalteZiehen(TReportListe* liste, int spalte, int breite) {
  gtk_tree_view_column_set_fixed_width(GTK_TREE_VIEW_COLUMN(liste->GetColumn(spalte)->GetGtkHandle()), breite);
}

namespace {
// The focus widget remembered by the list's own window, or nullptr when the topmost ancestor is no
// window, as for a list not placed in one.
GtkWidget* FensterFokus(TReportListe* liste) {
  GtkWidget* oben = gtk_widget_get_toplevel(liste->GtkGetTreeView());
  return GTK_IS_WINDOW(oben) ? gtk_window_get_focus(GTK_WINDOW(oben)) : nullptr;
}
}  // namespace

bool FokusAufDenZeilen(TReportListe* liste) { return FensterFokus(liste) == liste->GtkGetTreeView(); }

bool FokusImSpaltenkopf(TReportListe* liste) {
  GtkWidget* f = FensterFokus(liste);
  // The header buttons are descendants of the tree view, while focus on the rows is on the tree
  // view itself, which is therefore excluded.
  return f && f != liste->GtkGetTreeView() && gtk_widget_is_ancestor(f, liste->GtkGetTreeView());
}

}  // namespace fenstertest
