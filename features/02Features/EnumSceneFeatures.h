#pragma once
// The events the features screen's pages report to its controller (FlowLineFeaturesScene).
#include <string_view>

namespace zuvo {

enum class EnumSceneFeatures {
  OnClickBtnBack = 0,
  OnClickOracleCard = 1,
};

// The member's name; empty for a value outside the enumeration.
inline std::u16string_view NameOf(EnumSceneFeatures e) {
  switch (e) {
    case EnumSceneFeatures::OnClickBtnBack:
      return u"OnClickBtnBack";
    case EnumSceneFeatures::OnClickOracleCard:
      return u"OnClickOracleCard";
  }
  return {};
}

}  // namespace zuvo
