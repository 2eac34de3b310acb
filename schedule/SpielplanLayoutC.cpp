#include "schedule/SpielplanLayoutC.h"

#include <algorithm>
#include <numeric>

namespace {

TRechteck R(int links, int oben, int breite, int hoehe) {
  return {links, oben, std::max(breite, 0), std::max(hoehe, 0)};
}

// A label and its control side by side, 5 apart; the label centred on the control's height.
int Paar(int links, int oben, int labelBreite, int breite, int hoehe, TRechteck& label, TRechteck& control) {
  label = R(links, oben, labelBreite, hoehe);
  control = R(links + labelBreite + 5, oben, breite, hoehe);
  return control.Rechts();
}

}  // namespace

TRahmenLayout RahmenAnordnen(const TRahmenMasse& m) {
  TRahmenLayout l;
  const int n = static_cast<int>(m.KnopfBreiten.size());
  // All buttons in one row where they fit, else in pairs, else one per row; each row spread evenly.
  const auto passt = [&](int jeZeile) {
    for (int i = 0; i < n; i += jeZeile) {
      const int bis = std::min(i + jeZeile, n);
      const int summe = std::accumulate(m.KnopfBreiten.begin() + i, m.KnopfBreiten.begin() + bis, 0);
      if (summe + (bis - i + 1) * 10 > m.ClientBreite) return false;
    }
    return true;
  };
  int jeZeile = std::max(n, 1);
  if (!passt(jeZeile)) jeZeile = passt((n + 1) / 2) ? (n + 1) / 2 : 1;
  const int zeilen = (n + jeZeile - 1) / jeZeile;
  l.Seiten = R(10, 10, m.ClientBreite - 20, m.ClientHoehe - 10 - 10 - std::max(zeilen, 1) * (m.KnopfHoehe + 10));
  for (int i = 0; i < n; i += jeZeile) {
    const int bis = std::min(i + jeZeile, n);
    const int summe = std::accumulate(m.KnopfBreiten.begin() + i, m.KnopfBreiten.begin() + bis, 0);
    const int abstand = std::max((m.ClientBreite - summe) / (bis - i + 1), 10);
    const int oben = l.Seiten.Unten() + 10 + (i / jeZeile) * (m.KnopfHoehe + 10);
    int x = abstand;
    for (int k = i; k < bis; ++k) {
      l.Knoepfe.push_back(R(x, oben, m.KnopfBreiten[k], m.KnopfHoehe));
      x += m.KnopfBreiten[k] + abstand;
    }
  }
  return l;
}

