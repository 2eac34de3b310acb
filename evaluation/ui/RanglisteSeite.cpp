/*
 * Runs the standings tab: category, evaluation selector, ranking list, explanation text and output
 * menu. A change of any choice ends in ListeAktualisieren, which computes the selected evaluation
 * and rebuilds the list, the selector's words and the buttons from it. Category, championship tick
 * and last team live in the shared window state, so this page reads them from there and writes
 * them back. The selector's entries and the row explanations are kept in vectors parallel to the
 * controls, and flags keep the page's own changes from being taken for the user's.
 */
#include "evaluation/ui/RanglisteSeite.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/AuswertungsSeitenLayoutC.h"
#include "evaluation/DokumentPlattform.h"
#include "evaluation/EndstandFensterC.h"
#include "evaluation/RanglisteSeiteC.h"
#include "evaluation/TorschuetzenlisteC.h"
#include "evaluation/ui/AusgabeBefehle.h"
#include "evaluation/ui/AuswertungsSeitenLayout.h"
#include "evaluation/ui/TabellenEntscheidungDlg.h"
#include "foundation/Dienste.h"
#include "foundation/TolkC.h"
#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/ListViewBreiten.h"
#include "foundation/ui/MenueKurztasten.h"
#include "foundation/ui/ReportListe.h"
#include "foundation/ui/Zugaenglich.h"
#include "schedule/SpielplanFormC.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StatusBerichteC.h"

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
// The texts use Windows line ends, while a wxTextCtrl takes "\n" as its line break.
wxString MemoText(const std::string& s) {
  wxString t = W(s);
  t.Replace("\r\n", "\n");
  return t;
}
std::string T(const std::string& key, const std::string& vorgabe) { return SpielplanText(key, vorgabe); }

// Numbers above wxID_HIGHEST stay clear of the ids wxWidgets reserves for itself.
enum { idKopieren = wxID_HIGHEST + 310, idKopierenBeide };

