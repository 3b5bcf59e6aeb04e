/*
 * Drives the road character: walking, jumping, attacks, arrow kinds, sounds, foot tip and
 * contacts. Controls and contacts write input, velocity and a few flags; Tick turns them into a
 * smoothed speed, gravity and animator values, and LateTick moves the object through Controller2D
 * and reports the ground back to the next Tick. _animSpeed doubles as the walking state: 0 is
 * still, values up to 1 are a manual push, and 3 is full speed. Work owned by other classes is
 * reached through hooks(), and delayed callbacks hold a Ref to the player so that they do nothing
 * after it is gone.
 */
#include "study/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"
#include "services/HEvent.h"
#include "study/CharacterAnimation.h"
#include "study/Controller2D.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/MakeupBoyAndGirl.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kLanded = u"CharacterLanded";
constexpr int kSoundGroup = 12;
constexpr int kWalkSound = 18;
constexpr int kAttackSound = 11;
constexpr float kFootTipWidthPerCharacter = 0.4f * 4;
constexpr float kFootTipHeight = 1.53f;

// Critically damped smoothing towards `target` (no speed limit).
float SmoothSpeed(float current, float target, float& speed, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // e approximates exp(-x) with a polynomial, so it stays between 0 and 1 and long frames stay
  // stable. From 0 to 1 at rest with smoothTime 0.1 and dt 0.1: omega is 20, x is 2, e about
  // 0.147, temp -2, and the result is 1 + (-1 - 2) * 0.147, about 0.56.
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has passed the target from either side: the value lands on it and the
  // carried speed is dropped, or it would swing back and forth.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

float FaceSign(float v) { return v < 0 ? -1.f : 1.f; }

engine::TextMesh* TextMeshOf(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

// Adds `handler` to a scene event tied to `owner`'s life: a handler list takes it with its owner
// (the id removes it); a single action is chained, the previous one running first.
template <class Event>
int AddTo(Event& event, engine::Ref<engine::Object> owner, std::function<void()> handler) {
  // Picked at compile time by whether the event type has a matching Add; otherwise the event is a
  // plain callable, copied and wrapped.
  if constexpr (requires { event.Add(owner, handler); }) {
    return event.Add(std::move(owner), std::move(handler));
  } else {
    Event previous = event;
    event = [previous, owner, handler] {
      if (previous) previous();
      // A chained handler cannot be taken out again, so it checks its owner at each call instead.
      if (!owner.IsDestroyed()) handler();
    };
    return 0;
  }
}
template <class Event>
void RemoveFrom(Event& event, int id) {
  if constexpr (requires { event.Remove(id); }) {
    if (id) event.Remove(id);
  }
}

}  // namespace

// Kept per engine, not per player, so other components can fill the hooks before or after a player
// exists; the pet holder sets MarkPetMoved in its Awake.
Player::Hooks& Player::hooks() { return engine::Engine::Current().Local<Hooks>(); }

void Player::Describe(engine::FieldList<Player>& f) {
  using P = Player;
  f.Field("moveSpeed", &P::moveSpeed)
      .Field("accelerationTimeGrounded", &P::accelerationTimeGrounded)
      .Field("accelerationTimeAirborne", &P::accelerationTimeAirborne)
      .Field("maxJumpHeight", &P::maxJumpHeight)
      .Field("minJumpHeight", &P::minJumpHeight)
      .Field("timeToJumpApex", &P::timeToJumpApex)
      .Field("xMove", &P::xMove)
      .Field("xPosAttackPointMax", &P::xPosAttackPointMax)
      .Field("showingLevel", &P::showingLevel)
      .Field("shiningCircle", &P::shiningCircle)
      .Field("textAnimPlayer", &P::textAnimPlayer)
      .Field("arrowTypeText", &P::arrowTypeText)
      .Field("jumpNumberText", &P::jumpNumberText)
      .Field("transAttackPoint", &P::transAttackPoint)
      .Field("rangeEffect", &P::rangeEffect)
      .Field("petAnimation", &P::petAnimation)
      .Field("_enemy", &P::_enemy);
}

void Player::Register() {
  engine::ComponentType::Register<Player>("Player");
  // Animation events and road controls reach these by name.
  using P = Player;
  engine::Methods::Register<P>("Jump", &P::Jump);
  engine::Methods::Register<P>("SetJump", &P::SetJump);
  engine::Methods::Register<P>("JumpOff", &P::JumpOff);
  engine::Methods::Register<P>("OnBoring", &P::OnBoring);
  engine::Methods::Register<P>("OnClick", &P::OnClick);
  engine::Methods::Register<P>("MoveRight", &P::MoveRight);
  engine::Methods::Register<P>("ResetAnimation", &P::ResetAnimation);
  engine::Methods::Register<P>("AttackPointMove", &P::AttackPointMove);
  engine::Methods::Register<P>("PlayVibrateHere", &P::PlayVibrateHere);
  engine::Methods::Register<P>("JumpEndPush", &P::JumpEndPush);
  engine::Methods::Register<P>("OnTap", &P::OnTap);
}

Player* Player::Current() {
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  return scene ? scene->player.Get() : nullptr;
}

// ---- Lifecycle ------------------------------------------------------------------------------

void Player::Awake() {
  _controller.Reset(GetComponent<Controller2D>());
  _animator.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
  _audio.Reset(GetComponent<engine::AudioSource>());
  _body.Reset(GetComponent<engine::Rigidbody2D>());
  const int stored = HPrefs::Me().ArrowType();
  if (stored < 0 || stored > 4)
    engine::Log::Warning("[Player] 箭矢类型 " + std::to_string(stored) + " is no kind: shown as 木");
  // An out-of-range number is kept as it is: ArrowTypeStringText shows it as 木, and NextArrowKind
  // brings it back into range.
  arrowType = static_cast<ArrowType>(stored);
  if (!_controller.Get()) engine::Log::Warning("[Player] 无 Controller2D: the character stands");
}

void Player::Start() {
  // The rest position that OnClick returns the text to, read before a tween can shift it.
  if (engine::GameObject* t = textAnimPlayer.Get()) _textStartPos = t->LocalPosition();
  ComputeJumpValues();
  if (engine::TextMesh* label = TextMeshOf(arrowTypeText.Get()))
    label->SetText(ArrowTypeStringText(arrowType));
  const std::u16string title = hooks().CurrentLevelTitle();
  if (!title.empty()) ShowLevel(title);
  Subscribe(FlowLineGeneral::Instance().studySceneMono.Get());
}

void Player::Subscribe(FlowLineStudySceneMono* scene) {
  // A null scene leaves _subscribed false, so a later call can still succeed; a second successful
  // call would run both handlers twice.
  if (!scene || _subscribed) return;
  _subscribed = true;
  // Remembered so that OnDestroy removes the handlers from the component they were added to, even
  // if FlowLineGeneral has another by then.
  _scene.Reset(scene);
  engine::Ref<Player> self(this);
  _startLinkId = AddTo(scene->StartLink, self, [self] {
    if (Player* me = self.Get()) me->HideFootTipAndChangeLayer();
  });
  _endLinkId = AddTo(scene->EndLink, self, [self] {
    if (Player* me = self.Get()) me->ShowFootTipAndRecoverLayer();
  });
  // Catches up with a link whose StartLink fired before the handler was there.
  if (scene->LinkStarted()) HideFootTipAndChangeLayer();
}

void Player::OnDestroy() {
  if (FlowLineStudySceneMono* scene = _scene.Get()) {
    RemoveFrom(scene->StartLink, _startLinkId);
    RemoveFrom(scene->EndLink, _endLinkId);
  }
  _subscribed = false;
}

// Height h reached in time t needs gravity -2h/t² and take-off speed |gravity| * t; the lower jump
// comes from v² = 2gh. With heights 4 and 1 and a time of 0.4, gravity is -50, maxJumpVelocity 20
// and minJumpVelocity 10. timeToJumpApex must not be 0, and a change to any of these three fields
// takes effect only when this runs again.
void Player::ComputeJumpValues() {
  gravity = -(2 * maxJumpHeight) / (timeToJumpApex * timeToJumpApex);
  maxJumpVelocity = std::abs(gravity) * timeToJumpApex;
  // The uncharged value: MaxJumpAdd raises maxJumpVelocity to 1.27 times this, and MaxJumpReset
  // returns to it.
  _jumpVelocityDefaultValue = maxJumpVelocity;
  minJumpVelocity = std::sqrt(2 * std::abs(gravity) * minJumpHeight);
}

void Player::Update() { Tick(engine::Engine::Current().Time().DeltaTime()); }
void Player::LateUpdate() { LateTick(engine::Engine::Current().Time().DeltaTime()); }

void Player::Tick(float dt) {
  const float target = input.x * moveSpeed;
  velocity.x = SmoothSpeed(velocity.x, target, velocityXSmoothing,
                          _lastBelow ? accelerationTimeGrounded : accelerationTimeAirborne, dt);
  velocity.y += gravity * dt;
  // True just in the frame where a jump turns from rising to falling, because _previousYVelocity
  // is negative from then on; the boost is therefore applied once per turn.
  if (_isJumping && velocity.y < 0 && _previousYVelocity > 0) {
    engine::Log::Info(u"增加下落速度");
    velocity.y -= kApexFallBoost;
  }
  _previousYVelocity = velocity.y;
  if (engine::Animator* a = _animator.Get()) {
    a->SetFloat("Speed", std::abs(_animSpeed));
    a->SetFloat("Direction", FaceSign(velocity.x));
    a->SetFloat("Yvelocity", velocity.y);
  }
}

void Player::LateTick(float dt) {
  // Only the horizontal distance counts. This leaves input alone, so Tick starts speeding up again
  // each frame and the speed is zeroed again here.
  if (engine::GameObject* enemy = _enemy.Get())
    if (std::abs(gameObject()->Position().x - enemy->Position().x) <=
        hooks().EnemyMinRange(enemy))
      velocity.x = 0;
  Controller2D* mover = _controller.Get();
  if (!mover) return;
  mover->Move({velocity.x * dt, velocity.y * dt, velocity.z * dt}, input, false);
  _lastBelow = mover->collisions.below;
  // Without this, gravity would add up while standing, and a hit on a ceiling would leave the
  // character hanging until the upward speed ran out.
  if (mover->collisions.above || mover->collisions.below) velocity.y = 0;
}

bool Player::LastMoveBelow() const { return _lastBelow; }
engine::Animator* Player::Animator() const { return _animator.Get(); }

// ---- Reactions --------------------------------------------------------------------------------

void Player::OnHappy() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("Kaixin");
}
void Player::OnSad() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("Cuole");
}
void Player::OnBoring() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("Wuliao");
}

