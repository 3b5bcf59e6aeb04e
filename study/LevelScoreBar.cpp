/*
 * Turns a running score into a rank title, a slider fill and a rank-up sequence. Awake sets text,
 * fill, title and badges from the stored score; later coins go through UpdateAndCheckForLevelUp,
 * which saves the new sum and compares its title with the one held. An unchanged title just moves
 * the fill, while a changed one fills the slider and then runs DoLevelUp. A title's place in the
 * table is its rank index and also picks the pet's name, so the order of titles matters.
 */
#include "study/LevelScoreBar.h"

#include <cmath>
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/LevelResult.h"
#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"

namespace zuvo {

const std::array<std::u16string_view, 12> LevelScoreBar::_allLevels = {
    u"头名秀才", u"解元举人", u"一甲进士", u"翰林院编修", u"中书舍人", u"兰台给事中",
    u"丹笔御史", u"工部员外郎", u"国子监祭酒", u"礼部侍郎", u"吏部尚书", u"内阁大学士"};
// Must stay in ascending order, since the fill takes the first threshold above the score.
const std::array<int, 14> LevelScoreBar::_levelThreshold = {0,  5,  10, 20,  30,  40,  50,
                                                            60, 80, 100, 150, 200, 250, 300};

namespace {

constexpr std::u16string_view kTag = u"[LevelScoreBar] ";

bool IsBlank(std::u16string_view s) {
  for (char16_t c : s)
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\u3000') return false;
  return true;
}

std::u16string Whole(long long v) { return engine::ToUtf16(std::to_string(v)); }

// Fixed one decimal ("2.5"), or no decimals when the rounded value is whole.
std::u16string OneDecimal(double v) {
  // Rounding comes before the whole-number test, so 5.04 becomes 5 and prints without a decimal,
  // while 2.46 becomes 2.5.
  const double r = std::round(v * 10) / 10;
  if (r == std::floor(r)) return Whole(static_cast<long long>(r));
  // The sign is set apart because integer division would lose it: -0.5 gives 5 tenths, whose whole
  // part is plain 0.
  const long long tenths = std::llround(std::fabs(r) * 10);
  return std::u16string(r < 0 ? u"-" : u"") + Whole(tenths / 10) + u"." + Whole(tenths % 10);
}

}  // namespace

void LevelScoreBar::Register() {
  engine::ComponentType::Register<LevelScoreBar>("LevelScoreBar");
  engine::Methods::Register<LevelScoreBar>("OnClickBar", &LevelScoreBar::OnClickBar);
}

void LevelScoreBar::Awake() {
  FindSlider();
  _coinPoints = 0;
  // Read first because the fill and the title are both worked out from it; the title must in turn
  // be set before ShowBadges.
  _scoreValue = HPrefs::Me().LevelScore();
  UpdateRate();
  _levelTitle = HZuvo::CalculateLevel(_scoreValue).CurrentLevel;
  ShowBadges();
}

void LevelScoreBar::ShowBadges() {
  if (engine::Text* t = leftText.Get()) t->SetText(_levelTitle);
  if (engine::Text* t = rightText.Get()) t->SetText(GetNextLevel(_levelTitle));
}

engine::Slider* LevelScoreBar::FindSlider() {
  if (!_slider) _slider = gameObject()->GetComponentInChildren<engine::Slider>(true);
  return _slider.Get();
}

std::u16string LevelScoreBar::ScoreText(float score) { return TextForm(score); }

engine::Tween LevelScoreBar::TweenFill(float to) {
  // The closures hold the slider by ref and check it at each step, so one destroyed in mid-tween
  // is not touched.
  engine::Ref<engine::Slider> held(_slider);
  return HZuvoExtension::Zuvo_DoSmoothly(
      engine::TweenFloat([held] { return held ? held->Value() : 0.f; },
                         [held](float v) {
                           if (held) held->SetValue(v);
                         },
                         to, 1)
          .SetTarget(held)
          .SetLink(gameObject()));
}

engine::Tween LevelScoreBar::UpdateRate() {
  const float fill = CalculateSliderProgress(_scoreValue);
  if (engine::Text* t = scoreText.Get()) {
    t->SetText(ScoreText(_scoreValue));
    t->gameObject()->SetName(ScoreText(_scoreValue));
  }
  engine::Slider* slider = FindSlider();
  if (!slider || fill == slider->Value()) return {};
  return TweenFill(fill);
}

engine::Tween LevelScoreBar::ResetAndUpdateProgressBar() {
  // Jumping to 0 makes the fill run up from empty even when its target has not changed.
  if (engine::Slider* slider = FindSlider()) slider->SetValue(0);
  return UpdateRate();
}

void LevelScoreBar::UpdateAndCheckForLevelUp(float increase) {
  // The learned count is read afresh each time (it grows as characters are learned); the coin
  // points are kept here, so that each coin adds its own value once.
  if (!std::isfinite(increase)) {
    // A NaN or infinite coin would stay in the running sum and spoil later scores, so it is
    // dropped first.
    engine::Log::Warning(std::u16string(kTag) + u"ignored a coin worth " + TextForm(increase));
    return;
  }
  _coinPoints += increase;
  const float learned = HPrefs::Me().LevelScore();
  // Two decimals, as the score is stored: seven tenths add up to 0.7, not 0.70000005.
  const float score = static_cast<float>(std::round((learned + _coinPoints) * 100.0) / 100.0);
  _scoreValue = score;
  // Saved before the animation, so the points are kept even if the bar goes away during the fill.
  HPrefs::Me().SetLevelScore(score);
  const std::u16string title = HZuvo::CalculateLevel(score).CurrentLevel;
  if (title == _levelTitle) {
    UpdateRate();
    return;
  }
  // Set before the tween starts, so a second coin landing during the fill matches the new title
  // and does not repeat the rank-up.
  _levelTitle = title;
  if (engine::Text* t = scoreText.Get()) t->SetText(OneDecimal(score));
  engine::Ref<LevelScoreBar> self(this);
  if (!FindSlider()) {
    DoLevelUp();
    return;
  }
  TweenFill(1).OnComplete([self] {
    if (self) self->DoLevelUp();
  });
}

// The pet comes before the link check, so a rank gained during a link can still bring one, while
// doLevelUp, the badges and the particles are left out.
void LevelScoreBar::DoLevelUp() {
  const int index = GetLevelIntByTitle(_levelTitle);
  const std::vector<std::u16string>& pets = HZuvo::Me().Dashboard().petNamesInOrder;
  if (index < 0 || index >= static_cast<int>(pets.size())) {
    engine::Log::Warning(std::u16string(kTag) + u"no pet for rank " + Whole(index) + u" among " +
                         Whole(static_cast<long long>(pets.size())) + u" names: the pet is kept");
  } else if (createNewPet) {
    createNewPet(pets[static_cast<size_t>(index)]);
  } else {
    engine::Log::Info(std::u16string(kTag) + u"no pet maker for " + pets[static_cast<size_t>(index)]);
  }
  if (!IsBlank(HZuvo::Me().GetPlayingLinkName())) {
    engine::Log::Info(u"在学习中，不能升级");
    return;
  }
  engine::Log::Info(u"升级啦");
  if (doLevelUp) doLevelUp();
  ShowBadges();
  HZuvo::Me().CreateParticlesThenDestroy(u"FX-彩带纷飞", gameObject(), false);
}

std::u16string LevelScoreBar::ScoreDialogText(float score) {
  const LevelResult r = HZuvo::CalculateLevel(score);
  std::u16string s = u"目前积分" + HZuvoExtension::Zuvo_AddColor(score, u"red", true) + u"分，官职" +
                     HZuvoExtension::Zuvo_AddColor(r.CurrentLevel, u"red", true);
  if (r.IsMaxLevel) return s + u"恭喜！您已达到最高级别。";
  return s + u"。\n下一官职" +
         HZuvoExtension::Zuvo_AddColor(r.NextLevel.value_or(std::u16string()), u"red", true) +
         u"，需要" + HZuvoExtension::Zuvo_AddColor(r.RequiredScore, u"red", true) +
         u"分。\n如何升官：吃字卡/打怪，积分升官。";
}

void LevelScoreBar::OnClickBar() {
  HZuvo::Me().CreateBox_OneButtonWithTitle(u"积分升官", ScoreDialogText(_scoreValue),
                                           engine::TextAnchor::MiddleCenter, 70, false);
}

int LevelScoreBar::GetLevelIntByTitle(std::u16string_view title) const {
  const std::u16string_view t = IsBlank(title) ? std::u16string_view(_levelTitle) : title;
  for (size_t i = 0; i < _allLevels.size(); ++i)
    if (_allLevels[i] == t) return static_cast<int>(i);
  return -1;
}

std::u16string LevelScoreBar::GetNextLevel(std::u16string_view title) {
  int index = -1;
  for (size_t i = 0; i < _allLevels.size(); ++i)
    if (_allLevels[i] == title) index = static_cast<int>(i);
  // An unknown title leaves -1, so the title at 0 is returned; the top title gives min(12, 11) and
  // stays the top.
  return std::u16string(_allLevels[static_cast<size_t>(std::min(index + 1, kTopLevel))]);
}

std::u16string LevelScoreBar::GetLevelNameByIdx(int index) {
  if (index < 0 || index > kTopLevel) {
    engine::Log::Warning(std::u16string(kTag) + u"no rank title at " + Whole(index));
    return {};
  }
  return std::u16string(_allLevels[static_cast<size_t>(index)]);
}

int LevelScoreBar::GetLevelThresholdByIdx(int index) {
  if (index < 0) {
    engine::Log::Warning(std::u16string(kTag) + u"no threshold at " + Whole(index));
    return 0;
  }
  if (index >= static_cast<int>(_levelThreshold.size())) return _levelThreshold.back();
  return _levelThreshold[static_cast<size_t>(index)];
}

std::u16string LevelScoreBar::PointsToNextLevel(float score) {
  // Stops one short because each band needs its upper threshold. For 7.5 the band is 5 to 10 and
  // 2.5 remains; at 9.98 the remaining 0.02 is written as 0.
  for (size_t i = 0; i + 1 < _levelThreshold.size(); ++i)
    if (static_cast<float>(_levelThreshold[i]) <= score &&
        score < static_cast<float>(_levelThreshold[i + 1]))
      return OneDecimal(static_cast<double>(_levelThreshold[i + 1]) - score);
  return u"0";
}

// The share counts from zero, not from the band's start: 4 gives 4/5 = 0.8 and 5 gives 5/10 = 0.5.
// A negative score stops at threshold 0, where the division is avoided and 1 returned.
float LevelScoreBar::CalculateSliderProgress(float score) {
  for (int threshold : _levelThreshold)
    if (static_cast<float>(threshold) > score) return threshold != 0 ? score / threshold : 1.f;
  return 1.f;
}

engine::GameObject* LevelScoreBar::SliderHandle() const {
  // Does not search: until FindSlider has succeeded the result is null, and HandleWorldPoint uses
  // the bar's object.
  engine::Slider* slider = _slider.Get();
  if (!slider) return nullptr;
  engine::RectTransform* handle = slider->handleRect.Get();
  return handle ? handle->gameObject() : nullptr;
}

engine::Vec3 LevelScoreBar::HandleWorldPoint() const {
  engine::GameObject* at = SliderHandle();
  return WorldPointOnScreen(at ? at : gameObject());
}

engine::Vec3 LevelScoreBar::WorldPointOnScreen(engine::GameObject* at) {
  const engine::Vec3 p = at->Position();
  engine::Camera* cam = engine::Camera::Main();
  auto* canvas = at->GetComponentInParent<engine::Canvas>(true);
  if (!cam || !canvas) return p;
  engine::Canvas* root = canvas->RootCanvas();
  // The main camera already draws this canvas, so its points lie in that camera's world and only z
  // is dropped.
  if (root->EffectiveCamera() == cam) return {p.x, p.y, 0};
  const engine::Vec2 screen = root->WorldToScreen(p);
  const engine::Vec3 camPos = cam->gameObject()->Position();
  // The third value is the distance from the camera: at z -10 it is 10, which reaches the plane z
  // 0 for a camera looking along z.
  return cam->ScreenToWorldPoint({screen.x, screen.y, -camPos.z});
}

}  // namespace zuvo
