// The idiom story reader on the idiom scene, played through its stand-in list: complete and
// serial stories end (the chapter notice, the closing sound, OnFinish once), the lines a node
// gives the lyric player, the choices' places, the choice that decides the narrator nodes (the
// latest one only), auto-play off waiting but on the last node, effects that go and one that
// stays, a missing story, the list's finish and back roads, the stored auto-play setting, the
// dormant parts by name (the test jump, the hidden toggle, the medal, the virtue box, the sentence
// split), and the mended faults (a story that ends on its choice, a line without
// "]", two taps in a frame, the camera's drift).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DashboardMono.h"
#include "data/AllConst.h"
#include "data/ContentAsset.h"
#include "data/DataIdiom.h"
#include "data/DataValues.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "services/AudioFollowLyrics.h"
#include "services/AudioVisualEffectOnEveryChild.h"
#include "services/BackEventManager.h"
#include "study/GameIdiom/FlowLineGameIdiom.h"
#include "study/GameIdiom/GameIdiomIdiomMono.h"
#include "study/GameIdiom/GameIdiomStandInList.h"
#include "study/GameIdiom/IdiomRegistration.h"
#include "study/ReviewGround.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using IdiomPage = GameIdiomIdiomMono;

namespace {

// A short clip of the content pack (0.35 s) for the fixture stories' nodes.
constexpr const char* kIdiomShortClip = "成语SO/守株待兔音频/咚";

// The node goes out as JSON text and Story parses it again, so a test can parse it first, add
// fields and dump it back, as the effects test does.
std::string IdiomNode(const char* type, const char* content, const char* condition = "") {
  nlohmann::json n = {{"currentType", type}, {"content", content}, {"audioClip", kIdiomShortClip}};
  // An empty condition leaves the key out altogether, which is how a node that plays after any
  // choice is written here.
  if (*condition) n["enterCondition"] = condition;
  return n.dump();
}

// Builds a choices node from the first `count` of three fixed labels, so count must stay between 0
// and 3; a larger one would read past the end of `names`.
std::string IdiomChoices(int count) {
  nlohmann::json n = {{"currentType", "Choices"}};
  // Made an array up front so that a count of 0 still dumps as [] and not as null.
  nlohmann::json list = nlohmann::json::array();
  const char* names[] = {"甲", "乙", "丙"};
  // Because `list` is an array, the braces append one two-element array, such as ["甲", clip]; on a
  // JSON object the same call would add a key with its value.
  for (int i = 0; i < count; ++i) list.push_back({names[i], kIdiomShortClip});
  n["strAndAudio"] = list;
  return n.dump();
}

}  // namespace

