// Update archives: every entry is checked before any is written; a good archive joins the
// download folder complete, a bad one leaves nothing behind.
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <map>

#include "tests/updater/UpdaterLaufFixture.h"
#include "tests/updater/ZipTestHilfen.h"
#include "updater/ArchivC.h"
#include "updater/zip/ArchivLeserWx.h"

namespace fs = std::filesystem;

namespace {

// CRC-32 as zip files use it, computed bit by bit. 0u - (crc & 1u) is all ones when the lowest bit
// is set and zero otherwise, so the polynomial is applied without a branch. Empty data gives 0.
uint32_t Crc32(const std::string& d) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : d) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Zip headers are little-endian, so the low byte goes first: 0x0800 is written as 00 08. W32 uses
// this twice, low half first, which turns 0x04034b50 into the bytes "PK", 3, 4.
void W16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void W32(std::string& s, uint32_t v) {
  W16(s, v & 0xFFFF);
  W16(s, v >> 16);
}

// One entry of a hand-made archive (stored, names exactly as given).
struct TRoh {
  std::string name, daten;
  uint32_t unixModus = 0;          // 0: made on DOS
  int64_t angegebeneGroesse = -1;  // what the headers claim; -1: the true size
};

// Writes local headers with data, then the central directory, then the end record. Nothing here
// checks the names, so the tests can create entries that a normal zip writer would clean up or
// refuse.
std::string RohesArchiv(const std::vector<TRoh>& eintraege) {
  std::string lokal, zentral;
  for (const auto& e : eintraege) {
    const uint32_t crc = Crc32(e.daten);
    // Only the uncompressed size takes the claimed value; the compressed size stays true. An entry
    // of 5000 bytes with a claim of 10 can therefore still be located but contradicts itself.
    const uint32_t groesse = e.angegebeneGroesse < 0 ? e.daten.size() : static_cast<uint32_t>(e.angegebeneGroesse);
    const uint32_t offset = lokal.size();
    W32(lokal, 0x04034b50);
    W16(lokal, 20);
    // This flag marks the names as UTF-8.
    W16(lokal, 0x800);
    W16(lokal, 0);
    W16(lokal, 0);
    // The date field cannot be zero, since day and month count from 1; 0x21 is 1 January 1980.
    W16(lokal, 0x21);
    W32(lokal, crc);
    W32(lokal, e.daten.size());
    W32(lokal, groesse);
    W16(lokal, e.name.size());
    W16(lokal, 0);
    lokal += e.name + e.daten;
    W32(zentral, 0x02014b50);
    // The upper byte names the system that made the entry, 3 being Unix. Only then does the mode
    // in the upper half of the external attributes count, which is how an entry becomes a link or
    // a pipe.
    W16(zentral, e.unixModus ? (3 << 8) | 20 : 20);
    W16(zentral, 20);
    W16(zentral, 0x800);
    W16(zentral, 0);
    W16(zentral, 0);
    W16(zentral, 0x21);
    W32(zentral, crc);
    W32(zentral, e.daten.size());
    W32(zentral, groesse);
    W16(zentral, e.name.size());
    // Two 16-bit fields at once: the lengths of the extra field and of the comment. The next line
    // does the same for the disk number and the internal attributes.
    W32(zentral, 0);
    W32(zentral, 0);
    W32(zentral, e.unixModus << 16);
    W32(zentral, offset);
    zentral += e.name;
  }
  std::string ende;
  W32(ende, 0x06054b50);
  W32(ende, 0);
  W16(ende, eintraege.size());
  W16(ende, eintraege.size());
  W32(ende, zentral.size());
  W32(ende, lokal.size());
  W16(ende, 0);
  return lokal + zentral + ende;
}

