// Documents: the scorer list of both categories of the largest tournament (18 men's and 18 women's
// teams with six players each, a single round robin, every match played with three scorer rows a
// side), built and written to its file; the complete standings report (every evaluation in use of
// both categories) and the team schedules of all teams, each built and written; and the three
// schedule texts for the clipboard; the match-sheet documents and the pre-tournament package. Prints the
// median time of one output.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchHilfen.h"
#include "evaluation/MannschaftsplaeneC.h"
#include "evaluation/RanglisteBerichtC.h"
#include "evaluation/SpielprotokolleHtmlC.h"
#include "evaluation/TextAusgabeC.h"
#include "evaluation/TorschuetzenlisteC.h"
#include "evaluation/VorabUnterlagenC.h"
#include "foundation/Plattform.h"
#include "model/DatenC.h"
#include "model/PlatzhalterC.h"

// Match-sheet documents of every match for each kind of sheet, and the complete pre-tournament
// package, each built and written to its file: the largest tournament's round robin with
// semi-finals, final and third place of each category added, so the package has follow-up
// matches with placeholders.
void SpielprotokolleUndVorabpaket(const TDaten& basis) {
  TDaten d;
  d.Assign(basis);
  for (int k = 0; k < 2; ++k) {
    const auto platz = [k](int art, int wert) { return PlatzhalterIdBilden(k, art, wert); };
    const struct {
      int32_t M1, M2;
      TRundentyp Runde;
    } folge[] = {{platz(phVorrundePlatz, 1), platz(phVorrundePlatz, 4), rtHalbfinale},
                 {platz(phVorrundePlatz, 2), platz(phVorrundePlatz, 3), rtHalbfinale},
                 {platz(phHalbfinalVerlierer, 1), platz(phHalbfinalVerlierer, 2), rtPlatz3},
                 {platz(phHalbfinalSieger, 1), platz(phHalbfinalSieger, 2), rtFinale}};
    for (int i = 0; i < 4; ++i) {
      TSpielRec s = d.Spielplan.NewSpielRec(folge[i].M1, folge[i].M2, d.Hallen.Get(i % 2).Id);
      s.Runde = folge[i].Runde;
      s.Zeit = 8 + (10 + i) / 24.0;
      d.Spielplan.Add(s);
    }
  }
  int folgespiele = 0;
  for (const TSpielRec& s : d.Spielplan.GetListe()) folgespiele += IstPlatzhalter(s.IdM1) || IstPlatzhalter(s.IdM2);
  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() / ("ov-bench-protokolle-" + std::to_string(ProzessId()) + ".html");
  std::printf("%d matches, %d with placeholders (median of 15 runs, written to the file):\n", d.Spielplan.Count(),
              folgespiele);
  static const char* const typen[ProtokollTypAnzahl] = {"Komplett", "Wurf", "Offiziell", "Kompakt"};
  for (int typ = 0; typ < ProtokollTypAnzahl; ++typ) {
    const auto aufbau = [&] {
      std::vector<int> folge = ProtokollAuswahlIndizes(paAlle, d.Spielplan, d.Mannschaften, -1);
      SpielIndizesSortieren(folge, d.Spielplan, d.Hallen);
      return SpielprotokolleHtml(static_cast<TProtokollTyp>(typ), folge, d, d.Spielplan, HtmlAusgabeErstellen(d, 45723.5));
    };
    std::size_t groesse = 0;
    const double ms = MedianMs(15, [&] {
      HtmlDokumentSchreiben(datei.string(), aufbau());
      groesse = std::filesystem::file_size(datei);
    });
    // The same document built in memory only: most of a large document's time is the flushed write.
    const double nurAufbau = MedianMs(15, [&] { aufbau(); });
    std::printf("Spielprotokolle %s alle: %.3f ms (%zu bytes; built only %.3f ms)\n", typen[typ], ms, groesse,
                nurAufbau);
  }
  std::size_t groesse = 0;
  const double ms = MedianMs(15, [&] {
    HtmlDokumentSchreiben(datei.string(), VorabUnterlagenHtml(vtKomplett, ptKomplett, d, d.Spielplan,
                                                              HtmlAusgabeErstellen(d, 45723.5)));
    groesse = std::filesystem::file_size(datei);
  });
  std::printf("Vorabpaket komplett: %.3f ms (%zu bytes)\n", ms, groesse);
  std::filesystem::remove(datei);
}

