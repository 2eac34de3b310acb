#pragma once
// A label's Alt letter moves the focus to the control after it, in every window of the program.
// GTK and Windows do this themselves. Wine's dialog manager instead asks the window that holds the
// label to move the focus (WM_NEXTDLGCTL), as a dialog of the system would; wx's windows and panels
// are no such dialogs and let the request pass. On Windows the program answers it as a dialog
// would. The dialog manager also looks for a letter only among the controls of the innermost panel
// that holds the focus (a tab's page); the letters of the window's other controls (the buttons
// below the tabs) are found by the program. The window base calls this for every window; it acts
// once per thread.
void BeschriftungsTastenEinrichten();
