// The name ATK gives the widget that takes the focus.
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include "tests/fenster/Vorgelesen.h"

namespace fenstertest {

std::string VorgelesenerName(wxWindow* w) {
  // A top-level window is named by its own widget. A control may be wrapped in an outer container,
  // so the inner widget that receives its events is asked.
  GtkWidget* widget = w->IsTopLevel() ? w->GetHandle() : w->GetConnectWidget();
  const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
  return name ? name : "";
}

std::string VorgeleseneStatuszeile(wxFrame* f) {
  if (!f->GetStatusBar()) return "<keine Statusleiste>";
  AtkObject* a = gtk_widget_get_accessible(static_cast<GtkWidget*>(f->GetStatusBar()->GetHandle()));
  if (!a || atk_object_get_role(a) != ATK_ROLE_STATUSBAR) return "<keine Statusleisten-Rolle>";
  const char* name = atk_object_get_name(a);
  // ATK returns null for an object without a name, and a std::string must not be built from null.
  return name ? name : "";
}

}  // namespace fenstertest
