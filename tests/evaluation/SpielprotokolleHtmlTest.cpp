// Match-sheet documents: the four selections and their messages, the marked match and its question,
// the default file names, the printing order, the style lines and the logo per kind of sheet, which
// kinds clear the outstanding flags (and only after a written file), and every kind through tidy.
#include <gtest/gtest.h>

#include "evaluation/ProtokollSeiteC.h"
#include "evaluation/SpielprotokolleHtmlC.h"
#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "schedule/AnzeigeTexteC.h"
#include "tests/evaluation/DokumentFensterFake.h"
#include "tests/evaluation/DokumentTestHilfen.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"

namespace {

const int32_t Erster = PlatzhalterIdBilden(0, phVorrundePlatz, 1);

// Men: Nord (1), Sued (2, guest); women: Ost (3), West (4). Halls 0 "Halle A", 1 "Halle <B>".
//   index 0: no 1, 09:00, Halle A,   Nord - Sued, open, flag set (resolved)   alle offen neu
//   index 1: no 2, 08:00, Halle A,   Nord - Sued, played                      alle
//   index 2: no 3, 08:00, Halle <B>, Nord - placeholder, open                 alle
//   index 3: no 4, 10:00, Halle <B>, Ost - West, open                         alle offen
//   index 4: no 5, 11:00, Halle A,   77 (no team) - Nord, open                alle
//   index 5: no 6, 12:00, Halle <B>, Ost - West, open, flag set               alle offen neu
struct TSheets : ::testing::Test {
  TDaten D;
  TSpielplan P;
  TFakeMeldungen Meldungen;
  TFakeFrageDialoge Fragen;
  TDokumentFensterFake Fenster;

  TSheets() {
    DokumentTurnier(D);
    Aufbauen();
  }
  void Aufbauen() {
    P = TSpielplan();
    Spiel(1, 9, 0, 1, 2, ssOffen, true);
    Spiel(2, 8, 0, 1, 2, ssGespielt);
    Spiel(3, 8, 1, 1, Erster, ssOffen);
    Spiel(4, 10, 1, 3, 4, ssOffen);
    Spiel(5, 11, 0, 77, 1, ssOffen);
    Spiel(6, 12, 1, 3, 4, ssOffen, true);
  }
  void Spiel(int32_t nr, int stunde, int32_t halle, int32_t m1, int32_t m2, TSpielStatus status, bool neu = false) {
    TSpielRec s = DokumentSpiel(nr, stunde, halle, m1, m2);
    s.SpielStatus = status;
    s.TischprotokollNeuS = neu;
    P.Add(s);
  }
  std::string Flags() const {
    std::string f;
    for (const TSpielRec& s : P.GetListe()) f += s.TischprotokollNeuS ? "1" : "-";
    return f;
  }
  std::string Datei() const { return TTempOrdner::Lesen(Fenster.Geschrieben); }
};

}  // namespace

