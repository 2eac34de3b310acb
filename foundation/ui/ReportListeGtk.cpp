// The report list over GTK's tree view (wxDataViewListCtrl).
#include "foundation/ui/ReportListe.h"

#if !defined(__WXMSW__)
#include <gtk/gtk.h>

#include <algorithm>

#include "foundation/ui/Zugaenglich.h"

struct TReportListe::TPlattform {
  wxTimer Ruhe;  // the width change has settled when no further change came for a moment
};

namespace {

GtkTreeViewColumn* GtkSpalte(const wxDataViewColumn* spalte) {
  return spalte ? GTK_TREE_VIEW_COLUMN(spalte->GetGtkHandle()) : nullptr;
}

// A dragged column gets a new fixed width; the list's own changes are ignored.
void FesteBreiteGeaendert(GObject*, GParamSpec*, gpointer daten);

// Shift+Tab from the list itself would stop on its column headers (GTK gives clickable headers a
// focus stop of their own): Tab and Shift+Tab move between controls only, so from the list the
// focus goes on to the control before it. The headers stay reachable by the list's own keys.
gboolean KopfUeberspringen(GtkWidget* baum, GtkDirectionType richtung, gpointer) {
  if (richtung != GTK_DIR_TAB_BACKWARD || !gtk_widget_has_focus(baum)) return FALSE;
  g_signal_stop_emission_by_name(baum, "focus");
  return FALSE;
}

}  // namespace

struct TReportListeZugriff {
  static void BreiteGeaendert(TReportListe* liste) {
    if (!liste->FEigeneAenderungS) liste->FP->Ruhe.StartOnce(300);
  }
};

namespace {
void FesteBreiteGeaendert(GObject*, GParamSpec*, gpointer daten) {
  TReportListeZugriff::BreiteGeaendert(static_cast<TReportListe*>(daten));
}
}  // namespace

TReportListe::TReportListe(wxWindow* eltern, wxWindowID id, bool mehrfachAuswahlS)
    : wxDataViewListCtrl(eltern, id, wxDefaultPosition, wxDefaultSize,
                         (mehrfachAuswahlS ? wxDV_MULTIPLE : wxDV_SINGLE) | wxDV_ROW_LINES),
      FP(std::make_unique<TPlattform>()) {
  FP->Ruhe.SetOwner(this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SpaltenbreitenGeaendert(); }, FP->Ruhe.GetId());
  Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) {
    if (BeiAuswahl && !FEigeneAenderungS) Melden(BeiAuswahl);
  });
  Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent& ev) {
    const int zeile = ItemToRow(ev.GetItem());
    if (BeiAktivierung && zeile >= 0) Melden([&] { BeiAktivierung(zeile); });
  });
  Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [this](wxDataViewEvent& ev) {
    if (!BeiKontextmenue) return;
    const int zeile = ev.GetItem().IsOk() ? ItemToRow(ev.GetItem()) : -1;
    const wxPoint pos = ev.GetPosition() == wxDefaultPosition ? ScreenToClient(wxGetMousePosition()) : ev.GetPosition();
    Melden([&] { BeiKontextmenue(zeile, pos); });
  });
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& ev) {
    bool verbraucht = false;
    if (BeiTaste) Melden([&] { verbraucht = BeiTaste(ev); });
    if (verbraucht) return;
    // Enter activates the focused row here, before a dialog could take it for its default button.
    if ((ev.GetKeyCode() == WXK_RETURN || ev.GetKeyCode() == WXK_NUMPAD_ENTER) && ev.GetModifiers() == wxMOD_NONE &&
        BeiAktivierung && FokusZeile() >= 0) {
      const int zeile = FokusZeile();
      Melden([&] { BeiAktivierung(zeile); });
      return;
    }
    if ((ev.GetKeyCode() == WXK_MENU && ev.GetModifiers() == wxMOD_NONE) ||
        (ev.GetKeyCode() == WXK_F10 && ev.GetModifiers() == wxMOD_SHIFT)) {
      TastenKontextmenue();
      return;
    }
    ev.Skip();
  });
  if (wxStaticText* label = BeschriftungVon(this)) ZugaenglichBeschriften(this, label);
  g_signal_connect(GtkGetTreeView(), "focus", G_CALLBACK(KopfUeberspringen), nullptr);
}

