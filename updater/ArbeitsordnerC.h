#pragma once
// Whether the updater runs with raised rights. Such an updater never writes into a folder that the
// user's other programs can change: it downloads into a fresh work folder ".aktualo_{GUID}" inside
// the installation folder, which only administrators can write, from the first byte on.
bool MitErhoehtenRechten();