TEST_F(TSheets, AuswahlenUndIhreMeldungen) {
  using V = std::vector<int>;
  EXPECT_EQ(ProtokollAuswahlIndizes(paAlle, P, D.Mannschaften, -1), (V{0, 1, 2, 3, 4, 5}));
  // Open with two known teams only: not the played match, the placeholder or the unknown id.
  EXPECT_EQ(ProtokollAuswahlIndizes(paOffen, P, D.Mannschaften, -1), (V{0, 3, 5}));
  EXPECT_EQ(ProtokollAuswahlIndizes(paNeu, P, D.Mannschaften, -1), (V{0, 5}));
  EXPECT_EQ(ProtokollAuswahlIndizes(paMarkiert, P, D.Mannschaften, 2), (V{2}));
  EXPECT_FALSE(SpielDruckbereitOffen(P, D.Mannschaften, 6));
  EXPECT_FALSE(SpielDruckbereitOffen(P, D.Mannschaften, -1));

  // Entering the result of a newly resolved match clears its flag in the model: no longer new.
  TSpielRec s = P.Get(0);
  s.SpielStatus = ssGespielt;
  P.Put(0, s);
  EXPECT_EQ(ProtokollAuswahlIndizes(paNeu, P, D.Mannschaften, -1), (V{5}));

  // Nothing to print: the message, and no dialog opens.
  s = P.Get(5);
  s.TischprotokollNeuS = false;
  P.Put(5, s);
  SpielprotokolleHtmlSpeichern(paNeu, ptKomplett, D, P, Fenster);
  for (int i : {3, 5}) {
    s = P.Get(i);
    s.SpielStatus = ssGespielt;
    P.Put(i, s);
  }
  SpielprotokolleHtmlSpeichern(paOffen, ptWurf, D, P, Fenster);
  TSpielplan leer;
  SpielprotokolleHtmlSpeichern(paAlle, ptWurf, D, leer, Fenster);
  ASSERT_EQ(Meldungen.Meldungen.size(), 3u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text,
            "Es sind keine neu aufgel\xC3\xB6sten Spiele mit noch auszugebendem Tischprotokoll vorhanden.");
  EXPECT_EQ(Meldungen.Meldungen[1].Text,
            "Es sind keine druckbereiten offenen Spiele mit zwei bereits feststehenden Mannschaften vorhanden.");
  EXPECT_EQ(Meldungen.Meldungen[2].Text, "Es ist kein Spielplan vorhanden.");
  for (const TGezeigteMeldung& m : Meldungen.Meldungen) EXPECT_EQ(m.Art, TMeldungArt::Information);
  EXPECT_TRUE(Fenster.Auftraege.empty());

  // A selection or type outside its range does nothing at all.
  SpielprotokolleHtmlSpeichern(static_cast<TProtokollAuswahl>(4), ptWurf, D, P, Fenster);
  SpielprotokolleHtmlSpeichern(paAlle, static_cast<TProtokollTyp>(-1), D, P, Fenster);
  EXPECT_EQ(Meldungen.Meldungen.size(), 3u);
  EXPECT_TRUE(Fenster.Auftraege.empty());
}

TEST_F(TSheets, MarkiertesSpielUndFrage) {
  // The hall list's match; else the last match the tab showed; else none.
  EXPECT_EQ(MarkiertesSpielIndex(3, 101, P), 3);
  EXPECT_EQ(MarkiertesSpielIndex(-1, 105, P), 4);
  EXPECT_EQ(MarkiertesSpielIndex(9, 105, P), 4);
  EXPECT_EQ(MarkiertesSpielIndex(-1, -1, P), -1);

  D.Mannschaften.NationS = true;
  Fenster.LetzteId = 103;  // match 3: Nord against a placeholder in Halle <B>
  Fragen.JaNein(false);
  SpielprotokolleHtmlSpeichern(paMarkiert, ptOffiziell, D, P, Fenster);
  ASSERT_EQ(Fragen.Gestellt.size(), 1u);
  EXPECT_EQ(Fragen.Gestellt[0].Art, mdaMarkiertesSpielSpeichern);
  EXPECT_EQ(Fragen.Gestellt[0].Titel, "Spielprotokoll");
  EXPECT_EQ(Fragen.Gestellt[0].Text,
            "Markiertes Spiel f\xC3\xBCr den HTML-Export:\r\nSpiel 3, Halle/Tisch: Halle <B>, Zeit: 08:00 h\r\n"
            "Nord (AUT) gegen 1. Vorrunde (Herren)\r\n\r\nDieses Spiel als HTML speichern?");
  EXPECT_TRUE(Fenster.Auftraege.empty());  // declined: nothing else happens
  EXPECT_TRUE(Meldungen.Meldungen.empty());

  Fragen.JaNein(true);
  SpielprotokolleHtmlSpeichern(paMarkiert, ptOffiziell, D, P, Fenster);
  ASSERT_EQ(Fenster.Auftraege.size(), 1u);
  EXPECT_EQ(Fenster.Auftraege[0].Dateiname, "offizielle_spielprotokolle_spiel_3.html");
  EXPECT_EQ(Fenster.Auftraege[0].DialogTitel, "Spielprotokoll");
  EXPECT_EQ(Fenster.Auftraege[0].FehlerText, "Die HTML-Datei konnte nicht gespeichert werden:");
  EXPECT_EQ(Anzahl(Datei(), "<h1>Spielprotokoll - Spiel 3 -"), 1);  // the official side of match 3 alone
  EXPECT_EQ(Anzahl(Datei(), "<section class=\"ovq-sheet\">"), 1);

  // The hall list's selection wins over the remembered match; the multi-day time shows the day.
  Fenster.Ausgewaehlt = 5;
  P.TurniertageAnzahl = 2;
  Fragen.JaNein(true);
  SpielprotokolleHtmlSpeichern(paMarkiert, ptKompakt, D, P, Fenster);
  EXPECT_NE(Fragen.Gestellt[2].Text.find("Spiel 6, Halle/Tisch: Halle <B>, Zeit: T1 12:00 h\r\nOst gegen West (SUI)"),
            std::string::npos);
  EXPECT_EQ(Fenster.Auftraege.back().Dateiname, "erfassungsblaetter_spiel_6.html");

  // The remembered match was deleted meanwhile: the message, no question.
  Fenster.Ausgewaehlt = -1;
  P.Delete(2);
  SpielprotokolleHtmlSpeichern(paMarkiert, ptKomplett, D, P, Fenster);
  EXPECT_EQ(Fragen.Gestellt.size(), 3u);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text, "Es ist kein Spiel markiert.");
}

