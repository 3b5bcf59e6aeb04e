// The gift-box quiz in the review scene: the theme order, a question's bricks, silhouettes and
// boxes, wrong and right taps (swelling silhouettes, the opening and the gifts' flight), the end
// and its report, the daily twin's first-try rule, the sweep during the opening, and the mended
// fault (no themes: the questions are still asked, the error logged once).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Note.h"
#include "data/MyFlags.h"
#include "data/OpenGiftBoxThemeSO.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/13OpenGiftBox/FlowLineOpenGiftBoxMono.h"
#include "study/13OpenGiftBox/OpenGiftBoxRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using GiftGame = FlowLineOpenGiftBoxMono;
using GiftDaily = FlowLineOpenGiftBoxMonoOnOpenningReview;
using GiftThemes = OpenGiftBoxThemeManagerSO;
using GiftTheme = OpenGiftBoxThemeSO;

namespace {

// A theme of `gifts` gifts landing at (2i - 2, 0.5); with an effect when `fx` is set.
std::shared_ptr<GiftTheme> MakeGiftTheme(int gifts, std::shared_ptr<engine::Template> fx = {}) {
  auto theme = std::make_shared<GiftTheme>();
  for (int i = 0; i < gifts; ++i) {
    GiftElement e;
    e.sprite = std::make_shared<engine::Sprite>();
    // Three gifts get x = -2, 0 and 2, so no two of them share a landing spot.
    e.finalPosition = {2.0f * static_cast<float>(i) - 2, 0.5f, 0};
    theme->giftElements.push_back(e);
  }
  // Without an argument fx is null, which is how a theme says it has no effect. The position is
  // filled in either way.
  theme->bgFX = std::move(fx);
  theme->bgFXPosition = {1, -2, 0};
  return theme;
}

// GetNextTheme looks the current theme up by pointer, not by content: the "unknown" theme is built
// exactly like the listed ones and still counts as not found.
TEST(OpenGiftBoxThemes, NextThemeFollowsTheListAndWraps) {
  auto list = std::make_shared<GiftThemes>();
  for (int i = 0; i < 3; ++i) list->availableThemes.push_back(MakeGiftTheme(3));
  const auto& t = list->availableThemes;
  struct Case {
    const char* what;
    std::shared_ptr<GiftTheme> current;
    std::shared_ptr<GiftTheme> next;
  };
  const Case cases[] = {{"middle", t[1], t[2]},
                        {"last wraps", t[2], t[0]},
                        {"first", t[0], t[1]},
                        {"unknown: the first", MakeGiftTheme(3), t[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(list->GetNextTheme(c.current), c.next);
  }
  // With no current theme the pick is not a fixed one, so twenty picks are each checked for being
  // in the list instead of against one expected theme.
  for (int i = 0; i < 20; ++i) {
    auto pick = list->GetNextTheme(nullptr);
    EXPECT_NE(std::find(t.begin(), t.end(), pick), t.end()) << "none: one of the list";
  }
  // An empty list has to give null both without a current theme and with one that belongs to
  // another list.
  GiftThemes empty;
  EXPECT_EQ(empty.GetNextTheme(nullptr), nullptr);
  EXPECT_EQ(empty.GetNextTheme(t[0]), nullptr);
}

// Plays the real game in a loaded scene. Start brings it to its first question, BrickOf finds an
// answer by name, Tap presses it and Right also waits out the animation. The game can remove
// itself, so tests hold it in an engine::Ref, which turns null at that moment.
class OpenGiftBoxTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterOpenGiftBox();
  }

  // The review scene with the game on `words`: the after-lesson link, or the daily review's
  // twin (shown after the count-in). `themes` replaces the content's themes; `current` is the
  // theme before the first question (the first is then the one after it).
  GiftGame* Start(std::u16string_view words, bool daily = false,
                  std::shared_ptr<GiftThemes> themes = {},
                  std::shared_ptr<GiftTheme> current = {}) {
    // The words and the starting link have to be set before Load, because the link's object is
    // expected on the canvas as soon as Load returns.
    Dashboard().SetReviewWords(words);
    if (daily) {
      // The daily twin needs the level name and the flag as well as its link. The level name is
      // the same string that is looked up on the canvas below.
      HPrefs::Me().SetDailyReviewLevelName(u"开盲盒-开场复习");
      Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
      Facade().SetStartingLinkForStudyScene(EnumGeneral::DailyReview);
    } else {
      Facade().SetStartingLinkForStudyScene(EnumGeneral::Mainline_GiftBox);
    }
    EXPECT_TRUE(Load(u"03小猫场景"));
    const std::u16string name = daily ? u"开盲盒-开场复习" : u"惊喜开盲盒";
    engine::GameObject* link = LinkOnCanvas(name);
    EXPECT_TRUE(link) << "the template was made";
    if (!link) return nullptr;
    GiftGame* game = link->GetComponent<GiftGame>();
    EXPECT_TRUE(game);
    if (!game) return nullptr;
    // The link exists here but has asked nothing yet. The themes can be exchanged only in this
    // gap, before the first question picks one.
    EXPECT_TRUE(game->currentWord.empty()) << "not started yet";
    if (themes) {
      // With the path emptied, the game is left with the injected list and no content path to load
      // another from.
      game->themeManagerPath.clear();
      game->themeManager = std::move(themes);
    }
    // Tests that depend on the theme order pass a current theme. With null, the first theme can be
    // any in the list.
    game->currentTheme = std::move(current);
    engine::Ref<GiftGame> held(game);
    // Steps until a word is set, at most 900 frames, so a game that never starts fails the
    // caller's check instead of hanging. The reference is tested before each use because the game
    // may end and vanish during a step.
    for (int i = 0; i < 900 && held && held->currentWord.empty() && !held->Over(); ++i) Step();
    return held.Get();
  }
  static std::shared_ptr<GiftThemes> Themes(std::vector<std::shared_ptr<GiftTheme>> list) {
    auto made = std::make_shared<GiftThemes>();
    made->availableThemes = std::move(list);
    return made;
  }
  static engine::GameObject* Brick(GiftGame* game, size_t i) {
    return game->answerBtns[i]->gameObject();
  }
  static engine::GameObject* BrickOf(GiftGame* game, bool right) {
    for (size_t i = 0; i < game->answerBtns.size(); ++i) {
      engine::GameObject* b = Brick(game, i);
      // A brick is right when its object name equals the current word. Hidden bricks are skipped,
      // so a second call for a wrong brick finds a fresh one after the first has broken; with none
      // left the result is null and Tap fails.
      if (b->ActiveSelf() && (b->Name() == game->currentWord) == right) return b;
    }
    return nullptr;
  }
  void Tap(engine::GameObject* brick) {
    ASSERT_TRUE(brick);
    brick->GetComponent<engine::Button>()->Press();
  }
  // Answers right and waits for the next question (or the end).
  void Right(engine::Ref<GiftGame> game) {
    Tap(BrickOf(game.Get(), true));
    // Five seconds span the opening, the gifts' flight and the set-up of the next question. The
    // game may be gone afterwards, so callers test their reference again.
    StepSeconds(5);
  }
  static std::vector<engine::GameObject*> LiveFrames(GiftGame* game) {
    std::vector<engine::GameObject*> out;
    // Entries for destroyed silhouettes stay in the list as null references, so both null and
    // hidden ones are left out.
    for (auto& f : game->blackFrames)
      if (f && f->ActiveSelf()) out.push_back(f.Get());
    return out;
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    const std::string tag = "[FlowLineOpenGiftBoxMono] 题目[";
    // Rebuilds the order of questions from the log. A message with "题目[天]" is cut after the tag
    // and before the closing bracket, giving "天". Repeated questions stay in the result, which the
    // daily test relies on.
    for (const auto& m : messages)
      if (size_t at = m.text.find(tag); at != std::string::npos)
      {
        const std::string rest = m.text.substr(at + tag.size());
        out.push_back(rest.substr(0, rest.find(']')));
      }
    return out;
  }
};

TEST_F(OpenGiftBoxTest, ContentThemesAndTemplates) {
  auto themes = Facade().MyLoad<GiftThemes>(u"SO/Data/开盲盒主题", UserType::CurrentLink);
  ASSERT_TRUE(themes);
  ASSERT_EQ(themes->availableThemes.size(), 3u);
  int effects = 0;
  for (const auto& t : themes->availableThemes) {
    EXPECT_TRUE(t->backgroundSprite);
    EXPECT_GE(t->giftElements.size(), 3u);
    for (const auto& g : t->giftElements) EXPECT_TRUE(g.sprite);
    // The comparison adds 1 for a theme with an effect and 0 for one without, so the total is the
    // number of themes with effects.
    effects += t->bgFX != nullptr;
  }
  EXPECT_EQ(effects, 1);
}

// Checks the state a question starts from, before any tap: three offered bricks, one silhouette
// for each gift, and the boxes hidden until a right answer.
TEST_F(OpenGiftBoxTest, AQuestionShowsBricksSilhouettesAndHidesTheBoxes) {
  engine::Ref<GiftGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->currentWord, u"天");
  EXPECT_EQ(game->questionText->text, Facade().GetPinYinByWord(u"天"));
  EXPECT_TRUE(Logged("正在复习：天"));
  std::vector<std::u16string> names;
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* b = Brick(game.Get(), i);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->GetComponentInChildren<engine::Text>(true)->text, b->Name());
    names.push_back(b->Name());
  }
  EXPECT_NE(std::find(names.begin(), names.end(), u"天"), names.end()) << "the answer is offered";
  ASSERT_EQ(game->selectedGiftElements.size(), 3u);
  ASSERT_EQ(game->blackFrames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* frame = game->blackFrames[i].Get();
    const engine::Vec3 at = game->selectedGiftElements[i].finalPosition;
    EXPECT_NEAR(frame->Position().x, at.x, 1e-3);
    // The silhouette stands one unit above the landing spot: a gift that lands at y = 0.5 has its
    // silhouette at 1.5.
    EXPECT_NEAR(frame->Position().y, at.y + 1, 1e-3);
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 1.3f);
    auto* image = frame->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(image->color.r, 0.f);
    EXPECT_EQ(image->sprite, game->selectedGiftElements[i].sprite);
    // Brick i carries silhouette i as the first sibling of its Note, so the three lists have to
    // keep the same order.
    EXPECT_EQ(Brick(game.Get(), i)->GetComponent<Note>()->Sibling(0), frame) << "brick " << i;
    engine::GameObject* box = game->opennedAnimBoxes[i].Get();
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_FLOAT_EQ(box->Find(u"Gift")->LocalScale().x, 0.3f);
  }
}

