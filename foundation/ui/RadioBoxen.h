#pragma once
// Radio boxes as a keyboard and screen-reader user expects them, also on GTK: the arrow keys choose
// the item they move to (wx on GTK only moves the focus there and leaves the choice to the space
// bar), and the box's caption names only the box itself (wx on GTK also makes it the label of the
// control created after the box). The window base sets up every radio box of a window when it is
// first shown; calling it again for a box does nothing.
class wxRadioBox;

void RadioBoxEinrichten(wxRadioBox* box);
