#pragma once
// The runner game: a player figure held at x = 0 of the play area moves up and down (the raw
// vertical axis, or holding btnLeft / btnRight); bubbles enter at x = 800 under spawnArea and
// drift left. The label asks for the first target not collected yet ("找到: a"); only that target
// is drawn as a blue bubble, every other bubble carries a distractor and is grey. Touching a
// target collects it (OnCorrectCollected), touching a grey bubble raises OnWrongCollected; once
// every distinct target is collected the game stops and raises OnGameCompleted(true).
//
// The player and spawnArea share the play area's origin: positions are anchored positions. The
// game advances in Update, in this order: movement, scrolling, spawning, collisions. The bubble
// effects are tweens bound to the bubble, whose end destroys it. A direction set by the axis
// clears when the axis rests; one set by a button clears on its pointer-up. Main thread only.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "pinyin/CourseEvent.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class RunnerCollectView : public engine::Component {
 public:
  // Touch distances and the lanes' ends (play-area units).
  static constexpr float kTouchX = 100, kTouchY = 80;
  static constexpr float kSpawnX = 800, kLeaveX = -800;

  // --- Authored ---
  engine::Ref<engine::RectTransform> playerTransform;
  float playerSpeed = 800;
  float bottomBound = -200;
  float topBound = 200;
  engine::Ref<engine::RectTransform> spawnArea;
  engine::Ref<engine::GameObject> bubblePrefab;  // usually a hidden child of the template
  float scrollSpeed = 300;
  float spawnInterval = 1.2f;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> targetPinyinText;
  engine::Ref<engine::Button> btnLeft;
  engine::Ref<engine::Button> btnRight;
  std::shared_ptr<engine::AudioClip> wrongSound;
  engine::Color correctBubbleColor{0.3f, 0.7f, 1, 1};
  engine::Color wrongBubbleColor{0.7f, 0.7f, 0.7f, 1};

  static void Describe(engine::FieldList<RunnerCollectView>& f);

  // Repeated targets count once: the game ends when every distinct target is collected.
  void Initialize(const std::vector<std::u16string>& targets,
                  const std::vector<std::u16string>& distractors);
  void StartGame();
  void StopGame();
  void ResetGame();
  // One bubble now (nothing without spawnArea or bubblePrefab).
  void SpawnBubble();

  bool IsPlaying() const { return isPlaying; }
  int MoveDirection() const { return moveDirection; }
  const std::u16string& CurrentTargetPinyin() const { return currentTargetPinyin; }
  const std::vector<std::u16string>& TargetPinyins() const { return targetPinyins; }
  const std::set<std::u16string>& CollectedPinyins() const { return collectedPinyins; }
  const std::vector<engine::Ref<engine::GameObject>>& ActiveBubbles() const {
    return activeBubbles;
  }

  CourseEvent<bool> OnGameCompleted;
  CourseEvent<const std::u16string&> OnCorrectCollected;
  CourseEvent<const std::u16string&> OnWrongCollected;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Move(float dt);
  void Scroll(float dt);
  void CheckCollisions();
  void Touch(engine::GameObject* bubble);
  void ClearBubbles();
  void UpdateProgress();
  void UpdateTarget();
  void PlacePlayerAtStart();
  void WireButton(engine::Button* button, int downDirection);
  const std::u16string* FirstUncollected() const;

  std::vector<std::u16string> targetPinyins;
  std::vector<std::u16string> distractorPinyins;
  std::set<std::u16string> collectedPinyins;
  std::vector<engine::Ref<engine::GameObject>> activeBubbles;
  bool isPlaying = false;
  float spawnTimer = 0;
  int moveDirection = 0;
  bool axisHeld_ = false;  // the direction came from the axis, not a button
  std::u16string currentTargetPinyin;
};

}  // namespace zuvo::pinyin
