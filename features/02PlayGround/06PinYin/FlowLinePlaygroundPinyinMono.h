#pragma once
// The pinyin page "学拼音" of the features screen: one component on the page template. The page
// shows the initials, the finals and the whole-recognition syllables as tables of keys (72 keys,
// copies of `model` under `parent`, nine to a row); a tap on a key says its syllable (optionally
// stepping through its four tones), and automatic reading says a whole table key by key at the
// pause set by the slider. Two more tabs hold the blending practice (its own source file,
// FlowLinePlaygroundPinyinPractice.cpp) and a page of blending rules. The page opens on the
// practice one frame after creation.
//
// A key's object name is the syllable it stands for now (with the tone it shows); its check-mark
// graphic's object name keeps the key's plain syllable. The tables and the small rules of the
// reading (laying, four-tone step, automatic choice, interval text) are PinyinTableRules.
//
// No back action of its own: the features screen's back leaves it. Every held object is an
// engine::Ref; the reading task, the practice's tasks and every delayed step run on this
// component and end with it. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

class FlowLinePlaygroundPinyinMono : public engine::Component {
 public:
  static constexpr int kKeyCount = 72;
  static constexpr int kKeysPerRow = 9;
  static constexpr std::u16string_view kShengMuTab = u"声母";
  static constexpr std::u16string_view kYunMuTab = u"韵母";
  static constexpr std::u16string_view kZhengTiTab = u"整体认读音节";
  static constexpr std::u16string_view kPracticeTab = u"拼读练习";
  static constexpr std::u16string_view kRulesTab = u"拼读规则";
  static constexpr std::u16string_view kCircleName = u"圈";
  static constexpr std::u16string_view kTagName = u"标签";
  static constexpr std::u16string_view ZHENG_TI_INTRO_NAME_20260610 = u"新增的整体认读说明";
  // The practice's texts.
  static constexpr std::u16string_view EMPTY_PLACEHOLDER = u"?";
  static constexpr std::u16string_view PLUS_SYMBOL = u"+";
  static constexpr std::u16string_view EQUAL_SYMBOL = u"=";
  static constexpr std::u16string_view PREFS_KEY_PINYIN_PRACTICE_WORD = u"拼读练习进度字";

  // ---- set on the template ----
  engine::Ref<engine::Toggle> model;             // the key template
  engine::Ref<engine::GridLayoutGroup> parent;   // the keys' container, nine to a row
  engine::Ref<engine::Toggle> currentTab;        // the tab shown first, then the one shown
  engine::Ref<engine::Toggle> autoPlayToggle;
  engine::Ref<engine::Toggle> fourTonesToggle;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> intervalTxt;
  engine::Ref<engine::GameObject> showingRulesTxt;  // the blending-rules page
  engine::Ref<engine::Button> btnPrevious;          // the practice's previous character
  engine::Ref<engine::RectTransform> tipObj;        // the practice's tip box (with a text)

  // ---- run time: the tables ----
  std::vector<engine::Ref<engine::Toggle>> _grids;
  engine::Ref<engine::Toggle> currentYinjie;  // the selected key
  int _startIdx = 0;
  float _currentInterval = 0.3f;
  float _minValue = 0.3f;
  float _maxValue = 3.3f;
  engine::Ref<engine::GameObject> _zhengTiIntroRect_zandor_20260610;

  // ---- run time: the blending practice ----
  std::u16string _currentPracticeWord;
  int _currentWordIndex = 0;
  std::vector<std::u16string> _pinyinEquationParts;
  std::vector<bool> _isPartFilled;  // not a serialised field (the field list takes no bit vector)
  std::vector<std::u16string> _correctAnswers;
  int _currentFillIndex = 0;
  bool _isEquationComplete = false;
  int _currentSyllableNumber = 0;
  std::vector<engine::Ref<engine::Toggle>> _equationToggles;
  int _equationRow = 5;
  engine::TaskHandle _playEquationPartsSequentiallyCoroutine;
  engine::TaskHandle _highlightCoroutine;
  // Counts the equations drawn: a delayed step of the practice acts only while the equation it
  // was started for is still the one shown on the practice tab.
  int _equationGeneration = 0;

  static void Describe(engine::FieldList<FlowLinePlaygroundPinyinMono>& f);
  static void Register();

