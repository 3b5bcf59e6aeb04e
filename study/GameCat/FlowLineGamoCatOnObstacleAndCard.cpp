/*
 * Handles a mover from its creation to its return to the pool. Awake hands it to the current game
 * page, if there is one. Update compares this frame's visibility with _isVisible and acts on the
 * change: coming into view marks it, going out gives it to the spawner it hangs under. The first
 * contact turns a falling body into a fixed trigger.
 */
#include "study/GameCat/FlowLineGamoCatOnObstacleAndCard.h"

#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"

namespace zuvo {

void FlowLineGamoCatOnObstacleAndCard::Describe(
    engine::FieldList<FlowLineGamoCatOnObstacleAndCard>& f) {
  f.Field("_speed", &FlowLineGamoCatOnObstacleAndCard::_speed);
}

void FlowLineGamoCatOnObstacleAndCard::Awake() {
  _collider2D.Reset(GetComponent<engine::Collider2D>());
  if (FlowLineGameCat::HasInstance())
    if (FlowLineGameCatMono* game = FlowLineGameCat::Instance().myMono.Get()) {
      game->AddPipe(this);
      // A mover made while a card is shown waits with the others.
      if (game->_isPlaying) _speed = 0;
    }
}

void FlowLineGamoCatOnObstacleAndCard::Update() {
  engine::Collider2D* c = _collider2D.Get();
  if (c) {
    const engine::Bounds2D b = c->Bounds();
    // The box is a centre and half sizes; 0.5 makes it one unit deep.
    const bool seen =
        HZuvoExtension::Zuvo_IsVisible({{b.center.x, b.center.y, gameObject()->Position().z},
                                        {b.Extents().x, b.Extents().y, 0.5f}});
    if (seen && !_isVisible) {
      _isVisible = true;
      if (gameObject()->CompareTag(u"Card"))
        engine::Log::Info(u"[FlowLineGamoCatOnObstacleAndCard] 卡片进入画面 " + gameObject()->Name());
    } else if (!seen && _isVisible) {
      // A mover still waiting outside the view never gets here, since it must have been seen
      // first.
      _isVisible = false;
      engine::GameObject* parent = gameObject()->Parent();
      if (auto* spawner = parent ? parent->GetComponent<FlowLineGameCatObstacleGenerator>() : nullptr) {
        spawner->AddPool(gameObject());
        return;
      }
    }
  }
  const engine::Vec3 at = gameObject()->Position();
  // At speed 6 a frame of 0.02 s moves it 0.12 to the left.
  gameObject()->SetPosition({at.x - _speed * engine::Engine::Current().Time().DeltaTime(), at.y, at.z});
}

void FlowLineGamoCatOnObstacleAndCard::OnCollisionEnter2D(engine::Collision2D&) {
  // An obstacle falls until it first meets something, then stands upright and lets the cat
  // through (stepping on it is found by the cat's own cast).
  auto* body = GetComponent<engine::Rigidbody2D>();
  // The body is static after the first contact, so later ones stop here.
  if (!body || body->BodyType() != engine::RigidbodyType2D::Dynamic) return;
  // Fixed first, because a trigger would no longer hold a falling body up.
  body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::Collider2D* c = _collider2D.Get()) c->isTrigger = true;
  const engine::Vec3 e = gameObject()->LocalEulerAngles();
  gameObject()->SetLocalEulerAngles({e.x, e.y, 0});
}

}  // namespace zuvo