// The archive with every entry's inflated size claimed as 10 bytes in both headers.
std::string KleinAngegeben(std::string zip) {
  auto lesen = [&](std::size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(zip[i])) |
           static_cast<uint32_t>(static_cast<unsigned char>(zip[i + 1])) << 8;
  };
  // Looks for header signatures at every byte. The uncompressed size lies 22 bytes into a local
  // header and 24 into a central one. Both have to be changed, or the two headers would contradict
  // each other and the test would no longer be about the limit.
  for (std::size_t i = 0; i + 30 < zip.size(); ++i) {
    const uint32_t sig = lesen(i) | lesen(i + 2) << 16;
    std::size_t feld = 0;
    if (sig == 0x04034b50) feld = i + 22;
    else if (sig == 0x02014b50) feld = i + 24;
    else continue;
    zip[feld] = 10;
    zip[feld + 1] = zip[feld + 2] = zip[feld + 3] = 0;
  }
  return zip;
}

// The same length and seed give the same bytes in every run, so content can be compared without
// storing it. Only the letters a to g occur, which keeps the data compressible.
std::string Inhalt(std::size_t n, unsigned saat) {
  std::string s(n, '\0');
  uint32_t x = saat * 2654435761u + 1;
  for (auto& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>('a' + (x >> 16) % 7);  // compressible, like program files
  }
  return s;
}

// Every file and folder below a folder with its content (links by their target), links never entered.
std::map<std::string, std::string> Bestand(const fs::path& ordner) {
  std::map<std::string, std::string> r;
  // Looks at the path itself without following a link. A folder that does not exist gives an empty
  // result, not an exception.
  if (!fs::exists(fs::symlink_status(ordner))) return r;
  for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it) {
    const auto rel = fs::relative(it->path(), ordner).string();
    const auto st = it->symlink_status();
    if (fs::is_symlink(st)) r[rel] = "-> " + fs::read_symlink(it->path()).string();
    else if (fs::is_directory(st)) r[rel] = "/";
    else r[rel] = TTempOrdner::Lesen(it->path().string());
  }
  return r;
}

struct TArchivUmgebung : TLaufUmgebung {
  TArchivUmgebung() {
    Konfig({"M", "F", Inst + "Ordvane", "Ordvane"});
    EXPECT_TRUE(Lauf->KonfigurationLaden());
    Lauf->ArchivLeser = &Leser;
    fs::create_directories(Lauf->DownloadOrdner);
    // A recognisable text, so the tests can see that unpacking puts back the status it found.
    Fenster.Status = "vorher";
  }
  // A server archive this run received.
  std::string Archiv(const std::string& name, const std::string& bytes) {
    // An archive is opened only if it is listed as a server file and its bytes match the recorded
    // size and fingerprint, so all of this is set up together.
    Lauf->ServerFiles.Hinzufuegen(name);
    Lauf->Empfangen.Aufnehmen({name, static_cast<int64_t>(bytes.size()), Sha256(bytes), 46000.5});
    return Tmp.Schreiben(NativerPfad("temp/Ordvane/" + name), bytes);
  }
  TArchivLeserWx Leser;
};

}  // namespace

