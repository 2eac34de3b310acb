#pragma once
// The vocabulary of the match sheets (section "Protocols") and the print style sheet of the table
// protocol sheets. Texts are looked up anew at every call, so a language switch applies to the next
// document or menu built.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/HtmlDokumentC.h"

// The kind of match sheet.
enum TProtokollTyp : int { ptKomplett = 0, ptWurf = 1, ptOffiziell = 2, ptKompakt = 3 };
constexpr int ProtokollTypAnzahl = 4;

// One key per kind of sheet.
using TProtokollSchluessel = std::array<const char*, ProtokollTypAnzahl>;
inline constexpr TProtokollSchluessel ProtokollTitelKeys = {"TitleComplete", "TitleThrow", "TitleOfficial",
                                                            "TitleCompact"};
inline constexpr TProtokollSchluessel ProtokollDateiKeys = {"FileComplete", "FileThrow", "FileOfficial",
                                                            "FileCompact"};
inline constexpr TProtokollSchluessel ProtokollMenueKeys = {"MenuComplete", "MenuThrow", "MenuOfficial",
                                                            "MenuCompact"};
inline constexpr TProtokollSchluessel ProtokollVorabMenueKeys = {"PreComplete", "PreThrow", "PreOfficial",
                                                                 "PreCompact"};

struct TProtokollTextPaar {
  const char* Key;
  const char* Vorgabe;
};
// The key and German default of every match-sheet text.
const std::vector<TProtokollTextPaar>& ProtokollTexte();

// The text of a key of the table (compared as a whole, with case): the language file's text when it
// has one that is not blank, else the default. A key outside the table comes back unchanged; the
// language file is not asked for it.
std::string ProtokollText(const std::string& key);
// While one lives (the build of one document, on its thread), ProtokollText and ProtokollTextHtml
// answer each key with the text of its first lookup; nested ones each keep their own.
class TProtokollTextPuffer {
 public:
  TProtokollTextPuffer();
  ~TProtokollTextPuffer();
  TProtokollTextPuffer(const TProtokollTextPuffer&) = delete;
  TProtokollTextPuffer& operator=(const TProtokollTextPuffer&) = delete;
  // The text (or its escaped form) of the table's entry i.
  const std::string& Text(std::size_t i, bool html);
  // Another text of the document, known by the addresses of its key and default: with an active
  // buffer the first answer of holen is kept for the document, without one holen is asked.
  static std::string Gemerkt(const char* key, const char* vorgabe, std::string (*holen)(const char*, const char*));
  // A block of lines that is the same on every sheet of the document, known by its name: the lines
  // kept by BlockMerken, or nullptr when there are none or no buffer is active.
  static const TDokumentZeilen* Block(std::string_view name);
  // Keeps the block for the document; without an active buffer nothing is kept.
  static void BlockMerken(std::string_view name, TDokumentZeilen zeilen);

 private:
  TProtokollTextPuffer* FVorher;
  std::vector<std::string> FTexte;
  std::vector<bool> FDa;
  std::map<std::pair<const char*, const char*>, std::string> FWeitere;
  std::map<std::string, TDokumentZeilen, std::less<>> FBloecke;
};
// ProtokollText of the list's key for the kind of sheet (a kind outside 0..3 gives an empty text).
std::string ProtokollTextIndex(const TProtokollSchluessel& keys, int typ);
// The escaping of every document.
inline std::string HtmlEscape(const std::string& text) { return HtmlKodieren(text); }
std::string ProtokollTextHtml(const std::string& key);

// Appends the style lines of the table protocol sheets, one rule a line.
void ProtokollCss(TDokumentZeilen& zeilen);
