#pragma once
// A one-pass marquee: a sentence slides in from the strip's right edge and stops at endPos, or a
// further part is appended and the slide goes on. A sentence too wide for the strip is shrunk by
// 2 points a step, down to font size 10 at the smallest.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace zuvo {

class MarqueeEffectOneTime : public engine::Component {
 public:
  static constexpr float kMinFontSize = 10;

  engine::Ref<engine::RectTransform> frame;
  engine::Vec3 _speed{7, 0, 0};
  bool _isRunning = false;
  float endPos = 0;

  static void Describe(engine::FieldList<MarqueeEffectOneTime>& f);
  void CalculateWidth(std::u16string_view content, bool needResetPos);
  // Both strings, the shorter padded with ideographic spaces on each side.
  static std::pair<std::u16string, std::u16string> FillFull(std::u16string_view a,
                                                            std::u16string_view b);

 protected:
  void FixedUpdate() override;
};

}  // namespace zuvo
