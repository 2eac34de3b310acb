#include "updater/InstallierenC.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <unordered_set>

#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/TextdateiC.h"
#include "foundation/Utf8.h"
#include "updater/ArbeitsordnerC.h"
#include "updater/InstallJournalC.h"
#include "updater/ManifestC.h"
#include "updater/SichererOrdnerC.h"
#include "updater/DownloadC.h"
#include "updater/HauptprogrammC.h"
#include "updater/SoftwareRegistrierenC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterJobsC.h"
#include "updater/UpdaterSpracheC.h"
#include "updater/VerknuepfungenC.h"
#include "foundation/ZeitTeile.h"

namespace fs = std::filesystem;

// OrdnerDateienErmitteln moves this name to the very front of the list, so it is installed before
// a hand-over can stop the copy.
std::string ZweiterUpdaterName() {
#ifdef _WIN32
  return "Aktualo2.exe";
#else
  return "Aktualo2";
#endif
}

// An empty name means that the platform has no such library; users of NvdaName test for that
// before comparing.
std::string NvdaBibliothekName() {
#if defined(_WIN32) && defined(_WIN64)
  return "nvdaControllerClient64.dll";
#elif defined(_WIN32)
  return "nvdaControllerClient32.dll";
#else
  return "";
#endif
}

namespace {
// In Wiederholt, 251 attempts have 250 waits of 25 between them, 6250 in the unit of FLauf.Warten,
// before a blocked rename is given up.
constexpr int kVersuche = 251;
constexpr int kAbstand = 25;

// A name beside the relative path in its folder that no installation file has.
std::string NameDaneben(const std::string& rel, const std::string& endung) {
  std::string guid;
  if (!dateizugriff::NeueGuid(guid))
    throw EUpdater(TextFuerSprache("Temporärer Dateiname konnte nicht erzeugt werden.",
                                   "Could not create a temporary file name."));
  // Staying in the target's folder lets the later swap be a plain rename. "bin\a.dll" with ".tmp"
  // gives "bin\.upd_", the guid and ".tmp"; a file at the top level gets no leading backslash.
  const std::string ordner = UpdateOrdnerTeil(rel);
  return (ordner.empty() ? std::string() : ordner + "\\") + ".upd_" + guid + endung;
}

// A character that the code page lacks does not survive the way there and back, so the texts then
// differ.
bool PasstInAnsi(const std::string& text) { return Cp1252ZuUtf8(Utf8ZuCp1252(text)) == text; }

// Thrown after the reason has been logged.
class EGemeldet : public EUpdater {
 public:
  // The text stays empty because the handler in NeueDatenKopieren neither logs nor shows this
  // exception; throw it only where the cause has been reported.
  EGemeldet() : EUpdater("") {}
};

// Bytes of a staged file that differ from those received: no later attempt can mend that.
class EUngleich : public EUpdater {
 public:
  using EUpdater::EUpdater;
};

// Returns the exception instead of throwing it, so Bereitstellen can reuse its text for an
// EUngleich.
EUpdater NichtEmpfangen(const std::string& pfad) {
  return EUpdater(FormatFuerSprache("Die Datei \"%s\" ist nicht die, die heruntergeladen wurde.",
                                    "The file \"%s\" is not the one that was downloaded.", {pfad}));
}
}  // namespace

// One file on its way into the installation: Rel is the target, Temp the staged copy and Alt the
// name its old file is moved to. Alt stays empty when the target does not exist yet, and then
// nothing is moved aside.
struct TInstallieren::TEintrag {
  std::string Rel, Temp, Alt;
  // The staged copy until it is flushed, with the received size and date.
  std::unique_ptr<dateizugriff::TNeueDatei> Offen;
  int64_t Groesse = 0;
  double Datum = 0;
};

namespace {
// Staged files are flushed in groups: the disk writes a group while the next one is written.
constexpr std::size_t kFestschreibenGruppe = 32;
}

TInstallieren::TInstallieren(TUpdaterLauf& lauf)
    : NvdaName(NvdaBibliothekName()), MitArbeitsordner(MitErhoehtenRechten()), FLauf(lauf) {
  // Both hooks can be replaced or emptied; InstallationAusfuehren tests them before each call.
  // They capture this, so the object must stay at its address while they are set.
  VerknuepfungenErneuern = [this] { VerknuepfungenAktualisieren(FLauf); };
  SoftwareEintragErneuern = [this] {
    const std::unique_ptr<IRegistrierung> registrierung = RegistrierungZugang();
    SoftwareRegistrieren(FLauf, registrierung.get(), SoftwareDatenErmitteln(FLauf));
  };
}

// Such a file is not replaced by this copy of the updater: NeueDatenKopieren stops its plan at the
// first one and hands over. The whole relative path is compared, not just its last part.
bool TInstallieren::IstSonderdatei(const std::string& eintrag) const {
  return NamenGleich(eintrag, FLauf.UpdaterDateiname()) || (!NvdaName.empty() && NamenGleich(eintrag, NvdaName));
}

// Does nothing while no progress object is set. MaxSize goes along as the total, so it must be up
// to date before a phase reports.
void TInstallieren::Melden(TFortschrittPhase phase, bool fertig, int64_t wert) {
  if (Fortschritt) Fortschritt->FortschrittSetzen(phase, fertig, wert, MaxSize);
}

