// The blackboard link's controller and the red board over content of the test's own: a small
// course (河 with a radical set-up and no sentence clip, 地 with no clips at all, 日 with a
// board background), a countdown canvas built here, stand-in white and yellow boards, the real
// red board component; no scene component, so a report reaches the driver and stops there.
#include <string>
#include <vector>

#include "core/Note.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/EnumGeneral.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameRedBlackboardMono.h"
#include "study/FlowLineGeneral.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Stand-ins for the white and yellow boards: they count what the controller asks.
class FakeWhiteBoard : public BlackboardWhiteBoard {
 public:
  // One sprite for each glyph form of the character. White(0) leaves it empty, and the tests then
  // expect the controller to fly nothing.
  std::vector<std::shared_ptr<engine::Sprite>> forms;
  engine::Ref<engine::SpriteRenderer> glyph;
  // Call counters. By the tests, setPos rises once for each ShowAndPlay of the glyph frame, clicks
  // when the glyph has arrived, and hideGuBianJin when the narration is replayed.
  int setPos = 0, clicks = 0, hideGuBianJin = 0;

  void InitGame() override {}
  const std::vector<std::shared_ptr<engine::Sprite>>& GlyphForms() const override { return forms; }
  engine::SpriteRenderer* GlyphSprite() const override { return glyph.Get(); }
  void BeginSmartTip() override {}
  void DestroySmartTip() override {}
  void ShowPiYingXi() override {}
  void StopGuBianJin() override {}
  engine::Task CreateAndSetWordAnim() override { co_return; }
  void PlayAllAnimTogether() override {}
  engine::Task WordAnimMoveToEndPos() override { co_return; }
  void ShowPropAnimAndHideGBJ() override {}
  void HidePropAnimAndShowGBJ() override {}
  void SetGBJPos() override { ++setPos; }
  void OnButtonClick() override { ++clicks; }
  void HideGuBianJinAndShowWordAnim() override { ++hideGuBianJin; }
};

class FakeYellowBoard : public BlackboardYellowBoard {
 public:
  // When set, the board ends the game from inside its own set-up call.
  bool endInInit = false;
  int smartTips = 0;
  void InitWordYellow() override {
    // This re-enters the controller while its Yellow_InitGame call is still running, so the board
    // is already ended when InitWordYellow returns.
    if (endInInit) FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_EndOfGame);
  }
  void CreateSmartTip() override { ++smartTips; }
  void DestroySmartTip() override {}
  void CompleteThreeQuestion() override {}
  engine::GameObject* CurrentOption() const override { return nullptr; }
  engine::Task OptionUp() override { co_return; }
};

