// The word exit "字退场" on the app's template: the finished character's strokes drop in on the
// left and turn into the next character's on the right (jumps 0.2 s apart; strokes the next one
// lacks fade into its place 0.1 s apart; strokes it has in addition appear 0.1 s apart), the
// next character's word clip, then CurrentWordExit_Finish. Then the characters without strokes
// or without an asset, the stroke placements, the two mends (a value without "+", fewer
// placements than strokes) and the driver's own report after a lesson's last character.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "study/08WordExit/FlowLineWordExit.h"
#include "study/08WordExit/FlowLineWordExitMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

using Mono = FlowLineWordExitMono;

// Shared bench for the word exit link. It sets up a camera and a world-space canvas, makes the
// link, then samples its state once per frame. Make records the clock, Mark stores when something
// was first seen relative to it, and the tests compare differences between those times instead of
// reaching into the link's own timers.
class WordExitTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    auto* cam = engine::GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    // Half the view height is 6.21, so the view is 12.42 units tall. The canvas below, 1242 high
    // at scale 0.01, fills that height exactly and is 22.08 wide. Later checks use these numbers
    // to turn screen fractions into world positions.
    cam->AddComponent<engine::Camera>()->orthographicSize = 6.21f;
    host = Host();
    canvas = engine::GameObject::Create(u"studyCanvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({2208, 1242});
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    // The host is handed this canvas because the link and a text label that leaves the link end up
    // as its children, which two tests check.
    host->studyCanvas.Reset(canvas);
  }

  // The link as the driver makes it (no parent), after its first frame.
  Mono* Make(std::u16string value) {
    host->currentAndNextWord = std::move(value);
    host->CreateLink(u"字退场", nullptr);
    // Taken before the first frame, so that Now() counts from the making of the link and includes
    // that frame. A clock started after Step would shift each absolute time, such as the landing
    // at 0.8 s.
    start = engine.Time().TimeSeconds();
    Step();
    return FlowLineWordExit::Instance().myMono.Get();
  }
  static engine::SpriteRenderer* R(engine::GameObject* g) {
    return g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  // The (1, 0) clips started since the last call (their players removed).
  int Hops() {
    // The clip is the filter: players running some other clip, such as the word's voice, are
    // neither counted nor removed.
    auto clip = HZuvo::Me().GetAudioBySO(1, 0);
    int n = 0;
    for (engine::GameObject* g :
         engine::GameObject::FindGameObjectsWithTag(AllConst::Tag_AudioPlayer)) {
      auto* a = g->GetComponent<engine::AudioSource>();
      // Destroy takes effect later, so a player removed by an earlier call can still be found by
      // its tag. The pending check keeps it from being counted twice.
      if (a && a->Clip() == clip && !g->IsDestroyPending()) {
        ++n;
        engine::Destroy(g);
      }
    }
    return n;
  }
  double Now() { return engine.Time().TimeSeconds() - start; }
  // Steps frame by frame, calling `watch` after each, until the run ends (at most `seconds`).
  void RunToEnd(double seconds, const std::function<void()>& watch) {
    const double end = engine.Time().TimeSeconds() + seconds;
    // Ends on the link's own log line, with the time limit as a stop for a run that hangs. The
    // line must not be in the log beforehand, or the loop would finish without a single step. The
    // frame that logs the end is still passed to `watch`.
    while (engine.Time().TimeSeconds() < end && !Logged("[FlowLineWordExit] EndOfGame")) {
      Step();
      watch();
    }
  }
  // Notes the first time `key` is seen.
  void Mark(const std::string& key, bool seen) {
    // The first sighting stands; later frames where the condition still holds don't move it. A key
    // that was not seen stays absent, so the tests ask count() before they rely on a time, as
    // reading with [] would insert 0.
    if (seen && !at.count(key)) at[key] = Now();
  }
  int Reports() const { return CountLogged("Flow: CurrentWordExit_Finish"); }

  FlowLineStudySceneMono* host = nullptr;
  engine::GameObject* canvas = nullptr;
  double start = 0;
  std::map<std::string, double> at;
};

// One pair of characters in the link's "finished+next" form, with the stroke count of each side.
struct Turn {
  const char* what;
  const char16_t* value;
  size_t left, right;
};

