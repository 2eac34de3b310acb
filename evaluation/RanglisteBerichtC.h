#pragma once
// The printable standings report: one section per evaluation, each with its heading, the
// explanation of the evaluation, the legend and the table as the standings tab shows it. Three
// modes: the evaluation shown now, the same evaluation for men and women, and the complete report
// with every evaluation in use of both categories.
//
// The report reads each evaluation through IRanglistenTab, the standings tab's view of one
// computed evaluation, so the printed rows are the rows the tab shows. TRanglistenEngineTab is
// that view computed with the tab's own rules and texts (TRanglisteAuswertung) but without the
// tab's window, so the tab the user looks at stays as it was.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "evaluation/HtmlDokumentC.h"
#include "evaluation/RanglisteC.h"
#include "model/DatenC.h"

// One computed evaluation as the tab's list holds it.
struct TRanglistenTabelle {
  std::string EintragText;  // selector entry after the computation: name and " (status)"
  bool MeisterschaftS = false;  // the championship evaluation without guests is active
  std::vector<std::string> Titel;  // column captions
  std::vector<int> Breiten;        // column widths; 0: hidden
  // Per row: the caption (column 0), then the sub-items (column n is sub-item n - 1).
  std::vector<std::vector<std::string>> Zeilen;
};

class IRanglistenTab {
 public:
  virtual ~IRanglistenTab() = default;
  // The selector's entries of a category after a refill, in order: code and text.
  virtual std::vector<std::pair<int32_t, std::string>> Eintraege(bool damenS) = 0;
  // The evaluation of the code computed for the category.
  virtual TRanglistenTabelle Tabelle(bool damenS, int32_t code) = 0;
};

// Name of an evaluation code in the selector ("Vorrunde/Gesamt", "Gruppe 1", ...); empty for others.
std::string AuswertungName(int32_t code);
// The explanation of an evaluation (codes 100 to 500); empty for 0, 1 and 2.
std::string AuswertungErklaerungText(int32_t code);
// The legend of the standings tab.
std::string RanglisteLegendeText();
// The category's name in the standings and scorer tabs ("Herren", "Damen").
std::string RanglisteKategorieText(bool damenS);

// The view computed from the engine. meisterschaftHaken: the tab's championship check box.
class TRanglistenEngineTab : public IRanglistenTab {
 public:
  TRanglistenEngineTab(const TSpielplan& plan, const TMannschaften& mannschaften, bool meisterschaftHaken,
                       IEndstandFenster* fenster = nullptr);
  std::vector<std::pair<int32_t, std::string>> Eintraege(bool damenS) override;
  TRanglistenTabelle Tabelle(bool damenS, int32_t code) override;

 private:
  bool MeisterschaftAktiv(bool damenS) const;
  const TSpielplan& FPlan;
  const TMannschaften& FMannschaften;
  bool FMeisterschaftHaken;
  IEndstandFenster* FFenster;
};

enum class TRanglistenBerichtModus { Aktuell = 0, Beide = 1, Vollstaendig = 2 };

// The document; abschnitte counts the sections written. With none the caller shows
// RanglisteBerichtKeineEintraegeText and writes no file. damenS and code: the category and the
// evaluation selected on the tab (code 0 when none is selected).
TDokumentZeilen RanglisteBerichtHtml(TRanglistenBerichtModus modus, bool damenS, int32_t code, const TDaten& turnier,
                                     const THtmlAusgabe& ausgabe, IRanglistenTab& tab, int& abschnitte);
std::vector<std::string> RanglisteBerichtStilZeilen(const std::string& logoUrl);
// HtmlKodieren, then every CR LF, CR and LF as "<br>".
std::string HtmlKodierenMitUmbruch(const std::string& text);

std::string RanglisteBerichtDateiname(TRanglistenBerichtModus modus);
std::string RanglisteBerichtDialogTitel();
std::string RanglisteBerichtFehlerText();
std::string RanglisteBerichtKeineEintraegeText();
