#pragma once
// Platform services without a window: folders, starting programs, the atomic file replace.
// One implementation per platform (Plattform_linux.cpp, Plattform_win.cpp), chosen by the build.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Path delimiter of the platform ('\\' on Windows, '/' elsewhere).
char PfadTrenner();
// Path with one trailing delimiter added when it has none (empty stays empty).
std::string MitTrenner(const std::string& pfad);

// Full path of the running program file and its folder (with trailing delimiter).
std::string ProgrammPfad();
std::string ProgrammOrdner();
// Folder for the program's settings: APPDATA where it is set; on Linux else $XDG_CONFIG_HOME or
// ~/.config. With trailing delimiter; empty when none can be found.
std::string AnwendungsdatenOrdner();
// The user's documents folder with trailing delimiter, or empty.
std::string DokumenteOrdner();

// Shell special folders by their Windows numbers; the ones the program uses.
enum : int { CSIDL_PERSONAL_NR = 0x0005, CSIDL_APPDATA_NR = 0x001A, CSIDL_PROGRAMS_NR = 0x0002 };
// Path of a special folder with trailing delimiter, or empty.
std::string GetSpecialFolderPath(int folderId);
// The temporary folder for the program's own work, with trailing delimiter; on Linux a folder private
// to the user (mode 0700). Empty when none is available.
std::string GetTempDirectory();
std::string GetProgramFilesDir();
bool IsWindows64Bit();

// Top-level windows of the desktop, on Windows. Elsewhere none is found or brought forward (the
// program's own single instance has its own channel there).
using TFensterHandle = std::uintptr_t;  // 0 = none
// The first top-level window from the top whose caption (up to 260 characters) ends with text: the
// first occurrence of text in the caption stands at its end. An empty caption never matches.
TFensterHandle FensterMitTitelende(const std::string& text);
// Brings a top-level window to the front, restoring it when minimised; true when it is in front.
bool FensterNachVorne(TFensterHandle fenster);

// Values under a key of the Windows registry. There is no registry on other systems: there every
// read and write fails, so callers behave as for a key that cannot be opened.
enum class TRegistryWurzel { CurrentUser, LocalMachine };
// False when the key or the value is missing or the value has another type.
bool RegistryZahlLesen(TRegistryWurzel wurzel, const std::string& schluessel, const std::string& name, uint32_t& wert);
bool RegistryTextLesen(TRegistryWurzel wurzel, const std::string& schluessel, const std::string& name,
                       std::string& wert);
// The key is created when missing; false when it cannot be opened or the value not written.
bool RegistryZahlSchreiben(TRegistryWurzel wurzel, const std::string& schluessel, const std::string& name,
                           uint32_t wert);
bool RegistryTextSchreiben(TRegistryWurzel wurzel, const std::string& schluessel, const std::string& name,
                           const std::string& wert);

// Text in double quotes (inner quotes doubled) when it contains a blank, else unchanged.
std::string QuoteIfBlank(const std::string& text);

// Starts a program and waits for it. Programs are never looked up through PATH or the current
// folder: an empty program means the file's associated program. While waiting, warten() is called
// about every 25 ms so a window can keep processing its events. A time-out of UINT32_MAX waits
// without limit; a program still running at the time-out is left running.
bool StartProgramAndWait(const std::string& dateiName, int& resultCode, const std::string& programm,
                         const std::vector<std::string>& parameter, const std::string& ordner, bool versteckt,
                         uint32_t timeoutMs, const std::function<void()>& warten = {});
// Starts a program without waiting; arguments are passed as a list, never as one joined string.
bool ProgrammStarten(const std::string& programm, const std::vector<std::string>& parameter,
                     const std::string& ordner = "");
// Opens a file or address with its associated program; false when no program took it.
bool DateiOeffnen(const std::string& dateiOderAdresse);
// Opens a text file in the platform's text editor; with warten, returns when the editor ended.
bool OpenInTextEditor(const std::string& dateiName, bool warten, const std::function<void()>& warteSchritt = {});
// Stand-in for the programs of the desktop that the calls above would open for a file or an address
// (browser, mail program, text editor, a file's associated program); tests set it so that nothing
// opens for real. While set, DateiOeffnen, OpenInTextEditor and StartProgramAndWait without a
// program call it with the file or address and return its answer.
using TAussenProgrammErsatz = std::function<bool(const std::string& dateiOderAdresse)>;
void AussenProgrammErsatzSetzen(TAussenProgrammErsatz ersatz);
const TAussenProgrammErsatz& AussenProgrammErsatz();

// Writes the bytes to a temporary file in the target's folder (created new), flushes it to disk and
// moves it over the target. On failure the target is unchanged, the temporary file removed, and the
// reason is in fehler.
bool DateiSicherSchreiben(const std::string& ziel, const std::string& daten, std::string& fehler);
// The same for a text given as a start and lines, each line followed by zeilenEnde, written without
// joining them into one copy first.
bool DateiSicherSchreiben(const std::string& ziel, const std::string& anfang, const std::vector<std::string>& zeilen,
                          const std::string& zeilenEnde, std::string& fehler);
// The replace step of a safe write: moves a finished temporary file over the target in one step
// (an existing target, also a link, is replaced as a whole, never written through) and makes the
// move last on the disk. On failure both files are left as they are and the reason is in fehler.
bool DateiErsetzen(const std::string& temp, const std::string& ziel, std::string& fehler);
// Reads a whole file; false (with the reason) when it cannot be read or is larger than maxBytes.
bool DateiLesen(const std::string& pfad, std::string& daten, std::string& fehler,
                std::uintmax_t maxBytes = UINTMAX_MAX);

// Process id of the running program.
int64_t ProzessId();
