/*
 * Runs copy writing over and over for one fixed character and offers fills that act on the strokes
 * directly. Awake saves the learner's state, enters no-trace mode and loads the character's data;
 * the first Update starts TestLoop, which makes a copy, shows its strokes group by group and waits
 * on the copy's currentProgress. The fill methods work on _currentStrokes, the list TestLoop
 * rebuilds for each group, and FillAll moves currentProgress itself and so can end the group.
 * OnDestroy undoes what Awake changed. The second component lends its screen to the lesson driver
 * and has the puzzle loaded.
 */
#include "study/03WriteWord/TestSceneForWriting.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

constexpr char16_t kStrokeTestLog[] = u"[TestSceneForWriting] ";

// The tween reaches the image through a Ref: once the image is destroyed, reading gives 0 and
// writing is skipped.
engine::Tween StrokeTestFill(engine::Image* image, float to, float seconds) {
  engine::Ref<engine::Image> held(image);
  return engine::TweenFloat([held] { return held ? held->fillAmount : 0.f; },
                            [held](float v) {
                              if (held) held->SetFillAmount(v);
                            },
                            to, seconds)
      .SetTarget(image)
      .SetLink(image);
}

// The study screen's canvas fitted and its component the driver's, as the study scene's own first
// run would do.
void LendStudyScreen(FlowLineStudySceneMono* scene) {
  if (!scene) return;
  FlowLineGeneral::Instance().studySceneMono.Reset(scene);
  HZuvo::Me().SetCameraSizeByScreenWidthAndHeight();
  FlowLineStudySceneMono::FitWorldCanvas(scene->studyCanvas.Get());
}

}  // namespace

void TestSceneForWriting::Describe(engine::FieldList<TestSceneForWriting>& f) {
  using T = TestSceneForWriting;
  f.Field("ground", &T::ground)
      .Field("mono", &T::mono)
      .Field("zhaoZheXiePrefab", &T::zhaoZheXiePrefab)
      .Field("printStrokesTypes", &T::printStrokesTypes)
      .Field("btnNext", &T::btnNext)
      .Field("btnBack", &T::btnBack)
      .Field("fillM", &T::fillM);
}

void TestSceneForWriting::RegisterMethods() {
  using T = TestSceneForWriting;
  engine::Methods::Register<T>("FillAll", &T::FillAll);
  engine::Methods::Register<T>("FillCertain", &T::FillCertain);
  engine::Methods::Register<T>("FillCoroutine", &T::FillCoroutine);
}

void TestSceneForWriting::Awake() {
  HZuvo& facade = HZuvo::Me();
  // Both values are read before the mode and the word change below, since OnDestroy puts them
  // back.
  _wordBefore = HPrefs::Me().CurrentWord();
  _noTraceBefore = facade.IsInNoTraceMode();
  _woke = true;
  facade.SetPlayingLink(u"照着写");
  facade.EnterNoTraceMode();
  // In no-trace mode the character is held in memory only: nothing stored.
  HPrefs::Me().SetCurrentWord(kWord);
  _so = facade.GetCurrentSO();
  // A missing asset is only logged here; TestLoop checks _so again and ends before using it.
  if (!_so)
    engine::Log::Error(std::u16string(kStrokeTestLog) + u"没有字的资源：" + std::u16string(kWord));
  if (FlowLineStudySceneMono* scene = mono.Get()) {
    LendStudyScreen(scene);
    if (engine::GameObject* cam = scene->myCamera.Get()) cam->SetTag(u"MainCamera");
  }
  // The listener holds a Ref instead of a bare pointer, so a click after this component is gone
  // does nothing.
  engine::Ref<TestSceneForWriting> self(this);
  if (engine::Button* next = btnNext.Get())
    HZuvoExtension::Zuvo_AddListener(next, [self] {
      if (TestSceneForWriting* me = self.Get()) me->FillAll();
    });
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(back, [] { HZuvo::Me().LoadScene_StartingPage_01(); });
}

void TestSceneForWriting::OnDestroy() {
  // If Awake did not run, _wordBefore is still empty and would overwrite the current character.
  if (!_woke) return;
  _woke = false;
  // The word goes back while no-trace mode is still on, so this write stays in memory as well. A
  // mode that was already on before waking is left on.
  HPrefs::Me().SetCurrentWord(_wordBefore);
  if (!_noTraceBefore) HZuvo::Me().DoWhenExitNoTraceMode();
  engine::Log::Info(std::u16string(kStrokeTestLog) + u"离开：当前字 " + _wordBefore +
                    u" 无痕模式 " + (HZuvo::Me().IsInNoTraceMode() ? u"开" : u"关"));
}

void TestSceneForWriting::Update() {
  if (_started) return;
  _started = true;
  StartCoroutine(TestLoop(), "TestSceneForWriting.TestLoop");
}

