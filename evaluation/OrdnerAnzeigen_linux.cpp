#include "evaluation/OrdnerAnzeigen.h"

#include "foundation/Plattform.h"

bool DateiImOrdnerZeigen(const std::string& pfad) {
  const std::string ordner = OrdnerVonDatei(pfad);
  if (ordner.empty()) return false;
  // File managers differ in how they select a file; the folder itself opens everywhere.
  return DateiOeffnen(ordner);
}
