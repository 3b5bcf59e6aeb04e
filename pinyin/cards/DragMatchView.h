#pragma once
// The drag-match game: a row of letter tiles (shuffled) and a target slot marked "?". The view
// asks the items one after another in their given order ("听一听，找到 "a"", and the item's sound
// through OnPlayAudio); a tile dropped on the slot while an item is asked is judged: a right one
// is confirmed and vanishes and the next item follows 0.8 s + 0.5 s later, a wrong one shakes
// back home. Drops while nothing is asked (before the first question, in the gap after a right
// drop, after the last) are not judged: the tile glides home. After the last item it raises
// OnAllCompleted. Progress reads "第 N/M 题".
//
// The waits are routines on the view's object; colours, scales and glides are tweens bound to
// the tiles and the slot. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "pinyin/CourseEvent.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class DragMatchView : public engine::Component {
 public:
  // Drops farther than this from the slot (canvas units) are not on it.
  static constexpr float kSlotRadius = 100;

  // --- Authored ---
  engine::Ref<engine::RectTransform> targetSlot;
  engine::Ref<engine::Text> targetHintText;
  engine::Ref<engine::Image> targetSlotImage;
  engine::Ref<engine::RectTransform> optionsContainer;
  engine::Ref<engine::GameObject> optionPrefab;  // a tile, usually a hidden child of the template
  float optionSpacing = 20;
  engine::Ref<engine::Text> instructionText;
  engine::Ref<engine::Text> progressText;
  engine::Color correctColor{0.3f, 0.8f, 0.4f, 1};
  engine::Color wrongColor{1, 0.4f, 0.4f, 1};
  engine::Color normalColor{0.3f, 0.7f, 1, 1};
  std::shared_ptr<engine::AudioClip> wrongSound;
  std::shared_ptr<engine::AudioClip> dropSound;  // kept for the template; not played

  static void Describe(engine::FieldList<DragMatchView>& f);

  void Initialize(const std::vector<std::u16string>& items);
  void StartGame();
  void StopGame() { isActive = false; }
  void ShowNextQuestion();
  void SetCurrentTarget(const std::u16string& item, std::shared_ptr<engine::AudioClip> clip);
  void UpdateProgress();
  // A tile released on the slot.
  void OnOptionDropped(const std::u16string& item, engine::GameObject* tile);
  bool IsInTargetSlot(const engine::RectTransform* rect) const;
  const std::u16string& GetCurrentTargetPinyin_zandor_20260604() const { return currentTarget; }

  void SetActive(bool active) { isActive = active; }
  bool IsActive() const { return isActive; }
  // An item is asked and waits for its drop.
  bool IsAsking() const { return isActive && asking_; }
  int CurrentIndex() const { return currentIndex; }
  int TotalQuestions() const { return totalQuestions; }
  const std::vector<engine::Ref<engine::GameObject>>& OptionObjects() const {
    return optionObjects;
  }
  engine::Vec2 HomeOf(const engine::GameObject* tile) const;

  CourseEvent<const std::u16string&> OnCorrectMatch;
  CourseEvent<const std::u16string&> OnWrongMatch;
  CourseEvent<> OnAllCompleted;
  CourseEvent<const std::u16string&> OnPlayAudio;

 private:
  void CreateOptions();
  void HandleCorrectMatch(const std::u16string& item, engine::GameObject* tile);
  void HandleWrongMatch(const std::u16string& item, engine::GameObject* tile);
  void GlideHome(engine::GameObject* tile, float duration);
  engine::Task AskAfterDelay(int index);
  engine::Task NextAfterRightDrop();
  engine::AudioSource* Source();

  std::vector<std::u16string> allOptions;
  std::vector<engine::Ref<engine::GameObject>> optionObjects;
  std::map<const engine::GameObject*, engine::Vec2> originalPositions;
  std::u16string currentTarget;
  int currentIndex = 0;
  int totalQuestions = 0;
  bool isActive = false;
  bool asking_ = false;
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace zuvo::pinyin
