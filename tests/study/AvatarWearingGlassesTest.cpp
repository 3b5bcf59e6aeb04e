// The glasses show "动物眼镜秀" after the lesson and its daily twin "换装眼镜-开场复习" in the
// review scene: questions and options, the drawn pictures (a short set repeats), taps and their
// markers, the glasses' flight and bounce, the next question after the word clip, the twin's
// first-try rule, the end and the driver's sweep.
#include <set>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"
#include "study/13AvatarWearingGlasses/AvatarWearingGlassesRegistration.h"
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesOnOpenningReviewMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using GlassesGame = FlowLineAvatarWearingGlassesMono;
using GlassesTwin = FlowLineAvatarWearingGlassesOnOpenningReviewMono;

namespace {

// Fixture for both glasses games. It starts the review scene on given words, finds the running
// game on the study canvas and reads its state from object names, marks and log lines. The twin
// derives from the after-lesson game, so the helpers serve both.
class AvatarWearingGlassesTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    // Both registrations must precede the scene's load in Start; the flight test later looks for a
    // UIShiny on a flown copy.
    engine::ComponentType::Register<engine::UIShiny>("UIShiny");
    RegisterAvatarWearingGlasses();
  }
  // The review scene with the after-lesson game (or the twin, entered from the library) on
  // `words`.
  GlassesGame* Start(std::u16string_view words, bool daily = false) {
    // A fixed seed makes the drawn options and pictures the same in each run. The words and the
    // starting link are set before the scene is loaded, because the scene starts its game from
    // them.
    engine::Random::Seed(7);
    Dashboard().SetReviewWords(words);
    if (daily) {
      HPrefs::Me().SetDailyReviewLevelName(u"换装眼镜-开场复习");
      Facade().SetPlayingLink(u"点击进入的南瓜灯游戏");
      Facade().SetStartingLinkForStudyScene(EnumGeneral::Click_GameLamp);
    } else {
      Facade().SetStartingLinkForStudyScene(EnumGeneral::Mainline_AvatarWearingGlasses);
    }
    EXPECT_TRUE(Load(u"03小猫场景"));
    Step();
    GlassesGame* game = Live();
    EXPECT_TRUE(game) << "the game started";
    return game;
  }
  // Looks only at the canvas's direct children and passes over one that is waiting to be
  // destroyed, so a game that has just ended counts as gone. Returns null when there is no scene,
  // canvas or game.
  GlassesGame* Live() {
    FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i) {
      engine::GameObject* c = canvas->Child(i);
      if (c->IsDestroyPending()) continue;
      if (auto* g = c->GetComponent<GlassesGame>()) return g;
    }
    return nullptr;
  }
  // An option is the text inside its button, so the tappable object is the parent of the text's
  // object.
  static engine::GameObject* Button(GlassesGame* g, size_t i) {
    return g->options[i]->gameObject()->Parent();
  }
  // The question being asked is the first character of the words still left.
  static std::u16string Answer(GlassesGame* g) { return g->_reviewWords.substr(0, 1); }
  // Gives -1 when no option shows the answer. Callers use the result as an index directly, so they
  // call it only while a question is up.
  static int RightIndex(GlassesGame* g) {
    for (size_t i = 0; i < g->options.size(); ++i)
      if (g->options[i]->text == Answer(g)) return static_cast<int>(i);
    return -1;
  }
  // Skips options already tapped, known by "_clicked" in the button's name, and also the index
  // `skip`. With 天 right at 0 and skip = 1, it gives 2.
  static int WrongIndex(GlassesGame* g, int skip = -1) {
    for (size_t i = 0; i < g->options.size(); ++i)
      if (g->options[i]->text != Answer(g) && static_cast<int>(i) != skip &&
          Button(g, i)->Name().find(u"_clicked") == std::u16string::npos)
        return static_cast<int>(i);
    return -1;
  }
  // Child 0 of an option is the tick and child 1 the cross.
  static bool Mark(GlassesGame* g, size_t i, size_t which) {
    return g->options[i]->gameObject()->Child(which)->ActiveSelf();
  }
  // A pair counts as used once its object's name carries "_choosed"; the game keeps that state in
  // the name.
  static int UsedGlasses(GlassesGame* g) {
    int n = 0;
    for (auto& image : g->glasses)
      n += image->gameObject()->Name().find(u"_choosed") != std::u16string::npos;
    return n;
  }
  // The characters asked, in order (the question lines).
  std::u16string Asked() const {
    std::u16string out;
    // The marker "] 题目[" is 9 bytes in UTF-8: 2 for the bracket and space, 6 for the two
    // characters and 1 for the last bracket. The 3 bytes after it are one Chinese character.
    for (const auto& m : messages)
      if (size_t at = m.text.find("] 题目[");
          at != std::string::npos && m.text.find("AvatarWearingGlasses") != std::string::npos)
        out += engine::ToUtf16(m.text.substr(at + 9, 3));
    return out;
  }
  // Counts the messages that contain the text, not its occurrences, so a message holding it twice
  // counts once.
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& m : messages) n += m.text.find(part) != std::string::npos;
    return n;
  }
  // A right tap and the steps until the next question (or the end).
  void AnswerRight(GlassesGame* g) {
    // The number of questions before the tap is the mark to wait against; one more question line
    // means that the next has begun.
    const size_t asked = Asked().size();
    g->OnClickOption(Button(g, RightIndex(g)));
    // Stops at the next question, at the end of the game or after 600 steps, so a stuck game fails
    // a later check instead of hanging. Live() is only compared with g, which may be gone by then.
    for (int i = 0; i < 600 && Live() == g && Asked().size() == asked; ++i) Step();
  }
  // A word without a clip counts as 0 s, so timings built on this still work out.
  static float WordClip(std::u16string_view word) {
    auto clip = HZuvo::Me().GetAudioByType(word, u"词", UserType::CurrentWord);
    return clip ? clip->Length() : 0.f;
  }
};

