/*
 * Handles one drag as three callbacks that share _home: the pick stores it, the drag moves the
 * piece, and the drop either aligns the piece with the slot or puts it back at _home.
 */
#include "app/DragPieceDemo.h"

#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

void DragPieceDemo::Describe(engine::FieldList<DragPieceDemo>& f) {
  DescribeEverybody(f);
  f.Field("slot", &DragPieceDemo::slot)
      .Field("snapDistance", &DragPieceDemo::snapDistance)
      .Field("inclusive", &DragPieceDemo::inclusive);
}

void DragPieceDemo::Awake() {
  if (inclusive) Inclusive();
}

void DragPieceDemo::OnPickMe() {
  // Read again at each pick, so a piece lifted out of its slot and dropped far away returns to the
  // slot.
  _home = gameObject()->Position();
  engine::Log::Info("[DragPieceDemo] 拿起 " + engine::ToUtf8(gameObject()->Name()));
}

void DragPieceDemo::OnDragMe() {
  HZuvoExtension::Zuvo_FollowMe(gameObject());
}

void DragPieceDemo::OnDropMe() {
  engine::GameObject* target = slot.Get();
  engine::Vec3 p = gameObject()->Position();
  // The limit itself still snaps: with the default 1, a piece exactly 1 away is taken. Without a
  // slot the piece goes home.
  if (target && engine::Vec3::Distance(p, target->Position()) <= snapDistance) {
    gameObject()->SetPosition(target->Position());
    engine::Log::Info("[DragPieceDemo] 吸附 " + engine::ToUtf8(gameObject()->Name()) + " → " +
                      engine::ToUtf8(target->Name()));
    return;
  }
  gameObject()->SetPosition(_home);
  engine::Log::Info("[DragPieceDemo] 放回 " + engine::ToUtf8(gameObject()->Name()));
}

}  // namespace zuvo
