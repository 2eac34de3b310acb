#include "updater/zip/ArchivLeserWx.h"

#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace {
// The archive as the toolkit's stream over a file the updater opened itself (never by its name
// again, which another program could have pointed elsewhere meanwhile).
class TDateiStrom : public wxInputStream {
 public:
  explicit TDateiStrom(dateizugriff::TLeseDatei& datei) : F(datei), FLaenge(datei.Groesse()) { F.Positionieren(0); }
  wxFileOffset GetLength() const override { return FLaenge; }
  bool IsSeekable() const override { return true; }

 protected:
  size_t OnSysRead(void* puffer, size_t anzahl) override {
    try {
      const std::size_t n = F.Lesen(static_cast<char*>(puffer), anzahl);
      FPos += static_cast<wxFileOffset>(n);
      if (n == 0) m_lasterror = wxSTREAM_EOF;
      return n;
    } catch (const std::exception&) {
      m_lasterror = wxSTREAM_READ_ERROR;
      return 0;
    }
  }
  wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode modus) override {
    const wxFileOffset ziel = modus == wxFromStart ? pos : modus == wxFromCurrent ? FPos + pos : FLaenge + pos;
    if (ziel < 0) return wxInvalidOffset;
    try {
      F.Positionieren(static_cast<uint64_t>(ziel));
    } catch (const std::exception&) {
      return wxInvalidOffset;
    }
    FPos = ziel;
    return FPos;
  }
  wxFileOffset OnSysTell() const override { return FPos; }

 private:
  dateizugriff::TLeseDatei& F;
  wxFileOffset FLaenge;
  wxFileOffset FPos = 0;
};
}  // namespace

void TArchivLeserWx::Entpacken(dateizugriff::TLeseDatei& quelle, const std::string& archiv,
                               const std::vector<TArchivEintrag>& liste, const TArchivSchreiber& schreiber) {
  wxLogNull keineMeldungen;  // errors are reported by the caller, never in a dialog of the toolkit
  TDateiStrom datei(quelle);
  // Names were checked as UTF-8 when the list was read.
  wxZipInputStream zip(datei, wxConvUTF8);
  std::vector<char> puffer(1 << 16);
  std::size_t index = 0;
  while (true) {
    std::unique_ptr<wxZipEntry> eintrag(zip.GetNextEntry());
    if (!eintrag) break;
    if (index >= liste.size()) throw ArchivBeschaedigt(archiv);
    const TArchivEintrag& erwartet = liste[index];
    // The toolkit tidies names; for a name that passed our rules tidying only drops the final "/".
    const std::string name(eintrag->GetInternalName().utf8_str());
    const std::string soll(wxZipEntry::GetInternalName(wxString::FromUTF8(erwartet.Name), wxPATH_UNIX).utf8_str());
    if (name != soll || eintrag->IsDir() != (erwartet.Art == TArchivEintragArt::Ordner)) throw ArchivBeschaedigt(archiv);
    if (!eintrag->IsDir()) {
      if (!zip.OpenEntry(*eintrag)) throw ArchivBeschaedigt(archiv);
      while (true) {
        zip.Read(puffer.data(), puffer.size());
        const std::size_t n = zip.LastRead();
        if (n > 0) schreiber(index, puffer.data(), n);
        if (zip.Eof()) break;
        if (n == 0 || !zip.IsOk()) throw ArchivBeschaedigt(archiv);
      }
      // The end of an entry is where its checksum is compared.
      if (zip.GetLastError() == wxSTREAM_READ_ERROR) throw ArchivBeschaedigt(archiv);
    }
    ++index;
  }
  if (zip.GetLastError() == wxSTREAM_READ_ERROR || index != liste.size()) throw ArchivBeschaedigt(archiv);
}
