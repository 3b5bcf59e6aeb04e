#pragma once
// The classical home page "01-首页面-古典模式": a road of lighthouses, one per level of the
// course, that the child drags sideways. This component builds the road from its data asset
// (lighthouses, vertical titles, grade tags, the current lighthouse's marks, background panels),
// runs the start-up dialog queue before its set-up ends, and carries out what the controller
// (FlowLineStartScene) dispatches: lessons, level menus, features, the pinyin course, the
// history player, the parents' area (behind the parents' gate on every platform), the mode
// switch to the new home and the log console. Beside the lighthouses the road carries glyphs
// that come alive when first seen (StartSceneOnOracleWord), animation spots created as they pass
// the radar, horizontal titles that open the content panel "万物皆可点" with a read-along of the
// title's clips, the four parts drawn at set-up and floating lights.
//
// Data asset (DataManager): dataTransGroup[0] the lighthouse layout, [1] the horizontal titles;
// dataOther[0] the lighthouse template, [1] the title template, "弹框队列" by name;
// dataGameObject by name: "模板-竖版标题", "模版-年级标签", "模版-诗标题", "特效-灯塔光圈粒子";
// "甲骨文粒子", "甲骨文出现粒子" and one template per animation spot, named like it;
// dataSprite[0..1] the two lighthouse pictures; dataSO[0] the glyph animations (DataPrefabs,
// character + "2"), dataSO[1] the ten background pictures.
// Missing entries are logged and their part skipped.
//
// Lifecycle: Awake fits the road to the screen, wires the buttons, registers with the controller
// and runs CheckDialogueQueue (queue, then Prepare, in the same frame); the queue's end runs Init
// (at the earliest the next frame). OnDestroy unregisters; the read-along and the floating
// lights are tasks of this component and stop with it. Held objects are Refs. Main thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "home/PullCordSwitch.h"

namespace zuvo {

class FlowLineStartSceneMono : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> ContentInScrollView;
  engine::Ref<engine::Button> BtnSwitchInterface;
  engine::Ref<engine::Text> btnSwitchText;
  engine::Ref<engine::Button> btnModeSwitch;
  engine::Ref<PullCordSwitch> pullCordSwitch;
  // The data asset, loaded in Awake from `dataManagerPath` (the scene's field "dataManager").
  std::shared_ptr<DataManager> dataManager;
  std::u16string dataManagerPath;
  engine::Ref<engine::Text> currentWordOnLighthouse;
  engine::Ref<engine::Toggle> printLogToggle;
  engine::Ref<engine::Toggle> toggleJiaGuWen_zandor_20260603;
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::GameObject> currentPoetryMark;
  std::vector<engine::Ref<engine::Text>> onlineUserGeneratorTexts;
  std::shared_ptr<engine::Sprite> pauseSprite, playSprite;  // the glyph buttons' icons
  // The floating-light template (copied next to itself) and the lights' start positions.
  engine::Ref<engine::GameObject> lightning;
  std::vector<engine::Vec3> targetPos;
  engine::Ref<engine::GameObject> fourPartsParent;  // four children, each with a line "实线"

  engine::Ref<engine::GameObject> currentClickedLightHouse;
  engine::Ref<engine::GameObject> currentTriggerLightHouse;
  engine::Ref<engine::GameObject> currentTriggerOracle;
  engine::Ref<engine::GameObject> currentTriggerAnim;

  static constexpr std::u16string_view R_Particle_Small = u"粒子光圈-小";
  static constexpr std::u16string_view kContentPanel = u"万物皆可点";

  static void Describe(engine::FieldList<FlowLineStartSceneMono>& f);
  static void Register();

  // ---- dispatched by the controller ----
  engine::GameObject* CheckDialogueQueue();
  void Prepare();
  void Init();
  void OpenParentsArea();
  void ShowGuider();
  void ReturnToCurrentLighthouse();
  void HideScrollBar();
  void LighthouseUp();
  void OpenLevel();
  void SmallParticleFollow(engine::GameObject* lighthouse);
  void LetLightHouseCheckItself(std::u16string_view task);
  void LoadBgOfLeft_Middle_Right(int panel);
  void SetCurrentBgSprite(int panel);
  void CalculatePercentage();
  void CreateAudioPlayerForChineseFiveThousandYears();
  void DestoryMiniPlayer();

