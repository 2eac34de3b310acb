// Aktualo: brings the Ordvane installation up to date.
#include <wx/wx.h>

namespace {

class TAktualoApp : public wxApp {
 public:
  bool OnInit() override {
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Aktualo");
    rahmen->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(TAktualoApp);
