// The report list over GTK's tree view: alignment in the native columns, and what a screen reader
// reads of the table through ATK.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/wx.h>

#include "tests/fenster/FensterTest.h"
#include "tests/foundation/ui/ListenDialog.h"

using namespace fenstertest;

// Each alignment reaches the native column: the caption's place and that of the renderer drawing the cells.
TEST(ReportListe, AusrichtungImSpaltenkopfUndInDenZellen) {
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Ausrichtung");
  auto* l = new TReportListe(rahmen);
  const struct {
    TSpaltenAusrichtung Ausrichtung;
    float X;  // GTK's place: 0 left, 0.5 centre, 1 right
  } faelle[] = {
      {TSpaltenAusrichtung::Mitte, 0.5f},  // the first column, the one the Windows list view treats apart
      {TSpaltenAusrichtung::Links, 0.0f},
      {TSpaltenAusrichtung::Rechts, 1.0f},
      {TSpaltenAusrichtung::Mitte, 0.5f},
  };
  l->SpalteHinzufuegen("Halle", 60, 0, TSpaltenAusrichtung::Mitte);
  l->SpalteHinzufuegen("Name", 60, 1);  // without an alignment: left
  l->SpalteHinzufuegen("Tore", 60, 2, TSpaltenAusrichtung::Rechts);
  l->SpalteHinzufuegen("Gruppe", 60, 3, TSpaltenAusrichtung::Mitte);
  l->ZeileHinzufuegen({"1", "Nord", "12", "2"});
  ZeigenUndAktivieren(rahmen);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l->SpaltenAusrichtung(i), faelle[i].Ausrichtung);
    GtkTreeViewColumn* spalte = GTK_TREE_VIEW_COLUMN(l->GetColumn(i)->GetGtkHandle());
    EXPECT_FLOAT_EQ(gtk_tree_view_column_get_alignment(spalte), faelle[i].X);
    GList* zellen = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(spalte));
    ASSERT_EQ(g_list_length(zellen), 1u);
    gfloat x = -1;
    g_object_get(zellen->data, "xalign", &x, nullptr);
    g_list_free(zellen);
    EXPECT_FLOAT_EQ(x, faelle[i].X);
  }
  rahmen->Destroy();
  Warten();
}

namespace {

// What a screen reader reads of a GTK table: the accessible cells' names and which row holds the
// focused and the selected cells.
struct TAtkTabelle {
  AtkObject* Atk;
  explicit TAtkTabelle(TReportListe* l) : Atk(gtk_widget_get_accessible(l->GtkGetTreeView())) {}
  std::string Zelle(int zeile, int spalte) const {
    AtkObject* z = atk_table_ref_at(ATK_TABLE(Atk), zeile, spalte);
    if (!z) return "<keine Zelle>";
    const char* name = atk_object_get_name(z);
    std::string s = name ? name : "";
    g_object_unref(z);
    return s;
  }
  // The rows whose first cell has the state.
  std::vector<int> ZeilenMit(AtkStateType zustand) const {
    std::vector<int> zeilen;
    for (int i = 0; i < atk_table_get_n_rows(ATK_TABLE(Atk)); ++i) {
      AtkObject* z = atk_table_ref_at(ATK_TABLE(Atk), i, 0);
      if (!z) continue;
      AtkStateSet* s = atk_object_ref_state_set(z);
      if (atk_state_set_contains_state(s, zustand)) zeilen.push_back(i);
      g_object_unref(s);
      g_object_unref(z);
    }
    return zeilen;
  }
};

// GTK's criticals and warnings while the test runs.
struct TGtkMeldungen {
  std::vector<std::string> Texte;
  guint Ids[2];
  TGtkMeldungen() {
    int i = 0;
    for (const char* domain : {"Gtk", "GLib-GObject"})
      Ids[i++] = g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                   [](const gchar*, GLogLevelFlags, const gchar* text, gpointer daten) {
                                     static_cast<TGtkMeldungen*>(daten)->Texte.push_back(text);
                                   },
                                   this);
  }
  ~TGtkMeldungen() {
    g_log_remove_handler("Gtk", Ids[0]);
    g_log_remove_handler("GLib-GObject", Ids[1]);
  }
};

}  // namespace

