#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/window.h>

#include "foundation/ui/TolkInnererFokus.h"

namespace {

void FokusKindGesetzt(GtkContainer*, GtkWidget* kind, gpointer daten) {
  if (kind) (*static_cast<std::function<void()>*>(daten))();
}

void Freigeben(gpointer daten, GClosure*) { delete static_cast<std::function<void()>*>(daten); }

}  // namespace

void InnerenFokusMelden(wxWindow* w, std::function<void()> beimFokus) {
  // A wxChoice is a GtkComboBox whose inner button takes the focus; wx sees no focus event then.
  if (!w || !dynamic_cast<wxChoice*>(w) || dynamic_cast<wxComboBox*>(w)) return;
  GtkWidget* widget = w->GetHandle();
  if (!widget || !GTK_IS_CONTAINER(widget)) return;
  g_signal_connect_data(widget, "set-focus-child", G_CALLBACK(FokusKindGesetzt),
                        new std::function<void()>(std::move(beimFokus)), Freigeben, GConnectFlags(0));
}
