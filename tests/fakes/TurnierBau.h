#pragma once
// A small tournament that tests build team by team and match by match: teams get ids from 0 on,
// matches ids (and the same number) from 1 on, each added at the end of the schedule.
#include <cstdint>
#include <functional>
#include <string>

#include "model/DatenC.h"

struct TTurnierBau {
  TMannschaften M;
  TSpielplan P;
  int32_t NaechsteTeamId = 0;
  int32_t NaechsteSpielId = 1;

  int32_t Team(const std::string& name, int32_t gruppe = 0, bool damenS = false, bool gastS = false) {
    TMannschaftRec m;
    m.Id = NaechsteTeamId++;
    m.Name = name;
    m.Gruppe = gruppe;
    m.DamenS = damenS;
    m.GastS = gastS;
    M.Add(m);
    return m.Id;
  }

  // A match with the next id (its number the same), not yet in the schedule.
  TSpielRec NeuesSpiel(int32_t a, int32_t b, int t1, int t2, TRundentyp runde = rtPunkterunde,
                       TSpielStatus st = ssGespielt) {
    TSpielRec s;
    s.Id = NaechsteSpielId++;
    s.SpielNr = s.Id;
    s.IdM1 = a;
    s.IdM2 = b;
    s.Tore[1] = t1;
    s.Tore[2] = t2;
    s.Runde = runde;
    s.SpielStatus = st;
    return s;
  }
  // Adds a match; returns its position in the schedule.
  int Spiel(int32_t a, int32_t b, int t1, int t2, TRundentyp runde = rtPunkterunde, TSpielStatus st = ssGespielt) {
    P.Add(NeuesSpiel(a, b, t1, t2, runde, st));
    return P.Count() - 1;
  }

  void Aendern(int index, const std::function<void(TSpielRec&)>& f) {
    TSpielRec s = P.Get(index);
    f(s);
    P.Put(index, s);
  }

  // A no-show by which the team on that side leaves the tournament.
  int Verlassen(int32_t a, int32_t b, int seite = 2) {
    const int i = Spiel(a, b, 0, 0, rtPunkterunde, seite == 1 ? ssM1NichtAngetreten : ssM2NichtAngetreten);
    Aendern(i, [seite](TSpielRec& s) {
      s.Spielverlauf = svAbwesend;
      s.AbnormaleMannschaft = seite;
    });
    return i;
  }
};
