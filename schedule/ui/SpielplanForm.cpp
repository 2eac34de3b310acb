/*
 * Builds and runs the match-plan dialog with its four tabs: settings, hall lists, ranking and
 * scorers. A control's event usually goes through AnzeigeLesen, which copies the controls into
 * Zustand.Anzeige, then to a command on Zustand, and the result comes back through the display
 * methods. Three flags keep this circle from feeding itself: EinstellungenLadenS while controls
 * are filled, FSeitenWechselAus while code switches tabs, FVorbereitetS until the first display is
 * ready. Layout methods only measure the controls; free functions compute the rectangles, which
 * are then applied. Tabs 3 and 4 get their contents late and may be out of the tab control, so
 * pages are identified by window, not by index.
 */
#include "schedule/ui/SpielplanForm.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "foundation/Dienste.h"
#include "foundation/KurztastenText.h"
#include "foundation/TolkC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/HilfeHaken.h"
#include "foundation/ui/ListViewBreiten.h"
#include "foundation/ui/Registerkarten.h"
#include "foundation/ui/Zugaenglich.h"
#include "schedule/HallenlistenC.h"
#include "schedule/SpielplanLayoutC.h"
#include "schedule/SpielplanPruefungC.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StatusBerichteC.h"
#include "schedule/ui/SpielDialogUi.h"
#include "setup/ui/SetupFenster.h"

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }
wxString T(const std::string& key, const std::string& vorgabe) { return W(SpielplanText(key, vorgabe)); }
// Splits at each CR LF and keeps empty lines, so "a\r\nb" gives two entries and an empty text
// gives one empty entry. In the last round pos is npos, and substr(0, npos) then takes the whole
// rest before the loop ends.
wxArrayString Zeilen(const std::string& text) {
  wxArrayString a;
  std::string rest = text;
  for (;;) {
    const auto pos = rest.find("\r\n");
    a.Add(W(rest.substr(0, pos)));
    if (pos == std::string::npos) break;
    rest = rest.substr(pos + 2);
  }
  return a;
}
void Setzen(wxWindow* w, const TRechteck& r) { w->SetSize(r.Links, r.Oben, r.Breite, r.Hoehe); }

// Column widths of a hall list in percent of its client width, one per column in the column order.
// They add up to 100, so a changed share has to be taken from another column or the list scrolls
// sideways.
const int kSpaltenAnteile[8] = {6, 9, 22, 22, 11, 6, 12, 12};

// The size handed to the constructors before the real layout is known. wxWidgets keeps a
// constructor size as the control's minimum size, so the same value later tells
// MindestgroessenFreigeben which minimums are only left over from construction.
const wxSize& kVorlaeufig = kVorlaeufigeGroesse;

// A list, or a text the user reads but cannot change (the standings' explanation), or a part of one.
bool ZumLesen(wxWindow* fokus) {
  // The focus can sit on an inner window of a list, so the search climbs the parents up to the
  // top-level window. The first list or text control met decides: an editable text ends the search
  // with false, even if it lies inside something else.
  for (wxWindow* w = fokus; w && !w->IsTopLevel(); w = w->GetParent()) {
    if (dynamic_cast<TReportListe*>(w)) return true;
    if (auto* text = dynamic_cast<wxTextCtrl*>(w)) return !text->IsEditable();
  }
  return false;
}

// Lifts the leftover minimum size so that the layout may also make a control smaller than it. Only
// direct children are visited, so every page needs its own call, and a minimum set to another
// value on purpose stays.
void MindestgroessenFreigeben(wxWindow* eltern) {
  for (wxWindow* w : eltern->GetChildren())
    if (w->GetMinSize() == kVorlaeufig) w->SetMinSize(wxDefaultSize);
}

}  // namespace

// The one table of the window's keys: TasteGedrueckt looks commands up by key, TastenKurz looks
// keys up by command for the captions. Letters must be upper case, because TasteGedrueckt folds a
// to z before comparing, and the modifiers must match exactly. With two entries for the same key
// or the same command, the first one wins.
const std::vector<TSpielplanTaste>& SpielplanTasten() {
  using B = TSpielplanBefehl;
  static const std::vector<TSpielplanTaste> tasten = {
      {B::Speichern, wxMOD_CONTROL, 'S'},          {B::VorherigerTag, wxMOD_NONE, WXK_F5},
      {B::NaechsterTag, wxMOD_NONE, WXK_F8},       {B::ProblemF9, wxMOD_NONE, WXK_F9},
      {B::Register1, wxMOD_CONTROL, '1'},          {B::Register2, wxMOD_CONTROL, '2'},
      {B::Register3, wxMOD_CONTROL, '3'},          {B::Register4, wxMOD_CONTROL, '4'},
      {B::Halle1, wxMOD_CONTROL, WXK_F1},          {B::Halle2, wxMOD_CONTROL, WXK_F2},
      {B::Halle3, wxMOD_CONTROL, WXK_F3},          {B::Halle4, wxMOD_CONTROL, WXK_F4},
      {B::SprungRechts, wxMOD_CONTROL, WXK_TAB},   {B::SprungLinks, wxMOD_CONTROL | wxMOD_SHIFT, WXK_TAB},
      {B::SpielHinzufuegen, wxMOD_CONTROL, 'H'},   {B::SpielBearbeiten, wxMOD_CONTROL, 'B'},
      {B::ErgebnisEingeben, wxMOD_CONTROL, 'E'},   {B::SpielLoeschen, wxMOD_NONE, WXK_DELETE},
  };
  return tasten;
}

// Turns the table's key-event modifiers into accelerator flags and lets wxWidgets write the key
// untranslated, so Register1 becomes "Ctrl+1". TastenText passes that through KurztastenText for
// display. A command without a table entry gives an empty string.
std::string TastenKurz(TSpielplanBefehl befehl) {
  for (const auto& t : SpielplanTasten()) {
    if (t.Befehl != befehl) continue;
    int flags = 0;
    if (t.Modifikatoren & wxMOD_CONTROL) flags |= wxACCEL_CTRL;
    if (t.Modifikatoren & wxMOD_SHIFT) flags |= wxACCEL_SHIFT;
    return wxAcceleratorEntry(flags, t.Taste).ToRawString().utf8_string();
  }
  return {};
}

wxString TastenText(TSpielplanBefehl befehl) { return W(KurztastenText(TastenKurz(befehl))); }

TSpielplanForm::TSpielplanForm(wxWindow* besitzer, TDaten& turnier)
    : TBasisDialog(besitzer, T("cSpFormCaption", "Spielleitung"), 12,
                   wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      Zustand(turnier, *this),
      Spielplan(Zustand.Spielplan),
      FBesitzer(besitzer) {
  // The tab captions are needed before the tab control exists, because its style is chosen from
  // the font, the captions and the width available, here the window width less 40 pixels.
  std::vector<wxString> titel;
  for (int i = 1; i <= 4; ++i) titel.push_back(RegisterTitel(i));
  PageControl1 = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                RegisterkartenStil(SchriftZuWx(AktFont()), titel, FensterRechteck().Breite - 40));
  // The pages scroll where the font makes their content larger than the window can show.
  for (int i = 0; i < 4; ++i) {
    auto* seite = new wxScrolledWindow(PageControl1, wxID_ANY);
    seite->SetScrollRate(10, 10);
    FSeiten[i] = seite;
  }
  EinstellungenSeiteBauen(FSeiten[0]);
  SpielplanSeiteBauen(FSeiten[1]);
  HallenlistenEinrichten();
  PopupMenueBauen();
  HinweiseZuweisen();
  // Until their contents are made, the empty pages of tabs 3 and 4 take no focus (an empty panel
  // would, with nothing in it to read); once made, their controls take it as on the other pages.
  for (int i = 2; i < 4; ++i) FSeiten[i]->SetCanFocus(false);
  // The lambdas capture this and look up the page only when they run, so the contents can be made
  // long after the constructor. The first one creates the contents on the empty page, the second
  // one brings them to the state of the other controls.
  FRangliste = std::make_unique<TSpaeteSeite>(
      Zustand, [this] { return RanglisteSeiteErstellen(FSeiten[2], Zustand); },
      [this](ISpielplanSeite& inhalt) { SpaeteSeiteEinrichten(FSeiten[2], inhalt); });
  FTorschuetzen = std::make_unique<TSpaeteSeite>(
      Zustand, [this] { return TorschuetzenSeiteErstellen(FSeiten[3], Zustand); },
      [this](ISpielplanSeite& inhalt) { SpaeteSeiteEinrichten(FSeiten[3], inhalt); });
  // The numbers are only placeholders; CaptionZuweisen replaces them with the real captions. The
  // pages are added in the order 1 to 4, and RegisterkartenSichtbarkeitAktualisieren relies on
  // that order when it puts pages 3 and 4 back.
  for (int i = 0; i < 4; ++i) PageControl1->AddPage(FSeiten[i], wxString::Format("%d", i + 1));
  RegisterkartenAufrichten(PageControl1);

  Button1 = new wxButton(this, wxID_APPLY, "&Übernehmen", wxDefaultPosition, kVorlaeufig);
  ButtonSpeichern = new wxButton(this, wxID_SAVE, "&Speichern", wxDefaultPosition, kVorlaeufig);
  Button2 = new wxButton(this, wxID_OK, "O&K", wxDefaultPosition, kVorlaeufig);
  Button3 = new wxButton(this, wxID_CLOSE, "S&chließen", wxDefaultPosition, kVorlaeufig);
  Button2->SetDefault();
  // Runs after the last control made by the constructor, since it only reaches children that
  // already exist. The pages are passed separately because their controls are not direct children
  // of the dialog.
  MindestgroessenFreigeben(this);
  for (wxPanel* seite : FSeiten) MindestgroessenFreigeben(seite);
  // Escape closes through the Close button (and its question), never through OK.
  SetEscapeId(wxID_CLOSE);
  // Stays disabled until Vorbereiten is through: UpdateSpeichernSchalter returns at once before
  // that and sets the real state with its first effective call.
  ButtonSpeichern->Disable();

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The controls are read first, because Zustand knows only what AnzeigeLesen has copied.
    // Afterwards the active page is shown anew, since applying can change what it displays.
    AnzeigeLesen();
    Zustand.UebernehmenBefehl();
    SeiteAnzeigen(AktiveSeite());
    UpdateSpeichernSchalter();
  }, wxID_APPLY);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Befehl(TSpielplanBefehl::Speichern); }, wxID_SAVE);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // OK applies the values and leaves without the question that Schliessen asks through
    // SchliessenErlaubt. EndModal is valid only in a modal run, so a window opened with Show is
    // hidden instead.
    AnzeigeLesen();
    Zustand.Uebernehmen();
    if (IsModal()) EndModal(wxID_OK); else Hide();
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
  Bind(wxEVT_CLOSE_WINDOW, &TSpielplanForm::Schliessen, this);
  Bind(wxEVT_CHAR_HOOK, &TSpielplanForm::TasteGedrueckt, this);
  PageControl1->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& ev) {
    ev.Skip();
    // Only a switch made by the user is handled here. Code that selects a tab sets
    // FSeitenWechselAus and calls SeiteAnzeigen itself where needed; without the flag the page
    // would be built twice.
    if (!FSeitenWechselAus) SeiteAnzeigen(AktiveSeite());
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
    ev.Skip();
    RahmenAnordnen();
  });
  // Tab and Ctrl+Tab inside a radio box reach its page as a navigation request.
  for (wxPanel* seite : FSeiten)
    seite->Bind(wxEVT_NAVIGATION_KEY, [this](wxNavigationKeyEvent& ev) {
      // Ctrl+Tab there asks for the next tab: ours, without wrapping.
      if (ev.IsWindowChange()) Befehl(ev.GetDirection() ? TSpielplanBefehl::SprungRechts : TSpielplanBefehl::SprungLinks);
      else if (!TabWeiter(ev.GetDirection())) ev.Skip();
    });
  for (int nr = 1; nr <= 4; ++nr)
    FSeiten[nr - 1]->Bind(wxEVT_SIZE, [this, nr](wxSizeEvent& ev) {
      // A page is laid out again whenever its size changes. The layout itself can cause such an
      // event through the scroll bars; SeiteAnordnen recognises the page in work and returns.
      ev.Skip();
      SeiteNrAnordnen(nr);
    });
}