TEinstellungenLayout EinstellungenAnordnen(const TEinstellungenMasse& m) {
  TEinstellungenLayout l;
  const int C = m.Breite;
  const int katBreite = std::max(C * 15 / 100, m.KategorieBreite);
  l.Kategorie = R((C - katBreite) / 2, 10, katBreite, m.KategorieHoehe);
  l.Modus = R(10, l.Kategorie.Unten() + 10, std::max(C * 21 / 100, m.ModusBreite), m.ModusHoehe);
  const int finBreite = std::max(l.Modus.Breite, m.FinaleBreite);
  const int finHoehe = std::max(l.Modus.Hoehe, m.FinaleHoehe);
  const int cbPaar = std::max(m.Cb2Breite, m.Cb3Breite);
  const int durchgaenge = m.DurchgaengeLabel + 5 + m.ZahlBreite;
  // The championship options and the legs stand in the gap between the two groups, where it holds
  // them; else (a large font) the groups stand one below the other with the options between them.
  const int luecke = C - 10 - finBreite - l.Modus.Rechts() - 20;
  l.UntereinanderS = std::max({m.Cb1Breite, m.Cb2Breite + 10 + m.Cb3Breite, durchgaenge}) > luecke;
  // Stacked, everything starts at the left margin, where the view of a scrolling page starts.
  const auto anfang = [&](int breite) { return l.UntereinanderS ? 10 : std::max((C - breite) / 2, 10); };
  if (l.UntereinanderS) {
    l.Kategorie.Links = 10;
    int y = l.Modus.Unten() + 10;
    Paar(10, y, m.DurchgaengeLabel, m.ZahlBreite, m.EditHoehe, l.DurchgaengeLabel, l.Durchgaenge);
    // Legs and championship options never show together: they share the rows.
    l.Cb1 = R(10, y, m.Cb1Breite, m.CheckHoehe);
    y = l.Cb1.Unten() + 10;
    l.Cb2 = R(10, y, m.Cb2Breite, m.CheckHoehe);
    if (10 + m.Cb2Breite + 10 + m.Cb3Breite <= C - 10) {
      l.Cb3 = R(l.Cb2.Rechts() + 10, y, m.Cb3Breite, m.CheckHoehe);
    } else {
      l.Cb3 = R(10, l.Cb2.Unten() + 10, m.Cb3Breite, m.CheckHoehe);
    }
    const int unterOptionen = std::max(l.Cb3.Unten(), l.Durchgaenge.Unten());
    l.Finale = R(10, unterOptionen + 10, finBreite, finHoehe);
  } else {
    l.Finale = R(C - 10 - finBreite, l.Modus.Oben, finBreite, finHoehe);
    const int gap = std::max(l.Finale.Links - l.Modus.Rechts() - 20, 40);
    const int innen = l.Modus.Rechts() + 10;
    int cw = cbPaar;
    if (2 * cw + 10 > gap) cw = std::max((gap - 10) / 2, 80);
    const int cb1 = std::max(cw, m.Cb1Breite);
    l.Cb1 = R(innen + std::max((gap - cb1) / 2, 0), l.Modus.Oben + m.CheckHoehe / 2, cb1, m.CheckHoehe);
    const int cbOben = l.Modus.Unten() - m.CheckHoehe * 3 / 2 - m.CheckHoehe;
    // A check box never gets less than its own width (the toolkit cannot draw it smaller).
    l.Cb2 = R(innen, cbOben, std::max(cw, m.Cb2Breite), m.CheckHoehe);
    l.Cb3 = R(l.Cb2.Rechts() + 10, cbOben, std::max(cw, m.Cb3Breite), m.CheckHoehe);
    const int frei = gap - m.DurchgaengeLabel - 5 - m.ZahlBreite;
    Paar(innen + std::max(frei / 2, 0), l.Modus.Oben + (l.Modus.Hoehe - m.EditHoehe) / 2, m.DurchgaengeLabel,
         m.ZahlBreite, m.EditHoehe, l.DurchgaengeLabel, l.Durchgaenge);
  }

  // Row of days, start, end and match length, centred. A row wider than the page becomes two:
  // days and start above end and match length, each centred; where even those are too wide, each
  // pair stands in a row of its own.
  const int vorne = m.TageLabel + 5 + m.ZahlBreite + 10 + m.StartLabel + 5 + m.PickerBreite;
  const int hinten = m.EndeLabel + 5 + m.PickerBreite + 10 + m.MinutenLabel + 5 + m.ZahlBreite;
  const int reiheOben = std::max(l.Modus.Unten(), l.Finale.Unten()) + 10;
  l.ZweiReihenS = vorne + 10 + hinten > C - 20;
  if (std::max(vorne, hinten) > C - 20) {
    int y = reiheOben;
    const auto zeile = [&](int label, int breite, TRechteck& lr, TRechteck& cr) {
      Paar(anfang(label + 5 + breite), y, label, breite, m.EditHoehe, lr, cr);
      y = cr.Unten() + 10;
    };
    zeile(m.TageLabel, m.ZahlBreite, l.TageLabel, l.Tage);
    zeile(m.StartLabel, m.PickerBreite, l.StartLabel, l.Start);
    zeile(m.EndeLabel, m.PickerBreite, l.EndeLabel, l.Ende);
    zeile(m.MinutenLabel, m.ZahlBreite, l.MinutenLabel, l.Minuten);
  } else {
    int x = anfang(l.ZweiReihenS ? vorne : vorne + 10 + hinten);
    x = Paar(x, reiheOben, m.TageLabel, m.ZahlBreite, m.EditHoehe, l.TageLabel, l.Tage) + 10;
    x = Paar(x, reiheOben, m.StartLabel, m.PickerBreite, m.EditHoehe, l.StartLabel, l.Start) + 10;
    const int hintenOben = l.ZweiReihenS ? reiheOben + m.EditHoehe + 10 : reiheOben;
    if (l.ZweiReihenS) x = anfang(hinten);
    x = Paar(x, hintenOben, m.EndeLabel, m.PickerBreite, m.EditHoehe, l.EndeLabel, l.Ende) + 10;
    Paar(x, hintenOben, m.MinutenLabel, m.ZahlBreite, m.EditHoehe, l.MinutenLabel, l.Minuten);
  }

  const int punkte = m.PunkteLabel + 5 + m.PunkteBreite;
  Paar(anfang(punkte), std::max(l.Ende.Unten(), l.Minuten.Unten()) + 10, m.PunkteLabel, m.PunkteBreite, m.EditHoehe, l.PunkteLabel,
       l.Punkte);
  // Centred; wider than the page, it starts at the left margin and the page cuts it off.
  l.Finalspiele = R(anfang(m.FinalspieleBreite), l.Punkte.Unten() + 10, m.FinalspieleBreite, m.CheckHoehe);
  l.Gast = R(anfang(m.GastBreite), l.Finalspiele.Unten() + 10, m.GastBreite, m.CheckHoehe);

  const int hallenLinks = (C - 2 * m.HallenKnopf) / 3;
  l.Hallen = R(hallenLinks, l.Gast.Unten() + 20, m.HallenKnopf, m.KnopfHoehe);
  l.Mannschaften = R(l.Hallen.Rechts() + hallenLinks, l.Hallen.Oben, m.MannschaftenKnopf, m.KnopfHoehe);

  const int h = m.KnopfHoehe + m.KnopfHoehe / 2;
  int bw = std::max({m.ErstellenKnopf, m.LeerenKnopf, m.LoeschenKnopf, m.StatusKnopf});
  bw += bw / 4;
  // The four large buttons stand at the bottom of the page, never above the controls before them:
  // in one row, in two, or where two do not fit each in a row of its own.
  const int zeilen = 4 * bw + 30 <= C - 20 ? 1 : 2 * bw + 10 <= C - 20 ? 2 : 4;
  const int oben = std::max(m.Hoehe - zeilen * (h + 10), l.Mannschaften.Unten() + 20);
  TRechteck* knoepfe[4] = {&l.Erstellen, &l.Leeren, &l.Loeschen, &l.Status};
  l.ZweiZeilenS = zeilen > 1;
  const int jeZeile = 4 / zeilen;
  const int links = std::max((C - (jeZeile * bw + (jeZeile - 1) * 10)) / 2, zeilen == 4 ? 10 : 0);
  for (int i = 0; i < 4; ++i)
    *knoepfe[i] = R(links + (i % jeZeile) * (bw + 10), oben + (i / jeZeile) * (h + 10), bw, h);
  return l;
}

