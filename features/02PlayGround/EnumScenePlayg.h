#pragma once
// The steps the playground screen's controller (FlowLinePlayground) runs.
#include <string_view>

namespace zuvo {

enum class EnumScenePlayg {
  InitScene = 0,
  OnClickBtnBack = 1,
  OnClickGBJCard = 2,
  RudderDown = 3,
  RudderUp = 4,
  TurnClockwise = 5,
  TurnAntiClockwise = 6,
};

// The member's name; empty for a value outside the enumeration.
inline std::u16string_view NameOf(EnumScenePlayg e) {
  switch (e) {
    case EnumScenePlayg::InitScene:
      return u"InitScene";
    case EnumScenePlayg::OnClickBtnBack:
      return u"OnClickBtnBack";
    case EnumScenePlayg::OnClickGBJCard:
      return u"OnClickGBJCard";
    case EnumScenePlayg::RudderDown:
      return u"RudderDown";
    case EnumScenePlayg::RudderUp:
      return u"RudderUp";
    case EnumScenePlayg::TurnClockwise:
      return u"TurnClockwise";
    case EnumScenePlayg::TurnAntiClockwise:
      return u"TurnAntiClockwise";
  }
  return {};
}

}  // namespace zuvo
