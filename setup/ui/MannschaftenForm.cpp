/*
 * Shows the tournament's teams beside the players of the selected team and lets both be added,
 * edited and removed. The logic object FLogik holds the data, the filter and ItemObjects, the
 * filtered teams; row n of the team list stands for ItemObjects[n], and nearly every method relies
 * on that. A change goes to FLogik first, and then the rows, the selection and the column widths
 * are brought into line. Selecting a team refills the player list. OK closes the window only when
 * FLogik finds nothing to object to.
 */
#include "setup/ui/MannschaftenForm.h"

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>

#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/ListViewBreiten.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/Zugaenglich.h"
#include "setup/ui/MannschaftErstellenForm.h"
#include "setup/ui/SetupUi.h"
#include "setup/ui/SpielerErstellenForm.h"

namespace {

// Each name is used both when a list's widths are tracked and when they are loaded, so the two
// places must keep using the same one.
const char* const TeamProfil = "Mannschaften";
const char* const SpielerProfil = "MannschaftenSpieler";
const char* const InfoVorgabe =
    "Wenn Nation oder Verein verwendet wird, muss dieses Feld bei jeder Mannschaft ausgefüllt werden.\r\n\r\n"
    "Die Nation wird in Spielplänen und Ausgaben kurz bei der Mannschaft angezeigt, zum Beispiel Herren 1 (AUT)."
    "\r\n\r\nDer Verein wird für Stammdaten, Teilnehmerlisten und spätere Auswertungen gespeichert. Im normalen "
    "Spielplan wird der Verein nicht automatisch angezeigt.\r\n";

// Returns exactly three entries, because the selected index serves directly as the filter value. A
// translation with two lines gets "&Damen" added, and a fourth line is dropped.
wxArrayString FilterEintraege() {
  wxArrayString a;
  for (const auto& z : ZeilenTeilen(TeamsText("ShowItems", "&Alle\r\n&Herren\r\n&Damen"))) a.Add(Wx(z));
  const char* const vorgaben[3] = {"&Alle", "&Herren", "&Damen"};
  while (a.size() < 3) a.Add(vorgaben[a.size()]);
  while (a.size() > 3) a.RemoveAt(3);
  return a;
}

// Handed to the logic as its measuring function, so the width rules there need no window of their
// own.
int Breite(const std::string& text) { return TextBreite(SchriftZuWx(AktFont()), Wx(text)); }

}  // namespace

