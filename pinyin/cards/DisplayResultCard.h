#pragma once
// The checkpoint card (DisplayResult): a title, a congratulation and three lines of live lesson
// statistics (cards done of all, the current streak, the time so far), read from the running
// lesson controller. It completes by itself after autoCompleteDuration (3 s); the lesson frame
// shows no bottom button for it. Texts come from the card's own fields, set on its template.
#include <string>

#include "pinyin/BaseLessonCard.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class DisplayResultCard : public BaseLessonCard {
 public:
  std::u16string checkpointTitle = u"学习检查点";
  std::u16string checkpointDescription = u"恭喜你完成了这一阶段的学习！";
  bool showLearningStats = true;
  float autoCompleteDuration = 3;
  engine::Ref<engine::Text> titleText, descriptionText, statsText;
  engine::Ref<engine::Button> continueButton;

  DisplayResultCard() { cardType = CardType::DisplayResult; }
  static void Describe(engine::FieldList<DisplayResultCard>& f);
  void OnContinueClicked();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override { StopAllCoroutines(); }
  void OnResetCard() override {}

 private:
  engine::Task AutoComplete();
};

}  // namespace zuvo::pinyin