// RemovePage takes a page out of the tab control without destroying it, so hidden pages 3 and 4
// are handed back here. The order matters: this body runs first, then members such as FRangliste
// and FTorschuetzen are destroyed, and the child windows go last with the base class.
TSpielplanForm::~TSpielplanForm() {
  // The pages outlive their contents' objects only while they are in the tab control.
  for (int i = 3; i >= 2; --i)
    if (PageControl1->FindPage(FSeiten[i]) == wxNOT_FOUND) FSeiten[i]->Reparent(PageControl1);
}

// A tab made after the window was set up gets the set-up steps the window ran over its other
// controls: texts, font and colours, layout, accessible names, radio boxes, edit menus and
// announcements. Made before, the window's own set-up still covers it.
void TSpielplanForm::SpaeteSeiteEinrichten(wxPanel* seite, ISpielplanSeite& inhalt) {
  // The order counts from here on: captions and font come before the layout, which measures both,
  // and the accessible names come after the captions they are taken from. The minimum sizes are
  // released even before the window is set up, because the constructor's own pass ran before these
  // controls existed.
  MindestgroessenFreigeben(seite);
  if (!Eingerichtet()) return;
  inhalt.CaptionZuweisen();
  SchriftUndFarbenAnwenden(seite, AktFont(), AktBackColor());
  SeiteAnordnen(seite, [&inhalt](int breite, int hoehe) { inhalt.Anordnen(breite, hoehe); });
  NamenVonBeschriftungen(seite);
  RadioBoxenEinrichten(seite);
  TextPopupsZuweisen(seite);
  TolkAttachForm(seite);
}

// The order of creation is the tab order, since TabWeiter walks the page's children as they were
// made; that is why Hallen and Mannschaften come before Spielplan erstellen. A new control belongs
// at its place in that order, with its label before it. The texts are starting values that
// CaptionZuweisen replaces.
void TSpielplanForm::EinstellungenSeiteBauen(wxPanel* p) {
  T1RadioGroup1 = new wxRadioBox(p, wxID_ANY, "Einstellungen", wxDefaultPosition, kVorlaeufig,
                                 Zeilen("&Herren\r\n&Damen"), 1);
  T1RadioGroup2 = new wxRadioBox(p, wxID_ANY, "Spielmodus", wxDefaultPosition, kVorlaeufig,
                                 Zeilen("Einfache &Punkterunde\r\nD&oppelrunde (Hin- und Rückrunde)\r\nMe&isterschaft"), 1);
  FLabels[0] = new wxStaticText(p, wxID_ANY, "Durchg&änge:", wxDefaultPosition, kVorlaeufig);
  T1LabeledEdit2 = new wxSpinCtrl(p, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 9, 1);
  T1CheckBox1 = new wxCheckBox(p, wxID_ANY, "&Gruppenspiele", wxDefaultPosition, kVorlaeufig);
  T1CheckBox2 = new wxCheckBox(p, wxID_ANY, "Zwischen&runde", wxDefaultPosition, kVorlaeufig);
  T1CheckBox3 = new wxCheckBox(p, wxID_ANY, "Platzierungsspiele nach &Vorrunde", wxDefaultPosition, kVorlaeufig);
  T1RadioGroup3 = new wxRadioBox(p, wxID_ANY, "Finale", wxDefaultPosition, kVorlaeufig,
                                 Zeilen("Hal&bfinale+Finale\r\n&Finale\r\nKei&n"), 1);
  FLabels[1] = new wxStaticText(p, wxID_ANY, "Turnier&tage:", wxDefaultPosition, kVorlaeufig);
  T1LabeledEditTurniertage = new wxSpinCtrl(p, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 9, 1);
  FLabels[2] = new wxStaticText(p, wxID_ANY, "Start&zeit:", wxDefaultPosition, kVorlaeufig);
  T1TimePicker1 = new TTimePicker(p);
  FLabels[3] = new wxStaticText(p, wxID_ANY, "Tages&ende:", wxDefaultPosition, kVorlaeufig);
  T1TimePickerEnde = new TTimePicker(p);
  FLabels[4] = new wxStaticText(p, wxID_ANY, "Spield&auer:", wxDefaultPosition, kVorlaeufig);
  T1LabeledEdit1 = new wxSpinCtrl(p, wxID_ANY, "20", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 30, 20);
  FLabels[5] = new wxStaticText(p, wxID_ANY, "Punkte &je Sieg:", wxDefaultPosition, kVorlaeufig);
  T1ComboBoxPunkteSieg = new wxChoice(p, wxID_ANY, wxDefaultPosition, kVorlaeufig, Zeilen("2 Punkte\r\n3 Punkte"));
  T1CheckBoxFinalspiele = new wxCheckBox(p, wxID_ANY, "Finalspiele von Herren und Damen m&öglichst zusammenhalten", wxDefaultPosition, kVorlaeufig);
  T1CheckBoxGastFolgerunden = new wxCheckBox(p, wxID_ANY, "Gastmannschaften dürfen &weiterkommen", wxDefaultPosition, kVorlaeufig);
  T1Button2 = new wxButton(p, wxID_ANY, "Ha&llen", wxDefaultPosition, kVorlaeufig);
  T1Button3 = new wxButton(p, wxID_ANY, "&Mannschaften", wxDefaultPosition, kVorlaeufig);
  T1Button1 = new wxButton(p, wxID_ANY, "Spielplan erstellen", wxDefaultPosition, kVorlaeufig);
  T1ButtonZuruecksetzen = new wxButton(p, wxID_ANY, "Spielplandaten leeren", wxDefaultPosition, kVorlaeufig);
  T1ButtonLoeschen = new wxButton(p, wxID_ANY, "Spielplan löschen", wxDefaultPosition, kVorlaeufig);
  T1ButtonStatus = new wxButton(p, wxID_ANY, "Stat&us", wxDefaultPosition, kVorlaeufig);
  // Times are fractions of a day: 8.0 / 24.0 is 08:00 and 18.0 / 24.0, or 0.75, is 18:00.
  // AnzeigeLesen takes the pickers' values over in the same unit.
  T1TimePicker1->ZeitSetzen(8.0 / 24.0);
  T1TimePickerEnde->ZeitSetzen(18.0 / 24.0);
  T1ComboBoxPunkteSieg->SetSelection(0);

  // Wraps an action twice: Einstellungsaenderung reads the controls before it and updates the Save
  // button after it, and Abgesichert encloses the whole. The action is captured by value because
  // the handler runs long after this method and its locals are gone.
  auto abgesichert = [this](std::function<void()> f) { return Abgesichert([this, f](auto&) { Einstellungsaenderung(f); }); };
  // When this fires, the radio box already shows the new category while the other controls still
  // hold the old one's values. Einstellungsaenderung therefore stores them first, and only then
  // does KategorieWechseln switch to the new category.
  T1RadioGroup1->Bind(wxEVT_RADIOBOX, abgesichert([this] { Zustand.KategorieWechseln(T1RadioGroup1->GetSelection()); }));
  for (wxWindow* w : {static_cast<wxWindow*>(T1RadioGroup2), static_cast<wxWindow*>(T1RadioGroup3)})
    w->Bind(wxEVT_RADIOBOX, abgesichert([this] { Zustand.StrukturAendern(); }));
  for (wxCheckBox* c : {T1CheckBox1, T1CheckBox2, T1CheckBox3, T1CheckBoxGastFolgerunden})
    c->Bind(wxEVT_CHECKBOX, abgesichert([this] { Zustand.StrukturAendern(); }));
  T1CheckBoxFinalspiele->Bind(wxEVT_CHECKBOX, abgesichert([this] {
    Zustand.FinalspieleAendern(T1CheckBoxFinalspiele->IsEnabled());
  }));
  T1ComboBoxPunkteSieg->Bind(wxEVT_CHOICE, abgesichert([this] { Zustand.PunkteSiegAendern(); }));
  // Day count and day end count when the user leaves them (or steps the count).
  T1LabeledEditTurniertage->Bind(wxEVT_SPINCTRL, abgesichert([this] { Zustand.TagesendeOderTageAendern(); }));
  for (wxWindow* w : {static_cast<wxWindow*>(T1LabeledEditTurniertage), static_cast<wxWindow*>(T1TimePickerEnde)})
    w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
      ev.Skip();
      // Posted, so that the focus change is finished before the action runs. The flag is tested
      // when the posted call runs, not when the focus leaves, because the controls may be in the
      // middle of being filled by then.
      CallAfter([this] {
        if (!Zustand.EinstellungenLadenS) Einstellungsaenderung([this] { Zustand.TagesendeOderTageAendern(); });
      });
    });
  // The other values reach the working copy with the next store; the Save button follows them.
  for (wxWindow* w : {static_cast<wxWindow*>(T1LabeledEdit1), static_cast<wxWindow*>(T1LabeledEdit2),
                      static_cast<wxWindow*>(T1TimePicker1), static_cast<wxWindow*>(T1TimePickerEnde),
                      static_cast<wxWindow*>(T1LabeledEditTurniertage)})
    w->Bind(wxEVT_TEXT, [this](wxCommandEvent& ev) {
      ev.Skip();
      // Fires for every typed character, so nothing is computed here except the state of the Save
      // button. The two conditions keep out the text events that arise while the controls are
      // filled or before the first display is ready.
      if (!Zustand.EinstellungenLadenS && FVorbereitetS) UpdateSpeichernSchalter();
    });
  T1Button1->Bind(wxEVT_BUTTON, abgesichert([this] { Zustand.SpielplanErstellen(); }));
  T1Button2->Bind(wxEVT_BUTTON, abgesichert([this] { Zustand.StammdatenBearbeiten(true); }));
  T1Button3->Bind(wxEVT_BUTTON, abgesichert([this] { Zustand.StammdatenBearbeiten(false); }));
  T1ButtonZuruecksetzen->Bind(wxEVT_BUTTON, abgesichert([this] { Zustand.SpielplandatenLeeren(); }));
  T1ButtonLoeschen->Bind(wxEVT_BUTTON, abgesichert([this] { Zustand.SpielplanLoeschen(); }));
  T1ButtonStatus->Bind(wxEVT_BUTTON, abgesichert([this] {
    // The settings go into the plan before the report is made, so the report describes what the
    // controls show now. Category 1 is Damen and 0 is Herren, the order of the entries in
    // T1RadioGroup1.
    Zustand.EinstellungenInSpielplan();
    TextAnzeigen(StatusTitelText(TStatusSeite::Einstellungen),
                 StatusEinstellungenText(Zustand.EinstellungenNr() == 1, Spielplan, Zustand.Mannschaften()),
                 TTextAnzeigeArt::Information);
  }));
}