TEST_F(OpenGiftBoxTest, WrongTapsSwellTheSilhouettesAndATapCountsOnce) {
  engine::Ref<GiftGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  engine::GameObject* wrong = BrickOf(game.Get(), false);
  Tap(wrong);
  // No frame passes between the two presses, so the brick is still active and the game itself has
  // to ignore the second one.
  Tap(wrong);  // the same brick again: "_clicked"
  EXPECT_EQ(CountLogged("[FlowLineOpenGiftBoxMono] 答错["), 1);
  StepSeconds(0.5);
  EXPECT_FALSE(wrong->ActiveSelf()) << "broken once pressed";
  Tap(BrickOf(game.Get(), false));
  StepSeconds(0.5);
  // Each miss adds 0.1 to the starting scale of 1.3, so two misses give 1.5. The ignored second
  // press must not count, or the scale would be 1.6.
  for (engine::GameObject* f : LiveFrames(game.Get()))
    EXPECT_NEAR(f->LocalScale().x, 1.5f, 1e-3) << "two misses: 0.2 larger";
  EXPECT_EQ(game->currentWord, u"天") << "the question stays open";
  EXPECT_EQ(game->currentIndex, 0);
}

TEST_F(OpenGiftBoxTest, ARightTapOpensTheBoxesAndTheGiftsLandOnTheirSilhouettes) {
  engine::Ref<GiftGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  // A copy, so the landing spots compared below stay those of this question whatever the game does
  // to its own list.
  const auto gifts = game->selectedGiftElements;
  std::vector<engine::Vec3> start;
  for (auto& b : game->opennedAnimBoxes) start.push_back(b->Position());
  Tap(BrickOf(game.Get(), true));
  // The index moves on during the tap itself, before any animation, while the next word appears
  // only after the gifts have landed.
  EXPECT_EQ(game->currentIndex, 1);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Brick(game.Get(), i)->ActiveSelf());
  Step();
  for (auto& b : game->opennedAnimBoxes) {
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(b->GetComponent<engine::Animator>()->Enabled());
  }
  // At 3.1 seconds the gifts have landed and the next question has not yet put the boxes back.
  // Checking much earlier or later would find them elsewhere.
  StepSeconds(1.5 + 1.3 + 0.3);
  for (size_t i = 0; i < 3; ++i) {
    // The box itself travels, and it stops at finalPosition, without the one-unit offset of the
    // silhouette.
    const engine::Vec3 p = game->opennedAnimBoxes[i]->Position();
    SCOPED_TRACE(testing::Message() << i << ": " << p.x << "," << p.y << " want "
                                    << gifts[i].finalPosition.x << "," << gifts[i].finalPosition.y);
    EXPECT_NEAR(p.x, gifts[i].finalPosition.x, 1e-3);
    EXPECT_NEAR(p.y, gifts[i].finalPosition.y, 1e-3);
  }
  EXPECT_TRUE(LiveFrames(game.Get()).empty()) << "every silhouette taken by its gift";
  // Two more seconds reach the next question, which must hide the boxes, return them to their
  // starts and switch their animators off, so that the next opening begins from the same state.
  StepSeconds(2);
  EXPECT_EQ(game->currentWord, u"地");
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* box = game->opennedAnimBoxes[i].Get();
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_NEAR(box->Position().x, start[i].x, 1e-3) << "back at its start";
    EXPECT_NEAR(box->Position().y, start[i].y, 1e-3);
    EXPECT_FALSE(box->GetComponent<engine::Animator>()->Enabled());
  }
}

