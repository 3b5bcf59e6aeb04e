/*
 * Drives the moving scenery of the review scene. The ground shifts all its children left in
 * LateUpdate, while each block watches its own visibility and, on leaving the view, calls back
 * into its parent, which moves it to the end of the row. Sibling order is therefore the row's
 * left-to-right order, and both sides rely on it. The backdrop instead wraps a running distance,
 * and the ghost trail runs on a countdown that spawns short-lived copies.
 */
#include "study/ReviewGround.h"

#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"

namespace zuvo {

namespace {

float FrameTime() { return engine::Engine::Current().Time().DeltaTime(); }

// The object's right axis in its parent's space (its local rotation about z applied).
engine::Vec3 RightAxis(const engine::GameObject& g) {
  // Degrees about z become a unit vector: 0 gives exactly (1, 0), 90 gives about (0, 1). The early
  // return also spares unrotated objects the trigonometry.
  const float turn = g.LocalEulerAngles().z;
  if (turn == 0) return {1, 0, 0};
  const float radians = turn * 3.14159265358979f / 180.0f;
  return {std::cos(radians), std::sin(radians), 0};
}

}  // namespace

// ---- GroundLoopOnParent ----

void GroundLoopOnParent::Describe(engine::FieldList<GroundLoopOnParent>& f) {
  f.Field("blockModel", &GroundLoopOnParent::blockModel);
}

float GroundLoopOnParent::RoadHeight() const { return gameObject()->Position().y; }

engine::Vec3 GroundLoopOnParent::WorldPosition() const { return gameObject()->Position(); }

void GroundLoopOnParent::Start() {
  // The speed is chosen once here; a link name that changes later does not alter it.
  if (HZuvo::Me().GetPlayingLinkName() == u"记忆曲线复习") _scrollSpeed = kDailyReviewScrollSpeed;
  CreateAndAlignBlocks();
}

void GroundLoopOnParent::MoveObj(engine::GameObject& block) const {
  block.Translate(RightAxis(block) * (-_scrollSpeed * FrameTime()));
}

void GroundLoopOnParent::CreateAndAlignBlocks() {
  if (_made) return;
  // Set before the model is checked, so a call without a model is not repeated or logged again by
  // later calls.
  _made = true;
  engine::GameObject* model = blockModel.Get();
  if (!model) {
    engine::Log::Warning(u"[GroundLoopOnParent] no block model: the ground has no blocks");
    return;
  }
  auto* box = model->GetComponent<engine::BoxCollider2D>();
  // The collider's size is unscaled, so the model's scale is applied; abs keeps the step positive
  // for a mirrored model. Size 2.5 at scale 2 gives a step of 5, and ten blocks stand at x 0, 5,
  // up to 45.
  _blockWidth = box ? box->size.x * std::abs(model->LocalScale().x) : 0;
  if (_blockWidth <= 0)
    engine::Log::Warning(u"[GroundLoopOnParent] the block model has no box collider: its blocks overlap");
  engine::GameObject* self = gameObject();
  for (int i = 0; i < kBlockCount; ++i) {
    engine::GameObject* made = engine::Instantiate(model, self, false);
    if (!made) continue;
    made->SetName(std::u16string(1, static_cast<char16_t>(u'0' + i)));
    made->SetAsLastSibling();
    // The first block keeps this origin, because LayOutLastChild does nothing with fewer than two
    // children; later ones are moved from it.
    made->SetLocalPosition({0, 0, 0});
    LayOutLastChild();
    made->AddComponent<GroundLoopOnEveryChild>();
    made->SetActive(true);
  }
}

// Places the last child relative to its neighbour's current position, not to a fixed slot, so it
// fits the row however far the ground has scrolled. Call it only after the sibling order has been
// set.
void GroundLoopOnParent::LayOutLastChild() {
  engine::GameObject* self = gameObject();
  const size_t n = self->ChildCount();
  if (n < 2) return;
  engine::GameObject* before = self->Child(n - 2);
  engine::GameObject* last = self->Child(n - 1);
  engine::Vec3 at = before->LocalPosition();
  at.x += _blockWidth;
  last->SetLocalPosition(at);
}

void GroundLoopOnParent::InsertAfterLastBlock() {
  engine::GameObject* block = currentExitingBlock.Get();
  // Also reachable by name, so there may be no exiting block yet, or it may have been destroyed or
  // moved to another parent.
  if (!block || block->Parent() != gameObject()) return;
  block->SetAsLastSibling();
  LayOutLastChild();
}

void GroundLoopOnParent::BlockLeftTheView(engine::GameObject& block) {
  currentExitingBlock.Reset(&block);
  InsertAfterLastBlock();
}

void GroundLoopOnParent::OpenOrCloseSurfaceForChildren(bool open) {
  engine::GameObject* self = gameObject();
  for (size_t i = 3; i < self->ChildCount(); ++i)
    if (auto* box = self->Child(i)->GetComponent<engine::BoxCollider2D>()) box->usedByEffector = open;
}

void GroundLoopOnParent::LateUpdate() {
  if (!_canMove) return;
  engine::GameObject* self = gameObject();
  // Sibling order does not change inside this loop, so the index stays valid, and blocks with
  // equal rotation keep their spacing.
  for (size_t i = 0; i < self->ChildCount(); ++i) MoveObj(*self->Child(i));
}

// ---- GroundLoopOnEveryChild ----

void GroundLoopOnEveryChild::Awake() { _collider2D.Reset(GetComponent<engine::BoxCollider2D>()); }

void GroundLoopOnEveryChild::LateUpdate() {
  engine::BoxCollider2D* box = _collider2D.Get();
  if (!box) return;
  // Takes the bounds anew each frame because the block moves; the second part below is half the
  // size, so a box 5 wide gives 2.5.
  const engine::Bounds2D b = box->Bounds();
  // A flat box at z 0: the review scene's world is drawn in the plane z 0.
  const HZuvoExtension::Bounds bounds{{b.center.x, b.center.y, 0},
                                      {b.size.x * 0.5f, b.size.y * 0.5f, 0}};
  const bool seen = HZuvoExtension::Zuvo_IsVisible(bounds);
  // A block must be seen once before it can be recycled. Without the flag, blocks still waiting to
  // the right of the view would be reported as gone every frame.
  if (seen && !_isVisible) {
    _isVisible = true;
    return;
  }
  if (!seen && _isVisible) {
    // Cleared before the ground is told, so one exit gives one report and the block must come into
    // view again before the next.
    _isVisible = false;
    engine::GameObject* self = gameObject();
    if (engine::GameObject* up = self->Parent())
      if (auto* ground = up->GetComponent<GroundLoopOnParent>()) ground->BlockLeftTheView(*self);
  }
}

// ---- ParallaxBackgroundOnEveryChild ----

void ParallaxBackgroundOnEveryChild::Describe(engine::FieldList<ParallaxBackgroundOnEveryChild>& f) {
  f.Field("canMoveNow", &ParallaxBackgroundOnEveryChild::canMoveNow)
      .Field("movingSpeed", &ParallaxBackgroundOnEveryChild::movingSpeed);
}

void ParallaxBackgroundOnEveryChild::Awake() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  const engine::Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
  if (sprite && sprite->PixelsPerUnit() > 0 && sprite->PixelSize().x > 0) {
    // Pixels divided by pixels per unit: 1920 at 100 gives a width of 19.2.
    maxPosX = sprite->PixelSize().x / sprite->PixelsPerUnit();
  } else {
    // Wrapping by a zero width would make the layer's x NaN: it stays put instead.
    maxPosX = 0;
    engine::Log::Warning(u"[ParallaxBackgroundOnEveryChild] \"" + gameObject()->Name() +
                         u"\" has no sprite: the backdrop stays where it is");
  }
  engine::GameObject* self = gameObject();
  if (self->ChildCount() > 0) {
    engine::GameObject* next = self->Child(0);
    engine::Vec3 at = next->LocalPosition();
    // The child fills the gap that opens on the right as the layer slides left, which hides the
    // jump back.
    at.x = maxPosX;
    next->SetLocalPosition(at);
  }
  // Scaled once, here, so Update can add it as it is: an authored 2 becomes 0.2 a frame. A speed
  // assigned after Awake is not scaled.
  movingSpeed *= 0.1f;
}

