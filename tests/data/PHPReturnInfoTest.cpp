// Reading replies into the record: defaults, keys the record lacks, and the strict types that
// refuse a whole reply naming the key.
#include <gtest/gtest.h>

#include "data/PHPReturnInfo.h"

using zuvo::PHPReturnInfo;

namespace {

// An empty object is a valid reply, not a problem. Numbers that were not sent read as -1, and
// learned_words stays without a value, so a caller can tell "not sent" from a sent 0 or an empty
// text.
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

// The reply holds both "Slogan" and "slogan", and the field takes the value of the exact spelling.
// The unknown "extra" holds an array with an object in it, which must not make the reply fail.
TEST(PHPReturnInfoTest, KeysAreReadExactlyAndUnknownOnesIgnored) {
  auto parsed = PHPReturnInfo::Parse(std::string_view(
      R"({"status":"true","stone":7,"focus_words":"","Slogan":"x","extra":[1,{}],"slogan":"口号",)"
      R"("learned_words":"天"})"));
  ASSERT_TRUE(parsed.info) << parsed.Describe();
  EXPECT_TRUE(parsed.info->Accepted());
  EXPECT_EQ(parsed.info->stone, 7);
  EXPECT_EQ(parsed.info->slogan, u"口号");
  // focus_words was sent as an empty text and skip_words was not sent at all. Present keeps these
  // two cases apart, which the text alone could not.
  EXPECT_TRUE(parsed.info->Present("focus_words"));
  EXPECT_FALSE(parsed.info->Present("skip_words"));
  EXPECT_EQ(*parsed.info->learned_words, u"天");
}

// A status other than the exact "true" still parses; only Accepted turns it down. Reading a reply
// and accepting it are therefore two separate checks.
TEST(PHPReturnInfoTest, StatusIsCaseSensitive) {
  auto parsed = PHPReturnInfo::Parse(std::string_view(R"({"status":"True"})"));
  ASSERT_TRUE(parsed.info);
  EXPECT_FALSE(parsed.info->Accepted());
}

TEST(PHPReturnInfoTest, BadRepliesAreRefusedWhole) {
  // The key is filled in only where one field is to blame. Text that is empty, is not JSON or is
  // not an object has no such field and leaves it empty. The number 4294967296 is 2 to the power
  // of 32, which would wrap to 0 if it were cut to 32 bits, so it has to be refused instead.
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
    // Some rows carry a good status before the bad field. No record comes back for them either, so
    // a caller never sees a half-read reply.
    EXPECT_FALSE(parsed.info);
    EXPECT_EQ(parsed.problem, row.problem);
    EXPECT_EQ(parsed.key, row.key);
    EXPECT_FALSE(parsed.Describe().empty());
  }
}

TEST(PHPReturnInfoTest, NegativeNumbersWithinRangeRead) {
  // 2147483647 is the largest 32-bit signed value, so this marks the upper edge that still reads.
  // The -5 shows that negative values are taken as sent and not replaced by the default of -1.
  auto parsed = PHPReturnInfo::Parse(std::string_view(R"({"stone":-5,"poetry_level":2147483647})"));
  ASSERT_TRUE(parsed.info);
  EXPECT_EQ(parsed.info->stone, -5);
  EXPECT_EQ(parsed.info->poetry_level, 2147483647);
}

}  // namespace

namespace zuvo {
namespace {

TEST(PHPReturnInfoBoundsTest, LongTextsAndLargeRepliesAreRefusedNamingTheKey) {
  // The size given is that of the value alone; the JSON around it comes on top. For the key
  // "other" that is 28 bytes, so a value of kMaxReplyBytes makes a body 28 bytes over the whole
  // cap.
  auto reply = [](const std::string& key, size_t bytes) {
    return R"({"status":"true",")" + key + R"(":")" + std::string(bytes, 'a') + R"("})";
  };
  struct Row {
    const char* name;
    std::string body;
    PHPReturnInfo::Problem problem;
    const char* key;
  };
  // The caps differ by key: a study_report of 200 KB reads, while an errorCode of 5000 bytes is
  // too long. An unknown key has no length cap of its own, so 100 KB under "other" passes and only
  // the cap on the whole reply limits it.
  const Row rows[] = {
      {"slogan at its cap", reply("slogan", PHPReturnInfo::kMaxTextBytes),
       PHPReturnInfo::Problem::None, ""},
      {"2 MB slogan", reply("slogan", 2 * 1024 * 1024), PHPReturnInfo::Problem::TooLong,
       "slogan"},
      {"a reply over the whole cap", reply("other", PHPReturnInfo::kMaxReplyBytes),
       PHPReturnInfo::Problem::TooLarge, ""},
      {"slogan one byte over", reply("slogan", PHPReturnInfo::kMaxTextBytes + 1),
       PHPReturnInfo::Problem::TooLong, "slogan"},
      {"errorCode over", reply("errorCode", 5000), PHPReturnInfo::Problem::TooLong, "errorCode"},
      {"a long learning record reads", reply("study_report", 200 * 1024),
       PHPReturnInfo::Problem::None, ""},
      {"learned_words over its cap", reply("learned_words", PHPReturnInfo::kMaxRecordBytes + 1),
       PHPReturnInfo::Problem::TooLong, "learned_words"},
      {"an unknown long key is ignored", reply("other", 100 * 1024), PHPReturnInfo::Problem::None,
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto parsed = PHPReturnInfo::Parse(std::string_view(row.body));
    EXPECT_EQ(parsed.problem, row.problem);
    EXPECT_EQ(parsed.key, row.key);
    EXPECT_EQ(parsed.info.has_value(), row.problem == PHPReturnInfo::Problem::None);
    if (row.problem == PHPReturnInfo::Problem::TooLong)
      EXPECT_NE(parsed.Describe().find(std::string("\"") + row.key + "\" is longer than"),
                std::string::npos)
          << parsed.Describe();
  }
}

// ReadOffThread parses a body ahead of time, and a Prepared object offers that result to Parse
// calls made while it lives. The slogan is changed after the read, so "prepared" can only come
// from the handed-over result and "你好" only from a new parse.
TEST(PHPReturnInfoBoundsTest, APreparedReadIsHandedOverForExactlyItsBody) {
  const std::string body = R"({"status":"true","slogan":"你好"})";
  PHPReturnInfo::Prepared::Read read = PHPReturnInfo::Prepared::ReadOffThread(body);
  ASSERT_TRUE(read.parsed.info);
  read.parsed.info->slogan = u"prepared";  // marks the handed-over copy
  {
    PHPReturnInfo::Prepared prepared(read.body, read.parsed);
    auto same = PHPReturnInfo::Parse(std::u16string_view(read.body));
    ASSERT_TRUE(same.info);
    EXPECT_EQ(same.info->slogan, u"prepared");
    EXPECT_TRUE(same.info->Present("slogan"));
    // A different body must not get the prepared record, even while the hand-over is in force.
    auto other = PHPReturnInfo::Parse(std::u16string_view(u"{\"slogan\":\"别的\"}"));
    ASSERT_TRUE(other.info);
    EXPECT_EQ(other.info->slogan, u"别的");
  }
  // The hand-over ended with the block above, so the same body is now parsed anew.
  auto after = PHPReturnInfo::Parse(std::u16string_view(read.body));
  ASSERT_TRUE(after.info);
  EXPECT_EQ(after.info->slogan, u"你好");
}

}  // namespace
}  // namespace zuvo
