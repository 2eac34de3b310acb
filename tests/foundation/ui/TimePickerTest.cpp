// The time picker in a real window: typed digits, arrow keys and the up-down reach the field logic.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/wx.h>

#include <cmath>

#include "foundation/ui/BasisTimePicker.h"
#include "foundation/ui/TolkForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Lets the toolkit deliver the key events that reached the X server (Warten alone handles only
// wx's own queue while no event loop runs).
void Verarbeiten() { WartenBis([] { return false; }, 80); }

double Uhrzeit(int h, int m, int s = 0) { return (h * 3600 + m * 60 + s) / 86400.0; }

struct TPickerFenster {
  wxFrame* Rahmen = new wxFrame(nullptr, wxID_ANY, "Zeit");
  wxPanel* Panel = new wxPanel(Rahmen);
  wxTextCtrl* Davor;
  TTimePicker* Picker;
  TPickerFenster() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    Davor = new wxTextCtrl(Panel, wxID_ANY);
    sizer->Add(Davor);
    sizer->Add(new wxStaticText(Panel, wxID_ANY, "&Beginn:"));
    Picker = new TTimePicker(Panel);
    sizer->Add(Picker->MitUpDown());
    Panel->SetSizer(sizer);
    Rahmen->SetClientSize(Panel->GetBestSize());
    ZeigenUndAktivieren(Rahmen);
  }
  ~TPickerFenster() {
    Rahmen->Destroy();
    Warten();
  }
  wxString Auswahl() const { return Picker->GetStringSelection(); }
  std::string Wert() const { return Picker->GetValue().utf8_string(); }
};

}  // namespace

TEST(TimePickerFenster, ZeitTippenUndZuruecklesen) {
  TFesteUhr uhr(46000.0 + Uhrzeit(7, 15));
  TPickerFenster f;
  EXPECT_EQ(f.Wert(), "07:15 ");
  Fokussieren(f.Davor);
  Taste(WXK_TAB);
  ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f.Picker; }));
  Warten(50);
  EXPECT_EQ(f.Auswahl().utf8_string(), "07");  // entering marks the hours
  auto taste = [](int code, int mod = wxMOD_NONE) {
    Taste(code, mod);
    Verarbeiten();
  };
  Tippen("0930");
  Verarbeiten();
  EXPECT_EQ(f.Wert(), "09:30 ");
  EXPECT_NEAR(f.Picker->Zeit(), Uhrzeit(9, 30), 1e-9);

  taste(WXK_UP);
  EXPECT_EQ(f.Wert(), "09:31 ");
  EXPECT_EQ(f.Auswahl().utf8_string(), "31");
  taste(WXK_LEFT);
  EXPECT_EQ(f.Auswahl().utf8_string(), "09");
  taste(WXK_PAGEUP);
  taste('X');
  EXPECT_EQ(f.Wert(), "15:31 ");
  taste(WXK_BACK);
  EXPECT_EQ(f.Wert(), "__:31 ");
  taste(WXK_RIGHT);
  EXPECT_EQ(f.Wert(), "15:31 ");
  // Paste is not taken: every character goes through the fields.
  wxTheClipboard->Open();
  wxTheClipboard->SetData(new wxTextDataObject("99:99"));
  wxTheClipboard->Close();
  taste('V', wxMOD_CONTROL);
  EXPECT_EQ(f.Wert(), "15:31 ");
}

TEST(TimePickerFenster, UpDownStepptDasMarkierteFeld) {
  TFesteUhr uhr(Uhrzeit(23, 59));
  TPickerFenster f;
  f.Picker->SekundenAnzeigenSetzen(true);
  EXPECT_EQ(f.Wert(), "23:59:00 ");
  f.Picker->MarkiereNrSetzen(2);
  wxSpinEvent hoch(wxEVT_SPIN_UP, f.Picker->UpDown()->GetId());
  hoch.SetEventObject(f.Picker->UpDown());
  f.Picker->UpDown()->GetEventHandler()->ProcessEvent(hoch);
  EXPECT_EQ(f.Wert(), "23:00:00 ");
}

TEST(TimePickerFenster, WirdAlsEditAngesagt) {
  TFakeSprecher sprecher;
  TPickerFenster f;
  TolkAttachForm(f.Rahmen);
  Fokussieren(f.Davor);
  Warten(50);
  sprecher.Leeren();
  Taste(WXK_TAB);
  ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f.Picker; }));
  Warten(50);
  EXPECT_EQ(sprecher.Gesprochen(), std::vector<std::string>{"Beginn:"});
  EXPECT_EQ(f.Auswahl(), f.Picker->GetValue().Left(2));  // the picker still marks its field
}
