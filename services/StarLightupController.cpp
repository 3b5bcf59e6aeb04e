/*
 * Lights a box's stars once. LightUpBox finds the controller inside the box and calls LightUp, and
 * Start calls it too; _lit lets just the first of these calls through. The object's name, read as
 * a number, picks the one sprite that all its stars share.
 */
#include "services/StarLightupController.h"

#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"

namespace zuvo {

void StarLightupController::Describe(engine::FieldList<StarLightupController>& f) {
  f.Field("stars", &StarLightupController::stars)
      .Field("StarSprites", &StarLightupController::StarSprites);
}

void StarLightupController::LightUpBox(engine::GameObject* box) {
  if (!box) return;
  if (auto* c = box->GetComponentInChildren<StarLightupController>(true)) c->LightUp();
}

void StarLightupController::LightUp() {
  if (_lit) return;
  _lit = true;
  for (auto& star : stars)
    if (engine::GameObject* g = star.Get()) g->SetActive(true);
  int n = HZuvoExtension::Zuvo_ToInt_Maybe_0(gameObject()->Name());
  // A name outside the range ends here, when the stars are already switched on but have no new
  // sprite and no trigger yet.
  if (n < 1 || n > static_cast<int>(StarSprites.size())) {
    engine::Log::Error("[StarLightupController] " + engine::ToUtf8(gameObject()->Name()) +
                       " is no star count from 1 to " + std::to_string(StarSprites.size()));
    return;
  }
  // Names count from 1 and the list from 0: the name "3" takes StarSprites[2].
  std::shared_ptr<engine::Sprite> sprite = StarSprites[static_cast<size_t>(n - 1)];
  for (auto& star : stars) {
    engine::GameObject* g = star.Get();
    if (!g) continue;
    if (auto* ps = g->GetComponentInChildren<engine::ParticleSystem>(true))
      ps->renderer.sprite = sprite;
    if (auto* animator = g->GetComponent<engine::Animator>()) animator->SetTrigger("LightUp");
    if (auto* image = g->GetComponent<engine::Image>()) image->SetSprite(sprite);
  }
}

}  // namespace zuvo
