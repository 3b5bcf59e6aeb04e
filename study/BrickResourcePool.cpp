/*
 * Sorts whatever enters its trigger by tag: brick groups are destroyed or queued in `bricksPool`,
 * and bridges are passed to their spawner. HasOne and GetOne both purge dead Refs before looking
 * at the queue, so neither depends on the other being called first.
 */
#include "study/BrickResourcePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "study/Block.h"
#include "study/GroundSpawner.h"

namespace zuvo {

void BrickResourcePool::Describe(engine::FieldList<BrickResourcePool>& f) {
  f.Field("mainCamera", &BrickResourcePool::mainCamera)
      .Field("edgeMargin", &BrickResourcePool::edgeMargin)
      .Field("followCamera", &BrickResourcePool::followCamera);
}

void BrickResourcePool::Register() {
  engine::ComponentType::Register<BrickResourcePool>("BrickResourcePool");
}

void BrickResourcePool::LateUpdate() {
  if (followCamera) FollowCamera();
}

void BrickResourcePool::FollowCamera() {
  engine::Camera* camera = mainCamera.Get();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec3 c = camera->gameObject()->Position();
  engine::Vec3 at = gameObject()->Position();
  // Orthographic size times aspect is half the view's width: a camera at x 10 with size 5 and
  // aspect 2 has its left edge at 0, which puts the box at -5.5 with the default margin.
  at.x = c.x - camera->OrthographicSize() * camera->Aspect() - edgeMargin;
  at.y = c.y;
  gameObject()->SetPosition(at);
}

void BrickResourcePool::OnTriggerEnter2D(engine::Collider2D& other) { Take(other); }

void BrickResourcePool::Take(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (g->CompareTag(u"Brick")) {
    engine::GameObject* group = g->Parent();
    if (!group) return;
    // The marks match anywhere in the group's name, while the brick's own name must equal "00"
    // exactly.
    const std::u16string& name = group->Name();
    // A link brick is never a group to reuse, whatever holds it.
    if (name.find(kBrokenMark) != std::u16string::npos ||
        name.find(kLinkMark) != std::u16string::npos || g->Name() == kLinkMark) {
      engine::Destroy(group);
    } else if (group->ActiveSelf()) {
      // Only an active group is queued. Its first brick to arrive deactivates it, so a second
      // brick of the same group cannot queue it twice.
      bricksPool.emplace_back(group);
      group->SetActive(false);
    }
  } else if (g->CompareTag(u"Bridge")) {
    if (auto* spawner = g->GetComponentInParent<GroundSpawner>(true)) spawner->RecycleChild();
  }
}

void BrickResourcePool::DropDestroyed() {
  std::erase_if(bricksPool, [](const engine::Ref<engine::GameObject>& r) {
    return !r || r->IsDestroyPending();
  });
}

bool BrickResourcePool::HasOne() {
  DropDestroyed();
  return !bricksPool.empty();
}

engine::GameObject* BrickResourcePool::GetOne() {
  DropDestroyed();
  if (bricksPool.empty()) {
    engine::Log::Warning("[BrickResourcePool] GetOne with no group waiting");
    return nullptr;
  }
  engine::GameObject* group = bricksPool.front().Get();
  // Counts are drawn again before the group is handed out; activating and placing it is left to
  // the caller.
  for (Block* block : group->GetComponentsInChildren<Block>(true)) block->ShuffleArrowCount();
  bricksPool.erase(bricksPool.begin());
  return group;
}

}  // namespace zuvo