// One test shares a single list and one finish counter across all the pages it opens. The list is
// loaded on first use, and Open hooks a handler into each page that updates the counter and the
// sound flag. A test that plays several stories and waits on Finished must therefore set the
// counter back itself.
class IdiomReaderTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterGameIdiom();
    // The page's sound bars, as the app registers them.
    engine::ComponentType::Register<AudioVisualEffectOnEveryChild>("AudioVisualEffectOnEveryChild");
    // A fixed seed makes whatever is drawn from engine::Random come out the same on each run.
    engine::Random::Seed(1);
  }
  // The idiom flow is uninstalled before the base fixture is torn down, while the things the page
  // hangs on still exist.
  void TearDown() override {
    FlowLineGameIdiom::Uninstall();
    StudyTest::TearDown();
  }

  // A story of the given nodes (JSON objects) under "成语SO/" + name, as the pack would hold it.
  void Story(const std::string& name, const std::vector<std::string>& nodes, const char* bg = "") {
    // The ASSERT below ends just this helper and not the calling test: after a bad node the story
    // is not adopted, and the test goes on to open a name that has no asset behind it.
    std::string error;
    nlohmann::json all = nlohmann::json::array();
    for (const auto& n : nodes) all.push_back(nlohmann::json::parse(n));
    nlohmann::json j = {{"type", "DataIdiom"}, {"allData", all}};
    if (*bg) j["bg"] = bg;
    auto story = std::make_shared<DataIdiom>();
    ASSERT_TRUE(story->ReadJson(j, error)) << error;
    engine.Assets().Adopt<DataIdiom>("成语SO/" + name, story, "");
    // Held, so that the scene load's release of unused assets keeps it.
    stories_.push_back(story);
  }
  // Loads the scene on the first call and returns the same list afterwards. `autoPlay` is read in
  // that first call, so a test has to set it before its first Open; a later change is not written
  // to the preferences.
  GameIdiomStandInList* List() {
    if (!list_) {
      // Stored as the text "True" or "False", ahead of the load, so that the page finds the
      // setting when it is created.
      SetPref(u"成语自动播放_bool", autoPlay ? u"True" : u"False");
      EXPECT_TRUE(Load(AllConst::Scene_GameIdiom_03));
      Step();
      for (const auto& g : Driver().studySceneMono->studyCanvas->Children())
        if (auto* l = g->GetComponent<GameIdiomStandInList>()) list_.Reset(l);
    }
    return list_.Get();
  }
  // The page playing `name` from the list, after its first update.
  IdiomPage* Open(const std::u16string& name) {
    // Plays a story and lets one frame pass. The result can be null, because that one frame may
    // already end the story and remove the page; callers keep it in an engine::Ref, which turns
    // false when the page is destroyed.
    GameIdiomStandInList* list = List();
    EXPECT_TRUE(list);
    if (!list) return nullptr;
    list->Play(name);
    engine::Ref<IdiomPage> page(list->Page());
    EXPECT_TRUE(page);
    // The handler is added after Play has returned, so it counts endings from the following Step
    // onwards. The missing-story test relies on this: its single finish arrives in that Step,
    // before Open returns.
    if (page)
      page->AddOnFinish([this, page] {
        ++finishes;
        // Sampled inside the callback, since this is what shows the order: the closing sound has
        // to be on its player before OnFinish is raised. A check after the next frame could not
        // tell the two apart, and the page would be gone by then.
        endingSoundAtFinish = EndingSoundPlaying(page.Get());
      });
    Step();
    return page.Get();
  }
  // Looks among the root objects of the page's scene for an audio player whose source holds clip
  // 2/2. It compares the clip and does not ask how far it has played. A missing page, or one that
  // has left its scene, gives false.
  bool EndingSoundPlaying(IdiomPage* page) {
    if (!page || !page->gameObject()->GetScene()) return false;
    const auto clip = Facade().GetAudioBySO(2, 2);
    for (const auto& root : page->gameObject()->GetScene()->Roots())
      if (root && root->Name() == AllConst::Tag_AudioPlayer)
        if (auto* s = root->GetComponent<engine::AudioSource>(); s && s->Clip() == clip)
          return true;
    return false;
  }
  // Steps until `done` or `seconds` of play have passed.
  template <class F>
  bool StepUntil(F done, double seconds) {
    // Time is counted as one kFrame for each Step and not by the clock. The condition is tested
    // before each step, so one that already holds costs no frame.
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step();
    }
    // Tested once more because the last step of the loop may be the one that made it true.
    return done();
  }
  // Returns at once if an earlier story in the same test has already finished, unless `finishes`
  // was set back to 0 in between.
  bool Finished(double seconds) {
    return StepUntil([this] { return finishes > 0; }, seconds);
  }
  // Taps the choice showing `label` (its button pressed).
  static bool Tap(IdiomPage* page, std::u16string_view label) {
    // Matches the whole label and gives false if no choice carries it.
    for (engine::GameObject* c : page->Choices())
      if (c->GetComponentInChildren<engine::Text>(true)->text == label) {
        c->GetComponentInChildren<engine::Button>(true)->Press();
        // Leaves the loop right after the press, because the press can change the page's set of
        // choices.
        return true;
      }
    return false;
  }
  // The page is held by a weak reference and tested in each round: if the story ends early, the
  // wait runs out its time and gives false instead of touching a destroyed page.
  bool WaitChoices(engine::Ref<IdiomPage> page, double seconds = 60) {
    return StepUntil([&] { return page && !page->Choices().empty(); }, seconds);
  }

  // Becomes the stored setting when List() first runs; it has no effect after that.
  bool autoPlay = true;
  // Counts OnFinish over all pages opened through Open, not for one page.
  int finishes = 0;
  bool endingSoundAtFinish = false;
  engine::Ref<GameIdiomStandInList> list_;
  // Owns the adopted stories until the fixture goes.
  std::vector<std::shared_ptr<DataIdiom>> stories_;
};

// A hyphen makes a name serial unless the part behind the last one is 完. The row with two hyphens
// pins down "last": judged from the first hyphen, its ending would read "b-完" and it would count
// as serial.
TEST_F(IdiomReaderTest, CompleteAndSerialByName) {
  struct Row {
    const char16_t* name;
    bool serial;
  } rows[] = {
      {u"乌鸦喝水", false}, {u"亡羊补牢-1", true}, {u"亡羊补牢-完", false}, {u"a-b-完", false}};
  for (const Row& r : rows)
    EXPECT_EQ(IdiomPage::IsSerial(r.name), r.serial) << engine::ToUtf8(r.name);
}

