#pragma once
// The yellow board: a three-question quiz on how the character is built. Its set-up names two
// parts ("提土旁+也"); three boxes show part one, part two and the character, the current one
// blank, and four cards below offer what fills it. A right card flies into its box, a wrong one
// is hidden and dissolves where it stood. After the third right answer the cards leave and the
// controller's subtitle pass follows.
//
// The template binds the touches (EventTrigger): a box's click to OnClickQuestion, a card's
// press to OnClickDwonOption and its release to OnClickUpOption. Each box and card holds a Note
// whose siblings are its label (0) and image (1); a card's CardTurnOver front carries a
// UIDissolve. Boxes and cards are named after the value they show.
//
// Ends: the exit button (through the controller) or, at once, a set-up the board cannot play
// (fewer than two parts, a radical without enough look-alikes); once ended nothing of the
// board runs any more: the hint timer is not made and a running answer stops.
//
// Lifetime: created by the driver under the study canvas; everything it drives (tweens, the hint
// timer, the answer task) is tied to its object. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"

namespace engine {
class AudioSource;
class Graphic;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace zuvo {

class HZuvoTimer;

class GameYellowBlackboardMono : public BlackboardYellowBoard {
 public:
  engine::Ref<engine::GameObject> currentOption;
  std::vector<engine::Ref<engine::GameObject>> allQuestions;
  std::vector<engine::Ref<engine::GameObject>> allOptions;
  engine::Ref<engine::GameObject> arrow;
  int _currentProgress = 0;
  std::vector<std::shared_ptr<engine::Sprite>> _allPianPangSpr;
  std::vector<std::u16string> _wordConfig;
  engine::Ref<engine::AudioSource> _audioSource;
  std::u16string _currentGameState;
  engine::Ref<engine::GameObject> _shield;
  engine::Ref<engine::GameObject> _dissolve;
  engine::Ref<engine::ParticleSystem> tipParticle;
  engine::Ref<HZuvoTimer> _timer;

  static void Describe(engine::FieldList<GameYellowBlackboardMono>& f);
  // The component type and its touch handlers.
  static void Register();

  // The four options for an answer: a single character and three look-alike characters, or a
  // radical name and three radicals of its look-alike group, shuffled. Empty when the radical's
  // group has fewer than four names (or the table lacks it).
  static std::vector<std::u16string> OptionsFor(std::u16string_view answer);

  // ---- The controller's calls -----------------------------------------------------------------
  void InitWordYellow() override;
  void CreateSmartTip() override;
  void DestroySmartTip() override;
  void CompleteThreeQuestion() override;
  engine::GameObject* CurrentOption() const override { return currentOption.Get(); }
  engine::Task OptionUp() override;

  // ---- Steps ------------------------------------------------------------------------------------
  void ArrowMoveUpAndDown();
  void SetValueForQuestion();
  void SetValueByDifferentType(const std::vector<engine::Ref<engine::GameObject>>& boxes,
                               const std::vector<std::u16string>& values);
  void HideCurrentQuestion(int index);
  // False when the options could not be built (the board has ended then).
  bool GetRandomOptionsByCurrentIndex(int index);
  void SetValueForOption();
  void PauseTimer();
  void TipForRightOne();
  void OnWrong(engine::GameObject* clone);
  void TurnOverAllOptions(bool showFront);
  engine::Task DoScaleQuestion();
  void ArrowMoveToNextPos();

  // ---- Touches ----------------------------------------------------------------------------------
  void OnClickQuestion(engine::GameObject* box);
  void OnClickDwonOption(engine::GameObject* card);
  void OnClickUpOption();

  // The board ended itself or was told to (nothing of it runs after).
  bool HasEnded() const { return _ended; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Sends the end step once: the controller tears the board down and reports.
  void EndOfGame();
  engine::GameObject* Box(int index) const;
  engine::Sprite* PianPangSprite(std::u16string_view name) const;
  // Every card shows that face (its turn has finished).
  bool CardsShow(bool front) const;

  engine::Tween _arrowBob;
  engine::Tween _pressTween;
  engine::Vec3 _restScale{1, 1, 1};
  bool _ended = false;
};

}  // namespace zuvo
