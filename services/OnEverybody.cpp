#include "services/OnEverybody.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Image.h"
#include "services/CommWithBigToucher.h"

namespace zuvo {

void OnEverybody::Describe(engine::FieldList<OnEverybody>& f) {
  DescribeEverybody(f);
}

void OnEverybody::OnEnable() {
  engine::GameObject* g = gameObject();
  if (!g->GetComponent<CommWithBigToucher>()) g->AddComponent<CommWithBigToucher>();
  // A press on the piece falls through to the catcher beneath, which then receives the drag.
  if (auto* image = g->GetComponent<engine::Image>()) image->raycastTarget = false;
}

}  // namespace zuvo
