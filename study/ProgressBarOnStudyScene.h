#pragma once
// The lesson progress bar of the study screen: a slider filled with the estimated study minutes
// done over the lesson's planned minutes, and under it the characters learned in this lesson.
// A tap opens the plan-and-progress box. Minutes come from a fixed cost per link
// (AllConst::LinkNameAndCosting) and the parents' lesson plan; every refresh recomputes from the
// preferences, the bar keeps nothing of its own.
//
// Lifecycle: the study scene component shows and hides its object; the driver calls UpdateRate.
// The fill tween is linked to the bar's object. Main thread only.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Tween.h"

namespace zuvo {

class ProgressBarOnStudyScene : public engine::Component {
 public:
  engine::Ref<engine::Text> showText;
  engine::Ref<engine::Slider> _slider;

  static void Describe(engine::FieldList<ProgressBarOnStudyScene>& f) {
    f.Field("showText", &ProgressBarOnStudyScene::showText)
        .Field("slider", &ProgressBarOnStudyScene::_slider);
  }

  // The component type and its tap ("OnClickSlider", the bar's button calls it).
  static void Register();
  // Refreshes the text and tweens the fill (1 s); returns the tween (inactive without a slider).
  engine::Tween UpdateRate();
  void OnClickSlider();
  // ("要学" or "已学", count) -> (minutes, text).
  static std::pair<float, std::u16string> GeContentByCount(std::u16string_view type, int count);
  static float CalculateProgressing();
  // Whole minutes of the eye-protection period so far.
  static int ElapsedWholeMinutes();
  void ChangeAlpha(bool) {}
};

}  // namespace zuvo
