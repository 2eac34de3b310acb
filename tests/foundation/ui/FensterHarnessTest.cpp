// The window-test harness itself: a real window under Xvfb receives real key presses.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

TEST(FensterHarness, TastenErreichenEinEingabefeld) {
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Harness");
  auto* feld = new wxTextCtrl(rahmen, wxID_ANY);
  ZeigenUndAktivieren(rahmen);
  ASSERT_TRUE(Fokussieren(feld));
  // The keys go to the focused field one by one: "Brennik 7" loses its 7 to the backspace, and
  // Shift+A adds a capital A.
  Tippen("Brennik 7");
  Taste(WXK_BACK);
  Taste('A', wxMOD_SHIFT);
  EXPECT_EQ(feld->GetValue(), "Brennik A");
  rahmen->Destroy();
  Warten();
}

TEST(FensterHarness, ModalerDialogWirdPerTasteBeendet) {
  wxDialog dialog(nullptr, wxID_ANY, "Frage");
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(&dialog, wxID_OK, "OK");
  sizer->Add(ok);
  sizer->Add(new wxButton(&dialog, wxID_CANCEL, "Abbrechen"));
  dialog.SetSizerAndFit(sizer);
  ok->SetDefault();
  // The counter runs on across the tests of a process, so only the difference is checked.
  const int vorher = ModalDialogeGeoeffnet();
  // Must be set up before ShowModal, which returns only when the dialog is closed; the callback
  // runs while the dialog is open. Escape acts like the button with wxID_CANCEL.
  BeimNaechstenDialog([](wxDialog*) { Taste(WXK_ESCAPE); });
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(ModalDialogeGeoeffnet(), vorher + 1);
}

TEST(FensterHarness, TabUndTastenkuerzelWirkenWieAufDerTastatur) {
  wxDialog dialog(nullptr, wxID_ANY, "Kuerzel");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* eins = new wxTextCtrl(&dialog, wxID_ANY);
  auto* zwei = new wxTextCtrl(&dialog, wxID_ANY);
  auto* knopf = new wxButton(&dialog, wxID_ANY, "&Speichern");
  sizer->Add(eins);
  sizer->Add(zwei);
  sizer->Add(knopf);
  dialog.SetSizerAndFit(sizer);
  int geklickt = 0;
  knopf->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++geklickt; });
  BeimNaechstenDialog([&](wxDialog* d) {
    Fokussieren(eins);
    Tippen("eins");
    Taste(WXK_TAB);
    // Tab follows the order in which the controls were created.
    EXPECT_EQ(wxWindow::FindFocus(), zwei);
    Tippen("zwei");
    Taste('A', wxMOD_CONTROL);
    long von = 0, bis = 0;
    zwei->GetSelection(&von, &bis);
    // Ctrl+A selects all four characters of "zwei", so the end minus the start is 4.
    EXPECT_EQ(bis - von, 4);
    Taste('S', wxMOD_ALT);
    EXPECT_EQ(geklickt, 1);
    // The button has no standard id and closes nothing, so the dialog must be ended here or
    // ShowModal would not return.
    d->EndModal(wxID_OK);
  });
  dialog.ShowModal();
  EXPECT_EQ(eins->GetValue(), "eins");
  EXPECT_EQ(zwei->GetValue(), "zwei");
}
