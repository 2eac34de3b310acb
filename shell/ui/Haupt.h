#pragma once
// The main window TForm1: the open tournament in six read-only labelled edits, the logo, eight
// command buttons, the menus, and a status line that always names the next step. It owns the
// tournament's file commands, the recent files, the settings and the update check, and takes the
// requests of a later program start and of the updater (open a file, come to the front, close).
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/InstanzKanal.h"
#include "foundation/ui/BasisFenster.h"
#include "shell/AktualoStartC.h"
#include "shell/BasisUpdaterC.h"
#include "shell/DateiBefehleC.h"
#include "shell/EinstellungenC.h"
#include "setup/StammdatenUebernahmeC.h"

class wxTextCtrl;
class wxButton;
class wxPanel;
class TDaten;

// Replaces the platform's file dialogs (tests): (saving?, folder, proposed name, chosen file) -> chosen.
using TDateiDialogErsatz =
    std::function<bool(bool speichern, const std::string& ordner, const std::string& vorschlag, std::string& datei)>;

// The ways out of the program that the main window's commands take, and the two places where it
// waits for the user outside its own code (the schedule window, the popup menu). Tests replace them
// so that nothing opens, starts or blocks for real; an empty member keeps the program's own way.
struct TAussenwege {
  // Folder of "History.txt" and of the updater; empty = the running program's folder.
  std::string ProgrammOrdner;
  // Opens an address (web page, "mailto:") with its associated program.
  std::function<bool(const std::string& adresse)> AdresseOeffnen;
  // Opens a text file in the text editor.
  std::function<bool(const std::string& datei)> TextdateiOeffnen;
  // Starts a program without waiting (the updater).
  TProgrammStarter ProgrammStarten;
  // Shows the schedule window: start page and the command that saves at once.
  std::function<void(int startSeite, const std::function<void()>& sofortSpeichern)> SpielplanFenster;
  // Shows the popup menu of the edits and the logo; returns the chosen item's id (0 = none).
  std::function<int(wxMenu& menue)> PopupMenue;
};

class TForm1 : public TBasisRahmen, public IDateiBefehleFenster {
 public:
  // parameter: the command line without the program (for the file to open at start).
  TForm1(TDaten& turnier, std::vector<std::string> parameter = {});
  ~TForm1() override;

  // Settings, captions, fonts, window placement, status; once after creation.
  void StartEinstellungenLaden(const std::string& sprache);
  // The splash window (may be null) stays up until mindestMs have passed since tick.
  void StartSplashScreen(int64_t tick, int mindestMs, wxWindow* splash = nullptr);
  // A request of a later start or of the updater; runs on the window's thread.
  void AnfrageBearbeiten(const TInstanzNachricht& n);
  bool HauptfensterBereit() const;

  // Commands, open to tests as the menu runs them.
  void Aendern(bool neuS);
  void KontextAktion(int tag);
  bool DateiOeffnenBefehl(const std::string& datei) { return FDatei.DateiOeffnen(datei); }
  void SpracheWechseln(const std::string& code);
  void UpdateAlles();
  void UpdateStatustext();

  TDateiBefehle& Datei() { return FDatei; }
  TUpdater* Updater() { return FUpdater.get(); }
  wxTextCtrl* Edit(int tag) const { return FEdits[static_cast<std::size_t>(tag - 1)]; }
  wxButton* Knopf(int tag) const { return FButtons[static_cast<std::size_t>(tag - 1)]; }
  wxString Statustext() const;
  bool StartAktionErledigt() const { return FStartAktionErledigt; }
  const THauptEinstellungen& Einstellungen() const { return FEinst; }
  // Settings path; empty = the user's settings file.
  static void IniPfadSetzen(const std::string& pfad);
  static std::string AktIniPfad();
  static void DateiDialogErsatzSetzen(TDateiDialogErsatz ersatz);
  static void AussenwegeSetzen(TAussenwege wege);
  wxWindow* Logo() const { return FLogoImage; }

  // IDateiBefehleFenster
  bool SplashSichtbar() const override;
  void SplashSchliessen() override;
  bool SpeichernDialog(const std::string& ordner, const std::string& vorschlag, std::string& datei) override;
  void TitelAktualisieren() override;
  void TurnierAnzeigen() override;
  void HistorieAnzeigen() override;
  void EinstellungenSpeichern() override;
  void NachDemSpeichern() override;

 protected:
#ifdef __WXMSW__
  // A later start's WM_COPYDATA and the updater's WM_USER+100/+101/+200 reach the window here.
  WXLRESULT MSWWindowProc(WXUINT nachricht, WXWPARAM wParam, WXLPARAM lParam) override;
#endif
  void CaptionZuweisen() override;
  void FensterEinrichten() override;
  void SchalterEinrichten() override;
  void SchriftartZuweisen() override;

