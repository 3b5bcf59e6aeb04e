// The spawner, the fruits, the blade and the arrow of the fruit-cutting review.
#include <functional>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PositionConstraint.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "study/04CutFruit/FlowLineCutFruit.h"

namespace zuvo {

namespace {

// CreateSpecial puts this before the spawn point's name, and the fruit's Update takes it off again
// before it reads the push from what is left. Changing it here keeps those two in step, but IsProp
// looks for its own shorter literal.
constexpr std::u16string_view kFruitPropPrefix = u"道具：";
constexpr std::u16string_view kFruitDialTag = u"切水果-表盘";

}  // namespace

// ---- the spawner ------------------------------------------------------------------------------

void FlowLineCutFruitOnFruitSpawn::Describe(engine::FieldList<FlowLineCutFruitOnFruitSpawn>& f) {
  using S = FlowLineCutFruitOnFruitSpawn;
  f.Field("fruitPrefab", &S::fruitPrefab)
      .Field("specialOne", &S::specialOne)
      .Field("spawnPoints", &S::spawnPoints)
      .Field("_minDelay", &S::_minDelay)
      .Field("_maxDelay", &S::_maxDelay);
}

// Hands itself to the live game on the first frame, and every later frame returns at once. The
// flag is set before the lookup, so the registration is tried only once.
void FlowLineCutFruitOnFruitSpawn::Update() {
  if (updated_) return;
  updated_ = true;
  if (FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame()) game->spawn.Reset(this);
}

// Stopping first makes a repeated call replace the two loops, so fruits never come from two sets
// of tasks at once.
void FlowLineCutFruitOnFruitSpawn::SpawnAllTypesOfFruit() {
  StopAll();
  fruits_ = StartCoroutine(SpawnFruits(), "SpawnFruits");
  specials_ = StartCoroutine(CreateSpecialOne(), "CreateSpecialOne");
}

void FlowLineCutFruitOnFruitSpawn::StopAll() {
  if (fruits_.IsRunning()) StopCoroutine(fruits_);
  if (specials_.IsRunning()) StopCoroutine(specials_);
  fruits_ = {};
  specials_ = {};
}

// Copies the model beside the spawner, at a randomly chosen live spawn point. Returns null when
// the model is null, no point is alive or the copy fails, so callers must test the result.
engine::GameObject* FlowLineCutFruitOnFruitSpawn::CreateOne(engine::GameObject* model) {
  std::vector<engine::GameObject*> points;
  for (auto& p : spawnPoints)
    if (p) points.push_back(p.Get());
  if (!model || points.empty()) return nullptr;
  // The index has to stay below the size, so this relies on the integer Range leaving out its
  // upper bound: three points need an index from 0 to 2.
  engine::GameObject* point = points[size_t(engine::Random::Range(0, int(points.size())))];
  engine::GameObject* copy = engine::Instantiate(model, gameObject()->Parent());
  if (!copy) return nullptr;
  copy->SetPosition(point->Position());
  copy->SetRotationZ(point->RotationZ());
  // The name is data, not decoration: the fruit's first Update reads its sideways push from it, so
  // each spawn point's name sets the throw of the fruits that start there.
  copy->SetName(point->Name());
  copy->SetActive(true);
  return copy;
}

FlowLineCutFruitOnEveryFruit* FlowLineCutFruitOnFruitSpawn::CreateSpecial() {
  engine::GameObject* prop = CreateOne(specialOne.Get());
  if (!prop) return nullptr;
  // A point named "3" gives a fruit named "道具：3". IsProp then recognises it by the name, and its
  // Update can still read the 3 as the push.
  prop->SetName(std::u16string(kFruitPropPrefix) + prop->Name());
  // The newest prop fruit goes first among the fruits: drawn behind the older ones, and the first
  // its "?" label is found by (a scripted cut aims at the fruit just thrown).
  prop->SetAsFirstSibling();
  engine::Log::Info(u"[FlowLineCutFruitMono] 道具水果[" + prop->Name() + u"]");
  return prop->GetComponent<FlowLineCutFruitOnEveryFruit>();
}

// Each round waits a random delay, then as long as the game is held, then throws one random fruit.
// The loop ends when the spawner is gone or no live model is left.
engine::Task FlowLineCutFruitOnFruitSpawn::SpawnFruits() {
  engine::Ref<FlowLineCutFruitOnFruitSpawn> self(this);
  // Without a live game this is false, so a wait on it ends instead of lasting for ever.
  const std::function<bool()> held = [] {
    FlowLineCutFruitMono* g = FlowLineCutFruit::LiveGame();
    return g && g->needStop;
  };
  while (true) {
    co_await engine::Seconds(engine::Random::Range(_minDelay, _maxDelay));
    // The spawner may have been destroyed during the wait, so self is tested after each co_await
    // and before any member is touched.
    if (!self) co_return;
    co_await engine::While(held);
    if (!self) co_return;
    std::vector<engine::GameObject*> models;
    for (auto& m : fruitPrefab)
      if (m) models.push_back(m.Get());
    if (models.empty()) co_return;
    CreateOne(models[size_t(engine::Random::Range(0, int(models.size())))]);
    HZuvo::Me().PlayAudioBySO(1, 1, gameObject(), 0.5f);
  }
}

// Unlike SpawnFruits, this throws its first fruit before any wait and does not look at needStop.
engine::Task FlowLineCutFruitOnFruitSpawn::CreateSpecialOne() {
  engine::Ref<FlowLineCutFruitOnFruitSpawn> self(this);
  while (true) {
    CreateSpecial();
    FlowLineCutFruitMono* g = FlowLineCutFruit::LiveGame();
    // spawnTime is read again in each round, so a change to it takes effect from the next wait on.
    co_await engine::Seconds(g ? g->spawnTime : FlowLineCutFruitMono::kDefaultSpawnTime);
    if (!self) co_return;
  }
}

// ---- a fruit ----------------------------------------------------------------------------------

void FlowLineCutFruitOnEveryFruit::Describe(engine::FieldList<FlowLineCutFruitOnEveryFruit>& f) {
  f.Field("slicing", &FlowLineCutFruitOnEveryFruit::slicing)
      .Field("_parIdx", &FlowLineCutFruitOnEveryFruit::_parIdx);
}

// Looks for the mark anywhere in the name, so renaming a fruit can change how it is cut and which
// juice it leaves.
bool FlowLineCutFruitOnEveryFruit::IsProp() const {
  return gameObject()->Name().find(u"道具") != std::u16string::npos;
}

// Chooses the index into the game's juices: 3 for a prop, otherwise by the number read from the
// picture's name. "4" gives 0, "5" to "9" give 1 and "10" gives 2.
int FlowLineCutFruitOnEveryFruit::JuiceIndex(std::u16string_view sprite, bool prop) {
  if (prop) return 3;
  const int n = HZuvoExtension::Zuvo_ToInt_Maybe_0(sprite);
  if (n < 5) return 0;
  if (n > 9) return 2;
  return 1;
}

// Throws the fruit once, on its first frame. It cannot be done at instantiation, because CreateOne
// and CreateSpecial set the name that holds the push only afterwards.
void FlowLineCutFruitOnEveryFruit::Update() {
  if (thrown_) return;
  thrown_ = true;
  std::u16string name = gameObject()->Name();
  // Only a leading prefix is cut off: "道具：-3" becomes "-3", the number the throw needs.
  if (name.rfind(kFruitPropPrefix, 0) == 0) name = name.substr(kFruitPropPrefix.size());
  const float push = float(HZuvoExtension::Zuvo_ToInt_Maybe_0(name));
  if (auto* rb = GetComponent<engine::Rigidbody2D>())
    rb->AddForce({push, kThrow}, engine::ForceMode2D::Impulse);
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, Flight());
}