// With "2、4" and five strokes the result is 2, 4, 5: each entry is the count of strokes done when
// its group ends, not the group's size. The stroke count is added even when the text is empty, so
// there is at least one group.
std::vector<int> TestSceneForWriting::Groups(std::u16string_view wordGroup, int strokeCount) {
  std::vector<int> out;
  for (const std::u16string& part : HZuvoExtension::Zuvo_SplitByString(wordGroup, u"、")) {
    if (part.empty()) continue;
    int value = 0;
    bool number = true;
    for (char16_t c : part) {
      // Only the digits 0 to 9 count, so a sign, a space or a letter makes the whole part "not a
      // number".
      if (c < u'0' || c > u'9') {
        number = false;
        break;
      }
      value = value * 10 + (c - u'0');
    }
    if (!number) {
      engine::Log::Warning(std::u16string(kStrokeTestLog) + u"笔画分组不是数字：" + part);
      continue;
    }
    out.push_back(value);
  }
  out.push_back(strokeCount);
  return out;
}

// A stroke and its frame share one index. Each list is checked on its own, so an index past either
// end is ignored there.
void TestSceneForWriting::ShowStroke(size_t index, bool show) {
  FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
  if (index < writing.DragableStrokeGOList.size())
    if (engine::Image* stroke = writing.DragableStrokeGOList[index].Get())
      stroke->gameObject()->SetActive(show);
  if (engine::GameObject* frame = writing.StrokeFrameParentGO.Get())
    if (index < frame->Children().size()) frame->Children()[index]->SetActive(show);
}

