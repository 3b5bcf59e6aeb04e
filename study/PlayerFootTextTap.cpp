/*
 * Keeps a trigger box as large as the label's sprite background and passes a tap on to the current
 * study scene component.
 */
#include "study/PlayerFootTextTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

void PlayerFootTextTap::Register() {
  engine::ComponentType::Register<PlayerFootTextTap>("PlayerFootTextTap");
}

void PlayerFootTextTap::Awake() {
  // A box already on the label is kept with its own trigger flag; only an added one is made a
  // trigger here.
  if (!gameObject()->GetComponent<engine::BoxCollider2D>()) {
    auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
  }
  FitBox();
}

void PlayerFootTextTap::LateUpdate() { FitBox(); }

void PlayerFootTextTap::FitBox() {
  auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  auto* back = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!box || !back) return;
  // Written only on a difference, so a label whose size holds still does not set the collider
  // every late frame.
  if (box->size.x != back->size.x || box->size.y != back->size.y) box->size = back->size;
}

void PlayerFootTextTap::OnTap() {
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) {
    engine::Log::Warning("[PlayerFootTextTap] 无场景组件: tap dropped");
    return;
  }
  scene->OnClickPlayerFootText();
}

}  // namespace zuvo
