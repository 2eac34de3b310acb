#include "updater/InstallierenC.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <memory>

#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/TextdateiC.h"
#include "foundation/Utf8.h"
#include "updater/ArbeitsordnerC.h"
#include "updater/HauptprogrammC.h"
#include "updater/SoftwareRegistrierenC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterJobsC.h"
#include "updater/UpdaterSpracheC.h"
#include "updater/VerknuepfungenC.h"
#include "foundation/ZeitTeile.h"

namespace fs = std::filesystem;

std::string ZweiterUpdaterName() {
#ifdef _WIN32
  return "Aktualo2.exe";
#else
  return "Aktualo2";
#endif
}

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
// A name beside the file in its folder that no installation file has.
std::string NameDaneben(const std::string& pfad, const std::string& endung) {
  std::string guid;
  if (!dateizugriff::NeueGuid(guid))
    throw EUpdater(TextFuerSprache("Temporärer Dateiname konnte nicht erzeugt werden.",
                                   "Could not create a temporary file name."));
  return PfadText(PfadVon(pfad).parent_path() / (".upd_" + guid + endung));
}

void Umbenennen(const std::string& von, const std::string& nach) {
  std::error_code ec;
  fs::rename(PfadVon(von), PfadVon(nach), ec);
  if (ec) throw EOSError(von + ": " + OSFehlerBeschreibung(ec.value()), ec.value());
}

bool PasstInAnsi(const std::string& text) { return Cp1252ZuUtf8(Utf8ZuCp1252(text)) == text; }

// Thrown after the reason has been logged.
class EGemeldet : public EUpdater {
 public:
  EGemeldet() : EUpdater("") {}
};
}  // namespace

struct TInstallieren::TEintrag {
  std::string Quelle, Ziel, Temp, Beiseite;
  bool Ersetzt = false;
  // The staged copy until it is flushed, with the source's size and date.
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
  VerknuepfungenErneuern = [this] { VerknuepfungenAktualisieren(FLauf); };
  SoftwareEintragErneuern = [this] {
    const std::unique_ptr<IRegistrierung> registrierung = RegistrierungZugang();
    SoftwareRegistrieren(FLauf, registrierung.get(), SoftwareDatenErmitteln(FLauf));
  };
}

bool TInstallieren::IstSonderdatei(const std::string& eintrag) const {
  return NamenGleich(eintrag, FLauf.UpdaterDateiname()) || (!NvdaName.empty() && NamenGleich(eintrag, NvdaName));
}

void TInstallieren::Melden(TFortschrittPhase phase, bool fertig, int64_t wert) {
  if (Fortschritt) Fortschritt->FortschrittSetzen(phase, fertig, wert, MaxSize);
}

void TInstallieren::OrdnerDateienErmitteln() {
  OrdnerFiles.clear();
  MaxSize = 0;
  AktSize = 0;
  std::function<void(const fs::path&, const std::string&)> gehen = [&](const fs::path& ordner, const std::string& rel) {
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
      const std::string name = PfadText(it->path().filename());
      const std::string relativ = rel.empty() ? name : rel + "\\" + name;
      const fs::file_type art = it->symlink_status(ec).type();
      if (art == fs::file_type::directory) {
        gehen(it->path(), relativ);
      } else if (art == fs::file_type::regular && FLauf.ServerFiles.Enthaelt(relativ)) {
        OrdnerFiles.push_back(relativ);
        MaxSize += std::max<int64_t>(0, DateiGroesse(PfadText(it->path())));
      }
    }
  };
  gehen(PfadVon(FLauf.DownloadOrdner), "");
  if (OrdnerFiles.size() <= 1) return;
  for (const std::string& name : {NvdaName, FLauf.UpdaterDateiname(), ZweiterUpdaterName()}) {
    if (name.empty()) continue;
    auto it = std::find_if(OrdnerFiles.begin(), OrdnerFiles.end(), [&](const std::string& e) { return NamenGleich(e, name); });
    if (it != OrdnerFiles.end()) std::rotate(OrdnerFiles.begin(), it, it + 1);
  }
}

bool TInstallieren::Versuchen(int versuche, int abstandMs, const std::function<bool()>& schritt) {
  for (int versuch = 0; versuch < versuche; ++versuch) {
    if (versuch > 0) FLauf.Warten(abstandMs);
    if (schritt()) return true;
  }
  return false;
}

