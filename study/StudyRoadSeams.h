#pragma once
// The study road and the game families that are not built yet, as the lesson driver and the
// study scene component call them. An empty seam does nothing (a query answers its default:
// not jumping, no dog game); the part that does the work fills it at boot, and tests put
// recording fakes here.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}

namespace zuvo {

class DataWordBase;

struct StudyRoadSeams {
  // ---- The child's character (Player, MakeupBoyAndGirl, CharacterAttack) ----
  std::function<bool()> PlayerIsJumping;
  std::function<void()> PlayerStopMove;
  std::function<void()> PlayerForceStopMove;
  // True: the character walks by itself; false: the child steers.
  std::function<void(bool autoMode)> PlayerToggleAutoMode;
  std::function<void(bool visible)> SetPlayerVisible;
  std::function<void(bool boy)> DressPlayer;
  // ---- Road and HUD (GroundSpawner, CameraFollow, LevelScoreBar, master mark, tips) ----
  std::function<void()> LayGround;
  std::function<void()> CameraRoadOffset;
  std::function<void(bool shown)> ShowMasterMark;
  std::function<void(std::u16string_view tweenId)> ShowAndPlayTip;
  std::function<void()> ReleaseBtnsDown;
  // ---- Game hand-overs (FlowLineBlackboard, FlowLineGameWriting, Game_dog, GroundLoopOnParent)
  std::function<void(std::shared_ptr<DataWordBase> whiteAndRed)> BlackboardWhiteAndRed;
  std::function<void(engine::GameObject* subtitleAtCanvas)> BlackboardSubtitleCanvas;
  // EnumBB_Common: 5 replay, 6 leave.
  std::function<void(int step)> BlackboardOnCall;
  std::function<void()> WritingCleanStatus;
  std::function<void()> WritingChangeFruitImage;
  std::function<bool()> GameDogExists;
  std::function<void()> GameDogUninstall;
  std::function<void()> GroundLoopStopMoving;
};

}  // namespace zuvo
