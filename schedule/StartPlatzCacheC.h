#pragma once
// The first place each placement match decides. Most placement matches tell it by their sides (the
// same place of two groups); once such sides have become teams, or for placement matches made by
// hand, the place is taken from a trial schedule generated from the working copy's settings:
// the n-th placement match of a category gets the place of the model's n-th one. The schedule
// window's state owns one cache, empties it on every structural change and fills it lazily.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/DatenC.h"

class TPlatzierungStartCache {
 public:
  // The trial schedule draws from a random source of its own, so filling the cache never
  // changes what the next real schedule creation draws. Tests may pass a source (not owned).
  explicit TPlatzierungStartCache(IZufall* zufall = nullptr);
  ~TPlatzierungStartCache();
  TPlatzierungStartCache(const TPlatzierungStartCache&) = delete;
  TPlatzierungStartCache& operator=(const TPlatzierungStartCache&) = delete;

  // PlatzierungStartCacheLeeren: invalid and empty.
  void Leeren();
  // PlatzierungStartCacheFuellen: builds the cache for the working copy.
  void Fuellen(const TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen);
  bool Gueltig() const { return FGueltigS; }

  // PlatzierungStartPlatz: first place decided by a placement match (direct rule, else the cache,
  // filled first when it is invalid); 0 for other rounds or when it cannot be told.
  int StartPlatz(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften,
                 const THallen& hallen);
  // Reads the teams and halls of TurnierDaten.
  int StartPlatz(const TSpielRec& spiel, const TSpielplan& plan);

  // Display text of the match's round ("Platz %d" for a placement match with a known place).
  std::string RundeAnzeigeText(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften,
                               const THallen& hallen);
  std::string RundeAnzeigeText(const TSpielRec& spiel, const TSpielplan& plan);

  // Match ids and places in the order of the working copy's placement matches.
  const std::vector<int32_t>& SpielIds() const { return FSpielIds; }
  const std::vector<int>& Plaetze() const { return FPlaetze; }

 private:
  bool FGueltigS = false;
  std::vector<int32_t> FSpielIds;
  std::vector<int> FPlaetze;
  IZufall* FFremderZufall = nullptr;
  std::unique_ptr<IZufall> FEigenerZufall;
};