class BlackboardTest : public zuvotest::ContentTest {
 protected:
  // The base set-up comes first, since the files written below go into the content root it
  // provides. Component types are registered before a test creates objects that use them.
  void SetUp() override {
    ContentTest::SetUp();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    engine::AudioSystem::RegisterComponents();
    engine::RegisterRenderTypes();
    engine::Animator::Register();
    engine::TweenAnimation::Register();
    engine::ComponentType::Register<Note>("Note");
    RegisterBlackboards();
    Write("Table/正文表.txt", "河地日天");
    // 河 is listed under a radical and 地, 日 and 天 are not, so 河 is the character for the radical
    // narration tests.
    Write("Table/偏旁：汉字集合.txt", "2-1：三点水：江河\n");
    // 河 has compound words and a yellow set-up but no subtitle; the other three have a subtitle
    // and no set-up. Choosing the character therefore chooses the narration path.
    Write("跨场景的资源/Table文件多合一.json",
          R"({"type": "DataConfig", "allWordsDict": [
                ["河", {"pinYin": "hé", "zuCi": "河水、小河", "yellowCofig": "三点水+可"}],
                ["地", {"pinYin": "dì", "zuCi": "大地", "subtitle": "地上有花。"}],
                ["日", {"pinYin": "rì", "zuCi": "日出", "subtitle": "太阳。"}],
                ["天", {"pinYin": "tiān", "zuCi": "天空", "subtitle": "天上。"}]]})");
    // The word clip of 河 and the three narration parts (prefix, radical, suffix) are the only
    // clips written here. 地 has none, which the no-clip test relies on.
    Clip("00字典/h/河/河词");
    Clip("音频/偏旁配音/前缀：左边");
    Clip("音频/偏旁配音/三点水");
    Clip("音频/偏旁配音/后缀：右边");
    // The default character. Tests that need a plain subtitle or no clips switch to another one
    // before they build the canvas.
    SetCurrentWord(u"河");
  }
  // The controller is reached through a static Instance(), so it is uninstalled here, while the
  // base fixture is still up. Otherwise the next test would start with this one's boards and
  // canvas.
  void TearDown() override {
    FlowLineBlackboard::Uninstall();
    ContentTest::TearDown();
  }

  // The countdown canvas as the driver hands it over: buttons hidden, the subtitle panel, the
  // glyph frame named by its Note.
  engine::GameObject* Canvas() {
    auto* canvas = engine::GameObject::Create(u"黑板倒计时");
    // Both buttons start hidden, so seeing one active later proves that the controller showed it.
    for (const char16_t* name : {u"重播", u"退出"})
      engine::GameObject::Create(name, canvas)->SetActive(false);
    auto* panel = engine::GameObject::Create(u"讲解字幕", canvas);
    panel->SetActive(false);
    auto* base = engine::GameObject::Create(u"底图", panel);
    engine::GameObject::Create(u"字幕", base)->AddComponent<engine::Text>();
    engine::GameObject::Create(u"拼音", base)->AddComponent<engine::Text>();
    auto* frame = engine::GameObject::Create(u"古变今框", canvas);
    frame->SetActive(false);
    // ShowAndPlay renames the frame, so a search by its first name would stop working; the
    // reference in the Note does not depend on the name.
    canvas->AddComponent<Note>()->mySiblings.emplace_back(frame);
    // The hand-over sets the controller's subtitleAtCanvas, so Canvas() has to run before Child,
    // Shown or Subtitle is used.
    FlowLineGeneral::seams().BlackboardSubtitleCanvas(canvas);
    return canvas;
  }
  // The path is relative to the canvas and must exist: Shown and Subtitle use the result without a
  // null check.
  engine::GameObject* Child(std::u16string_view path) {
    return FlowLineBlackboard::Instance().subtitleAtCanvas->Find(path);
  }
  bool Shown(std::u16string_view path) { return Child(path)->ActiveSelf(); }
  // The colouring of the spoken part is written into the text itself, so two different results
  // mean that the colouring has moved on.
  std::u16string Subtitle() { return Child(u"讲解字幕/底图/字幕")->GetComponent<engine::Text>()->text; }

  FakeWhiteBoard* White(int forms) {
    auto* g = engine::GameObject::Create(u"白字黑板");
    auto* board = g->AddComponent<FakeWhiteBoard>();
    for (int i = 0; i < forms; ++i)
      board->forms.push_back(engine::Sprite::Create(engine::Bitmap::Create(4, 4)));
    auto* glyph = engine::GameObject::Create(u"GBJ", g)->AddComponent<engine::SpriteRenderer>();
    board->glyph.Reset(glyph);
    FlowLineBlackboard::Instance().whiteWord.Reset(board);
    return board;
  }
  // A mono clip whose length is given in samples: 4 seconds become 176400 samples at 44100 Hz.
  static std::shared_ptr<engine::AudioClip> Seconds(const char16_t* name, float s) {
    return engine::AudioClip::Create(name, static_cast<int>(44100 * s), 1, 44100);
  }
  int Reports(std::string_view value) {
    // The space after the value ends the match, so a longer report name that merely begins the
    // same way is not counted.
    return CountLogged("[FlowLineGeneral] Flow: " + std::string(value) + " ");
  }
  // Steps until "重播" shows; the seconds that took (at most `limit`).
  double UntilReplayShows(double limit = 6) {
    // Measured in engine time, which Step advances, not in real time. If the button stays hidden
    // the loop gives up at the limit, and the caller's comparison fails instead of hanging.
    const double start = engine.Time().TimeSeconds();
    while (!Shown(u"重播") && engine.Time().TimeSeconds() - start < limit) Step();
    return engine.Time().TimeSeconds() - start;
  }
};