// Each pass looks up the game afresh and then bursts, hangs or flies on. Only flying passes take
// time off the remaining life, so a fruit held for a question does not run out while it hangs.
engine::Task FlowLineCutFruitOnEveryFruit::Flight() {
  engine::Ref<FlowLineCutFruitOnEveryFruit> self(this);
  // Also lets go when forceEnd is set, so that a hanging fruit wakes up and the next pass can
  // burst it.
  const std::function<bool()> held = [] {
    FlowLineCutFruitMono* g = FlowLineCutFruit::LiveGame();
    return g && g->needStop && !g->forceEnd;
  };
  float left = kFlight;
  engine::Ref<engine::Rigidbody2D> body(GetComponent<engine::Rigidbody2D>());
  // The body turns the fruit (its spin), so its transform is never moved under it.
  bool flying = false;
  while (true) {
    FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
    if (!game) co_return;
    // Must come before the needStop test. With both flags set, held is already false, so the
    // hanging branch would go round without ever bursting the fruit.
    if (game->forceEnd) {
      MakeJuice();
      Burst(kQuietBurst);
      co_return;
    }
    if (game->needStop) {
      if (engine::Rigidbody2D* rb = body.Get()) {
        rb->SetDrag(kHangDrag);
        rb->SetAngularVelocity(0);
      }
      // Makes the next flying pass restore the drag and the spin that hanging has changed.
      flying = false;
      co_await engine::While(held);
      if (!self) co_return;
      // Starts the pass again from the top, because the game may have gone or been ended during
      // the wait.
      continue;
    }
    const float dt = engine::Engine::Current().Time().DeltaTime();
    if (engine::Rigidbody2D* rb = body.Get()) {
      // Set only when a stretch of flight begins, on the first pass or after a hang. In between,
      // the physics keeps the spin going.
      if (!flying) {
        rb->SetDrag(0);
        rb->SetAngularVelocity(kTurn);
      }
    } else {
      const engine::Vec3 e = gameObject()->LocalEulerAngles();
      gameObject()->SetLocalEulerAngles({e.x, e.y, e.z + kTurn * dt});
    }
    flying = true;
    left -= dt;
    // A fruit that nobody cut disappears without juice, halves or sound.
    if (left <= 0) {
      engine::Destroy(gameObject());
      co_return;
    }
    co_await engine::NextFrame();
    if (!self) co_return;
  }
}

