/*
 * Fits a tap box to a given length and, when tapped, has the current study scene show and play a
 * tip.
 */
#include "study/ClickObjForTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

void ClickObjForTip::AdjustCollider(int length) {
  auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!box) box = gameObject()->AddComponent<engine::BoxCollider2D>();
  if (!box) return;
  const float n = static_cast<float>(length);
  // Half the height equals the offset, so the box stands on the object's origin: length 3 spans y
  // 0 to 6.
  box->size = {2, 2 * n};
  box->offset = {0, n};
}

void ClickObjForTip::OnTap() {
  engine::Log::Info("click");
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) {
    engine::Log::Warning("[ClickObjForTip] 无场景组件: tip dropped");
    return;
  }
  scene->ShowAndPlayTip(u"loop");
}

}  // namespace zuvo