// Rebuilds the list and its total from the disk and the records of received files. Entries with
// Erledigt set drop out, which is why calling it again after each step yields just the remaining
// work.
void TInstallieren::OrdnerDateienErmitteln() {
  OrdnerFiles.clear();
  MaxSize = 0;
  AktSize = 0;
  TSichererOrdner& download = FLauf.Download();
  download.Pruefen();
  // A std::function, because the lambda has to call itself for subfolders.
  std::function<void(const std::string&)> gehen = [&](const std::string& rel) {
    for (const auto& e : download.Liste(rel)) {
      const std::string relativ = rel.empty() ? e.Name : rel + "\\" + e.Name;
      if (e.Art == TPfadArt::Ordner) {
        gehen(relativ);
        continue;
      }
      const TEmpfang* empfang = FLauf.Empfangen.Finden(relativ);
      // Left out are links, files without a record, files already dealt with and files not in
      // ServerFiles, such as an archive that has been unpacked.
      if (e.Art == TPfadArt::Datei && empfang && !empfang->Erledigt && FLauf.ServerFiles.Enthaelt(relativ)) {
        OrdnerFiles.push_back(relativ);
        // Adds the received size, not the one on disk, because the progress of checking and
        // copying advances by the same figures.
        MaxSize = SummeBegrenzt(MaxSize, empfang->Groesse);
      }
    }
  };
  gehen("");
  // A received file that another program removed (or swapped for a link) fails the run: the
  // installation would not be what the manifests list.
  std::unordered_set<std::string> gefunden;
  // Names are lowercased here and in the lookup below, so a difference in case alone does not
  // count as a missing file.
  for (const auto& o : OrdnerFiles) gefunden.insert(Kleinschreibung(o));
  for (const TEmpfang& e : FLauf.Empfangen.Alle()) {
    if (e.Erledigt || !FLauf.ServerFiles.Enthaelt(e.Pfad)) continue;
    if (!gefunden.count(Kleinschreibung(e.Pfad)))
      throw EUpdater(FormatFuerSprache("Die heruntergeladene Datei \"%s\" fehlt.", "The downloaded file \"%s\" is missing.",
                                       {download.Voll(e.Pfad)}));
  }
  if (OrdnerFiles.size() <= 1) return;
  // Each hit moves to the front, so the last name searched ends up first. With a, NVDA, second
  // updater and updater in the list, the result is second updater, updater, NVDA, a. The copy then
  // installs the second updater, meets the updater as a special file and hands the rest over.
  for (const std::string& name : {NvdaName, FLauf.UpdaterDateiname(), ZweiterUpdaterName()}) {
    if (name.empty()) continue;
    auto it = std::find_if(OrdnerFiles.begin(), OrdnerFiles.end(), [&](const std::string& e) { return NamenGleich(e, name); });
    if (it != OrdnerFiles.end()) std::rotate(OrdnerFiles.begin(), it, it + 1);
  }
}

// Repeats the action only for an EOSError that may pass; a lasting error code, the last attempt
// and any other exception go to the caller. The action must be repeatable after a failure, as a
// single rename is. The probe sits inside the try, so an EOSError it throws is retried too.
void TInstallieren::Wiederholt(TInstallSchritt schritt, int n, const std::function<void()>& aktion) {
  for (int versuch = 1;; ++versuch) {
    try {
      if (Schrittprobe) Schrittprobe(schritt, n);
      aktion();
      return;
    } catch (const EOSError& e) {
      if (versuch >= kVersuche || DauerhafterFehler(e.Code)) throw;
    }
    FLauf.Warten(kAbstand);
  }
}

// The installed file (read without following a link) holds exactly the bytes received; reading
// pumps messages and reports the check's progress from basis on, and a cancel ends it as unequal.
bool TInstallieren::InhaltGleich(const std::string& rel, const TEmpfang& empfang, int64_t basis) {
  int64_t groesse = -1;
  double datum = 0;
  TSichererOrdner& inst = FLauf.Installation();
  // Comparing sizes first spares reading a file that cannot be equal.
  if (!inst.DateiInfo(rel, groesse, datum) || groesse != empfang.Groesse) return false;
  const std::unique_ptr<dateizugriff::TLeseDatei> datei = inst.LeseDatei(rel);
  TSha256 sha;
  std::vector<char> puffer(kDateiBlock);
  int64_t gelesen = 0;
  while (true) {
    FLauf.Oberflaeche.NachrichtenVerarbeiten();
    // False here does not prove a difference, so callers look at CancelS as well before acting on
    // the result.
    if (FLauf.CancelS) return false;
    Melden(fpPruefen, false, SummeBegrenzt(basis, gelesen));
    const std::size_t n = datei->Lesen(puffer.data(), puffer.size());
    if (n == 0) break;
    sha.Hinzufuegen(puffer.data(), n);
    gelesen += static_cast<int64_t>(n);
  }
  // The bytes read are counted again because the file can have changed since its size was taken
  // above.
  return gelesen == empfang.Groesse && sha.Ende() == empfang.Sha256;
}

// Takes files that are already installed byte for byte off the work list. False means a cancel, a
// running main program or an error; only the error sets Status and shows a message.
bool TInstallieren::NeueDatenPruefen() {
  Melden(fpPruefen, false, 0);
  if (OrdnerFiles.empty()) {
    Melden(fpPruefen, true, MaxSize);
    return true;
  }
  int64_t geprueft = 0;
  try {
    for (const auto& eintrag : OrdnerFiles) {
      FLauf.Oberflaeche.NachrichtenVerarbeiten();
      if (FLauf.CancelS || !FLauf.HauptprogrammBeendet()) return false;
      TEmpfang* empfang = FLauf.Empfangen.Finden(eintrag);
      if (!empfang) throw NichtEmpfangen(FLauf.Download().Voll(eintrag));
      // Attributes are cleared on both copies before either is dated, deleted or replaced.
      FLauf.Download().AttributeLoeschen(eintrag);
      FLauf.Installation().AttributeLoeschen(eintrag);
      // A special file is not dropped even when its bytes match; it stays listed and leads to the
      // hand-over in NeueDatenKopieren.
      if (!IstSonderdatei(eintrag) && InhaltGleich(eintrag, *empfang, geprueft) && !FLauf.CancelS) {
        // The seconds are not used afterwards; the conversion serves as a test, and a date that
        // cannot be converted is not set on the installed file.
        int64_t sekunden = 0;
        if (DosZeitInUnix(empfang->Datum, sekunden))
          FLauf.Wiederholen(kVersuche, kAbstand,
                            [&](int&) { return FLauf.Installation().DatumSetzen(eintrag, empfang->Datum); });
        // An identical file needs no replacement, so its download can go. Erledigt is set whatever
        // the deletion returns, which keeps a leftover copy from being listed again.
        FLauf.Wiederholen(kVersuche, kAbstand, [&](int& code) { return FLauf.Download().Entfernen(eintrag, code); });
        empfang->Erledigt = true;
      }
      if (FLauf.CancelS) return false;
      // The full size is added whether the file was read, skipped or found different, so the
      // progress ends at the total.
      geprueft = SummeBegrenzt(geprueft, empfang->Groesse);
      Melden(fpPruefen, false, geprueft);
    }
  } catch (const std::exception& e) {
    FLauf.Log.Add(FormatFuerSprache("Fehler beim Prüfen der Daten: %s: %s", "Error checking files: %s: %s",
                                    {FehlerKlasse(e), Trim(e.what())}),
                  litError);
    FLauf.Status = sError;
    FLauf.Oberflaeche.Meldung(
        TextFuerSprache("Beim Prüfen der Daten ist ein Fehler aufgetreten!\r\nBitte stellen Sie sicher, dass Sie "
                        "Administratorrechte besitzen.",
                        "An error occurred while checking the files!\r\nPlease make sure you have administrator "
                        "privileges."),
        TMeldungArt::Information, TMeldungKnoepfe::Ok);
    return false;
  }
  Melden(fpPruefen, true, MaxSize);
  return true;
}

