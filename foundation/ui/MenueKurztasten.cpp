#include "foundation/ui/MenueKurztasten.h"

#include <wx/translation.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/KurztastenText.h"

#if defined(__WXGTK__)
#include <gtk/gtk.h>
#endif

namespace {

// wx reads and writes key names through its translations in the context "keyboard key": the
// modifiers as "ctrl", "alt", "shift" (reading) and "Ctrl+", "Alt+", "Shift+" (writing), the other
// keys by their English names.
std::vector<std::pair<std::string, std::string>> WxTastenTexte() {
  std::vector<std::pair<std::string, std::string>> texte;
  for (const char* mod : {"Ctrl", "Alt", "Shift"}) {
    std::string klein = mod;
    std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
    texte.emplace_back(klein, TastenName(mod));
    texte.emplace_back(std::string(mod) + "+", TastenName(mod) + "+");
  }
  for (const auto& [englisch, name] : TastenNamen())
    if (englisch != "Ctrl" && englisch != "Control" && englisch != "Alt" && englisch != "Shift")
      texte.emplace_back(englisch, name);
  return texte;
}

void Zahl(std::string& ziel, uint32_t z) {
  for (int i = 0; i < 4; ++i) ziel += static_cast<char>((z >> (8 * i)) & 0xFF);
}

// A message catalogue as GNU gettext writes it (.mo, little-endian), the form wx loads: the
// header entry names UTF-8, every other entry sits in the context "keyboard key".
std::string MoKatalog(const std::vector<std::pair<std::string, std::string>>& texte) {
  std::vector<std::pair<std::string, std::string>> eintraege{{"", "Content-Type: text/plain; charset=UTF-8\n"}};
  for (const auto& [englisch, name] : texte) eintraege.emplace_back("keyboard key\x04" + englisch, name);
  std::sort(eintraege.begin(), eintraege.end());
  eintraege.erase(std::unique(eintraege.begin(), eintraege.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  eintraege.end());
  const auto n = static_cast<uint32_t>(eintraege.size());
  const uint32_t tabelleOriginal = 28, tabelleUebersetzung = 28 + 8 * n;
  uint32_t ort = 28 + 16 * n;
  std::string kopf, texteTeil;
  Zahl(kopf, 0x950412de);
  Zahl(kopf, 0);
  Zahl(kopf, n);
  Zahl(kopf, tabelleOriginal);
  Zahl(kopf, tabelleUebersetzung);
  Zahl(kopf, 0);
  Zahl(kopf, ort);
  std::string original, uebersetzung;
  for (int seite = 0; seite < 2; ++seite) {
    std::string& tabelle = seite == 0 ? original : uebersetzung;
    for (const auto& e : eintraege) {
      const std::string& s = seite == 0 ? e.first : e.second;
      Zahl(tabelle, static_cast<uint32_t>(s.size()));
      Zahl(tabelle, ort);
      texteTeil += s;
      texteTeil += '\0';
      ort += static_cast<uint32_t>(s.size() + 1);
    }
  }
  return kopf + original + uebersetzung + texteTeil;
}

class TTastenKatalog : public wxTranslationsLoader {
 public:
  explicit TTastenKatalog(std::string mo) : FMo(std::move(mo)) {}
  wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
    return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(FMo.data(), FMo.size()), domain);
  }
  wxArrayString GetAvailableTranslations(const wxString&) const override { return {}; }

 private:
  std::string FMo;
};

// The last key of a shortcut ("Ctrl+Shift+F4" -> "F4", "Ctrl++" -> "+").
std::string Haupttaste(const std::string& kurz) {
  const auto plus = kurz.rfind('+', kurz.size() >= 2 ? kurz.size() - 2 : 0);
  return plus == std::string::npos || kurz.size() < 2 ? kurz : kurz.substr(plus + 1);
}

// GTK names a key itself unless it is one printable character or an F key; such names come from
// GTK's translations for the system's language, not from the program's.
[[maybe_unused]] bool GtkBenenntTasteSelbst(const std::string& kurz) {
  const std::string taste = Haupttaste(kurz);
  if (taste.size() == 1) return !(taste[0] > ' ' && taste[0] < 0x7F && taste[0] != '\\');
  if (taste.size() >= 2 && (taste[0] == 'F' || taste[0] == 'f') &&
      std::all_of(taste.begin() + 1, taste.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return false;
  return true;
}

}  // namespace

void KurztastenSpracheAnwenden() {
  const auto texte = WxTastenTexte();
  static std::vector<std::pair<std::string, std::string>> angewendet;
  if (texte == angewendet && wxTranslations::Get()) return;
  angewendet = texte;
  auto* uebersetzungen = new wxTranslations;
  uebersetzungen->SetLoader(new TTastenKatalog(MoKatalog(texte)));
  // Any language other than the English of the texts in the code makes wx load the catalogue.
  uebersetzungen->SetLanguage("ov");
  uebersetzungen->AddCatalog("ordvane-tasten");
  wxTranslations::Set(uebersetzungen);
#if defined(__WXGTK__)
  // The names live in the class of GTK's accelerator labels and hold for every menu of the program.
  static auto* klasse = static_cast<GtkAccelLabelClass*>(g_type_class_ref(GTK_TYPE_ACCEL_LABEL));
  const auto setzen = [](gchar*& feld, const std::string& text) {
    g_free(feld);
    feld = g_strdup(text.c_str());
  };
  setzen(klasse->mod_name_control, TastenName("Ctrl"));
  setzen(klasse->mod_name_shift, TastenName("Shift"));
  setzen(klasse->mod_name_alt, TastenName("Alt"));
#endif
}

wxString MenueEintrag(const wxString& text, const std::string& kurz) {
  if (kurz.empty()) return text;
  KurztastenSpracheAnwenden();
  const wxString name = wxString::FromUTF8(KurztastenText(kurz));
#if defined(__WXGTK__)
  if (GtkBenenntTasteSelbst(kurz)) return text + " (" + name + ")";
#endif
  return text + "\t" + name;
}

#if defined(__WXGTK__)
namespace {
void Auffrischen(wxMenu* menue) {
  for (wxMenuItem* item : menue->GetMenuItems()) {
    if (item->GetSubMenu()) Auffrischen(item->GetSubMenu());
    GtkWidget* w = item->GetMenuItem();
    GtkWidget* kind = w && GTK_IS_BIN(w) ? gtk_bin_get_child(GTK_BIN(w)) : nullptr;
    if (kind && GTK_IS_ACCEL_LABEL(kind)) gtk_accel_label_refetch(GTK_ACCEL_LABEL(kind));
  }
}
}  // namespace

void MenueKurztastenSprache(wxMenuBar* leiste) {
  KurztastenSpracheAnwenden();
  if (!leiste) return;
  for (std::size_t i = 0; i < leiste->GetMenuCount(); ++i) Auffrischen(leiste->GetMenu(i));
}
#else
void MenueKurztastenSprache(wxMenuBar*) { KurztastenSpracheAnwenden(); }
#endif