void ParallaxBackgroundOnEveryChild::Update() {
  if (!canMoveNow || maxPosX <= 0) return;
  _minPosX += movingSpeed;
  float wrapped = std::fmod(_minPosX, maxPosX);
  // fmod keeps the sign of its first argument, so a negative speed needs this to stay in range.
  // With width 19.2, a distance of 19.4 puts x at -0.2, and -0.2 wraps to 19, putting x at -19.
  if (wrapped < 0) wrapped += maxPosX;
  engine::GameObject* self = gameObject();
  engine::Vec3 at = self->LocalPosition();
  at.x = -wrapped;
  self->SetLocalPosition(at);
}

// ---- MovingSpeed ----

void MovingSpeed::Describe(engine::FieldList<MovingSpeed>& f) {
  f.Field("speed", &MovingSpeed::speed);
}

void MovingSpeed::Update() {
  engine::GameObject* self = gameObject();
  self->Translate(RightAxis(*self) * (speed * FrameTime()));
}

// ---- GhostEffectMono ----

void GhostEffectMono::Describe(engine::FieldList<GhostEffectMono>& f) {
  f.Field("parent", &GhostEffectMono::parent)
      .Field("ghost", &GhostEffectMono::ghost)
      .Field("canCreate", &GhostEffectMono::canCreate);
}

