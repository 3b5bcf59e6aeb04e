// Number conversions, random values and orders, and collections of the extension library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace zuvo {
namespace {

using H = HZuvoExtension;
using Texts = std::vector<std::u16string>;

// A character outside the basic plane: one character to a reader, but two UTF-16 units, D840 and
// DC00. Code that cuts or shuffles by unit would tear it apart.
const std::u16string kAstral = u"\U00020000";

// Looks for a part of any recent log line. A test that provokes the same warning twice, or expects
// none, has to clear the log in between.
bool LoggedSince(const std::string& needle) {
  for (const std::string& l : engine::Log::Recent()) {
    if (l.find(needle) != std::string::npos) return true;
  }
  return false;
}

// Every high surrogate is followed by a low one and every low one preceded by a high one.
bool WellFormed(const std::u16string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    bool high = s[i] >= 0xD800 && s[i] <= 0xDBFF;
    bool low = s[i] >= 0xDC00 && s[i] <= 0xDFFF;
    // Low halves that belong to a pair are skipped below, so one met here has no partner before
    // it.
    if (low) return false;
    if (high) {
      // The length test comes first, so a high half at the very end fails without reading past the
      // text.
      if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
      // Together with the loop's own step this moves past both halves of the pair.
      ++i;
    }
  }
  return true;
}

// Counts whole characters, not units. Two texts with equal maps hold the same characters in the
// same numbers, whatever their order, which is how the shuffle tests compare.
std::map<std::u16string, int> CharCounts(const std::u16string& s) {
  std::map<std::u16string, int> counts;
  for (const std::u16string& c : H::Zuvo_ToArray(s)) ++counts[c];
  return counts;
}

class HZuvoExtensionNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random tests repeat the same draws, and the cleared log keeps
    // warnings of earlier tests from satisfying a search.
    engine::Random::Seed(20240307);
    engine::Log::ClearRecent();
  }
};

TEST_F(HZuvoExtensionNumbersTest, ToIntReadsDecimalTextsTruncatedAndClamped) {
  struct Row {
    const char* name;
    std::u16string text;
    int expected;
  };
  // 16777217 is 2^24 + 1, which a float cannot hold, so the conversion must not pass through
  // float. Values outside 32 bits clamp to the nearest limit, and even 1e400, too large for a
  // double, gives INT_MAX and not 0. Commas are dropped as group marks before the point, but one
  // after the point makes the whole text unreadable.
  const Row rows[] = {
      {"plain", u"42", 42},
      {"white space around", u" 3.9 ", 3},
      {"negative truncates toward zero", u"-3.9", -3},
      {"exponent", u"1e3", 1000},
      {"group separator", u"1,000", 1000},
      {"leading plus", u"+7", 7},
      {"point only fraction", u".5", 0},
      {"letters", u"abc", 0},
      {"empty", u"", 0},
      {"comma as decimal point is not a number", u"1.000,5", 0},
      {"above float precision keeps every digit", u"16777217", 16777217},
      {"commit time in seconds survives", u"1718000001", 1718000001},
      {"above 32 bits", u"3000000000", INT_MAX},
      {"below 32 bits", u"-3000000000", INT_MIN},
      {"beyond double range", u"1e400", INT_MAX},
      {"tiny", u"1e-400", 0},
      {"exponent without digits", u"1e", 0},
      {"ideographic spaces around", u"\u30002\u3000", 2},
      {"full-width digits do not read", u"１２", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_ToInt_Maybe_0(row.text), row.expected);
  }
  // The cast picks the pointer overload, for which null reads as 0.
  EXPECT_EQ(H::Zuvo_ToInt_Maybe_0(static_cast<const std::u16string*>(nullptr)), 0);
}

TEST_F(HZuvoExtensionNumbersTest, ToFloatAndToBool) {
  EXPECT_FLOAT_EQ(H::Zuvo_ToFloat(u"12.5"), 12.5f);
  // The comma is dropped and the exponent applied: -1234.5 times 0.1 is -123.45.
  EXPECT_FLOAT_EQ(H::Zuvo_ToFloat(u"-1,234.5e-1"), -123.45f);
  EXPECT_EQ(H::Zuvo_ToFloat(u"12,5"), 125.0f);  // "," groups, it is never a decimal point
  EXPECT_EQ(H::Zuvo_ToFloat(u"1e39"), 0.0f);    // beyond float range does not read
  EXPECT_EQ(H::Zuvo_ToFloat(u"x"), 0.0f);

  // Case is ignored but nothing is trimmed, and no other word or digit counts as true.
  EXPECT_TRUE(H::Zuvo_ToBool(u"True"));
  EXPECT_TRUE(H::Zuvo_ToBool(u"TRUE"));
  EXPECT_TRUE(H::Zuvo_ToBool(u"tRuE"));
  EXPECT_FALSE(H::Zuvo_ToBool(u"1"));
  EXPECT_FALSE(H::Zuvo_ToBool(u"yes"));
  EXPECT_FALSE(H::Zuvo_ToBool(u"true "));
  EXPECT_FALSE(H::Zuvo_ToBool(u" true"));
}

