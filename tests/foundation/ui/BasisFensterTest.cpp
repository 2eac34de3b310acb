// The window base: set-up steps, names for screen readers, help key, catch boundary, fonts.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <stdexcept>
#include <vector>

#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/Zugaenglich.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Vorgelesen.h"

using namespace fenstertest;

namespace {

// Records the order of the set-up steps and offers one control for each rule under test: a
// labelled field, a field without a label and a button whose handler throws. The list it writes to
// belongs to the test and must outlive the window.
class TProbeDialog : public TBasisDialog {
 public:
  // The 7 is the window's help topic, which the F1 test expects to see again.
  explicit TProbeDialog(std::vector<std::string>& schritte) : TBasisDialog(nullptr, "Probe", 7), FSchritte(schritte) {
    // The order of creation matters: the label names the field made directly after it. FName
    // therefore becomes "Name", while FOhne follows another field and stays nameless.
    FLabel = new wxStaticText(this, wxID_ANY, "&Name");
    FName = new wxTextCtrl(this, wxID_ANY);
    FOhne = new wxTextCtrl(this, wxID_ANY);
    FKnopf = new wxButton(this, wxID_ANY, "&Fehler");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* w : {static_cast<wxWindow*>(FLabel), static_cast<wxWindow*>(FName),
                        static_cast<wxWindow*>(FOhne), static_cast<wxWindow*>(FKnopf)})
      sizer->Add(w, 0, wxEXPAND | wxALL, 4);
    SetSizer(sizer);
    // Bound to the dialog and not to the button. The click travels up to the window, where the
    // base class catches the exception.
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { throw std::runtime_error("Die Halle ist voll."); }, FKnopf->GetId());
  }
  wxStaticText* FLabel;
  wxTextCtrl* FName;
  wxTextCtrl* FOhne;
  wxButton* FKnopf;

 protected:
  void CaptionZuweisen() override { FSchritte.push_back("Caption"); }
  // Notes the step and then lets the base class do its own part; SchriftartZuweisen does the same,
  // and without that call the fonts and colours would not be applied.
  void FensterEinrichten() override {
    FSchritte.push_back("Fenster");
    TBasisDialog::FensterEinrichten();
  }
  void SchalterEinrichten() override {
    FSchritte.push_back("Schalter");
    // Measures the controls and sets the window's smallest size from them, so the result depends
    // on the font in use at the time of the call.
    GetSizer()->SetSizeHints(this);
  }
  void SchriftartZuweisen() override {
    FSchritte.push_back("Schrift");
    TBasisDialog::SchriftartZuweisen();
  }

 private:
  std::vector<std::string>& FSchritte;
};

class TProbeRahmen : public TBasisRahmen {
 public:
  // Topic 0 stands for no topic of its own; F1 then leads to page 1, as the help test shows.
  TProbeRahmen() : TBasisRahmen(nullptr, "Rahmen", 0) { FFeld = new wxTextCtrl(this, wxID_ANY); }
  wxTextCtrl* FFeld;
};

struct TMerkHilfe : IHilfe {
  std::vector<int> Themen;
  void Oeffnen(int thema) override { Themen.push_back(thema); }
};

}  // namespace

TEST(BasisFenster, OhneTitelGibtEsKeinFenster) {
  struct TOhneTitel : TBasisRahmen {
    TOhneTitel() : TBasisRahmen(nullptr, "", 0) {}
  };
  // The exception leaves the constructor, so the language frees the memory of the new expression
  // and no window remains to be destroyed.
  EXPECT_THROW({ new TOhneTitel(); }, std::invalid_argument);
}

TEST(BasisFenster, SchritteLaufenEinmalInDerFestenReihenfolge) {
  std::vector<std::string> schritte;
  auto* dlg = new TProbeDialog(schritte);
  // Constructing the dialog runs no step; they start when it is first shown, when the derived
  // class is complete and its overrides are reached.
  EXPECT_TRUE(schritte.empty());
  ZeigenUndAktivieren(dlg);
  // Hiding and showing again must not add a step to the list.
  dlg->Hide();
  dlg->Show();
  // The sizes once more after the fonts: the controls are measured in the font they show.
  EXPECT_EQ(schritte, (std::vector<std::string>{"Caption", "Fenster", "Schalter", "Schrift", "Schalter"}));
  // Destroy only marks a top-level window for deletion. Warten lets the event loop carry it out
  // before schritte, to which the dialog holds a reference, goes out of scope.
  dlg->Destroy();
  Warten();
}

