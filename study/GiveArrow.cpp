/*
 * Flies the pickup over a raised midpoint to its target and pays out the arrow on arrival.
 * Activation and touch both end in Fly, which fixes the target and leaves the turning and the
 * landing to the tween's callbacks. `_flight` is the state they share: it tells a touch whether a
 * flight is under way.
 */
#include "study/GiveArrow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "study/CharacterAttack.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LevelScoreBar.h"
#include "study/Player.h"

namespace zuvo {

void GiveArrow::Register() { engine::ComponentType::Register<GiveArrow>("GiveArrow"); }

void GiveArrow::FlightPath(engine::Vec3 from, engine::Vec3 to, engine::Vec3 out[3]) {
  out[0] = from;
  // From (0, 0) to (10, 2) the middle point is (5, 6): halfway at height 1, plus kArcHeight.
  out[1] = {(from.x + to.x) / 2, (from.y + to.y) / 2 + kArcHeight, (from.z + to.z) / 2};
  out[2] = to;
}

void GiveArrow::OnEnable() {
  Player* character = Player::Current();
  Fly(character ? character->GetComponent<CharacterAttack>() : nullptr);
}

void GiveArrow::OnDisable() { _flight.Kill(); }

void GiveArrow::OnTriggerEnter2D(engine::Collider2D& other) {
  // A touch matters when OnEnable found no character: Fly then returned without starting a flight.
  if (Flying()) return;
  engine::GameObject* g = other.gameObject();
  if (!g || !g->GetComponent<Player>()) return;
  if (auto* attack = g->GetComponent<CharacterAttack>()) Fly(attack);
}

void GiveArrow::Fly(CharacterAttack* to) {
  if (!to) return;
  engine::GameObject* self = gameObject();
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  engine::GameObject* button = scene ? scene->btnPlayerAttack.Get() : nullptr;
  // Worked out once at launch, so the flight does not follow a target that moves meanwhile.
  const engine::Vec3 target =
      button ? LevelScoreBar::WorldPointOnScreen(button) : to->gameObject()->Position();
  engine::Vec3 path[3];
  FlightPath(self->Position(), target, path);
  engine::Ref<CharacterAttack> receiver(to);
  engine::Ref<engine::GameObject> held(self);
  engine::Vec3 last = self->Position();
  _flight = engine::TweenPath(self, {path[1], path[2]}, kFlightSeconds, engine::PathType::CatmullRom)
                .SetLink(held)
                .OnUpdate([held, last]() mutable {
                  // Points along the way it goes.
                  engine::GameObject* g = held.Get();
                  if (!g) return;
                  const engine::Vec3 p = g->Position();
                  const float dx = p.x - last.x, dy = p.y - last.y;
                  // A step shorter than 0.001 units gives no dependable direction, so the last
                  // angle stays. A step of (1, 1) turns the arrow to 45 degrees.
                  if (dx * dx + dy * dy > 1e-6f)
                    g->SetRotationZ(std::atan2(dy, dx) * 180.f / std::numbers::pi_v<float>);
                  last = p;
                })
                .OnComplete([receiver, held] {
                  // The arrow is counted before the pickup is deactivated, since deactivating runs
                  // OnDisable, which kills this same tween.
                  if (CharacterAttack* a = receiver.Get()) a->ChangeArrowCount(1);
                  if (engine::GameObject* g = held.Get()) g->SetActive(false);
                });
}

}  // namespace zuvo
