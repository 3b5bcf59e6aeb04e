#pragma once
// The stroke test screen "Z-笔画测试": copy writing runs over and over for the fixed character 卬;
// the strokes are shown group by group (the asset's WordGroup at "、", the stroke count last) with
// their colliders on, so that an author can trace them by hand, and the text names the strokes of
// the group on show. A group ends when the copy writing reaches its last stroke's number (the
// demonstration moves it on by itself, "下一组" at once); after the last group, or when the copy
// writing has removed itself, the pass ends with "Do it again." and a new copy starts. On this
// scene copy writing never reports to the lesson driver.
//
// Waking stores the character and enters no-trace mode, so nothing learned is recorded; leaving
// the screen (its destruction) puts back the current character and leaves no-trace mode when it
// was off before, so the lessons at home go on as they were.
//
// Bad input: an empty group entry (a character of up to five strokes has an empty WordGroup) is
// skipped; a part that is no number is logged and skipped; no copy-writing template or no study
// canvas: logged, no test. `FillAll` with no stroke on show does nothing.
//
// Lifetime: the test loop is a task on this component; the copies of the copy writing are made
// on the study canvas and removed by the writing controller. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class DataWordBase;
class FlowLineStudySceneMono;
class GameWritingZhaoZheXieMono;

class TestSceneForWriting : public engine::Component {
 public:
  static constexpr std::u16string_view kWord = u"卬";

  // ---- set on the scene ----
  // The road ground, hidden at start.
  engine::Ref<engine::GameObject> ground;
  // The scene's study-scene component (off: no lesson starts).
  engine::Ref<FlowLineStudySceneMono> mono;
  // The copy-writing template's path.
  std::u16string zhaoZheXiePrefab;
  // The stroke names of the group on show.
  engine::Ref<engine::Text> printStrokesTypes;
  engine::Ref<engine::Button> btnNext, btnBack;

  // ---- kept by the code ----
  std::shared_ptr<DataWordBase> _so;
  std::vector<engine::Ref<engine::Image>> _currentStrokes;
  float fillM = 0.14f;

  static void Describe(engine::FieldList<TestSceneForWriting>& f);
  static void RegisterMethods();

  // The group ends: the parts of `wordGroup` at "、" that are numbers (empty ones skipped), then
  // `strokeCount`.
  static std::vector<int> Groups(std::u16string_view wordGroup, int strokeCount);
  // The copy writing's progress from the digits of the first shown stroke's sprite name, minus 1,
  // then one more for each stroke on show (each after ZZX_OpenCurrentStrokeAndTipCircle).
  void FillAll();
  // FillValue with fillM in 0.4 s.
  void FillCertain();
  // FillFull from the start.
  void FillCoroutine();
  // Every stroke on show fills to `value` in `seconds`.
  void FillValue(float value, float seconds);
  // FillValue(0, 0), then each stroke on show in turn to 1 in 2 s.
  engine::Task FillFull();

  // The copy writing of the pass on; null between passes.
  GameWritingZhaoZheXieMono* CurrentCopyWriting() const { return _game.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task TestLoop();
  void StopFillFull();
  void ShowStroke(size_t index, bool show);

  bool _started = false;
  engine::Ref<GameWritingZhaoZheXieMono> _game;
  engine::TaskHandle _fillFull;
  // What waking changed, for leaving.
  std::u16string _wordBefore;
  bool _noTraceBefore = false;
  bool _woke = false;
};

// The stroke puzzle's developer scene "Z-拼笔画": on its first frame the lesson driver, holding
// this scene's study-scene component (off: no lesson starts), makes the puzzle for the current
// character on the fitted link canvas; the back button goes home.
class GameWritingPinBiHuaScene : public engine::Component {
 public:
  engine::Ref<FlowLineStudySceneMono> mono;
  engine::Ref<engine::Button> btnBack;

  static void Describe(engine::FieldList<GameWritingPinBiHuaScene>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _started = false;
};

}  // namespace zuvo