TEST_F(BlackboardTest, SubtitleAndPinyinLabels) {
  struct Row {
    std::u16string in, out;
  };
  // A sentence mark inside the text is followed by a line break, "v" is replaced by one, and a
  // doubled final "。" shrinks to one. A text without a closing "。" gets it, so even an empty text
  // becomes "。".
  const Row subtitles[] = {
      {u"天很高。风很大；云在哪？鸟在飞。。", u"天很高。\n风很大；\n云在哪？\n鸟在飞。"},
      {u"一行v二行", u"一行\n二行。"},
      {u"", u"。"},
  };
  for (const Row& r : subtitles) EXPECT_EQ(FlowLineBlackboard::FormatSubtitle(r.in), r.out);
  // Two letters get a leading space and three do not; "dì" below follows the same rule through the
  // label.
  EXPECT_EQ(FlowLineBlackboard::FormatPinYin(u"mǎ"), u" mǎ");
  EXPECT_EQ(FlowLineBlackboard::FormatPinYin(u"rén"), u"rén");

  SetCurrentWord(u"地");
  Canvas();
  FlowLineBlackboard::Instance().ShowSubtitle();
  EXPECT_TRUE(Shown(u"讲解字幕"));
  EXPECT_EQ(Subtitle(), u"地上有花。");
  EXPECT_EQ(Child(u"讲解字幕/底图/拼音")->GetComponent<engine::Text>()->text, u" dì");
}

TEST_F(BlackboardTest, RadicalNarrationWaitsItsClipsAndThePauses) {
  Canvas();
  FlowLineBlackboard::Instance().OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
  // 河 has no subtitle of its own, so the line is built from its compound words "河水、小河".
  EXPECT_NE(Subtitle().find(u"小河"), std::u16string::npos);
  // The "词" clip and three parts, 0.31 s each, and the pauses between them.
  const float t = FlowLineBlackboard::Instance().narrationSeconds();
  // Four clips make 1.24 s and the pauses add 0.83 s, about 2.07 s in all. The replay button has
  // to wait for that whole time, not just for the last clip.
  EXPECT_NEAR(t, 4 * 0.31 + 0.83, 0.02);
  EXPECT_NEAR(UntilReplayShows(), t, 0.05);
  EXPECT_TRUE(Shown(u"退出"));
}

TEST_F(BlackboardTest, AMissingNarrationPartFallsBackToTheCompoundWords) {
  // SetUp has already written this clip, so it is removed before the narration is asked for. One
  // missing part is enough to drop the whole radical narration.
  std::filesystem::remove(root / "音频/偏旁配音/三点水.wav");
  Canvas();
  FlowLineBlackboard::Instance().OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
  EXPECT_TRUE(Logged("音效有空元素，字幕回到组词"));
  Step();
  EXPECT_NE(Subtitle().find(u"小河"), std::u16string::npos);
  EXPECT_EQ(Subtitle().find(u"\n"), std::u16string::npos) << "the line as it stands";
  // Just the word clip remains: the prefix and suffix are left out too, and no pauses are added.
  EXPECT_NEAR(FlowLineBlackboard::Instance().narrationSeconds(), 0.31, 0.02);
}

