/*
 * Registers layout groups with LayoutRebuilder and gives them two shared answers: which children
 * take part and where aligned content starts.
 */
#include "engine/render/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Register(this, this);
}
void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unregister(this);
}

RectTransform* LayoutGroup::Rect() const {
  return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (rt && !LayoutRebuilder::IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  RectTransform* rt = Rect();
  float available = rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0;
  // Width 200, padding 10 on both sides and required 100 leave 80; centred content starts at 10 +
  // 40 = 50. Content too large gives a negative surplus.
  float surplus = available - (required + PaddingAlong(axis));
  return PaddingStart(axis) + surplus * Alignment(axis);
}

}  // namespace engine
