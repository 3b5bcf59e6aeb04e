// The batch writing review on its scene "03消消乐批量查看": the scene's parts, the characters in
// list order (one outside the pack only logged), "下一个" (nothing before the first match wakes;
// the last one skipped leaves), three replays then a fresh count, the logo's new fruit colour, and
// the mended faults (an empty list and a previous scene that cannot be gone back to).
#include <string>
#include <vector>

#include "core/DashboardMono.h"
#include "engine/core/Prototype.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Text.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"
#include "study/03WriteWord/XXLReviewControllerMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using engine::GameObject;

namespace {

constexpr std::u16string_view kBatchScene = u"03消消乐批量查看";
// A scene of the pack with nothing in it but a camera: where the review goes back to.
constexpr std::u16string_view kBatchBackTo = u"B-一个相机";

class BatchWritingReviewTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    finishWritingMatches = false;
  }

  // The scene loaded as the library's writing action loads it, before its first frame.
  XXLReviewControllerMono* Enter(std::u16string_view words,
                                 std::u16string_view backTo = kBatchBackTo) {
    Facade().SetPlayingLink(XXLReviewControllerMono::kLinkName);
    Dashboard().xxlRemaningWords.assign(words);
    Dashboard().previousScene.assign(backTo);
    Dashboard().SetCurrentScene(kBatchScene);
    EXPECT_TRUE(engine.Scenes().LoadNow(kBatchScene));
    GameObject* host = engine::GameObject::FindInScenes(u"总控");
    EXPECT_TRUE(host);
    return host ? host->GetComponent<XXLReviewControllerMono>() : nullptr;
  }
  static GameWritingXiaoXiaoLeMonoNew* Match() {
    if (!FlowLineGameWriting::HasInstance()) return nullptr;
    auto* m =
        dynamic_cast<GameWritingXiaoXiaoLeMonoNew*>(FlowLineGameWriting::Instance().xxl.Get());
    return m && !m->gameObject()->IsDestroyPending() ? m : nullptr;
  }
  static void Press(std::u16string_view name) {
    GameObject* g = engine::GameObject::FindInScenes(std::u16string(name));
    ASSERT_TRUE(g) << engine::ToUtf8(name);
    g->GetComponent<engine::Button>()->onClick.Invoke();
  }
  static void Trace(const std::vector<GameObject*>& fruits) {
    for (GameObject* f : fruits) f->GetComponent<GameWritingXXLOnEveryFruitNew>()->OnPickMe();
    fruits.back()->GetComponent<GameWritingXXLOnEveryFruitNew>()->OnDropMe();
  }
  // Writes every stroke of the running match, up to its countdown (or its end after three
  // replays).
  void WriteAll() {
    engine::Ref<GameWritingXiaoXiaoLeMonoNew> game(Match());
    ASSERT_TRUE(game);
    const int strokes =
        static_cast<int>(FlowLineGameWriting::Instance().DragableStrokeGOList.size());
    for (int done = 0; game && done < strokes; ++done) {
      // A screen flies into the frame and its ring bursts before the next one opens.
      for (int i = 0; i < 600 && game && game->FruitsOfStroke(game->CurrentStroke()).empty(); ++i)
        Step();
      ASSERT_TRUE(game);
      Trace(game->FruitsOfStroke(game->CurrentStroke()));
      StepSeconds(0.5);
    }
    for (int i = 0; i < 600 && game && !(game->countDown && game->countDown->ActiveSelf()); ++i)
      Step();
  }
  // Lets the countdown run out (the character's clip).
  void RunOut() {
    engine::Ref<GameWritingXiaoXiaoLeMonoNew> game(Match());
    for (int i = 0; i < 900 && game; ++i) Step();
    EXPECT_FALSE(game) << "the match is gone";
  }
  static std::string SpriteOf(GameObject* fruit) {
    auto* r = fruit->GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->SpriteName() : "(none)";
  }
};