TEST_F(AvatarWearingGlassesTest, EachCharacterOnceThenTheGameEndsAndReports) {
  // A character twice in the list is asked once; the dashboard's list stays as it was.
  GlassesGame* g = Start(u"天地天人");
  ASSERT_TRUE(g);
  // At most three answers, one for each distinct character. Live() is asked first because g must
  // not be touched after the game has ended.
  for (int i = 0; i < 3 && Live(); ++i) AnswerRight(g);
  EXPECT_EQ(Asked(), u"天地人");
  EXPECT_EQ(Dashboard().reviewWords(), u"天地天人");
  EXPECT_FALSE(Live());
  const auto flows = Flows();
  // The finish is reported exactly once, and the next check shows that the link after it, the gift
  // box, is called too.
  EXPECT_EQ(std::count(flows.begin(), flows.end(), "Mainline_AvatarWearingGlasses_Finish"), 1);
  EXPECT_NE(std::find(flows.begin(), flows.end(), "Mainline_GiftBox"), flows.end());
}

TEST_F(AvatarWearingGlassesTest, AQuestionShowsThePinyinThreeOptionsAndThreeDistinctPictures) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    // Taken before the answer, because answering moves the list on to the next character.
    const std::u16string word = Answer(g);
    EXPECT_EQ(g->gameObject()->Name(), word);
    EXPECT_EQ(g->currentPinyinText->text, Facade().GetPinYinByWord(word));
    // Sets drop duplicates, so a size of 3 below proves that the three texts, animals or glasses
    // all differ.
    std::set<std::u16string> shown, animals, pairs;
    for (size_t i = 0; i < 3; ++i) {
      shown.insert(g->options[i]->text);
      EXPECT_EQ(g->options[i]->gameObject()->Name(), g->options[i]->text);
      EXPECT_EQ(Button(g, i)->Name(), g->options[i]->text) << "no _clicked left";
      EXPECT_FALSE(Mark(g, i, 0));
      EXPECT_FALSE(Mark(g, i, 1));
      animals.insert(g->avatars[i]->gameObject()->Name());
      pairs.insert(g->glasses[i]->gameObject()->Name());
      EXPECT_TRUE(g->glasses[i]->gameObject()->ActiveSelf());
      EXPECT_EQ(engine::ToUtf16(g->glasses[i]->sprite->SpriteName()),
                g->glasses[i]->gameObject()->Name());
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown.count(word));
    EXPECT_EQ(animals.size(), 3u);
    EXPECT_EQ(pairs.size(), 3u);
    EXPECT_TRUE(g->_glassClones.empty()) << "the last question's copies are gone";
    // Also moves the loop to its next question. After the third round the game is over and g is
    // not used again.
    AnswerRight(g);
  }
}

