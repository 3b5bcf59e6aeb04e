/*
 * Supplies the after-lesson game with its words and its way of moving on. Setup takes the review
 * words, cuts them to kMaxWords and builds one carriage for each, so currentWordIndex selects both
 * the character and its carriage. The base loop raises that index after each pull, whatever misses
 * came before, and stops when it reaches the number of words.
 */
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "study/13DrivingTrain/DrivingTrainBase.h"

namespace zuvo {

void FlowLineDrivingTrainMono::Register() {
  using F = FlowLineDrivingTrainMono;
  engine::ComponentType::Register<F>("FlowLineDrivingTrainMono");
  // The method lives in the base class; the cast turns its pointer into one of F's, the form
  // registered here.
  engine::Methods::Register<F>(
      "OnAnswerButtonClicked",
      static_cast<void (F::*)(engine::GameObject*)>(&F::OnAnswerButtonClicked));
  engine::Methods::Register<F>("GameOver", static_cast<void (F::*)()>(&F::GameOver));
}

void FlowLineDrivingTrainMono::Setup() {
  wordsToReview = HZuvo::Me().Dashboard().reviewWords();
  // Keeps the first characters: 8 review words become 5, while 3 stay 3.
  if (wordsToReview.size() > kMaxWords) wordsToReview.resize(kMaxWords);
  // Sets the carriage spacing that AddCarriageAt multiplies by the index.
  SetupPositions();
  for (size_t i = 0; i < wordsToReview.size(); ++i) AddCarriageAt(i);
}

void FlowLineDrivingTrainMono::SetRandomBear(engine::GameObject* carriage) {
  if (!carriage || bearPrefabs.empty()) return;
  if (auto* image = carriage->GetComponent<engine::Image>()) {
    const int pick = engine::Random::Range(0, static_cast<int>(bearPrefabs.size()));
    image->SetSprite(bearPrefabs[static_cast<size_t>(pick)]);
  }
}

engine::GameObject* FlowLineDrivingTrainMono::CurrentCarriage() const {
  if (currentWordIndex < 0 || static_cast<size_t>(currentWordIndex) >= carriages.size())
    return nullptr;
  return carriages[static_cast<size_t>(currentWordIndex)].Get();
}

std::u16string FlowLineDrivingTrainMono::CurrentWord() const {
  if (currentWordIndex < 0 || static_cast<size_t>(currentWordIndex) >= wordsToReview.size())
    return u"";
  return wordsToReview.substr(static_cast<size_t>(currentWordIndex), 1);
}

bool FlowLineDrivingTrainMono::HasQuestion() const {
  // With 3 words the third pull makes the index 3, and 3 < 3 ends the loop.
  return static_cast<size_t>(currentWordIndex) < wordsToReview.size();
}

EnumGeneral FlowLineDrivingTrainMono::FinishValue() const {
  return EnumGeneral::Mainline_DrivingTrain_Finish;
}
std::u16string_view FlowLineDrivingTrainMono::MovingLine() const {
  return u"小火车正在运动，所以不做响应";
}
std::u16string_view FlowLineDrivingTrainMono::LogTag() const { return u"FlowLineDrivingTrainMono"; }

}  // namespace zuvo