// ---- Walking ----------------------------------------------------------------------------------

void Player::ToggleAutoMode(bool isShowBtnMove) {
  if (_animSpeed != 0) return;
  if (isShowBtnMove)
    ManualControlLogic();
  else
    AutoControlLogic();
}

void Player::AutoControlLogic() {
  engine::Log::Info(u"auto控制");
  AutoMove();
}

void Player::ManualControlLogic() {
  engine::Log::Info(u"manual控制");
  StopMove();
}

void Player::AutoMove() {
  // Above the 0 to 1 range of a manual push, and also the mark that makes MoveClick and
  // MoveRight's ramp stand back.
  _animSpeed = 3;
  PlayAudioInScript_12(kWalkSound, true, 0.3f);
  // The steps go on until the character stops.
  if (engine::AudioSource* s = _audio.Get()) s->SetLoop(true);
  // With a radical name set the character walks slower: 0.5 of moveSpeed in place of 0.8.
  const bool noRadical = HZuvo::Me().GetCurrentPianPangName().empty();
  input = {noRadical ? 0.8f : 0.5f, 0};
}

void Player::StopMove() {
  _animSpeed = 0;
  _pushTime = TIME_ON_PRESS;
  // Tick then eases velocity.x towards 0; this is no instant stop, which is what lets the push
  // from OnEnemyStay run on.
  input = {0, 0};
  if (engine::AudioSource* s = _audio.Get()) s->Pause();
}