TSpielplanTabLayout SpielplanTabAnordnen(const TSpielplanTabMasse& m) {
  TSpielplanTabLayout l;
  const int C = m.Breite, H = m.Hoehe;
  int oben = 10;
  if (m.TagSichtbarS) {
    const int breite = std::max(m.TagBreite, 180);
    const int links = (C - (m.TagLabelBreite + 5 + breite)) / 2;
    Paar(links, 10, m.TagLabelBreite, breite, m.TagHoehe, l.TagLabel, l.Tag);
    oben = l.Tag.Unten() + 10;
  }
  l.HallenBoxenSichtbarS = m.HallenAnzahl > 1;
  // The hall boxes share a row where it holds them, else stand in pairs, else one per row.
  const int jeZeile = 4 * m.Cb1Breite + 50 <= C ? 4 : 2 * m.Cb1Breite + 30 <= C ? 2 : 1;
  const int boxBreite = std::max((C - 10 - jeZeile * 10) / jeZeile, m.Cb1Breite);
  for (int i = 0; i < 4; ++i)
    l.HallenBoxen.push_back(R(10 + (i % jeZeile) * (boxBreite + 10), oben + (i / jeZeile) * (m.CheckHoehe + 10),
                              boxBreite, m.CheckHoehe));
  if (l.HallenBoxenSichtbarS) oben += (4 / jeZeile) * (m.CheckHoehe + 10);

  // Buttons: one row, two rows of pairs, or one per row.
  std::vector<int> b = m.KnopfBreiten;
  b.resize(4, 0);
  const int kh = m.KnopfHoehe;
  l.Knoepfe.assign(4, TRechteck{});
  auto zeile = [&](std::initializer_list<int> knoepfe, int y) {
    int summe = -10;
    for (int k : knoepfe) summe += b[k] + 10;
    int x = (C - summe) / 2;
    for (int k : knoepfe) {
      l.Knoepfe[k] = R(x, y, b[k], kh);
      x += b[k] + 10;
    }
  };
  if (b[0] + b[1] + b[2] + b[3] + 30 <= C - 20) {
    zeile({0, 1, 2, 3}, H - 10 - kh);
  } else if (b[0] + b[1] + 10 <= C - 20 && b[2] + b[3] + 10 <= C - 20) {
    l.KnopfZeilen = 2;
    zeile({0, 1}, H - 2 * kh - 20);
    zeile({2, 3}, H - kh - 10);
  } else {
    l.KnopfZeilen = 4;
    for (int k = 0; k < 4; ++k) zeile({k}, H - 4 * kh - 40 + k * (kh + 10));
  }
  // The visible hall lists stand one below the other, each as wide as the tab allows, and share the
  // height between the check boxes and the buttons; a list's eight columns need the width.
  std::vector<bool> sichtbar = m.ListeSichtbar;
  sichtbar.resize(4, false);
  const int k = static_cast<int>(std::count(sichtbar.begin(), sichtbar.end(), true));
  const int verfuegbar = l.Knoepfe[0].Oben - oben - 10;
  int hoehe = verfuegbar - k * (m.LabelHoehe + 3) - std::max(k - 1, 0) * 10;
  if (k > 1) hoehe /= k;
  // A list keeps its least height; the buttons then stand below the lists (the tab scrolls).
  hoehe = std::max(hoehe, m.ListeMindesthoehe);
  for (int i = 0; i < 4; ++i) {
    if (!sichtbar[i]) {
      l.HallenLabels.push_back(TRechteck{});
      l.Listen.push_back(TRechteck{});
      continue;
    }
    l.HallenLabels.push_back(R(10, oben, C - 20, m.LabelHoehe));
    l.Listen.push_back(R(10, oben + m.LabelHoehe + 3, C - 20, hoehe));
    oben = l.Listen.back().Unten() + 10;
  }
  const int tiefer = oben - l.Knoepfe[0].Oben;
  if (k > 0 && tiefer > 0)
    for (TRechteck& knopf : l.Knoepfe) knopf.Oben += tiefer;
  return l;
}
