/*
 * Animates a weapon change that arrives through a static hook set in Awake. PlaySwitchWeaponAnim
 * shows the grid, clears the highlight, starts the slide and starts a delayed hide. The end of the
 * slide calls Highlight, while the delayed task calls HideWeaponGrid, which looks at `_slide`
 * before hiding anything.
 */
#include "study/WeaponSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

void WeaponSwitcher::Describe(engine::FieldList<WeaponSwitcher>& f) {
  f.Field("weaponGrid", &WeaponSwitcher::weaponGrid)
      .Field("selectedOutline", &WeaponSwitcher::selectedOutline)
      .Field("brightBaseImage", &WeaponSwitcher::brightBaseImage)
      .Field("weaponSlots", &WeaponSwitcher::weaponSlots);
}

void WeaponSwitcher::Register() {
  engine::ComponentType::Register<WeaponSwitcher>("WeaponSwitcher");
  engine::Methods::Register<WeaponSwitcher>("HideWeaponGrid", &WeaponSwitcher::HideWeaponGrid);
  engine::Methods::Register<WeaponSwitcher>("Highlight", &WeaponSwitcher::Highlight);
  engine::Methods::Register<WeaponSwitcher>("Hide", &WeaponSwitcher::Hide);
}

void WeaponSwitcher::Awake() {
  // The hook is reached statically and can outlive this component, so it holds a Ref and does
  // nothing once the component is gone. Setting it replaces whatever handler was there before.
  engine::Ref<WeaponSwitcher> self(this);
  FlowLineStudySceneMono::hudHooks().PlaySwitchWeaponAnim = [self](int from, int to) {
    if (WeaponSwitcher* me = self.Get()) me->PlaySwitchWeaponAnim(from, to);
  };
}

void WeaponSwitcher::Start() {
  if (engine::GameObject* grid = weaponGrid.Get()) grid->SetActive(false);
  Hide();
}

// Null stands for both an index out of range and a slot whose object is gone; callers treat the
// two alike.
engine::GameObject* WeaponSwitcher::Slot(int index) const {
  if (index < 0 || index >= static_cast<int>(weaponSlots.size())) return nullptr;
  return weaponSlots[index].Get();
}

void WeaponSwitcher::Hide() {
  engine::Image* base = brightBaseImage.Get();
  if (!base) return;
  // A fade still running from Highlight would raise the alpha again, so it is killed before the
  // alpha is set to 0.
  engine::TweenManager::Current().Kill(engine::TweenId(base));
  base->SetAlpha(0);
  if (engine::GameObject* g = base->gameObject(); g->ChildCount() > 0) g->Child(0)->SetActive(false);
}

void WeaponSwitcher::Highlight() {
  engine::Image* base = brightBaseImage.Get();
  if (!base) return;
  engine::Ref<engine::Image> held(base);
  engine::TweenFade(
      held, [](engine::Image& i) { return i.color; },
      [](engine::Image& i, engine::Color c) { i.color = c; }, 1.f, kSlideSeconds);
  if (engine::GameObject* g = base->gameObject(); g->ChildCount() > 0) g->Child(0)->SetActive(true);
}

void WeaponSwitcher::PlaySwitchWeaponAnim(int from, int to) {
  engine::GameObject* outline = selectedOutline.Get();
  if (outline)
    if (engine::GameObject* a = Slot(from)) outline->SetLocalPosition(a->LocalPosition());
  if (engine::GameObject* grid = weaponGrid.Get()) grid->SetActive(true);
  Hide();
  if (outline) {
    engine::Ref<WeaponSwitcher> self(this);
    engine::GameObject* b = Slot(to);
    // Without a target slot the outline moves to where it already is, so the slide still completes
    // and Highlight still runs.
    _slide = engine::TweenLocalMove(outline, b ? b->LocalPosition() : outline->LocalPosition(),
                                    kSlideSeconds)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([self] {
                   if (self) self->Highlight();
                 });
  }
  if (IsActiveAndEnabled()) StartCoroutine(HideLater(), "HideWeaponGrid");
}

engine::Task WeaponSwitcher::HideLater() {
  co_await engine::Seconds(kHideAfter);
  HideWeaponGrid();
}

void WeaponSwitcher::HideWeaponGrid() {
  // Spares a newer change from an older hide: with changes at 0 and 1.4 s, the first hide comes at
  // 1.5 s while the second slide runs until 1.7 s, so it is skipped and the second task hides the
  // grid at 2.9 s.
  if (_slide.IsPlaying()) return;
  if (engine::GameObject* grid = weaponGrid.Get()) grid->SetActive(false);
  Hide();
}

}  // namespace zuvo
