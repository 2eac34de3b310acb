#pragma once
// A fresh temporary folder for one test, removed afterwards.
#include <filesystem>
#include <string>

class TTempOrdner {
 public:
  TTempOrdner();
  ~TTempOrdner();
  const std::filesystem::path& Pfad() const { return FPfad; }
  std::string Datei(const std::string& name) const { return (FPfad / name).string(); }
  // Writes bytes into a file below the folder (folders created as needed); returns its path.
  std::string Schreiben(const std::string& name, const std::string& inhalt) const;
  static std::string Lesen(const std::string& pfad);

 private:
  std::filesystem::path FPfad;
};
