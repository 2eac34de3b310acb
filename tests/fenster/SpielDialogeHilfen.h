#pragma once
// Steps through the schedule window's match dialogs that several window tests take alike.
#include <gtest/gtest.h>

#include "schedule/SpielErgebnisC.h"
#include "schedule/ui/SpielErgebnisForm.h"
#include "schedule/ui/SpielTorschuetzenForm.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

namespace fenstertest {

// In the result dialog, its information text focused: the status "played" and the goals
// tore1:tore2; then the scorer dialog (Alt+T) gives all tore1 goals of the first side to its first
// player and is closed by OK, and the result dialog by OK (Alt+K).
inline void ErgebnisMitTorschuetzeEingeben(TSpielErgebnisForm* dlg, const char* tore1, const char* tore2) {
  Taste(WXK_TAB);
  Taste(WXK_DOWN);
  ASSERT_TRUE(WartenBis([&] { return dlg->StatusListe()->GetSelection() == ssGespielt; }));
  ASSERT_TRUE(TabBis(dlg->Edit(efTore1)));
  Taste('A', wxMOD_CONTROL);
  Tippen(tore1);
  ASSERT_TRUE(TabBis(dlg->Edit(efTore2)));
  Taste('A', wxMOD_CONTROL);
  Tippen(tore2);
  BeimNaechstenDialog([&](wxDialog* d2) {
    TModalEnde ende2{d2};
    auto* ts = dynamic_cast<TSpielTorschuetzenForm*>(d2);
    ASSERT_NE(ts, nullptr);
    Taste('S', wxMOD_ALT);
    ASSERT_TRUE(WartenBis([&] { return ts->SpielerListe()->Auswahl() == 0; }));
    Taste('O', wxMOD_ALT);
    ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == ts->AnzahlEdit(); }));
    Taste('A', wxMOD_CONTROL);
    Tippen(tore1);
    ASSERT_TRUE(WartenBis([&] { return ts->SpielerListe()->Text(0, 1) == tore1; }));
    Taste('K', wxMOD_ALT);
  });
  Taste('T', wxMOD_ALT);
  ASSERT_TRUE(WartenBis([&] { return dlg->Logik().Spiel().Spielertore[1].size() == 1; }));
  Aktivieren(dlg);
  Taste('K', wxMOD_ALT);
}

}  // namespace fenstertest
