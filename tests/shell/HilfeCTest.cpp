#include "shell/HilfeC.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>

#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// A program folder with sources for "de" and a private work folder, both in one temp folder.
class HilfeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SprachBasisOrdnerSetzen((Ordner.Pfad() / "prog").string());
    Hilfe.OrdnerSetzen((Ordner.Pfad() / "nutzer").string(), (Ordner.Pfad() / "arbeit").string());
    Hilfe.FSeiteOeffnen = [this](const std::string& p) {
      Geoeffnet.push_back(p);
      return true;
    };
  }
  void TearDown() override {
    SpracheLaden("de");
    SprachBasisOrdnerSetzen("");
  }

  // Every topic gets a small page "# Seite N"; the fragments mark their place in the page.
  void QuellenSchreiben(const std::string& code) {
    const std::string q = "prog/Hilfetexte/" + code + "/";
    for (int t = 1; t <= HilfeThemenAnzahl; ++t) {
      std::string md = "# Seite " + std::to_string(t) + "\n\nText " + std::to_string(t) + ".\n";
      if (t == 1) md = "# Start\n\n{inhalt}\nEnde.\n";
      Ordner.Schreiben(q + Quelle(t), md);
    }
    Ordner.Schreiben(q + "_oben.html",
                     "<html lang=\"{{LANG}}\"><title>{{TITLE}}</title><!-- {{DATE}} {{VERSION}} -->\n<body>\n");
    Ordner.Schreiben(q + "_unten.html", "</body></html>\n");
    Ordner.Schreiben(q + "_zurueck.html", "<p>ZURUECK</p>\n");
    Ordner.Schreiben(q + "_copyright.html", "<footer>{{YEAR}} {{VERSION}}</footer>\n");
    Ordner.Schreiben(q + "aussehen.css", "body { color: black; }\n");
  }
  static std::string Quelle(int t) {
    const std::string s = HilfeSeitenName(t);
    return s.substr(0, s.size() - 5) + ".md";
  }
  std::string Seite(const std::string& code, int t) const {
    return TTempOrdner::Lesen(Ordner.Datei("prog/Sprachen/" + code + "/" + HilfeSeitenName(t)));
  }
  std::map<std::string, std::string> AlleAusgaben(const std::string& code) const {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(Ordner.Pfad() / "prog/Sprachen" / code))
      r[e.path().filename().string()] = TTempOrdner::Lesen(e.path().string());
    return r;
  }

  TTempOrdner Ordner;
  THilfeSystem Hilfe;
  TFakeMeldungen Meldungen;
  TFesteUhr UhrFest{46000.75};  // 2025-12-09
  std::vector<std::string> Geoeffnet;
};

TEST_F(HilfeTest, SeitenMitBomCrLfPlatzhalternUndInhalt) {
  QuellenSchreiben("de");
  // A setext heading gives an <h1> but no "# " title line: the contents list uses the file name.
  Ordner.Schreiben("prog/Hilfetexte/de/Kurztasten.md", "Tasten\n======\n\nF1 hilft.\n");
  Ordner.Schreiben("prog/Hilfetexte/de/Schnellstart.md", "  #   Los & <b>geht</b> *es* [x](y)  \n\nText.\n");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  EXPECT_EQ(Hilfe.FLetzterFehler, "");

  const auto seiten = AlleAusgaben("de");
  ASSERT_EQ(seiten.size(), 30u);
  EXPECT_EQ(seiten.at("aussehen.css"), "body { color: black; }\n");
  for (int t = 1; t <= HilfeThemenAnzahl; ++t) {
    const std::string& s = seiten.at(HilfeSeitenName(t));
    ASSERT_TRUE(BeginntMit(s, kBom)) << t;
    EXPECT_EQ(s, ZeilenumbruecheCrLf(s)) << "only CR LF line ends in topic " << t;
    EXPECT_EQ(s.find("{{"), std::string::npos) << t;
    EXPECT_NE(s.find("<!-- 2025-12-09 V1.0.0 (Beta 3) -->"), std::string::npos) << t;
    EXPECT_NE(s.find("<footer>2026 V1.0.0 (Beta 3)</footer>\r\n</body></html>\r\n"), std::string::npos) << t;
    EXPECT_EQ(s.find("ZURUECK") != std::string::npos, t != 1) << t;
    EXPECT_TRUE(BeginntMit(s, kBom + "<html lang=\"de\">")) << t;
  }
  EXPECT_NE(seiten.at("FensterHallen.html").find("<title>Seite 6</title>"), std::string::npos);
  // The title in the head is escaped for HTML; in the contents list it is escaped for Markdown,
  // so it shows as written and never becomes markup or a link.
  const std::string& schnell = seiten.at("Schnellstart.html");
  EXPECT_NE(schnell.find("<title>Los &amp; &lt;b&gt;geht&lt;/b&gt; *es* [x](y)</title>"), std::string::npos);

  const std::string start = seiten.at("Ordvane-Hilfe.html");
  EXPECT_EQ(start.find("{inhalt}"), std::string::npos);
  EXPECT_EQ(start.find("<b>"), std::string::npos);
  std::vector<std::string> links;
  const std::regex link("<li><a href=\"([^\"]*)\">(.*?)</a></li>");
  for (std::sregex_iterator it(start.begin(), start.end(), link), ende; it != ende; ++it)
    links.push_back((*it)[1].str() + " " + (*it)[2].str());
  ASSERT_EQ(links.size(), 28u);
  EXPECT_EQ(links[0], "Schnellstart.html Los &amp; &lt;b&gt;geht&lt;/b&gt; *es* [x](y)");
  EXPECT_EQ(links[1], "Kurztasten.html Kurztasten");
  EXPECT_EQ(links[2], "FensterHauptfenster.html Seite 4");
  EXPECT_EQ(links[27], "Impressum.html Seite 29");
  EXPECT_NE(start.find("<p>Ende.</p>"), std::string::npos);

  // The work folder is gone afterwards.
  EXPECT_TRUE(fs::is_empty(Ordner.Pfad() / "arbeit"));
}

