#pragma once
// The fruit-cutting pinyin review "切水果复习" (reports Mainline_GameCutFruitInReview_Finish).
// Per review character its pinyin equation stands in the bottom box and a 10-second dial runs;
// fruits are thrown up from numbered spawn points and the child slices them with a blade that
// follows her drag. Ordinary fruits burst into juice, halves and a "+1"; a prop fruit reveals
// the equation's next item (its sound, a label where it was cut, the item lit in the
// equation); the last item reveals the syllable with the character. All revealed, or the dial
// at zero (the flying fruits burst, the items left are shown one after another, each when the
// label before it has gone), and the next character begins; after the last the dial is carried
// off by an arrow and the link reports.
//
// Lifetime: the controller as every link controller (LinkController). The game component
// registers when the template wakes and starts the first character itself; OnCall serves the
// reveal and the end. The dial ("CountDown") and the automatic reveal are tasks on the game
// component, the two spawning tasks ("SpawnFruits", "CreateSpecialOne") on the spawner, each
// fruit's flight on the fruit, the label's removal and the end's report delayed calls on the
// game component: the driver's uninstall (destroying the template) ends them all. Objects kept
// across frames are Refs. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "study/LinkController.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Text;
}  // namespace engine

namespace zuvo {

class FlowLineCutFruitMono;
class FlowLineCutFruitOnEveryFruit;
class FlowLineCutFruitOnFruitSpawn;

enum class EnumCutFruit {
  OnCutSpecialOne = 0,
  EndGame = 1,
};

class FlowLineCutFruit : public LinkController<FlowLineCutFruit, FlowLineCutFruitMono> {
 public:
  static constexpr float kReportDelay = 2.5f;
  // `timeout`: the dial ran out (the reveal is automatic; the end comes from the last turn).
  void OnCall(EnumCutFruit step, bool timeout);
  // The live game component (registered and not being destroyed), or null.
  static FlowLineCutFruitMono* LiveGame();
};

class FlowLineCutFruitMono : public engine::Component {
 public:
  static constexpr int TOTOAL_COUNT = 10;
  // The label stays for its sound's length and this long.
  static constexpr float kLabelExtra = 0.6f;
  static constexpr float kAutoRevealGap = 0.35f;
  static constexpr float kLabelScale = 2.5f;
  // Seconds between prop fruits before a character sets them, and for one that sets none.
  static constexpr float kDefaultSpawnTime = 2.0f;

  // ---- set on the template ----
  engine::Ref<engine::Text> content;
  engine::Ref<engine::Text> bottomBox;
  engine::Ref<engine::GameObject> scorePrefab;
  std::vector<engine::Ref<engine::GameObject>> juices;
  engine::Ref<FlowLineCutFruitOnFruitSpawn> spawn;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> watch;

  // ---- filled by the code ----
  bool isEnd = false;
  bool needStop = false;
  bool forceEnd = false;
  engine::Ref<FlowLineCutFruitOnEveryFruit> fruit;
  float spawnTime = kDefaultSpawnTime;
  std::u16string _remainingWords;
  std::vector<std::u16string> _pinyinList;
  // The dial's seconds left in the current turn (for tests and the log).
  float remaining = TOTOAL_COUNT;

  static void Describe(engine::FieldList<FlowLineCutFruitMono>& f);
  static void Register();

  void OnBeginNewWord();
  void BeginNow();
  // The equation text and the items of `pinyin` split into `parts` (" b + ǎ = bǎ ": b, ǎ, bǎ).
  static std::u16string Equation(const std::vector<std::u16string>& parts,
                                 std::u16string_view pinyin, std::vector<std::u16string>& items);
  // Seconds between prop fruits for `items` items (`current` for more than 4).
  static float SpawnTimeFor(size_t items, float current);
  // The dial hand's z angle with `left` seconds on the dial.
  static float HandAngle(float left);
  engine::Task CountDown();
  engine::Task CreateSpecialAll(int count);
  void OnCutSpecial(bool timeout);
  void EndGame(bool timeout);
  // The current character ("" between characters).
  const std::u16string& CurrentWord() const { return word_; }
  // The live labels (a revealed item on show), oldest first.
  std::vector<engine::GameObject*> Labels() const;

 protected:
  void Awake() override;

 private:
  void StopTurn();
  void Log(const std::u16string& line) const;
  engine::TaskHandle countDown_;
  std::u16string word_;
  std::vector<engine::Ref<engine::GameObject>> labels_;
  bool ended_ = false;
};

class FlowLineCutFruitOnFruitSpawn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> fruitPrefab;
  engine::Ref<engine::GameObject> specialOne;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  float _minDelay = 0.5f;
  float _maxDelay = 1.0f;

  static void Describe(engine::FieldList<FlowLineCutFruitOnFruitSpawn>& f);

  // Starts "SpawnFruits" and "CreateSpecialOne" (after stopping both).
  void SpawnAllTypesOfFruit();
  void StopAll();
  // A copy of `model` at a drawn spawn point, under the spawner's parent, named after the
  // point; null without points or model.
  engine::GameObject* CreateOne(engine::GameObject* model);
  // A prop fruit ("道具：" + its point), as "CreateSpecialOne" makes them.
  FlowLineCutFruitOnEveryFruit* CreateSpecial();
  bool Spawning() const { return fruits_.IsRunning() || specials_.IsRunning(); }

 protected:
  void Update() override;

 private:
  engine::Task SpawnFruits();
  engine::Task CreateSpecialOne();
  engine::TaskHandle fruits_, specials_;
  bool updated_ = false;
};

class FlowLineCutFruitOnEveryFruit : public engine::Component {
 public:
  static constexpr float kFlight = 5;
  static constexpr float kThrow = 16;
  static constexpr float kTurn = 30;
  static constexpr float kHangDrag = 1000;
  static constexpr float kLeftHalf = 0.5f;
  static constexpr float kRightHalf = 0.6f;
  static constexpr float kQuietBurst = 0.07f;
  static constexpr float kEffectLife = 3;

  engine::Ref<engine::GameObject> slicing;
  int _parIdx = 0;

  static void Describe(engine::FieldList<FlowLineCutFruitOnEveryFruit>& f);

  bool IsProp() const;
  // The juice entry of a fruit whose sprite is named `sprite`: 0 below 5, 2 above 9, else 1; a
  // prop fruit's 3. Names that are no number count as 0.
  static int JuiceIndex(std::u16string_view sprite, bool prop);
  void MakeJuice();
  void Burst(float volume);
  // The blade's cut (what its trigger does on the blade's tag).
  void OnCut();

 protected:
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Task Flight();
  bool thrown_ = false;
  bool cut_ = false;
};

class FlowLineCutFruitOnBlade : public engine::Component {
 public:
  engine::Ref<engine::GameObject> trailPrefab;
  bool isCutting = false;
  engine::Ref<engine::GameObject> _trail;
  engine::Ref<engine::CircleCollider2D> _collider;

  static void Describe(engine::FieldList<FlowLineCutFruitOnBlade>& f);

  void StartCutting();
  void StopCutting();

 protected:
  void Update() override;

 private:
  bool updated_ = false;
};

class FlowLineCutFruitOnArrow : public engine::Component {
 public:
  static void Describe(engine::FieldList<FlowLineCutFruitOnArrow>&) {}
  // The dial met: it hangs on the arrow from its left edge and travels with it.
  static void Carry(engine::GameObject* dial);

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace zuvo
