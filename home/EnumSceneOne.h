/*
 * Gives the home page's events fixed numbers and turns a number back into its name through a table
 * indexed by that number, so the enumeration and the table have to change together.
 */
#pragma once
// The events the classical home page's pieces report to its controller (FlowLineStartScene).
#include <string_view>

namespace zuvo {

// The values run from 0 to 13 without a gap because NameOf uses them as indexes. A new event needs
// its name at the same place in the table and a higher bound in the check.
enum class EnumSceneOne {
  CheckDialogueQueue = 0,
  CheckDialogueQueue_Finish = 1,
  OnClickBtnSwitchInterface = 2,
  OnTriggerMiddleLine = 3,
  OnTriggerEnterAnim = 4,
  OnTriggerExitAnim = 5,
  OnTriggerLighthouse = 6,
  OnTriggerEnterOracle = 7,
  OnTriggerExitOracle = 8,
  OnPointDownBg = 9,
  OnPointDropBg = 10,
  LighthouseDown = 11,
  LighthouseUp = 12,
  OnClickVerticalPoetryTitle = 13,
};

// The member's name; empty for a value outside the enumeration.
inline std::u16string_view NameOf(EnumSceneOne e) {
  static constexpr std::u16string_view kNames[] = {u"CheckDialogueQueue",
                                                   u"CheckDialogueQueue_Finish",
                                                   u"OnClickBtnSwitchInterface",
                                                   u"OnTriggerMiddleLine",
                                                   u"OnTriggerEnterAnim",
                                                   u"OnTriggerExitAnim",
                                                   u"OnTriggerLighthouse",
                                                   u"OnTriggerEnterOracle",
                                                   u"OnTriggerExitOracle",
                                                   u"OnPointDownBg",
                                                   u"OnPointDropBg",
                                                   u"LighthouseDown",
                                                   u"LighthouseUp",
                                                   u"OnClickVerticalPoetryTitle"};
  const int i = static_cast<int>(e);
  // Value 2 gives OnClickBtnSwitchInterface; 14 or -1 gives an empty view instead of a read
  // outside the table.
  return i >= 0 && i < 14 ? kNames[i] : std::u16string_view();
}

}  // namespace zuvo
