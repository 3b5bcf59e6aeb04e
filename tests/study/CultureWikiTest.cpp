// The culture wiki on a small hand-made copy of its template: the set a caption count picks and
// where it stands, the narration's timing, the wheel's preview and its two ways into the content,
// the content's guards, the closing movement and the hint. Clock stepped by the test.
#include <cmath>

#include "core/HZuvoExtension.h"
#include "data/DataConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/PositionConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/06WiKi/GameCultureWikiOnRudder.h"
#include "study/06WiKi/WikiRegistration.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using S = EnumWikiCulture;
using engine::GameObject;

namespace {

// Cards per set, indexed like kSetNames. Build takes sets 1 to 3 from here and set 0 from its own
// argument, and the template test at the end holds the real sets to the same sizes. The sum, 4 + 5
// + 6 + 12 = 27, is the length of the wheel's preview list.
constexpr int kSizes[4] = {4, 5, 6, 12};

// Builds n one-character captions joined by the full-width comma, which is the separator that the
// caption count goes by. The characters are consecutive code points from 甲 upwards, so they are
// distinct but carry no meaning, and for the sizes used here none of them is a separator or a
// hyphen.
std::u16string Captions(int n) {
  std::u16string out;
  for (int i = 0; i < n; ++i) out += (i ? u"，" : u"") + std::u16string(1, char16_t(u'甲' + i));
  return out;
}

// Each test calls SetWiki first and Build second, because the text is already split into
// _textArray when Build returns. After that the tests drive the link through OnCall and move the
// clock with Step or StepSeconds.
class CultureWikiTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterCultureWiki();
    // The tagged camera has to exist before a set is placed: the placement test turns the set's
    // world position back into screen pixels through it.
    auto* cam = GameObject::Create(u"Main Camera");
    cam->SetTag(u"MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.21f);
    Host();
  }
  void TearDown() override {
    // The link is reached through a static Instance, so it would outlive the test and meet the
    // next one's objects. It goes first, while the table and the base fixture are still there.
    FlowLineCultureWiki::Uninstall();
    tableHeld.reset();
    StudyTest::TearDown();
  }
  // 天's wiki text in the word table.
  void SetWiki(std::u16string wiki) {
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    // The rows are copied into a fresh dictionary and swapped in whole, since the loop reads the
    // old one through const references. Rows other than 天 pass through unchanged.
    ContentDict<MyWord> rows;
    for (const auto& [key, row] : table->allWordsDict) {
      MyWord r = row;
      if (key == u"天") r.wiki = wiki;
      rows.Add(key, r);
    }
    table->allWordsDict = std::move(rows);
    // The fixture shares ownership, so the edited table stays alive after this call and until
    // TearDown lets it go.
    tableHeld = table;
  }
  static GameObject* Picture(std::u16string name, GameObject* parent, float alpha) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<engine::Image>()->SetAlpha(alpha);
    return g;
  }
  // The template in small: every set with its cards (a picture, a caption text, a second
  // picture) and its caption object, the title with its backing, the wheel on its stand.
  FlowLineCultureWikiMono* Build(int stampCards = 4, bool wheel = false) {
    GameObject* root = GameObject::Create(u"05百科");
    // The tree is built inactive and switched on when complete, so the mono does not start among
    // half-made sets.
    root->SetActive(false);
    auto* mono = root->AddComponent<FlowLineCultureWikiMono>();
    for (int s = 0; s < 4; ++s) {
      GameObject* set = GameObject::Create(FlowLineCultureWikiMono::kSetNames[s], root);
      // A test may ask for a stamp set with fewer cards than its four captions, as the closing
      // test does with one card.
      const int n = s == 0 ? stampCards : kSizes[s];
      for (int k = 0; k < n; ++k) {
        // Child order matters to the tests: the caption text is the card's child 0 and the second
        // picture, created with alpha 0, is child 1.
        GameObject* card = Picture(u"卡" + engine::ToUtf16(std::to_string(k)), set, 1);
        card->SetLocalPosition({float(k), 0, 0});
        GameObject::Create(u"字", card)->AddComponent<engine::Text>();
        Picture(u"图", card, 0);
      }
      // Made after the cards, so the caption object is the set's last child, at index n. Tests
      // that remove it by index rely on this.
      GameObject::Create(u"说明", set)->AddComponent<engine::Text>();
    }
    GameObject* title = GameObject::Create(u"标题", root);
    title->AddComponent<engine::Text>();
    Picture(u"底", title, 1);
    GameObject* stand = GameObject::Create(u"舵架", root);
    GameObject* w = GameObject::Create(u"船舵", stand);
    // The wheel object is there in both cases, but rudder stays null unless the test asked for the
    // component. Wheel tests must therefore pass true before they touch it.
    if (wheel) rudder = w->AddComponent<GameCultureWikiOnRudder>();
    root->SetActive(true);
    Step();  // Start: sets found, InitGame, the title comes in
    return mono;
  }
  // Reads _cardParents, which is filled when the mono starts, so it is valid after Build's closing
  // Step and not before.
  GameObject* Set(FlowLineCultureWikiMono* m, int i) { return m->_cardParents[i].Get(); }
  GameObject* Card(FlowLineCultureWikiMono* m, int set, int k) { return Set(m, set)->Child(k); }
  std::u16string CaptionOf(GameObject* card) {
    // The true argument takes in inactive children, so a caption that is still hidden can be read
    // too.
    return card->GetComponentInChildren<engine::Text>(true)->text;
  }
  // Counts log lines, so the number adds up over a test. A test that loops over several links has
  // to clear messages between rounds to expect 1 each time.
  int Reports() { return CountLogged("Flow: GameWiKiCulture_Finish"); }

  std::shared_ptr<DataConfig> tableHeld;
  engine::Camera* camera = nullptr;
  GameCultureWikiOnRudder* rudder = nullptr;
};

