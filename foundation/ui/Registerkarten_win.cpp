#include <wx/notebook.h>

#include "foundation/ui/Registerkarten.h"

// The native tab control opens a further row only when one cannot hold the tabs.
long RegisterkartenStil(const wxFont&, const std::vector<wxString>&, int) { return wxNB_MULTILINE; }

// The tabs stand on top, in rows; their captions are upright.
void RegisterkartenAufrichten(wxNotebook*) {}
