#include "foundation/ui/Zugaenglich.h"

#include <wx/control.h>
#include <wx/dataview.h>

#include <cstring>
#include <string>
#include <unordered_map>

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#elif defined(__WXMSW__) && wxUSE_ACCESSIBILITY
#include <wx/access.h>
#endif

namespace {

// The names set here, so that the base window and tests can read them back; an entry goes when
// its control is destroyed.
std::unordered_map<wxWindow*, wxString>& Namen() {
  static std::unordered_map<wxWindow*, wxString> namen;
  return namen;
}

// A caption as its label shows it: the access key's "&" goes, "&&" is one "&" (a name from the
// user's data, "Ost & Turm", reads as it is written).
wxString OhneUndZeichen(const wxString& text) { return wxControl::RemoveMnemonics(text); }

#if defined(__WXGTK__)
// The widget that takes the focus: the tree view of a table, the text view of a memo, the entry
// of an editable combo box; otherwise the control's own widget.
GtkWidget* FokusWidget(wxWindow* control) {
  if (auto* tabelle = dynamic_cast<wxDataViewCtrl*>(control)) return tabelle->GtkGetTreeView();
  GtkWidget* w = control->GetConnectWidget();
  if (w && GTK_IS_SCROLLED_WINDOW(w)) {
    GtkWidget* kind = gtk_bin_get_child(GTK_BIN(w));
    if (kind) w = kind;
  }
  if (w && GTK_IS_COMBO_BOX(w) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(w))) {
    GtkWidget* eingabe = gtk_bin_get_child(GTK_BIN(w));
    if (eingabe) w = eingabe;
  }
  return w;
}

gboolean MnemonikZumFokus(GtkWidget*, gboolean, gpointer fokus) {
  gtk_widget_grab_focus(static_cast<GtkWidget*>(fokus));
  return TRUE;
}

// "&x" becomes GTK's "_x", "&&" a plain "&", and a "_" of the text stays a "_".
std::string GtkMnemonik(const wxString& text) {
  const std::string t = text.utf8_string();
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '_') {
      r += "__";
    } else if (t[i] == '&' && i + 1 < t.size()) {
      r += t[i + 1] == '&' ? "&" : "_";
      if (t[i + 1] == '&') ++i;
    } else if (t[i] != '&') {
      r += t[i];
    }
  }
  return r;
}

void RadioKnopfSuchen(GtkWidget* w, const char* text, GtkWidget** gefunden) {
  if (*gefunden) return;
  if (GTK_IS_RADIO_BUTTON(w)) {
    GtkWidget* kind = gtk_bin_get_child(GTK_BIN(w));
    if (kind && GTK_IS_LABEL(kind) && std::strcmp(gtk_label_get_text(GTK_LABEL(kind)), text) == 0) *gefunden = kind;
    return;
  }
  if (GTK_IS_CONTAINER(w)) {
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(w));
    for (GList* k = kinder; k; k = k->next) RadioKnopfSuchen(static_cast<GtkWidget*>(k->data), text, gefunden);
    g_list_free(kinder);
  }
}

void AtkNameSetzen(GtkWidget* w, const wxString& name) {
  if (!w) return;
  if (AtkObject* atk = gtk_widget_get_accessible(w)) atk_object_set_name(atk, name.utf8_str());
}
#elif defined(__WXMSW__) && wxUSE_ACCESSIBILITY
class TNamensZugang : public wxWindowAccessible {
 public:
  TNamensZugang(wxWindow* w, const wxString& name) : wxWindowAccessible(w), FName(name) {}
  wxAccStatus GetName(int childId, wxString* name) override {
    if (childId != wxACC_SELF) return wxWindowAccessible::GetName(childId, name);
    *name = FName;
    return wxACC_OK;
  }

 private:
  wxString FName;
};
#endif

}  // namespace

