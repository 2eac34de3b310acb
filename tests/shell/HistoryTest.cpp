/*
 * Checks the list of recently used files: order, duplicates and length limit, its numbered keys in
 * an INI section, and the menu captions made from it.
 */
#include <gtest/gtest.h>

#include "foundation/IniDatei.h"
#include "shell/BasisHistory.h"

TEST(History, HinzufuegenOhneGrossKleinUndMaximum) {
  THistoryList h;
  h.SetMaxLen(9);
  for (const char* s : {"/c.ovq", "/B.ovq", "/a.ovq"}) h.AddString(s, true);
  // The entry is trimmed, replaces "/B.ovq" because true ignores case, and moves to the front in
  // its new spelling.
  h.AddString("  /b.OVQ ", true);
  EXPECT_EQ(h.Eintraege(), (std::vector<std::string>{"/b.OVQ", "/a.ovq", "/c.ovq"}));
  h.AddString("/A.ovq", false);  // exact comparison keeps /a.ovq
  EXPECT_EQ(h.Count(), 4);
  h.AddString("   ", true);
  EXPECT_EQ(h.Count(), 4);
  // Four entries plus ten make 14; the limit of 9 keeps the newest, f9 down to f1.
  for (int i = 0; i < 10; ++i) h.AddString("/f" + std::to_string(i), false);
  EXPECT_EQ(h.Count(), 9);
  EXPECT_EQ(h[0], "/f9");
  EXPECT_EQ(h[8], "/f1");
  h.SetMaxLen(0);
  EXPECT_EQ(h.MaxLen(), 9);
  h.SetMaxLen(2);
  EXPECT_EQ(h.Count(), 2);
}

TEST(History, SpeichernMitLoeschenUndLaden) {
  TIniDatei ini;
  ini.TextLaden("[H]\nHistory1=1\nHistory2=2\nHistory3=3\nHistory4=4\nHistory6=6\nHistory7=7\n");
  THistoryList h;
  h.SetMaxLen(9);
  for (const char* s : {"z", "y", "x"}) h.AddString(s, false);
  h.InIniSchreiben(ini, "H", true);
  // Deleting runs on from History4 and ends at the missing History5, so History6 and History7
  // stay.
  EXPECT_EQ(ini.ReadSection("H"), (std::vector<std::string>{"History1", "History2", "History3", "History6", "History7"}));

  ini.TextLaden("[H]\nHistory1=a\nHistory2=b\nHistory3=a\nHistory12=fern\n");
  THistoryList l;
  l.SetMaxLen(9);
  l.LoadFromStream(ini, "H");
  // The second "a" is dropped as a duplicate, and History12 lies beyond the limit of 9.
  EXPECT_EQ(l.Eintraege(), (std::vector<std::string>{"a", "b"}));
}

TEST(History, MenuBeschriftung) {
  THistoryMenuList h;
  h.AddString("/Turniere/Herbst & Winter.ovq", false);
  EXPECT_EQ(h.MenuCaption(0), "&1 /Turniere/Herbst & Winter.ovq");
  h.ShowFullPath = false;
  h.EscapeAmpersand = true;
  EXPECT_EQ(h.MenuCaption(0), "&1 Herbst && Winter.ovq");
  EXPECT_EQ(h.MenuCaption(1), "");
  // A path ending in a delimiter has no file name to show, so the full path appears.
  h.AddString("/Turniere/", false);
  EXPECT_EQ(h.AnzeigeText(0), "/Turniere/");
}
