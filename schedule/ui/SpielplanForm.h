#pragma once
// The schedule window "Spielleitung": four tabs (settings, schedule, standings, scorers) over a
// working copy of the schedule, and Apply, Save, OK and Close below them. Everything it decides
// lives in TSpielplanFensterC; the window shows that state, copies what the user sets into it and
// passes each command on. Keys: Ctrl+1..Ctrl+4 the tabs, Ctrl+Tab and Ctrl+Shift+Tab the next and
// previous tab (no wrap), Ctrl+S save, F5/F8 the previous/next day, F9 the tab's search command,
// Ctrl+F1..Ctrl+F4 the hall lists, F1 the help of the active tab; in a hall list Ctrl+H, Ctrl+B,
// Ctrl+E and Del add, edit, score and delete a match, and the context-menu key or Shift+F10 opens
// the hall lists' popup menu.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <array>
#include <functional>
#include <memory>

#include "evaluation/ui/AusgabeBefehle.h"
#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/BasisTimePicker.h"
#include "foundation/ui/ReportListe.h"
#include "schedule/PlatzhalterAufloesungC.h"
#include "schedule/SpielplanFormC.h"
#include "schedule/VerschiebenC.h"
#include "schedule/ui/SpielplanSeiten.h"

// The window's keyboard commands and their keys.
enum class TSpielplanBefehl {
  Speichern, VorherigerTag, NaechsterTag, ProblemF9, Register1, Register2, Register3, Register4,
  Halle1, Halle2, Halle3, Halle4, SprungRechts, SprungLinks,
  // Only while a hall list has the focus (a closed popup's shortcuts do not fire on GTK).
  SpielHinzufuegen, SpielBearbeiten, ErgebnisEingeben, SpielLoeschen
};
struct TSpielplanTaste {
  TSpielplanBefehl Befehl;
  int Modifikatoren;  // wxMOD_*
  int Taste;          // wx key code
};
// The keyboard table: every key the window handles and the command it runs.
const std::vector<TSpielplanTaste>& SpielplanTasten();
// The key of a command as the program writes shortcuts ("Ctrl+1"), and as the language names it
// in captions and menus ("Strg+1").
std::string TastenKurz(TSpielplanBefehl befehl);
wxString TastenText(TSpielplanBefehl befehl);

class TSpielplanForm : public TBasisDialog, public ISpielplanAnsicht {
 public:
  TSpielplanForm(wxWindow* besitzer, TDaten& turnier);
  ~TSpielplanForm() override;

  TSpielplanFensterC Zustand;
  TSpielplan& Spielplan;  // the working copy
  // First tab: 1 settings, 2 schedule, 3 standings, 4 scorers; anything else the schedule tab
  // when there are matches, else the settings tab.
  int StartSeite = 0;

  int ShowModal() override;
  bool Show(bool show = true) override;

  // Tab switching: nr 1..4; a hidden tab is not activated.
  void SeiteNrAktivieren(int nr);
  // Tabs 3 and 4 follow whether the working copy has matches; a hidden active tab falls back to
  // the settings tab.
  void RegisterkartenSichtbarkeitAktualisieren();
  // The key text of the hall command n (1..4); empty for another n.
  wxString HalleKuerzelText(int n) const;
  // The active tab 1..4.
  int AktiveSeite() const;
  wxWindow* Seite(int nr) const { return FSeiten[nr - 1]; }
  // The content of tab 3 or 4 (made now when the tab was not needed before); nullptr for another nr.
  ISpielplanSeite* SeitenInhalt(int nr) const {
    return nr == 3 ? FRangliste->Inhalt() : nr == 4 ? FTorschuetzen->Inhalt() : nullptr;
  }

