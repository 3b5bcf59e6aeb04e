/*
 * Lays down the order of a lesson as a constant table with one row per EnumGeneral value and
 * answers lookups from it. A row says what its step is, what it waits for and which value comes
 * next. Because a row's index equals its value, Find is a plain array access, and NextReviewLink
 * follows the next values by calling it repeatedly. StartAfter reads no row: it steps by enum
 * number, so the order of the values matters as well. Nothing here changes at run time.
 */
#include "study/LessonRoute.h"

#include <array>

#include "data/AllConst.h"

namespace zuvo {

namespace {

using E = EnumGeneral;
using K = RouteKind;
using W = RouteWait;
using G = RouteGuard;
using A = AllConst;
using namespace route;

// The columns are value, kind, template, link name, wait, next value, other next value, guard,
// flags and a number; trailing ones left out take RouteRow's defaults. GamePinYin shows the
// pattern: it waits for a report and leads to GamePinYin_Finish, which goes on at once to
// GameZuCi. The review's MainLine_GameWritingXXL has the lesson's GameWritingXiaoXiaoLe_Finish as
// its next value, and that row's other way leads back to it, which makes the loop over the
// review's characters. A new value needs its row at the same position as in the enum.
constexpr std::array<RouteRow, kEnumGeneralCount> kRows{{
    // ---- Daily review ----
    {E::DailyReview, K::DailyReviewGame, u"", A::Link_OpeningDailyReview, W::Report,
     E::PumpkinLamp_Finish, kNone, G::None, kNotice},
    {E::PumpkinLamp, K::None, u"", u"", W::None, kNone, kNone},
    // The child's box (the day's lesson) or, for the lamp menu entry, the back action.
    {E::PumpkinLamp_Finish, K::DailyReviewEnd, u"", u"记忆曲线复习finish", W::Child,
     E::WhichLinkShouldBe_CurrentWordBegin, E::BtnBack_OnClick},
    // ---- The links of one character ----
    {E::WhichLinkShouldBe_CurrentWordBegin, K::ChooseCharacter, u"", u"", W::AtOnce,
     E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, kNone},
    // Without the character's data: the word exit.
    {E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, K::WordEntry, u"00字入场",
     A::Link_WordEnter, W::Clock, E::GameBbWhite, E::CurrentWordExit},
    {E::GameBbWhite, K::Blackboard, u"白字黑板", A::Link_Bb_White, W::Report, E::GameBbWhite_Finish,
     kNone, G::WhiteCharacter, kTitle | kHandCharacter},
    {E::GameBbWhite_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameBbRed, kNone},
    {E::GameBbRed, K::Blackboard, u"红字黑板", A::Link_Bb_Red, W::Report, E::GameBbRed_Finish,
     kNone, G::RedCharacter, kHandCharacter},
    {E::GameBbRed_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameBbYellow, kNone},
    {E::GameBbYellow, K::Blackboard, u"黄字黑板", A::Link_Bb_Yellow, W::Report,
     E::GameBbYellow_Finish, kNone, G::YellowSetUp, kTitle | kStudyCanvas},
    {E::GameBbYellow_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameWritingZhaoZheXie, kNone,
     G::None, kSweep},
    // The grid "照着写字格" first, then the game.
    {E::GameWritingZhaoZheXie, K::CopyWriting, u"照着写", A::Link_ZhaoZheXie, W::Report,
     E::GameWritingZhaoZheXie_Finish, kNone},
    {E::GameWritingZhaoZheXie_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce,
     E::GameWritingXiaoXiaoLe, kNone, G::None, kSweep},
    {E::GameWritingXiaoXiaoLe, K::WritingMatch, u"消消乐", A::Link_XiaoXiaoLe, W::Report,
     E::GameWritingXiaoXiaoLe_Finish, kNone},
    // The lesson's next link, or the writing review's next character.
    {E::GameWritingXiaoXiaoLe_Finish, K::WritingMatchEnd, u"", u"", W::Rule, E::GamePinYin,
     E::MainLine_GameWritingXXL},
    {E::GamePinYin, K::GameLink, u"03拼音", A::Link_PinYin, W::Report, E::GamePinYin_Finish, kNone,
     G::None, kTitle | kStudyCanvas},
    {E::GamePinYin_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameZuCi, kNone, G::None,
     kSweep},
    {E::GameZuCi, K::GameLink, u"03组词", A::Link_ZuCi, W::Report, E::GameZuCi_Finish, kNone,
     G::None, kTitle | kStudyCanvas},
    {E::GameZuCi_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameSoulLink, kNone, G::None,
     kSweep},
    {E::GameSoulLink, K::NotPlayed, u"", u"", W::AtOnce, E::GameSoulLink_Finish, kNone},
    {E::GameSoulLink_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameWiKiCulture, kNone,
     G::None, kSweep},
    {E::GameWiKiCulture, K::GameLink, u"05百科", A::Link_Wiki_Culture, W::Report,
     E::GameWiKiCulture_Finish, kNone, G::WikiText, kTitle},
    {E::GameWiKiCulture_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::GameFeiHuaLing, kNone,
     G::None, kSweep},
    {E::GameFeiHuaLing, K::GameLink, u"06飞花令", A::Link_FeiHuaLing, W::Report,
     E::GameFeiHuaLing_Finish, kNone, G::FeiHuaLingSetUp, kTitle | kStudyCanvas | kRaiseStart},
    {E::GameFeiHuaLing_Finish, K::LinkEndOnRoad, u"", u"", W::AtOnce, E::CurrentWordFinish, kNone,
     G::None, kSweep},
    {E::CurrentWordFinish, K::FinishCharacter, u"", u"星星榜", W::Child, E::CurrentWordExit, kNone},
    // In no-trace mode without a chosen next character: the back action.
    {E::CurrentWordExit, K::WordExit, u"字退场", A::Link_WordExit, W::Report,
     E::CurrentWordExit_Finish, E::BtnBack_OnClick},
    {E::CurrentWordExit_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::WhichLinkShouldBe_CurrentWordEnd, kNone, G::None, kSweep},
    // The next character's first board, or the box before the review chain.
    {E::WhichLinkShouldBe_CurrentWordEnd, K::RoundEnd, u"", u"", W::Rule, E::GameBbWhite,
     E::Mainline_EnterGameCat},
    // ---- After-lesson review chain ----
    {E::GameCat, K::CatReview, u"小猫复习", A::Link_GameCat, W::Report, E::GameCat_Finish, kNone,
     G::None, kHideBack},
    // The chain, or the cat menu entry's box and the back action.
    {E::GameCat_Finish, K::CatReviewEnd, u"", u"", W::Rule, E::Mainline_DrivingTrain,
     E::BtnBack_OnClick},
    {E::Mainline_EnterGameCat, K::SceneChange, u"", u"", W::Screen, E::GameCat, kNone},
    {E::MainLine_WhackAMole, K::ChainLink, u"打地鼠", u"打地鼠", W::Report,
     E::MainLine_WhackAMole_Finish, kNone, G::None, kSweep | kTitle},
    {E::MainLine_WhackAMole_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_DrivingTrain,
     kNone},
    {E::Mainline_DrivingTrain, K::ChainLink, u"小火车", u"小火车", W::Report,
     E::Mainline_DrivingTrain_Finish, kNone, G::None, kSweep | kTitle},
    {E::Mainline_DrivingTrain_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_One, kNone,
     G::None, kSweep},
    {E::StarBox_One, K::ReviewBox, u"", u"", W::Child, E::Mainline_BubbleShooter, kNone, G::None,
     kSweep, 1},
    {E::Mainline_BubbleShooter, K::ChainLink, u"泡泡龙", u"泡泡龙", W::Report,
     E::Mainline_BubbleShooter_Finish, kNone, G::None, kSweep | kTitle | kHideGround},
    {E::Mainline_BubbleShooter_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::Mainline_AvatarWearingGlasses, kNone, G::None, kSweep},
    {E::Mainline_AvatarWearingGlasses, K::ChainLink, u"动物眼镜秀", u"动物眼镜秀", W::Report,
     E::Mainline_AvatarWearingGlasses_Finish, kNone, G::None, kSweep | kTitle},
    {E::Mainline_AvatarWearingGlasses_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_GiftBox,
     kNone, G::None, kSweep},
    {E::Mainline_GiftBox, K::ChainLink, u"惊喜开盲盒", u"惊喜开盲盒", W::Report,
     E::Mainline_GiftBox_Finish, kNone, G::None, kTitle},
    {E::Mainline_GiftBox_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::Mainline_GameRecogInReview,
     kNone, G::None, kSweep | kShowGround},
    {E::Mainline_GameRecogInReview, K::ChainLink, u"桥上认字复习", A::Link_RecogWordsInReview,
     W::Report, E::Mainline_GameRecogInReview_Finish, kNone, G::None, kSweep | kTitle},
    {E::Mainline_GameRecogInReview_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_Two, kNone,
     G::None, kSweep},
    {E::StarBox_Two, K::ReviewBox, u"", u"星星榜-两颗星", W::Child,
     E::Mainline_GameCutFruitInReview, kNone, G::None, kSweep, 2},
    // Without pinyin in the plan: the fruit review's report at once.
    {E::Mainline_GameCutFruitInReview, K::CutFruitReview, u"切水果复习", A::Link_CutFruitInReview,
     W::Report, E::Mainline_GameCutFruitInReview_Finish, kNone, G::None, kSweep | kTitle},
    {E::Mainline_GameCutFruitInReview_Finish, K::ReviewWords, u"", u"", W::AtOnce,
     E::MainLine_GameWritingXXL, kNone, G::None, kSweep},
    // The match reports 14 per character; without the match or characters: 49.
    {E::MainLine_GameWritingXXL, K::ReviewWritingMatch, u"写字消消乐复习", u"写字消消乐复习",
     W::Report, E::GameWritingXiaoXiaoLe_Finish, E::MainLine_GameWritingXXL_Finish, G::None,
     kSweep | kTitle | kStudyCanvas},
    {E::MainLine_GameWritingXXL_Finish, K::LinkEnd, u"", u"", W::AtOnce,
     E::MainLine_ChallengeTogether, kNone, G::None, kSweep},
    {E::MainLine_ChallengeTogether, K::ChainLink, u"挑战赛复习", u"挑战赛复习", W::Report,
     E::MainLine_ChallengeTogether_Finish, kNone, G::None, kTitle},
    {E::MainLine_ChallengeTogether_Finish, K::LinkEnd, u"", u"", W::AtOnce, E::StarBox_Three, kNone,
     G::None, kSweep},
    {E::StarBox_Three, K::ReviewBox, u"", u"", W::Child, E::Mainline_AfterThreePartsInReview, kNone,
     G::None, kSweep, 3},
    // The story, then the dog's screen; without the dog review in the plan: its report.
    {E::Mainline_AfterThreePartsInReview, K::StoryThenScene, u"", u"", W::Screen, E::GameXiaoFuXi,
     E::GameXiaoFuXi_Finish, G::None, kSweep},
    {E::Mainline_AfterXFX, K::Sweep, u"", u"", W::AtOnce, E::Mainline_AfteCurrentRoundStudy, kNone,
     G::None, kSweep},
    {E::Mainline_AfteCurrentRoundStudy, K::EndOfPractice, u"", A::Link_ThisRoundIsEnd, W::Child,
     E::Mainline_ThreePartsOfLearnWords, kNone, G::None, kSweep | kHideGround | kUpdateBar},
    // The report box, then the character table (the placeholder table when none is built); the
    // table's exit sends 57.
    {E::Mainline_ThreePartsOfLearnWords, K::LessonReport, u"预制体-词条", u"", W::Child,
     E::Mainline_LevelledReading, kNone, G::None, kStudyCanvas},
    // The child leaves with the back button.
    {E::Mainline_LevelledReading, K::LevelledReading, u"", A::Link_LevelledReaing_Playing, W::Child,
     E::BtnBack_OnClick, kNone, G::None, kStudyCanvas},
    {E::GameXiaoFuXi, K::DogReview, u"小复习", A::Link_XiaoFuXi, W::Report, E::GameXiaoFuXi_Finish,
     kNone, G::None, kUpdateBar},
    // The end of practice, or the dog menu entry's box and the back action.
    {E::GameXiaoFuXi_Finish, K::DogReviewEnd, u"", A::Link_XFXIsEnd, W::Rule, E::Mainline_AfterXFX,
     E::BtnBack_OnClick, G::None, kSweep | kUpdateBar},
    // ---- Buttons and road events ----
    {E::OnLinkStart, K::RoadEvent, u"", u"", W::Clock, kNone, kNone},
    {E::BtnBack_OnClick, K::Leave, u"", u"", W::Rule, kNone, kNone},
    {E::BtnSkip_OnClick, K::Skip, u"", u"", W::Rule, kNone, kNone},
    {E::NPC_OnClick, K::None, u"", u"", W::None, kNone, kNone},
    {E::NPC_FinishPlayingVideo, K::None, u"", u"", W::None, kNone, kNone},
    // ---- Menu entries of the character library ----
    {E::Click_GameLamp, K::DailyReviewGame, u"", u"点击进入的南瓜灯游戏", W::Report,
     E::PumpkinLamp_Finish, kNone},
    {E::Click_GameCat, K::CatReview, u"小猫复习", u"点击进入的小猫游戏", W::Report,
     E::GameCat_Finish, kNone},
    {E::Click_GameDog, K::DogReview, u"小复习", u"点击进入的小狗游戏", W::Report,
     E::GameXiaoFuXi_Finish, kNone},
}};

// Compares each row's value with its index. If rows 3 and 4 were swapped, i = 3 would meet value 4
// and the result would be false.
constexpr bool InValueOrder() {
  for (size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<size_t>(kRows[i].value) != i) return false;
  return true;
}
// Find indexes the table by value, so a misplaced row must stop the build instead of sending the
// lesson to another step.
static_assert(InValueOrder(), "row i is value i");

}  // namespace

const RouteRow* LessonRoute::Find(EnumGeneral value) {
  // A negative value becomes a huge size_t here, so the single upper-bound test below turns away
  // both ends and gives null. A non-null pointer stays valid, since the table is static.
  const auto i = static_cast<size_t>(static_cast<int>(value));
  return i < kRows.size() ? &kRows[i] : nullptr;
}

std::span<const RouteRow> LessonRoute::Rows() {
  return kRows;
}

// Works out a starting step from `last` in three cases: the word entry, a board's finish, and
// everything else by number. `whiteBoardPlays` counts in the first case only; when it is false all
// three boards are passed over, not just the white one.
EnumGeneral LessonRoute::StartAfter(EnumGeneral last, bool whiteBoardPlays) {
  if (last == E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing)
    return whiteBoardPlays ? E::GameBbWhite : E::GameWritingZhaoZheXie;
  // A finished board leads straight to the copy writing. Plus one would give GameBbRed after
  // GameBbWhite_Finish and GameBbYellow after GameBbRed_Finish, so this case is what skips the
  // remaining boards.
  if (last == E::GameBbWhite_Finish || last == E::GameBbRed_Finish ||
      last == E::GameBbYellow_Finish)
    return E::GameWritingZhaoZheXie;
  // Moves to the next enum value, not to the row's `to`. For GamePinYin_Finish both are GameZuCi,
  // but after GameCat_Finish the number gives Mainline_EnterGameCat while `to` is
  // Mainline_DrivingTrain. The last value yields one past the table, for which Find returns null.
  return static_cast<EnumGeneral>(static_cast<int>(last) + 1);
}

// Looks ahead for the first step that has a link name; the link of `from` itself is not
// considered. From Mainline_DrivingTrain it passes Mainline_DrivingTrain_Finish and StarBox_One,
// whose links are empty, and returns 泡泡龙. From Mainline_GameRecogInReview it stops at StarBox_Two,
// since that box has a link name of its own. From MainLine_ChallengeTogether it meets the story
// step and returns an empty view.
std::u16string_view LessonRoute::NextReviewLink(EnumGeneral from) {
  const RouteRow* row = Find(from);
  // The limit ends the walk even where rows lead round in a circle. Four hops are just enough from
  // GameZuCi: its finish, the two GameSoulLink rows, then GameWiKiCulture.
  for (int hop = 0; row && hop < 4; ++hop) {
    // The writing match's `to` is the finish shared with the lesson, whose own `to` is GamePinYin,
    // so following it would lead into the lesson's links. Its `orElse` is
    // MainLine_GameWritingXXL_Finish, which leads on to MainLine_ChallengeTogether and so to
    // 挑战赛复习.
    row = Find(row->kind == RouteKind::ReviewWritingMatch ? row->orElse : row->to);
    // A story or another screen comes first: this screen's read would go unused.
    if (!row || row->kind == RouteKind::StoryThenScene || row->kind == RouteKind::SceneChange)
      return {};
    // An empty link marks a step without one, such as a finish row, so the walk goes on. The
    // returned view stays valid after the call, since the table is constant.
    if (!row->link.empty()) return row->link;
  }
  return {};
}

}  // namespace zuvo
