#pragma once
// Small helpers the demo scenes share: joined texts for their log lines and placed UI rects.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::demo {

inline std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view sep) {
  std::u16string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::u16string(sep) : u"") + parts[i];
  return out;
}

inline engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 position,
                                   engine::Vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace zuvo::demo
