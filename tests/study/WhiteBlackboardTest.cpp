// The white blackboard, its rudders and flowing lines on a small board made here: a glyph, the
// spotlights, a rudder under "船舵", two line models and a character asset authored by the test
// (a prop, word animations of two parts). The glyph forms are 天's three from the content.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AllConst.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prototype.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "services/CircleHealthBar.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameBlackboardRotateRudder.h"
#include "study/02BlackBoard/GameWhiteBlackboardMono.h"
#include "study/02BlackBoard/OnEveryPoint.h"
#include "study/02BlackBoard/OnPointParent.h"
#include "study/02BlackBoard/OnRudderP.h"
#include "tests/study/StudyFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using zuvo::DataWordWhiteAndRed;
using zuvo::FlowLineBlackboard;
using zuvo::GameWhiteBlackboardMono;
using zuvo::OnPointParent;
using zuvo::OnRudderP;

// Fixture that builds a whole board in code. Asset makes the character data, Board hands it to the
// FlowLineBlackboard instance and assembles the objects around it, and Screen adds the canvas and
// road character that the line tests need. Screen has to run before Board, and a test that builds
// a second board first calls Uninstall and Step so the new one starts with its own asset.
class WhiteBlackboardTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    GameWhiteBlackboardMono::Register();
    engine::ComponentType::Register<engine::HitShape2D>("HitShape2D");
    engine::ComponentType::Register<zuvo::CircleHealthBar>("CircleHealthBar");
  }
  void TearDown() override {
    // The blackboard instance is reached through a static call and holds the asset that Board gave
    // it, so it is taken down here, ahead of the base fixture, and nothing carries over into the
    // next test.
    FlowLineBlackboard::Uninstall();
    StudyTest::TearDown();
  }

  // Parses a JSON object into a template. A parse failure is reported with its error text but does
  // not stop the test, so the template then comes back with an empty prototype.
  std::shared_ptr<engine::Template> Tpl(const nlohmann::json& object) {
    std::string error;
    auto t = std::make_shared<engine::Template>();
    t->prototype = engine::Prototype::Parse(object, "test", error);
    EXPECT_TRUE(t->prototype) << error;
    return t;
  }
  // The extra pair of braces around the type entry matters: nlohmann reads a list of string-first
  // pairs as an object, and the outer pair then makes "components" an array holding that one
  // object.
  static nlohmann::json Sprite(const char* name) {
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}}}}};
  }
  // The test's character asset: a prop at (propX, 0.8) and word animations of the parts 一 and
  // 大 (two strokes), one WordAnim entry per part unless `entries` says fewer.
  std::shared_ptr<DataWordWhiteAndRed> Asset(float propX = -5.5f, bool prop = true,
                                             int entries = 2, bool wordAni = true) {
    auto so = std::make_shared<DataWordWhiteAndRed>();
    // Leaving PropAnim empty is how a test asks for a board without a prop; popAniEndPos is filled
    // in either way.
    if (prop) so->PropAnim = Tpl(Sprite("道具"));
    so->popAniEndPos.LocalPosition = {propX, 0.8f, 0};
    if (wordAni) {
      // One stroke for 一 and two for 大, so the parts can be told apart later by counting the
      // sprite renderers in each copy.
      nlohmann::json one = Sprite("笔1"), two = Sprite("笔1"), three = Sprite("笔2");
      so->WordAni = Tpl({{"name", "字动画"},
                         {"children",
                          {{{"name", "一"}, {"children", {one}}},
                           {{"name", "大"}, {"children", {two, three}}}}}});
    }
    const char16_t* parts[] = {u"一", u"大"};
    // `entries` may be 0, 1 or 2, since `parts` holds two names. With 0 the table stays empty
    // while the template still has both parts, which is the mismatch the fallback test wants.
    for (int i = 0; i < entries; ++i) {
      zuvo::DelName d;
      d.Name = {parts[i]};
      // Each part gets its own begin place: x is 2 for the first entry and 4 for the second, so a
      // copy that flew to the wrong entry's place would show up in its x.
      d.wordAniBeginPos.LocalPosition = {2.0f * (i + 1), 2, 0};
      so->WordAnim.push_back(d);
    }
    // The same spot at which Board places the glyph, (0, 0.8).
    so->wordAniEndPos.LocalPosition = {0, 0.8f, 0};
    return so;
  }

  engine::RectTransform* LineModel(GameObject* board, const char16_t* name) {
    auto* m = GameObject::Create(name, board);
    auto* r = m->AddComponent<engine::RectTransform>();
    // The dots are the model's first child. The flow test reads Child(0) of each line to see which
    // way it moved, so nothing may be added ahead of them.
    auto* dots = GameObject::Create(u"水点", m);
    dots->AddComponent<engine::RectTransform>();
    dots->AddComponent<engine::Image>()->sprite = Picture(64, 32);
    // A model is a pattern and not a line of the board, so it stays hidden.
    m->SetActive(false);
    return r;
  }
  // A blank picture: the tests look at its size and identity and never at its pixels. 64 pixels
  // across come to 0.64 world units, as the dotted image test checks.
  static std::shared_ptr<engine::Sprite> Picture(int w, int h) {
    return engine::Sprite::Create(engine::Bitmap::Create(w, h));
  }

  // The board at the origin (glyph at (0, 0.8), wheel at (5.5, -1)), started: its first frame
  // runs the white dispatcher into the glyph part.
  GameWhiteBlackboardMono* Board(std::shared_ptr<DataWordWhiteAndRed> so) {
    // The asset has to be in place before the steps at the end of this method, because the board
    // reads it when it starts.
    FlowLineBlackboard::Instance().whiteAndRedSO = std::move(so);
    auto* b = GameObject::Create(u"黑板-白字黑板");
    GameObject::Create(u"BG", b)->AddComponent<engine::SpriteRenderer>();
    auto* focus = GameObject::Create(u"聚光背景", b)->AddComponent<engine::SpriteRenderer>();
    auto* spot = GameObject::Create(u"聚光灯", b)->AddComponent<engine::SpriteRenderer>();
    // The spotlight begins fully transparent, so the spotlight test can tell that the board itself
    // lit it.
    spot->color.a = 0;
    auto* glyphObject = GameObject::Create(u"古变今字", b);
    glyphObject->SetLocalPosition({0, 0.8f, 0});
    auto* glyph = glyphObject->AddComponent<engine::SpriteRenderer>();
    glyphObject->SetActive(false);
    auto* holder = GameObject::Create(u"船舵", b);
    holder->SetLocalPosition({5.5f, -1, 0});
    auto* base = GameObject::Create(u"底座", holder);
    auto* wheelObject = GameObject::Create(u"轮", holder);
    auto* hit = wheelObject->AddComponent<engine::HitShape2D>();
    hit->shape = engine::HitShape2D::Shape::Circle;
    hit->radius = 1;
    auto* wheel = wheelObject->AddComponent<OnRudderP>();
    wheel->parsForBottom.Reset(base);
    // The wheel's holder is hidden until the board shows it. An inactive component does not start,
    // so the wheel's start comes after the board's, which is why one step at the end would not be
    // enough.
    holder->SetActive(false);
    std::vector<GameObject*> pots;
    for (int i = 0; i < 4; ++i) pots.push_back(GameObject::Create(u"接点", b));
    auto* h = LineModel(b, u"横线模板");
    auto* v = LineModel(b, u"竖线模板");
    // The component is added before its references are set. That works because its start runs in
    // the steps below, by which time the glyph, spotlights, wheel, end points and line models are
    // wired.
    auto* mono = b->AddComponent<GameWhiteBlackboardMono>();
    mono->GBJSpr.Reset(glyph);
    mono->focusBg.Reset(focus);
    mono->focusView1.Reset(spot);
    mono->rudder.Reset(wheel);
    mono->pot1.Reset(pots[0]);
    mono->pot2.Reset(pots[1]);
    mono->pot3.Reset(pots[2]);
    mono->pot4.Reset(pots[3]);
    mono->hmodel.Reset(h);
    mono->vModel.Reset(v);
    Step(2);  // the board's start, then the wheel's
    return mono;
  }
  // A study screen for the lines: a canvas at scale 0.01 and the road character at y -3.8.
  void Screen() {
    zuvo::FlowLineStudySceneMono* scene = Host();
    auto* canvas = GameObject::Create(u"学习画布");
    canvas->AddComponent<engine::RectTransform>();
    auto* c = canvas->AddComponent<engine::Canvas>();
    c->renderMode = engine::Canvas::RenderMode::WorldSpace;
    // At this scale 100 canvas units make one world unit, which is how strip sizes and world
    // positions compare in the line tests.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    scene->studyCanvas.Reset(canvas);
    auto* character = GameObject::Create(u"角色");
    // The character's position is what the lines need for the ground height, so it can stay
    // inactive.
    character->SetActive(false);
    character->SetPosition({0, -3.8f, 0});
    scene->player.Reset(character->AddComponent<zuvo::Player>());
  }

  // (14, 3) ticks played since the last call (their players removed).
  int Ticks() {
    auto clip = zuvo::HZuvo::Me().GetAudioBySO(14, 3);
    int n = 0;
    for (GameObject* g : GameObject::FindGameObjectsWithTag(zuvo::AllConst::Tag_AudioPlayer)) {
      auto* a = g->GetComponent<engine::AudioSource>();
      // Destroy takes effect later, so a player already counted may still be found by its tag.
      // Skipping the pending ones keeps a tick from being counted twice when this is called again
      // in the same frame.
      if (a && a->Clip() == clip && !g->IsDestroyPending()) {
        ++n;
        engine::Destroy(g);
      }
    }
    return n;
  }
  // Looks for the text anywhere in the stored list, so a line written earlier in the same test
  // matches too.
  bool OpLogged(std::u16string_view line) {
    return Pref(u"本地OpList").find(line) != std::u16string::npos;
  }
};