// Mannschaften refers to the list inside FLogik, so the caller fills and reads the data the window
// works on. The timer sends its events to this window.
TMannschaftenForm::TMannschaftenForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(TeamsText("FormCaption", "Mannschaften")), 8,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      Mannschaften(FLogik.Mannschaften),
      FTimer(this) {
  // the filter's items are created with their texts: wx on GTK would show a later "&" as it stands
  FFilter = new wxRadioBox(this, wxID_ANY, Wx(TeamsText("ShowCaption", "Anzeigen")), wxDefaultPosition,
                           wxDefaultSize, FilterEintraege(), 1, wxRA_SPECIFY_COLS);
  FNation = new wxCheckBox(this, wxID_ANY, "Na&tion verwenden");
  FVerein = new wxCheckBox(this, wxID_ANY, "&Verein verwenden");
  FInfo = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
  FTeams = new TReportListe(this);
  // The tag is column number and cell key in one: ZellenText is asked for the same tag when a row
  // is filled. The 80 is only a start value.
  for (int tag = 0; tag < 6; ++tag)
    FTeams->SpalteHinzufuegen(Wx(TMannschaftenC::SpaltenTitel(tag)), 80, tag, TSpaltenAusrichtung::Mitte);
  FSpieler = new TReportListe(this);
  for (int tag = 0; tag < 2; ++tag)
    FSpieler->SpalteHinzufuegen(Wx(TMannschaftenC::SpielerSpaltenTitel(tag)), 80, tag, TSpaltenAusrichtung::Mitte);
  FMannschaftHinzu = new wxButton(this, wxID_ANY, "&Mannschaft hinzufügen");
  FSpielerHinzu = new wxButton(this, wxID_ANY, "&Spieler hinzufügen");
  FOk = new wxButton(this, wxID_OK, "O&K");
  FSchliessen = new wxButton(this, wxID_CLOSE, "S&chließen");
  FOk->SetDefault();
  // No cancel button in the platform's sense: Escape does not close the window.
  SetEscapeId(wxID_NONE);

  auto* schalter = new wxBoxSizer(wxVERTICAL);
  schalter->Add(FNation, 0, wxBOTTOM, 5);
  schalter->Add(FVerein);
  auto* oben = new wxFlexGridSizer(2, 5, 10);
  oben->AddGrowableCol(1);
  oben->Add(FFilter);
  oben->Add(schalter);
  // An empty cell in the first column, so the info text stands under the switches in the column
  // that grows.
  oben->AddSpacer(0);
  oben->Add(FInfo, 1, wxEXPAND);
  auto* listen = new wxBoxSizer(wxHORIZONTAL);
  // The factors share out the width: of 1000 free pixels the teams get 620 and the players 380.
  listen->Add(FTeams, 62, wxEXPAND | wxRIGHT, 10);
  listen->Add(FSpieler, 38, wxEXPAND);
  auto* hinzu = new wxBoxSizer(wxHORIZONTAL);
  hinzu->Add(FMannschaftHinzu, 0, wxRIGHT, 10);
  hinzu->Add(FSpielerHinzu);
  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->Add(FOk, 0, wxRIGHT, 10);
  knoepfe->Add(FSchliessen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(oben, 0, wxEXPAND | wxALL, 10);
  alles->Add(listen, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(hinzu, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(knoepfe, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  TListenBefehle team;
  team.Sektion = "Teams";
  team.Hinzufuegen = [this] { MannschaftHinzufuegen(); };
  team.Bearbeiten = [this] { MannschaftBearbeiten(); };
  team.Entfernen = [this] { MannschaftEntfernen(); };
  // Enter inside a list confirms the whole window and does not open the row for editing.
  team.Enter = [this] { OkClick(); };
  ListenBefehleAnbinden(FTeams, team);
  TListenBefehle spieler;
  spieler.Sektion = "Teams";
  // Asked anew whenever the state is needed, since a player can only be added to a selected team.
  spieler.HinzufuegenAktiv = [this] { return FTeams->Auswahl() >= 0; };
  spieler.Hinzufuegen = [this] { SpielerHinzufuegen(); };
  spieler.Bearbeiten = [this] { SpielerBearbeiten(); };
  spieler.Entfernen = [this] { SpielerEntfernen(); };
  spieler.Enter = [this] { OkClick(); };
  ListenBefehleAnbinden(FSpieler, spieler);
  // Covers a selection made in the list; code that selects a row goes through TeamWaehlen, which
  // refills the players itself.
  FTeams->BeiAuswahl = [this] { SpielerFuellen(); };
  ListViewBreitenVerfolgen(this, FTeams, TeamProfil, {}, true);
  ListViewBreitenVerfolgen(this, FSpieler, SpielerProfil, {}, true);

  Bind(wxEVT_INIT_DIALOG, &TMannschaftenForm::BeimZeigen, this);
  Bind(wxEVT_CHAR_HOOK, &TMannschaftenForm::TasteGedrueckt, this);
  FFilter->Bind(wxEVT_RADIOBOX, Abgesichert([this](wxCommandEvent&) {
    FLogik.Filter = FFilter->GetSelection();
    SetLvMannschaften(false);
  }));
  // These tags are 1 for nation and 2 for club. They are not the column numbers, where 1 is the
  // club and 2 the nation.
  FNation->Bind(wxEVT_CHECKBOX, Abgesichert([this](wxCommandEvent&) { SchalterClick(1); }));
  FVerein->Bind(wxEVT_CHECKBOX, Abgesichert([this](wxCommandEvent&) { SchalterClick(2); }));
  FMannschaftHinzu->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { MannschaftHinzufuegen(); }));
  FSpielerHinzu->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { SpielerHinzufuegen(); }));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkClick(); }, wxID_OK);
  // Ends with wxID_CANCEL and without the checks of OkClick, so incomplete teams do not keep the
  // window open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CLOSE);
  // The add-player button follows the team list's current row.
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { FSpielerHinzu->Enable(FTeams->Auswahl() >= 0); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& ev) {
    FTimer.Stop();
    ev.Skip();
  });
}