TEST_F(AvatarWearingGlassesTest, TapsUseTheNextGlassesAndMarkTheirOption) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  // Both indices are found before any tap, since WrongIndex leaves out options once they are
  // tapped.
  const int wrong = WrongIndex(g), right = RightIndex(g);
  struct Case {
    const char* what;
    int option;
    int used;  // glasses images used after it
    bool rightMark;
    bool wrongMark;
    bool newCopies;  // a new set of three copies flew
  };
  // With `wrong` skipped, this is the third option, the one left over beside the right answer.
  const int other = WrongIndex(g, wrong);
  const Case cases[] = {
      {"a wrong tap: its cross, the first glasses", wrong, 1, false, true, true},
      {"the same option again: nothing", wrong, 1, false, true, false},
      {"the right one: its tick, the second glasses", right, 2, true, false, true},
      {"after the right one: a mark and a sound, no glasses on", other, 3, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps the earlier copies to compare with: a different first copy means that a new set flew,
    // the same one that the tap launched nothing.
    const auto before = g->_glassClones;
    g->OnClickOption(Button(g, c.option));
    EXPECT_EQ(UsedGlasses(g), c.used);
    EXPECT_EQ(Mark(g, c.option, 0), c.rightMark);
    EXPECT_EQ(Mark(g, c.option, 1), c.wrongMark);
    ASSERT_EQ(g->_glassClones.size(), 3u);
    const bool fresh = before.empty() || before[0].Get() != g->_glassClones[0].Get();
    EXPECT_EQ(fresh, c.newCopies);
    Step();
  }
  EXPECT_NE(g->gameObject()->Name().find(u"_correct"), std::u16string::npos);
  // Two of the four taps log a miss, the first and the last. The repeated tap on the same option
  // logs nothing, and so it is not a third.
  EXPECT_EQ(Count("答错["), 2);
  EXPECT_EQ(Count("答对["), 1);
}

TEST_F(AvatarWearingGlassesTest, ATapFindingEveryGlassesUsedDoesNothing) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  // Uses the same name marker the game goes by, so the tap finds no free pair and stops before it
  // marks, flies or accepts an answer.
  for (auto& image : g->glasses)
    image->gameObject()->SetName(image->gameObject()->Name() + u"_choosed");
  const int right = RightIndex(g);
  g->OnClickOption(Button(g, right));
  EXPECT_FALSE(Mark(g, right, 0));
  EXPECT_TRUE(g->_glassClones.empty());
  EXPECT_EQ(g->gameObject()->Name().find(u"_correct"), std::u16string::npos);
}

TEST_F(AvatarWearingGlassesTest, CopiesFlyToTheOptionsBounceAndTheNextQuestionFollowsTheWordClip) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  const float clip = WordClip(u"天");
  g->OnClickOption(Button(g, RightIndex(g)));
  ASSERT_EQ(g->_glassClones.size(), 3u);
  EXPECT_FALSE(g->glasses[0]->gameObject()->ActiveSelf()) << "the chosen pair is hidden";
  // Copy j lands on button j after 0.1 j + 0.35 s; then up 20 and back (0.15 s each way).
  StepSeconds(GlassesGame::kFlight + 2 * GlassesGame::kFlightStep + 0.02);
  for (size_t j = 0; j < 3; ++j) {
    engine::GameObject* copy = g->_glassClones[j].Get();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->ActiveSelf());
    const engine::Vec3 at = Button(g, j)->Position(), now = copy->Position();
    // Only copy 0 is asked about its shine, and only copy 2 about its place, because it landed
    // 0.02 s ago and its height can be bounded.
    if (j == 0) {
      auto* shine = copy->GetComponent<engine::UIShiny>();
      ASSERT_TRUE(shine);
      EXPECT_TRUE(shine->IsPlaying()) << "its shine plays once it has landed";
    }
    if (j == 2) {
      EXPECT_NEAR(now.x, at.x, 1e-3);
      // Just landed, on its way up: at most 20 canvas units (0.2 world units) above.
      EXPECT_GE(now.y, at.y - 1e-3);
      // The bounce is given in canvas units and positions are in world units, a hundredth of that:
      // 20 becomes 0.2.
      EXPECT_LE(now.y, at.y + GlassesGame::kBounceHeight * 0.01f + 1e-3);
    }
  }
  // The next question: the word clip + 0.2 s after copy 0's bounce.
  const double next =
      GlassesGame::kFlight + 2 * GlassesGame::kBounceTime + clip + GlassesGame::kNextGap;
  const double done = GlassesGame::kFlight + 2 * GlassesGame::kFlightStep + 0.02;
  // Takes off the 0.57 s already stepped and stops 0.05 s short of the change. The 0.1 s below
  // then ends 0.05 s past it, so the moment is caught from both sides.
  StepSeconds(next - done - 0.05);
  EXPECT_EQ(Asked(), u"天") << "still the first question";
  StepSeconds(0.1);
  EXPECT_EQ(Asked(), u"天地");
  EXPECT_TRUE(g->_glassClones.empty());
}

