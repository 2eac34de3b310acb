// The report list over the Windows list view (wxListCtrl in report mode).
#include "foundation/ui/ReportListe.h"

#if defined(__WXMSW__)
#include <algorithm>

#include "foundation/ui/Zugaenglich.h"

// The column being dragged, or −1 for none. The begin-drag handler sets it and the deferred part
// of the end-drag handler takes it and clears it, so the minimum width is checked on that one
// column.
struct TReportListe::TPlattform {
  int ZiehSpalte = -1;
};

TReportListe::TReportListe(wxWindow* eltern, wxWindowID id, bool mehrfachAuswahlS)
    : wxListCtrl(eltern, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | (mehrfachAuswahlS ? 0 : wxLC_SINGLE_SEL)),
      FP(std::make_unique<TPlattform>()) {
  // Serves both selecting and deselecting, so one user action that moves the selection can call
  // BeiAuswahl more than once. Changes made by the list's own methods are held back by
  // FEigeneAenderungS.
  auto auswahl = [this](wxListEvent&) {
    if (!FEigeneAenderungS && BeiAuswahl) Melden(BeiAuswahl);
  };
  Bind(wxEVT_LIST_ITEM_SELECTED, auswahl);
  Bind(wxEVT_LIST_ITEM_DESELECTED, auswahl);
  Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& ev) {
    const int zeile = static_cast<int>(ev.GetIndex());
    if (BeiAktivierung && zeile >= 0) Melden([&] { BeiAktivierung(zeile); });
  });
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& ev) {
    if (!BeiKontextmenue) {
      ev.Skip();
      return;
    }
    // A request from the keyboard carries no mouse position; the row and the place for the menu
    // then come from the focus or selection.
    if (ev.GetPosition() == wxDefaultPosition) {
      TastenKontextmenue();
      return;
    }
    const wxPoint pos = ScreenToClient(ev.GetPosition());
    int flags = 0;
    // Below the last row HitTest gives −1, which is also the callback's value for no row.
    const long zeile = HitTest(pos, flags);
    Melden([&] { BeiKontextmenue(static_cast<int>(zeile), pos); });
  });
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& ev) {
    bool verbraucht = false;
    // If the callback throws, verbraucht stays false and the key is handled as if no callback had
    // wanted it.
    if (BeiTaste) Melden([&] { verbraucht = BeiTaste(ev); });
    if (verbraucht) return;
    // Shift+F10 opens the row's menu here: left to the system, the release of F10 would also
    // put the window's menu in keyboard mode once the row's menu is done.
    if (ev.GetKeyCode() == WXK_F10 && ev.GetModifiers() == wxMOD_SHIFT && BeiKontextmenue) {
      TastenKontextmenue();
      return;
    }
    ev.Skip();
  });
  // A hidden column cannot be dragged open; the minimum is restored once the drag has ended.
  Bind(wxEVT_LIST_COL_BEGIN_DRAG, [this](wxListEvent& ev) {
    // Cleared before the checks, so that a vetoed drag cannot leave an earlier column behind for
    // the end handler.
    FP->ZiehSpalte = -1;
    const int spalte = ev.GetColumn();
    if (spalte >= 0 && spalte < Spaltenzahl()) {
      if (GetColumnWidth(spalte) == 0) {
        ev.Veto();
        return;
      }
      FP->ZiehSpalte = spalte;
    }
    ev.Skip();
  });
  Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& ev) {
    ev.Skip();
    // Deferred until the event is done, so that GetColumnWidth reads the width the drag left. With
    // a minimum of 40, a column dragged to 25 is set back to 40 before BeiSpaltenbreiten is
    // called, and the callback sees 40.
    CallAfter([this] {
      const int spalte = FP->ZiehSpalte;
      FP->ZiehSpalte = -1;
      if (spalte >= 0 && spalte < Spaltenzahl() && FMindestbreite > 0 && GetColumnWidth(spalte) < FMindestbreite)
        SpaltenBreiteSetzen(spalte, FMindestbreite);
      SpaltenbreitenGeaendert();
    });
  });
  if (wxStaticText* label = BeschriftungVon(this)) ZugaenglichBeschriften(this, label);
}

TReportListe::~TReportListe() = default;

