/*
 * Edits the goals of each player for one match on the logic's own record. Team, player and goal
 * kind together address one number: the edit shows it, and typing writes it straight into the
 * logic, after which the player table and the information text are rebuilt. FLadenS marks the
 * times when the code itself changes the controls, so that those changes are not taken for input.
 * Init fills everything at once and needs the teams set on the logic beforehand; the caller's
 * match is overwritten only after OK.
 */
#include "schedule/ui/SpielTorschuetzenForm.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>

#include "foundation/BasisUtils.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/ListViewBreiten.h"
#include "foundation/ui/MenueKurztasten.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/Zugaenglich.h"
#include "schedule/SpielplanTexteC.h"
#include "setup/ui/SetupUi.h"

namespace {

wxString T(const std::string& key, const std::string& vorgabe) { return Wx(SprachText("ScorerEdit", key, vorgabe)); }
// The tracking set up in the constructor and the loading in Spaltenbreiten must use the same key,
// or stored widths would not be found again.
const char* const kProfil = "TorschuetzenDialog";

}  // namespace

// The fields sit in a scrolled area, while OK and the close button are children of the dialog
// itself and stay visible when the content is taller than the window.
TSpielTorschuetzenForm::TSpielTorschuetzenForm(wxWindow* eltern)
    : TSpielDialogMit(eltern, T("cTsFormCaption", "Torsch\xC3\xBCtzen eingeben"), 18) {
  FInhalt = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
  FInhalt->SetScrollRate(0, 10);
  FInfo = new wxTextCtrl(FInhalt, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
  FMannschaftLabel = new wxStaticText(FInhalt, wxID_ANY, "&Mannschaft:");
  FMannschaft = new wxChoice(FInhalt, wxID_ANY);
  FSpielerLabel = new wxStaticText(FInhalt, wxID_ANY, "&Spieler dieser Mannschaft:");
  FSpieler = new TReportListe(FInhalt);
  FTorartLabel = new wxStaticText(FInhalt, wxID_ANY, "Tor&art:");
  FTorart = new wxChoice(FInhalt, wxID_ANY);
  FAnzahlLabel = new wxStaticText(FInhalt, wxID_ANY, "T&oranzahl:");
  FAnzahl = new wxTextCtrl(FInhalt, wxID_ANY, "0");
  ZahlenEdit(FAnzahl, 99);
  FOk = new wxButton(this, wxID_ANY, "O&K");
  FSchliessen = SchliessenKnopf(this);
  FOk->SetDefault();
  LabelVerbinden(FMannschaftLabel, FMannschaft);
  LabelVerbinden(FSpielerLabel, FSpieler);
  LabelVerbinden(FTorartLabel, FTorart);
  LabelVerbinden(FAnzahlLabel, FAnzahl);
  const char* const spalten[] = {"Spieler", "T", "VL", "FW", "ET", "ET VL"};
  for (int i = 0; i < 6; ++i)
    FSpieler->SpalteHinzufuegen(spalten[i], 80, i, i ? TSpaltenAusrichtung::Rechts : TSpaltenAusrichtung::Links);

  auto* inhalt = new wxBoxSizer(wxVERTICAL);
  inhalt->Add(FInfo, 0, wxEXPAND | wxBOTTOM, 10);
  for (auto [label, control] : {std::pair<wxWindow*, wxWindow*>{FMannschaftLabel, FMannschaft},
                                {FSpielerLabel, FSpieler},
                                {FTorartLabel, FTorart}}) {
    inhalt->Add(label, 0, wxBOTTOM, 5);
    inhalt->Add(control, 0, wxEXPAND | wxBOTTOM, 10);
  }
  inhalt->Add(FAnzahlLabel, 0, wxBOTTOM, 5);
  inhalt->Add(FAnzahl, 0);
  FInhalt->SetSizer(inhalt);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(FInhalt, 1, wxEXPAND | wxALL, 10);
  alles->Add(KnopfZeile(FOk, FSchliessen), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  // The refill looks for the previously selected player by id, but after a change of team the
  // first row is selected in any case. The number is then read again, since it belongs to another
  // player.
  FMannschaft->Bind(wxEVT_CHOICE, Abgesichert([this](wxCommandEvent&) {
    if (FLadenS) return;
    SpielerlisteFuellen();
    if (FSpieler->Zeilenzahl() > 0) FSpieler->AuswahlSetzen(0);
    AnzahlAnzeigen();
  }));
  FTorart->Bind(wxEVT_CHOICE, Abgesichert([this](wxCommandEvent&) {
    if (FLadenS) return;
    AnzahlAnzeigen();
    InfoAktualisieren();
  }));
  FSpieler->BeiAuswahl = [this] {
    if (!FLadenS) AnzahlAnzeigen();
  };
  FAnzahl->Bind(wxEVT_TEXT, Abgesichert([this](wxCommandEvent&) {
    if (!FLadenS) AnzahlUebernehmen();
  }));
  FSpieler->BeiTaste = [this](wxKeyEvent& ev) {
    if (ev.GetKeyCode() == WXK_DELETE && ev.GetModifiers() == wxMOD_NONE) {
      TorwertLoeschen();
      return true;
    }
    return false;
  };
  // The menu can live on the stack because PopupMenu returns only after it has closed. The entry
  // is disabled when no player is selected, as there would be no value to delete.
  FSpieler->BeiKontextmenue = [this](int, wxPoint pos) {
    wxMenu menue;
    wxMenuItem* eintrag =
        menue.Append(wxID_ANY, MenueEintrag(T("cTsPuTorwertLoeschenCaption", "Aktuellen Torwert &l\xC3\xB6schen"), "Del"));
    eintrag->Enable(Spieler().has_value());
    menue.Bind(wxEVT_MENU, Abgesichert([this](wxCommandEvent&) { TorwertLoeschen(); }), eintrag->GetId());
    FSpieler->PopupMenu(&menue, pos);
  };
  FOk->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { OkClick(); }));
  // Only the focus is left to do here, because Init has already filled the controls.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) {
    FInfo->SetFocus();
    FInfo->SetInsertionPoint(0);
  });
  ListViewBreitenVerfolgen(this, FSpieler, kProfil);
}

