#pragma once
// The schedule window without its controls. It owns the working copy of the schedule and decides
// everything the window does: whether the window holds changes, Apply, Save and Close, which tabs
// are visible and which tab comes next, the settings tab's commands (category, structure, day end
// and day count, points per win, finals kept together, creating, clearing and deleting the
// schedule, halls and teams) and the active day. The window shows the state, copies what the user
// sets into Anzeige and calls the command; it hears back through ISpielplanAnsicht, which tests
// replace. Questions go through the schedule question service and the message service.
//
// The window counts as changed whenever its working copy, with the settings the controls show,
// differs from the tournament's schedule, both in normal form: nothing is flagged, so no path can
// forget to flag, and a window opened and closed without a change asks nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "model/DatenC.h"
#include "schedule/StartPlatzCacheC.h"

// The tabs, numbered as the keys Ctrl+1..Ctrl+4 reach them.
enum : int { SeiteEinstellungen = 1, SeiteSpielplan = 2, SeiteRangliste = 3, SeiteTorschuetzen = 4 };

// What the settings tab's controls show: the settings of the category shown and the values that
// belong to the whole schedule.
struct TEinstellungenAnzeige {
  TEinstellungen E;
  int32_t PunkteSieg = 2;  // 2 or 3
  int32_t Turniertage = 1;
  bool FinalspieleZusammenhaltenS = false;
  bool operator==(const TEinstellungenAnzeige&) const = default;
};

// What a change of halls or teams from the settings tab did.
enum class TStammdatenAenderung { Keine, Uebernommen, SpieleGeloescht };

// The window as the state sees it. Every method has a default that does nothing, so tests override
// only what they watch.
class ISpielplanAnsicht {
 public:
  virtual ~ISpielplanAnsicht() = default;
  // The settings tab's controls take Anzeige (no change handler runs).
  virtual void EinstellungenZeigen() {}
  // Enabled and visible state of the controls, the Save button and the layout follow the state.
  virtual void ZustandZeigen() {}
  // Makes tab nr active (and runs what a tab change runs).
  virtual void SeiteZeigen(int /*nr*/) {}
  // The schedule changed as a whole (created, cleared, deleted, halls or teams changed): the
  // schedule tab, the tab visibility and the standings and scorer tabs are shown anew.
  virtual void SpielplanNeuZeigen() {}
  // The standings (and with torschuetzenS the scorers) are computed again; with auswahlS the
  // standings selector is refilled first.
  virtual void AuswertungenAktualisieren(bool /*auswahlS*/, bool /*torschuetzenS*/) {}
  // The settings tab becomes active and its first control takes the focus.
  virtual void EinstellungenFokussieren() {}
  // The active day changed: day selector and hall lists; with fokusS the hall lists take the focus.
  virtual void SpieltagZeigen(bool /*fokusS*/) {}
  // Index in the working copy of the match selected (else focused) in the active hall list; -1 for
  // none. The documents of the marked match ask for it.
  virtual int AusgewaehlterSpielIndex() const { return -1; }
  // The day asked for is the one shown already: only the day selector is filled again.
  virtual void SpieltagAuswahlZeigen() {}
  // The halls (hallenS) or teams window on the tournament, the working copy passed for the
  // structure protection.
  virtual TStammdatenAenderung StammdatenBearbeiten(bool /*hallenS*/) { return TStammdatenAenderung::Keine; }
};

// The normal form in which two schedules are compared: settings normalised, day count in range,
// points per win 2 or 3, finals kept together only when both categories have finals.
void SpielplanNormalisieren(TSpielplan& plan);
// True when a and b hold the same matches, decisions and settings in normal form.
bool SpielplaeneGleich(const TSpielplan& a, const TSpielplan& b);
// Compares the structure the settings ask for (mode, finals, the championship options, guests).
bool EinstellungenStrukturGleich(TEinstellungen a, TEinstellungen b);
// Minutes since midnight of the time of day, rounded; a time for a minute count clamped to 0..1439.
int TagesminutenAusZeit(TDateTime t);
TDateTime ZeitAusTagesminuten(int minuten);
// The day count the controls stand for, in 1..9.
int TurniertageBegrenzen(int tage);

class TSpielplanFensterC {
 public:
  TSpielplanFensterC(TDaten& turnier, ISpielplanAnsicht& ansicht);

  // The working copy; the creator fills it before the window is shown.
  TSpielplan Spielplan;
  // What the settings tab's controls show.
  TEinstellungenAnzeige Anzeige;
  // Called by Save after Apply: the main window saves the tournament.
  std::function<void()> OnSofortSpeichern;

  TDaten& Turnier() { return FTurnier; }
  const TMannschaften& Mannschaften() const { return FTurnier.Mannschaften; }
  const THallen& Hallen() const { return FTurnier.Hallen; }
  TPlatzierungStartCache& StartPlatzCache() { return FCache; }