void ZugaenglichenNamenSetzen(wxWindow* control, const wxString& name) {
  if (!control) return;
  const wxString text = OhneUndZeichen(name);
  auto& namen = Namen();
  if (namen.find(control) == namen.end()) {
    control->Bind(wxEVT_DESTROY, [control](wxWindowDestroyEvent& ev) {
      if (ev.GetEventObject() == control) Namen().erase(control);
      ev.Skip();
    });
  }
  namen[control] = text;
#if defined(__WXGTK__)
  GtkWidget* fokus = FokusWidget(control);
  AtkNameSetzen(fokus, text);
  GtkWidget* aussen = static_cast<GtkWidget*>(control->GetHandle());
  if (aussen && aussen != fokus) AtkNameSetzen(aussen, text);
#elif defined(__WXMSW__) && wxUSE_ACCESSIBILITY
  control->SetAccessible(new TNamensZugang(control, text));
#endif
}

void ZugaenglichBeschriften(wxWindow* control, wxStaticText* label) {
  if (!control || !label) return;
  ZugaenglichenNamenSetzen(control, label->GetLabel());
#if defined(__WXGTK__)
  GtkWidget* fokus = FokusWidget(control);
  GtkWidget* beschriftung = static_cast<GtkWidget*>(label->GetHandle());
  if (!fokus || !beschriftung || !GTK_IS_LABEL(beschriftung)) return;
  AtkObject* atkControl = gtk_widget_get_accessible(fokus);
  AtkObject* atkLabel = gtk_widget_get_accessible(beschriftung);
  if (atkControl && atkLabel) {
    atk_object_add_relationship(atkControl, ATK_RELATION_LABELLED_BY, atkLabel);
    atk_object_add_relationship(atkLabel, ATK_RELATION_LABEL_FOR, atkControl);
  }
  gtk_label_set_mnemonic_widget(GTK_LABEL(beschriftung), fokus);
  // wx links a label to the outer widget of the control after it (for a table its scrolled
  // window, which cannot take the focus); the label's Alt key must reach the focus widget.
  GtkWidget* aussen = static_cast<GtkWidget*>(control->GetHandle());
  if (aussen && aussen != fokus && !g_object_get_data(G_OBJECT(aussen), "ov-mnemonik")) {
    g_object_set_data(G_OBJECT(aussen), "ov-mnemonik", fokus);
    g_signal_connect(aussen, "mnemonic-activate", G_CALLBACK(MnemonikZumFokus), fokus);
  }
#endif
}

wxStaticText* BeschriftungVon(wxWindow* control) {
  if (!control || !control->GetParent()) return nullptr;
  const wxWindowList& geschwister = control->GetParent()->GetChildren();
  wxWindow* vorher = nullptr;
  for (wxWindow* w : geschwister) {
    if (w == control) return dynamic_cast<wxStaticText*>(vorher);
    vorher = w;
  }
  return nullptr;
}

wxString ZugaenglicherName(wxWindow* control) {
  if (!control) return {};
  const auto it = Namen().find(control);
  return it == Namen().end() ? wxString() : it->second;
}

void RadioEintragSetzen(wxRadioBox* box, unsigned n, const wxString& text) {
  if (!box || n >= box->GetCount()) return;
#if defined(__WXGTK__)
  // The item's label is found by a text no caption holds, then given the caption with its key.
  const wxString marke = wxString::Format("\x01ov-radio-%u\x01", n);
  box->SetString(n, marke);
  GtkWidget* label = nullptr;
  RadioKnopfSuchen(static_cast<GtkWidget*>(box->GetHandle()), marke.utf8_str(), &label);
  if (label) {
    gtk_label_set_text_with_mnemonic(GTK_LABEL(label), GtkMnemonik(text).c_str());
    gtk_label_set_mnemonic_widget(GTK_LABEL(label), gtk_widget_get_parent(label));
    return;
  }
  box->SetString(n, OhneUndZeichen(text));
#else
  box->SetString(n, text);
#endif
}
