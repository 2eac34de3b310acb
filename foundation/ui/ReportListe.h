#pragma once
// The report list: rows and columns in the platform's native table, the one a screen reader reads
// best (a GtkTreeView through wxDataViewListCtrl on GTK, the list view through wxListCtrl in report
// mode on Windows). Windows use only the members declared here, so none of them sees which table
// lies below. Create the list right after its label (a wxStaticText with the same parent): the
// label names the list for screen readers and its "&" letter moves the focus into it.
//
// Events are plain callbacks; they run inside the catch boundary like window handlers. Changes made
// through the members (AuswahlSetzen, SpaltenBreiteSetzen, ...) report no event.
#include <wx/timer.h>

#if defined(__WXMSW__)
#include <wx/listctrl.h>
using TReportListeBasis = wxListCtrl;
#else
#include <wx/dataview.h>
using TReportListeBasis = wxDataViewListCtrl;
#endif

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// How a column places its caption and its cells.
enum class TSpaltenAusrichtung { Links, Mitte, Rechts };

class TReportListe : public TReportListeBasis {
 public:
  explicit TReportListe(wxWindow* eltern, wxWindowID id = wxID_ANY, bool mehrfachAuswahlS = false);
  ~TReportListe() override;

  // Columns. A column of width 0 is hidden. The tag is the column's own number for width profiles.
  int SpalteHinzufuegen(const wxString& titel, int breite, int tag = 0,
                        TSpaltenAusrichtung ausrichtung = TSpaltenAusrichtung::Links);
  int Spaltenzahl() const;
  // As the native table places the column's cells.
  TSpaltenAusrichtung SpaltenAusrichtung(int spalte) const;
  int SpaltenBreite(int spalte) const;
  void SpaltenBreiteSetzen(int spalte, int breite);
  int SpaltenTag(int spalte) const;
  wxString SpaltenTitel(int spalte) const;
  void SpaltenTitelSetzen(int spalte, const wxString& titel);
  // Columns cannot be dragged narrower than this (0 = no limit).
  void MindestSpaltenbreiteSetzen(int breite);
  int MindestSpaltenbreite() const { return FMindestbreite; }

  // Rows; texts beyond the number of columns are ignored, missing ones are empty.
  int ZeileHinzufuegen(const std::vector<wxString>& texte, intptr_t daten = 0);
  void ZeileEinfuegen(int zeile, const std::vector<wxString>& texte, intptr_t daten = 0);
  void ZeileLoeschen(int zeile);
  void AlleZeilenLoeschen();
  int Zeilenzahl() const;
  wxString Text(int zeile, int spalte) const;
  void TextSetzen(int zeile, int spalte, const wxString& text);
  intptr_t Daten(int zeile) const;
  void DatenSetzen(int zeile, intptr_t daten);
  // The first row carrying these data, or −1.
  int ZeileMitDaten(intptr_t daten) const;

  // Selection and focus. Auswahl is the selected row (the first one in a multiple selection), −1
  // for none; AuswahlSetzen selects only that row, makes it the focused row and scrolls it into view
  // (−1 clears the selection).
  int Auswahl() const;
  std::vector<int> Auswahlen() const;
  void AuswahlSetzen(int zeile);
  bool IstAusgewaehlt(int zeile) const;
  void ZeileMarkieren(int zeile, bool markiertS);
  int FokusZeile() const;
  void ZeileZeigen(int zeile);

  // Measures for the layout functions.
  int ClientBreite() const;
  int ErsteZeileHoehe() const;  // 0 without rows

  // The user changed the selection (keyboard or mouse).
  std::function<void()> BeiAuswahl;
  // Enter or double click on a row.
  std::function<void(int zeile)> BeiAktivierung;
  // A key pressed in the list before the list handles it; true when the callback used it up.
  std::function<bool(wxKeyEvent& taste)> BeiTaste;
  // The context menu was asked for by mouse, context-menu key or Shift+F10; zeile is the row under
  // the mouse or the focused row (−1 for none), pos the client position where a menu should open.
  std::function<void(int zeile, wxPoint pos)> BeiKontextmenue;
  // The user finished changing a column's width.
  std::function<void()> BeiSpaltenbreiten;
  // The list's font changed (the column minimum follows it).
  std::function<void()> BeiSchriftwechsel;

  bool SetFont(const wxFont& font) override;

  // Runs a callback inside the catch boundary (for the platform parts).
  void Melden(const std::function<void()>& aufruf);
  // The user's width change has settled (called by the platform part).
  void SpaltenbreitenGeaendert();

 private:
  struct TSpalte {
    int Tag = 0;
    int Breite = 0;  // the width to restore when a hidden column is shown again
  };
  struct TPlattform;
  void TastenKontextmenue();

  std::vector<TSpalte> FSpalten;
  int FMindestbreite = 0;
  bool FEigeneAenderungS = false;
  std::unique_ptr<TPlattform> FP;
  friend struct TReportListeZugriff;
};
