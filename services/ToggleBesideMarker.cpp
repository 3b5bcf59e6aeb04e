/*
 * Finds a toggle by name among a marker's siblings, and slides a tip strip, sized to its text,
 * into view.
 */
#include "services/ToggleBesideMarker.h"

#include <string>

#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

engine::Toggle* ToggleBesideMarker(engine::GameObject* marker, std::u16string_view name) {
  engine::GameObject* parent = marker ? marker->Parent() : nullptr;
  if (!parent) return nullptr;
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->Child(i);
    if (child == marker || child->Name() != name) continue;
    // A sibling of that name without a Toggle does not end the search.
    if (auto* t = child->GetComponent<engine::Toggle>()) return t;
  }
  return nullptr;
}

// size() counts UTF-16 units; four of them give 70 x 4 + 25 = 305.
float TipStripWidth(std::u16string_view text) {
  return 70.0f * float(text.size()) + 25.0f;
}

void SlideInTipStrip(engine::RectTransform* strip, std::u16string_view text, float y) {
  if (!strip) return;
  if (auto* t = strip->gameObject()->GetComponentInChildren<engine::Text>(true))
    t->SetText(std::u16string(text));
  engine::Ref<engine::RectTransform> r(strip);
  // SetTarget below tags the slide with the same Ref, so this finds an earlier one that would also
  // move the strip.
  engine::TweenManager::Current().Kill(engine::TweenId(r));
  const float width = TipStripWidth(text);
  strip->SetSizeDelta({width, 100});
  strip->SetAnchoredPosition({-width, y});
  // The strip may go during the delay, so both lambdas test the Ref.
  engine::TweenAnchorPosX([r] { return r ? r->AnchoredPosition() : engine::Vec2{}; },
                          [r](engine::Vec2 v) {
                            if (engine::RectTransform* s = r.Get()) s->SetAnchoredPosition(v);
                          },
                          0, 0.25f)
      .SetTarget(r)
      .SetDelay(1.0f)
      .SetEase(engine::Ease::OutQuart);
}

}  // namespace zuvo