TEST_F(TSheets, MannschaftNationGastText) {
  const auto team = [&](int32_t id, const std::string& nation) {
    TMannschaftRec m;
    ASSERT_TRUE(D.Mannschaften.FindMannschaft(id, m));
    m.Nation = nation;
    D.Mannschaften.Put(D.Mannschaften.FindIndex(id), m);
  };
  struct Fall {
    bool NationS;
    int32_t Id;
    std::string Erwartet;
  };
  team(3, " ITA ");  // stored with blanks: shown as stored
  const Fall faelle[] = {
      {false, 1, "Nord"},  // no club, even with clubs in use
      {true, 1, "Nord (AUT)"},
      {false, 2, "S\xC3\xBC" "d (Gast)"},
      {true, 2, "S\xC3\xBC" "d (GER, Gast)"},
      {true, 3, "Ost ( ITA )"},
      {true, 77, "77"},
      {true, -5, "-5"},
      {true, Erster, "1. Vorrunde (Herren)"},
  };
  for (const Fall& f : faelle) {
    D.Mannschaften.NationS = f.NationS;
    EXPECT_EQ(MannschaftNationGastText(f.Id, P, D.Mannschaften), f.Erwartet) << f.Id;
  }
  TTestSprache s("[Schedule]\r\ncSpNationGast.3=[%s/G]\r\ncSpNationGast.1= (%d)\r\n");
  D.Mannschaften.NationS = true;
  EXPECT_EQ(MannschaftNationGastText(2, P, D.Mannschaften), "S\xC3\xBC" "d[GER/G]");
  EXPECT_EQ(MannschaftNationGastText(1, P, D.Mannschaften), "Nord (AUT)");  // a misfit translation: the default
}