TReportListe::~TReportListe() {
  FP->Ruhe.Stop();
  for (unsigned i = 0; i < GetColumnCount(); ++i)
    if (GtkTreeViewColumn* s = GtkSpalte(GetColumn(i))) g_signal_handlers_disconnect_by_data(s, this);
}

int TReportListe::SpalteHinzufuegen(const wxString& titel, int breite, int tag, TSpaltenAusrichtung ausrichtung) {
  FEigeneAenderungS = true;
  const wxAlignment waagrecht = ausrichtung == TSpaltenAusrichtung::Mitte    ? wxALIGN_CENTER_HORIZONTAL
                                : ausrichtung == TSpaltenAusrichtung::Rechts ? wxALIGN_RIGHT
                                                                              : wxALIGN_LEFT;
  // The column places the caption, the renderer the cells; both get the place, so the cells never
  // depend on the renderer taking it over from its column.
  wxDataViewColumn* spalte = AppendTextColumn(titel, wxDATAVIEW_CELL_INERT, breite > 0 ? breite : 80, waagrecht,
                                              wxDATAVIEW_COL_RESIZABLE);
  spalte->GetRenderer()->SetAlignment(waagrecht | wxALIGN_CENTER_VERTICAL);
  spalte->SetHidden(breite <= 0);
  FSpalten.push_back(TSpalte{tag, breite > 0 ? breite : 80});
  if (GtkTreeViewColumn* s = GtkSpalte(spalte)) {
    if (FMindestbreite > 0) gtk_tree_view_column_set_min_width(s, FMindestbreite);
    g_signal_connect(s, "notify::fixed-width", G_CALLBACK(FesteBreiteGeaendert), this);
  }
  FEigeneAenderungS = false;
  return static_cast<int>(FSpalten.size()) - 1;
}

int TReportListe::Spaltenzahl() const { return static_cast<int>(FSpalten.size()); }

TSpaltenAusrichtung TReportListe::SpaltenAusrichtung(int spalte) const {
  if (spalte < 0 || spalte >= Spaltenzahl()) return TSpaltenAusrichtung::Links;
  GtkTreeViewColumn* s = GtkSpalte(GetColumn(static_cast<unsigned>(spalte)));
  GList* zellen = s ? gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(s)) : nullptr;
  gfloat x = 0;
  if (zellen) g_object_get(zellen->data, "xalign", &x, nullptr);
  g_list_free(zellen);
  return x > 0.75f ? TSpaltenAusrichtung::Rechts : x > 0.25f ? TSpaltenAusrichtung::Mitte : TSpaltenAusrichtung::Links;
}

int TReportListe::SpaltenBreite(int spalte) const {
  if (spalte < 0 || spalte >= Spaltenzahl()) return 0;
  wxDataViewColumn* s = GetColumn(static_cast<unsigned>(spalte));
  if (!s || s->IsHidden()) return 0;
  const int fest = gtk_tree_view_column_get_fixed_width(GtkSpalte(s));
  return fest > 0 ? fest : s->GetWidth();
}

void TReportListe::SpaltenBreiteSetzen(int spalte, int breite) {
  if (spalte < 0 || spalte >= Spaltenzahl()) return;
  wxDataViewColumn* s = GetColumn(static_cast<unsigned>(spalte));
  FEigeneAenderungS = true;
  if (breite <= 0) {
    s->SetHidden(true);
  } else {
    FSpalten[spalte].Breite = breite;
    s->SetWidth(breite);
    s->SetHidden(false);
  }
  FEigeneAenderungS = false;
}

