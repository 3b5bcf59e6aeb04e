#pragma once
// A looping marquee: the text moves by `speed` every physics step and re-enters from the strip's
// right edge once it has left on the left.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"

namespace zuvo {

class MarqueeEffect : public engine::Component {
 public:
  engine::Vec3 speed{1, 0, 0};
  float _characterWidth = 80;
  float _parentWidth = 0, _selfWidth = 0, _moveEndPoint = 0;
  engine::Vec2 _moveStartPoint;

  static void Describe(engine::FieldList<MarqueeEffect>& f);
  // Sets the text; a start word found at character c starts it at -25 - c x the character width.
  void SetContent(std::u16string_view content, std::u16string_view startWord);

 protected:
  void FixedUpdate() override;
};

}  // namespace zuvo
