// The colour table, the texts and the field rules of the font and colour dialog.
#include <gtest/gtest.h>

#include "foundation/AktSchriftC.h"
#include "foundation/BackFontDlgC.h"
#include "foundation/SpracheC.h"
#include "tests/fakes/TempOrdner.h"

// Pins the table at 17 entries, indexes 0 to 16, and reads it by index, by colour value and by
// name. A failed search is reported by the return value, while an index outside the table still
// yields an entry.
TEST(Farben, TabelleSuchenUndListen) {
  TColors farben;
  ASSERT_EQ(farben.Count(), 17);
  EXPECT_EQ(farben[5].Name, "Himmelblau");
  EXPECT_EQ(farben[5].Color, RgbZuFarbe({166, 202, 240}));
  EXPECT_EQ(farben[16].Color, RgbZuFarbe({128, 0, 0}));
  EXPECT_EQ(farben.Get(17).Name, "Schwarz");  // outside the table: entry 0
  EXPECT_EQ(farben.Get(-1).Index, 0);

  TColorName gefunden;
  ASSERT_TRUE(farben.FindColor(RgbZuFarbe({255, 255, 255}), gefunden));
  EXPECT_EQ(gefunden.Index, 1);
  EXPECT_FALSE(farben.FindColor(SystemfarbeFensterText, gefunden));  // a system colour is none of them
  // The search by name ignores case, also for the umlaut: the name in capitals finds entry 9.
  ASSERT_TRUE(farben.FindName("GELBGRÜN", gefunden));
  EXPECT_EQ(gefunden.Index, 9);
  EXPECT_FALSE(farben.FindName("  ", gefunden));
  EXPECT_FALSE(farben.FindName("Türkis", gefunden));

  // The old entry shows that the list is replaced and not extended: 17 lines are expected, not 18.
  std::vector<std::string> liste{"alt"};
  farben.FillStringList(liste, true);
  ASSERT_EQ(liste.size(), 17u);
  EXPECT_EQ(liste[1], "Weiß (Hintergrund)");
  farben.FillStringList(liste, false);
  EXPECT_EQ(liste[1], "Weiß");
}

TEST(BackFontTexte, SpracheUndLeereFelder) {
  TTempOrdner ordner;
  SprachBasisOrdnerSetzen(ordner.Pfad().string());
  // The file translates only a few texts, so that the rest must come from the German ones. The key
  // 1 in the colour section is the index into ColorNames, which leaves entry 0 as "Schwarz".
  ordner.Schreiben("Sprachen/en/Ordvane.lng",
                   "[Language]\r\nCode=en\r\nName=English\r\nFileVersion=1\r\n[BackFontDlg]\r\nTolkFontSize=Size %s\r\n"
                   "BoldCaption=&Bold\r\n[BackFontColors]\r\n1=White\r\n");
  ASSERT_TRUE(SpracheLaden("en"));
  TBackFontDlgTexts texte;
  BackFontDlgTexteLaden(texte);
  EXPECT_EQ(texte.BoldCaption, "&Bold");
  EXPECT_EQ(texte.ColorNames[1], "White");
  EXPECT_EQ(texte.ColorNames[0], "Schwarz");
  EXPECT_EQ(texte.WindowCaption, "Schrifteinstellungen");
  // A translation whose placeholders do not fit falls back to the German text.
  EXPECT_EQ(TolkFontSizeText(texte, "12"), "Schriftgröße (5 bis 35): 12");
  // Language and base folder outlive this test's objects, so both are set back here; the checks
  // below also expect German texts.
  SpracheLaden("de");
  SprachBasisOrdnerSetzen("");

  // Only one field is filled: completing the texts must keep it and give the empty ones their
  // German text.
  TBackFontDlgTexts teilweise;
  teilweise.OkCaption = "&Ja";
  const TBackFontDlgTexts voll = BackFontDlgTexteVervollstaendigt(teilweise);
  EXPECT_EQ(voll.OkCaption, "&Ja");
  EXPECT_EQ(voll.BackgroundSuffix, " (Hintergrund)");
  EXPECT_EQ(voll.ColorNames[16], "Braun");
  EXPECT_EQ(FontSizeCaptionText(voll), "Schrift&größe (5-35):");
  EXPECT_EQ(TolkFontColorText(voll, "*Schwarz"), "Schriftfarbe: *Schwarz");
  EXPECT_EQ(TolkFontNameText(voll, "100% %s"), "Schriftart: 100% %s");  // a font name is never a format
  // With an empty value only the label part remains, and the field name is recovered from it
  // without the colon.
  EXPECT_EQ(FeldnameAusTolkText(TolkBackColorText(voll, "")), "Hintergrundfarbe");
}

TEST(BackFontFelder, GroesseUndNeueSchrift) {
  struct TFall {
    const char* Text;
    bool Gueltig;
    // The size expected even for invalid text, since SchriftgroesseAusText gives a usable number
    // in each case here.
    int Groesse;
  };
  // The limits 5 and 35 are valid themselves. 4 and 36 lie just outside and are moved to the
  // nearest limit; empty text and "1x" are no numbers and give the lower limit 5.
  for (const TFall f : {TFall{"5", true, 5}, TFall{"35", true, 35}, TFall{"4", false, 5}, TFall{"36", false, 35},
                        TFall{"", false, 5}, TFall{"1x", false, 5}, TFall{"12", true, 12}}) {
    EXPECT_EQ(SchriftgroesseGueltig(f.Text), f.Gueltig) << f.Text;
    EXPECT_EQ(SchriftgroesseAusText(f.Text), f.Groesse) << f.Text;
  }
  TSchrift alt;
  alt.Name = "Verdana";
  alt.Kursiv = alt.Unterstrichen = true;
  alt.Zeichensatz = 238;
  // Italic and underline are set in the old font and must be gone in the new one, while the
  // character set 238 is carried over. Size and bold come from the arguments.
  const TSchrift neu = NeueSchrift(alt, "", 20, true, RgbZuFarbe({255, 255, 0}));
  EXPECT_EQ(neu.Name, "Verdana");  // no face chosen: kept
  EXPECT_EQ(neu.Groesse, 20);
  EXPECT_TRUE(neu.Fett);
  EXPECT_FALSE(neu.Kursiv || neu.Unterstrichen || neu.Durchgestrichen);
  EXPECT_EQ(neu.Zeichensatz, 238);
  EXPECT_EQ(NeueSchrift(alt, "Arial", 9, false, 0).Name, "Arial");
}
