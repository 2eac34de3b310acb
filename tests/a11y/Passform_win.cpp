#include <windows.h>
#include <commctrl.h>
#include <wx/notebook.h>

#include "tests/a11y/Passform.h"

// The tab control sizes each tab for its caption; a row of tabs longer than the control is cut at
// its right edge and gets arrows to scroll the rest into view.
std::vector<std::string> ReiterPruefen(wxNotebook* buch) {
  std::vector<std::string> befunde;
  const HWND hwnd = static_cast<HWND>(buch->GetHandle());
  RECT client;
  GetClientRect(hwnd, &client);
  for (size_t i = 0; i < buch->GetPageCount(); ++i) {
    RECT r;
    if (!SendMessageW(hwnd, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r))) continue;
    if (r.left < client.left || r.right > client.right)
      befunde.push_back("cut: tab \"" + buch->GetPageText(i).utf8_string() + "\" reaches to " + std::to_string(r.right) +
                        ", the tab row ends at " + std::to_string(client.right));
  }
  return befunde;
}

// A control's screen position is that of its client area, which lies inside its border: a bordered
// edit would seem moved right and down by its border's width. Its place in its parent is that of
// its outer edges (a spin control's with its edit).
wxRect AussenAufDemSchirm(wxWindow* control) {
  if (control->IsTopLevel() || !control->GetParent()) return control->GetScreenRect();
  return wxRect(control->GetParent()->ClientToScreen(control->GetPosition()), control->GetSize());
}