TEST(ReportListe, ScreenreaderLiestGeaenderteZellenUndStehtAufDerAuswahl) {
  TGtkMeldungen gtk;
  auto* dlg = new TListenDialog();
  auto* l = dlg->FListe;
  TAtkTabelle atk(l);
  // Rows added and selected before the window is shown, as the windows fill their lists.
  l->ZeileHinzufuegen({"Nord", "Herren"});
  l->AuswahlSetzen(5);
  ZeigenUndAktivieren(dlg);
  ASSERT_TRUE(Fokussieren(l));
  Warten(100);
  EXPECT_EQ(atk.Zelle(5, 0), "Nord");
  EXPECT_EQ(atk.ZeilenMit(ATK_STATE_SELECTED), std::vector<int>{5});
  EXPECT_EQ(atk.ZeilenMit(ATK_STATE_FOCUSED), std::vector<int>{5});

  // Changed in place: the accessible cell reads the new text at once.
  l->TextSetzen(5, 0, "NordX");
  l->TextSetzen(2, 1, "Damen");
  EXPECT_EQ(atk.Zelle(5, 0), "NordX");
  EXPECT_EQ(atk.Zelle(2, 1), "Damen");

  struct TSchritt {
    const char* Name;
    std::function<void()> Aenderung;
    int Zeile;  // the selected row afterwards
  };
  const TSchritt schritte[] = {
      {"hinzufuegen", [&] { l->AuswahlSetzen(l->ZeileHinzufuegen({"Süd", "Damen"})); }, 6},
      {"einfuegen vor der Auswahl", [&] { l->ZeileEinfuegen(0, {"Ost", "Herren"}); }, 7},
      {"auswaehlen", [&] { l->AuswahlSetzen(2); }, 2},
      {"Auswahl entfernen", [&] { l->ZeileLoeschen(2); l->AuswahlSetzen(2); }, 2},
      {"letzte entfernen", [&] { l->AuswahlSetzen(6); l->ZeileLoeschen(6); l->AuswahlSetzen(5); }, 5},
      {"neu gefuellt", [&] {
         l->AlleZeilenLoeschen();
         for (int i = 0; i < 4; ++i) l->ZeileHinzufuegen({wxString::Format("Halle %d", i + 1), "Herren"});
         l->AuswahlSetzen(3);
       }, 3},
  };
  for (const auto& s : schritte) {
    s.Aenderung();
    Warten(50);
    EXPECT_EQ(l->Auswahl(), s.Zeile) << s.Name;
    EXPECT_EQ(l->FokusZeile(), s.Zeile) << s.Name;
    EXPECT_EQ(atk.ZeilenMit(ATK_STATE_SELECTED), std::vector<int>{s.Zeile}) << s.Name;
    EXPECT_EQ(atk.ZeilenMit(ATK_STATE_FOCUSED), std::vector<int>{s.Zeile}) << s.Name;
    for (int z = 0; z < l->Zeilenzahl(); ++z) EXPECT_EQ(atk.Zelle(z, 0), l->Text(z, 0).utf8_string()) << s.Name;
  }
  // The keys act on that row too, from the first key on.
  Taste(WXK_UP);
  EXPECT_TRUE(WartenBis([&] { return l->Auswahl() == 2; }, 1000));
  EXPECT_EQ(l->FokusZeile(), 2);
  EXPECT_EQ(gtk.Texte, std::vector<std::string>{});
  dlg->Destroy();
  Warten();
}

// A list that was empty when it took the focus (a new tournament's halls): its first row gets the
// focus for the screen reader, also after a dialog was open on top.
TEST(ReportListe, ErsteZeileEinerLeerenListeHatDenFokus) {
  auto* dlg = new TListenDialog();
  auto* l = dlg->FListe;
  TAtkTabelle atk(l);
  l->AlleZeilenLoeschen();
  l->AuswahlSetzen(-1);
  ZeigenUndAktivieren(dlg);
  ASSERT_TRUE(Fokussieren(l));
  Warten(100);
  auto* zweiter = new wxDialog(dlg, wxID_ANY, "Halle");
  auto* knopf = new wxButton(zweiter, wxID_OK, "OK");
  ZeigenUndAktivieren(zweiter);
  Fokussieren(knopf);
  Warten(100);
  zweiter->Destroy();
  l->AuswahlSetzen(l->ZeileHinzufuegen({"Nord", "Herren"}));
  Aktivieren(dlg);
  Warten(300);
  EXPECT_EQ(wxWindow::FindFocus(), l);
  EXPECT_EQ(atk.Zelle(0, 0), "Nord");
  EXPECT_EQ(atk.ZeilenMit(ATK_STATE_SELECTED), std::vector<int>{0});
  EXPECT_EQ(atk.ZeilenMit(ATK_STATE_FOCUSED), std::vector<int>{0});
  dlg->Destroy();
  Warten();
}
