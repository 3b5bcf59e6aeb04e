#pragma once
// The playground screen's controller: the single entry OnCall through which the scene component
// (entry, back), the back key, the cards (a tap) and the rudder wheel (grip, release, a step
// either way) report. It plays a tapped card: the card turns, and with the animation switched on
// the animation page opens with the character's frames; a wheel step moves one frame along the
// frames forth and back; the release plays the frames to the modern form and, with sound on, the
// character's sentence with its subtitle coloured in step, the ancient and the modern form side
// by side. The card player's tasks run on the scene component, so stopping its tasks ends them.
//
// A character without frames only turns its card ("[Playground] 没有古变今图：" + c); one without a
// sentence clip plays on as with sound off ("[Playground] 没有古变今句：" + c).
//
// Lifecycle: one per engine, made on first use; it outlives the scene. The scene component and
// the card game register themselves on every entry, held by Ref: a call that needs a gone one
// (a wheel step or a card press after the scene went) logs "[Playground] 无场景组件，忽略：" + step
// or "[Playground] 无古变今游戏，忽略：" + step and is dropped. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "features/02PlayGround/EnumScenePlayg.h"

namespace zuvo {

class DashboardMono;
class FlowLinePlaygroundMono;
class FlowLinePlaygroundGBJMono;
class FlowLinePlaygroundGBJOnEveryCard;

class FlowLinePlayground {
 public:
  static constexpr float kFrameSeconds = 0.06f;
  static constexpr float kTailSeconds = 1.0f;
  static constexpr float kSentenceFadeSeconds = 0.8f;
  static constexpr float kSubtitleLeadSeconds = 0.5f;
  static constexpr float kSideBySideX = 350;
  static constexpr float kSideBySideSeconds = 0.5f;

  static FlowLinePlayground& Instance();

  engine::Ref<FlowLinePlaygroundMono> myMono;
  engine::Ref<FlowLinePlaygroundGBJMono> gBJ;
  engine::Ref<DashboardMono> dashboard;
  engine::TaskHandle _playSentenceAudio, _doColorSubtitle;
  std::vector<std::shared_ptr<engine::Sprite>> _allGBJ, _allGBJFront, _allGBJBack;
  engine::Ref<engine::GameObject> _cloneJinZi;
  // The character whose frames are in _allGBJ.
  std::u16string _playingWord;

  void OnCall(EnumScenePlayg e);

  // A card's press: it becomes the chosen card, the preference "折叠菜单_选中卡片" is its
  // character, then OnCall(OnClickGBJCard).
  void PressCard(FlowLinePlaygroundGBJOnEveryCard* card);

  // The card player's tasks (run on the scene component).
  engine::Task OnClickCard(engine::Ref<FlowLinePlaygroundGBJOnEveryCard> card);
  engine::Task GoToJinZi();
  // One frame along `list` on the animation image; an empty list changes nothing.
  void SwitchSpriteInArray(const std::vector<std::shared_ptr<engine::Sprite>>& list);

 private:
  void OpenAnimationPage(const std::u16string& word);
  void ShowFrame(const std::shared_ptr<engine::Sprite>& frame);
};

}  // namespace zuvo
