#pragma once
// The pinyin keyboard game on "03拼音": the current character's syllable as an equation of
// bricks (an egg per part, "+", "=", the whole syllable), a keyboard of up to 7 x 5 keys showing
// the initials, the finals or the whole syllables, and a bee on the right key's row. The right
// key sends a hammer that cracks its egg; a wrong key is sounded and turns blank, and on its
// second press throws a shield at the bee. When the toned part is found the keyboard falls, the
// key sings the four tones into their slots and lands on its egg, the equation is read, and a
// press anywhere after "touch to continue" ends the link (reported through the controller).
//
// A part the keyboard does not hold (a syllable the split keeps whole) and an empty pinyin leave
// nothing to press: they are logged, the equation is read and the link reports at once.
//
// Lifecycle: Awake registers with FlowLineGamePinYin and runs InitGame. Tasks, tweens and delayed
// calls run on this component or are linked to the objects they move, so uninstalling the link
// ends them all. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace zuvo {

class MyButton;
class Note;

class FlowLineGamePinYinOnMono : public engine::Component {
 public:
  // ---- set on the template ----
  engine::Ref<engine::GameObject> pYmodel;
  engine::Ref<engine::GameObject> parentModel;
  engine::Ref<engine::GameObject> questionModel;
  engine::Ref<engine::GameObject> eggModel;
  engine::Ref<engine::GameObject> choiceParent;
  engine::Ref<engine::GameObject> brickParent;
  engine::Ref<engine::Text> endingText;
  engine::Ref<engine::Text> currentGroupText;
  engine::Ref<engine::GameObject> honeybee;
  engine::Ref<engine::GameObject> clickToContinue;
  engine::Ref<engine::ParticleSystem> tipParticles;
  engine::Ref<engine::GameObject> foutToneParent;
  engine::Ref<Note> titleParent;
  engine::Ref<MyButton> titleShengMu;
  engine::Ref<MyButton> titleYunMu;
  engine::Ref<MyButton> titleZhengTi;
  engine::Ref<MyButton> currentClickedTitleBtn;

  static constexpr float ICE_NEAR_DISTANCE_20260821 = 600;
  static constexpr float ICE_FAR_DISTANCE_20260821 = 1850;
  static constexpr float ICE_MIN_ELEVATION_20260822 = 15;
  static constexpr float ICE_TILT_MAX_20260822 = 3;
  static constexpr float ICE_ANGLE_NEAR_20260822 = 26;
  static constexpr float ICE_ANGLE_FAR_20260822 = 38;
  static constexpr float ICE_ANGLE_JITTER_20260822 = 5;
  static constexpr float ICE_SPEED_NEAR_MIN_20260822 = 4;
  static constexpr float ICE_SPEED_NEAR_MAX_20260822 = 5.5f;
  static constexpr float ICE_SPEED_FAR_MIN_20260822 = 8.5f;
  static constexpr float ICE_SPEED_FAR_MAX_20260822 = 10.5f;
  static constexpr int ICE_PIECES_NEAR_20260822 = 8;
  static constexpr int ICE_PIECES_FAR_20260822 = 30;
  static constexpr float ICE_PIECES_CURVE_20260822 = 1.5f;
  static constexpr float ICE_SLOT_JITTER_20260822 = 0.8f;
  static constexpr float ICE_SPAWN_SPREAD_20260822 = 0.06f;
  static constexpr const char16_t* ICE_BURST_NAME_20260821 = u"冰碎爆开_zandor_20260821";

  // The compiled-in keyboard layouts ("*" a hidden slot, "/" next row, "。" the end).
  static constexpr const char16_t* kShengMu =
      u"b-p-m-f-/-d-t-n-l-/-*-g-k-h-/-*-j-q-x-/-zh-ch-sh-r-/-z-c-s-*-/-*-*-y-w-。";
  static constexpr const char16_t* kYunMu =
      u"a-o-e-*-/-i-u-ü-*-/-ai-ei-ui-*-/-ao-ou-iu-*-/-ie-üe-er-*-/-an-en-in-un-ün-/"
      u"-ang-eng-ing-ong-。";
  static constexpr const char16_t* kZhengTi =
      u"zhi-chi-shi-ri-/-zi-ci-si-*-/-*-yi-wu-yu-/-ye-yue-yuan-*-/-*-yin-yun-ying-。";

  // The group of a key text: its items, light and dark colour and label.
  struct GroupInfo {
    std::vector<std::u16string> items;
    std::u16string light, dark, label;
    bool found = false;
  };

  static void Describe(engine::FieldList<FlowLineGamePinYinOnMono>& f);
  static void Register();