  // ---- the page and its reading tables ----
  void OnClickTab(engine::Toggle* tab);
  void OnClickKey(engine::Toggle* key);
  void OnClickAutoPlay();
  void AutoPlay();
  void StopAutoPlay_zandor_20260610(bool switchOff);
  engine::Task AutoPlay_Imp();
  void AllToDefault();
  int GetStartIdx() const;
  void SetGridsByContent(const std::vector<std::u16string>& tokens);
  void NeedShowFourTone(engine::Toggle* key);
  bool IgnoreFourTone(engine::Toggle* key) const;
  static bool IsPinyinReadingTab_zandor_20260610(const engine::Toggle* tab);
  void ChangeInterval();
  void InitZhengTiIntro_zandor_20260610();
  static engine::GameObject* FindChildByName_zandor_20260610(engine::GameObject* root,
                                                             std::u16string_view name);
  void SetZhengTiIntroVisible_zandor_20260610(bool visible);
  engine::Task DefaultToPracticeTab_zandor_20260526();

  // ---- the blending practice (FlowLinePlaygroundPinyinPractice.cpp) ----
  // Creation step: the practice's current character, `btnPrevious` bound, the tip prepared.
  void PreparePractice();
  void InitPinyinPractice();
  void LoadPinyinEquation(std::u16string_view word);
  void MoveToNextWord();
  void FindNextEmptyPart();
  void UpdatePinyinPracticeUI();
  std::u16string GenerateOptionsForCurrentPart();
  // The table (its text) and the kind's name for a toneless part.
  std::pair<std::u16string_view, std::u16string> DetermineOptionCategory(
      std::u16string_view tonelessPart) const;
  void SetGridsByContentForPracticeTab(const std::vector<std::u16string>& tokens,
                                       std::u16string_view tonelessPart);
  void DisplayOptions();
  void DisplayEquationFramework(std::u16string_view kind);
  void DisplayCompleteEquation();
  void HandleEquationPartClick();
  engine::Task PlayEquationPartsSequentially();
  void HandlePinyinPracticeOptionClick(engine::Toggle* key);
  static bool IsSamePinyinWithoutTone(std::u16string_view a, std::u16string_view b);
  engine::Toggle* FindCorrectToggle(std::u16string_view part) const;
  engine::Task HighlightCorrectAnswer(engine::Ref<engine::Toggle> key);
  void OnClickBtnPrevious();
  // A key tap on the practice tab, after OnClickKey's checks and the press: ignored while the
  // equation is complete; a "$" cell replays the equation; anything else is an option tap.
  void OnClickPracticeKey(engine::Toggle* key);
  // Whether the practice tab still shows the equation of `generation` (a delayed step's test).
  bool PracticeShowsEquation(int generation) const;
  // The equation row: the framework while parts are blank, the finished row once complete.
  void DrawEquationRow(std::u16string_view kind, bool complete);

  // ---- the keys (shared by the tables and the practice) ----
  // The tab colour (the current tab's highlight colour) and its pressed colour.
  engine::Color TabColor() const;
  engine::Color TabPressedColor() const;
  // A key's parts: the label text, the check-mark graphic, "圈", "标签", its image.
  static engine::Text* KeyLabel(const engine::Toggle* key);
  static engine::Graphic* KeyCheckMark(const engine::Toggle* key);
  static engine::GameObject* KeyCircle(const engine::Toggle* key);
  static engine::GameObject* KeyTag(const engine::Toggle* key);
  static engine::Image* KeyImage(const engine::Toggle* key);
  // The key's plain syllable (its check-mark graphic's object name).
  static std::u16string PlainSyllable(const engine::Toggle* key);
  static void SetPlainSyllable(engine::Toggle* key, std::u16string_view syllable);
  // Image transparent and not tappable, label empty, "圈" and "标签" hidden.
  static void BlankKey(engine::Toggle* key);
  void BlankAllKeys();
  // The token as name, label and plain syllable; opaque white, tappable, in the current tab's
  // group, with the tab colours.
  void FillKey(engine::Toggle* key, std::u16string_view token);
  // Shows the key's "圈" in the tab colour (or hides it).
  void ShowCircle(engine::Toggle* key, bool shown);
  // The short press: running tweens completed, scale down by `by` in `seconds` and back.
  static void PressKey(engine::Toggle* key, float by, float seconds);
  // Runs `step` after `seconds` on this component (ends with it).
  engine::TaskHandle After(float seconds, std::function<void()> step);
  // The page's scale (from the fit at creation).
  float PageScale() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FitToScreen();
  void CreateKeys();
  bool OnReadingTab() const;
  // The slider is shown exactly while automatic reading is on and a reading tab is shown.
  void UpdateSliderShown();
  engine::Task RunAfter(float seconds, std::function<void()> step);
  engine::Connections _listeners;
  engine::TaskHandle _autoPlayTask;
};

}  // namespace zuvo
