// Focus announcements of a real window: what the recording screen reader hears when the user moves
// to each control.
#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/wx.h>

#include "foundation/ui/ReportListe.h"
#include "foundation/ui/TolkForm.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Each control takes its announced text from a different source: a label placed just before it,
// the window name, a tooltip, a registered label or its own caption. Creation order matters,
// because it sets both the Tab order and which label precedes which control. Inserting a control
// between a label and its field changes the expected texts.
struct TTestFenster {
  wxFrame* Rahmen;
  wxPanel* Panel;
  wxTextCtrl* Name;
  wxTextCtrl* Ort;
  wxTextCtrl* Memo;
  wxComboBox* Halle;
  wxChoice* Runde;
  TReportListe* Liste;
  wxRadioBox* Kategorie;
  wxCheckBox* Gast;
  wxButton* Ok;

  TTestFenster() {
    Rahmen = new wxFrame(nullptr, wxID_ANY, "Ansagen");
    Panel = new wxPanel(Rahmen);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(Panel, wxID_ANY, "&Name:"));
    Name = new wxTextCtrl(Panel, wxID_ANY);
    sizer->Add(Name);
    // The sibling just before this edit is another edit, not a label, so the window name "EditOrt"
    // is what gets announced.
    Ort = new wxTextCtrl(Panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "EditOrt");
    sizer->Add(Ort);
    Memo = new wxTextCtrl(Panel, wxID_ANY, "Hinweise", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    sizer->Add(Memo);
    sizer->Add(new wxStaticText(Panel, wxID_ANY, "&Halle:"));
    // The temporary std::array lives until the end of this full expression, long enough for
    // wxArrayString to copy both strings out of data().
    Halle = new wxComboBox(Panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxArrayString{2, std::array<wxString, 2>{"Nord", wxString::FromUTF8("Süd")}.data()});
    sizer->Add(Halle);
    Runde = new wxChoice(Panel, wxID_ANY);
    Runde->Append("Finale");
    Runde->SetToolTip(wxString::FromUTF8("Runde wählen"));
    sizer->Add(Runde);
    auto* listenLabel = new wxStaticText(Panel, wxID_ANY, "&Mannschaften:");
    sizer->Add(listenLabel);
    Liste = new TReportListe(Panel);
    Liste->SetMinSize(wxSize(200, 100));
    Liste->SpalteHinzufuegen("Name", 150);
    Liste->ZeileHinzufuegen({"Adler"});
    TolkLabelRegistrieren(listenLabel, Liste);
    sizer->Add(Liste);
    Kategorie = new wxRadioBox(Panel, wxID_ANY, "&Kategorie", wxDefaultPosition, wxDefaultSize,
                               wxArrayString{2, std::array<wxString, 2>{"Herren", "Damen"}.data()});
    sizer->Add(Kategorie);
    Gast = new wxCheckBox(Panel, wxID_ANY, "&Gast");
    sizer->Add(Gast);
    Ok = new wxButton(Panel, wxID_OK, "OK");
    sizer->Add(Ok);
    Panel->SetSizer(sizer);
    Rahmen->SetClientSize(Panel->GetBestSize());
    ZeigenUndAktivieren(Rahmen);
  }
  ~TTestFenster() {
    // Destroy() on a frame only schedules the deletion, so wx's queue has to run afterwards. The
    // controls are children of the frame and go with it.
    Rahmen->Destroy();
    Warten();
  }

  // What the screen reader heard after focusing w.
  std::vector<std::string> Hoeren(TFakeSprecher& sprecher, wxWindow* w) {
    // Parking the focus on Ok first makes the move to w a real focus change even if w already had
    // it. The record is cleared after that, so nothing from the detour counts. For w == Ok there
    // would be no change at all.
    Fokussieren(Ok);
    Warten(30);
    sprecher.Leeren();
    EXPECT_TRUE(Fokussieren(w));
    Warten(50);
    return sprecher.Gesprochen();
  }
};

using TTexte = std::vector<std::string>;

}  // namespace

TEST(TolkForm, FokusSagtDieGewaehltenTexte) {
  // Declared before the window so that it is destroyed after it: the window's destructor still
  // processes events.
  TFakeSprecher sprecher;
  TTestFenster f;
  TolkAttachForm(f.Rahmen);
  EXPECT_EQ(f.Hoeren(sprecher, f.Name), TTexte{"Name:"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Ort), TTexte{"EditOrt"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Halle), TTexte{"Halle:"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Runde), TTexte{"Runde wählen"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Liste), TTexte{"Mannschaften:"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Kategorie), TTexte{"Kategorie"});
  // Check boxes, buttons and memos announce nothing of their own.
  EXPECT_EQ(f.Hoeren(sprecher, f.Gast), TTexte{});
  EXPECT_EQ(f.Hoeren(sprecher, f.Memo), TTexte{});
  // Ok is checked without Hoeren, which would park the focus there first. Here the focus comes
  // from the memo, so it does move.
  sprecher.Leeren();
  EXPECT_TRUE(Fokussieren(f.Ok));
  Warten(50);
  EXPECT_EQ(sprecher.Gesprochen(), TTexte{});
}

