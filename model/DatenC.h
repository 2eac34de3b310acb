#pragma once
// The tournament model: records and enumerations, the team, hall and schedule lists, the one
// tournament TDaten and the global TurnierDaten. Lists hand out copies (Get) and take copies back
// (Put); nothing is shared between a window's working copy and the tournament.
//
// This is the header the other folders include: it brings the round kind and default texts
// (ResConst), days and times (TurniertageC) and the placeholder ids (PlatzhalterC) along.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/PlatzhalterC.h"
#include "model/ResConst.h"
#include "model/TurniertageC.h"

class IZufall;

// ---- Limits ---------------------------------------------------------------------------------

constexpr int MaxMannschaften = 36;
constexpr int MaxMannschaftenKategorie = 18;
constexpr int MaxSpielerJeMannschaft = 6;  // enforced by the teams window
constexpr int MaxHallen = 4;               // enforced by the halls window
constexpr int32_t MaxTurnierLogoBytes = 10485760;
constexpr int MaxHinRueckAnzahl = 9;

// ---- Enumerations (ordinals are stored in the tournament file: never reorder) ---------------

enum TSpielStatus : uint8_t {
  ssOffen,
  ssGespielt,
  ssM1NichtAngetreten,
  ssM2NichtAngetreten,
  ssBeideNichtAngetreten,
  ssOhneWertung,
  ssM1Abgebrochen,
  ssM2Abgebrochen
};
constexpr int SpielStatusAnzahl = 8;

enum TSpielverlauf : uint8_t { svNormal, svAnnuliert, svAbgebrochen, svAbwesend };
constexpr int SpielverlaufAnzahl = 4;

enum TSpieltyp : uint8_t { stEinfach, stHinRueck, stMeisterschaft };
constexpr int SpieltypAnzahl = 3;

enum TFinaltyp : uint8_t { ftHalbfinale, ftFinale, ftKein };
constexpr int FinaltypAnzahl = 3;

enum THalleVerwendet : uint8_t { hvHerren, hvDamen, hvGemeinsam };
constexpr int HalleVerwendetAnzahl = 3;

enum THalleFinale : uint8_t { hfKein, hfHerren, hfDamen, hfGemeinsam };
constexpr int HalleFinaleAnzahl = 4;

enum TMannschaftGrenzenStatus : uint8_t { mgsOk, mgsGesamt, mgsKategorie };

// ---- Records --------------------------------------------------------------------------------

// Per-side values of a match, indexed 1 (side 1, IdM1) and 2 (side 2, IdM2). Any other index
// throws std::out_of_range.
template <class T>
struct TSeiten {
  std::array<T, 2> W{};
  T& operator[](int seite) { return W[Index(seite)]; }
  const T& operator[](int seite) const { return W[Index(seite)]; }
  bool operator==(const TSeiten&) const = default;
  static std::size_t Index(int seite) {
    if (seite == 1) return 0;
    if (seite == 2) return 1;
    throw std::out_of_range("Seite ausserhalb 1..2");
  }
};

struct TSpielerRec {
  int32_t Id = 0;
  std::string Vorname;
  std::string Nachname;
  std::string Nummer;
  std::string Daten;
  bool operator==(const TSpielerRec&) const = default;
};
using TSpielerListe = std::vector<TSpielerRec>;

struct TMannschaftRec {
  int32_t Id = 0;
  std::string Nation;
  std::string Verein;
  std::string Name;
  bool DamenS = false;
  bool GastS = false;
  int32_t Gruppe = 0;
  TSpielerListe Spieler;
  bool operator==(const TMannschaftRec&) const = default;
};
using TMannschaftenListe = std::vector<TMannschaftRec>;

struct THalleRec {
  int32_t Id = 0;
  std::string Name;
  THalleVerwendet Verwendet = hvHerren;
  THalleFinale Finale = hfKein;
  bool operator==(const THalleRec&) const = default;
};
using THallenListe = std::vector<THalleRec>;

// One scorer row of one side of a match.
struct TSpielertoreRec {
  int32_t Id = 0;
  int32_t Tore = 0;
  int32_t VerlaengerungTore = 0;
  int32_t StrafwurfTore = 0;  // the player's hits in the free-throw decision
  int32_t Eigentore = 0;
  int32_t VerlaengerungEigentore = 0;
  bool operator==(const TSpielertoreRec&) const = default;
};
using TSpielertoreListe = std::vector<TSpielertoreRec>;