int TReportListe::SpalteHinzufuegen(const wxString& titel, int breite, int tag, TSpaltenAusrichtung ausrichtung) {
  // The native index and the index in FSpalten must stay the same: the new column goes behind the
  // existing ones and its entry is appended below.
  const int index = Spaltenzahl();
  const wxListColumnFormat format = ausrichtung == TSpaltenAusrichtung::Mitte    ? wxLIST_FORMAT_CENTRE
                                    : ausrichtung == TSpaltenAusrichtung::Rechts ? wxLIST_FORMAT_RIGHT
                                                                                  : wxLIST_FORMAT_LEFT;
  if (index == 0 && format != wxLIST_FORMAT_LEFT) {
    // The list view keeps a column inserted at position 0 left-aligned; one inserted behind a
    // placeholder keeps its alignment when the placeholder goes.
    InsertColumn(0, wxString());
    InsertColumn(1, titel, format, std::max(breite, 0));
    DeleteColumn(0);
  } else {
    InsertColumn(index, titel, format, std::max(breite, 0));
  }
  // A column added hidden, with breite 0, has native width 0 but remembers 80 as its width.
  FSpalten.push_back(TSpalte{tag, breite > 0 ? breite : 80});
  return index;
}

int TReportListe::Spaltenzahl() const { return static_cast<int>(FSpalten.size()); }

TSpaltenAusrichtung TReportListe::SpaltenAusrichtung(int spalte) const {
  if (spalte < 0 || spalte >= Spaltenzahl()) return TSpaltenAusrichtung::Links;
  // The mask names the fields to be filled; the alignment is read back from the native column
  // because FSpalten does not keep it.
  wxListItem item;
  item.SetMask(wxLIST_MASK_FORMAT);
  GetColumn(spalte, item);
  return item.GetAlign() == wxLIST_FORMAT_CENTRE  ? TSpaltenAusrichtung::Mitte
         : item.GetAlign() == wxLIST_FORMAT_RIGHT ? TSpaltenAusrichtung::Rechts
                                                  : TSpaltenAusrichtung::Links;
}

int TReportListe::SpaltenBreite(int spalte) const {
  return spalte >= 0 && spalte < Spaltenzahl() ? GetColumnWidth(spalte) : 0;
}

void TReportListe::SpaltenBreiteSetzen(int spalte, int breite) {
  if (spalte < 0 || spalte >= Spaltenzahl()) return;
  // Hiding leaves the remembered width alone: after 120 and then 0 the native width is 0 and
  // Breite is still 120.
  if (breite > 0) FSpalten[spalte].Breite = breite;
  SetColumnWidth(spalte, std::max(breite, 0));
}

int TReportListe::SpaltenTag(int spalte) const {
  return spalte >= 0 && spalte < Spaltenzahl() ? FSpalten[spalte].Tag : 0;
}

wxString TReportListe::SpaltenTitel(int spalte) const {
  if (spalte < 0 || spalte >= Spaltenzahl()) return {};
  wxListItem item;
  item.SetMask(wxLIST_MASK_TEXT);
  GetColumn(spalte, item);
  return item.GetText();
}

void TReportListe::SpaltenTitelSetzen(int spalte, const wxString& titel) {
  if (spalte < 0 || spalte >= Spaltenzahl()) return;
  wxListItem item;
  // With only the text in the mask, the column's width and alignment stay as they are.
  item.SetMask(wxLIST_MASK_TEXT);
  item.SetText(titel);
  SetColumn(spalte, item);
}

// Only stores the limit. Existing columns keep their widths, and SpaltenBreiteSetzen does not
// apply it either; it takes effect when a drag ends.
void TReportListe::MindestSpaltenbreiteSetzen(int breite) { FMindestbreite = breite > 0 ? breite : 0; }

int TReportListe::ZeileHinzufuegen(const std::vector<wxString>& texte, intptr_t daten) {
  // Taken before the insertion, the row count is the index the new row gets.
  const int zeile = Zeilenzahl();
  ZeileEinfuegen(zeile, texte, daten);
  return zeile;
}

