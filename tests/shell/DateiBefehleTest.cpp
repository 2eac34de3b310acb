/*
 * Runs the commands for opening, saving, closing and restoring a tournament against real files in
 * a temporary folder, while fakes stand in for the main window and the message boxes. The fixture
 * ties one tournament and one fake window to the command object. A test queues the answers first,
 * then calls a command, which takes them from the queues as it asks. Afterwards the test looks at
 * the tournament, the files on disk, the backups and what the fakes recorded. The last test needs
 * none of this and checks how a file filter is rewritten.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Plattform.h"
#include "model/DatenC.h"
#include "shell/DateiBefehleC.h"
#include "shell/Pfade.h"
#include "shell/SicherungenC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

namespace {
// Answers the commands in place of the main window and records what they asked for.
class TFakeFenster : public IDateiBefehleFenster {
 public:
  bool Splash = false;
  std::deque<std::string> DialogAntworten;  // empty text = cancel
  std::vector<std::string> DialogOrdner, DialogVorschlag;
  int Einstellungen = 0, Anzeigen = 0;
  bool SplashSichtbar() const override { return Splash; }
  void SplashSchliessen() override { Splash = false; }
  // Folder and proposed name are recorded before the answer is chosen, so a cancelled dialog
  // leaves its trace too. With no answer queued the dialog counts as cancelled.
  bool SpeichernDialog(const std::string& ordner, const std::string& vorschlag, std::string& datei) override {
    DialogOrdner.push_back(ordner);
    DialogVorschlag.push_back(vorschlag);
    if (DialogAntworten.empty()) return false;
    datei = DialogAntworten.front();
    DialogAntworten.pop_front();
    return !datei.empty();
  }
  void TitelAktualisieren() override {}
  void TurnierAnzeigen() override { ++Anzeigen; }
  void HistorieAnzeigen() override {}
  void EinstellungenSpeichern() override { ++Einstellungen; }
};

// Members are built from top to bottom and destroyed in reverse: the folder outlives everything
// that works in it, and the tournament and window exist before the command object that is given
// them.
class DateiBefehle : public ::testing::Test {
 protected:
  TTempOrdner Tmp;
  TFakeMeldungen Meldungen;
  TFakeFenster Fenster;
  TDaten Turnier;
  TDateiBefehle Befehle{Turnier, Fenster};
  void SetUp() override {
    // Keeps the backups inside the temporary folder, where each test starts with none.
    Befehle.SicherungsOrdnerPfad = Tmp.Datei("Sicherungen");
    Befehle.DatenPath = MitTrenner(Tmp.Pfad().string());
  }
  // Saves through a tournament of its own, so the fixture's tournament and the commands' file name
  // stay untouched.
  std::string Gespeichert(const std::string& name, const std::string& turniername) {
    TDaten d;
    d.Name = turniername;
    const std::string pfad = Tmp.Datei(name);
    EXPECT_TRUE(d.SaveToFile(pfad));
    return pfad;
  }
  // Counts the backups on disk anew at each call.
  std::size_t Sicherungen() { return SicherungenAuflisten(Befehle.SicherungsOrdnerPfad).size(); }
};
}  // namespace

TEST_F(DateiBefehle, NeuSpeichernUnterAendernSpeichernMachtEineSicherung) {
  Turnier.Name = "Herbst";
  Turnier.SpeichernS = true;
  const std::string ziel = Tmp.Datei("Herbst.ovq");
  Fenster.DialogAntworten = {ziel};
  // No file name yet, so the argument is true and the save asks for one through the dialog; the
  // same expression gives false further down, once the name is known.
  ASSERT_TRUE(Befehle.Speichern(!Befehle.HatDateiname()));
  EXPECT_EQ(Befehle.FFilename, ziel);
  EXPECT_FALSE(Turnier.SpeichernS);
  EXPECT_EQ(Sicherungen(), 0u);  // a new file needs no backup
  EXPECT_EQ(Befehle.FDateiHistory[0], ziel);
  EXPECT_EQ(Befehle.LetzterDateiPfad, MitTrenner(Tmp.Pfad().string()));
  EXPECT_EQ(Fenster.Einstellungen, 1);

  Turnier.Veranstalter = "Verein";
  Turnier.SpeichernS = true;
  ASSERT_TRUE(Befehle.Speichern(!Befehle.HatDateiname()));
  // Now the file exists, and its old content is backed up before it is overwritten.
  EXPECT_EQ(Sicherungen(), 1u);
  Befehle.FAutoSicherungen = false;
  Turnier.SpeichernS = true;
  ASSERT_TRUE(Befehle.Speichern(false));
  // The save succeeded with backups switched off, so the count stays at 1.
  EXPECT_EQ(Sicherungen(), 1u);

  // Save as after an open proposes no name and starts in the file's folder.
  Fenster.DialogAntworten = {""};
  EXPECT_FALSE(Befehle.Speichern(true));
  EXPECT_EQ(Fenster.DialogVorschlag.back(), "");
  EXPECT_EQ(Fenster.DialogOrdner.back(), MitTrenner(Tmp.Pfad().string()));
}

TEST_F(DateiBefehle, OeffnenLaedtErstInEinNeuesObjekt) {
  const std::string gut = Gespeichert("gut.ovq", "Gut");
  const std::string kaputt = Tmp.Schreiben("kaputt.ovq", "OVQ12 kein Turnier");
  // Blanks around the path are dropped; the file name kept below is the bare path.
  ASSERT_TRUE(Befehle.DateiOeffnen("  " + gut + " "));
  EXPECT_EQ(Turnier.Name, "Gut");
  EXPECT_EQ(Befehle.FFilename, gut);

  // A file that cannot be read changes nothing: tournament, file name, recent files.
  Fenster.Splash = true;
  EXPECT_FALSE(Befehle.DateiOeffnen(kaputt));
  EXPECT_EQ(Turnier.Name, "Gut");
  EXPECT_EQ(Befehle.FFilename, gut);
  EXPECT_EQ(Befehle.FDateiHistory.Count(), 1);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);  // shown once, with the reader's reason
  EXPECT_NE(Meldungen.Meldungen[0].Text.find("kaputt.ovq"), std::string::npos);
  // An empty line separates the sentence naming the file from the reason.
  EXPECT_NE(Meldungen.Meldungen[0].Text.find("\r\n\r\n"), std::string::npos);
  // The splash window is closed on the way to the message.
  EXPECT_FALSE(Fenster.Splash);

  EXPECT_FALSE(Befehle.DateiOeffnen(Tmp.Datei("fehlt.ovq")));
  EXPECT_EQ(Meldungen.Meldungen.size(), 2u);
  // A name of blanks is turned down silently: the count of messages stays at 2, while the missing
  // file before it added one.
  EXPECT_FALSE(Befehle.DateiOeffnen("   "));
  EXPECT_EQ(Meldungen.Meldungen.size(), 2u);
}

TEST_F(DateiBefehle, FrageVorDemOeffnenUndSchliessen) {
  const std::string a = Gespeichert("a.ovq", "A");
  const std::string b = Gespeichert("b.ovq", "B");
  ASSERT_TRUE(Befehle.DateiOeffnen(a));
  Turnier.Zeit = "geaendert";
  Turnier.SpeichernS = true;

  // Cancelling the question stops the command before b.ovq replaces anything.
  Meldungen.FrageAntworten = {TFrageErgebnis::Abbrechen};
  EXPECT_FALSE(Befehle.DateiOeffnen(b));
  EXPECT_EQ(Turnier.Name, "A");
  EXPECT_FALSE(Befehle.SchliessenOk());  // no answer left: Abbrechen
  EXPECT_TRUE(Turnier.SpeichernS);

  Meldungen.FrageAntworten = {TFrageErgebnis::Nein};
  ASSERT_TRUE(Befehle.DateiOeffnen(b));
  EXPECT_EQ(Turnier.Name, "B");
  // A second tournament reads the file back, so the check is on what is on disk and not on what is
  // in memory.
  TDaten pruef;
  ASSERT_TRUE(pruef.LoadFromFile(a, false));
  EXPECT_EQ(pruef.Zeit, "");  // the dropped change never reached a.ovq

  Turnier.Zeit = "neu";
  Turnier.SpeichernS = true;
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  ASSERT_TRUE(Befehle.SchliessenOk());
  ASSERT_TRUE(pruef.LoadFromFile(b, false));
  EXPECT_EQ(pruef.Zeit, "neu");
  // Closing empties the tournament and forgets its file name, but the last folder is kept for the
  // next dialog.
  EXPECT_EQ(Turnier.Name, "");
  EXPECT_EQ(Befehle.FFilename, "");
  EXPECT_EQ(Befehle.LetzterDateiPfad, MitTrenner(Tmp.Pfad().string()));

  // Yes for a tournament without a file opens the save dialog; cancelling it cancels the command.
  Turnier.Name = "Ohne Datei";
  Turnier.SpeichernS = true;
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  EXPECT_FALSE(Befehle.SchliessenOk());
  EXPECT_EQ(Turnier.Name, "Ohne Datei");
}

TEST_F(DateiBefehle, SicherungFehlgeschlagenVerhindertSpeichern) {
  const std::string ziel = Gespeichert("z.ovq", "Alt");
  ASSERT_TRUE(Befehle.DateiOeffnen(ziel));
  const std::string vorher = TTempOrdner::Lesen(ziel);
  // A plain file stands where the backup folder should be, so no backup can be made. The save must
  // then leave the target as it was, byte for byte, and the tournament still marked as changed.
  Befehle.SicherungsOrdnerPfad = Tmp.Schreiben("blockiert", "eine Datei, kein Ordner");
  Turnier.Name = "Neu";
  Turnier.SpeichernS = true;
  EXPECT_FALSE(Befehle.Speichern(false));
  EXPECT_EQ(TTempOrdner::Lesen(ziel), vorher);
  EXPECT_TRUE(Turnier.SpeichernS);
  ASSERT_EQ(Meldungen.Anzeigen.size(), 1u);
  EXPECT_NE(Meldungen.Anzeigen[0].find(ziel), std::string::npos);
}

// Too many teams are refused before the save dialog opens, so nobody picks a name for nothing. The
// 37 teams split into 19 with DamenS set (even i) and 18 without.
TEST_F(DateiBefehle, MannschaftsgrenzeVorDemSpeichern) {
  for (int i = 0; i < 37; ++i) {
    TMannschaftRec m;
    m.Id = i + 1;
    m.Name = "Team " + std::to_string(i);
    m.DamenS = i % 2 == 0;
    Turnier.Mannschaften.Add(m);
  }
  Turnier.SpeichernS = true;
  // This answer would let the save go ahead; that it is never asked for shows that the command
  // stopped earlier.
  Fenster.DialogAntworten = {Tmp.Datei("gross.ovq")};
  EXPECT_FALSE(Befehle.Speichern(true));
  EXPECT_TRUE(Fenster.DialogOrdner.empty());  // no dialog
  EXPECT_FALSE(fs::exists(Tmp.Datei("gross.ovq")));
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Art, TMeldungArt::Information);
}

// A restored backup comes back as a changed tournament without a file name, so a plain save cannot
// silently overwrite the original.
TEST_F(DateiBefehle, SicherungWiederherstellenNamenlosUndUngespeichert) {
  const std::string original = Gespeichert("orig.ovq", "Original");
  ASSERT_TRUE(Befehle.DateiOeffnen(original));
  Turnier.SpeichernS = true;
  ASSERT_TRUE(Befehle.Speichern(false));  // makes the backup
  // The list is taken now and used to the end, though a second backup is added later.
  const auto liste = SicherungenAuflisten(Befehle.SicherungsOrdnerPfad);
  ASSERT_EQ(liste.size(), 1u);
  ASSERT_TRUE(Befehle.SchliessenOk());

  ASSERT_TRUE(Befehle.SicherungLaden(liste[0].SicherungsDatei, liste[0].OriginalDatei));
  EXPECT_EQ(Turnier.Name, "Original");
  EXPECT_TRUE(Turnier.SpeichernS);
  EXPECT_FALSE(Befehle.HatDateiname());
  EXPECT_EQ(Befehle.FWiederherstellungsOriginalDatei, original);
  ASSERT_EQ(Meldungen.Anzeigen.size(), 1u);
  EXPECT_NE(Meldungen.Anzeigen[0].find(original), std::string::npos);

  // The next save is a save as in the original folder with the original name proposed; the
  // existing original is backed up again before it is overwritten.
  Fenster.DialogAntworten = {original};
  ASSERT_TRUE(Befehle.Speichern(!Befehle.HatDateiname()));
  EXPECT_EQ(Fenster.DialogVorschlag.back(), "orig.ovq");
  EXPECT_EQ(Fenster.DialogOrdner.back(), MitTrenner(Tmp.Pfad().string()));
  // One backup from the first save and one from overwriting the original just now.
  EXPECT_EQ(Sicherungen(), 2u);
  EXPECT_EQ(Befehle.FWiederherstellungsOriginalDatei, "");

  Meldungen.Anzeigen.clear();
  ASSERT_TRUE(Befehle.SicherungLaden(liste[0].SicherungsDatei, ""));
  EXPECT_NE(Meldungen.Anzeigen[0].find("Ursprünglicher Pfad unbekannt"), std::string::npos);
  // Without the mark no question comes up, so the false below stems from the missing backup file.
  Turnier.SpeichernS = false;
  EXPECT_FALSE(Befehle.SicherungLaden(Tmp.Datei("weg.ovq"), original));
}

TEST_F(DateiBefehle, SpeichernVorDemWiederherstellenLoeschtDieGewaehlteSicherungNicht) {
  // One backup per file: saving the changed tournament first (Yes to the question) backs up its file
  // and prunes the older backup, which is the one being restored.
  TFesteUhr uhr(1000.5);
  Befehle.FMaxSicherungen = 1;
  const std::string datei = Gespeichert("a.ovq", "Alt");
  ASSERT_TRUE(Befehle.DateiOeffnen(datei));
  Turnier.Name = "Neu";
  Turnier.SpeichernS = true;
  // The file still holds "Alt" at this point, so that is what the only backup contains.
  ASSERT_TRUE(Befehle.Speichern(false));
  const auto liste = SicherungenAuflisten(Befehle.SicherungsOrdnerPfad);
  ASSERT_EQ(liste.size(), 1u);

  Turnier.Zeit = "geändert";
  Turnier.SpeichernS = true;
  // Moves the fixed clock on, so the second backup is later than the first.
  uhr.JetztWert = 1000.6;
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  ASSERT_TRUE(Befehle.SicherungLaden(liste[0].SicherungsDatei, liste[0].OriginalDatei));
  // "Alt" can only come from the chosen backup, although the save in between was allowed to keep
  // just one.
  EXPECT_EQ(Turnier.Name, "Alt");
  EXPECT_TRUE(Turnier.SpeichernS);
  TDaten pruef;
  ASSERT_TRUE(pruef.LoadFromFile(datei, false));
  EXPECT_EQ(pruef.Zeit, "geändert");  // the changes were saved as asked
}

// The open dialog's filter matches tournament files whatever the case of their extension: where
// the platform tells names apart by case, each letter of a pattern stands for both its cases.
TEST(DateiFilter, MusterOhneGrossKlein) {
  // Only the pattern parts change, not the descriptions: "(*.OVQ)" stays as it is. A set already
  // in brackets is kept and a digit has no case, so "*.[ab]c7" becomes "*.[ab][cC]7".
  const std::pair<std::string, std::string> faelle[] = {
      {"Ordvanedateien (*.OVQ)|*.OVQ|Alle Dateien (*.*)|*.*", "Ordvanedateien (*.OVQ)|*.[oO][vV][qQ]|Alle Dateien (*.*)|*.*"},
      {"Bilder|*.png;*.JPG", "Bilder|*.[pP][nN][gG];*.[jJ][pP][gG]"},
      {"Eigene|*.[ab]c7", "Eigene|*.[ab][cC]7"},
      {"", ""},
  };
  // Where paths ignore case the filter has to come back unchanged, so the expected value depends
  // on the platform.
  for (const auto& [filter, erwartet] : faelle)
    EXPECT_EQ(DateiFilterOhneGrossKlein(filter), PfadeOhneGrossKlein() ? filter : erwartet) << filter;
}