void TSpielplanForm::SpielplanSeiteBauen(wxPanel* p) {
  for (int i = 0; i < 4; ++i) {
    T2CheckBox[i] = new wxCheckBox(p, wxID_ANY, wxString::Format("Halle &%d", i + 1), wxDefaultPosition, kVorlaeufig);
    T2CheckBox[i]->SetValue(true);
    // HallenlistenZeigen only sets which lists are shown; the layout has to follow, since it reads
    // that and shares the space among the visible lists.
    T2CheckBox[i]->Bind(wxEVT_CHECKBOX, Abgesichert([this](wxCommandEvent&) {
      HallenlistenZeigen();
      SpielplanTabAnordnen();
    }));
  }
  T2LabelSpieltag = new wxStaticText(p, wxID_ANY, "Spieltag:", wxDefaultPosition, kVorlaeufig);
  T2ComboBoxSpieltag = new wxChoice(p, wxID_ANY, wxDefaultPosition, kVorlaeufig);
  T2ComboBoxSpieltag->Bind(wxEVT_CHOICE, Abgesichert([this](wxCommandEvent&) {
    // Days count from 1 and the entries of the choice from 0, so the third entry stands for day 3.
    // While SpieltagAuswahlFuellen refills the choice, EinstellungenLadenS keeps this handler
    // quiet.
    if (!Zustand.EinstellungenLadenS) Zustand.AktiverSpieltagSetzen(T2ComboBoxSpieltag->GetSelection() + 1, false);
  }));
  for (int i = 0; i < 4; ++i) {
    T2Label[i] = new wxStaticText(p, wxID_ANY, wxString::Format("Halle %d", i + 1), wxDefaultPosition, kVorlaeufig);
    T2ListView[i] = new TReportListe(p);
    // The width of 60 is only a start; SpielplanTabAnordnen sets the columns by kSpaltenAnteile as
    // soon as the list has its real width.
    for (int s = 0; s < HallenSpaltenAnzahl; ++s)
      T2ListView[i]->SpalteHinzufuegen(W(HallenSpaltenTitel(s)), 60, s, TSpaltenAusrichtung::Mitte);
    ZugaenglichBeschriften(T2ListView[i], T2Label[i]);
  }
  T2Button1 = new wxButton(p, wxID_ANY, "&Prüfen", wxDefaultPosition, kVorlaeufig);
  T2ButtonStatus = new wxButton(p, wxID_ANY, "Stat&us", wxDefaultPosition, kVorlaeufig);
  T2ButtonTorschuetzenProblem = new wxButton(p, wxID_ANY, "&Torschützenproblem (F9)", wxDefaultPosition, kVorlaeufig);
  T2ButtonTischprotokolle = new wxButton(p, wxID_ANY, "Spielprot&okolle", wxDefaultPosition, kVorlaeufig);
  T2ButtonStatus->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) {
    TextAnzeigen(StatusTitelText(TStatusSeite::Spielplan),
                 StatusSpielplanText(Zustand.AktiverSpieltag(), Spielplan, Zustand.Mannschaften(), Zustand.Hallen()),
                 TTextAnzeigeArt::Information);
  }));
  T2ButtonTorschuetzenProblem->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) {
    TorschuetzenProblemSuchenBefehl();
  }));
  T2Button1->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { T2Button1Click(); }));
  // The menu is built once and belongs to the form, while the call data for its entries is made
  // afresh by AusgabeAufruf each time one is chosen.
  FSpielprotokollePopupMenu = std::make_unique<wxMenu>();
  SpielprotokolleEintraegeAnhaengen(FSpielprotokollePopupMenu.get());
  AusgabeMenueVerbinden(FSpielprotokollePopupMenu.get(), [this] { return AusgabeAufruf(); });
  T2ButtonTischprotokolle->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { SpielprotokollePopupZeigen(); }));
  // Opens the menu directly below the button: x 0 and y equal to the button's height, counted from
  // its upper left corner.
  KnopfPopupZeigen = [](wxMenu* menu, wxButton* knopf) { knopf->PopupMenu(menu, 0, knopf->GetSize().y); };
}

void TSpielplanForm::T2Button1Click() {
  SpielplanPruefungZeigen(Spielplan, Zustand.Mannschaften(), Zustand.Hallen());
}

// Holds plain pointers to the form and its state. The result is valid only as long as the form
// lives and should not be kept beyond the output it was made for.
TAusgabeAufruf TSpielplanForm::AusgabeAufruf() {
  TAusgabeAufruf a;
  a.Fenster = this;
  a.Zustand = &Zustand;
  return a;
}

void TSpielplanForm::SpielprotokollePopupZeigen() {
  if (!FSpielprotokollePopupMenu || !T2ButtonTischprotokolle) return;
  KnopfPopupZeigen(FSpielprotokollePopupMenu.get(), T2ButtonTischprotokolle);
}

// The submenu belongs to kontextmenue once AppendSubMenu has run, so the caller must not delete it
// and may use the returned pointer only while that menu exists. Its handlers capture this form,
// which has to outlive the menu.
wxMenu* TSpielplanForm::SpielprotokolleMenueAnhaengen(wxMenu* kontextmenue) {
  auto* untermenue = new wxMenu;
  SpielprotokolleEintraegeAnhaengen(untermenue);
  AusgabeMenueVerbinden(untermenue, [this] { return AusgabeAufruf(); });
  kontextmenue->AppendSubMenu(untermenue, SpielprotokolleUntermenueText());
  return untermenue;
}

// Works because Halle1 to Halle4 follow one another in the enumeration: n = 3 gives Halle1 + 2,
// which is Halle3. A hall number outside 1 to 4 has no key and gives an empty text.
wxString TSpielplanForm::HalleKuerzelText(int n) const {
  if (n < 1 || n > 4) return {};
  return TastenText(static_cast<TSpielplanBefehl>(static_cast<int>(TSpielplanBefehl::Halle1) + n - 1));
}

