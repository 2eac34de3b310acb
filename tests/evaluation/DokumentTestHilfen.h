#pragma once
// What the document tests share: a small tournament, the check by tidy and text helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "evaluation/HtmlDokumentC.h"
#include "foundation/SpracheC.h"
#include "tests/fakes/TempOrdner.h"

// A language "xx" with the given sections while it lives; German again afterwards.
struct TTestSprache {
  TTempOrdner Ordner;
  explicit TTestSprache(const std::string& abschnitte) {
    Ordner.Schreiben("Sprachen/xx/Ordvane.lng", "[Language]\r\nCode=xx\r\nName=Test\r\nFileVersion=1\r\n" + abschnitte);
    SprachBasisOrdnerSetzen(Ordner.Pfad().string());
    EXPECT_TRUE(SpracheLaden("xx"));
  }
  ~TTestSprache() {
    SpracheLaden("de");
    SprachBasisOrdnerSetzen("");
  }
};

// A match of the document tests at the full hour.
inline TSpielRec DokumentSpiel(int32_t nr, int stunde, int32_t halle, int32_t m1, int32_t m2) {
  TSpielRec s;
  s.Id = 100 + nr;
  s.SpielNr = nr;
  s.Zeit = stunde / 24.0;
  s.IdHalle = halle;
  s.IdM1 = m1;
  s.IdM2 = m2;
  return s;
}

// Lines joined by "\n", for searching.
inline std::string Verbunden(const TDokumentZeilen& z) {
  std::string s;
  for (const std::string& l : z) s += l + "\n";
  return s;
}

inline int Anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + teil.size())) ++n;
  return n;
}

// What tidy reports for the document as written (empty: no message). Empty elements are part of
// the forms (write-in lines), so tidy is told to keep them.
inline std::string TidyMeldungen(const TDokumentZeilen& zeilen) {
#ifdef _WIN32
  // tidy is a tool of the Linux build, which writes the same bytes and checks them there; the
  // Windows shell would not even find it.
  (void)zeilen;
  return {};
#endif
  TTempOrdner ordner;
  const std::string datei = ordner.Datei("dokument.html");
  HtmlDokumentSchreiben(datei, zeilen);
  const std::string ausgabe = ordner.Datei("tidy.txt");
  const std::string befehl =
      "tidy -q -e --drop-empty-elements no '" + datei + "' > '" + ausgabe + "' 2>&1";
  const int rc = std::system(befehl.c_str());
  const std::string meldungen = TTempOrdner::Lesen(ausgabe);
  if (rc != 0 && meldungen.empty()) return "tidy endete mit " + std::to_string(rc);
  return meldungen;
}

// Teams of two categories with players, clubs and nations, two halls, a name with markup.
inline void DokumentTurnier(TDaten& d) {
  d.Clear();
  d.Name = "Cup <A&B>";
  d.Zeit = "7.-8. M\xC3\xA4rz";
  d.Veranstalter = "BSV";
  auto team = [&](int32_t id, const std::string& name, bool damen, bool gast, const std::string& verein,
                  const std::string& nation, int spieler) {
    TMannschaftRec m;
    m.Id = id;
    m.Name = name;
    m.DamenS = damen;
    m.GastS = gast;
    m.Verein = verein;
    m.Nation = nation;
    for (int i = 0; i < spieler; ++i) {
      TSpielerRec s;
      s.Id = id * 100 + i;
      s.Nummer = std::to_string(i + 1);
      s.Vorname = "V" + std::to_string(id);
      s.Nachname = "N" + std::to_string(i);
      m.Spieler.push_back(s);
    }
    d.Mannschaften.Add(m);
  };
  team(1, "Nord", false, false, "SV Nord", "AUT", 8);
  team(2, "S\xC3\xBC" "d", false, true, "", "GER", 2);
  team(3, "Ost", true, false, "TV Ost", "", 4);
  team(4, "West", true, false, "", "SUI", 9);
  d.Hallen.Add({0, "Halle A", hvGemeinsam, hfGemeinsam});
  d.Hallen.Add({1, "Halle <B>", hvGemeinsam, hfKein});
}
