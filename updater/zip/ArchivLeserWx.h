#pragma once
// The ZIP reader of the updater over the toolkit's ZIP stream.
#include "updater/ArchivC.h"

class TArchivLeserWx : public IArchivLeser {
 public:
  void Entpacken(dateizugriff::TLeseDatei& datei, const std::string& archiv, const std::vector<TArchivEintrag>& liste,
                 const TArchivSchreiber& schreiber) override;
};