TEST_F(IdiomReaderTest, ASerialChapterEndsOnTheNoticeACompleteOneRightAfterItsLastNode) {
  struct Row {
    const char16_t* name;
    bool notice;
  } rows[] = {{u"亡羊补牢-1", true}, {u"亡羊补牢-完", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.name));
    // Both rows run in one fixture, so the count and the log from the first story would otherwise
    // satisfy the checks for the second.
    finishes = 0;
    messages.clear();
    engine::Ref<IdiomPage> page(Open(r.name));
    ASSERT_TRUE(page);
    ASSERT_TRUE(Finished(120));
    // Compared with the flag instead of being just expected, so the complete story also proves
    // that no notice was given.
    EXPECT_EQ(Logged("[GameIdiomIdiomMono] 预告 欲知后事如何，请听下回分解。"), r.notice);
    EXPECT_TRUE(endingSoundAtFinish) << "2/2, then OnFinish";
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Facade().Dashboard().studyIdiom, r.name);
    // The page is still reachable right after OnFinish and goes in the following frame.
    Step();
    EXPECT_FALSE(page) << "the list uninstalls the page";
    EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  }
}

TEST_F(IdiomReaderTest, TheNoticeIsReadOnTheNarratorPanelFromItsSpokenClip) {
  engine::Ref<IdiomPage> page(Open(u"亡羊补牢-1"));
  ASSERT_TRUE(page);
  // Waits for the notice and not for the finish, because after OnFinish the list removes the page
  // whose panel is examined here.
  ASSERT_TRUE(StepUntil([this] { return Logged("[GameIdiomIdiomMono] 预告"); }, 120));
  AudioFollowLyrics* lyrics = page->_lyricsMono.Get();
  ASSERT_TRUE(lyrics);
  EXPECT_EQ(lyrics->_myClip, Facade().GetAudioBySO(8, 0));
  ASSERT_EQ(page->_narratorTexts.size(), 1u);
  // The panel is two levels above its text, so it is the grandparent that has to be active.
  EXPECT_TRUE(page->narratorText->gameObject()->Parent()->Parent()->ActiveSelf());
  EXPECT_TRUE(lyrics->isEnd);
}

TEST_F(IdiomReaderTest, NodeLinesForTheLyricPlayer) {
  struct Row {
    const char16_t* content;
    std::vector<std::u16string> lines, shown;
  } rows[] = {
      {u"[00:01.50=00:02.40]乌鸦", {u"0:00:01.50=0:00:02.40]乌鸦"}, {u"乌鸦"}},
      {u"[00:00.00=00:01.00]甲\n[00:01.20=00:00.50]乙 \n",
       {u"0:00:00.00=0:00:01.00]甲", u"0:00:01.20=0:00:00.50]乙"},
       {u"甲", u"乙"}},
      // No "]": shown whole and untimed (the lyric player reads it over the clip).
      {u"乌鸦喝水", {u"乌鸦喝水"}, {u"乌鸦喝水"}},
      {u"", {}, {}},
  };
  for (const Row& r : rows) {
    const auto got = IdiomPage::GetContents(r.content);
    EXPECT_EQ(got.lines, r.lines) << engine::ToUtf8(r.content);
    EXPECT_EQ(got.shown, r.shown) << engine::ToUtf8(r.content);
  }
  // Exactly one over all four rows, so empty content is not reported as a line that lacks its
  // bracket.
  EXPECT_EQ(CountLogged("整行显示"), 1) << "the line without \"]\" is logged";
}

TEST_F(IdiomReaderTest, ALineWithoutItsBracketIsShownWholeInTheCells) {
  Story("无括号", {IdiomNode("MainLine", "甲乙丙")});
  engine::Ref<IdiomPage> page(Open(u"无括号"));
  ASSERT_TRUE(page);
  // 0.2 s lies within the 0.35 s clip, so the node is still on show when the cells are read.
  StepSeconds(0.2);
  std::u16string shown;
  for (const auto& cell : page->_horizonalGrids)
    if (cell) shown += cell->text;
  // The cells hold one blank behind the line's own text, hence the space at the end.
  EXPECT_EQ(shown, u"甲乙丙 ");
  EXPECT_TRUE(Finished(10));
}