engine::Task TestSceneForWriting::TestLoop() {
  co_await engine::NextFrame();
  if (engine::GameObject* g = ground.Get()) g->SetActive(false);
  for (;;) {
    FlowLineStudySceneMono* scene = mono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    auto made = zhaoZheXiePrefab.empty() ? nullptr
                                         : HZuvo::Me().MyLoad<engine::Template>(
                                               zhaoZheXiePrefab, UserType::CurrentScene);
    // Any one of these missing ends the test for good, with no retry on a later pass. The check
    // also covers the uses of _so further down.
    if (!canvas || !made || !made->Root() || !_so) {
      engine::Log::Error(std::u16string(kStrokeTestLog) + u"没有照着写模板或学习画布 [" +
                         zhaoZheXiePrefab + u"]：不测试");
      co_return;
    }
    engine::GameObject* copy = engine::Instantiate(made->Root(), canvas);
    if (copy) copy->SetName(made->Root()->Name());
    _game.Reset(copy ? copy->GetComponent<GameWritingZhaoZheXieMono>() : nullptr);
    if (!_game) {
      engine::Log::Error(std::u16string(kStrokeTestLog) + u"照着写模板没有照着写组件：不测试");
      if (copy) engine::Destroy(copy);
      co_return;
    }
    // 卬 has no compound words: the copy writing's word box would stand empty.
    if (engine::GameObject* words = copy->Find(u"组词"))
      if (auto* t = words->GetComponentInChildren<engine::Text>(true); t && t->text.empty())
        words->SetActive(false);
    {
      // Strokes and frames all start hidden, so that a group shows nothing but its own.
      FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
      for (engine::GameObject* parent :
           {writing.DragableStrokeParentGO.Get(), writing.StrokeFrameParentGO.Get()})
        if (parent)
          for (const auto& child : parent->Children()) child->SetActive(false);
    }
    const std::vector<int> groups = Groups(_so->WordGroup, int(_so->ConfigStrokeTran.size()));
    size_t shown = 0;
    for (int end : groups) {
      std::vector<std::u16string> names;
      {
        FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
        const size_t count = writing.DragableStrokeGOList.size();
        // Continues where the last group stopped: ends 2, 4, 5 show the indexes 0 to 1, then 2 to
        // 3, then 4. A negative end counts as 0, and an end past the list stops at its last
        // stroke.
        for (size_t i = shown; i < size_t(std::max(end, 0)) && i < count; ++i) {
          ShowStroke(i, true);
          engine::Image* stroke = writing.DragableStrokeGOList[i].Get();
          if (!stroke) continue;
          if (auto* box = stroke->GetComponent<engine::BoxCollider2D>()) {
            // The box takes the stroke's size before it is switched on for touches.
            HZuvoExtension::Zuvo_FitSizeByRectTrans(box, 1);
            box->SetEnabled(true);
          }
          _currentStrokes.emplace_back(stroke);
          const std::u16string& name = stroke->gameObject()->Name();
          // A name is listed once per group, in order of first appearance.
          if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        shown = std::max(shown, size_t(std::max(end, 0)));
      }
      std::u16string line;
      for (const std::u16string& n : names) line += (line.empty() ? u"" : u"、") + n;
      if (engine::Text* t = printStrokesTypes.Get()) t->SetText(line);
      engine::Log::Info(std::u16string(kStrokeTestLog) + u"本组笔画：" + line);
      engine::Ref<GameWritingZhaoZheXieMono> game = _game;
      // The progress must equal the group's end exactly. The test also passes when the copy is
      // gone, as the wait would otherwise not finish.
      auto groupDone = [game, end] { return !game || game->currentProgress == end; };
      co_await engine::Until(groupDone);
      // The copy removed itself: the remaining groups are dropped and a new pass begins.
      if (!_game) break;
      _currentStrokes.clear();
      // Hides from stroke 0 up, not just this group's strokes, so the next group stands alone.
      for (size_t i = 0; i < size_t(std::max(end, 0)); ++i) ShowStroke(i, false);
    }
    // Needed for the way out through the break above, which leaves the removed copy's strokes in
    // the list.
    _currentStrokes.clear();
    if (_game) FlowLineGameWriting::Instance().ZZX_Uninstall();
    _game.Reset();
    engine::Log::Info("Do it again.");
  }
}

void TestSceneForWriting::FillAll() {
  // A running FillFull is stopped first, so it starts no further stroke fills after this.
  StopFillFull();
  GameWritingZhaoZheXieMono* game = _game.Get();
  if (!game || _currentStrokes.empty()) return;
  engine::Image* first = _currentStrokes.front().Get();
  if (!first || !first->sprite) return;
  int number = 0;
  // All digits in the name are joined into one number, whatever stands between them: "a1b2" would
  // give 12.
  for (char c : first->sprite->SpriteName())
    if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
  game->currentProgress = number - 1;
  // The call comes before the increment, so each one sees its own stroke's index. With strokes 3
  // and 4 on show the progress starts at 2, the calls see 2 and 3, and it ends at 4, the value
  // TestLoop waits for.
  for (size_t i = 0; i < _currentStrokes.size(); ++i) {
    FlowLineGameWriting::Instance().OnCall(EnumGameZZX::ZZX_OpenCurrentStrokeAndTipCircle);
    ++game->currentProgress;
  }
  engine::Log::Info(std::u16string(kStrokeTestLog) + u"下一组");
}

// Zero or negative seconds set the value at once without a tween; destroyed strokes are skipped.
void TestSceneForWriting::FillValue(float value, float seconds) {
  for (const auto& ref : _currentStrokes)
    if (engine::Image* stroke = ref.Get()) {
      if (seconds <= 0)
        stroke->SetFillAmount(value);
      else
        StrokeTestFill(stroke, value, seconds);
    }
}

void TestSceneForWriting::FillCertain() {
  StopFillFull();
  FillValue(fillM, 0.4f);
}

void TestSceneForWriting::FillCoroutine() {
  StopFillFull();
  _fillFull = StartCoroutine(FillFull(), "TestSceneForWriting.FillFull");
}

// The handle is emptied after stopping, so a second call finds nothing to stop.
void TestSceneForWriting::StopFillFull() {
  if (_fillFull.Valid()) StopCoroutine(_fillFull);
  _fillFull = {};
}

engine::Task TestSceneForWriting::FillFull() {
  FillValue(0, 0);
  // Works on a copy, because TestLoop may clear or refill _currentStrokes during the waits below.
  const std::vector<engine::Ref<engine::Image>> strokes = _currentStrokes;
  for (const auto& ref : strokes) {
    if (!ref) continue;
    // The wait matches the tween's length, so the strokes fill one after another: three take 6 s.
    // A destroyed stroke costs no time.
    StrokeTestFill(ref.Get(), 1, 2);
    co_await engine::Seconds(2);
  }
}

// ---- the stroke puzzle's scene ----

void GameWritingPinBiHuaScene::Describe(engine::FieldList<GameWritingPinBiHuaScene>& f) {
  f.Field("mono", &GameWritingPinBiHuaScene::mono)
      .Field("btnBack", &GameWritingPinBiHuaScene::btnBack);
}

void GameWritingPinBiHuaScene::Awake() {
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(back, [] { HZuvo::Me().LoadScene_StartingPage_01(); });
}

void GameWritingPinBiHuaScene::Update() {
  if (_started) return;
  // Set before the check below, so a missing scene component is logged once and not on every
  // frame.
  _started = true;
  FlowLineStudySceneMono* scene = mono.Get();
  if (!scene) {
    engine::Log::Error("[GameWritingPinBiHuaScene] 没有学习场景组件：不放拼笔画");
    return;
  }
  // The driver must hold this screen before it is asked to load the puzzle.
  LendStudyScreen(scene);
  FlowLineGeneral::Instance().LoadGameWritingPinBiHua();
}

}  // namespace zuvo