TEST_F(HilfeTest, RohesHtmlWirdNieZuMarkup) {
  QuellenSchreiben("de");
  Ordner.Schreiben("prog/Hilfetexte/de/Impressum.md",
                   "# Impressum\n\n<script>alert(1)</script>\n\nText <img src=x onerror=alert(2)> und "
                   "<a href=\"http://x\">a</a>.\n\n[klick](javascript:alert(3)) "
                   "[lokal](file:///etc/passwd) ![b](data:text/html,x)\n\n<div onclick=\"y\">\nblock\n</div>\n");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  const std::string s = AsciiKlein(Seite("de", 29));
  for (const char* verboten : {"<script", "<img src=x", "<a href=\"http://x", "javascript:", "file:", "data:", "<div",
                               "onerror", "onclick"})
    EXPECT_EQ(s.find(verboten), std::string::npos) << verboten;
  EXPECT_NE(s.find("<h1>impressum</h1>"), std::string::npos);
}

TEST_F(HilfeTest, FehlerLassenAlteSeitenByteGleich) {
  QuellenSchreiben("de");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  const auto vorher = AlleAusgaben("de");
  const std::string q = "prog/Hilfetexte/de/";
  // Each later generation would change every page (new date), so unchanged bytes prove nothing was written.
  UhrFest.JetztWert += 1;

  struct TFall {
    const char* Name;
    std::function<void()> Kaputt;
    std::function<void()> Heil;
    std::string Fehler;
  };
  // The messages name the files as the platform writes their paths.
  const fs::path quellen = Ordner.Pfad() / "prog" / "Hilfetexte" / "de";
  const std::string pfad = (quellen / "Kurztasten.md").string();
  const std::string inhalt = TTempOrdner::Lesen(pfad);
  const std::string css = (quellen / "aussehen.css").string();
  const std::string unten = (quellen / "_unten.html").string();
  const TFall faelle[] = {
      {"fehlende Quelle", [&] { fs::remove(pfad); }, [&] { Ordner.Schreiben(q + "Kurztasten.md", inhalt); },
       "Die Hilfetextdatei \"" + pfad + "\" fehlt."},
      {"Inhalt ohne Ueberschrift", [&] { Ordner.Schreiben(q + "Kurztasten.md", "Nur Text.\n## Zwei\n"); },
       [&] { Ordner.Schreiben(q + "Kurztasten.md", inhalt); },
       "Der Inhalt der Hilfetextdatei \"" + pfad + "\" konnte nicht in HTML umgewandelt werden."},
      {"fehlendes Stylesheet", [&] { fs::remove(css); }, [&] { Ordner.Schreiben(q + "aussehen.css", "x"); },
       "Die Hilfetextdatei \"" + css + "\" fehlt."},
      {"fehlendes Fragment", [&] { fs::remove(unten); }, [&] { Ordner.Schreiben(q + "_unten.html", "u"); },
       "Die Hilfetextdatei \"" + unten + "\" fehlt."},
  };
  for (const auto& f : faelle) {
    f.Kaputt();
    EXPECT_FALSE(Hilfe.HtmlDateienErzeugen()) << f.Name;
    EXPECT_EQ(Hilfe.FLetzterFehler, f.Fehler) << f.Name;
    EXPECT_EQ(AlleAusgaben("de"), vorher) << f.Name;
    EXPECT_TRUE(fs::is_empty(Ordner.Pfad() / "arbeit")) << f.Name;
    f.Heil();
  }
  // An empty source is no failure: an empty page.
  Ordner.Schreiben(q + "Kurztasten.md", " \n");
  EXPECT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  EXPECT_NE(AlleAusgaben("de"), vorher);

  // The start-up wrapper turns the failure into the warning text.
  fs::remove(pfad);
  SprachBasisOrdnerSetzen((Ordner.Pfad() / "prog").string());
  HilfeSystemInstanzFreigeben();
  std::string warnung;
  HilfeSystemInstanzErzeugen();
  HilfeSystemInstanz->OrdnerSetzen((Ordner.Pfad() / "nutzer").string(), (Ordner.Pfad() / "arbeit").string());
  EXPECT_FALSE(HilfeErzeugen(warnung));
  EXPECT_EQ(warnung, "Die HTML-Hilfe konnte nicht neu erstellt werden:\r\nDie Hilfetextdatei \"" + pfad +
                         "\" fehlt.\r\n\r\nVorhandene Hilfedateien werden weiter verwendet.");
  HilfeSystemInstanzFreigeben();
}