// Mend: with no clip at all the buttons do not wait for what the channel still holds.
TEST_F(BlackboardTest, NoClipAtAllWaitsForNothing) {
  SetCurrentWord(u"地");
  Canvas();
  // A 4 s clip is left playing. If the wait were taken from the channel and not from the
  // narration, the button would come seconds late instead of within three frames.
  Facade().PlayLouderAudioByType(Seconds(u"上一个环节", 4));
  FlowLineBlackboard::Instance().OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
  EXPECT_EQ(FlowLineBlackboard::Instance().narrationSeconds(), 0);
  EXPECT_LE(UntilReplayShows(), 3 * kFrame);
}

TEST_F(BlackboardTest, ReplayRestartsTheNarrationAndKeepsExitLive) {
  Canvas();
  // With no glyph forms nothing flies, so this board just counts the hide call made by the replay.
  FakeWhiteBoard* board = White(0);
  FlowLineBlackboard::Instance().OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
  Step();
  const std::u16string firstColour = Subtitle();
  const double t = UntilReplayShows();
  EXPECT_NE(Subtitle(), firstColour);

  // The seam takes the call as a number: 5 restarts the narration here, and 6 in the exit test
  // ends the board.
  FlowLineGeneral::seams().BlackboardOnCall(5);
  // Replay hides itself until the narration has ended again, while exit stays available
  // throughout.
  EXPECT_FALSE(Shown(u"重播"));
  EXPECT_TRUE(Shown(u"退出"));
  EXPECT_EQ(board->hideGuBianJin, 1);
  engine::AudioSource* channel = Facade().GetPlayerSubtitle();
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_LT(channel->Time(), 0.05) << "the narration starts again";
  // One frame is stepped before measuring, as in the first run, so both waits start from the same
  // point and can be compared with t.
  Step();
  EXPECT_EQ(Subtitle(), firstColour) << "the colouring starts again";
  EXPECT_NEAR(UntilReplayShows(), t, 0.05);
}

TEST_F(BlackboardTest, ExitReportsOnceForTheBoardThatExists) {
  struct Row {
    const char* board;
    const char* value;
  };
  const Row rows[] = {{"white", "GameBbWhite_Finish"},
                      {"red", "GameBbRed_Finish"},
                      {"yellow", "GameBbYellow_Finish"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.board);
    // Each row needs a fresh controller, so that the exit finds just the board this row creates.
    FlowLineBlackboard::Uninstall();
    Canvas();
    engine::Ref<engine::GameObject> board;
    if (std::string_view(row.board) == "white") {
      board.Reset(White(1)->gameObject());
    } else if (std::string_view(row.board) == "red") {
      auto* g = engine::GameObject::Create(u"红字黑板");
      // The real component is registered by hand. No frame is stepped before the exit, because its
      // first update would register it and start the teaching.
      FlowLineBlackboard::Instance().redWord.Reset(g->AddComponent<GameRedBlackboardMono>());
      board.Reset(g);
    } else {
      auto* g = engine::GameObject::Create(u"黄字黑板");
      FlowLineBlackboard::Instance().yellowWord.Reset(g->AddComponent<FakeYellowBoard>());
      board.Reset(g);
    }
    // The driver goes on past the report (no screen: it stops at the next link it cannot make).
    const int before = Reports(row.value);
    FlowLineGeneral::seams().BlackboardOnCall(6);
    // The second exit comes before a frame has passed, like a double press. It must add no second
    // report.
    FlowLineGeneral::seams().BlackboardOnCall(6);
    Step();
    EXPECT_EQ(Reports(row.value) - before, 1);
    EXPECT_FALSE(board);
  }
}

TEST_F(BlackboardTest, ABoardsEndLeavesTheCanvasToTheSweep) {
  engine::Ref<engine::GameObject> canvas(Canvas());
  engine::Ref<engine::GameObject> board(White(1)->gameObject());
  FlowLineBlackboard::Instance().White_Uninstall();
  // Destruction is checked after a frame. The board's end removes the board alone, and the canvas
  // stays until the controller is uninstalled.
  Step();
  EXPECT_FALSE(board);
  EXPECT_TRUE(canvas);
  FlowLineBlackboard::Uninstall();
  Step();
  EXPECT_FALSE(canvas);
  FlowLineBlackboard::Uninstall();  // none left: nothing to do
}

