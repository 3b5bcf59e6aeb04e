/*
 * Checks the text forms in which preference values are written and read back: numbers, booleans,
 * name lists, barred tokens, grade maps and dates. Single values that cannot be read give an empty
 * optional, while the grade maps skip a bad piece and keep the rest. Most tests are tables or
 * lists of literals, so a changed rule shows up as the exact text that now reads differently.
 */
#include "data/PrefsCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zuvo {
namespace {

TEST(PrefsCodecTest, ParseNumberAcceptsTheInvariantForm) {
  struct Row {
    const char* name;
    std::u16string_view text;
    std::optional<double> expected;
  };
  // Commas before the point are dropped whatever the size of the groups, which is why "1,5" reads
  // as 15. A value too large for a double becomes infinity and one too small becomes 0; both still
  // count as numbers. Only text of the wrong form gives no value.
  const Row rows[] = {
      {"integer", u"42", 42},
      {"fraction", u"12.5", 12.5},
      {"leading point", u".5", 0.5},
      {"trailing point", u"5.", 5},
      {"groups", u"1,234,567.25", 1234567.25},
      {"exponent with sign", u"-2.5E-1", -0.25},
      {"blanks around", u"\t 8 \r\n", 8},
      {"decimal comma is no decimal point", u"1,5", 15},
      {"huge", u"1e999", std::numeric_limits<double>::infinity()},
      {"tiny", u"1e-999", 0},
      {"tiny written long", u"0.0000001e-400", 0},
      {"only a sign", u"-", std::nullopt},
      {"only a point", u".", std::nullopt},
      {"two points", u"1.2.3", std::nullopt},
      {"group after the point", u"1.2,3", std::nullopt},
      {"infinity word", u"Infinity", std::nullopt},
      {"hex", u"0x10", std::nullopt},
      {"trailing sign", u"5-", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrefsCodec::ParseNumber(row.text), row.expected);
  }
}

TEST(PrefsCodecTest, ParseIntUsesDoublePrecision) {
  EXPECT_EQ(PrefsCodec::ParseInt(u"20261227"), 20261227);
  // 16777217 is 2 to the power of 24 plus 1, the first whole number a float cannot hold; going
  // through float would give 16777216.
  EXPECT_EQ(PrefsCodec::ParseInt(u"16777217"), 16777217);
  EXPECT_EQ(PrefsCodec::ParseInt(u"2147483647"), 2147483647);
  // Values outside the 32-bit range stop at the nearest limit instead of wrapping, and a fraction
  // is cut towards zero, so -0.9 gives 0.
  EXPECT_EQ(PrefsCodec::ParseInt(u"2147483648"), 2147483647);
  EXPECT_EQ(PrefsCodec::ParseInt(u"-2147483649"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PrefsCodec::ParseInt(u"-0.9"), 0);
  EXPECT_EQ(PrefsCodec::ParseIntOrZero(u"abc"), 0);
}

TEST(PrefsCodecTest, FormatsNumbers) {
  EXPECT_EQ(PrefsCodec::FormatInt(-3), u"-3");
  EXPECT_EQ(PrefsCodec::FormatInt(20261227), u"20261227");
  EXPECT_EQ(PrefsCodec::FormatFixed(7), u"7.00");
  EXPECT_EQ(PrefsCodec::FormatFixed(4.5f), u"4.50");
  // 0.125 is exact in binary and lies halfway between two results, so this shows that halves round
  // away from zero.
  EXPECT_EQ(PrefsCodec::FormatFixed(0.125f), u"0.13");
  EXPECT_EQ(PrefsCodec::FormatFixed(4.675f), u"4.68") << "as written, not as the binary value";
  // The float nearest to -1.005 is about -1.004999995, which would round to -1.00. Rounding the
  // short decimal form instead gives -1.01.
  EXPECT_EQ(PrefsCodec::FormatFixed(-1.005f), u"-1.01");
  EXPECT_EQ(PrefsCodec::FormatFixed(9.999f), u"10.00");
  EXPECT_EQ(PrefsCodec::FormatFixed(0.004f), u"0.00");
  EXPECT_EQ(PrefsCodec::FormatFixed(-0.004f), u"0.00") << "zero has no sign";
  EXPECT_EQ(PrefsCodec::FormatFixed(0.0005f), u"0.00");
  EXPECT_EQ(PrefsCodec::FormatFixed(123456.78f), u"123456.78");
  EXPECT_EQ(PrefsCodec::FormatFixed(1e20f), u"100000000000000000000.00");
  // Not-a-number is written as zero, so the stored text can still be read as a number.
  EXPECT_EQ(PrefsCodec::FormatFixed(std::nanf("")), u"0.00");
}

TEST(PrefsCodecTest, ParseBool) {
  EXPECT_EQ(PrefsCodec::ParseBool(u"True"), true);
  EXPECT_EQ(PrefsCodec::ParseBool(u"TRUE"), true);
  EXPECT_EQ(PrefsCodec::ParseBool(u"fAlSe"), false);
  EXPECT_EQ(PrefsCodec::ParseBool(u"yes"), std::nullopt);
  EXPECT_EQ(PrefsCodec::ParseBool(u""), std::nullopt);
  EXPECT_EQ(PrefsCodec::ParseBool(u"1"), std::nullopt);
  // Only ASCII letters fold: a dotted capital I is no "i".
  EXPECT_EQ(PrefsCodec::ParseBool(u"TRUE\u0307"), std::nullopt);
}

TEST(PrefsCodecTest, ListsAndTokens) {
  // Each name is followed by its own full-width comma, the last one included, so appending needs
  // no look at what is already there.
  EXPECT_EQ(PrefsCodec::AppendName(u"家长必读，", u"隐藏怪物按钮"), u"家长必读，隐藏怪物按钮，");
  EXPECT_EQ(PrefsCodec::Token(u"守株待兔"), u"|守株待兔|");
  EXPECT_TRUE(PrefsCodec::HasToken(u"|凿壁借光||守株待兔|", u"守株待兔"));
  // A token is matched together with its bars, so the beginning of a stored token is not a hit.
  EXPECT_FALSE(PrefsCodec::HasToken(u"|凿壁借光||守株待兔|", u"守株"));
  // Adding a token that is already there changes nothing, so the list holds it once.
  EXPECT_EQ(PrefsCodec::AddToken(u"|凿壁借光|", u"凿壁借光"), u"|凿壁借光|");
  EXPECT_EQ(PrefsCodec::AddToken(u"|凿壁借光|", u"守株待兔"), u"|凿壁借光||守株待兔|");
  EXPECT_EQ(PrefsCodec::KeepChinese(u"天a地 1人"), u"天地人");
  EXPECT_TRUE(PrefsCodec::IsAllChinese(u"天地"));
  EXPECT_FALSE(PrefsCodec::IsAllChinese(u"天｜"));
  EXPECT_TRUE(PrefsCodec::IsBlank(u" \u3000\u00A0\t"));
  EXPECT_FALSE(PrefsCodec::IsBlank(u" 天"));
}

TEST(PrefsCodecTest, GradePairs) {
  struct Row {
    const char* name;
    std::u16string_view text;
    std::map<int, std::u16string> expected;
  };
  // Grades are 1 to 6 in the text and 0 to 5 as map keys, so "3-春" lands under key 2. The grade is
  // read as a number and cut to a whole one: "5.7" becomes grade 5, key 4. A piece that breaks the
  // rules is skipped without losing its neighbours.
  const Row rows[] = {
      {"two grades", u"1-天,3-春", {{0, u"天"}, {2, u"春"}}},
      {"grade 0 and 7 ignored", u"0-天,7-地,1-人", {{0, u"人"}}},
      {"negative grade ignored", u"-1-天", {}},
      {"three parts ignored", u"1-天-地,2-人", {{1, u"人"}}},
      {"blank value ignored", u"2-,3- ,4-大", {{3, u"大"}}},
      {"later piece wins", u"1-a,1-b", {{0, u"b"}}},
      {"grade read as a number", u" 2 -x,5.7-y", {{1, u"x"}, {4, u"y"}}},
      {"unreadable grade", u"a-天", {}},
      {"blank text", u"  ", {}},
      {"empty pieces", u",,1-天,", {{0, u"天"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrefsCodec::ParseGradePairs(row.text), row.expected);
  }
  // Writing filters as reading does: key 6 would be grade 7 and key 1 holds a blank, so both are
  // left out. The output follows key order, not the order given here.
  EXPECT_EQ(PrefsCodec::SerializeGradePairs({{2, u"春"}, {0, u"天"}, {6, u"x"}, {1, u" "}}),
            u"1-天,3-春");
  EXPECT_EQ(PrefsCodec::SerializeGradePairs({}), u"");
}

TEST(PrefsCodecTest, GradePages) {
  EXPECT_EQ(PrefsCodec::ParseGradePages(u"1-0,4-12,2-x,3--1"),
            (std::map<int, int>{{0, 0}, {3, 12}}));
  // With 1 as the second argument, page 0 is left out; without it, as above, page 0 is kept.
  EXPECT_EQ(PrefsCodec::ParseGradePages(u"1-0,4-12", 1), (std::map<int, int>{{3, 12}}));
  EXPECT_EQ(PrefsCodec::SerializeGradePages({{3, 12}, {0, 3}}), u"1-3,4-12");
}

TEST(PrefsCodecTest, Dates) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 1 here is February, and October
  // reads back as 9 below.
  t.tm_year = 2024 - 1900;
  t.tm_mon = 1;
  t.tm_mday = 9;
  t.tm_hour = 23;
  t.tm_min = 0;
  t.tm_sec = 7;
  using F = PrefsCodec::DateFormat;
  EXPECT_EQ(PrefsCodec::FormatDate(t, F::DateTime), u"2024-02-09 23:00:07");
  EXPECT_EQ(PrefsCodec::FormatDate(t, F::DotDate), u"2024.02.09");
  EXPECT_EQ(PrefsCodec::FormatDate(t, F::CompactDate), u"20240209");

  std::optional<std::tm> parsed = PrefsCodec::ParseDate(u"2024.10.28", F::DotDate);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->tm_year, 124);
  EXPECT_EQ(parsed->tm_mon, 9);
  EXPECT_EQ(parsed->tm_mday, 28);
  parsed = PrefsCodec::ParseDate(u"2024-02-29 13:45:59", F::DateTime);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->tm_hour, 13);
  EXPECT_EQ(parsed->tm_sec, 59);
  EXPECT_TRUE(PrefsCodec::ParseDate(u"20180814", F::CompactDate));

  EXPECT_FALSE(PrefsCodec::ParseDate(u"2023.02.29", F::DotDate)) << "no leap day in 2023";
  // The form is strict: a month without its leading zero, a different separator, hour 24 and a
  // full-width digit are all refused, not repaired.
  EXPECT_FALSE(PrefsCodec::ParseDate(u"2024.1.28", F::DotDate));
  EXPECT_FALSE(PrefsCodec::ParseDate(u"2024-10-28", F::DotDate));
  EXPECT_FALSE(PrefsCodec::ParseDate(u"0", F::DateTime));
  EXPECT_FALSE(PrefsCodec::ParseDate(u"2024-02-09 24:00:00", F::DateTime));
  EXPECT_FALSE(PrefsCodec::ParseDate(u"2024１028", F::CompactDate));
}

TEST(PrefsCodecTest, EveryDateWrittenReadsBack) {
  using F = PrefsCodec::DateFormat;
  struct Row {
    // Years below 1000 need padding to four digits, or the text could not be split again. They
    // also make tm_year negative: 452 gives -1448.
    int year;
    const char16_t* compact;
  } rows[] = {{452, u"04520614"}, {7, u"00070614"}, {1999, u"19990614"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.year);
    std::tm t{};
    t.tm_year = row.year - 1900;
    t.tm_mon = 5;
    t.tm_mday = 14;
    EXPECT_EQ(PrefsCodec::FormatDate(t, F::CompactDate), row.compact);
    for (F format : {F::CompactDate, F::DotDate, F::DateTime}) {
      auto back = PrefsCodec::ParseDate(PrefsCodec::FormatDate(t, format), format);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->tm_year, t.tm_year);
      EXPECT_EQ(back->tm_mday, 14);
    }
  }
}

}  // namespace
}  // namespace zuvo
