/*
 * Looks the name up as an EnumGeneral value and stores it in HZuvo as the starting link; an
 * unknown name leaves the link already set untouched.
 */
#include "app/StudyStartLink.h"

#include <optional>

#include "core/HZuvo.h"
#include "data/EnumGeneral.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {

bool StudyStartLink::Set(const std::string& name) {
  const std::optional<EnumGeneral> link = EnumGeneralFromName(engine::ToUtf16(name));
  if (!link) {
    engine::Log::Error("[StudyStartLink] no lesson step named " + name);
    return false;
  }
  HZuvo::Me().SetStartingLinkForStudyScene(*link);
  engine::Log::Info("[StudyStartLink] the study scene starts at " + name);
  return true;
}

}  // namespace zuvo
