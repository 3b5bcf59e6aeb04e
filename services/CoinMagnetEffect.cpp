/*
 * Sends the coin on one jump to the player and then removes it. The trigger calls Attract(), whose
 * tween ends in Arrive(), where the particle system, if there is one, decides when the object is
 * destroyed.
 */
#include "services/CoinMagnetEffect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace zuvo {

void CoinMagnetEffect::Describe(engine::FieldList<CoinMagnetEffect>& f) {
  f.Field("ps", &CoinMagnetEffect::ps).Field("trail", &CoinMagnetEffect::trail);
}

void CoinMagnetEffect::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(u"Player")) return;
  Attract(other.gameObject());
}

void CoinMagnetEffect::Attract(engine::GameObject* player) {
  // One pull per coin: a second call would start another jump and another Arrive().
  if (_attracted || !player) return;
  _attracted = true;
  for (auto* c : gameObject()->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
  if (engine::GameObject* t = trail.Get()) t->SetActive(true);
  engine::Ref<CoinMagnetEffect> me(this);
  // The player's position is read once, so the coin lands where the player stood when the jump
  // began.
  engine::TweenJump(gameObject(), player->Position(), 4, 2, 2)
      .SetEase(engine::Ease::OutExpo)
      .OnComplete([me] {
        if (CoinMagnetEffect* c = me.Get()) c->Arrive();
      });
}

void CoinMagnetEffect::Arrive() {
  if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
  engine::ParticleSystem* burst = ps.Get();
  if (!burst) {
    engine::Destroy(gameObject());
    return;
  }
  burst->Play();
  // Destruction waits for the length of the burst; the sprite is already hidden, so only the
  // particles show meanwhile.
  engine::Destroy(gameObject(), burst->main.duration);
}

}  // namespace zuvo
