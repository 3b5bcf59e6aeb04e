// The writing link controller and the copy writing: the board of stroke images, the fill each
// stroke takes from its template and draws along its median, the demonstration's timing, the
// hand-tracing rules, the match's countdown and replays, and the reports (once, from this run).
#include <algorithm>
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "data/DataConfig.h"
#include "data/DataWordBase.h"
#include "engine/core/Prototype.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingZZXOnEveryStroke.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/03WriteWord/WritingRegistration.h"
#include "study/GameRegistry.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// A writing match that only records: the controller's countdown, replay and report work on it.
class FakeMatch : public GameWritingXiaoXiaoLeBase {
 public:
  // Bare counters with no effect on play. The countdown test reads tipsGone to see that the tip is
  // removed exactly once when the last group is done.
  int tips = 0, tipsGone = 0;
  // Builds the strokes through the controller under test, first the images and then their order,
  // so the fake holds what the real building code makes and not a hand-made list.
  std::vector<engine::Ref<engine::Image>> CreateAllDragableStroke() override {
    auto list = FlowLineGameWriting::Instance().GetImageGOList(gameObject(), currentSO);
    return FlowLineGameWriting::Instance().ArrangeGOListInOrder(list, currentSO);
  }
  void CreateAllFruit(const std::vector<engine::Ref<engine::Image>>&) override {}
  void OpenAndPlaceCurrentScreenParentGO(engine::Image*) override {}
  void CreateSmartTip() override { ++tips; }
  void DestroySmartTip() override { ++tipsGone; }
  void OnFruitDown() override {}
  void OnFruitUp() override {}
  void FlyIntoLeftCornerByGroup() override {}
  void AfterCurrentScreen_Finish() override {}
};

