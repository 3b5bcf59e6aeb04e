// The pinyin keyboard link "03拼音" on the app's own template, with 天's record rewritten to the
// syllable under test: the eggs and the result brick, the groups asked in turn, the key that
// completes the syllable, the tones of the ending and its closing line, and the report after the
// press on "touch to continue". Then the wrong key's three presses, the bee, the night label,
// the bee's landing x by screen shape, the ice burst's size, and the two links with nothing to
// press (a part off the keyboard, no pinyin), which read and report.
#include <cmath>
#include <string>
#include <vector>

#include "data/DataConfig.h"
#include "data/UserType.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "services/CardTurnOver.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnHoneybee.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"
#include "study/04PinYin/PinYinRegistration.h"
#include "study/GameRegistry.h"
#include "tests/study/StudyFixture.h"
#include "util/LocalClock.h"

using namespace zuvo;

namespace {

using Mono = FlowLineGamePinYinOnMono;

// The tests share one path: SetPinYin rewrites the record, MakeLink builds the link from it, and
// Press with StepSeconds or StepUntil plays it forward. The record has to be changed before
// MakeLink, because the link's bricks are checked right after it returns.
class PinYinKeyboardTest : public zuvotest::StudyTest {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    fastForwardGames = false;  // the game is played here
  }
  // 天's record with this pinyin.
  void SetPinYin(std::u16string py) {
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    // A fatal assertion in a helper leaves just the helper, so the calling test would run on with
    // the record unchanged.
    ASSERT_TRUE(table);
    ContentDict<MyWord> rows;
    // The rows are copied into a new dictionary and moved back in one go, so the table is not
    // changed while the loop is still walking it. Rows other than 天 keep their values.
    for (const auto& [key, row] : table->allWordsDict) {
      MyWord r = row;
      if (key == u"天") r.pinYin = py;
      rows.Add(key, r);
    }
    table->allWordsDict = std::move(rows);
    tableHeld = table;
  }
  // The link made as the driver makes it, under a world canvas of the reference size.
  Mono* MakeLink() {
    // The host gets the canvas before CreateLink, and one frame runs before the game's mono is
    // read. The callers assert the returned pointer, since it is empty when no mono was set.
    FlowLineStudySceneMono* host = Host();
    engine::GameObject* canvas = engine::GameObject::Create(u"studyCanvas");
    // At the scale of 0.01 this size covers 22.08 by 12.42 world units.
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({2208, 1242});
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    host->studyCanvas.Reset(canvas);
    host->CreateLink(u"03拼音", canvas);
    Step();
    return FlowLineGamePinYin::Instance().myMono.Get();
  }
  // A null object, or one without a text, gives an empty string, so a comparison in a test fails
  // instead of crashing.
  static std::u16string TextOf(engine::GameObject* g) {
    engine::Text* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : u"";
  }
  static std::u16string Label(Mono* mono) { return mono->currentGroupText->text; }
  // The name must match exactly. Empty entries among the group's keys are skipped, and an unknown
  // name gives null.
  static MyButton* Key(Mono* mono, std::u16string_view name) {
    for (const auto& k : mono->GroupKeys())
      if (k && k->gameObject()->Name() == name) return k.Get();
    return nullptr;
  }
  // This sends the key straight to the game's call entry and passes by pointer input, so no screen
  // position is involved. The closing tap in the first test goes through Input instead.
  static void Press(MyButton* key) {
    FlowLineGamePinYin::Instance().OnCall(EnumPinYin::KeyDown, key);
  }
  // The condition is asked before each step, so one that already holds costs no game time. The
  // last call after the loop counts a state that was reached by the final step.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (done()) return true;
      StepSeconds(0.1);
    }
    return done();
  }
  bool Reported() const {
    for (const auto& f : Flows())
      if (f == "GamePinYin_Finish") return true;
    return false;
  }
  // Holds the edited table alive after SetPinYin returns; the next call replaces it.
  std::shared_ptr<DataConfig> tableHeld;
};

