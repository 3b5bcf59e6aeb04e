#pragma once
// Hit points of a road enemy. The stick calls TakeDamage and ApplyEffects, an arrow HitByArrow,
// the character's touch deals its damage through the hit flash. Each hit raises the authored
// events and `damageEvent` with the fraction of health lost (the enemy's ring follows it); on
// the first frame the health is at or below 0 `deathEvent` is raised, once. Die hands the enemy
// to its EnemyDie on the same object.
//
// Lifecycle: Start sets the health full; Update watches for the death. Delayed work (the pooled
// hit effect's deactivation) is a task on this component, so it stops with the enemy.
// Main thread only; other objects are held as Refs.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ui/UiEvent.h"
#include "study/ObjectPool.h"
#include "study/RoadEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zuvo {

class Health : public engine::Component, public IPoolable {
 public:
  // Authored events without arguments.
  using HealthBarDamageTakenEvent = engine::UiEvent<>;
  using DeathEvent = engine::UiEvent<>;
  using DamgaeTakenEvent = engine::UiEvent<>;

  // The pooled flash every ApplyEffects places, and the prefix of an arrow kind's hit effect.
  static constexpr std::u16string_view kFlashEffect = u"打击特效-闪光";
  static constexpr std::u16string_view kHitEffectPrefix = u"打击特效-";
  // How long an arrow's hit effect stays before it goes back to the pool.
  static constexpr float kHitEffectSeconds = 3.0f;
  // The damage of one arrow.
  static constexpr float kArrowDamage = 1.0f;

  // ---- Authored fields ----
  int maxHealth = 1;
  float currentHealth = 5;
  float armor = 5;
  // Particle template copied at each ApplyEffects (none: only the pooled flash).
  engine::Ref<engine::GameObject> m_bloodParticle;
  HealthBarDamageTakenEvent healthBarDamageTakenEvent;
  DeathEvent deathEvent;
  DamgaeTakenEvent damgaeTakenEvent;

  // ---- Run-time ----
  // Raised by TakeDamage with 1 - currentHealth / maxHealth.
  RoadEvent<float> damageEvent;
  // True while the death event is still to come.
  bool _isdead = true;

  HealthBarDamageTakenEvent& m_HealthBarDamageTakenEvent() { return healthBarDamageTakenEvent; }
  float m_CurrentHealth() const { return currentHealth; }
  float m_MaxHealth() const { return static_cast<float>(maxHealth); }

  static void Describe(engine::FieldList<Health>& f);
  // The component type and its methods by name.
  static void Register();

  // Pulled again from a pool: nothing to reset.
  void ResetInObjectPool() override {}
  virtual void TakeDamage(float damage);
  // A copy of the blood particle and the pooled flash at (x, y, 0).
  virtual void ApplyEffects(float x, float y);
  // The death sequence of the EnemyDie on this object.
  virtual void Die();
  // One arrow's hit: its sound, one damage, the arrow kind's pooled effect at the enemy (kept
  // on the enemy while it lives on, back to the pool 3 s later); "水" and "土" arrows add the
  // blood and flash.
  void HitByArrow(engine::GameObject& arrow);

  // The kind in an arrow's name: the part between "-" and "]" (empty without them).
  static std::u16string ArrowKindOf(std::u16string_view arrowName);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace zuvo
