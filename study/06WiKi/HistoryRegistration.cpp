/*
 * Forwards to ChinaHistory, so callers need not include its header.
 */
#include "study/06WiKi/HistoryRegistration.h"

#include "study/06WiKi/ChinaHistory.h"

namespace zuvo {

void RegisterChinaHistory() {
  ChinaHistory::Register();
}

}  // namespace zuvo