// One syllable with what is expected of it. For bǎ the aliases are b and ǎ, with the tone, while
// the names and keys are b and a, as on the keyboard.
struct Case {
  std::u16string pinyin;
  // The four lists run in parallel with one entry per part: names are read by the index of
  // aliases, and groups by the index of keys. A row with a shorter names or groups list would be
  // read past its end.
  std::vector<std::u16string> aliases, names, groups, keys;
  std::u16string resultShown;  // the result brick's text without its tags
  // The result brick's left padding, compared exactly: 20 for the three parts of liǎng and for the
  // whole syllable zhī, 52 in the other rows.
  float margin;
  bool completesOnKey;    // the last key ends the syllable at once (it carries the tone)
  std::u16string answer;  // the text left on the egg
  bool answerIsKey;       // the key itself lands (no copy of the tone was left)
  std::u16string ending;
};

const char16_t* kInitials = u"箜篌 • 23音 • 声母";
const char16_t* kFinals = u"箜篌 • 24音 • 韵母";
const char16_t* kWhole = u"箜篌 • 16音 • 整体认读";

// The flag goes up before the append and down after it, so both angle brackets are dropped with
// what stands between them: "<i>b</i>" gives "b". No-break spaces become plain ones, which lets
// the expected texts be typed normally.
std::u16string WithoutTags(std::u16string s) {
  std::u16string out;
  bool tag = false;
  for (char16_t c : s) {
    if (c == u'<') tag = true;
    if (!tag) out += c == u'\u00A0' ? u' ' : c;
    if (c == u'>') tag = false;
  }
  return out;
}

TEST_F(PinYinKeyboardTest, EachSyllableIsBuiltKeyByKeyAndEndsWithItsTonesAndReport) {
  // The rows cover two and three parts, a syllable read as a whole, a lone final, one without a
  // tone, and ü after j. In that last row the part keeps ǘ while the result brick shows ú.
  const Case cases[] = {
      {u"bǎ",
       {u"b", u"ǎ"},
       {u"b", u"a"},
       {kInitials, kFinals},
       {u"b", u"a"},
       u"b ǎ",
       52,
       true,
       u"ǎ",
       false,
       u"声母 + 韵母 = 两拼法拼读"},
      {u"liǎng",
       {u"l", u"i", u"ǎng"},
       {u"l", u"i", u"ang"},
       {kInitials, kFinals, kFinals},
       {u"l", u"i", u"ang"},
       u"l i ǎng",
       20,
       true,
       u"ǎng",
       false,
       u"声母 + 介母 + 韵母 = 三拼法拼读"},
      {u"zhī", {u"zhī"}, {u"zhi"}, {kWhole}, {u"zhi"}, u"zhī", 20, true, u"zhī", false, u""},
      {u"ài", {u"ài"}, {u"ai"}, {kFinals}, {u"ai"}, u"ài", 52, true, u"ài", true, u""},
      {u"de",
       {u"d", u"e"},
       {u"d", u"e"},
       {kInitials, kFinals},
       {u"d", u"e"},
       u"d e",
       52,
       false,
       u"e",
       true,
       u"声母 + 韵母 = 两拼法拼读"},
      {u"jú",
       {u"j", u"ǘ"},
       {u"j", u"ü"},
       {kInitials, kFinals},
       {u"j", u"ü"},
       u"j ú",
       52,
       true,
       u"ǘ",
       false,
       u"声母 + 韵母 = 两拼法拼读"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.pinyin));
    messages.clear();
    SetPinYin(c.pinyin);
    Mono* mono = MakeLink();
    ASSERT_TRUE(mono);
    // There is one brick per part and then the result, so bǎ gives three. Taking the last one as
    // the result below depends on this order.
    ASSERT_EQ(mono->EndingUse().size(), c.aliases.size() + 1);
    for (size_t i = 0; i < c.aliases.size(); ++i) {
      EXPECT_EQ(mono->EndingUse()[i]->alias, c.aliases[i]);
      EXPECT_EQ(mono->EndingUse()[i]->gameObject()->Name(), c.names[i]);
    }
    MyButton* result = mono->EndingUse().back().Get();
    EXPECT_EQ(WithoutTags(TextOf(result->gameObject())), c.resultShown);
    EXPECT_EQ(result->GetComponent<engine::HorizontalLayoutGroup>()->padding.left, c.margin);
    EXPECT_TRUE(mono->Reading()) << "the equation is read once at the start";

    // The right key is asked for anew in each round, because the group and its keys change from
    // part to part.
    for (size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(Label(mono), c.groups[i]) << "part " << i;
      MyButton* right = mono->GetTheRightOne();
      ASSERT_TRUE(right) << "part " << i;
      EXPECT_EQ(right->gameObject()->Name(), c.keys[i]);
      EXPECT_TRUE(mono->honeybee->ActiveInHierarchy()) << "the bee waits on the key's row";
      EXPECT_TRUE(mono->honeybee->IsChildOf(right->gameObject()->Parent()));
      StepSeconds(0.5);  // the keys have turned to their faces
      Press(right);
      EXPECT_FALSE(mono->Reading()) << "a key stops the reading";
      const bool last = i + 1 == c.keys.size();
      // The game is over at the press itself only for the last key of a syllable with a tone. For
      // "de" the last press leaves it false, and the check after the loop expects it true a second
      // later.
      EXPECT_EQ(mono->GameOver(), last && c.completesOnKey) << "part " << i;
      StepSeconds(1.0);  // the hammer lands and cracks the egg
    }
    EXPECT_TRUE(mono->GameOver());
    ASSERT_TRUE(StepUntil([&] { return mono->WaitingForPress(); }, 30));
    ASSERT_TRUE(mono->Answer());
    EXPECT_EQ(TextOf(mono->Answer()->gameObject()), c.answer);
    EXPECT_EQ(mono->Answer() == mono->RightOne(), c.answerIsKey);
    EXPECT_TRUE(mono->Answer()->gameObject()->IsChildOf(mono->RightBrick()->gameObject()));
    EXPECT_EQ(mono->endingText->text, c.ending);
    // The separate parts have closed up by now: the brick that showed "b ǎ" at the start reads
    // "bǎ".
    EXPECT_EQ(TextOf(result->gameObject()), c.pinyin);
    EXPECT_TRUE(mono->clickToContinue->ActiveSelf());
    for (const auto& k : mono->GroupKeys())
      if (k && k.Get() != mono->RightOne())
        EXPECT_TRUE(k->GetComponent<engine::Rigidbody2D>()) << "the other keys fall";
    // Checked before the tap, to show that the report waits for the press and is not sent by the
    // ending itself.
    EXPECT_FALSE(Reported());
    engine::Input::InjectTap({1000, 600});
    ASSERT_TRUE(StepUntil([&] { return Reported(); }, 15));
    // Passes when the game's instance is gone and also when it already holds another mono.
    // Instance() is asked only after HasInstance() has said yes.
    EXPECT_FALSE(FlowLineGamePinYin::HasInstance() &&
                 FlowLineGamePinYin::Instance().myMono.Get() == mono);
    Step();
  }
}

