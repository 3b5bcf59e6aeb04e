/*
 * Moves and feeds the caterpillar, times its fire trail and places its ring. Each frame the head
 * puts its position at the front of a history and the body parts ease towards older entries, so
 * the body retraces the head's path. A trigger contact with a target card goes on to the game's
 * EatCard, and a release asks CanGameEnd before it sends FinishCollecting. Head and card reach the
 * game through the FlowLineGameWorm instance and put up with its absence. The leaf check, the
 * trail and the ring layout work from their own fields.
 */
#include "study/05Worm/GameWormParts.h"

#include <algorithm>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/CardTurnOver.h"
#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/FlowLineGameWormMono.h"

namespace zuvo {

namespace {

constexpr float kWormPi = 3.14159265358979f;

}  // namespace

// ---- the head
// -------------------------------------------------------------------------------------

void FlowLineGameWormOnHead::Describe(engine::FieldList<FlowLineGameWormOnHead>& f) {
  using H = FlowLineGameWormOnHead;
  DescribeEverybody(f);
  f.Field("bodySpeed", &H::bodySpeed)
      .Field("gap", &H::gap)
      .Field("circleTip", &H::circleTip)
      .Field("fillImg", &H::fillImg);
}

FlowLineGameWormMono* FlowLineGameWormOnHead::Game() const {
  if (!FlowLineGameWorm::HasInstance()) return nullptr;
  return FlowLineGameWorm::Instance().myMono.Get();
}

void FlowLineGameWormOnHead::Awake() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string word = HPrefs::Me().CurrentWord();
  gameObject()->SetName(word);
  if (engine::Text* t = WordText()) t->SetText(facade.GetPianPangNameByWord(word));
}

engine::Text* FlowLineGameWormOnHead::WordText() {
  if (!_wordText)
    if (engine::GameObject* g = gameObject()->Find(u"偏旁"))
      _wordText.Reset(g->GetComponent<engine::Text>());
  return _wordText.Get();
}

CardTurnOver* FlowLineGameWormOnHead::WordCard() {
  if (!_wordCard)
    if (engine::GameObject* g = gameObject()->Find(u"字卡"))
      _wordCard.Reset(g->GetComponent<CardTurnOver>());
  return _wordCard.Get();
}

void FlowLineGameWormOnHead::OnPickMe() {
  isHolding = true;
  if (engine::GameObject* tip = circleTip.Get()) tip->SetActive(false);
  FlowLineGameWormMono::Log(u"拿起[" + gameObject()->Name() + u"]");
}

void FlowLineGameWormOnHead::OnDragMe() {
  isHolding = true;
  HZuvoExtension::Zuvo_FollowMe(gameObject());
}

// Only a release for which CanGameEnd holds sends FinishCollecting; any other, including one
// without a game, brings back the tip that OnPickMe hid. isHolding stays true until either path is
// done.
void FlowLineGameWormOnHead::OnDropMe() {
  FlowLineGameWormMono* game = Game();
  if (game && game->CanGameEnd()) {
    FlowLineGameWorm::Instance().OnCall(EnumWorm::FinishCollecting);
  } else {
    if (engine::GameObject* tip = circleTip.Get()) tip->SetActive(true);
    FlowLineGameWormMono::Log(u"松手，还没吃到字卡");
  }
  isHolding = false;
}

size_t FlowLineGameWormOnHead::HistoryKept() const {
  // Three parts at gap 10 need (3 − 1) × 10 + 1 = 21 entries, as part 2 reads index 20. The sum is
  // signed because no parts gives −9, which would wrap in size_t; the max below turns it into 1.
  const long kept = (static_cast<long>(bodyParts.size()) - 1) * std::max(gap, 0) + 1;
  return static_cast<size_t>(std::max(1L, kept));
}

// Part 0 follows index 0, the head's newest place; part 2 at gap 10 follows the place 20 frames
// older. Until the history is that long, the part aims at the oldest entry.
engine::Vec3 FlowLineGameWormOnHead::TargetOf(size_t k) const {
  if (_positionsHistory.empty()) return gameObject()->Position();
  const size_t index =
      std::min(k * static_cast<size_t>(std::max(gap, 0)), _positionsHistory.size() - 1);
  return _positionsHistory[index];
}

