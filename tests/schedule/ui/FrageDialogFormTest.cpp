// The schedule window's long questions, answered by keyboard alone: Escape, the buttons' letters
// typed into the explanation, Enter with and without a default button, a button reached by Tab,
// and the close box. A long explanation scrolls inside a dialog that stays inside its owner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "foundation/ui/FensterLayout.h"
#include "schedule/ui/FrageDialogForm.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

using TTasten = std::function<void(TMemoButtonDialogForm*)>;

// Runs tasten in the next question once its explanation has the focus; a dialog the keys left
// open fails the case and is closed so that the next case can run.
void ImNaechstenDialog(TTasten tasten, std::function<void(TMemoButtonDialogForm*)> pruefen = nullptr) {
  BeimNaechstenDialog([tasten, pruefen](wxDialog* d) {
    auto* f = dynamic_cast<TMemoButtonDialogForm*>(d);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(WartenBis([f] { return wxWindow::FindFocus() == f->FMemo; }));
    if (pruefen) pruefen(f);
    tasten(f);
    if (!WartenBis([d] { return !d->IsShown(); }, 2000)) {
      ADD_FAILURE() << "question still open";
      d->EndModal(99);
    }
  });
}

// Enter in the explanation of a kind without a default button: nothing happens, the dialog waits.
TTasten EnterBleibtOffenDann(int taste, int modifiers = wxMOD_NONE) {
  return [taste, modifiers](TMemoButtonDialogForm* f) {
    Taste(WXK_RETURN);
    Warten(300);
    EXPECT_TRUE(f->IsShown()) << "Enter answered a question without a default button";
    Taste(taste, modifiers);
  };
}

const TTasten kEscape = [](TMemoButtonDialogForm*) { Taste(WXK_ESCAPE); };
const TTasten kEnter = [](TMemoButtonDialogForm*) { Taste(WXK_RETURN); };
const TTasten kSchliessfeld = [](TMemoButtonDialogForm* f) { f->Close(); };
TTasten Buchstabe(int taste) {
  return [taste](TMemoButtonDialogForm*) { Taste(taste); };
}

struct TJaNeinFall {
  const char* name;
  std::function<bool(const std::string&, const std::string&)> frage;
  TTasten tasten;
  bool erwartet;
};

}  // namespace

TEST(FrageDialogForm, FolgerundenPerTaste) {
  WxFrageDialogeInstallieren();
  struct TFall {
    const char* name;
    TTasten tasten;
    TFolgerundenAntwort erwartet;
  } const faelle[] = {
      {"Escape", kEscape, faAbbrechen},
      {"b behalten", Buchstabe('B'), faBehalten},
      {"z zuruecksetzen", Buchstabe('Z'), faZuruecksetzen},
      {"a abbrechen", Buchstabe('A'), faAbbrechen},
      {"Enter ohne Standard, dann B", EnterBleibtOffenDann('B'), faBehalten},
      {"Schliessfeld", kSchliessfeld, faAbbrechen},
      {"Tab zum zweiten Knopf, Leertaste",
       [](TMemoButtonDialogForm*) {
         Taste(WXK_TAB);
         Taste(WXK_TAB);
         Taste(WXK_SPACE);
       },
       faBehalten},
  };
  for (const auto& f : faelle) {
    ImNaechstenDialog(f.tasten, [](TMemoButtonDialogForm* d) {
      EXPECT_EQ(d->GetTitle(), "Folgerunden");
      EXPECT_EQ(d->FMemo->GetValue(), "Betroffen sind:\nHalbfinale\n");
      EXPECT_TRUE(d->FButton3->IsShown());
      EXPECT_EQ(d->FButton1->GetLabel(), wxString::FromUTF8("Folgerunden &zurücksetzen"));
      EXPECT_EQ(d->FButton3->GetLabel(), "&Abbrechen");
    });
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "Betroffen sind:\r\nHalbfinale"), f.erwartet) << f.name;
  }
  FrageDialogeSetzen(nullptr);
}