void Player::ForceStopMove() {
  if (deltaMoveX.IsPlaying()) deltaMoveX.Kill();
  // Blocks MoveClick, MoveOnDoubleClick and PushCheckButtonUp until MoveRight clears it.
  _shouldStopImmediately = true;
  velocity.x = 0;
}

namespace {
// Brings velocity.x to 0 over the given seconds. Callers set the starting speed first, as the
// tween reads it through the getter; a destroyed player reads as 0 and is not written.
engine::Tween SpeedXTo0(Player* p, float seconds) {
  engine::Ref<Player> self(p);
  return engine::TweenFloat(
      self, [self] { return self.Get() ? self->velocity.x : 0.f; },
      [self](float v) {
        if (Player* me = self.Get()) me->velocity.x = v;
      },
      0.f, seconds);
}
}  // namespace

void Player::MoveClick() {
  if (_shouldStopImmediately || _animSpeed >= 3) return;
  velocity.x = PLAYER_CLICK_MOVE;
  deltaMoveX = SpeedXTo0(this, 1.0f);
}

void Player::MoveOnDoubleClick() {
  if (_shouldStopImmediately) return;
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("QianFan");
  velocity.x = 1.2f * PLAYER_CLICK_MOVE;
  deltaMoveX = SpeedXTo0(this, 0.5f);
}

