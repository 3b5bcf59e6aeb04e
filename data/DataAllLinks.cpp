/*
 * Seeds the link dictionary from a fixed name list and resets the willPlay flag in its entries.
 */
#include "data/DataAllLinks.h"

#include "data/AllConst.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {

void DataAllLinks::NewDict() {
  for (std::u16string_view name : AllConst::ShowList_LinkConfig) {
    if (!allLinks.Add(std::u16string(name), MyLink{}))
      engine::Log::Warning("[DataAllLinks] link " + engine::ToUtf8(name) + " is there already");
  }
}

void DataAllLinks::ResetWillPlayData() {
  // Overwrites each flag, so an earlier true elsewhere is lost.
  for (auto& [name, link] : allLinks.MutableEntries()) link.willPlay = name == u"小猫游戏";
}

}  // namespace zuvo
