#pragma once
// The score bar of the study road: the current official rank on the left badge, the next rank
// on the right badge, the score as text and a slider filling towards the next threshold. Coins
// landing on the bar add to the score (UpdateAndCheckForLevelUp); a new rank fills the bar, makes
// the rank's pet and, outside a link, raises doLevelUp (the scene component's rank-up show).
//
// The score is the learned count (reading HPrefs::LevelScore) plus the coin points added since
// the bar was made; every coin writes the sum back ("打怪积分") as before.
//
// Lifecycle: Awake is the bar's creation (slider found, score read, badges written). The slider
// tweens are linked to the bar's object. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class LevelScoreBar : public engine::Component {
 public:
  // The twelve titles and fourteen thresholds; the last two thresholds are never a rank's lower
  // bound, only the fill and the table queries use them.
  static const std::array<std::u16string_view, 12> _allLevels;
  static const std::array<int, 14> _levelThreshold;
  static constexpr int kTopLevel = 11;

  // ---- Authored fields ----
  engine::Ref<engine::Text> leftText;
  engine::Ref<engine::Text> rightText;
  engine::Ref<engine::Text> scoreText;

  // ---- Run-time fields ----
  // Raised on a rank-up outside a link (the scene component's PlayLevelUpAnim).
  std::function<void()> doLevelUp;
  // Makes the pet of a name from DashboardMono::petNamesInOrder (the scene component's
  // CreateNewPetOnLevelUp); unset, the pet is only logged.
  std::function<void(const std::u16string& petName)> createNewPet;
  engine::Ref<engine::Slider> _slider;
  float _scoreValue = 0;
  std::u16string _levelTitle;
  // Coin points added since the bar was made.
  float _coinPoints = 0;

  static void Describe(engine::FieldList<LevelScoreBar>& f) {
    f.Field("leftText", &LevelScoreBar::leftText)
        .Field("rightText", &LevelScoreBar::rightText)
        .Field("scoreText", &LevelScoreBar::scoreText);
  }
  // The component type and its tap ("OnClickBar").
  static void Register();

  void Awake() override;

  // Adds a coin's points; a new rank fills the bar and runs DoLevelUp when the fill ends.
  void UpdateAndCheckForLevelUp(float increase);
  // Writes the score and tweens the fill (1 s); an inactive tween when the fill is already there
  // or there is no slider.
  engine::Tween UpdateRate();
  // The slider to 0, then UpdateRate.
  engine::Tween ResetAndUpdateProgressBar();
  void DoLevelUp();
  // The score dialog "积分升官".
  void OnClickBar();
  // The dialog's text for a score (the red values marked up).
  static std::u16string ScoreDialogText(float score);

  // ---- Table queries ----
  // Index among the titles, -1 when absent; empty or blank means the current title.
  int GetLevelIntByTitle(std::u16string_view title) const;
  // The title after `title` (the top for the top, the first for an unknown title).
  static std::u16string GetNextLevel(std::u16string_view title);
  // Title i (0..11); empty, logged, otherwise.
  static std::u16string GetLevelNameByIdx(int index);
  // Threshold i (0..13), 300 above; 0, logged, below 0.
  static int GetLevelThresholdByIdx(int index);
  const std::u16string& GetCurrentTitle() const { return _levelTitle; }
  // Points still to the next threshold as text ("2.5"); "0" outside the bands.
  static std::u16string PointsToNextLevel(float score);
  // The score as a share of the first threshold above it; 1 when there is none.
  static float CalculateSliderProgress(float score);
  void ChangeAlpha(bool) {}

  // The score as the bar writes it (5 as "5", 5.1 as "5.1").
  static std::u16string ScoreText(float score);
  // The slider's handle, and the world point under it on screen (the main camera's plane z 0);
  // the bar's own position when there is no handle.
  engine::GameObject* SliderHandle() const;
  engine::Vec3 HandleWorldPoint() const;
  // The world point (z 0) seen on screen where `g` is: through its canvas when it is on one.
  static engine::Vec3 WorldPointOnScreen(engine::GameObject* g);

 private:
  engine::Slider* FindSlider();
  engine::Tween TweenFill(float to);
  void ShowBadges();
};

}  // namespace zuvo
