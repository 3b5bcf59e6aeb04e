/*
 * Slides a sentence to a stopping point and then rests. CalculateWidth either lays out a new
 * sentence or extends the present one, sets endPos and starts the movement; FixedUpdate steps the
 * object until it is near endPos, snaps it there and clears _isRunning. FillFull is independent of
 * that state.
 */
#include "services/MarqueeEffectOneTime.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

void MarqueeEffectOneTime::Describe(engine::FieldList<MarqueeEffectOneTime>& f) {
  f.Field("frame", &MarqueeEffectOneTime::frame)
      .Field("_speed", &MarqueeEffectOneTime::_speed)
      .Field("endPos", &MarqueeEffectOneTime::endPos);
}

void MarqueeEffectOneTime::CalculateWidth(std::u16string_view content, bool needResetPos) {
  auto* text = gameObject()->GetComponent<engine::Text>();
  if (!text) return;
  if (needResetPos) {
    text->SetText(u" " + std::u16string(content) + u" ");
    engine::GameObject* parent = gameObject()->Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Read before the parent is resized to the text below: both the fit and the starting point use
    // the strip's earlier width.
    float w = parentRect ? parentRect->Size().x : 0;
    while (text->PreferredWidth() > w && text->fontSize - 2 >= kMinFontSize) text->fontSize -= 2;
    if (text->PreferredWidth() > w)
      engine::Log::Warning("[MarqueeEffectOneTime] the sentence does not fit at font size " +
                           std::to_string(static_cast<int>(text->fontSize)));
    float preferred = text->PreferredWidth();
    if (parentRect) parentRect->SetSizeDelta({preferred, 100});
    if (engine::RectTransform* f = frame.Get()) f->SetSizeDelta({preferred, f->SizeDelta().y});
    gameObject()->SetLocalPosition({w * 0.5f, 0, 0});
    endPos = 0;
  } else {
    text->SetText(text->text + std::u16string(content));
    engine::RectTransform* f = frame.Get();
    // The stop moves left by half the frame's width: with a frame of 600, endPos goes from 0 to
    // -300. The object is not moved here, so the slide goes on from where it stands.
    endPos -= (f ? f->Size().x : 0) * 0.5f;
  }
  _isRunning = true;
}

void MarqueeEffectOneTime::FixedUpdate() {
  if (!_isRunning || !gameObject()->GetComponent<engine::Text>()) return;
  gameObject()->SetLocalPosition(gameObject()->LocalPosition() - _speed);
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  float x = rect ? rect->AnchoredPosition().x : gameObject()->LocalPosition().x;
  // The default step of 7 cannot jump over this window, which is 20 wide; a step of 20 or more
  // could, and the slide would not stop.
  if (std::fabs(x - endPos) < 10) {
    if (rect) {
      rect->SetAnchoredPosition({endPos, rect->AnchoredPosition().y});
    } else {
      engine::Vec3 p = gameObject()->LocalPosition();
      gameObject()->SetLocalPosition({endPos, p.y, p.z});
    }
    _isRunning = false;
  }
}

std::pair<std::u16string, std::u16string> MarqueeEffectOneTime::FillFull(std::u16string_view a,
                                                                         std::u16string_view b) {
  std::u16string x(a), y(b);
  if (x.size() == y.size()) return {x, y};
  size_t n = x.size() > y.size() ? x.size() - y.size() : y.size() - x.size();
  // An odd difference is rounded up so it splits into equal halves: lengths 2 and 5 give 4, two
  // spaces a side, and the padded string ends at 6.
  if (n % 2 == 1) ++n;
  std::u16string pad(n / 2, u'\u3000');
  if (x.size() < y.size())
    x = pad + x + pad;
  else
    y = pad + y + pad;
  return {x, y};
}

}  // namespace zuvo