bool TInstallieren::NeueDatenPruefen() {
  auto melden = [&](int64_t erledigt) { Melden(fpPruefen, false, erledigt); };
  melden(0);
  if (OrdnerFiles.empty()) {
    Melden(fpPruefen, true, MaxSize);
    return true;
  }
  int64_t geprueft = 0;
  try {
    for (const auto& eintrag : OrdnerFiles) {
      FLauf.Oberflaeche.NachrichtenVerarbeiten();
      if (FLauf.CancelS || !FLauf.HauptprogrammBeendet()) return false;
      const std::string neu = PfadUnter(FLauf.DownloadOrdner, eintrag);
      const std::string alt = PfadUnter(FLauf.InstallOrdner, eintrag);
      DateiAttributeLoeschen(neu);
      DateiAttributeLoeschen(alt);
      const int64_t groesse = DateiGroesse(neu);
      if (!IstSonderdatei(eintrag) && groesse >= 0 && DateiGroesse(alt) == groesse) {
        const bool gleich = DateienVergleichen(neu, alt, [&] {
          FLauf.Oberflaeche.NachrichtenVerarbeiten();
          return !FLauf.CancelS;
        });
        if (gleich && !FLauf.CancelS) {
          const double datum = DateiDatum(neu);
          Versuchen(251, 25, [&] { return DateiDatumSetzen(alt, datum); });
          Versuchen(251, 25, [&] {
            std::error_code ec;
            fs::remove(PfadVon(neu), ec);
            return !ec;
          });
        }
      }
      if (FLauf.CancelS) return false;
      geprueft += std::max<int64_t>(0, groesse);
      melden(geprueft);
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

// Flushes a staged copy to the disk and checks it: its size, then the source's date.
void TInstallieren::Festschreiben(TEintrag& e) {
  if (!e.Offen) return;
  std::unique_ptr<dateizugriff::TNeueDatei> datei = std::move(e.Offen);
  datei->SichernUndSchliessen();
  if (DateiGroesse(e.Temp) != e.Groesse)
    throw EUpdater(TextFuerSprache("Die Größe der bereitgestellten Datei stimmt nicht.",
                                   "The size of the staged file does not match."));
  DateiDatumSetzen(e.Temp, e.Datum);
}

void TInstallieren::Bereitstellen(TEintrag& e, int n) {
  std::string letzterFehler;
  const bool ok = Versuchen(251, 25, [&] {
    if (FLauf.CancelS) throw EAbort(TextFuerSprache("Kopiervorgang wurde abgebrochen", "Copy operation cancelled"));
    std::string temp;
    try {
      if (Schrittprobe) Schrittprobe(TInstallSchritt::Bereitstellen, n);
      e.Datum = DateiDatum(e.Quelle);
      dateizugriff::TLeseDatei q(e.Quelle);
      const int64_t gesamt = q.Groesse();
      temp = NameDaneben(e.Ziel, ".tmp");
      auto neu = std::make_unique<dateizugriff::TNeueDatei>(temp);
      std::vector<char> puffer(kDateiBlock);
      int64_t erledigt = 0;
      while (const std::size_t gelesen = q.Lesen(puffer.data(), puffer.size())) {
        neu->Schreiben(puffer.data(), gelesen);
        erledigt += static_cast<int64_t>(gelesen);
        Melden(fpKopieren, false, AktSize + std::min(gesamt, erledigt));
      }
      neu->RechteUebernehmen(e.Quelle, e.Ziel);
      if (erledigt != gesamt)
        throw EUpdater(TextFuerSprache("Die Größe der bereitgestellten Datei stimmt nicht.",
                                       "The size of the staged file does not match."));
      neu->SchreibenAnstossen();
      e.Groesse = gesamt;
      e.Offen = std::move(neu);
      e.Temp = temp;
      return true;
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& fehler) {
      letzterFehler = FehlerMitKlasse(fehler);
      std::error_code ec;
      if (!temp.empty()) fs::remove(PfadVon(temp), ec);
      return false;
    }
  });
  if (ok) return;
  FLauf.Log.Add(FormatFuerSprache("Datei konnte nach %d Versuchen nicht kopiert werden: \"%s\" nach \"%s\". Letzter "
                                  "Fehler: %s",
                                  "Could not copy file after %d attempts: \"%s\" to \"%s\". Last error: %s",
                                  {251LL, e.Quelle, e.Ziel, letzterFehler}),
                litError);
  FLauf.Oberflaeche.Meldung(
      FormatFuerSprache("Beim Kopieren der Datei \"%s\" nach \"%s\" ist ein Fehler aufgetreten!\r\nBitte stellen Sie "
                        "sicher, dass Sie Administratorrechte besitzen.",
                        "An error occurred while copying the file \"%s\" to \"%s\"!\r\nPlease make sure you have "
                        "administrator privileges.",
                        {e.Quelle, e.Ziel}),
      TMeldungArt::Information, TMeldungKnoepfe::Ok);
  throw EGemeldet();
}

bool TInstallieren::NeueDatenKopieren(const std::vector<std::string>& loeschAuftrag) {
  Melden(fpKopieren, false, AktSize);
  std::vector<TEintrag> eintraege;
  bool zweiteKopie = false;
  for (const auto& eintrag : OrdnerFiles) {
    if (IstSonderdatei(eintrag)) {
      zweiteKopie = true;
      break;
    }
    TEintrag e;
    e.Quelle = PfadUnter(FLauf.DownloadOrdner, eintrag);
    e.Ziel = PfadUnter(FLauf.InstallOrdner, eintrag);
    eintraege.push_back(std::move(e));
  }
  // The job's deletions follow the copy; a hand-over to the second copy leaves them to it.
  const std::vector<std::string> loeschFiles = zweiteKopie ? std::vector<std::string>() : loeschAuftrag;
  std::vector<TEintrag> loeschungen;
  std::vector<std::string> neueOrdner;
  const std::string alteZeile21 = FLauf.KonfigZeile(21);
  bool zeileGeaendert = false;
  try {
    const TUpdaterJobs pruefer(FLauf.InstallOrdner);
    const std::string installOrdner = pruefer.InstallOrdner();
    auto weiter = [&] {
      FLauf.Oberflaeche.NachrichtenVerarbeiten();
      if (FLauf.CancelS) throw EAbort(TextFuerSprache("Kopiervorgang wurde abgebrochen", "Copy operation cancelled"));
      if (!FLauf.HauptprogrammBeendet()) throw EGemeldet();
    };
    // Every file is staged beside its target before any installed file changes.
    int n = 0;
    for (auto& e : eintraege) {
      weiter();
      pruefer.PfadPruefen(e.Ziel);
      fs::path ordner = PfadVon(e.Ziel).parent_path();
      std::vector<std::string> fehlend;
      for (fs::path p = ordner; PfadText(p).size() >= installOrdner.size() && PfadArtLesen(PfadText(p)) == TPfadArt::Fehlt;
           p = p.parent_path())
        fehlend.push_back(PfadText(p));
      for (auto it = fehlend.rbegin(); it != fehlend.rend(); ++it) {
        int code = 0;
        if (!OrdnerEbeneAnlegen(*it, code)) {
          FLauf.Log.Add(FormatFuerSprache("Zielordner \"%s\" konnte nicht angelegt werden",
                                          "Could not create destination folder \"%s\"", {*it}),
                        litError);
          throw EGemeldet();
        }
        neueOrdner.push_back(*it);
      }
      pruefer.PfadPruefen(e.Ziel);
      Bereitstellen(e, ++n);
      if (n % kFestschreibenGruppe == 0)
        for (std::size_t i = n - kFestschreibenGruppe; i < static_cast<std::size_t>(n); ++i) Festschreiben(eintraege[i]);
    }
    for (auto& e : eintraege) Festschreiben(e);
    if ((!eintraege.empty() || !loeschFiles.empty()) && alteZeile21 != "1") {
      FLauf.KonfigZeileSetzen(21, "1");
      zeileGeaendert = true;
      if (!FLauf.KonfigurationSpeichern()) {
        FLauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht gespeichert werden", "Could not save \"%s\"",
                                        {FLauf.CfgFilename}),
                      litError);
        throw EGemeldet();
      }
    }
    // Each staged file replaces its target; the old file is kept aside until the end.
    n = 0;
    for (auto& e : eintraege) {
      weiter();
      if (Schrittprobe) Schrittprobe(TInstallSchritt::Ersetzen, ++n);
      const TPfadArt art = PfadArtLesen(e.Ziel);
      if (art == TPfadArt::Ordner)
        throw EUpdater(FormatFuerSprache("Ziel ist ein Ordner: \"%s\"", "Target is a directory: \"%s\"", {e.Ziel}));
      if (art != TPfadArt::Fehlt) {
        const std::string beiseite = NameDaneben(e.Ziel, ".old");
        Umbenennen(e.Ziel, beiseite);
        e.Beiseite = beiseite;
      }
      e.Ersetzt = true;
      Umbenennen(e.Temp, e.Ziel);
      e.Temp.clear();
    }
    // Deletions move the file aside as well.
    if (!loeschFiles.empty()) FLauf.Oberflaeche.StatusSetzen(TextFuerSprache("Bereinige Dateien...", "Cleaning up files..."));
    n = 0;
    for (const auto& datei : loeschFiles) {
      weiter();
      pruefer.PfadPruefen(datei);
      if (Schrittprobe) Schrittprobe(TInstallSchritt::Loeschen, ++n);
      const TPfadArt art = PfadArtLesen(datei);
      if (art == TPfadArt::Fehlt) continue;
      if (art == TPfadArt::Ordner)
        throw EUpdater(FormatFuerSprache("Löschziel ist ein Ordner: \"%s\"", "Deletion target is a directory: \"%s\"",
                                         {datei}));
      TEintrag d;
      d.Ziel = datei;
      d.Beiseite = NameDaneben(datei, ".old");
      Umbenennen(datei, d.Beiseite);
      loeschungen.push_back(std::move(d));
    }
  } catch (const std::exception& e) {
    if (!dynamic_cast<const EGemeldet*>(&e))
      FLauf.Log.Add(FormatFuerSprache("Fehler beim Kopieren der Daten: %s", "Error copying files: %s",
                                      {FehlerMitKlasse(e)}),
                    litError);
    FLauf.Status = sError;
    FLauf.CancelS = true;
    Zurueckholen(eintraege, loeschungen, neueOrdner);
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
  auto entfernen = [&](const std::string& pfad) {
    DateiAttributeLoeschen(pfad);  // a kept read-only file
    return Versuchen(251, 25, [&] {
      std::error_code ec;
      fs::remove(PfadVon(pfad), ec);
      return !ec;
    });
  };
  for (const auto& e : eintraege) {
    if (!e.Beiseite.empty()) entfernen(e.Beiseite);
    AktSize += std::max<int64_t>(0, DateiGroesse(e.Quelle));
    UninstAufnehmen(PfadVollstaendig(e.Ziel));
    if (!entfernen(e.Quelle))
      FLauf.Log.Add(FormatFuerSprache("Temporäre Datei \"%s\" konnte nicht gelöscht werden",
                                      "Could not delete temporary file \"%s\"", {e.Quelle}),
                    litWarning);
    Melden(fpKopieren, false, AktSize);
  }
  for (const auto& d : loeschungen) {
    entfernen(d.Beiseite);
    FLauf.Log.Add(FormatFuerSprache("Job: \"%s\" gelöscht", "Job: deleted \"%s\"", {d.Ziel}), litInfo);
  }
  if (zweiteKopie) {
    FLauf.Oberflaeche.StatusSetzen(TextFuerSprache("Aktualisiere den Updater...", "Updating the updater..."));
    Melden(fpKopieren, false, 0);
    StartUpdater2S = true;
    return false;
  }
  Melden(fpKopieren, true, MaxSize);
  return true;
}

void TInstallieren::Zurueckholen(std::vector<TEintrag>& eintraege, std::vector<TEintrag>& loeschungen,
                                 const std::vector<std::string>& neueOrdner) {
  auto zurueck = [&](const TEintrag& e) {
    try {
      if (!e.Beiseite.empty()) {
        Umbenennen(e.Beiseite, e.Ziel);
      } else {
        std::error_code ec;
        fs::remove(PfadVon(e.Ziel), ec);
        if (ec) throw EOSError(e.Ziel + ": " + OSFehlerBeschreibung(ec.value()), ec.value());
      }
      FLauf.Log.Add(FormatFuerSprache("Wiederhergestellt: \"%s\"", "Restored: \"%s\"", {e.Ziel}), litInfo);
    } catch (const std::exception& fehler) {
      FLauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht wiederhergestellt werden: %s",
                                      "Could not restore \"%s\": %s", {e.Ziel, FehlerMitKlasse(fehler)}),
                    litError);
    }
  };
  for (auto it = loeschungen.rbegin(); it != loeschungen.rend(); ++it) zurueck(*it);
  for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
    if (it->Ersetzt) zurueck(*it);
    it->Offen.reset();
    if (!it->Temp.empty()) {
      std::error_code ec;
      fs::remove(PfadVon(it->Temp), ec);
    }
  }
  for (auto it = neueOrdner.rbegin(); it != neueOrdner.rend(); ++it) {
    std::error_code ec;
    fs::remove(PfadVon(*it), ec);  // only when empty
  }
}

