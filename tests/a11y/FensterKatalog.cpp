// Shows one window of the program by name so that the accessibility walker can read it:
//   ov_fensterkatalog <Name>      ov_fensterkatalog --list
#include "tests/a11y/FensterKatalog.h"

#include <cstdio>
#include <map>

namespace {

std::map<std::string, TFensterBauer>& Katalog() {
  static std::map<std::string, TFensterBauer> k;
  return k;
}

class TKatalogApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc < 2) {
      std::fprintf(stderr, "usage: ov_fensterkatalog <Name> | --list\n");
      return false;
    }
    const std::string name = argv[1].ToStdString();
    if (name == "--list") {
      for (const auto& [n, b] : Katalog()) std::printf("%s\n", n.c_str());
      return false;
    }
    const auto it = Katalog().find(name);
    if (it == Katalog().end()) {
      std::fprintf(stderr, "unknown window: %s\n", name.c_str());
      return false;
    }
    wxWindow* w = it->second();
    if (!w) return false;
    w->Show();
    w->Raise();
    return true;
  }
};

}  // namespace

TKatalogEintrag::TKatalogEintrag(const std::string& name, TFensterBauer bauer) {
  Katalog()[name] = std::move(bauer);
}

wxIMPLEMENT_APP(TKatalogApp);