TEST(FrageDialogForm, JaNeinFragenPerTaste) {
  WxFrageDialogeInstallieren();
  const TJaNeinFall faelle[] = {
      {"Platzhalter Enter", PlatzhalterAusfuellenFragen, kEnter, true},
      {"Platzhalter Escape", PlatzhalterAusfuellenFragen, kEscape, false},
      {"Platzhalter n", PlatzhalterAusfuellenFragen, Buchstabe('N'), false},
      {"Platzhalter p", PlatzhalterAusfuellenFragen, Buchstabe('P'), true},
      {"Platzhalter Schliessfeld", PlatzhalterAusfuellenFragen, kSchliessfeld, false},
      {"Warnungen Enter, dann t", SpielTrotzdemUebernehmenFragen, EnterBleibtOffenDann('T'), true},
      {"Warnungen Escape", SpielTrotzdemUebernehmenFragen, kEscape, false},
      {"Daten leeren l", SpielplandatenLeerenFragen, Buchstabe('L'), true},
      {"Daten leeren Schliessfeld", SpielplandatenLeerenFragen, kSchliessfeld, false},
      {"Loeschen Enter, dann Escape", SpielplanLoeschenFragen, EnterBleibtOffenDann(WXK_ESCAPE), false},
      {"Loeschen Enter, dann l", SpielplanLoeschenFragen, EnterBleibtOffenDann('L'), true},
      {"Loeschen Tab zum Knopf, Enter", SpielplanLoeschenFragen,
       [](TMemoButtonDialogForm* f) {
         Taste(WXK_TAB);
         EXPECT_TRUE(WartenBis([f] { return wxWindow::FindFocus() == f->FButton1; }));
         Taste(WXK_RETURN);
       },
       true},
      {"Hallen h", HallenBearbeitenFragen, Buchstabe('H'), true},
      {"Hallen a", HallenBearbeitenFragen, Buchstabe('A'), false},
      {"Mannschaften m", MannschaftenBearbeitenFragen, Buchstabe('M'), true},
      {"Mannschaften Enter, dann Escape", MannschaftenBearbeitenFragen, EnterBleibtOffenDann(WXK_ESCAPE), false},
      {"Neu erstellen n", SpielplanNeuErstellenFragen, Buchstabe('N'), true},
      {"Einstellung ae", EinstellungAendernFragen, Buchstabe(0xC4), true},
      {"Einstellung a", EinstellungAendernFragen, Buchstabe('A'), false},
      {"Spielprotokoll Enter", SpielprotokollSpeichernFragen, kEnter, true},
      {"Spielprotokoll Escape", SpielprotokollSpeichernFragen, kEscape, false},
      {"Mannschaftsplaene Enter", MannschaftsplaeneSpeichernFragen, kEnter, true},
      {"Mannschaftsplaene s", MannschaftsplaeneSpeichernFragen, Buchstabe('S'), true},
      {"Mannschaftsplaene Schliessfeld", MannschaftsplaeneSpeichernFragen, kSchliessfeld, false},
      {"Unterlagen Enter", UnterlagenErstellenFragen, kEnter, true},
      {"Unterlagen Escape", UnterlagenErstellenFragen, kEscape, false},
      {"Unterlagen c", UnterlagenErstellenFragen, Buchstabe('C'), false},
      {"Unterlagen u", UnterlagenErstellenFragen, Buchstabe('U'), true},
      // A letter no button carries, and one with Ctrl, are ignored.
      {"Unterlagen x, Strg+U, dann Escape", UnterlagenErstellenFragen,
       [](TMemoButtonDialogForm* f) {
         Taste('X');
         Taste('U', wxMOD_CONTROL);
         Warten(300);
         EXPECT_TRUE(f->IsShown());
         Taste(WXK_ESCAPE);
       },
       false},
  };
  for (const TJaNeinFall& f : faelle) {
    ImNaechstenDialog(f.tasten, [](TMemoButtonDialogForm* d) {
      // Two buttons and nothing hidden: a hidden button would still be an unnamed stop for a
      // screen reader.
      EXPECT_EQ(d->FButton3, nullptr);
      for (wxWindow* k : d->GetChildren()) EXPECT_TRUE(k->IsShown()) << k->GetClassInfo()->GetClassName();
      EXPECT_EQ(d->FMemo->GetValue(), "Erste Zeile\nZweite Zeile\n");
    });
    EXPECT_EQ(f.frage("Frage", "Erste Zeile\r\nZweite Zeile\r\n"), f.erwartet) << f.name;
  }
  FrageDialogeSetzen(nullptr);
}

