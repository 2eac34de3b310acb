// The name ATK gives the widget that takes the focus.
#include <gtk/gtk.h>
#include <wx/window.h>

#include "tests/fenster/Vorgelesen.h"

namespace fenstertest {

std::string VorgelesenerName(wxWindow* w) {
  GtkWidget* widget = w->IsTopLevel() ? w->GetHandle() : w->GetConnectWidget();
  const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
  return name ? name : "";
}

}  // namespace fenstertest
