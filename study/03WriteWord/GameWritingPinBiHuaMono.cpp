/*
 * Connects the puzzle's button to the controller's steps and computes the stroke arrangement and
 * the stroke trail. Awake registers the component, runs the set-up step within the same call, and
 * adds the button's listeners afterwards. The arrangement goes from two pure calculations,
 * ArrangeProportion and ArrangedStroke, to ArrangeAllStroke, which tweens the images. The trail
 * needs CreateStrokeTrail first, because it stores the parent object that the other trail methods
 * read; StrokeTrail then reuses the copies in turn.
 */
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"

#include <cmath>

#include "core/HZuvoExtension.h"
#include "data/ConfigTran.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "services/MyButton.h"
#include "study/03WriteWord/FlowLineGameWriting.h"

namespace zuvo {

namespace {

constexpr char kPinBiHuaLog[] = "[GameWritingPinBiHuaMono] ";

}  // namespace

void GameWritingPinBiHuaMono::Describe(engine::FieldList<GameWritingPinBiHuaMono>& f) {
  using M = GameWritingPinBiHuaMono;
  f.Field("button", &M::button)
      .Field("effects", &M::effects)
      .Field("currentProgress", &M::currentProgress)
      .Field("arrangeAllStrokeRadius", &M::arrangeAllStrokeRadius);
}

void GameWritingPBHOnEveryStroke::Describe(engine::FieldList<GameWritingPBHOnEveryStroke>& f) {
  using S = GameWritingPBHOnEveryStroke;
  DescribeEverybody(f);
  f.Field("_trueInterval", &S::_trueInterval).Field("_useTimes", &S::_useTimes);
}

void GameWritingPinBiHuaMono::Register() {
  engine::ComponentType::Register<GameWritingPinBiHuaMono>("GameWritingPinBiHuaMono");
  engine::ComponentType::Register<GameWritingPBHOnEveryStroke>("GameWritingPBHOnEveryStroke");
}

// The order matters: PBH_Init finds its component through the registration, and set-up may already
// mark the puzzle as ending. The listeners therefore come last, once that flag can be tested.
void GameWritingPinBiHuaMono::Awake() {
  MyButton* held = button.Get();
  if (held)
    if (auto* particles = held->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true))
      particles->main.simulationSpeed = 0.2f;
  FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
  writing.RegisterPinBiHua(this);
  writing.OnCall(EnumGamePBH::PBH_Init);
  // The puzzle may have ended in its own set-up (no stroke data): no events then.
  if (!held || _ending) return;
  held->onLongPress.AddListener(
      [] { FlowLineGameWriting::Instance().OnCall(EnumGamePBH::PBH_ButtonDown); });
  held->onPointUp.AddListener(
      [] { FlowLineGameWriting::Instance().OnCall(EnumGamePBH::PBH_ButtonUp); });
}

// ---- dormant ----

engine::Task GameWritingPinBiHuaMono::DogRun() {
  // Held as a checked reference because the dog may be destroyed while the task waits; it is
  // tested again before the final Destroy.
  engine::Ref<engine::GameObject> dog(gameObject()->Find(u"dog"));
  if (!dog) {
    engine::Log::Warning(std::string(kPinBiHuaLog) + "no dog");
    co_return;
  }
  dog->SetActive(true);
  engine::Vec3 p = dog->LocalPosition();
  engine::TweenLocalMove(dog.Get(), {1367, p.y, p.z}, 2.5f)
      .SetEase(engine::Ease::Linear)
      .SetLink(dog.Get());
  co_await engine::Seconds(1.2);
  // Sent while the dog is still running, 1.2 s into its 2.5 s move. With the second wait it is
  // removed at 3.0 s, half a second after arriving.
  FlowLineGameWriting::Instance().OnCall(EnumGamePBH::PBH_DogRun_Finish);
  co_await engine::Seconds(1.8);
  if (dog) engine::Destroy(dog.Get());
}

// Examples: 0.4 stays 0.4, 1.3 becomes 0.3 and 2.5 becomes 0. The limits are inclusive below, so
// exactly 1 stays 1 and exactly 2 gives 1.
float GameWritingPinBiHuaMono::ArrangeProportion(float proportion) {
  if (proportion > 2) return 0;
  if (proportion > 1) return proportion - 1;
  return proportion;
}

// Spreads n strokes over a 150-degree fan, running from the left of the centre over the top to the
// right. With n = 5 a slot is 30 degrees. At proportion 0 and radius 6, stroke 0 sits at 30
// degrees, about (-5.2, +3) from the centre, and stroke 4 at 150 degrees, about (+5.2, +3).
GameWritingPinBiHuaMono::Arranged GameWritingPinBiHuaMono::ArrangedStroke(int i, int n, bool wide,
                                                                          float proportion,
                                                                          engine::Vec3 centre,
                                                                          float radius) {
  // A count of zero or less is treated as 1 to avoid dividing by zero.
  const float b = 150.f / float(n > 0 ? n : 1);
  const float c = b / 2;
  const float p = ArrangeProportion(proportion);
  // The tilt is in degrees and ignores the proportion. For stroke 0 of 5 it is 60 when tall and
  // -30 when wide: a wide stroke is turned 90 degrees less.
  const float angle = (wide ? 0.f : 90.f) - (2 * c + b * float(i));
  // This angle is in radians for cos and sin. The proportion shifts a stroke along the arc by up
  // to half a slot, 15 degrees when n is 5.
  const float a = (c + 15 + b * p / 2 + b * float(i)) * engine::kDeg2Rad;
  return {angle, {centre.x - radius * std::cos(a), centre.y + radius * std::sin(a), 0}};
}

