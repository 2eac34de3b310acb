/*
 * Takes one updater run from its start parameters to the removal of its download folder.
 * KonfigurationLaden has to come first: it derives the paths that the folder methods later read
 * from shared members. DownloadOrdnerAnlegen then provides an empty download folder, while
 * Download and Installation open their folder on first use and keep it. Steps that may fail for a
 * moment are repeated with Warten in between, which lets the window handle a Cancel.
 * DownloadOrdnerEntfernen, or ArbeitsordnerAufgeben for a run that ends early, clears up.
 */
#include "updater/KonfigurationC.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "foundation/NamenVergleich.h"
#include "updater/HauptprogrammC.h"
#include "updater/InstallJournalC.h"
#include "updater/SichererOrdnerC.h"
#include "updater/SystemAbfragenC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace fs = std::filesystem;

namespace {
// Splits at spaces only, so a tab stays part of its word. Runs of spaces give no empty words: "
// 10  Arial" yields "10" and "Arial", a blank line an empty list.
std::vector<std::string> Woerter(const std::string& zeile) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    // Reached after trailing spaces; without it an empty last word would be added.
    if (i >= zeile.size()) break;
    const std::size_t start = i;
    while (i < zeile.size() && zeile[i] != ' ') ++i;
    w.push_back(zeile.substr(start, i - start));
  }
  return w;
}

// A path whose kind cannot be read counts as no file, so callers need no handler of their own.
// Links and folders are other kinds and give false too.
bool IstDatei(const std::string& pfad) {
  try {
    return PfadArtLesen(pfad) == TPfadArt::Datei;
  } catch (const std::exception&) {
    return false;
  }
}

// Swaps the last extension or adds one, keeping any folder: with ".dat" both "Aktualo.exe" and
// "Aktualo" become "Aktualo.dat".
std::string MitEndung(const std::string& name, const std::string& endung) {
  return PfadText(PfadVon(name).replace_extension(endung));
}
}  // namespace

TUpdaterLauf::TUpdaterLauf(IUpdaterOberflaeche& oberflaeche, TLog& log, std::vector<std::string> parameter,
                           std::string updaterPfad, std::string tempOrdner)
    : Parameter(std::move(parameter)),
      UpdaterPfad(std::move(updaterPfad)),
      TempOrdner(std::move(tempOrdner)),
      Oberflaeche(oberflaeche),
      Log(log) {
  // Messages are handled before the sleep, so a Cancel clicked during the sleep is only noticed at
  // the next call.
  Warten = [this](int ms) {
    Oberflaeche.NachrichtenVerarbeiten();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  };
  FAktFont.Name = "Arial";
  FAktFont.Groesse = 12;
  FAktFont.Fett = false;
  FAktFont.Farbe = 0;
  // The first path keeps the updater's folder, the second takes only its file name and so lands in
  // TempOrdner, which must already end with a delimiter.
  UninstFilename = MitEndung(UpdaterPfad, ".dat");
  VergleichFilename = TempOrdner + MitEndung(UpdaterDateiname(), ".fn");
}

// Defined here because the header only declares TSichererOrdner and TInstallJournal, and
// unique_ptr needs the complete types to delete its objects.
TUpdaterLauf::~TUpdaterLauf() = default;

// emplace leaves an existing key alone and returns its place, so one lookup serves both cases. A
// new file gets the current size as its place; a repeated one overwrites its old record there and
// keeps its position in Alle().
void TEmpfangsListe::Aufnehmen(TEmpfang empfang) {
  const auto [it, neu] = FIndex.emplace(Kleinschreibung(empfang.Pfad), FEintraege.size());
  if (neu) FEintraege.push_back(std::move(empfang));
  else FEintraege[it->second] = std::move(empfang);
}

// The pointer leads into the vector: adding a new path or removing one may invalidate it, so it
// must not be kept across such calls.
TEmpfang* TEmpfangsListe::Finden(const std::string& pfad) {
  const auto it = FIndex.find(Kleinschreibung(pfad));
  return it == FIndex.end() ? nullptr : &FEintraege[it->second];
}

const TEmpfang* TEmpfangsListe::Finden(const std::string& pfad) const {
  return const_cast<TEmpfangsListe*>(this)->Finden(pfad);
}

