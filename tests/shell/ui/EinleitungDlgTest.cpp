// The introduction driven by keyboard alone: its keys, the check box and what the caller gets back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "foundation/ui/HilfeHaken.h"
#include "shell/ui/EinleitungDlg.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

class TMerkHilfe : public IHilfe {
 public:
  void Oeffnen(int thema) override { Themen.push_back(thema); }
  std::vector<int> Themen;
};

TEinleitungDialogForm* Dialog(wxDialog* d) { return dynamic_cast<TEinleitungDialogForm*>(d); }

// The X server of the tests has no key for "ö": the key reaches the text as the event a press of
// it would give.
void ZeichenSenden(wxWindow* control, wchar_t zeichen) {
  wxKeyEvent ev(wxEVT_KEY_DOWN);
  ev.m_uniChar = zeichen;
  ev.m_keyCode = zeichen;
  ev.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(ev);
}

}  // namespace

TEST(EinleitungDlg, TastenKontrollfeldUndErgebnis) {
  TMerkHilfe hilfe;
  HilfeSetzen(&hilfe);
  struct TFall {
    const char* Name;
    bool Vorher;
    std::function<void(TEinleitungDialogForm*)> Bedienung;
    bool Nachher;
    bool Geaendert;
    std::vector<int> Hilfe;
  };
  const TFall faelle[] = {
      {"c im Text schließt", false, [](TEinleitungDialogForm*) { Taste('C'); }, false, false, {}},
      {"Escape nach dem Abwählen", true,
       [](TEinleitungDialogForm* dlg) {
         ASSERT_TRUE(Fokussieren(dlg->FCheckBox));
         Taste(WXK_SPACE);
         EXPECT_TRUE(WartenBis([&] { return !dlg->FCheckBox->GetValue(); })) << "space";
         Taste(WXK_ESCAPE);
       },
       false, true, {}},
      {"Abwählen und Schnellstart mit Alt-Buchstabe", true,
       [](TEinleitungDialogForm* dlg) {
         Taste('E', wxMOD_ALT);  // the check box's letter
         ASSERT_TRUE(WartenBis([&] { return !dlg->FCheckBox->GetValue(); }));
         ASSERT_TRUE(Fokussieren(dlg->FMemo));
         ZeichenSenden(dlg->FMemo, L'\u00F6');
       },
       false, true, {2}},
      {"Eingabe im Text schließt", true, [](TEinleitungDialogForm*) { Taste(WXK_RETURN); }, true, false, {}},
      {"Schließfeld des Fensters", true, [](TEinleitungDialogForm* dlg) { dlg->Close(); }, true, false, {}},
      {"Schnellstart ohne Änderung", false,
       [](TEinleitungDialogForm* dlg) {
         ASSERT_TRUE(Fokussieren(dlg->FButtonSchnellstart));
         Taste(WXK_SPACE);
       },
       false, false, {2}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    hilfe.Themen.clear();
    BeimNaechstenDialog([&](wxDialog* d) {
      TEinleitungDialogForm* dlg = Dialog(d);
      ASSERT_NE(dlg, nullptr);
      // The text has the focus, caret at its start, nothing selected.
      ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->FMemo; }));
      EXPECT_TRUE(WartenBis([&] { return dlg->FMemo->GetInsertionPoint() == 0; }));
      long von = -1, bis = -1;
      dlg->FMemo->GetSelection(&von, &bis);
      EXPECT_EQ(von, bis);
      EXPECT_EQ(dlg->FCheckBox->GetValue(), f.Vorher);
      f.Bedienung(dlg);
      // A dialog the keys left open must not hold up the tests.
      if (!WartenBis([d] { return !d->IsShown(); }, 2000)) {
        ADD_FAILURE() << "dialog still open";
        d->EndModal(99);
      }
    });
    bool anzeigenS = f.Vorher;
    EXPECT_EQ(EinleitungZeigen(nullptr, anzeigenS), f.Geaendert);
    EXPECT_EQ(anzeigenS, f.Nachher);
    EXPECT_EQ(hilfe.Themen, f.Hilfe);
  }
  HilfeSetzen(nullptr);
}

TEST(EinleitungDlg, TexteUndHilfethema) {
  TEinleitungDialogForm dlg(nullptr, true);
  EXPECT_EQ(dlg.GetTitle().utf8_string(), "Willkommen beim Ordvane");
  const std::string text = dlg.FMemo->GetValue().utf8_string();
  EXPECT_EQ(text.rfind("Mit dem Ordvane kannst du ein Brennikturnier vorbereiten", 0), 0u);
  EXPECT_NE(text.find("6. Speichere die benötigten HTML-Ausgaben und Protokolle.\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(dlg.FButtonSchnellstart->GetLabel().utf8_string(), "Schnellstart &öffnen");
  EXPECT_EQ(dlg.FButtonSchliessen->GetLabel().utf8_string(), "S&chließen");
  EXPECT_EQ(HilfeKontext(&dlg), 2);
  // Layout: text on top, the check box under it, the two buttons as one centred row at the bottom.
  const wxSize c = dlg.GetClientSize();
  EXPECT_GE(c.x, 580);
  const wxRect memo = dlg.FMemo->GetRect(), box = dlg.FCheckBox->GetRect();
  const wxRect b1 = dlg.FButtonSchnellstart->GetRect(), b2 = dlg.FButtonSchliessen->GetRect();
  EXPECT_EQ(memo.GetTopLeft(), wxPoint(10, 10));
  EXPECT_EQ(memo.width, c.x - 20);
  EXPECT_EQ(memo.GetBottom() + 1 + 20, box.y + 10);
  EXPECT_EQ(box.GetBottom() + 1 + 10, b1.y);
  EXPECT_EQ(b1.y, b2.y);
  EXPECT_EQ(b1.GetBottom() + 1 + 10, c.y);
  EXPECT_GE(b1.width, 125);
  EXPECT_EQ(b2.x, b1.GetRight() + 1 + 10);
  EXPECT_LE(std::abs(b1.x - (c.x - b2.GetRight() - 1)), 1);
}
