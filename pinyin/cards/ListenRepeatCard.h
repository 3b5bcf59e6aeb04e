#pragma once
// The read-aloud card (ListenRepeat): one letter to hear and to say into the microphone; the
// view records and judges. A pass shows the frame's correct state (twice: the view's, then the
// card's, whose press completes with success). A failed reading is recorded in the mistake book
// (tag "ListenRepeat") and the frame offers to go on, which completes with failure; while it
// shows the learner may record again. With no microphone or no permission nothing was read:
// the card fails the same way but records nothing. Lessons play it only when a trigger inserts
// it. Its template's cardType decides the start button (ListenRepeat: a Continue that skips).
// Callbacks hold the card by Ref. Main thread only.
#include <string>

#include "pinyin/BaseLessonCard.h"

namespace zuvo::pinyin {

class ListenRepeatView;

class ListenRepeatCard : public BaseLessonCard {
 public:
  engine::Ref<ListenRepeatView> listenRepeatView;
  engine::Ref<LessonUIView> lessonUIView;
  bool autoFindView = true;

  ListenRepeatCard() { cardType = CardType::ListenRepeat; }
  static void Describe(engine::FieldList<ListenRepeatCard>& f);

  const std::u16string& TargetLetter() const { return targetLetter; }
  // The view's verdict (what its callback runs).
  void OnPronunciationChecked(bool passed, bool heard);

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override;

 private:
  void Complete(bool success);

  std::u16string targetLetter;
};

}  // namespace zuvo::pinyin