void TInstallieren::UninstAufnehmen(const std::string& pfad) {
  for (const auto& p : UninstSl)
    if (NamenGleich(p, pfad)) return;
  UninstSl.push_back(pfad);
}

void TInstallieren::UninstListe(bool laden) {
  const std::string& datei = FLauf.UninstFilename;
  try {
    if (laden) {
      FLauf.Log.Add(FormatFuerSprache("Lade \"%s\"", "Loading \"%s\"", {datei}), litInfo);
      UninstSl.clear();
      if (PfadArtLesen(datei) == TPfadArt::Datei)
        for (const auto& zeile : ZeilenTeilen(TextdateiLesen(datei)))
          if (!Trim(zeile).empty()) UninstAufnehmen(zeile);
      UninstAufnehmen(datei);
      return;
    }
    FLauf.Log.Add(FormatFuerSprache("Speichere \"%s\"", "Saving \"%s\"", {datei}), litInfo);
    if (UninstSl.empty() || (UninstSl.size() == 1 && NamenGleich(UninstSl[0], datei))) return;
    std::string text;
    for (const auto& p : UninstSl) text += p + "\r\n";
    const uint8_t typ = PasstInAnsi(text) ? ttAnsi : ttUtf8Bom;
    const bool ok = Versuchen(101, 10, [&] {
      try {
        DateiAttributeLoeschen(datei);
        TextdateiSchreiben(datei, text, typ);
        return true;
      } catch (const std::exception&) {
        return false;
      }
    });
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
      break;
  }
  return TextFuerSprache("Aktualisierung nicht abgeschlossen", "Update not completed");
}