// Keeps the order of the remaining records. The index has to follow the vector: when place 1 of 0
// to 3 goes, places 2 and 3 become 1 and 2. An unknown path changes nothing.
void TEmpfangsListe::Entfernen(const std::string& pfad) {
  const auto it = FIndex.find(Kleinschreibung(pfad));
  if (it == FIndex.end()) return;
  // Copied first, since erasing the index entry invalidates the iterator.
  const std::size_t i = it->second;
  FIndex.erase(it);
  FEintraege.erase(FEintraege.begin() + static_cast<std::ptrdiff_t>(i));
  for (auto& [schluessel, index] : FIndex)
    if (index > i) --index;
}

std::string TUpdaterLauf::UpdaterDateiname() const { return PfadText(PfadVon(UpdaterPfad).filename()); }
std::string TUpdaterLauf::JobDateiname() const { return MitEndung(UpdaterDateiname(), ".job"); }

// The test for n >= 1 comes before the cast, as a negative number would turn into a huge unsigned
// one.
std::string TUpdaterLauf::KonfigZeile(int n) const {
  return n >= 1 && static_cast<std::size_t>(n) <= CfgSl.size() ? CfgSl[n - 1] : std::string();
}

void TUpdaterLauf::KonfigZeileSetzen(int n, const std::string& text) {
  if (n < 1) return;
  if (CfgSl.size() < static_cast<std::size_t>(n)) CfgSl.resize(n);
  CfgSl[n - 1] = text;
}

// Up to 100 waits of 10 ms make about one second before it gives up. CancelS is not looked at, so
// a Cancel does not cut the saving short.
bool TUpdaterLauf::KonfigurationSpeichern() {
  if (CfgFilename.empty()) return false;
  std::string text;
  for (const auto& z : CfgSl) text += z + "\r\n";
  for (int versuch = 0; versuch < 101; ++versuch) {
    if (versuch > 0) Warten(10);
    try {
      DateiAttributeLoeschen(CfgFilename);
      TextdateiSchreiben(CfgFilename, text, ttUtf8Bom);
      return true;
    } catch (const std::exception&) {
      // Another program may hold the file for a moment; the next attempt follows.
    }
  }
  return false;
}

// Returns false in every case so that KonfigurationLaden can pass the result straight on.
// CfgFilename must be set before, as the log line names it.
bool TUpdaterLauf::KonfigurationFehlgeschlagen() {
  Log.Add(FormatFuerSprache("\"%s\" konnte nicht geladen werden", "Could not load \"%s\"", {CfgFilename}), litError);
  Status = sError;
  Oberflaeche.Meldung(TextFuerSprache("Die Konfigurationsdatei konnte nicht geladen werden!",
                                      "The configuration file could not be loaded!"),
                      TMeldungArt::Information, TMeldungKnoepfe::Ok);
  return false;
}

