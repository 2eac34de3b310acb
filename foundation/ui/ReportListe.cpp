/*
 * Holds what both platforms' lists share: callbacks go through Melden, which hands an exception to
 * FehlerAnzeigen instead of letting it unwind into the toolkit's event handling.
 */
#include "foundation/ui/ReportListe.h"

#include "foundation/ui/BasisFenster.h"

void TReportListe::Melden(const std::function<void()>& aufruf) {
  try {
    aufruf();
  } catch (...) {
    FehlerAnzeigen(std::current_exception());
  }
}

bool TReportListe::SetFont(const wxFont& font) {
  const bool geaendert = TReportListeBasis::SetFont(font);
  if (geaendert && BeiSchriftwechsel) Melden(BeiSchriftwechsel);
  return geaendert;
}

void TReportListe::SpaltenbreitenGeaendert() {
  if (BeiSpaltenbreiten) Melden(BeiSpaltenbreiten);
}

void TReportListe::TastenKontextmenue() {
  if (!BeiKontextmenue) return;
  // Without a focused row the first selected one stands in; with neither, zeile stays −1 and the
  // menu opens at the client origin.
  int zeile = FokusZeile();
  if (zeile < 0) zeile = Auswahl();
  wxPoint pos(0, 0);
  if (zeile >= 0) {
    // Scroll first: the rectangle read next must be the row's place after scrolling.
    ZeileZeigen(zeile);
#if defined(__WXMSW__)
    wxRect r;
    if (GetItemRect(zeile, r)) pos = wxPoint(r.GetLeft(), r.GetBottom());
#else
    const wxRect r = GetItemRect(RowToItem(zeile));
    if (!r.IsEmpty()) pos = wxPoint(r.GetLeft(), r.GetBottom());
#endif
  }
  Melden([&] { BeiKontextmenue(zeile, pos); });
}