TEST_F(PinYinKeyboardTest, TheToneCopiesStayInTheirSlots) {
  SetPinYin(u"bǎ");
  Mono* mono = MakeLink();
  ASSERT_TRUE(mono);
  StepSeconds(0.5);
  Press(mono->GetTheRightOne());
  // The wait lets the first part finish, so the next question for the right key gives the one for
  // ǎ and not b again.
  StepSeconds(1.2);
  Press(mono->GetTheRightOne());
  ASSERT_TRUE(StepUntil([&] { return mono->WaitingForPress(); }, 30));
  engine::GameObject* slots = mono->foutToneParent.Get();
  // The order follows the slots' children, so index 2 is ǎ, the tone this syllable uses.
  const char16_t* tones[] = {u"ā", u"á", u"ǎ", u"à"};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* slot = slots->Child(i);
    EXPECT_TRUE(slot->Child(1)->ActiveSelf()) << "tone " << i << " reached";
    bool found = false;
    // The copies are looked for from child 2 on, and the result is gathered over the remaining
    // children, so a copy may stand at any of those places.
    for (size_t j = 2; j < slot->ChildCount(); ++j) found |= slot->Child(j)->Name() == tones[i];
    EXPECT_EQ(found, i != 2) << "tone " << i << ": the copy of ǎ went to the egg";
  }
}

