#pragma once
// Whether the updater runs with raised rights. Such an updater never writes into a folder that the
// user's other programs can change: it downloads into a fresh work folder ".aktualo_{GUID}" inside
// the installation folder, made with an access list of its own that admits only the system and
// administrators, so that no process of the user can open it from its first moment on.
bool MitErhoehtenRechten();