TEST(TolkForm, TabDurchDasFensterSagtJedesSteuerelementEinmal) {
  TFakeSprecher sprecher;
  TTestFenster f;
  TolkAttachForm(f.Rahmen);
  Fokussieren(f.Name);
  Warten(50);
  sprecher.Leeren();
  // Six tabs lead from Name to Kategorie; the limit of 12 ends the loop if the focus gets stuck.
  // The memo is passed silently, which leaves five texts.
  for (int i = 0; i < 12 && wxWindow::FindFocus() != f.Kategorie; ++i) {
    Taste(WXK_TAB);
    Warten(50);
  }
  EXPECT_EQ(sprecher.Gesprochen(), (TTexte{"EditOrt", "Halle:", "Runde wählen", "Mannschaften:", "Kategorie"}));
}

TEST(TolkForm, EigenerEditHandlerUndErneutesAnbringen) {
  TFakeSprecher sprecher;
  TTestFenster f;
  std::vector<wxWindow*> betreten;
  TolkAttachForm(f.Rahmen);
  // The handler passed here takes over for the plain edit but not for the combo box, so betreten
  // holds Name alone. It has to call TolkOutputControl itself, or the edit would stay silent.
  TolkAttachControls(f.Rahmen, [&](wxWindow* sender) {
    betreten.push_back(sender);
    TolkOutputControl(sender);
  });
  EXPECT_EQ(f.Hoeren(sprecher, f.Name), TTexte{"Name:"});  // replaced, not announced twice
  EXPECT_EQ(f.Hoeren(sprecher, f.Halle), TTexte{"Halle:"});
  EXPECT_EQ(betreten, std::vector<wxWindow*>{f.Name});
  // A control with an announcer of its own keeps it when the form is attached again.
  TolkAnsagerSetzen(f.Halle, [](wxWindow*) { TolkOutput("Hallenwahl"); });
  // An empty announcer is a setting too: it silences the control, and attaching the form again
  // does not bring the tooltip text back.
  TolkAnsagerSetzen(f.Runde, {});
  TolkAttachForm(f.Rahmen);
  EXPECT_EQ(f.Hoeren(sprecher, f.Halle), TTexte{"Hallenwahl"});
  EXPECT_EQ(f.Hoeren(sprecher, f.Runde), TTexte{});
}

TEST(TolkForm, TexteNachSteuerelementArt) {
  TTestFenster f;
  f.Name->SetToolTip("Vorname");
  EXPECT_EQ(TolkLabelText(f.Name), "&Name:");
  EXPECT_EQ(TolkControlText(f.Name), "Vorname");  // a plain edit: hint before label
  auto* eigenes = new wxStaticText(f.Panel, wxID_ANY, "&Nachname:");
  TolkLabelRegistrieren(eigenes, f.Name, true);
  EXPECT_EQ(TolkControlText(f.Name), "&Nachname:");  // a labelled edit: its own label first
  EXPECT_EQ(TolkLabelText(f.Runde), "");              // another control stands between
  EXPECT_EQ(TolkControlText(f.Gast), "");
  // With an empty tooltip the caption is used. The text functions keep the "&" mnemonic, which is
  // gone from what the screen reader hears.
  f.Kategorie->SetToolTip("");
  EXPECT_EQ(TolkControlText(f.Kategorie), "&Kategorie");
  // Destroying a registered label must also end its registration; the edit then falls back to its
  // tooltip.
  eigenes->Destroy();
  EXPECT_EQ(TolkControlText(f.Name), "Vorname");
}

// The fake is created with false, which stands for focus announcements being off. Hoeren still
// moves the focus for real, so the empty results come from that setting.
TEST(TolkForm, OhneFokusAnsagenSchweigtDasFenster) {
  TFakeSprecher sprecher(false);
  TTestFenster f;
  TolkAttachForm(f.Rahmen);
  EXPECT_EQ(f.Hoeren(sprecher, f.Name), TTexte{});
  EXPECT_EQ(f.Hoeren(sprecher, f.Halle), TTexte{});
  TolkOutput("Gespeichert");  // results of commands are spoken all the same
  EXPECT_EQ(sprecher.Gesprochen(), TTexte{"Gespeichert"});
}