// Checks the four required lines before deriving anything from them. It reports a bad value by
// throwing; KonfigurationLaden turns that into the log line, the message and sError.
void TUpdaterLauf::KonfigurationAuswerten() {
  for (int n = 1; n <= 4; ++n)
    if (Trim(KonfigZeile(n)).empty())
      throw EUpdater(TextFuerSprache("Die Update-Konfiguration ist unvollständig.", "The update configuration is incomplete."));
  MutexTitel = Trim(KonfigZeile(1));
  FensterTitel = Trim(KonfigZeile(2));
  // The installation folder is the updater's own; the main program must be a file in it.
  InstallOrdner = MitTrenner(PfadText(PfadVon(UpdaterPfad).parent_path()));
  const std::string programm = PfadVollstaendig(Trim(KonfigZeile(3)));
  const std::string programmName = PfadText(PfadVon(programm).filename());
  // Prefix and length together demand a file directly in the folder. With "C:\App\" (7 characters)
  // and "Prog.exe" (8) the path must have 15; "C:\App\sub\Prog.exe" has 19 and is refused.
  if (!PfadPraefixGleich(programm, InstallOrdner) || programm.size() != InstallOrdner.size() + programmName.size() ||
      !IstSchlichterName(programmName))
    throw EUpdater(TextFuerSprache("Das Hauptprogramm liegt nicht im Installationsordner.",
                                   "The main program is not in the installation folder."));
  // The name is joined unchanged into the download and the server path, so it must be a plain
  // name. "Prog" gives the server folder "/Prog/".
  const std::string name = Trim(KonfigZeile(4));
  if (!IstSchlichterName(name))
    throw EUpdater(TextFuerSprache("Der Programmname der Update-Konfiguration ist ungültig.",
                                   "The program name in the update configuration is invalid."));
  DownloadOrdner = TempOrdner + name + PfadTrenner();
  ServerOrdner = "/" + name + "/";
  UpdaterOrdner = "/Aktualo/";
  // Depends on DownloadOrdner; whoever changes that folder must set this path again, as
  // DownloadOrdnerAnlegen does for a work folder.
  JobsFilename = DownloadOrdner + JobDateiname();

  // Line 5: "size name"; line 6: "bold colour background".
  const std::string zeile5 = KonfigZeile(5);
  const std::vector<std::string> w5 = Woerter(zeile5);
  FAktFont.Groesse = w5.empty() ? 12 : StrToIntDef(w5[0], 12);
  if (w5.size() > 1) {
    // A font name may contain spaces, so the rest of the line is taken, not just the second word:
    // "10 Times New Roman" gives "Times New Roman". The search starts behind the first word,
    // because in "12 2 Font" the "2" would otherwise be found inside "12".
    const std::string schrift = Trim(zeile5.substr(zeile5.find(w5[1], zeile5.find(w5[0]) + w5[0].size())));
    if (!schrift.empty()) FAktFont.Name = schrift;
  }
  const std::vector<std::string> w6 = Woerter(KonfigZeile(6));
  if (w6.size() == 3) {
    FAktFont.Fett = w6[0] == "1";
    // A negative number wraps in the cast, -1 becoming 0xFFFFFFFF, so its bits are kept.
    FAktFont.Farbe = static_cast<uint32_t>(StrToIntDef(w6[1], 0));
    FAktBackColor = static_cast<uint32_t>(StrToIntDef(w6[2], 0xFFFFFF));
  }
}

bool TUpdaterLauf::KonfigurationLaden() {
  // Set before any check, since the failure paths need the name for their log lines.
  CfgFilename = KonfigPfad(TempOrdner, Parameter);
  if (!StartParameterGueltig(Parameter, false) || CfgFilename.empty()) {
    Log.Add(FormatFuerSprache("%s ohne gültige Startparameter gestartet", "%s started without valid startup parameters",
                              {UpdaterDateiname()}),
            litWarning);
    Status = sError;
    Oberflaeche.Meldung(TextFuerSprache("Der Updater darf nur vom Hauptprogramm gestartet werden!",
                                        "The updater must be started from the main program!"),
                        TMeldungArt::Information, TMeldungKnoepfe::Ok);
    return false;
  }
  if (!IstDatei(CfgFilename)) return KonfigurationFehlgeschlagen();
  try {
    CfgSl = ZeilenTeilen(TextdateiLesen(CfgFilename));
    // Only pads: a longer file keeps its extra lines and they are saved back.
    if (CfgSl.size() < static_cast<std::size_t>(kKonfigZeilen)) CfgSl.resize(kKonfigZeilen);
    KonfigZeileSetzen(7, SprachKuerzel());
    KonfigurationAuswerten();
  } catch (const std::exception& e) {
    Log.Add(FormatFuerSprache("Fehler beim Laden der Konfiguration \"%s\": %s: %s",
                              "Error loading configuration \"%s\": %s: %s",
                              {CfgFilename, FehlerKlasse(e), Trim(e.what())}),
            litError);
    return KonfigurationFehlgeschlagen();
  }
  // Needs FensterTitel, which KonfigurationAuswerten has just read.
  Log.AddAppTitel(FensterTitel);
  Oberflaeche.SchriftZuweisen(FAktFont, FAktBackColor);
  if (!HatSchalter(Parameter, "/U")) {
    KonfigZeileSetzen(12, Titel());
    KonfigZeileSetzen(13, DownloadOrdner + UpdaterDateiname());
    KonfigZeileSetzen(14, InstallOrdner + UpdaterDateiname());
    KonfigZeileSetzen(21, "0");
    for (int n = 15; n <= 18; ++n) KonfigZeileSetzen(n, "");
  }
  if (!KonfigurationSpeichern()) {
    Log.Add(FormatFuerSprache("\"%s\" konnte nicht gespeichert werden", "Could not save \"%s\"", {CfgFilename}),
            litError);
    return KonfigurationFehlgeschlagen();
  }
  return true;
}

