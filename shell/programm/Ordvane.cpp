// Ordvane: the tournament manager.
#include <wx/wx.h>

namespace {

const char* const kProgrammTitel = "Ordvane V1.0.0 (Beta 3)";

class TOrdvaneApp : public wxApp {
 public:
  bool OnInit() override {
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(kProgrammTitel));
    rahmen->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(TOrdvaneApp);