void TSpielTorschuetzenForm::Init(const TSpielRec& spiel) {
  FLogik.Init(spiel);
  DialogFuellen();
}

void TSpielTorschuetzenForm::CaptionZuweisen() {
  SetTitle(Wx(FLogik.Titel()));
  ZugaenglichenNamenSetzen(FInfo, T("cTsMemoInfoName", "Information zu den Torsch\xC3\xBCtzen"));
  FMannschaftLabel->SetLabel(T("cTsLblTorFuerCaption", "&Mannschaft:"));
  FSpielerLabel->SetLabel(T("cTsLblSpielerCaption", "&Spieler dieser Mannschaft:"));
  FTorartLabel->SetLabel(T("cTsLblTorartCaption", "Tor&art:"));
  FAnzahlLabel->SetLabel(T("cTsLeAnzahlCaption", "T&oranzahl:"));
  FOk->SetLabel(T("cTsBtnOkCaption", "O&K"));
  FSchliessen->SetLabel(T("cTsBtnAbbrechenCaption", "S&chlie\xC3\x9F" "en"));
  const char* const vorgaben[] = {"Spieler", "T", "VL", "FW", "ET", "ET VL"};
  for (int i = 0; i < 6; ++i) FSpieler->SpaltenTitelSetzen(i, T("cTsLvCaption" + std::to_string(i), vorgaben[i]));
}