// Flushes a staged copy to the disk and checks its size.
void TInstallieren::Festschreiben(TEintrag& e) {
  // Nothing is open for an entry flushed earlier, so the closing pass in NeueDatenKopieren can
  // simply run over the whole list.
  if (!e.Offen) return;
  // Taken out of the entry first, so the entry no longer refers to the file even if flushing
  // throws.
  std::unique_ptr<dateizugriff::TNeueDatei> datei = std::move(e.Offen);
  datei->SichernUndSchliessen();
  int64_t groesse = -1;
  double datum = 0;
  // The size is looked up by name after closing, and so reflects what the folder holds and not
  // what the writer counted.
  if (!FLauf.Installation().DateiInfo(e.Temp, groesse, datum) || groesse != e.Groesse)
    throw EUpdater(TextFuerSprache("Die Größe der bereitgestellten Datei stimmt nicht.",
                                   "The size of the staged file does not match."));
}

// Copies one download to its Temp name, hashing while it writes, and leaves the file open in Offen
// for Festschreiben. A cancel leaves as EAbort and wrong bytes as EUpdater, both at once; other
// failures are retried, then logged, shown and ended with EGemeldet. The target itself is not
// touched.
void TInstallieren::Bereitstellen(TEintrag& e, int n) {
  TSichererOrdner& inst = FLauf.Installation();
  const TEmpfang* empfang = FLauf.Empfangen.Finden(e.Rel);
  const std::string quelle = FLauf.Download().Voll(e.Rel);
  const std::string ziel = inst.Voll(e.Rel);
  if (!empfang) throw NichtEmpfangen(quelle);
  std::string letzterFehler;
  // The file keeps the permissions of the file it replaces; a new one can be read by everyone.
  unsigned modus = 0644;
  // Only the last part of the path counts here, so the two updater names get the executable mode
  // in a subfolder too, unlike in IstSonderdatei.
  if (NamenGleich(UpdateNamensTeil(e.Rel), FLauf.UpdaterDateiname()) || NamenGleich(UpdateNamensTeil(e.Rel), ZweiterUpdaterName()))
    modus = 0755;
  int versuche = 0;
  for (;;) {
    ++versuche;
    if (FLauf.CancelS) throw EAbort(TextFuerSprache("Kopiervorgang wurde abgebrochen", "Copy operation cancelled"));
    try {
      if (Schrittprobe) Schrittprobe(TInstallSchritt::Bereitstellen, n);
      int code = 0;
      // What an earlier attempt left under the temporary name must be gone before the file is
      // created anew.
      if (!inst.Entfernen(e.Temp, code)) throw EOSError(inst.Voll(e.Temp) + ": " + OSFehlerBeschreibung(code), code);
      const std::unique_ptr<dateizugriff::TLeseDatei> q = FLauf.Download().LeseDatei(e.Rel);
      auto neu = inst.NeueDatei(e.Temp);
      TSha256 sha;
      std::vector<char> puffer(kDateiBlock);
      int64_t erledigt = 0;
      while (const std::size_t gelesen = q->Lesen(puffer.data(), puffer.size())) {
        neu->Schreiben(puffer.data(), gelesen);
        sha.Hinzufuegen(puffer.data(), gelesen);
        erledigt += static_cast<int64_t>(gelesen);
        // Capped at the received size, so a source that has grown cannot push the progress beyond
        // this file's share.
        Melden(fpKopieren, false, SummeBegrenzt(AktSize, std::min(empfang->Groesse, erledigt)));
      }
      // What is staged is what was received, byte for byte; anything else was changed or swapped
      // after the download and is never installed.
      if (erledigt != empfang->Groesse || sha.Ende() != empfang->Sha256) throw EUngleich(NichtEmpfangen(quelle).what());
      neu->RechteSetzen(modus);
      // The date is set after the last write, since a later write would change it again.
      neu->DatumSetzen(empfang->Datum);
      neu->SchreibenAnstossen();
      e.Groesse = erledigt;
      e.Datum = empfang->Datum;
      // The entry takes over the file only after everything succeeded; on a failure the local
      // owner closes it while the exception leaves the block.
      e.Offen = std::move(neu);
      return;
    } catch (const EAbort&) {
      throw;
    } catch (const EUngleich& fehler) {
      // The partial copy was closed when the try block was left, so it can be deleted here. The
      // result is ignored because the mismatch is what gets reported.
      int code = 0;
      inst.Entfernen(e.Temp, code);
      throw EUpdater(fehler.what());
    } catch (const std::exception& fehler) {
      letzterFehler = FehlerMitKlasse(fehler);
      int code = 0;
      inst.Entfernen(e.Temp, code);
      // For an exception that is not an EOSError the pointer is null and the copy is tried again;
      // Wiederholt would pass such an exception on.
      const auto* os = dynamic_cast<const EOSError*>(&fehler);
      if (versuche >= kVersuche || (os && DauerhafterFehler(os->Code))) break;
    }
    FLauf.Warten(kAbstand);
  }
  FLauf.Log.Add(FormatFuerSprache("Datei konnte nach %d Versuchen nicht kopiert werden: \"%s\" nach \"%s\". Letzter "
                                  "Fehler: %s",
                                  "Could not copy file after %d attempts: \"%s\" to \"%s\". Last error: %s",
                                  {static_cast<long long>(versuche), quelle, ziel, letzterFehler}),
                litError);
  FLauf.Oberflaeche.Meldung(
      FormatFuerSprache("Beim Kopieren der Datei \"%s\" nach \"%s\" ist ein Fehler aufgetreten!\r\nBitte stellen Sie "
                        "sicher, dass Sie Administratorrechte besitzen.",
                        "An error occurred while copying the file \"%s\" to \"%s\"!\r\nPlease make sure you have "
                        "administrator privileges.",
                        {quelle, ziel}),
      TMeldungArt::Information, TMeldungKnoepfe::Ok);
  throw EGemeldet();
}