void TSpielplanForm::CaptionZuweisen() {
  SetTitle(W(Zustand.FensterTitel()));
  // Some literals here are split after a byte escape because a hex escape takes in every hex digit
  // that follows. Written in one piece, "\x9C" and the b of "bernehmen" would be read as one
  // number.
  Button1->SetLabel(T("cSpBtn1Caption", "&\xC3\x9C" "bernehmen"));
  ButtonSpeichern->SetLabel(T("cSpBtnSpeichernCaption", "&Speichern"));
  Button2->SetLabel(T("cSpBtn2Caption", "O&K"));
  Button3->SetLabel(T("cSpBtn3Caption", "S&chlie\xC3\x9F" "en"));

  T1RadioGroup1->SetLabel(T("cSpT1Rg1Caption", "Einstellungen"));
  // Replaces entry texts only up to the shorter of the two counts. A text with too few lines
  // leaves the remaining entries as they were, and surplus lines are ignored, so the number of
  // entries and the meaning of their indexes stay fixed.
  const auto items = [](wxRadioBox* box, const std::string& key, const std::string& vorgabe) {
    const wxArrayString z = Zeilen(SpielplanText(key, vorgabe));
    for (unsigned i = 0; i < box->GetCount() && i < z.size(); ++i) RadioEintragSetzen(box, i, z[i]);
  };
  items(T1RadioGroup1, "cSpT1Rg1Items", "&Herren\r\n&Damen");
  T1RadioGroup2->SetLabel(T("cSpT1Rg2Caption", "Spielmodus"));
  items(T1RadioGroup2, "cSpT1Rg2Items",
        "Einfache &Punkterunde\r\nD&oppelrunde (Hin- und R\xC3\xBC" "ckrunde)\r\nMe&isterschaft");
  T1RadioGroup3->SetLabel(T("cSpT1Rg3Caption", "Finale"));
  items(T1RadioGroup3, "cSpT1Rg3Items", "Hal&bfinale+Finale\r\n&Finale\r\nKei&n");
  T1CheckBox1->SetLabel(T("cSpT1Cb1Caption", "&Gruppenspiele"));
  T1CheckBox2->SetLabel(T("cSpT1Cb2Caption", "Zwischen&runde"));
  T1CheckBox3->SetLabel(T("cSpT1Cb3Caption", "Platzierungsspiele nach &Vorrunde"));
  T1CheckBoxFinalspiele->SetLabel(
      T("cSpT1CbFinalspieleCaption", "Finalspiele von Herren und Damen m\xC3\xB6glichst zusammenhalten"));
  T1CheckBoxGastFolgerunden->SetLabel(
      T("cSpT1CbGastFolgerundenCaption", "Gastmannschaften d\xC3\xBCrfen &weiterkommen"));
  FLabels[0]->SetLabel(T("cSpT1Le2Caption", "Durchg&\xC3\xA4nge:"));
  FLabels[1]->SetLabel(T("cSpT1LeTurniertageCaption", "Turnier&tage:"));
  FLabels[2]->SetLabel(T("cSpT1Lbl1Caption", "Start&zeit:"));
  FLabels[3]->SetLabel(T("cSpT1LblTagesendeCaption", "Tages&ende:"));
  FLabels[4]->SetLabel(T("cSpT1Le1Caption", "Spield&auer:"));
  FLabels[5]->SetLabel(T("cSpT1LblPunkteSiegCaption", "Punkte &je Sieg:"));
  const wxArrayString punkte = Zeilen(SpielplanText("cSpT1CbPunkteSiegItems", "2 Punkte\r\n3 Punkte"));
  // Only the two existing entries are renamed, which keeps the selection. Index 0 must remain the
  // text for 2 points and index 1 the one for 3 points, because AnzeigeLesen goes by the index.
  for (unsigned i = 0; i < 2 && i < punkte.size(); ++i) T1ComboBoxPunkteSieg->SetString(i, punkte[i]);
  T1Button1->SetLabel(T("cSpT1Btn1Caption", "Spielplan erstellen"));
  T1Button2->SetLabel(T("cSpT1Btn2Caption", "Ha&llen"));
  T1Button3->SetLabel(T("cSpT1Btn3Caption", "&Mannschaften"));
  T1ButtonZuruecksetzen->SetLabel(T("cSpT1Btn4Caption", "Spielplandaten leeren"));
  T1ButtonLoeschen->SetLabel(T("cSpT1Btn5Caption", "Spielplan l\xC3\xB6schen"));
  T1ButtonStatus->SetLabel(T("cSpT1StatusButtonCaption", "Stat&us"));

  for (int i = 0; i < 4; ++i)
    T2CheckBox[i]->SetLabel(T("cSpT2Cb" + std::to_string(i + 1) + "Caption", "Halle &" + std::to_string(i + 1)) +
                            " (" + HalleKuerzelText(i + 1) + ")");
  T2LabelSpieltag->SetLabel(T("cSpT2SpieltagCaption", "Spieltag:"));
  T2Button1->SetLabel(T("cSpT2Btn1Caption", "&Pr\xC3\xBC" "fen"));
  T2ButtonStatus->SetLabel(T("cSpStatusButtonCaption", "Stat&us"));
  T2ButtonTorschuetzenProblem->SetLabel(T("cSpT2BtnTorschuetzenProblemCaption", "&Torsch\xC3\xBCtzenproblem (F9)"));
  T2ButtonTischprotokolle->SetLabel(T("cSpT2BtnTischprotokolleCaption", "Spielprot&okolle"));

  // Tab captions carry their key: "Einstellungen (Strg+1)".
  for (int i = 0; i < 4; ++i) {
    const int index = PageControl1->FindPage(FSeiten[i]);
    const wxString text = RegisterTitel(i + 1);
    // The caption is also kept as the page's name, even when the page is out of the tab control at
    // the moment. RegisterkartenSichtbarkeitAktualisieren takes it from there when it inserts the
    // page again.
    FSeiten[i]->SetName(text);
    if (index != wxNOT_FOUND) PageControl1->SetPageText(index, text);
  }
  FRangliste->CaptionZuweisen();
  FTorschuetzen->CaptionZuweisen();
}

// Each row names the controls that share one hint, so a label and its field answer alike. It reads
// the control pointers directly and may therefore run only after both pages have been built.
void TSpielplanForm::HinweiseZuweisen() {
  struct THinweis {
    std::vector<wxWindow*> Controls;
    const char* Key;
    const char* Vorgabe;
  };
  const THinweis hinweise[] = {
      {{T1RadioGroup1}, "cSpT1Rg1Hint", "W\xC3\xA4hlt, ob die Einstellungen f\xC3\xBCr Herren oder Damen bearbeitet werden."},
      {{T1RadioGroup2}, "cSpT1Rg2Hint", "Legt fest, wie der Spielplan aufgebaut wird."},
      {{T1RadioGroup3}, "cSpT1Rg3Hint", "Legt fest, welche Finalspiele bei einer Meisterschaft erstellt werden."},
      {{T1CheckBox1}, "cSpT1Cb1Hint", "Erstellt bei Meisterschaft zuerst Gruppenspiele."},
      {{T1CheckBox2}, "cSpT1Cb2Hint", "Erstellt nach den Gruppenspielen eine Zwischenrunde."},
      {{T1CheckBox3}, "cSpT1Cb3Hint", "Erstellt Platzierungsspiele nach der Vorrunde."},
      {{T1CheckBoxFinalspiele}, "cSpT1CbFinalspieleHint",
       "H\xC3\xA4lt die Spiele um Platz 3 und die Finalspiele von Herren und Damen beim automatischen Erstellen "
       "m\xC3\xB6glichst zusammen. Bei einem vorhandenen Spielplan muss die \xC3\x84nderung best\xC3\xA4tigt werden; "
       "der Plan selbst bleibt unver\xC3\xA4ndert."},
      {{T1CheckBoxGastFolgerunden}, "cSpT1CbGastFolgerundenHint",
       "Ist die Option aktiviert, d\xC3\xBCrfen Gastmannschaften entsprechend der Turnierwertung Zwischenrunde, "
       "Platzierungsspiele, Halbfinale und Finale erreichen. Bei einem vorhandenen Spielplan muss die \xC3\x84nderung "
       "best\xC3\xA4tigt werden. Die Meisterschaftswertung kann trotzdem ohne Gastmannschaften angezeigt werden."},
      {{FLabels[2], T1TimePicker1}, "cSpT1StartzeitHint", "Startzeit der gew\xC3\xA4hlten Kategorie an jedem Turniertag."},
      {{FLabels[3], T1TimePickerEnde}, "cSpT1TagesendeHint",
       "Sp\xC3\xA4teste Endzeit f\xC3\xBCr Spiele der gew\xC3\xA4hlten Kategorie an jedem Turniertag."},
      {{FLabels[1], T1LabeledEditTurniertage}, "cSpT1TurniertageHint",
       "Anzahl der Turniertage. Bei mehr als einem Tag wird der Spielplan automatisch auf die verf\xC3\xBCgbaren "
       "Tagesfenster verteilt."},
      {{T2LabelSpieltag, T2ComboBoxSpieltag}, "cSpT2SpieltagHint",
       "W\xC3\xA4hlt den angezeigten Spieltag. F5 wechselt zum vorherigen, F8 zum n\xC3\xA4" "chsten Spieltag."},
      {{FLabels[4], T1LabeledEdit1}, "cSpT1SpieldauerHint",
       "Dauer eines Spiels in Minuten. Zul\xC3\xA4ssig sind 1 bis 30 Minuten."},
      {{FLabels[0], T1LabeledEdit2}, "cSpT1DurchgaengeHint", "Anzahl der Durchg\xC3\xA4nge bei Hin- und R\xC3\xBC" "ckrunde."},
      {{FLabels[5], T1ComboBoxPunkteSieg}, "cSpT1PunkteSiegHint",
       "Legt fest, ob ein Sieg mit 2 oder 3 Punkten gewertet wird."},
      {{T1Button1}, "cSpT1Btn1Hint", "Erstellt aus Hallen, Mannschaften und Einstellungen den Spielplan."},
      {{T1ButtonStatus}, "cSpT1StatusButtonHint",
       "Zeigt die empfohlene Reihenfolge, die gew\xC3\xA4hlte Soll-Struktur und den aktuellen Ist-Stand des "
       "Spielplans."},
      {{T1Button2}, "cSpT1Btn2Hint", "\xC3\x96" "ffnet die Hallenverwaltung."},
      {{T1Button3}, "cSpT1Btn3Hint", "\xC3\x96" "ffnet die Mannschaftsverwaltung."},
      {{T1ButtonZuruecksetzen}, "cSpT1Btn4Hint",
       "Leert Spielplandaten und Folgerunden. Hallen und Mannschaften bleiben erhalten."},
      {{T1ButtonLoeschen}, "cSpT1Btn5Hint",
       "L\xC3\xB6scht den erstellten Spielplan. Hallen und Mannschaften bleiben erhalten."},
      {{T2ButtonStatus}, "cSpT2StatusButtonHint",
       "Zeigt eine kurze \xC3\x9C" "bersicht \xC3\xBC" "ber abgeschlossene und offene Spiele, Platzhalter sowie nicht "
       "verwendete Mannschaften."},
      {{T2ButtonTorschuetzenProblem}, "cSpT2BtnTorschuetzenProblemHint",
       "Springt zum n\xC3\xA4" "chsten gespielten Spiel mit fehlenden oder abweichenden Torsch\xC3\xBCtzen. Platzhalter "
       "und offene Spiele werden \xC3\xBC" "bersprungen."},
      {{T2ButtonTischprotokolle}, "cSpT2BtnTischprotokolleHint",
       "\xC3\x96" "ffnet Aushang, Hallen\xC3\xBC" "bersicht, Wurfprotokolle, Spielprotokolle, kompakte "
       "Erfassungsbl\xC3\xA4tter, Mannschaftspl\xC3\xA4ne und Vorab-Unterlagen."},
  };
  for (const THinweis& h : hinweise)
    for (wxWindow* w : h.Controls) HinweisSetzen(w, T(h.Key, h.Vorgabe));
}

void TSpielplanForm::FensterEinrichten() { AnHauptfensterAusrichten(); }

void TSpielplanForm::AnHauptfensterAusrichten() {
  const TRechteck r = FensterRechteck();
  SetSize(r.Links, r.Oben, r.Breite, r.Hoehe);
}

TRechteck TSpielplanForm::FensterRechteck() const {
  // Without an owner the application's top window is asked, and that can be this dialog itself;
  // the comparison below keeps the window from aligning itself with its own rectangle.
  wxWindow* besitzer = FBesitzer ? wxGetTopLevelParent(FBesitzer) : wxTheApp->GetTopWindow();
  if (besitzer && besitzer != this) {
    const wxRect r = besitzer->GetRect();
    return {r.x, r.y, r.width, r.height};
  }
  // Without a main window: the size the main window takes by default, inside the work area.
  const TRechteck bereich = ArbeitsbereichVon(this);
  const int breite = std::min(1200, bereich.Breite), hoehe = std::min(900, bereich.Hoehe);
  // Centres the default size in the work area. With an area of 1920 by 1040 at 0,0 the size is
  // 1200 by 900, the left edge (1920 - 1200) / 2 = 360 and the top edge (1040 - 900) / 2 = 70. A
  // smaller area limits the size, so nothing sticks out.
  return {bereich.Links + (bereich.Breite - breite) / 2, bereich.Oben + (bereich.Hoehe - hoehe) / 2, breite, hoehe};
}