// Fixture for the writing link. A log listener turns the controller's messages into `heard` and
// `afterLast`, so the tests read stroke names and their timing from the log, while helpers build
// just enough scene for a copy writing or a match. The controller is a singleton, so each test
// uninstalls it at its end.
class WritingTest : public zuvotest::StudyTest {
 protected:
  WritingTest() { finishWritingMatches = false; }  // these tests end their matches themselves
  // The base is set up first, because the listener reads the engine's clock. It captures `this`,
  // so it must not outlive the fixture; TearDown removes it by the id kept here.
  void SetUp() override {
    StudyTest::SetUp();
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      // The stroke's name is whatever follows this marker up to the end of the message, so a
      // message that ends in 横 after the marker gives the entry "横" with the engine time at which
      // it was logged.
      const size_t at = m.text.find("[FlowLineGameWriting] 笔画：");
      if (at != std::string::npos)
        heard.push_back({m.text.substr(at + std::string("[FlowLineGameWriting] 笔画：").size()),
                         engine.Time().TimeSeconds()});
      if (m.text.find("ZZX_AfterTheLastStroke") != std::string::npos)
        afterLast = engine.Time().TimeSeconds();
    });
  }
  // The listener goes first, since it writes into this fixture's members; the controller follows
  // while the engine still stands, and the base's teardown comes last.
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    FlowLineGameWriting::Uninstall();
    StudyTest::TearDown();
  }
  FlowLineGameWriting& Writing() { return FlowLineGameWriting::Instance(); }
  // The study screen's hands without its first run (no lesson starts by itself): a scene
  // component that never wakes, with a link canvas.
  FlowLineStudySceneMono* Screen() {
    FlowLineStudySceneMono* host = Host();
    auto* canvas = engine::GameObject::Create(u"学习画布");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    host->studyCanvas.Reset(canvas);
    return host;
  }
  // Compares whole values: "GameWritingXiaoXiaoLe_Finish" does not count towards
  // "GameWritingXiaoXiaoLe", which lets a test tell a replay from an end.
  int Reported(const std::string& value) const {
    auto flows = Flows();
    return int(std::count(flows.begin(), flows.end(), value));
  }
  // The copy writing's template made on the study canvas, as the driver makes it.
  GameWritingZhaoZheXieMono* MakeCopyWriting(FlowLineStudySceneMono* scene) {
    // The checks here are EXPECT with a null return, because ASSERT cannot be used in a function
    // that returns a value. Callers must therefore ASSERT the result before they use it.
    auto t = Facade().MyLoad<engine::Template>(u"预制体-识字/写字-照着写", UserType::CurrentLink);
    EXPECT_TRUE(t && t->Root());
    if (!t || !t->Root()) return nullptr;
    engine::GameObject* g = engine::Instantiate(t->Root(), scene->studyCanvas.Get());
    return g ? g->GetComponent<GameWritingZhaoZheXieMono>() : nullptr;
  }
  // A match with its replay panel (button, text mesh, the ring "倒计时圈"), on the study canvas.
  FakeMatch* MakeMatch(FlowLineStudySceneMono* scene, std::u16string_view word) {
    auto* g = engine::GameObject::Create(u"消消乐", scene->studyCanvas.Get());
    g->AddComponent<engine::RectTransform>();
    auto* panel = engine::GameObject::Create(u"倒计时", g);
    // Starts hidden, so that an active panel later proves the controller opened the countdown. Its
    // children are looked up with `true`, which includes inactive objects.
    panel->SetActive(false);
    engine::GameObject::Create(u"按钮", panel)->AddComponent<engine::Button>();
    engine::GameObject::Create(u"问", panel)->AddComponent<engine::TextMesh>();
    auto* ring = engine::GameObject::Create(u"倒计时圈", panel);
    ring->AddComponent<engine::RectTransform>();
    ring->AddComponent<engine::Image>();
    auto* match = g->AddComponent<FakeMatch>();
    match->countDown.Reset(panel);
    // An empty word leaves currentSO null, which stands for a character without a record. Both
    // this and the panel are set before RegisterXXL, so the controller never meets a half-built
    // match.
    match->currentSO = word.empty() ? nullptr : Facade().GetSOByWord(word);
    Writing().RegisterXXL(match);
    return match;
  }
  static std::u16string Asked(FakeMatch* match) {
    return match->countDown->GetComponentInChildren<engine::TextMesh>(true)->text;
  }
  // Replaces one record's stroke names in the loaded all-words table.
  void SetStrokes(std::u16string_view word, std::u16string strokes) {
    // Works on the loaded table itself, so a change stays for the games made after it. Call it
    // before the game that should see the new names is made.
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    ContentDict<MyWord> words;
    // Copies every record into a new dictionary and swaps it in whole. Only the record whose key
    // equals `word` gets the new names; a word that is not in the table changes nothing.
    for (const auto& [k, v] : table->allWordsDict) {
      MyWord w = v;
      if (k == word) w.strokes = strokes;
      words.Add(k, w);
    }
    table->allWordsDict = std::move(words);
  }

  struct Heard {
    std::string name;
    double at;
  };
  std::vector<Heard> heard;
  // A value of -1 means that the end of the last stroke has not been logged; tests that run
  // several rows put it back between them.
  double afterLast = -1;
  int listener_ = 0;

  // The preference is stored before the emptying call, so whatever is read after that call finds
  // the new character already in place.
  void SetWord(std::u16string_view word) {
    SetPref(u"当前字", word);
    zuvo::HPrefs::Me().EmptyCurrentWordAvailable();
  }
};

// Events fall on frames, not on exact times, so the timing checks allow two frames either way,
// about 0.033 s.
constexpr double kFrame = 1.0 / 60;

