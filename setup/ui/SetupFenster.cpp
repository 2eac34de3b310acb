/*
 * Shows each setup window modally and writes its result into the tournament only after wxID_OK.
 * Hall and team lists are edited as copies and go through HallenUebernehmen or
 * MannschaftenUebernehmen, whose result Nachbereiten uses to bring the tournament's own schedule
 * into line.
 */
#include "setup/ui/SetupFenster.h"

#include "setup/ui/HallenForm.h"
#include "setup/ui/MannschaftenForm.h"
#include "setup/ui/NeuForm.h"

bool TurnierInformationenBearbeiten(wxWindow* besitzer, TDaten& daten, bool neuS) {
  TNeuForm dlg(besitzer);
  if (!neuS) {
    dlg.TexteSetzen(daten.Name, daten.Zeit, daten.Veranstalter);
    dlg.SetTurnierLogo(daten.TurnierLogoDateiname, daten.TurnierLogoFormat, daten.TurnierLogoDaten);
  }
  if (dlg.ShowModal() != wxID_OK) return false;
  daten.Name = dlg.Name();
  daten.Zeit = dlg.Zeitraum();
  daten.Veranstalter = dlg.Veranstalter();
  daten.SetTurnierLogo(dlg.TurnierLogoDateiname(), dlg.TurnierLogoFormat(), dlg.TurnierLogoDaten());
  daten.SpeichernS = true;
  return true;
}

namespace {

TStammdatenErgebnis Nachbereiten(TStammdatenErgebnis e, TDaten& daten, TSpielplan& plan) {
  // The addresses are compared because plan may be the tournament's own schedule, which then needs
  // no copying. Other results leave daten.Spielplan alone.
  if (e == TStammdatenErgebnis::UebernommenSpieleGeloescht && &plan != &daten.Spielplan) daten.Spielplan.Assign(plan);
  return e;
}

}  // namespace

TStammdatenErgebnis HallenBearbeiten(wxWindow* besitzer, TDaten& daten, TSpielplan* arbeitsplan) {
  TSpielplan& plan = arbeitsplan ? *arbeitsplan : daten.Spielplan;
  THallenForm fenster(besitzer);
  fenster.Hallen.Assign(daten.Hallen);
  // Passes on arbeitsplan itself, which may be nullptr, and not the resolved plan.
  fenster.IdQuelleSetzen(&daten, arbeitsplan);
  if (fenster.ShowModal() != wxID_OK) return TStammdatenErgebnis::Unveraendert;
  return Nachbereiten(HallenUebernehmen(daten, fenster.Hallen, plan), daten, plan);
}

TStammdatenErgebnis MannschaftenBearbeiten(wxWindow* besitzer, TDaten& daten, TSpielplan* arbeitsplan) {
  TSpielplan& plan = arbeitsplan ? *arbeitsplan : daten.Spielplan;
  TMannschaftenForm fenster(besitzer);
  // The list and the id source must both be set before ShowModal, since the window edits its own
  // copy.
  fenster.Mannschaften.Assign(daten.Mannschaften);
  fenster.IdQuelleSetzen(&daten, arbeitsplan);
  if (fenster.ShowModal() != wxID_OK) return TStammdatenErgebnis::Unveraendert;
  return Nachbereiten(MannschaftenUebernehmen(daten, fenster.Mannschaften, plan), daten, plan);
}