// Columns 2 and 5 get width 0 outside decision rounds, column 3 without a free-throw decision. The
// name column takes the rest but at least 260: with a client width of 700 and columns 1 and 4 at
// 38 each, it gets 700 - 76 - 4 = 620. Stored widths are loaded last so that they can replace the
// computed ones.
void TSpielTorschuetzenForm::Spaltenbreiten() {
  const wxFont font = FSpieler->GetFont();
  const bool vl = IstEntscheidungsrunde(FLogik.Spiel().Runde), fw = FreiwurfEntscheidungS(FLogik.Spiel());
  int summe = 0;
  for (int i = 1; i < 6; ++i) {
    int b = std::max(TextBreite(font, FSpieler->SpaltenTitel(i)), TextBreite(font, "999")) + 14;
    if ((i == 2 || i == 5) && !vl) b = 0;
    if (i == 3 && !fw) b = 0;
    FSpieler->SpaltenBreiteSetzen(i, b);
    summe += b;
  }
  FSpieler->SpaltenBreiteSetzen(0, std::max(260, FSpieler->ClientBreite() - summe - 4));
  ListViewBreitenLaden(FSpieler, kProfil, false);
}

// Einpassen must come before Spaltenbreiten, which divides up the table's real client width.
void TSpielTorschuetzenForm::SchalterEinrichten() {
  const wxFont font = SchriftZuWx(AktFont());
  FInfo->SetMinSize(wxSize(-1, 7 * SchriftHoehe(font) + 10));
  // eight rows and the header, from the font: the native table cannot measure before it is shown
  FSpieler->SetMinSize(wxSize(-1, 9 * (SchriftHoehe(font) + 10)));
  FAnzahl->SetMinSize(wxSize(std::max(80, TextBreite(font, "99MM")), -1));
  const int knopf = SetupButtonBreite(this, {FOk->GetLabel(), FSchliessen->GetLabel()});
  FOk->SetMinSize(wxSize(knopf, -1));
  FSchliessen->SetMinSize(wxSize(knopf, -1));
  // The scrolled area does not ask for its content's size by itself, so the sizer's minimum is
  // handed to it. Otherwise Einpassen would measure too small a dialog.
  FInhalt->GetSizer()->SetMinSize(wxSize(700, -1));
  FInhalt->FitInside();
  FInhalt->SetMinSize(FInhalt->GetSizer()->GetMinSize());
  Einpassen(720, 1100);
  Spaltenbreiten();
}

// Position 1 is team 2; position 0 and a missing selection both give team 1, so callers always get
// a valid side.
int TSpielTorschuetzenForm::Seite() const { return FMannschaft->GetSelection() == 1 ? 2 : 1; }

// Turns the list position into the goal kind. This relies on DialogFuellen having appended the
// entries in the order of Torarten(); without a valid selection the kind is taNormal.
int TSpielTorschuetzenForm::Torart() const {
  const auto arten = FLogik.Torarten();
  const int i = FTorart->GetSelection();
  return i >= 0 && i < static_cast<int>(arten.size()) ? arten[i].second : taNormal;
}

// Returns the id stored with the row, not the row number, because rows are rebuilt after every
// change. It is empty when no row is selected, and callers must allow for that.
std::optional<int32_t> TSpielTorschuetzenForm::Spieler() const {
  const int zeile = FSpieler->Auswahl();
  if (zeile < 0) return std::nullopt;
  return static_cast<int32_t>(FSpieler->Daten(zeile));
}

// Team and goal kind are selected before the list, the number and the memo are built, since all of
// these read them. The flag is lifted before that part; SpielerlisteFuellen and AnzahlAnzeigen set
// it again for themselves.
void TSpielTorschuetzenForm::DialogFuellen() {
  FLadenS = true;
  FMannschaft->Clear();
  FMannschaft->Append(Wx(FLogik.MannschaftName(1)));
  FMannschaft->Append(Wx(FLogik.MannschaftName(2)));
  FMannschaft->SetSelection(0);
  FTorart->Clear();
  for (const auto& [text, art] : FLogik.Torarten()) FTorart->Append(Wx(text));
  FTorart->SetSelection(0);
  FAnzahl->ChangeValue("0");
  FLadenS = false;
  InfoAktualisieren();
  SpielerlisteFuellen();
  if (FSpieler->Zeilenzahl() > 0) FSpieler->AuswahlSetzen(0);
  AnzahlAnzeigen();
}

