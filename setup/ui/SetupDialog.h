#pragma once
// The base of the setup dialogs: their controls take their sizes from the user's font, so a new
// font lays them out again.
#include "foundation/ui/BasisFenster.h"

class TSetupDialog : public TBasisDialog {
 protected:
  using TBasisDialog::TBasisDialog;
  void FensterEinrichten() override {}
  void SchriftartZuweisen() override {
    TBasisDialog::SchriftartZuweisen();
    SchalterEinrichten();
  }
};