TEST_F(WritingTest, TheDemonstrationNamesEveryStrokeOneAndAHalfSecondsApartThenReportsOnce) {
  struct Row {
    const char16_t* word;
    std::vector<std::string> names;
  } rows[] = {{u"一", {"横"}}, {u"天", {"横", "横", "撇", "捺"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    SetWord(row.word);
    FlowLineStudySceneMono* scene = Screen();
    ASSERT_TRUE(scene);
    heard.clear();
    afterLast = -1;
    messages.clear();
    // Ends the previous row's game. Together with the cleared records above, this keeps the
    // strokes and reports of 一 out of the counts for 天.
    Driver().UninstallAllGame();
    GameWritingZhaoZheXieMono* game = MakeCopyWriting(scene);
    ASSERT_TRUE(game);
    const double woke = engine.Time().TimeSeconds();
    // No step lies between making the game and these two checks, so the game must register itself
    // and have its strokes listed while it is being instantiated.
    EXPECT_EQ(Writing().zhaoZheXie.Get(), game);
    EXPECT_EQ(Writing().DragableStrokeGOList.size(), row.names.size());
    // Covers the first second, 1.5 s for each stroke and half a second to spare. For the four
    // strokes of 天 that is 7.5 s: the last stroke is named at 5.5 s and its end is logged at 7 s.
    StepSeconds(1 + 1.5 * row.names.size() + 0.5);
    // Must stop the test on a mismatch: the loop indexes row.names by the same i, and heard.back()
    // below needs at least one entry.
    ASSERT_EQ(heard.size(), row.names.size());
    for (size_t i = 0; i < heard.size(); ++i) {
      EXPECT_EQ(heard[i].name, row.names[i]);
      EXPECT_NEAR(heard[i].at - woke, 1 + 1.5 * double(i), 2 * kFrame);
    }
    EXPECT_NEAR(afterLast - heard.back().at, 1.5, 2 * kFrame);
    // The word clip, then the 0.8 s flight to the upper left, then one report.
    StepSeconds(5);
    EXPECT_EQ(Reported("GameWritingZhaoZheXie_Finish"), 1);
  }
}

TEST_F(WritingTest, HalfWayThroughItsFillAStrokeShowsItsMediansStartNotItsEnd) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  Driver().UninstallAllGame();
  ASSERT_TRUE(MakeCopyWriting(scene));
  StepSeconds(1 + 0.65);  // the first stroke (横) began at 1 s and fills in 1.3 s
  engine::Image* stroke = Writing().DragableStrokeGOList.at(0).Get();
  ASSERT_TRUE(stroke);
  EXPECT_EQ(stroke->fillMethod, engine::Image::FillMethod::Path);
  // A linear fill would stand at 0.5 here. The wide bounds also admit an eased one, and still rule
  // out a stroke that has not begun or is already complete.
  EXPECT_GT(stroke->fillAmount, 0.3f);
  EXPECT_LT(stroke->fillAmount, 0.9f);
  ASSERT_GE(stroke->fillPath.size(), 2u);
  const engine::Vec2 size = stroke->sprite->PixelSize();
  // The opaque pixel nearest to a point of the path shows or not.
  auto showsNear = [&](engine::Vec2 unit) {
    // Path points run from 0 to 1 with y upwards, while pixel rows count from the top, hence 1 -
    // y. In a sprite 100 pixels high, y = 0.25 becomes row 75.
    int cx = int(unit.x * size.x), cy = int((1 - unit.y) * size.y);
    // Searches growing squares around the point, up to 4 pixels away, because a median's end may
    // fall on a transparent pixel. Finding no opaque pixel in that range counts as not showing.
    for (int r = 0; r <= 4; ++r)
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          // Keeps the search inside the sprite when the point lies near its border.
          int x = std::clamp(cx + dx, 0, int(size.x) - 1),
              y = std::clamp(cy + dy, 0, int(size.y) - 1);
          // The sprite may be one region of a larger texture, so the texture is read with the
          // region's offset added. PathFillShows takes x and y within the sprite, without that
          // offset.
          engine::Rect src = stroke->sprite->TextureRect();
          if ((stroke->sprite->Texture()->Pixel(int(src.x) + x, int(src.y) + y) >> 24) > 128)
            return stroke->PathFillShows(x, y);
        }
    return false;
  };
  EXPECT_TRUE(showsNear(stroke->fillPath.front()));
  EXPECT_FALSE(showsNear(stroke->fillPath.back()));
}

