/*
 * Table tests for numbers turned into text and text turned into numbers. They cover a general form
 * limited by digits, a parser for double and float, and a fixed form with a set number of
 * decimals. Results are compared exactly, without a tolerance.
 */
#include "util/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace zuvo {
namespace {

TEST(NumberTextTest, GeneralForm) {
  struct Row {
    const char* name;
    double value;
    int digits;
    std::u16string text;
  };
  // The limit counts significant digits, not decimals: 3.14159265 at 7 keeps six after the point.
  // 12345678 has eight digits before the point, so at 7 it takes an exponent. At 15 digits the
  // binary error in 0.1 + 0.2 rounds away.
  const Row rows[] = {
      {"integer", 120, 7, u"120"},
      {"fraction", 1.5, 7, u"1.5"},
      {"rounded to seven", 3.14159265, 7, u"3.141593"},
      {"large uses exponent", 12345678, 7, u"1.234568E+07"},
      {"small uses exponent", 0.00001, 7, u"1E-05"},
      {"small stays fixed", 0.0001, 7, u"0.0001"},
      {"negative", -2.5, 7, u"-2.5"},
      {"negative zero", -0.0, 7, u"0"},
      {"fifteen digits", 0.1 + 0.2, 15, u"0.3"},
      {"nan", std::numeric_limits<double>::quiet_NaN(), 7, u"NaN"},
      {"infinity", -std::numeric_limits<double>::infinity(), 7, u"-Infinity"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NumberText::General(row.value, row.digits), row.text);
  }
}

TEST(NumberTextTest, Parsing) {
  struct Row {
    const char* name;
    std::u16string text;
    std::optional<double> value;
  };
  const Row rows[] = {
      {"trailing point", u"5.", 5.0},
      {"leading point", u"-.5", -0.5},
      {"groups", u"1,234,567.5", 1234567.5},
      {"exponent sign", u"2.5E-1", 0.25},
      {"tab around", u"\t7\n", 7.0},
      {"sign alone", u"-", std::nullopt},
      {"point alone", u".", std::nullopt},
      {"leading group separator", u",5", std::nullopt},
      {"comma after point", u"1.5,0", std::nullopt},
      {"space inside", u"1 000", std::nullopt},
      {"hex", u"0x10", std::nullopt},
      {"infinity word", u"Infinity", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NumberText::ParseDouble(row.text), row.value);
  }
  // 1e400 is beyond a double (about 1.8e308) and reads as infinity, while the float reader gives
  // no value for 1e39, beyond about 3.4e38.
  EXPECT_EQ(NumberText::ParseDouble(u"1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberText::ParseDouble(u"-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(NumberText::ParseFloat(u"1e39"), std::nullopt);
  // 16777217 is 2^24 + 1, which a float cannot hold; the tie goes to the even neighbour 16777216.
  EXPECT_EQ(NumberText::ParseFloat(u"16777217"), 16777216.0f);
}

TEST(NumberTextTest, FixedHalfAwayFromZero) {
  struct Row {
    const char* name;
    float value;
    int decimals;
    std::u16string text;
  };
  // 2.5 gives 3 where rounding half to even would give 2. 0.005f is stored as slightly less than
  // 0.005 and must still give 0.01, so rounding the exact stored value would fail that row.
  const Row rows[] = {
      {"2.5 up", 2.5f, 0, u"3"},          {"3.5 up", 3.5f, 0, u"4"},
      {"-2.5 away", -2.5f, 0, u"-3"},     {"0.5 up", 0.5f, 0, u"1"},
      {"0.49 down", 0.49f, 0, u"0"},      {"carry", 99.5f, 0, u"100"},
      {"small half", 0.005f, 2, u"0.01"}, {"small below half", 0.0049f, 2, u"0.00"},
      {"padding", 7, 3, u"7.000"},        {"zero", 0, 2, u"0.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NumberText::FixedHalfAwayFromZero(row.value, row.decimals), row.text);
  }
}

}  // namespace
}  // namespace zuvo