// Installs the listed files and the job's deletions together. True means everything is in place.
// False means either a rollback with CancelS set or a hand-over with StartUpdater2S set, and the
// caller must tell the two apart. Nothing in the installation changes until the plan has been
// recorded.
bool TInstallieren::NeueDatenKopieren(const std::vector<std::string>& loeschAuftrag) {
  Melden(fpKopieren, false, AktSize);
  std::vector<TEintrag> eintraege;
  bool zweiteKopie = false;
  for (const auto& eintrag : OrdnerFiles) {
    // The loop stops here instead of skipping the entry: what follows in the list belongs to the
    // second copy as well.
    if (IstSonderdatei(eintrag)) {
      zweiteKopie = true;
      break;
    }
    TEintrag e;
    e.Rel = eintrag;
    eintraege.push_back(std::move(e));
  }
  // The job's deletions follow the copy; a hand-over to the second copy leaves them to it.
  const std::vector<std::string> loeschFiles = zweiteKopie ? std::vector<std::string>() : loeschAuftrag;
  TJournalPlan plan;
  bool planGeschrieben = false;
  // Kept so that a rollback can put the old value back.
  const std::string alteZeile21 = FLauf.KonfigZeile(21);
  bool zeileGeaendert = false;
  try {
    TSichererOrdner& inst = FLauf.Installation();
    const TUpdaterJobs pruefer(FLauf.InstallOrdner);
    // Called before each file, so a cancel or a main program that is running again stops the work
    // between two files, not in the middle of a swap.
    auto weiter = [&] {
      FLauf.Oberflaeche.NachrichtenVerarbeiten();
      if (FLauf.CancelS) throw EAbort(TextFuerSprache("Kopiervorgang wurde abgebrochen", "Copy operation cancelled"));
      if (!FLauf.HauptprogrammBeendet()) throw EGemeldet();
    };
    // The plan: every folder to make, every file's temporary copy and the name its old file is
    // kept under, every deletion. It is recorded before anything in the installation changes.
    TPfadListe neueOrdner;
    // A link on the way to a target is refused (TSichererOrdner); an installed file that is a link
    // itself is replaced as a whole, never written or dated through.
    for (auto& e : eintraege) {
      weiter();
      std::string ordner;
      // The path grows part by part: "a\b\c.dll" yields "a" and then "a\b", so parents enter the
      // plan before their children. neueOrdner prevents duplicates, because a planned folder is
      // still missing on disk when the next file asks for it.
      for (const std::string& teil : UpdatePfadTeile(UpdateOrdnerTeil(e.Rel))) {
        ordner += (ordner.empty() ? "" : "\\") + teil;
        if (!neueOrdner.Enthaelt(ordner) && inst.Art(ordner) == TPfadArt::Fehlt) {
          neueOrdner.Hinzufuegen(ordner);
          plan.Ordner.push_back(ordner);
        }
      }
      const TPfadArt art = inst.Art(e.Rel);
      if (art == TPfadArt::Ordner)
        throw EUpdater(FormatFuerSprache("Ziel ist ein Ordner: \"%s\"", "Target is a directory: \"%s\"", {inst.Voll(e.Rel)}));
      const TEmpfang* empfang = FLauf.Empfangen.Finden(e.Rel);
      if (!empfang) throw NichtEmpfangen(FLauf.Download().Voll(e.Rel));
      e.Temp = NameDaneben(e.Rel, ".tmp");
      // Anything present, even a link, gets a name to be kept under; without one the swap does not
      // try to move an old file.
      if (art != TPfadArt::Fehlt) e.Alt = NameDaneben(e.Rel, ".old");
      plan.Dateien.push_back({e.Rel, e.Temp, e.Alt, empfang->Groesse, empfang->Sha256});
    }
    for (const auto& datei : loeschFiles) {
      weiter();
      pruefer.PfadPruefen(datei);
      const std::string rel = FLauf.InstallRelativ(datei);
      const TPfadArt art = inst.Art(rel);
      // A file that is already gone needs no deletion, so a job can be run again.
      if (art == TPfadArt::Fehlt) continue;
      if (art == TPfadArt::Ordner)
        throw EUpdater(FormatFuerSprache("Löschziel ist ein Ordner: \"%s\"", "Deletion target is a directory: \"%s\"",
                                         {datei}));
      plan.Loeschungen.push_back({rel, NameDaneben(rel, ".old")});
    }
    // An empty plan needs no journal. If a hand-over is due, the steps below run over empty lists
    // and the method ends in the hand-over branch.
    if (plan.Leer()) {
      Melden(fpKopieren, true, MaxSize);
      if (!zweiteKopie) return true;
    } else {
      if (!FLauf.Journal) FLauf.Journal = std::make_unique<TInstallJournal>(inst);
      FLauf.Journal->Plan(plan);
      // Set only once the plan is recorded. If recording throws, nothing has changed yet and the
      // handler skips the rollback.
      planGeschrieben = true;
    }

    // Every file is staged beside its target before any installed file changes.
    for (const auto& ordner : plan.Ordner) {
      const std::vector<std::string> neu = inst.OrdnerAnlegen(ordner);
      // The plan lists this folder as new, so the call must report having made it, as the last of
      // the folders it created.
      if (neu.empty() || neu.back() != ordner) {
        FLauf.Log.Add(FormatFuerSprache("Zielordner \"%s\" konnte nicht angelegt werden",
                                        "Could not create destination folder \"%s\"", {inst.Voll(ordner)}),
                      litError);
        throw EGemeldet();
      }
    }
    int n = 0;
    for (auto& e : eintraege) {
      weiter();
      Bereitstellen(e, ++n);
      // Flushes the group just completed: at n = 32 entries 0 to 31, at n = 64 entries 32 to 63.
      // With 70 files the loop after this one flushes the last six.
      if (n % kFestschreibenGruppe == 0)
        for (std::size_t i = n - kFestschreibenGruppe; i < static_cast<std::size_t>(n); ++i) Festschreiben(eintraege[i]);
    }
    for (auto& e : eintraege) Festschreiben(e);
    // The mark is saved after staging but before the first rename. InstallationAusfuehren later
    // reads "1" as "updated", so a line that already holds "1" is left alone, also by a rollback.
    if ((!eintraege.empty() || !plan.Loeschungen.empty()) && alteZeile21 != "1") {
      FLauf.KonfigZeileSetzen(21, "1");
      // Set before saving, so a failed save also puts the old value back.
      zeileGeaendert = true;
      if (!FLauf.KonfigurationSpeichern()) {
        FLauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht gespeichert werden", "Could not save \"%s\"",
                                        {FLauf.CfgFilename}),
                      litError);
        throw EGemeldet();
      }
    }
    // Each staged file replaces its target; the old file is kept aside until the end. A rename
    // that another program blocks for a moment is tried again.
    n = 0;
    // Counted apart from n because new files have no old file to move aside.
    int beiseite = 0;
    TPfadListe geaenderteOrdner;
    for (auto& e : eintraege) {
      weiter();
      // The old file has to leave before the new one can take its name. For "a.dll" the steps are
      // a.dll to its .old name, then the .tmp file to a.dll. In between the target is missing, and
      // the recorded plan holds both names needed to undo that.
      if (!e.Alt.empty()) Wiederholt(TInstallSchritt::Beiseite, ++beiseite, [&] { inst.Umbenennen(e.Rel, e.Alt); });
      Wiederholt(TInstallSchritt::Ersetzen, ++n, [&] { inst.Umbenennen(e.Temp, e.Rel); });
      geaenderteOrdner.Hinzufuegen(UpdateOrdnerTeil(e.Rel));
    }
    // Deletions move the file aside as well.
    if (!plan.Loeschungen.empty())
      FLauf.Oberflaeche.StatusSetzen(TextFuerSprache("Bereinige Dateien...", "Cleaning up files..."));
    n = 0;
    for (const auto& l : plan.Loeschungen) {
      weiter();
      // Checked again right before the rename, as staging may have taken a while since the plan
      // was made.
      pruefer.PfadPruefen(inst.Voll(l.Ziel));
      Wiederholt(TInstallSchritt::Loeschen, ++n, [&] { inst.Umbenennen(l.Ziel, l.Alt); });
      geaenderteOrdner.Hinzufuegen(UpdateOrdnerTeil(l.Ziel));
    }
    // Every rename on the disk before the installation is marked complete.
    for (const auto& ordner : geaenderteOrdner) inst.OrdnerSichern(ordner);
    if (Schrittprobe) Schrittprobe(TInstallSchritt::Fertig, 1);
    // The point of no return: an exception up to and including this call leads to the rollback,
    // while nothing after it does.
    if (planGeschrieben) FLauf.Journal->Fertig();
  } catch (const std::exception& e) {
    const bool abbruch = dynamic_cast<const EAbort*>(&e) != nullptr;
    if (!dynamic_cast<const EGemeldet*>(&e)) {
      FLauf.Log.Add(FormatFuerSprache("Fehler beim Kopieren der Daten: %s", "Error copying files: %s",
                                      {FehlerMitKlasse(e)}),
                    litError);
      // The user learns what stopped the installation, naming the file; a cancel needs no message.
      if (!abbruch)
        FLauf.Oberflaeche.Meldung(TextFuerSprache("Die Aktualisierung konnte nicht abgeschlossen werden.",
                                                  "The update could not be completed.") +
                                      "\r\n" + Trim(e.what()),
                                  TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
    }
    // A cancel leaves Status as it was, so it is not reported as an error.
    if (!abbruch) FLauf.Status = sError;
    FLauf.CancelS = true;
    eintraege.clear();  // closes staged copies still open
    if (planGeschrieben) {
      try {
        // Works from the plan in memory. The entries were cleared just before, so no staged copy
        // is still held open when it runs.
        PlanZuruecknehmen(FLauf.Installation(), plan, FLauf.Warten);
        FLauf.Log.Add(TextFuerSprache("Die Installation wurde zurückgenommen.", "The installation was rolled back."),
                      litInfo);
      } catch (const std::exception& fehler) {
        FLauf.Log.Add(FehlerMitKlasse(fehler), litError);
        // Keeps InstallationAusfuehren from removing the journal, which still describes the
        // unfinished rollback.
        Unaufgeraeumt = true;
      }
    }
    if (zeileGeaendert) {
      FLauf.KonfigZeileSetzen(21, alteZeile21);
      if (!FLauf.KonfigurationSpeichern())
        FLauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht gespeichert werden", "Could not save \"%s\"",
                                        {FLauf.CfgFilename}),
                      litError);
    }
    return false;
  }
  // Committed: the kept files and the installed downloads go.
  try {
    if (Schrittprobe) Schrittprobe(TInstallSchritt::Aufraeumen, 1);
  } catch (const std::exception&) {
    // Past the mark nothing is taken back: the clean-up goes on.
  }
  // A failed clean-up does not undo the installation; it keeps the journal and is logged as a
  // warning.
  if (!PlanAbschliessen(FLauf.Installation(), plan, FLauf.Warten)) {
    Unaufgeraeumt = true;
    FLauf.Log.Add(TextFuerSprache("Nicht jede beiseitegelegte alte Datei konnte gelöscht werden; der nächste Start "
                                  "löscht sie.",
                                  "Not every old file kept aside could be deleted; the next start deletes them."),
                  litWarning);
  }
  // Entries are marked and added to the uninstall list only now, after the commit, so a rollback
  // leaves both untouched.
  for (const auto& e : eintraege) {
    TEmpfang* empfang = FLauf.Empfangen.Finden(e.Rel);
    if (empfang) empfang->Erledigt = true;
    AktSize = SummeBegrenzt(AktSize, e.Groesse);
    UninstAufnehmen(PfadVollstaendig(FLauf.Installation().Voll(e.Rel)));
    if (!FLauf.Wiederholen(kVersuche, kAbstand, [&](int& code) { return FLauf.Download().Entfernen(e.Rel, code); }, false))
      FLauf.Log.Add(FormatFuerSprache("Temporäre Datei \"%s\" konnte nicht gelöscht werden",
                                      "Could not delete temporary file \"%s\"", {FLauf.Download().Voll(e.Rel)}),
                    litWarning);
    Melden(fpKopieren, false, AktSize);
  }
  for (const auto& l : plan.Loeschungen)
    FLauf.Log.Add(FormatFuerSprache("Job: \"%s\" gelöscht", "Job: deleted \"%s\"", {FLauf.Installation().Voll(l.Ziel)}),
                  litInfo);
  // What came before the special file is installed by now. The caller sees StartUpdater2S and does
  // not treat the false as a cancel.
  if (zweiteKopie) {
    FLauf.Oberflaeche.StatusSetzen(TextFuerSprache("Aktualisiere den Updater...", "Updating the updater..."));
    Melden(fpKopieren, false, 0);
    StartUpdater2S = true;
    return false;
  }
  Melden(fpKopieren, true, MaxSize);
  return true;
}

