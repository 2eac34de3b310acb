#pragma once
// A folder whose files cannot be written or replaced while the lock is held: on Linux its
// permissions (and for root, who passes them, a file size limit of zero for the process); on
// Windows each file in it held open without sharing, so that no write or replace reaches it.
#include <memory>
#include <string>

namespace fenstertest {

class TSchreibsperre {
 public:
  explicit TSchreibsperre(const std::string& ordner);
  ~TSchreibsperre();
  TSchreibsperre(const TSchreibsperre&) = delete;
  TSchreibsperre& operator=(const TSchreibsperre&) = delete;

 private:
  struct TDaten;
  std::unique_ptr<TDaten> F;
};

}  // namespace fenstertest