// More than a query: while the main program runs, each call adds a log line and sets Status to
// sError.
bool TUpdaterLauf::HauptprogrammBeendet() {
  if (!(Hauptprogramm ? Hauptprogramm->Laeuft() : MutexVorhanden(MutexTitel, Log))) return true;
  Log.Add(FormatFuerSprache("Das Programm \"%s\" läuft noch. Es werden keine weiteren Dateien geändert.",
                            "The program \"%s\" is still running. No further files will be changed.",
                            {MutexTitel}),
          litError);
  Status = sError;
  return false;
}

bool TUpdaterLauf::Loeschen(const std::string& pfad, int versuche, int abstandMs, bool abbrechbar) {
  return Wiederholen(
      versuche, abstandMs,
      [&](int& code) {
        std::error_code ec;
        // A missing file is no error for fs::remove, so a file that is already gone counts as
        // deleted.
        fs::remove(PfadVon(pfad), ec);
        code = OSFehlerCode(ec);
        return !ec;
      },
      abbrechbar);
}

// Makes at least one attempt, even when versuche is 0. Waits fall only between attempts: 3
// attempts 100 ms apart wait 200 ms in all. The step has to set code when it fails, as the
// decision to go on rests on it.
bool TUpdaterLauf::Wiederholen(int versuche, int abstandMs, const std::function<bool(int& code)>& schritt,
                               bool abbrechbar) {
  for (int versuch = 1;; ++versuch) {
    int code = 0;
    if (schritt(code)) return true;
    if (versuch >= versuche || DauerhafterFehler(code) || (abbrechbar && CancelS)) return false;
    Warten(abstandMs);
    // Asked again because Warten handles window messages, and a Cancel met there should prevent a
    // further attempt.
    if (abbrechbar && CancelS) return false;
  }
}

namespace {
// Takes off one trailing delimiter but leaves a lone "/" as it is. On POSIX systems a path ending
// in "/" leads through a link to its target, while the callers ask about the entry itself.
std::string OhneTrenner(const std::string& ordner) {
  return ordner.size() > 1 && (ordner.back() == '/' || ordner.back() == '\\') ? ordner.substr(0, ordner.size() - 1)
                                                                                 : ordner;
}
}  // namespace

void TUpdaterLauf::DownloadOrdnerAnlegen(bool arbeitsordner) {
  // The records of received files describe the previous folder's content, so both are dropped
  // together before a new folder is made.
  FDownload.reset();
  Empfangen.Leeren();
  MitArbeitsordner = arbeitsordner;
  if (arbeitsordner) {
    std::string guid;
    if (!dateizugriff::NeueGuid(guid))
      throw EUpdater(TextFuerSprache("Temporärer Dateiname konnte nicht erzeugt werden.",
                                     "Could not create a temporary file name."));
    const std::string name = ".aktualo_" + guid;
    // The run's folder from now on, even before it exists: the end of the run removes it, never
    // the folder in the temporary folder.
    DownloadOrdner = InstallOrdner + name + PfadTrenner();
    JobsFilename = DownloadOrdner + JobDateiname();
    if (!Journal) Journal = std::make_unique<TInstallJournal>(Installation());
    // Recorded first, so that whatever interrupts the run, the next start removes it.
    Journal->Arbeitsordner(name);
    FDownload = TSichererOrdner::Anlegen(InstallOrdner + name, true);
    Log.Add(FormatFuerSprache("Arbeitsordner \"%s\"", "Work folder \"%s\"", {DownloadOrdner}), litInfo);
    return;
  }
  const std::string pfad = OhneTrenner(DownloadOrdner);
  const TPfadArt art = PfadArtLesen(pfad);
  // A link or a plain file in this place ends the attempt with an error; neither is deleted or
  // replaced.
  if (art == TPfadArt::Verknuepfung)
    throw EUpdater(FormatFuerSprache("Der Download-Ordner \"%s\" ist eine Verknüpfung.",
                                     "The download folder \"%s\" is a link.", {pfad}));
  if (art == TPfadArt::Datei)
    throw EUpdater(FormatFuerSprache("Der Download-Ordner \"%s\" ist kein Ordner.", "The download folder \"%s\" is not a folder.",
                                     {pfad}));
  if (art == TPfadArt::Ordner) {
    // What an earlier run left is never taken: every file is downloaded anew into a folder made now.
    TSichererOrdner::Oeffnen(pfad)->Leeren("");
    std::error_code ec;
    // Succeeds only on an empty folder, so anything that appeared since the emptying surfaces as
    // an EOSError carrying the system's code.
    fs::remove(PfadVon(pfad), ec);
    if (ec) throw EOSError(pfad + ": " + OSFehlerBeschreibung(OSFehlerCode(ec)), OSFehlerCode(ec));
  }
  FDownload = TSichererOrdner::Anlegen(pfad);
}

