#pragma once
// The bubble-shooter quiz "泡泡龙" after the lesson and its daily twin "泡泡龙-开场复习". Per
// review character a row of bubbles writes out its compound words, the character's places held
// by target bubbles showing its pinyin; the character is heard; three option bubbles carry it and
// two others. A tapped option is shot from the launch point at the first target and judged by
// its character when the flight ends: right bursts the whole row and goes on, wrong lets the
// child shoot again. After the last character the win popup shows and, 3 s later, the game
// destroys its object and reports (38; the twin 2).
//
// The twin: a right tap is final at once ("_correct" on the object's name, later taps ignored);
// a character missed once comes back after its right shot, labelled "易错字第{n}次", until it
// is answered at the first try; the skins run in a cycle; the row keeps 200 per place.
//
// Lifecycle: Start (first update) reads the review characters and asks the first. No controller:
// the shot's flight, the bursts and the end wait are tweens and delayed calls on this component
// or its bubbles, so the driver's sweep (destroying the object) ends them. Bubbles are held as
// Refs. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
class TextMesh;
}  // namespace engine

namespace zuvo {

class OnBubbleMono;

class FlowLineBubbleShooterMono : public engine::Component {
 public:
  static constexpr float kShotScale = 240;
  static constexpr float kRowScale = 377.391f;
  static constexpr float kStep = 198;
  static constexpr float kGap = 200;
  // The shot's timeline: two waits, the flight from 0.2 s over 0.8 s, a last wait.
  static constexpr float kFlightStart = 0.2f;
  static constexpr float kFlight = 0.8f;
  static constexpr float kShotLength = 1.25f;
  static constexpr float kEndDelay = 3;

  // ---- set on the template ----
  std::vector<engine::Ref<OnBubbleMono>> options;
  engine::Ref<engine::GameObject> questionArea;
  engine::Ref<engine::GameObject> fox;
  engine::Ref<engine::GameObject> newBubblePos;
  engine::Ref<engine::GameObject> targetBubblePrefab;
  engine::Ref<engine::GameObject> fixBubblePrefab;
  engine::Ref<engine::GameObject> levelCompletePrefab;
  engine::Ref<engine::GameObject> winPopup;
  std::shared_ptr<engine::AudioClip> exploreSound;
  std::vector<std::shared_ptr<engine::Sprite>> bubbleSprites;
  std::vector<engine::Ref<engine::GameObject>> exploreFxPrefabs;
  // Daily twin only: the repeat label and the count of characters left.
  engine::Ref<engine::TextMesh> errorTimesText;
  engine::Ref<engine::TextMesh> leftCountText;

  // ---- filled by the code ----
  engine::Ref<engine::AudioSource> _audioSource;
  std::u16string _reviewingWords;
  int currentIndex = 0;
  std::u16string currentWord;
  std::u16string wordCombinations;
  int currentSkinIndex = 0;
  bool _isAnimating = false;
  std::vector<int> availableSkinIndices;
  bool _isFirstTime = true;
  int _tryTimes = 0;

  static void Describe(engine::FieldList<FlowLineBubbleShooterMono>& f);
  static void Register();

  void InitializeAvailableSkins();
  void ShowNextWord();
  static std::u16string GetWordCombinations(std::u16string_view zuCi, std::u16string_view word);
  void CreateQuestionArea();
  void CreateOptions();
  void OnOptionClicked(OnBubbleMono* option);
  // Where shots fly: the row's first bubble named after the character, else the world origin.
  engine::Vec3 GetNearbyPosition() const;
  void CheckAnswer(std::u16string_view shot);
  void ExplodeAllBubbles();
  void GameOver();
  // The skin change nothing calls after the lesson; the twin's cycle.
  void ChangeSkinUnused();
  void ChangeSkin();
  void UpdateAllBubbleSkins();
  bool Daily() const { return daily_; }
  bool Reported() const { return reported_; }
  static bool IsPunctuation(char16_t c);

 protected:
  explicit FlowLineBubbleShooterMono(bool daily) : daily_(daily) {}
  void Start() override;

 public:
  FlowLineBubbleShooterMono() = default;

 private:
  void SetSkin(engine::GameObject* bubble, int skin);
  void ShowLabel(bool show);
  void Report();
  bool daily_ = false;
  bool skinStarted_ = false;
  bool reported_ = false;
  bool ended_ = false;
};

class FlowLineBubbleShooterOnOpenningReviewMono : public FlowLineBubbleShooterMono {
 public:
  FlowLineBubbleShooterOnOpenningReviewMono() : FlowLineBubbleShooterMono(true) {}
  static void Describe(engine::FieldList<FlowLineBubbleShooterOnOpenningReviewMono>& f);
};

}  // namespace zuvo