  // ---- the steps the controller runs ----
  void Init();
  void BeginPlayYinJie();
  MyButton* GetTheRightOne() const;
  void KeyDown(MyButton* key);
  void BrickDown(MyButton* brick);
  void TitleDown(MyButton* tab, bool unused);
  engine::Task IEGameOver();
  void TipForRightOne();

  // ---- by name only (templates may bind them) ----
  void SwitchTitleGroup(std::u16string yinJie);
  void ShowOrHideHammer(bool show);
  void OnClickPickTitle() {}
  void AddListenerAllTitleButtons() {}
  float CreateSmartTip();
  void PauseSmartTip();
  void StartSmartTip();
  void DestroySmartTip();

  // ---- pieces the game is made of ----
  static GroupInfo GetGroupInfoByYinJie(std::u16string_view yinJie);
  MyButton* GetTitleGroupButtonByYinJie(std::u16string_view yinJie) const;
  // An egg's object name: the part without tone and digits, "ɑ" written "a".
  static std::u16string EggName(std::u16string_view part);
  // The closing line for an equation of `plusCount` "+".
  static std::u16string ShowEndingInfo(int plusCount);
  // The bee's landing x on the right key's row for a screen of this width-to-height ratio.
  static float HoneybeeX(float aspect);
  void PlayIceBurst_zandor_20260821(engine::GameObject* egg, engine::Vec3 from, engine::Vec3 to);
  void CrackEggVisual_zandor_20260822(engine::GameObject* egg, bool crack);

  // ---- state, read by tests and the controller ----
  const std::u16string& CurrentPY() const { return _currentPY; }
  const std::vector<std::u16string>& PinYinList() const { return _pinYinList; }
  const std::vector<engine::Ref<MyButton>>& AllKeys() const { return _allKeys; }
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return _rows; }
  const std::vector<engine::Ref<MyButton>>& ActiveBricks() const { return _activeBricks; }
  const std::vector<engine::Ref<MyButton>>& EndingUse() const { return _endingUse; }
  const std::vector<engine::Ref<MyButton>>& GroupKeys() const { return _theGroupYinJie; }
  bool GameOver() const { return _gameOver; }
  MyButton* RightOne() const { return _rightOne.Get(); }
  MyButton* RightBrick() const { return _rightBrick.Get(); }
  MyButton* Answer() const { return answer_.Get(); }
  bool Reading() const { return reading_.IsRunning(); }
  bool WaitingForPress() const { return waitingForPress_; }
  engine::Color CurrentGroupColor() const { return _currentGroupColor; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetValues();
  std::vector<engine::Ref<MyButton>> ShowPYEquationInBricks();
  void TurnNextGroup();
  void ShowGroup(const std::vector<std::u16string>& items);
  void ClearData();
  void HoneybeeFlyToRightOne(bool fly);
  void IsRightAnswer(MyButton* key, MyButton* egg);
  void CreateHammer(MyButton* key, MyButton* egg);
  void ShieldEffect(MyButton* key, MyButton* egg);
  void IsDone();
  void ChangeKeyColor(bool dark);
  float ResultPulse(MyButton* result) const;
  void TypeEndingInfo(const std::u16string& info);
  void StartReading();
  engine::Task IEPlayYinJieOneByOne();
  // A link with nothing to press: the equation is read, then the link reports.
  engine::Task IENothingToPress();
  bool CurrentPartOnKeyboard() const;

  std::u16string _currentPY;
  engine::Color _currentGroupColor = engine::Color::White();
  std::vector<std::u16string> _pinYinList;
  std::vector<std::u16string> _shengMu, _yunMu, _zhengTi;
  int _maxKeysInRow = 5;
  int _maxRows = 7;
  std::vector<engine::Ref<engine::GameObject>> _rows;
  std::vector<engine::Ref<MyButton>> _allKeys;
  bool _gameOver = false;
  engine::Ref<MyButton> _currentClickKey;
  engine::Ref<MyButton> _rightBrick;
  engine::Ref<MyButton> _rightOne;
  std::vector<engine::Ref<MyButton>> _theGroupYinJie;
  std::vector<engine::Ref<MyButton>> _activeBricks;
  std::vector<engine::Ref<MyButton>> _endingUse;
  engine::Vec3 _hammerStartPos_zandor_20260821{};
  engine::Ref<MyButton> answer_;
  engine::TaskHandle reading_;
  bool waitingForPress_ = false;
  bool pressed_ = false;
  std::vector<engine::Ref<engine::GameObject>> falling_;  // the keys of the ending's fall
  float fallFloor_ = -1e9f;                               // world y where they leave sight
  bool Pressed() const { return pressed_; }
  bool stuck_ = false;  // a part off the keyboard or no pinyin: the link reads and reports
};

}  // namespace zuvo