  // Controls, open to tests.
  wxNotebook* PageControl1;
  wxButton *Button1, *ButtonSpeichern, *Button2, *Button3;
  wxRadioBox *T1RadioGroup1, *T1RadioGroup2, *T1RadioGroup3;
  wxSpinCtrl *T1LabeledEdit2, *T1LabeledEditTurniertage, *T1LabeledEdit1;
  wxCheckBox *T1CheckBox1, *T1CheckBox2, *T1CheckBox3, *T1CheckBoxFinalspiele, *T1CheckBoxGastFolgerunden;
  TTimePicker *T1TimePicker1, *T1TimePickerEnde;
  wxChoice* T1ComboBoxPunkteSieg;
  wxButton *T1Button1, *T1Button2, *T1Button3, *T1ButtonZuruecksetzen, *T1ButtonLoeschen, *T1ButtonStatus;
  std::array<wxCheckBox*, 4> T2CheckBox;
  wxStaticText* T2LabelSpieltag;
  wxChoice* T2ComboBoxSpieltag;
  std::array<wxStaticText*, 4> T2Label;
  std::array<TReportListe*, 4> T2ListView;
  wxButton *T2Button1, *T2ButtonStatus, *T2ButtonTorschuetzenProblem, *T2ButtonTischprotokolle;
  // The schedule tab's document menu: the button's popup, and the same entries as the submenu
  // "Spielprot&okolle" that SpielprotokolleMenueAnhaengen appends to a context menu (the hall
  // lists'); returns the submenu.
  std::unique_ptr<wxMenu> FSpielprotokollePopupMenu;
  void SpielprotokollePopupZeigen();
  // Shows the match-sheet menu below its button; tests replace it (a GTK popup grabs the keyboard).
  std::function<void(wxMenu* menu, wxButton* knopf)> KnopfPopupZeigen;
  wxMenu* SpielprotokolleMenueAnhaengen(wxMenu* kontextmenue);
  // What an output command of the schedule tab is called with.
  TAusgabeAufruf AusgabeAufruf();

  // ---- Schedule tab: hall lists (SpielplanSeiteSpielplan.cpp) ----
  // Hall list n (1..4), nullptr for another n.
  TReportListe* T2ListViewNr(int n) const;
  // Refills the four lists for the active day; spielId selects that match, else halleId the row
  // zeile of that hall's list (each -1 for none).
  void SetT2ListViews(int32_t spielId, int32_t halleId, int zeile);
  void UpdateT2Labels();
  // The hall list the commands act on: the one holding the focus (or whose popup is open).
  TReportListe* AktiveT2ListView() const;
  int32_t T2ListViewHalleId(const TReportListe* liste) const;
  // Index in the working copy of the selected (else focused) match of the active list, -1 for none.
  int AusgewaehlterSpielIndex() const;
  // Ctrl+F1..Ctrl+F4: the schedule tab, the focus in hall list n and its label announced.
  void HalleFokussieren(int n);
  void ErsteT2ListeFokussieren();
  void T2SpaltenbreitenSynchronisieren(TReportListe* liste);

  // ---- Schedule tab: match commands and the hall lists' popup menu ----
  void SpielHinzufuegen();
  void SpielAendern();
  void ErgebnisEingeben();
  void SpielLoeschen();
  void SpielnummernNeu();
  void PauseEinfuegen();
  void AbHierVerschieben(bool spaeterS);
  void PlatzhalterAktualisierenBefehl();
  void TorschuetzenProblemSuchenBefehl();
  // The popup menu with its items' states for the current selection (computed on every opening).
  wxMenu* T2PopupMenu1 = nullptr;
  void T2PopupMenu1Popup();
  // Shows the popup menu over the list; tests replace it (a GTK popup grabs the keyboard).
  std::function<void(wxMenu* menu, TReportListe* liste, wxPoint pos)> PopupZeigen;
  // The menu's item ids, open to tests.
  enum : int {
    idSpielHinzufuegen = wxID_HIGHEST + 270, idSpielBearbeiten, idErgebnisEingeben, idTorschuetzenProblem,
    idPauseEinfuegen, idAbHierSpaeter, idAbHierFrueher, idSpielnummernNeu, idPlatzhalterAktualisieren,
    idSpielLoeschen
  };
  // The match-sheet submenu of the popup, when the documents provide one.
  wxMenu* FMenuTischprotokolle = nullptr;

