#pragma once
// The toy-train quiz: a train rolls in with one carriage per review character; for each carriage
// the child hears the character, sees its pinyin on the carriage and taps the right one of three
// answer buttons. The right button flies into the carriage, the train pulls on by one carriage,
// and after the last one it drives off and the game reports. Two games share this base: the
// after-lesson train "小火车" (FlowLineDrivingTrainMono) and its daily-review twin
// "小火车-开场复习轮换" (FlowLineDrivingTrainOnOpenningReviewMono), which asks a missed character
// again on an added carriage until it is answered at the first try.
//
// Lifecycle: the first Start builds the carriages and runs the game loop as a task on this
// component; tweens are linked to the objects they move, so the driver's sweep (which may destroy
// the template at any time) ends them all. GameOver destroys the template, then reports once.
// Objects are held as Refs and tested after every wait. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Math.h"
#include "data/EnumGeneral.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class DrivingTrainBase : public engine::Component {
 public:
  // The pull onto the next carriage: its length at this speed (286 / 200 = 1.43 s).
  static constexpr float kPullSpeed = 200;
  static constexpr float kDriveOff = 1000;
  static constexpr float kDriveOffSeconds = 2;
  static constexpr float kButtonsDrop = 500;
  static constexpr float kButtonsDropSeconds = 1;
  static constexpr int kOptions = 3;

  // ---- set on the template ----
  engine::Ref<engine::GameObject> train;
  std::vector<engine::Ref<engine::GameObject>> answerButtons;
  std::vector<std::shared_ptr<engine::Sprite>> bearPrefabs;
  float trainMoveSpeed = 5;
  float buttonFlyDuration = 0.5f;
  engine::Ref<engine::GameObject> connectLinePrefab;
  engine::Ref<engine::GameObject> carriagePrefab;
  // ---- filled by the code ----
  std::vector<engine::Ref<engine::GameObject>> carriages;
  float screenCenterPosition = 0;
  float offScreenLeftPosition = 0;
  float offScreenRightPosition = 0;
  float deltaEachDistance = 0;
  std::u16string wordsToReview;
  bool _isRight = false;
  bool _isRunning = false;
  std::vector<engine::Vec3> _buttonsPositions;

  template <class T>
  static void DescribeShared(engine::FieldList<T>& f) {
    using B = DrivingTrainBase;
    f.Field("train", static_cast<engine::Ref<engine::GameObject> T::*>(&B::train))
        .Field("answerButtons",
               static_cast<std::vector<engine::Ref<engine::GameObject>> T::*>(&B::answerButtons))
        .Field("bearPrefabs",
               static_cast<std::vector<std::shared_ptr<engine::Sprite>> T::*>(&B::bearPrefabs))
        .Field("trainMoveSpeed", static_cast<float T::*>(&B::trainMoveSpeed))
        .Field("buttonFlyDuration", static_cast<float T::*>(&B::buttonFlyDuration))
        .Field("connectLinePrefab",
               static_cast<engine::Ref<engine::GameObject> T::*>(&B::connectLinePrefab))
        .Field("carriagePrefab",
               static_cast<engine::Ref<engine::GameObject> T::*>(&B::carriagePrefab));
  }
  // A tap on an answer button (bound on the template, the button as its argument).
  void OnAnswerButtonClicked(engine::GameObject* button);
  // Destroys the template, then reports (once).
  void GameOver();
  // Plays or pauses every authored tween under the carriages and the engine "车头"; the
  // engine's animator gets "isIdle" as the opposite.
  void RunOrStopWheelAnim(bool run);
  // Every answer button: no name or text, enabled, at its remembered place, its ✗ hidden.
  void ResetTrainAndButtons();
  // The same without enabling them.
  void ResetButtonsPosition();
  // Moves the train to local x `to` in |from - to| / trainMoveSpeed + 1.5 s (in-out quad).
  engine::Task MoveTrain(float from, float to);

  // The carriage asked now (null when none), and its parts.
  virtual engine::GameObject* CurrentCarriage() const = 0;
  // The character asked now ("" when none is left).
  virtual std::u16string CurrentWord() const = 0;
  virtual bool HasQuestion() const = 0;
  bool Over() const { return _over; }
  bool Answered() const { return _answered; }
  static engine::GameObject* NotePart(engine::GameObject* carriage, int index);
  static engine::Text* TextOf(engine::GameObject* g);
  static engine::GameObject* Child(engine::GameObject* g, std::u16string_view name);

 protected:
  void Start() override;

  virtual void Setup() = 0;
  virtual void SetButtons(const std::u16string& c);
  // The common part of a judged tap; the twins add their bookkeeping.
  virtual void RightOrWrong(engine::GameObject* button);
  virtual void OnRightArrived(const std::u16string&) {}
  virtual void OnWrong(const std::u16string&) {}
  virtual void BeforePull() {}
  virtual void AfterPull() = 0;
  virtual void BeforeDriveOff() {}
  virtual EnumGeneral FinishValue() const = 0;
  virtual std::u16string_view MovingLine() const = 0;
  virtual std::u16string_view LogTag() const = 0;

  void SetupPositions();
  void AddCarriageAt(size_t index);
  void Log(const std::u16string& line) const;
  engine::GameObject* ButtonsParent() const;
  // Ignored while a right button flies: the question is answered.
  bool _answered = false;

 private:
  engine::Task GameLoop();
  bool _over = false;
};