TEST_F(OpenGiftBoxTest, ThemesFollowEachOtherAndTheEffectGoesWithItsTheme) {
  auto fx = engine::Engine::Current().Assets().Load<engine::Template>("预制体-识字/惊喜开盲盒/气泡");
  ASSERT_TRUE(fx);
  auto withFx = MakeGiftTheme(3, fx);
  auto plain = MakeGiftTheme(3);
  auto two = MakeGiftTheme(2);
  // Passing the last theme as the current one makes the order certain: the first question wraps to
  // withFx, then come plain and two.
  engine::Ref<GiftGame> game(Start(u"天地人", false, Themes({withFx, plain, two}), two));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->currentTheme, withFx) << "after the last: the first";
  ASSERT_TRUE(game->_bgFX);
  EXPECT_NEAR(game->_bgFX->Position().x, 1, 1e-3);
  EXPECT_NEAR(game->_bgFX->Position().y, -2, 1e-3);
  Right(game);
  EXPECT_EQ(game->currentTheme, plain);
  // The reference to the old effect must be null by now, otherwise its bubbles would stay on
  // screen under the next theme.
  EXPECT_FALSE(game->_bgFX) << "a theme without an effect shows none";
  Right(game);
  EXPECT_EQ(game->currentTheme, two);
  EXPECT_EQ(game->selectedGiftElements.size(), 2u);
  EXPECT_EQ(LiveFrames(game.Get()).size(), 2u) << "fewer gifts, fewer silhouettes";
  // The third box exists even under a theme of two gifts, so opening must follow the number of
  // gifts and not the number of boxes.
  Tap(BrickOf(game.Get(), true));
  Step();
  EXPECT_TRUE(game->opennedAnimBoxes[1]->ActiveSelf());
  EXPECT_FALSE(game->opennedAnimBoxes[2]->ActiveSelf()) << "no gift, no box";
}