  // ---- Show, tabs ----
  // Prepares the window for showing and returns the first tab: 1..4 as asked when that tab is
  // visible (else the settings tab); any other value the schedule tab when there are matches.
  int Zeigen(int startSeite);
  // Whether tab nr is shown: tabs 3 and 4 only while the working copy has a match.
  bool SeiteSichtbar(int nr) const;
  // After a tab change to nr (also by code): stores the settings when the settings tab is shown
  // again, fills the day choice for the schedule tab, marks tabs 3 and 4 as shown.
  void SeiteGewechselt(int nr);
  int AktiveSeite() const { return FAktiveSeite; }
  // Ctrl+Tab (rechtsS) and Ctrl+Shift+Tab: the next visible tab in that direction, without
  // wrapping; the active tab itself at either end.
  int SprungZiel(bool rechtsS) const;
  // The tab that stays active when tabs 3 and 4 appear or vanish; drops the selections and the
  // start-place cache when they vanish.
  int SichtbarkeitAktualisieren();
  // Help topic of a tab: 12 settings, 13 schedule, 14 standings, 15 scorers.
  static int HilfeThema(int seite);

  // ---- Changed, Apply, Save, Close ----
  bool Geaendert() const;
  // The Save button is enabled while the window or the tournament holds unsaved changes.
  bool SpeichernAktiv() const;
  // Stores the settings tab, and when the working copy differs copies it into the tournament,
  // which is marked modified. True when something was copied.
  bool Uebernehmen();
  // Apply, then the save callback.
  void Speichern();
  // The Apply button: Apply, and says whether changes were applied.
  void UebernehmenBefehl();
  // Ctrl+S: Save while there is something to save; otherwise says that there is nothing.
  void SpeichernBefehl();
  // May the window close? With changes asks Yes (apply, close), No (discard, close) or Cancel.
  bool SchliessenErlaubt();

  // ---- Settings tab ----
  int EinstellungenNr() const { return FEinstellungenNr; }
  // Stores Anzeige into the working copy: the current settings of the category shown, points per
  // win and the day count.
  void EinstellungenInSpielplan();
  // Shows the stored settings of category n (0 men, 1 women) in Anzeige.
  void SetEinstellungen(int n);
  // The category choice changed to n.
  void KategorieWechseln(int n);
  // A structural control (mode, finals, championship options, guests) changed in Anzeige. With an
  // existing schedule the change is confirmed first; refused, Anzeige shows the stored structure
  // again. Returns whether the change was taken.
  bool StrukturAendern();
  // The day end or day count changed in Anzeige (leaving the day-count edit or the end picker).
  bool TagesendeOderTageAendern();
  // The points-per-win choice changed in Anzeige. Filled follow-up rounds are reset, kept or the
  // change is cancelled; a reset that cannot be done is reported and the user goes on without it
  // or cancels.
  bool PunkteSiegAendern();
  // The finals-together box changed in Anzeige; aktivS: whether the box is enabled.
  bool FinalspieleAendern(bool aktivS);
  // Control state of the settings tab, from Anzeige.
  bool GastFolgerundenAktiv() const;
  bool FinalspieleMoeglich() const;
  // Clears a set finals-together flag that cannot apply (a category without finals); when the
  // window is not loading its controls this counts as a change like any other.
  void FinalspieleBereinigen();
  bool SpielplanDatenVorhanden() const;

  void SpielplandatenLeeren();
  void SpielplanLoeschen();
  // Creating the schedule; true when the working copy holds a newly generated schedule.
  bool SpielplanErstellen();
  bool ErstellenMitTagesendeAnpassung();
  // The halls (hallenS) or teams window.
  void StammdatenBearbeiten(bool hallenS);

  // ---- Active day ----
  int Spieltage() const;
  int AktiverSpieltag() const { return FAktiverSpieltag; }
  // Sets the day shown on the schedule tab (clamped to 1..days); with ansagenS the day is announced.
  void AktiverSpieltagSetzen(int tag, bool ansagenS);
  bool VorherigerTagMoeglich() const { return Spieltage() > 1 && FAktiverSpieltag > 1; }
  bool NaechsterTagMoeglich() const { return Spieltage() >= 2 && FAktiverSpieltag < Spieltage(); }

  // ---- Selections remembered between refreshes ----
  int32_t LetzteT2SpielId = -1, LetzteT2HalleId = -1, LetzteT3MannschaftId = -1, LetzteT4SpielerId = -1;
  bool ErsteT3AnzeigeS = true, ErsteT4AnzeigeS = true;
  int GemeinsameAuswertungsKategorie = -1;
  // The championship box of the standings and scorer tabs: both show the state last clicked.
  bool MeisterschaftswertungS = false;
  // The remembered selections, first-display flags and the start-place cache start over.
  void AuswahlZuruecksetzen();

  // The window writes its controls itself; the change handlers do nothing while this is set.
  bool EinstellungenLadenS = false;

  // Window caption: "Spielleitung", with the tournament's name after a colon when it has one.
  std::string FensterTitel() const;

 private:
  // Resets phase 1 of both categories. When a category cannot be reset the user goes on without
  // its reset (true: the other category is reset all the same) or cancels (false: plan unchanged).
  bool FolgerundenZuruecksetzenOderFragen(TSpielplan& plan);
  void ErstellenMeldungenZeigen() const;
  TSpielplan EinstellungenKopieren() const;
  void StammdatenNeuLaden();

  TDaten& FTurnier;
  ISpielplanAnsicht& FAnsicht;
  TPlatzierungStartCache FCache;
  int FEinstellungenNr = 0;
  int FAktiverSpieltag = 1;
  int FAktiveSeite = SeiteEinstellungen;
};
