#include <gtk/gtk.h>
#include <wx/notebook.h>

#include "foundation/ui/RegisterkartenGtk.h"
#include "tests/a11y/Passform.h"

// GTK scrolls the tabs that do not fit out of the tab row (they are no longer mapped) and gives a
// tab's label less than it asks for when the row is short.
std::vector<std::string> ReiterPruefen(wxNotebook* buch) {
  std::vector<std::string> befunde;
  GtkNotebook* nb = GTK_NOTEBOOK(buch->GetHandle());
  for (size_t i = 0; i < buch->GetPageCount(); ++i) {
    const std::string titel = buch->GetPageText(i).utf8_string();
    GtkWidget* seite = gtk_notebook_get_nth_page(nb, static_cast<gint>(i));
    GtkWidget* reiter = seite ? gtk_notebook_get_tab_label(nb, seite) : nullptr;
    GtkWidget* label = reiter ? RegisterkartenLabel(reiter) : nullptr;
    if (!label) continue;
    if (!gtk_widget_get_child_visible(reiter) || !gtk_widget_get_mapped(label)) {
      befunde.push_back("cut: tab \"" + titel + "\" is scrolled out of the tab row");
      continue;
    }
    int minimal = 0, natuerlich = 0;
    gtk_widget_get_preferred_width(label, &minimal, &natuerlich);
    GtkAllocation a;
    gtk_widget_get_allocation(label, &a);
    if (a.width < natuerlich)
      befunde.push_back("cut: tab \"" + titel + "\" shows " + std::to_string(a.width) + " pixels of its caption, it needs " +
                        std::to_string(natuerlich));
  }
  return befunde;
}

// On GTK a control's screen position is that of its outer edges.
wxRect AussenAufDemSchirm(wxWindow* control) { return control->GetScreenRect(); }