// Expects nr from 1 to 4 and does not check it, since it indexes both arrays. Register1 to
// Register4 must follow one another in the enumeration for the key in brackets to fit the tab.
wxString TSpielplanForm::RegisterTitel(int nr) const {
  const char* keys[4] = {"cSpTab1Caption", "cSpTab2Caption", "cSpTab3Caption", "cSpTab4Caption"};
  const char* vorgaben[4] = {"Einstellungen", "Spielplan", "Rangliste", "Torsch\xC3\xBCtzen"};
  return T(keys[nr - 1], vorgaben[nr - 1]) + " (" +
         TastenText(static_cast<TSpielplanBefehl>(static_cast<int>(TSpielplanBefehl::Register1) + nr - 1)) + ")";
}

void TSpielplanForm::SeiteNrAnordnen(int nr) {
  switch (nr) {
    case 1: EinstellungenAnordnen(); break;
    case 2: SpielplanTabAnordnen(); break;
    case 3: SeiteAnordnen(FSeiten[2], [this](int b, int h) { FRangliste->Anordnen(b, h); }); break;
    case 4: SeiteAnordnen(FSeiten[3], [this](int b, int h) { FTorschuetzen->Anordnen(b, h); }); break;
  }
}

// The page is laid out at its client size; where its content then reaches beyond it, the page gets
// a virtual size that holds the content and is laid out again at that size, and scrolls. The
// layouts place in the page's unscrolled coordinates, so the view goes back to the start meanwhile.
void TSpielplanForm::SeiteAnordnen(wxPanel* seite, const std::function<void(int, int)>& anordnen) {
  auto* rollend = dynamic_cast<wxScrolledWindow*>(seite);
  // Setting the virtual size or scrolling can send a size event to this same page, whose handler
  // ends up here again. The second entry returns, because the loop below already deals with a
  // changed client size.
  if (!rollend || FWirdAngeordnet == seite) return;
  FWirdAngeordnet = seite;
  int sx = 0, sy = 0;
  rollend->GetViewStart(&sx, &sy);
  rollend->Scroll(0, 0);
  // Lays the page out at a size and returns how far its content reaches, a margin included.
  const auto anordnenBis = [&](int breite, int hoehe) {
    anordnen(breite, hoehe);
    wxSize inhalt;
    // Hidden children do not count, so a row that is not shown asks for no scrolling. GetRight is
    // the last pixel inside the control, hence + 1, and 10 is the margin: a child at x 100 with
    // width 50 ends at 149 and asks for 160.
    for (wxWindow* w : rollend->GetChildren())
      if (w->IsShown()) inhalt.IncTo(wxSize(w->GetRect().GetRight() + 1 + 10, w->GetRect().GetBottom() + 1 + 10));
    return inhalt;
  };
  // First the width the content needs (rows wrap by the width), then the height at that width. A
  // scroll bar that came or went changes the client size: then once more at the new size.
  for (int runde = 0; runde < 3; ++runde) {
    const wxSize client = rollend->GetClientSize();
    int breite = client.x, hoehe = client.y;
    wxSize inhalt = anordnenBis(breite, hoehe);
    // Example: a client area of 600 by 400 whose content reaches 750 is laid out again at 750. If
    // it then reaches down to 520, the next line repeats the layout at 750 by 520, which becomes
    // the virtual size. The limits of three rounds end the search even if the content grows with
    // each width or a scroll bar keeps coming and going.
    for (int i = 0; i < 3 && inhalt.x > breite; ++i) inhalt = anordnenBis(breite = inhalt.x, hoehe);
    if (inhalt.y > hoehe) inhalt = anordnenBis(breite, hoehe = inhalt.y);
    rollend->SetVirtualSize(std::max(breite, inhalt.x), std::max(hoehe, inhalt.y));
    if (rollend->GetClientSize() == client) break;
  }
  rollend->Scroll(sx, sy);
  FWirdAngeordnet = nullptr;
}

void TSpielplanForm::SchalterEinrichten() { AnHauptfensterAusrichten(); }

// The controls are placed once, in their final font: measured before it, a control would be
// given less room than it needs until the next resize.
void TSpielplanForm::SchriftartZuweisen() {
  // The base class goes first, because everything after it measures with the final font. The size
  // event lets the tab control place its pages under tabs of the new height before the pages are
  // laid out.
  TBasisDialog::SchriftartZuweisen();
  // The tab captions in the user's font too (GTK takes it from the window, Windows does not).
  PageControl1->SetFont(GetFont());
  RahmenAnordnen();
  PageControl1->SendSizeEvent();
  for (int nr = 1; nr <= 4; ++nr) SeiteNrAnordnen(nr);
}

// The common width of the window's buttons and the check button: the widest caption, at least
// "OK", and never narrower than the toolkit draws one of them.
int TSpielplanForm::FensterKnopfBreite() const {
  const wxFont font = GetFont();
  int w = ButtonBreite(font, "OK");
  for (wxButton* b : {Button1, ButtonSpeichern, Button2, Button3, T2Button1})
    w = std::max({w, ButtonBreite(font, b->GetLabel()), b->GetBestSize().x});
  return w;
}

void TSpielplanForm::RahmenAnordnen() {
  // Without the frame buttons there is nothing to measure or place yet.
  if (!Button1) return;
  const wxFont font = GetFont();
  TRahmenMasse m;
  m.ClientBreite = GetClientSize().x;
  m.ClientHoehe = GetClientSize().y;
  m.KnopfHoehe = ControlHoehe(font, Button1);
  for (wxButton* b : {Button1, ButtonSpeichern, Button2, Button3}) m.KnopfHoehe = std::max(m.KnopfHoehe, b->GetBestSize().y);
  // All four buttons get one common width, and the check button on tab 2 takes the same. The call
  // in the next line goes to the free function of the same name, which only computes rectangles;
  // the leading :: keeps it from calling this method.
  m.KnopfBreiten.assign(4, FensterKnopfBreite());
  const TRahmenLayout l = ::RahmenAnordnen(m);
  Setzen(PageControl1, l.Seiten);
  wxButton* knoepfe[4] = {Button1, ButtonSpeichern, Button2, Button3};
  for (int i = 0; i < 4; ++i) Setzen(knoepfe[i], l.Knoepfe[i]);
}

// The version without arguments is the one to call from outside. It lets SeiteAnordnen choose the
// size and call the version with width and height, possibly several times in one pass.
void TSpielplanForm::EinstellungenAnordnen() {
  SeiteAnordnen(FSeiten[0], [this](int breite, int hoehe) { EinstellungenAnordnen(breite, hoehe); });
}

// Collects every measure in m, has the free function compute the rectangles and applies them.
// Because SeiteAnordnen may call it repeatedly with other sizes, it must depend only on its
// arguments and the controls' current texts and fonts. Many measures take the toolkit's best size
// as a lower limit so that nothing is cut off.
void TSpielplanForm::EinstellungenAnordnen(int breite, int hoehe) {
  wxPanel* p = FSeiten[0];
  const wxFont font = p->GetFont();
  const TWxTextMesser messer(font);
  TEinstellungenMasse m;
  m.Breite = breite;
  m.Hoehe = hoehe;
  m.EditHoehe = std::max(ControlHoehe(messer, TControlArt::Edit), T1LabeledEdit1->GetBestSize().y);
  m.CheckHoehe = ControlHoehe(messer, TControlArt::CheckBox);
  m.KnopfHoehe = ControlHoehe(messer, TControlArt::Button);
  m.KategorieBreite = ::RadioGroupBreite(T1RadioGroup1, 0);
  // The height asked for is counted in edit heights, one per entry and one more: 3 for the two
  // categories, 4 for the three entries of mode and final. Another entry in a box needs this
  // factor raised too.
  m.KategorieHoehe = std::max(::RadioGroupHoehe(T1RadioGroup1, 3 * m.EditHoehe), T1RadioGroup1->GetBestSize().y);
  m.ModusBreite = std::max(::RadioGroupBreite(T1RadioGroup2, 0), T1RadioGroup2->GetBestSize().x);
  m.ModusHoehe = std::max(::RadioGroupHoehe(T1RadioGroup2, 4 * m.EditHoehe), T1RadioGroup2->GetBestSize().y);
  m.FinaleBreite = std::max(::RadioGroupBreite(T1RadioGroup3, 0), T1RadioGroup3->GetBestSize().x);
  m.FinaleHoehe = std::max(::RadioGroupHoehe(T1RadioGroup3, 4 * m.EditHoehe), T1RadioGroup3->GetBestSize().y);
  m.Cb1Breite = CheckBoxBreite(T1CheckBox1);
  m.Cb2Breite = CheckBoxBreite(T1CheckBox2);
  m.Cb3Breite = CheckBoxBreite(T1CheckBox3);
  m.FinalspieleBreite = CheckBoxBreite(T1CheckBoxFinalspiele);
  m.GastBreite = CheckBoxBreite(T1CheckBoxGastFolgerunden);
  // GetLabelText leaves out the & of the access key, so the width is that of the text as drawn.
  // Five pixels are added as reserve.
  auto lb = [&](int i) { return TextBreite(font, FLabels[i]->GetLabelText()) + 5; };
  m.DurchgaengeLabel = lb(0);
  m.TageLabel = lb(1);
  m.StartLabel = lb(2);
  m.EndeLabel = lb(3);
  m.MinutenLabel = lb(4);
  m.PunkteLabel = lb(5);
  const int upDown = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
  // Text width plus the room for the arrows, taken as what the toolkit's best size has beyond the
  // text. Example: with "99MM" at 36 pixels, a best width of 90 and a scroll bar of 17, this gives
  // max(36, 42) + max(17, 54) = 42 + 54 = 96.
  m.ZahlBreite = std::max(TextBreite(messer, "99MM"), 42) + std::max(upDown, T1LabeledEdit1->GetBestSize().x -
                                                                                  TextBreite(messer, "99MM"));
  // The scroll bar width stands for the up-down buttons. With a text of 60 and a scroll bar of 17,
  // 17 + 60 + 10 = 87 is raised to the minimum of 96, and 17 more give 113.
  m.PickerBreite = std::max(upDown + TextBreite(messer, "23:59 MM") + 10, 96) + upDown;
  m.PunkteBreite = std::max(ComboBoxBreite(T1ComboBoxPunkteSieg, 0), m.ZahlBreite);
  m.HallenKnopf = ButtonBreite(font, T1Button2->GetLabel());
  m.MannschaftenKnopf = ButtonBreite(font, T1Button3->GetLabel());
  m.ErstellenKnopf = ButtonBreite(font, T1Button1->GetLabel());
  m.LeerenKnopf = ButtonBreite(font, T1ButtonZuruecksetzen->GetLabel());
  m.LoeschenKnopf = ButtonBreite(font, T1ButtonLoeschen->GetLabel());
  m.StatusKnopf = ButtonBreite(font, T1ButtonStatus->GetLabel());
  const TEinstellungenLayout l = ::EinstellungenAnordnen(m);
  Setzen(T1RadioGroup1, l.Kategorie);
  Setzen(T1RadioGroup2, l.Modus);
  Setzen(T1RadioGroup3, l.Finale);
  Setzen(T1CheckBox1, l.Cb1);
  Setzen(T1CheckBox2, l.Cb2);
  Setzen(T1CheckBox3, l.Cb3);
  Setzen(FLabels[0], l.DurchgaengeLabel);
  Setzen(T1LabeledEdit2, l.Durchgaenge);
  Setzen(FLabels[1], l.TageLabel);
  Setzen(T1LabeledEditTurniertage, l.Tage);
  Setzen(FLabels[2], l.StartLabel);
  // Bounds takes top, left and width, in another order than Setzen, and gets no height.
  T1TimePicker1->Bounds(l.Start.Oben, l.Start.Links, l.Start.Breite);
  Setzen(FLabels[3], l.EndeLabel);
  T1TimePickerEnde->Bounds(l.Ende.Oben, l.Ende.Links, l.Ende.Breite);
  Setzen(FLabels[4], l.MinutenLabel);
  Setzen(T1LabeledEdit1, l.Minuten);
  Setzen(FLabels[5], l.PunkteLabel);
  Setzen(T1ComboBoxPunkteSieg, l.Punkte);
  Setzen(T1CheckBoxFinalspiele, l.Finalspiele);
  Setzen(T1CheckBoxGastFolgerunden, l.Gast);
  Setzen(T1Button2, l.Hallen);
  Setzen(T1Button3, l.Mannschaften);
  Setzen(T1Button1, l.Erstellen);
  Setzen(T1ButtonZuruecksetzen, l.Leeren);
  Setzen(T1ButtonLoeschen, l.Loeschen);
  Setzen(T1ButtonStatus, l.Status);
}

