#pragma once
// A fresh temporary folder for one test, removed afterwards.
#include <filesystem>
#include <string>

class TTempOrdner {
 public:
  TTempOrdner();
  ~TTempOrdner();
  const std::filesystem::path& Pfad() const { return FPfad; }
  // Paths in and out are UTF-8.
  std::string Datei(const std::string& name) const;
  // Writes bytes into a file below the folder (folders created as needed); returns its path.
  std::string Schreiben(const std::string& name, const std::string& inhalt) const;
  static std::string Lesen(const std::string& pfad);

 private:
  std::filesystem::path FPfad;
};

// Makes a symbolic link at link to ziel (a folder link when ziel is a folder); false when this system
// cannot make one (Wine answers success without making it, the tests then skip what needs a link).
bool VerknuepfungAnlegen(const std::string& ziel, const std::string& link);
inline constexpr const char* kKeineVerknuepfung =
    "this system cannot make symbolic links (Wine lacks them); the case needs one";
