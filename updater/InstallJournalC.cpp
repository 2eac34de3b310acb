/*
 * Writes the record of an installation and, after an interruption, uses it to bring the folder to
 * one state. TInstallJournal holds the file exclusively and appends text lines; JournalLesen turns
 * them back into a plan, and UnterbrocheneInstallationBeenden picks PlanAbschliessen or
 * PlanZuruecknehmen by the completion mark. Progress within a plan is not recorded: both functions
 * look at which temporary and kept names still exist, so they can run again after being
 * interrupted themselves. The record is deleted last, and only when no removal has failed.
 */
#include "updater/InstallJournalC.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/NamenVergleich.h"
#include "foundation/Utf8.h"
#include "updater/LogC.h"
#include "updater/PfadRegelnC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace {
constexpr const char* kKopf = "Aktualo-Journal 1";
constexpr int kVersuche = 251;
constexpr int kAbstand = 25;

// Only builds the exception; the caller throws it.
EUpdater Beschaedigt(const std::string& grund) {
  return EUpdater(FormatFuerSprache("Das Installationsprotokoll \"%s\" ist beschädigt: %s",
                                    "The installation record \"%s\" is damaged: %s", {kJournalName, grund}));
}

bool IstUpdName(const std::string& rel) { return BeginntMit(UpdateNamensTeil(rel), ".upd_"); }

// A path of the plan: a valid relative update path; a temporary or kept name beside its target.
std::string Geprueft(const std::string& rel) {
  try {
    return UpdatePfadPruefen(rel);
  } catch (const std::exception& e) {
    throw Beschaedigt(e.what());
  }
}

// A callback given by the caller replaces the sleep.
void Warte(const TJournalWarten& warten, int ms) {
  if (warten) warten(ms);
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A step that another program may block for a moment, tried again while it fails with such an error.
void Wiederholt(const std::function<void()>& schritt, const TJournalWarten& warten) {
  // Only EOSError is tried again; other exceptions leave at once. The last attempt passes its own
  // error on without another wait.
  for (int versuch = 1;; ++versuch) {
    try {
      schritt();
      return;
    } catch (const EOSError& e) {
      if (versuch >= kVersuche || DauerhafterFehler(e.Code)) throw;
    }
    Warte(warten, kAbstand);
  }
}

// Like Wiederholt, but for a deletion that reports an error code: the result is false instead of
// an exception. Attributes are cleared before each attempt because on Windows a read-only file
// cannot be deleted.
bool Entfernt(TSichererOrdner& ordner, const std::string& rel, const TJournalWarten& warten) {
  for (int versuch = 1;; ++versuch) {
    int code = 0;
    ordner.AttributeLoeschen(rel);
    if (ordner.Entfernen(rel, code)) return true;
    if (versuch >= kVersuche || DauerhafterFehler(code)) return false;
    Warte(warten, kAbstand);
  }
}

bool Da(TSichererOrdner& ordner, const std::string& rel) { return ordner.Art(rel) != TPfadArt::Fehlt; }

// Tabs separate the fields, since paths may contain blanks. An empty Alt is still written, as two
// tabs in a row, so a "datei" line has five fields either way. The closing "plan" line shows that
// the lines before it are all there.
std::string Zeilen(const TJournalPlan& plan) {
  std::string t;
  for (const auto& o : plan.Ordner) t += "ordner " + o + "\n";
  for (const auto& d : plan.Dateien)
    t += "datei " + d.Ziel + "\t" + d.Temp + "\t" + d.Alt + "\t" + std::to_string(d.Groesse) + "\t" + Sha256Text(d.Sha256) +
         "\n";
  for (const auto& l : plan.Loeschungen) t += "loeschen " + l.Ziel + "\t" + l.Alt + "\n";
  return t + "plan\n";
}

// A size as the record writes it: decimal digits only, within the largest file an update may hold.
bool GroesseLesen(const std::string& text, int64_t& groesse) {
  // At most 12 digits, so the largest value is 999999999999 and the sum below cannot overflow.
  if (text.empty() || text.size() > 12) return false;
  groesse = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    groesse = groesse * 10 + (c - '0');
  }
  return true;
}