void TSpielplanForm::SpielplanTabAnordnen() {
  SeiteAnordnen(FSeiten[1], [this](int breite, int hoehe) { SpielplanTabAnordnen(breite, hoehe); });
}

void TSpielplanForm::SpielplanTabAnordnen(int breite, int hoehe) {
  wxPanel* p = FSeiten[1];
  const wxFont font = p->GetFont();
  const TWxTextMesser messer(font);
  TSpielplanTabMasse m;
  m.Breite = breite;
  m.Hoehe = hoehe;
  wxButton* knoepfe[4] = {T2Button1, T2ButtonStatus, T2ButtonTorschuetzenProblem, T2ButtonTischprotokolle};
  // Measured by the captions, but no control smaller than the toolkit draws it in its own font.
  m.CheckHoehe = ControlHoehe(messer, TControlArt::CheckBox);
  m.KnopfHoehe = ControlHoehe(messer, TControlArt::Button);
  for (wxButton* b : knoepfe) m.KnopfHoehe = std::max(m.KnopfHoehe, b->GetBestSize().y);
  for (wxStaticText* l : T2Label) m.LabelHoehe = std::max(m.LabelHoehe, l->GetBestSize().y);
  for (wxCheckBox* c : T2CheckBox) {
    m.Cb1Breite = std::max(m.Cb1Breite, CheckBoxBreite(c));
    m.CheckHoehe = std::max(m.CheckHoehe, c->GetBestSize().y);
  }
  // The layout does not decide whether the day choice or a list is visible; it reads the flags
  // that SpieltagAuswahlFuellen and HallenlistenZeigen have set. Both must therefore run before it
  // whenever days or halls change. IsShown asks only for the control's own flag, so this also
  // works while the page is not in front.
  m.TagSichtbarS = T2ComboBoxSpieltag->IsShown();
  m.TagLabelBreite = std::max(TextBreite(font, T2LabelSpieltag->GetLabelText()) + 5, T2LabelSpieltag->GetBestSize().x);
  m.TagBreite = std::max(ComboBoxBreite(T2ComboBoxSpieltag, 180), T2ComboBoxSpieltag->GetBestSize().x);
  m.TagHoehe = std::max(T2ComboBoxSpieltag->GetBestSize().y, T2LabelSpieltag->GetBestSize().y);
  m.HallenAnzahl = Zustand.Hallen().Count();
  for (int i = 0; i < 4; ++i) m.ListeSichtbar.push_back(T2ListView[i]->IsShown());
  // Three rows of the font (the list's own rows cannot be measured before it is shown).
  const int listenSchrift = ControlHoehe(T2ListView[0]->GetFont(), T2ListView[0]);
  m.ListeMindesthoehe = ListViewHoehe(ListViewZeilenHoehe(0, listenSchrift), listenSchrift, 3);
  // The first width is the common one of the frame buttons, so the check button lines up with
  // them. The loop then starts at 1 and measures the other three by their own captions.
  m.KnopfBreiten = {FensterKnopfBreite()};
  for (int i = 1; i < 4; ++i)
    m.KnopfBreiten.push_back(std::max(ButtonBreite(font, knoepfe[i]->GetLabel()), knoepfe[i]->GetBestSize().x));
  const TSpielplanTabLayout l = ::SpielplanTabAnordnen(m);
  Setzen(T2LabelSpieltag, l.TagLabel);
  Setzen(T2ComboBoxSpieltag, l.Tag);
  for (int i = 0; i < 4; ++i) {
    T2CheckBox[i]->Show(l.HallenBoxenSichtbarS);
    // Boxes of halls that do not exist stay visible but locked when the layout shows the row. With
    // two halls, boxes 1 and 2 can be used.
    T2CheckBox[i]->Enable(i < m.HallenAnzahl);
    Setzen(T2CheckBox[i], l.HallenBoxen[i]);
    if (m.ListeSichtbar[i]) {
      Setzen(T2Label[i], l.HallenLabels[i]);
      Setzen(T2ListView[i], l.Listen[i]);
      // Read after the list has been placed, since the client width leaves out borders and a
      // vertical scroll bar. At 600 pixels a share of 22 gives 132 and one of 6 gives 36; integer
      // division may leave a few pixels over.
      const int breite = T2ListView[i]->GetClientSize().x;
      for (int s = 0; s < HallenSpaltenAnzahl; ++s)
        T2ListView[i]->SpaltenBreiteSetzen(s, breite * kSpaltenAnteile[s] / 100);
      // Widths the user dragged win over the shares.
      ListViewBreitenLaden(T2ListView[i], "Spielplan", false);
    }
  }
  for (int i = 0; i < 4; ++i) Setzen(knoepfe[i], l.Knoepfe[i]);
}

// ---- Show, tabs -------------------------------------------------------------------------------

int TSpielplanForm::ShowModal() {
  // The window is set up before it is filled, so that Vorbereiten finds final fonts and captions.
  // wxWidgets shows a modal dialog through Show as well, which calls both again; Vorbereiten
  // returns then because its flag is set.
  Einrichten();
  Vorbereiten();
  return TBasisDialog::ShowModal();
}

bool TSpielplanForm::Show(bool show) {
  if (show) {
    Einrichten();
    Vorbereiten();
  }
  return TBasisDialog::Show(show);
}

// Fills the window once, at the first showing; later showings keep what the user sees. StartSeite
// has to be set before that, as it is read only here, and Zustand.Zeigen returns the page that is
// really opened. EinstellungenLadenS is held throughout so that the filling does not look like
// input.
void TSpielplanForm::Vorbereiten() {
  if (FVorbereitetS) return;
  const int seite = Zustand.Zeigen(StartSeite);
  Zustand.EinstellungenLadenS = true;
  T1RadioGroup1->SetSelection(0);
  for (wxCheckBox* c : T2CheckBox) c->SetValue(true);
  RegisterkartenSichtbarkeitAktualisieren();
  FSeitenWechselAus = true;
  PageControl1->SetSelection(PageControl1->FindPage(FSeiten[seite - 1]));
  FSeitenWechselAus = false;
  SpieltagAuswahlFuellen();
  HallenlistenZeigen();
  UpdateT2Labels();
  SetT2ListViews(-1, -1, -1);
  Zustand.EinstellungenLadenS = false;
  // Must be set before UpdateSpeichernSchalter below, which does nothing without it. The page
  // itself is shown by a posted call, once the window is up, because SeiteAnzeigen sets the focus.
  FVorbereitetS = true;
  CallAfter([this] { SeiteAnzeigen(AktiveSeite()); });
  UpdateSpeichernSchalter();
}

int TSpielplanForm::AktiveSeite() const {
  const int index = PageControl1->GetSelection();
  if (index == wxNOT_FOUND) return 1;
  // Compares windows instead of using the index, because the tab control may lack pages 3 and 4.
  // With no selection or an unknown page the answer is 1, so callers can use the result as an
  // index into FSeiten after subtracting 1.
  wxWindow* w = PageControl1->GetPage(index);
  for (int i = 0; i < 4; ++i)
    if (FSeiten[i] == w) return i + 1;
  return 1;
}

void TSpielplanForm::SeiteNrAktivieren(int nr) {
  // Hidden pages and numbers outside 1 to 4 are ignored, so the tab keys may call this unchecked.
  // If the page is already active it is shown anew all the same, which refreshes it and puts the
  // focus back on it.
  if (nr < 1 || nr > 4 || !Zustand.SeiteSichtbar(nr)) return;
  const int index = PageControl1->FindPage(FSeiten[nr - 1]);
  if (index == wxNOT_FOUND) return;
  FSeitenWechselAus = true;
  PageControl1->SetSelection(index);
  FSeitenWechselAus = false;
  SeiteAnzeigen(nr);
}