// The places are symmetric about the middle: two choices stand at -552 and 552, three at -736, 0
// and 736.
TEST_F(IdiomReaderTest, ChoicesSitAtTheirPlaces) {
  struct Row {
    int count;
    std::vector<float> xs;
  } rows[] = {{2, {-552, 552}}, {3, {-736, 0, 736}}};
  for (const Row& r : rows) {
    const std::string name = "选" + std::to_string(r.count);
    Story(name, {IdiomChoices(r.count), IdiomNode("MainLine", "[00:00.00=00:00.30]好")});
    engine::Ref<IdiomPage> page(Open(engine::ToUtf16(name)));
    ASSERT_TRUE(WaitChoices(page));
    std::vector<float> xs;
    for (engine::GameObject* c : page->Choices()) xs.push_back(c->LocalPosition().x);
    EXPECT_EQ(xs, r.xs) << r.count;
    // The object's name is the same string that `currentChoice` takes on a tap and that a narrator
    // node's enterCondition is compared with, so renaming the objects would break the branching.
    EXPECT_EQ(page->Choices()[0]->Name(), u"条件：选择1");
    // The story is left while it is still going, so that the next row can be opened from the list.
    list_->Back();
    Step();
  }
}

TEST_F(IdiomReaderTest, TheChoiceDecidesTheNarratorNodes) {
  engine::Ref<IdiomPage> page(Open(u"乌鸦喝水"));
  ASSERT_TRUE(WaitChoices(page));
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 选项[把石子放进瓶子里|飞走不喝了]"));
  ASSERT_TRUE(Tap(page.Get(), u"飞走不喝了"));
  EXPECT_EQ(page->currentChoice, u"条件：选择2");
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 选择[飞走不喝了] 条件：选择2"));
  // No Step lies between the tap and these checks: the press itself passes over the node whose
  // condition does not match and starts the next one that may play.
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 节点[4] Narrator 条件[条件：选择1] 跳过"));
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 节点[5] Narrator 条件[条件：选择2] 播放"));
  ASSERT_TRUE(Finished(60));
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 节点[6] MainLine 条件[] 播放"));
}

TEST_F(IdiomReaderTest, OnlyTheLatestChoiceCountsAndAnEmptyConditionAlwaysPlays) {
  // The first tap sets 选择1 and the second overwrites it with 选择2. If choices added up, node 3
  // would play as well.
  Story("两次选择", {IdiomChoices(2), IdiomChoices(2),
                     IdiomNode("Narrator", "[00:00.00=00:00.30]一", "条件：选择1"),
                     IdiomNode("Narrator", "[00:00.00=00:00.30]二", "条件：选择2"),
                     IdiomNode("Narrator", "[00:00.00=00:00.30]都")});
  engine::Ref<IdiomPage> page(Open(u"两次选择"));
  ASSERT_TRUE(WaitChoices(page));
  ASSERT_TRUE(Tap(page.Get(), u"甲"));
  ASSERT_TRUE(WaitChoices(page));
  ASSERT_TRUE(Tap(page.Get(), u"乙"));
  ASSERT_TRUE(Finished(20));
  // The log counts nodes from 1, so the two choice nodes are 1 and 2 and the narrators 3 to 5.
  EXPECT_TRUE(Logged("节点[3] Narrator 条件[条件：选择1] 跳过"));
  EXPECT_TRUE(Logged("节点[4] Narrator 条件[条件：选择2] 播放"));
  EXPECT_TRUE(Logged("节点[5] Narrator 条件[] 播放"));
}

TEST_F(IdiomReaderTest, AutoPlayOffWaitsForContinueButNotOnTheLastNode) {
  autoPlay = false;
  Story("等一等", {IdiomNode("MainLine", "[00:00.00=00:00.30]一"),
                   IdiomNode("MainLine", "[00:00.00=00:00.30]二")});
  engine::Ref<IdiomPage> page(Open(u"等一等"));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->togBySentence->IsOn()) << "the stored setting";
  // 5 s is far more than the 0.35 s clip needs, so a page that went on by itself would have logged
  // node 2 by now.
  StepSeconds(5);
  EXPECT_FALSE(Logged("节点[2]")) << "the first node waits for the child";
  engine::Toggle* next = page->togNext.Get();
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->gameObject()->ActiveSelf()) << "继续 is offered";
  // Continue is a toggle, and switching it on is what moves the story to the next node.
  next->SetIsOn(true);
  ASSERT_TRUE(StepUntil([this] { return Logged("节点[2]"); }, 2));
  EXPECT_TRUE(Finished(5)) << "the last node of a complete story ends by itself";
}