// Two lowercase hex digits make one byte: "a7" gives 10 * 16 + 7 = 167. Uppercase digits are
// refused, as is a length other than 64.
bool ShaLesen(const std::string& text, TSha256Wert& wert) {
  if (text.size() != 64) return false;
  for (std::size_t i = 0; i < 32; ++i) {
    int b = 0;
    for (const char c : {text[2 * i], text[2 * i + 1]}) {
      if (c >= '0' && c <= '9') b = b * 16 + (c - '0');
      else if (c >= 'a' && c <= 'f') b = b * 16 + (c - 'a' + 10);
      else return false;
    }
    wert[i] = static_cast<uint8_t>(b);
  }
  return true;
}

// The file at rel is a plain file holding exactly the new bytes of the plan's entry: the one the
// installation put there, and nothing else, may be taken away when there was no old file.
bool HaeltNeueBytes(TSichererOrdner& o, const TJournalPlan::TDatei& d) {
  int64_t groesse = -1;
  double datum = 0;
  // The size is compared first, which spares reading and hashing a file that cannot match.
  if (!o.DateiInfo(d.Ziel, groesse, datum) || groesse != d.Groesse) return false;
  return HaeltBytes(o, d.Ziel, d.Groesse, d.Sha256);
}

// Keeps empty fields: "a", tab, tab, "b" gives three fields, and empty text gives one empty field.
// The field counts in JournalLesen depend on this.
std::vector<std::string> Felder(const std::string& text) {
  std::vector<std::string> f;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = text.find('\t', start);
    f.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return f;
    start = tab + 1;
  }
}
}  // namespace

// The whole text is checked before a caller gets a plan, so a damaged line stops everything before
// a file is touched. Text without one complete line gives an empty plan, not an error: nothing was
// recorded, so there is nothing to take back.
TJournalInhalt JournalLesen(const std::string& text) {
  TJournalInhalt j;
  std::size_t start = 0;
  bool kopf = false;
  // Only complete lines count: a line cut off by a crash was never acted upon.
  for (std::size_t ende; (ende = text.find('\n', start)) != std::string::npos; start = ende + 1) {
    const std::string zeile = text.substr(start, ende - start);
    if (!kopf) {
      if (zeile != kKopf) throw Beschaedigt(LogWert(zeile));
      kopf = true;
      continue;
    }
    // A line without a blank, such as "plan", becomes the kind as a whole, with one empty field.
    const std::size_t blank = zeile.find(' ');
    const std::string art = zeile.substr(0, blank);
    const std::vector<std::string> f = Felder(blank == std::string::npos ? std::string() : zeile.substr(blank + 1));
    if (art == "arbeit" && f.size() == 1 && IstSchlichterName(f[0]) && BeginntMit(f[0], ".aktualo_") &&
        f[0] != kJournalName) {
      j.Arbeitsordner = f[0];
    } else if (art == "ordner" && f.size() == 1) {
      j.Plan.Ordner.push_back(Geprueft(f[0]));
    } else if (art == "datei" && f.size() == 5) {
      TJournalPlan::TDatei d{Geprueft(f[0]), Geprueft(f[1]), f[2].empty() ? std::string() : Geprueft(f[2])};
      // These names are later renamed and deleted, so a record may only name ".upd_" entries in
      // the same folder as their target. An empty Alt is allowed here and means there was no old
      // file.
      if (!GroesseLesen(f[3], d.Groesse) || !ShaLesen(f[4], d.Sha256) || !IstUpdName(d.Temp) ||
          UpdateOrdnerTeil(d.Temp) != UpdateOrdnerTeil(d.Ziel) ||
          (!d.Alt.empty() && (!IstUpdName(d.Alt) || UpdateOrdnerTeil(d.Alt) != UpdateOrdnerTeil(d.Ziel))))
        throw Beschaedigt(LogWert(zeile));
      j.Plan.Dateien.push_back(d);
    } else if (art == "loeschen" && f.size() == 2) {
      TJournalPlan::TLoeschung l{Geprueft(f[0]), Geprueft(f[1])};
      if (!IstUpdName(l.Alt) || UpdateOrdnerTeil(l.Alt) != UpdateOrdnerTeil(l.Ziel)) throw Beschaedigt(LogWert(zeile));
      j.Plan.Loeschungen.push_back(l);
    } else if (zeile == "plan") {
      j.PlanVollstaendig = true;
    } else if (zeile == "fertig" && j.PlanVollstaendig) {
      j.Fertig = true;
    } else {
      throw Beschaedigt(LogWert(zeile));
    }
  }
  return j;
}