TEST_F(PinYinKeyboardTest, AWrongKeyTurnsBlankThenShieldsTheBeeThenTurnsBlankAgain) {
  SetPinYin(u"bǎ");
  Mono* mono = MakeLink();
  ASSERT_TRUE(mono);
  StepSeconds(0.5);
  // The first part of bǎ is b, so p from the same group is wrong.
  MyButton* wrong = Key(mono, u"p");
  ASSERT_TRUE(wrong);
  auto* card = wrong->GetComponent<CardTurnOver>();
  // The front of the active bricks is the part being asked, here b. Its egg is the hammer's target
  // and owns the shield.
  engine::GameObject* egg = mono->ActiveBricks().front()->gameObject();
  engine::GameObject* shield = egg->Find(u"屏障");
  ASSERT_TRUE(shield);
  ASSERT_TRUE(card->IsFront());

  Press(wrong);
  StepSeconds(0.5);
  EXPECT_FALSE(card->IsFront()) << "first press: blank";
  EXPECT_FALSE(shield->ActiveSelf());
  EXPECT_TRUE(mono->tipParticles->gameObject()->ActiveSelf()) << "the right key is hinted";

  Press(wrong);
  // The second press is looked at three times: after 0.45 seconds the face is back, after 0.85 the
  // shield is up on the egg, and after 1.65 it has left. Changing one wait shifts the later looks
  // as well.
  StepSeconds(0.45);
  EXPECT_TRUE(card->IsFront()) << "second press: the face again";
  StepSeconds(0.4);
  EXPECT_TRUE(shield->ActiveSelf()) << "the hammer reached the egg: the shield";
  StepSeconds(0.8);
  EXPECT_FALSE(shield->ActiveSelf()) << "the shield went to the bee";
  for (size_t i = 0; i < egg->ChildCount(); ++i)
    EXPECT_NE(egg->Child(i)->Name(), u"锤子") << "the copy is gone";

  Press(wrong);
  StepSeconds(0.5);
  EXPECT_FALSE(card->IsFront()) << "third press: blank";
  EXPECT_EQ(mono->ActiveBricks().size(), 2u) << "no part was solved";
}

TEST_F(PinYinKeyboardTest, TheBeesTouchTogglesItsFlightAndAMoveTurnsItOn) {
  SetPinYin(u"bǎ");
  Mono* mono = MakeLink();
  ASSERT_TRUE(mono);
  StepSeconds(1.2);  // landed
  auto* bee = mono->honeybee->GetComponent<FlowLineGamePinYinOnHoneybee>();
  ASSERT_TRUE(bee);
  EXPECT_TRUE(bee->Animating());
  bee->OnTouch();
  // Since a move switches the flight on, frames have to pass with the bee at rest to prove that
  // the touch's "off" lasts.
  Step(2);
  EXPECT_FALSE(bee->Animating()) << "off, and it stays off while the bee keeps still";
  EXPECT_TRUE(mono->tipParticles->gameObject()->ActiveSelf());
  bee->OnTouch();
  EXPECT_TRUE(bee->Animating());
  bee->OnTouch();
  Step();
  EXPECT_FALSE(bee->Animating());
  // Five units along x are enough to count as a move; the flight was off in the frame before.
  mono->honeybee->Translate({5, 0, 0});
  Step();
  EXPECT_TRUE(bee->Animating()) << "a move switches it on";
}

TEST_F(PinYinKeyboardTest, TheGroupLabelIsHalfWhiteFromSixInTheEvening) {
  SetPinYin(u"bǎ");
  // The two times lie on either side of the boundary, one minute apart.
  for (auto [hour, minute, night] : {std::tuple{17, 59, false}, std::tuple{18, 0, true}}) {
    // The clock is set before the link is made, and the date stays that of the fixed time. Hour
    // and minute are captured by value, so the function does not depend on the loop's variables.
    LocalClock::Set([hour, minute] {
      std::tm t = zuvotest::FixedNow();
      t.tm_hour = hour;
      t.tm_min = minute;
      return t;
    });
    Mono* mono = MakeLink();
    ASSERT_TRUE(mono);
    const engine::Color c = mono->currentGroupText->color;
    EXPECT_EQ(c.a == 0.5f, night) << hour << ":" << minute;
    if (night) EXPECT_EQ((engine::Color{c.r, c.g, c.b, 1}), engine::Color::White());
    // The link is taken down before the next round, so that round's label belongs to a newly made
    // link.
    FlowLineGamePinYin::Uninstall();
    Step();
  }
}

TEST_F(PinYinKeyboardTest, TheBeeLandsByTheScreensShape) {
  SetPinYin(u"bǎ");
  // The widths give ratios of 1.95, 1.5 and 1.7, with landing places at 100, 150 and 130. The size
  // is set before MakeLink, so the link is built for that screen.
  for (auto [w, h, x] : {std::tuple{1950, 1000, 100.f}, std::tuple{1500, 1000, 150.f},
                         std::tuple{1700, 1000, 130.f}}) {
    engine::Screen::SetSize(w, h);
    Mono* mono = MakeLink();
    ASSERT_TRUE(mono);
    StepSeconds(1.2);
    EXPECT_NEAR(mono->honeybee->LocalPosition().x, x, 0.01f) << w << "x" << h;
    EXPECT_NEAR(mono->honeybee->LocalPosition().y, 0, 0.01f);
    FlowLineGamePinYin::Uninstall();
    Step();
  }
  engine::Screen::Reset();
}

