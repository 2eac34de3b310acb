#pragma once
// The standings and scorer tabs of the schedule window. The window makes each tab's page (a panel
// of the tab control) and hands it to the object that fills it; from then on it calls that object
// when the tab is shown, when matches or settings changed, when the category shared by both tabs
// changed, and when the page is resized. Each tab builds its object through one function, so the
// standings and the scorer list replace only that function's body.
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <string>

class TSpielplanFensterC;

// The size at which the pages create their controls: each control is placed by its page's layout
// before it is seen, and at this size it does not ask the toolkit for its natural size (most of
// the window's start time). Once the pages are built, the window gives the minimum size back.
inline const wxSize kVorlaeufigeGroesse(1, 1);

// Sets a control's hint; a text that is empty once trimmed turns the hint off. Nothing happens
// for a missing control.
void HinweisSetzen(wxWindow* control, const wxString& text);
// German default of the championship box's hint, the same on the standings and scorer tabs.
inline constexpr const char* MeisterschaftHinweisVorgabe =
    "Ausgeschaltet: vollst\xC3\xA4ndige Turnierwertung mit Gastmannschaften. Eingeschaltet: offizielle "
    "Meisterschaftswertung ohne Gastmannschaften und ohne Gastspiele.";

class ISpielplanSeite {
 public:
  virtual ~ISpielplanSeite() = default;
  // The tab became active: compute, fill and focus the tab's main control. ersteS: the tab is
  // shown for the first time since the schedule was created, cleared or reloaded.
  virtual void Anzeigen(bool ersteS) = 0;
  // Matches or settings changed. aktivS: the tab is the active one (recompute), else drop what is
  // shown until the tab is shown again; auswahlS: refill the choices that depend on the schedule.
  virtual void Aktualisieren(bool aktivS, bool auswahlS) = 0;
  // The category shared by the standings and scorer tabs changed (-1: none chosen yet).
  virtual void KategorieAnwenden(int kategorie) = 0;
  // Places the controls in the page's client size.
  virtual void Anordnen(int breite, int hoehe) = 0;
  // Texts in the active language.
  virtual void CaptionZuweisen() {}
  // F9 while the tab is active.
  virtual void F9() {}
};

// A tab whose content this version does not have yet: one read-only line that says so.
class TNichtVerfuegbarSeite : public ISpielplanSeite {
 public:
  TNichtVerfuegbarSeite(wxPanel* seite, const std::string& name);
  void Anzeigen(bool ersteS) override;
  void Aktualisieren(bool, bool) override {}
  void KategorieAnwenden(int) override {}
  void Anordnen(int breite, int hoehe) override;

 private:
  wxPanel* FSeite;
  class wxTextCtrl* FZeile;
};

// A tab whose content is made the first time it is needed (shown, or asked for through Inhalt):
// a window opening on another tab does not pay for building, sizing and realising it. Until then
// the shared category still follows every KategorieAnwenden, so the tab, once made, starts from
// the state it would have had; layout, texts and updates wait for the content. eingerichtet runs
// on the new content's page (the window's one-time set-up steps for the controls made late).
class TSpaeteSeite : public ISpielplanSeite {
 public:
  using TErstellen = std::function<std::unique_ptr<ISpielplanSeite>()>;
  TSpaeteSeite(TSpielplanFensterC& zustand, TErstellen erstellen, std::function<void(ISpielplanSeite&)> eingerichtet);
  // The content, made now when it is not there yet.
  ISpielplanSeite* Inhalt();
  bool Erstellt() const { return FInhalt != nullptr; }

  void Anzeigen(bool ersteS) override { Inhalt()->Anzeigen(ersteS); }
  void Aktualisieren(bool aktivS, bool auswahlS) override;
  void KategorieAnwenden(int kategorie) override;
  void Anordnen(int breite, int hoehe) override {
    if (FInhalt) FInhalt->Anordnen(breite, hoehe);
  }
  void CaptionZuweisen() override {
    if (FInhalt) FInhalt->CaptionZuweisen();
  }
  void F9() override { Inhalt()->F9(); }

 private:
  TSpielplanFensterC& Z;
  TErstellen FErstellen;
  std::function<void(ISpielplanSeite&)> FEingerichtet;
  std::unique_ptr<ISpielplanSeite> FInhalt;
};

// The standings tab (3) and the scorer tab (4) on their pages.
std::unique_ptr<ISpielplanSeite> RanglisteSeiteErstellen(wxPanel* seite, TSpielplanFensterC& zustand);
std::unique_ptr<ISpielplanSeite> TorschuetzenSeiteErstellen(wxPanel* seite, TSpielplanFensterC& zustand);
