/*
 * Runs the bow and the stick from the hooks and registered methods down to arrows and hits. Once
 * Start has loaded the count, the code here changes it through ChangeArrowCount, which clamps,
 * stores and raises it. A shot goes from the Shoot hook to DoShoot, which waits on the animator
 * and then calls ShootArrow. A strike enters at ApplyDamage, which takes its line from StickLine
 * and hands it to HitAlong.
 */
#include "study/CharacterAttack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/ArrowFly.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ObjectPool.h"
#include "study/Player.h"
#include "study/WeaponHits.h"

namespace zuvo {

namespace {

constexpr int kStickSoundGroup = 12;
constexpr int kStickHitSound = 4;
constexpr float kTipSlide = 1000;
constexpr float kTipSeconds = 0.8f;
constexpr float kStabStep = 0.6f;
constexpr float kSamePoint = 0.01f;

void SetTipText(engine::GameObject* tip, std::u16string_view text) {
  if (auto* t = tip->GetComponentInChildren<engine::Text>(true)) {
    t->SetText(std::u16string(text));
  } else if (auto* m = tip->GetComponentInChildren<engine::TextMesh>(true)) {
    m->SetText(std::u16string(text));
  }
}

}  // namespace

void CharacterAttack::Describe(engine::FieldList<CharacterAttack>& f) {
  f.Field("arrowSpawnPoint", &CharacterAttack::arrowSpawnPoint)
      .Field("enemyLayers", &CharacterAttack::enemyLayers)
      .Field("feiHuaLingLayer", &CharacterAttack::feiHuaLingLayer)
      .Field("meleeWeapon", &CharacterAttack::meleeWeapon)
      .Field("bowWeapon", &CharacterAttack::bowWeapon)
      .Field("noArrowTip", &CharacterAttack::noArrowTip)
      .Field("attackPointStart", &CharacterAttack::attackPointStart)
      .Field("attackPointEnd", &CharacterAttack::attackPointEnd)
      .Field("transStabEffect", &CharacterAttack::transStabEffect);
}

void CharacterAttack::Register() {
  engine::ComponentType::Register<CharacterAttack>("CharacterAttack");
  engine::Methods::Register<CharacterAttack>("ApplyDamage", &CharacterAttack::ApplyDamage);
  engine::Methods::Register<CharacterAttack>("ShootArrow", &CharacterAttack::ShootArrow);
  engine::Methods::Register<CharacterAttack>("SwitchBow", &CharacterAttack::SwitchBow);
  engine::Methods::Register<CharacterAttack>("SwitchAttack", &CharacterAttack::SwitchAttack);
}

int CharacterAttack::StoredArrowCount() {
  return std::clamp(static_cast<int>(HPrefs::Me().ArrowCount()), 0, kQuiver);
}

// ---- Life -----------------------------------------------------------------------------------

void CharacterAttack::Awake() {
  _player.Reset(GetComponent<Player>());
  WireHooks();
}

// The hooks are reached through static accessors and can outlive this object, so each one captures
// a Ref and tests it when called. The component awakened last holds them. Once it has gone,
// shooting and switching do nothing, while ArrowCount answers with the stored value.
void CharacterAttack::WireHooks() {
  engine::Ref<CharacterAttack> self(this);
  Player::hooks().Shoot = [self] {
    if (CharacterAttack* me = self.Get())
      if (me->IsActiveAndEnabled()) me->StartCoroutine(me->DoShoot(), "DoShoot");
  };
  auto& hud = FlowLineStudySceneMono::hudHooks();
  hud.SwitchBow = [self] {
    if (CharacterAttack* me = self.Get()) me->SwitchBow();
  };
  hud.SwitchAttackToStick = [self] {
    if (CharacterAttack* me = self.Get()) me->SwitchAttack();
  };
  hud.ArrowCount = [self] {
    CharacterAttack* me = self.Get();
    return me ? me->_arrowCount : StoredArrowCount();
  };
}

void CharacterAttack::Start() {
  _started = true;
  _arrowCount = StoredArrowCount();
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  engine::GameObject* button = scene ? scene->btnPlayerAttack.Get() : nullptr;
  if (_arrowCount <= 0) {
    SetWeaponVisible(meleeWeapon.Get(), true);
    if (button) button->SetName(std::u16string(kStickButtonName));
  } else {
    SetWeaponVisible(bowWeapon.Get(), true);
    if (button) button->SetName(std::u16string(kBowButtonName));
  }

  if (engine::Animator* a = GetComponent<engine::Animator>()) _animator.Reset(a);
  if (engine::GameObject* tip = noArrowTip.Get()) {
    _arrowStartLocalPos = tip->LocalPosition();
    engine::Ref<engine::GameObject> held(tip);
    const engine::Vec3 home = _arrowStartLocalPos;
    // Built once and left paused. On its first run the tip rests for 0.8 s, then slides 1000 along
    // local x during the next 0.8 s; completion hides it and puts it back home. Auto-kill is off
    // because ShowTip restarts this same tween.
    _myTween = engine::TweenLocalMoveX(tip, kTipSlide, kTipSeconds)
                   .SetRelative()
                   .SetEase(engine::Ease::OutCirc)
                   .SetDelay(kTipSeconds)
                   .SetAutoKill(false)
                   .OnComplete([held, home] {
                     if (engine::GameObject* t = held.Get()) {
                       t->SetActive(false);
                       t->SetLocalPosition(home);
                     }
                   });
    _myTween.Pause();
  }
  // Both ends begin at the same place, which StickLine treats as a line reaching from the
  // character's x to the start point.
  if (engine::GameObject* start = attackPointStart.Get())
    if (engine::GameObject* end = attackPointEnd.Get()) end->SetLocalPosition(start->LocalPosition());

  // The road HUD hears every change, from the first (the clamped stored count) on.
  if (scene && scene->player.Get() == _player.Get() && _player.Get()) {
    // Only the scene's own player is connected, and this must happen before the
    // ChangeArrowCount(0) below, or the HUD would miss the opening count.
    engine::Ref<FlowLineStudySceneMono> hud(scene);
    _hud = ArrowCountChanged.Connect(engine::Ref<engine::Object>(hud), [hud](int change, int total) {
      if (FlowLineStudySceneMono* s = hud.Get()) s->UpdateArrowCount(change, total);
    });
  }
  // Capacity is set first because the clamp uses it; a change of 0 still stores and raises the
  // count.
  _totoalArrowCount = kQuiver;
  ChangeArrowCount(0);
}

void CharacterAttack::OnDisable() {
  // Before Start the count is still its initial 0, so storing it then would wipe the saved arrows.
  if (_started) HPrefs::Me().SetArrowCount(_arrowCount);
}

void CharacterAttack::OnDestroy() {
  _hud.Disconnect();
}

// ---- The quiver -----------------------------------------------------------------------------

void CharacterAttack::ChangeArrowCount(int change) {
  // With 2 arrows and a change of +2, min(4, 3) leaves 3; with 0 arrows and -1, the floor leaves
  // 0. Listeners get the requested change, not the part applied, along with the clamped total.
  _arrowCount = std::max(0, std::min(_arrowCount + change, _totoalArrowCount));
  HPrefs::Me().SetArrowCount(_arrowCount);
  ArrowCountChanged.Raise(change, _arrowCount);
}

// The label's TextMesh decides the kind when there is one; arrowType is read only when the player
// has no label. A missing player, or a label without a TextMesh, leaves the kind at mu.
std::u16string CharacterAttack::ArrowTag() const {
  std::u16string kind = Player::ArrowTypeStringText(Player::ArrowType::mu);
  if (Player* p = _player.Get()) {
    if (engine::GameObject* label = p->arrowTypeText.Get()) {
      if (auto* m = label->GetComponent<engine::TextMesh>()) kind = m->text;
    } else {
      kind = Player::ArrowTypeStringText(p->arrowType);
    }
  }
  return std::u16string(kArrowTagPrefix) + kind;
}

void CharacterAttack::ShootArrow() {
  if (_arrowCount <= 0) {
    ShowTip(kNoArrowText);
    return;
  }
  engine::GameObject* spawn = arrowSpawnPoint.Get();
  const engine::Vec3 at = spawn ? spawn->Position() : gameObject()->Position();
  ObjectPool* pool = ObjectPool::Instance().Get();
  const std::u16string tag = ArrowTag();
  engine::GameObject* arrow = pool ? pool->PullFromPool(tag, at) : nullptr;
  if (!arrow) {
    engine::Log::Warning(u"[CharacterAttack] no arrow \"" + tag + u"\" to shoot: none spent");
    return;
  }
  ChangeArrowCount(-1);
  engine::Log::Info(u"[CharacterAttack] shot " + tag + u", " +
                    engine::ToUtf16(std::to_string(_arrowCount)) + u" left");
  arrow->SetRotationZ(spawn ? spawn->RotationZ() : 0.f);
  if (auto* fly = arrow->GetComponent<ArrowFly>()) fly->SetEnabled(true);
}

// With no animator the arrow leaves at once. Otherwise the Ref is tested after each wait, since
// the animator may go between frames; if it goes before the release state is seen, no arrow is
// shot. The last loop keeps the task alive until the state has played once or is left.
engine::Task CharacterAttack::DoShoot() {
  engine::Ref<engine::Animator> anim = _animator;
  if (!anim) {
    ShootArrow();
    co_return;
  }
  anim->SetTrigger(std::string(kReleaseState));
  while (anim && !anim->IsInState(kReleaseState)) co_await engine::NextFrame();
  if (!anim) co_return;
  ShootArrow();
  while (anim && anim->IsInState(kReleaseState) && anim->NormalizedTime() < 1)
    co_await engine::NextFrame();
}

// The same string serves as trigger and state name, so the two must match in the animator or the
// first loop never sees its state. No damage is dealt here; that is left to ApplyDamage.
engine::Task CharacterAttack::DoAttack(std::string trigger) {
  engine::Ref<engine::Animator> anim = _animator;
  if (!anim) co_return;
  anim->SetTrigger(trigger);
  while (anim && !anim->IsInState(trigger)) co_await engine::NextFrame();
  while (anim && anim->IsInState(trigger) && anim->NormalizedTime() < 1)
    co_await engine::NextFrame();
}

void CharacterAttack::ShowTip(std::u16string_view text) {
  engine::GameObject* tip = noArrowTip.Get();
  if (!tip) return;
  // The text is set only when the tip goes from hidden to shown, so repeated shots with an empty
  // quiver neither change it nor restart a slide in progress.
  if (!tip->ActiveSelf()) {
    tip->SetActive(true);
    SetTipText(tip, text);
    _myTween.Restart();
  }
  if (_myTween.IsComplete()) _myTween.Restart();
}

// ---- Weapons --------------------------------------------------------------------------------

void CharacterAttack::SetWeaponVisible(engine::GameObject* weapon, bool visible) {
  if (weapon) weapon->SetActive(visible);
}

void CharacterAttack::SwitchBow() {
  SetWeaponVisible(meleeWeapon.Get(), false);
  SetWeaponVisible(bowWeapon.Get(), true);
}

void CharacterAttack::SwitchAttack() {
  SetWeaponVisible(meleeWeapon.Get(), true);
  SetWeaponVisible(bowWeapon.Get(), false);
}

// ---- The stick ------------------------------------------------------------------------------

std::pair<engine::Vec2, engine::Vec2> CharacterAttack::StickLine() const {
  engine::GameObject* start = attackPointStart.Get();
  engine::GameObject* end = attackPointEnd.Get();
  // A missing start point gives a zero-length line at the character, and a missing end point gives
  // one at the start point.
  if (!start) {
    const engine::Vec3 p = gameObject()->Position();
    return {{p.x, p.y}, {p.x, p.y}};
  }
  const engine::Vec3 s = start->Position();
  if (!end) return {{s.x, s.y}, {s.x, s.y}};
  const engine::Vec3 ls = start->LocalPosition();
  const engine::Vec3 le = end->LocalPosition();
  // Only local x and y are compared, to within 0.01. With the character at world x 5 and both
  // points at world (6, 1), the line runs from (5, 1) to (6, 1) instead of having no length.
  if (std::abs(ls.x - le.x) <= kSamePoint && std::abs(ls.y - le.y) <= kSamePoint)
    return {{gameObject()->Position().x, s.y}, {s.x, s.y}};
  const engine::Vec3 e = end->Position();
  return {{s.x, s.y}, {e.x, e.y}};
}

void CharacterAttack::ApplyDamage(int damage) {
  Player* p = _player.Get();
  if (p)
    if (engine::GameObject* point = p->transAttackPoint.Get())
      engine::TweenManager::Current().Kill(engine::TweenId(point));
  const auto [from, to] = StickLine();
  HitAlong(from, to, damage);

  engine::GameObject* start = attackPointStart.Get();
  if (!start) return;
  engine::Vec3 lp = start->LocalPosition();
  // The hits are already dealt, so this step does not lengthen the strike; it places the flash.
  // From local x 1.0 the start goes to 1.6, the flash is put there, and the start then moves onto
  // the end point, if there is one, so the two coincide for the next strike.
  lp.x += kStabStep;
  start->SetLocalPosition(lp);
  if (engine::GameObject* stab = transStabEffect.Get()) stab->SetPosition(start->Position());
  if (p)
    if (engine::GameObject* range = p->rangeEffect.Get())
      if (range->ActiveSelf()) range->SetActive(false);
  if (engine::GameObject* end = attackPointEnd.Get()) start->SetPosition(end->Position());
}

void CharacterAttack::HitAlong(engine::Vec2 from, engine::Vec2 to, int damage) {
  auto& physics = engine::Physics2D::Current();
  // Enemies and poems may go while they are hit: their objects are held, and tested, one by one.
  std::vector<engine::Ref<engine::GameObject>> enemies, poems;
  std::vector<engine::Vec2> points;
  // Both casts finish before anything is damaged, so the first hits cannot change which objects
  // are found. The points list grows together with enemies, so index i means the same hit in both.
  for (const auto& hit : physics.LinecastAll(from, to, enemyLayers))
    if (hit.collider && hit.collider->gameObject()) {
      enemies.emplace_back(hit.collider->gameObject());
      points.push_back(hit.point);
    }
  for (const auto& hit : physics.LinecastAll(from, to, feiHuaLingLayer))
    if (hit.collider && hit.collider->gameObject()) poems.emplace_back(hit.collider->gameObject());

  for (size_t i = 0; i < enemies.size(); ++i) {
    engine::GameObject* enemy = enemies[i].Get();
    if (!enemy || !WeaponHits::IsEnemy(*enemy)) continue;
    WeaponHits::DamageEnemy(*enemy, damage);
    HZuvo::Me().PlayAudioBySO(kStickSoundGroup, kStickHitSound, nullptr, 1);
    // Tested again because the damage may have removed the enemy; its effects are then skipped.
    if (enemies[i]) WeaponHits::EnemyEffects(*enemies[i].Get(), points[i]);
  }
  for (const auto& poem : poems) {
    engine::GameObject* g = poem.Get();
    if (!g || !WeaponHits::IsPoem(*g)) continue;
    // The character's object is renamed before it is handed over, so HitPoem receives it under
    // this name.
    gameObject()->SetName(u"拳头");
    WeaponHits::HitPoem(*g, *gameObject());
  }
}

}  // namespace zuvo