void FlowLineCutFruitOnEveryFruit::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->CompareTag(AllConst::Tag_CutFruit_Blade)) OnCut();
}

// Ordinary fruits and props part ways here. An ordinary one is cut once, shows a score sign and
// bursts; a prop splashes and is handed to the game, which decides what follows, so it is not
// destroyed here.
void FlowLineCutFruitOnEveryFruit::OnCut() {
  FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
  // A fruit that has burst still exists until its destruction is carried out, and a further touch
  // of the blade in that time must not count.
  if (!game || gameObject()->IsDestroyPending()) return;
  MakeJuice();
  if (IsProp()) {
    // Set before the call, so that the step already finds the prop that was cut in game->fruit.
    game->fruit.Reset(this);
    FlowLineCutFruit::Instance().OnCall(EnumCutFruit::OnCutSpecialOne, false);
    return;
  }
  if (cut_) return;
  cut_ = true;
  if (engine::GameObject* model = game->scorePrefab.Get()) {
    engine::GameObject* sign = engine::Instantiate(model, model->Parent());
    if (sign) {
      sign->SetPosition(gameObject()->Position());
      sign->SetActive(true);
      engine::Ref<engine::GameObject> s(sign);
      // The sign rises by 600 from where it stands while it shrinks and fades, all over the same
      // 1.2 seconds. The end of the rise destroys it, and the Ref covers a sign that was removed
      // earlier.
      engine::TweenLocalMoveY(sign, 600, 1.2f).SetRelative().SetEase(engine::Ease::InOutQuad)
          .OnComplete([s] {
            if (s) engine::Destroy(s.Get());
          });
      engine::TweenScale(sign, 0.2f, 1.2f).SetEase(engine::Ease::InOutQuad);
      if (auto* text = sign->GetComponentInChildren<engine::Text>(true)) {
        engine::Ref<engine::Text> t(text);
        engine::TweenFade(
            t, [](engine::Text& x) { return x.color; },
            [](engine::Text& x, engine::Color c) { x.color = c; }, 0.3f, 1.2f)
            .SetEase(engine::Ease::InOutQuad);
      }
    }
  }
  Burst(1);
}

void FlowLineCutFruitOnEveryFruit::MakeJuice() {
  FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
  if (!game) return;
  // The picture's file name (a sheet entry's own name has no folder): a world sprite's, or a
  // canvas picture's.
  std::shared_ptr<engine::Sprite> picture;
  if (auto* r = GetComponent<engine::SpriteRenderer>()) picture = r->sprite;
  else if (auto* img = GetComponent<engine::Image>()) picture = img->sprite;
  std::u16string sprite;
  if (picture) {
    const std::string& n = picture->SpriteName();
    // Keeps what follows the last slash: "fruit/7" gives "7". With no slash, npos + 1 wraps round
    // to 0 and the whole name is kept.
    sprite = engine::ToUtf16(n.substr(n.find_last_of('/') + 1));
  }
  _parIdx = JuiceIndex(sprite, IsProp());
  // An index beyond the list, or an empty entry in it, means no splash. _parIdx keeps the chosen
  // index either way.
  if (size_t(_parIdx) >= game->juices.size() || !game->juices[_parIdx]) return;
  // The juice becomes a child of the game and not of the fruit, so it stays when the fruit is
  // destroyed.
  engine::GameObject* juice = engine::Instantiate(game->juices[_parIdx].Get(), game->gameObject());
  if (!juice) return;
  juice->SetPosition(gameObject()->Position());
  juice->SetRotationZ(gameObject()->RotationZ());
  juice->SetActive(true);
  engine::Destroy(juice, kEffectLife);
}