void Player::MoveRight() {
  _shouldStopImmediately = false;
  input = {1, 0};
  velocity.x = PLAYER_CLICK_MOVE;
  if (_animSpeed >= 3) return;
  // Each call adds one frame's time, so the ramp is right only with one call per frame: a
  // _pushTime of half _fullChangeTime gives an _animSpeed of 0.5, and from the full time on it
  // stays at 1.
  _pushTime += engine::Engine::Current().Time().DeltaTime();
  _animSpeed = std::clamp(_pushTime / _fullChangeTime, 0.f, 1.f);
  hooks().MarkPetMoved();
}

void Player::MoveSlide() { _animSpeed = 3; }

// ---- Jumping ----------------------------------------------------------------------------------

void Player::Jump() {
  _isJumping = true;
  velocity.y = maxJumpVelocity;
}

// Caps the rise and leaves a fall alone: with a cap of 10, 20 becomes 10 and -3 stays -3.
void Player::JumpOff() { velocity.y = std::min(velocity.y, minJumpVelocity); }

void Player::AddForce(float x, float y) {
  velocity.x += x;
  velocity.y += y;
}

void Player::JumpPlayHouKongFan() {
  if (engine::Animator* a = _animator.Get()) {
    a->ResetTrigger("HouKongFan");
    a->SetTrigger("HouKongFan");
  }
}
void Player::JumpPlayHouKongFanTwice() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("HouKongFan_t");
}
void Player::JumpReady() {
  if (engine::Animator* a = _animator.Get()) {
    a->ResetTrigger("HouKongFan");
    a->ResetTrigger("HouKongFan_t");
  }
}
void Player::JumpPush() {
  if (engine::Animator* a = _animator.Get()) {
    a->SetBool("IsJumping", true);
    a->SetTrigger("HouKongFan_h");
  }
}
void Player::JumpEndPush() {
  if (engine::Animator* a = _animator.Get()) {
    a->SetBool("IsJumping", false);
    a->ResetTrigger("HouKongFan_h");
    a->ResetTrigger("HouKongFan");
  }
  // The pet jumps here, at the end of the push, and not in Jump.
  if (CharacterAnimation* pet = petAnimation.Get()) pet->Jump();
}