TInstallJournal::TInstallJournal(TSichererOrdner& installation) : FOrdner(installation) {
  bool belegt = false;
  FDatei = FOrdner.ExklusivOeffnen(kJournalName, true, belegt);
  // An existing but empty file is taken over: its creator stopped before writing the header, so no
  // step was recorded.
  if (!FDatei || !FDatei->AllesLesen().empty())
    throw EUpdater(TextFuerSprache("Eine andere Installation dieses Programms ist nicht abgeschlossen.",
                                   "Another installation of this program is not finished."));
  Schreiben(std::string(kKopf) + "\n");
  // The record's own entry in the folder is on the disk before anything it records happens.
  FOrdner.OrdnerSichern("");
}

TInstallJournal::~TInstallJournal() = default;

void TInstallJournal::Schreiben(const std::string& zeilen) {
  if (!FDatei) throw EUpdater(TextFuerSprache("Das Installationsprotokoll ist geschlossen.",
                                              "The installation record is closed."));
  FDatei->Anhaengen(zeilen);
}

void TInstallJournal::Arbeitsordner(const std::string& name) { Schreiben("arbeit " + name + "\n"); }
void TInstallJournal::Plan(const TJournalPlan& plan) { Schreiben(Zeilen(plan)); }
// From this line on, an interruption leads to finishing the installation, no longer to taking it
// back.
void TInstallJournal::Fertig() { Schreiben("fertig\n"); }

// A second call does nothing, because the file is already released.
void TInstallJournal::Entfernen() {
  if (!FDatei) return;
  // Closed first: on Windows a file held without sharing cannot be deleted by its holder either.
  FDatei.reset();
  int code = 0;
  if (!FOrdner.Entfernen(kJournalName, code))
    throw EOSError(FOrdner.Voll(kJournalName) + ": " + OSFehlerBeschreibung(code), code);
}

// Reads block by block, so memory use does not grow with the file. Length and hash must both
// match.
bool HaeltBytes(TSichererOrdner& installation, const std::string& rel, int64_t groesse, const TSha256Wert& sha256) {
  const std::unique_ptr<dateizugriff::TLeseDatei> datei = installation.LeseDatei(rel);
  TSha256 sha;
  std::vector<char> puffer(kDateiBlock);
  int64_t bytes = 0;
  while (const std::size_t n = datei->Lesen(puffer.data(), puffer.size())) {
    sha.Hinzufuegen(puffer.data(), n);
    bytes += static_cast<int64_t>(n);
  }
  return bytes == groesse && sha.Ende() == sha256;
}

void PlanZuruecknehmen(TSichererOrdner& o, const TJournalPlan& plan, const TJournalWarten& warten,
                       const TJournalSchrittprobe& probe) {
  auto zurueck = [&](const std::string& alt, const std::string& ziel) {
    if (probe) probe();
    try {
      Wiederholt([&] { o.Umbenennen(alt, ziel); }, warten);
    } catch (const std::exception& e) {
      throw EUpdater(FormatFuerSprache("\"%s\" konnte nicht wiederhergestellt werden: %s",
                                       "Could not restore \"%s\": %s", {o.Voll(ziel), FehlerMitKlasse(e)}));
    }
  };
  auto weg = [&](const std::string& rel) {
    if (probe) probe();
    if (!Entfernt(o, rel, warten))
      throw EUpdater(FormatFuerSprache("\"%s\" konnte nicht gelöscht werden", "Could not delete \"%s\"", {o.Voll(rel)}));
  };
  // Undone in reverse order. A missing Alt means that the deletion was never made or is already
  // undone, so a repeated run skips it.
  for (auto it = plan.Loeschungen.rbegin(); it != plan.Loeschungen.rend(); ++it)
    if (Da(o, it->Alt)) zurueck(it->Alt, it->Ziel);
  for (auto it = plan.Dateien.rbegin(); it != plan.Dateien.rend(); ++it) {
    // Looked up before anything is removed, because it tells how far the file got. With no old
    // file, a temporary copy still present means the new file was never moved to Ziel, so Ziel is
    // left alone; if the copy is gone, Ziel is deleted only when its bytes match.
    const bool tempDa = Da(o, it->Temp);
    if (!it->Alt.empty()) {
      if (Da(o, it->Alt)) zurueck(it->Alt, it->Ziel);
    } else if (!tempDa && HaeltNeueBytes(o, *it)) {
      // There was no file here: the one in place is the new one.
      weg(it->Ziel);
    }
    if (tempDa) weg(it->Temp);
  }
  // Innermost first: "a" and "a/b" are removed as "a/b", then "a". A folder that cannot be removed
  // is no error.
  for (auto it = plan.Ordner.rbegin(); it != plan.Ordner.rend(); ++it) {
    int code = 0;
    o.OrdnerEntfernen(*it, code);  // only an empty folder goes
  }
}