void TInstallieren::NvdaDllPruefen(const std::vector<std::string>& loeschFiles) {
  if (NvdaName.empty()) return;
  auto it = std::find_if(OrdnerFiles.begin(), OrdnerFiles.end(), [&](const std::string& e) { return NamenGleich(e, NvdaName); });
  if (it == OrdnerFiles.end()) return;
  const std::string neu = PfadUnter(FLauf.DownloadOrdner, *it);
  const std::string alt = PfadUnter(FLauf.InstallOrdner, *it);
  const int64_t groesse = DateiGroesse(neu);
  if (groesse < 0 || DateiGroesse(alt) != groesse) return;
  const bool gleich = DateienVergleichen(neu, alt, [&] {
    FLauf.Oberflaeche.NachrichtenVerarbeiten();
    return !FLauf.CancelS;
  });
  if (!gleich || FLauf.CancelS) return;
  bool erfasst = false;
  const std::string stand = FLauf.KonfigZeile(15);
  if (HatSchalter(FLauf.Parameter, "/U") && (stand == "aktuell" || stand == "aktuell-ohne-datum"))
    erfasst = NamenGleich(FLauf.KonfigZeile(16), PfadVollstaendig(alt));
  erfasst = erfasst && FLauf.KonfigZeile(17) == MinutenText(DateiDatum(neu)) &&
            FLauf.KonfigZeile(18) == std::to_string(groesse);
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
  if (!FLauf.Loeschen(neu, 251, 25))
    throw EUpdater(FormatFuerSprache("Die geprüfte temporäre NVDA-DLL \"%s\" konnte nicht gelöscht werden. Die "
                                     "Aktualisierung wird angehalten.",
                                     "Could not delete the verified temporary NVDA DLL \"%s\". The update will stop.",
                                     {neu}));
}