// Keeps the list free of duplicates; the spelling added first stays.
void TInstallieren::UninstAufnehmen(const std::string& pfad) {
  for (const auto& p : UninstSl)
    if (NamenGleich(p, pfad)) return;
  UninstSl.push_back(pfad);
}

// Loads the uninstall list when laden is true and saves it otherwise. Exceptions are logged and
// not passed on, so a damaged or locked list does not stop the update.
void TInstallieren::UninstListe(bool laden) {
  const std::string& datei = FLauf.UninstFilename;
  try {
    if (laden) {
      FLauf.Log.Add(FormatFuerSprache("Lade \"%s\"", "Loading \"%s\"", {datei}), litInfo);
      UninstSl.clear();
      // A missing file is no error: the list then starts with just its own path, added below.
      if (PfadArtLesen(datei) == TPfadArt::Datei)
        for (const auto& zeile : ZeilenTeilen(TextdateiLesen(datei)))
          if (!Trim(zeile).empty()) UninstAufnehmen(zeile);
      UninstAufnehmen(datei);
      return;
    }
    FLauf.Log.Add(FormatFuerSprache("Speichere \"%s\"", "Saving \"%s\"", {datei}), litInfo);
    // If the list holds nothing but its own path, no file was installed or loaded, and nothing is
    // written.
    if (UninstSl.empty() || (UninstSl.size() == 1 && NamenGleich(UninstSl[0], datei))) return;
    std::string text;
    for (const auto& p : UninstSl) text += p + "\r\n";
    // The code page is used only if the whole text fits it; a single other character switches the
    // file to UTF-8 with a byte order mark.
    const uint8_t typ = PasstInAnsi(text) ? ttAnsi : ttUtf8Bom;
    // Saved when the window closes, after the run has ended: not cut short by the end of the run.
    const bool ok = FLauf.Wiederholen(
        101, 10,
        [&](int&) {
          // An exception becomes false, which lets Wiederholen try again instead of ending at the
          // first failure.
          try {
            DateiAttributeLoeschen(datei);
            TextdateiSchreiben(datei, text, typ);
            return true;
          } catch (const std::exception&) {
            return false;
          }
        },
        false);
    if (!ok)
      FLauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht gespeichert werden", "Could not save \"%s\"", {datei}),
                    litError);
  } catch (const std::exception& e) {
    FLauf.Log.Add(laden ? FormatFuerSprache("\"%s\" konnte nicht geladen werden: %s: %s", "Could not load \"%s\": %s: %s",
                                            {datei, FehlerKlasse(e), Trim(e.what())})
                        : FormatFuerSprache("\"%s\" konnte nicht gespeichert werden: %s: %s",
                                            "Could not save \"%s\": %s: %s", {datei, FehlerKlasse(e), Trim(e.what())}),
                  litError);
  }
}

