#pragma once
// A dialog with a report list of five halls under its label, and an OK button.
#include <wx/wx.h>

#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/ReportListe.h"

class TListenDialog : public TBasisDialog {
 public:
  TListenDialog() : TBasisDialog(nullptr, "Hallen", 0) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "&Hallen"), 0, wxALL, 4);
    FListe = new TReportListe(this);
    FListe->SpalteHinzufuegen("Name", 150, 1);
    FListe->SpalteHinzufuegen("Nutzung", 100, 2);
    FListe->SpalteHinzufuegen("Finale", 0, 3);  // hidden
    for (int i = 0; i < 5; ++i) FListe->ZeileHinzufuegen({wxString::Format("Halle %d", i + 1), "Herren"}, 100 + i);
    sizer->Add(FListe, 1, wxEXPAND | wxALL, 4);
    FKnopf = new wxButton(this, wxID_OK, "O&K");
    sizer->Add(FKnopf, 0, wxALL, 4);
    SetSizer(sizer);
    SetSize(500, 400);
  }
  TReportListe* FListe;
  wxButton* FKnopf;
};