void TSpielplanForm::SeiteAnzeigen(int nr) {
  HilfeShortcutSetzen(this, TSpielplanFensterC::HilfeThema(nr));
  // On the settings page the controls are read before the state hears of the change and before
  // ZustandZeigen evaluates them, so values typed last are not lost.
  if (nr == SeiteEinstellungen) AnzeigeLesen();
  Zustand.SeiteGewechselt(nr);
  switch (nr) {
    case SeiteEinstellungen:
      ZustandZeigen();
      T1RadioGroup1->SetFocus();
      break;
    case SeiteSpielplan:
      // These steps build on one another: the day choice and the visible lists are settled first,
      // then the layout reads both, then the lists are filled and the last match and hall
      // restored. Only after that can a list take the focus, and the message about surplus halls
      // comes last.
      SpieltagAuswahlFuellen();
      HallenlistenZeigen();
      SpielplanTabAnordnen();
      UpdateT2Labels();
      SetT2ListViews(Zustand.LetzteT2SpielId, Zustand.LetzteT2HalleId, -1);
      ErsteT2ListeFokussieren();
      HallenUeberzahlMelden();
      break;
    case SeiteRangliste:
      FRangliste->Anzeigen(!Zustand.ErsteT3AnzeigeS);
      break;
    case SeiteTorschuetzen:
      FTorschuetzen->Anzeigen(!Zustand.ErsteT4AnzeigeS);
      break;
  }
}

void TSpielplanForm::RegisterkartenSichtbarkeitAktualisieren() {
  // Pages 3 and 4 appear and disappear together, both following the state's answer for the ranking
  // page. The old page number is taken before the state is updated, so that the end of the method
  // can tell whether the user has landed on another page and that one must be shown.
  const int vorher = AktiveSeite();
  const int nachher = Zustand.SichtbarkeitAktualisieren();
  const bool sichtbar = Zustand.SeiteSichtbar(SeiteRangliste);
  FSeitenWechselAus = true;
  for (int i = 2; i < 4; ++i) {
    const int index = PageControl1->FindPage(FSeiten[i]);
    if (!sichtbar && index != wxNOT_FOUND) {
      // The page in front is left before it is removed, and the first tab takes over.
      // FSeitenWechselAus keeps this switch from showing a page while the tabs are still being
      // rebuilt.
      if (vorher == i + 1) PageControl1->SetSelection(0);
      PageControl1->RemovePage(index);
      // RemovePage leaves the window alive, so it has to be hidden explicitly. The page and its
      // contents are kept for the time it returns.
      FSeiten[i]->Hide();
    } else if (sichtbar && index == wxNOT_FOUND) {
      // Position i fits because pages 1 and 2 are never removed and the loop inserts page 3 before
      // page 4. Counting down would ask for position 3 while only two pages exist.
      PageControl1->InsertPage(i, FSeiten[i], FSeiten[i]->GetName());
      RegisterkartenAufrichten(PageControl1);
    }
  }
  FSeitenWechselAus = false;
  if (vorher != AktiveSeite() || nachher != vorher) SeiteAnzeigen(AktiveSeite());
}

// ---- Controls and state ---------------------------------------------------------------------------

void TSpielplanForm::AnzeigeLesen() {
  // While the controls are being filled they hold a mixture of old and new values; reading them
  // then would overwrite the state with it. The category is not read here at all, as it changes
  // only through KategorieWechseln.
  if (Zustand.EinstellungenLadenS) return;
  TEinstellungenAnzeige& a = Zustand.Anzeige;
  const int modus = T1RadioGroup2->GetSelection();
  // A radio box without a selection returns -1, which must not reach the enumeration. The mode
  // then falls back to its first entry, the final below to index 2, the entry "Kein".
  a.E.Spieltyp = static_cast<TSpieltyp>(modus >= 0 && modus <= 2 ? modus : 0);
  const int finale = T1RadioGroup3->GetSelection();
  a.E.Finaltyp = static_cast<TFinaltyp>(finale >= 0 && finale <= 2 ? finale : 2);
  a.E.Zeit = T1TimePicker1->Zeit();
  a.E.Ende = T1TimePickerEnde->Zeit();
  a.E.Minuten = T1LabeledEdit1->GetValue();
  a.E.HinRueckAnzahl = T1LabeledEdit2->GetValue();
  a.E.GruppenS = T1CheckBox1->GetValue();
  a.E.ZwischenrundeS = T1CheckBox2->GetValue();
  a.E.VorrundePlatzierungS = T1CheckBox3->GetValue();
  a.E.GastFolgerundenS = T1CheckBoxGastFolgerunden->GetValue();
  // Only the second entry means 3 points; the first one and no selection both count as 2.
  // EinstellungenZeigen maps the value back the same way.
  a.PunkteSieg = T1ComboBoxPunkteSieg->GetSelection() == 1 ? 3 : 2;
  a.Turniertage = TurniertageBegrenzen(T1LabeledEditTurniertage->GetValue());
  a.FinalspieleZusammenhaltenS = T1CheckBoxFinalspiele->GetValue();
}

void TSpielplanForm::EinstellungenZeigen() {
  // The former value is restored at the end instead of false, because callers may already hold the
  // flag. SpieltagAuswahlFuellen, called below, does the same, so the block lasts until the
  // outermost method has finished.
  const bool vorher = Zustand.EinstellungenLadenS;
  Zustand.EinstellungenLadenS = true;
  const TEinstellungenAnzeige& a = Zustand.Anzeige;
  T1RadioGroup1->SetSelection(Zustand.EinstellungenNr());
  T1RadioGroup2->SetSelection(a.E.Spieltyp);
  T1RadioGroup3->SetSelection(a.E.Finaltyp);
  T1TimePicker1->ZeitSetzen(a.E.Zeit);
  T1TimePickerEnde->ZeitSetzen(a.E.Ende);
  T1LabeledEdit1->SetValue(a.E.Minuten);
  T1LabeledEdit2->SetValue(a.E.HinRueckAnzahl);
  T1CheckBox1->SetValue(a.E.GruppenS);
  T1CheckBox2->SetValue(a.E.ZwischenrundeS);
  T1CheckBox3->SetValue(a.E.VorrundePlatzierungS);
  T1CheckBoxGastFolgerunden->SetValue(a.E.GastFolgerundenS);
  T1CheckBoxFinalspiele->SetValue(a.FinalspieleZusammenhaltenS);
  T1ComboBoxPunkteSieg->SetSelection(a.PunkteSieg == 3 ? 1 : 0);
  T1LabeledEditTurniertage->SetValue(a.Turniertage);
  SpieltagAuswahlFuellen();
  Zustand.EinstellungenLadenS = vorher;
}

// The common path of all setting changes: store the controls, run the action on the stored values,
// then update the Save button. Changes made by code, and those before the first display, are
// dropped here, so actions need no check of their own.
void TSpielplanForm::Einstellungsaenderung(const std::function<void()>& aktion) {
  if (Zustand.EinstellungenLadenS || !FVorbereitetS) return;
  AnzeigeLesen();
  aktion();
  UpdateSpeichernSchalter();
}

void TSpielplanForm::ZustandZeigen() {
  RegisterkartenSichtbarkeitAktualisieren();
  const int modus = T1RadioGroup2->GetSelection();
  for (wxCheckBox* c : {T1CheckBox1, T1CheckBox2, T1CheckBox3}) c->Show(modus == stMeisterschaft);
  T1LabeledEdit2->Show(modus == stHinRueck);
  FLabels[0]->Show(modus == stHinRueck);
  // The boxes form a chain: each can be used only if the one before it is ticked and usable. With
  // Gruppenspiele unticked, Zwischenrunde is locked, and so is Platzierungsspiele, even if
  // Zwischenrunde still has its tick. The ticks are not cleared, only locked.
  T1CheckBox2->Enable(T1CheckBox1->GetValue() && T1CheckBox1->IsShown());
  T1CheckBox3->Enable(T1CheckBox2->GetValue() && T1CheckBox2->IsEnabled());
  T1CheckBoxGastFolgerunden->Enable(Zustand.GastFolgerundenAktiv());
  const bool finalspiele = Zustand.FinalspieleMoeglich();
  T1CheckBoxFinalspiele->Enable(finalspiele);
  if (!finalspiele) {
    // State and box are cleared together. If only the state were, UpdateSpeichernSchalter below
    // would read the tick back into it through AnzeigeLesen.
    Zustand.FinalspieleBereinigen();
    T1CheckBoxFinalspiele->SetValue(false);
  }
  const bool daten = Zustand.SpielplanDatenVorhanden(), spiele = Spielplan.Count() > 0;
  T1ButtonZuruecksetzen->Enable(daten);
  T1ButtonLoeschen->Enable(daten);
  T2Button1->Enable(spiele);
  T2ButtonTorschuetzenProblem->Enable(spiele);
  T2ButtonTischprotokolle->Enable(spiele);
  UpdateSpeichernSchalter();
}

void TSpielplanForm::UpdateSpeichernSchalter() {
  if (!FVorbereitetS) return;
  // Zustand can judge only values it has been given, so the controls are read before
  // SpeichernAktiv is asked.
  AnzeigeLesen();
  ButtonSpeichern->Enable(Zustand.SpeichernAktiv());
}

// For a plan that has changed as a whole. Tabs come first, since the ranking and scorer pages may
// appear or vanish with the plan. The lists are filled with -1 instead of the remembered match and
// hall, as those may belong to the former plan. The evaluations follow at the end with the common
// category.
void TSpielplanForm::SpielplanNeuZeigen() {
  RegisterkartenSichtbarkeitAktualisieren();
  SpieltagAuswahlFuellen();
  HallenlistenZeigen();
  SpielplanTabAnordnen();
  UpdateT2Labels();
  SetT2ListViews(-1, -1, -1);
  FRangliste->KategorieAnwenden(Zustand.GemeinsameAuswertungsKategorie);
  FTorschuetzen->KategorieAnwenden(Zustand.GemeinsameAuswertungsKategorie);
  AuswertungenAktualisieren(true, true);
}

void TSpielplanForm::AuswertungenAktualisieren(bool auswahlS, bool torschuetzenS) {
  if (!Zustand.SeiteSichtbar(SeiteRangliste)) return;
  // Emptied before either page is refreshed, so both compute from the current plan and not from
  // kept results. Each page is also told whether it is the one in front.
  Zustand.StartPlatzCache().Leeren();
  FRangliste->Aktualisieren(AktiveSeite() == SeiteRangliste, auswahlS);
  if (torschuetzenS) FTorschuetzen->Aktualisieren(AktiveSeite() == SeiteTorschuetzen, auswahlS);
}