 private:
  void MenuesBauen();
  void SprachMenueAufbauen();
  void SprachMenueMarkieren();
  void HistorienMenueAufbauen();
  void UpdateMenueMarkieren();
  void SetKopfdaten();
  void LogoAktualisieren();
  void Timer1Timer(wxTimerEvent&);
  void Timer1Tick();
  void BefehleAktualisieren();
  void UpdateErgebnisPruefen(wxTimerEvent&);
  void UpdateAnbieten();
  bool UpdaterAusMenueStarten();
  void StartAktionen();
  void SplashMindestzeitAbwarten();
  void Merken();
  void SetActiveControl();
  int PopupTagErmitteln(wxWindow* quelle);
  void PopupZeigen(wxWindow* quelle);
  void OeffnenDialog();
  void SicherungWiederherstellen();
  void SicherungsEinstellungen();
  void SchriftEinstellungen();
  void SpaltenbreitenZuruecksetzen();
  void HilfeMenueGeoeffnet(wxMenuEvent& ev);
  void SpielplanFensterOeffnen(int startSeite);
  void StammdatenAnzeigen(TStammdatenErgebnis ergebnis);
  void Schliessen(wxCloseEvent& ev);
  void NachVorne();
  wxString Kurztaste(int id) const;
  bool Kurzbefehl(int taste, int modifiers);
  void KnopfFokusSichern();

  TDaten& FTurnier;
  TDateiBefehle FDatei;
  THauptEinstellungen FEinst;
  std::vector<std::string> FParameter;
  std::unique_ptr<TUpdater> FUpdater;

  wxPanel* FPanel = nullptr;
  std::array<wxStaticText*, 6> FLabels{};
  std::array<wxTextCtrl*, 6> FEdits{};
  std::array<wxButton*, 8> FButtons{};
  wxPanel* FLogoPanel = nullptr;
  wxStaticBitmap* FLogoImage = nullptr;
  wxMenu* FMenuDatei = nullptr;
  wxMenu* FMenuSprache = nullptr;
  wxMenu* FMenuHilfe = nullptr;
  wxMenu* FMenuUpdate = nullptr;
  wxMenuItem* FMenuHilfeUpdate = nullptr;
  wxMenuItem* FMenuUpdateItem = nullptr;
  std::map<int, std::string> FSprachIds;
  std::vector<wxMenuItem*> FHistorienItems;
  wxTimer FTimer1;
  wxTimer FUpdateTimer;

  int FPopupTag = 1;
  bool FStartAktionErledigt = false;
  bool FStartAktionLaeuft = false;
  std::string FAufgeschobeneDatei;
  std::string FStartDatei;
  wxWeakRef<wxWindow> FSplash;
  int64_t FSplashStartTick = 0;
  int FSplashMindestMs = 0;
  bool FUpdatePruefungGestartet = false;
  bool FUpdateHinweisErledigt = false;
  bool FIsClosing = false;
  int FStatusHoehe = 0;  // the status line's height for the font it was last set for
  bool FSchliessenAngefragt = false;
  bool FHilfeKurztasteAus = false;  // the schedule window is open: Ctrl+F1 belongs to it
  wxWindow* FMerkActiveControl = nullptr;
  wxString FStatus;
};

// Window ids of the main window's commands (tests drive the menu by them).
enum : int {
  idDateiWiederherstellen = wxID_HIGHEST + 100,
  idDateiOeffnen, idDateiSpeichern, idDateiSpeichernUnter, idDateiSchliessen, idDateiBeenden,
  idAktionNeu, idAktionHallen, idAktionMannschaften, idAktionSpielplan, idAktionRangliste, idAktionTorschuetzen,
  idAnsichtSchrift,
  idEinstSicherungen, idEinstSpaltenbreiten, idEinstUpdate0, idEinstUpdate1, idEinstUpdate2, idEinstUpdate3,
  idEinstSplash,
  idHilfeHilfe, idHilfeEinfuehrung, idHilfeKurztasten, idHilfeAenderungen, idHilfeMail, idHilfeHomepage,
  idHilfeSpenden, idHilfeUpdate, idHilfeInfo,
  idPopupAendern,
  idKnopf1, idKnopf8 = idKnopf1 + 7,
  idTimer1, idUpdateTimer,
  idHistorie0 = wxID_HIGHEST + 300,
  idSprache0 = wxID_HIGHEST + 400,
};
