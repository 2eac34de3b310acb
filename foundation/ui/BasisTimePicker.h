#pragma once
// The time-of-day entry: a single-line edit showing "hh:nn " (or "hh:nn:ss ") with an up-down beside
// it. One field is always selected, so the screen reader reads the field being edited. The rules
// live in TTimePickerLogik; this control passes keys, clicks and focus to it and shows the result.
//
// Put it into a sizer with MitUpDown(), which holds the edit and its up-down side by side; a label
// created right before the picker names it. Values read with Zeit() are not limited to MinZeit..
// MaxZeit: callers limit them to what they accept.
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "foundation/TimePickerC.h"

class wxSizer;

class TTimePicker : public wxTextCtrl {
 public:
  explicit TTimePicker(wxWindow* eltern, wxWindowID id = wxID_ANY);
  ~TTimePicker() override;

  double Zeit();
  void ZeitSetzen(double zeit);
  int MarkiereNr() const { return FLogik.MarkiereNr(); }
  void MarkiereNrSetzen(int nr);
  bool SekundenAnzeigen() const { return FLogik.SekundenAnzeigen(); }
  void SekundenAnzeigenSetzen(bool an);
  double MinZeit() const { return FLogik.MinZeit; }
  double MaxZeit() const { return FLogik.MaxZeit; }
  void MinZeitSetzen(double zeit) { FLogik.MinZeit = zeit; }
  void MaxZeitSetzen(double zeit) { FLogik.MaxZeit = zeit; }
  void SetEditable(bool editable) override;

  // Places the picker: width includes the up-down; field 1 is marked afterwards.
  void Bounds(int top, int left, int breite);
  // Width of the edit and the up-down together.
  int GesamtBreite() const;
  // A sizer with the edit and its up-down side by side (made once; the caller's sizer owns it).
  wxSizer* MitUpDown();
  wxSpinButton* UpDown() const { return FUpDown.get(); }

 private:
  void Anzeigen();
  void Piepen(bool pieps);
  void TasteGedrueckt(wxKeyEvent& ereignis);
  void ZeichenEingegeben(wxKeyEvent& ereignis);
  void Schritt(int schritt);

  TTimePickerLogik FLogik;
  wxWeakRef<wxSpinButton> FUpDown;
  wxSizer* FSizer = nullptr;
};