TEST_F(HilfeTest, SprachenOrdnerUndArbeitsordner) {
  QuellenSchreiben("de");
  QuellenSchreiben("fr");
  // Without a start page a folder is no help language; an invalid name is never one.
  Ordner.Schreiben("prog/Hilfetexte/en/Kurztasten.md", "# Keys\n");
  Ordner.Schreiben("prog/Hilfetexte/x y/Ordvane-Hilfe.md", "# X\n");
  // Leftovers of earlier versions are removed, and so is a stale work folder of this process.
  Ordner.Schreiben("prog/Sprachen/.__Hilfe_alt/a.html", "alt");
  Ordner.Schreiben("arbeit/Hilfe_" + std::to_string(ProzessId()) + "_de/x.txt", "x");

  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  EXPECT_TRUE(fs::exists(Ordner.Pfad() / "prog/Sprachen/fr/Ordvane-Hilfe.html"));
  EXPECT_FALSE(fs::exists(Ordner.Pfad() / "prog/Sprachen/en"));
  EXPECT_FALSE(fs::exists(Ordner.Pfad() / "prog/Sprachen/x y"));
  EXPECT_FALSE(fs::exists(Ordner.Pfad() / "prog/Sprachen/.__Hilfe_alt"));
  EXPECT_TRUE(fs::is_empty(Ordner.Pfad() / "arbeit"));

  // A language whose sources lack a topic fails as a whole and keeps its old pages.
  QuellenSchreiben("en");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen());
  const auto alt = AlleAusgaben("en");
  fs::remove(Ordner.Pfad() / "prog/Hilfetexte/en/Kurztasten.md");
  UhrFest.JetztWert += 3;
  EXPECT_FALSE(Hilfe.HtmlDateienErzeugen());
  EXPECT_NE(Hilfe.FLetzterFehler.find("Kurztasten.md"), std::string::npos);
  EXPECT_EQ(AlleAusgaben("en"), alt);
}

TEST_F(HilfeTest, VerknuepfungenWerdenBeimAufraeumenNieVerfolgt) {
  QuellenSchreiben("de");
  Ordner.Schreiben("draussen/bleibt.txt", "bleibt");
  // A stale work folder of this process holding a link to a folder outside, and such a link among
  // the leftovers of earlier versions.
  const fs::path arbeit = Ordner.Pfad() / "arbeit" / ("Hilfe_" + std::to_string(ProzessId()) + "_de");
  const fs::path sprachen = Ordner.Pfad() / "prog" / "Sprachen";
  fs::create_directories(arbeit);
  fs::create_directories(sprachen);
  std::error_code ec;
  fs::create_directory_symlink(Ordner.Pfad() / "draussen", arbeit / "link", ec);
  if (!ec) fs::create_directory_symlink(Ordner.Pfad() / "draussen", sprachen / ".__hilfe_link", ec);
#ifdef _WIN32
  // Wine has no symbolic links, and Windows makes them only with a right most users lack.
  if (ec) GTEST_SKIP() << "symbolic links cannot be made here: " << ec.message();
#endif
  ASSERT_FALSE(ec) << ec.message();

  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  EXPECT_EQ(TTempOrdner::Lesen(Ordner.Datei("draussen/bleibt.txt")), "bleibt");
  EXPECT_TRUE(fs::is_empty(Ordner.Pfad() / "arbeit"));
}