TEST_F(HZuvoExtensionNumbersTest, RoundingRules) {
  struct Row {
    const char* name;
    float value;
    int round;  // halves away from zero
    // Despite its name this cuts off the fraction, so -2.5 gives -2 where a mathematical floor
    // gives -3.
    int floor;  // toward zero
    int ceil;
  };
  // Negative halves tell the three rules apart: -2.5 rounds to -3 but is cut to -2, and its
  // ceiling is -2 as well. The huge values must be clamped before the cast, since converting an
  // out-of-range float to int is undefined.
  const Row rows[] = {
      {"2.5", 2.5f, 3, 2, 3},
      {"3.5", 3.5f, 4, 3, 4},
      {"-2.5", -2.5f, -3, -2, -2},
      {"-3.5", -3.5f, -4, -3, -3},
      {"1.49", 1.49f, 1, 1, 2},
      {"0.4", 0.4f, 0, 0, 1},
      {"-0.5", -0.5f, -1, 0, 0},
      {"0.1", 0.1f, 0, 0, 1},
      {"huge", 1e20f, INT_MAX, INT_MAX, INT_MAX},
      {"-huge", -1e20f, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_ToInt_Round(row.value), row.round);
    EXPECT_EQ(H::Zuvo_ToInt_Floor(row.value), row.floor);
    EXPECT_EQ(H::Zuvo_ToInt_Ceil(row.value), row.ceil);
  }
  // NaN compares false with both limits, so clamping alone would not catch it; the result is 0.
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(H::Zuvo_ToInt_Floor(nan), 0);
  EXPECT_EQ(H::Zuvo_ToInt_Round(nan), 0);

  // Two decimals, halves away from zero: 0.125 and 0.375 are exact halves in binary.
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(0.125f), u"0.13");
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(0.375f), u"0.38");
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(-0.125f), u"-0.13");
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(12.5f), u"12.50");
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(3), u"3.00");
  // The float nearest to 2.675 lies slightly below it, at about 2.67499995, so rounding the stored
  // value would give 2.67.
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(2.675f), u"2.68");  // as the number reads, not its binary
  // The rounding carries through both decimals into the whole part.
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(9.995f), u"10.00");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(-0.001f), u"0.00");
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(123456.78f), u"123456.78");
}

