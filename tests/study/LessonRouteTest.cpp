// The lesson route as data: every flow value's kind, link template, playing-link name and next
// values, the start rule after an ended link, and the review game after each one.
#include "study/LessonRoute.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf.h"

using namespace zuvo;
using E = EnumGeneral;
using K = RouteKind;
using W = RouteWait;

namespace {

// Stands in `to` and `orElse` for "no next value".
constexpr E kNone = route::kNone;

// Mirrors the part of a route row that decides where the lesson goes; flags, guard and stars are
// checked in a test of their own. `to` is the usual next value and `orElse` the second way out, as
// with GameCat_Finish, which leads either to the train or back out. `link` names the template and
// `playing` the name reported while it runs; the two can differ, as in 03拼音 and 拼音, and either can
// be empty. The string views point at literals, so the table owns no text.
struct Expected {
  E value;
  K kind;
  std::u16string_view link;
  std::u16string_view playing;
  W wait;
  E to;
  E orElse;
};

// Every value the driver runs, in value order.
const Expected kExpected[] = {
    {E::DailyReview, K::DailyReviewGame, u"", u"记忆曲线复习", W::Report, E::PumpkinLamp_Finish,
     kNone},
    {E::PumpkinLamp, K::None, u"", u"", W::None, kNone, kNone},
    {E::PumpkinLamp_Finish, K::DailyReviewEnd, u"", u"记忆曲线复习finish", W::Child,
     E::WhichLinkShouldBe_CurrentWordBegin, E::BtnBack_OnClick},
    {E::WhichLinkShouldBe_CurrentWordBegin, K::ChooseCharacter, u"", u"", W::AtOnce,
     E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, kNone},
    {E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, K::WordEntry, u"00字入场", u"字入场",
     W::Clock, E::GameBbWhite, E::CurrentWordExit},
    {E::GameBbWhite, K::Blackboard, u"白字黑板", u"白字黑板", W::Report, E::GameBbWhite_Finish,
     kNone},
    {E::GameBbWhite_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameBbRed, kNone},
    {E::GameBbRed, K::Blackboard, u"红字黑板", u"红字黑板", W::Report, E::GameBbRed_Finish, kNone},
    {E::GameBbRed_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameBbYellow, kNone},
    {E::GameBbYellow, K::Blackboard, u"黄字黑板", u"黄字黑板", W::Report, E::GameBbYellow_Finish,
     kNone},
    {E::GameBbYellow_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameWritingZhaoZheXie,
     kNone},
    {E::GameWritingZhaoZheXie, K::CopyWriting, u"照着写", u"照着写", W::Report,
     E::GameWritingZhaoZheXie_Finish, kNone},
    {E::GameWritingZhaoZheXie_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce,
     E::GameWritingXiaoXiaoLe, kNone},
    {E::GameWritingXiaoXiaoLe, K::WritingMatch, u"消消乐", u"消消乐", W::Report,
     E::GameWritingXiaoXiaoLe_Finish, kNone},
    {E::GameWritingXiaoXiaoLe_Finish, K::WritingMatchEnd, u"", u"", W::Rule, E::GamePinYin,
     E::MainLine_GameWritingXXL},
    {E::GamePinYin, K::GameLink, u"03拼音", u"拼音", W::Report, E::GamePinYin_Finish, kNone},
    {E::GamePinYin_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameZuCi, kNone},
    {E::GameZuCi, K::GameLink, u"03组词", u"组词", W::Report, E::GameZuCi_Finish, kNone},
    {E::GameZuCi_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameSoulLink, kNone},
    {E::GameSoulLink, K::NotPlayed, u"", u"", W::AtOnce, E::GameSoulLink_Finish, kNone},
    {E::GameSoulLink_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameWiKiCulture, kNone},
    {E::GameWiKiCulture, K::GameLink, u"05百科", u"文化百科", W::Report, E::GameWiKiCulture_Finish,
     kNone},
    {E::GameWiKiCulture_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameFeiHuaLing, kNone},
    {E::GameFeiHuaLing, K::GameLink, u"06飞花令", u"飞花令", W::Report, E::GameFeiHuaLing_Finish,
     kNone},
    {E::GameFeiHuaLing_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::CurrentWordFinish, kNone},
    {E::CurrentWordFinish, K::FinishCharacter, u"", u"星星榜", W::Child, E::CurrentWordExit, kNone},
    {E::CurrentWordExit, K::WordExit, u"字退场", u"字退场", W::Report, E::CurrentWordExit_Finish,
     E::BtnBack_OnClick},
    {E::CurrentWordExit_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::WhichLinkShouldBe_CurrentWordEnd, kNone},
    {E::WhichLinkShouldBe_CurrentWordEnd, K::RoundEnd, u"", u"", W::Rule, E::GameBbWhite,
     E::Mainline_EnterGameCat},
    {E::GameCat, K::CatReview, u"小猫复习", u"小猫游戏", W::Report, E::GameCat_Finish, kNone},
    {E::GameCat_Finish, K::CatReviewEnd, u"", u"", W::Rule, E::Mainline_DrivingTrain,
     E::BtnBack_OnClick},
    {E::Mainline_EnterGameCat, K::SceneChange, u"", u"", W::Screen, E::GameCat, kNone},
    {E::MainLine_WhackAMole, K::ChainLink, u"打地鼠", u"打地鼠", W::Report,
     E::MainLine_WhackAMole_Finish, kNone},
    {E::MainLine_WhackAMole_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_DrivingTrain,
     kNone},
    {E::Mainline_DrivingTrain, K::ChainLink, u"小火车", u"小火车", W::Report,
     E::Mainline_DrivingTrain_Finish, kNone},
    {E::Mainline_DrivingTrain_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_One, kNone},
    {E::StarBox_One, K::ReviewBox, u"", u"", W::Child, E::Mainline_BubbleShooter, kNone},
    {E::Mainline_BubbleShooter, K::ChainLink, u"泡泡龙", u"泡泡龙", W::Report,
     E::Mainline_BubbleShooter_Finish, kNone},
    {E::Mainline_BubbleShooter_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::Mainline_AvatarWearingGlasses, kNone},
    {E::Mainline_AvatarWearingGlasses, K::ChainLink, u"动物眼镜秀", u"动物眼镜秀", W::Report,
     E::Mainline_AvatarWearingGlasses_Finish, kNone},
    {E::Mainline_AvatarWearingGlasses_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_GiftBox,
     kNone},
    {E::Mainline_GiftBox, K::ChainLink, u"惊喜开盲盒", u"惊喜开盲盒", W::Report,
     E::Mainline_GiftBox_Finish, kNone},
    {E::Mainline_GiftBox_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_GameRecogInReview,
     kNone},
    {E::Mainline_GameRecogInReview, K::ChainLink, u"桥上认字复习", u"巩固:听音辨字", W::Report,
     E::Mainline_GameRecogInReview_Finish, kNone},
    {E::Mainline_GameRecogInReview_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_Two, kNone},
    {E::StarBox_Two, K::ReviewBox, u"", u"星星榜-两颗星", W::Child,
     E::Mainline_GameCutFruitInReview, kNone},
    {E::Mainline_GameCutFruitInReview, K::CutFruitReview, u"切水果复习", u"切水果:拼音", W::Report,
     E::Mainline_GameCutFruitInReview_Finish, kNone},
    {E::Mainline_GameCutFruitInReview_Finish, K::ReviewWords, u"", u"", W::AtOnce,
     E::MainLine_GameWritingXXL, kNone},
    {E::MainLine_GameWritingXXL, K::ReviewWritingMatch, u"写字消消乐复习", u"写字消消乐复习",
     W::Report, E::GameWritingXiaoXiaoLe_Finish, E::MainLine_GameWritingXXL_Finish},
    {E::MainLine_GameWritingXXL_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::MainLine_ChallengeTogether, kNone},
    {E::MainLine_ChallengeTogether, K::ChainLink, u"挑战赛复习", u"挑战赛复习", W::Report,
     E::MainLine_ChallengeTogether_Finish, kNone},
    {E::MainLine_ChallengeTogether_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_Three,
     kNone},
    {E::StarBox_Three, K::ReviewBox, u"", u"", W::Child, E::Mainline_AfterThreePartsInReview,
     kNone},
    {E::Mainline_AfterThreePartsInReview, K::StoryThenScene, u"", u"", W::Screen, E::GameXiaoFuXi,
     E::GameXiaoFuXi_Finish},
    {E::Mainline_AfterXFX, K::Sweep, u"", u"", W::AtOnce, E::Mainline_AfteCurrentRoundStudy, kNone},
    {E::Mainline_AfteCurrentRoundStudy, K::EndOfPractice, u"", u"本轮学习结束时", W::Child,
     E::Mainline_ThreePartsOfLearnWords, kNone},
    {E::Mainline_ThreePartsOfLearnWords, K::LessonReport, u"预制体-词条", u"", W::Child,
     E::Mainline_LevelledReading, kNone},
    {E::Mainline_LevelledReading, K::LevelledReading, u"", u"预制体-分级阅读-儿歌", W::Child,
     E::BtnBack_OnClick, kNone},
    {E::GameXiaoFuXi, K::DogReview, u"小复习", u"小复习", W::Report, E::GameXiaoFuXi_Finish, kNone},
    {E::GameXiaoFuXi_Finish, K::DogReviewEnd, u"", u"小复习结束时", W::Rule, E::Mainline_AfterXFX,
     E::BtnBack_OnClick},
    {E::OnLinkStart, K::RoadEvent, u"", u"", W::Clock, kNone, kNone},
    {E::BtnBack_OnClick, K::Leave, u"", u"", W::Rule, kNone, kNone},
    {E::BtnSkip_OnClick, K::Skip, u"", u"", W::Rule, kNone, kNone},
    {E::NPC_OnClick, K::None, u"", u"", W::None, kNone, kNone},
    {E::NPC_FinishPlayingVideo, K::None, u"", u"", W::None, kNone, kNone},
    {E::Click_GameLamp, K::DailyReviewGame, u"", u"点击进入的南瓜灯游戏", W::Report,
     E::PumpkinLamp_Finish, kNone},
    {E::Click_GameCat, K::CatReview, u"小猫复习", u"点击进入的小猫游戏", W::Report,
     E::GameCat_Finish, kNone},
    {E::Click_GameDog, K::DogReview, u"小复习", u"点击进入的小狗游戏", W::Report,
     E::GameXiaoFuXi_Finish, kNone},
};

// kNone is caught before the lookup because it is not a flow value with a name of its own. The
// tests compare these names instead of the raw values, so a mismatch prints two readable names.
std::string Name(E v) {
  return v == kNone ? "(none)" : engine::ToUtf8(EnumGeneralName(v));
}

// Checks the route table against a second copy written out by hand, so a change to the route has
// to be made in both places. Rows are looked up by value, which leaves their order in
// LessonRoute::Rows() untested here.
TEST(LessonRouteTest, EveryFlowValueHasItsRow) {
  // Both sizes are tied to the size of the enumeration: a new value fails here until it has a row
  // in the route and one in the table above. The ASSERT stops the test before the loop can report
  // misleading differences.
  ASSERT_EQ(std::size(kExpected), kEnumGeneralCount);
  ASSERT_EQ(LessonRoute::Rows().size(), kEnumGeneralCount);
  for (const Expected& want : kExpected) {
    SCOPED_TRACE(Name(want.value));
    const RouteRow* row = LessonRoute::Find(want.value);
    // Has to be an ASSERT, since the lines below read through the pointer; the first missing row
    // therefore ends the whole test.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, want.value);
    EXPECT_EQ(row->kind, want.kind);
    // Converted to UTF-8 so that a failure prints the Chinese names as text.
    EXPECT_EQ(engine::ToUtf8(row->link), engine::ToUtf8(want.link));
    EXPECT_EQ(engine::ToUtf8(row->playing), engine::ToUtf8(want.playing));
    EXPECT_EQ(row->wait, want.wait);
    EXPECT_EQ(Name(row->to), Name(want.to));
    EXPECT_EQ(Name(row->orElse), Name(want.orElse));
  }
}

TEST(LessonRouteTest, ValuesOutsideTheEnumerationHaveNoRow) {
  // One value below the range, the first one above it and one far above. The table has 68 rows, so
  // counting from 0 the last valid value is 67.
  for (int v : {-1, 68, 1000}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(LessonRoute::Find(static_cast<E>(v)), nullptr);
  }
}

// A link the route starts reports the value after it (its "_Finish"), and a failed guard goes
// there too; the writing review's match reports the lesson match's value instead.
TEST(LessonRouteTest, AGameLinkReportsItsFinishValue) {
  for (const RouteRow& row : LessonRoute::Rows()) {
    // Rows that wait for something other than a report have no finish value to check. The writing
    // match of the review is left out because its `to` is GameWritingXiaoXiaoLe_Finish, the end
    // value of another link, and its own finish stands in `orElse`.
    if (row.wait != W::Report || row.value == E::MainLine_GameWritingXXL) continue;
    // Skipped by kind, which takes out GameCat and GameXiaoFuXi together with their menu entries.
    // The entries cannot satisfy the rule: Click_GameCat ends at GameCat_Finish, and DailyReview
    // at PumpkinLamp_Finish, two values further on.
    if (row.kind == K::DailyReviewGame || row.kind == K::CatReview || row.kind == K::DogReview)
      continue;  // the menu entries end through the review games' reports
    SCOPED_TRACE(Name(row.value));
    // The finish value has to be declared directly behind its link, as GamePinYin_Finish is behind
    // GamePinYin. A value inserted between such a pair in the enumeration would break this, even
    // if the route itself still named the right one.
    EXPECT_EQ(static_cast<int>(row.to), static_cast<int>(row.value) + 1);
  }
}

TEST(LessonRouteTest, TheDetailsThatChangeWhatACaseDoes) {
  using namespace route;
  // A selection and not the whole route: it sets values next to each other that share a kind but
  // differ in detail. GameCat hides the back button while Click_GameCat does not, and DailyReview
  // gives a notice that Click_GameLamp leaves out.
  const struct {
    E value;
    // A bit set combined from the route's flag constants.
    uint16_t flags;
    RouteGuard guard;
    // The number of the star box, 1 to 3; the other rows listed here have 0.
    int stars;
  } rows[] = {
      {E::DailyReview, kNotice, RouteGuard::None, 0},
      {E::Click_GameLamp, 0, RouteGuard::None, 0},
      {E::GameBbWhite, kTitle | kHandCharacter, RouteGuard::WhiteCharacter, 0},
      {E::GameBbRed, kHandCharacter, RouteGuard::RedCharacter, 0},
      {E::GameBbYellow, kTitle | kStudyCanvas, RouteGuard::YellowSetUp, 0},
      {E::GameBbWhite_Finish, 0, RouteGuard::None, 0},
      {E::GameBbYellow_Finish, kSweep, RouteGuard::None, 0},
      {E::GameWiKiCulture, kTitle, RouteGuard::WikiText, 0},
      {E::GameFeiHuaLing, kTitle | kStudyCanvas | kRaiseStart, RouteGuard::FeiHuaLingSetUp, 0},
      {E::MainLine_WhackAMole_Finish, 0, RouteGuard::None, 0},
      {E::Mainline_BubbleShooter, kSweep | kTitle | kHideGround, RouteGuard::None, 0},
      {E::Mainline_GiftBox, kTitle, RouteGuard::None, 0},
      {E::Mainline_GiftBox_Finish, kSweep | kShowGround, RouteGuard::None, 0},
      {E::StarBox_One, kSweep, RouteGuard::None, 1},
      {E::StarBox_Two, kSweep, RouteGuard::None, 2},
      {E::StarBox_Three, kSweep, RouteGuard::None, 3},
      {E::GameCat, kHideBack, RouteGuard::None, 0},
      {E::Click_GameCat, 0, RouteGuard::None, 0},
      {E::GameXiaoFuXi, kUpdateBar, RouteGuard::None, 0},
      {E::Click_GameDog, 0, RouteGuard::None, 0},
  };
  for (const auto& want : rows) {
    SCOPED_TRACE(Name(want.value));
    const RouteRow* row = LessonRoute::Find(want.value);
    ASSERT_NE(row, nullptr);
    // The whole set is compared and not single bits, so a flag too many fails just as a missing
    // one does.
    EXPECT_EQ(row->flags, want.flags);
    EXPECT_EQ(row->guard, want.guard);
    EXPECT_EQ(row->stars, want.stars);
  }
}

// StartAfter does not simply follow the row's `to`. After any of the three blackboards it goes
// straight to copy writing: GameBbWhite_Finish leads to GameBbRed in the route, but to
// GameWritingZhaoZheXie here. Outside the blackboards the listed cases agree with the route, as
// GameZuCi_Finish with GameSoulLink. A link that has not ended yet, such as GamePinYin, gives its
// own finish value.
TEST(LessonRouteTest, TheStartAfterAnEndedLink) {
  const struct {
    E last;
    // Decides the case of the word entry: the same `last` leads to the white blackboard when this
    // is true and past all three boards to copy writing when it is false.
    bool whitePlays;
    E next;
  } rows[] = {
      {E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, true, E::GameBbWhite},
      {E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, false, E::GameWritingZhaoZheXie},
      {E::GameBbWhite_Finish, false, E::GameWritingZhaoZheXie},
      {E::GameBbRed_Finish, false, E::GameWritingZhaoZheXie},
      {E::GameBbYellow_Finish, false, E::GameWritingZhaoZheXie},
      {E::GameZuCi_Finish, false, E::GameSoulLink},
      {E::GamePinYin, false, E::GamePinYin_Finish},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Name(row.last));
    EXPECT_EQ(Name(LessonRoute::StartAfter(row.last, row.whitePlays)), Name(row.next));
  }
}