TEST_F(WritingTest, HengZheGouFillsFromItsStartInTheNamedCharactersOnly) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  // A template of "横折钩" that fills from its end, so the named characters' rule shows.
  auto hook = Facade().MyLoad<engine::Template>(u"00水果笔画库/横折钩", UserType::CurrentWord);
  ASSERT_TRUE(hook && hook->Root());
  // Changed on the loaded template, not on a copy. The 月 row, which expects origin 1, shows that
  // the fill code reads this same template.
  hook->Root()->GetComponentInChildren<engine::Image>(true)->fillOrigin = 1;
  struct Row {
    const char16_t* word;
    // 0 means that the character's own rule overrides the template's altered origin; 1 means that
    // the template's value is kept.
    int hookOrigin;
  } rows[] = {{u"地", 0}, {u"他", 0}, {u"月", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    auto asset = Facade().GetSOByWord(row.word);
    ASSERT_TRUE(asset);
    auto list = Writing().GetImageGOList(scene->studyCanvas.Get(), asset);
    // Ordering has to come before the fills: from here on, index i stands for the same stroke in
    // the images, in the names and in StrokeMedians.
    Writing().ArrangeGOListInOrder(list, asset);
    Writing().SetFillInfoForAllStrokes(list, row.word);
    auto names = Facade().GetWordStrokes(row.word);
    // Guards names[i] and StrokeMedians[i] in the loop below, which runs over the images.
    ASSERT_EQ(list.size(), names.size());
    bool sawHook = false;
    for (size_t i = 0; i < list.size(); ++i) {
      engine::Image* image = list[i].Get();
      EXPECT_EQ(image->type, engine::Image::Type::Filled);
      EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Path);
      EXPECT_EQ(image->fillPath.size(), asset->StrokeMedians[i].size());
      if (names[i] == u"横折钩") {
        sawHook = true;
        EXPECT_EQ(image->fillOrigin, row.hookOrigin);
      } else {
        EXPECT_EQ(image->fillOrigin, 0) << "the template's origin";
      }
      // The rows share one canvas, so each image is removed once checked and does not stay beside
      // the next character's strokes.
      engine::Destroy(image->gameObject());
    }
    // Without this, a character whose names lack 横折钩 would pass without the rule having been
    // tried.
    EXPECT_TRUE(sawHook);
  }
}

TEST_F(WritingTest, AStrokeNameWithoutATemplateIsLoggedAndFillsAlongItsMedian) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  // Names are joined by "-". Two names match the two strokes of 人, so the count is valid and only
  // the second name lacks a template.
  SetStrokes(u"人", u"撇-长捺");
  auto asset = Facade().GetSOByWord(u"人");
  auto list = Writing().GetImageGOList(scene->studyCanvas.Get(), asset);
  ASSERT_EQ(list.size(), 2u);
  Writing().ArrangeGOListInOrder(list, asset);
  // Cleared here so that the message checked below can only come from setting the fills.
  messages.clear();
  Writing().SetFillInfoForAllStrokes(list, u"人");
  EXPECT_TRUE(Logged("没有笔画模板：00水果笔画库/长捺"));
  engine::Image* image = list[1].Get();
  EXPECT_EQ(image->fillMethod, engine::Image::FillMethod::Path);
  EXPECT_EQ(image->fillOrigin, 0);
  EXPECT_EQ(image->fillPath.size(), asset->StrokeMedians[1].size());
}