TEST_F(HZuvoExtensionNumbersTest, NumberTextIgnoresTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string the pointer refers to.
  std::string saved = previous ? previous : "C";
  // Both locales write decimals with a comma. A failed attempt leaves the locale as it was, so the
  // skip has nothing to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no comma-decimal locale installed";
  }
  EXPECT_EQ(H::Zuvo_ToString_WithPoint(12.5f), u"12.50");
  EXPECT_EQ(H::Zuvo_ToInt_Maybe_0(u"3.9"), 3);
  EXPECT_EQ(H::Zuvo_AddColor(1.5f, u"#00FF00", false), u"<color=#00FF00>1.5</color>");
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // checks above are non-fatal, so this line is reached even when one of them fails.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(HZuvoExtensionNumbersTest, SmallNumberHelpers) {
  EXPECT_TRUE(H::Zuvo_IsEven(0));
  EXPECT_TRUE(H::Zuvo_IsEven(-4));
  // In C++ -3 % 2 is -1, so a test for oddness that compares with 1 would get this wrong.
  EXPECT_FALSE(H::Zuvo_IsEven(-3));
  // Small positive values count too: the limit is 0.001, which itself is already outside.
  EXPECT_TRUE(H::Zuvo_IsSmallerThanZero(0.0005f));
  EXPECT_TRUE(H::Zuvo_IsSmallerThanZero(-1));
  EXPECT_FALSE(H::Zuvo_IsSmallerThanZero(0.001f));
  EXPECT_FALSE(H::Zuvo_IsSmallerThanZero(0.5f));
  EXPECT_FALSE(H::Zuvo_IsSmallerThanZero(std::numeric_limits<float>::quiet_NaN()));
  // The tolerance lies between these two rows: a gap of 0.005 is near and one of 0.02 is not.
  EXPECT_TRUE(H::Zuvo_IsNearlyEqual({1.0f, 1.005f}));
  EXPECT_FALSE(H::Zuvo_IsNearlyEqual({1.0f, 1.02f}));
  // The pair is read as before and after: it crosses when it starts below the limit and reaches
  // it. Arriving exactly at 0.5 counts, starting there does not, so a crossing is not reported
  // twice in a row.
  EXPECT_TRUE(H::Zuvo_IsCross({0.4f, 0.6f}, 0.5f));
  EXPECT_TRUE(H::Zuvo_IsCross({0.4f, 0.5f}, 0.5f));
  EXPECT_FALSE(H::Zuvo_IsCross({0.5f, 0.6f}, 0.5f));

  EXPECT_EQ(H::Zuvo_ToString_Three(0), u"000");
  EXPECT_EQ(H::Zuvo_ToString_Three(7), u"007");
  EXPECT_EQ(H::Zuvo_ToString_Three(1234), u"1234");
  // The width of three applies to the digits, and the sign comes on top.
  EXPECT_EQ(H::Zuvo_ToString_Three(-5), u"-005");
  // INT_MIN has no positive counterpart in int, so negating it to pad the digits would overflow.
  EXPECT_EQ(H::Zuvo_ToString_Three(INT_MIN), u"-2147483648");
  EXPECT_EQ(H::Zuvo_GetNextOne(u"007"), u"008");
  EXPECT_EQ(H::Zuvo_GetPreviousOne(u"007"), u"006");
  // Unreadable text counts as 0, so its neighbours are 1 and -1.
  EXPECT_EQ(H::Zuvo_GetNextOne(u"x"), u"001");
  EXPECT_EQ(H::Zuvo_GetPreviousOne(u"x"), u"-001");
}

TEST_F(HZuvoExtensionNumbersTest, RandomRangesRejectEmptyRanges) {
  // The upper end is excluded, so equal ends leave nothing to draw. The 0 returned is a fallback
  // and not a draw: for 5 to 2 it is not even near the range. Clearing the log between the cases
  // ties each warning to its own call.
  EXPECT_EQ(H::Zuvo_RandomOne(std::pair{3, 3}), 0);
  EXPECT_TRUE(LoggedSince("警告！结束值必须大于起始值"));
  engine::Log::ClearRecent();
  EXPECT_EQ(H::Zuvo_RandomOne(std::pair{5, 2}), 0);
  EXPECT_TRUE(LoggedSince("警告！结束值必须大于起始值"));
  engine::Log::ClearRecent();
  EXPECT_EQ(H::Zuvo_RandomOne(std::pair{2.0f, 2.0f}), 0.0f);
  EXPECT_TRUE(LoggedSince("警告！结束值必须大于起始值"));
  // With the upper end excluded, 0 is the one value left.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(H::Zuvo_RandomOne(std::pair{0, 1}), 0);
  for (int i = 0; i < 200; ++i) {
    int v = H::Zuvo_RandomOne(std::pair{-2, 3});
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 3);
  }
}

TEST_F(HZuvoExtensionNumbersTest, RandomFloatStaysBelowUpperBound) {
  // Adjacent floats 2 apart: about half the draws in double precision round up to `to`.
  const std::pair<float, float> coarse{16777216.0f, 16777218.0f};
  // Width of one float step: only `from` lies in the half-open range.
  const std::pair<float, float> oneStep{1.0f, std::nextafter(1.0f, 2.0f)};
  // If rounding up to the bound were possible, about half of the coarse draws would show it, so
  // 2000 rounds leave it no room to hide.
  for (int i = 0; i < 2000; ++i) {
    float v = H::Zuvo_RandomOne(coarse);
    ASSERT_GE(v, coarse.first);
    ASSERT_LT(v, coarse.second);
    ASSERT_EQ(H::Zuvo_RandomOne(oneStep), 1.0f);
    float u = H::Zuvo_RandomOne(std::pair{-1.5f, 2.5f});
    ASSERT_GE(u, -1.5f);
    ASSERT_LT(u, 2.5f);
  }
}