bool InstallationAusfuehren(TUpdaterLauf& lauf, TInstallieren& installieren, IUpdaterFortschritt& fortschritt) {
  installieren.Fortschritt = &fortschritt;
  auto status = [&](const char* de, const char* en) { lauf.Oberflaeche.StatusSetzen(TextFuerSprache(de, en)); };
  status("Entpacke Archiv...", "Extracting archive...");
  TUpdaterJobs jobs(lauf.InstallOrdner);
  jobs.JobDateiname = lauf.JobDateiname();
  std::vector<std::string> loeschFiles;
  TArbeitsordner arbeitsordner;
  // Each step either goes on or ends the run here; errors end it through the handler below.
  [&] {
    try {
      if (lauf.KonfigZeile(21) == "-1") {
        lauf.Status = sError;
        lauf.CancelS = true;
        return;
      }
      if (!lauf.ServerFilesVollstaendig)
        throw EUpdater(TextFuerSprache("Vollständiger Serverbestand fehlt.", "Complete server inventory is missing."));
      if (installieren.MitArbeitsordner) arbeitsordner.Uebernehmen(lauf);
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
          if (PfadArtLesen(lauf.JobsFilename) != TPfadArt::Datei)
            throw EUpdater(FormatFuerSprache("Erwartete Job-Datei fehlt: \"%s\"", "Expected job file is missing: \"%s\"",
                                             {lauf.JobsFilename}));
          jobs.Laden(lauf.JobsFilename, lauf.ServerFiles);
        }
        jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
        installieren.OrdnerDateienErmitteln();
        installieren.NvdaDllPruefen(loeschFiles);
      }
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
        installieren.OrdnerDateienErmitteln();
        status("Neue Daten werden geprüft...", "Checking new files...");
        if (lauf.CancelS || !installieren.NeueDatenPruefen()) {
          lauf.CancelS = true;
          return;
        }
        installieren.OrdnerDateienErmitteln();
        // The job's deletions are committed together with the copy: all or nothing.
        jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
        if (!installieren.OrdnerFiles.empty() || !loeschFiles.empty()) {
          if (!installieren.OrdnerFiles.empty()) status("Neue Daten werden kopiert...", "Copying new files...");
          if (!installieren.NeueDatenKopieren(loeschFiles)) {
            if (!installieren.StartUpdater2S) lauf.CancelS = true;
            return;
          }
        }
      }
      if (lauf.CancelS) return;
      status("Prüfe Update-Aufträge...", "Checking update jobs...");
      jobs.Loeschliste(lauf.ServerFiles, loeschFiles);
      if (!loeschFiles.empty())
        throw EUpdater(TextFuerSprache("Job-Bereinigung ist noch nicht abgeschlossen.", "Job cleanup is not complete."));
      lauf.Status = lauf.KonfigZeile(21) == "1" ? sYesUpdated : sIsUpdated;
      lauf.Oberflaeche.StatusSetzen(StatusKurztext(lauf.Status));
      if (PfadArtLesen(lauf.JobsFilename) != TPfadArt::Fehlt && !lauf.Loeschen(lauf.JobsFilename, 251, 25))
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
  // Always at the end.
  arbeitsordner.Zurueckgeben(lauf);
  // Only empty folders go; what is left stays for a later run (or the second copy keeps it all).
  if (!installieren.StartUpdater2S && !lauf.DownloadOrdner.empty()) lauf.LeereOrdnerLoeschen(lauf.DownloadOrdner);
  if (lauf.Status == sYesUpdated && installieren.SoftwareEintragErneuern) {
    try {
      installieren.SoftwareEintragErneuern();
    } catch (const std::exception&) {
      lauf.Log.Add(TextFuerSprache("Software konnte nicht registriert werden", "Could not update installed program information"),
                   litError);
    }
  }
  installieren.Fortschritt = nullptr;
  if (installieren.DateienAendern) installieren.DateienAendern(false);
  return lauf.CancelS || installieren.StartUpdater2S;
}
