#pragma once
// The glasses show as the daily review "换装眼镜-开场复习": as the after-lesson game, and a
// character missed once comes back after its right answer, labelled "易错字第N次", until it is
// answered right at the first try; the label of characters left counts only those. Taps after
// the right answer are dropped at once. Reports the daily review's end.
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"

namespace zuvo {

class FlowLineAvatarWearingGlassesOnOpenningReviewMono : public FlowLineAvatarWearingGlassesMono {
 public:
  // ---- set on the template ----
  engine::Ref<engine::Text> showTryTimesText;
  engine::Ref<engine::Text> leftCountText;
  // ---- filled by the code ----
  bool _isFirstTime = true;
  int _tryTimes = 0;

  static void Describe(engine::FieldList<FlowLineAvatarWearingGlassesOnOpenningReviewMono>& f);
  static void Register();

  void InitNextOne() override;

 protected:
  const char* LogTag() const override {
    return "[FlowLineAvatarWearingGlassesOnOpenningReviewMono] ";
  }
  EnumGeneral FinishValue() const override { return EnumGeneral::PumpkinLamp_Finish; }
  bool IgnoresTap(engine::GameObject* option) const override;
  void OnJudged(bool right) override;
  void CloseQuestion(const std::u16string& word) override;
};

}  // namespace zuvo
