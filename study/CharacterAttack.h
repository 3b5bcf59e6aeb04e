#pragma once
// The character's two weapons, beside Player on its object: the bow with a quiver of at most three
// arrows (stored as "箭矢数量") and the stick, which strikes along a short line in front of the
// character. Every change of the count is raised on ArrowCountChanged (the road HUD listens and
// swaps stick and bow); a shot waits for the animator's "Bow Release" state and pulls the arrow
// of the current kind ("角色射的箭-" + the kind's character) from the effect pool.
//
// Lifecycle: Awake fills the character's and the HUD's weapon hooks (this component answers them
// while it lives); Start reads the stored count (0..3), shows the weapon, builds the empty-quiver
// tip's slide-out and tells the HUD the count; OnDisable stores the count back. Tasks and tweens
// are its own or linked to their objects; other objects are Refs. Main thread only.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "study/RoadEvent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace zuvo {

class Player;

class CharacterAttack : public engine::Component {
 public:
  static constexpr int DAMAGE_ARROW = 1;
  static constexpr int DAMAGE_SWORD = 1;
  static constexpr int kQuiver = 3;
  static constexpr std::u16string_view kNoArrowText = u"？砖可能有箭";
  static constexpr std::u16string_view kArrowTagPrefix = u"角色射的箭-";
  // The attack button's object names with each weapon in hand.
  static constexpr std::u16string_view kStickButtonName = u"棍子";
  static constexpr std::u16string_view kBowButtonName = u"箭";
  static constexpr std::string_view kReleaseState = "Bow Release";

  // ---- Authored fields ----
  // Where arrows leave the bow (outside the character's box); its rotation is the arrow's.
  engine::Ref<engine::GameObject> arrowSpawnPoint;
  int enemyLayers = 0;
  int feiHuaLingLayer = 0;
  engine::Ref<engine::GameObject> meleeWeapon;
  engine::Ref<engine::GameObject> bowWeapon;
  // The "no arrow" tip; the text is in its children.
  engine::Ref<engine::GameObject> noArrowTip;
  // The ends of the stick's line.
  engine::Ref<engine::GameObject> attackPointStart;
  engine::Ref<engine::GameObject> attackPointEnd;
  // The stab's flash, put at the stick's reach after a strike.
  engine::Ref<engine::GameObject> transStabEffect;

  // ---- Run-time state ----
  int _arrowCount = 0;
  int _totoalArrowCount = kQuiver;
  engine::Vec3 _arrowStartLocalPos;
  RoadEvent<int, int> ArrowCountChanged;

  static void Describe(engine::FieldList<CharacterAttack>& f);
  static void Register();

  // The stored count read as 0..3 (an unreadable or negative value is 0).
  static int StoredArrowCount();

  // new count = min(count + change, capacity); stored; raised as (change, new count).
  void ChangeArrowCount(int change);
  int GetTotalArrowCount() const { return _arrowCount; }
  // The shot: "Bow Release", then ShootArrow on the frame the animator is in that state.
  engine::Task DoShoot();
  // Sets the trigger and waits until its state has played once.
  engine::Task DoAttack(std::string trigger);
  // Empty quiver: the tip. Otherwise pulls the arrow first and spends one only when there is one.
  void ShootArrow();
  // A tip already showing keeps its text.
  void ShowTip(std::u16string_view text);
  // The stick's strike (the stick animation's event).
  void ApplyDamage(int damage);
  void SwitchBow();
  void SwitchAttack();
  static void SetWeaponVisible(engine::GameObject* weapon, bool visible);

  // The stick's line: from the character's x when the two attack points coincide.
  std::pair<engine::Vec2, engine::Vec2> StickLine() const;
  // The arrow pool tag of the character's current kind.
  std::u16string ArrowTag() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void WireHooks();
  void HitAlong(engine::Vec2 from, engine::Vec2 to, int damage);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<Player> _player;
  engine::Tween _myTween;
  engine::Connection _hud;
  bool _started = false;
};

}  // namespace zuvo