TEST(BasisFenster, BeschriftungBenenntDasFeldUndSchriftUndFarbeGelten) {
  // Font and background colour are global to the program, so they are reset before the test and
  // again at its end, to keep 17 points out of the other tests.
  AktSchriftZuruecksetzen();
  AktFont().Groesse = 17;
  AktBackColor() = 0x00336699u;
  std::vector<std::string> schritte;
  auto* dlg = new TProbeDialog(schritte);
  ZeigenUndAktivieren(dlg);
  EXPECT_EQ(ZugaenglicherName(dlg->FName), "Name");
  EXPECT_EQ(VorgelesenerName(dlg->FName), "Name");
  EXPECT_TRUE(ZugaenglicherName(dlg->FOhne).IsEmpty());  // no label directly before it
  EXPECT_TRUE(HatTextPopup(dlg->FName));
  EXPECT_EQ(dlg->FName->GetFont().GetPointSize(), 17);
  // The colour number holds red in its lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue
  // 0x33.
  EXPECT_EQ(dlg->FName->GetBackgroundColour(), wxColour(0x99, 0x66, 0x33));
  EXPECT_EQ(dlg->FKnopf->GetFont().GetPointSize(), 17);
  // Buttons take over the font but not the background colour, which is meant for the fields.
  EXPECT_NE(dlg->FKnopf->GetBackgroundColour(), wxColour(0x99, 0x66, 0x33));
  // The label's Alt key reaches its field; Tab follows the order of creation.
  ASSERT_TRUE(Fokussieren(dlg->FKnopf));
  Taste('N', wxMOD_ALT);
  EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->FName; }));
  Taste(WXK_TAB);
  EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->FOhne; }));
  dlg->Destroy();
  Warten();
  AktSchriftZuruecksetzen();
}

TEST(BasisFenster, RadioBoxBenenntNurSichUndPfeileWaehlen) {
  struct TRadioDialog : TBasisDialog {
    TRadioDialog() : TBasisDialog(nullptr, "Halle", 0) {
      const wxString eintraege[] = {"&Herren", "&Damen", "&Gemeinsam"};
      // Three entries in one column, so the Down key moves from each entry to the next.
      FBox = new wxRadioBox(this, wxID_ANY, "Verwendung", wxDefaultPosition, wxDefaultSize, 3, eintraege, 1);
      // Created directly after the box, the place where a label would pass its name on.
      FDanach = new wxTextCtrl(this, wxID_ANY);
      auto* sizer = new wxBoxSizer(wxVERTICAL);
      sizer->Add(FBox, 0, wxALL, 4);
      sizer->Add(FDanach, 0, wxEXPAND | wxALL, 4);
      SetSizerAndFit(sizer);
    }
    wxRadioBox* FBox;
    wxTextCtrl* FDanach;
  };
  auto* dlg = new TRadioDialog();
  ZeigenUndAktivieren(dlg);
  Warten(100);
  // The box's caption is no label of the field created after it.
  EXPECT_EQ(VorgelesenerName(dlg->FDanach), "");
  // An arrow key chooses the item it moves to.
  ASSERT_TRUE(Fokussieren(dlg->FBox));
  Taste(WXK_DOWN);
  EXPECT_TRUE(WartenBis([&] { return dlg->FBox->GetSelection() == 1; }));
  Taste(WXK_DOWN);
  EXPECT_TRUE(WartenBis([&] { return dlg->FBox->GetSelection() == 2; }));
  dlg->Destroy();
  Warten();
}

