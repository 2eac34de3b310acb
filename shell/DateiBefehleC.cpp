/*
 * Carries out the tournament file commands on one tournament object and one window interface, both
 * held by reference and so needed for as long as the commands live. Before the tournament is
 * replaced or cleared, the unsaved-changes question is asked; it may itself run a save, and a
 * false result stops the command. A save passes the team-limit check, the dialog if wanted, the
 * backup of the target and the write, and only then updates name, flag and recent files.
 * SpeichernS in the tournament links these paths: true means there is something to lose.
 */
#include "shell/DateiBefehleC.h"

#include <memory>

#include "foundation/Dienste.h"
#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/TolkC.h"
#include "foundation/Utf8.h"
#include "model/DatenC.h"
#include "shell/Pfade.h"
#include "shell/SicherungenC.h"

namespace {
constexpr int kHistorieMax = 9;
}

TDateiBefehle::TDateiBefehle(TDaten& turnier, IDateiBefehleFenster& fenster) : FTurnier(turnier), FFenster(fenster) {
  FDateiHistory.SetMaxLen(kHistorieMax);
  FDateiHistory.ShowFullPath = false;
  // Doubled so a name with "&" is shown and spoken as it is, not as an accelerator.
  FDateiHistory.EscapeAmpersand = true;
}

bool TDateiBefehle::HatDateiname() const { return !DateinamenTeil(FFilename).empty(); }

std::string TDateiBefehle::AngezeigterName() const {
  return HatDateiname() ? DateinamenTeil(FFilename) : SprachText("Main", "NoName", "KeinName");
}

// Keeps FFilename in one of three forms: empty, a path with a name part, or a folder that gets its
// trailing delimiter here. HatDateiname counts the folder form as unnamed, so a save then asks for
// a file.
void TDateiBefehle::DateinameSetzen(const std::string& dateiname) {
  if (dateiname.empty())
    FFilename.clear();
  else if (!DateinamenTeil(dateiname).empty())
    FFilename = dateiname;
  else
    FFilename = MitTrenner(dateiname);
  FFenster.TitelAktualisieren();
}

void TDateiBefehle::HistorieHinzufuegen(const std::string& dateiname) {
  if (Trim(dateiname).empty()) return;
  FDateiHistory.AddString(PfadErweitern(Trim(dateiname)), PfadeOhneGrossKlein());
  FDateiHistory.SetMaxLen(kHistorieMax);
  FFenster.HistorieAnzeigen();
}

// The remembered folder is tested at every call, because it may have disappeared since; then
// DatenPath is used, which is not tested itself.
std::string TDateiBefehle::OeffnenOrdner() const {
  return OrdnerExistiert(LetzterDateiPfad) ? MitTrenner(LetzterDateiPfad) : MitTrenner(DatenPath);
}

// True means the caller may replace the tournament. Ja passes on the result of the save, so a
// failed write or a cancelled file dialog stops the caller just as Abbrechen does. Nein leaves
// SpeichernS as it is; the callers set it anew once they have replaced the tournament.
bool TDateiBefehle::AenderungenSpeichernFragen(bool splashS) {
  if (!FTurnier.SpeichernS) return true;
  if (splashS) FFenster.SplashSchliessen();
  switch (TextFragen(SprachText("GeneralMessages", "SaveQuestion",
                                "Sollen die vorgenommenen Änderungen gespeichert werden?"),
                     TTextFrageKnoepfe::JaNeinAbbrechen)) {
    case TFrageErgebnis::Ja: return Speichern(!HatDateiname());
    case TFrageErgebnis::Nein: return true;
    default: return false;
  }
}