void FlowLineGameWormOnHead::Update() {
  // Newest first, and before the loop below, so that index 0 is this frame's position.
  _positionsHistory.insert(_positionsHistory.begin(), gameObject()->Position());
  // Only the entries up to (parts − 1) × gap are read.
  if (_positionsHistory.size() > HistoryKept()) _positionsHistory.resize(HistoryKept());
  // At bodySpeed 5 a 0.02 s frame gives 0.1, a tenth of the remaining way. The upper clamp keeps a
  // 0.5 s frame, which would give 2.5, from carrying parts past their targets.
  const float step = std::clamp(bodySpeed * engine::Engine::Current().Time().DeltaTime(), 0.f, 1.f);
  for (size_t k = 0; k < bodyParts.size(); ++k) {
    engine::GameObject* part = bodyParts[k].Get();
    // A destroyed part is skipped but keeps its index, so the parts behind it keep their distance.
    if (!part) continue;
    const engine::Vec3 from = part->Position();
    const engine::Vec3 to = TargetOf(k);
    part->SetPosition({from.x + (to.x - from.x) * step, from.y + (to.y - from.y) * step,
                       from.z + (to.z - from.z) * step});
  }
}

void FlowLineGameWormOnHead::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* card = other.gameObject();
  if (!card || !card->CompareTag(kTargetTag)) return;
  // Switched off before EatCard so that the same collider does not trigger again and get its card
  // eaten twice.
  other.SetEnabled(false);
  if (FlowLineGameWormMono* game = Game()) game->EatCard(card);
}

// ---- a card
// ---------------------------------------------------------------------------------------

std::u16string FlowLineGameWormOnCard::CharacterOf(std::u16string_view name) {
  std::u16string out(name);
  const size_t at = out.find(kDistractorMark);
  if (at != std::u16string::npos) out.erase(at, kDistractorMark.size());
  return out;
}

void FlowLineGameWormOnCard::OnMouseDown() {
  FlowLineGameWormMono* game =
      FlowLineGameWorm::HasInstance() ? FlowLineGameWorm::Instance().myMono.Get() : nullptr;
  FlowLineGameWormOnHead* h = game ? game->head.Get() : nullptr;
  // Without a game or head only the shake is dropped; the character is still said.
  if (h) {
    engine::GameObject* g = h->gameObject();
    // Finishing the running tween first brings the head to that tween's end; a shake begun halfway
    // through another would take the displaced position as its rest.
    engine::TweenManager::Current().Complete(engine::TweenId(g));
    engine::TweenManager::Current().Kill(engine::TweenId(g));
    engine::ShakeSettings shake;
    shake.strength = {20, 20, 20};
    shake.vibrato = 20;
    shake.randomness = 90;
    shake.snapping = false;
    shake.fadeOut = true;
    engine::TweenShakePosition(g, 0.4f, shake).SetLink(g);
  }
  const std::u16string character = CharacterOf(gameObject()->Name());
  FlowLineGameWormMono::Log(u"点击[" + gameObject()->Name() + u"]");
  HZuvo& facade = HZuvo::Me();
  if (facade.GetAudioByType(character, u"词", UserType::CurrentLink))
    facade.PlaySingleWordAudio(character);
  else
    facade.PlaySingleWordInLeveledReading(character);
}

// ---- a leaf
// ---------------------------------------------------------------------------------------

void FlowLineGameWormOnLeaf::Describe(engine::FieldList<FlowLineGameWormOnLeaf>& f) {
  f.Field("pivots", &FlowLineGameWormOnLeaf::pivots);
}

int FlowLineGameWormOnLeaf::WhetherOutBounds() const {
  int out = 0;
  for (const auto& p : pivots) {
    engine::GameObject* g = p.Get();
    if (!g || HZuvoExtension::Zuvo_IsVisible_Center(g)) continue;
    ++out;
    engine::Log::Info(HZuvoExtension::Zuvo_AddColor(g->Name(), u"red") + u"出界了");
  }
  return out;
}

// ---- the fire trail
// -------------------------------------------------------------------------------

void CircleMover::Describe(engine::FieldList<CircleMover>& f) {
  f.Field("circleTime", &CircleMover::circleTime);
}