struct TSpielRec {
  int32_t Id = 0;
  int32_t SpielNr = 0;
  TDateTime Zeit = 0;
  int32_t IdM1 = 0;
  int32_t IdM2 = 0;
  int32_t IdHalle = 0;  // -1: no hall
  TRundentyp Runde = rtPunkterunde;
  TSpielStatus SpielStatus = ssOffen;
  TSpielverlauf Spielverlauf = svNormal;
  int32_t AbnormaleMannschaft = 0;
  int32_t BevorzugteMannschaft = 0;
  TSeiten<int32_t> Tore;
  TSeiten<int32_t> VerlaengerungTore;
  TSeiten<int32_t> FreiwurfTreffer;
  TSeiten<TSpielertoreListe> Spielertore;
  bool TischprotokollNeuS = false;
  TSeiten<bool> MannschaftsplanNeuS;
  bool operator==(const TSpielRec&) const = default;
};
using TSpieleListe = std::vector<TSpielRec>;

// A manual decision between two tied teams of one standings table.
struct TTabellenEntscheidungRec {
  bool DamenS = false;
  int32_t Auswahl = 0;
  int32_t Id1 = 0;
  int32_t Id2 = 0;
  int32_t GewinnerId = 0;  // Id1, Id2, or -1 for a decision that names neither
  bool operator==(const TTabellenEntscheidungRec&) const = default;
};
using TTabellenEntscheidungListe = std::vector<TTabellenEntscheidungRec>;

// Schedule settings of one category.
struct TEinstellungen {
  TSpieltyp Spieltyp = stEinfach;
  TDateTime Zeit = 8.0 / 24.0;   // daily start, time of day
  TDateTime Ende = 18.0 / 24.0;  // daily end, time of day
  int32_t Minuten = 20;
  TFinaltyp Finaltyp = ftHalbfinale;
  int32_t HinRueckAnzahl = 1;
  bool GruppenS = true;
  bool ZwischenrundeS = true;
  bool VorrundePlatzierungS = true;
  bool GastFolgerundenS = true;
  bool operator==(const TEinstellungen&) const = default;
};

using TGruppenListe = std::vector<TMannschaftenListe>;
using TBytes = std::vector<uint8_t>;

// A match dialog offers its edited match through this before it writes it into the schedule
// window's working copy; it writes only when the handler returns true.
using TSpielUebernehmenEvent =
    std::function<bool(void* ASender, const TSpielRec& AAltSpiel, const TSpielRec& ANeuSpiel, bool ANeuS)>;

// ---- Single matches -------------------------------------------------------------------------

// Copies every field; the target gets scorer lists of its own.
void SpielRecKopieren(const TSpielRec& quelle, TSpielRec& ziel);
// True when a played placement or knock-out match is level after extra time and its free-throw
// decision is missing or contradicts the hits.
bool FreiwurfStatus(const TSpielRec& spiel);

// ---- Lists ----------------------------------------------------------------------------------

class TDaten;
class TSpielplan;

class THallen {
 public:
  void Clear() { FListe.clear(); }
  void Assign(const THallen& quelle) { FListe = quelle.FListe; }
  void Add(const THalleRec& halle) { FListe.push_back(halle); }
  int Count() const { return static_cast<int>(FListe.size()); }
  // Halls whose use equals exactly (a hall for both counts only for hvGemeinsam).
  int Count(THalleVerwendet verwendet) const;
  THalleRec Get(int index) const;
  void Put(int index, const THalleRec& wert);
  void Delete(int index);
  int FindIndex(int32_t id) const;
  bool FindHalle(int32_t id, THalleRec& halle) const;
  const THallenListe& GetListe() const { return FListe; }
  // Smallest id >= 0 that no hall of this list or of TurnierDaten holds and no match of
  // TurnierDaten references. The second form looks at the given tournament instead, and also
  // at a schedule being edited apart from it (may be null).
  int32_t NewId() const;
  int32_t NewId(const TDaten& turnier, const TSpielplan* arbeitsplan) const;

 private:
  THallenListe FListe;
};

class TMannschaften {
 public:
  bool NationS = false;
  bool VereinS = true;