TEST_F(IdiomReaderTest, AutoPlaySwitchedOnStaysStored) {
  autoPlay = false;
  engine::Ref<IdiomPage> page(Open(u"亡羊补牢-完"));
  ASSERT_TRUE(page);
  // SetIsOn runs the toggle's change handler, and it is the handler that stores the setting; the
  // checks read it back both through HPrefs and as raw text.
  page->togBySentence->SetIsOn(true);
  EXPECT_TRUE(Logged("changeValueTrue"));
  EXPECT_TRUE(HPrefs::Me().AutoPlayIdiom());
  EXPECT_EQ(Pref(u"成语自动播放_bool"), u"True");
  list_->Back();
  Step();
  // The list is already loaded, so the fixture's own `autoPlay`, still false, is not written
  // again. The toggle can be on here just because of the value stored by the first page.
  engine::Ref<IdiomPage> next(Open(u"乌鸦喝水"));
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->togBySentence->IsOn()) << "the next story starts with it";
}

// The effect starts at 1.5 s and the background is read at about 1.3, 1.7 and 4.9 s. With a time
// of 3 the effect is gone from 4.5 s on, so the last reading misses it; with -1 it is still there.
TEST_F(IdiomReaderTest, EffectsGoAfterTheirTimeOrStay) {
  struct Row {
    int lasting;
    bool staysAfter;
  } rows[] = {{3, false}, {-1, true}};
  for (const Row& r : rows) {
    // The page has to be open at 4.9 s, long after the 0.35 s clip, which is why the node has a
    // second line timed at 8 s.
    nlohmann::json node = nlohmann::json::parse(
        IdiomNode("MainLine", "[00:00.00=00:00.30]跑\n[00:08.00=00:00.30]停"));
    node["hasEffects"] = true;
    node["effects"] = "成语图/守株待兔-兔子";
    node["effectsStartTime"] = 1.5;
    node["effectsLastingTime"] = r.lasting;
    const std::string name = "效果" + std::to_string(r.lasting);
    Story(name, {node.dump()}, "成语图/守株待兔");
    engine::Ref<IdiomPage> page(Open(engine::ToUtf16(name)));
    ASSERT_TRUE(page && page->bg);
    // A background made from a template hangs under the camera, whereas a picture background is a
    // child of the page; removing the page object alone would therefore leave this one behind.
    EXPECT_EQ(page->bg->Parent(), engine::Camera::Main()->gameObject()) << "a template bg";
    StepSeconds(1.3);
    EXPECT_EQ(page->bg->Find(u"兔子"), nullptr) << "not before its start";
    StepSeconds(0.4);
    EXPECT_NE(page->bg->Find(u"兔子"), nullptr) << "under the background at 1.5 s";
    StepSeconds(3.2);
    EXPECT_EQ(page->bg->Find(u"兔子") != nullptr, r.staysAfter) << r.lasting;
    engine::Ref<engine::GameObject> bg = page->bg;
    list_->Back();
    Step();
    EXPECT_FALSE(bg) << "Uninstall takes the background";
  }
}

TEST_F(IdiomReaderTest, AClipEffectPlaysOnTheNarrationChannel) {
  engine::Ref<IdiomPage> page(Open(u"守株待兔"));
  ASSERT_TRUE(StepUntil([this] { return Logged("效果声音[成语SO/守株待兔音频/咚]"); }, 40));
}

TEST_F(IdiomReaderTest, AMissingStoryEndsAtOnceWithTheClosingSoundAndOneFinish) {
  // The page is not asserted here, since the story may have ended and taken it away before Open
  // returns.
  engine::Ref<IdiomPage> page(Open(u"没有这个故事"));
  EXPECT_TRUE(Logged("没有成语没有这个故事的SO，所以直接结束"));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(endingSoundAtFinish);
  EXPECT_EQ(CountLogged("[GameIdiomStandInList] 读完[没有这个故事]"), 1);
  // Reaching the ending again raises nothing.
  if (page) page->Ending();
  // A second call to Ending must not raise OnFinish again, or the list would handle the same story
  // twice.
  EXPECT_EQ(finishes, 1);
}