TEST(FrageDialogForm, LangerTextRolltImArbeitsbereich) {
  WxFrageDialogeInstallieren();
  // A short owner: the question may take 95 % of its height, not the 390 pixels it would like.
  auto* besitzer = new wxFrame(nullptr, wxID_ANY, "Spielplan", wxPoint(60, 40), wxSize(900, 340));
  ZeigenUndAktivieren(besitzer);
  std::string text;
  for (int i = 1; i <= 200; ++i) text += "Spiel " + std::to_string(i) + ": Halbfinale wird zurückgesetzt\r\n";

  bool geprueft = false;
  ImNaechstenDialog(Buchstabe('Z'), [&](TMemoButtonDialogForm* d) {
    const TRechteck dlg = FensterRechteck(d), wa = ArbeitsbereichVon(d), owner = FensterRechteck(besitzer);
    EXPECT_LE(dlg.Hoehe, owner.Hoehe * 95 / 100 + 1);
    EXPECT_GE(dlg.Links, wa.Links);
    EXPECT_GE(dlg.Oben, wa.Oben);
    EXPECT_LE(dlg.Rechts(), wa.Rechts());
    EXPECT_LE(dlg.Unten(), wa.Unten());
    // The buttons sit on the bottom edge, the explanation fills the rest.
    const wxSize c = d->GetClientSize();
    const wxRect k1 = d->FButton1->GetRect(), memo = d->FMemo->GetRect();
    EXPECT_EQ(k1.GetBottom() + 1, c.y - 10);
    EXPECT_EQ(memo.GetTop(), 10);
    EXPECT_EQ(memo.GetBottom() + 1, k1.GetTop() - 10);
    const int rechterRand = c.x - (d->FButton3->GetRect().GetRight() + 1);
    EXPECT_LE(std::abs(k1.GetLeft() - rechterRand), 1) << "button row centred";
#ifdef __WXGTK__
    auto* fenster = GTK_SCROLLED_WINDOW(d->FMemo->GetHandle());
    GtkAdjustment* senkrecht = gtk_scrolled_window_get_vadjustment(fenster);
    EXPECT_TRUE(WartenBis([&] {
      return gtk_adjustment_get_upper(senkrecht) > gtk_adjustment_get_page_size(senkrecht) + 1;
    })) << "the long text does not need to scroll";
    // The text starts at the top (GTK glides there from where the text was inserted).
    EXPECT_TRUE(WartenBis([&] { return gtk_adjustment_get_value(senkrecht) == 0; })) << "does not start at the top";
    Taste(WXK_END, wxMOD_CONTROL);
    EXPECT_TRUE(WartenBis([&] { return gtk_adjustment_get_value(senkrecht) > 0; })) << "Ctrl+End did not scroll";
    EXPECT_EQ(wxWindow::FindFocus(), d->FMemo);
    EXPECT_EQ(FensterRechteck(d), dlg) << "scrolling changed the dialog";
#endif
    // A wider dialog lays itself out again.
    d->SetSize(d->GetSize().x + 100, d->GetSize().y + 40);
    EXPECT_TRUE(WartenBis([d] { return d->FButton1->GetRect().GetBottom() + 1 == d->GetClientSize().y - 10; }));
    EXPECT_EQ(d->FMemo->GetSize().x, d->GetClientSize().x - 20);
    geprueft = true;
  });
  EXPECT_EQ(FolgerundenFragen("Folgerunden", text), faZuruecksetzen);
  EXPECT_TRUE(geprueft);
  besitzer->Destroy();
  FrageDialogeSetzen(nullptr);
}
