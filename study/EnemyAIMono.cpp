/*
 * Moves one enemy per frame and reacts to what it meets: Update runs Tick, which sets the walking
 * speed, turns enemies that face each other, tests the distance to the target and feeds the
 * animator. stopMoving pauses this walk and is cleared by Show, while isDead ends it for good.
 * Damage goes through Health: TouchedByCharacter calls TakeDamage, and the damage event comes back
 * to ApplyDamage, which only moves the ring. The master role is kept in the object's name, so code
 * that renames an enemy can change how it behaves.
 */
#include "study/EnemyAIMono.h"

#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Health.h"
#include "study/LinkTriggerDetector.h"
#include "study/Player.h"
#include "study/RoadSubscribe.h"

namespace zuvo {

namespace {

constexpr int kDeathSoundGroup = 12;
constexpr int kDeathSoundFirst = 2;
constexpr int kDeathSoundSecond = 3;
constexpr float kDeathSoundFirstDelay = 0.3f;
// Both delays count from the same DeathAnimationTrigger call, so the second sound starts 0.2 s
// after the first.
constexpr float kDeathSoundSecondDelay = 0.5f;
// Sprites drawn after the death sit on the UI layer (no more contacts with the road).
constexpr int kUiLayer = 5;

FlowLineStudySceneMono* Scene() {
  return FlowLineGeneral::Instance().studySceneMono.Get();
}

// Searches upwards from the given object, so a collider on a child part still leads to its enemy.
EnemyAIMono* EnemyOf(engine::GameObject* g) {
  return g ? g->GetComponentInParent<EnemyAIMono>(true) : nullptr;
}

// Mirrors an object through the sign of its x scale; a second call restores x, but a z scale
// flattened to 0 stays 0.
void NegateX(engine::GameObject* g, bool flattenZ) {
  if (!g) return;
  engine::Vec3 s = g->LocalScale();
  s.x = -s.x;
  if (flattenZ) s.z = 0;
  g->SetLocalScale(s);
}

}  // namespace

void EnemyAIMono::Describe(engine::FieldList<EnemyAIMono>& f) {
  f.Field("rigidbody2d", &EnemyAIMono::rigidbody2d)
      .Field("animator", &EnemyAIMono::animator)
      .Field("walkSpeed", &EnemyAIMono::walkSpeed)
      .Field("minRange", &EnemyAIMono::minRange)
      .Field("circleAnim", &EnemyAIMono::circleAnim)
      .Field("infoName", &EnemyAIMono::infoName)
      .Field("target", &EnemyAIMono::target)
      .Field("belongingMark", &EnemyAIMono::belongingMark)
      .Field("facingLeft", &EnemyAIMono::facingLeft)
      .Field("isInMinRange", &EnemyAIMono::isInMinRange)
      .Field("isDead", &EnemyAIMono::isDead)
      .Field("stopMoving", &EnemyAIMono::stopMoving)
      .Field("linkLayer", &EnemyAIMono::linkLayer);
}

void EnemyAIMono::Register() {
  using E = EnemyAIMono;
  engine::ComponentType::Register<E>("EnemyAIMono");
  engine::Methods::Register<E>("DeathAnimationTrigger", &E::DeathAnimationTrigger);
  engine::Methods::Register<E>("StopMoving", &E::StopMoving);
  engine::Methods::Register<E>("Flip", &E::Flip);
  engine::Methods::Register<E>("Show", &E::Show);
  engine::Methods::Register<E>("Hide", &E::Hide);
  engine::Methods::Register<E>("ShowOrHide", &E::ShowOrHide);
  engine::Methods::Register<E>("ApplyDamage", &E::ApplyDamage);
}

void EnemyAIMono::TouchedByCharacter(engine::GameObject* enemy) {
  if (!enemy) return;
  // The mark is added before the damage, so whatever runs from TakeDamage already sees the new
  // name. Each touch adds another "_trigger"; Kind cuts at the first underscore and is not
  // affected.
  enemy->SetName(enemy->Name() + u"_trigger");
  if (Health* health = enemy->GetComponentInParent<Health>(true)) health->TakeDamage(kTouchDamage);
}

// ---- Lifecycle ------------------------------------------------------------------------------

void EnemyAIMono::Awake() {
  // The character's enemy contacts are this type's: wired with the first enemy.
  Player::hooks().ShowShiningCircle = &EnemyAIMono::TouchedByCharacter;
  Player::hooks().EnemyMinRange = [](engine::GameObject* enemy) {
    EnemyAIMono* e = EnemyOf(enemy);
    return e ? e->minRange : 0.f;
  };
  // Authored references win; the lookups here only fill the ones left empty.
  if (!target.Get())
    if (Player* player = Player::Current()) target.Reset(player->gameObject());
  if (!rigidbody2d.Get()) rigidbody2d.Reset(GetComponent<engine::Rigidbody2D>());
  if (!animator.Get()) animator.Reset(gameObject()->GetComponentInChildren<engine::Animator>(true));
  if (engine::Animator* a = animator.Get()) a->SetBool("Grounded", true);
  if (Health* health = GetHealth()) {
    engine::Ref<EnemyAIMono> self(this);
    _links += health->damageEvent.Connect(engine::Ref<engine::Object>(self), [self](float lost) {
      if (self) self->ApplyDamage(lost);
    });
  }
  Subscribe();
  engine::Vec3 p = gameObject()->Position();
  p.z = kDepth;
  gameObject()->SetPosition(p);
}

// An enemy of a scene file may wake before the scene component: it looks again once started.
void EnemyAIMono::Start() {
  if (!_subscribed) Subscribe();
  if (!target.Get())
    if (Player* player = Player::Current()) target.Reset(player->gameObject());
}

void EnemyAIMono::OnEnable() {
  if (engine::Animator* a = animator.Get()) a->SetBool("Grounded", true);
}

void EnemyAIMono::OnDestroy() {
  _links.DisconnectAll();
}

// Without a scene component this returns before setting _subscribed, which is what lets Start try
// again. Once the flag is set, Start skips the call, so the handlers are not connected twice.
void EnemyAIMono::Subscribe() {
  FlowLineStudySceneMono* scene = Scene();
  if (!scene) return;
  _subscribed = true;
  engine::Ref<EnemyAIMono> self(this);
  engine::Ref<engine::Object> owner(self);
  _links += scene->OnClickMonsterToggle.Connect(owner, [self](bool on) {
    if (self) self->ShowOrHide(on);
  });
  // The connections are dropped in OnDestroy and not when the object is switched off, because an
  // enemy hidden at StartLink has to hear EndLink to show itself again.
  _links += SubscribeRoad(scene->StartLink, self, [self] {
    if (self) self->Hide();
  });
  _links += SubscribeRoad(scene->EndLink, self, [self] {
    if (self) self->Show();
  });
}

Health* EnemyAIMono::GetHealth() const {
  return GetComponent<Health>();
}

// Any name containing the mark counts, wherever the mark stands in it.
bool EnemyAIMono::IsMaster() const {
  return gameObject()->Name().find(kMasterMark) != std::u16string::npos;
}

// The label's object name is returned as it is; only the enemy's own name is cut, at the first
// "*", "_" or "(". So "古精_trigger" gives "古精".
std::u16string EnemyAIMono::Kind() const {
  if (engine::TextMesh* label = infoName.Get()) return label->gameObject()->Name();
  std::u16string name = gameObject()->Name();
  const size_t cut = name.find_first_of(u"*_(");
  return cut == std::u16string::npos ? name : name.substr(0, cut);
}

// ---- The walk -------------------------------------------------------------------------------

void EnemyAIMono::Update() {
  Tick();
}

// Only the x part of the argument is used. The body keeps its vertical speed, so falling and the
// jump from OnTap go on during the walk.
void EnemyAIMono::Move(engine::Vec2 velocity) {
  if (engine::Rigidbody2D* body = rigidbody2d.Get())
    body->SetVelocity({velocity.x, body->Velocity().y});
}

void EnemyAIMono::Tick() {
  if (isDead || stopMoving) return;
  Move({walkSpeed * static_cast<float>(_facing), 0});
  // May flip this enemy after its speed was set above, in which case the new direction reaches the
  // body in the next frame.
  MeetOtherEnemy();
  if (engine::GameObject* t = target.Get()) {
    const engine::Vec3 a = gameObject()->Position();
    const engine::Vec3 b = t->Position();
    // Depth is left out on purpose of the test, since Awake moves the enemy to its own z. With
    // minRange 3, offsets of 2 and 2 (distance about 2.83) are in range and 3 and 1 (about 3.16)
    // are not; exactly 3 counts as in range.
    const bool inRange = std::hypot(a.x - b.x, a.y - b.y) <= minRange;
    if (inRange) {
      if (facingLeft) {
        if (FlowLineStudySceneMono* scene = Scene()) scene->BecomeMaster(gameObject());
        BecomeMaster(t);
      }
      if (Player* player = t->GetComponent<Player>()) {
        player->ShowShiningCircle(gameObject());
        // Ends the frame for a Player in range, so the range flag, the animator values and the
        // fall test below are skipped in that frame.
        return;
      }
    }
    isInMinRange = inRange;
  }
  if (engine::Rigidbody2D* body = rigidbody2d.Get())
    if (engine::Animator* anim = animator.Get()) {
      // Walking left gives a negative speed, and the direction is already shown by the mirrored
      // scale, so the animator gets the absolute value.
      anim->SetFloat("SpeedX", std::abs(body->Velocity().x));
      anim->SetFloat("VelocityY", body->Velocity().y);
    }
  if (FlowLineStudySceneMono* scene = Scene())
    if (engine::GameObject* ground = scene->ground.Get())
      if (!_isFalling && gameObject()->Position().y < ground->Position().y) {
        _isFalling = true;
        engine::Destroy(gameObject());
      }
}

// Handles at most one meeting per call: the first living enemy on the same layer that faces the
// other way. A master keeps its direction and turns the other one; otherwise this enemy turns,
// even if the other is no master. Afterwards both face the same way, for example 1 and -1 become 1
// and 1, so the pair is passed over in the next frame.
void EnemyAIMono::MeetOtherEnemy() {
  const engine::Vec3 at = gameObject()->Position();
  // Nearest first: the enemy's own colliders come first, so every hit is looked at.
  for (engine::Collider2D* hit :
       engine::Physics2D::Current().OverlapCircleAll({at.x, at.y}, minRange, engine::kAllLayers)) {
    if (!hit) continue;
    engine::GameObject* g = hit->gameObject();
    if (g->Layer() != gameObject()->Layer()) continue;
    EnemyAIMono* other = EnemyOf(g);
    if (!other || other == this || other->isDead || other->_facing == _facing) continue;
    if (IsMaster()) {
      other->Flip();
      if (engine::GameObject* mark = other->belongingMark.Get()) mark->SetActive(true);
    } else {
      if (engine::GameObject* mark = belongingMark.Get()) mark->SetActive(true);
      Flip();
    }
    return;
  }
}

// facingLeft, _facing and the scale's sign must change together, as Tick reads the first two and
// the picture follows the third. The label and marks are negated as well: under a parent with x
// scale -1, a child's -1 gives 1 again, so its text stays readable.
void EnemyAIMono::Flip() {
  facingLeft = !facingLeft;
  _facing = -_facing;
  NegateX(gameObject(), false);
  if (engine::TextMesh* label = infoName.Get()) {
    engine::GameObject* l = label->gameObject();
    NegateX(l, true);
    if (engine::GameObject* parent = l->Parent()) NegateX(parent->Find(kFootTextName), true);
  }
  NegateX(belongingMark.Get(), true);
}

// Does not set the master's name mark; both callers have the scene component do that first. A
// Player gets the hit flash and the enemy keeps its direction, while any other object turns the
// enemy round, with or without a door on it.
void EnemyAIMono::BecomeMaster(engine::GameObject* other) {
  if (engine::GameObject* mark = belongingMark.Get()) mark->SetActive(false);
  if (!other) return;
  if (!other->GetComponent<Player>()) {
    if (auto* door = other->GetComponent<LinkTriggerDetector>()) door->ShowLight();
    Flip();
    return;
  }
  other->GetComponent<Player>()->ShowShiningCircle(gameObject());
}

// Stops the ring's authored tween and the sideways speed but does not set stopMoving. Tick would
// start the walk again in the next frame, so callers also set stopMoving or isDead.
void EnemyAIMono::StopMoving() {
  if (engine::Image* ring = circleAnim.Get())
    if (auto* authored = ring->gameObject()->GetComponent<engine::TweenAnimation>())
      authored->Kill();
  if (engine::Rigidbody2D* body = rigidbody2d.Get()) body->SetVelocity({0, body->Velocity().y});
}

void EnemyAIMono::ApplyDamage(float fractionLost) {
  engine::Image* ring = circleAnim.Get();
  if (!ring) return;
  // The old tween is stopped so that two hits do not pull the ring to different values. The new
  // one starts at the present fill and ends at an absolute one: a loss of 0.25 ends at 0.75,
  // wherever the ring stood.
  _ringTween.Kill();
  engine::Ref<engine::Image> held(ring);
  _ringTween = engine::TweenFloat(
                   held, [held] { return held ? held->fillAmount : 0.f; },
                   [held](float v) {
                     if (engine::Image* r = held.Get()) r->SetFillAmount(v);
                   },
                   1 - fractionLost, kRingSeconds)
                   .SetEase(engine::Ease::InOutQuad)
                   .SetLink(engine::Ref<engine::GameObject>(gameObject()));
}

void EnemyAIMono::DeathAnimationTrigger() {
  if (_deathTriggered || isDead) return;
  // Set at once so that a repeated animation event cannot play the sounds or the trigger again.
  _deathTriggered = true;
  for (auto* collider : gameObject()->GetComponents<engine::Collider2D>())
    collider->SetEnabled(false);
  if (engine::Rigidbody2D* body = rigidbody2d.Get())
    body->SetBodyType(engine::RigidbodyType2D::Static);
  HZuvoExtension::MyInvoke(
      this, [] { HZuvo::Me().PlayAudioBySO(kDeathSoundGroup, kDeathSoundFirst, nullptr, 1); },
      kDeathSoundFirstDelay);
  HZuvoExtension::MyInvoke(
      this, [] { HZuvo::Me().PlayAudioBySO(kDeathSoundGroup, kDeathSoundSecond, nullptr, 1); },
      kDeathSoundSecondDelay);
  StopMoving();
  // From here Tick does nothing, Hide leaves the enemy visible and other enemies no longer turn
  // for it.
  isDead = true;
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Death");
  gameObject()->SetLayer(kUiLayer);
  if (IsMaster())
    if (FlowLineStudySceneMono* scene = Scene()) scene->HideMasterMark();
  if (engine::GameObject* mark = belongingMark.Get())
    if (mark->ActiveSelf()) mark->SetActive(false);
  // The label is hidden and not destroyed, because Kind still reads its object's name and EnemyDie
  // chooses the death effect by that.
  if (engine::TextMesh* label = infoName.Get()) label->gameObject()->SetActive(false);
}

// ---- Visibility and taps --------------------------------------------------------------------

void EnemyAIMono::ShowOrHide(bool on) {
  gameObject()->SetActive(on);
}

void EnemyAIMono::Hide() {
  if (!isDead) gameObject()->SetActive(false);
}

void EnemyAIMono::Show() {
  if (!HPrefs::Me().ShowMonster() || HZuvo::Me().IsAutoModeOfPlayer()) {
    engine::Log::Info(kDeleteLog);
    engine::Destroy(gameObject());
    return;
  }
  gameObject()->SetActive(true);
  // The one place in this class that releases the walk, both for an enemy that has not yet started
  // and for one stopped by a head-on collision.
  stopMoving = false;
}

void EnemyAIMono::OnTap() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Jump");
  if (engine::Rigidbody2D* body = rigidbody2d.Get())
    body->AddForce({0, kJumpImpulse}, engine::ForceMode2D::Impulse);
}

// ---- Contacts -------------------------------------------------------------------------------

void EnemyAIMono::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (!g->CompareTag(u"Token")) return;
  // The scene component names the master before BecomeMaster turns the enemy round at the token.
  if (FlowLineStudySceneMono* scene = Scene()) scene->BecomeMaster(gameObject());
  BecomeMaster(g);
}

void EnemyAIMono::OnCollisionStay2D(engine::Collision2D& collision) {
  engine::GameObject* g = collision.gameObject.Get();
  if (!g || !g->CompareTag(u"Enemy")) return;
  EnemyAIMono* other = EnemyOf(g);
  if (!other || other == this || other->_facing == _facing) return;
  stopMoving = true;
  // With stopMoving set, Tick no longer reaches the animator, so the speed is zeroed here;
  // otherwise the walking value would stay.
  if (engine::Animator* a = animator.Get()) a->SetFloat("SpeedX", 0);
  StopMoving();
}

}  // namespace zuvo
