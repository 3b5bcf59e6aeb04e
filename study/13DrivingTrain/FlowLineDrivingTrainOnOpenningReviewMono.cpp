/*
 * Turns the base quiz into one that repeats a missed character until it is answered without a
 * miss. wordsToReview works as a queue whose front is the current question: OnWrong puts a second
 * copy in front, OnRightArrived removes one copy, and BeforePull adds the carriage the repeat
 * needs. SetButtons starts each question by reading what the last one left in _isFirstTime and
 * _tryTimes, shows the badge accordingly, then resets the flags.
 */
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "study/13DrivingTrain/DrivingTrainBase.h"

namespace zuvo {

namespace {
std::u16string TrainNumber(int n) { return engine::ToUtf16(std::to_string(n)); }
}  // namespace

void FlowLineDrivingTrainOnOpenningReviewMono::Describe(
    engine::FieldList<FlowLineDrivingTrainOnOpenningReviewMono>& f) {
  using F = FlowLineDrivingTrainOnOpenningReviewMono;
  DescribeShared(f);
  f.Field("leftCount", &F::leftCount).Field("errorTimesText", &F::errorTimesText);
}

void FlowLineDrivingTrainOnOpenningReviewMono::Register() {
  using F = FlowLineDrivingTrainOnOpenningReviewMono;
  engine::ComponentType::Register<F>("FlowLineDrivingTrainOnOpenningReviewMono");
  engine::Methods::Register<F>(
      "OnAnswerButtonClicked",
      static_cast<void (F::*)(engine::GameObject*)>(&F::OnAnswerButtonClicked));
  engine::Methods::Register<F>("GameOver", static_cast<void (F::*)()>(&F::GameOver));
}

void FlowLineDrivingTrainOnOpenningReviewMono::Setup() {
  gameObject()->SetName(u"0");
  wordsToReview = HZuvo::Me().Dashboard().reviewWords();
  SetupPositions();
  CreateInitialCarriages();
}

// The current count is the next free index: with 3 carriages the new one gets index 3, 3 * 286 =
// 858 right of the model.
void FlowLineDrivingTrainOnOpenningReviewMono::AddNewCarriage() { AddCarriageAt(carriages.size()); }

void FlowLineDrivingTrainOnOpenningReviewMono::CreateInitialCarriages() {
  for (size_t i = 0; i < wordsToReview.size(); ++i) AddNewCarriage();
}

engine::GameObject* FlowLineDrivingTrainOnOpenningReviewMono::CurrentCarriage() const {
  if (displayCarriageIndex < 0 || static_cast<size_t>(displayCarriageIndex) >= carriages.size())
    return nullptr;
  return carriages[static_cast<size_t>(displayCarriageIndex)].Get();
}

std::u16string FlowLineDrivingTrainOnOpenningReviewMono::CurrentWord() const {
  // On an empty queue this gives an empty string, since position 0 is still valid for substr.
  return wordsToReview.substr(0, 1);
}

engine::GameObject* FlowLineDrivingTrainOnOpenningReviewMono::Badge() const {
  engine::Text* t = errorTimesText.Get();
  return t ? t->gameObject()->Parent() : nullptr;
}

void FlowLineDrivingTrainOnOpenningReviewMono::SetButtons(const std::u16string& c) {
  engine::GameObject* carriage = CurrentCarriage();
  engine::GameObject* badge = Badge();
  // Hidden first and moved onto the current carriage, so the badge travels with it; it comes back
  // on only for a repeated question.
  if (badge) {
    badge->SetActive(false);
    if (carriage) badge->SetParent(carriage, true);
  }
  // Still holds the result of the previous question. A miss on A followed by the right tap leaves
  // _tryTimes at 1, so the repeat shows 第2次; after an answer without a miss the count returns to
  // 0.
  if (_isFirstTime) {
    _tryTimes = 0;
  } else if (badge) {
    badge->SetActive(true);
    if (engine::Text* t = errorTimesText.Get())
      t->SetText(u"易错字第" + TrainNumber(_tryTimes + 1) + u"次");
  }
  // Both flags start fresh only after the badge has been decided; set any earlier, the repeat
  // would look like a new character.
  _isFirstTime = true;
  isFirstAttempt = true;

  // The carriage just left still shows its box and mark; they are hidden unless it is the one
  // asked now.
  if (engine::GameObject* last = lastFocusedCarriage.Get(); last && last != carriage) {
    if (engine::GameObject* box = Child(last, u"box")) box->SetActive(false);
    if (engine::GameObject* mark = NotePart(last, 3)) mark->SetActive(false);
  }
  lastFocusedCarriage.Reset(carriage);

  DrivingTrainBase::SetButtons(c);

  if (badge && carriage) {
    if (engine::GameObject* box = Child(carriage, u"box")) {
      const engine::Vec3 p = box->Position();
      badge->SetPosition({p.x + 3.5f, p.y, 0});
    }
  }
  // The queue still holds the current question, so it is counted among those left.
  const std::u16string left = TrainNumber(static_cast<int>(wordsToReview.size()));
  if (engine::Text* label = leftCount.Get()) {
    if (!label->gameObject()->ActiveInHierarchy())
      if (engine::GameObject* parent = label->gameObject()->Parent()) parent->SetActive(true);
    label->SetText(left);
  }
  engine::Text* times = errorTimesText.Get();
  const bool marked = badge && badge->ActiveSelf() && times;
  Log(u"还剩" + left + (marked ? u"，" + times->text : u""));
}

void FlowLineDrivingTrainOnOpenningReviewMono::OnRightArrived(const std::u16string&) {
  // Counts a try only when this question had a miss; the answer without a miss ends the series and
  // SetButtons clears the count.
  if (!_isFirstTime) ++_tryTimes;
  if (!wordsToReview.empty()) wordsToReview.erase(0, 1);
}

void FlowLineDrivingTrainOnOpenningReviewMono::OnWrong(const std::u16string& c) {
  // Only the question's first miss costs anything: it comes again, on one more carriage.
  if (!isFirstAttempt) return;
  _isFirstTime = false;
  isFirstAttempt = false;
  // With AB left, a miss on A makes AAB. The right tap then erases one A, leaving AB with A to be
  // asked again.
  wordsToReview.insert(0, c);
  _needNewCarriage = true;
  Log(u"答错，再问一次[" + c + u"]");
}

// The new carriage waits for the right answer and is built just before the pull. Since OnWrong
// sets the flag once per question, several misses add one carriage.
void FlowLineDrivingTrainOnOpenningReviewMono::BeforePull() {
  if (!_needNewCarriage) return;
  AddNewCarriage();
  _needNewCarriage = false;
}

void FlowLineDrivingTrainOnOpenningReviewMono::BeforeDriveOff() {
  if (engine::Text* left = leftCount.Get())
    if (engine::GameObject* parent = left->gameObject()->Parent()) parent->SetActive(false);
  if (engine::GameObject* badge = Badge()) badge->SetActive(false);
}

EnumGeneral FlowLineDrivingTrainOnOpenningReviewMono::FinishValue() const {
  return EnumGeneral::PumpkinLamp_Finish;
}
std::u16string_view FlowLineDrivingTrainOnOpenningReviewMono::MovingLine() const {
  return u"小火车正在运动，不响应点击";
}
std::u16string_view FlowLineDrivingTrainOnOpenningReviewMono::LogTag() const {
  return u"FlowLineDrivingTrainOnOpenningReviewMono";
}

}  // namespace zuvo
