#pragma once
// A title object and the content objects that belong under it (the bag keeps one per tab and
// reaches an entry by its object name). Serialised in a component's fields as
//     {"nodeName": "...", "title": {"ref": id}, "contents": [{"ref": id}, ...]}
// The objects are held by Ref: a destroyed entry reads as absent.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

struct TitleAndContent {
  std::u16string nodeName;
  engine::Ref<engine::GameObject> title;
  std::vector<engine::Ref<engine::GameObject>> contents;

  // The live content object named `name`, or null.
  engine::GameObject* Content(std::u16string_view name) const {
    for (const auto& c : contents)
      if (engine::GameObject* g = c.Get(); g && g->Name() == name) return g;
    return nullptr;
  }
};

}  // namespace zuvo

namespace engine {

template <>
struct FieldTraits<zuvo::TitleAndContent> {
  static bool Read(const nlohmann::json& j, zuvo::TitleAndContent& out, RefContext& ctx) {
    if (!j.is_object()) return false;
    if (j.contains("nodeName") &&
        !FieldTraits<std::u16string>::Read(j["nodeName"], out.nodeName, ctx))
      return false;
    if (j.contains("title") && !FieldTraits<Ref<GameObject>>::Read(j["title"], out.title, ctx))
      return false;
    if (j.contains("contents") &&
        !FieldTraits<std::vector<Ref<GameObject>>>::Read(j["contents"], out.contents, ctx))
      return false;
    return true;
  }
  static nlohmann::json Write(const zuvo::TitleAndContent& v) {
    return {{"nodeName", FieldTraits<std::u16string>::Write(v.nodeName)},
            {"title", FieldTraits<Ref<GameObject>>::Write(v.title)},
            {"contents", FieldTraits<std::vector<Ref<GameObject>>>::Write(v.contents)}};
  }
  static void Remap(zuvo::TitleAndContent& v, RefContext& ctx) {
    FieldTraits<Ref<GameObject>>::Remap(v.title, ctx);
    FieldTraits<std::vector<Ref<GameObject>>>::Remap(v.contents, ctx);
  }
};

}  // namespace engine
