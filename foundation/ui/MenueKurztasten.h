#pragma once
// Shortcuts shown in menus follow the program's language ("Strg+N" in German), as the status line
// names them (KurztastenText). A menu item carries its shortcut after a tab; wx reads it from there
// as the item's accelerator, Windows shows that text as it stands, and GTK draws the shortcut
// itself from the key it was given.
#include <wx/menu.h>

#include <string>

// Teaches wx and GTK the current language's key names: wx then reads a shortcut written in the
// language ("Strg+S", "Entf") as the key it names, and GTK draws Ctrl, Shift and Alt with the
// language's names. Cheap when nothing changed; MenueEintrag calls it itself.
void KurztastenSpracheAnwenden();

// The label of a menu item with its shortcut in the language: "&Speichern\tStrg+S" for kurz
// "Ctrl+S" (written as the program writes shortcuts). Where GTK would name the key itself in the
// system's language instead of the program's ("Entf", "Bild auf"), GTK gets the label with the
// shortcut in brackets, "&Entfernen (Entf)", and no accelerator: the window handles those keys.
wxString MenueEintrag(const wxString& text, const std::string& kurz);

// The language's key names for every menu of the bar; call it after a language was loaded.
void MenueKurztastenSprache(wxMenuBar* leiste);
