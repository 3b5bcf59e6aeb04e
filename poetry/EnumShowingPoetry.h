#pragma once
// The poetry screen driver's steps (FlowLineShowingPoetry::OnCall). A link's step opens it; the
// step after it (`_Finish`) closes it and goes on to the next link.
#include <string_view>

namespace zuvo {

enum class EnumShowingPoetry {
  Init = 0,
  OnClickBtnPrevious = 1,
  OnClickBtnNext = 2,
  PicturePoetry = 3,
  PicturePoetry_Finish = 4,
  ConnectingLines = 5,
  ConnectingLines_Finish = 6,
  ReadingPoetry = 7,
  ReadingPoetry_Finish = 8,
  PickAndDrag = 9,
  PickAndDrag_Finish_TheLastPoint = 10,
};

// The member's name; empty for a value outside the enumeration.
inline std::u16string_view NameOf(EnumShowingPoetry e) {
  switch (e) {
    case EnumShowingPoetry::Init: return u"Init";
    case EnumShowingPoetry::OnClickBtnPrevious: return u"OnClickBtnPrevious";
    case EnumShowingPoetry::OnClickBtnNext: return u"OnClickBtnNext";
    case EnumShowingPoetry::PicturePoetry: return u"PicturePoetry";
    case EnumShowingPoetry::PicturePoetry_Finish: return u"PicturePoetry_Finish";
    case EnumShowingPoetry::ConnectingLines: return u"ConnectingLines";
    case EnumShowingPoetry::ConnectingLines_Finish: return u"ConnectingLines_Finish";
    case EnumShowingPoetry::ReadingPoetry: return u"ReadingPoetry";
    case EnumShowingPoetry::ReadingPoetry_Finish: return u"ReadingPoetry_Finish";
    case EnumShowingPoetry::PickAndDrag: return u"PickAndDrag";
    case EnumShowingPoetry::PickAndDrag_Finish_TheLastPoint:
      return u"PickAndDrag_Finish_TheLastPoint";
  }
  return {};
}

}  // namespace zuvo