void Player::MaxJumpAdd() {
  FadeText(arrowTypeText.Get(), 0, 0.1f);
  // Each call adds one unscaled frame, so slowed game time does not lengthen the wait, and a press
  // shorter than the limit charges nothing.
  if (_pushButtonTimer < Time_ON_PRESS_BUTTON) {
    _pushButtonTimer += engine::Engine::Current().Time().UnscaledDeltaTime();
    return;
  }
  // 1.28 lies just under the tween's end value of 1.3, so this fires near full charge, once per
  // press, because PlayVibrateHere clears the flag.
  if (_jumpNumber >= 1.28f && _isCanVibrate) PlayVibrateHere();
  engine::Animator* a = _animator.Get();
  if (!_isPushLong || (a && a->GetBool("IsJumping"))) return;
  if (engine::TextMesh* t = TextMeshOf(jumpNumberText.Get())) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fm", _jumpNumber);
    t->SetText(engine::ToUtf16(buf));
  }
  FadeText(jumpNumberText.Get(), 0.5f, 0.1f);
  // Either a full charge or a running tween ends the call here, so calling every frame does not
  // restart the charge. With a default of 20 the limit is 25.4.
  if (maxJumpVelocity >= 1.27f * _jumpVelocityDefaultValue || _isInTween) return;
  _isInTween = true;
  engine::Ref<Player> self(this);
  // Both values begin afresh and run for the same 1.5 seconds, so the shown height and the real
  // speed grow together.
  maxJumpVelocity = _jumpVelocityDefaultValue;
  _tweenMaxJumpVelocity = engine::TweenFloat(
      self, [self] { return self.Get() ? self->maxJumpVelocity : 0.f; },
      [self](float v) {
        if (Player* me = self.Get()) me->maxJumpVelocity = v;
      },
      1.27f * _jumpVelocityDefaultValue, 1.5f);
  _jumpNumber = 0.8f;
  _tweenJumpNumber = engine::TweenFloat(
      self, [self] { return self.Get() ? self->_jumpNumber : 0.f; },
      [self](float v) {
        if (Player* me = self.Get()) me->_jumpNumber = v;
      },
      1.3f, 1.5f);
  _tweenJumpNumber.OnComplete([self] {
    if (Player* me = self.Get()) me->_isInTween = false;
  });
}

void Player::MaxJumpReset() {
  FadeText(jumpNumberText.Get(), 0, 1.0f);
  _tweenMaxJumpVelocity.Kill();
  _tweenJumpNumber.Kill();
  // Cleared by hand, because OnComplete, which would clear it, belongs to a tween that was just
  // killed.
  _isInTween = false;
  engine::Ref<Player> self(this);
  // The charge is kept for one more second, so a Jump in that time still takes off with the
  // charged maxJumpVelocity.
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (Player* me = self.Get()) {
          me->_jumpNumber = 0.8f;
          me->maxJumpVelocity = me->_jumpVelocityDefaultValue;
        }
      },
      1.0f);
}

// ---- Sounds -----------------------------------------------------------------------------------

void Player::PlayAudioInScript_12(int number, bool needSetVolume, float volume) {
  engine::AudioSource* s = _audio.Get();
  if (!s) return;
  // Stopped before the clip is looked up, so a missing clip leaves silence instead of the old
  // sound.
  s->Stop();
  auto clip = HZuvo::Me().GetAudioBySO(kSoundGroup, number);
  if (!clip) {
    engine::Log::Warning("[Player] no clip 12/" + std::to_string(number));
    return;
  }
  s->SetClip(std::move(clip));
  s->SetLoop(false);
  s->SetVolume(needSetVolume ? volume : 1.f);
  s->Play();
}

void Player::StopAudioInScript_12() {
  if (engine::AudioSource* s = _audio.Get()) s->Stop();
}

void Player::PlayAttackSound(int group, int index) {
  engine::AudioSource* s = _audio.Get();
  if (!s) return;
  // A tween still running on this source, such as a volume fade, would pull the volume away from
  // the 1 set next.
  engine::TweenManager::Current().Kill(engine::TweenId(s));
  s->SetVolume(1);
  s->Stop();
  auto clip = HZuvo::Me().GetAudioBySO(group, index);
  if (!clip) return;
  s->SetClip(std::move(clip));
  s->Play();
}

void Player::PlayerTouchVoice(int number) {
  // _isTouchEnemy is set by OnEnemyStay and cleared by OnEnemyExit, so there is no voice during
  // contact. Clip 13 plays at full volume, the others at 0.2.
  if (_isTouchEnemy) return;
  HZuvo::Me().PlayAudioBySO(kSoundGroup, number, gameObject(), number == 13 ? 1.0f : 0.2f);
}

// ---- Attacks ----------------------------------------------------------------------------------

void Player::PlayAttack() {
  if (CharacterAnimation* pet = petAnimation.Get()) pet->Eat();
  if (hooks().IsHoldingStick()) return;
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("Bow Load");
  PlayAttackSound(kSoundGroup, kAttackSound);
}
void Player::PlayPunch() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("ChuQuan_l");
}
void Player::PlayDouZi() {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("DouZi");
}
void Player::PlayPunchLoop() {
  if (engine::Animator* a = _animator.Get())
    if (!a->GetBool("IsPunching")) a->SetBool("IsPunching", true);
}
void Player::StopPunchLoop() {
  if (engine::Animator* a = _animator.Get()) a->SetBool("IsPunching", false);
  if (CharacterAnimation* pet = petAnimation.Get()) pet->Sleep();
}
void Player::ResetAnimation() {
  if (engine::Animator* a = _animator.Get()) a->SetFloat("Speed", 0);
}

