/*
 * Plays an enemy's death as a timed chain: ToDie starts one coroutine, which hides the enemy,
 * places the effect, pays the coins and destroys the object. The kind decides whether the effect
 * or the hiding comes first. Start prepares the chain by giving each skinned part its own
 * material, which EnemyHide later fades. The steps are also registered by name and can be called
 * one at a time.
 */
#include "study/EnemyDie.h"

#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "study/EnemyAIMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Health.h"

namespace zuvo {

namespace {

// 古精: the effect at once, the fade 0.5 s later; others hide first, the effect 0.6 s later.
constexpr float kFadingHideDelay = 0.5f;
constexpr float kOtherEffectDelay = 0.6f;
constexpr float kCoinDelay = 1.5f;
// Counted from the coins, not from the death. The fading kind is hidden at 0.5 s, pays at 2.0 s
// and is destroyed at 3.0 s; the others get their effect at 0.6 s, pay at 2.1 s and go at 3.1 s.
constexpr float kDestroyDelay = 1.0f;
// Others' pictures go this long after EnemyHide.
constexpr float kImagesHideDelay = 0.5f;
constexpr float kFadeSeconds = 4.5f;

// The kind's death effect at the enemy's place and scale.
void PlaceDeathEffect(EnemyDie& die) {
  engine::GameObject* g = die.gameObject();
  if (engine::GameObject* fx = HZuvo::Me().CreateParticlesThenDestroy(
          std::u16string(EnemyDie::kEffectPrefix) + die.Kind(), nullptr, true)) {
    fx->SetPosition(g->Position());
    fx->SetLocalScale(g->LocalScale());
  }
}

}  // namespace

void EnemyDie::Describe(engine::FieldList<EnemyDie>& f) {
  f.Field("theMaterial", &EnemyDie::theMaterial).Field("enemyImages", &EnemyDie::enemyImages);
}

void EnemyDie::Register() {
  engine::ComponentType::Register<EnemyDie>("EnemyDie");
  engine::Methods::Register<EnemyDie>("ToDie", &EnemyDie::ToDie);
  engine::Methods::Register<EnemyDie>("EnemyHide", &EnemyDie::EnemyHide);
  engine::Methods::Register<EnemyDie>("CoinPutOut", &EnemyDie::CoinPutOut);
  engine::Methods::Register<EnemyDie>("EnemyDestroy", &EnemyDie::EnemyDestroy);
}

void EnemyDie::Start() {
  if (!theMaterial) return;
  for (engine::SpriteSkin* part : gameObject()->GetComponentsInChildren<engine::SpriteSkin>(true)) {
    auto* renderer = part->GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    // Each part gets a clone because the fade writes into the material; a shared one would fade
    // every sprite that uses it.
    std::shared_ptr<engine::Material> own = theMaterial->Clone();
    renderer->SetSharedMaterial(own);
    _materials.push_back(std::move(own));
  }
}

// Without an EnemyAIMono the whole object name is returned, run-time marks included.
std::u16string EnemyDie::Kind() const {
  if (auto* ai = GetComponent<EnemyAIMono>()) return ai->Kind();
  return gameObject()->Name();
}

void EnemyDie::ToDie() {
  if (_dying) return;
  _dying = true;
  StartCoroutine(DieSequence(engine::Ref<EnemyDie>(this)), "EnemyDie");
}

// Static, with the enemy held as a Ref, because the object may be destroyed during a wait. It is
// tested after each one before being used again.
engine::Task EnemyDie::DieSequence(engine::Ref<EnemyDie> self) {
  if (self->Kind() == kFadingKind) {
    PlaceDeathEffect(*self);
    co_await engine::Seconds(kFadingHideDelay);
    if (!self) co_return;
    self->EnemyHide();
  } else {
    self->EnemyHide();
    co_await engine::Seconds(kOtherEffectDelay);
    if (!self) co_return;
    PlaceDeathEffect(*self);
  }
  co_await engine::Seconds(kCoinDelay);
  if (!self) co_return;
  self->CoinPutOut();
  co_await engine::Seconds(kDestroyDelay);
  if (!self) co_return;
  self->EnemyDestroy();
}

void EnemyDie::EnemyHide() {
  engine::GameObject* g = gameObject();
  // Searches the object's own name, so added marks do not matter here, whereas DieSequence
  // compares Kind exactly.
  if (g->Name().find(kFadingKind) == std::u16string::npos) {
    engine::Ref<engine::GameObject> images = enemyImages;
    HZuvoExtension::MyInvoke(
        this,
        [images] {
          if (engine::GameObject* i = images.Get())
            if (i->ActiveSelf()) i->SetActive(false);
        },
        kImagesHideDelay);
    return;
  }
  engine::Ref<engine::GameObject> life(g);
  for (const std::shared_ptr<engine::Material>& m : _materials) {
    // The tween holds the material weakly and so does not keep it alive; once it is gone, the
    // getter gives 0 and the setter does nothing.
    std::weak_ptr<engine::Material> weak = m;
    engine::TweenFloat(
        life,
        [weak] {
          auto mat = weak.lock();
          return mat ? mat->GetFloat(std::string(kStrength)) : 0.f;
        },
        [weak](float v) {
          if (auto mat = weak.lock()) mat->SetFloat(std::string(kStrength), v);
        },
        0.f, kFadeSeconds);
  }
}

void EnemyDie::CoinPutOut() {
  const std::vector<engine::GameObject*> enemies =
      engine::GameObject::FindGameObjectsWithTag(u"Enemy");
  // A lone enemy is left to EnemyDestroy, but with two or more all are destroyed, this one
  // included. The lines below still use this object, so they rely on Destroy not taking effect at
  // once.
  if (enemies.size() >= 2)
    for (engine::GameObject* e : enemies) engine::Destroy(e);
  engine::GameObject* g = gameObject();
  if (g->Name().find(kTouchMark) != std::u16string::npos) return;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) {
    engine::Log::Warning("[EnemyDie] no study scene: no coins");
    return;
  }
  int coins = 0;
  // The reward is the full health value, not what was left; without a Health the scene is still
  // called, with 0 coins.
  if (Health* health = GetComponent<Health>()) coins = health->maxHealth;
  scene->CollectScoreForLevelUp(u"gold", coins, g->Position());
}

void EnemyDie::EnemyDestroy() {
  engine::Destroy(gameObject());
}

}  // namespace zuvo