// The selected id is read before the rows are deleted and looked up again afterwards, so the
// player stays selected even if the row has moved. A player no longer listed gives way to the
// first row, and an empty list to no selection. While the flag is set, BeiAuswahl does not reload
// the number, which would overwrite the text being typed.
void TSpielTorschuetzenForm::SpielerlisteFuellen() {
  const std::optional<int32_t> gewaehlt = Spieler();
  FLadenS = true;
  FSpieler->AlleZeilenLoeschen();
  for (const TSpielerZeile& z : FLogik.Spielerliste(Seite())) {
    std::vector<wxString> texte = {Wx(z.Name)};
    for (int32_t w : z.Werte) texte.push_back(wxString::Format("%d", w));
    FSpieler->ZeileHinzufuegen(texte, z.Id);
  }
  int zeile = gewaehlt ? FSpieler->ZeileMitDaten(*gewaehlt) : -1;
  if (zeile < 0 && FSpieler->Zeilenzahl() > 0) zeile = 0;
  FSpieler->AuswahlSetzen(zeile);
  FLadenS = false;
}

// Without a player the field shows 0. ChangeValue sends no wxEVT_TEXT, so showing a value does not
// write it back.
void TSpielTorschuetzenForm::AnzahlAnzeigen() {
  const std::optional<int32_t> spieler = Spieler();
  const int32_t wert = spieler ? FLogik.TorwertLesen(Seite(), *spieler, Torart()) : 0;
  FLadenS = true;
  FAnzahl->ChangeValue(wxString::Format("%d", wert));
  FLadenS = false;
}

// Runs on each change of the text. Input that cannot be read as a number up to 99 leaves the
// stored value alone until the text is valid again. The edit itself is not refreshed, so the caret
// stays where the user is typing.
void TSpielTorschuetzenForm::AnzahlUebernehmen() {
  int32_t wert = 0;
  const std::optional<int32_t> spieler = Spieler();
  if (!ZahlLesen(Utf8(FAnzahl->GetValue()), 99, wert) || !spieler) return;
  FLogik.TorwertSetzen(Seite(), *spieler, wert, Torart());
  SpielerlisteFuellen();
  InfoAktualisieren();
}

// Stores 0 for the current team, player and goal kind only; the player's other goals remain.
// Unlike after typing, the edit must be refreshed here, as the change did not come from it.
void TSpielTorschuetzenForm::TorwertLoeschen() {
  const std::optional<int32_t> spieler = Spieler();
  if (!spieler) return;
  FLogik.TorwertSetzen(Seite(), *spieler, 0, Torart());
  SpielerlisteFuellen();
  AnzahlAnzeigen();
  InfoAktualisieren();
}

void TSpielTorschuetzenForm::InfoAktualisieren() {
  FInfo->Freeze();
  MemoZeilenSetzen(FInfo, FLogik.Info(Torart()));
  FInfo->Thaw();
}

// The raw text goes to the logic, because text that AnzahlUebernehmen could not read has not been
// stored and has to be judged here. If the logic refuses, the number is selected, ready to be
// typed over.
void TSpielTorschuetzenForm::OkClick() {
  if (FLogik.Ok(Utf8(FAnzahl->GetValue()), Seite(), Spieler(), Torart())) {
    EndModal(wxID_OK);
    return;
  }
  FAnzahl->SetFocus();
  FAnzahl->SelectAll();
}

// The teams are handed over before Init, which already reads team names and players. The dialog
// keeps only the pointer, so the teams must outlive the modal run. On any result but wxID_OK spiel
// stays unchanged and the function returns false.
bool TorschuetzenBearbeiten(TSpielRec& spiel, wxWindow* eltern, const TMannschaften* mannschaften) {
  TSpielTorschuetzenForm dlg(eltern);
  dlg.Logik().Mannschaften = mannschaften;
  dlg.Init(spiel);
  if (dlg.ShowModal() != wxID_OK) return false;
  SpielRecKopieren(dlg.Logik().Spiel(), spiel);
  return true;
}
