#include <gtk/gtk.h>
#include <wx/radiobox.h>

#include "foundation/ui/RadioBoxen.h"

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

// wx links the caption of a radio box to the control created after it (when it orders the tab
// chain at idle time), so a screen reader would read the box's caption as the label of that
// neighbour. The caption labels only its own box: every such link is undone as soon as it is made.
void MnemonicGeaendert(GObject* label, GParamSpec*, gpointer) {
  if (gtk_label_get_mnemonic_widget(GTK_LABEL(label))) gtk_label_set_mnemonic_widget(GTK_LABEL(label), nullptr);
}

constexpr const char* kEingerichtet = "ordvane-radiobox-eingerichtet";

}  // namespace

void RadioBoxEinrichten(wxRadioBox* box) {
  if (!box || !box->GetHandle()) return;
  GtkWidget* w = box->GetHandle();
  if (g_object_get_data(G_OBJECT(w), kEingerichtet)) return;
  g_object_set_data(G_OBJECT(w), kEingerichtet, GINT_TO_POINTER(1));
  Verbinden(w, nullptr);
  if (!GTK_IS_FRAME(w)) return;
  GtkWidget* label = gtk_frame_get_label_widget(GTK_FRAME(w));
  if (!label || !GTK_IS_LABEL(label)) return;
  g_signal_connect(label, "notify::mnemonic-widget", G_CALLBACK(MnemonicGeaendert), nullptr);
  MnemonicGeaendert(G_OBJECT(label), nullptr, nullptr);
}
