#include "setup/ui/RadioPfeile.h"

#include <gtk/gtk.h>
#include <wx/radiobox.h>

namespace {

// A button of the box got the focus (arrow key, Tab or click): it becomes the chosen one. Tab
// lands on the chosen button anyway, so only the arrow keys change anything.
gboolean FokusErhalten(GtkWidget* knopf, GdkEvent*, gpointer) {
  if (GTK_IS_TOGGLE_BUTTON(knopf) && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(knopf)))
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(knopf), TRUE);
  return FALSE;
}

void Verbinden(GtkWidget* w, gpointer) {
  if (GTK_IS_RADIO_BUTTON(w))
    g_signal_connect(w, "focus-in-event", G_CALLBACK(FokusErhalten), nullptr);
  else if (GTK_IS_CONTAINER(w))
    gtk_container_forall(GTK_CONTAINER(w), Verbinden, nullptr);
}

}  // namespace

void RadioPfeileWaehlen(wxRadioBox* box) {
  if (box && box->GetHandle()) Verbinden(box->GetHandle(), nullptr);
}
