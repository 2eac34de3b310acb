#pragma once
// A read-only single-line edit that shows a value: the user reaches it with the Tab key and the
// screen reader reads it there, on every platform (wx on Windows would leave a read-only line off
// the Tab key's way, GTK stops there).
#include <wx/textctrl.h>

class TAnzeigeFeld : public wxTextCtrl {
 public:
  TAnzeigeFeld(wxWindow* eltern, wxWindowID id, const wxString& text = wxEmptyString, long stil = 0)
      : wxTextCtrl(eltern, id, text, wxDefaultPosition, wxDefaultSize, stil | wxTE_READONLY) {}

  bool AcceptsFocusFromKeyboard() const override { return wxControl::AcceptsFocusFromKeyboard(); }
};
