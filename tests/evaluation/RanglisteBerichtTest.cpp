// The standings report: which sections each mode writes, the section's markup and columns, and
// the report of a real tournament computed by the engine.
#include <gtest/gtest.h>

#include <map>

#include "evaluation/RanglisteBerichtC.h"
#include "evaluation/RanglisteSeiteC.h"
#include "tests/evaluation/DokumentTestHilfen.h"

namespace {

// A tab with fixed entries and tables; records which evaluations were asked for.
class TFesterTab : public IRanglistenTab {
 public:
  std::map<bool, std::vector<std::pair<int32_t, std::string>>> E;
  std::map<std::pair<bool, int32_t>, TRanglistenTabelle> T;
  std::vector<std::string> Gefragt;

  std::vector<std::pair<int32_t, std::string>> Eintraege(bool damenS) override { return E[damenS]; }
  TRanglistenTabelle Tabelle(bool damenS, int32_t code) override {
    Gefragt.push_back(std::string(damenS ? "D" : "H") + std::to_string(code));
    return T[{damenS, code}];
  }
};

TRanglistenTabelle Tabelle(const std::string& eintrag, int zeilen, bool statistikS = false) {
  TRanglistenTabelle t;
  t.EintragText = eintrag;
  t.Titel = {"Pl", "Mannschaft", "Sp", "S", "U", "N", "T", "GT", "D", "Pkt", "Str", "Info"};
  t.Breiten.assign(12, 30);
  if (statistikS) {
    for (int c : {3, 4, 5, 9, 10}) t.Titel[c] = "";
    t.Titel[8] = "Schnitt";
    t.Breiten[4] = 0;
  }
  t.Breiten[5] = statistikS ? 30 : 30;
  for (int i = 0; i < zeilen; ++i) {
    std::vector<std::string> z = {std::to_string(i + 1), "Team <" + std::to_string(i) + "> & \"Co\""};
    for (int c = 2; c < 12; ++c) z.push_back("c" + std::to_string(c));
    z.push_back("verborgene Erkl\xC3\xA4rung");
    t.Zeilen.push_back(z);
  }
  return t;
}

struct TBerichtFall : ::testing::Test {
  TDaten D;
  TFesterTab Tab;
  THtmlAusgabe A;
  TBerichtFall() {
    DokumentTurnier(D);
    Tab.E[false] = {{0, "Vorrunde/Gesamt (offen)"}, {1, "Gruppe 1 (nicht verwendet)"}, {100, "Zwischenrunde (NICHT Verwendet)"},
                    {300, "Endstand (offen)"},      {200, "Gesamtstatistik (Statistik)"}, {400, "Beste Offensive (Statistik)"}};
    Tab.E[true] = {{0, "Vorrunde/Gesamt (fertig)"}, {300, "Endstand (fertig)"}};
    Tab.T[{false, 0}] = Tabelle("Vorrunde/Gesamt (offen)", 2);
    Tab.T[{false, 1}] = Tabelle("Gruppe 1 (nicht verwendet)", 2);
    Tab.T[{false, 100}] = Tabelle("Zwischenrunde", 2);
    Tab.T[{false, 300}] = Tabelle("Endstand (offen)", 0);
    Tab.T[{false, 200}] = Tabelle("Gesamtstatistik (Statistik)", 1);
    Tab.T[{false, 400}] = Tabelle("Beste Offensive (Statistik)", 3, true);
    Tab.T[{true, 0}] = Tabelle("Vorrunde/Gesamt (fertig)", 1);
    Tab.T[{true, 300}] = Tabelle("Endstand (fertig)", 2);
  }
  std::string Bericht(TRanglistenBerichtModus m, bool damenS, int32_t code, int& n, TDokumentZeilen* z = nullptr) {
    TDokumentZeilen d = RanglisteBerichtHtml(m, damenS, code, D, A, Tab, n);
    if (z) *z = d;
    return Verbunden(d);
  }
};

}  // namespace

TEST_F(TBerichtFall, VollstaendigerBericht) {
  int n = 0;
  TDokumentZeilen z;
  const std::string s = Bericht(TRanglistenBerichtModus::Vollstaendig, false, 0, n, &z);
  // Unused entries (any case) are skipped, an evaluation without rows writes nothing.
  EXPECT_EQ(Tab.Gefragt, (std::vector<std::string>{"H0", "H300", "H200", "H400", "D0", "D300"}));
  EXPECT_EQ(n, 5);
  EXPECT_EQ(Anzahl(s, "<section class=\"auswertung\">"), 1);
  EXPECT_EQ(Anzahl(s, "<section class=\"auswertung folgeseite\">"), 4);
  EXPECT_NE(s.find("<div class=\"untertitel\">Damen - Endstand (fertig)</div>"), std::string::npos);
  // The explanation only for evaluations that have one; the legend in every section.
  EXPECT_EQ(Anzahl(s, "<div class=\"hinweis\">"), 3);
  EXPECT_EQ(Anzahl(s, "<div class=\"legende\">Legende:<br>Spalten"), 5);
  // The statistics leave out hidden and blank columns, and the context cell spans what is shown.
  EXPECT_EQ(Anzahl(s, "<th colspan=\"12\" scope=\"col\">"), 4);
  EXPECT_EQ(Anzahl(s, "<th colspan=\"7\" scope=\"col\">Cup &lt;A&amp;B&gt; - Herren - Beste Offensive (Statistik)</th>"),
            1);
  EXPECT_NE(s.find("<th class=\"zahl\" scope=\"col\">Schnitt</th>"), std::string::npos);
  EXPECT_EQ(Anzahl(s, "<td>Team &lt;0&gt; &amp; &quot;Co&quot;</td>"), 5);
  EXPECT_EQ(s.find("verborgene"), std::string::npos) << "the hidden explanation is never printed";
  EXPECT_NE(s.find("<tr>\n<td class=\"zahl\">1</td>\n<td>Team &lt;0&gt; &amp; &quot;Co&quot;</td>\n<td "
                   "class=\"zahl\">c2</td>\n<td class=\"zahl\">c3</td>"),
            std::string::npos);
  EXPECT_NE(s.find("<td>c11</td>\n</tr>"), std::string::npos);
  EXPECT_EQ(TidyMeldungen(z), "");
}