TEST_F(HilfeTest, OhneSchreibrechtImProgrammordnerInDenNutzerordner) {
  QuellenSchreiben("de");
  // "Sprachen" is a file: no folder beside the language file can be made.
  Ordner.Schreiben("prog/Sprachen", "kein Ordner");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  const fs::path nutzer = Ordner.Pfad() / "nutzer" / "Sprachen" / "de";
  EXPECT_TRUE(fs::exists(nutzer / "FensterSpielplan.html"));
  EXPECT_TRUE(fs::exists(nutzer / "aussehen.css"));
  EXPECT_EQ(Hilfe.AusgabeOrdner("de"), MitTrenner(nutzer.string()));
  EXPECT_TRUE(Hilfe.Oeffnen(11));
  EXPECT_EQ(Geoeffnet, std::vector<std::string>{(nutzer / "FensterSpielplan.html").string()});
}

#ifndef _WIN32  // the check runs in a fresh process of this test program
TEST_F(HilfeTest, TemporaereDateienEinesAnderenProgrammsMitGleicherProzessnummerBleiben) {
  // Another program with this one's process number (another computer writing to the same folder)
  // has its temporary files beside the pages, named as a program without a mark of its own names
  // them: by process number and a count from 0. The check runs in a fresh process, whose count
  // starts at 0 too; exec keeps the process number.
  const char* const kFrisch = "OV_HILFE_FRISCHER_PROZESS";
  if (!std::getenv(kFrisch)) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv(kFrisch, "1", 1);
      execl("/proc/self/exe", "ov_test_shell",
            "--gtest_filter=HilfeTest.TemporaereDateienEinesAnderenProgrammsMitGleicherProzessnummerBleiben",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check in the fresh process failed";
    return;
  }
  QuellenSchreiben("de");
  std::vector<std::string> fremde;
  for (int t = 1; t <= HilfeThemenAnzahl; ++t)
    for (int n = 0; n < 2 * HilfeThemenAnzahl; ++n)
      fremde.push_back("prog/Sprachen/de/." + HilfeSeitenName(t) + "." + std::to_string(ProzessId()) + "-" +
                       std::to_string(n) + ".neu");
  for (const std::string& f : fremde) Ordner.Schreiben(f, "fremd");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  for (const std::string& f : fremde) EXPECT_EQ(TTempOrdner::Lesen(Ordner.Datei(f)), "fremd") << f;
  EXPECT_NE(Seite("de", 2).find("Seite 2"), std::string::npos);
}
#endif

#ifndef _WIN32  // two programs at once: the test forks the second
TEST_F(HilfeTest, ZweiProgrammeErzeugenGleichzeitigInDenselbenOrdner) {
  QuellenSchreiben("de");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen()) << Hilfe.FLetzterFehler;
  const auto erwartet = AlleAusgaben("de");
  // Two processes (each with its own work folder, as two program starts) regenerate the same pages
  // over and over; every run of each succeeds and no temporary file is left behind.
  std::vector<pid_t> kinder;
  for (int k = 0; k < 2; ++k) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int fehler = 0;
      for (int i = 0; i < 40; ++i) fehler += !Hilfe.HtmlDateienErzeugen();
      _exit(fehler == 0 ? 0 : 1);
    }
    kinder.push_back(pid);
  }
  for (const pid_t pid : kinder) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(AlleAusgaben("de"), erwartet);
}
#endif

