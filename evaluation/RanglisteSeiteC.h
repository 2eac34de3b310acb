#pragma once
// The standings tab without its controls: the evaluation selector with its status words, the
// preselection, the category shared by the standings and scorer tabs, one computed evaluation
// with its row texts, notes and team explanations, the clipboard text of a table, and the pairs a
// table decision can be stored for. The tab window shows what these give and passes keys back.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/RanglisteBerichtC.h"
#include "evaluation/RanglisteC.h"
#include "model/DatenC.h"
#include "schedule/StatusBerichteC.h"

// The eight evaluation codes in the selector's order.
const std::vector<int32_t>& AuswertungCodes();
// The status word of the selector ("offen", "fertig", ...); empty for Keiner.
std::string AuswertungStatusWort(TAuswertungStatus status);
// "Name (status)", or the name alone without a status word.
std::string AuswahlEintragText(int32_t code, TAuswertungStatus status);

// One entry of the selector.
struct TAuswahlEintrag {
  int32_t Code = 0;
  TAuswertungStatus Status = TAuswertungStatus::Keiner;
  std::string Text;
};
// The status of an evaluation before it is computed, as the selector shows it.
// meisterschaftS: the championship evaluation without guests is active for the category.
TAuswertungStatus AuswertungStatusVorab(int32_t code, bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                        const TMannschaften& mannschaften);
std::vector<TAuswahlEintrag> AuswahlEintraege(bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                               const TMannschaften& mannschaften);
// The selector's entries with the status word each evaluation has once it is computed, the word
// the selected entry shows: an entry reads the same before and after it is chosen. fenster as
// for TRanglisteAuswertung.
std::vector<TAuswahlEintrag> AuswahlEintraegeBerechnet(bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                                       const TMannschaften& mannschaften, IEndstandFenster* fenster);
// The evaluation preselected when the tab is first shown; -1 when none fits.
int32_t StandardAuswertung(const std::vector<TAuswahlEintrag>& eintraege, bool damenS, const TSpielplan& plan,
                           const TMannschaften& mannschaften);
// The two items of a category group (keys "cSpT3Rg1Items" and "cSpT4Rg1Items"): one text of two
// lines in the language file, men first; a line the text lacks keeps its German default.
std::array<std::string, 2> KategorieEintraege(const std::string& key);
// The category both tabs show: the requested one (0 men, 1 women) when matches of both categories
// exist, else the one that has matches (men without any).
int GemeinsameKategorie(int gewuenscht, const TSpielplan& plan, const TMannschaften& mannschaften);

// ---- Texts of standings ----
std::string VorzeichenZahl(int64_t zahl);
// Removes every piece equal to the code (case-insensitive) from a "/"-joined list.
std::string InfoCodeEntfernen(const std::string& liste, const std::string& code);
// Appends a line with CR LF between lines; an empty line is not appended.
std::string ZeileAnhaengen(const std::string& text, const std::string& zeile);
// The explanation lines of a row's info codes.
std::string InfoCodeErklaerung(const std::string& liste);
// A cell of the clipboard text: TAB, CR and LF become a blank.
std::string KopierZelle(const std::string& text);

// The twelve columns of the standings list.
constexpr int RanglisteSpalten = 12;
std::string RanglisteSpaltenTitel(int spalte, bool statistikS);

// One computed evaluation of one category, as the tab shows it.
class TRanglisteAuswertung {
 public:
  TRanglisteAuswertung(const TSpielplan& plan, const TMannschaften& mannschaften, int32_t code, bool damenS,
                       bool ohneGaesteS, IEndstandFenster* fenster = nullptr);

  TRanglistenBerechnung& Lauf() { return FLauf; }
  int32_t Code() const { return FCode; }
  bool DamenS() const { return FDamenS; }
  int Zeilenzahl() const { return static_cast<int>(FLauf.Zeilen().size()); }
  bool Statistik() const { return FCode == awBesteOffensive || FCode == awBesteDefensive; }

  // The category has matches of the evaluation (after the guest exclusion).
  bool HatSpiele() const { return FHatSpieleS; }
  // A table decision is needed (computed once).
  bool EntscheidungNoetig();
  // The decision button is enabled.
  bool EntscheidungMoeglich();
  TAuswertungStatus Status();
  // Name of the evaluation without status, as the memo texts use it.
  std::string AnzeigeName() const { return AuswertungName(FCode); }

  // The general notes of the evaluation (mode, legend, status, structure, counts, meaning).
  std::string Hinweise();
  // The twelve cell texts of a row.
  std::vector<std::string> ZeilenTexte(int zeile);
  std::string ZeileInfoText(int zeile);
  std::string SchnittText(int zeile) const;
  std::string ReihungsGrund(int a, int b);
  std::string MannschaftInfoText(int zeile, const std::string& hinweise);

 private:
  bool KategorieHatGruppenspiele() const;
  bool StrukturPaarungenFehler(std::string& text);

  const TSpielplan& FPlan;
  const TMannschaften& FMannschaften;
  TRanglistenBerechnung FLauf;
  int32_t FCode;
  bool FDamenS;
  bool FOhneGaesteS;
  bool FHatSpieleS = false;
  int FNoetig = -1;
  int FPaarungenOk = -1;
  std::string FPaarungenText;
};

// The clipboard text of one or both categories of an evaluation: the mode line, an empty line, the
// header of the visible columns and one line per row, each line ended by CR LF. Empty when no
// category has rows. sichtbar: which columns are shown (width above 0).
struct TKopierKategorie {
  bool DamenS = false;
  std::vector<std::vector<std::string>> Zeilen;  // the twelve cells of each row
};
std::string RanglisteKopierText(const std::vector<TKopierKategorie>& kategorien, bool beideS, bool meisterschaftS,
                                const std::vector<std::string>& titel, const std::vector<bool>& sichtbar);

// ---- Table decisions ----
struct TEntscheidungsPaar {
  int32_t Id1 = 0;
  int32_t Id2 = 0;
  std::string Name1, Name2;
  bool BenoetigtS = false;
  int32_t Auswertung = 0;  // the code of the table the pair was ranked in
  bool operator==(const TEntscheidungsPaar&) const = default;
};

// The decision dialog's own head-to-head of teams a and b over their finished matches of the
// evaluation (code 0: rounds up to the group matches, 1 and 2: group matches, 100: group and
// intermediate matches, 300: every table round): regular goals only, the special results scored
// as the tables score them. 1 when a is ahead, -1 when b is, 0 when level or without a match.
int DialogDirekterVergleich(const TSpielplan& plan, int32_t code, int32_t a, int32_t b);
// The pairs the decision dialog offers for a computed evaluation: the tied pairs of the rows,
// every pair of each group the run left undecided (withdrawn teams and head-to-head cycles
// included), then the pairs with a stored decision.
std::vector<TEntscheidungsPaar> EntscheidungsPaare(TRanglisteAuswertung& auswertung);
// The stored decision of a pair with the fallbacks between codes 0 and 300 (-2 none, -1 equal).
int32_t PaarEntscheidung(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& paar);
std::string PaarEintragText(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& paar);
// The four choices of a pair and the preselected one.
std::vector<std::string> PaarWahlTexte(const TEntscheidungsPaar& paar);
int PaarWahlVorgabe(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& paar);
std::string PaarMemoText(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& paar);
// Stores choice wahl (0 Id1 first, 1 Id2 first, 2 equal, 3 open) of the pair into the schedule and
// returns the text to speak.
std::string EntscheidungSpeichern(TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& paar,
                                  int wahl);
