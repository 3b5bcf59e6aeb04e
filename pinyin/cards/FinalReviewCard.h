#pragma once
// The course's last review: all 47 pinyin units (AllPinyins), one listen-and-choose question
// each in a fixed order, on the listen-and-choose template's view. The place is kept in the save
// document (finalReviewIndex, saved after every right answer), so a learner who leaves resumes
// at the unit where they stopped; a stored place outside 0..46 starts at "a". A wrong answer is
// recorded (tag "FinalReview") and the unit is asked again with a try counter ("易错题第 2 次");
// after the last unit the place returns to 0, the frame celebrates and the card completes with
// success. It never completes with failure.
//
// It has no template: for a FinalReview definition the driver creates the listen-and-choose
// template and SwapInto puts this card in place of its ListenChooseCard (unless the sound-slash
// review took the object first). Added at run time it keeps the base's type Question, so the
// driver scores it as a question. Callbacks hold the card by Ref. Main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "pinyin/BaseLessonCard.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class ListenChooseView;

class FinalReviewCard : public BaseLessonCard {
 public:
  static constexpr int kUnitCount = 47;
  static const std::array<std::u16string_view, kUnitCount> AllPinyins;

  engine::Ref<ListenChooseView> listenChooseView;
  engine::Ref<LessonUIView> lessonUIView;

  static void Describe(engine::FieldList<FinalReviewCard>& f);

  // On a created card object: when no card other than a ListenChooseCard stands on it, removes
  // that one at once and adds a FinalReviewCard. Returns the card that stands there afterwards.
  static BaseLessonCard* SwapInto(engine::GameObject& cardObject);

  // `count` different units other than `correct`, in random order.
  static std::vector<std::u16string> PickDistractors(std::u16string_view correct, int count);

  int CurrentIndex() const { return currentIndex; }
  int ErrorCount() const { return errorCount; }
  engine::Text* ErrorCountLabel() const { return errorCountLabel.Get(); }
  // The frame's check (what its Selected button runs).
  void OnCheckClicked();

 protected:
  void OnInitializeCard() override;
  void OnStartCard() override;
  void OnStopCard() override;
  void OnResetCard() override { currentIndex = 0; }
  void SetCardSpecificButtonState(LessonUIView& frame) override;

 private:
  void CreateErrorCountLabel();
  void ShowCurrentQuestion();
  void UpdateProgress();
  void UpdateErrorCountLabel();
  void OnAnswerSelected();
  void FinishReview();
  static void StoreIndex(int index);

  int currentIndex = 0;
  int errorCount = 1;
  engine::Ref<engine::Text> errorCountLabel;
  engine::Connection selectedListener_;
  bool finishing_ = false;
};

}  // namespace zuvo::pinyin
