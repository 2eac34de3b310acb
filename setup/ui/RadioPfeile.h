#pragma once
// Arrow keys in a radio box choose the item they move to, as on Windows and in GTK's own radio
// groups; wx on GTK only moves the focus there and leaves the choice to the space bar.
class wxRadioBox;

void RadioPfeileWaehlen(wxRadioBox* box);