bool PlanAbschliessen(TSichererOrdner& o, const TJournalPlan& plan, const TJournalWarten& warten,
                      const TJournalSchrittprobe& probe) {
  bool alles = true;
  auto weg = [&](const std::string& rel) {
    if (!Da(o, rel)) return;
    if (probe) probe();
    // Entfernt stands before alles, so the remaining files are still tried after one failure.
    alles = Entfernt(o, rel, warten) && alles;
  };
  for (const auto& d : plan.Dateien) {
    if (!d.Alt.empty()) weg(d.Alt);
    weg(d.Temp);
  }
  for (const auto& l : plan.Loeschungen) weg(l.Alt);
  return alles;
}

TUnterbrocheneInstallation UnterbrocheneInstallationBeenden(const std::string& installOrdner,
                                                            const TJournalWarten& warten,
                                                            const TJournalSchrittprobe& probe) {
  const std::unique_ptr<TSichererOrdner> o = TSichererOrdner::Oeffnen(installOrdner);
  bool belegt = false;
  std::unique_ptr<dateizugriff::TExklusiveDatei> datei = o->ExklusivOeffnen(kJournalName, false, belegt);
  // Tested before the null pointer, to tell a record held by another process from one that does
  // not exist.
  if (belegt) return TUnterbrocheneInstallation::Laeuft;
  if (!datei) return TUnterbrocheneInstallation::Keine;
  const TJournalInhalt j = JournalLesen(datei->AllesLesen());
  bool alles = true;
  // An exception here skips the cleanup, so the record stays and the next start can try again.
  if (j.Fertig) alles = PlanAbschliessen(*o, j.Plan, warten, probe);
  else PlanZuruecknehmen(*o, j.Plan, warten, probe);
  // The work folder and whatever else of ours lies directly in the installation folder.
  for (const auto& e : o->Liste("")) {
    // The search goes by prefix, not by the recorded Arbeitsordner, so leftovers of other runs go
    // too. The record is passed over because it is still needed.
    if (!BeginntMit(e.Name, ".aktualo_") || e.Name == kJournalName) continue;
    if (probe) probe();
    try {
      int code = 0;
      if (e.Art == TPfadArt::Ordner) {
        // Emptied first, since only an empty folder can be removed.
        o->Leeren(e.Name);
        if (!o->OrdnerEntfernen(e.Name, code)) alles = false;
      } else if (!o->Entfernen(e.Name, code)) {
        alles = false;
      }
    } catch (const std::exception&) {
      alles = false;
    }
  }
  // With something left over, the record stays and the next start repeats the cleanup. The file is
  // closed before it is deleted, as in TInstallJournal::Entfernen.
  if (alles) {
    datei.reset();
    if (probe) probe();
    int code = 0;
    o->Entfernen(kJournalName, code);
  }
  // Tells which way the plan went, even when leftovers remain.
  return j.Fertig ? TUnterbrocheneInstallation::Abgeschlossen : TUnterbrocheneInstallation::Zurueckgenommen;
}
