#pragma once
// The updater's errors. Log lines and messages name an error by its class, followed by its
// message ("EOSError: ..."), so each class carries the name the log shows.
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>

class EUpdater : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* Klasse() const { return "Exception"; }
};

// A call of the operating system failed; Code is errno or the Windows error number.
class EOSError : public EUpdater {
 public:
  EOSError(const std::string& text, int code) : EUpdater(text), Code(code) {}
  const char* Klasse() const override { return "EOSError"; }
  int Code;
};
// A file could not be opened for reading.
class EFOpenError : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EFOpenError"; }
};
// A file could not be created.
class EFCreateError : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EFCreateError"; }
};
// Reading an open file failed.
class EReadError : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EReadError"; }
};
// A text could not be decoded in the expected encoding.
class EEncodingError : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EEncodingError"; }
};
// The user or the flow stopped the work.
class EAbort : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EAbort"; }
};
// An HTTPS fetch failed; Wiederholbar tells whether it may be tried again.
class EUpdaterHttps : public EUpdater {
 public:
  EUpdaterHttps(const std::string& text, bool wiederholbar) : EUpdater(text), Wiederholbar(wiederholbar) {}
  const char* Klasse() const override { return "EUpdaterHttps"; }
  bool Wiederholbar;
};
// The time budget of an HTTPS fetch was used up.
class EUpdaterHttpZeitlimit : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EUpdaterHttpZeitlimit"; }
};

// The error of an operating-system call with the system's own description, in the updater's language.
EOSError OSFehler(int code);
// The error number of the last failed operating-system call (errno, GetLastError).
int LetzterOSFehlerCode();
// An error no later attempt can mend (a name too long or invalid, a missing folder, a full disk):
// a step that fails with it is not tried again.
bool DauerhafterFehler(int code);
// The system's error number of an error of the standard library's file functions (which may report
// it in the portable form), for DauerhafterFehler and OSFehlerBeschreibung.
int OSFehlerCode(const std::error_code& ec);
// The system's description of an error number (empty when it has none).
std::string OSFehlerBeschreibung(int code);

// The class name a log shows for any error: the updater's own classes by their name, errors of the
// file system as "EOSError", a lack of memory as "EOutOfMemory", anything else as "Exception".
std::string FehlerKlasse(const std::exception& e);
// "class: message" with the message trimmed.
std::string FehlerMitKlasse(const std::exception& e);