  void Clear();
  void Assign(const TMannschaften& quelle);

  int Count() const { return static_cast<int>(FListe.size()); }
  int Count(bool damenS) const;  // guests included
  int CountWertung(bool damenS) const;
  int CountWertungGruppe(bool damenS, int gruppe) const;
  TMannschaftRec Get(int index) const;
  int FindIndex(int32_t id) const;
  bool FindMannschaft(int32_t id, TMannschaftRec& mannschaft) const;
  bool IstGast(int32_t id) const;
  int FindSpielerIndex(int mIndex, int32_t id) const;
  bool FindSpielerInMannschaft(int32_t mannschaftId, int32_t spielerId, TSpielerRec& spieler) const;
  int SpielerIdAnzahl(int32_t id) const;
  bool SpielerIdEindeutig(int32_t id) const { return SpielerIdAnzahl(id) == 1; }
  bool FindSpieler(int32_t id, TSpielerRec& spieler) const;
  const TMannschaftenListe& Liste() const { return FListe; }
  // The teams of one category in list order, or shuffled (Mischen) with alike teams arranged.
  TMannschaftenListe GetListe(bool damenS, bool mischenS) const;
  // Shuffled with the installed random source and the switches of TurnierDaten.
  static TMannschaftenListe Mischen(const TMannschaftenListe& mannschaften);
  static TMannschaftenListe Mischen(const TMannschaftenListe& mannschaften, IZufall& zufall, bool nationS,
                                    bool vereinS);

  // Smallest id >= 0 that no team of this list or of TurnierDaten holds and no match or table
  // decision of TurnierDaten references; the second form looks at the given tournament and
  // schedule (may be null) instead of TurnierDaten.
  int32_t NewId() const;
  int32_t NewId(const TDaten& turnier, const TSpielplan* arbeitsplan) const;
  // The same for player ids: no player of any team here or in the tournament, no scorer row.
  int32_t NewSpielerId() const;
  int32_t NewSpielerId(const TDaten& turnier, const TSpielplan* arbeitsplan) const;

  // Inserts at the sorted place (a team with the same id is removed first); returns the index.
  int Add(const TMannschaftRec& mannschaft);
  void Put(int index, const TMannschaftRec& wert);
  void Delete(int index);
  int AddSpieler(int mIndex, const TSpielerRec& spieler);
  void DeleteSpieler(int mIndex, int sIndex);

  TMannschaftGrenzenStatus BestandsGrenzenStatus(bool& damenS) const;
  TMannschaftGrenzenStatus UebernahmeGrenzenStatus(const TMannschaftRec& mannschaft) const;

 private:
  TMannschaftenListe FListe;
};

// Text of a team-limit status (empty for mgsOk).
std::string GrenzenMeldungText(TMannschaftGrenzenStatus status, bool damenS);

// Name likeness used by the shuffled order and the schedule generation.
std::string NameNormalisieren(const std::string& text);
bool IstNamenszusatz(const std::string& wort);
std::string NamensStamm(const std::string& name);
// Uses the switches of TurnierDaten's team list; the second form takes them explicitly.
bool MannschaftenAehnlich(const TMannschaftRec& a, const TMannschaftRec& b);
bool MannschaftenAehnlich(const TMannschaftRec& a, const TMannschaftRec& b, bool nationS, bool vereinS);

class TSpielplan {
 public:
  int32_t PunkteSieg = 2;
  bool FinalspieleZusammenhaltenS = false;
  int32_t TurniertageAnzahl = 1;
  // Indexed by category (false = men).
  std::array<TEinstellungen, 2> AktEinstellungen{};
  std::array<TEinstellungen, 2> PlanEinstellungen{};

  void Clear();
  void Assign(const TSpielplan& quelle);

  int Count() const { return static_cast<int>(FListe.size()); }
  TSpielRec Get(int index) const;
  const TSpieleListe& GetListe() const { return FListe; }
  int FindIndex(int32_t id) const;
  void Add(const TSpielRec& spiel);
  void Put(int index, const TSpielRec& wert);
  void Delete(int index);
  int32_t NewId() const;
  int32_t NewSpielNr() const;
  TSpielRec NewSpielRec(int32_t idM1, int32_t idM2, int32_t idHalle) const;
  void SpielnummernNeuVergeben();
  void TurniertageNormalisieren();
  TDateTime TagesBeginn(bool damenS, int spieltag) const;
  TDateTime TagesEnde(bool damenS, int spieltag) const;

