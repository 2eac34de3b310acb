#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/KurztastenText.h"
#include "foundation/OeffnenMeldung.h"
#include "foundation/SpracheC.h"
#include "tests/fakes/EnglischeTasten.h"

// Shortcut texts name the keys as the German language does; letters, digits and F keys stay.
TEST(KurztastenText, DeutscheTastennamen) {
  SpracheLaden("de");
  const std::pair<const char*, const char*> faelle[] = {
      {"Ctrl+N", "Strg+N"},           {"Ctrl+Shift+F4", "Strg+Umschalt+F4"}, {"Alt+Enter", "Alt+Eingabe"},
      {"Del", "Entf"},                {"ctrl+return", "Strg+Eingabe"},       {"Ctrl++", "Strg++"},
      {"F1", "F1"},                   {"", ""},
  };
  for (const auto& [kurz, text] : faelle) EXPECT_EQ(KurztastenText(kurz), text) << kurz;
}

// Every spelling of a key that the program or wx writes ("Delete", "Page Up" as wx writes the
// keys of its accelerators) reads in German, alone and after the modifiers.
TEST(KurztastenText, JedeSchreibweiseAufDeutsch) {
  SpracheLaden("de");
  for (const auto& [englisch, deutsch] : TastenNamen()) {
    for (const std::string& kurz : {englisch, "Ctrl+Shift+" + englisch, "Alt+" + englisch}) {
      const std::string text = KurztastenText(kurz);
      EXPECT_EQ(EnglischeTastennamen(text), std::vector<std::string>{}) << kurz << " -> " << text;
      EXPECT_NE(text.find(deutsch), std::string::npos) << kurz << " -> " << text;
    }
  }
  EXPECT_EQ(KurztastenText("Page Up"), "Bild auf");
  EXPECT_EQ(KurztastenText("Ctrl+Delete"), "Strg+Entf");
}

// The check that no German text names a key in English: the names nobody writes in German
// anywhere, the ones that are words or the same in German only within a shortcut.
TEST(EnglischeTastennamen, FindetTastenNichtWoerter) {
  const std::pair<const char*, std::vector<std::string>> faelle[] = {
      {"Einstellungen (Ctrl+1)", {"Ctrl"}},
      {"Halle S\xC3\xBC" "d (Ctrl+Shift+F2)", {"Ctrl", "Shift"}},
      {"&Entfernen\tDel", {"Del"}},
      {"Spiel l\xC3\xB6schen (Delete)", {"Delete"}},
      {"Alt+Enter \xC3\xB6" "ffnet", {"Enter"}},
      {"Zur\xC3\xBC" "ck (Back)", {"Back"}},
      {"Strg+PgUp, Strg+Page Down", {"PgUp", "Page Down"}},
      {"Nach oben (Up)", {"Up"}},
      {"Einstellungen (Strg+1)", {}},
      {"Halle Nord (Strg+Umschalt+F1)", {}},
      {"Enter oder \xC3\x84ndern im Kontextmen\xC3\xBC \xC3\xB6" "ffnet die Hallenverwaltung.", {}},
      {"Update verf\xC3\xBCgbar, Ende um 18:00, Tab (Tab), Esc, Alt+F4", {}},
      {"Deleted Controller Shifts Homepage", {}},
  };
  for (const auto& [text, namen] : faelle) EXPECT_EQ(EnglischeTastennamen(text), namen) << text;
}

// A target that could not be opened is named in the message; a mail names its recipient only.
TEST(OeffnenMeldung, NenntWasNichtGeoeffnetWurde) {
  SpracheLaden("de");
  EXPECT_EQ(OeffnenFehlerText("https://example.invalid/", TOeffnenArt::Adresse),
            "Die Adresse https://example.invalid/ konnte nicht geöffnet werden: Es ließ sich kein Browser starten.");
  EXPECT_EQ(OeffnenFehlerText("mailto:a@example.invalid?subject=Ordvane", TOeffnenArt::Mail),
            "Es ließ sich kein Mailprogramm starten. Bitte schreiben Sie selbst an a@example.invalid.");
  EXPECT_EQ(OeffnenFehlerText("/tmp/Hallen", TOeffnenArt::Ordner), "Der Ordner /tmp/Hallen konnte nicht geöffnet werden.");
  EXPECT_EQ(OeffnenFehlerText("/tmp/a.txt", TOeffnenArt::Datei), "Die Datei /tmp/a.txt konnte nicht geöffnet werden.");
}