TEST_F(BlackboardTest, TheGlyphFrameTakesOneTriggerAndPlaysOnceForward) {
  Canvas();
  FakeWhiteBoard* board = White(3);
  engine::GameObject* frame = FlowLineBlackboard::Instance().GlyphFrame();
  FlowLineBlackboard::Instance().ShowAndPlay(frame);
  // Long enough for the glyph to reach its place; the evolution is started by that arrival.
  StepSeconds(1.1);
  EXPECT_EQ(board->clicks, 1) << "the evolution plays once when the glyph has arrived";
  // Showing the frame again must not pile things up: the name gets its suffix once and the frame
  // keeps a single trigger. The position is set anew each time, hence a count of 2.
  FlowLineBlackboard::Instance().ShowAndPlay(frame);
  EXPECT_EQ(frame->Name(), u"古变今框_GBJ");
  EXPECT_EQ(frame->GetComponent<engine::EventTrigger>()->triggers.size(), 1u);
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_EQ(board->glyph->gameObject()->Parent(), frame);
  EXPECT_EQ(board->setPos, 2);
}

// Mend: a character without glyph forms flies nothing; the buttons still come.
TEST_F(BlackboardTest, NoGlyphFormsLeaveTheFrameHidden) {
  Canvas();
  FakeWhiteBoard* board = White(0);
  // Starts the countdown without any narration, so the buttons should be there within the 1.1 s
  // below.
  FlowLineBlackboard::Instance().OnCall(EnumBB_Common::CountDownAndShowBtnReplay);
  StepSeconds(1.1);
  EXPECT_FALSE(FlowLineBlackboard::Instance().GlyphFrame()->ActiveSelf());
  EXPECT_EQ(board->setPos, 0);
  EXPECT_EQ(board->clicks, 0);
  EXPECT_TRUE(Shown(u"重播"));
  EXPECT_TRUE(Shown(u"退出"));
}

TEST_F(BlackboardTest, TheBackgroundTakesItsFirstTwoSprites) {
  SetCurrentWord(u"日");
  // With 0 sprites BG keeps its plain one; with 1 it takes that sprite; with 2 a child "BG2" takes
  // the second. With 3 the result is the same as with 2.
  for (int n = 0; n <= 3; ++n) {
    SCOPED_TRACE(n);
    auto* g = engine::GameObject::Create(u"板");
    auto* bg = engine::GameObject::Create(u"BG", g)->AddComponent<engine::SpriteRenderer>();
    auto plain = engine::Sprite::Create(engine::Bitmap::Create(2, 2));
    bg->sprite = plain;
    // BG2 must be drawn just above BG, so an order of 4 here gives 5 there.
    bg->sortingOrder = 4;
    auto so = std::make_shared<DataWordWhiteAndRed>();
    for (int i = 0; i < n; ++i)
      so->BlackboardBG.push_back(engine::Sprite::Create(engine::Bitmap::Create(2, 2)));
    so->blackBoardBGPos.LocalPosition = {1, 2, 0};
    FlowLineBlackboard::Instance().whiteAndRedSO = so;
    FlowLineBlackboard::Instance().CreateBg(g);
    EXPECT_EQ(bg->sprite, n ? so->BlackboardBG[0] : plain);
    auto* second = bg->gameObject()->Find(u"BG2");
    ASSERT_EQ(second != nullptr, n >= 2);
    if (second) {
      auto* r = second->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(r->sprite, so->BlackboardBG[1]);
      EXPECT_EQ(r->sortingOrder, 5);
      EXPECT_EQ(second->Position(), (engine::Vec3{1, 2, 0}));
      EXPECT_EQ(second->ChildCount(), 0u);
    }
    engine::DestroyImmediate(g);
  }
}

