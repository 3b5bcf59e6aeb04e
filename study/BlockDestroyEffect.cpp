/*
 * Start caches the piece's parts and launches it; Update passes each frame's time to Tick, which
 * counts down in the authored fields themselves, so their values are used up as the piece lives.
 * Once `timeToLive` runs out, alpha decays until the object, and perhaps its parent, is destroyed.
 */
#include "study/BlockDestroyEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {

void BlockDestroyEffect::Describe(engine::FieldList<BlockDestroyEffect>& f) {
  using E = BlockDestroyEffect;
  f.Field("forceMin", &E::forceMin)
      .Field("forceMax", &E::forceMax)
      .Field("timeToLive", &E::timeToLive)
      .Field("delayToCollision", &E::delayToCollision)
      .Field("alpha", &E::alpha)
      .Field("color", &E::color);
}

void BlockDestroyEffect::Register() {
  engine::ComponentType::Register<BlockDestroyEffect>("BlockDestroyEffect");
}

void BlockDestroyEffect::Start() {
  _body.Reset(GetComponent<engine::Rigidbody2D>());
  _collider.Reset(GetComponent<engine::Collider2D>());
  _sprite.Reset(GetComponent<engine::SpriteRenderer>());
  if (engine::Collider2D* c = _collider.Get()) c->SetEnabled(false);
  // The sprite's own tint replaces the authored `color`; the fade then writes it back with only
  // the alpha changed.
  if (engine::SpriteRenderer* s = _sprite.Get()) color = s->color;
  if (engine::Rigidbody2D* b = _body.Get()) {
    b->SetVelocity({engine::Random::Range(forceMin.x, forceMax.x),
                    engine::Random::Range(forceMin.y, forceMax.y)});
    b->AddTorque(static_cast<float>(engine::Random::Range(100, 1000)));
  }
}

void BlockDestroyEffect::Update() {
  Tick(engine::Engine::Current().Time().DeltaTime());
}

void BlockDestroyEffect::Tick(float dt) {
  if (_gone) return;
  timeToLive -= dt;
  delayToCollision -= dt;
  if (delayToCollision <= 0)
    if (engine::Collider2D* c = _collider.Get(); c && !c->Enabled()) c->SetEnabled(true);
  if (timeToLive > 0) return;
  // The fade counts frames, not seconds: from 1, alpha is about 0.051 after 58 frames and 0.049
  // after 59, which ends the piece.
  alpha += (0 - alpha) * 0.05f;
  if (engine::SpriteRenderer* s = _sprite.Get()) s->color = {color.r, color.g, color.b, alpha};
  if (alpha >= 0.05f) return;
  _gone = true;
  engine::GameObject* self = gameObject();
  engine::GameObject* holder = self->Parent();
  engine::Destroy(self);
  // A holder with components of its own is kept. Below, pieces already waiting for destruction do
  // not count as remaining.
  if (!holder || !holder->Components().empty() || holder->IsDestroyPending()) return;
  for (const auto& child : holder->Children())
    if (child.get() != self && !child->IsDestroyPending()) return;
  engine::Destroy(holder);
}

}  // namespace zuvo