TEST_F(CultureWikiTest, TheCaptionCountPicksTheSetAndItsPlace) {
  struct Row {
    int captions, set;
    float sx, sy;  // the set's place as a share of the screen
  };
  // The caption count alone decides: 12 captions pick set 3, 4 pick set 0, 5 pick set 1 and 6 pick
  // set 2. Sets 1 and 2 stand lower, at 0.4 of the screen height; the other two are centred.
  const Row rows[] = {
      {12, 3, 0.5f, 0.5f}, {4, 0, 0.5f, 0.5f}, {5, 1, 0.5f, 0.4f}, {6, 2, 0.5f, 0.4f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.captions);
    // The parts are split at the full-width colon: the word, the title, the captions, the timing.
    // The leading word is not kept, so _textArray[0] is the title.
    SetWiki(u"天：天气：" + Captions(row.captions) + u"：0");
    FlowLineCultureWikiMono* m = Build();
    EXPECT_EQ(m->_textArray[0], u"天气");
    FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
    Step();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Set(m, s)->ActiveSelf(), s == row.set) << s;
    // Compared in pixels through the camera, with one pixel allowed for rounding, so the check
    // holds at whatever size the screen has.
    engine::Vec3 at = camera->WorldToScreenPoint(Set(m, row.set)->Position());
    EXPECT_NEAR(at.x, row.sx * engine::Screen::Width(), 1);
    EXPECT_NEAR(at.y, row.sy * engine::Screen::Height(), 1);
    // The next row needs a link of its own. The Step lets the removed objects go before Build
    // makes a new tree with the same names.
    FlowLineCultureWiki::Uninstall();
    Step();
  }
}

TEST_F(CultureWikiTest, ACountWithNoSetEndsTheContentAndTheLinkStillCloses) {
  // Seven matches none of the four set sizes, so both the content and the closing run without
  // cards, and each logs its own line.
  SetWiki(u"天：天气：" + Captions(7) + u"：0");
  Build();
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  Step();
  EXPECT_TRUE(Logged("百科卡片组缺失[7]"));
  EXPECT_TRUE(Logged("百科无卡片组[7]"));
  EXPECT_TRUE(Logged("百科收尾无卡片组"));
  EXPECT_EQ(Reports(), 0) << "the title is still leaving";
  // The report hangs on the title's way out, which takes about a second even when there are no
  // cards to move. Only then is the instance gone.
  StepSeconds(1.1);
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(FlowLineCultureWiki::HasInstance());
}