  // ---- glyphs, animation spots, content panel, decorations ----
  // The glyph's animation (character + "2"), on its first visibility.
  void CreateOracleWords(engine::GameObject* glyph);
  // The glyph particles under the glyph's present name, created once, then played.
  void ChooseParticleAndPlay(engine::GameObject* glyph);
  void EnterAnim(engine::GameObject* spot);
  void ExitAnim(engine::GameObject* spot);
  void CreateAnimByName(engine::GameObject* spot);
  // Content text and audio folder of a horizontal title (both empty when it has no record).
  std::pair<std::u16string, std::u16string> GetContentAndPathByHorizontalTitle(
      std::u16string_view title) const;
  void ShowContentForModel(const std::u16string& content, const std::u16string& folder);
  void HideContentForModel();
  void StopAudioCoroutine();
  bool IsContentShowing() const;
  engine::GameObject* ContentPanel() const { return _showContentOnClick.Get(); }
  // Draws the four lines: part 0 over `seconds`, then parts 1 to 3 together.
  void ShowFourParts(float seconds);
  // Tells every glyph whether it lies inside the road's viewport (after the road moved).
  void CheckOracleVisibility();

  // ---- bound to controls ----
  void OnClickModeSwitch();
  // Stores the new home as the mode and fades over to it (1.1 s).
  static void DoModeSwitch();
  void GoToJiaGuWenCard_zandor_20260603();
  void OnClikcPrintLog(bool isOn);

  bool IsScrollMoving() const;
  engine::GameObject* GetCurrentLearningLightHouse() const;
  engine::GameObject* LighthouseParent() const { return _lighthouseParent.Get(); }
  bool IsFirstEnterForThisOpen() const { return _isFirstEnterForThisOpen; }
  // Level names that got a lighthouse, in road order.
  size_t TitledLighthouses() const { return _titled; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Template> GameObjectTemplate(std::u16string_view name) const;
  std::shared_ptr<engine::Template> OtherTemplate(size_t index) const;
  std::shared_ptr<engine::Template> OtherTemplate(std::u16string_view name) const;
  void CreateGOBySO(engine::GameObject* parent, size_t group);
  void DecorateLighthouse(int k, std::u16string_view levelName);
  engine::GameObject* PrintGradeTag(engine::GameObject* lighthouse, int k);
  void PrintCurrentLevelYellowHorizontalTitle(engine::GameObject* lighthouse);
  void CreateTwoCircleParticles(engine::GameObject* lighthouse);
  void ShowStartingTitle();
  // On a later visit the road reopens where it was left, unless that leaves the current
  // lighthouse (and its 开始识字) off screen: then it sits at a quarter of the width.
  void KeepCurrentLighthouseInView(engine::GameObject* content);
  void MarkCurrentLighthouse(engine::GameObject* lighthouse);
  void OpenFeature(std::u16string_view title);
  void ShowOnlineUsers();
  void CreateContentPanel();
  void ListenToHorizontalTitle(engine::GameObject* title);
  engine::Task PlayAudios(std::u16string content, std::u16string folder);
  engine::Task CreateAndRandom();

  engine::Ref<engine::GameObject> _horizontalTitle, _bgParent, _lighthouseParent, _animParent;
  engine::Ref<engine::GameObject> _currentPTitle;
  engine::Ref<engine::GameObject> _miniPlayer;
  engine::Ref<engine::GameObject> _showContentOnClick;
  std::vector<std::pair<std::u16string, engine::Ref<engine::GameObject>>> _particleSystems;
  engine::TaskHandle _iEPlayAudios;
  bool _isFirstEnterForThisOpen = false;
  bool _logOnScreen = false;
  size_t _titled = 0;
};

}  // namespace zuvo
