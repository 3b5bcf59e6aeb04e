#pragma once
// The HUD's weapon change: the weapon grid shows, the outline slides from one slot to the other
// (0 the stick, 1 the bow), the bright base fades in, and the grid hides again 1.5 s later (not
// while the outline still moves).
//
// Lifecycle: Awake answers the HUD's weapon-change hook while it lives; Start hides the grid.
// Its tweens target its own objects; the hide is a task of this component. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace zuvo {

class WeaponSwitcher : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kHideAfter = 1.5f;

  engine::Ref<engine::GameObject> weaponGrid;
  engine::Ref<engine::GameObject> selectedOutline;
  engine::Ref<engine::Image> brightBaseImage;
  std::vector<engine::Ref<engine::GameObject>> weaponSlots;

  static void Describe(engine::FieldList<WeaponSwitcher>& f);
  static void Register();

  void PlaySwitchWeaponAnim(int from, int to);
  void Highlight();
  void Hide();
  void HideWeaponGrid();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::GameObject* Slot(int index) const;
  engine::Task HideLater();

  engine::Tween _slide;
};

}  // namespace zuvo
