/*
 * Eases the object towards its leader by a fraction of the remaining x and y distance on each
 * update, so the pace follows the frame rate.
 */
#include "services/GameZuCiOnEverySentenceChild.h"

#include "engine/core/GameObject.h"

namespace zuvo {

void GameZuCiOnEverySentenceChild::Describe(engine::FieldList<GameZuCiOnEverySentenceChild>& f) {
  f.Field("Leader", &GameZuCiOnEverySentenceChild::Leader)
      .Field("_speed", &GameZuCiOnEverySentenceChild::_speed)
      .Field("_interval", &GameZuCiOnEverySentenceChild::_interval);
}

void GameZuCiOnEverySentenceChild::Update() {
  engine::GameObject* leader = Leader.Get();
  if (!leader || leader->IsDestroyPending()) {
    if (engine::GameObject* parent = gameObject()->Parent()) parent->SetActive(false);
    return;
  }
  engine::Vec3 p = gameObject()->Position();
  engine::Vec3 l = leader->Position();
  // It rests in x where _interval cancels the pull: 0.05 + 0.08 * (-0.625) = 0, so 0.625 right of
  // the leader.
  gameObject()->SetPosition(
      {p.x + _interval + _speed * (l.x - p.x), p.y + _speed * (l.y - p.y), _speed * (l.z - p.z)});
}

}  // namespace zuvo