TEST_F(WritingTest, MissingStrokeDataIsLoggedAndTheLinkReportsAtOnce) {
  // Sprites without names, names of another count, a character outside the pack.
  struct Row {
    const char* name;
    const char16_t* word;
    const char16_t* strokes;  // null: the record as it is
  } rows[] = {{"no stroke names", u"天", u""},
              {"names of another count", u"天", u"横-横-撇"},
              {"outside the pack", u"龙", nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetWord(row.word);
    FlowLineStudySceneMono* scene = Screen();
    ASSERT_TRUE(scene);
    // Null and empty differ: null leaves the record alone, while an empty text wipes the names and
    // is a case of its own. The change comes before the game is made, so the game starts from it.
    if (row.strokes) SetStrokes(row.word, row.strokes);
    messages.clear();
    Driver().UninstallAllGame();
    ASSERT_TRUE(MakeCopyWriting(scene));
    // A single step is enough, since the report must not wait for a demonstration that has no
    // strokes to show.
    Step();
    // (The match the driver makes next says it again.)
    EXPECT_TRUE(Logged("Missing sprite or stroke data for character: " + engine::ToUtf8(row.word)));
    EXPECT_EQ(Reported("GameWritingZhaoZheXie_Finish"), 1) << "the copy writing reports 12";

    messages.clear();
    Driver().UninstallAllGame();
    // No word, so currentSO is null. That is why the message expected below has nothing after its
    // colon.
    FakeMatch* match = MakeMatch(scene, u"");
    Writing().OnCall(EnumGameXXL::XXL_Init);
    Step();
    EXPECT_TRUE(Logged("Missing sprite or stroke data for character: "));
    EXPECT_EQ(Reported("GameWritingXiaoXiaoLe_Finish"), 1) << "the match reports 14";
    (void)match;
  }
}

TEST_F(WritingTest, TheCountdownOffersThreeReplaysThenTheCharacterEndsWithoutOne) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  // The count lives on the dashboard and not in the match, so it carries over although each play
  // makes a new match.
  Dashboard().xxlReplayCount = 0;
  // Chosen by the replays already used: 0 gives 重写？, 1 gives 再写？ and 2 gives 最后一次？. At 3 there is
  // no question left and the character ends.
  const char16_t* asks[] = {u"重写？", u"再写？", u"最后一次？"};
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    messages.clear();
    Driver().UninstallAllGame();
    FakeMatch* match = MakeMatch(scene, u"天");
    Writing().OnCall(EnumGameXXL::XXL_AfterTheLastFruitGroup);
    EXPECT_EQ(match->tipsGone, 1);
    EXPECT_TRUE(match->countDown->ActiveSelf());
    EXPECT_EQ(Asked(match), asks[play]);
    Step();
    match->countDown->GetComponentInChildren<engine::Button>(true)->Press();
    EXPECT_EQ(Dashboard().xxlReplayCount, play + 1);
    EXPECT_EQ(Reported("GameWritingXiaoXiaoLe"), 1) << "a replay in the lesson calls 13";
    Step();
  }
  // The fourth play: no countdown, the character ends and the count is reset.
  messages.clear();
  // The count now stands at 3 from the loop above, and this play depends on it.
  Driver().UninstallAllGame();
  FakeMatch* match = MakeMatch(scene, u"天");
  Writing().OnCall(EnumGameXXL::XXL_AfterTheLastFruitGroup);
  EXPECT_FALSE(match->countDown->ActiveSelf());
  EXPECT_TRUE(Logged("已经重写了三次，所以直接结束游戏"));
  EXPECT_EQ(Reported("GameWritingXiaoXiaoLe_Finish"), 1);
  EXPECT_EQ(Dashboard().xxlReplayCount, 0);
}

TEST_F(WritingTest, AReplayInTheReviewCallsFortyEightWithTheSameCharacter) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  Driver().UninstallAllGame();
  // The replay button picks its call by the link being played, so the link is set before the match
  // is made and the countdown starts.
  Facade().SetPlayingLink(u"写字消消乐复习");
  const std::u16string word = zuvo::HPrefs::Me().CurrentWord();
  FakeMatch* match = MakeMatch(scene, word);
  Writing().OnCall(EnumGameXXL::XXL_AfterTheLastFruitGroup);
  // Cleared after the countdown opens, so that the two reports below come from the button press
  // alone.
  messages.clear();
  match->countDown->GetComponentInChildren<engine::Button>(true)->Press();
  EXPECT_EQ(Reported("MainLine_GameWritingXXL"), 1);
  EXPECT_EQ(Reported("GameWritingXiaoXiaoLe"), 0);
  EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), word);
}

