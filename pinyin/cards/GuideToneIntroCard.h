#pragma once
// The card that hosts the four-tone introduction (GuideToneIntro): it starts the view, keeps the
// lesson frame's bottom button hidden while the tones play and shows Continue each time the view
// reports that all four were heard. Its completion record carries userInput "四声调讲解_完成".
// A template without the view logs the error and offers Continue at once, so the lesson never
// sticks on it.
#include "pinyin/BaseLessonCard.h"

namespace zuvo::pinyin {

class GuideToneIntroView;

class GuideToneIntroCard : public BaseLessonCard {
 public:
  engine::Ref<GuideToneIntroView> toneIntroView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindView = true;

  GuideToneIntroCard() { cardType = CardType::GuideToneIntro; }
  static void Describe(engine::FieldList<GuideToneIntroCard>& f);
  void OnFourTonesCompleted();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  void Complete();
};

}  // namespace zuvo::pinyin
