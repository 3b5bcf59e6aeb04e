#pragma once
// Card types in scene and template files: by name ("DisplayHint"), as the flow files write them,
// or by number.
#include <string>

#include "engine/core/ComponentType.h"
#include "pinyin/CardType.h"

namespace engine {

template <>
struct FieldTraits<zuvo::pinyin::CardType> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::CardType& out, RefContext&) {
    if (j.is_number_integer()) {
      const int v = j.get<int>();
      if (v < 0 || v >= zuvo::pinyin::kCardTypeCount) return false;
      out = static_cast<zuvo::pinyin::CardType>(v);
      return true;
    }
    return j.is_string() && zuvo::pinyin::ParseCardType(j.get<std::string>(), out);
  }
  static nlohmann::json Write(const zuvo::pinyin::CardType& v) {
    return zuvo::pinyin::CardTypeName(v);
  }
  static void Remap(zuvo::pinyin::CardType&, RefContext&) {}
};

}  // namespace engine
