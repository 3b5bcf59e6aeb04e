/*
 * Start lists the children and records the widest picture; FixedUpdate then shifts each one and
 * re-queues those past the camera's left edge. Children added after Start do not take part.
 */
#include "services/AudiogramMoveEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {

void AudiogramMoveEffect::Describe(engine::FieldList<AudiogramMoveEffect>& f) {
  f.Field("_moveSpeed", &AudiogramMoveEffect::_moveSpeed);
}

float AudiogramMoveEffect::WidthOf(engine::GameObject* g) {
  auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
  // The sprite's local width times the absolute world scale, so a mirrored picture still has a
  // positive width; 0 without a renderer.
  return r ? r->LocalBounds().width * std::fabs(g->LossyScale().x) : 0;
}

void AudiogramMoveEffect::Start() {
  for (size_t i = 0; i < gameObject()->ChildCount(); ++i) {
    engine::GameObject* c = gameObject()->Child(i);
    _audioPopLst.emplace_back(c);
    _onePictureMaxWidth = std::max(_onePictureMaxWidth, WidthOf(c));
  }
}

void AudiogramMoveEffect::FixedUpdate() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || _audioPopLst.empty()) return;
  float left = cam->ScreenToWorldPoint({0, engine::Screen::Height() * 0.5f, 0}).x;
  size_t n = _audioPopLst.size();
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* c = _audioPopLst[i].Get();
    if (!c) continue;
    c->Translate({-_moveSpeed, 0, 0});
    // Half the widest picture is used for all, so even that one is fully out before it moves.
    if (left < c->Position().x + _onePictureMaxWidth / 2) continue;
    engine::GameObject* prev = _audioPopLst[(i + n - 1) % n].Get();
    if (!prev || prev == c) continue;
    engine::Vec3 p = c->LocalPosition();
    // Centre to centre is half of both widths plus a 0.06 gap: widths 2 and 4 with the previous
    // one at 5 give 8.06.
    float x = prev->LocalPosition().x + (WidthOf(prev) + WidthOf(c)) / 2 + 0.06f;
    c->SetLocalPosition({x, p.y, 0});
  }
}

}  // namespace zuvo
