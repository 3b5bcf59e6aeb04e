/*
 * Pins the numbers and names of the EnumGeneral values, and the numbers of two smaller enums. One
 * test compares chosen values with literal numbers, the next walks the whole range through
 * EnumGeneralName and back through EnumGeneralFromName, and a third feeds both functions input
 * they must refuse. Together they notice an enumerator that was inserted, moved or renamed.
 */
#include "data/EnumGeneral.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/LevelType.h"
#include "data/UserType.h"

namespace zuvo {
namespace {

// The numbers are written out by hand, so a value inserted in the middle shifts and fails each
// listed value behind it. New values belong at the end.
TEST(EnumGeneralTest, ValuesAreNumberedAsStored) {
  struct Row {
    EnumGeneral value;
    int number;
    std::u16string_view name;
  };
  const Row rows[] = {
      {EnumGeneral::DailyReview, 0, u"DailyReview"},
      {EnumGeneral::WhichLinkShouldBe_CurrentWordBegin, 3, u"WhichLinkShouldBe_CurrentWordBegin"},
      {EnumGeneral::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing, 4,
       u"GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing"},
      {EnumGeneral::GameWritingZhaoZheXie, 11, u"GameWritingZhaoZheXie"},
      {EnumGeneral::GameZuCi, 17, u"GameZuCi"},
      {EnumGeneral::GameZuCi_Finish, 18, u"GameZuCi_Finish"},
      {EnumGeneral::GameWiKiCulture, 21, u"GameWiKiCulture"},
      {EnumGeneral::GameWiKiCulture_Finish, 22, u"GameWiKiCulture_Finish"},
      {EnumGeneral::CurrentWordFinish, 25, u"CurrentWordFinish"},
      {EnumGeneral::Mainline_EnterGameCat, 31, u"Mainline_EnterGameCat"},
      {EnumGeneral::StarBox_One, 36, u"StarBox_One"},
      {EnumGeneral::StarBox_Two, 45, u"StarBox_Two"},
      {EnumGeneral::StarBox_Three, 52, u"StarBox_Three"},
      {EnumGeneral::Mainline_AfteCurrentRoundStudy, 55, u"Mainline_AfteCurrentRoundStudy"},
      {EnumGeneral::GameXiaoFuXi, 58, u"GameXiaoFuXi"},
      {EnumGeneral::GameXiaoFuXi_Finish, 59, u"GameXiaoFuXi_Finish"},
      {EnumGeneral::OnLinkStart, 60, u"OnLinkStart"},
      {EnumGeneral::NPC_OnClick, 63, u"NPC_OnClick"},
      {EnumGeneral::Click_GameDog, 67, u"Click_GameDog"},
  };
  for (const Row& row : rows) {
    // Narrows each UTF-16 unit to a char, which is enough because the names are plain ASCII.
    SCOPED_TRACE(std::string(row.name.begin(), row.name.end()));
    EXPECT_EQ(static_cast<int>(row.value), row.number);
    EXPECT_EQ(EnumGeneralName(row.value), row.name);
  }
}

// Covers the values the table above leaves out, and checks the pairing of links with their finish
// by position.
TEST(EnumGeneralTest, EveryNameRoundTripsAndFinishFollowsItsStart) {
  // Asserted first because it bounds the loop: valid values are 0 to 67. The refusal test relies
  // on the same number when it uses 68.
  ASSERT_EQ(kEnumGeneralCount, 68u);
  std::set<std::u16string_view> names;
  for (int i = 0; i < static_cast<int>(kEnumGeneralCount); ++i) {
    auto value = static_cast<EnumGeneral>(i);
    std::u16string_view name = EnumGeneralName(value);
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    ASSERT_FALSE(name.empty());
    // Insert reports false for a name seen before. Two values with one name could not both be read
    // back.
    EXPECT_TRUE(names.insert(name).second) << "names are unique";
    EXPECT_EQ(EnumGeneralFromName(name), value);

    constexpr std::u16string_view kFinish = u"_Finish";
    // The underscore is part of the suffix, so CurrentWordFinish is not taken for a pair. The
    // strict comparison of sizes keeps a bare _Finish from leaving an empty start name.
    if (name.size() > kFinish.size() && name.substr(name.size() - kFinish.size()) == kFinish) {
      // GameZuCi_Finish loses its last 7 units and becomes GameZuCi, which must exist.
      std::optional<EnumGeneral> start =
          EnumGeneralFromName(name.substr(0, name.size() - kFinish.size()));
      ASSERT_TRUE(start);
      // A finish is its start plus one, as with 17 and 18 for GameZuCi, so nothing may be put
      // between the two.
      EXPECT_EQ(static_cast<int>(*start) + 1, i);
    }
  }
}

// Case, blanks and digits are not forgiven: a name that differs at all reads as no value, and the
// caller gets nullopt instead of some default.
TEST(EnumGeneralTest, ReadingANameIsExact) {
  EXPECT_EQ(EnumGeneralFromName(u"gamezuci"), std::nullopt);
  EXPECT_EQ(EnumGeneralFromName(u" GameZuCi"), std::nullopt);
  EXPECT_EQ(EnumGeneralFromName(u"17"), std::nullopt);
  EXPECT_EQ(EnumGeneralFromName(u""), std::nullopt);
  // The first number past the end and the one before the start give an empty name, which no valid
  // value has.
  EXPECT_EQ(EnumGeneralName(static_cast<EnumGeneral>(68)), u"");
  EXPECT_EQ(EnumGeneralName(static_cast<EnumGeneral>(-1)), u"");
}

// UserType and LevelType are fixed by number in the same way, so their enumerators cannot be
// reordered unnoticed either.
TEST(EnumGeneralTest, OwnerScopesAndLevelKinds) {
  EXPECT_EQ(static_cast<int>(UserType::CurrentGame), 0);
  EXPECT_EQ(static_cast<int>(UserType::CurrentScene), 1);
  EXPECT_EQ(static_cast<int>(UserType::CurrentPoetry), 2);
  EXPECT_EQ(static_cast<int>(UserType::CurrentWord), 3);
  EXPECT_EQ(static_cast<int>(UserType::CurrentLink), 4);
  EXPECT_EQ(static_cast<int>(LevelType::words), 0);
  EXPECT_EQ(static_cast<int>(LevelType::feature), 2);
}

}  // namespace
}  // namespace zuvo