// The review reads its next game ahead while one plays: past its end and a star box, a writing
// match by its in-review outcome, and nothing once a story or another screen comes first.
TEST(LessonRouteTest, TheReviewGameAfterEachOne) {
  // Two roads traced through the route: Mainline_DrivingTrain goes to its finish, then
  // StarBox_One, then Mainline_BubbleShooter, which gives 泡泡龙. MainLine_GameWritingXXL has to take
  // its `orElse` to reach 挑战赛复习; its `to` belongs to the lesson and would lead on to 拼音. After
  // MainLine_ChallengeTogether come the third star box and then a row of kind StoryThenScene, so
  // the answer is empty.
  const struct {
    E from;
    // The template name from `link`, not the playing name: 切水果复习 and not 切水果:拼音.
    std::u16string_view next;
  } rows[] = {
      {E::MainLine_WhackAMole, u"小火车"},
      {E::Mainline_DrivingTrain, u"泡泡龙"},
      {E::Mainline_BubbleShooter, u"动物眼镜秀"},
      {E::Mainline_GiftBox, u"桥上认字复习"},
      {E::Mainline_GameRecogInReview, u"切水果复习"},
      {E::Mainline_GameCutFruitInReview, u"写字消消乐复习"},
      {E::MainLine_GameWritingXXL, u"挑战赛复习"},
      {E::MainLine_ChallengeTogether, u""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Name(row.from));
    EXPECT_EQ(engine::ToUtf8(std::u16string(LessonRoute::NextReviewLink(row.from))),
              engine::ToUtf8(std::u16string(row.next)));
  }
  // With no value to start from, the answer is an empty name, the same as when no game follows.
  EXPECT_TRUE(LessonRoute::NextReviewLink(route::kNone).empty());
}

}  // namespace