// One page object serves one panel. The controls are children of the panel and are destroyed with
// it, while the menu belongs to the page. The handlers capture this object, so it has to live as
// long as the controls can send events.
class TRanglisteSeite : public ISpielplanSeite {
 public:
  TRanglisteSeite(wxPanel* seite, TSpielplanFensterC& zustand) : FSeite(seite), Z(zustand) {
    // The items get their texts when made: GTK keeps the Alt letter only of texts given then.
    wxArrayString kategorien;
    for (int i = 0; i < 2; ++i) {
      // The texts are remembered so that CaptionZuweisen touches only entries that really changed.
      FKategorieTexte[i] = KategorieText(i);
      kategorien.Add(FKategorieTexte[i]);
    }
    FKategorie = new wxRadioBox(seite, wxID_ANY, "Kategorie", wxDefaultPosition, wxDefaultSize, kategorien, 1,
                                wxRA_SPECIFY_COLS);
    FMeisterschaft = new wxCheckBox(seite, wxID_ANY, "&Meisterschaftswertung ohne Gastmannschaften");
    FLabel = new wxStaticText(seite, wxID_ANY, "&Auswertung:");
    FAuswahl = new wxChoice(seite, wxID_ANY);
    // Created in the order the Tab key reaches them: the list before its explanation, both before
    // the buttons.
    FListe = new TReportListe(seite);
    // The width of 50 is provisional; SpaltenEinrichten replaces it.
    for (int i = 0; i < RanglisteSpalten; ++i)
      FListe->SpalteHinzufuegen(W(RanglisteSpaltenTitel(i, false)), 50, i,
                                (i == 1 || i == 11) ? TSpaltenAusrichtung::Links : TSpaltenAusrichtung::Mitte);
    FMemo = new wxTextCtrl(seite, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    FEntscheidung = new wxButton(seite, wxID_ANY, "&Tabellenentscheidung (F9)");
    FStatus = new wxButton(seite, wxID_ANY, "Stat&us");
    FAusgabe = new wxButton(seite, wxID_ANY, "Rang&listenausgabe");
    // The captions are placeholders until CaptionZuweisen runs at the end of the setup. It finds
    // the HTML items by position, so items may not be inserted or moved without adapting it.
    FMenue = std::make_unique<wxMenu>();
    FMenue->Append(idKopieren, "x");
    FMenue->Append(idKopierenBeide, "y");
    FMenue->AppendSeparator();
    AusgabeEintragAnhaengen(FMenue.get(), TAusgabeArt::RanglisteHtml, 0, "z");
    AusgabeEintragAnhaengen(FMenue.get(), TAusgabeArt::RanglisteHtml, 1, "z");
    AusgabeEintragAnhaengen(FMenue.get(), TAusgabeArt::RanglisteHtml, 2, "z");
    // Runs at every click, so the output gets the category, tick and evaluation selected at that
    // moment, not those of the time the menu was built.
    AusgabeMenueVerbinden(FMenue.get(), [this] {
      TAusgabeAufruf a;
      a.Fenster = wxGetTopLevelParent(FSeite);
      a.Zustand = &Z;
      a.DamenS = DamenS();
      a.MeisterschaftHakenS = FMeisterschaft->GetValue();
      a.AuswertungCode = Code();
      return a;
    });
    // All controls and menu items have to exist by now, because this call sets the captions of
    // every one of them and the column widths.
    CaptionZuweisen();
    RanglisteBreitenVerfolgen(seite, FListe);

    FKategorie->Bind(wxEVT_RADIOBOX, Abgesichert([this](wxCommandEvent&) {
      // KategorieAnwenden moves the box itself and sets this flag meanwhile; such a change must
      // not start a second refresh.
      if (FSyncS) return;
      // The wanted category may be replaced by another, and KategorieAnwenden then moves the box
      // to the one stored. The selector depends on the category and the list on the selector,
      // hence this order.
      Z.GemeinsameAuswertungsKategorie = GemeinsameKategorie(FKategorie->GetSelection(), Z.Spielplan, Z.Mannschaften());
      KategorieAnwenden(Z.GemeinsameAuswertungsKategorie);
      AuswahlFuellen(false);
      ListeAktualisieren();
    }));
    // Both tabs' boxes show one state; the window recomputes the standings and the scorers.
    FMeisterschaft->Bind(wxEVT_CHECKBOX, Abgesichert([this](wxCommandEvent&) {
      // The shared state must be set before the refresh, since the recomputation reads it and not
      // the box. A window without the schedule view refreshes just this tab.
      Z.MeisterschaftswertungS = FMeisterschaft->GetValue();
      if (auto* ansicht = dynamic_cast<ISpielplanAnsicht*>(wxGetTopLevelParent(FSeite)))
        ansicht->AuswertungenAktualisieren(true, true);
      else
        Aktualisieren(true, true);
    }));
    FAuswahl->Bind(wxEVT_CHOICE, Abgesichert([this](wxCommandEvent&) {
      // Filling the selector changes its selection step by step; only a choice by the user
      // computes the list.
      if (!FAuswahlWirdGefuelltS) ListeAktualisieren();
    }));
    FEntscheidung->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { EntscheidungDialog(); }));
    FStatus->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) {
      // The report reads the tab as it stands now: the selector and the standings first.
      AuswahlFuellen(false);
      ListeAktualisieren();
      TRanglisteAnzeige a;
      a.DamenS = DamenS();
      a.Code = Code();
      if (a.Code >= 0) a.AuswertungName = FAuswahl->GetStringSelection().utf8_string();
      // Read after the list was refreshed, so the status belongs to the evaluation named in the
      // report.
      a.Status = FAuswertung ? FAuswertung->Status() : TAuswertungStatus::Keiner;
      a.Zeilen = FListe->Zeilenzahl();
      TextAnzeigen(StatusTitelText(TStatusSeite::Rangliste), StatusRanglisteText(a, Z.Spielplan, Z.Mannschaften()),
                   TTextAnzeigeArt::Information);
    }));
    FAusgabe->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) {
      // The menu opens at the button's lower edge, since its y position is the button's height.
      if (FAusgabe->IsEnabled()) FAusgabe->PopupMenu(FMenue.get(), 0, FAusgabe->GetSize().y);
    }));
    // A second handler on the same menu as the one from AusgabeMenueVerbinden. It takes only the
    // two copy ids and skips the rest, so that the HTML items still reach the other handler.
    FMenue->Bind(wxEVT_MENU, Abgesichert([this](wxCommandEvent& ev) {
      if (ev.GetId() != idKopieren && ev.GetId() != idKopierenBeide) {
        ev.Skip();
        return;
      }
      Kopieren(ev.GetId() == idKopierenBeide);
    }));
    FListe->BeiAuswahl = [this]() { ZeileGewaehlt(); };
    FListe->BeiKontextmenue = [this](int, wxPoint pos) {
      if (FAusgabe->IsEnabled()) FListe->PopupMenu(FMenue.get(), pos);
    };
    FListe->BeiTaste = [this](wxKeyEvent& ev) {
      // Ctrl+C copies the category shown, Ctrl+Shift+C both. Alt is excluded because AltGr can
      // arrive as Ctrl+Alt.
      if (ev.GetKeyCode() == 'C' && ev.ControlDown() && !ev.AltDown()) {
        if (FAusgabe->IsEnabled())
          Abgesichert([this, &ev]() { Kopieren(ev.ShiftDown()); })();
        else
          // The copy is not offered for an evaluation without rows; the key still says why.
          TolkOutput(KeineEintraegeText());
        return true;
      }
      return false;
    };
  }

  void CaptionZuweisen() override {
    // Sets all captions from the current language. It may run again at any time after the setup,
    // because it replaces texts and creates nothing.
    FKategorie->SetLabel(W(T("cSpT3Rg1Caption", "Kategorie")));
    for (int i = 0; i < 2; ++i)
      if (KategorieText(i) != FKategorieTexte[i]) {
        FKategorieTexte[i] = KategorieText(i);
        RadioEintragSetzen(FKategorie, static_cast<unsigned>(i), FKategorieTexte[i]);
      }
    FMeisterschaft->SetLabel(W(T("cSpWertungMeisterschaftCaption", "&Meisterschaftswertung ohne Gastmannschaften")));
    FLabel->SetLabel(W(T("cSpT3Lbl1Caption", "&Auswertung:")));
    FEntscheidung->SetLabel(W(T("cSpT3BtnEntscheidungCaption", "&Tabellenentscheidung (F9)")));
    FStatus->SetLabel(W(T("cSpStatusButtonCaption", "Stat&us")));
    HinweisSetzen(FStatus, W(T("cSpT3StatusButtonHint",
                               "Zeigt und erkl\xC3\xA4rt den Status der aktuell gew\xC3\xA4hlten Ranglistenauswertung.")));
    HinweisSetzen(FMeisterschaft, W(T("cSpWertungMeisterschaftHint", MeisterschaftHinweisVorgabe)));
    FAusgabe->SetLabel(W(T("cSpT3BtnAusgabeCaption", "Rang&listenausgabe")));
    FAusgabe->SetToolTip(W(T("cSpT3BtnAusgabeHint", "Rangliste kopieren oder als HTML-Datei speichern und drucken")));
    ZugaenglichenNamenSetzen(FMemo, W(T("cSpT3MemoHint", "Erkl\xC3\xA4rung zur markierten Mannschaft, Legende und Hinweise")));
    ZugaenglichenNamenSetzen(FListe, W(T("cSpTab3Caption", "Rangliste")));
    // The key names are only part of the caption here; the list's key handler carries out the
    // copy.
    FMenue->SetLabel(idKopieren, MenueEintrag(W(T("cSpT3PuAktuelleAuswertungKopierenCaption",
                                                  "&Aktuelle Auswertung kopieren")), "Ctrl+C"));
    FMenue->SetLabel(idKopierenBeide,
                     MenueEintrag(W(T("cSpT3PuBeideKategorienKopierenCaption",
                                      "&Herren und Damen dieser Auswertung kopieren")), "Ctrl+Shift+C"));
    // Positions 0 and 1 are the copy items and 2 is the separator, so the three HTML items are 3,
    // 4 and 5.
    const std::vector<wxMenuItem*> items(FMenue->GetMenuItems().begin(), FMenue->GetMenuItems().end());
    items[3]->SetItemLabel(W(T("cSpT3PuAktuelleAuswertungHtmlCaption", "Aktuelle Auswertung als HT&ML speichern...")));
    items[4]->SetItemLabel(
        W(T("cSpT3PuBeideKategorienHtmlCaption", "Herren und Damen dieser Auswertung als H&TML speichern...")));
    items[5]->SetItemLabel(W(T("cSpT3PuVollstaendigerBerichtHtmlCaption",
                               "&Vollst\xC3\xA4ndigen Ranglistenbericht als HTML speichern...")));
    // The column titles have just changed language, and the widths are measured from them.
    SpaltenEinrichten();
  }

  // The preselection runs the first time the tab is shown after the schedule was created, cleared
  // or reloaded: the window's first-display flag is caught whenever the page hears of a change.
  void Anzeigen(bool) override {
    ErsteAnzeigeMerken();
    KategorieAnwenden(Z.GemeinsameAuswertungsKategorie);
    AuswahlFuellen(false);
    if (FErsteS) {
      // The entries must have been filled for the current category first, since the preselection
      // chooses among them. A code that is not in the list leaves the selection as it is.
      const int32_t code = StandardAuswertung(FEintraege, DamenS(), Z.Spielplan, Z.Mannschaften());
      CodeWaehlen(code);
    }
    ListeAktualisieren();
    // Focus comes last, when the list already has its rows and a selected one.
    FListe->SetFocus();
  }

  void Aktualisieren(bool aktivS, bool auswahlS) override {
    ErsteAnzeigeMerken();
    MeisterschaftZeigen();
    // For a tab that is not shown the selector computes its words itself, because
    // ListeAktualisieren, which would otherwise write them, does not run.
    if (auswahlS || FAuswahl->IsEmpty()) AuswahlFuellen(!aktivS);
    if (aktivS) ListeAktualisieren();
    else {
      // An inactive tab drops its results, since they belong to older data. The evaluation goes
      // before the window data to which it was given a pointer.
      FAuswertung.reset();
      FFenster.reset();
      FErklaerungen.clear();
      FListe->AlleZeilenLoeschen();
    }
  }

  void KategorieAnwenden(int kategorie) override {
    ErsteAnzeigeMerken();
    const int k = GemeinsameKategorie(kategorie, Z.Spielplan, Z.Mannschaften());
    // The category stored is the one that GemeinsameKategorie returned, not necessarily the one
    // asked for, so the box and the shared state agree.
    Z.GemeinsameAuswertungsKategorie = k;
    if (FKategorie->GetSelection() != k) {
      // Marks the change as the page's own, so the box's handler does not refresh a second time.
      FSyncS = true;
      FKategorie->SetSelection(k);
      FSyncS = false;
    }
    MeisterschaftZeigen();
  }

  void Anordnen(int breite, int hoehe) override {
    // Works in three steps: measure every control in the current font, let RanglisteTabAnordnen
    // compute the rectangles, then place the controls.
    const wxFont font = FSeite->GetFont();
    const TWxTextMesser messer(font);
    const int scroll = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, FSeite), 0);
    TRanglisteTabMasse m;
    m.Breite = breite;
    m.Hoehe = hoehe;
    // Each size is raised to the toolkit's best size already here. SeitenControlSetzen enlarges a
    // control to that size anyway, and without room reserved for it the control would run into its
    // neighbour.
    m.KategorieBreite = std::max(::RadioGroupBreite(FKategorie, KategorieMindestbreite), FKategorie->GetBestSize().x);
    m.KategorieHoehe = std::max(::RadioGroupHoehe(FKategorie, KategorieMindesthoehe), FKategorie->GetBestSize().y);
    m.MeisterschaftSichtbarS = FMeisterschaft->IsShown();
    m.MeisterschaftBreite = std::max(CheckBoxBreite(FMeisterschaft), FMeisterschaft->GetBestSize().x);
    // Measured in its own font: the toolkit's natural size may still be that of the font before.
    m.CheckHoehe = std::max(ControlHoehe(FMeisterschaft->GetFont(), FMeisterschaft), FMeisterschaft->GetBestSize().y);
    // The added "M" leaves some air after the caption.
    m.LabelBreite = std::max(TextBreite(font, FLabel->GetLabelText() + "M"), FLabel->GetBestSize().x);
    m.LabelHoehe = std::max(ControlHoehe(messer, TControlArt::Sonstige), FLabel->GetBestSize().y);
    m.AuswahlBreite = std::max(ComboBoxBreite(FAuswahl, AuswahlMindestbreite(messer, scroll)), FAuswahl->GetBestSize().x);
    // The selector is as high as the buttons beside it, and no control lower than the toolkit allows.
    m.KnopfHoehe = std::max({ControlHoehe(messer, TControlArt::Button), FEntscheidung->GetBestSize().y,
                             FAuswahl->GetBestSize().y});
    // Measured by the caption, but no button narrower than the toolkit draws it.
    const auto knopf = [&font](wxButton* b) { return std::max(ButtonBreite(font, b->GetLabel()), b->GetBestSize().x); };
    m.EntscheidungBreite = knopf(FEntscheidung);
    m.StatusBreite = knopf(FStatus);
    m.AusgabeBreite = knopf(FAusgabe);
    // The list is measured at 12 rows and at 3 rows as its minimum, the text below it at a minimum
    // of three edit lines.
    m.ListeHoehe12 = ListViewHoehe(FListe, 12);
    m.MemoMindesthoehe = 3 * ControlHoehe(messer, TControlArt::Edit);
    m.ListeMindesthoehe = ListViewHoehe(FListe, 3);
    const TRanglisteTabLayout l = RanglisteTabAnordnen(m);
    SeitenControlSetzen(FKategorie, l.Kategorie);
    SeitenControlSetzen(FMeisterschaft, l.Meisterschaft);
    SeitenControlSetzen(FLabel, l.Label);
    SeitenControlSetzen(FAuswahl, l.Auswahl);
    SeitenControlSetzen(FEntscheidung, l.Entscheidung);
    SeitenControlSetzen(FStatus, l.Status);
    SeitenControlSetzen(FAusgabe, l.Ausgabe);
    FListe->SetSize(l.Liste.Links, l.Liste.Oben, l.Liste.Breite, l.Liste.Hoehe);
    FMemo->SetSize(l.Memo.Links, l.Memo.Oben, l.Memo.Breite, l.Memo.Hoehe);
    // Needed after every resize, because the team column takes what the list's new width leaves
    // over.
    SpaltenEinrichten();
  }

  void F9() override {
    // The key obeys the same condition as the button and does nothing while that is disabled.
    if (FEntscheidung->IsEnabled()) EntscheidungDialog();
  }

 private:
  static wxString KategorieText(int i) {
    return W(KategorieEintraege("cSpT3Rg1Items")[static_cast<std::size_t>(i)]);
  }
  void ErsteAnzeigeMerken() {
    // Only ever sets the flag. The window may clear its own flag before this tab is shown, and the
    // page must still remember it; ListeAktualisieren takes it back.
    if (Z.ErsteT3AnzeigeS) FErsteS = true;
  }
  // The radio box lists men at 0 and women at 1.
  bool DamenS() const { return FKategorie->GetSelection() == 1; }
  bool MeisterschaftAktiv(bool damenS) const {
    // The tick counts only in a category that has guest teams, so it can be set and still have no
    // effect for the other category.
    return Z.MeisterschaftswertungS && KategorieHatGastmannschaften(Z.Mannschaften(), damenS);
  }
  // Gives -1 without a selection or for an index outside FEintraege. It relies on the selector and
  // FEintraege having the same order.
  int32_t Code() const {
    const int i = FAuswahl->GetSelection();
    return i >= 0 && i < static_cast<int>(FEintraege.size()) ? FEintraege[static_cast<std::size_t>(i)].Code : -1;
  }
  void CodeWaehlen(int32_t code) {
    // When no entry has the code, the selection stays where it was.
    for (std::size_t i = 0; i < FEintraege.size(); ++i)
      if (FEintraege[i].Code == code) FAuswahl->SetSelection(static_cast<int>(i));
  }

  // The box shows the state last clicked on this tab or the scorer tab.
  void MeisterschaftZeigen() {
    if (FMeisterschaft->GetValue() != Z.MeisterschaftswertungS) FMeisterschaft->SetValue(Z.MeisterschaftswertungS);
    // Without guest teams in the category the box is hidden, but its stored state is kept for the
    // other category.
    const bool zeigen = KategorieHatGastmannschaften(Z.Mannschaften(), DamenS());
    if (FMeisterschaft->IsShown() != zeigen) {
      FMeisterschaft->Show(zeigen);
      FSeite->SendSizeEvent();  // the window lays the page out again
    }
  }

  // Refills the selector, keeping the selected code. The preselection reads the words of the
  // selector's own rule; the entries show each evaluation's word as its computation gives it, so a
  // screen reader reads every entry as it will be. berechnenS false: the caller computes the list
  // right afterwards, which writes those words (ListeAktualisieren).
  void AuswahlFuellen(bool berechnenS) {
    // Has to be read before FEintraege is replaced, since Code looks the selection up there.
    const int32_t alt = Code();
    FAuswahlWirdGefuelltS = true;
    FEintraege = AuswahlEintraege(DamenS(), MeisterschaftAktiv(DamenS()), Z.Spielplan, Z.Mannschaften());
    // Only the shown texts may come from the computed entries; FEintraege keeps those of the
    // selector's rule, which the preselection reads.
    std::vector<TAuswahlEintrag> texte = FEintraege;
    if (berechnenS) {
      TEndstandFensterDaten fenster(Z.StartPlatzCache(), Z.Spielplan, Z.Mannschaften(), Z.Hallen());
      texte = AuswahlEintraegeBerechnet(DamenS(), MeisterschaftAktiv(DamenS()), Z.Spielplan, Z.Mannschaften(), &fenster);
    }
    FAuswahl->Freeze();
    FAuswahl->Clear();
    for (const TAuswahlEintrag& e : texte) FAuswahl->Append(W(e.Text));
    // The first entry is the fallback: if the earlier code is no longer offered, CodeWaehlen finds
    // nothing and position 0 remains.
    FAuswahl->SetSelection(0);
    CodeWaehlen(alt);
    FAuswahl->Thaw();
    FAuswahlWirdGefuelltS = false;
  }

  // Rewrites the entries whose text changed, keeping the selection and running no handler.
  void EintragTexteSetzen(const std::vector<TAuswahlEintrag>& eintraege) {
    // Replacing an entry's text can disturb the selection, so it is remembered and set again at
    // the end. The flag silences the change handler during that time.
    const int sel = FAuswahl->GetSelection();
    FAuswahlWirdGefuelltS = true;
    // Stops at the shorter of the two lists, so a different number of entries cannot lead outside
    // the selector.
    for (std::size_t i = 0; i < eintraege.size() && i < FAuswahl->GetCount(); ++i)
      if (FAuswahl->GetString(static_cast<unsigned>(i)) != W(eintraege[i].Text))
        FAuswahl->SetString(static_cast<unsigned>(i), W(eintraege[i].Text));
    FAuswahl->SetSelection(sel);
    FAuswahlWirdGefuelltS = false;
  }

  // Computes the selected evaluation and fills the list; the selected team stays selected.
  void ListeAktualisieren() {
    MeisterschaftZeigen();
    FMemo->Show(!Z.Spielplan.GetListe().empty());
    // An empty selector is filled first, and a missing selection becomes the first entry, because
    // the code below uses the selection as an index.
    if (FAuswahl->IsEmpty()) AuswahlFuellen(false);
    if (FAuswahl->GetSelection() < 0) FAuswahl->SetSelection(0);
    int32_t team = Z.LetzteT3MannschaftId;
    const int alt = FListe->Auswahl();
    // The team of the selected row wins over the one last remembered. Rows store the id plus one:
    // id 4 is stored as 5, and 0 stands for no team, which gives -1 here and is passed over.
    if (alt >= 0 && FListe->Daten(alt) - 1 >= 0) team = static_cast<int32_t>(FListe->Daten(alt) - 1);
    // The first display starts at the top row, so no team is looked for. The flag is used up only
    // while this tab is the active one; a refresh in the background leaves it for the real first
    // display.
    if (Z.AktiveSeite() == SeiteRangliste && FErsteS) {
      team = -1;
      FErsteS = false;
    }
    const bool damen = DamenS();
    FFenster = std::make_unique<TEndstandFensterDaten>(Z.StartPlatzCache(), Z.Spielplan, Z.Mannschaften(), Z.Hallen());
    FAuswertung = std::make_unique<TRanglisteAuswertung>(Z.Spielplan, Z.Mannschaften(), Code(), damen,
                                                         MeisterschaftAktiv(damen), FFenster.get());
    TRanglisteAuswertung& a = *FAuswertung;
    const bool moeglich = a.EntscheidungMoeglich();
    // The selected entry shows the status of the run just computed, and every other entry the
    // status its own computation gives now (a stored decision may have changed it).
    const int sel = FAuswahl->GetSelection();
    // The status goes into the entry that was computed, so the entry, its caption and the list
    // describe the same run.
    FEintraege[static_cast<std::size_t>(sel)].Status = a.Status();
    std::vector<TAuswahlEintrag> berechnet =
        AuswahlEintraegeBerechnet(damen, MeisterschaftAktiv(damen), Z.Spielplan, Z.Mannschaften(), FFenster.get());
    berechnet[static_cast<std::size_t>(sel)].Text = AuswahlEintragText(a.Code(), a.Status());
    EintragTexteSetzen(berechnet);
    FHinweise = a.Hinweise();

    // Emptying and filling the list can report selections. Until the flag is cleared ZeileGewaehlt
    // ignores them, otherwise a passing selection would overwrite the remembered team.
    FWirdGefuelltS = true;
    FListe->Freeze();
    FListe->AlleZeilenLoeschen();
    FErklaerungen.clear();
    int ziel = -1;
    if (a.HatSpiele())
      for (int i = 0; i < a.Zeilenzahl(); ++i) {
        std::vector<wxString> texte;
        for (const std::string& t : a.ZeilenTexte(i)) texte.push_back(W(t));
        const int32_t id = a.Lauf().Zeilen()[static_cast<std::size_t>(i)].Id;
        // The stored value is the id plus one, which keeps 0 free for "no team". Each reader of
        // Daten subtracts the one again.
        FListe->ZeileHinzufuegen(texte, static_cast<intptr_t>(id) + 1);
        // One explanation per row in the same order, so the row number is also the index into
        // FErklaerungen.
        FErklaerungen.push_back(a.MannschaftInfoText(i, FHinweise));
        // The first matching row is taken. With team at -1, or a team that is not in this ranking,
        // the first row is selected below.
        if (id == team && ziel < 0) ziel = i;
      }
    if (FListe->Zeilenzahl() > 0) {
      if (ziel < 0) ziel = 0;
      FListe->AuswahlSetzen(ziel);
      FListe->ZeileZeigen(ziel);
      // Stored by hand, as the selection handler is still switched off.
      if (FListe->Daten(ziel) - 1 >= 0) Z.LetzteT3MannschaftId = static_cast<int32_t>(FListe->Daten(ziel) - 1);
    }
    SpaltenEinrichten();
    FListe->Thaw();
    FWirdGefuelltS = false;
    FEntscheidung->Enable(moeglich);
    // Makes up for the selection reports held back during filling and puts the right text into the
    // memo. It has to follow the clearing of the flag, or it would return at once.
    ZeileGewaehlt();
    // This button's state also decides whether the list's context menu and the copy keys work, so
    // an empty ranking locks all three.
    FAusgabe->Enable(FListe->Zeilenzahl() > 0);
  }

  void ZeileGewaehlt() {
    if (FWirdGefuelltS) return;
    const int z = FListe->Auswahl();
    // Without a selected row the memo shows the notes of the evaluation. With one it shows that
    // row's explanation, or the legend when the explanation is empty.
    if (z < 0) {
      FMemo->ChangeValue(MemoText(FHinweise));
      return;
    }
    if (FListe->Daten(z) - 1 >= 0) Z.LetzteT3MannschaftId = static_cast<int32_t>(FListe->Daten(z) - 1);
    const std::string& t = z < static_cast<int>(FErklaerungen.size()) ? FErklaerungen[static_cast<std::size_t>(z)]
                                                                      : std::string();
    FMemo->ChangeValue(MemoText(t.empty() ? RanglisteLegendeText() : t));
  }

  void SpaltenEinrichten() {
    // Nothing can be measured before all columns exist.
    if (FListe->Spaltenzahl() < RanglisteSpalten) return;
    const int32_t code = Code();
    // The two statistics, best attack and best defence, hide columns 3, 4, 5, 9 and 10 by a width
    // of 0 and widen column 8 for a decimal number.
    const bool st = code == awBesteOffensive || code == awBesteDefensive;
    std::vector<int> b(RanglisteSpalten, 0);
    // A column is as wide as the wider of its title and a sample text, plus a margin.
    auto mess = [this](int spalte, const wxString& probe, int rand) {
      return std::max(FListe->GetTextExtent(FListe->SpaltenTitel(spalte)).x, FListe->GetTextExtent(probe).x) + rand;
    };
    // The titles have to be set before measuring, because mess reads them back from the list.
    for (int i = 0; i < RanglisteSpalten; ++i) FListe->SpaltenTitelSetzen(i, W(RanglisteSpaltenTitel(i, st)));
    b[0] = mess(0, "99", 10);
    for (int i : {2, 6, 7}) b[i] = mess(i, "MM", 10);
    for (int i : {3, 4, 5}) b[i] = st ? 0 : mess(i, "MM", 10);
    b[8] = st ? mess(8, W("99" + Dezimaltrenner() + "99"), 12) : mess(8, "-99", 10);
    b[9] = st ? 0 : mess(9, "MMM", 10);
    b[10] = st ? 0 : mess(10, "-99", 10);
    b[11] = std::clamp(mess(11, st ? W(AuswertungStatusWort(TAuswertungStatus::Statistik)) : "PL/FW", 14), 96, 130);
    // Leaves room for a scroll bar and 6 more, so that the columns do not need horizontal
    // scrolling once rows fill the list. The lower bound of 420 keeps very narrow windows
    // readable.
    const int verfuegbar =
        std::max(FListe->ClientBreite() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, FListe) - 6, 420);
    int summe = b[0];
    for (int i = 2; i <= 10; ++i) summe += b[i];
    // Columns 1 and 11 share what the others leave. With 677 available, 450 used and column 11 at
    // 100, the rest is 227 and column 1 would get 127; it is raised to 130 and column 11 falls to
    // 97. With a rest at its minimum of 180, column 11 ends at 50.
    const int rest = std::max(verfuegbar - summe, 180);
    b[1] = rest - b[11];
    if (b[1] < 130) {
      b[1] = 130;
      b[11] = std::max(rest - 130, 50);
    }
    for (int i = 0; i < RanglisteSpalten; ++i) FListe->SpaltenBreiteSetzen(i, b[static_cast<std::size_t>(i)]);
    // The two layouts have separate names, so widths belonging to the statistics, with their
    // hidden columns, do not reach the normal table.
    ListViewBreitenLaden(FListe, st ? "RanglisteStatistik" : "RanglisteStandard", false);
  }

  static std::string KeineEintraegeText() {
    return T("cSpT3KopierenKeineEintraegeText",
             "F\xC3\xBCr die gew\xC3\xA4hlte Auswertung sind noch keine Ranglisteneintr\xC3\xA4ge vorhanden.");
  }

  // The table of the selected evaluation for one or both categories as text on the clipboard.
  void Kopieren(bool beideS) {
    // The rows are computed anew for each category and not read from the list, which holds just
    // one. Titles and visible columns do come from the list.
    const int32_t code = Code();
    std::vector<TKopierKategorie> kategorien;
    const std::vector<bool> welche = beideS ? std::vector<bool>{false, true} : std::vector<bool>{DamenS()};
    for (bool damen : welche) {
      // A category without teams is left out altogether, while one with teams but no matches stays
      // in with no rows.
      if (Z.Mannschaften().Count(damen) == 0) continue;
      TEndstandFensterDaten fenster(Z.StartPlatzCache(), Z.Spielplan, Z.Mannschaften(), Z.Hallen());
      TRanglisteAuswertung a(Z.Spielplan, Z.Mannschaften(), code, damen, MeisterschaftAktiv(damen), &fenster);
      TKopierKategorie k;
      k.DamenS = damen;
      if (a.HatSpiele())
        for (int i = 0; i < a.Zeilenzahl(); ++i) k.Zeilen.push_back(a.ZeilenTexte(i));
      kategorien.push_back(std::move(k));
    }
    std::vector<std::string> titel;
    std::vector<bool> sichtbar;
    for (int i = 0; i < RanglisteSpalten; ++i) {
      titel.push_back(FListe->SpaltenTitel(i).utf8_string());
      // A column of width 0 counts as hidden, so the copied table follows the column choice of
      // SpaltenEinrichten.
      sichtbar.push_back(FListe->SpaltenBreite(i) > 0);
    }
    // With one category both ends are the same; with two, it is enough that the championship
    // ranking applies to either men or women.
    const bool erste = !welche.empty() && MeisterschaftAktiv(welche.front());
    const bool letzte = !welche.empty() && MeisterschaftAktiv(welche.back());
    const std::string text = RanglisteKopierText(kategorien, beideS, erste || letzte, titel, sichtbar);
    // No text means there was nothing to copy, which is information and not an error. The
    // clipboard keeps what it had.
    if (text.empty()) {
      const std::string m = KeineEintraegeText();
      TolkOutput(m);
      Meldung(m, TMeldungArt::Information);
      return;
    }
    if (!ZwischenablageSetzen(text)) {
      const std::string m =
          T("cSpT3KopierenFehlerText", "Die Rangliste konnte nicht in die Zwischenablage kopiert werden.");
      TolkOutput(m);
      Meldung(m, TMeldungArt::Fehler);
      return;
    }
    const std::string m =
        beideS ? T("cSpT3BeideKopiertText",
                   "Die gew\xC3\xA4hlte Auswertung f\xC3\xBCr Herren und Damen wurde in die Zwischenablage kopiert. Die "
                   "Tabelle kann in ein Tabellenprogramm eingef\xC3\xBCgt werden.")
               : T("cSpT3AktuelleAuswertungKopiertText",
                   "Die aktuell angezeigte Rangliste wurde in die Zwischenablage kopiert. Die Tabelle kann in ein "
                   "Tabellenprogramm eingef\xC3\xBCgt werden.");
    TolkOutput(m);
    Meldung(m, TMeldungArt::Information);
  }

  void EntscheidungDialog() {
    if (!FAuswertung || Code() < 0) return;
    TRanglisteAuswertung& a = *FAuswertung;
    const int32_t code = a.Code();
    // Finds out whether this category plays group matches, which decides below whether the
    // preliminary round has one common table.
    bool gruppen = false;
    for (const TSpielRec& s : Z.Spielplan.GetListe())
      if (s.Runde == rtGruppenspiele && a.Lauf().SpielDerKategorie(s)) gruppen = true;
    // Decisions belong to the evaluations listed here. The preliminary round drops out as soon as
    // its category has group matches, for then the groups are ranked separately.
    if (!(code == awVorrunde || code == awGruppe1 || code == awGruppe2 || code == awZwischenrunde ||
          code == awEndstand) ||
        (code == awVorrunde && gruppen)) {
      const std::string m = T("cSpT3EntscheidungNichtMoeglichText",
                              "In dieser Auswertung ist keine Tabellenentscheidung vorgesehen.");
      TolkOutput(m);
      Meldung(m, TMeldungArt::Information);
      return;
    }
    // A ranking of fewer than two teams has no pair to decide, so the call ends without a message.
    if (FListe->Zeilenzahl() < 2) return;
    std::vector<TEntscheidungsPaar> paare = EntscheidungsPaare(a);
    if (paare.empty()) {
      const std::string m = T("cSpT3EntscheidungKeinePaareText",
                              "Aktuell gibt es f\xC3\xBCr diese Auswertung keine offene Tabellenentscheidung und keine "
                              "gespeicherte Entscheidung/Gleichwertung zum \xC3\x84ndern oder L\xC3\xB6schen.");
      TolkOutput(m);
      Meldung(m, TMeldungArt::Information);
      return;
    }
    // The selected row's team takes precedence over the remembered one, as in ListeAktualisieren.
    int32_t bevorzugt = Z.LetzteT3MannschaftId;
    const int z = FListe->Auswahl();
    if (z >= 0 && FListe->Daten(z) - 1 >= 0) bevorzugt = static_cast<int32_t>(FListe->Daten(z) - 1);
    const bool liga = a.Lauf().IstReineLiga();
    std::string gesprochen;
    {
      // The block ends the dialog's life before the page is rebuilt.
      TTabellenEntscheidungDlg dlg(wxGetTopLevelParent(FSeite), Z.Spielplan, a.DamenS(), liga, std::move(paare),
                                   bevorzugt);
      gesprochen = dlg.Ausfuehren();
    }
    // An empty text means there is nothing to report, and the page stays as it is.
    if (gesprochen.empty()) return;
    Z.LetzteT3MannschaftId = bevorzugt;
    // The cached start places may rest on the decision just changed. They have to go before the
    // list is computed, since that computation is handed the cache.
    Z.StartPlatzCache().Leeren();
    // This replaces the evaluation that "a" refers to, so "a" must not be used after it.
    ListeAktualisieren();
    if (auto* ansicht = dynamic_cast<ISpielplanAnsicht*>(wxGetTopLevelParent(FSeite))) ansicht->ZustandZeigen();
    TolkOutput(gesprochen);
  }

  wxPanel* FSeite;
  // The state is held by reference and has to outlive the page.
  TSpielplanFensterC& Z;
  wxRadioBox* FKategorie;
  wxString FKategorieTexte[2];
  wxCheckBox* FMeisterschaft;
  wxStaticText* FLabel;
  wxChoice* FAuswahl;
  wxButton *FEntscheidung, *FStatus, *FAusgabe;
  wxTextCtrl* FMemo;
  TReportListe* FListe;
  std::unique_ptr<wxMenu> FMenue;
  // Parallel to the selector: entry i belongs to position i.
  std::vector<TAuswahlEintrag> FEintraege;
  // The run that filled the list and each row's explanation, kept beside the list.
  std::unique_ptr<TEndstandFensterDaten> FFenster;
  std::unique_ptr<TRanglisteAuswertung> FAuswertung;
  // Parallel to the rows of FListe; both are emptied and filled together.
  std::vector<std::string> FErklaerungen;
  std::string FHinweise;
  // FErsteS starts true, so the very first display makes the preselection even if the window's
  // flag was never seen.
  bool FSyncS = false, FAuswahlWirdGefuelltS = false, FWirdGefuelltS = false, FErsteS = true;

 public:
  // The pointers and the copy function refer to this page and its controls, so the result may be
  // used only while both exist.
  TRanglisteSteuerelemente Steuerelemente() {
    return {FKategorie, FMeisterschaft, FAuswahl, FEntscheidung, FStatus,
            FAusgabe,   FMemo,          FListe,   FMenue.get(),  [this](bool beideS) { Kopieren(beideS); }};
  }
};

}  // namespace

TRanglisteSteuerelemente RanglisteSteuerelemente(ISpielplanSeite* seite) {
  // A null page or one of another kind gives an empty result, so a caller has to check the
  // pointers before using them.
  if (auto* r = dynamic_cast<TRanglisteSeite*>(seite)) return r->Steuerelemente();
  return {};
}

// The caller owns the page and has to keep both the panel and the state alive while it uses it.
std::unique_ptr<ISpielplanSeite> RanglisteSeiteNeu(wxPanel* seite, TSpielplanFensterC& zustand) {
  return std::make_unique<TRanglisteSeite>(seite, zustand);
}
