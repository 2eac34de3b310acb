// The mouse takes the divider at the column's right edge in the list view's header and lets go of
// it where the column has the new width; the header reports the drag as it does for a hand.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "foundation/ui/ReportListe.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/ListenZugriff.h"

namespace {

void Maus(DWORD was) {
  INPUT e = {};
  e.type = INPUT_MOUSE;
  e.mi.dwFlags = was;
  SendInput(1, &e, sizeof e);
}

}  // namespace

namespace fenstertest {

void SpalteZiehen(TReportListe* liste, int spalte, int breite) {
  const HWND kopf = ListView_GetHeader(static_cast<HWND>(liste->GetHWND()));
  RECT r = {};
  if (!kopf || !Header_GetItemRect(kopf, spalte, &r)) {
    ADD_FAILURE() << "The list has no header item " << spalte;
    return;
  }
  POINT von = {r.right - 1, (r.top + r.bottom) / 2};
  POINT nach = {r.left + breite - 1, von.y};
  ClientToScreen(kopf, &von);
  ClientToScreen(kopf, &nach);
  const int vorher = liste->SpaltenBreite(spalte);
  SetCursorPos(von.x, von.y);
  Warten(50);
  Maus(MOUSEEVENTF_LEFTDOWN);
  Warten(50);
  SetCursorPos(nach.x, nach.y);
  Maus(MOUSEEVENTF_MOVE);
  Warten(50);
  Maus(MOUSEEVENTF_LEFTUP);
  if (!WartenBis([&] { return liste->SpaltenBreite(spalte) != vorher; }))
    ADD_FAILURE() << "Dragging the divider of column " << spalte << " left its width at " << vorher;
}

bool FokusAufDenZeilen(TReportListe* liste) { return GetFocus() == static_cast<HWND>(liste->GetHWND()); }

bool FokusImSpaltenkopf(TReportListe* liste) {
  const HWND kopf = ListView_GetHeader(static_cast<HWND>(liste->GetHWND()));
  return kopf && GetFocus() == kopf;
}

}  // namespace fenstertest