namespace {
// "dd.mm.yyyy hh:mm" as a continuation run records a file's date.
std::string MinutenText(double datum) {
  const TZeitTeile t = ZeitZerlegen(datum);
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d %02d:%02d", t.Tag, t.Monat, t.Jahr, t.Stunde, t.Minute);
  return puffer;
}
}  // namespace

std::string StatusKurztext(TStatus status) {
  switch (status) {
    case sYesUpdated:
      return TextFuerSprache("Aktualisierung erfolgreich abgeschlossen", "Update completed successfully");
    case sIsUpdated:
      return TextFuerSprache("Bereits aktuell", "Already up to date");
    case sError:
      return TextFuerSprache("Fehler bei Aktualisierung", "Update failed");
    case sNoUpdated:
      // Leaves the switch for the text below it, which also serves a value outside the
      // enumeration.
      break;
  }
  return TextFuerSprache("Aktualisierung nicht abgeschlossen", "Update not completed");
}

// Keeps an identical library from closing the main program for nothing, so it has to run before
// HauptprogrammSchliessen. Different bytes leave the library on the list for normal replacement.
void TInstallieren::NvdaDllPruefen(const std::vector<std::string>& loeschFiles) {
  if (NvdaName.empty()) return;
  auto it = std::find_if(OrdnerFiles.begin(), OrdnerFiles.end(), [&](const std::string& e) { return NamenGleich(e, NvdaName); });
  if (it == OrdnerFiles.end()) return;
  TEmpfang* empfang = FLauf.Empfangen.Finden(*it);
  if (!empfang || !InhaltGleich(*it, *empfang, 0) || FLauf.CancelS) return;
  // Copied because the iterator is invalid once the entry is erased below.
  const std::string rel = *it;
  const std::string neu = FLauf.Download().Voll(rel);
  const std::string alt = FLauf.Installation().Voll(rel);
  bool erfasst = false;
  const std::string stand = FLauf.KonfigZeile(15);
  if (HatSchalter(FLauf.Parameter, "/U") && (stand == "aktuell" || stand == "aktuell-ohne-datum"))
    erfasst = NamenGleich(FLauf.KonfigZeile(16), PfadVollstaendig(alt));
  erfasst = erfasst && FLauf.KonfigZeile(17) == MinutenText(empfang->Datum) &&
            FLauf.KonfigZeile(18) == std::to_string(empfang->Groesse);
  // Erased first so that the next test sees what else there is to do. If the library was alone and
  // no deletion is due, it is settled here. If a.exe is listed too and the library is not
  // recorded, the method returns without setting Erledigt, and the next OrdnerDateienErmitteln
  // lists it again.
  OrdnerFiles.erase(it);
  if (!erfasst && !(OrdnerFiles.empty() && loeschFiles.empty())) return;  // stays for a later copy list
  FLauf.Log.Add(FormatFuerSprache("Die NVDA-DLL \"%s\" ist inhaltlich aktuell. Kein erneuter Austausch erforderlich.",
                                  "The contents of the NVDA DLL \"%s\" are current. No further replacement is required.",
                                  {alt}),
                litInfo);
  if (!erfasst)
    FLauf.Log.Add(TextFuerSprache("Nur das Datum der identischen NVDA-DLL weicht ab. Es bleibt unverändert; das "
                                  "Hauptprogramm wird dafür nicht geschlossen.",
                                  "Only the timestamp of the identical NVDA DLL differs. It is left unchanged; the main "
                                  "program will not be closed for this."),
                  litInfo);
  // Unlike after a copy, a download that cannot be deleted stops the update here, before the entry
  // is marked.
  if (!FLauf.Wiederholen(kVersuche, kAbstand, [&](int& code) { return FLauf.Download().Entfernen(rel, code); }))
    throw EUpdater(FormatFuerSprache("Die geprüfte temporäre NVDA-DLL \"%s\" konnte nicht gelöscht werden. Die "
                                     "Aktualisierung wird angehalten.",
                                     "Could not delete the verified temporary NVDA DLL \"%s\". The update will stop.",
                                     {neu}));
  empfang->Erledigt = true;
}