TEST_F(IdiomReaderTest, ATapOnAStorysLastChoiceGoesToTheEnding) {
  Story("选完就完", {IdiomNode("MainLine", "[00:00.00=00:00.30]问"), IdiomChoices(2)});
  engine::Ref<IdiomPage> page(Open(u"选完就完"));
  ASSERT_TRUE(WaitChoices(page));
  ASSERT_TRUE(Tap(page.Get(), u"乙"));
  // Checked without a Step after the tap: there is no node to move on to, so the press itself has
  // to run the ending.
  EXPECT_TRUE(Logged("[GameIdiomIdiomMono] 选择是最后一个节点，故事结束"));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(endingSoundAtFinish);
}

TEST_F(IdiomReaderTest, TwoChoicesTappedInOneFrameStepOneNode) {
  Story("一帧两点", {IdiomChoices(2), IdiomNode("Narrator", "[00:00.00=00:00.30]一"),
                     IdiomNode("Narrator", "[00:00.00=00:00.30]二")});
  engine::Ref<IdiomPage> page(Open(u"一帧两点"));
  ASSERT_TRUE(WaitChoices(page));
  // Copied before the first press, so that the second button can still be pressed even if the page
  // empties its own list. No Step comes between the presses, as with two taps in one frame.
  std::vector<engine::GameObject*> choices = page->Choices();
  ASSERT_EQ(choices.size(), 2u);
  choices[0]->GetComponentInChildren<engine::Button>(true)->Press();
  choices[1]->GetComponentInChildren<engine::Button>(true)->Press();
  EXPECT_EQ(page->currentChoice, u"条件：选择1") << "the first tap wins";
  // nodeIdx counts from 0, unlike the log: one step leads from 0 to 1, and a second accepted tap
  // would have made it 2.
  EXPECT_EQ(page->nodeIdx, 1);
  EXPECT_EQ(CountLogged("[GameIdiomIdiomMono] 选择["), 1);
}

TEST_F(IdiomReaderTest, TheCameraDriftsWithoutABackgroundAndGoesBackWithThePage) {
  engine::Ref<IdiomPage> page(Open(u"亡羊补牢-1"));
  ASSERT_TRUE(page);
  engine::GameObject* camera = engine::Camera::Main()->gameObject();
  // Taken from the page and not from the camera, which may have begun to move in the frame that
  // Open played.
  const engine::Vec3 home = page->CameraHome();
  ASSERT_TRUE(page->_moving);
  EXPECT_TRUE(page->audioBg->ActiveSelf());
  ASSERT_TRUE(page->_audioVisual);
  StepSeconds(1);
  // After one second the camera is one kCameraDrift away along x, so the constant works as a
  // distance per second; the half unit allows for frame rounding.
  EXPECT_NEAR(camera->Position().x - home.x, IdiomPage::kCameraDrift, 0.5f);
  list_->Back();
  Step(2);
  EXPECT_FALSE(page);
  EXPECT_NEAR(engine::Camera::Main()->gameObject()->Position().x, home.x, 1e-3f);
  // Putting the camera back is not enough: a mover left on it would carry it off again in the next
  // screen.
  EXPECT_EQ(engine::Camera::Main()->gameObject()->GetComponent<MovingSpeed>(), nullptr);
}

TEST_F(IdiomReaderTest, ThePictureBackgroundIsThePagesFirstChildAtItsSize) {
  engine::Ref<IdiomPage> page(Open(u"乌鸦喝水"));
  ASSERT_TRUE(page && page->bg);
  EXPECT_EQ(page->bg->Name(), u"背景");
  EXPECT_EQ(page->gameObject()->Child(0), page->bg.Get());
  EXPECT_FALSE(page->_moving) << "a story with a picture does not drift";
  EXPECT_TRUE(Logged("学习成语[乌鸦喝水]"));
  // The cells are named by their index from 0, so the last of the 40 is "39".
  ASSERT_EQ(page->_horizonalGrids.size(), 40u);
  EXPECT_EQ(page->_horizonalGrids[39]->gameObject()->Name(), u"39");
  EXPECT_FALSE(page->mainlineText->gameObject()->ActiveSelf());
  EXPECT_EQ(page->idiomNameText->text, u"乌鸦喝水\u3000");
}

TEST_F(IdiomReaderTest, TheBackKeyTakesTheStoryAwayWithoutOnFinish) {
  engine::Ref<IdiomPage> page(Open(u"守株待兔"));
  ASSERT_TRUE(page);
  // A reference of its own, so that the background can still be checked after the page that holds
  // it is gone.
  engine::Ref<engine::GameObject> bg = page->bg;
  StepSeconds(2);
  BackEventManager::TriggerBack();
  Step();
  EXPECT_FALSE(page);
  EXPECT_FALSE(bg);
  // Going back is not finishing: whoever listens to OnFinish must not take an abandoned story for
  // one read to the end.
  EXPECT_EQ(finishes, 0);
  EXPECT_TRUE(Logged("[GameIdiomStandInList] 返回[守株待兔]"));
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"成语列表");
  EXPECT_TRUE(list_->listPanel->ActiveSelf());
  // The list plays again.
  EXPECT_TRUE(Open(u"乌鸦喝水"));
}

