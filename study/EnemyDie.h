#pragma once
// The death sequence of a road enemy: its effect "FX-敌人-" + kind, its pictures fading or
// hiding, the gold coins it pays (its full health; none when the character's touch beat it) and
// its end. A "古精" fades the "Strength" of its parts' own material copies.
//
// Lifecycle: Start gives every sprite-mesh part below the enemy its own copy of `theMaterial`.
// The sequence is a task on this component, so it stops when the enemy is destroyed.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace zuvo {

class EnemyDie : public engine::Component {
 public:
  // The kind whose pictures fade by their material instead of hiding.
  static constexpr std::u16string_view kFadingKind = u"古精";
  static constexpr std::u16string_view kEffectPrefix = u"FX-敌人-";
  // The material float the fade drives.
  static constexpr std::string_view kStrength = "Strength";
  // What the character's touch adds to a beaten enemy's name: it pays nothing.
  static constexpr std::u16string_view kTouchMark = u"trigger";

  // ---- Authored fields ----
  std::shared_ptr<engine::Material> theMaterial;
  // The enemy's pictures (hidden on death by kinds that do not fade).
  engine::Ref<engine::GameObject> enemyImages;

  // ---- Run-time ----
  std::vector<std::shared_ptr<engine::Material>> _materials;

  static void Describe(engine::FieldList<EnemyDie>& f);
  static void Register();

  // Starts the death sequence (once).
  void ToDie();
  void EnemyHide();
  // Destroys every enemy when two or more are about; then the coins.
  void CoinPutOut();
  void EnemyDestroy();

  // The enemy's kind: its object's name up to the first mark a run adds ("*", "_", "(").
  std::u16string Kind() const;

 protected:
  void Start() override;

 private:
  static engine::Task DieSequence(engine::Ref<EnemyDie> self);

  bool _dying = false;
};

}  // namespace zuvo