int TReportListe::SpaltenTag(int spalte) const {
  return spalte >= 0 && spalte < Spaltenzahl() ? FSpalten[spalte].Tag : 0;
}

wxString TReportListe::SpaltenTitel(int spalte) const {
  return spalte >= 0 && spalte < Spaltenzahl() ? GetColumn(static_cast<unsigned>(spalte))->GetTitle() : wxString();
}

void TReportListe::SpaltenTitelSetzen(int spalte, const wxString& titel) {
  if (spalte >= 0 && spalte < Spaltenzahl()) GetColumn(static_cast<unsigned>(spalte))->SetTitle(titel);
}

void TReportListe::MindestSpaltenbreiteSetzen(int breite) {
  FMindestbreite = breite > 0 ? breite : 0;
  for (unsigned i = 0; i < GetColumnCount(); ++i)
    if (GtkTreeViewColumn* s = GtkSpalte(GetColumn(i)))
      gtk_tree_view_column_set_min_width(s, FMindestbreite > 0 ? FMindestbreite : -1);
}

namespace {
wxVector<wxVariant> Werte(const std::vector<wxString>& texte, int spalten) {
  wxVector<wxVariant> werte;
  for (int i = 0; i < spalten; ++i)
    werte.push_back(wxVariant(i < static_cast<int>(texte.size()) ? texte[i] : wxString()));
  return werte;
}
}  // namespace

int TReportListe::ZeileHinzufuegen(const std::vector<wxString>& texte, intptr_t daten) {
  AppendItem(Werte(texte, Spaltenzahl()), static_cast<wxUIntPtr>(daten));
  return Zeilenzahl() - 1;
}

void TReportListe::ZeileEinfuegen(int zeile, const std::vector<wxString>& texte, intptr_t daten) {
  if (zeile < 0 || zeile >= Zeilenzahl()) {
    ZeileHinzufuegen(texte, daten);
    return;
  }
  InsertItem(static_cast<unsigned>(zeile), Werte(texte, Spaltenzahl()), static_cast<wxUIntPtr>(daten));
}

void TReportListe::ZeileLoeschen(int zeile) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return;
  FEigeneAenderungS = true;
  DeleteItem(static_cast<unsigned>(zeile));
  FEigeneAenderungS = false;
}

void TReportListe::AlleZeilenLoeschen() {
  FEigeneAenderungS = true;
  DeleteAllItems();
  FEigeneAenderungS = false;
}

int TReportListe::Zeilenzahl() const { return static_cast<int>(GetItemCount()); }

wxString TReportListe::Text(int zeile, int spalte) const {
  if (zeile < 0 || zeile >= Zeilenzahl() || spalte < 0 || spalte >= Spaltenzahl()) return {};
  return GetTextValue(static_cast<unsigned>(zeile), static_cast<unsigned>(spalte));
}

void TReportListe::TextSetzen(int zeile, int spalte, const wxString& text) {
  if (zeile < 0 || zeile >= Zeilenzahl() || spalte < 0 || spalte >= Spaltenzahl()) return;
  if (Text(zeile, spalte) == text) return;
  // wx only redraws a changed value; the row-changed signal of the model is what makes GTK give the
  // accessible cells their new text, so a screen reader reads the row as it is now shown.
  GetStore()->SetValueByRow(wxVariant(text), static_cast<unsigned>(zeile), static_cast<unsigned>(spalte));
  GetStore()->RowChanged(static_cast<unsigned>(zeile));
}

intptr_t TReportListe::Daten(int zeile) const {
  if (zeile < 0 || zeile >= Zeilenzahl()) return 0;
  return static_cast<intptr_t>(GetItemData(RowToItem(zeile)));
}

void TReportListe::DatenSetzen(int zeile, intptr_t daten) {
  if (zeile >= 0 && zeile < Zeilenzahl()) SetItemData(RowToItem(zeile), static_cast<wxUIntPtr>(daten));
}