TEST_F(HZuvoExtensionNumbersTest, RandomPicksTreatSurrogatePairsAsOneCharacter) {
  // Four characters in six units, mixing plain letters with pairs.
  const std::u16string text = u"a" + kAstral + u"b\U0001F600";
  for (int i = 0; i < 100; ++i) {
    std::u16string one = H::Zuvo_RandomOne(text);
    // Has to come before the search: half of a pair would also be found inside the text.
    ASSERT_TRUE(WellFormed(one));
    ASSERT_NE(text.find(one), std::u16string::npos);

    std::u16string shuffled = H::Zuvo_RandomMyself(text);
    ASSERT_TRUE(WellFormed(shuffled));
    ASSERT_EQ(CharCounts(shuffled), CharCounts(text));

    std::u16string mixed = H::Zuvo_MixOrder(text);
    ASSERT_TRUE(WellFormed(mixed));
    ASSERT_EQ(CharCounts(mixed), CharCounts(text));

    std::u16string picked = H::Zuvo_RandomSelectTryBest(text, 2);
    ASSERT_TRUE(WellFormed(picked));
    // Two characters can take two to four units, so they are counted through the array and not by
    // string size.
    ASSERT_EQ(H::Zuvo_ToArray(picked).size(), 2u);
  }
  EXPECT_EQ(H::Zuvo_ToArray(text), (Texts{u"a", kAstral, u"b", u"\U0001F600"}));
  EXPECT_EQ(H::Zuvo_RandomOne(u"\u3000\u3000"), u"");
}

TEST_F(HZuvoExtensionNumbersTest, RandomOrdersArePermutations) {
  // Asking for more than there is returns every character once instead of failing.
  std::u16string picked = H::Zuvo_RandomSelectTryBest(u"abc", 5);
  EXPECT_EQ(CharCounts(picked), CharCounts(u"abc"));
  EXPECT_EQ(H::Zuvo_RandomSelectTryBest(u" ", 2), u"");
  EXPECT_EQ(H::Zuvo_RandomSelectTryBest(u"abc", 0), u"");

  // Every order of three shows up: the shuffles are not stuck.
  std::map<std::u16string, int> seen;
  // Three letters have six orders, so each is expected about 100 times; one missing after 600
  // draws points to a biased shuffle.
  for (int i = 0; i < 600; ++i) ++seen[H::Zuvo_RandomMyself(u"abc")];
  EXPECT_EQ(seen.size(), 6u);
  seen.clear();
  for (int i = 0; i < 600; ++i) ++seen[H::Zuvo_MixOrder(u"abc")];
  EXPECT_EQ(seen.size(), 6u);

  Texts list{u"一", u"二", u"三", u"四"};
  Texts shuffled = H::Zuvo_DisOrder(list);
  // Sorting both lists removes the order, so the comparison checks that nothing was lost or
  // doubled.
  std::sort(shuffled.begin(), shuffled.end());
  Texts sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(shuffled, sorted);
}

TEST_F(HZuvoExtensionNumbersTest, RandomTakeBuildsCandidates) {
  for (int i = 0; i < 100; ++i) {
    // The target and the two source characters make three, so the fourth has to come from a
    // filler. It must differ from all of them: four distinct characters are expected.
    std::u16string four = H::Zuvo_RandomTake(u"山水", u"天", 4);
    ASSERT_EQ(four.size(), 4u);
    ASSERT_EQ(H::Zuvo_ContainsCount(four, u"天"), 1);  // no second 天 from the filler
    ASSERT_EQ(CharCounts(four).size(), 4u);

    // The target is already in the source here and must still appear exactly once.
    std::u16string withTarget = H::Zuvo_RandomTake(u"大小多少天", u"多", 3);
    ASSERT_EQ(withTarget.size(), 3u);
    ASSERT_EQ(H::Zuvo_ContainsCount(withTarget, u"多"), 1);

    std::u16string astral = H::Zuvo_RandomTake(kAstral + u"山水", u"天", 3);
    ASSERT_TRUE(WellFormed(astral));
    ASSERT_EQ(H::Zuvo_ToArray(astral).size(), 3u);
  }
  // The target is always part of the result, so even a count of 0 returns it alone.
  EXPECT_EQ(H::Zuvo_RandomTake(u"abc", u"b", 1), u"b");
  EXPECT_EQ(H::Zuvo_RandomTake(u"abc", u"b", 0), u"b");
}

