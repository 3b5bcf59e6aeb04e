#pragma once
// The idiom story page (template "成语故事"): plays the story "成语SO/" + its object name node by
// node. Main-line nodes light up a row of 40 subtitle cells with the narration, narrator nodes a
// block of lines on the narrator panel; a choice node offers its choices (two at x ±552, three or
// more 736 apart) and prompts them in turn until one is tapped, and the choice decides which
// narrator nodes follow (their enterCondition names the choice, "条件：选择" + its position). A
// story holding "-" but not "-完" is a chapter: the notice "欲知后事如何，请听下回分解。" follows
// its last node. The end plays the closing sound (2/2) and raises OnFinish once.
//
// Every node is logged ("[GameIdiomIdiomMono] 节点[i] TYPE 条件[C] 播放|跳过"), every choice shown
// and taken ("选项[A|B]", "选择[A] 条件：选择1"). A tap on a choice that is the story's last node
// goes to the ending; a line without "]" is shown whole, untimed; only the first choice tapped in
// a frame counts; the camera the sound visualisation drifts goes back to where it was when the
// page goes.
//
// Template: `mainlineText`'s parent holds the cells, its grandparent is the main-line panel;
// `narratorText`'s grandparent is the narrator panel; `idiomNameText` (or a parent) carries an
// authored tween; `choiceModel` holds a label and a button; `audioVisual` and `audioBg` are the
// bars and their backdrop, used when the story has no background.
//
// Lifecycle: Start is the set-up (the lyric player, the auto-play toggle, InitGame). The page's
// tasks, its lyric player's and its listeners die with it; the background (under the camera) is
// destroyed by Uninstall. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IGameIdiom.h"
#include "data/DataIdiom.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class Text;
class Toggle;
}  // namespace engine

namespace zuvo {

class AudioFollowLyrics;
class MovingSpeed;

class GameIdiomIdiomMono : public engine::Component, public IGameIdiom {
 public:
  static constexpr int _maxHorizonalGridsNum = 40;
  static constexpr std::u16string_view kChoicePrefix = u"条件：选择";
  static constexpr std::u16string_view kNotice = u"欲知后事如何，请听下回分解。";
  static constexpr std::u16string_view kHighlight = u"FAE700";
  static constexpr float kCameraDrift = 8;
  static constexpr int kPromptPasses = 100;
  static constexpr float kNoClipSeconds = 3;

  // ---- Set on the template ----
  engine::Ref<engine::Text> mainlineText;
  engine::Ref<engine::Text> narratorText;
  engine::Ref<engine::Text> idiomNameText;
  engine::Ref<engine::GameObject> choiceModel;
  engine::Ref<engine::GameObject> audioVisual;
  engine::Ref<engine::GameObject> audioBg;
  engine::Ref<engine::Toggle> togBySentence, togNext, togReplay;
  // The medal and the virtue collection (no caller).
  engine::Ref<engine::Text> medalText, medalSubtitleText;
  engine::Ref<engine::GameObject> fiveElementsPrefab;
  std::u16string valuesSO;
  std::vector<std::shared_ptr<engine::AudioClip>> allValueClips;

  // ---- Run time ----
  std::shared_ptr<DataIdiom> idiomSO;
  int nodeIdx = 0;
  std::u16string currentChoice;
  engine::Ref<AudioFollowLyrics> _lyricsMono;
  engine::Ref<engine::GameObject> bg;
  std::vector<engine::Ref<engine::Text>> _horizonalGrids;
  std::vector<engine::Ref<engine::Text>> _narratorTexts;
  engine::Ref<engine::GameObject> _audioVisual;
  engine::Ref<MovingSpeed> _moving;
  bool _hasTriggeredFinish_zandor_20260610 = false;
  bool _isJumpingToEndingForTest_zandor_20260610 = false;

  static void Describe(engine::FieldList<GameIdiomIdiomMono>& f);
  static void Register();

  // ---- IGameIdiom ----
  ListenerId AddOnFinish(std::function<void()> action) override;
  void RemoveOnFinish(ListenerId id) override;
  void Uninstall() override;

  // The story's name: the page's object name.
  std::u16string StoryName() const;
  // Holds "-" and not "-完": a chapter that others follow.
  static bool IsSerial(std::u16string_view name);
  bool IsSerial() const { return IsSerial(StoryName()); }
  int LastIndex() const;

  // A node's lines for the lyric player ("0:" + times + "]" + text) and the text each shows.
  struct Contents {
    std::vector<std::u16string> lines;
    std::vector<std::u16string> shown;
  };
  static Contents GetContents(std::u16string_view content);
  // Sentences of `text` (after 。！？ and a closing quote that follows them); with `cut`, a line
  // over 30 characters becomes its first 31 and the rest.
  static std::vector<std::u16string> SplitIdiomContentIntoSentence(std::u16string_view text,
                                                                   bool cut);

  void TriggerOnFinish();
  void OnClickToggleAutoPlay(bool value);
  // A choice's button: the first tap of a choice node counts.
  void OnClickChoiceButton(const std::u16string& choiceName);
  void JumpToEndingForTest_zandor_20260610();

  // ---- The controller's steps ----
  void InitGame();
  void InitGameFinish();
  void ReadingNow();
  void StartNode();
  void StartNodeFinish();
  void EnterEnding();
  void Ending();
  void OnClickChoice();
  void ShowMedal(std::function<void()> then);
  void HideBySentence();
  void ClickMedal();
  void CollectFiveElements();

  // The choices of the node on show (empty when none).
  std::vector<engine::GameObject*> Choices() const;
  engine::GameObject* FiveElements() const { return _fiveElements.Get(); }
  // Where the camera stood when the mover was put on it.
  engine::Vec3 CameraHome() const { return _cameraHome; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void CreateBg();
  void CreateAudioVisual();
  void DoSomethingByType();
  void DoWhenNode(engine::Text* label, bool notice);
  void EnterAdvanceNotice();
  engine::Task EnterChoice();
  engine::Task DisplayEffects(DataIdiom::AllConfigData node);
  engine::Task OpenFiveElements(engine::Ref<engine::GameObject> box);
  void RemoveMover();
  const DataIdiom::AllConfigData* Node() const;
  std::vector<engine::Ref<engine::Text>> NarratorCopies(const std::vector<std::u16string>& shown);
  static void Log(const std::u16string& line);

  std::vector<std::pair<ListenerId, std::function<void()>>> _onFinish;
  ListenerId _nextListener = 1;
  std::vector<engine::Ref<engine::GameObject>> _choices;
  bool _choiceTaken = false;
  engine::Ref<engine::GameObject> _camera;
  engine::Vec3 _cameraHome;
  engine::Ref<engine::GameObject> _fiveElements;
  std::function<void()> _afterMedal;
};

}  // namespace zuvo
