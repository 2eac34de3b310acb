#pragma once
// A label's Alt letter moves the focus to the control after it, in every window of the program.
// GTK and Windows do this themselves. Wine's dialog manager instead asks the window that holds the
// label to move the focus (WM_NEXTDLGCTL), as a dialog of the system would; wx's windows and panels
// are no such dialogs and let the request pass. On Windows the program answers it as a dialog
// would. The window base calls this for every window; it acts once per thread.
void BeschriftungsTastenEinrichten();