// Mend: a yellow board that ends inside its set-up starts no hint afterwards.
TEST_F(BlackboardTest, AYellowBoardEndedInItsSetUpRunsNothingMore) {
  Canvas();
  auto* g = engine::GameObject::Create(u"黄字黑板");
  auto* board = g->AddComponent<FakeYellowBoard>();
  board->endInInit = true;
  FlowLineBlackboard::Instance().yellowWord.Reset(board);
  // InitWordYellow ends the board inside this call. The controller has to notice that on return,
  // or it would go on to create the hint for a finished board.
  FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_InitGame);
  EXPECT_EQ(board->smartTips, 0);
  EXPECT_EQ(Reports("GameBbYellow_Finish"), 1);
}

class RedBoardTest : public BlackboardTest {
 protected:
  // The red board as its template holds it: "BG" and the 3D text "WordRed" at (0, 0.6).
  GameRedBlackboardMono* Red(bool night, engine::Vec3 end) {
    auto so = std::make_shared<DataWordWhiteAndRed>();
    so->isNight = night;
    // The place and scale the text moves to. An end at zero counts as none given: the text then
    // stays where it is and the scale of 2 is not applied either.
    so->wordAniEndPos.LocalPosition = end;
    so->wordAniEndPos.LocalScale = {2, 2, 1};
    // The data is handed over before the board exists, so it is there when the board's first
    // update starts the teaching.
    FlowLineGeneral::seams().BlackboardWhiteAndRed(so);
    auto* g = engine::GameObject::Create(u"红字黑板");
    engine::GameObject::Create(u"BG", g)->AddComponent<engine::SpriteRenderer>();
    auto* word = engine::GameObject::Create(u"WordRed", g);
    word->SetLocalPosition({0, 0.6f, 0});
    word->AddComponent<engine::TextMesh>()->color = {1, 0, 0, 1};
    // Added last, when the background and the text it works on are already children of the object.
    return g->AddComponent<GameRedBlackboardMono>();
  }
};

TEST_F(RedBoardTest, TheSubtitleStartsHalfWayThroughTheTextsMove) {
  SetCurrentWord(u"地");
  Canvas();
  GameRedBlackboardMono* board = Red(false, {3, 1, 0});
  Step();  // the first update registers and starts the teaching
  EXPECT_EQ(FlowLineBlackboard::Instance().redWord.Get(), board);
  engine::GameObject* word = board->gameObject()->Find(u"地");
  ASSERT_NE(word, nullptr) << "the text object takes the character's name";
  EXPECT_EQ(word->GetComponent<engine::TextMesh>()->text, u"地");
  // The subtitle is still hidden at about 0.45 s and shown at about 0.55 s, which places its start
  // near 0.5 s of a move that has ended by 1.15 s.
  StepSeconds(0.45);
  EXPECT_FALSE(Shown(u"讲解字幕"));
  StepSeconds(0.1);
  EXPECT_TRUE(Shown(u"讲解字幕"));
  EXPECT_GT(word->LocalPosition().x, 0.5f);
  EXPECT_LT(word->LocalPosition().x, 2.9f) << "still moving";
  StepSeconds(0.6);
  EXPECT_NEAR(word->LocalPosition().x, 3, 1e-3);
  EXPECT_NEAR(word->LocalScale().x, 2, 1e-3);
}

