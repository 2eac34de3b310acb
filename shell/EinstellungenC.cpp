/*
 * Moves the main window's settings between a plain struct and an ini object, and wraps both
 * directions in file access under one shared lock. Reading falls back on defaults and narrows
 * several values to a usable range. Saving loads the present file again, overwrites just the keys
 * known here and writes the whole object back, which is why its read and its write belong inside
 * the same lock.
 */
#include "shell/EinstellungenC.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "foundation/IniDatei.h"
#include "foundation/ListViewBreitenC.h"
#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "shell/Pfade.h"

namespace {
const char* const kHistorie = "FileHistory";
constexpr int kHistorieMax = 9;
}  // namespace

// Applied on reading and again on writing, so an odd count passes in neither direction: 7 becomes
// 10, while 0 is allowed and stays 0.
int SicherungsAnzahlPruefen(int wert) {
  switch (wert) {
    case 0: case 5: case 10: case 20: case 50: return wert;
    default: return 10;
  }
}

// The minimum is lowered to the area first, since on a small screen both limits could not hold:
// with minimum 1120 and area 1024 a stored 1200 becomes 1024. An area of 0 or less sets no upper
// limit.
int FensterMassBegrenzen(int wert, int minimum, int bereich) {
  if (bereich > 0) minimum = std::min(minimum, bereich);
  if (wert < minimum) wert = minimum;
  if (bereich > 0 && wert > bereich) wert = bereich;
  return wert;
}

void EinstellungenLesen(const TIniDatei& ini, const TFensterMasse& masse, THauptEinstellungen& e,
                        THistoryList* historie) {
  e.Sprache = ini.ReadString("Settings", "Language", "de");
  e.SplashS = ini.ReadBool("Settings", "ShowSplashScreen", true);
  e.EinleitungS = ini.ReadBool("Settings", "ShowIntroduction", true);
  e.AutoSicherungenS = ini.ReadBool("Settings", "AutoBackupsEnabled", true);
  e.MaxSicherungen = SicherungsAnzahlPruefen(ini.ReadInteger("Settings", "AutoBackupsMax", 10));

  const int zustand = ini.ReadInteger("MainForm", "WindowState", wsMaximiertZustand);
  // Only 0 gives a normal window; any other number, such as 1, opens it maximized.
  e.FensterZustand = zustand == wsNormalZustand ? wsNormalZustand : wsMaximiertZustand;
  e.Hoehe = FensterMassBegrenzen(ini.ReadInteger("MainForm", "Height", masse.Hoehe), masse.MinHoehe,
                                 masse.BereichHoehe);
  e.Breite = FensterMassBegrenzen(ini.ReadInteger("MainForm", "Width", masse.Breite), masse.MinBreite,
                                  masse.BereichBreite);

  TSchrift s;
  const std::string name = ini.ReadString("Font", "FontName", "");
  s.Name = name.empty() ? "Arial" : name;
  s.Groesse = ini.ReadInteger("Font", "FontSize", 12);
  // A size no font can have would leave every window unusable; such a value reads as the default.
  if (s.Groesse < 1 || s.Groesse > 200) s.Groesse = 12;
  // The colour is unsigned but the ini object takes signed integers, so 0xFF000008 is passed as
  // -16777208 and cast back with the same bits.
  s.Farbe = static_cast<uint32_t>(ini.ReadInteger("Font", "FontColor", static_cast<int32_t>(0xFF000008u)));
  s.Zeichensatz = ini.ReadInteger("Font", "FontCharSet", 0);
  // -1 stands for a missing key and leaves the style flags as TSchrift sets them. Otherwise each
  // bit is one flag: 3 means Kursiv and Fett.
  const int stil = ini.ReadInteger("Font", "FontStyle", -1);
  if (stil != -1) {
    s.Kursiv = (stil & 1) != 0;
    s.Fett = (stil & 2) != 0;
    s.Unterstrichen = (stil & 4) != 0;
    s.Durchgestrichen = (stil & 8) != 0;
  }
  e.Schrift = s;
  // The value under MainForm serves only as the default when Font has none; writing uses Font
  // alone.
  const int32_t altFarbe = ini.ReadInteger("MainForm", "BackColor", 0xFFFFFF);
  e.HintergrundFarbe = static_cast<uint32_t>(ini.ReadInteger("Font", "BackColor", altFarbe));

  const std::string letzter = ini.ReadString("Files", "LastFilePath", "");
  e.LetzterDateiPfad = (!letzter.empty() && OrdnerExistiert(letzter)) ? MitTrenner(letzter) : std::string();

  if (historie) {
    historie->SetMaxLen(kHistorieMax);
    historie->LoadFromStream(ini, kHistorie);
  }
}