void TDateiBefehle::OeffnenFehler(const std::string& pfad, const std::string& grund) {
  std::string text = SprachFormat("GeneralMessages", "OpenError", "Die Datei \"%s\" konnte nicht geöffnet werden!", {pfad});
  if (!Trim(grund).empty()) text += "\r\n\r\n" + grund;
  Meldung(text, TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
}

bool TDateiBefehle::DateiOeffnen(const std::string& dateiname) {
  const std::string name = Trim(dateiname);
  if (name.empty()) return false;
  const std::string pfad = PfadErweitern(name);
  if (!DateiExistiert(pfad)) {
    FFenster.SplashSchliessen();
    OeffnenFehler(pfad, "");
    return false;
  }
  // Asked before loading: when the chosen file is the one already open and the answer is Ja, the
  // load then reads the state just saved.
  if (!AenderungenSpeichernFragen(true)) return false;
  // Loaded into a fresh object: the open tournament changes only after a complete load.
  const bool splash = FFenster.SplashSichtbar();
  auto neu = std::make_unique<TDaten>();
  if (!neu->LoadFromFile(pfad, !splash)) {
    if (splash) {
      FFenster.SplashSchliessen();
      OeffnenFehler(pfad, neu->LadeFehlerText());
    }
    return false;
  }
  FTurnier.Assign(*neu);
  FTurnier.SpeichernS = false;
  FWiederherstellungsOriginalDatei.clear();
  DateinameSetzen(pfad);
  LetzterDateiPfad = OrdnerTeil(pfad);
  HistorieHinzufuegen(pfad);
  FFenster.EinstellungenSpeichern();
  FFenster.TurnierAnzeigen();
  return true;
}

bool TDateiBefehle::SicherungLaden(const std::string& sicherungsDatei, const std::string& originalDatei) {
  if (!DateiExistiert(sicherungsDatei)) {
    OeffnenFehler(sicherungsDatei, "");
    return false;
  }
  // Read before the question: saving the open tournament first makes a backup of its file and
  // prunes that file's backups, which may delete the very backup chosen here.
  auto neu = std::make_unique<TDaten>();
  if (!neu->LoadFromFile(sicherungsDatei, true)) return false;
  if (!AenderungenSpeichernFragen(false)) return false;
  FTurnier.Assign(*neu);
  FTurnier.SpeichernS = true;  // the restored state counts as unsaved
  // Must follow the question, because a save made there clears this path. Together with the empty
  // name it makes the next save open the dialog with the original file name.
  FWiederherstellungsOriginalDatei = Trim(originalDatei);
  DateinameSetzen("");
  if (!FWiederherstellungsOriginalDatei.empty()) LetzterDateiPfad = OrdnerTeil(FWiederherstellungsOriginalDatei);
  FFenster.TurnierAnzeigen();
  const std::string original = FWiederherstellungsOriginalDatei.empty()
                                   ? SprachText("Backups", "UnknownPath", "Ursprünglicher Pfad unbekannt")
                                   : FWiederherstellungsOriginalDatei;
  TextAnzeigen(SprachText("Backups", "RestoreTitle", "Sicherung wiederherstellen"),
               SprachFormat("Backups", "LoadedText",
                            "Die Sicherung wurde als ungespeicherter Arbeitsstand geladen.\r\n\r\nUrsprüngliche Datei: "
                            "%s\r\n\r\nBeim Speichern wird Speichern unter geöffnet. Eine vorhandene Zieldatei wird vor "
                            "dem Überschreiben erneut gesichert.",
                            {original}),
               TTextAnzeigeArt::Information);
  return true;
}

// Checks the team limits before any file is touched. With fragenS false FFilename is written
// directly, so the caller must make sure that it has a name part, as AenderungenSpeichernFragen
// does.
bool TDateiBefehle::Speichern(bool fragenS) {
  bool damenS = false;
  const TMannschaftGrenzenStatus grenzen = FTurnier.Mannschaften.BestandsGrenzenStatus(damenS);
  if (grenzen != mgsOk) {
    Meldung(GrenzenMeldungText(grenzen, damenS), TMeldungArt::Information, TMeldungKnoepfe::Ok);
    return false;
  }
  if (!fragenS) return DateiSpeichernMitSicherung(FFilename);
  // The dialog starts beside the original of a restored backup, else beside the current file. For
  // the original D:\Cup\Nord.dat it gets the folder D:\Cup\, if that exists, and the name
  // Nord.dat; without a restored backup the proposed name is empty.
  if (!FWiederherstellungsOriginalDatei.empty())
    LetzterDateiPfad = OrdnerTeil(FWiederherstellungsOriginalDatei);
  else if (!FFilename.empty())
    LetzterDateiPfad = OrdnerTeil(FFilename);
  const std::string ordner = OeffnenOrdner();
  const std::string vorschlag = DateinamenTeil(FWiederherstellungsOriginalDatei);
  std::string datei;
  if (!FFenster.SpeichernDialog(ordner, vorschlag, datei)) return false;
  return DateiSpeichernMitSicherung(datei);
}

bool TDateiBefehle::DateiSpeichernMitSicherung(const std::string& dateiname) {
  // Only an existing target needs a backup. If the backup fails the save ends here, so the old
  // content is not overwritten without a copy.
  if (FAutoSicherungen && DateiExistiert(dateiname)) {
    std::string fehler;
    const bool ok = SicherungsOrdnerPfad.empty() ? SicherungErstellen(dateiname, FMaxSicherungen, fehler)
                                                 : SicherungErstellen(SicherungsOrdnerPfad, dateiname, FMaxSicherungen, fehler);
    if (!ok) {
      TextAnzeigen(SprachText("Backups", "FailureTitle", "Automatische Sicherung fehlgeschlagen"),
                   SprachFormat("Backups", "FailureText",
                                "Die vorhandene Datei konnte vor dem Speichern nicht automatisch gesichert werden.\r\n"
                                "Das Speichern wurde aus Sicherheitsgründen abgebrochen.\r\n\r\nDatei: %s\r\nFehler: %s",
                                {dateiname, fehler}),
                   TTextAnzeigeArt::Fehler);
      return false;
    }
  }
  if (!FTurnier.SaveToFile(dateiname)) {
    std::string text = SprachFormat("GeneralMessages", "SaveError", "Die Datei \"%s\" konnte nicht gespeichert werden!",
                                    {dateiname});
    Meldung(text, TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
    return false;
  }
  // Reached only after a successful write. After a failed one the name, the unsaved flag and the
  // restore path still describe the state before, and the save can be repeated.
  DateinameSetzen(dateiname);
  FFenster.NachDemSpeichern();
  FTurnier.SpeichernS = false;
  FWiederherstellungsOriginalDatei.clear();
  LetzterDateiPfad = OrdnerTeil(PfadErweitern(dateiname));
  HistorieHinzufuegen(dateiname);
  FFenster.EinstellungenSpeichern();
  TolkOutput(SprachFormat("Main", "SavedText", "%s gespeichert.", {AngezeigterName()}));
  return true;
}

bool TDateiBefehle::SchliessenOk() {
  if (!AenderungenSpeichernFragen(true)) return false;
  // Taken from FFilename before DateinameSetzen clears it, so the next file dialog can still start
  // in the folder of the closed file.
  if (!FFilename.empty()) LetzterDateiPfad = OrdnerTeil(FFilename);
  FTurnier.Clear();
  FTurnier.SpeichernS = false;
  FWiederherstellungsOriginalDatei.clear();
  DateinameSetzen("");
  FFenster.TurnierAnzeigen();
  return true;
}
