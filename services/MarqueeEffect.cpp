/*
 * Scrolls a UI text round and round inside its parent. SetContent measures the text and the parent
 * and stores the two turning points; FixedUpdate only steps and wraps with those stored figures,
 * so a changed text or parent width needs another SetContent.
 */
#include "services/MarqueeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

void MarqueeEffect::Describe(engine::FieldList<MarqueeEffect>& f) {
  f.Field("speed", &MarqueeEffect::speed).Field("_characterWidth", &MarqueeEffect::_characterWidth);
}

void MarqueeEffect::SetContent(std::u16string_view content, std::u16string_view startWord) {
  auto* text = gameObject()->GetComponent<engine::Text>();
  if (!text) return;
  text->SetText(std::u16string(content));
  engine::GameObject* parent = gameObject()->Parent();
  auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  _parentWidth = parentRect ? parentRect->Size().x : 0;
  _selfWidth = text->PreferredWidth();
  _moveStartPoint = {_parentWidth * 0.5f, 0};
  // With a strip of 400 and a text of 300 wide, re-entry is at 200 and the end at -200 - 300 =
  // -500.
  _moveEndPoint = -_parentWidth * 0.5f - _selfWidth;
  engine::Vec3 start{0, 0, 0};
  if (!startWord.empty()) {
    size_t c = content.find(startWord);
    if (c != std::u16string_view::npos) start.x = -25 - _characterWidth * static_cast<float>(c);
  }
  gameObject()->SetLocalPosition(start);
}

void MarqueeEffect::FixedUpdate() {
  auto* text = gameObject()->GetComponent<engine::Text>();
  if (!text || text->text.empty()) return;
  // The speed is subtracted, so a positive x moves the text left.
  engine::Vec3 p = gameObject()->LocalPosition() - speed;
  if (p.x <= _moveEndPoint) p = {_moveStartPoint.x, _moveStartPoint.y, 0};
  gameObject()->SetLocalPosition(p);
}

}  // namespace zuvo