class WordExitTurns : public WordExitTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(WordExitTurns, EachStrokeJumpsTheExtraOnesVanishOrAppearThenTheClipAndTheReport) {
  const Turn& row = GetParam();
  Mono* mono = Make(row.value);
  ASSERT_TRUE(mono);
  // A weak handle, because the parent is gone by the end of the test: it is valid while the
  // strokes are inspected and must read false after the report.
  engine::Ref<engine::GameObject> left(mono->_leftParent);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->ChildCount(), row.left);
  EXPECT_EQ(left->Child(0)->Name(), u"第1笔");
  EXPECT_EQ(R(left->Child(0))->color, HZuvo::GetColorByBg());
  // Height one frame after creation, kept to show further down that the strokes begin above the
  // top edge at 6.21.
  const float from = left->Position().y;
  int hops = 0;
  std::vector<std::shared_ptr<engine::Sprite>> rightSprites;
  RunToEnd(5, [&] {
    Mark("landed", mono->_rightParent.Get() != nullptr);
    engine::GameObject* l = mono->_leftParent.Get();
    engine::GameObject* r = mono->_rightParent.Get();
    // The pictures of the next character are noted once, when its parent first appears. A jump is
    // then recognised by the left stroke taking on the picture with the same index on the right.
    if (r && rightSprites.empty())
      for (size_t i = 0; i < r->ChildCount(); ++i) rightSprites.push_back(R(r->Child(i))->sprite);
    for (size_t i = 0; l && i < row.left; ++i) {
      engine::SpriteRenderer* s = R(l->Child(i));
      Mark("jump" + std::to_string(i), i < rightSprites.size() && s->sprite == rightSprites[i]);
      Mark("fade" + std::to_string(i), s->color.a < 1);
    }
    // Additional strokes are created under the left parent with the numbering carried on: for four
    // into six these are 第5笔 and 第6笔.
    for (size_t n = row.left + 1; l && n <= row.right; ++n)
      Mark("appear" + std::to_string(n),
           l->Find(u"第" + engine::ToUtf16(std::to_string(n)) + u"笔") != nullptr);
    // Collected each frame. Expected totals are 6 for four into six (four jumps, two appearing), 4
    // for six into four (the two fading strokes make no sound) and 4 for equal counts.
    hops += Hops();
  });
  // Dropped in from above the screen, in 0.8 s.
  EXPECT_GT(from, 6.21f);
  EXPECT_NEAR(at["landed"], 0.8, 0.05);
  // Strokes with a partner on both sides jump: four for each of the three rows.
  const size_t jumps = std::min(row.left, row.right);
  ASSERT_TRUE(at.count("jump0"));
  EXPECT_NEAR(at["jump0"], 1.2, 0.05);
  for (size_t i = 1; i < jumps; ++i)
    EXPECT_NEAR(at["jump" + std::to_string(i)] - at["jump" + std::to_string(i - 1)], 0.2, 0.02);
  // Six into four: stroke 4 starts fading 0.2 s after jump3, the same gap as between jumps, and
  // stroke 5 follows 0.1 s after stroke 4.
  for (size_t i = jumps; i < row.left; ++i) {
    EXPECT_FALSE(at.count("jump" + std::to_string(i)));
    EXPECT_NEAR(
        at["fade" + std::to_string(i)] -
            at[i == jumps ? "jump" + std::to_string(i - 1) : "fade" + std::to_string(i - 1)],
        i == jumps ? 0.2 : 0.1, 0.02);
    // Vanished into the next character's place.
    engine::GameObject* s = left->Child(i);
    EXPECT_EQ(R(s)->color.a, 0.f);
    EXPECT_NEAR(s->Position().x, mono->_rightParent->Position().x, 1e-3);
  }
  for (size_t i = 0; i < jumps; ++i) EXPECT_FALSE(at.count("fade" + std::to_string(i)));
  // Four into six: 第5笔 comes 0.2 s after jump3, and 第6笔 comes 0.1 s after 第5笔.
  for (size_t n = row.left + 1; n <= row.right; ++n) {
    const std::string before = n == row.left + 1 ? "jump" + std::to_string(row.left - 1)
                                                 : "appear" + std::to_string(n - 1);
    EXPECT_NEAR(at["appear" + std::to_string(n)] - at[before], n == row.left + 1 ? 0.2 : 0.1, 0.02);
  }
  // A hop sound for every jump and every stroke that appears.
  EXPECT_EQ(hops, static_cast<int>(std::max(row.left, row.right)) -
                      static_cast<int>(row.left > row.right ? row.left - row.right : 0));
  EXPECT_EQ(CountLogged("[FlowLineWordExit] EndOfGame"), 1);
  // The next character's word clip, then the report.
  StepSeconds(4);
  EXPECT_EQ(Reports(), 1);
  // Passes both when the flow object itself is gone and when it remains without a link.
  EXPECT_FALSE(FlowLineWordExit::HasInstance() && FlowLineWordExit::Instance().myMono);
  EXPECT_FALSE(left);
}