  // ISpielplanAnsicht
  void EinstellungenZeigen() override;
  void ZustandZeigen() override;
  void SeiteZeigen(int nr) override { SeiteNrAktivieren(nr); }
  void SpielplanNeuZeigen() override;
  void AuswertungenAktualisieren(bool auswahlS, bool torschuetzenS) override;
  void EinstellungenFokussieren() override;
  void SpieltagZeigen(bool fokusS) override;
  void SpieltagAuswahlZeigen() override { SpieltagAuswahlFuellen(); }
  TStammdatenAenderung StammdatenBearbeiten(bool hallenS) override;

 protected:
  void CaptionZuweisen() override;
  void FensterEinrichten() override;
  void SchalterEinrichten() override;
  void SchriftartZuweisen() override;
  // The window keeps the main window's rectangle, also where a maximised main window's frame lies
  // outside the screen (Windows).
  void ImArbeitsbereichBleiben() override {}

 private:
  void EinstellungenSeiteBauen(wxPanel* p);
  // The hints of the settings and schedule tabs' controls (from the language file).
  void HinweiseZuweisen();
  void SpielplanSeiteBauen(wxPanel* p);
  void HallenlistenEinrichten();
  void PopupMenueBauen();
  void HallenlisteKontextmenue(TReportListe* liste, wxPoint pos);
  bool HallenlistenTaste(wxKeyEvent& ev);
  // After a command changed the working copy: control state and Save button; the lists follow.
  void NachSpielAenderung();
  // After a dialog changed the match: the day follows it (tagFolgenS), the lists select it, the
  // standings (with the selector when auswahlS) and scorers are computed again.
  void SpielGeaendertZeigen(int32_t spielId, bool tagFolgenS, bool auswahlS);
  int AusgewaehlterSpielIndexOderAnsage();
  TSpielUebernehmenEvent FolgerundenHandler();
  void PlatzhalterAnbieten();
  TPlatzhalterFenster PlatzhalterFenster();
  void HallenUeberzahlMelden();
  void Verschieben(int index, int64_t minuten, TVerschiebenArt art);
  void Vorbereiten();
  void AnzeigeLesen();
  void SeiteAnzeigen(int nr);  // PageControl1Change
  void UpdateSpeichernSchalter();
  void SpieltagAuswahlFuellen();
  void HallenlistenZeigen();
  void AnHauptfensterAusrichten();
  void RahmenAnordnen();
  int FensterKnopfBreite() const;
  void EinstellungenAnordnen();
  void EinstellungenAnordnen(int breite, int hoehe);
  void SpielplanTabAnordnen();
  void SpielplanTabAnordnen(int breite, int hoehe);
  void SeiteNrAnordnen(int nr);
  void SeiteAnordnen(wxPanel* seite, const std::function<void(int, int)>& anordnen);
  // The rectangle the window takes (AnHauptfensterAusrichten).
  TRechteck FensterRechteck() const;
  // The caption of tab nr (1..4) with its key: "Einstellungen (Strg+1)".
  wxString RegisterTitel(int nr) const;
  wxPanel* FWirdAngeordnet = nullptr;  // the page being laid out
  void Befehl(TSpielplanBefehl b);
  void T2Button1Click();  // the schedule check
  void TasteGedrueckt(wxKeyEvent& ev);
  bool TabWeiter(bool vorS);
  void Schliessen(wxCloseEvent& ev);
  void Einstellungsaenderung(const std::function<void()>& aktion);

  std::array<wxPanel*, 4> FSeiten{};
  // The standings and scorer tabs are made when first needed; the window opens without them.
  std::unique_ptr<TSpaeteSeite> FRangliste, FTorschuetzen;
  void SpaeteSeiteEinrichten(wxPanel* seite, ISpielplanSeite& inhalt);
  bool FSeitenWechselAus = false;
  bool FVorbereitetS = false;
  wxWindow* FBesitzer;
  std::array<wxStaticText*, 6> FLabels{};  // legs, days, start, end, minutes, points
  TReportListe* FPopupListe = nullptr;     // the list whose popup menu is open
  bool FHallenUeberzahlGemeldetS = false;
};

// Opens the schedule window modally over the owner on a copy of the tournament's schedule.
// startSeite 0, 3 or 4 (see StartSeite); sofortSpeichern saves the tournament when Save asks.
void SpielplanFormZeigen(wxWindow* besitzer, TDaten& turnier, int startSeite, const std::function<void()>& sofortSpeichern);
