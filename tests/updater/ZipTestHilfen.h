#pragma once
// Update archives made in the tests the way the server's are made: deflated by the toolkit.
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <string>
#include <utility>
#include <vector>

// Entries in order; a name ending in "/" is a folder entry.
inline std::string WxArchiv(const std::vector<std::pair<std::string, std::string>>& dateien) {
  wxMemoryOutputStream speicher;
  {
    wxZipOutputStream zip(speicher, -1, wxConvUTF8);
    for (const auto& [name, daten] : dateien) {
      if (!name.empty() && name.back() == '/') {
        zip.PutNextDirEntry(wxString::FromUTF8(name));
        continue;
      }
      zip.PutNextEntry(wxString::FromUTF8(name));
      zip.Write(daten.data(), daten.size());
    }
    zip.Close();
  }
  std::string r(speicher.GetLength(), '\0');
  speicher.CopyTo(r.data(), r.size());
  return r;
}
