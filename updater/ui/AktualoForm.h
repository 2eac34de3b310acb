#pragma once
// The updater's one window: a status line, a progress bar, Cancel and Minimise, and the icon in the
// notification area that can stand in for it. It holds the update run and starts its three phases
// by timer; every decision lies in the run (updater/AblaufC.h), the window only shows and forwards.
#include <wx/gauge.h>
#include <wx/iconbndl.h>
#include <wx/taskbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/BasisFenster.h"
#include "updater/AblaufC.h"
#include "updater/zip/ArchivLeserWx.h"

namespace aktualo {

struct TForm1Optionen {
  std::vector<std::string> Parameter;  // the command line without the program
  std::string UpdaterPfad;             // the updater's own program file
  std::string TempOrdner;              // the private temporary folder, with trailing delimiter
  THttpsEinstellungen Https = StandardHttpsEinstellungen();
  TAblaufSystem System = StandardAblaufSystem();
  ISystemAbfragen* Abfragen = nullptr;  // the log's system block; the real queries when not given
  bool PhasenStarten = true;            // tests drive the window without a run
};

class TForm1;

// The updater's own icon in its sizes (on Windows the icon resource of the program file): the
// window's and the notification area's.
wxIconBundle AnwendungsIcons();

// The icon in the notification area with its popup menu "Öffnen".
class TTrayIcon : public wxTaskBarIcon {
 public:
  explicit TTrayIcon(TForm1& form);

 protected:
  wxMenu* CreatePopupMenu() override;

 private:
  TForm1& FForm;
};

class TForm1 : public TBasisRahmen, public IAblaufFenster {
 public:
  explicit TForm1(TForm1Optionen optionen);
  ~TForm1() override;

  // IUpdaterOberflaeche, IUpdaterFortschritt, IAblaufFenster
  void StatusSetzen(const std::string& text) override;
  std::string StatusTextHolen() override;
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe) override;
  void NachrichtenVerarbeiten() override;
  void SchriftZuweisen(const TSchrift& schrift, uint32_t hintergrund) override;
  void FortschrittSetzen(TFortschrittPhase phase, bool fertig, int64_t wert, int64_t gesamt) override;
  void InTrayMinimieren(bool an) override;
  bool InTray() override { return FInTray; }
  void AbbrechenErlauben(bool erlaubt) override;
  void StatusWiederholen() override;
  void Verbergen() override;

  // The requests of the updater's channel: bring the window (or its open dialog) to the front, and
  // the main program's close request, which is Cancel.
  void FokusAnfrage();
  void BeendenAnfrage();

  // The tray hint as last set (tests read it; the icon shows it).
  const wxString& TrayHinweis() const { return FTrayHinweis; }
  TUpdaterAblauf& Ablauf() { return *FAblauf; }
  TUpdaterLauf& Lauf() { return *FLauf; }

  wxTextCtrl* StaticText1 = nullptr;
  wxGauge* ProgressBar1 = nullptr;
  wxButton* Button1 = nullptr;  // Cancel
  wxButton* Button2 = nullptr;  // Minimise

 protected:
  void CaptionZuweisen() override;
  void FensterEinrichten() override;
  void SchalterEinrichten() override;
  void SchriftartZuweisen() override;
  void AnsagenEinrichten() override {}
#ifdef __WXMSW__
  // On Windows the channel's requests arrive as window messages: WM_USER+200 to come to the front,
  // WM_USER+100 and +101 to close.
  WXLRESULT MSWWindowProc(WXUINT nachricht, WXWPARAM wParam, WXLPARAM lParam) override;
#endif

 private:
  void StatusHinweisSetzen(const std::string& text, bool fertig);
  void TrayHinweisSetzen(const wxString& hinweis);
  void PhaseStarten(int phase);
  void Schliessen(wxCloseEvent& ereignis);
  void Taste(wxKeyEvent& ereignis);
  void FokusWiederherstellen();

  std::unique_ptr<TLog> FLog;
  TArchivLeserWx FArchivLeser;
  std::unique_ptr<TUpdaterLauf> FLauf;
  std::unique_ptr<TUpdaterAblauf> FAblauf;
  TSchrift FAktFont;
  uint32_t FAktBackColor = 0xFFFFFF;
  wxTimer Timer1, Timer2, Timer3;
  std::unique_ptr<TTrayIcon> Cti;
  wxString FTrayHinweis;
  bool FInTray = false;
  bool FErsteAnzeige = true;
  wxWindow* FLetzterFokus = nullptr;
  wxWindow* FWiederFokus = nullptr;
};

}  // namespace aktualo
