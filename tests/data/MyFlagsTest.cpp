/*
 * Pins constants that work as shared texts, so a changed wording shows up here. One test checks
 * that the listed keys differ from one another and that three of them keep a fixed wording. The
 * other two tie constants to positions in lists of AllConst, so a text and its list entry have to
 * change together.
 */
#include "data/MyFlags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/AllConst.h"
#include "data/MyAudioType.h"
#include "data/MyLastingFlags.h"
#include "data/MyParentNotes.h"

namespace zuvo {
namespace {

// The flag keys are texts shared with other layers; two members with one text would be one flag.
TEST(MyFlagsTest, FlagKeysAreDistinctTexts) {
  const std::u16string_view keys[] = {
      MyFlags::FirstEnterStartScene,
      MyFlags::FirstEnterParentsScene,
      MyFlags::RequiredNotesForParents,
      MyFlags::HideBtnMonster,
      MyFlags::HasNewVersion,
      MyFlags::ForceUpdate,
      MyFlags::ForceOffLine,
      MyFlags::NoTraceMode,
      MyFlags::IsDataFromPHP,
      MyFlags::IsDataFromGetMyData,
      MyFlags::NeedEnterDailyReview,
      MyFlags::ThisRoundIsEnd,
      MyFlags::ShowTwoStars,
      MyFlags::ConfigGameButtonsByPHP,
      MyLastingFlags::IsLinkValid,
      MyLastingFlags::NeedClickWholeViewBtn,
      MyLastingFlags::NeedWaitingForUserClickInWordEnter,
  };
  // The set keeps one copy of each text, so two equal keys among the 17 would leave 16 entries and
  // fail the size check.
  std::set<std::u16string_view> distinct(std::begin(keys), std::end(keys));
  EXPECT_EQ(distinct.size(), std::size(keys));
  EXPECT_EQ(MyFlags::NoTraceMode, u"无痕模式");
  EXPECT_EQ(MyFlags::NeedEnterDailyReview, u"需要开始进入每日复习");
  EXPECT_EQ(MyLastingFlags::IsLinkValid, u"需要进行环节判断");
}

TEST(MyFlagsTest, NoticeFlagsMatchTheirOneTimeNotices) {
  // The match is by position: reordering the notices breaks it even when their texts stay the
  // same.
  EXPECT_EQ(MyFlags::RequiredNotesForParents, AllConst::AllBurnAfterReading[0]);
  EXPECT_EQ(MyFlags::HideBtnMonster, AllConst::AllBurnAfterReading[1]);
}

TEST(MyFlagsTest, ProfileNamesMatchTheProfileList) {
  EXPECT_EQ(MyParentNotes::GradeLevel, AllConst::ShowList_UserInfo[0]);
  EXPECT_EQ(MyParentNotes::LearnedWordsLevel, AllConst::ShowList_UserInfo[1]);
  EXPECT_EQ(MyParentNotes::CurrentStudyMode, AllConst::ShowList_UserInfo[2]);
  EXPECT_EQ(MyParentNotes::LastStudyMode, AllConst::ShowList_UserInfo[3]);
  EXPECT_EQ(MyAudioType::Wiki, u"音频/古为今用/");
}

}  // namespace
}  // namespace zuvo