void Player::Shoot() {
  // Set by AttackPointMove while a stick is held and cleared in PushCheckButtonUp, so a stab does
  // not also shoot.
  if (_isStabbing) return;
  hooks().Shoot();
}

void Player::PushCheckButtonDown() {
  _pushButtonTimer = 0;
  _isPushLong = true;
  _isCanVibrate = true;
}

void Player::PushCheckButtonUp() {
  if (_shouldStopImmediately) return;
  _isStabbing = false;
  _pushButtonTimer = 0;
  _isFirstPress = true;
  _isPushLong = false;
  _isCanVibrate = true;
  if (engine::Animator* a = _animator.Get()) a->ResetTrigger("Bow Load");
}

void Player::ResetTriggers() {
  _pushButtonTimer = 0;
  if (engine::GameObject* r = rangeEffect.Get()) r->SetActive(false);
  if (engine::Animator* a = _animator.Get()) {
    a->ResetTrigger("Bow Release");
    a->ResetTrigger("HouKongFan");
  }
}

void Player::ReSetPlayerBowLoadAndStabReady() {
  engine::Animator* a = _animator.Get();
  if (!a) return;
  const std::string clip = a->CurrentClipName();
  if (clip == "Bow Load Side" || clip == "PlayerPlayGunZi" || clip == "PlayerPlayGong")
    a->Play("Idle");
}

bool Player::PlayerIsPlaying(std::string_view clipName) const {
  engine::Animator* a = _animator.Get();
  return a && a->IsPlayingClip(clipName);
}

void Player::AttackPointMove() {
  if (!hooks().IsHoldingStick()) {
    if (engine::GameObject* r = rangeEffect.Get()) r->SetActive(false);
    return;
  }
  _isStabbing = true;
  if (_pushButtonTimer < Time_ON_PRESS_BUTTON) {
    _pushButtonTimer += engine::Engine::Current().Time().UnscaledDeltaTime();
    return;
  }
  engine::GameObject* point = transAttackPoint.Get();
  if (!point) return;
  // Checked before the step, so the last one can pass the limit: with a limit of 1 and xMove 0.3
  // the point goes 0.3, 0.6, 0.9, 1.2 and then stops.
  if (point->LocalPosition().x >= xPosAttackPointMax) {
    if (_isCanVibrate) PlayVibrateHere();
    return;
  }
  if (engine::GameObject* r = rangeEffect.Get()) r->SetActive(true);
  // One step at a time: a call during the 0.1 second move would otherwise start from a half-way
  // position.
  if (moveAttackPoint.IsPlaying()) return;
  moveAttackPoint = engine::TweenLocalMoveX(point, point->LocalPosition().x + xMove, 0.1f);
}

void Player::PlayVibrateHere() {
  _isCanVibrate = false;
  GameManager::Instance().Vibration();
}

