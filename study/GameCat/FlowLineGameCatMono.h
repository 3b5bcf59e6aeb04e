#pragma once
// The cat review "小猫复习": a cat runs over the review scene's moving ground and jumps to catch
// cards of the review characters, one card per character in turn. A catch freezes the world,
// flies the character into a line of a poem that holds it, spells its pinyin aloud, reads the
// line and drops the card into the progress bar; the last catch flies the cat off the screen
// and the link reports.
//
// Lifecycle: Awake registers with FlowLineGameCat and runs Init. The card sequence, the
// syllables and the exit flight are tasks on this component, the first obstacle and a smoke
// puff's return delayed calls on it: the driver's uninstall stops them all. Every object kept
// across a frame is held by Ref and tested. While a card is shown (`_isPlaying`) other cards'
// triggers are ignored and stay armed. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLineGameCatObstacleGenerator;
class FlowLineGameCatOnCat;
class FlowLineGamoCatOnObstacleAndCard;
class GroundLoopOnParent;

class FlowLineGameCatMono : public engine::Component {
 public:
  // Without the line's voice each slot pulses this long.
  static constexpr float kSilentPulse = 0.3f;
  static constexpr float kMoverSpeed = 6;

  // ---- set on the template ----
  engine::Ref<FlowLineGameCatObstacleGenerator> generator;
  engine::Ref<FlowLineGameCatOnCat> cat;
  engine::Ref<engine::GameObject> smoke;
  engine::Ref<engine::GameObject> poetryWordPrefab;
  engine::Ref<engine::GameObject> poetryLine;
  engine::Ref<engine::GameObject> btnJump;
  engine::Ref<engine::Text> score;
  engine::Ref<engine::Text> totalLength;
  engine::Ref<engine::Slider> slider;
  std::string pinYinFont;
  engine::Ref<engine::GameObject> btnExit;
  engine::Ref<engine::GameObject> centerPoint;

  // ---- filled by the code ----
  std::vector<engine::Ref<FlowLineGamoCatOnObstacleAndCard>> pipes;
  engine::Ref<engine::GameObject> heartParent;
  std::u16string reviewWords;
  engine::Ref<GroundLoopOnParent> ground;
  engine::Ref<engine::AudioSource> _bgAudio;
  engine::Ref<engine::ParticleSystem> _btnParticle;
  bool _isPlaying = false;
  std::vector<engine::Ref<engine::GameObject>> _smokes;
  engine::Ref<engine::Collider2D> wordCard;

  static void Describe(engine::FieldList<FlowLineGameCatMono>& f);
  static void Register();

  void Init();
  bool IsPlayingWordCard() const { return _isPlaying; }
  // From a catch until its card is in the bar (or the game ends): another card met meanwhile
  // is left armed.
  bool IsCatching() const { return catching_; }
  void ShowBtnJumpTip();
  void HideBtnJumpTip();
  void CreateSmoke();
  void AddPipe(FlowLineGamoCatOnObstacleAndCard* mover);
  // The card sequence of the card the cat entered last (`wordCard`).
  engine::Task OnTriggerWordCard();
  // The pinyin copy of `model` ("日期") and the list it shows; empty without pinyin.
  std::vector<std::u16string> ShowPinYin(engine::GameObject* model, std::u16string_view word);
  engine::Task PlayYinJieAudio(std::vector<std::u16string> list, std::u16string word);
  engine::Task CatExitAnimation();
  void SleepNow();
  void WakeUp();
  // The whole number a label shows (0 for anything else).
  static int NumberIn(const engine::Text* label);

 protected:
  void Awake() override;

 private:
  engine::Task PlayClipsInOrder(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  void SetMoversSpeed(float speed);
  void ResumePaused();
  std::vector<engine::Tween> paused_;
  bool catching_ = false;
};

}  // namespace zuvo
