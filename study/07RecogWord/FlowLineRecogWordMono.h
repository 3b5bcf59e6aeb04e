#pragma once
// The recognise-on-the-bridge review "桥上认字复习" on the link canvas of 03小猫场景. For each
// review character (DashboardMono::reviewWords, in order) its word sound plays, the hint bar at
// the bottom shows its compound words with the character written as its pinyin, and a row of
// balloons carries the character and others. A pressed balloon drops a drum with its character:
// a wrong drum bursts on the bridge ("Ground" pieces) or falls into the hole (slow motion, its
// words shown and spoken), the balloon takes a fresh character and a circle marks the right one;
// the right drum jumps away and the next character follows. A truck with the pinyin drives over
// the bridge and drops through the hole, rain falls, a milestone sign names a city.
//
// Lifecycle: Start (first update) registers with FlowLineRecogWord, stops the review ground and
// reads its height, and asks InitGame. The right release, the drums' bursts, the slow motion and
// the truck's loop are tasks on this component or on the part that owns them; every tween is
// tied to the object it moves; objects kept across frames are Refs. The driver's uninstall
// destroys the template (the time manager then restores the time scale). Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Rigidbody2D;
class Text;
}  // namespace engine

namespace zuvo {

class GameRecogWordOnDrumFragments;
class GameRecogWordOnEveryBalloon;
class GroundLoopOnParent;
class HZuvoTimer;

class FlowLineRecogWordMono : public engine::Component {
 public:
  static constexpr float kBalloonY = 80;
  static constexpr float kMarkerTop = 99;
  static constexpr float kMarkerLow = 44;
  static constexpr float kMarkerMove = 46;
  static constexpr float kSubtitleX = 160;
  // The hint bar's centre above the bridge's surface (canvas units).
  static constexpr float kSubtitleRise = 200;
  static constexpr float kRightExtra = 0.33f;
  static constexpr float kRightDefault = 1.8f;
  static constexpr float kJumpAfter = 0.8f;
  static constexpr float kHintInterval = 6;
  static constexpr int kHintTimes = 199;
  static constexpr std::u16string_view kFresh = u"*";

  // ---- set on the template ----
  engine::Ref<engine::Text> milestone;
  std::vector<engine::Ref<engine::GameObject>> Ballons;
  engine::Ref<engine::GameObject> drumModel;
  engine::Ref<engine::GameObject> wordCard;
  // ---- filled by the code (drumParent and surfaceCollider set on the template) ----
  std::vector<engine::Ref<engine::Rigidbody2D>> pooledObjs;
  engine::Ref<engine::GameObject> drumParent;
  engine::Ref<engine::GameObject> surfaceCollider;
  engine::Ref<engine::GameObject> currentBallon;
  bool gameStart = true;
  int _indexMoveUpAndDown = 0;
  std::vector<engine::Ref<engine::GameObject>> _loopArray;
  engine::Ref<HZuvoTimer> _myTimer;
  std::u16string _remainingWords;
  std::u16string _currentWord;
  engine::Ref<engine::GameObject> _subtitle;
  std::vector<engine::Ref<engine::GameObject>> _allDrums;
  std::vector<engine::Ref<GameRecogWordOnDrumFragments>> _allDrumFragments;
  std::u16string _choosedName;
  engine::Ref<engine::GameObject> tipCircle;

  static void Describe(engine::FieldList<FlowLineRecogWordMono>& f);
  static void Register();

  // ---- the steps ----
  void InitOptions();
  void OnKeyDown();
  void OnKeyUp();
  // The pick of the pressed balloon: marker drop, a drum at the balloon; a wrong pick takes a
  // fresh character ("*" until its coin lands).
  void DoWhateverRightOrWrong(bool right);
  void ShowAndPlayTip();
  // A drum for the balloon: an idle pooled body or a new copy of drumModel, put in play.
  engine::GameObject* CloneRigidbody();
  // A drum left the view while a question is open: out of play, idle in the pool.
  void PoolDrum(engine::GameObject* drum);
  engine::Task OnRightUp(engine::Ref<GameRecogWordOnEveryBalloon> balloon);

  // ---- the hint, and members nothing in the game calls ----
  void CreateSmartTip();
  void SmartTip();
  void DestroySmartTip();
  void PauseSmartTip() {}
  void StartSmartTip() {}
  void PauseMoveForAllBallons();
  void GoHomeAndOpenCollider();
  bool IsFragmentsEmpty() const;
  engine::GameObject* GetPoolFirstOne();
  void ExploreTheRemains();

  // The balloons' characters, in order (without the "*" of fresh ones).
  std::u16string OnBalloons() const;
  GroundLoopOnParent* Ground() const { return ground_.Get(); }
  static void Log(const std::u16string& line);

 protected:
  void Start() override;

 private:
  void SetSubtitle();
  engine::Ref<GroundLoopOnParent> ground_;
  bool firstQuestion_ = true;
};

}  // namespace zuvo