TEST(Spielprotokolle, Dateinamen) {
  struct Fall {
    TProtokollAuswahl Auswahl;
    TProtokollTyp Typ;
    int32_t Nr;
    std::string Erwartet;
  };
  const Fall faelle[] = {
      {paAlle, ptKomplett, 0, "tischprotokolle_alle.html"},
      {paOffen, ptWurf, 0, "wurfprotokolle_offen.html"},
      {paNeu, ptOffiziell, 0, "offizielle_spielprotokolle_neu.html"},
      {paMarkiert, ptKompakt, 12, "erfassungsblaetter_spiel_12.html"},
      {paMarkiert, ptOffiziell, 7, "offizielle_spielprotokolle_spiel_7.html"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SpielprotokolleDateiname(f.Auswahl, f.Typ, f.Nr), f.Erwartet);

  // Names from a language file never leave the chosen folder, name no device and stay short.
  TTestSprache s("[Protocols]\r\nFileThrow=..\\..\\bin/w\x01rf\r\nFileCompact=" +
             std::string(200, 'e') + "\r\nFileComplete=   \r\n");
  const std::string wurf = SpielprotokolleDateiname(paAlle, ptWurf);
  EXPECT_EQ(wurf.find_first_of("/\\\x01"), std::string::npos) << wurf;
  EXPECT_TRUE(EndetMit(wurf, "_alle.html")) << wurf;
  EXPECT_FALSE(BeginntMit(wurf, "."));
  const std::string lang = SpielprotokolleDateiname(paMarkiert, ptKompakt, 3);
  EXPECT_EQ(Utf8Laenge(lang), MaxHtmlDateinameStamm + 5);
  EXPECT_EQ(SpielprotokolleDateiname(paNeu, ptKomplett), "tischprotokolle_neu.html");  // a blank text: the default
}

TEST_F(TSheets, Druckreihenfolge) {
  // A match at 09:00 in "halle b" comes after one at 10:00 in "Halle A"; within a hall by time,
  // equal times by number.
  D.Hallen.Clear();
  D.Hallen.Add({0, "halle b", hvGemeinsam, hfKein});
  D.Hallen.Add({1, "Halle A", hvGemeinsam, hfKein});
  std::vector<int> alle = {0, 1, 2, 3, 4, 5};
  SpielIndizesSortieren(alle, P, D.Hallen);
  // Halle A: no 3 (08:00), no 4 (10:00), no 6 (12:00); halle b: no 2 (08:00), no 1 (09:00), no 5.
  EXPECT_EQ(alle, (std::vector<int>{2, 3, 5, 1, 0, 4}));

  TSpielRec a = P.Get(3), b = P.Get(5);
  b.Zeit = a.Zeit;
  b.SpielNr = 1;
  EXPECT_TRUE(SpielVor(b, a, D.Hallen));
  EXPECT_FALSE(SpielVor(a, b, D.Hallen));
  EXPECT_FALSE(SpielVor(a, a, D.Hallen));
  // Time first without the hall switch.
  EXPECT_TRUE(SpielVor(P.Get(1), P.Get(3), D.Hallen, false));
  EXPECT_FALSE(SpielVor(P.Get(1), P.Get(3), D.Hallen, true));

  // Only a..z fold: "a" sorts as "A" before "_" although its code is above; other letters by code.
  struct Fall {
    std::string A, B;
    int Erwartet;
  };
  const Fall faelle[] = {{"Hallea", "Halle_", -1},
                         {"HalleA", "Hallea", 0},
                         {"Halle", "Halle A", -1},
                         {"", "A", -1},
                         {"\xC3\xA4", "\xC3\x84", 1},  // ä and Ä keep their codes
                         {"Z", "\xC3\x84", -1}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(HallenNamenVergleichen(f.A, f.B), f.Erwartet) << f.A << " / " << f.B;
    EXPECT_EQ(HallenNamenVergleichen(f.B, f.A), -f.Erwartet) << f.B << " / " << f.A;
  }
  // A match without a hall sorts by its id in decimal.
  TSpielRec ohne = P.Get(0);
  ohne.IdHalle = -1;
  EXPECT_TRUE(SpielVor(ohne, P.Get(0), D.Hallen));
}

TEST_F(TSheets, StilzeilenUndLogoJeTyp) {
  const std::string url = "data:image/png;base64,AQID";
  const std::vector<std::string> ohne = ProtokollStilZeilen(ptKompakt, "");
  ASSERT_EQ(ohne.size(), 22u + 76u);
  EXPECT_EQ(ohne[0], "@page { size: A4 portrait; margin: 9mm; }");
  EXPECT_EQ(ohne[7], ".spielkopf { font-size: 11pt; margin-bottom: 2mm; }");
  EXPECT_EQ(ohne[16], ".signaturen td { width: 50%; padding-top: 5mm; }");
  EXPECT_EQ(ohne[21], ".kompakt th:nth-child(7),.kompakt .spielerzeile td:nth-child(7) { border-left:2px solid #000; }");
  EXPECT_EQ(ohne[22], "@media print { body { margin:0; } }");
  // The logo rule: compact pages only, as line 8, 38 mm by 22 mm.
  const std::vector<std::string> kompakt = ProtokollStilZeilen(ptKompakt, url);
  ASSERT_EQ(kompakt.size(), ohne.size() + 1);
  EXPECT_EQ(kompakt[7],
            ".logoBox { width: 38mm; height: 22mm; flex: 0 0 38mm; background-image: url(\"" + url +
                "\"); background-repeat: no-repeat; background-position: right top; background-size: contain; }");
  for (TProtokollTyp t : {ptKomplett, ptWurf, ptOffiziell}) EXPECT_EQ(ProtokollStilZeilen(t, url), ohne) << t;

  ASSERT_TRUE(D.SetTurnierLogo("l.png", "png", TBytes{1, 2, 3}));
  THtmlAusgabe a;
  a.LogoUrl = LogoDataUrl(D);
  const std::string kommentar =
      "<!-- Turnierlogo ist einmal im Stylesheet als data-URI eingebettet und wird auf jeder Druckseite "
      "wiederverwendet. -->";
  const std::vector<int> sel = {0, 3};
  for (int t = 0; t < ProtokollTypAnzahl; ++t) {
    const TDokumentZeilen z = SpielprotokolleHtml(static_cast<TProtokollTyp>(t), sel, D, P, a);
    const std::size_t body = std::find(z.begin(), z.end(), "<body>") - z.begin();
    ASSERT_LT(body + 1, z.size());
    EXPECT_EQ(z[body + 1], kommentar) << t;
    const std::string text = Verbunden(z);
    EXPECT_EQ(Anzahl(text, "<title>" + ProtokollTextIndex(ProtokollTitelKeys, t) + "</title>"), 1);
    if (t == ptKompakt) {
      EXPECT_EQ(Anzahl(text, "<div class=\"logoBox\" role=\"img\""), 2);  // a logo box on every page
      EXPECT_EQ(Anzahl(text, "<svg"), 0);
    } else {
      const int seiten = t == ptKomplett ? 4 : 2;
      EXPECT_EQ(Anzahl(text, ".logoBox"), 0) << t;
      EXPECT_EQ(Anzahl(text, ProtokollLogoMarke), 1) << t;  // the definition once
      EXPECT_EQ(Anzahl(text, "<use href=\"#ovq-protokoll-logo-image\"/>"), seiten) << t;
      EXPECT_EQ(z[body + 2], ProtokollLogoMarke);
    }
  }
  // Without a logo: no comment, no definition.
  const TDokumentZeilen z = SpielprotokolleHtml(ptKomplett, sel, D, P, THtmlAusgabe{});
  EXPECT_EQ(Verbunden(z).find("<!--"), std::string::npos);
  EXPECT_EQ(Verbunden(z).find("<svg"), std::string::npos);
}

TEST_F(TSheets, KoerperInDruckreihenfolge) {
  Fenster.Verhalten = TDokumentFensterFake::TVerhalten::Schreiben;
  SpielprotokolleHtmlSpeichern(paAlle, ptWurf, D, P, Fenster);
  const std::string t = Datei();
  // Halle <B> sorts before Halle A ("<" is below "A"): 3, 4, 6, then 2, 1, 5.
  std::vector<std::size_t> pos;
  for (int nr : {3, 4, 6, 2, 1, 5}) pos.push_back(t.find("<h1>Wurfprotokoll - Spiel " + std::to_string(nr) + " -"));
  for (std::size_t i = 0; i < pos.size(); ++i) {
    ASSERT_NE(pos[i], std::string::npos) << i;
    if (i) {
      EXPECT_LT(pos[i - 1], pos[i]);
    }
  }
  // The placeholder side is a write-in line with its text; women's matches name their category.
  EXPECT_NE(t.find("<small>Einzutragen: 1. Vorrunde (Herren)</small>"), std::string::npos);
  EXPECT_NE(t.find("| Damen | Punkterunde</div>"), std::string::npos);
  EXPECT_EQ(Fenster.Auftraege[0].Dateiname, "wurfprotokolle_alle.html");
  EXPECT_EQ(Fenster.Auftraege[0].DialogTitel, "Wurfprotokoll");
}

TEST_F(TSheets, FlagsNurNachGeschriebenerDateiUndNurKomplettKompakt) {
  struct Fall {
    TProtokollTyp Typ;
    TProtokollAuswahl Auswahl;
    TDokumentFensterFake::TVerhalten Verhalten;
    std::string Flags;
    int Geaendert;
  };
  using V = TDokumentFensterFake::TVerhalten;
  const Fall faelle[] = {
      {ptKomplett, paAlle, V::Schreiben, "------", 1},   {ptKompakt, paNeu, V::Schreiben, "------", 1},
      {ptKomplett, paOffen, V::Schreiben, "------", 1},  {ptWurf, paAlle, V::Schreiben, "1----1", 0},
      {ptOffiziell, paNeu, V::Schreiben, "1----1", 0},   {ptKomplett, paAlle, V::Abbrechen, "1----1", 0},
      {ptKompakt, paAlle, V::Fehler, "1----1", 0},       {ptKompakt, paMarkiert, V::Schreiben, "-----1", 1},
  };
  for (const Fall& f : faelle) {
    Aufbauen();
    TDokumentFensterFake fenster;
    fenster.Verhalten = f.Verhalten;
    fenster.Ausgewaehlt = 0;
    if (f.Auswahl == paMarkiert) Fragen.JaNein(true);
    SpielprotokolleHtmlSpeichern(f.Auswahl, f.Typ, D, P, fenster);
    ASSERT_EQ(fenster.Auftraege.size(), 1u) << f.Typ << f.Auswahl;
    EXPECT_EQ(Flags(), f.Flags) << f.Typ << f.Auswahl;
    EXPECT_EQ(fenster.GeaendertAufrufe, f.Geaendert) << f.Typ << f.Auswahl;
    EXPECT_EQ(fenster.Fehler.size(), f.Verhalten == V::Fehler ? 1u : 0u);
    if (f.Verhalten == V::Fehler) {
      EXPECT_EQ(fenster.Fehler[0].rfind("Die HTML-Datei konnte nicht gespeichert werden:\r\n", 0), 0u);
    }
  }
  // A second run over matches whose flags are already clear marks nothing changed.
  TDokumentFensterFake fenster;
  SpielprotokolleHtmlSpeichern(paAlle, ptKomplett, D, P, fenster);
  SpielprotokolleHtmlSpeichern(paAlle, ptKomplett, D, P, fenster);
  EXPECT_EQ(fenster.GeaendertAufrufe, 1);
  EXPECT_TRUE(ProtokollTypLoeschtFlags(ptKomplett) && ProtokollTypLoeschtFlags(ptKompakt));
  EXPECT_FALSE(ProtokollTypLoeschtFlags(ptWurf) || ProtokollTypLoeschtFlags(ptOffiziell));
}

TEST_F(TSheets, JederTypIstTidySauber) {
  ASSERT_TRUE(D.SetTurnierLogo("l.png", "png", TBytes{1, 2, 3}));
  D.Mannschaften.NationS = true;
  for (const bool logo : {true, false}) {
    THtmlAusgabe a;
    if (logo) a.LogoUrl = LogoDataUrl(D);
    for (int t = 0; t < ProtokollTypAnzahl; ++t) {
      std::vector<int> alle = {0, 1, 2, 3, 4, 5};
      SpielIndizesSortieren(alle, P, D.Hallen);
      const TDokumentZeilen z = SpielprotokolleHtml(static_cast<TProtokollTyp>(t), alle, D, P, a);
      EXPECT_EQ(TidyMeldungen(z), "") << t << " logo " << logo;
    }
  }
}
