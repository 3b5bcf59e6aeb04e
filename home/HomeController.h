#pragma once
// The new home page "01首页面": wires every control of the page (the two big entries, the quick
// start at today's character of the chosen grade, six feature buttons, the grade selector, three
// listening toggles that open a mini player in place, the avatar into the parents' area, the
// exit, the pinyin course and the pull cord to the classical home) and plays its small effects
// (the grade name that pulses and flies into the big buttons, the quick start's wobble).
//
// Every scene reference is optional: a missing control skips its part. The rules (grade names,
// tables, quick-start choice, texts) are HomeRules.
//
// The parents' area is behind the parents' gate on every platform: a child must not reach
// logout, account deletion or the store page with one tap.
//
// Lifecycle: Awake scales the main group to the screen; the first OnEnable sets the page up
// (after the refresh every OnEnable does) and registers the back key "首页", removed in
// OnDestroy. Tweens target the page's own objects and die with them; held objects are Refs.
// Log lines go straight to the engine's log. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/Tween.h"
#include "home/PullCordSwitch.h"

namespace zuvo {

class HomeController : public engine::Component {
 public:
  engine::Ref<engine::Button> btnLiteracy, btnPoetry;
  engine::Ref<engine::Button> btnQuickStart;
  engine::Ref<engine::Text> txtQuickStartWord, txtQuickStartGrade;
  engine::Ref<engine::Button> btnCiTiao, btnZiKa, btnJiaGuWen, btnPinDu_zandor_20260603, btnErge,
      btnChengYu;
  engine::Ref<engine::Button> btnPinYinCourse_zandor_20260529;
  engine::Ref<engine::Text> txtChildName, txtGradeLabel;
  engine::Ref<engine::Image> imgAvatar;
  std::shared_ptr<engine::Sprite> spriteNotLoggedIn, spriteLoggedIn;
  // The child's picture by the stored gender ("男" the boy, otherwise the girl); when set it
  // replaces the logged-in and logged-out discs.
  std::shared_ptr<engine::Sprite> spriteBoy, spriteGirl;
  engine::Ref<engine::Button> btnAvatar;
  engine::Ref<engine::Text> txtAvatarLabel;
  engine::Ref<engine::Toggle> toggleGuShi, toggleChengYu, toggleWuQianNian;
  engine::Ref<engine::Toggle> toggleJiaGuWen_zandor_20260603;
  std::shared_ptr<engine::Sprite> spriteNormal, spriteSelected;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Toggle> toggleGradeSelector;
  engine::Ref<engine::GameObject> imgGradeArrow, gradeSelectPanel;
  std::vector<engine::Ref<engine::Button>> gradeButtons;
  std::shared_ptr<engine::Sprite> spriteGradeNormal, spriteGradeHighlight;
  float pulseTextSize = 80;
  engine::Color pulseTextColor{0.957f, 0.957f, 0.722f, 1};
  engine::Ref<engine::Button> btnExit;
  engine::Ref<PullCordSwitch> pullCordSwitch;

  static void Describe(engine::FieldList<HomeController>& f);
  static void Register();

  void OnClickLiteracy();
  void OnClickPoetry();
  void OnClickQuickStart();
  void OnClickAvatar();
  void OnClickExit();
  void OnGradeToggleChanged(bool isOn);
  void OnGradeSelected(int grade);
  void OnShuiQianTingToggleChanged(engine::Toggle* toggle, bool isOn, std::u16string_view name);
  void TurnOffCurrentToggle();
  void EnterPinYinCourse_zandor_20260529();
  void GoToJiaGuWenCard_zandor_20260603();
  void OnPullCordTriggered();
  static void JumpToFeature(std::u16string_view id);

  void ShowGradeSelector();
  void HideGradeSelector();
  std::u16string GetQuickStartWordByGrade_zandor_20260725(int grade);
  static std::u16string GetFirstWordOfGrade(int grade);

  void PlayGradePulseEffect(std::u16string_view gradeName);
  void PlayQuickStartFloatAnimation();

  void UpdateUserInfo();
  void UpdateQuickStartWord();
  void HighlightCurrentGradeButton();
  void UpdateGradeArrow(bool expanded);
  void SetToggleSprite(engine::Toggle* toggle, bool selected);

  const std::u16string& QuickStartWord() const { return _quickStartWord; }
  engine::GameObject* CurrentPlayer() const { return _currentPlayerObj.Get(); }
  engine::GameObject* CurrentShield() const { return _currentMaskObj.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void WireButtons();
  void InitQuickStart();
  void SetupPinYinCourseEntry_zandor_20260529();
  engine::GameObject* CreateAudioPlayer(std::u16string_view name);
  void RecollectPlayer();
  void CreateFlyingText(engine::GameObject* source, engine::Button* target, float delay);
  void PlayQuickStartShake();

  engine::Ref<engine::Toggle> _currentShuiQianToggle;
  engine::Ref<engine::GameObject> _currentPlayerObj;
  engine::Ref<engine::GameObject> _currentMaskObj;
  std::u16string _quickStartWord;
  bool _quickStartReady = false;
  bool _isFirstShake = true;
  bool _setUp = false;
  engine::Color _gradeTextNormalColor{0, 0.44f, 0.34f, 1};
  engine::Color _gradeTextHighlightColor{0.87f, 0.28f, 0.04f, 1};
};

}  // namespace zuvo
