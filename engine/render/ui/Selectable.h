#pragma once
// Base of the widgets a child presses (button, toggle, slider, input field): whether it takes
// input, and the colour transition of its target graphic between normal, highlighted (pointer
// over), pressed, selected and disabled. It is not interactable when its own flag is off or a
// canvas group above forbids interaction; then it ignores presses and shows the disabled colour.
// A press selects it in the event system. The tint eases over colors.fadeDuration of unscaled
// time; Update notices state changes made from code (interactable turned off). With a
// `pressedSprite`, an Image target shows it while pressed and its own sprite again on release.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

class CanvasGroup;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

template <>
struct FieldTraits<ColorBlock> {
  static bool Read(const nlohmann::json& j, ColorBlock& o, RefContext& ctx);
  static nlohmann::json Write(const ColorBlock& v);
  static void Remap(ColorBlock&, RefContext&) {}
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  std::shared_ptr<Sprite> pressedSprite;

  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  bool IsPressed() const { return pressed_ && hovered_; }
  bool IsHighlighted() const { return hovered_; }
  State CurrentState() const;
  void Select();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(PointerEventData& e) override;
  void OnDeselect(PointerEventData& e) override;

 protected:
  template <class T>
  static void DescribeSelectable(FieldList<T>& f) {
    f.Field("interactable", static_cast<bool T::*>(&Selectable::interactable));
    f.Field("transition", static_cast<Transition T::*>(&Selectable::transition));
    f.Field("colors", static_cast<ColorBlock T::*>(&Selectable::colors));
    f.Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic));
    f.Field("pressedSprite",
            static_cast<std::shared_ptr<Sprite> T::*>(&Selectable::pressedSprite));
  }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Shows the current state (instantly when `instant`).
  void ApplyState(bool instant);

 private:
  void ShowPressedSprite(bool pressed);
  std::shared_ptr<Sprite> releasedSprite_;  // the target's own sprite while the pressed one shows
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
  State shown_ = State::Normal;
  bool everShown_ = false;
  // The canvas groups on this object and above it, nearest first, each marked where its object's
  // groups end; made again when a group is made or goes or any object changes parent. Their
  // switches are read afresh on every ask.
  struct GroupAbove {
    Ref<CanvasGroup> group;
    bool lastOfObject = false;
  };
  void FindGroupsAbove() const;
  mutable std::vector<GroupAbove> groupsAbove_;
  mutable uint64_t groupsVersion_ = 0;
};

}  // namespace engine