void TMannschaftenForm::IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan) {
  FLogik.IdQuelleSetzen(turnier, arbeitsplan);
}

std::unique_ptr<wxMenu> TMannschaftenForm::TeamMenue() {
  TListenBefehle b;
  b.Sektion = "Teams";
  return ListenMenue(b, FTeams);
}

// The condition must match the one given to the player list in the constructor, or this menu would
// differ from the one the list opens.
std::unique_ptr<wxMenu> TMannschaftenForm::SpielerMenue() {
  TListenBefehle b;
  b.Sektion = "Teams";
  b.HinzufuegenAktiv = [this] { return FTeams->Auswahl() >= 0; };
  return ListenMenue(b, FSpieler);
}

void TMannschaftenForm::CaptionZuweisen() {
  SetTitle(Wx(TeamsText("FormCaption", "Mannschaften")));
  FFilter->SetLabel(Wx(TeamsText("ShowCaption", "Anzeigen")));
  FNation->SetLabel(Wx(TeamsText("UseNation", "Na&tion verwenden")));
  FVerein->SetLabel(Wx(TeamsText("UseClub", "&Verein verwenden")));
  // ChangeValue sets the text without sending a text event. The language texts use CR LF, which is
  // reduced to LF for the control.
  FInfo->ChangeValue(Wx(ZeilenumbruecheLf(TeamsText("InformationText", InfoVorgabe) + "\r\n")));
  // The memo has no caption of its own; screen readers get this name for it.
  ZugaenglichenNamenSetzen(FInfo, Wx(TeamsText("InformationHint", "Hinweis zu Nation und Verein")));
  ZugaenglichenNamenSetzen(FTeams, Wx(TeamsText("TeamListHint", "Mannschaften")));
  ZugaenglichenNamenSetzen(FSpieler, Wx(TeamsText("PlayerListHint", "Spieler")));
  for (int tag = 0; tag < 6; ++tag) FTeams->SpaltenTitelSetzen(tag, Wx(TMannschaftenC::SpaltenTitel(tag)));
  for (int tag = 0; tag < 2; ++tag) FSpieler->SpaltenTitelSetzen(tag, Wx(TMannschaftenC::SpielerSpaltenTitel(tag)));
  FMannschaftHinzu->SetLabel(Wx(TeamsText("ButtonAddTeam", "&Mannschaft hinzufügen")));
  FSpielerHinzu->SetLabel(Wx(TeamsText("ButtonAddPlayer", "&Spieler hinzufügen")));
  FOk->SetLabel(Wx(TeamsText("ButtonOk", "O&K")));
  FSchliessen->SetLabel(Wx(TeamsText("ButtonClose", "S&chließen")));
}