TEST_F(RedBoardTest, AZeroEndKeepsTheTemplatePlace) {
  SetCurrentWord(u"地");
  Canvas();
  GameRedBlackboardMono* board = Red(false, {0, 0, 0});
  // Longer than the move in the test above, so a text that was going to move would have arrived by
  // now.
  StepSeconds(1.2);
  engine::GameObject* word = board->gameObject()->Find(u"地");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->LocalPosition(), (engine::Vec3{0, 0.6f, 0}));
  EXPECT_EQ(word->LocalScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(word->GetComponent<engine::TextMesh>()->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(RedBoardTest, ANightBoardDrawsWhiteAndGivesTheTitleItsInkBack) {
  SetCurrentWord(u"地");
  Canvas();
  GameRedBlackboardMono* board = Red(true, {3, 1, 0});
  auto* title = engine::GameObject::Create(u"打印环节名称")->AddComponent<engine::Text>();
  // Set before the first frame, so the board has its title from the start of the teaching.
  board->_titleText.Reset(title);
  StepSeconds(0.2);
  EXPECT_EQ(board->gameObject()->Find(u"地")->GetComponent<engine::TextMesh>()->color,
            engine::Color::White());
  // Turned white by hand, so the colour checked below can only come from the uninstall: red 0,
  // green 75/255 and blue 44/255.
  title->color = engine::Color::White();
  FlowLineBlackboard::Instance().Red_Uninstall();
  EXPECT_NEAR(title->color.g, 0x4B / 255.0f, 1e-4);
  EXPECT_NEAR(title->color.b, 0x2C / 255.0f, 1e-4);
  EXPECT_EQ(title->color.r, 0);
}

TEST_F(RedBoardTest, SceneLoopsTakeTheFramesOfTheirPrefix) {
  // A sheet "图集/黑板-地" with the cloud's four frames and a bird's.
  Picture("图集/黑板-地", 40, 8);
  // The bird's frame lies between the cloud's, so frames have to be gathered by name and not by
  // their neighbours in the sheet.
  Write("图集/黑板-地.sheet.json", R"({"image": "黑板-地.png", "sprites": [
      {"name": "云-0", "rect": [0, 0, 8, 8]}, {"name": "云-1", "rect": [8, 0, 8, 8]},
      {"name": "鸟-0", "rect": [16, 0, 8, 8]}, {"name": "云-2", "rect": [24, 0, 8, 8]},
      {"name": "云-3", "rect": [32, 0, 8, 8]}, {"name": "星", "rect": [0, 0, 4, 4]}]})");
  auto sheet = Facade().GetAllSpritesByName_MaybeNull(u"图集/黑板-地", u"");
  ASSERT_TRUE(sheet && sheet->size() == 6u);
  // Gives a null pointer for an unknown name, and the calls below dereference it, so they must use
  // names from the sheet.
  auto named = [&](std::string_view n) {
    for (auto& s : *sheet)
      if (s->SpriteName() == n) return s;
    return std::shared_ptr<engine::Sprite>();
  };
  // The part up to the hyphen picks the set: "云-3" gives "云-" and finds four frames, starting at
  // frame 0 whichever one was passed in.
  auto frames = PlaySenceAni::FrameSetOf(*named("云-3"));
  ASSERT_EQ(frames.size(), 4u);
  for (auto& f : frames) EXPECT_TRUE(f->SpriteName().starts_with("云-"));
  EXPECT_EQ(PlaySenceAni::FrameSetOf(*named("鸟-0")).size(), 1u);
  EXPECT_EQ(PlaySenceAni::FrameSetOf(*named("星")).size(), 1u) << "no hyphen: the whole name";

  // A loop shows frame 0, 1, ... one every `speed` seconds, and goes round.
  auto* g = engine::GameObject::Create(u"云");
  auto* r = g->AddComponent<engine::SpriteRenderer>();
  // Starts on the last frame, so seeing frame 0 after one step shows that the loop begins at its
  // first frame and not at the sprite it holds.
  r->sprite = named("云-3");
  auto* loop = g->AddComponent<PlaySenceAni>();
  loop->speed = 0.5f;
  Step();
  EXPECT_EQ(r->sprite, frames[0]);
  StepSeconds(0.5);
  EXPECT_EQ(r->sprite, frames[1]);
  // Three more changes of 0.5 s go from frame 1 to 2, 3 and back to 0; a full round of four frames
  // takes 2 s.
  StepSeconds(1.5);
  EXPECT_EQ(r->sprite, frames[0]) << "after the last frame it starts again";
}

}  // namespace