// The state object never hands out an empty list (it falls back to its own default), so the
// game's own fallback is not reached from here; the game asks what it is given, then reports.
TEST_F(OpenGiftBoxTest, TheLastRightAnswerEndsTheGameAndReportsOnce) {
  engine::Ref<GiftGame> game(Start(u"天地人"));
  ASSERT_TRUE(game);
  // The game reference is tested before Over(), because after the third answer the game has
  // removed itself.
  for (int q = 0; q < 3 && game && !game->Over(); ++q) Right(game);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"天", "地", "人"}));
  EXPECT_TRUE(Logged("复习完成！"));
  EXPECT_FALSE(game) << "the game removed itself";
  EXPECT_EQ(CountLogged("Flow: Mainline_GiftBox_Finish"), 1);
  // The finish report leads straight on to the next stage of the review, whose own flow message
  // appears in the same log.
  EXPECT_TRUE(Logged("Flow: Mainline_GameRecogInReview"));
}

TEST_F(OpenGiftBoxTest, WithoutThemesTheQuestionsAreStillAskedAndTheGameEnds) {
  // An empty list is not the same as no list: the pointer is not null, so Start replaces the
  // content's themes with it.
  engine::Ref<GiftGame> game(Start(u"天地", false, Themes({})));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->currentWord, u"天");
  EXPECT_TRUE(Brick(game.Get(), 0)->ActiveSelf());
  EXPECT_FALSE(game->questionText->text.empty());
  EXPECT_TRUE(game->blackFrames.empty());
  Right(game);
  EXPECT_EQ(game->currentWord, u"地");
  Right(game);
  // Two questions were asked without a theme, yet the error may appear only once.
  EXPECT_EQ(CountLogged("没有可用的礼物盒主题！"), 1);
  EXPECT_EQ(CountLogged("Flow: Mainline_GiftBox_Finish"), 1);
}

