#pragma once
// The rules of the font and colour dialog without a window: the table of the 17 colours the user can
// choose from, the dialog's texts with their German defaults, the check of a typed font size and
// the texts spoken for its fields.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Schrift.h"

struct TColorName {
  int Index = 0;
  uint32_t Color = 0;  // 0x00BBGGRR
  std::string Name;
};
using TColorNameDynArray = std::vector<TColorName>;
using TBackFontDlgColorNames = std::array<std::string, 17>;

// The German names of the 17 colours, in table order.
const TBackFontDlgColorNames& DeutscheFarbNamen();

class TColors {
 public:
  // Names and suffix from the German defaults, or as given.
  TColors();
  TColors(const TBackFontDlgColorNames& aColorNames, const std::string& aBackgroundSuffix);

  int Count() const { return static_cast<int>(FList.size()); }
  // Every name in table order, each followed by the background suffix when isBackground.
  void FillStringList(std::vector<std::string>& sl, bool isBackground) const;
  // The first entry of exactly that colour value.
  bool FindColor(uint32_t color, TColorName& colorName) const;
  // The first entry of that name without regard to case; false for a blank name.
  bool FindName(const std::string& name, TColorName& colorName) const;
  // The entry, or entry 0 for an index outside the table.
  const TColorName& Get(int index) const;
  const TColorName& operator[](int index) const { return Get(index); }
  const std::string& BackgroundSuffix() const { return FBackgroundSuffix; }

 private:
  std::string FBackgroundSuffix;
  TColorNameDynArray FList;
};

// The dialog's texts; the field names are the language keys (section "BackFontDlg", the colour
// names in section "BackFontColors" under the keys "0" to "16"). An empty field means its default.
struct TBackFontDlgTexts {
  std::string WindowCaption, FontColumnCaption, FontSizeCaption, BoldCaption, PreviewText, OkCaption,
      CancelCaption, InsertCaption, CopyCaption, SelectAllCaption, BackgroundSuffix, EqualColorsQuestion,
      TolkFontName, TolkFontColor, TolkFontSize, TolkBackColor;
  TBackFontDlgColorNames ColorNames;
};

// The German defaults.
const TBackFontDlgTexts& BackFontDlgDeutsch();
// The German defaults, each replaced by the active language's text where it has one.
void BackFontDlgTexteLaden(TBackFontDlgTexts& texts);
// Every empty field takes its German default.
TBackFontDlgTexts BackFontDlgTexteVervollstaendigt(const TBackFontDlgTexts& texts);

constexpr int kSchriftgroesseMin = 5;
constexpr int kSchriftgroesseMax = 35;

// True when the size text is a whole number from 5 to 35 (OK is enabled only then).
bool SchriftgroesseGueltig(const std::string& text);
// The size the up-down takes when the size edit is left: the typed number limited to 5..35, 5 when
// the text is no number.
int SchriftgroesseAusText(const std::string& text);

// The spoken texts of the dialog's fields (the translation checked against its German default).
std::string TolkFontNameText(const TBackFontDlgTexts& texts, const std::string& eintrag);
std::string TolkFontColorText(const TBackFontDlgTexts& texts, const std::string& eintrag);
std::string TolkFontSizeText(const TBackFontDlgTexts& texts, const std::string& groesse);
std::string TolkBackColorText(const TBackFontDlgTexts& texts, const std::string& eintrag);
// The size label with the range filled in.
std::string FontSizeCaptionText(const TBackFontDlgTexts& texts);
// A name for a field from a spoken text: the text without value, without the ": " before it.
std::string FeldnameAusTolkText(const std::string& tolkText);

// The chosen font: a copy of the passed-in font with the chosen face (kept when empty), size, bold
// or no style at all, and colour.
TSchrift NeueSchrift(const TSchrift& alt, const std::string& name, int groesse, bool fett, uint32_t farbe);