void TReportListe::ZeileEinfuegen(int zeile, const std::vector<wxString>& texte, intptr_t daten) {
  // A position outside the list appends: with 5 rows, 5 is the end itself, and −1 or 9 become 5 as
  // well.
  if (zeile < 0 || zeile > Zeilenzahl()) zeile = Zeilenzahl();
  FEigeneAenderungS = true;
  const long index = InsertItem(zeile, texte.empty() ? wxString() : texte[0]);
  // Column 0 got its text with InsertItem. With 3 columns and 5 texts the loop sets columns 1 and
  // 2; with fewer texts the remaining cells stay empty.
  for (int s = 1; s < Spaltenzahl() && s < static_cast<int>(texte.size()); ++s) SetItem(index, s, texte[s]);
  SetItemPtrData(index, static_cast<wxUIntPtr>(daten));
  FEigeneAenderungS = false;
}

void TReportListe::ZeileLoeschen(int zeile) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return;
  // Removing a selected row can raise a selection event, which must not reach BeiAuswahl as a
  // user's change.
  FEigeneAenderungS = true;
  DeleteItem(zeile);
  FEigeneAenderungS = false;
}

void TReportListe::AlleZeilenLoeschen() {
  FEigeneAenderungS = true;
  DeleteAllItems();
  FEigeneAenderungS = false;
}

int TReportListe::Zeilenzahl() const { return GetItemCount(); }

wxString TReportListe::Text(int zeile, int spalte) const {
  if (zeile < 0 || zeile >= Zeilenzahl() || spalte < 0 || spalte >= Spaltenzahl()) return {};
  return GetItemText(zeile, spalte);
}

void TReportListe::TextSetzen(int zeile, int spalte, const wxString& text) {
  if (zeile < 0 || zeile >= Zeilenzahl() || spalte < 0 || spalte >= Spaltenzahl()) return;
  SetItem(zeile, spalte, text);
}

intptr_t TReportListe::Daten(int zeile) const {
  return zeile >= 0 && zeile < Zeilenzahl() ? static_cast<intptr_t>(GetItemData(zeile)) : 0;
}

void TReportListe::DatenSetzen(int zeile, intptr_t daten) {
  if (zeile >= 0 && zeile < Zeilenzahl()) SetItemPtrData(zeile, static_cast<wxUIntPtr>(daten));
}

int TReportListe::ZeileMitDaten(intptr_t daten) const {
  // Several rows may carry the same data; the lowest index wins. Rows added without data carry 0,
  // so a search for 0 finds the first of those.
  for (int i = 0; i < Zeilenzahl(); ++i)
    if (Daten(i) == daten) return i;
  return -1;
}

// The search begins behind the given index, so −1 includes row 0; without a hit the result is −1.
int TReportListe::Auswahl() const { return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)); }

std::vector<int> TReportListe::Auswahlen() const {
  std::vector<int> zeilen;
  // Each search continues behind the last hit, so the rows come out in ascending order, each once.
  for (long i = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
       i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    zeilen.push_back(static_cast<int>(i));
  return zeilen;
}

void TReportListe::AuswahlSetzen(int zeile) {
  FEigeneAenderungS = true;
  // Auswahlen returns a finished vector, so clearing states here does not disturb the loop. The
  // mask holds only the selected state: with zeile −1 the focused row keeps its focus.
  for (int i : Auswahlen()) SetItemState(i, 0, wxLIST_STATE_SELECTED);
  if (zeile >= 0 && zeile < Zeilenzahl()) {
    SetItemState(zeile, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(zeile);
  }
  FEigeneAenderungS = false;
}

bool TReportListe::IstAusgewaehlt(int zeile) const {
  return zeile >= 0 && zeile < Zeilenzahl() && GetItemState(zeile, wxLIST_STATE_SELECTED) != 0;
}

void TReportListe::ZeileMarkieren(int zeile, bool markiertS) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return;
  FEigeneAenderungS = true;
  // The focused state is not in the mask, so unlike AuswahlSetzen this leaves the focus and the
  // scroll position to themselves.
  SetItemState(zeile, markiertS ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
  FEigeneAenderungS = false;
}

int TReportListe::FokusZeile() const { return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED)); }

void TReportListe::ZeileZeigen(int zeile) {
  if (zeile >= 0 && zeile < Zeilenzahl()) EnsureVisible(zeile);
}

int TReportListe::ClientBreite() const { return GetClientSize().GetWidth(); }

int TReportListe::ErsteZeileHoehe() const {
  wxRect r;
  // The rectangle is read only when a row exists and the call succeeded; otherwise the height is
  // 0.
  if (Zeilenzahl() == 0 || !const_cast<TReportListe*>(this)->GetItemRect(0, r)) return 0;
  return r.GetHeight();
}

#endif