TEST_F(OpenGiftBoxTest, TheSweepDuringTheOpeningEndsItWithoutAReport) {
  engine::Ref<GiftGame> game(Start(u"天地"));
  ASSERT_TRUE(game);
  Tap(BrickOf(game.Get(), true));
  // At 0.8 seconds the opening is still running, well before the gifts land at about 3.1 seconds.
  StepSeconds(0.8);
  Driver().UninstallAllGame();
  // Six seconds are longer than a whole answer takes, so a report or a next question left over
  // from the interrupted opening would show up in the log.
  StepSeconds(6);
  EXPECT_FALSE(game);
  EXPECT_FALSE(Logged("Flow: Mainline_GiftBox_Finish"));
  EXPECT_EQ(Asked().size(), 1u);
}

TEST_F(OpenGiftBoxTest, TheDailyTwinAsksAMissedCharacterAgainUntilRightAtFirstTry) {
  engine::Ref<GiftGame> started(Start(u"天地", true));
  ASSERT_TRUE(started);
  // Start returns the base type. The cast proves that the daily link really carries the twin, and
  // the second reference gives access to its two extra texts.
  auto* daily = dynamic_cast<GiftDaily*>(started.Get());
  ASSERT_TRUE(daily);
  engine::Ref<GiftDaily> game(daily);
  // The whole label around the text is shown and hidden, so the parent's active state is what gets
  // checked.
  engine::GameObject* label = game->errorTimesText->gameObject()->Parent();
  EXPECT_FALSE(Logged("正在复习："));
  EXPECT_EQ(game->leftCountText->text, u"2");
  EXPECT_FALSE(label->ActiveSelf());
  const auto theme = game->currentTheme;
  Tap(BrickOf(game.Get(), false));
  StepSeconds(0.5);
  // The right answer comes after a miss on the same question, so it does not count as a first try
  // and the character stays in the queue.
  Right(game);
  EXPECT_EQ(game->currentWord, u"天") << "asked again";
  EXPECT_TRUE(label->ActiveSelf());
  EXPECT_EQ(game->errorTimesText->text, u"易错字第2次");
  EXPECT_EQ(game->leftCountText->text, u"2") << "the count of those left unchanged";
  EXPECT_EQ(game->currentTheme, theme) << "the theme is kept after a miss";
  Right(game);
  EXPECT_EQ(game->currentWord, u"地");
  EXPECT_FALSE(label->ActiveSelf());
  EXPECT_EQ(game->leftCountText->text, u"1");
  EXPECT_NE(game->currentTheme, theme) << "a new theme after a first-try answer";
  Right(game);
  EXPECT_FALSE(game);
  // The first "天" is missed and so asked again; the second is right at once, and "地" follows. Two
  // characters therefore give three questions.
  EXPECT_EQ(Asked(), (std::vector<std::string>{"天", "天", "地"}));
  EXPECT_EQ(CountLogged("Flow: PumpkinLamp_Finish"), 1);
}

}  // namespace
