#pragma once
// The road settings box "弹框-设置识字场景的游戏元素": four toggles (monsters, attack, jump and
// move buttons) that act on the road at once through the study scene component, and 确定 / 取消.
// A changed selection is saved only behind the parents' gate; anything else closes the box and
// puts the road back as the settings say (DestroyBox runs ResetBtns).
//
// Lifecycle: Awake is the box's creation (toggles set from the settings, actions given, the first
// selection kept). Every action holds the box by Ref. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace zuvo {

class ConfigGameElementsBox : public engine::Component {
 public:
  static constexpr std::u16string_view kGateText = u"会改变学习的趣味性和积极性。需要家长来确认！";

  engine::Ref<engine::Toggle> toggleShowMonster;
  engine::Ref<engine::Toggle> toggleShowBtnAttack;
  engine::Ref<engine::Toggle> toggleShowBtnJump;
  engine::Ref<engine::Toggle> toggleShowBtnMove;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;

  // The four states as "True"/"False" texts, monster, attack, jump, move.
  std::u16string _originValue;
  std::u16string _currentValue;

  static void Describe(engine::FieldList<ConfigGameElementsBox>& f);
  static void Register();

  // The toggles' states now, as _originValue keeps them.
  std::u16string CurrentSelection() const;
  void OpenMoveToggle();
  void OpenOtherThreeToggles();
  void CloseOtherThreeToggles();
  void OnClickConfirm();
  void OnClickCancel();
  // Stores the selection (the parents said yes) and closes.
  void Save();
  // ResetBtns on the study scene component, then the box goes.
  void DestroyBox();

 protected:
  void Awake() override;
};

}  // namespace zuvo
