// The document frame: escaping, markup from language files, the logo URL, the head, the heading
// pieces, the bytes written, safe default names and the atomic write.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>

#include "evaluation/HtmlDokumentC.h"
#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "tests/evaluation/DokumentTestHilfen.h"

namespace {

TBytes Bytes(const std::string& s) { return TBytes(s.begin(), s.end()); }

// A language "xx" whose section texts replace the defaults until the object ends.
struct TSprachdatei {
  TTempOrdner Ordner;
  explicit TSprachdatei(const std::string& abschnitte) {
    Ordner.Schreiben("Sprachen/xx/Ordvane.lng",
                     "[Language]\r\nCode=xx\r\nName=Test\r\nFileVersion=1\r\n" + abschnitte);
    SprachBasisOrdnerSetzen(Ordner.Pfad().string());
    EXPECT_TRUE(SpracheLaden("xx"));
  }
  ~TSprachdatei() {
    SpracheLaden("de");
    SprachBasisOrdnerSetzen("");
  }
};

}  // namespace

TEST(HtmlDokument, Kodieren) {
  const std::pair<std::string, std::string> faelle[] = {
      {"Cup <A&B>", "Cup &lt;A&amp;B&gt;"},
      {"\"Nord\"", "&quot;Nord&quot;"},
      {"O'Neill", "O'Neill"},
      {"&amp; schon", "&amp;amp; schon"},
      {"Z\xC3\xBCrich\r\nx", "Z\xC3\xBCrich\r\nx"},
      {"", ""},
      // Characters no document may carry become blanks; TAB, CR and LF stay.
      {"A\x01" "B\x0B" "C\x7F" "D\xC2\x85" "E\xEF\xBF\xBE" "F\xEF\xB7\x90" "G\xF4\x8F\xBF\xBF" "H\fI\tJ",
       "A B C D E F G H I\tJ"},
      {std::string("N\0L", 3), "N L"},
      // A byte that is no UTF-8 is shown as the replacement character.
      {"\xFF" "x\xC3", "\xEF\xBF\xBD" "x\xEF\xBF\xBD"}};
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(HtmlKodieren(ein), aus) << ein;
  // So a document with such data in its title and body is one an HTML checker takes without a word.
  TDokumentZeilen z;
  HtmlDokumentBeginnen(z, THtmlAusgabe{}, "Cup\x01\x0B", {});
  z.push_back("<p>" + HtmlKodieren(std::string("Nord\0\x7F\xC2\x9F\xEF\xBF\xBF", 10)) + "</p>");
  HtmlDokumentBeenden(z);
  EXPECT_EQ(TidyMeldungen(z), "");
}

