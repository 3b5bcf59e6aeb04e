/*
 * Ties one option's text to its on-screen rectangle and the button found on it, for MatchPairsView
 * to judge and animate.
 */
#include "pinyin/cards/MatchableItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "pinyin/JuicyButton.h"

namespace zuvo::pinyin {

MatchableItem::MatchableItem(std::u16string text, engine::RectTransform* rect, bool isLeft,
                             engine::Image* contentImage)
    : Text(std::move(text)), Rect(rect), IsLeft(isLeft), ContentImage(contentImage) {
  // Without a rectangle JuicyBtn stays empty, which SetupView reports and leaves unwired.
  if (rect) JuicyBtn = rect->GetComponent<JuicyButton>();
}

engine::GameObject* MatchableItem::Object() const {
  engine::RectTransform* rect = Rect.Get();
  return rect ? rect->gameObject() : nullptr;
}

}  // namespace zuvo::pinyin