TEST_F(IdiomReaderTest, TheDriversSweepUninstallsAnOpenPage) {
  engine::Ref<IdiomPage> page(Open(u"守株待兔"));
  ASSERT_TRUE(page);
  engine::Ref<engine::GameObject> bg = page->bg;
  // Here the driver removes the page without going through the list, and the background must go
  // with it and no finish be raised, just as on the back road.
  Driver().UninstallAllGame();
  Step();
  EXPECT_FALSE(page);
  EXPECT_FALSE(bg);
  EXPECT_EQ(finishes, 0);
}

// A closing quote stays with the mark before it, and a newline separates without being kept. With
// `cut` set, a long sentence is broken after 31 characters: the 32 characters and the mark of the
// second row give a piece of 31 and the rest, "二。".
TEST_F(IdiomReaderTest, SentencesSplitAfterTheirMarks) {
  struct Row {
    const char16_t* text;
    bool cut;
    std::vector<std::u16string> out;
  } rows[] = {
      {u"他说：“好！”我们走吧。\n再见？", false, {u"他说：“好！”", u"我们走吧。", u"再见？"}},
      {u"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二。",
       true,
       {u"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一", u"二。"}},
      {u"", false, {}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(IdiomPage::SplitIdiomContentIntoSentence(r.text, r.cut), r.out)
        << engine::ToUtf8(r.text);
}

TEST_F(IdiomReaderTest, TheDormantPartsByName) {
  engine::Ref<IdiomPage> page(Open(u"守株待兔"));
  ASSERT_TRUE(page);
  // The test jump: once, to the ending.
  page->JumpToEndingForTest_zandor_20260610();
  EXPECT_NE(Pref(u"本地OpList").find(u"快捷键跳到成语故事末尾[守株待兔]"), std::u16string::npos);
  EXPECT_EQ(finishes, 1);
  // A second page in the same test, reached after the jump has ended the first one.
  page.Reset(Open(u"亡羊补牢-1"));
  ASSERT_TRUE(page);
  // Hiding the auto-play toggle switches it off.
  page->togBySentence->SetIsOn(true);
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::CallAgent_HideBySentence);
  // The toggle is switched off as well as hidden; if it stayed on, the story would keep playing by
  // itself with no visible way to stop it.
  EXPECT_FALSE(page->togBySentence->IsOn());
  EXPECT_FALSE(page->togBySentence->gameObject()->ActiveSelf());
  // No value for the virtue collection: the game ends (nothing to collect).
  FlowLineGameIdiom::Instance().CollectFiveElements();
  EXPECT_FALSE(Logged("没有五德正气需要收集")) << "亡羊补牢-1 has a value";
  // Having a value is not enough: without a template to build from, no box is made.
  EXPECT_EQ(page->FiveElements(), nullptr) << "the page has no virtue template";
  // Story writes no value field, and its absence sends CollectFiveElements down the branch that
  // ends the game.
  Story("无价值", {IdiomNode("MainLine", "[00:00.00=00:00.30]一")});
  list_->Back();
  Step();
  page.Reset(Open(u"无价值"));
  FlowLineGameIdiom::Instance().CollectFiveElements();
  EXPECT_TRUE(Logged("没有五德正气需要收集，直接游戏结束"));
}

TEST_F(IdiomReaderTest, TheMedalShowsTheStoryAndItsTapGoesOn) {
  engine::Ref<IdiomPage> page(Open(u"乌鸦喝水"));
  ASSERT_TRUE(page);
  engine::GameObject* medal = engine::GameObject::Create(u"奖牌");
  medal->SetParent(page->gameObject(), false);
  // Inactive at first, so that the later check proves ShowMedal switched it on.
  medal->SetActive(false);
  engine::GameObject* face = engine::GameObject::Create(u"按钮");
  face->SetParent(medal, false);
  auto* button = face->AddComponent<engine::Button>();
  engine::GameObject* name = engine::GameObject::Create(u"名字");
  name->SetParent(face, false);
  page->medalText.Reset(name->AddComponent<engine::Text>());
  engine::GameObject* sub = engine::GameObject::Create(u"副标题");
  sub->SetParent(face, false);
  page->medalSubtitleText.Reset(sub->AddComponent<engine::Text>());
  int went = 0;
  page->ShowMedal([&went] { ++went; });
  EXPECT_TRUE(medal->ActiveSelf());
  EXPECT_EQ(page->medalText->text, u"乌鸦喝水");
  // The subtitle is set between two full-width spaces.
  EXPECT_EQ(page->medalSubtitleText->text, u"\u3000遇到困难要动脑筋\u3000");
  (void)button;
  // The callback handed to ShowMedal waits for this call, which runs it once and hides the medal
  // again.
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::CallAgent_ClickMedal);
  EXPECT_EQ(went, 1);
  EXPECT_FALSE(medal->ActiveSelf());
}

