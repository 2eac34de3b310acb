// Menu items show their shortcut with the program's key names, on Windows (the text after the
// tab) as on GTK (the key it draws), and the shortcut still runs the item.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "foundation/KurztastenText.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/MenueKurztasten.h"
#include "tests/fakes/EnglischeTasten.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/MenueTexte.h"

using namespace fenstertest;

namespace {

#if defined(__WXGTK__)
constexpr bool kGtk = true;
#else
constexpr bool kGtk = false;
#endif

struct TFall {
  const char* Kurz;     // as the program writes it
  int Flags;            // wxACCEL_*
  int Taste;
  bool GtkNenntSelbst;  // GTK would name this key in the system's language
};
const TFall kFaelle[] = {
    {"Ctrl+S", wxACCEL_CTRL, 'S', false},
    {"Ctrl+Shift+C", wxACCEL_CTRL | wxACCEL_SHIFT, 'C', false},
    {"Ctrl+F2", wxACCEL_CTRL, WXK_F2, false},
    {"Del", wxACCEL_NORMAL, WXK_DELETE, true},
    {"Ctrl+PgDn", wxACCEL_CTRL, WXK_PAGEDOWN, true},
    {"Alt+Enter", wxACCEL_ALT, WXK_RETURN, true},
};

// The menu bar of rahmen with one item per case, "Eintrag <n>".
std::vector<wxMenuItem*> MenueBauen(wxFrame* rahmen) {
  auto* menue = new wxMenu;
  std::vector<wxMenuItem*> items;
  for (std::size_t i = 0; i < std::size(kFaelle); ++i)
    items.push_back(menue->Append(wxID_HIGHEST + 1 + static_cast<int>(i),
                                  MenueEintrag(wxString::Format("Eintrag %zu", i), kFaelle[i].Kurz)));
  auto* leiste = new wxMenuBar;
  leiste->Append(menue, "&Befehle");
  rahmen->SetMenuBar(leiste);
  return items;
}

// What the item shows: its text, and beside it the shortcut as the toolkit draws it.
std::string Gezeigt(const wxMenuItem* item) {
  return item->GetItemLabelText().utf8_string() + " | " + AngezeigteKurztaste(item);
}

// Each part of the shortcut in the language ("Strg", "Bild ab") shows, in whatever order the
// toolkit puts the modifiers, and no English name does.
void NamenPruefen(const wxMenuItem* item, const std::string& kurz) {
  const std::string gezeigt = Gezeigt(item);
  EXPECT_EQ(EnglischeTastennamen(gezeigt), std::vector<std::string>{}) << gezeigt;
  const std::string text = KurztastenText(kurz);
  for (std::size_t anfang = 0; anfang <= text.size();) {
    const std::size_t plus = text.find('+', anfang);
    const std::string teil = text.substr(anfang, plus == std::string::npos ? std::string::npos : plus - anfang);
    EXPECT_NE(gezeigt.find(teil), std::string::npos) << "\"" << teil << "\" of " << kurz << " in " << gezeigt;
    if (plus == std::string::npos) break;
    anfang = plus + 1;
  }
}

// The item's accelerator is the key the program meant; where GTK would name the key itself it
// shows the shortcut in its text instead and takes no accelerator (the window handles the key).
void TastePruefen(const wxMenuItem* item, const TFall& fall) {
  wxAcceleratorEntry* taste = item->GetAccel();
  if (kGtk && fall.GtkNenntSelbst) {
    EXPECT_EQ(taste, nullptr) << fall.Kurz;
  } else {
    EXPECT_NE(taste, nullptr) << fall.Kurz;
    if (taste) {
      EXPECT_EQ(taste->GetFlags(), fall.Flags) << fall.Kurz;
      EXPECT_EQ(taste->GetKeyCode(), fall.Taste) << fall.Kurz;
    }
  }
  delete taste;
}

}  // namespace

TEST(MenueKurztasten, ZeigenDieSpracheUndBleibenTasten) {
  SpracheLaden("de");
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Kurztasten");
  auto* knopf = new wxButton(rahmen, wxID_ANY, "&Nichts");
  const std::vector<wxMenuItem*> items = MenueBauen(rahmen);
  for (std::size_t i = 0; i < items.size(); ++i) {
    NamenPruefen(items[i], kFaelle[i].Kurz);
    TastePruefen(items[i], kFaelle[i]);
  }

  // The keys as the user presses them run their items.
  std::vector<int> gewaehlt;
  rahmen->Bind(wxEVT_MENU, [&](wxCommandEvent& ev) { gewaehlt.push_back(ev.GetId() - wxID_HIGHEST - 1); });
  ZeigenUndAktivieren(rahmen);
  ASSERT_TRUE(Fokussieren(knopf));
  TasteAn(knopf, 'S', wxMOD_CONTROL);
  TasteAn(knopf, 'C', wxMOD_CONTROL | wxMOD_SHIFT);
  TasteAn(knopf, WXK_F2, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return gewaehlt.size() >= 3; })) << gewaehlt.size();
  EXPECT_EQ(gewaehlt, (std::vector<int>{0, 1, 2}));
  rahmen->Destroy();
  Warten();
}

// A language file names the keys its own way: a menu made afterwards shows those names, and wx
// still takes them for the keys they name.
TEST(MenueKurztasten, FolgenDerGeladenenSprache) {
  TTempOrdner ordner;
  ordner.Schreiben("Sprachen/xk/Ordvane.lng",
                   "[Language]\r\nCode=xk\r\nName=Tasten\r\nFileVersion=1\r\n"
                   "[Keys]\r\nCtrl=Steuerung\r\nShift=Hochstelltaste\r\nDel=Wegtaste\r\nPgDn=Seite runter\r\n");
  SprachBasisOrdnerSetzen(ordner.Pfad().string());
  ASSERT_TRUE(SpracheLaden("xk"));
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Kurztasten");
  const std::vector<wxMenuItem*> items = MenueBauen(rahmen);
  EXPECT_NE(Gezeigt(items[1]).find("Hochstelltaste"), std::string::npos) << Gezeigt(items[1]);
  EXPECT_NE(Gezeigt(items[3]).find("Wegtaste"), std::string::npos) << Gezeigt(items[3]);
  EXPECT_NE(Gezeigt(items[4]).find("Steuerung+Seite runter"), std::string::npos) << Gezeigt(items[4]);
  for (std::size_t i = 0; i < items.size(); ++i) TastePruefen(items[i], kFaelle[i]);
  rahmen->Destroy();
  Warten();
  SpracheLaden("de");
  SprachBasisOrdnerSetzen("");
  // Back in German, the German names again.
  auto* zweiter = new wxFrame(nullptr, wxID_ANY, "Kurztasten");
  const std::vector<wxMenuItem*> deutsch = MenueBauen(zweiter);
  for (std::size_t i = 0; i < deutsch.size(); ++i) {
    NamenPruefen(deutsch[i], kFaelle[i].Kurz);
    TastePruefen(deutsch[i], kFaelle[i]);
  }
  zweiter->Destroy();
  Warten();
}
