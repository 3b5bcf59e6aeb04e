#pragma once
// The match-pairs game: pictures (stickers) of a question's options in a left column, in the
// question's order, and a pinyin button for each option in a right column, shuffled. A tap on an
// item of one column and then one of the other joins them with a bent line (a world-space line
// renderer) and judges the pair: equal texts show Correct and fade away (they stay, faded, and
// ignore taps); others shake, show Wrong and are released. Taps that select, deselect or
// re-select play the item's sound; the second tap of a pair is silent. Raises OnPairMatched after
// every pair and OnAllPairsMatched after the last.
//
// The right column's order comes from a generator with its default seed (the same order for the
// same options). The judging routines run on the view's object. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "pinyin/CourseEvent.h"
#include "pinyin/QuestionModel.h"
#include "pinyin/cards/MatchableItem.h"

namespace engine {
class GameObject;
class Image;
class LineRenderer;
class RectTransform;
}  // namespace engine

namespace zuvo::pinyin {

class MatchPairsView : public engine::Component {
 public:
  using Item = std::shared_ptr<MatchableItem>;

  // --- Authored ---
  engine::Ref<engine::RectTransform> leftContainer, rightContainer;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::GameObject> imagePrefab;  // a picture item (hidden child of the template)
  engine::Ref<engine::Image> imagePrefabContentImage;  // the sticker image inside it
  engine::Ref<engine::GameObject> letterButtonPrefab;  // a pinyin button
  float matchLineDuration = 0.2f;
  float disappearDuration = 0.3f;

  static void Describe(engine::FieldList<MatchPairsView>& f);

  void Initialize(const QuestionModel& question);
  void SetupView();
  void ResetView();
  bool HasQuestion() const { return hasQuestion_; }

  const std::u16string& GetLastAttemptedTargetPinyin_zandor_20260604() const {
    return _lastAttemptedTargetPinyin_zandor_20260604;
  }
  const std::u16string& GetLastWrongAnswer_zandor_20260610() const {
    return _lastWrongAnswer_zandor_20260610;
  }

  // What a tap on an item does.
  void OnItemClicked(const Item& item);
  const std::vector<Item>& LeftItems() const { return leftItems; }
  const std::vector<Item>& RightItems() const { return rightItems; }
  const Item& SelectedItem() const { return _selectedItem; }
  bool IsAnimating() const { return isAnimating; }
  int MatchedPairsCount() const { return matchedPairsCount; }

  // The line between the centres of two items (see the card docs for the detour rule).
  void DrawBentLine(const MatchableItem& a, const MatchableItem& b);
  void ClearLine();
  // Swaps with a fresh default-seeded generator: n from the count down to 2, k in 0..n-1.
  static void ShuffleInPlace(std::vector<OptionModel>& list);
  // Names from below `parent` down to `child`, joined with "/" ("" for the parent itself).
  static std::u16string GetPathInHierarchy(const engine::GameObject* child,
                                           const engine::GameObject* parent);

  CourseEvent<bool> OnPairMatched;
  CourseEvent<> OnAllPairsMatched;

 private:
  void SetupLineRenderer();
  void ClearContainers();
  void Wire(const Item& item);
  void SelectItem(const Item& item);
  void DeselectItem(const Item& item);
  void DeselectCurrentItem();
  void CheckMatch(const Item& first, const Item& second);
  engine::Task ShowMatchSuccessAnimation(Item a, Item b);
  engine::Task ShowMatchFailureAnimation(Item a, Item b);
  void PlayItemAudio(const std::u16string& text);

  std::vector<Item> leftItems, rightItems;
  Item _selectedItem;
  int matchedPairsCount = 0;
  bool isAnimating = false;
  QuestionModel _activeQuestion;
  bool hasQuestion_ = false;
  std::u16string _lastAttemptedTargetPinyin_zandor_20260604;
  std::u16string _lastWrongAnswer_zandor_20260610;
};

}  // namespace zuvo::pinyin