TEST_F(WritingTest, TheCountdownLastsTheWordClipAndEndsAtOnceWithoutOne) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  struct Row {
    const char* name;
    const char16_t* word;
    bool hasClip;
  } rows[] = {{"天 has its word clip", u"天", true}, {"龙 has none", u"龙", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Driver().UninstallAllGame();
    // Set to a value other than 0, so that the reset checked at the end of the row can be seen.
    Dashboard().xxlReplayCount = 1;
    SetWord(row.word);
    // The match gets no record, so the rows differ only in the current character set above; the
    // clip's length has to come from that.
    FakeMatch* match = MakeMatch(scene, u"");
    messages.clear();
    Writing().OnCall(EnumGameXXL::XXL_AfterTheLastFruitGroup);
    // Two frames are enough to tell the cases apart: with a clip the countdown is still running
    // and has not reported, without one it has already ended.
    Step(2);
    EXPECT_EQ(Reported("GameWritingXiaoXiaoLe_Finish"), row.hasClip ? 0 : 1);
    if (row.hasClip) {
      auto* ring = match->countDown->Find(u"倒计时圈")->GetComponent<engine::Image>();
      EXPECT_EQ(ring->fillMethod, engine::Image::FillMethod::Radial360);
      EXPECT_FALSE(ring->fillClockwise);
      // The ring empties as time passes, so it is already below full after two frames.
      EXPECT_LT(ring->fillAmount, 1.f);
      StepSeconds(5);
      EXPECT_EQ(Reported("GameWritingXiaoXiaoLe_Finish"), 1);
    }
    EXPECT_EQ(Dashboard().xxlReplayCount, 0) << "a countdown run out resets the count";
  }
}

TEST_F(WritingTest, OnTheStrokeTestScreenTheCopyWritingNeverReports) {
  SetWord(u"人");
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  Driver().UninstallAllGame();
  // Only the scene's name on the dashboard changes and no scene is loaded; the end of the game
  // goes by that name when it decides whether to report.
  Dashboard().SetCurrentScene(u"Z-笔画测试");
  messages.clear();
  GameWritingZhaoZheXieMono* game = MakeCopyWriting(scene);
  ASSERT_TRUE(game);
  // The board is destroyed during the wait, after which the plain pointer must not be used. The
  // Ref turns false instead, and that is what the last check reads.
  engine::Ref<GameWritingZhaoZheXieMono> held(game);
  // The two strokes of 人 end at 1 + 2 * 1.5 = 4 s, which leaves 6 s for the word clip and the
  // flight.
  StepSeconds(10);
  EXPECT_TRUE(Logged("ZZX_EndOfGame"));
  EXPECT_EQ(Reported("GameWritingZhaoZheXie_Finish"), 0);
  EXPECT_FALSE(held) << "its board is removed all the same";
}

TEST_F(WritingTest, AHandTracedStrokeFollowsItsWritingDirection) {
  using S = GameWritingZZXOnEveryStroke;
  // With the start at the origin, the constrained point equals the movement that the stroke
  // allows. Each axis is cut separately, so a drag that is half wrong keeps its valid part.
  const engine::Vec3 start{0, 0, 0};
  struct Row {
    const char16_t* name;
    engine::Vec3 pointer, constrained;
  } rows[] = {
      {u"横", {-2, 1, 0}, {0, 0, 0}},   // dragged left: nothing
      {u"横", {3, 1, 0}, {3, 0, 0}},    // right only
      {u"竖", {1, -2, 0}, {0, -2, 0}},  // down only
      {u"提", {2, 1, 0}, {2, 1, 0}},    // right and up
      {u"撇", {2, -3, 0}, {0, -3, 0}},  // dragged right: only its downward part
      {u"撇", {-1, -1, 0}, {-1, -1, 0}},
      {u"横折", {2, -1, 0}, {2, -1, 0}},  // any other: right and down
      {u"点", {-1, 1, 0}, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.name));
    engine::Vec3 c = S::ConstrainedPoint(row.name, row.pointer, start);
    EXPECT_FLOAT_EQ(c.x, row.constrained.x);
    EXPECT_FLOAT_EQ(c.y, row.constrained.y);
  }
  struct Offset {
    const char16_t* name;
    float offset;
  } offsets[] = {{u"横折折撇", 0.15f}, {u"竖折撇", 0.15f}, {u"横撇", 0.18f},
                 {u"竖提", 0.16f},     {u"竖钩", 0.16f},   {u"横", 0}};
  for (const Offset& o : offsets) EXPECT_FLOAT_EQ(S::FillOffset(o.name), o.offset);

  // The fill: offset + distance along the allowed direction / the stroke's width.
  auto* g = engine::GameObject::Create(u"横撇");
  // The stroke goes by its object's name. 横撇 has the offset 0.18 and falls under the general rule,
  // right and down.
  auto* s = g->AddComponent<S>();
  s->writeStartWordPos = {1, 1, 0};
  s->imgWidth = 4;
  // From the start (1, 1) to (3, 0) is 2 right and 1 down, both allowed. The distance is the root
  // of 5, about 2.236; divided by the width 4 and added to 0.18 it gives about 0.739.
  EXPECT_FLOAT_EQ(s->TracedFill({3, 0, 0}), 0.18f + std::sqrt(5.f) / 4);
  EXPECT_FLOAT_EQ(s->TracedFill({0, 2, 0}), 0.18f) << "left and up: only the offset";
}

