/*
 * Turns wrong answers into repeat rounds on top of the base game. OnJudged clears _isFirstTime on
 * a miss, CloseQuestion then either hands the word to the base class or counts a try, and
 * InitNextOne turns both values into the label before it sets the flag again. The flag therefore
 * has to survive from the judgement to the next InitNextOne.
 */
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesOnOpenningReviewMono.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "util/CharClass.h"

namespace zuvo {

void FlowLineAvatarWearingGlassesOnOpenningReviewMono::Describe(
    engine::FieldList<FlowLineAvatarWearingGlassesOnOpenningReviewMono>& f) {
  using F = FlowLineAvatarWearingGlassesOnOpenningReviewMono;
  using B = FlowLineAvatarWearingGlassesMono;
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  // The address of an inherited member has the base class's pointer type, so the casts make it a
  // member pointer of F; the two labels at the end are F's own and need none.
  f.Field("glassesStandbySprites", static_cast<Sprites F::*>(&B::glassesStandbySprites))
      .Field("avatarStandbySprites", static_cast<Sprites F::*>(&B::avatarStandbySprites))
      .Field("options", static_cast<std::vector<engine::Ref<engine::Text>> F::*>(&B::options))
      .Field("glasses", static_cast<std::vector<engine::Ref<engine::Image>> F::*>(&B::glasses))
      .Field("avatars", static_cast<std::vector<engine::Ref<engine::Image>> F::*>(&B::avatars))
      .Field("currentPinyinText",
             static_cast<engine::Ref<engine::Text> F::*>(&B::currentPinyinText))
      .Field("showTryTimesText", &F::showTryTimesText)
      .Field("leftCountText", &F::leftCountText);
}

void FlowLineAvatarWearingGlassesOnOpenningReviewMono::Register() {
  using F = FlowLineAvatarWearingGlassesOnOpenningReviewMono;
  engine::ComponentType::Register<F>("FlowLineAvatarWearingGlassesOnOpenningReviewMono");
  engine::Methods::Register<F>("OnClickOption",
                               static_cast<void (F::*)(engine::GameObject*)>(
                                   &FlowLineAvatarWearingGlassesMono::OnClickOption));
}

void FlowLineAvatarWearingGlassesOnOpenningReviewMono::InitNextOne() {
  // all_of is true for an empty range, so an empty list ends the review just as one of blanks
  // does.
  if (std::all_of(_reviewWords.begin(), _reviewWords.end(),
                  [](char16_t c) { return CharClass::IsWhiteSpace(c); })) {
    FlowLineAvatarWearingGlassesMono::InitNextOne();  // the end
    return;
  }
  std::u16string label;
  // The flag still speaks of the round just closed: after one missed round _tryTimes is 1 and the
  // label reads 易错字第2次.
  if (_isFirstTime)
    _tryTimes = 0;
  else
    label = u"易错字第" + engine::ToUtf16(std::to_string(_tryTimes + 1)) + u"次";
  if (engine::Text* t = showTryTimesText.Get()) t->SetText(label);
  if (!label.empty()) Log(label);
  _isFirstTime = true;
  FlowLineAvatarWearingGlassesMono::InitNextOne();
  const std::u16string left = engine::ToUtf16(std::to_string(_reviewWords.size()));
  if (engine::Text* t = leftCountText.Get()) t->SetText(left);
  Log(u"还剩" + left);
}

bool FlowLineAvatarWearingGlassesOnOpenningReviewMono::IgnoresTap(
    engine::GameObject* option) const {
  return option->Name().find(u"_clicked") != std::u16string::npos ||
         gameObject()->Name().find(u"_correct") != std::u16string::npos;
}

void FlowLineAvatarWearingGlassesOnOpenningReviewMono::OnJudged(bool right) {
  // A right answer leaves the flag alone, so an earlier miss in the same round still counts.
  if (!right) _isFirstTime = false;
}

void FlowLineAvatarWearingGlassesOnOpenningReviewMono::CloseQuestion(const std::u16string& word) {
  // After a miss the base close is skipped and only the try is counted.
  if (_isFirstTime)
    FlowLineAvatarWearingGlassesMono::CloseQuestion(word);
  else
    ++_tryTimes;
}

}  // namespace zuvo