namespace {

// The complete standings report, the team schedules of all teams and the three schedule texts.
void BerichtePlaeneUndTexteMessen(TDaten& d) {
  // The complete standings report, computed from the engine as the tab shows it.
  const std::filesystem::path bericht =
      std::filesystem::temp_directory_path() / ("ov-bench-rangliste-" + std::to_string(ProzessId()) + ".html");
  int abschnitte = 0;
  const double msBericht = MedianMs(31, [&] {
    TRanglistenEngineTab tab(d.Spielplan, d.Mannschaften, false);
    const TDokumentZeilen z = RanglisteBerichtHtml(TRanglistenBerichtModus::Vollstaendig, false, 0, d,
                                                   HtmlAusgabeErstellen(d, 45723.5), tab, abschnitte);
    HtmlDokumentSchreiben(bericht.string(), z);
  });
  std::filesystem::remove(bericht);
  std::printf("Ranglistenbericht vollstaendig: %.3f ms (%d sections)\n", msBericht, abschnitte);

  // The team schedules of all teams, every match open with both flags set.
  for (int i = 0; i < d.Spielplan.Count(); ++i) {
    TSpielRec s = d.Spielplan.Get(i);
    s.SpielStatus = i % 2 ? ssOffen : ssGespielt;
    s.MannschaftsplanNeuS[1] = s.MannschaftsplanNeuS[2] = true;
    d.Spielplan.Put(i, s);
  }
  const std::filesystem::path plaene =
      std::filesystem::temp_directory_path() / ("ov-bench-mannschaftsplaene-" + std::to_string(ProzessId()) + ".html");
  const double msPlaene = MedianMs(31, [&] {
    const std::vector<int32_t> teams = MannschaftsplanTeams(0, d.Spielplan, d.Mannschaften, -1);
    HtmlDokumentSchreiben(plaene.string(),
                          MannschaftsplaeneHtml(0, teams, d, d.Spielplan, HtmlAusgabeErstellen(d, 45723.5)));
  });
  std::filesystem::remove(plaene);
  std::printf("Mannschaftsspielplaene alle: %.3f ms\n", msPlaene);

  const char* const namen[3] = {"Spielplan fuer Aushang", "Tischuebersicht je Halle", "Erfassungsblaetter je Halle"};
  for (int art = 0; art < 3; ++art) {
    std::size_t laenge = 0;
    const double msText = MedianMs(31, [&] {
      laenge = TextAusgabeText(TextAusgabeArt(art), d, d.Spielplan).size();
    });
    std::printf("%s: %.3f ms (%zu bytes)\n", namen[art], msText, laenge);
  }
}

}  // namespace

int main() {
  TBenchZufall zufall(2718);
  ZufallsquelleSetzen(&zufall);
  TDaten d;
  GroessteTeamsUndHallen(d);
  d.Name = "Gr\xC3\xB6\xC3\x9Ftes Turnier <Benchmark>";
  d.Mannschaften.NationS = true;
  for (int i = 0; i < d.Mannschaften.Count(); ++i) {
    TMannschaftRec t = d.Mannschaften.Get(i);
    t.GastS = i % 18 == 17;
    t.Nation = i % 3 ? "AUT" : "GER";
    d.Mannschaften.Put(i, t);
  }
  SechsSpielerJeMannschaft(d);
  if (!EinfacheRundeNeunTage(d)) {
    std::printf("the schedule could not be created\n");
    return 1;
  }
  int zeilen = 0;
  for (int i = 0; i < d.Spielplan.Count(); ++i) {
    TSpielRec s = d.Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    for (int seite = 1; seite <= 2; ++seite) {
      const int32_t team = seite == 1 ? s.IdM1 : s.IdM2;
      s.Spielertore[seite].clear();
      for (int r = 0; r < 3; ++r) {
        const int tore = zufall.Zufall(4);
        s.Tore[seite] += tore;
        s.Spielertore[seite].push_back({1000 + team * 10 + zufall.Zufall(6), tore, 0, 0, zufall.Zufall(8) == 0 ? 1 : 0, 0});
        ++zeilen;
      }
    }
    d.Spielplan.Put(i, s);
  }

  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() / ("ov-bench-torschuetzen-" + std::to_string(ProzessId()) + ".html");
  TTorschuetzenAuswahl auswahl;
  auswahl.BeideS = true;
  std::size_t groesse = 0;
  const double ms = MedianMs(101, [&] {
    const TDokumentZeilen z = TorschuetzenlisteHtml(d, d.Spielplan, HtmlAusgabeErstellen(d, 45723.5), auswahl);
    HtmlDokumentSchreiben(datei.string(), z);
    groesse = std::filesystem::file_size(datei);
  });
  std::filesystem::remove(datei);
  // The same document built in memory only, to tell the building from the flushed write.
  const double nurAufbau = MedianMs(101, [&] {
    groesse = HtmlDokumentInhalt(TorschuetzenlisteHtml(d, d.Spielplan, HtmlAusgabeErstellen(d, 45723.5), auswahl)).size();
  });
  std::printf("%d matches, %d scorer rows; document %zu bytes (median of 101 runs):\n", d.Spielplan.Count(), zeilen,
              groesse);
  std::printf("Torschuetzenliste Herren und Damen: %.3f ms\n", ms);
  std::printf("Torschuetzenliste Herren und Damen, built only: %.3f ms\n", nurAufbau);

  BerichtePlaeneUndTexteMessen(d);
  SpielprotokolleUndVorabpaket(d);
  ZufallsquelleSetzen(nullptr);
  return 0;
}