TEST_F(IdiomReaderTest, TheVirtueCollectionOpensItsBoxOnce) {
  engine::Ref<IdiomPage> page(Open(u"乌鸦喝水"));
  ASSERT_TRUE(page);
  // A virtue table that finds the story's value, and a box as the template would hold it.
  auto values = std::make_shared<DataValues>();
  std::string error;
  // Each entry pairs a virtue with a text. The story's value is found in the text of 智, and the
  // part shown stops at the full stop, so the trailing 还有 must not appear.
  ASSERT_TRUE(values->ReadJson(nlohmann::json::parse(R"({"type": "DataValues", "values": [
      ["仁", "别的"], ["智", "一只口渴的乌鸦把石子投进瓶子，喝到了水。还有"]]})"),
                               error))
      << error;
  engine.Assets().Adopt<DataValues>("测试/五德", values, "");
  page->valuesSO = u"测试/五德";
  engine::GameObject* model = engine::GameObject::Create(u"五德");
  model->SetParent(page->gameObject(), false);
  model->SetActive(false);
  // The button sits on the box itself, while the texts to be revealed sit under the chest and
  // start hidden.
  model->AddComponent<engine::Button>();
  engine::GameObject* chest = engine::GameObject::Create(u"宝箱");
  chest->SetParent(model, false);
  chest->AddComponent<engine::Image>();
  for (const char16_t* name : {u"白光圈", u"黄光圈"})
    engine::GameObject::Create(name)->SetParent(model, false);
  for (const char16_t* name : {u"成语", u"收集到的"}) {
    engine::GameObject* t = engine::GameObject::Create(name);
    t->SetParent(chest, false);
    t->AddComponent<engine::Text>();
    t->SetActive(false);
  }
  page->fiveElementsPrefab.Reset(model);
  FlowLineGameIdiom::Instance().CollectFiveElements();
  engine::Ref<engine::GameObject> box(page->FiveElements());
  ASSERT_TRUE(box);
  auto* button = box->GetComponent<engine::Button>();
  button->Press();
  // A second press in the same frame, before any opening animation has run, so the button has to
  // be blocked by the first press itself.
  button->Press();
  EXPECT_FALSE(button->interactable) << "the first tap only";
  // Long enough for the opening to run through, so the checks below see its final state.
  StepSeconds(0.7);
  engine::GameObject* opened = box->Find(u"智");
  ASSERT_TRUE(opened) << "the chest is named after the virtue";
  EXPECT_FALSE(box->Find(u"白光圈")->ActiveSelf());
  EXPECT_EQ(opened->Find(u"成语")->GetComponent<engine::Text>()->text,
            u"一只口渴的乌鸦把石子投进瓶子，喝到了水。");
  engine::GameObject* got = opened->Find(u"收集到的");
  EXPECT_EQ(got->GetComponent<engine::Text>()->text, u"收集到五德正气：智");
  EXPECT_TRUE(got->ActiveSelf());
  EXPECT_FLOAT_EQ(got->LocalPosition().y, -80);
}

TEST_F(IdiomReaderTest, AStoryReadInThePlaygroundIsRecordedAsPartOfTheCollection) {
  // The scene is loaded first and the current scene name replaced afterwards. Otherwise Open would
  // load the idiom scene after the change and the playground name would be lost.
  ASSERT_TRUE(List());
  Dashboard().SetCurrentScene(AllConst::Scene_Playground_02);
  ASSERT_TRUE(Open(u"乌鸦喝水"));
  // In the playground the record gets the prefix 合集：, whereas the same story opened from the idiom
  // list is recorded under its bare name.
  EXPECT_EQ(Dashboard().studyIdiom, u"合集：乌鸦喝水");
}