// StartMoving may run before Start, so both call this and the flag lets only the first through.
// circleTime is read here once, and later changes to it leave speed alone. A circleTime of 2 gives
// π radians a second.
void CircleMover::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  _radius = kRadius;
  speed = circleTime > 0 ? 2 * kWormPi / circleTime : 0;
}

void CircleMover::Start() {
  Prepare();
}

// Call it while stopped: the present position becomes the centre of the circle, not a point on it.
void CircleMover::StartMoving() {
  Prepare();
  gameObject()->SetActive(true);
  isMoving = true;
  const engine::Vec3 p = gameObject()->Position();
  startPosition = {p.x, p.y};
  angle = startAngle = kWormPi / 2;
  engine::Log::Info(u"Starting movement from 12 o'clock position");
}

void CircleMover::StopMoving() {
  isMoving = false;
  gameObject()->SetActive(false);
  // Back to the centre, so the next StartMoving circles the same place.
  gameObject()->SetPosition({startPosition.x, startPosition.y, 0});
  angle = startAngle = kWormPi / 2;
}

void CircleMover::Update() {
  if (!isMoving) return;
  // Placed before the angle advances, so the first frame shows the trail at the top, _radius above
  // the centre.
  gameObject()->SetPosition({startPosition.x + _radius * std::cos(angle),
                             startPosition.y + _radius * std::sin(angle), 0});
  angle += speed * engine::Engine::Current().Time().DeltaTime();
  if (angle - startAngle >= 2 * kWormPi) StopMoving();
}

// ---- the ring's layout
// ----------------------------------------------------------------------------

void RadialLayout::Describe(engine::FieldList<RadialLayout>& f) {
  DescribeLayoutGroup(f);
  f.Field("fDistance", &RadialLayout::fDistance)
      .Field("MinAngle", &RadialLayout::MinAngle)
      .Field("MaxAngle", &RadialLayout::MaxAngle)
      .Field("StartAngle", &RadialLayout::StartAngle);
}

void RadialLayout::OnEnable() {
  LayoutGroup::OnEnable();
  CalculateRadial();
}

engine::LayoutProps RadialLayout::Calculate(int axis) {
  if (axis == 0)
    CalculateLayoutInputHorizontal();
  else
    CalculateLayoutInputVertical();
  return {};
}

void RadialLayout::SetLayout(int axis) {
  // The input pass recomputes the ring; the set pass does nothing.
  if (axis == 0)
    CalculateLayoutInputHorizontal();
  else
    CalculateLayoutInputVertical();
}

// Children run counter-clockwise from StartAngle. Four of them with MinAngle 0, MaxAngle 270 and
// StartAngle 0 get a step of 90: at fDistance 100 the first is at (100, 0) and the second at (0,
// 100). Both ends of the range are used, so a full 360 puts the last child on the first.
void RadialLayout::CalculateRadial() {
  std::vector<engine::RectTransform*> children;
  for (size_t i = 0; i < gameObject()->ChildCount(); ++i) {
    engine::GameObject* c = gameObject()->Child(i);
    // Inactive children take no slot, so hiding one closes its gap at the next pass.
    if (!c->ActiveSelf()) continue;
    if (auto* rt = c->GetComponent<engine::RectTransform>()) children.push_back(rt);
  }
  const size_t n = children.size();
  if (n == 0) return;
  // A single child sits at StartAngle; the test avoids dividing by zero.
  const float step = n > 1 ? (MaxAngle - MinAngle) / static_cast<float>(n - 1) : 0;
  float a = StartAngle;
  for (engine::RectTransform* rt : children) {
    const float r = a * kWormPi / 180;
    const engine::Vec2 centre{0.5f, 0.5f};
    // Set only what changes: the rebuild asks every frame, and a moved element redraws its canvas.
    if (rt->AnchorMin() != centre) rt->SetAnchorMin(centre);
    if (rt->AnchorMax() != centre) rt->SetAnchorMax(centre);
    if (rt->Pivot() != centre) rt->SetPivot(centre);
    const engine::Vec3 at{std::cos(r) * fDistance, std::sin(r) * fDistance, 0};
    const engine::Vec3 was = rt->gameObject()->LocalPosition();
    if (was.x != at.x || was.y != at.y || was.z != at.z) rt->gameObject()->SetLocalPosition(at);
    a += step;
  }
}

}  // namespace zuvo