TEST(BasisFenster, RadioEintragNeuBeschriftetOhneUndZeichenMitAltTaste) {
  struct TDialog : TBasisDialog {
    TDialog() : TBasisDialog(nullptr, "Einstellungen", 0) {}
  };
  auto* dlg = new TDialog();
  // Short placeholders: the dialog is laid out with them, and the real captions are put in
  // afterwards.
  const wxString eintraege[] = {"a", "b"};
  auto* box = new wxRadioBox(dlg, wxID_ANY, "Kategorie", wxDefaultPosition, wxDefaultSize, 2, eintraege, 1);
  auto* danach = new wxTextCtrl(dlg, wxID_ANY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(box, 0, wxALL, 4);
  sizer->Add(danach, 0, wxEXPAND | wxALL, 4);
  dlg->SetSizerAndFit(sizer);
  // Captions from a language file: "&" marks the Alt key, "&&" stands for the character itself;
  // the items read as those of a box made with these captions.
  const wxString neu[] = {"&Herren", "Ost && &West_1"};
  // The expected texts come from a box that wxWidgets built from the same captions, so the test
  // need not know how the platform stores "&" and "&&".
  auto* vergleich = new wxRadioBox(dlg, wxID_ANY, "Vergleich", wxDefaultPosition, wxDefaultSize, 2, neu, 1);
  vergleich->Hide();
  RadioEintragSetzen(box, 0, neu[0]);
  RadioEintragSetzen(box, 1, neu[1]);
  EXPECT_EQ(box->GetString(0), vergleich->GetString(0));
  EXPECT_EQ(box->GetString(1), vergleich->GetString(1));
  ZeigenUndAktivieren(dlg);
  // The focus starts outside the box, so a changed selection can only come from the Alt key.
  ASSERT_TRUE(Fokussieren(danach));
  ASSERT_EQ(box->GetSelection(), 0);
  // In "Ost && &West_1" the pair is a plain character and only the single "&" marks a key, which
  // is W.
  Taste('W', wxMOD_ALT);
  EXPECT_TRUE(WartenBis([&] { return box->GetSelection() == 1; }));
  dlg->Destroy();
  Warten();
}

TEST(BasisFenster, FehlerImHandlerWirdGemeldetStattDasProgrammZuBeenden) {
  TFakeMeldungen meldungen;
  std::vector<std::string> schritte;
  auto* dlg = new TProbeDialog(schritte);
  ZeigenUndAktivieren(dlg);
  ASSERT_TRUE(Fokussieren(dlg->FKnopf));
  Taste(WXK_SPACE);
  ASSERT_TRUE(WartenBis([&] { return !meldungen.Meldungen.empty(); }));
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Die Halle ist voll.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Fehler);
  // A handler on a control is covered through Abgesichert.
  dlg->FName->Bind(wxEVT_TEXT, Abgesichert([](wxCommandEvent&) { throw std::runtime_error("Ungültig"); }));
  // ChangeValue sends no wxEVT_TEXT and SetValue does, so only the second line reaches the
  // throwing handler and exactly one message is added.
  dlg->FName->ChangeValue("x");
  dlg->FName->SetValue("y");
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Ungültig");
  dlg->Destroy();
  Warten();
}

TEST(BasisFenster, F1OeffnetDasThemaDesFensters) {
  TMerkHilfe hilfe;
  HilfeSetzen(&hilfe);
  std::vector<std::string> schritte;
  auto* dlg = new TProbeDialog(schritte);
  ZeigenUndAktivieren(dlg);
  ASSERT_TRUE(Fokussieren(dlg->FName));
  Taste(WXK_F1);
  // Only F1 alone opens the help; with Ctrl held down nothing may be added to the list.
  Taste(WXK_F1, wxMOD_CONTROL);
  HilfeShortcutSetzen(dlg, 40);  // no topic of the help: the start page
  Taste(WXK_F1);
  WartenBis([&] { return hilfe.Themen.size() >= 2; });
  // 7 is the dialog's own topic, Ctrl+F1 left nothing, and 40 was replaced by the start page 1.
  EXPECT_EQ(hilfe.Themen, (std::vector<int>{7, 1}));
  dlg->Destroy();
  auto* rahmen = new TProbeRahmen();
  ZeigenUndAktivieren(rahmen);
  ASSERT_TRUE(Fokussieren(rahmen->FFeld));
  Taste(WXK_F1);
  WartenBis([&] { return hilfe.Themen.size() >= 3; });
  EXPECT_EQ(hilfe.Themen, (std::vector<int>{7, 1, 1}));
  rahmen->Destroy();
  Warten();
  // hilfe is a local variable, so the global pointer has to be cleared before the test returns.
  HilfeSetzen(nullptr);
}