  // Schedule generation (model/SpielplanErstellenC.cpp and the engine's files). The first form
  // reads teams and halls from TurnierDaten. Category: 0 men, 1 women, -1 (or anything else) both.
  bool ErstellenOk(int kategorie, bool meldungenS);
  bool ErstellenOk(const TMannschaften& mannschaften, const THallen& hallen, int kategorie, bool meldungenS);
  // Round robin of the given teams, in the order that spreads each team's matches.
  TSpieleListe CreateJederGegenJeden(const TMannschaftenListe& m) const;

  // Table decisions.
  int TabellenEntscheidungenCount() const { return static_cast<int>(FTabellenEntscheidungen.size()); }
  TTabellenEntscheidungRec TabellenEntscheidung(int index) const;
  const TTabellenEntscheidungListe& TabellenEntscheidungen() const { return FTabellenEntscheidungen; }
  // GewinnerId of the pair's decision in that table, -2 when none.
  int32_t GetTabellenEntscheidung(int32_t auswahl, bool damenS, int32_t id1, int32_t id2) const;
  void SetTabellenEntscheidung(int32_t auswahl, bool damenS, int32_t id1, int32_t id2, int32_t gewinnerId);
  void ClearTabellenEntscheidungen(int32_t auswahl, bool damenS);
  // Appends as read from a file, without checks.
  void TabellenEntscheidungAnhaengen(const TTabellenEntscheidungRec& e) { FTabellenEntscheidungen.push_back(e); }

 private:
  TSpieleListe FListe;
  TTabellenEntscheidungListe FTabellenEntscheidungen;
};

// The team lists of the groups while a schedule is generated.
class TGruppen {
 public:
  void Clear() { FListe.clear(); }
  int Count() const { return static_cast<int>(FListe.size()); }
  // Splits the teams by group: one list for group 1, then one for group 2, each when it has teams.
  void Add(const TMannschaftenListe& mannschaften);
  TMannschaftenListe Get(int index) const;
  void Put(int index, const TMannschaftenListe& wert);

 private:
  TGruppenListe FListe;
};

// ---- The tournament -------------------------------------------------------------------------

class TDaten {
 public:
  bool SpeichernS = false;  // unsaved changes
  std::string Name;
  std::string Zeit;  // period, free text
  std::string Veranstalter;
  std::string TurnierLogoDateiname;
  std::string TurnierLogoFormat;  // "png", "jpg" or "bmp"
  TBytes TurnierLogoDaten;
  THallen Hallen;
  TMannschaften Mannschaften;
  TSpielplan Spielplan;

  TDaten() { Clear(); }
  TDaten(const TDaten&) = delete;
  TDaten& operator=(const TDaten&) = delete;

  // Empties everything but the load error text.
  void Clear();
  // Deep copy of the content; SpeichernS and the error texts are not copied.
  void Assign(const TDaten& quelle);
  void ClearTurnierLogo();
  // Stores name, format and a copy of the bytes; empty bytes clear the logo. Bytes over
  // MaxTurnierLogoBytes are refused (false, logo unchanged), so every saved file reads back.
  bool SetTurnierLogo(const std::string& dateiname, const std::string& format, TBytes daten);
  bool TurnierLogoVorhanden() const;

  // Replaces the content with the file's tournament; true on success. A failed load leaves the
  // object as it was and puts the reason into LadeFehlerText (empty for a missing file or name);
  // with fehlerMeldungS the reason is shown.
  bool LoadFromFile(const std::string& dateiName, bool fehlerMeldungS);
  // Writes the tournament (current version) and replaces the file atomically; true on success.
  // Shows nothing; the reason of a failure is in SpeicherFehlerText.
  bool SaveToFile(const std::string& dateiName);
  const std::string& LadeFehlerText() const { return FLadeFehlerText; }
  const std::string& SpeicherFehlerText() const { return FSpeicherFehlerText; }

 private:
  std::string FLadeFehlerText;
  std::string FSpeicherFehlerText;
};

// The open tournament. Every function that reads it also has a form taking the data explicitly.
extern TDaten TurnierDaten;