void EinstellungenSchreiben(TIniDatei& ini, const THauptEinstellungen& e, const THistoryList* historie) {
  ini.WriteInteger("MainForm", "WindowState",
                   e.FensterZustand == wsMaximiertZustand ? wsMaximiertZustand : wsNormalZustand);
  ini.WriteInteger("MainForm", "Height", e.Hoehe);
  ini.WriteInteger("MainForm", "Width", e.Breite);
  // An empty path is not written, so a stored folder that could not be found at start, and was
  // therefore read as empty, stays in the file for the next start.
  if (!e.LetzterDateiPfad.empty()) ini.WriteString("Files", "LastFilePath", MitTrenner(e.LetzterDateiPfad));
  ini.WriteString("Settings", "Language", e.Sprache);
  ini.WriteBool("Settings", "ShowSplashScreen", e.SplashS);
  ini.WriteBool("Settings", "ShowIntroduction", e.EinleitungS);
  ini.WriteBool("Settings", "AutoBackupsEnabled", e.AutoSicherungenS);
  ini.WriteInteger("Settings", "AutoBackupsMax", SicherungsAnzahlPruefen(e.MaxSicherungen));
  if (historie) {
    // Erased as a whole, so entries of an older, longer list never come back.
    ini.EraseSection(kHistorie);
    historie->InIniSchreiben(ini, kHistorie, true);
  }
  const TSchrift& s = e.Schrift;
  ini.WriteString("Font", "FontName", s.Name);
  ini.WriteInteger("Font", "FontSize", s.Groesse);
  ini.WriteInteger("Font", "FontColor", static_cast<int32_t>(s.Farbe));
  ini.WriteInteger("Font", "FontCharSet", s.Zeichensatz);
  ini.WriteInteger("Font", "FontStyle",
                   (s.Kursiv ? 1 : 0) + (s.Fett ? 2 : 0) + (s.Unterstrichen ? 4 : 0) + (s.Durchgestrichen ? 8 : 0));
  ini.WriteInteger("Font", "BackColor", static_cast<int32_t>(e.HintergrundFarbe));
}

void EinstellungenLaden(const std::string& pfad, const TFensterMasse& masse, THauptEinstellungen& e,
                        THistoryList* historie) {
  std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
  EinstellungenLesen(TIniDatei(pfad), masse, e, historie);
}

bool EinstellungenSpeichern(const std::string& pfad, const THauptEinstellungen& e, const THistoryList* historie,
                            std::string& fehler) {
  if (pfad.empty()) {
    fehler = "no settings folder";
    return false;
  }
  // Held from the read until UpdateFile is done, so another user of this lock cannot change the
  // file in between and lose its keys to this write.
  std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
  TIniDatei ini;
  // A file that exists but could not be read is never replaced: the sections of the other parts
  // (column widths, update check) would be lost with it.
  if (!EinstellungenZumAendernLesen(pfad, ini)) {
    fehler = "the settings file could not be read";
    return false;
  }
  EinstellungenSchreiben(ini, e, historie);
  return ini.UpdateFile(fehler);
}