// The after-lesson train: at most five characters of the review.
class FlowLineDrivingTrainMono : public DrivingTrainBase {
 public:
  static constexpr size_t kMaxWords = 5;
  int currentWordIndex = 0;

  static void Describe(engine::FieldList<FlowLineDrivingTrainMono>& f) { DescribeShared(f); }
  static void Register();

  // A random bear picture for the carriage.
  void SetRandomBear(engine::GameObject* carriage);
  bool IsRoundComplete() const { return _isRight; }
  engine::GameObject* CurrentCarriage() const override;
  std::u16string CurrentWord() const override;
  bool HasQuestion() const override;

 protected:
  void Setup() override;
  void AfterPull() override { ++currentWordIndex; }
  EnumGeneral FinishValue() const override;
  std::u16string_view MovingLine() const override;
  std::u16string_view LogTag() const override;
};

// The daily-review twin: every character of the review; a missed one is asked again at once on
// an added carriage, with the badge "易错字第{n}次", until it is answered at the first try.
class FlowLineDrivingTrainOnOpenningReviewMono : public DrivingTrainBase {
 public:
  engine::Ref<engine::Text> leftCount;
  engine::Ref<engine::Text> errorTimesText;
  int displayCarriageIndex = 0;
  engine::Ref<engine::GameObject> lastFocusedCarriage;
  bool _needNewCarriage = false;
  bool _isFirstTime = true;
  int _tryTimes = 0;
  bool isFirstAttempt = true;

  static void Describe(engine::FieldList<FlowLineDrivingTrainOnOpenningReviewMono>& f);
  static void Register();

  // One coupling and one carriage with a random bear, appended to the train.
  void AddNewCarriage();
  void CreateInitialCarriages();
  engine::GameObject* CurrentCarriage() const override;
  std::u16string CurrentWord() const override;
  bool HasQuestion() const override { return !wordsToReview.empty(); }
  engine::GameObject* Badge() const;

 protected:
  void Setup() override;
  void SetButtons(const std::u16string& c) override;
  void OnRightArrived(const std::u16string& c) override;
  void OnWrong(const std::u16string& c) override;
  void BeforePull() override;
  void AfterPull() override { ++displayCarriageIndex; }
  void BeforeDriveOff() override;
  EnumGeneral FinishValue() const override;
  std::u16string_view MovingLine() const override;
  std::u16string_view LogTag() const override;
};

}  // namespace zuvo