TEST(Archiv, GutesArchivKommtInDenBestand) {
  TArchivUmgebung u;
  const std::string gross = Inhalt(300000, 1);
  const std::string archiv = u.Archiv("paket.zip", WxArchiv({{"Plugins/", ""},
                                                             {"Plugins/neu.dll", gross},
                                                             {"Hilfe/index.html", "<p>neu</p>"},
                                                             {"Aktualo.job", "l alt.dll\r\n"},
                                                             {"Leer.txt", ""},
                                                             {"Prüfung/Ä.txt", "umlaut"}}));
  u.Lauf->ServerFiles.Hinzufuegen("Ordvane");
  u.Tmp.Schreiben("temp/Ordvane/Hilfe/index.html", "<p>alt</p>");
  u.Tmp.Schreiben("temp/Ordvane/anderes.zip", "no server file, never opened");
  const auto installiert = Bestand(u.Inst);

  ASSERT_TRUE(u.Lauf->ArchiveEntpacken()) << u.LogZeilen().back();
  const std::string d = u.Lauf->DownloadOrdner;
  EXPECT_FALSE(fs::exists(archiv));
  EXPECT_EQ(TTempOrdner::Lesen(d + "Plugins/neu.dll"), gross);
  EXPECT_EQ(TTempOrdner::Lesen(d + "Hilfe/index.html"), "<p>neu</p>");  // replaced
  EXPECT_EQ(TTempOrdner::Lesen(d + "Aktualo.job"), "l alt.dll\r\n");
  EXPECT_EQ(TTempOrdner::Lesen(d + "Prüfung/Ä.txt"), "umlaut");
  EXPECT_TRUE(fs::is_regular_file(d + "Leer.txt"));
  EXPECT_TRUE(fs::exists(d + "anderes.zip"));
  for (const auto& e : fs::directory_iterator(d)) EXPECT_NE(e.path().filename().string().rfind(".entpacken", 0), 0u);
  EXPECT_TRUE(u.Lauf->JobErwartet);
  // The archive's name is replaced by the names of its files, with backslashes. The folder entry
  // "Plugins/" is not listed, and neither is the job file, which sets JobErwartet instead.
  std::vector<std::string> server(u.Lauf->ServerFiles.begin(), u.Lauf->ServerFiles.end());
  EXPECT_EQ(server, (std::vector<std::string>{"Ordvane", "Plugins\\neu.dll", "Hilfe\\index.html", "Leer.txt",
                                              "Prüfung\\Ä.txt"}));
  EXPECT_EQ(u.Fenster.Verlauf, (std::vector<std::string>{"Entpacke Archiv...", "vorher"}));
  EXPECT_EQ(Bestand(u.Inst), installiert);
  // What the archive held is recorded as received, with its fingerprint; the archive itself not.
  ASSERT_NE(u.Lauf->Empfangen.Finden("Plugins\\neu.dll"), nullptr);
  EXPECT_EQ(u.Lauf->Empfangen.Finden("Plugins\\neu.dll")->Sha256, Sha256(gross));
  EXPECT_EQ(u.Lauf->Empfangen.Finden("Leer.txt")->Groesse, 0);
  EXPECT_EQ(u.Lauf->Empfangen.Finden("paket.zip"), nullptr);
}

TEST(Archiv, NurDasEmpfangeneArchivWirdGeoeffnet) {
  // Another program put other bytes in place of the archive received, or one never received.
  for (const bool empfangen : {true, false}) {
    SCOPED_TRACE(empfangen);
    TArchivUmgebung u;
    const std::string archiv = u.Archiv("paket.zip", WxArchiv({{"a.dll", "echt"}}));
    // The record still describes the first bytes, so the replaced file no longer matches it. In
    // the other case the file is genuine but its record is gone. Both are refused with the same
    // log text.
    if (empfangen) u.Tmp.Schreiben("temp/Ordvane/paket.zip", WxArchiv({{"a.dll", "fremd"}}));
    else u.Lauf->Empfangen.Leeren();
    EXPECT_FALSE(u.Lauf->ArchiveEntpacken());
    EXPECT_FALSE(fs::exists(u.Lauf->DownloadOrdner + "a.dll"));
    EXPECT_TRUE(u.LogEnthaelt("ist nicht die, die heruntergeladen wurde")) << u.LogZeilen().back();
  }
}