INSTANTIATE_TEST_SUITE_P(Turns, WordExitTurns,
                         ::testing::Values(Turn{"four into six", u"天+地", 4, 6},
                                           Turn{"six into four", u"虫+六", 6, 4},
                                           Turn{"equal counts", u"日+月", 4, 4}),
                         [](const auto& info) { return "Turn" + std::to_string(info.index); });

TEST_F(WordExitTest, StrokesStandAtTheirPlacementsTwoAndAHalfTimes) {
  Mono* mono = Make(u"天+地");
  ASSERT_TRUE(mono);
  StepSeconds(1);
  // At 1 s the drop (0.8 s) is over and the first jump (1.2 s) has not begun, so the strokes still
  // stand in their own character's layout.
  engine::GameObject* left = mono->_leftParent.Get();
  std::shared_ptr<DataWordBase> so = HZuvo::Me().GetSOByWord(u"天");
  ASSERT_EQ(left->ChildCount(), so->ConfigStrokeTran.size());
  for (size_t i = 0; i < left->ChildCount(); ++i) {
    // Measured from the parent in world units, so the parent's own place and the canvas scale drop
    // out and the 2.5 factor is what is left to compare.
    const engine::Vec3 d = left->Child(i)->Position() - left->Position();
    EXPECT_NEAR(d.x, so->ConfigStrokeTran[i].LocalPosition.x * 2.5f, 1e-4) << i;
    EXPECT_NEAR(d.y, so->ConfigStrokeTran[i].LocalPosition.y * 2.5f, 1e-4) << i;
    EXPECT_NEAR(left->Child(i)->LossyScale().x, 2.5f, 1e-4);
  }
  // The finished character on the left, the next one's place on the right, level.
  EXPECT_LT(left->Position().x, 0.f);
  EXPECT_GT(mono->_rightParent->Position().x, 0.f);
  EXPECT_NEAR(left->Position().y, mono->_rightParent->Position().y, 1e-4);
  EXPECT_FALSE(mono->_rightParent->ActiveSelf());
}

TEST_F(WordExitTest, ANextCharacterWithoutStrokesIsItsTextFadedInAfterTheStrokesVanish) {
  Mono* mono = Make(u"天+乙");
  ASSERT_TRUE(mono);
  StepSeconds(1);
  engine::Text* label = mono->noStrokesWord.Get();
  ASSERT_TRUE(label);
  EXPECT_EQ(mono->_rightParent->Name(), u"不需要处理的");
  EXPECT_EQ(label->text, u"乙");
  EXPECT_EQ(label->color.a, 0.f);
  EXPECT_EQ(label->gameObject()->Parent(), canvas);
  EXPECT_NEAR(label->gameObject()->Position().x, mono->_rightParent->Position().x, 1e-3);
  // Held weakly because the label now hangs on the canvas: destroying the link's own tree would
  // not take it along, so its removal needs a check of its own.
  engine::Ref<engine::GameObject> text(label->gameObject());
  StepSeconds(0.8);  // four strokes fade into its place, 0.1 s apart, then it fades in
  EXPECT_EQ(label->color.a, 1.f);
  EXPECT_EQ(R(mono->_leftParent->Child(3))->color.a, 0.f);
  StepSeconds(3);
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(text);  // the label left the link: the tear-down removes it too
}