TEST(HtmlDokument, MarkupAusSprachdateiOhneSkript) {
  const std::pair<std::string, bool> faelle[] = {
      {"<strong>Stand:</strong> ", false},
      {"<div class=\"legende\">online: ja</div>", false},
      {"Anmeldung onclick=1 ohne Tag", false},
      // Only the elements and attributes the documents' own texts use pass.
      {"<div data-one=\"1\" class=\"x\">", true},
      {"<script>alert(1)</script>", true},
      {"<SCRIPT src=x></SCRIPT>", true},
      {"<div onclick=\"x()\">", true},
      {"<img src=x\nONERROR = y>", true},
      {"<svg/onload=y>", true},
      {"<a href=\"javascript:alert(1)\">", true},
      {"<a href=\"JaVa\tScRiPt:x\">", true},
      {"<a href=\"java&#115;cript&colon;x\">", true},
      {"<a href=\"&#x6A;avascript:x\">", true}};
  for (const auto& [text, unsicher] : faelle) EXPECT_EQ(HtmlMarkupUnsicher(text), unsicher) << text;

  // The markup the documents' own texts use passes: elements, attributes in any case and quoting,
  // closed comments, named and numeric references, a "<" or "&" that is text.
  const char* const erlaubt[] = {
      "<!-- Turnierlogo ist einmal im Stylesheet als data-URI eingebettet und wird auf jeder Druckseite "
      "wiederverwendet. -->",
      "<div class=\"logoBox\" role=\"img\" aria-label=\"Turnierlogo\"></div>",
      "<tr><td colspan=\"2\" class=\"sonderfall\"><strong>Status / Sonderfall:</strong><br>",
      "<td>VL-Tore M1: <span class=\"linie\"></span> &nbsp; M2: ",
      "<tr><td>Verl\xC3\xA4ngerung: &#9633; nein &nbsp; &#x25A1; ja</td>",
      "<th class=\"zahl\">Platz</th>",
      "<TH\tCLASS=zahl SCOPE='col'>Platz</TH >",
      "<div class=\"legende\"><strong>Legende:</strong> Gesamt = T + VL + FW; ",
      "Eigentore beeinflussen die Platzierung nicht.</div>",
      "Tore < 5 & Punkte <br/>",
      "Zeile\r\nzwei\tdrei"};
  for (const char* text : erlaubt) EXPECT_FALSE(HtmlMarkupUnsicher(text)) << text;

  // Everything else is refused: elements and attributes beyond them, however they carry a script
  // or a page of their own, and whatever is left open for the document's next text to complete.
  const char* const verboten[] = {
      "<iframe srcdoc=\"&lt;script&gt;alert(1)&lt;/script&gt;\"></iframe>",
      "<iframe src=\"data:text/html,&lt;script&gt;alert(1)&lt;/script&gt;\">",
      "<object data=\"data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==\"></object>",
      "<embed src=\"data:image/svg+xml,x\">",
      "<meta http-equiv=\"refresh\" content=\"0;url=https://example.org/\">",
      "<base href=\"https://example.org/\">",
      "<link rel=\"stylesheet\" href=\"https://example.org/a.css\">",
      "<style>body{background:url(https://example.org/)}</style>",
      "<div style=\"background:url(x)\">",
      "<a href=\"&#106avascript:alert(1)\">x</a>",
      "&#106avascript:alert(1)",
      "&#0; &#x85; &#xFFFE;",
      "<div class=\"x\"onclick=\"y\">",
      "<div class=\"x>",
      "<div class='x'",
      "<strong>Stand:</strong> <",
      "Tore &",
      "</div x>",
      "<!DOCTYPE html>",
      "<![CDATA[x]]>",
      "<?xml version=\"1.0\"?>",
      "<!-- Turnierlogo ohne Ende",
      "<!--[if IE]><p>x</p><![endif]-->",
      "<!--> <div>",
      "Steuer\x01zeichen",
      "\xC3"};
  for (const char* text : verboten) EXPECT_TRUE(HtmlMarkupUnsicher(text)) << text;

  // A header cell from a language text gets its scope, whatever blank follows "<th".
  const std::pair<std::string, std::string> kopf[] = {
      {"<th>Platz</th>", "<th scope=\"col\">Platz</th>"},
      {"<th class=\"zahl\">Platz</th>", "<th class=\"zahl\" scope=\"col\">Platz</th>"},
      {"<th\tclass=\"zahl\">Platz</th>", "<th\tclass=\"zahl\" scope=\"col\">Platz</th>"},
      {"<th\r\nclass=\"zahl\">Platz</th>", "<th\r\nclass=\"zahl\" scope=\"col\">Platz</th>"},
      {"<th class=\"scope=x\">Platz</th>", "<th class=\"scope=x\" scope=\"col\">Platz</th>"},
      {"<th/>", "<th scope=\"col\"/>"},
      {"<TH SCOPE=\"row\">Platz</TH>", "<TH SCOPE=\"row\">Platz</TH>"},
      {"<thead>", "<thead>"},
      {"<td>Platz</td>", "<td>Platz</td>"},
      {"Platz", "Platz"}};
  for (const auto& [ein, aus] : kopf) EXPECT_EQ(HtmlKopfzelleMitScope(ein), aus) << ein;

  TSprachdatei sprache(
      "[ScheduleDirect]\r\nUpdatedHtmlPrefix=<b onmouseover=\"x\">Stand:</b> \r\n"
      "TournamentLogoAriaHtml=<div class=\"logoBox\" aria-label=\"Logo\"></div>\r\n"
      "ScorerLegendHtml2=<script>x</script>\r\nUpdatedHtmlValue=<i>%s</i> Uhr\r\n");
  EXPECT_EQ(HtmlMarkupText("ScheduleDirect", "UpdatedHtmlPrefix", "<strong>Stand:</strong> "),
            "<strong>Stand:</strong> ");
  EXPECT_EQ(HtmlMarkupText("ScheduleDirect", "TournamentLogoAriaHtml", "v"),
            "<div class=\"logoBox\" aria-label=\"Logo\"></div>");
  EXPECT_EQ(HtmlMarkupText("ScheduleDirect", "ScorerLegendHtml2", "T = Tore; "), "T = Tore; ");
  // A plain text with markup is escaped, and so is the time separator given to the date.
  THtmlAusgabe a;
  a.Stand = 45723.37847222222;
  a.Zeittrenner = "<";
  EXPECT_EQ(HtmlStandText(a), "<strong>Stand:</strong> &lt;i&gt;07.03.2025 09&lt;05&lt;/i&gt; Uhr");
}