TEST_F(PinYinKeyboardTest, TheIceBurstGrowsWithTheHammersFlight) {
  SetPinYin(u"bǎ");
  Mono* mono = MakeLink();
  ASSERT_TRUE(mono);
  engine::GameObject* egg = mono->ActiveBricks().front()->gameObject();
  auto* burst = egg->Find(Mono::ICE_BURST_NAME_20260821)->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(burst);
  for (auto [d, count] : {std::pair{500.f, 8}, {1225.f, 16}, {1850.f, 30}, {2500.f, 30}}) {
    // The factors 0.6 and 0.8 make an offset of exactly d in the egg's own space: 500 gives (300,
    // 400). The start is then turned into world space, like the egg's position beside it.
    const engine::Vec3 from = egg->TransformPoint({d * 0.6f, d * 0.8f, 0});
    mono->PlayIceBurst_zandor_20260821(egg, from, egg->Position());
    std::vector<engine::ParticleSystem::Particle> pieces;
    ASSERT_EQ(burst->GetParticles(pieces), count) << d;
    // The flight's share runs from 0 at 600 to 1 at 1850 and is held there. At 1225 it is 0.5, so
    // speeds lie between 6.25 and 8; at 2500 they have the same range as at 1850, 8.5 to 10.5.
    const float t = std::clamp((d - 600) / 1250, 0.f, 1.f);
    const float vMin = 4 + 4.5f * t, vMax = 5.5f + 5 * t;
    for (const auto& p : pieces) {
      const float speed = std::hypot(p.velocity.x, p.velocity.y);
      EXPECT_GE(speed, vMin - 1e-3f) << d;
      EXPECT_LE(speed, vMax + 1e-3f) << d;
      // With x passed first the angle is measured from straight up, not from the horizon: a piece
      // flying equally right and up gives 45, and one to the left gives a negative angle.
      const float angle = std::atan2(p.velocity.x, p.velocity.y) * 180 / 3.14159265f;
      EXPECT_LE(std::abs(angle), 63.f) << d << ": at least 15 degrees above the horizon";
      // No frame has passed since the burst, so these are still the pieces' starting places.
      EXPECT_LE(std::abs(p.position.x), 0.06f);
      EXPECT_LE(std::abs(p.position.y), 0.06f);
    }
  }
}

TEST_F(PinYinKeyboardTest, ALinkWithNothingToPressReadsAndReports) {
  struct Stuck {
    std::u16string pinyin;
    const char* line;
  };
  // The first record holds two syllables with a space, which matches no key; the second is empty.
  // Each must leave its own log line and offer no right key.
  for (const Stuck& s :
       {Stuck{u"tiān dì", "拼音部件不在键盘上[tiān dì]"}, Stuck{u"", "拼音为空[天]"}}) {
    SCOPED_TRACE(s.line);
    messages.clear();
    SetPinYin(s.pinyin);
    Mono* mono = MakeLink();
    ASSERT_TRUE(mono);
    EXPECT_TRUE(Logged(s.line));
    EXPECT_FALSE(mono->GetTheRightOne());
    EXPECT_FALSE(Reported()) << "the equation is read first";
    // No key is pressed and nothing is tapped here, so the link has to reach its report by itself.
    ASSERT_TRUE(StepUntil([&] { return Reported(); }, 10));
    Step();
  }
}

TEST_F(PinYinKeyboardTest, TheFamilyPlaysItsLinkAndTheSweepRemovesIt) {
  ASSERT_TRUE(GameRegistry::Current().Find(u"03拼音"));
  SetPinYin(u"bǎ");
  Mono* mono = MakeLink();
  ASSERT_TRUE(mono);
  // The reference turns empty when its object is destroyed, so it can be tested after the sweep,
  // where the raw mono pointer must not be used.
  engine::Ref<engine::GameObject> link(mono->gameObject());
  Driver().UninstallAllGame();
  Step();
  EXPECT_FALSE(link);
  EXPECT_FALSE(FlowLineGamePinYin::HasInstance());
}

}  // namespace