// The order counts: minimum sizes first, then the sizer's hints, the window size and the layout.
// Only after that do the lists have the client widths from which the columns are computed.
void TMannschaftenForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(
      this, {FMannschaftHinzu->GetLabel(), FSpielerHinzu->GetLabel(), FOk->GetLabel(), FSchliessen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  for (auto* b : {FMannschaftHinzu, FSpielerHinzu, FOk, FSchliessen}) b->SetMinSize(wxSize(w, h));
  const int cb = std::max({180, CheckBoxBreite(FNation), CheckBoxBreite(FVerein)});
  FNation->SetMinSize(wxSize(cb, ControlHoehe(FNation->GetFont(), FNation)));
  FVerein->SetMinSize(wxSize(cb, ControlHoehe(FVerein->GetFont(), FVerein)));
  FFilter->SetMinSize(wxSize(RadioGroupBreite(FFilter, 0), RadioGroupHoehe(FFilter, 0)));
  FInfo->SetMinSize(wxSize(-1, ListBoxHoehe(nullptr, 4)));
  // The width is left to the sizer, and the low minimum height lets the lists shrink with the
  // window.
  FTeams->SetMinSize(wxSize(-1, 60));
  FSpieler->SetMinSize(wxSize(-1, 60));
  GetSizer()->SetSizeHints(this);
  // Window size from the owner and the work area.
  const TRechteck bereich = PrimaererArbeitsbereich();
  int breite = bereich.Breite - 20, hoehe = bereich.Hoehe - 20;
  if (wxWindow* besitzer = GetParent()) {
    // An owner 1000 wide on a work area of 1920 gives 950. An owner of 600 would give 550, which
    // is raised to 600 below, as far as the work area allows.
    breite = std::min(besitzer->GetSize().x - 50, bereich.Breite - 20);
    hoehe = std::min(besitzer->GetSize().y - 50, bereich.Hoehe - 20);
  }
  if (breite < 600) breite = std::min(bereich.Breite - 20, 600);
  if (hoehe < 430) hoehe = std::min(bereich.Hoehe - 20, 430);
  // The minimum from the sizer wins over the computed size, so no control is cut off.
  SetSize(std::max(breite, GetMinSize().x), std::max(hoehe, GetMinSize().y));
  Layout();
  MannschaftenSpaltenbreiten();
  SpielerSpaltenbreiten();
  UeberHauptfensterZentrieren(this);
}

// While FInitialisierenS is set, SchalterClick shows no message, so loading the switches cannot
// trigger a hint about missing entries.
void TMannschaftenForm::SetDaten() {
  FInitialisierenS = true;
  FNation->SetValue(Mannschaften.NationS);
  FVerein->SetValue(Mannschaften.VereinS);
  FInitialisierenS = false;
  SpaltenEinrichten();
  SetLvMannschaften(false);
}

// The 80 only makes a column visible again. Both callers go on to SetLvMannschaften, which
// computes the real widths.
void TMannschaftenForm::SpaltenEinrichten() {
  // Club and nation columns exist only while in use; a hidden column keeps its place.
  FTeams->SpaltenBreiteSetzen(1, Mannschaften.VereinS ? 80 : 0);
  FTeams->SpaltenBreiteSetzen(2, Mannschaften.NationS ? 80 : 0);
}

// Writes one team into its row, or appends it when the list does not reach that far yet. Rows must
// therefore be added in rising order, as SetLvMannschaften does; a gap would put a team into the
// wrong row.
void TMannschaftenForm::TeamZeileFuellen(int zeile) {
  if (zeile < 0 || zeile >= static_cast<int>(FLogik.ItemObjects.size())) return;
  const TMannschaftRec& m = FLogik.ItemObjects[zeile];
  std::vector<wxString> texte;
  for (int tag = 0; tag < 6; ++tag) texte.push_back(Wx(FLogik.ZellenText(m, tag)));
  if (zeile >= FTeams->Zeilenzahl()) {
    FTeams->ZeileHinzufuegen(texte, m.Id);
    return;
  }
  for (int tag = 0; tag < 6; ++tag) FTeams->TextSetzen(zeile, tag, texte[tag]);
  FTeams->DatenSetzen(zeile, m.Id);
}

// Rebuilds the filtered teams and then the rows from them. The selection is dropped before the
// rows go, and afterwards the first team is selected, so a caller that wants another row must
// select it after this call.
void TMannschaftenForm::SetLvMannschaften(bool nurObjekte) {
  FLogik.ItemObjectsAufbauen();
  if (nurObjekte) return;
  FTeams->AuswahlSetzen(-1);
  FTeams->AlleZeilenLoeschen();
  for (int i = 0; i < static_cast<int>(FLogik.ItemObjects.size()); ++i) TeamZeileFuellen(i);
  // With no team left, -1 also empties the player list.
  TeamWaehlen(FLogik.ItemObjects.empty() ? -1 : 0);
  MannschaftenSpaltenbreiten();
}

void TMannschaftenForm::TeamWaehlen(int zeile) {
  FTeams->AuswahlSetzen(zeile);
  SpielerFuellen();
}

// Fills the players of the selected team and selects the wanted row, limited to the existing ones:
// with three players, row 5 becomes 2 and a negative row becomes 0. An empty team must skip this,
// because std::clamp needs an upper bound that is not below the lower one.
void TMannschaftenForm::SpielerFuellen(int spielerZeile) {
  FSpieler->AuswahlSetzen(-1);
  FSpieler->AlleZeilenLoeschen();
  const int zeile = FTeams->Auswahl();
  if (zeile >= 0 && zeile < static_cast<int>(FLogik.ItemObjects.size())) {
    const auto& spieler = FLogik.ItemObjects[zeile].Spieler;
    for (const auto& s : spieler) FSpieler->ZeileHinzufuegen({Wx(TMannschaftenC::SpielerZeilenText(s)), Wx(s.Nummer)});
    if (!spieler.empty())
      FSpieler->AuswahlSetzen(std::clamp(spielerZeile, 0, static_cast<int>(spieler.size()) - 1));
  }
  SpielerSpaltenbreiten();
}

// Checks both selections against the data, not just against the lists. A result of 0 or more
// therefore also proves the team row valid, and the callers use it without another check.
int TMannschaftenForm::SpielerZeile() const {
  const int zeile = FTeams->Auswahl();
  const int s = FSpieler->Auswahl();
  if (zeile < 0 || zeile >= static_cast<int>(FLogik.ItemObjects.size())) return -1;
  if (s < 0 || s >= static_cast<int>(FLogik.ItemObjects[zeile].Spieler.size())) return -1;
  return s;
}

void TMannschaftenForm::MannschaftenSpaltenbreiten() {
  int client = FTeams->ClientBreite();
  // A list that has no client width yet is measured by its outer size.
  if (client <= 0) client = FTeams->GetSize().x;
  const std::vector<int> tags = FLogik.SpaltenTags();
  const std::vector<int> breiten = FLogik.MannschaftenSpaltenbreiten(client, Breite);
  // The two vectors run in parallel: breiten[i] belongs to the column tags[i].
  for (std::size_t i = 0; i < tags.size(); ++i) FTeams->SpaltenBreiteSetzen(tags[i], breiten[i]);
  // Comes after the computed widths, so that loaded ones have the last word.
  ListViewBreitenLaden(FTeams, TeamProfil, true);
}

void TMannschaftenForm::SpielerSpaltenbreiten() {
  int client = FSpieler->ClientBreite();
  if (client <= 0) client = FSpieler->GetSize().x;
  const int zeile = FTeams->Auswahl();
  // Stays empty without a selected team, so the columns get a width in that case too.
  TSpielerListe spieler;
  if (zeile >= 0 && zeile < static_cast<int>(FLogik.ItemObjects.size())) spieler = FLogik.ItemObjects[zeile].Spieler;
  const std::vector<int> breiten = TMannschaftenC::SpielerSpaltenbreiten(client, spieler, Breite);
  FSpieler->SpaltenBreiteSetzen(0, breiten[0]);
  FSpieler->SpaltenBreiteSetzen(1, breiten[1]);
  ListViewBreitenLaden(FSpieler, SpielerProfil, true);
}

// The filter goes back to all teams each time the window is shown, in the radio box and in the
// logic alike, and the list is filled again to match.
void TMannschaftenForm::BeimZeigen(wxInitDialogEvent&) {
  SetDaten();
  FFilter->SetSelection(mfAlle);
  FLogik.Filter = mfAlle;
  SetLvMannschaften(false);
  if (Mannschaften.Count() == 0)
    FFilter->SetFocus();
  else
    FTeams->SetFocus();
  // Sets the button at once; the timer then keeps it up to date every 100 milliseconds.
  FSpielerHinzu->Enable(FTeams->Auswahl() >= 0);
  FTimer.Start(100);
}

// Here index counts in the full team list and zeile in the filtered one, so the two can differ:
// with men and women alternating and only women shown, index 3 is row 1. An index outside the
// list, as a message without a team may carry, leaves the window unchanged.
void TMannschaftenForm::MannschaftFokussieren(int index) {
  bool gewechselt = false;
  const int zeile = FLogik.MannschaftFokussieren(index, gewechselt);
  if (index < 0 || index >= Mannschaften.Count()) return;
  // Setting the selection from code sends no event, so the list is refilled by the next call.
  if (gewechselt) FFilter->SetSelection(mfAlle);
  SetLvMannschaften(false);
  if (zeile < 0) return;
  FTeams->SetFocus();
  TeamWaehlen(zeile);
}

// Shared by adding and editing; neuS only chooses the title. Everything is handed to the dialog
// before ShowModal, because it fills and measures its controls when it opens. Unless OK is
// pressed, nothing here is changed.
void TMannschaftenForm::MannschaftDialog(const TMannschaftRec& m, bool neuS) {
  TMannschaftErstellenForm dlg(this);
  dlg.SetTitle(Wx(neuS ? SprachText("TeamEdit", "TitleAdd", "Mannschaft hinzufügen")
                       : SprachText("TeamEdit", "TitleEdit", "Mannschaft bearbeiten")));
  // Copied at once, since m can refer to an entry of ItemObjects, which is rebuilt after OK.
  dlg.Mannschaft = m;
  // Only a pointer is handed over; it stays valid because the dialog ends with this method.
  dlg.MannschaftenListe = &Mannschaften;
  // The boxes follow the switches of this window, so a club or nation that is not in use cannot be
  // entered.
  dlg.BoxAktivieren(2, FVerein->GetValue());
  dlg.BoxAktivieren(3, FNation->GetValue());
  const TAuswahlListen listen = FLogik.AuswahlListen();
  dlg.ListeSetzen(1, listen.Namen);
  dlg.ListeSetzen(2, listen.Vereine);
  dlg.ListeSetzen(3, listen.Nationen);
  if (dlg.ShowModal() != wxID_OK) return;
  bool gewechselt = false;
  const int zeile = FLogik.MannschaftUebernehmen(dlg.GetDaten(), gewechselt);
  if (gewechselt) FFilter->SetSelection(mfAlle);
  SetLvMannschaften(false);
  // The refill has selected the first row, so the edited team is selected afterwards.
  TeamWaehlen(zeile);
}

void TMannschaftenForm::MannschaftHinzufuegen() {
  FTeams->SetFocus();
  // Asked before the dialog opens, so nobody fills in a team that could not be added.
  const TSetupMeldung verweigert = FLogik.HinzufuegenVerweigert();
  if (!verweigert.Leer()) {
    SetupMeldungZeigen(verweigert);
    return;
  }
  MannschaftDialog(FLogik.NeueMannschaft(), true);
}

void TMannschaftenForm::MannschaftBearbeiten() {
  const int zeile = FTeams->Auswahl();
  if (zeile < 0 || zeile >= static_cast<int>(FLogik.ItemObjects.size())) return;
  FTeams->SetFocus();
  MannschaftDialog(FLogik.ItemObjects[zeile], false);
}

void TMannschaftenForm::MannschaftEntfernen() {
  const int zeile = FTeams->Auswahl();
  if (zeile < 0 || zeile >= static_cast<int>(FLogik.ItemObjects.size())) return;
  FTeams->SetFocus();
  if (TextFragen(FLogik.MannschaftEntfernenFrage(zeile), TTextFrageKnoepfe::JaNein) != TFrageErgebnis::Ja) return;
  // The logic removes the team first and names the row to select next. Then just this one row is
  // deleted, which keeps rows and ItemObjects in step without a refill.
  const int neu = FLogik.MannschaftEntfernen(zeile);
  FTeams->ZeileLoeschen(zeile);
  TeamWaehlen(neu);
  MannschaftenSpaltenbreiten();
}

// The row must be valid, which both callers check. The player and the team's player list are
// copied into the dialog, so cancelling leaves the team as it was.
void TMannschaftenForm::SpielerDialog(int zeile, const TSpielerRec& s, bool neuS) {
  TSpielerErstellenForm dlg(this);
  dlg.SetTitle(Wx(neuS ? SprachText("PlayerEdit", "TitleAdd", "Spieler hinzufügen")
                       : SprachText("PlayerEdit", "TitleEdit", "Spieler bearbeiten")));
  dlg.Spieler = s;
  dlg.SpielerListe = FLogik.ItemObjects[zeile].Spieler;
  if (dlg.ShowModal() != wxID_OK) return;
  const int index = FLogik.SpielerUebernehmen(zeile, dlg.GetDaten());
  TeamZeileFuellen(zeile);
  TeamWaehlen(zeile);
  // TeamWaehlen has already filled the players with its default selection; this second call puts
  // the selection on the player just saved.
  SpielerFuellen(index);
  MannschaftenSpaltenbreiten();
}

void TMannschaftenForm::SpielerHinzufuegen() {
  FSpieler->SetFocus();
  const int zeile = FTeams->Auswahl();
  // Without a selected team there is nowhere to put a player, so only the focus moves.
  if (zeile < 0 || zeile >= static_cast<int>(FLogik.ItemObjects.size())) return;
  const TSetupMeldung verweigert = FLogik.SpielerHinzufuegenVerweigert(zeile);
  if (!verweigert.Leer()) {
    SetupMeldungZeigen(verweigert);
    return;
  }
  SpielerDialog(zeile, FLogik.NeuerSpieler(), true);
}

void TMannschaftenForm::SpielerBearbeiten() {
  const int s = SpielerZeile();
  if (s < 0) return;
  FSpieler->SetFocus();
  const int zeile = FTeams->Auswahl();
  SpielerDialog(zeile, FLogik.ItemObjects[zeile].Spieler[s], false);
}

void TMannschaftenForm::SpielerEntfernen() {
  const int s = SpielerZeile();
  if (s < 0) return;
  FSpieler->SetFocus();
  // Needs no range check of its own, because SpielerZeile has already tested this row.
  const int zeile = FTeams->Auswahl();
  if (TextFragen(FLogik.SpielerEntfernenFrage(zeile, s), TTextFrageKnoepfe::JaNein) != TFrageErgebnis::Ja) return;
  const int neu = FLogik.SpielerEntfernen(zeile, s);
  FSpieler->ZeileLoeschen(s);
  FSpieler->AuswahlSetzen(neu);
  // The team's row is written again from the changed record, and then both lists recompute their
  // widths, since their contents have changed.
  TeamZeileFuellen(zeile);
  MannschaftenSpaltenbreiten();
  SpielerSpaltenbreiten();
}

// The logic takes the new state first, because the columns and rows are built from it. Its hint is
// shown only after the window displays the new state, and then the team it names is selected so
// that the entry can be completed.
void TMannschaftenForm::SchalterClick(int tag) {
  const TSetupMeldung hinweis = FLogik.SchalterGeaendert(tag, (tag == 1 ? FNation : FVerein)->GetValue());
  SpaltenEinrichten();
  SetLvMannschaften(false);
  if (FInitialisierenS || hinweis.Leer()) return;
  SetupMeldungZeigen(hinweis);
  MannschaftFokussieren(hinweis.MannschaftIndex);
}

// On an objection the window stays open, and the team concerned is selected, even if the filter
// was hiding it.
void TMannschaftenForm::OkClick() {
  const TSetupMeldung fehler = FLogik.SchliessenPruefen();
  if (!fehler.Leer()) {
    SetupMeldungZeigen(fehler);
    MannschaftFokussieren(fehler.MannschaftIndex);
    return;
  }
  // Stopped before closing, so no further tick touches the controls.
  FTimer.Stop();
  EndModal(wxID_OK);
}

void TMannschaftenForm::TasteGedrueckt(wxKeyEvent& ev) {
  // Enter activates OK wherever the focused control does not use Enter itself.
  if (IstEnter(ev.GetKeyCode()) && ev.GetModifiers() == wxMOD_NONE && !dynamic_cast<wxButton*>(FindFocus())) {
    OkClick();
    return;
  }
  // All other keys go on to the focused control, including Enter on a button.
  ev.Skip();
}