TEST_F(WordExitTest, ANextValueThatIsNotChineseWritesNothing) {
  Mono* mono = Make(u"天+a");
  ASSERT_TRUE(mono);
  StepSeconds(1.8);  // the strokes have gone
  engine::Text* label = mono->noStrokesWord.Get();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, u"");
  EXPECT_EQ(label->color.a, 0.f);
  // Unlike the label of a Chinese character, this one is not moved to the canvas; it stays two
  // levels below the link.
  EXPECT_EQ(label->gameObject()->Parent()->Parent(), mono->gameObject());
  StepSeconds(2);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WordExitTest, WithoutStrokePicturesTheTextJumpsOver) {
  std::shared_ptr<DataWordBase> so = HZuvo::Me().GetSOByWord(u"天");
  // Cleared before Make, since the link looks for its pictures within the first frame. The test
  // relies on GetSOByWord handing the link this same object.
  so->PathOfWhiteStrokeAtlas.clear();
  Mono* mono = Make(u"天+地");
  ASSERT_TRUE(mono);
  EXPECT_TRUE(Logged("加载不出白笔画，直接跳过该环节"));
  EXPECT_FALSE(mono->_leftParent);
  engine::Text* label = mono->noStrokesWord.Get();
  EXPECT_EQ(label->text, u"天");
  EXPECT_EQ(mono->gameObject()->Parent(), canvas);
  StepSeconds(0.85);
  EXPECT_NEAR(label->gameObject()->LocalPosition().y, 35, 1e-3);
  EXPECT_EQ(label->text, u"天");
  StepSeconds(1.2);  // the text tween and the jump
  EXPECT_EQ(label->text, u"地");
  const engine::Vec3 p = label->gameObject()->Position();
  // Two thirds across and 0.54 up the canvas, measured from its centre: 22.08 * (2/3 - 0.5) = 3.68
  // and 12.42 * 0.04 = 0.497.
  EXPECT_NEAR(p.x, 22.08f * (2.f / 3 - 0.5f), 1e-2);
  EXPECT_NEAR(p.y, 12.42f * (0.54f - 0.5f), 1e-2);
  // About 2.05 s have passed and the end is due at 2.4 s. The next 0.4 s carry the run just over
  // it, so the pair of checks brackets the moment.
  EXPECT_FALSE(Logged("[FlowLineWordExit] EndOfGame"));
  StepSeconds(0.4);  // 0.8 + 0.6 + 1 s
  EXPECT_EQ(CountLogged("[FlowLineWordExit] EndOfGame"), 1);
  StepSeconds(3);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WordExitTest, WithoutAnAssetTheLinkEndsAtOnce) {
  Mono* mono = Make(u"乙+天");
  ASSERT_TRUE(mono);
  // The link decides this in its first frame, so the message and the end are already logged when
  // Make returns.
  EXPECT_TRUE(Logged("字退场找不到字的资源: 乙"));
  EXPECT_EQ(CountLogged("[FlowLineWordExit] EndOfGame (天)"), 1);
  EXPECT_FALSE(mono->_leftParent);
  StepSeconds(3);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WordExitTest, AValueWithoutBothCharactersEndsOnce) {
  for (const char16_t* value : {u"", u"天"}) {
    SCOPED_TRACE(engine::ToUtf8(value));
    // Both values run in one test, so the log is emptied for each; otherwise the counts of one
    // would include the first run's end and report.
    messages.clear();
    ASSERT_TRUE(Make(value));
    EXPECT_TRUE(Logged("字退场缺少下一个字"));
    StepSeconds(2);
    EXPECT_EQ(CountLogged("[FlowLineWordExit] EndOfGame ("), 1);
    EXPECT_EQ(Reports(), 1);
  }
}

TEST_F(WordExitTest, StrokesWithoutAPlacementStandAtTheOrigin) {
  std::shared_ptr<DataWordBase> so = HZuvo::Me().GetSOByWord(u"天");
  // Two placements remain for four strokes. The link must log the shortage as 2/4, still make all
  // four strokes, and carry the run through to its single report.
  so->ConfigStrokeTran.resize(2);
  Mono* mono = Make(u"天+地");
  ASSERT_TRUE(mono);
  EXPECT_TRUE(Logged("笔画位置不足: 天 2/4"));
  engine::GameObject* left = mono->_leftParent.Get();
  ASSERT_EQ(left->ChildCount(), 4u);
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(left->Child(i)->LocalPosition(), engine::Vec3{});
    EXPECT_EQ(left->Child(i)->LocalScale().x, 100.f);
  }
  StepSeconds(6);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(WordExitTest, TheDriverMakesTheLinkAndReportsItselfAfterTheLessonsLastCharacter) {
  HPrefs::Me().SetMaxWordNumByParent(2);
  HPrefs::Me().SetLearnedWordsInThisRound(u"");
  Call(EnumGeneral::CurrentWordExit);
  Step();
  ASSERT_TRUE(FlowLineWordExit::Instance().myMono);
  // The second half of the value is whatever CurrentWord holds after the call, so the test does
  // not fix which character the lesson picks next.
  EXPECT_EQ(host->currentAndNextWord, u"天+" + HPrefs::Me().CurrentWord());
  // Clears the first link away; a remaining one would make the last check of this test fail.
  FlowLineWordExit::Uninstall();

  // A round of one with 天 already learned has no next character, so the driver makes no link and
  // the report comes from the driver itself.
  HPrefs::Me().SetMaxWordNumByParent(1);
  HPrefs::Me().SetLearnedWordsInThisRound(u"天");
  HPrefs::Me().SetCurrentWord(u"天");
  messages.clear();
  Call(EnumGeneral::CurrentWordExit);
  Step();
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(FlowLineWordExit::HasInstance() && FlowLineWordExit::Instance().myMono);
}

}  // namespace