TEST_F(BatchWritingReviewTest, TheScenesPartsResolve) {
  XXLReviewControllerMono* review = Enter(u"天");
  ASSERT_TRUE(review);
  Step();
  ASSERT_TRUE(review->parent);
  GameObject* canvas = Driver().studySceneMono->studyCanvas.Get();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(review->parent->IsChildOf(canvas)) << "made on the link canvas";
  auto* c = canvas->GetComponent<engine::Canvas>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->renderMode, engine::Canvas::RenderMode::WorldSpace) << "drawn by the camera";
  EXPECT_NEAR(review->parent->LossyScale().x, 0.01f, 1e-4f) << "a world unit is 100 canvas units";
  auto t = engine.Assets().Load<engine::Template>(engine::ToUtf8(review->xxlPrefab));
  ASSERT_TRUE(t && t->Root());
  EXPECT_TRUE(t->Root()->GetComponent<GameWritingXiaoXiaoLeMonoNew>());
  GameWritingXiaoXiaoLeMonoNew* game = Match();
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->gameObject()->IsChildOf(review->parent.Get()));
  EXPECT_EQ(review->gameObject()->Name(), u"天") << "the object takes the character's name";
  for (const char16_t* name : {u"下一个", u"上一个"}) {
    GameObject* b = engine::GameObject::FindInScenes(name);
    ASSERT_TRUE(b) << engine::ToUtf8(name);
    EXPECT_TRUE(b->GetComponent<engine::Button>());
  }
  // The ground lies below every fruit.
  GameObject* ground = Driver().studySceneMono->ground.Get();
  ASSERT_TRUE(ground);
  for (int s = 0; s < 4; ++s)
    for (GameObject* f : game->FruitsOfStroke(s)) EXPECT_GT(f->Position().y, ground->Position().y);
  EXPECT_FALSE(game->HintPlaying());
  StepSeconds(7);
  EXPECT_FALSE(game->HintPlaying()) << "no hint timer in the review";
}

TEST_F(BatchWritingReviewTest, ThreeCharactersTheSecondWithoutFruitsOnlyLogged) {
  ASSERT_TRUE(Enter(u"天龙人"));
  Step();
  ASSERT_TRUE(Match());
  EXPECT_EQ(Match()->CurrentWord(), u"天");
  EXPECT_EQ(Match()->remainingText->text, u"龙人");
  // A wrong trace plays the hint once.
  std::vector<GameObject*> first = Match()->FruitsOfStroke(0);
  Trace({first.begin() + 1, first.end()});
  EXPECT_TRUE(Match()->HintPlaying());
  StepSeconds(1.5);
  WriteAll();
  RunOut();
  ASSERT_TRUE(Match());
  EXPECT_EQ(Match()->CurrentWord(), u"人");
  EXPECT_EQ(Match()->remainingText->text, u"");
  EXPECT_EQ(CountLogged("没有水果配置，跳过消消乐复习"), 1);
  EXPECT_TRUE(Logged("龙"));
  WriteAll();
  RunOut();
  EXPECT_EQ(LoggedAfter("[XXLReviewControllerMono] 题目["),
            (std::vector<std::u16string>{u"天", u"人"}));
  EXPECT_EQ(CountLogged("LoadScene: B-一个相机"), 1);
  EXPECT_TRUE(Dashboard().xxlRemaningWords.empty());
  EXPECT_EQ(CountLogged("Flow: "), 0) << "nothing is reported to the lesson driver";
}

TEST_F(BatchWritingReviewTest, NextDoesNothingBeforeTheFirstMatchAndLeavesAfterTheLast) {
  XXLReviewControllerMono* review = Enter(u"天人");
  ASSERT_TRUE(review);
  review->OnClickNext();
  EXPECT_FALSE(Logged("下一个"));
  Step();
  engine::Ref<GameWritingXiaoXiaoLeMonoNew> first(Match());
  ASSERT_TRUE(first);
  Press(u"上一个");
  Step();
  EXPECT_TRUE(first) << "上一个 does nothing";
  Press(u"下一个");
  ASSERT_TRUE(Match());
  EXPECT_EQ(Match()->CurrentWord(), u"人") << "skipped at once, no countdown";
  Step();
  EXPECT_FALSE(first);
  Press(u"下一个");
  EXPECT_EQ(Match(), nullptr);
  EXPECT_EQ(CountLogged("LoadScene: B-一个相机"), 1);
}

