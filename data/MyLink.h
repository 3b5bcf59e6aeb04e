#pragma once
// One study link of the lesson: the lesson driver finds it by currentLinkEnum and asks
// hasItsOwnMusic; willPlay is an authoring flag and nickname is not read.
#include <optional>
#include <string>

#include "data/ContentReader.h"
#include "data/EnumGeneral.h"
#include "engine/core/Utf.h"

namespace zuvo {

template <>
struct ContentEnumNames<EnumGeneral> {
  static std::optional<EnumGeneral> Of(std::string_view name) {
    return EnumGeneralFromName(engine::ToUtf16(name));
  }
};

struct MyLink {
  bool willPlay = false;
  EnumGeneral currentLinkEnum{};
  bool hasItsOwnMusic = false;
  std::u16string nickname;

  void Describe(ContentReader& r) {
    r.Field("willPlay", willPlay)
        .Field("currentLinkEnum", currentLinkEnum)
        .Field("hasItsOwnMusic", hasItsOwnMusic)
        .Field("nickname", nickname);
  }
};

}  // namespace zuvo
