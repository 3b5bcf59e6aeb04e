#pragma once
// Stands in for a card that is not built yet (the question cards and the read-aloud card): it is
// typed as what it stands for (cardType on its template), names that kind ("未制作的卡片：听音选择
// (ListenChoose)"), shows the card's learning content, and lets the learner (or a scripted run)
// decide the answer with two buttons: 算对 / 算错 lead to the frame's Check; the check shows
// Correct, or records the content in the mistake book and shows Incorrect with the content as
// hint; the press on that completes the card with the verdict ("[StandInCard] 跳过 ListenChoose:
// 错"). The driver then scores and replays it as it would the real card.
#include <string>

#include "pinyin/BaseLessonCard.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class StandInCard : public BaseLessonCard {
 public:
  std::u16string kindLabel;  // "听音选择"
  engine::Ref<engine::Text> kindText, contentText;
  engine::Ref<engine::Button> rightButton, wrongButton;

  static void Describe(engine::FieldList<StandInCard>& f);

  // The kind's name: the question type of a Question, else the card type of the definition.
  std::u16string KindName() const;
  // The learning content, else the lesson's primary items joined by spaces.
  std::u16string ContentText() const;
  void Choose(bool right);
  void Check();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override {}
  void OnResetCard() override { chosen_ = false; }
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  bool chosen_ = false;
  bool verdict_ = false;
};

}  // namespace zuvo::pinyin