TEST_F(CultureWikiTest, AShortTextReadsItsMissingPartsAsEmpty) {
  // Just the title is given. The array is still filled up to three entries, so code that reads the
  // captions or the timing by index stays in range.
  SetWiki(u"天：天空");
  FlowLineCultureWikiMono* m = Build();
  ASSERT_EQ(m->_textArray.size(), 3u);
  EXPECT_EQ(m->_textArray[0], u"天空");
  EXPECT_TRUE(Logged("百科文本缺少部分"));
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  StepSeconds(1.2);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(CultureWikiTest, ASetWithoutItsCaptionObjectStillShowsEveryCard) {
  SetWiki(u"天：邮票：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build();
  // With four cards at 0 to 3, child 4 is the caption object. DestroyImmediate takes it away
  // before the call below, so the content meets a set that already lacks it.
  engine::DestroyImmediate(Set(m, 0)->Child(4));
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  // The cards' entrance is 0.4 s and then 0.2 s per card, 1.2 s for four. The further 0.7 s leaves
  // the last card time to reach full alpha.
  StepSeconds(0.4 + 4 * 0.2 + 0.7);
  EXPECT_TRUE(Logged("百科说明已不在"));
  ASSERT_EQ(Set(m, 0)->ChildCount(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Card(m, 0, k)->ActiveSelf()) << k;
    EXPECT_FLOAT_EQ(Card(m, 0, k)->GetComponent<engine::Image>()->color.a, 1) << k;
  }
}

TEST_F(CultureWikiTest, TimingReadsWholeSecondsOverTheClip) {
  struct Row {
    const char16_t* part;
    float clip;
    int cards;
    float start, interval, stop;
  };
  // The interval is (stop - start) / cards, and without a second number stop is the clip's length.
  // "3" on 10 s with 12 cards gives (10 - 3) / 12; "2-10" with 4 cards gives (10 - 2) / 4 = 2.
  // "2.7" is cut to 2, text that is no number reads as 0, and zero cards give an interval of 0
  // instead of a division by zero.
  const Row rows[] = {{u"3", 10, 12, 3, 7.f / 12, 10},
                      {u"2-10", 12, 4, 2, 2, 10},
                      {u"2.7", 10, 4, 2, 2, 10},
                      {u"x", 10, 5, 0, 2, 10},
                      {u"0", 0, 0, 0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(engine::ToUtf8(r.part));
    auto t = FlowLineCultureWikiMono::ReadTiming(r.part, r.clip, r.cards);
    EXPECT_FLOAT_EQ(t.start, r.start);
    EXPECT_FLOAT_EQ(t.interval, r.interval);
    EXPECT_FLOAT_EQ(t.stop, r.stop);
  }
}

TEST_F(CultureWikiTest, CaptionsFollowTheNarrationAndTheLinkWaitsForItsEnd) {
  // Stamps, "2-10" on a 12 s clip: captions 2 s apart from 2 s, then 2 s to the clip's end.
  SetWiki(u"天：邮票：甲-乙，丙，丁，戊：2-10");
  FlowLineCultureWikiMono* m = Build();
  // 12000 samples in one channel at 1000 per second make 12 s of sound. The clip has to be set
  // before the content is called, because the timing is worked out from its length.
  m->narration = engine::AudioClip::Create(u"旁白", 12000, 1, 1000);
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  StepSeconds(0.4 + 4 * 0.2 + 0.05);  // the cards are in, the narration begins
  EXPECT_EQ(Set(m, 0)->ChildCount(), 4u) << "the caption object went";
  for (int k = 0; k < 4; ++k) EXPECT_EQ(CaptionOf(Card(m, 0, k)), u"");
  // The narration is about 0.05 s old here, so 2 s more lands just past the first caption's moment
  // at 2 s. The later checks land just past 4 s and 8 s, the second and fourth captions (2 + 3 * 2
  // = 8).
  StepSeconds(2.0);
  EXPECT_EQ(CaptionOf(Card(m, 0, 0)), u"甲乙") << "shown without its hyphen";
  // The card's second picture comes on together with its caption.
  EXPECT_TRUE(Card(m, 0, 0)->Child(1)->ActiveSelf());
  EXPECT_EQ(CaptionOf(Card(m, 0, 1)), u"");
  StepSeconds(2.0);
  EXPECT_EQ(CaptionOf(Card(m, 0, 1)), u"丙");
  StepSeconds(4.0);
  EXPECT_EQ(CaptionOf(Card(m, 0, 3)), u"戊");
  StepSeconds(3.5);  // 11.7 s into the clip
  EXPECT_TRUE(FlowLineCultureWiki::Instance().myMono.Get()) << "the clip has not ended";
  StepSeconds(0.4 + 1.1);  // clip ends, closing runs
  EXPECT_EQ(Reports(), 1);
}

TEST_F(CultureWikiTest, TheScreenPanelsWriteTheirCaptionsDownwards) {
  SetWiki(u"天：屏风：春-天，夏，秋天，冬天，梅，兰：0");
  FlowLineCultureWikiMono* m = Build();
  // Timing "0" on a 6 s clip with six panels gives one caption a second, from 0 s to 5 s. The wait
  // below runs just past the clip's end; the closing takes about a second, so the cards can still
  // be read.
  m->narration = engine::AudioClip::Create(u"旁白", 6000, 1, 1000);
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  StepSeconds(0.4 + 6 * 0.2 + 6.1);
  // The hyphen is dropped before the text is turned vertical, so the expected value is built from
  // 春天. A single character has nothing to stack and stays as it is.
  EXPECT_EQ(CaptionOf(Card(m, 2, 0)), HZuvoExtension::Zuvo_ToVerticalAlign(u"春天"));
  EXPECT_EQ(CaptionOf(Card(m, 2, 1)), u"夏");
  EXPECT_EQ(CaptionOf(Card(m, 2, 2)), HZuvoExtension::Zuvo_ToVerticalAlign(u"秋天"));
}

TEST_F(CultureWikiTest, TheContentRunsOnceAndALateNoticeIsDropped) {
  SetWiki(u"天：邮票：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build();
  m->narration = engine::AudioClip::Create(u"旁白", 2000, 1, 1000);
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  // The second call comes in the same frame, while the first run is under way. It is refused with
  // one log line and starts no second narration.
  FlowLineCultureWiki::Instance().OnCall(S::ShowCultureContent);
  EXPECT_EQ(CountLogged("百科讲解重入"), 1);
  // Another copy registers meanwhile: the first one's end must not close it.
  engine::Ref<FlowLineCultureWikiMono> first(m);
  SetWiki(u"天：邮票：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* second = Build();
  EXPECT_EQ(FlowLineCultureWiki::Instance().myMono.Get(), second);
  // Long enough for the first copy's cards (1.2 s) and its 2 s clip. Its finish notice then comes
  // from a mono that is no longer the registered one and is dropped, so there is no report.
  StepSeconds(4);
  EXPECT_TRUE(Logged("百科Finish被抑制"));
  EXPECT_EQ(Reports(), 0);
  EXPECT_FALSE(second->_contentShowing_zandor_20260902);
  // The dropped notice leaves the first copy standing, so the test removes it itself.
  engine::Destroy(first->gameObject());
}

TEST_F(CultureWikiTest, TheClosingChainsTheCardsBehindTheFirst) {
  struct Row {
    int stampCards;
    const char16_t* captions;
    int set;
    float firstWeight, lastWeight;
    engine::Vec3 firstTo;
  };
  const std::u16string four = Captions(4), twelve = Captions(12);
  // A lone card gets no chain. Otherwise the cards behind the first follow with falling weights:
  // 0.83 to 0.81 over three followers, 0.919 to 0.909 over eleven.
  const Row rows[] = {
      {1, four.c_str(), 0, 0, 0, {33, 0, 0}},
      {4, four.c_str(), 0, 0.83f, 0.81f, {33, 0, 0}},
      {4, twelve.c_str(), 3, 0.919f, 0.909f, {40, -5, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stampCards);
    SetWiki(std::u16string(u"天：天气：") + row.captions + u"：0");
    FlowLineCultureWikiMono* m = Build(row.stampCards);
    // SetFor is asked by caption count, not by the number of cards really in the set. In the first
    // row that is 4 for a set holding one card.
    const int n = row.set == 0 ? 4 : 12;
    GameObject* set = m->SetFor(n, true);
    ASSERT_TRUE(set);
    engine::Destroy(set->Child(set->ChildCount() - 1));  // its caption object, as the content does
    // Destroy is deferred, so the frame has to pass before Cards is read; the last entry must be a
    // card and not the caption object.
    Step();
    auto cards = FlowLineCultureWikiMono::Cards(set);
    const int cardsIn = static_cast<int>(cards.size());
    // Goes straight into the closing without the content having run, which is why the set was
    // fetched and trimmed by hand above.
    FlowLineCultureWiki::Instance().OnCall(S::AfterShowing);
    if (cardsIn >= 2) {
      auto* c1 = cards[1]->GetComponent<engine::PositionConstraint>();
      auto* cn = cards.back()->GetComponent<engine::PositionConstraint>();
      ASSERT_TRUE(c1 && cn);
      EXPECT_TRUE(c1->constraintActive);
      EXPECT_NEAR(c1->weight, row.firstWeight, 1e-5);
      EXPECT_NEAR(cn->weight, row.lastWeight, 1e-5);
    } else {
      EXPECT_FALSE(cards[0]->GetComponent<engine::PositionConstraint>());
    }
    engine::Ref<GameObject> first(cards[0]);
    // Brackets the title's one-second way out: nothing is reported at 0.9 s, and the report is
    // there at 1.1 s.
    StepSeconds(0.9);
    EXPECT_EQ(Reports(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Reports(), 1) << "the title arrived";
    (void)first;
    FlowLineCultureWiki::Uninstall();
    Step();
    // Reports counts over the whole log, so without this the second row would find two reports.
    messages.clear();
  }
}

TEST_F(CultureWikiTest, TheFirstCardGoesToItsPlace) {
  for (int captions : {4, 12}) {
    SCOPED_TRACE(captions);
    SetWiki(u"天：天气：" + Captions(captions) + u"：0");
    FlowLineCultureWikiMono* m = Build();
    GameObject* set = m->SetFor(captions, true);
    FlowLineCultureWiki::Instance().OnCall(S::AfterShowing);
    engine::Ref<GameObject> first(set->Child(0));
    // Read just before the movement ends at about 1 s, because the link closes then and takes the
    // cards with it. Half a unit of tolerance covers the short way still left.
    StepSeconds(0.99);
    ASSERT_TRUE(first.Get());
    const engine::Vec3 p = first->LocalPosition();
    if (captions == 4) {
      EXPECT_NEAR(p.x, 33, 0.5);
    } else {
      EXPECT_NEAR(p.x, 40, 0.5);
      EXPECT_NEAR(p.y, -5, 0.5);
    }
    FlowLineCultureWiki::Uninstall();
    Step();
  }
}

TEST_F(CultureWikiTest, ThePreviewStepsRoundTheCardsAndWraps) {
  SetWiki(u"天：天气：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build();
  // One entry per card over all four sets, written as set size, hyphen, card index: "4-0" is the
  // first stamp and "12-11" the last zodiac card.
  ASSERT_EQ(m->cardArray.size(), 27u);
  EXPECT_EQ(m->cardArray[0], u"4-0");
  EXPECT_EQ(m->cardArray[26], u"12-11");
  FlowLineCultureWiki& link = FlowLineCultureWiki::Instance();
  // A clockwise turn shows the card at the current index and then moves the index on: "4-0"
  // appears and the index becomes 1.
  link.OnCall(S::TurnClockwise);
  StepSeconds(0.6);
  EXPECT_EQ(m->currentIndex, 1);
  EXPECT_TRUE(Set(m, 0)->ActiveSelf() && Card(m, 0, 0)->ActiveSelf());
  EXPECT_FLOAT_EQ(Card(m, 0, 0)->GetComponent<engine::Image>()->color.a, 1);
  link.OnCall(S::TurnAntiClockwise);
  StepSeconds(0.2);
  EXPECT_FALSE(Card(m, 0, 1)->ActiveSelf()) << "the card stepped back over fades and hides";
  EXPECT_EQ(m->currentIndex, 0);
  // From index 0 a step back wraps to 26, the last entry, and not to -1.
  link.OnCall(S::TurnAntiClockwise);
  EXPECT_EQ(m->currentIndex, 26);
  // "4-0" steps back to the zodiac's last card: that set shows whole, the stamps go.
  StepSeconds(0.2);
  // The index is written directly so that each crossing between the last set and the first can be
  // tried without turning through all 27 cards.
  m->currentIndex = 26;
  link.OnCall(S::TurnAntiClockwise);
  EXPECT_TRUE(Set(m, 3)->ActiveSelf());
  EXPECT_FALSE(Set(m, 0)->ActiveSelf());
  m->currentIndex = 26;
  link.OnCall(S::TurnClockwise);
  EXPECT_EQ(m->currentIndex, 0);
  m->currentIndex = 0;
  link.OnCall(S::TurnClockwise);
  EXPECT_FALSE(Set(m, 3)->ActiveSelf()) << "the first stamp hides the set before it";
}

TEST_F(CultureWikiTest, TheHintSoundsEverySixSecondsUntilTheWheelIsTouched) {
  SetWiki(u"天：天气：" + Captions(4) + u"：0");
  Build();
  FlowLineCultureWiki& link = FlowLineCultureWiki::Instance();
  // A Ref turns null when its object is destroyed, which is how the last check sees that the
  // wheel's touch removed the timer.
  engine::Ref<HZuvoTimer> timer = link.smartTip;
  ASSERT_TRUE(timer.Get());
  EXPECT_EQ(timer->interval, 6);
  // Firings: at once, then every 6 s of quiet after the prompt.
  std::vector<double> at;
  int left = 199;
  // A changed leftTimes marks a firing, noted in polls of 0.05 s. 400 polls cover 20 s, enough for
  // three firings a little over 6 s apart. Both gaps are rounded to whole polls, so they may
  // differ by two of them, hence the 0.11 below.
  for (int i = 0; i < 400 && at.size() < 3; ++i) {
    if (timer->leftTimes != left) {
      left = timer->leftTimes;
      at.push_back(i * 0.05);
    }
    StepSeconds(0.05);
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_LE(at[0], 0.05);
  EXPECT_GE(at[1] - at[0], 6);
  EXPECT_NEAR(at[2] - at[1], at[1] - at[0], 0.11);
  link.OnCall(S::RudderDown);
  Step();
  EXPECT_FALSE(timer.Get());
}

class CultureWikiWheelTest : public CultureWikiTest {
 protected:
  // The wheel's angle runs against the engine's Z rotation, so 23.6 is set as 336.4. It needs a
  // Build with the wheel, since rudder is null otherwise.
  void SetAngle(float a) { rudder->gameObject()->SetRotationZ(360 - a); }
};

TEST_F(CultureWikiWheelTest, TheWheelIsSetUpForTheLink) {
  SetWiki(u"天：天气：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build(4, true);
  Step();
  EXPECT_TRUE(Logged("百科船舵:mono=有"));
  EXPECT_FLOAT_EQ(rudder->countDownSeconds, 0.1f);
  EXPECT_TRUE(rudder->autoEndAfterOneLoop);
  EXPECT_EQ(rudder->sectorValues.size(), 27u);
  EXPECT_EQ(m->rudder.Get(), rudder->gameObject());
}

TEST_F(CultureWikiWheelTest, ReleasingTheWheelUnturnedStartsTheContent) {
  SetWiki(u"天：天气：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build(4, true);
  Step();
  rudder->OnPickMe();
  EXPECT_FALSE(FlowLineCultureWiki::Instance().smartTip.Get()) << "the first touch ends the hint";
  rudder->OnDropMe();
  // Waits on the content's flag and not on a fixed time, with 300 frames as the limit, so a
  // changed countdown does not break the test.
  for (int i = 0; i < 300 && !m->_contentShowing_zandor_20260902; ++i) Step();
  EXPECT_TRUE(m->_contentShowing_zandor_20260902);
  EXPECT_TRUE(Set(m, 0)->ActiveSelf());
}

TEST_F(CultureWikiWheelTest, OneLoopOfMixedStepsStartsTheContentWithoutARelease) {
  SetWiki(u"天：天气：" + Captions(4) + u"：0");
  FlowLineCultureWikiMono* m = Build(4, true);
  Step();
  float angle = 0;
  SetAngle(angle);
  rudder->OnPickMe();
  for (int i = 0; i < 27; ++i) {
    // Every fourth step goes back: of 27 steps 21 go forward and 6 back, a net 15 * 23.6 = 354
    // degrees. The angle never reaches a full turn, so the loop must be completed by the steps
    // taken and not by the net angle.
    angle += (i % 4 == 3) ? -23.6f : 23.6f;
    SetAngle(std::fmod(angle + 720, 360));
    rudder->OnDragRudder();
  }
  EXPECT_TRUE(rudder->hasCompletedLoop);
  // OnDropMe is never called here; the start comes from the wheel ending by itself after one loop,
  // the autoEndAfterOneLoop setting checked above.
  for (int i = 0; i < 300 && !m->_contentShowing_zandor_20260902; ++i) Step();
  EXPECT_TRUE(m->_contentShowing_zandor_20260902);
}

}  // namespace

namespace {

TEST_F(CultureWikiTest, TheTemplateCarriesTheFourSetsTheTitleAndTheWheel) {
  auto model = Facade().MyLoad<engine::Template>(u"预制体-识字/05百科", UserType::CurrentScene);
  ASSERT_TRUE(model);
  // The real template is used here in place of Build's small copy. It keeps the copy honest: if
  // the template's child order or set sizes change, this fails and Build has to follow.
  GameObject* link = engine::Instantiate(model->Root());
  Step(2);
  FlowLineCultureWikiMono* m = FlowLineCultureWiki::Instance().myMono.Get();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->gameObject(), link);
  ASSERT_EQ(m->_cardParents.size(), 4u);
  for (int s = 0; s < 4; ++s) {
    GameObject* set = Set(m, s);
    ASSERT_TRUE(set) << s;
    EXPECT_FALSE(set->ActiveSelf()) << "hidden at the start";
    ASSERT_EQ(set->ChildCount(), size_t(kSizes[s] + 1)) << "its cards and the caption object";
    for (int k = 0; k < kSizes[s]; ++k) {
      GameObject* card = set->Child(k);
      EXPECT_TRUE(card->GetComponent<engine::Image>()) << "a picture";
      EXPECT_TRUE(card->GetComponentInChildren<engine::Text>(true)) << "a caption";
      EXPECT_GT(card->ChildCount(), 1u) << "a second picture";
    }
    // The child after the last card has no picture, which tells the caption object from a card.
    EXPECT_FALSE(set->Child(kSizes[s])->GetComponent<engine::Image>());
  }
  EXPECT_TRUE(m->R_Title.Get());
  EXPECT_TRUE(Logged("百科船舵:mono=有"));
  EXPECT_TRUE(m->rudder.Get());
  // SetWiki is not called in this test, so the title comes from the word table as it is loaded.
  EXPECT_EQ(m->_textArray[0], u"天气") << "天's own text";
}

}  // namespace