TEST_F(HZuvoExtensionNumbersTest, RandomTakeMaybeNull) {
  Texts three{u"甲", u"乙", u"丙"};
  // Adding the target to the three would make four, yet the call refuses: the source by itself has
  // to be large enough.
  EXPECT_TRUE(H::Zuvo_RandomTake_MaybeNull(three, u"丁", 4).empty());
  EXPECT_TRUE(LoggedSince("数量不对，直接返回"));
  engine::Log::ClearRecent();
  // An empty source is turned down silently, unlike one that is merely too short. The log was
  // cleared just before so that this silence can be checked.
  EXPECT_TRUE(H::Zuvo_RandomTake_MaybeNull({}, u"丁", 1).empty());
  EXPECT_FALSE(LoggedSince("数量不对"));
  EXPECT_TRUE(H::Zuvo_RandomTake_MaybeNull(three, u"丁", 0).empty());

  for (int i = 0; i < 50; ++i) {
    // The target takes one of the three places, so two come from the source.
    Texts picked = H::Zuvo_RandomTake_MaybeNull(three, u"丁", 3);
    ASSERT_EQ(picked.size(), 3u);
    ASSERT_EQ(H::Zuvo_ContainsCount(picked, u"丁"), 1);
    ASSERT_FALSE(H::Zuvo_HasSameValue(picked));
    // With the target already in the list and all three asked for, the one possible outcome is the
    // source itself in some order.
    Texts withTarget = H::Zuvo_RandomTake_MaybeNull(three, u"乙", 3);
    std::sort(withTarget.begin(), withTarget.end());
    Texts sorted = three;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(withTarget, sorted);
  }
}

TEST_F(HZuvoExtensionNumbersTest, TextCollections) {
  // Empty text becomes one empty entry and not an empty list, so the first element can be read in
  // either case.
  EXPECT_EQ(H::Zuvo_ToArray(u""), (Texts{u""}));
  EXPECT_EQ(H::Zuvo_ToArray(u"a•b"), (Texts{u"a", u"•", u"b"}));  // the bullet is a character
  EXPECT_EQ(H::Zuvo_ToList(u"春眠"), (Texts{u"春", u"眠"}));
  EXPECT_EQ(H::Zuvo_ToString(Texts{u"a", u"b", u"c"}, u"-"), u"a-b-c");
  EXPECT_EQ(H::Zuvo_ToString(Texts{u"a", u"b"}), u"ab");
  EXPECT_EQ(H::Zuvo_ContainsCount(Texts{u"a", u"b", u"a"}, u"a"), 2);
  // A blank search text counts as nothing to look for, even when the list holds the same blank.
  EXPECT_EQ(H::Zuvo_ContainsCount(Texts{u" ", u" "}, u" "), 0);
  EXPECT_TRUE(H::Zuvo_HasSameValue({u"a", u"b", u"a"}));
  EXPECT_FALSE(H::Zuvo_HasSameValue({u"a", u"b"}));
  EXPECT_EQ(H::Zuvo_RemoveEmpty({u"a", u"", u" ", u"\u3000", u"b"}), (Texts{u"a", u"b"}));
  EXPECT_EQ(H::Zuvo_IndexOf(Texts{u"a", u"b"}, u"b"), 1);
  EXPECT_EQ(H::Zuvo_IndexOf(Texts{u"a", u"b"}, u"c"), -1);
}

TEST_F(HZuvoExtensionNumbersTest, TablesByKey) {
  // The first cell of a row is its key, and the optional last argument picks the column, 1 by
  // default. A column beyond the row or an unknown key gives empty text.
  const std::vector<Texts> table{{u"每节课学几个字", u"3"}, {u"首页古典模式_bool", u"False", u"x"}};
  EXPECT_EQ(H::Zuvo_GetValueByKey(table, u"每节课学几个字"), u"3");
  EXPECT_EQ(H::Zuvo_GetValueByKey(table, u"首页古典模式_bool", 2), u"x");
  EXPECT_EQ(H::Zuvo_GetValueByKey(table, u"每节课学几个字", 5), u"");
  EXPECT_EQ(H::Zuvo_GetValueByKey(table, u"missing"), u"");

  // A plain C array works as a table too: its length is taken from the type, and here counts rows,
  // not cells.
  static constexpr const char16_t* kCArray[][2] = {{u"a", u"1"}, {u"b", u"2"}};
  EXPECT_EQ(H::Zuvo_GetValueByKey(kCArray, u"b"), u"2");
  EXPECT_EQ(H::Zuvo_GetLength(kCArray), 2);

  const std::vector<std::pair<std::u16string, int>> costs{{u"写字", 5}, {u"拼音", 3}};
  EXPECT_EQ(H::Zuvo_GetValueByKey(costs, u"拼音"), 3);
  // A key that is not found yields the default of the value type.
  EXPECT_EQ(H::Zuvo_GetValueByKey(costs, u"missing"), 0);
}