// An empty reference is skipped but still counts towards n, so its slot stays open and the other
// strokes keep their places.
void GameWritingPinBiHuaMono::ArrangeAllStroke(
    const std::vector<engine::Ref<engine::Image>>& strokes, float proportion) {
  engine::GameObject* frame = gameObject()->Find(u"底框");
  // Without the frame object, the arc is centred on the world origin.
  const engine::Vec3 centre = frame ? frame->Position() : engine::Vec3{};
  const int n = int(strokes.size());
  for (int i = 0; i < n; ++i) {
    engine::Image* image = strokes[size_t(i)].Get();
    if (!image) continue;
    // A stroke without a RectTransform keeps size 0 by 0, which is not wider than high, so it is
    // turned as a tall one.
    engine::Vec2 size{0, 0};
    if (auto* rt = image->GetComponent<engine::RectTransform>()) size = rt->Size();
    Arranged to = ArrangedStroke(i, n, size.x > size.y, proportion, centre, arrangeAllStrokeRadius);
    engine::GameObject* g = image->gameObject();
    engine::TweenRotate(g, {0, 0, to.angle}, 0.5f).SetLink(g);
    engine::TweenMove(g, to.position, 0.5f).SetLink(g);
  }
}

// ---- the dormant stroke trail ----

GameWritingPBHOnEveryStroke::GameWritingPBHOnEveryStroke()
    : _myOriginalTrans(std::make_shared<ConfigTran>()) {}

// The trail object is looked up under the grandparent, beside the stroke's own parent. It is
// stored before its children are checked, so copies that are already there can be used by
// StrokeTrail too.
void GameWritingPBHOnEveryStroke::CreateStrokeTrail() {
  engine::GameObject* up = gameObject()->Parent();
  engine::GameObject* grand = up ? up->Parent() : nullptr;
  engine::GameObject* trail = grand ? grand->Find(kTrailName) : nullptr;
  if (!trail) {
    engine::Log::Warning(u"[GameWritingPBHOnEveryStroke] 没有" + std::u16string(kTrailName));
    return;
  }
  _trailParent.Reset(trail);
  if (trail->Children().empty()) {
    CreateAllChildren();
    return;
  }
  engine::Log::Info("程序走到了我这里，可能出现了不合理");
}

void GameWritingPBHOnEveryStroke::CreateAllChildren() {
  engine::GameObject* trail = _trailParent.Get();
  if (!trail) return;
  const auto* image = GetComponent<engine::Image>();
  for (int k = 0; k < kTrailCopies; ++k) {
    engine::GameObject* copy = engine::Instantiate(gameObject(), trail, true);
    // The copy is cloned with this component on it; that is removed from the copy, not from the
    // stroke, so that copies do not act as trailing strokes themselves.
    if (auto* own = copy->GetComponent<GameWritingPBHOnEveryStroke>()) engine::Destroy(own);
    copy->SetName(gameObject()->Name());
    copy->SetPosition(gameObject()->Position());
    // The collider is switched off so that a copy lying on the stroke does not take part in
    // physics queries.
    if (auto* box = copy->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
    if (auto* picture = copy->GetComponent<engine::Image>(); picture && image) {
      engine::Color c = image->color;
      c.a = kTrailAlpha;
      picture->color = c;
    }
    // Copies stay hidden until StrokeTrail gives them a place.
    copy->SetActive(false);
  }
}

void GameWritingPBHOnEveryStroke::StrokeTrail(float deltaTime) {
  engine::GameObject* trail = _trailParent.Get();
  if (!trail || trail->Children().empty()) return;
  _trueInterval += deltaTime;
  if (_trueInterval < kTrailEvery) return;
  // The remainder is dropped, so the real spacing is a whole number of frames: at 0.06 s a frame,
  // a copy is laid every 0.24 s. One long frame still lays a single copy.
  _trueInterval = 0;
  const auto& copies = trail->Children();
  // The counter wraps over the copies: with 5 of them, use number 7 takes index 2. The emptiness
  // check above keeps the modulo from dividing by zero. Five steps of at least 0.2 s take about as
  // long as the 1 s fade, so a copy has faded by the time its turn returns.
  engine::GameObject* copy = copies[size_t(_useTimes) % copies.size()].get();
  ++_useTimes;
  copy->SetPosition(gameObject()->Position());
  copy->SetLocalScale(gameObject()->LocalScale());
  copy->SetRotationZ(gameObject()->RotationZ());
  if (auto* picture = copy->GetComponent<engine::Image>()) {
    engine::Color c = picture->color;
    // The previous fade left the alpha at 0, so it is restored before the copy is shown again.
    c.a = kTrailAlpha;
    picture->color = c;
    engine::Ref<engine::Image> held(picture);
    engine::TweenFade(
        held, [](engine::Image& i) { return i.color; },
        [](engine::Image& i, engine::Color c) { i.color = c; }, 0.f, 1.f)
        .SetEase(engine::Ease::InOutSine);
  }
  copy->SetActive(true);
}

// Destroys the copies but keeps the trail object, the reference to it and the use counter.
void GameWritingPBHOnEveryStroke::DeleteStrokeTrail() {
  if (engine::GameObject* trail = _trailParent.Get())
    for (const auto& child : trail->Children()) engine::Destroy(child.get());
}

}  // namespace zuvo
