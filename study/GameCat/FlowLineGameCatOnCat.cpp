/*
 * Moves the cat in answer to button presses, the frame update and physics contacts. A press puts
 * the rigid body to sleep and lifts the cat with a tween; the tween's end or the button's release
 * wakes the body. Update keeps a held cat hanging, writes the height and probes below for an
 * obstacle to bounce on. Triggers go through Entered, which uses up the collider and reports a
 * card or wall to FlowLineGameCat. `_isDefeated` links that path with ColliderWall, Recovery and
 * the next press.
 */
#include "study/GameCat/FlowLineGameCatOnCat.h"

#include <cmath>
#include <cstdio>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"

namespace zuvo {

namespace {

// Id shared by the jump tween and the Kill in OnButtonDown. The bounce and the knock do not carry
// it, so that Kill does not pick them by id.
constexpr const char* kCatUp = "up";

FlowLineGameCatMono* LiveCatGame() {
  return FlowLineGameCat::HasInstance() ? FlowLineGameCat::Instance().myMono.Get() : nullptr;
}
bool CardShown() {
  FlowLineGameCatMono* g = LiveCatGame();
  return g && g->_isPlaying;
}
// Wider than CardShown: it also covers the part of a catch where `_isPlaying` is not set. Cards
// are refused on this, while Update pauses on CardShown alone.
bool Catching() {
  FlowLineGameCatMono* g = LiveCatGame();
  return g && (g->_isPlaying || g->IsCatching());
}
engine::Vec3 CatAdd(engine::Vec3 a, engine::Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

void FlowLineGameCatOnCat::Describe(engine::FieldList<FlowLineGameCatOnCat>& f) {
  using C = FlowLineGameCatOnCat;
  f.Field("_layer", &C::_layer)
      .Field("clips", &C::clips)
      .Field("trail", &C::trail)
      .Field("happyHeart", &C::happyHeart)
      .Field("imgs", &C::imgs)
      .Field("_height", &C::_height)
      .Field("btnJump", &C::btnJump);
}

void FlowLineGameCatOnCat::Register() {
  using C = FlowLineGameCatOnCat;
  engine::ComponentType::Register<C>("FlowLineGameCatOnCat");
  engine::Methods::Register<C, engine::GameObject*>("OnButtonDown", &C::OnButtonDown);
  engine::Methods::Register<C>("OnButtonRelease", &C::OnButtonRelease);
}

void FlowLineGameCatOnCat::Awake() {
  _rb.Reset(GetComponent<engine::Rigidbody2D>());
  _ani.Reset(GetComponent<engine::Animator>());
  if (gameObject()->ChildCount() > 0)
    _img.Reset(gameObject()->Child(0)->GetComponent<engine::Image>());
}

engine::Collider2D* FlowLineGameCatOnCat::Collider() const {
  return GetComponent<engine::Collider2D>();
}

// Picture 1 is for the jump and the hang, 0 for afterwards; an index out of range or an empty slot
// leaves the current picture.
void FlowLineGameCatOnCat::ShowImage(int i) {
  engine::Image* img = _img.Get();
  if (img && i >= 0 && static_cast<size_t>(i) < imgs.size() && imgs[i]) img->SetSprite(imgs[i]);
}

// ---- the jump button ------------------------------------------------------------------------

void FlowLineGameCatOnCat::OnButtonDown(engine::GameObject* pressed) {
  FlowLineGameCatMono* game = LiveCatGame();
  if (game) {
    if (pressed && pressed->Name().find(u"Jump") != std::u16string::npos)
      game->HideBtnJumpTip();
    else
      game->ShowBtnJumpTip();
  }
  _isClicked = true;
  airborne_ = true;
  // A jump ends a defeat at once, without waiting for the knock in ColliderWall to finish.
  if (_isDefeated) Recovery();
  auto& tweens = engine::TweenManager::Current();
  tweens.Kill(kCatUp);
  // The button follows the cat's scale: at 0.8 it shrinks to 0.68, and OnButtonRelease brings it
  // to 0.8. Its old tween is killed first so that two do not fight over the scale.
  const engine::Vec3 catScale = gameObject()->LocalScale();
  if (pressed) {
    tweens.Kill(pressed);
    pressed->SetLocalScale({1, 1, 1});
    engine::TweenScale(pressed, {catScale.x * 0.85f, catScale.y * 0.85f, catScale.z * 0.85f}, 0.02f);
  }
  totalDownTime = 0;
  if (engine::Animator* a = _ani.Get()) a->SetBool("Jump", true);
  HZuvo::Me().PlayAudioBySO(0, 25, gameObject(), 1);
  if (engine::Rigidbody2D* rb = _rb.Get()) rb->Sleep();
  ShowImage(1);
  engine::Ref<FlowLineGameCatOnCat> self(this);
  // Relative to where the cat is now, so a press in mid-air adds a full jump to the height already
  // reached. If the button is held past ClickDuration, Update puts the body back to sleep after
  // this callback wakes it.
  engine::TweenLocalMove(gameObject(), {0, kJumpHeight, 0}, kJumpSeconds)
      .SetRelative()
      .SetEase(engine::Ease::OutCirc)
      .SetId(kCatUp)
      .OnComplete([self] {
        if (!self) return;
        if (engine::Rigidbody2D* rb = self->_rb.Get()) rb->WakeUp();
        self->ShowImage(0);
      });
  MakeHeart();
}

// The heart starts at the middle of the view and rises 300 local units in 1.5 s; the end of that
// move destroys it, after the 1 s fade is done. Without model, parent or camera there is no heart,
// and the jump goes on as usual.
void FlowLineGameCatOnCat::MakeHeart() {
  FlowLineGameCatMono* game = LiveCatGame();
  engine::GameObject* model = happyHeart.Get();
  engine::GameObject* parent = game ? game->heartParent.Get() : nullptr;
  engine::Camera* camera = engine::Camera::Main();
  if (!model || !parent || !camera) return;
  engine::Vec3 at = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  at.z = 0;
  engine::GameObject* heart = engine::Instantiate(model, at, parent);
  heart->SetActive(true);
  heart->SetLocalEulerAngles({0, 0, float(engine::Random::Range(-20, 20))});
  engine::Ref<engine::GameObject> h(heart);
  engine::TweenLocalMove(heart, {0, 300, 0}, 1.5f)
      .SetRelative()
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([h] {
        if (h) engine::Destroy(h.Get());
      });
  if (auto* image = heart->GetComponentInChildren<engine::Image>(true)) {
    engine::Ref<engine::Image> img(image);
    engine::TweenFade(
        img, [](engine::Image& i) { return i.color; },
        [](engine::Image& i, engine::Color c) { i.color = c; }, 0.f, 1.f)
        .SetEase(engine::Ease::InOutQuad);
  }
}

void FlowLineGameCatOnCat::OnButtonRelease() {
  auto& tweens = engine::TweenManager::Current();
  if (engine::GameObject* b = btnJump.Get()) {
    tweens.Kill(b);
    engine::TweenScale(b, gameObject()->LocalScale(), 0.01f);
  }
  // If a tween still moves the cat the picture is left alone; the jump's callback shows picture 0
  // at its end.
  if (!tweens.IsTweening(gameObject())) ShowImage(0);
  _isClicked = false;
  totalDownTime = 0;
  if (engine::Rigidbody2D* rb = _rb.Get()) rb->WakeUp();
}

// ---- every frame ----------------------------------------------------------------------------

void FlowLineGameCatOnCat::Update() {
  // Stands before the CardShown test, so a held cat keeps hanging while a card is shown; the
  // height label, the view check and the obstacle probe wait.
  if (_isClicked) {
    totalDownTime += engine::Engine::Current().Time().DeltaTime();
    if (totalDownTime >= ClickDuration) {
      // Held: the cat hangs in the air until the button is let go.
      ShowImage(1);
      if (engine::Rigidbody2D* rb = _rb.Get()) rb->Sleep();
      if (engine::Animator* a = _ani.Get()) a->SetBool("Jump", false);
    }
  }
  if (CardShown()) return;
  // `_offset` is minus the y of the last contact: touched at y -2 it is 2, and at y -0.5 the label
  // reads (2 - 0.5) * 10 = 15m.
  if (engine::Text* label = _height.Get(); label && _offset != 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0fm", (_offset + gameObject()->Position().y) * 10);
    label->text = engine::ToUtf16(buf);
  }
  engine::Collider2D* c = Collider();
  if (!c) return;
  const engine::Bounds2D b = c->Bounds();
  if (!HZuvoExtension::Zuvo_IsVisible(
          {{b.center.x, b.center.y, gameObject()->Position().z}, {b.Extents().x, b.Extents().y, 0.5f}})) {
    // Thrown out of the view: back at the template's height.
    if (auto* rt = GetComponent<engine::RectTransform>()) {
      const engine::Vec2 p = rt->AnchoredPosition();
      rt->SetAnchoredPosition({p.x, 0});
    }
  }
  StepOnObstacle();
}

void FlowLineGameCatOnCat::StepOnObstacle() {
  // Disabling the obstacle's collider keeps the next frame's cast from finding it again; the
  // spawner's AddPool switches it back on.
  engine::Collider2D* c = Collider();
  if (!c) return;
  const engine::Bounds2D b = c->Bounds();
  engine::RaycastHit2D hit =
      engine::Physics2D::Current().BoxCast(b.center, b.size, 90, {0, -1}, 0.1f, _layer);
  engine::Collider2D* other = hit.collider.Get();
  if (!other || other == c) return;
  // Each obstacle bounces the cat once.
  other->SetEnabled(false);
  engine::Log::Info(u"[FlowLineGameCatOnCat] 踩到障碍物 " + other->gameObject()->Name());
  HZuvo::Me().PlayAudioBySO(0, 24, gameObject(), 1);
  if (engine::ParticleSystem* t = trail.Get()) {
    engine::GameObject* g = t->gameObject();
    g->SetPosition(gameObject()->Position());
    t->Play();
    // The two relative moves add up to (280, 100) from the cat's position; the link ends them if
    // the trail object is destroyed.
    engine::Sequence s = engine::TweenManager::Current().MakeSequence();
    s.Append(engine::TweenLocalMove(g, {80, -200, 0}, 0.2f).SetRelative());
    s.Append(engine::TweenLocalMove(g, {200, 300, 0}, 0.4f).SetRelative());
    s.SetLink(g);
  }
  airborne_ = true;
  // The end point is fixed when the bounce starts: local y 40 gives 190, reached in one hop of 0.4
  // s.
  engine::TweenLocalJump(gameObject(), CatAdd(gameObject()->LocalPosition(), {0, 150, 0}), 13, 1, 0.4f);
  HZuvo::Me().CreateParticlesAtCanvasThenDestory(u"欢庆爱心");
}

// ---- contacts -------------------------------------------------------------------------------

void FlowLineGameCatOnCat::Touched() {
  // Any solid contact, an obstacle included, becomes the new zero of the height label.
  _offset = -gameObject()->Position().y;
  if (engine::Text* label = _height.Get()) label->text = u"0m";
}

void FlowLineGameCatOnCat::OnCollisionEnter2D(engine::Collision2D& collision) {
  Touched();
  engine::GameObject* other = collision.gameObject.Get();
  engine::GameObject* parent = other ? other->Parent() : nullptr;
  // The ground is known by its parent's name. `airborne_` limits the landing log to once per
  // flight, but RecoverItself goes out on each new ground contact, flight or not.
  if (parent && parent->Name().find(u"地面") != std::u16string::npos) {
    if (airborne_) {
      airborne_ = false;
      engine::Log::Info("[FlowLineGameCatOnCat] 落地");
    }
    FlowLineGameCat::Instance().OnCall(EnumGameCat::RecoverItself);
  }
}

void FlowLineGameCatOnCat::OnCollisionStay2D(engine::Collision2D&) { Touched(); }

void FlowLineGameCatOnCat::OnTriggerEnter2D(engine::Collider2D& other) { Entered(other); }

void FlowLineGameCatOnCat::OnTriggerStay2D(engine::Collider2D& other) {
  // A card met while another was shown stayed armed: it is caught once the world runs again.
  if (other.Enabled() && other.gameObject()->CompareTag(u"Card") && !Catching()) Entered(other);
}

void FlowLineGameCatOnCat::Entered(engine::Collider2D& other) {
  // An enabled collider is one not used yet. It is disabled below once accepted, so a later stay
  // call cannot take it twice.
  if (!other.Enabled()) return;
  engine::GameObject* g = other.gameObject();
  const bool card = g->CompareTag(u"Card");
  if (card && Catching()) {
    // One card at a time: this one stays catchable.
    engine::Log::Info(u"[FlowLineGameCatOnCat] 正在展示卡片，暂不接 " + g->Name());
    return;
  }
  FlowLineGameCatMono* game = LiveCatGame();
  // Set before OnCall, because the card sequence works on `wordCard`.
  if (game) game->wordCard.Reset(&other);
  other.SetEnabled(false);
  if (card) {
    if (!clips.empty()) HZuvo::Me().PlayOnce(clips[0], gameObject(), 0.2f);
    FlowLineGameCat::Instance().OnCall(EnumGameCat::OnTriggerWordCard);
  }
  // The card was reported above, so a catch counts even during a defeat. The flag is set for cards
  // too, and until Recovery clears it a wall loses its collider but gives no sound and no report.
  if (_isDefeated) return;
  _isDefeated = true;
  if (g->CompareTag(u"wall")) {
    if (clips.size() > 1) HZuvo::Me().PlayOnce(clips[1], gameObject(), 0.5f);
    HZuvo::Me().AddOpList(u"小猫撞墙");
    engine::Log::Info(u"[FlowLineGameCatOnCat] 撞墙");
    FlowLineGameCat::Instance().OnCall(EnumGameCat::OnColliderPipe);
  }
}

// Knocks the cat by kKnockHeight from where it is; the defeat lasts until this move completes or a
// jump calls Recovery first.
void FlowLineGameCatOnCat::ColliderWall() {
  if (engine::Animator* a = _ani.Get()) a->SetBool("Defeat", true);
  airborne_ = true;
  engine::Ref<FlowLineGameCatOnCat> self(this);
  engine::TweenLocalMove(gameObject(), {0, kKnockHeight, 0}, kKnockSeconds)
      .SetRelative()
      .OnComplete([self] {
        if (self) self->Recovery();
      });
}

// Clears the flag along with the animation, so that the next wall counts again.
void FlowLineGameCatOnCat::Recovery() {
  _isDefeated = false;
  if (engine::Animator* a = _ani.Get()) a->SetBool("Defeat", false);
}

}  // namespace zuvo
