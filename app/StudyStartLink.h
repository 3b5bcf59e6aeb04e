#pragma once
// `zuvo --start-link NAME`: the study scene opens at the lesson step NAME (an EnumGeneral name,
// "MainLine_WhackAMole"), set as the screens that open a study scene at a link set it
// (HZuvo::SetStartingLinkForStudyScene) before the start scene loads. The scene's first run
// hands it to the lesson driver.
#include <string>

namespace zuvo {

class StudyStartLink {
 public:
  // False (logged) for a name that is no lesson step.
  static bool Set(const std::string& name);
};

}  // namespace zuvo