TEST_F(TBerichtFall, AktuellUndBeide) {
  int n = 0;
  std::string s = Bericht(TRanglistenBerichtModus::Aktuell, true, 300, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Tab.Gefragt, (std::vector<std::string>{"D300"}));
  // A code the category's selector lacks falls back to entry 0, as the refill selects it.
  Tab.Gefragt.clear();
  s = Bericht(TRanglistenBerichtModus::Beide, false, 100, n);
  EXPECT_EQ(Tab.Gefragt, (std::vector<std::string>{"H100", "D0"}));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(Anzahl(s, "folgeseite\">"), 1);

  // Women's teams only: one section, no page break.
  for (int32_t id : {1, 2}) D.Mannschaften.Delete(D.Mannschaften.FindIndex(id));
  Tab.Gefragt.clear();
  s = Bericht(TRanglistenBerichtModus::Beide, false, 300, n);
  EXPECT_EQ(Tab.Gefragt, (std::vector<std::string>{"D300"}));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s.find("folgeseite\">"), std::string::npos);
  Bericht(TRanglistenBerichtModus::Aktuell, false, 0, n);
  EXPECT_EQ(n, 0) << "no section: no file, the caller shows the message";
  EXPECT_EQ(RanglisteBerichtKeineEintraegeText(),
            "F\xC3\xBCr die gew\xC3\xA4hlte HTML-Ausgabe sind noch keine Ranglisteneintr\xC3\xA4ge vorhanden.");
}

TEST(RanglisteBericht, AusDerEngineBerechnet) {
  TDaten d;
  DokumentTurnier(d);
  TSpielplan p;
  auto spiel = [&](int32_t nr, int32_t m1, int32_t m2, int t1, int t2) {
    TSpielRec s;
    s.Id = s.SpielNr = nr;
    s.IdM1 = m1;
    s.IdM2 = m2;
    s.IdHalle = 0;
    s.SpielStatus = ssGespielt;
    s.Tore[1] = t1;
    s.Tore[2] = t2;
    p.Add(s);
  };
  spiel(1, 1, 2, 3, 1);
  spiel(2, 3, 4, 0, 2);
  TRanglistenEngineTab tab(p, d.Mannschaften, false);
  THtmlAusgabe a;
  int n = 0;
  const TDokumentZeilen z = RanglisteBerichtHtml(TRanglistenBerichtModus::Vollstaendig, false, 0, d, a, tab, n);
  const std::string s = Verbunden(z);
  // Per category: Vorrunde, Endstand, Gesamtstatistik and the two statistics; groups and the
  // intermediate round are not used.
  EXPECT_EQ(n, 10);
  EXPECT_EQ(s.find("nicht verwendet"), std::string::npos);
  EXPECT_EQ(Anzahl(s, "<th colspan=\"7\""), 4);
  EXPECT_NE(s.find("<div class=\"untertitel\">Herren - Vorrunde/Gesamt (fertig)</div>"), std::string::npos);
  // The rows are the tab's rows, column by column.
  const TRanglistenTabelle t = tab.Tabelle(false, 0);
  ASSERT_EQ(t.Zeilen.size(), 2u);
  std::string erwartet = "<tr>\n";
  for (int c = 0; c < 12; ++c)
    erwartet += std::string(c == 1 || c == 11 ? "<td>" : "<td class=\"zahl\">") + HtmlKodieren(t.Zeilen[0][c]) + "</td>\n";
  EXPECT_NE(s.find(erwartet + "</tr>"), std::string::npos) << erwartet;
  EXPECT_EQ(t.Zeilen[0][1], "Nord / SV Nord");
  // Row by row the standings tab's own texts, and its status word in the entry.
  TRanglisteAuswertung seite(p, d.Mannschaften, awVorrunde, false, false);
  ASSERT_EQ(seite.Zeilenzahl(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(t.Zeilen[static_cast<std::size_t>(i)], seite.ZeilenTexte(i)) << i;
  EXPECT_EQ(t.EintragText, AuswahlEintragText(awVorrunde, seite.Status()));
  EXPECT_EQ(TidyMeldungen(z), "");
}