// Several cases put a good entry before the bad one. As nothing from the archive may appear in the
// download folder, this shows that the good entry does not get through on its own.
TEST(Archiv, SchlechteArchiveHinterlassenNichts) {
  const std::string gut = WxArchiv({{"a.dll", Inhalt(200000, 2)}, {"b.dll", Inhalt(1000, 3)}});
  std::string kaputt = gut;
  kaputt[kaputt.size() / 4] ^= 0x55;  // inside the deflated data of a.dll
  kaputt[kaputt.size() / 4 + 1] ^= 0x55;
  struct TFall {
    const char* name;
    std::string bytes;
    TArchivGrenzen grenzen;
    const char* logTeil;
  };
  TArchivGrenzen klein;
  // Small limits, so that tiny archives can exceed each one alone: four entries against three,
  // 1001 bytes against 1000 for one entry, and twice 900 bytes, each allowed alone but 1800
  // together against 1500.
  klein.MaxEintraege = 3;
  klein.MaxEintragBytes = 1000;
  klein.MaxGesamtBytes = 1500;
  const TFall faelle[] = {
      {"ausbruch", RohesArchiv({{"ok.dll", "gut"}, {"../evil.dll", "böse"}}), {}, "Ungültiger Updatepfad: \"../evil.dll\""},
      {"absolut", RohesArchiv({{"ok.dll", "gut"}, {"/x.dll", "böse"}}), {}, "Leerer oder absoluter Updatepfad."},
      {"laufwerk", RohesArchiv({{"C:/x.dll", "böse"}}), {}, "Ungültiger Updatepfad: \"C:/x.dll\""},
      {"eigener name", RohesArchiv({{".aktualo_journal", "böse"}}), {}, "vorbehalten: \".aktualo_journal\""},
      {"verknuepfung", RohesArchiv({{"ok.dll", "gut"}, {"link.dll", "/etc/passwd", 0120777}}), {},
       "weder Datei noch Ordner: \"link.dll\""},
      {"geraet", RohesArchiv({{"fifo", "", 0010644}}), {}, "weder Datei noch Ordner"},
      {"doppelt", RohesArchiv({{"a.dll", "1"}, {"A.DLL", "2"}}), {}, "doppelt"},
      {"zu viele", RohesArchiv({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}), klein, "zu viele Einträge (4)"},
      {"angegeben zu gross", RohesArchiv({{"ok.dll", "gut"}, {"gross.dll", Inhalt(1001, 4)}}), klein,
       "zu groß: \"gross.dll\""},
      {"laenger als angegeben", RohesArchiv({{"ok.dll", "gut"}, {"lang.dll", Inhalt(5000, 5), 0, 10}}), {},
       "beschädigt"},
      {"entpackt ueber angabe", KleinAngegeben(WxArchiv({{"bombe.dll", std::string(3000000, 'a')}})), {},
       "zu groß: \"bombe.dll\""},
      {"summe zu gross", RohesArchiv({{"x.dll", Inhalt(900, 6)}, {"y.dll", Inhalt(900, 7)}}), klein, "zu groß: \"y.dll\""},
      {"abgeschnitten", gut.substr(0, gut.size() / 2), {}, "beschädigt"},
      {"daten kaputt", kaputt, {}, "beschädigt"},
      {"kein zip", std::string(100, 'x'), {}, "beschädigt"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TArchivUmgebung u;
    u.Lauf->ArchivGrenzen = f.grenzen;
    const std::string archiv = u.Archiv("paket.zip", f.bytes);
    const auto installiert = Bestand(u.Inst);
    // Taken after the archive was put in place, so the comparison below also demands that the
    // refused archive itself is still there.
    const auto geladen = Bestand(u.Lauf->DownloadOrdner);
    const auto temp = Bestand(u.Temp);
    EXPECT_FALSE(u.Lauf->ArchiveEntpacken());
    EXPECT_EQ(Bestand(u.Lauf->DownloadOrdner), geladen);  // the archive stays, nothing else appears
    EXPECT_EQ(Bestand(u.Inst), installiert);
    EXPECT_TRUE(fs::exists(u.Temp + "evil.dll") == false && fs::exists(u.Tmp.Datei("evil.dll")) == false);
    EXPECT_TRUE(u.Lauf->ServerFiles.Enthaelt("paket.zip"));
    EXPECT_EQ(u.Lauf->ServerFiles.Anzahl(), 1u);
    EXPECT_FALSE(u.Lauf->JobErwartet);
    EXPECT_TRUE(u.LogEnthaelt("Fehler: Beim Entpacken von \"" + archiv + "\": ")) << u.LogZeilen().back();
    EXPECT_TRUE(u.LogEnthaelt(f.logTeil)) << u.LogZeilen().back();
    EXPECT_EQ(u.Fenster.Status, "vorher");
  }
}

namespace {
// A reader that hands out more bytes than the list declares, as a damaged deflate stream could.
class TUeberlaufLeser : public IArchivLeser {
 public:
  // Delivers 100 blocks of 4096 bytes, 409600 in all, for each entry, whatever size the list
  // declares. The surplus can only be noticed by the receiver that counts.
  void Entpacken(dateizugriff::TLeseDatei&, const std::string&, const std::vector<TArchivEintrag>& liste,
                 const TArchivSchreiber& schreiber) override {
    const std::string block(4096, 'x');
    for (std::size_t i = 0; i < liste.size(); ++i)
      for (int n = 0; n < 100; ++n) schreiber(i, block.data(), block.size());
  }
};
}  // namespace

// The directory declares a plausible 10 bytes, so the check made beforehand passes. The refusal
// has to come from counting the bytes as they arrive, and what was written until then must be
// gone.
TEST(Archiv, GezaehltWirdWasEntpacktWird) {
  TArchivUmgebung u;
  TUeberlaufLeser leser;
  u.Lauf->ArchivLeser = &leser;
  const std::string archiv = u.Archiv("paket.zip", RohesArchiv({{"klein.dll", "0123456789"}}));
  const auto geladen = Bestand(u.Lauf->DownloadOrdner);
  EXPECT_FALSE(u.Lauf->ArchiveEntpacken());
  EXPECT_EQ(Bestand(u.Lauf->DownloadOrdner), geladen);
  EXPECT_TRUE(u.LogEnthaelt("zu groß: \"klein.dll\""));
}

TEST(Archiv, VerknuepfungImDownloadOrdnerWirdNichtBetreten) {
  TArchivUmgebung u;
  u.Tmp.Schreiben("draussen/frei.txt", "x");
  // The link sits exactly where the archive's folder "Plugins" would go, so unpacking through it
  // would write outside the download folder.
  if (!VerknuepfungAnlegen(u.Tmp.Datei("draussen"), u.Lauf->DownloadOrdner + "Plugins")) GTEST_SKIP() << kKeineVerknuepfung;
  const std::string archiv = u.Archiv("paket.zip", WxArchiv({{"Plugins/neu.dll", "neu"}}));
  const auto draussen = Bestand(u.Tmp.Datei("draussen"));
  EXPECT_FALSE(u.Lauf->ArchiveEntpacken());
  EXPECT_EQ(Bestand(u.Tmp.Datei("draussen")), draussen);
  EXPECT_TRUE(fs::exists(archiv));
  EXPECT_TRUE(u.LogEnthaelt("Jobpfad enthält eine Verknüpfung"));
}

TEST(Archiv, VerzeichnisMitNamenWieGespeichert) {
  TTempOrdner tmp;
  // Reading the directory neither cleans up names nor refuses entries: "./a/" and "/b.dll" come
  // back as stored. The trailing slash makes the first a folder, and the Unix mode makes the third
  // a link.
  const std::string pfad = tmp.Schreiben("a.zip", RohesArchiv({{"./a/", ""}, {"/b.dll", "bb"}, {"c", "", 0120777}}));
  const auto liste = ZipVerzeichnisLesen(pfad);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].Name, "./a/");
  EXPECT_EQ(liste[0].Art, TArchivEintragArt::Ordner);
  EXPECT_EQ(liste[1].Name, "/b.dll");
  EXPECT_EQ(liste[1].Groesse, 2u);
  EXPECT_EQ(liste[2].Art, TArchivEintragArt::Verknuepfung);
}