TEST_F(WritingTest, AStrokeReleasedAtHalfSlidesBackAndJustAboveIsWritten) {
  FlowLineStudySceneMono* scene = Screen();
  ASSERT_TRUE(scene);
  Driver().UninstallAllGame();
  GameWritingZhaoZheXieMono* game = MakeCopyWriting(scene);
  ASSERT_TRUE(game);
  struct Row {
    float fill;
    float after;
    bool named;
  } rows[] = {{0.5f, 0.f, false}, {0.51f, 1.f, true}};
  // Strokes 2 and 3 of 天, which the demonstration reaches only at 4 s and 5.5 s.
  size_t index = 2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fill);
    // Each row takes a stroke of its own, so the one written or slid back in the first row cannot
    // affect the second.
    engine::Image* image = Writing().DragableStrokeGOList.at(index++).Get();
    auto* stroke = image->GetComponent<GameWritingZZXOnEveryStroke>();
    // Takes the place of the mouse press: the release acts on whatever stroke is set here.
    game->currentStrokeOndrag.Reset(stroke);
    image->SetFillAmount(row.fill);
    heard.clear();
    Writing().OnCall(EnumGameZZX::ZZX_OnMouseUp);
    // This window must miss the demonstration, which names strokes at 1 s and 2.5 s into the same
    // list. The two rows look at 0 to 0.6 s and at 1.4 to 2 s.
    StepSeconds(0.6);
    EXPECT_EQ(heard.size(), row.named ? 1u : 0u);
    if (!row.named) EXPECT_FLOAT_EQ(image->fillAmount, 0);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(image->fillAmount, row.after);
  }
}

TEST_F(WritingTest, TheFamilyPlaysItsThreeLinksAndFillsTheReplayCountsHandOver) {
  ASSERT_NE(GameRegistry::Current().Find(u"照着写"), nullptr);
  ASSERT_NE(GameRegistry::Current().Find(u"消消乐"), nullptr);
  ASSERT_NE(GameRegistry::Current().Find(u"写字消消乐复习"), nullptr);
  Dashboard().xxlReplayCount = 2;
  // The hook has to be set before it can be called on the next line, hence ASSERT.
  ASSERT_TRUE(FlowLineGeneral::seams().WritingCleanStatus);
  FlowLineGeneral::seams().WritingCleanStatus();
  EXPECT_EQ(Dashboard().xxlReplayCount, 0);
  const auto& sweep = FlowLineGeneral::UninstallRegistry();
  // The controller must be entered under exactly this name in the registry of things to uninstall.
  EXPECT_TRUE(std::any_of(sweep.begin(), sweep.end(),
                          [](const auto& e) { return e.first == "FlowLineGameWriting"; }));
}

}  // namespace