// Removes the fruit and throws two halves in its place. Without a game or a slicing model the
// fruit still goes and the sound still plays; only the halves are left out.
void FlowLineCutFruitOnEveryFruit::Burst(float volume) {
  FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
  // Destroy only marks the object, as the IsDestroyPending test in OnCut shows, so its parent,
  // position and rotation can still be read below.
  engine::Destroy(gameObject());
  HZuvo::Me().PlayAudioBySO(1, 5, gameObject()->Parent(), volume);
  engine::GameObject* model = slicing.Get();
  if (!game || !model) return;
  engine::GameObject* halves = engine::Instantiate(model, game->gameObject());
  if (!halves) return;
  halves->SetPosition(gameObject()->Position());
  halves->SetRotationZ(gameObject()->RotationZ());
  halves->SetActive(true);
  // Child 0 is pushed to the left and child 1 to the right. Further children, and children without
  // a body, get no push.
  const float pushes[] = {-kLeftHalf, kRightHalf};
  for (size_t i = 0; i < 2 && i < halves->ChildCount(); ++i)
    if (auto* rb = halves->Child(i)->GetComponent<engine::Rigidbody2D>())
      rb->AddForce({pushes[i], 0}, engine::ForceMode2D::Impulse);
  engine::Destroy(halves, kEffectLife);
}

// ---- the blade --------------------------------------------------------------------------------

void FlowLineCutFruitOnBlade::Describe(engine::FieldList<FlowLineCutFruitOnBlade>& f) {
  f.Field("trailPrefab", &FlowLineCutFruitOnBlade::trailPrefab);
}

void FlowLineCutFruitOnBlade::StartCutting() {
  isCutting = true;
  HZuvo::Me().PlayAudioBySO(1, 0, gameObject(), 1);
  if (engine::GameObject* model = trailPrefab.Get()) {
    engine::GameObject* trail = engine::Instantiate(model, gameObject());
    if (trail) {
      trail->SetLocalPosition({0, 0, 0});
      trail->SetActive(true);
    }
    _trail.Reset(trail);
  }
  // The collider is on only between StartCutting and StopCutting, so a blade that is not pressed
  // cuts nothing.
  if (engine::CircleCollider2D* c = _collider.Get()) c->SetEnabled(true);
}

void FlowLineCutFruitOnBlade::StopCutting() {
  // A release without a cut under way, for example one whose press was ignored, leaves everything
  // as it is.
  if (!isCutting) return;
  isCutting = false;
  if (engine::CircleCollider2D* c = _collider.Get()) c->SetEnabled(false);
  if (engine::GameObject* trail = _trail.Get()) {
    trail->SetActive(false);
    // Detached with its world place kept, so the old trail no longer moves with the blade during
    // the two seconds before it is destroyed.
    trail->SetParent(nullptr, true);
    engine::Destroy(trail, 2);
  }
  _trail.Reset();
}

void FlowLineCutFruitOnBlade::Update() {
  if (!updated_) {
    updated_ = true;
    _collider.Reset(GetComponent<engine::CircleCollider2D>());
  }
  FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
  // Once the game has ended, presses and releases are both ignored and the blade stays where it
  // is.
  if (game && game->isEnd) return;
  const auto follow = [this] {
    if (engine::Camera* camera = engine::Camera::Main()) {
      const engine::Vec2 m = engine::Input::MousePosition();
      engine::Vec3 at = camera->ScreenToWorldPoint({m.x, m.y, 0});
      // The depth is forced to 0, because ScreenToWorldPoint returns a point whose z depends on
      // the camera.
      gameObject()->SetPosition({at.x, at.y, 0});
    }
  };
  // At the press the blade is where the pointer is before its trail begins.
  if (engine::Input::GetMouseButtonDown(0)) {
    follow();
    StartCutting();
  }
  if (engine::Input::GetMouseButtonUp(0)) StopCutting();
  if (isCutting) follow();
}

// ---- the arrow --------------------------------------------------------------------------------

void FlowLineCutFruitOnArrow::Carry(engine::GameObject* dial) {
  if (!dial) return;
  if (auto* r = dial->GetComponent<engine::RectTransform>()) r->SetPivot({0, 0.5f});
  // With its collider off, the dial cannot set off the arrow's trigger a second time while it is
  // being carried.
  if (auto* c = dial->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  if (auto* p = dial->GetComponent<engine::PositionConstraint>()) p->SetConstraintActive(true);
}

void FlowLineCutFruitOnArrow::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->CompareTag(kFruitDialTag)) Carry(other.gameObject());
}

}  // namespace zuvo