// Starts with a full delay, so no copy appears on the first update.
void GhostEffectMono::Start() { _ghostDelaySeconds = _ghostDelay; }

void GhostEffectMono::Update() {
  if (!canCreate) return;
  // The update that uses up the delay still returns; the copy comes on the next one. With 0.02 s
  // and frames of 0.0167 s the countdown goes 0.0033, then -0.0133, and the third update makes the
  // copy. While canCreate is false the countdown is frozen.
  if (_ghostDelaySeconds > 0) {
    _ghostDelaySeconds -= FrameTime();
    return;
  }
  MakeGhost();
  _ghostDelaySeconds = _ghostDelay;
}

void GhostEffectMono::MakeGhost() {
  engine::GameObject* model = ghost.Get();
  engine::GameObject* under = parent.Get();
  if (!model || !under) return;
  engine::GameObject* self = gameObject();
  engine::GameObject* copy = engine::Instantiate(model, under, false);
  if (!copy) return;
  if (auto* text = copy->GetComponent<engine::Text>()) {
    // Without a text on this object the copy keeps the model's own words, but still gets the alpha
    // and scale.
    if (auto* mine = GetComponent<engine::Text>()) text->SetText(mine->text);
    text->SetAlpha(0.5f);
    copy->SetLocalScale(self->LocalScale());
  } else if (copy->GetComponent<engine::Image>()) {
    copy->SetAsFirstSibling();
  }
  // Set in world space, since the copy's parent need not be this object's parent.
  copy->SetPosition(self->Position());
  if (!copy->ActiveSelf()) copy->SetActive(true);
  // Restarted after activation so that each copy plays its animation from the beginning.
  for (auto* tween : copy->GetComponents<engine::TweenAnimation>()) tween->Restart();
  // The delayed destroy bounds the trail: copies made every 0.05 s leave about 20 alive at once.
  engine::Destroy(copy, kGhostLifeSeconds);
}

// ---- Registration ----

void RegisterReviewGround() {
  using G = GroundLoopOnParent;
  engine::ComponentType::Register<G>("GroundLoopOnParent");
  engine::ComponentType::Register<GroundLoopOnEveryChild>("GroundLoopOnEveryChild");
  engine::ComponentType::Register<ParallaxBackgroundOnEveryChild>("ParallaxBackgroundOnEveryChild");
  engine::ComponentType::Register<MovingSpeed>("MovingSpeed");
  engine::ComponentType::Register<GhostEffectMono>("GhostEffectMono");
  // These strings are the look-up keys, so a method renamed in C++ must keep its string for
  // callers that use the name.
  engine::Methods::Register<G>("StopMoving", &G::StopMoving);
  engine::Methods::Register<G>("ContinueMoving", &G::ContinueMoving);
  engine::Methods::Register<G>("InsertAfterLastBlock", &G::InsertAfterLastBlock);
}

}  // namespace zuvo