void Player::ShowShiningCircle(engine::GameObject* enemy) {
  engine::GameObject* flash = shiningCircle.Get();
  // A second flash during the first would take the enlarged scale as its starting size. The hook
  // is skipped too while the flash runs.
  if (flash && engine::TweenManager::Current().IsTweening(shiningCircle)) return;
  hooks().ShowShiningCircle(enemy);
  if (!flash) return;
  flash->SetActive(true);
  if (auto* sr = flash->GetComponent<engine::SpriteRenderer>()) {
    engine::Ref<engine::SpriteRenderer> held(sr);
    engine::TweenFade(
        held, [](engine::SpriteRenderer& r) { return r.color; },
        [](engine::SpriteRenderer& r, engine::Color c) { r.color = c; }, 0.f, 0.5f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(shiningCircle);
  }
  // Grows while it fades, then waits hidden at its own size and colour.
  engine::Ref<engine::GameObject> held(flash);
  const engine::Vec3 s = flash->LocalScale();
  engine::TweenScale(flash, {s.x + 0.1f, s.y + 0.1f, s.z + 0.1f}, 0.5f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([held] {
        engine::GameObject* g = held.Get();
        if (!g) return;
        g->SetActive(false);
        const engine::Vec3 t = g->LocalScale();
        g->SetLocalScale({t.x - 0.1f, t.y - 0.1f, t.z - 0.1f});
        if (auto* r = g->GetComponent<engine::SpriteRenderer>()) r->color = engine::Color::White();
      });
}

// ---- Arrow kind -------------------------------------------------------------------------------

std::u16string Player::ArrowTypeStringText(ArrowType kind) {
  switch (kind) {
    case ArrowType::jin: return u"金";
    case ArrowType::mu: return u"木";
    case ArrowType::shui: return u"水";
    case ArrowType::huo: return u"火";
    case ArrowType::tu: return u"土";
  }
  // Reached for a number outside the enum, such as a bad stored value; GetTypeByString falls back
  // to the same kind.
  return u"木";
}

Player::ArrowType Player::GetTypeByString(std::u16string_view text) {
  if (text == u"水") return ArrowType::shui;
  if (text == u"火") return ArrowType::huo;
  if (text == u"土") return ArrowType::tu;
  if (text == u"金") return ArrowType::jin;
  return ArrowType::mu;
}

void Player::FadeText(engine::GameObject* g, float alpha, float seconds) {
  engine::TextMesh* t = TextMeshOf(g);
  if (!t) return;
  engine::Ref<engine::TextMesh> held(t);
  // One fade per text: a call during a fade replaces it and goes on from the present alpha.
  engine::TweenManager::Current().Kill(engine::TweenId(t));
  engine::TweenFloat(
      held, [held] { return held.Get() ? held->color.a : 0.f; },
      [held](float a) {
        if (engine::TextMesh* m = held.Get()) m->SetAlpha(a);
      },
      alpha, seconds);
}

void Player::PlayArrowClip() {
  engine::TextMesh* t = TextMeshOf(arrowTypeText.Get());
  // The shown text decides which clip plays, so NextArrowKind must set the label before it calls
  // this; arrowType is used only without a label.
  const std::u16string label = t ? t->text : ArrowTypeStringText(arrowType);
  auto clip = HZuvo::Me().MyLoad<engine::AudioClip>(std::u16string(HZuvo::kSharedFolder) + label,
                                                   UserType::CurrentScene);
  if (!clip) {
    engine::Log::Warning(u"[Player] 无箭矢读音: " + label);
    return;
  }
  HZuvo::Me().PlayOnce(std::move(clip), gameObject(), 1);
}

void Player::NextArrowKind() {
  const int k = static_cast<int>(arrowType);
  // Wraps round five kinds and also brings numbers from outside back into range: 4 gives 0, 7
  // gives 3 and -1 gives 0.
  arrowType = static_cast<ArrowType>(((k % 5) + 5 + 1) % 5);
  if (engine::TextMesh* t = TextMeshOf(arrowTypeText.Get())) t->SetText(ArrowTypeStringText(arrowType));
  PlayArrowClip();
  HPrefs::Me().SetArrowType(static_cast<int>(arrowType));
}

void Player::ArrowTypeChangeWhenPush() {
  if (hooks().IsHoldingStick() || _isStabbing) return;
  if (_isFirstPress) {
    _isFirstPress = false;
    FadeText(arrowTypeText.Get(), 0.5f, 0.1f);
    PlayArrowClip();
  }
  FadeText(arrowTypeText.Get(), 0.5f, 0.1f);
  _pushArrowTimer += engine::Engine::Current().Time().UnscaledDeltaTime();
  // At 0.016 seconds a frame the timer reads 0.016, 0.032, 0.048, so the kind changes on each
  // third call.
  if (_pushArrowTimer < 0.04f) return;
  NextArrowKind();
  _pushArrowTimer = 0;
}

void Player::ArrowTypeChangeWhenClick() {
  if (hooks().IsHoldingStick()) return;
  NextArrowKind();
}

void Player::ArrowTypeChangeWhenShout() {
  _pushArrowTimer = 0;
  FadeText(arrowTypeText.Get(), 0, 0.3f);
}

// ---- Foot tip and layer -----------------------------------------------------------------------

void Player::ShowLevel(std::u16string_view title) {
  engine::GameObject* tip = showingLevel.Get();
  if (!tip) return;
  tip->SetName(std::u16string(title));
  if (auto* t = tip->GetComponent<engine::TextMesh>()) t->SetText(std::u16string(title));
  // size() counts UTF-16 units, so a title of four common Chinese characters gives a width of 4 *
  // 1.6 = 6.4.
  if (auto* bg = tip->GetComponentInChildren<engine::SpriteRenderer>(true))
    bg->size = {static_cast<float>(title.size()) * kFootTipWidthPerCharacter, kFootTipHeight};
}

std::u16string Player::FootTipText() const {
  engine::GameObject* tip = showingLevel.Get();
  auto* t = tip ? tip->GetComponent<engine::TextMesh>() : nullptr;
  return t ? t->text : std::u16string();
}

void Player::SetLayer(std::u16string_view layer) {
  if (auto* group = GetComponent<engine::SortingGroup>())
    group->SetSortingLayerName(engine::ToUtf8(layer));
}

void Player::HideFootTipAndChangeLayer() {
  SetLayer(kLayerInLink);
  if (engine::GameObject* tip = showingLevel.Get()) tip->SetActive(false);
}

void Player::ShowFootTipAndRecoverLayer() {
  SetLayer(kLayerOnRoad);
  if (engine::GameObject* tip = showingLevel.Get()) tip->SetActive(true);
}

// ---- Taps -------------------------------------------------------------------------------------

void Player::OnClick() {
  engine::Animator* a = _animator.Get();
  if (hooks().IsHoldingStick()) {
    if (a) a->SetTrigger("GunZi");
    return;
  }
  if (a) a->SetTrigger("Gong");
  engine::GameObject* text = textAnimPlayer.Get();
  if (!text) return;
  engine::TweenManager::Current().Kill(engine::TweenId(text));
  // Without going back to the start, quick taps would make the text climb higher each time.
  text->SetLocalPosition(_textStartPos);
  if (engine::TextMesh* t = TextMeshOf(text)) t->SetText(u"惊弓之鸟");
  engine::TweenLocalMoveY(text, _textStartPos.y + 20, 9).SetDelay(0.5f);
}

void Player::OnTap() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->ShowAndPlayTip(u"loop");
  if (auto* dress = GetComponent<MakeupBoyAndGirl>()) dress->SwitchGender();
}

// ---- Contacts ---------------------------------------------------------------------------------

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  // Tests _isJumping so that one jump lands once, however many ground pieces are touched; walking
  // onto new ground raises no event.
  if (g->CompareTag(u"Ground") && _isJumping) OnGroundEnter();
  if (g->CompareTag(u"Brick")) hooks().BrickContact(other);
  // Same cap as JumpOff: touching ground while rising cuts the jump to the lower speed.
  if (g->CompareTag(u"Ground")) velocity.y = std::min(velocity.y, minJumpVelocity);
}

void Player::OnTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject()->CompareTag(u"Enemy")) OnEnemyStay(other);
}

void Player::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->gameObject()->CompareTag(u"Enemy")) OnEnemyExit();
}

void Player::OnGroundEnter() {
  engine::Log::Info(u"碰到地面了");
  _isJumping = false;
  if (engine::Animator* a = _animator.Get()) a->SetTrigger("OnGround");
  HEvent::Me().Trigger(kLanded, true);
}

void Player::OnEnemyStay(engine::Collider2D& enemy) {
  // StopMove below clears input but not velocity.x, so the backward push survives it and fades in
  // 0.1 second.
  velocity.x = -5;
  // One push at a time: a step inside the enemy replaces the running one.
  deltaMoveX.Kill();
  deltaMoveX = SpeedXTo0(this, 0.1f);
  _isTouchEnemy = true;
  if (engine::Rigidbody2D* body = _body.Get()) body->AddForce({-500, 0});
  ShowShiningCircle(enemy.gameObject());
  StopMove();
  engine::Log::Info(u"碰到怪物了");
}

void Player::OnEnemyExit() {
  _isTouchEnemy = false;
  moveSpeed = MOVE_SPEED;
}

}  // namespace zuvo