TEST_F(BatchWritingReviewTest, ThreeReplaysThenTheFourthEndsAndTheNextStartsAfresh) {
  ASSERT_TRUE(Enter(u"天人"));
  Step();
  for (int replay = 1; replay <= 3; ++replay) {
    SCOPED_TRACE(replay);
    WriteAll();
    ASSERT_TRUE(Match());
    engine::Button* again = Match()->countDown->GetComponentInChildren<engine::Button>(true);
    ASSERT_TRUE(again);
    again->onClick.Invoke();
    EXPECT_EQ(Dashboard().xxlReplayCount, replay);
    ASSERT_TRUE(Match());
    EXPECT_EQ(Match()->CurrentWord(), u"天") << "the same character again";
    Step();
  }
  WriteAll();
  EXPECT_TRUE(Logged("已经重写了三次，所以直接结束游戏"));
  ASSERT_TRUE(Match());
  EXPECT_EQ(Match()->CurrentWord(), u"人");
  EXPECT_EQ(Dashboard().xxlReplayCount, 0);
  EXPECT_EQ(CountLogged("[XXLReviewControllerMono] 题目[天]"), 4);
}

TEST_F(BatchWritingReviewTest, TheLogoChangesTheFruitOnlyInTheReviewsLink) {
  struct Row {
    std::u16string_view link;
    bool changes;
  };
  for (const Row& row : {Row{XXLReviewControllerMono::kLinkName, true}, Row{u"消消乐", false}}) {
    SCOPED_TRACE(engine::ToUtf8(row.link));
    ASSERT_TRUE(Enter(u"天"));
    Step();
    Facade().SetPlayingLink(row.link);
    ASSERT_TRUE(Match());
    GameObject* fruit = Match()->FruitsOfStroke(0).front();
    const std::string before = SpriteOf(fruit);
    Driver().studySceneMono->zuvoLogo->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(SpriteOf(fruit) != before, row.changes) << before << " -> " << SpriteOf(fruit);
    FlowLineGameWriting::Uninstall();
    Step();
  }
}

TEST_F(BatchWritingReviewTest, NowhereToGoBackToTakesTheChildHome) {
  struct Row {
    const char* name;
    std::u16string_view words, backTo;
    const char16_t* press;  // after the first frame; none for an empty list
    const char* loaded;
  };
  const Row rows[] = {
      {"an empty list", u"", kBatchBackTo, nullptr, "LoadScene: B-一个相机"},
      {"no previous scene", u"人", u"", u"下一个", "LoadSceneAsync: 01首页面"},
      {"an unknown one", u"人", u"没有这个场景", u"下一个", "LoadSceneAsync: 01首页面"},
      {"this one", u"人", kBatchScene, u"下一个", "LoadSceneAsync: 01首页面"},
      {"the back button, an unknown one", u"人", u"没有这个场景", u"返回",
       "LoadSceneAsync: 01首页面"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    ASSERT_TRUE(Enter(row.words, row.backTo));
    Step();
    if (row.press) Press(row.press);
    StepSeconds(0.5);  // the back button acts when its press animation ends
    EXPECT_EQ(CountLogged(row.loaded), 1);
    EXPECT_EQ(Logged("没有要写的字"), row.words.empty());
    EXPECT_EQ(Logged("回不去：回到首页"), row.press != nullptr);
    // The next row starts once the home page (loaded in the background) has come.
    for (int i = 0; i < 600 && engine.Scenes().ActiveSceneName() == kBatchScene; ++i) Step();
    EXPECT_EQ(Match(), nullptr);
  }
}

}  // namespace