// The last test before success is reported; it throws at the first file that does not match. The
// first pass covers listed files by size and date, the second covers received files, including
// those from archives, by size.
void InstalliertWieGelistet(TUpdaterLauf& lauf) {
  TSichererOrdner& inst = lauf.Installation();
  auto fehlt = [&](const std::string& rel) {
    return EUpdater(FormatFuerSprache("\"%s\" ist nicht wie aufgeführt installiert.", "\"%s\" is not installed as listed.",
                                      {inst.Voll(rel)}));
  };
  // The bytes of the installed file (never read through a link) are those received for it.
  auto empfangeneBytes = [&](const std::string& rel) {
    const TEmpfang* empfang = lauf.Empfangen.Finden(rel);
    return empfang && HaeltBytes(inst, rel, empfang->Groesse, empfang->Sha256);
  };
  for (const TGelistet& g : lauf.Gelistet) {
    if (!lauf.ServerFiles.Enthaelt(g.Pfad)) continue;  // an archive, unpacked into what it holds
    int64_t groesse = -1;
    double datum = 0;
    if (!inst.DateiInfo(g.Pfad, groesse, datum) || groesse != g.Groesse) throw fehlt(g.Pfad);
    // A different date is accepted if the bytes are those received, as with an NVDA library whose
    // date was left unchanged. The file is hashed only in that case.
    if (!GleicheMinute(datum, g.Datum) && !empfangeneBytes(g.Pfad)) throw fehlt(g.Pfad);
  }
  for (const TEmpfang& e : lauf.Empfangen.Alle()) {
    if (!lauf.ServerFiles.Enthaelt(e.Pfad)) continue;
    int64_t groesse = -1;
    double datum = 0;
    if (!inst.DateiInfo(e.Pfad, groesse, datum) || groesse != e.Groesse) throw fehlt(e.Pfad);
  }
}

