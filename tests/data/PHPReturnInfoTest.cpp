// Reading replies into the record: defaults, keys the record lacks, and the strict types that
// refuse a whole reply naming the key.
#include <gtest/gtest.h>

#include "data/PHPReturnInfo.h"

using zuvo::PHPReturnInfo;

namespace {

TEST(PHPReturnInfoTest, AnEmptyObjectKeepsEveryDefault) {
  auto parsed = PHPReturnInfo::Parse(std::string_view("{}"));
  ASSERT_TRUE(parsed.info);
  EXPECT_EQ(parsed.info->status, u"");
  EXPECT_FALSE(parsed.info->Accepted());
  EXPECT_EQ(parsed.info->stone, -1);
  EXPECT_EQ(parsed.info->opListLength, -1);
  EXPECT_FALSE(parsed.info->learned_words.has_value());
  EXPECT_FALSE(parsed.info->Present("focus_words"));
}

TEST(PHPReturnInfoTest, KeysAreReadExactlyAndUnknownOnesIgnored) {
  auto parsed = PHPReturnInfo::Parse(std::string_view(
      R"({"status":"true","stone":7,"focus_words":"","Slogan":"x","extra":[1,{}],"slogan":"口号",)"
      R"("learned_words":"天"})"));
  ASSERT_TRUE(parsed.info) << parsed.Describe();
  EXPECT_TRUE(parsed.info->Accepted());
  EXPECT_EQ(parsed.info->stone, 7);
  EXPECT_EQ(parsed.info->slogan, u"口号");
  EXPECT_TRUE(parsed.info->Present("focus_words"));
  EXPECT_FALSE(parsed.info->Present("skip_words"));
  EXPECT_EQ(*parsed.info->learned_words, u"天");
}

TEST(PHPReturnInfoTest, StatusIsCaseSensitive) {
  auto parsed = PHPReturnInfo::Parse(std::string_view(R"({"status":"True"})"));
  ASSERT_TRUE(parsed.info);
  EXPECT_FALSE(parsed.info->Accepted());
}

TEST(PHPReturnInfoTest, BadRepliesAreRefusedWhole) {
  struct Row {
    const char* name;
    const char* body;
    PHPReturnInfo::Problem problem;
    const char* key;
  } rows[] = {
      {"empty", "", PHPReturnInfo::Problem::Empty, ""},
      {"cut JSON", R"({"status":"true","slogan":"半)", PHPReturnInfo::Problem::NotJson, ""},
      {"HTML page", "<html>500</html>", PHPReturnInfo::Problem::NotJson, ""},
      {"array", R"(["status"])", PHPReturnInfo::Problem::NotObject, ""},
      {"null text", R"({"status":"true","slogan":null})", PHPReturnInfo::Problem::WrongType,
       "slogan"},
      {"bool text", R"({"status":true})", PHPReturnInfo::Problem::WrongType, "status"},
      {"number for text", R"({"commit_time":20260307})", PHPReturnInfo::Problem::WrongType,
       "commit_time"},
      {"text for number", R"({"stone":"7"})", PHPReturnInfo::Problem::WrongType, "stone"},
      {"fraction", R"({"opListLength":1.5})", PHPReturnInfo::Problem::WrongType, "opListLength"},
      {"beyond 32 bits", R"({"stone":4294967296})", PHPReturnInfo::Problem::WrongType, "stone"},
      {"array for text", R"({"current_word":["地"]})", PHPReturnInfo::Problem::WrongType,
       "current_word"},
      {"learned_words number", R"({"learned_words":3})", PHPReturnInfo::Problem::WrongType,
       "learned_words"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto parsed = PHPReturnInfo::Parse(std::string_view(row.body));
    EXPECT_FALSE(parsed.info);
    EXPECT_EQ(parsed.problem, row.problem);
    EXPECT_EQ(parsed.key, row.key);
    EXPECT_FALSE(parsed.Describe().empty());
  }
}

TEST(PHPReturnInfoTest, NegativeNumbersWithinRangeRead) {
  auto parsed = PHPReturnInfo::Parse(std::string_view(R"({"stone":-5,"poetry_level":2147483647})"));
  ASSERT_TRUE(parsed.info);
  EXPECT_EQ(parsed.info->stone, -5);
  EXPECT_EQ(parsed.info->poetry_level, 2147483647);
}

}  // namespace
