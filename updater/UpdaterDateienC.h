#pragma once
// The updater's file and text-file utilities: the text type of a file written by another program,
// reading it as text, comparing files by content and replacing an installed file through a
// temporary copy moved over it in one step.
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "foundation/TextdateiC.h"

// Text types as the writer numbers them (ttAnsi .. ttUtf8Bom); 0 for a missing or unreadable file.
enum : uint8_t { ttUnbekannt = 0 };

// Block size for reading, comparing and copying.
constexpr std::size_t kDateiBlock = 65536;

// Returns true to go on, false to stop.
using TWeiterFn = std::function<bool()>;
// Total bytes and bytes done.
using TFortschrittFn = std::function<void(int64_t gesamt, int64_t erledigt)>;

// State of the strict UTF-8 check between two bytes.
struct TUtf8Zustand {
  int Rest = 0;               // continuation bytes still expected
  char32_t Wert = 0;          // code point so far
  char32_t Minimum = 0;       // smallest value the sequence may encode
  bool NichtAscii = false;    // a sequence of more than one byte was started
};
// One step of the strict check: refuses overlong forms, surrogates and code points above U+10FFFF.
bool Utf8ByteGueltig(uint8_t byte, TUtf8Zustand& zustand);
// The stream from its position on is valid UTF-8 with no sequence left open at its end.
bool IstUtf8Datei(std::istream& strom, bool& nichtAsciiGesehen);
bool HatNichtAsciiByte(std::string_view bytes);

// The text type of a file from its first 64 KiB (and, for non-ASCII bytes, the whole file).
uint8_t FileTextType(const std::string& datei);
// The file's text (UTF-8, line breaks as in the file). Throws an EUpdater error when the file
// cannot be read.
std::string TextdateiLesen(const std::string& datei, uint8_t& textTyp);
std::string TextdateiLesen(const std::string& datei);
// The same for a file's bytes read already.
std::string TextAusBytes(const std::string& bytes);
// The file's bytes (a leading UTF-8 mark dropped) as UTF-8 when they are valid UTF-8, else as ANSI.
std::string TextdateiLesenUtf8Ansi(const std::string& datei);

// Size in bytes; −1 when missing or not a file.
int64_t DateiGroesse(const std::string& datei);
// Last-write time as local day count (links followed); 0 when unreadable.
double DateiDatum(const std::string& datei);
// Sets the last-write time from a local day count at the two-second resolution of the DOS
// date-time format (years 1980 to 2107); true when it was set.
bool DateiDatumSetzen(const std::string& datei, double zeit);
// An item of the file's version resource (0 CompanyName .. 8 SpecialBuild), or empty.
std::string VersionsInfo(const std::string& datei, int item);

// The files have the same content. Errors while opening or reading are raised (EUpdater).
bool DateienVergleichen(const std::string& datei1, const std::string& datei2, const TWeiterFn& weiter = {});
// Copies the source over the target through ".upd_{GUID}.tmp" in the target's folder, moved over
// the target in one step. The target is either the old file or the complete new one; a target
// that is a link is replaced by the file. False with the reason in fehler.
bool DateiSicherKopieren(const std::string& quelle, const std::string& ziel, std::string& fehler,
                         const TFortschrittFn& fortschritt = {}, const TWeiterFn& weiter = {});

// Clears the file's read-only state before it is replaced (never follows a link); true when the
// file is missing or writable now.
bool DateiAttributeLoeschen(const std::string& datei);

// "\"" + text + "\"".
std::string InAnfuehrungszeichen(const std::string& text);
// b ÷ (c ÷ a); 0 when a ≤ 0, b = 0 or c = 0.
double AnteilBerechnen(double a, double b, double c);

// A local day count at the two-second resolution of the DOS date-time format as Unix seconds;
// false outside the years 1980 to 2107.
bool DosZeitInUnix(double zeit, int64_t& sekunden);

// The platform's side of these utilities (UpdaterDateien_linux.cpp, UpdaterDateien_win.cpp).
namespace dateizugriff {
// An open file descriptor (Linux) or HANDLE (Windows) handed over to one of the classes below.
struct THandle {
  std::intptr_t Wert;
};

// A file opened for reading while others may not write it.
class TLeseDatei {
 public:
  explicit TLeseDatei(const std::string& pfad);  // throws EFOpenError
  explicit TLeseDatei(THandle h) : FHandle(h.Wert) {}
  ~TLeseDatei();
  TLeseDatei(const TLeseDatei&) = delete;
  TLeseDatei& operator=(const TLeseDatei&) = delete;
  int64_t Groesse();                                  // throws EOSError
  std::size_t Lesen(char* puffer, std::size_t anzahl);  // 0 at the end; throws EReadError
  // Moves the reading position to that byte from the start; throws EOSError.
  void Positionieren(uint64_t position);

 private:
  std::intptr_t FHandle;
};

// A new file that only we write: created exclusively, never through an existing name or link.
class TNeueDatei {
 public:
  explicit TNeueDatei(const std::string& pfad);  // throws EOSError
  explicit TNeueDatei(THandle h) : FHandle(h.Wert) {}
  ~TNeueDatei();
  TNeueDatei(const TNeueDatei&) = delete;
  TNeueDatei& operator=(const TNeueDatei&) = delete;
  void Schreiben(const char* daten, std::size_t anzahl);  // throws EOSError
  // Starts writing the file's data to the disk without waiting, so that a later flush of many
  // files finds most of them written already (nothing where the platform has no such call).
  void SchreibenAnstossen();
  // Flushes the file to the disk and closes it; throws EOSError.
  void SichernUndSchliessen();
  // Closes the file without waiting for the disk (a download only staged for the installation).
  void Schliessen();
  // Sets the last-write time (DosZeitInUnix) through the open file; false when it failed.
  bool DatumSetzen(double zeit);
  // The permissions the new file takes where the platform has them: those of the target it
  // replaces, else of the source, always writable by the owner.
  void RechteUebernehmen(const std::string& quelle, const std::string& ziel);
  // The given permission bits where the platform has them, always writable by the owner.
  void RechteSetzen(unsigned modus);
  bool Offen() const;

 private:
  std::intptr_t FHandle;
};

// A file one process at a time may hold for reading and appending: a second holder is refused
// while the first keeps it open (on Linux an exclusive lock, on Windows no sharing).
class TExklusiveDatei {
 public:
  explicit TExklusiveDatei(THandle h) : FHandle(h.Wert) {}
  ~TExklusiveDatei();
  TExklusiveDatei(const TExklusiveDatei&) = delete;
  TExklusiveDatei& operator=(const TExklusiveDatei&) = delete;
  // The whole content from its start; throws EReadError.
  std::string AllesLesen();
  // Appends the bytes at the end and makes them durable before it returns; throws EOSError.
  void Anhaengen(const std::string& daten);

 private:
  std::intptr_t FHandle;
};

// A new GUID in its usual text form with braces; false when none can be made.
bool NeueGuid(std::string& text);
// Clears a read-only attribute the target has where the platform needs that for the move;
// alteAttribute keep what to restore. True when something was cleared.
bool SchreibschutzAufheben(const std::string& ziel, uint32_t& alteAttribute);
void AttributeWiederherstellen(const std::string& ziel, uint32_t alteAttribute);
// The named string of the file's version resource in its first language; empty when it has none.
std::string VersionsEintrag(const std::string& datei, const std::string& name);
}  // namespace dateizugriff