// Runs the whole installation and returns true when this process has nothing more to do. CancelS
// is set after a success as well, so it means that the run has ended; Status tells how. The
// progress object is used only during this call.
bool InstallationAusfuehren(TUpdaterLauf& lauf, TInstallieren& installieren, IUpdaterFortschritt& fortschritt) {
  installieren.Fortschritt = &fortschritt;
  auto status = [&](const char* de, const char* en) { lauf.Oberflaeche.StatusSetzen(TextFuerSprache(de, en)); };
  status("Entpacke Archiv...", "Extracting archive...");
  TUpdaterJobs jobs(lauf.InstallOrdner);
  jobs.JobDateiname = lauf.JobDateiname();
  std::vector<std::string> loeschFiles;
  // Each step either goes on or ends the run here; errors end it through the handler below.
  [&] {
    // A return inside this lambda leaves only the lambda, so the clean-up after it still runs.
    try {
      // This value ends the run as an error before anything is unpacked.
      if (lauf.KonfigZeile(21) == "-1") {
        lauf.Status = sError;
        lauf.CancelS = true;
        return;
      }
      if (!lauf.ServerFilesVollstaendig)
        throw EUpdater(TextFuerSprache("Vollständiger Serverbestand fehlt.", "Complete server inventory is missing."));
      // The folder of this run must still be where it was made.
      lauf.Download().Pruefen();
      if (!lauf.ArchiveEntpacken()) {
        lauf.Status = sError;
        lauf.Oberflaeche.Meldung(TextFuerSprache("Beim Entpacken der Daten ist ein Fehler aufgetreten!",
                                                 "An error occurred while extracting the files!"),
                                 TMeldungArt::Information, TMeldungKnoepfe::Ok);
        lauf.CancelS = true;
        return;
      }
      if (!lauf.CancelS) {
        status("Prüfe Update-Aufträge...", "Checking update jobs...");
        if (lauf.JobErwartet) {
          const std::string job = lauf.JobDateiname();
          if (lauf.Download().Art(job) != TPfadArt::Datei)
            throw EUpdater(FormatFuerSprache("Erwartete Job-Datei fehlt: \"%s\"", "Expected job file is missing: \"%s\"",
                                             {lauf.JobsFilename}));
          // Read through the file opened here, and only with the bytes that were received.
          std::string bytes;
          {
            const std::unique_ptr<dateizugriff::TLeseDatei> datei = lauf.Download().LeseDatei(job);
            std::vector<char> puffer(kDateiBlock);
            while (const std::size_t n = datei->Lesen(puffer.data(), puffer.size())) bytes.append(puffer.data(), n);
          }
          const TEmpfang* empfang = lauf.Empfangen.Finden(job);
          if (!empfang || empfang->Groesse != static_cast<int64_t>(bytes.size()) || empfang->Sha256 != Sha256(bytes))
            throw NichtEmpfangen(lauf.JobsFilename);
          jobs.LadenText(lauf.JobsFilename, TextAusBytes(bytes), lauf.ServerFiles);
        }
        // The deletions are needed this early because they help decide whether the main program
        // has to be closed.
        jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
        installieren.OrdnerDateienErmitteln();
        installieren.NvdaDllPruefen(loeschFiles);
      }
      // With nothing to copy or delete, the main program stays open and the run goes straight to
      // the final checks.
      if (!lauf.CancelS && !(installieren.OrdnerFiles.empty() && loeschFiles.empty())) {
        if (!HauptprogrammSchliessen(lauf)) {
          lauf.CancelS = true;
          return;
        }
        if (installieren.DateienAendern) installieren.DateienAendern(true);
        if (!installieren.OrdnerFiles.empty()) {
          status("Aktualisiere Verknüpfungen...", "Updating shortcuts...");
          if (installieren.VerknuepfungenErneuern) installieren.VerknuepfungenErneuern();
        }
        if (lauf.CancelS || !lauf.HauptprogrammBeendet()) {
          lauf.CancelS = true;
          return;
        }
        // Listed again because NvdaDllPruefen may have taken the library off the list without
        // marking it.
        installieren.OrdnerDateienErmitteln();
        status("Neue Daten werden geprüft...", "Checking new files...");
        if (lauf.CancelS || !installieren.NeueDatenPruefen()) {
          lauf.CancelS = true;
          return;
        }
        // The check has marked identical files as done; listing again drops them and sets the
        // totals to what is really copied.
        installieren.OrdnerDateienErmitteln();
        // The job's deletions are committed together with the copy: all or nothing.
        jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
        if (!installieren.OrdnerFiles.empty() || !loeschFiles.empty()) {
          if (!installieren.OrdnerFiles.empty()) status("Neue Daten werden kopiert...", "Copying new files...");
          if (!installieren.NeueDatenKopieren(loeschFiles)) {
            // False also stands for a hand-over to the second copy, which must not look like a
            // cancel.
            if (!installieren.StartUpdater2S) lauf.CancelS = true;
            return;
          }
        }
      }
      if (lauf.CancelS) return;
      status("Prüfe Update-Aufträge...", "Checking update jobs...");
      // By now the list must come back empty; an entry left in it means that a deletion did not
      // happen.
      jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
      if (!loeschFiles.empty())
        throw EUpdater(TextFuerSprache("Job-Bereinigung ist noch nicht abgeschlossen.", "Job cleanup is not complete."));
      // "Up to date" and "updated" only when the installation holds every file as listed.
      InstalliertWieGelistet(lauf);
      lauf.Status = lauf.KonfigZeile(21) == "1" ? sYesUpdated : sIsUpdated;
      lauf.Oberflaeche.StatusSetzen(StatusKurztext(lauf.Status));
      const std::string job = lauf.JobDateiname();
      // A job file that cannot be deleted costs only a warning, since the installation has already
      // been checked.
      if (lauf.Download().Art(job) != TPfadArt::Fehlt &&
          !lauf.Wiederholen(kVersuche, kAbstand, [&](int& code) { return lauf.Download().Entfernen(job, code); }))
        lauf.Log.Add(FormatFuerSprache("Temporäre Job-Datei \"%s\" konnte nicht gelöscht werden",
                                       "Could not delete temporary job file \"%s\"", {lauf.JobsFilename}),
                     litWarning);
      // The empty folders below the download folder go with it at the end.
      lauf.CancelS = true;
    } catch (const std::exception& e) {
      lauf.Log.Add(FormatFuerSprache("Fehler beim Verarbeiten der Daten/Jobs: %s: %s", "Error processing files/jobs: %s: %s",
                                     {FehlerKlasse(e), Trim(e.what())}),
                   litError);
      lauf.Status = sError;
      lauf.Oberflaeche.Meldung(TextFuerSprache("Die Aktualisierung konnte nicht abgeschlossen werden.",
                                               "The update could not be completed.") +
                                   "\r\n" + Trim(e.what()),
                               TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
      lauf.CancelS = true;
    }
  }();
  // Always at the end. Only empty folders of the download folder in the temporary folder go; what
  // is left stays for a later run (the second copy keeps it all). The work folder goes as a whole.
  bool arbeitsordnerWeg = true;
  if (!installieren.StartUpdater2S || lauf.MitArbeitsordner) arbeitsordnerWeg = lauf.DownloadOrdnerEntfernen();
  if (lauf.Journal) {
    try {
      // The journal stays if old files, a failed rollback or the download folder are left over, so
      // its record is not lost before they are dealt with.
      if (!installieren.Unaufgeraeumt && arbeitsordnerWeg) lauf.Journal->Entfernen();
    } catch (const std::exception& e) {
      lauf.Log.Add(FehlerMitKlasse(e), litWarning);
    }
    lauf.Journal.reset();
  }
  // Only a run that changed files renews the program entry. A failure here is logged and leaves
  // Status unchanged.
  if (lauf.Status == sYesUpdated && installieren.SoftwareEintragErneuern) {
    try {
      installieren.SoftwareEintragErneuern();
    } catch (const std::exception&) {
      lauf.Log.Add(TextFuerSprache("Software konnte nicht registriert werden", "Could not update installed program information"),
                   litError);
    }
  }
  installieren.Fortschritt = nullptr;
  // Called on every way out, even if the call with true was never reached, so the hook must cope
  // with a false that has no true before it.
  if (installieren.DateienAendern) installieren.DateienAendern(false);
  return lauf.CancelS || installieren.StartUpdater2S;
}