TEST_F(HZuvoExtensionNumbersTest, GenericCollections) {
  using Ints = std::vector<int>;
  EXPECT_EQ(H::Zuvo_Add(Ints{1}, 2), (Ints{1, 2}));
  EXPECT_EQ(H::Zuvo_Add(Ints{}, Ints{3}), (Ints{3}));
  EXPECT_EQ(H::Zuvo_Add(Ints{1}, Ints{}), (Ints{1}));
  EXPECT_EQ(H::Zuvo_Add(Ints{1}, Ints{2, 3}), (Ints{1, 2, 3}));
  Ints list{1};
  // Changes the list in place, where the calls above return a new one, and accepts a different
  // container type as its source.
  H::Zuvo_AddMany(list, std::array{2, 3});
  EXPECT_EQ(list, (Ints{1, 2, 3}));
  int sum = 0;
  H::Zuvo_ForEach(list, [&](int v) { sum += v; });
  EXPECT_EQ(sum, 6);

  // The last index, 2 of a length of 3, wraps round to 0. An empty list has no length to wrap at,
  // so 4 simply becomes 5.
  EXPECT_EQ(H::Zuvo_GetNextOne(Ints{1, 2, 3}, 2), 0);
  EXPECT_EQ(H::Zuvo_GetNextOne(Ints{}, 4), 5);
  EXPECT_EQ(H::Zuvo_GetPreviousOne(Ints{1, 2, 3}, 0), 2);
  EXPECT_EQ(H::Zuvo_GetPreviousOne(Ints{1, 2, 3}, 2), 1);
  EXPECT_EQ(H::Zuvo_GetPreviousOne(Ints{}, 3), 2);  // no division by an empty length

  // Nothing to choose from gives the default of the element type, 0 or empty text.
  EXPECT_EQ(H::Zuvo_GetRandomOne(Ints{}), 0);
  EXPECT_EQ(H::Zuvo_GetRandomOne(Texts{}), u"");
  for (int i = 0; i < 20; ++i) {
    int v = H::Zuvo_GetRandomOne(Ints{4, 5});
    EXPECT_TRUE(v == 4 || v == 5);
  }
  EXPECT_TRUE(H::Zuvo_IsNull(Ints{}));
  EXPECT_FALSE(H::Zuvo_IsNull(Ints{0}));

  // Works like a set difference: besides the 3, the second 2 disappears as well, so duplicates do
  // not survive a removal.
  EXPECT_EQ(H::Zuvo_Remove(Ints{1, 2, 2, 3}, 3), (Ints{1, 2}));
  EXPECT_EQ(H::Zuvo_Remove(Ints{1, 2, 2, 3}, Ints{1, 3}), (Ints{2}));
  // The first occurrence stays and the order is kept.
  EXPECT_EQ(H::Zuvo_RemoveSame(Texts{u"b", u"a", u"b"}), (Texts{u"b", u"a"}));
  EXPECT_EQ(H::Zuvo_RemoveAt(Ints{1, 2, 3}, 1), (Ints{1, 3}));
  // An index outside the list leaves it unchanged.
  EXPECT_EQ(H::Zuvo_RemoveAt(Ints{1, 2, 3}, 7), (Ints{1, 2, 3}));

  Texts abc{u"a", u"b", u"c"};
  // The count comes before the start. Five from index 1 is cut to the two that exist.
  EXPECT_EQ(H::Zuvo_SubArray(abc, 5, 1), (Texts{u"b", u"c"}));
  // A negative start is raised to 0 without shortening the count, so two elements still come back.
  EXPECT_EQ(H::Zuvo_SubArray(abc, 2, -3), (Texts{u"a", u"b"}));
  EXPECT_TRUE(H::Zuvo_SubArray(abc, 0).empty());
  // A start equal to the length is one past the end and gives an empty list.
  EXPECT_TRUE(H::Zuvo_SubArray(abc, 2, 3).empty());
}

}  // namespace
}  // namespace zuvo