TEST_F(WhiteBlackboardTest, SpotlightsSplitAtThreeAndAHalfUnitsAndSitOnTheGlyphWithoutAProp) {
  struct Row {
    const char* name;
    float propX;
    bool prop;
    bool two;
    Vec3 first;
  };
  const Row rows[] = {
      {"3.5 apart: one each, the prop's at 0.7", -3.5f, true, true, {-3.5f, 0.8f, 0}},
      {"3.49 apart: one half-way", -3.49f, true, false, {-1.745f, 0.8f, 0}},
      {"no prop: on the glyph", 0, false, false, {0, 0.8f, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameWhiteBlackboardMono* board = Board(Asset(row.propX, row.prop));
    ASSERT_TRUE(board->focusView1);
    const Vec3 at = board->focusView1->gameObject()->Position();
    EXPECT_NEAR(at.x, row.first.x, 1e-4);
    EXPECT_NEAR(at.y, row.first.y, 1e-4);
    // focusView2 exists just when the spotlights split, so it is read further down only under
    // row.two.
    EXPECT_EQ(static_cast<bool>(board->focusView2), row.two);
    EXPECT_FLOAT_EQ(board->focusView1->gameObject()->LocalScale().x, row.two ? 0.7f : 1.f);
    if (row.two) {
      // The second light belongs to the glyph, hence x 0, while the first one took the prop's
      // place.
      EXPECT_NEAR(board->focusView2->gameObject()->Position().x, 0, 1e-4);
      EXPECT_EQ(board->focusView2->sortingOrder, 2);
    }
    // A little over the two seconds of the fade, so rounding in the frame times cannot leave the
    // light short of full.
    StepSeconds(2.1);
    EXPECT_NEAR(board->focusView1->color.a, 1, 1e-3) << "lit in 2 s";
    // Each row needs a fresh board: the instance is uninstalled, then one frame lets the old
    // objects go before the next Board call.
    FlowLineBlackboard::Uninstall();
    Step();
  }
}

// Two clicks on the same board: the first runs forms 0, 1, 2 and leaves 2 showing, the second
// starts from there and runs back to 0. The state left by the first pass is therefore part of what
// the second one checks.
TEST_F(WhiteBlackboardTest, FramePlaybackRunsTheFormsForwardThenBackWithATickEach) {
  GameWhiteBlackboardMono* board = Board(Asset());
  ASSERT_EQ(board->GBJSprites.size(), 3u);
  board->SetGBJPos();
  EXPECT_EQ(board->ShownForm(), 0);
  // The count is thrown away here; the call clears ticks that were played while the board was
  // being set up.
  Ticks();
  for (const std::vector<int>& expected : {std::vector<int>{0, 1, 2}, std::vector<int>{2, 1, 0}}) {
    board->OnButtonClick();
    std::vector<int> shown{board->ShownForm()};
    // The first tick sounds in the click itself, before a frame has passed, so it is collected
    // here. Two more come with the form changes, which makes three.
    int frames = 0, ticks = Ticks();
    // The changes fall at frames 8 and 16. Running on to 60 shows that no further form or tick
    // follows.
    while (frames < 60) {
      Step();
      ++frames;
      ticks += Ticks();
      if (board->ShownForm() != shown.back()) {
        shown.push_back(board->ShownForm());
        // 0.13 s a form: the next one comes after 8 frames of 1/60 s.
        EXPECT_EQ(frames, 8 * (static_cast<int>(shown.size()) - 1));
      }
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ticks, 3);
  }
}

TEST_F(WhiteBlackboardTest, WordAnimationsTheirFallbacksAndTheSecondEntries) {
  // An empty table: one animation that stays where it appeared.
  GameWhiteBlackboardMono* board = Board(Asset(-5.5f, true, 0));
  // The first call ends the glyph part. The second finds it already ended and must do no more than
  // log the repeat.
  board->StopGuBianJin();
  board->StopGuBianJin();
  EXPECT_TRUE(OpLogged(u"黑板古变今重入"));
  // With an empty table there is no begin place to fly to, so after 0.7 s the single animation
  // must still be where it was made, at the glyph's height.
  board->StartCoroutine(board->CreateAndSetWordAnim());
  StepSeconds(0.7);
  ASSERT_EQ(board->_wordAnim.size(), 1u);
  EXPECT_TRUE(OpLogged(u"黑板字动画表不齐[1/0]"));
  const Vec3 appeared = board->_wordAnim[0]->LocalPosition();
  EXPECT_NEAR(appeared.y, 0.8f, 1e-4) << "on the glyph";
  // Called again while the earlier animation exists. The log line is expected without a step in
  // between, because starting a coroutine runs its body at once up to the first wait.
  board->StartCoroutine(board->CreateAndSetWordAnim());
  EXPECT_TRUE(OpLogged(u"黑板字动画重入"));
  FlowLineBlackboard::Uninstall();
  Step();

  // Two entries: each copy keeps its part's strokes and flies to its begin place.
  board = Board(Asset());
  board->StartCoroutine(board->CreateAndSetWordAnim());
  StepSeconds(1.2);
  ASSERT_EQ(board->_wordAnim.size(), 2u);
  // Passing true counts inactive renderers as well, so the stroke counts 1 and 2 hold whatever
  // each stroke's visibility is at that moment.
  EXPECT_EQ(board->_wordAnim[0]->GetComponentsInChildren<engine::SpriteRenderer>(true).size(), 1u);
  EXPECT_EQ(board->_wordAnim[1]->GetComponentsInChildren<engine::SpriteRenderer>(true).size(), 2u);
  // The second entry's begin place, 2 * (1 + 1) = 4, reached within the 1.2 s.
  EXPECT_NEAR(board->_wordAnim[1]->LocalPosition().x, 4, 1e-3);
  FlowLineBlackboard::Uninstall();
  Step();

  // No word-animation template.
  board = Board(Asset(-5.5f, true, 2, false));
  board->StartCoroutine(board->CreateAndSetWordAnim());
  Step();
  // No template means nothing to copy: the coroutine must come through with an empty list and a
  // log line.
  EXPECT_TRUE(board->_wordAnim.empty());
  EXPECT_TRUE(OpLogged(u"黑板无字动画兜底"));
}

TEST_F(WhiteBlackboardTest, ReplayShowsTheWordAnimationsAndEmptiesTheGlyph) {
  GameWhiteBlackboardMono* board = Board(Asset());
  board->StartCoroutine(board->CreateAndSetWordAnim());
  StepSeconds(1.2);
  // Hidden by hand first, since otherwise the check that the replay shows them would pass without
  // the replay doing anything.
  for (auto& a : board->_wordAnim) a->SetActive(false);
  board->HideGuBianJinAndShowWordAnim();
  for (auto& a : board->_wordAnim) EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(board->GBJSpr->sprite, nullptr);
  EXPECT_EQ(board->GBJSpr->gameObject()->Parent(), board->gameObject());
}

TEST_F(WhiteBlackboardTest, NoGlyphFormsLeaveTheGlyphEmptyAndPlaybackSilent) {
  // Set before Board, because the glyph forms are looked up by the current character when the
  // board starts.
  SetPref(u"当前字", u"我");
  GameWhiteBlackboardMono* board = Board(Asset());
  EXPECT_TRUE(board->GBJSprites.empty());
  board->SetGBJPos();
  EXPECT_EQ(board->GBJSpr->sprite, nullptr);
  Ticks();
  board->OnButtonClick();
  StepSeconds(0.5);
  EXPECT_EQ(Ticks(), 0);
  // -1 stands for no form shown, as distinct from 0, the first form.
  EXPECT_EQ(board->ShownForm(), -1);
}

TEST_F(WhiteBlackboardTest, NightTitleIsWhiteAndGetsItsColourBackWhenTheBoardGoes) {
  auto so = Asset();
  so->isNight = true;
  GameWhiteBlackboardMono* board = Board(so);
  // The title is made outside the board's hierarchy, so it is still there to be checked after the
  // board is destroyed.
  auto* label = GameObject::Create(u"标题")->AddComponent<engine::Text>();
  label->color = engine::Color::Black();
  board->_titleText.Reset(label);
  board->BeginSmartTip();
  EXPECT_EQ(label->color.r, 1) << "white at night";
  // The colour comes back as part of the board's going, which takes effect in the step that
  // follows and not in this call.
  engine::Destroy(board->gameObject());
  Step();
  EXPECT_NEAR(label->color.g, 0x4B / 255.f, 1e-3);
  EXPECT_NEAR(label->color.b, 0x2C / 255.f, 1e-3);
}

// ---- Rudders ----------------------------------------------------------------------------------

TEST_F(WhiteBlackboardTest, GlyphListAndClockwiseStepsWrap) {
  // The list runs forward and then mirrored, so n forms give 2n entries, with the last form twice
  // in a row at the turn and the first at both ends.
  EXPECT_EQ(OnRudderP::BuildGlyphList(4), (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0}));
  EXPECT_TRUE(OnRudderP::BuildGlyphList(0).empty());
  // An index moves by the given step and wraps at either end of a list of 8: 7 + 1 becomes 0, and
  // 0 - 1 becomes 7.
  EXPECT_EQ(OnRudderP::GetNextSpriteIndex(7, 1, 8), 0);
  EXPECT_EQ(OnRudderP::GetNextSpriteIndex(0, -1, 8), 7);

  GameWhiteBlackboardMono* board = Board(Asset());
  // Four forms in place of the three that were loaded. The wheel's list must be rebuilt to match,
  // because its entries are indices into these sprites.
  board->GBJSprites = {Picture(4, 4), Picture(4, 4), Picture(4, 4), Picture(4, 4)};
  OnRudderP* wheel = board->rudder.Get();
  ASSERT_TRUE(wheel);
  wheel->_jinBianGuLst = OnRudderP::BuildGlyphList(4);
  wheel->_progress = 0;
  std::vector<int> shown;
  for (int i = 0; i < 8; ++i) {
    wheel->turnClockWise();
    shown.push_back(board->ShownForm());
  }
  // Progress goes 1 to 7 and then back to 0. Entries 1 to 7 of the list are 1, 2, 3, 3, 2, 1, 0,
  // and the wrapped entry 0 is form 0 again, hence the two zeros at the end.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0}));
  EXPECT_EQ(wheel->_progress, 0) << "wrapped";
}

// Entries are positions in the list 0, 1, 2, 3, 3, 2, 1, 0. A release at 5 steps down through
// entries 4, 3, 2, 1 and 0, which are forms 3, 3, 2, 1, 0. After a touch without a turn there is
// just entry 0 left, and the wheel turns the other way.
TEST_F(WhiteBlackboardTest, ReleaseWindsTheGlyphBackOneEntryAFrameThenStops) {
  struct Row {
    const char* name;
    int progress;  // 0 means one touch (the touch steps it to 1)
    std::vector<int> forms;
    bool clockwise;
  };
  const Row rows[] = {
      {"released at 5 of 8", 5, {3, 3, 2, 1, 0}, true},
      {"one touch, no turn", 0, {0}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameWhiteBlackboardMono* board = Board(Asset());
    board->GBJSprites = {Picture(4, 4), Picture(4, 4), Picture(4, 4), Picture(4, 4)};
    OnRudderP* wheel = board->rudder.Get();
    ASSERT_TRUE(wheel);
    wheel->_jinBianGuLst = OnRudderP::BuildGlyphList(4);
    wheel->_progress = row.progress;
    // Only the touch row is picked first. Picking moves the progress on by one, which would spoil
    // the fixed starting point of the other row.
    if (row.progress == 0) {
      wheel->onPickMe();
      EXPECT_EQ(board->ShownForm(), 1) << "a touch shows the second form";
      EXPECT_FALSE(board->_myTimer) << "the hint goes at the touch";
    }
    wheel->onDropMe();
    EXPECT_TRUE(Logged("走了"));
    // The release makes its first step inside the call, so the first form and the first 4 degrees
    // are read before a frame has run.
    std::vector<int> shown{board->ShownForm()};
    const float firstTurn = wheel->gameObject()->LocalEulerAngles().z;
    EXPECT_FLOAT_EQ(firstTurn, row.clockwise ? -4.f : 4.f);
    // Starts at 1 because the release already did one frame's work. For the release at 5, four
    // steps show the remaining forms and a fifth stops the part: 6 frames for 5 forms.
    int frames = 1;
    while (!board->_guBianJinStopped_zandor_20260902 && frames < 20) {
      Step();
      ++frames;
      // In the frame that stops the glyph part no entry is shown, so that frame is counted but
      // adds no form.
      if (!board->_guBianJinStopped_zandor_20260902) shown.push_back(board->ShownForm());
    }
    EXPECT_EQ(shown, row.forms);
    EXPECT_EQ(frames, static_cast<int>(row.forms.size()) + 1) << "the stop in the frame after";
    EXPECT_FLOAT_EQ(wheel->gameObject()->LocalEulerAngles().z, 0);
    FlowLineBlackboard::Uninstall();
    Step();
  }
}

TEST_F(WhiteBlackboardTest, SecondRudderStepsEverySixFramesAtFourDegrees) {
  GameWhiteBlackboardMono* board = Board(Asset());
  auto* g = GameObject::Create(u"第二舵", board->gameObject());
  auto* wheel = g->AddComponent<zuvo::GameBlackboardRotateRudder>();
  // Three loaded forms give a list of 3 * 2 = 6 entries.
  ASSERT_EQ(wheel->_jinBianGuLst.size(), 6u);
  wheel->_currentGameProgress = 3;
  wheel->StartCoroutine(wheel->RestRudderRotation(true));
  std::vector<int> stepsAt;
  int last = 3;
  // The progress is read before the step, so frame 6 sees the result of starting the coroutine
  // plus five steps. From progress 3 the changes are seen at 6, 12 and 18, after which the part
  // stops and ends the loop.
  for (int frame = 1; frame <= 30 && !board->_guBianJinStopped_zandor_20260902; ++frame) {
    if (wheel->_currentGameProgress != last) {
      stepsAt.push_back(frame);
      last = wheel->_currentGameProgress;
    }
    Step();
  }
  EXPECT_EQ(stepsAt, (std::vector<int>{6, 12, 18}));
  EXPECT_TRUE(board->_guBianJinStopped_zandor_20260902);
}

TEST_F(WhiteBlackboardTest, TheWheelsRunningSpeedIsItsLastTurnTheShortWayAndFallsToZeroWhenStill) {
  GameWhiteBlackboardMono* board = Board(Asset());
  OnRudderP* wheel = board->rudder.Get();
  ASSERT_TRUE(wheel);
  wheel->gameObject()->SetRotationZ(360 - 358);
  // Picking and dragging at the first angle give the wheel the reference from which the next turn
  // is measured.
  wheel->OnPickMe();
  wheel->OnDragMe();
  wheel->gameObject()->SetRotationZ(360 - 4);  // 358 to 4: six degrees across 0
  // Plain subtraction of the two angles would give 354 degrees; the expected 6 shows that the turn
  // is taken the short way round.
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(wheel->runningSpeed, 6);
  StepSeconds(0.35);
  EXPECT_FLOAT_EQ(wheel->runningSpeed, 0) << "still for 0.3 s";
}

// ---- Flowing lines --------------------------------------------------------------------------

TEST_F(WhiteBlackboardTest, ADottedImageJumpsBackAfterItsPicturesLength) {
  auto* g = GameObject::Create(u"水点");
  g->AddComponent<engine::RectTransform>();
  g->AddComponent<engine::Image>()->sprite = Picture(64, 32);
  auto* dots = g->AddComponent<zuvo::OnEveryPoint>();
  Step();
  EXPECT_FLOAT_EQ(dots->_unit, 0.64f);
  // Just under the length the image must stay put, while at exactly 0.64 it is back at its start.
  // The limit itself belongs to the jump.
  g->SetPosition({0.63f, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(g->Position().x, 0.63f);
  g->SetPosition({0.64f, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(g->Position().x, 0);
}

TEST_F(WhiteBlackboardTest, LinesFlowByTheWheelsSense) {
  Screen();
  GameWhiteBlackboardMono* board = Board(Asset());
  StepSeconds(0.4);  // the backdrop's fade, then the lines
  ASSERT_EQ(board->Lines().size(), 5u);
  ASSERT_TRUE(board->_lineParent);
  OnRudderP* wheel = board->rudder.Get();
  EXPECT_EQ(wheel->allParents.size(), 5u);
  // The wheel's base ends 0.65 below the road character, at -4.45.
  EXPECT_NEAR(wheel->parsForBottom->Position().y, -3.8f - 0.65f, 1e-4);
  // Lines in order: prop, glyph and rudder down to the ground, then the two ground lines.
  struct Row {
    const char* sense;
    bool clockwise;
    float horizontal, vertical, rudder;  // the sign of each line's flow (x, y, y)
  };
  const Row rows[] = {{"clockwise", true, 1, -1, 1}, {"anticlockwise", false, -1, 1, -1}};
  wheel->onPickMe();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sense);
    (row.clockwise ? wheel->lineTurnWise : wheel->lineTurnAntiWise)();
    // Written by hand after the sense is chosen, as the wheel is not really being turned here. A
    // running speed of 2 gives the line a scroll speed of 1, checked below.
    wheel->runningSpeed = 2;
    std::vector<Vec3> before;
    // Positions are taken anew for each sense, so the second row measures its own movement and not
    // what is left from the first.
    for (auto& line : board->Lines()) before.push_back(line->gameObject()->Child(0)->Position());
    Step(2);
    const auto& lines = board->Lines();
    auto moved = [&](size_t i) {
      return lines[i]->gameObject()->Child(0)->Position() - before[i];
    };
    // Multiplying the movement by the expected sign makes one check serve both senses, and a line
    // that did not move fails as well. Clockwise, the flow runs down from prop and glyph, right
    // along the ground and up to the rudder.
    EXPECT_GT(moved(0).y * row.vertical, 0) << "prop's line";
    EXPECT_GT(moved(1).y * row.vertical, 0) << "glyph's line";
    EXPECT_GT(moved(2).y * row.rudder, 0) << "rudder's line";
    EXPECT_GT(moved(3).x * row.horizontal, 0);
    EXPECT_GT(moved(4).x * row.horizontal, 0);
    EXPECT_FLOAT_EQ(lines[0]->scrollSpeed, 1);
  }
  // Dropping the wheel stops the lines but leaves them in place; they go later, when the glyph
  // part is stopped.
  wheel->callNowOnDrop();
  for (auto& line : board->Lines()) EXPECT_FALSE(line->isRunning);
  board->StopGuBianJin();
  Step();
  EXPECT_FALSE(board->_lineParent) << "the lines go with the glyph part";
  FlowLineBlackboard::Uninstall();
  Step();

  // Without a prop its two lines are left out; the glyph's and the rudder's stay.
  board = Board(Asset(-5.5f, false));
  StepSeconds(0.4);
  EXPECT_EQ(board->Lines().size(), 3u);
  // The first end point is switched off along with the prop's lines.
  EXPECT_FALSE(board->pot1->ActiveSelf());
}

}  // namespace

namespace {

// The generated template: what the board names is there, and 天 runs into its glyph part on it.
TEST_F(WhiteBlackboardTest, TheTemplateCarriesWhatTheBoardNamesAndStartsTheGlyphPart) {
  Screen();
  auto tpl = engine.Assets().Load<engine::Template>("预制体-识字/黑板-白字黑板");
  ASSERT_TRUE(tpl && tpl->Root());
  // Given to the instance before the copy's first frame, the same order that Board keeps.
  FlowLineBlackboard::Instance().whiteAndRedSO = Asset();
  GameObject* copy = engine::Instantiate(tpl->Root());
  ASSERT_TRUE(copy);
  auto* board = copy->GetComponent<GameWhiteBlackboardMono>();
  ASSERT_TRUE(board);
  EXPECT_TRUE(copy->Find(u"BG"));
  EXPECT_TRUE(board->GBJSpr && board->focusBg && board->focusView1 && board->hmodel &&
              board->vModel && board->pot1 && board->pot4);
  ASSERT_TRUE(board->rudder);
  EXPECT_EQ(board->rudder->gameObject()->Parent(), copy->Find(u"船舵"));
  EXPECT_TRUE(board->rudder->sliderBar) << "the countdown ring";
  EXPECT_TRUE(board->rudder->parsForBottom);
  // Hidden in the template and shown by the board during the two steps below, which pins the state
  // that Board imitates by hand.
  EXPECT_FALSE(copy->Find(u"船舵")->ActiveSelf());
  Step(2);
  EXPECT_TRUE(copy->Find(u"船舵")->ActiveSelf());
  EXPECT_EQ(board->ShownForm(), 0);
  EXPECT_TRUE(board->_myTimer) << "the hint (11, 1) every 6 s";
  StepSeconds(0.4);
  EXPECT_EQ(board->Lines().size(), 5u);
  // The longer side is compared, since a strip may run across or down. More than 100 canvas units
  // is more than one world unit at the canvas scale.
  for (auto& line : board->Lines()) {
    auto* strip = line->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(strip);
    EXPECT_GT(std::max(strip->SizeDelta().x, strip->SizeDelta().y), 100) << "sized to its ends";
  }
}

}  // namespace