int TReportListe::ZeileMitDaten(intptr_t daten) const {
  for (int i = 0; i < Zeilenzahl(); ++i)
    if (Daten(i) == daten) return i;
  return -1;
}

int TReportListe::Auswahl() const {
  const std::vector<int> alle = Auswahlen();
  return alle.empty() ? -1 : alle.front();
}

std::vector<int> TReportListe::Auswahlen() const {
  wxDataViewItemArray items;
  GetSelections(items);
  std::vector<int> zeilen;
  for (const auto& item : items) zeilen.push_back(ItemToRow(item));
  std::sort(zeilen.begin(), zeilen.end());
  return zeilen;
}

void TReportListe::AuswahlSetzen(int zeile) {
  FEigeneAenderungS = true;
  UnselectAll();
  if (zeile >= 0 && zeile < Zeilenzahl()) {
    // The tree view's cursor is the row a screen reader is on and the one the keys act on: it is set
    // together with the selection, so both are always the same row.
    // It is set on a cell of the first shown column: a tree view that never had a row has no focus
    // column, and without one GTK tells assistive technology of no focused cell at all.
    GtkTreeView* baum = GTK_TREE_VIEW(GtkGetTreeView());
    GtkTreeViewColumn* spalte = nullptr;
    for (int i = 0; GtkTreeViewColumn* s = gtk_tree_view_get_column(baum, i); ++i)
      if (gtk_tree_view_column_get_visible(s)) {
        spalte = s;
        break;
      }
    // The column's cell becomes the focused cell of its area, as GTK does when the view takes the
    // focus; otherwise the next arrow key would only move into that cell and not to another row.
    GList* zellen = spalte ? gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(spalte)) : nullptr;
    GtkCellRenderer* zelle = zellen ? GTK_CELL_RENDERER(zellen->data) : nullptr;
    g_list_free(zellen);
    GtkTreePath* pfad = gtk_tree_path_new_from_indices(zeile, -1);
    gtk_tree_view_set_cursor_on_cell(baum, pfad, spalte, zelle, FALSE);
    GtkTreeSelection* auswahl = gtk_tree_view_get_selection(baum);
    gtk_tree_selection_unselect_all(auswahl);
    gtk_tree_selection_select_path(auswahl, pfad);
    gtk_tree_path_free(pfad);
    ZeileZeigen(zeile);
  }
  FEigeneAenderungS = false;
}
bool TReportListe::IstAusgewaehlt(int zeile) const {
  return zeile >= 0 && zeile < Zeilenzahl() && IsSelected(RowToItem(zeile));
}

void TReportListe::ZeileMarkieren(int zeile, bool markiertS) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return;
  FEigeneAenderungS = true;
  if (markiertS)
    Select(RowToItem(zeile));
  else
    Unselect(RowToItem(zeile));
  FEigeneAenderungS = false;
}

int TReportListe::FokusZeile() const {
  const wxDataViewItem item = GetCurrentItem();
  return item.IsOk() ? ItemToRow(item) : -1;
}

void TReportListe::ZeileZeigen(int zeile) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return;
  // GTK can only scroll a realised tree view whose rows it has laid out; before that it complains.
  // An unrealised view shows its cursor row when it first appears.
  GtkWidget* baum = GtkGetTreeView();
  if (!baum || !gtk_widget_get_realized(baum)) return;
  GtkTreePath* pfad = gtk_tree_path_new_from_indices(zeile, -1);
  gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(baum), pfad, nullptr, FALSE, 0, 0);
  gtk_tree_path_free(pfad);
}

int TReportListe::ClientBreite() const {
  GtkWidget* baum = const_cast<TReportListe*>(this)->GtkGetTreeView();
  const int breite = baum ? gtk_widget_get_allocated_width(baum) : 0;
  return breite > 1 ? breite : GetClientSize().GetWidth();
}

int TReportListe::ErsteZeileHoehe() const {
  if (Zeilenzahl() == 0) return 0;
  return GetItemRect(RowToItem(0)).GetHeight();
}

#endif
