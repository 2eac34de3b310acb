#pragma once
// Registry of the program's windows for the accessibility walk: each entry builds one window,
// filled with sample data, and shows it.
#include <wx/wx.h>

#include <functional>
#include <string>

using TFensterBauer = std::function<wxWindow*()>;

struct TKatalogEintrag {
  TKatalogEintrag(const std::string& name, TFensterBauer bauer);
};

#define OV_KATALOG_CAT2(a, b) a##b
#define OV_KATALOG_CAT(a, b) OV_KATALOG_CAT2(a, b)
// OV_FENSTER_KATALOG("Name") { return new SomeWindow(...); }
#define OV_FENSTER_KATALOG(name)                                       \
  static wxWindow* OV_KATALOG_CAT(KatalogBau_, __LINE__)();             \
  static TKatalogEintrag OV_KATALOG_CAT(gKatalog_, __LINE__)(name,     \
      &OV_KATALOG_CAT(KatalogBau_, __LINE__));                          \
  static wxWindow* OV_KATALOG_CAT(KatalogBau_, __LINE__)()
