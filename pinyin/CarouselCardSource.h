#pragma once
// One entry of the lesson carousel's card list: a card template (a course path, "Prefabs/...")
// or a scene object of the same file. In content files a text is a template path and
// {"ref": id} an object; null leaves the entry unset.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace zuvo::pinyin {

struct CarouselCardSource {
  std::u16string prefab;
  engine::Ref<engine::GameObject> object;

  bool IsSet() const { return !prefab.empty() || object.Get(); }
};

}  // namespace zuvo::pinyin

namespace engine {
template <>
struct FieldTraits<zuvo::pinyin::CarouselCardSource> {
  static bool Read(const nlohmann::json& j, zuvo::pinyin::CarouselCardSource& out,
                   RefContext& ctx) {
    if (j.is_null()) return true;
    if (j.is_string()) return FieldTraits<std::u16string>::Read(j, out.prefab, ctx);
    return FieldTraits<Ref<GameObject>>::Read(j, out.object, ctx);
  }
  static nlohmann::json Write(const zuvo::pinyin::CarouselCardSource& v) {
    if (!v.prefab.empty()) return FieldTraits<std::u16string>::Write(v.prefab);
    return FieldTraits<Ref<GameObject>>::Write(v.object);
  }
  static void Remap(zuvo::pinyin::CarouselCardSource& v, RefContext& ctx) {
    FieldTraits<Ref<GameObject>>::Remap(v.object, ctx);
  }
};
}  // namespace engine