TEST(HtmlDokument, LogoDataUrl) {
  const std::pair<std::string, std::string> base64[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                        {"foo", "Zm9v"},  {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
  for (const auto& [ein, aus] : base64) EXPECT_EQ(Base64Kodieren(Bytes(ein)), aus) << ein;

  TDaten d;
  EXPECT_EQ(LogoDataUrl(d), "");
  const std::pair<std::string, std::string> formate[] = {{"JPEG", "image/jpeg"}, {"jpg", "image/jpeg"},
                                                         {"Png", "image/png"},   {"bmp", "image/bmp"},
                                                         {"gif", ""},            {"", ""}};
  for (const auto& [format, typ] : formate) {
    ASSERT_TRUE(d.SetTurnierLogo("logo", format, Bytes("foob")));
    EXPECT_EQ(LogoDataUrl(d), typ.empty() ? "" : "data:" + typ + ";base64,Zm9vYg==") << format;
  }
  // A long picture stays one line.
  ASSERT_TRUE(d.SetTurnierLogo("logo", "png", TBytes(5000, 7)));
  const std::string url = LogoDataUrl(d);
  EXPECT_EQ(url.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(url.size(), std::string("data:image/png;base64,").size() + 6668);
}

TEST(HtmlDokument, KopfMetaStandUndLogoBox) {
  THtmlAusgabe a;
  a.Stand = 45723.37847222222;  // 07.03.2025 09:05
  TDokumentZeilen z;
  HtmlDokumentBeginnen(z, a, "Cup <A&B> \"1\"", {"body { }", "td { }"});
  EXPECT_EQ(z, (TDokumentZeilen{"<!DOCTYPE html>", "<html lang=\"de\">", "<head>", "<meta charset=\"utf-8\">",
                                "<title>Cup &lt;A&amp;B&gt; &quot;1&quot;</title>", "<style>", "body { }", "td { }",
                                "</style>", "</head>", "<body>"}));

  TDaten d;
  d.Name = "  Cup & Co";
  d.Zeit = "";
  d.Veranstalter = "   ";
  z.clear();
  HtmlMetaZeilen(z, d);
  EXPECT_EQ(z, TDokumentZeilen{"<strong>Turnier:</strong>   Cup &amp; Co<br>"});
  d.Zeit = "M\xC3\xA4rz";
  z.clear();
  HtmlMetaZeilen(z, d, true);
  EXPECT_EQ(z, (TDokumentZeilen{"<strong>Turnier:</strong>   Cup &amp; Co<br>",
                                "<strong>Zeitraum:</strong> M\xC3\xA4rz"}));

  EXPECT_EQ(HtmlStandText(a), "<strong>Stand:</strong> 07.03.2025 09:05 h");
  a.Zeittrenner = ".";
  EXPECT_EQ(HtmlStandText(a), "<strong>Stand:</strong> 07.03.2025 09.05 h");

  z.clear();
  HtmlLogoBox(z, a, TLogoBoxForm::Bericht);
  EXPECT_TRUE(z.empty());
  a.LogoUrl = "data:image/png;base64,AA==";
  HtmlLogoBox(z, a, TLogoBoxForm::Bericht);
  HtmlLogoBox(z, a, TLogoBoxForm::Seite);
  EXPECT_EQ(z, (TDokumentZeilen{"<div class=\"logoBox\" aria-label=\"Turnierlogo\"></div>",
                                "<div class=\"logoBox\" role=\"img\" aria-label=\"Turnierlogo\"></div>"}));
  EXPECT_EQ(HtmlLogoRegel(LogoRegelBericht, "U"),
            ".logoBox { width: 45mm; height: 25mm; flex: 0 0 45mm; background-image: url(\"U\"); background-repeat: "
            "no-repeat; background-position: right top; background-size: contain; }");
  EXPECT_EQ(HtmlDruckkontextZeile(11, " - Damen & Co"),
            "<thead><tr class=\"druckkontext\"><th colspan=\"11\" scope=\"col\"> - Damen &amp; Co</th></tr>");
}

TEST(HtmlDokument, InhaltUndAtomaresSchreiben) {
  EXPECT_EQ(HtmlDokumentInhalt({"<a>", "\xC3\xA4"}), "\xEF\xBB\xBF<a>\r\n\xC3\xA4\r\n");
  TTempOrdner ordner;
  const std::string datei = ordner.Datei("liste.html");
  HtmlDokumentSchreiben(datei, {"alt"});
  EXPECT_EQ(TTempOrdner::Lesen(datei), "\xEF\xBB\xBF" "alt\r\n");

  // A write that fails half-way (the file size limit stops it) is the ordinary write error: the
  // program is not ended by the limit's signal, the old file stays as it was and no temporary file
  // is left behind. Run in a child process that starts from the signal's default action.
#ifndef _WIN32  // the file size limit is a Linux means
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit klein{};
        getrlimit(RLIMIT_FSIZE, &klein);
        klein.rlim_cur = 4096;
        if (setrlimit(RLIMIT_FSIZE, &klein) != 0) std::_Exit(3);
        int ergebnis = 4;
        try {
          HtmlDokumentSchreiben(datei, TDokumentZeilen(2000, std::string(100, 'x')));
        } catch (const EHtmlDokument& e) {
          const bool altUnveraendert = TTempOrdner::Lesen(datei) == "\xEF\xBB\xBF" "alt\r\n";
          const bool nurDieDatei = std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}) == 1;
          const bool nameImFehler = std::string(e.what()).find("liste.html") != std::string::npos;
          ergebnis = altUnveraendert && nurDieDatei && nameImFehler ? 0 : 5;
        }
        std::_Exit(ergebnis);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(TTempOrdner::Lesen(datei), "\xEF\xBB\xBF" "alt\r\n");
#endif

  // The save step: the extension is added, a writer that fails replaces nothing.
  EXPECT_EQ(HtmlDokumentAusgeben(ordner.Datei("neu"), [] { return TDokumentZeilen{"n"}; }), ordner.Datei("neu.html"));
  EXPECT_EQ(TTempOrdner::Lesen(ordner.Datei("neu.html")), "\xEF\xBB\xBFn\r\n");
  EXPECT_THROW(HtmlDokumentAusgeben(datei, []() -> TDokumentZeilen { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_EQ(TTempOrdner::Lesen(datei), "\xEF\xBB\xBF" "alt\r\n");
  std::filesystem::remove(ordner.Datei("neu.html"));
  EXPECT_EQ(HtmlSpeicherFehlerText("Fehler:", "voll"), "Fehler:\r\nvoll");

  // A missing folder is an error, not a silent success.
  EXPECT_THROW(HtmlDokumentSchreiben(ordner.Datei("fehlt/x.html"), {"a"}), EHtmlDokument);
}

TEST(HtmlDokument, SichereDateinamenBleibenImOrdner) {
  const std::pair<std::string, std::string> faelle[] = {
      {"torschuetzenliste_damen.html", "torschuetzenliste_damen.html"},
      {"spiel_12", "spiel_12.html"},
      {"../../etc/passwd", "_.._etc_passwd.html"},
      {"..\\..\\boese.html", "_.._boese.html"},
      {"a/b\\c:d*e?f\"g<h>i|j.HTML", "a_b_c_d_e_f_g_h_i_j.html"},
      {"CON", "_CON.html"},
      {"con.html", "_con.html"},
      {"Lpt1.txt", "_Lpt1.txt.html"},
      {"nul .html", "_nul.html"},
      {"COM\xC2\xB9", "_COM\xC2\xB9.html"},
      {"\x01\x1f\x7f", "___.html"},
      {"...", "dokument.html"},
      {"", "dokument.html"},
      {" . .html", "dokument.html"},
      {"name. . ", "name.html"}};
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(HtmlDateinameSicher(ein), aus) << ein;
  EXPECT_EQ(HtmlDateinameSicher("", "vorab_wurfprotokolle.html"), "vorab_wurfprotokolle.html");
  const std::string lang = HtmlDateinameSicher(std::string(300, 'a') + "\xC3\xA4" + ".html");
  EXPECT_EQ(Utf8Laenge(lang), 125u);
  // The stem is cut between characters where the file system's count of the name reaches 120:
  // bytes of UTF-8 here, UTF-16 code units on Windows.
  const std::string ae = "\xC3\xA4", lachen = "\xF0\x9F\x98\x80";  // 2 bytes, 1 unit; 4 bytes, 2 units
  std::string emoji;
  for (int i = 0; i < 130; ++i) emoji += lachen;
  auto mal = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    std::string Name;
    TDateinameEinheit Einheit;
    std::string Erwartet;
  } gekuerzt[] = {
      {std::string(119, 'a') + ae + ae, TDateinameEinheit::Utf8Byte, std::string(119, 'a') + ".html"},
      {std::string(119, 'a') + ae + ae, TDateinameEinheit::Utf16Einheit, std::string(119, 'a') + ae + ".html"},
      {emoji, TDateinameEinheit::Utf8Byte, mal(lachen, 30) + ".html"},
      {emoji, TDateinameEinheit::Utf16Einheit, mal(lachen, 60) + ".html"},
      {std::string(119, 'b') + lachen, TDateinameEinheit::Utf16Einheit, std::string(119, 'b') + ".html"},
      // The "_" before a device name pushes the stem over the limit: cut again between characters.
      {"con." + mal(ae, 60), TDateinameEinheit::Utf8Byte, "_con." + mal(ae, 57) + ".html"},
  };
  for (const auto& f : gekuerzt) EXPECT_EQ(HtmlDateinameSicher(f.Name, "x.html", f.Einheit), f.Erwartet);
  // On this platform the name of 130 emoji is one the file system takes.
  {
    TTempOrdner ordner;
    const std::string name = HtmlDateinameSicher(emoji);
    EXPECT_LE(PlattformDateinameEinheit() == TDateinameEinheit::Utf8Byte ? name.size() : Utf8ZuUtf16(name).size(),
              MaxHtmlDateinameStamm + 5);
    HtmlDokumentSchreiben(ordner.Datei(name), {"x"});
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner.Pfad() / std::filesystem::u8path(name)));
  }

  TTempOrdner ordner;
  for (const auto& [ein, aus] : faelle) {
    const std::filesystem::path ziel = ordner.Pfad() / HtmlDateinameSicher(ein);
    EXPECT_EQ(ziel.parent_path(), ordner.Pfad()) << ein;
    HtmlDokumentSchreiben(ziel.string(), {"x"});
    EXPECT_TRUE(std::filesystem::is_regular_file(ziel)) << ein;
  }
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner.Pfad()))
    EXPECT_EQ(eintrag.path().parent_path(), ordner.Pfad());

  EXPECT_EQ(HtmlEndungErgaenzen("/tmp/liste"), "/tmp/liste.html");
  EXPECT_EQ(HtmlEndungErgaenzen("/tmp/liste.htm"), "/tmp/liste.htm");
  EXPECT_EQ(HtmlEndungErgaenzen("/tmp/a.b/liste"), "/tmp/a.b/liste.html");
}