TEST_F(AvatarWearingGlassesTest, TheTwinAsksAMissedCharacterAgainUntilRightAtTheFirstTry) {
  auto* g = static_cast<GlassesTwin*>(Start(u"天地", true));
  ASSERT_TRUE(g);
  // The cast above is unchecked; this is the line that proves the twin was started and not its
  // base.
  ASSERT_TRUE(dynamic_cast<GlassesTwin*>(g));
  EXPECT_EQ(g->showTryTimesText->text, u"");
  // Counts the characters not yet answered right at the first try. A miss leaves it as it is, and
  // it goes down only when a character is done.
  EXPECT_EQ(g->leftCountText->text, u"2");
  // The miss comes first, so the right tap that follows ends the question without finishing the
  // character.
  g->OnClickOption(Button(g, WrongIndex(g)));
  AnswerRight(g);
  // 天 again, labelled, and the count not down.
  EXPECT_EQ(Asked(), u"天天");
  EXPECT_EQ(g->showTryTimesText->text, u"易错字第2次");
  EXPECT_EQ(g->leftCountText->text, u"2");
  AnswerRight(g);
  EXPECT_EQ(Asked(), u"天天地");
  EXPECT_EQ(g->showTryTimesText->text, u"");
  EXPECT_EQ(g->leftCountText->text, u"1");
  AnswerRight(g);
  EXPECT_FALSE(Live());
  const auto flows = Flows();
  EXPECT_NE(std::find(flows.begin(), flows.end(), "PumpkinLamp_Finish"), flows.end());
}

TEST_F(AvatarWearingGlassesTest, TheTwinDropsTapsAfterTheRightAnswer) {
  auto* g = static_cast<GlassesTwin*>(Start(u"天地", true));
  ASSERT_TRUE(g);
  g->OnClickOption(Button(g, RightIndex(g)));
  const int other = WrongIndex(g);
  g->OnClickOption(Button(g, other));
  EXPECT_FALSE(Mark(g, other, 1)) << "no mark";
  EXPECT_EQ(UsedGlasses(g), 1) << "no glasses used";
  // Still true after the late tap, so 天 counts as right at the first try and is not asked again.
  EXPECT_TRUE(g->_isFirstTime) << "not a miss";
  EXPECT_EQ(Count("答错["), 0);
}

TEST_F(AvatarWearingGlassesTest, AShortPictureSetIsLoggedAndItsPicturesRepeat) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  const auto all = g->avatarStandbySprites;
  ASSERT_GE(all.size(), 3u);
  // Three pictures are always drawn from a set that has any: one picture gives it three times, two
  // give a repeat. An empty set gives an empty result, not three nulls.
  for (size_t n : {0u, 1u, 2u}) {
    SCOPED_TRACE(n);
    const auto set = std::vector<std::shared_ptr<engine::Sprite>>(all.begin(), all.begin() + n);
    const auto drawn = GlassesGame::RandomSprites(set);
    EXPECT_EQ(drawn.size(), n ? 3u : 0u);
    for (const auto& s : drawn) EXPECT_NE(std::find(set.begin(), set.end(), s), set.end());
  }
  // Leaves two animals, then starts a question by hand. The shortage must be logged once, with the
  // count found, and each avatar must still get a picture.
  g->avatarStandbySprites.resize(2);
  g->_reviewWords = u"地人";
  g->InitNextOne();
  EXPECT_EQ(Count("图片不足三张[动物=2]"), 1);
  for (auto& a : g->avatars) EXPECT_TRUE(a->sprite);
}

TEST_F(AvatarWearingGlassesTest, NoCharactersLeftEndsAtOnce) {
  GlassesGame* g = Start(u"天");
  ASSERT_TRUE(g);
  // A lone space is not a character to ask, so it counts as an empty list and the game ends
  // instead of showing a blank question.
  g->_reviewWords = u" ";
  g->InitNextOne();
  Step();
  EXPECT_FALSE(Live());
  const auto flows = Flows();
  EXPECT_EQ(std::count(flows.begin(), flows.end(), "Mainline_AvatarWearingGlasses_Finish"), 1);
}

TEST_F(AvatarWearingGlassesTest, TheSweepMidFlightEndsEverythingWithoutAReport) {
  GlassesGame* g = Start(u"天地人");
  ASSERT_TRUE(g);
  g->OnClickOption(Button(g, RightIndex(g)));
  // Five frames in, the copies are still flying, so the skip meets running animations and a
  // pending next question.
  Step(5);
  Driver().SkipIntoNextLink();
  StepSeconds(3);
  EXPECT_FALSE(Live());
  EXPECT_EQ(Asked(), u"天") << "no question after the sweep";
  const auto flows = Flows();
  // Exactly 1: the skip reports the link as finished, and the swept game must not add a second
  // report when its old timers would have run out.
  EXPECT_EQ(std::count(flows.begin(), flows.end(), "Mainline_AvatarWearingGlasses_Finish"), 1)
      << "the skip's report only";
}

}  // namespace
