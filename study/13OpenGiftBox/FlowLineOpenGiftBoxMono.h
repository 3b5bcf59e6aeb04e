#pragma once
// The gift-box quiz "惊喜开盲盒" of the after-lesson chain: for each review character its pinyin
// is shown and the character heard; three bricks carry three characters and the theme's gifts
// wait as dark silhouettes at their landing places. A right brick breaks, the boxes open and the
// gifts fly onto their silhouettes; a wrong brick breaks and the silhouettes swell. Themes follow
// each other from question to question. The daily twin (FlowLineOpenGiftBoxMonoOnOpenningReview)
// asks a missed character again until it is answered at the first try.
//
// Lifecycle: no link controller. Start copies the review characters, binds the bricks and asks
// the first question; the last question destroys the game's object and reports to the driver
// once. The driver's sweep may destroy it at any time: the opening task runs on this component,
// every tween is linked to the object it moves, and the listeners hold the component by Ref.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/EnumGeneral.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuvo {

struct GiftElement;
class OpenGiftBoxThemeManagerSO;
class OpenGiftBoxThemeSO;

class FlowLineOpenGiftBoxMono : public engine::Component {
 public:
  static constexpr int kOptions = 3;
  static constexpr std::u16string_view kFallbackWords = u"你我他共和国";
  static constexpr std::u16string_view kClicked = u"_clicked";
  static constexpr float kFrameScale = 1.3f;
  static constexpr float kFrameAlpha = 0.5f;
  static constexpr float kGiftScale = 0.3f;
  static constexpr float kOpenSeconds = 1.5f;

  // ---- set on the template ----
  // The content path of the theme list; loaded into themeManager when the game starts.
  std::u16string themeManagerPath;
  std::vector<engine::Ref<engine::Button>> answerBtns;
  engine::Ref<engine::Text> questionText;
  std::vector<engine::Ref<engine::GameObject>> opennedAnimBoxes;
  engine::Ref<engine::GameObject> themeBG;
  engine::Ref<engine::GameObject> brickFragments;
  engine::Ref<engine::GameObject> blackFramePrefab;
  // ---- filled by the code ----
  std::shared_ptr<OpenGiftBoxThemeManagerSO> themeManager;
  std::vector<engine::Vec3> _initElementPositions;
  std::u16string _reviewingWords;
  int currentIndex = 0;
  std::u16string currentWord;
  std::vector<engine::Ref<engine::GameObject>> blackFrames;
  std::shared_ptr<OpenGiftBoxThemeSO> currentTheme;
  std::vector<GiftElement> selectedGiftElements;
  engine::Ref<engine::GameObject> _bgFX;

  static void Describe(engine::FieldList<FlowLineOpenGiftBoxMono>& f);
  static void Register();

  void ShowNextWord();
  void CreateOptions();
  void OnAnswerClick(engine::GameObject* brick);
  engine::Task OpenGiftBox();
  void GameOver();

  // The characters asked, the options of the current question.
  const std::u16string& Options() const { return _options; }
  bool Over() const { return _over; }

 protected:
  void Start() override;

  // ---- what the daily twin changes ----
  virtual bool Daily() const { return false; }
  virtual EnumGeneral FinishValue() const { return EnumGeneral::Mainline_GiftBox_Finish; }
  // Whether this question takes the next theme.
  virtual bool TakesNewTheme() const { return true; }
  virtual void AfterQuestionBuilt() {}
  virtual void OnWrong() {}
  virtual void OnRight() { ++currentIndex; }
  virtual void AfterOpening() {}
  virtual void BeforeQuestion() {}
  virtual void AtEnd() {}
  // Draws an index in [0, count).
  virtual int Draw(int count);

  static void Log(const std::u16string& line);

 private:
  std::vector<GiftElement> GetRandomGiftElements();
  void GenerateBlackFrames();
  void Press(engine::GameObject* brick);
  void GrowFrames();
  void TakeBoxPlaces();
  engine::GameObject* FrameOf(size_t brick) const;
  size_t BoxCount() const { return opennedAnimBoxes.size(); }

  std::u16string _options;
  bool _over = false;
  bool _loggedNoTheme = false;
  bool _placesSettled = false;
  // Every wrong tap of this question adds 0.1 to the silhouettes' scale.
  float _growth = 0;
};

// The daily review's twin "开盲盒-开场复习": a wrong tap keeps the character (and the theme) for
// the next question, labelled "易错字第{n}次", until it is answered right at the first try.
class FlowLineOpenGiftBoxMonoOnOpenningReview : public FlowLineOpenGiftBoxMono {
 public:
  // ---- set on the template ----
  engine::Ref<engine::Text> leftCountText;
  engine::Ref<engine::Text> errorTimesText;
  // ---- filled by the code ----
  bool _isFirstTime = true;
  int _tryTimes = 0;
  bool _needNewTheme = true;

  static void Describe(engine::FieldList<FlowLineOpenGiftBoxMonoOnOpenningReview>& f);

 protected:
  bool Daily() const override { return true; }
  EnumGeneral FinishValue() const override { return EnumGeneral::PumpkinLamp_Finish; }
  bool TakesNewTheme() const override { return _needNewTheme; }
  void AfterQuestionBuilt() override;
  void OnWrong() override;
  void OnRight() override;
  void AfterOpening() override;
  void BeforeQuestion() override;
  void AtEnd() override;
  int Draw(int count) override;
};

}  // namespace zuvo
