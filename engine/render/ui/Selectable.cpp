/*
 * Tracks pointer and selection flags, reduces them to one visible state, and shows that state as a
 * tint or a swapped sprite on the target graphic. The event handlers only change a flag and call
 * ApplyState, which repaints when the state differs from the one last shown. Update calls it as
 * well, because whether the element is interactable also depends on fields and canvas groups that
 * change without an event. The list of groups above is cached and rebuilt when the group or
 * hierarchy version moves.
 */
#include "engine/render/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"

namespace engine {

bool FieldTraits<ColorBlock>::Read(const nlohmann::json& j, ColorBlock& o, RefContext& ctx) {
  if (!j.is_object()) return false;
  auto color = [&](const char* k, Color& c) {
    // A missing colour keeps its present value; one that is there but cannot be read fails the
    // whole block.
    return !j.contains(k) || FieldTraits<Color>::Read(j[k], c, ctx);
  };
  if (!color("normalColor", o.normalColor) || !color("highlightedColor", o.highlightedColor) ||
      !color("pressedColor", o.pressedColor) || !color("selectedColor", o.selectedColor) ||
      !color("disabledColor", o.disabledColor))
    return false;
  o.colorMultiplier = j.value("colorMultiplier", o.colorMultiplier);
  o.fadeDuration = j.value("fadeDuration", o.fadeDuration);
  return true;
}

nlohmann::json FieldTraits<ColorBlock>::Write(const ColorBlock& v) {
  return {{"normalColor", FieldTraits<Color>::Write(v.normalColor)},
          {"highlightedColor", FieldTraits<Color>::Write(v.highlightedColor)},
          {"pressedColor", FieldTraits<Color>::Write(v.pressedColor)},
          {"selectedColor", FieldTraits<Color>::Write(v.selectedColor)},
          {"disabledColor", FieldTraits<Color>::Write(v.disabledColor)},
          {"colorMultiplier", v.colorMultiplier},
          {"fadeDuration", v.fadeDuration}};
}

void Selectable::Awake() {
  if (!targetGraphic.IsSet())
    if (auto* g = GetComponent<Graphic>()) targetGraphic.Reset(g);
}

void Selectable::OnEnable() {
  ApplyState(true);
}

void Selectable::OnDisable() {
  // Pointer flags are dropped so that a later enable does not start out pressed or hovered.
  // Selection is left as it is.
  pressed_ = hovered_ = false;
  ApplyState(true);
}

// Collects groups from this object up to the root, nearest first, marking the last one of each
// object so that IsInteractable knows where an object ends.
void Selectable::FindGroupsAbove() const {
  groupsAbove_.clear();
  for (GameObject* g = gameObject(); g; g = g->Parent()) {
    const size_t first = groupsAbove_.size();
    for (auto* group : g->GetComponents<CanvasGroup>()) groupsAbove_.push_back({Ref(group)});
    if (groupsAbove_.size() > first) groupsAbove_.back().lastOfObject = true;
  }
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  const uint64_t version = CanvasGroup::Version() + GameObject::HierarchyVersion();
  // Only the list is cached. Each group's own switches are read on every call below.
  if (groupsVersion_ != version) {
    FindGroupsAbove();
    groupsVersion_ = version;
  }
  // A group destroyed meanwhile moved the version; one being destroyed no longer counts.
  bool ignoreParents = false;
  for (const GroupAbove& above : groupsAbove_) {
    const CanvasGroup* group = above.group.Get();
    if (group && !group->IsDestroyPending() && group->Enabled()) {
      if (!group->interactable) return false;
      ignoreParents = ignoreParents || group->ignoreParentGroups;
    }
    // Ignoring parents takes effect after the whole object: if one of its two groups ignores
    // parents and the other is not interactable, the element is still disabled.
    if (above.lastOfObject && ignoreParents) break;
  }
  return true;
}

// The order is the priority: a selected element under the pointer shows Selected, not Highlighted.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (selected_) return State::Selected;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState(bool instant) {
  State s = CurrentState();
  // Without this the call from Update would restart the fade every frame.
  if (everShown_ && s == shown_ && !instant) return;
  shown_ = s;
  everShown_ = true;
  Graphic* g = targetGraphic.Get();
  // Also entered when only releasedSprite_ is left, so a swap is ended even if pressedSprite was
  // cleared meanwhile. It runs whatever the transition.
  if (pressedSprite || releasedSprite_) ShowPressedSprite(s == State::Pressed);
  if (!g || transition != Transition::ColorTint) return;
  Color c = s == State::Disabled      ? colors.disabledColor
            : s == State::Pressed     ? colors.pressedColor
            : s == State::Selected    ? colors.selectedColor
            : s == State::Highlighted ? colors.highlightedColor
                                      : colors.normalColor;
  // The multiplier scales alpha as well as the colour channels.
  c = c * Color(colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier,
                colors.colorMultiplier);
  g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration);
}

void Selectable::ShowPressedSprite(bool pressed) {
  auto* image = dynamic_cast<Image*>(targetGraphic.Get());
  if (!image) return;
  if (pressed && pressedSprite) {
    // A repeated call while pressed must not save the pressed sprite as the one to restore.
    if (image->sprite != pressedSprite) {
      releasedSprite_ = image->sprite;
      image->sprite = pressedSprite;
    }
    return;
  }
  // Code that gave the image another sprite meanwhile keeps it.
  if (image->sprite == pressedSprite && releasedSprite_) image->sprite = releasedSprite_;
  releasedSprite_.reset();
}

void Selectable::Update() {
  ApplyState(false);
}

void Selectable::Select() {
  EventSystem::Shared().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Set before selecting, so that an OnSelect arriving during that call already finds Pressed as
  // the state.
  pressed_ = true;
  Select();
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not tied to being interactable, so an element disabled in mid-press is still released.
  pressed_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyState(false);
}

void Selectable::OnSelect(PointerEventData&) {
  selected_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect(PointerEventData&) {
  selected_ = false;
  ApplyState(false);
}

}  // namespace engine