TEST_F(HilfeTest, OeffnenMitRueckfall) {
  QuellenSchreiben("de");
  ASSERT_TRUE(Hilfe.HtmlDateienErzeugen());
  const fs::path de = Ordner.Pfad() / "prog" / "Sprachen" / "de";
  const fs::path en = Ordner.Pfad() / "prog" / "Sprachen" / "en";
  Ordner.Schreiben("prog/Sprachen/en/Ordvane.lng", "[Language]\r\nCode=en\r\nName=English\r\nFileVersion=1\r\n");
  ASSERT_TRUE(SpracheLaden("en"));
  Ordner.Schreiben("prog/Sprachen/en/Ordvane-Hilfe.html", "start en");

  struct TFall {
    int Thema;
    fs::path Erwartet;
  };
  const TFall faelle[] = {
      {20, de / "FensterSicherungseinstellungen.html"},  // no English page: the German one
      {0, en / "Ordvane-Hilfe.html"},                    // no topic: the start page
      {30, en / "Ordvane-Hilfe.html"},
      {-1, en / "Ordvane-Hilfe.html"},
  };
  for (const auto& f : faelle) {
    Geoeffnet.clear();
    EXPECT_TRUE(Hilfe.Oeffnen(f.Thema));
    EXPECT_EQ(Geoeffnet, std::vector<std::string>{f.Erwartet.string()}) << f.Thema;
  }
  // German topic missing: the English start page comes before the German one.
  fs::remove(de / "Impressum.html");
  Geoeffnet.clear();
  Hilfe.Oeffnen(29);
  EXPECT_EQ(Geoeffnet, std::vector<std::string>{(en / "Ordvane-Hilfe.html").string()});

  // No page at all: the message, nothing opened.
  fs::remove_all(de);
  fs::remove(en / "Ordvane-Hilfe.html");
  Geoeffnet.clear();
  EXPECT_FALSE(Hilfe.Oeffnen(3));
  EXPECT_TRUE(Geoeffnet.empty());
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text, "Die Hilfe ist noch nicht vorhanden.");
  EXPECT_EQ(Meldungen.Meldungen[0].Art, TMeldungArt::Information);
}

// The German help as it ships: every page is generated, is valid HTML and says something.
TEST(HilfeDeutsch, AusgelieferteQuellenErgebenGueltigeSeiten) {
  const char* daten = std::getenv("OV_TESTDATEN");
  ASSERT_NE(daten, nullptr);
  const fs::path quellen = fs::path(daten) / ".." / ".." / "languages" / "Hilfetexte" / "de";
  ASSERT_TRUE(fs::exists(quellen / "Ordvane-Hilfe.md"));
  TTempOrdner ordner;
  fs::create_directories(ordner.Pfad() / "prog/Hilfetexte");
  fs::copy(quellen, ordner.Pfad() / "prog/Hilfetexte/de", fs::copy_options::recursive);
  SprachBasisOrdnerSetzen((ordner.Pfad() / "prog").string());
  TFesteUhr uhr;
  THilfeSystem hilfe;
  hilfe.OrdnerSetzen((ordner.Pfad() / "nutzer").string(), (ordner.Pfad() / "arbeit").string());
  const bool ok = hilfe.HtmlDateienErzeugen();
  SprachBasisOrdnerSetzen("");
  ASSERT_TRUE(ok) << hilfe.FLetzterFehler;

  // tidy checks the pages as HTML. The Windows test machine (Wine) has no tidy: there the case checks
  // the pages' content and then says that they were not validated.
#ifdef _WIN32
  const bool mitTidy = std::system("tidy -v >NUL 2>&1") == 0;
  const char* const anfuehrung = "\"";
#else
  const bool mitTidy = true;
  const char* const anfuehrung = "'";
#endif
  const std::string start = TTempOrdner::Lesen(ordner.Datei("prog/Sprachen/de/Ordvane-Hilfe.html"));
  for (int t = 1; t <= HilfeThemenAnzahl; ++t) {
    const std::string pfad = ordner.Datei("prog/Sprachen/de/" + HilfeSeitenName(t));
    const std::string seite = TTempOrdner::Lesen(pfad);
    if (mitTidy) {
      // tidy: 0 = no warnings and no errors.
      const std::string befehl = "tidy -q -e -utf8 " + (anfuehrung + pfad + anfuehrung) + " 2>&1";
      std::string ausgabe;
      FILE* p = popen(befehl.c_str(), "r");
      ASSERT_NE(p, nullptr);
      char puffer[512];
      while (fgets(puffer, sizeof puffer, p)) ausgabe += puffer;
      const int rc = pclose(p);
      EXPECT_EQ(rc, 0) << HilfeSeitenName(t) << ":\n" << ausgabe;
    }

    // Real content: a heading, paragraphs, and a good amount of text once the markup is gone.
    EXPECT_NE(seite.find("<h1>"), std::string::npos) << t;
    const std::string text = std::regex_replace(seite, std::regex("<[^>]*>"), "");
    EXPECT_GT(Utf8Laenge(text), t == 29 ? 300u : 1200u) << HilfeSeitenName(t);
    if (t > 1) {
      EXPECT_NE(start.find("href=\"" + HilfeSeitenName(t) + "\""), std::string::npos) << t;
    }
  }
  if (!mitTidy) GTEST_SKIP() << "tidy is not installed: the pages were generated and their content checked, "
                                "but they were not validated as HTML";
}

}  // namespace