void TSpielplanForm::EinstellungenFokussieren() {
  if (AktiveSeite() != SeiteEinstellungen) SeiteNrAktivieren(SeiteEinstellungen);
  if (T1RadioGroup1->IsEnabled()) T1RadioGroup1->SetFocus();
  else T1Button1->SetFocus();
}

void TSpielplanForm::SpieltagAuswahlFuellen() {
  const bool vorher = Zustand.EinstellungenLadenS;
  Zustand.EinstellungenLadenS = true;
  const int n = Zustand.Spieltage();
  T2ComboBoxSpieltag->Clear();
  for (int tag = 1; tag <= n; ++tag) T2ComboBoxSpieltag->Append(W(TagText(tag)));
  // The active day may lie beyond the days that are left: with day 4 active and 3 days in the
  // plan, the clamp gives 3 and so entry 2. Spieltage must return at least 1, because clamp needs
  // its upper limit not below the lower one. The state's own active day is not changed here.
  T2ComboBoxSpieltag->SetSelection(std::clamp(Zustand.AktiverSpieltag(), 1, n) - 1);
  T2ComboBoxSpieltag->Show(n > 1);
  T2LabelSpieltag->Show(n > 1);
  Zustand.EinstellungenLadenS = vorher;
}

void TSpielplanForm::SpieltagZeigen(bool fokusS) {
  SpieltagAuswahlFuellen();
  HallenlistenZeigen();
  // The hall is kept across days, but -1 is passed for the match, since the remembered one belongs
  // to the day just left.
  SetT2ListViews(-1, Zustand.LetzteT2HalleId, -1);
  SpielplanTabAnordnen();
  if (fokusS) ErsteT2ListeFokussieren();
}

void TSpielplanForm::HallenlistenZeigen() {
  // Which halls have a list: every existing hall whose box is checked; one hall always shows.
  const int hallen = Zustand.Hallen().Count();
  if (hallen <= 1) T2CheckBox[0]->SetValue(true);
  for (int i = 0; i < 4; ++i) {
    // With at most one hall the first list shows regardless of its box, even with no hall at all.
    // With three halls and box 2 cleared, lists 1 and 3 are shown and list 4 never, as it has no
    // hall.
    const bool sichtbar = i < std::max(hallen, 1) && (hallen <= 1 || T2CheckBox[i]->GetValue());
    T2Label[i]->Show(sichtbar);
    T2ListView[i]->Show(sichtbar);
  }
}

// Passes the form's own plan to the dialogs, so they work with the plan being edited here. Every
// other result, including leaving the dialog without taking anything over, counts as no change.
TStammdatenAenderung TSpielplanForm::StammdatenBearbeiten(bool hallenS) {
  const TStammdatenErgebnis e = hallenS ? HallenBearbeiten(this, Zustand.Turnier(), &Spielplan)
                                        : MannschaftenBearbeiten(this, Zustand.Turnier(), &Spielplan);
  switch (e) {
    case TStammdatenErgebnis::Uebernommen: return TStammdatenAenderung::Uebernommen;
    case TStammdatenErgebnis::UebernommenSpieleGeloescht: return TStammdatenAenderung::SpieleGeloescht;
    default: return TStammdatenAenderung::Keine;
  }
}

// ---- Keys and closing -------------------------------------------------------------------------------

void TSpielplanForm::TasteGedrueckt(wxKeyEvent& ev) {
  // Keys are offered in a fixed order: hall list, reading protection for Return, command table,
  // Tab, Alt letters. Whoever handles the key returns without Skip, which ends its way; only Skip
  // in the last line passes it on to the focused control.
  const int mods = ev.GetModifiers() & (wxMOD_CONTROL | wxMOD_SHIFT | wxMOD_ALT);
  int code = ev.GetKeyCode();
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  if (code == WXK_NUMPAD_TAB) code = WXK_TAB;
  if (HallenlistenTaste(ev)) return;
  // Return in a list or a read-only text never presses OK: a user reading there presses it by habit.
  if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && mods == wxMOD_NONE && !FPopupListe && ZumLesen(FindFocus()))
    return;
  for (const auto& t : SpielplanTasten())
    if (t.Taste == code && t.Modifikatoren == mods) {
      Befehl(t.Befehl);
      return;
    }
  if (code == WXK_TAB && (mods == wxMOD_NONE || mods == wxMOD_SHIFT) && TabWeiter(mods == wxMOD_NONE)) return;
  if (mods == wxMOD_ALT && KnopfBuchstabeDruecken(this, ev)) return;
  ev.Skip();
}

bool TSpielplanForm::TabWeiter(bool vorS) {
  // The tab order is the layout's: the active tab's controls in creation order, then Apply, Save,
  // OK and Close, and round again. Done here because a radio box inside a tab page would hand the
  // key to the tab control, which moves on to the next page.
  std::vector<wxWindow*> reihe;
  for (wxWindow* w : FSeiten[AktiveSeite() - 1]->GetChildren())
    // The time pickers' up-downs never take the focus.
    if (w->IsShown() && w->IsEnabled() && w->CanAcceptFocusFromKeyboard() && !wxDynamicCast(w, wxSpinButton))
      reihe.push_back(w);
  for (wxWindow* w : {static_cast<wxWindow*>(Button1), static_cast<wxWindow*>(ButtonSpeichern),
                      static_cast<wxWindow*>(Button2), static_cast<wxWindow*>(Button3)})
    if (w->IsShown() && w->IsEnabled()) reihe.push_back(w);
  if (reihe.empty()) return false;
  int pos = -1;
  // The focus may lie on an inner part of a control, so the search climbs until it meets a window
  // of the row, and stops at the dialog. If nothing matches, the result is false and the key keeps
  // its normal effect.
  for (wxWindow* f = FindFocus(); f && pos < 0 && f != this; f = f->GetParent())
    for (std::size_t i = 0; i < reihe.size(); ++i)
      if (reihe[i] == f) pos = static_cast<int>(i);
  if (pos < 0) return false;
  const int n = static_cast<int>(reihe.size());
  // Going back adds n - 1 instead of subtracting 1, so the sum never becomes negative. With five
  // controls, back from 0 gives (0 + 4) % 5 = 4, and forward from 4 gives 5 % 5 = 0.
  reihe[static_cast<std::size_t>((pos + (vorS ? 1 : n - 1)) % n)]->SetFocus();
  return true;
}

void TSpielplanForm::Befehl(TSpielplanBefehl b) {
  using B = TSpielplanBefehl;
  switch (b) {
    case B::Speichern:
      AnzeigeLesen();
      Zustand.SpeichernBefehl();
      UpdateSpeichernSchalter();
      break;
    case B::VorherigerTag:
    case B::NaechsterTag:
      // The day keys work only on the hall list page, and at the first or last day they do
      // nothing.
      if (AktiveSeite() != SeiteSpielplan) return;
      if (b == B::VorherigerTag ? !Zustand.VorherigerTagMoeglich() : !Zustand.NaechsterTagMoeglich()) return;
      Zustand.AktiverSpieltagSetzen(Zustand.AktiverSpieltag() + (b == B::VorherigerTag ? -1 : 1), true);
      break;
    case B::ProblemF9:
      if (AktiveSeite() == SeiteSpielplan) TorschuetzenProblemSuchenBefehl();
      else if (AktiveSeite() == SeiteRangliste) FRangliste->F9();
      else if (AktiveSeite() == SeiteTorschuetzen) FTorschuetzen->F9();
      break;
    case B::Register1: case B::Register2: case B::Register3: case B::Register4:
      // The distance from Register1 gives the page number, so Register3 leads to page 3; the hall
      // keys below count the same way. Both groups must stay consecutive in the enumeration.
      SeiteNrAktivieren(static_cast<int>(b) - static_cast<int>(B::Register1) + 1);
      break;
    case B::Halle1: case B::Halle2: case B::Halle3: case B::Halle4:
      HalleFokussieren(static_cast<int>(b) - static_cast<int>(B::Halle1) + 1);
      break;
    // The match commands open their dialogs once the key is released: a modal dialog run inside
    // the key's handler would see the modifier still held.
    case B::SpielHinzufuegen: CallAfter([this] { Abgesichert([this] { SpielHinzufuegen(); })(); }); break;
    // Abgesichert only returns a wrapped function, so the empty brackets after it are needed to
    // run it.
    case B::SpielBearbeiten: CallAfter([this] { Abgesichert([this] { SpielAendern(); })(); }); break;
    case B::ErgebnisEingeben: CallAfter([this] { Abgesichert([this] { ErgebnisEingeben(); })(); }); break;
    case B::SpielLoeschen: CallAfter([this] { Abgesichert([this] { SpielLoeschen(); })(); }); break;
    case B::SprungRechts:
    case B::SprungLinks: {
      // At either end of the tabs the target is the active page itself. Without the comparison the
      // key would build that page anew and move the focus.
      const int ziel = Zustand.SprungZiel(b == B::SprungRechts);
      if (ziel != AktiveSeite()) SeiteNrAktivieren(ziel);
      break;
    }
  }
}

void TSpielplanForm::Schliessen(wxCloseEvent& ev) {
  // Values just typed have to be in the state before it decides whether closing needs a question.
  // If the system forces the closing, CanVeto is false and the question is left out, since its
  // answer could not be honoured.
  AnzeigeLesen();
  if (ev.CanVeto() && !Zustand.SchliessenErlaubt()) {
    ev.Veto();
    return;
  }
  // The event is not skipped, so closing only ends the modal run or hides the window; destroying
  // it is left to its owner.
  if (IsModal()) EndModal(wxID_CANCEL);
  else Hide();
}

// Everything the window reads at its first showing must be set before ShowModal: the plan to work
// on, the start page that Vorbereiten uses, and the function for saving at once. The form lives on
// the stack, so it and its state are gone when this returns, and turnier must last at least that
// long.
void SpielplanFormZeigen(wxWindow* besitzer, TDaten& turnier, int startSeite,
                         const std::function<void()>& sofortSpeichern) {
  TSpielplanForm fenster(besitzer, turnier);
  fenster.Spielplan.Assign(turnier.Spielplan);
  fenster.StartSeite = static_cast<uint8_t>(startSeite);
  fenster.Zustand.OnSofortSpeichern = sofortSpeichern;
  fenster.ShowModal();
}