TSichererOrdner& TUpdaterLauf::Download() {
  if (!FDownload) FDownload = TSichererOrdner::Oeffnen(DownloadOrdner);
  return *FDownload;
}

TSichererOrdner& TUpdaterLauf::Installation() {
  if (!FInstallation) {
    FInstallation = TSichererOrdner::Oeffnen(InstallOrdner);
    FInstallation->Rechte = 0755;
  }
  return *FInstallation;
}

// Both paths are made full first, and the root ends with a delimiter so that "C:\App2\x" does not
// pass as lying below "C:\App". For "C:\App\data\x.dat" the part "data\x.dat" goes on to
// UpdatePfadPruefen.
std::string TUpdaterLauf::InstallRelativ(const std::string& pfad) const {
  const std::string voll = PfadVollstaendig(pfad);
  const std::string wurzel = MitTrenner(PfadVollstaendig(InstallOrdner));
  if (!PfadPraefixGleich(voll, wurzel))
    throw EUpdater(TextFuerSprache("Jobpfad liegt außerhalb des Installationsordners.",
                                   "Job path is outside the installation folder."));
  return UpdatePfadPruefen(voll.substr(wurzel.size()));
}

// The result matters for a work folder only; a folder in the temporary folder may stay, so it
// gives true in every case. Errors become warnings and the clean-up goes on.
bool TUpdaterLauf::DownloadOrdnerEntfernen() {
  const std::string pfad = OhneTrenner(DownloadOrdner);
  auto warnen = [&](int code) {
    Log.Add(FormatFuerSprache("Ordner \"%s\" konnte nicht gelöscht werden. Windows-Fehler %d: %s",
                              "Could not delete folder \"%s\". Windows error %d: %s",
                              {MitTrenner(pfad), static_cast<long long>(code), Trim(OSFehlerBeschreibung(code))}),
            litWarning);
  };
  try {
    if (!FDownload) {
      if (pfad.empty() || PfadArtLesen(pfad) != TPfadArt::Ordner) return true;
      FDownload = TSichererOrdner::Oeffnen(pfad);
    }
    if (MitArbeitsordner) {
      // Only our own files lie in the work folder.
      FDownload->Leeren("");
    } else {
      // Goes depth first, so a folder holding nothing but empty folders is empty itself when its
      // turn comes. Files are passed over; a folder that still holds one cannot be removed and is
      // named in a warning.
      std::function<void(const std::string&)> leere = [&](const std::string& rel) {
        for (const auto& e : FDownload->Liste(rel)) {
          if (e.Art != TPfadArt::Ordner) continue;
          const std::string unter = rel.empty() ? e.Name : rel + "\\" + e.Name;
          leere(unter);
          int code = 0;
          if (!FDownload->OrdnerEntfernen(unter, code)) warnen(code);
        }
      };
      leere("");
    }
  } catch (const std::exception& e) {
    Log.Add(FehlerMitKlasse(e), litWarning);
  }
  // Released before the removal below, since Windows does not let a folder go while a handle to it
  // is open.
  FDownload.reset();
  std::error_code ec;
  try {
    if (!pfad.empty() && PfadArtLesen(pfad) == TPfadArt::Ordner) fs::remove(PfadVon(pfad), ec);
  } catch (const std::exception&) {
    // When the kind of the path cannot be read, a work folder counts as still there.
    return !MitArbeitsordner;
  }
  if (ec) warnen(OSFehlerCode(ec));
  return !(MitArbeitsordner && ec);
}

// The folder goes first and its record second: the other way round, an interruption in between
// would leave a folder that no journal names. If the folder stays, the record is not removed
// either, and only the object in memory is given up.
void TUpdaterLauf::ArbeitsordnerAufgeben() {
  if (!MitArbeitsordner) return;
  const bool weg = DownloadOrdnerEntfernen();
  if (!Journal) return;
  try {
    if (weg) Journal->Entfernen();
  } catch (const std::exception& e) {
    Log.Add(FehlerMitKlasse(e), litWarning);
  }
  Journal.reset();
}
