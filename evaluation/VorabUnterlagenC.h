#pragma once
// The pre-tournament package: the paperwork printed before the tournament, when follow-up matches
// still have placeholders for their teams. What is known is printed; what is open gets a write-in
// line and the origin of the team. Four parts, written together or alone: hall schedules with an
// empty result column, blank match sheets of one kind, a slip per side of every follow-up match,
// and the match director's overview of the follow-up matches. Nothing of the tournament changes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "evaluation/HtmlDokumentC.h"
#include "evaluation/ProtokollC.h"
#include "evaluation/SpielprotokolleHtmlC.h"
#include "model/DatenC.h"

// The part of the package, as the menus encode it in the last digit of their Tag.
enum TVorabTeil : int {
  vtKomplett = 0,
  vtHallen = 1,
  vtBlanko = 2,
  vtFolgespielZettel = 3,
  vtSpielleiter = 4
};
constexpr int VorabTeilAnzahl = 5;

using TRundeTextVonSpiel = std::function<std::string(const TSpielRec&)>;

// Whether a match of the schedule has a placeholder side.
bool FolgespielVorhanden(const TSpielplan& plan);
// The message when slips or the overview are asked for without a follow-up match.
std::string VorabKeineFolgespieleText();

// The team's display text; the id in decimal for another id above the placeholder range; the
// placeholder's text.
std::string VorabMannschaftText(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);
// Table cell: a short write-in line with "Einzutragen: <origin>" for a placeholder, else the
// escaped team text.
std::string VorabMannschaftZelle(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);
// Slip content: a write-in line for a placeholder, else the escaped team text.
std::string VorabZettelMannschaft(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);

// Safe default file name, document title; dialog title and error text are the same for every part.
std::string VorabDateiname(TVorabTeil teil, TProtokollTyp typ);
std::string VorabTitel(TVorabTeil teil, TProtokollTyp typ);
std::string VorabDialogTitel();
std::string VorabFehlerText();

// The style lines and the document start.
std::vector<std::string> VorabStilZeilen(const std::string& logoUrl);
void VorabDokumentKopf(TDokumentZeilen& zeilen, const std::string& titel, const THtmlAusgabe& ausgabe);

// All match indices of the schedule in hall order (halleZuerstS) or time order.
std::vector<int> VorabReihenfolge(const TSpielplan& plan, const THallen& hallen, bool halleZuerstS);

// The four pieces, each appended to the lines.
void VorabHallenspielplaene(TDokumentZeilen& zeilen, const TDaten& turnier, const TSpielplan& plan,
                            const THtmlAusgabe& ausgabe, const TRundeTextVonSpiel& rundeText);
void VorabBlankoProtokolle(TDokumentZeilen& zeilen, TProtokollTyp typ, const TDaten& turnier, const TSpielplan& plan,
                           const THtmlAusgabe& ausgabe, const TRundeTextVonSpiel& rundeText);
void VorabFolgespielZettel(TDokumentZeilen& zeilen, const TDaten& turnier, const TSpielplan& plan,
                           const TRundeTextVonSpiel& rundeText);
void VorabSpielleiterUebersicht(TDokumentZeilen& zeilen, const TDaten& turnier, const TSpielplan& plan,
                                const THtmlAusgabe& ausgabe, const TRundeTextVonSpiel& rundeText);

// The whole document of a part (the complete package leaves out slips and overview when the
// schedule has no follow-up match).
TDokumentZeilen VorabUnterlagenHtml(TVorabTeil teil, TProtokollTyp typ, const TDaten& turnier, const TSpielplan& plan,
                                    const THtmlAusgabe& ausgabe, const TRundeTextVonSpiel& rundeText = {});

// The whole command: the no-schedule message, the no-follow-up message for slips and overview, the
// save request. A part or type outside its range does nothing.
void VorabUnterlagenHtmlSpeichern(TVorabTeil teil, TProtokollTyp typ, const TDaten& turnier, const TSpielplan& plan,
                                  IDokumentFenster& fenster);
