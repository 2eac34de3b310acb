#pragma once
// The user's font and colours on real controls: conversion between the stored values and wx, and
// the walk that a window's SchriftartZuweisen runs over its controls.
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/window.h>

#include "foundation/AktSchriftC.h"

// A stored colour value as wx colour; a system colour becomes the platform's colour of that index
// (an index the platform does not know gives black).
wxColour FarbeZuWx(uint32_t wert);
// A wx colour as plain stored value (0x00BBGGRR).
uint32_t WxZuFarbe(const wxColour& farbe);
// The font's name, size and style as wx font (the colour is not part of a wx font).
wxFont SchriftZuWx(const TSchrift& schrift);
// A wx font and a colour as stored font; the character set is kept from vorlage.
TSchrift WxZuSchrift(const wxFont& font, uint32_t farbe, const TSchrift& vorlage = TSchrift{});

// Applies font and background to every control below fenster: labels, edits, memos, list boxes,
// check boxes, choices and combo boxes, radio groups, spin controls, status bars and report lists
// take the background and the whole font with its colour (on Windows check boxes and radio items
// keep the system's text colour, so that they stay native controls); buttons take only the font's
// name, size and style; the window itself and its panels keep the platform's dialog colour but take
// the font, so that layouts measuring with their font measure in the user's font.
void SchriftUndFarbenAnwenden(wxWindow* fenster, const TSchrift& schrift, uint32_t hintergrund);
// The same for one control (with its children).
void SchriftUndFarbenAnwendenAuf(wxWindow* control, const TSchrift& schrift, uint32_t hintergrund);
