#pragma once
// The whack-a-mole review "打地鼠": moles come up in groups over the review characters. In each
// group one mole carries the asked character (heard as the group comes up), one a distractor
// and a third (when the field has one) is a plain, hard-hat or bomb mole. Hitting the asked
// character scores and moves on; any hit sends the whole group down. The game ends when every
// character has been hit (`bombText`) or the time, 10 s a character, runs out (`outOfTimeText`);
// 1.5 s later it destroys its object and reports MainLine_WhackAMole_Finish.
//
// Timing: a group stays up `groupDuration` at most, sinks in its moles' `hideDuration`, and the
// next comes `groupWaitDuration` later; the clock ticks every second from the first update.
//
// Lifecycle: no link controller. The first update starts the game; every task and delayed call
// runs on this component or on a mole, so the driver's sweep (the skip too) ends everything, the
// report included. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace zuvo {

class OnEveryMole;

class MoleController : public engine::Component {
 public:
  static constexpr float kSecondsPerCharacter = 10;
  static constexpr float kEndDelay = 1.5f;
  // GameOver's types.
  static constexpr int kOutOfTime = 0;
  static constexpr int kAllHit = 1;

  // ---- set on the template ----
  std::vector<engine::Ref<OnEveryMole>> moles;
  engine::Ref<engine::GameObject> gameUI;
  engine::Ref<engine::GameObject> outOfTimeText;
  engine::Ref<engine::GameObject> bombText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> scoreText;
  std::shared_ptr<engine::Sprite> specialMole;
  float groupDuration = 3;
  float groupWaitDuration = 2;
  // ---- filled by the code ----
  // The characters still to hit; the first is asked now.
  std::u16string reviewString;
  float timeRemaining = 0;
  std::vector<engine::Ref<OnEveryMole>> currentMoleGroup;
  int score = 0;
  bool playing = false;
  engine::TaskHandle moleGroupCoroutine;

  static void Describe(engine::FieldList<MoleController>& f);
  static void Register();

  void StartGame();
  void GameOver(int type);
  void UpdateTimer();
  void AddScore();
  void RemoveFirstReviweWord();
  std::u16string GetContent() const;
  std::u16string GetConfusionContent() const;
  void TriggerFireworks();
  void HitBomb();
  engine::Task MoleGroupCoroutine();
  engine::Task ActivateNewMoleGroup();
  // Sinks every mole of the group, waits for them, then empties the group. Runs as a task of
  // whichever component started it (the group loop, or a tapped mole).
  static engine::Task DeactivateCurrentMoleGroup(engine::Ref<MoleController> game);

  bool Started() const { return _started; }
  bool Ended() const { return _ended; }
  static void Log(const std::u16string& line);

 protected:
  void Update() override;

 private:
  engine::Task Ticks();
  // Destroys the game's object and reports the finish, once.
  void Finish();

  bool _started = false;
  bool _over = false;
  bool _ended = false;
  double _startedAt = 0;
  engine::TaskHandle _timer;
};

}  // namespace zuvo
