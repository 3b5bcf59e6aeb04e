/*
 * Checks the stored form of the user document in both directions: ToJsonText must give a fixed key
 * order and layout, and Parse must read it back. Parse has two grades of trouble. A text that is
 * no JSON object gives no document and an error, while a single bad value keeps its default and
 * adds a warning. FullDocument and kStoredDocument describe the same data, one as a struct and one
 * as text, so a change to one needs the same change in the other.
 */
#include "pinyin/UserData.h"

#include <gtest/gtest.h>

#include "PinyinTestSupport.h"

namespace zuvo::pinyin {
namespace {

// Works on ordered_json because it keeps keys in the order they were read; the library's plain
// json type sorts them, which would hide a wrong order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Values are picked to differ from the defaults, so a field lost on the way shows up: the sound
// flags are false where a new document has true, and the pending stamp index is 1 where it has -1.
UserData FullDocument() {
  UserData d;
  d.userId = u"#0a1b2c3d";
  d.isMale = true;
  d.phoneNumber = u"13800000000";
  d.authToken = u"token";
  d.loginTime = u"2026-06-01 10:00:00";
  d.lastHomePageCardIndex = 4;
  // Positional values: lesson id, stars, best time, completion count. Reordering the fields of the
  // record type would silently shift them.
  d.lessonRecords = {{u"流程：第一课时", 3, 61.5f, 2}, {u"流程：第二课时", 1, 90, 1}};
  d.firstLoginDate = u"2026-06-01 10:00:00";
  d.lastLoginDate = u"2026-06-10";
  d.totalActiveDays = 7;
  d.currentStreak = 3;
  d.maxStreak = 5;
  d.totalLearningSeconds = 1234.5f;
  d.totalLessonsCompleted = 2;
  d.totalStarsEarned = 4;
  d.wordsLearnedCount = 9;
  d.finalReviewIndex = 12;
  d.pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = 1;
  d.mistakeRecords_zandor_20260604 = {
      {u"zhi", u"zh", u"i", 2, u"ListenChoose", u"流程：第一课时", u"zi", u"2026-06-10 08:00:00"}};
  // Filled by field name, since a list of twelve values with runs of equal types would be easy to
  // get wrong.
  PinyinWeakPointRecord_zandor_20260610 point;
  point.kind = u"shengmu";
  point.value = u"zh";
  point.wrongCount = 2;
  point.activeDebt = 1;
  point.reviewShownCount = 1;
  point.reviewCorrectCount = 1;
  point.lastWrongPinyin = u"zhi";
  point.lastWrongAnswer = u"zi";
  point.lastCardType = u"ListenChoose";
  point.lastLessonId = u"流程：第一课时";
  point.lastWrongAt = u"2026-06-10 08:00:00";
  point.lastReviewAt = u"2026-06-10 08:05:00";
  d.pinyinWeakPointRecords_zandor_20260610 = {point};
  d.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610 = true;
  d.masterVolume = 0.6f;
  d.isBGMOn = false;
  d.isSFXOn = false;
  return d;
}

// For texts that must parse. ASSERT_TRUE cannot be used in a function that returns a value, so a
// failure is noted with its error text and the caller goes on with a default document. Warnings
// are handed over when asked for and otherwise ignored.
UserData ParseOk(const std::string& text, std::vector<std::string>* warningsOut = nullptr) {
  std::string error;
  std::vector<std::string> warnings;
  auto d = UserData::Parse(text, error, warnings);
  EXPECT_TRUE(d.has_value()) << error;
  if (warningsOut) *warningsOut = warnings;
  return d.value_or(UserData{});
}

TEST(UserDataTest, KeysComeOutInDeclarationOrder) {
  // Reads the text back with the JSON library instead of UserData::Parse, so the key order is
  // checked independently of the class's own reader.
  auto json = nlohmann::ordered_json::parse(FullDocument().ToJsonText());
  EXPECT_EQ(KeysOf(json),
            (std::vector<std::string>{"userId",
                                      "isMale",
                                      "phoneNumber",
                                      "authToken",
                                      "loginTime",
                                      "lastHomePageCardIndex",
                                      "lessonRecords",
                                      "firstLoginDate",
                                      "lastLoginDate",
                                      "totalActiveDays",
                                      "currentStreak",
                                      "maxStreak",
                                      "totalLearningSeconds",
                                      "totalLessonsCompleted",
                                      "totalStarsEarned",
                                      "wordsLearnedCount",
                                      "finalReviewIndex",
                                      "pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609",
                                      "mistakeRecords_zandor_20260604",
                                      "pinyinWeakPointRecords_zandor_20260610",
                                      "pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610",
                                      "masterVolume",
                                      "isBGMOn",
                                      "isSFXOn"}));
  EXPECT_EQ(KeysOf(json["lessonRecords"][0]),
            (std::vector<std::string>{"lessonId", "stars", "bestTime", "completionCount"}));
  // Two keys here carry a suffix, lastWrongAnswer and lastWrongAt, while the weak point record
  // below stores the same names without one.
  EXPECT_EQ(KeysOf(json["mistakeRecords_zandor_20260604"][0]),
            (std::vector<std::string>{"pinyin", "shengmu", "yunmu", "wrongCount", "lastCardType",
                                      "lastLessonId", "lastWrongAnswer_zandor_20260610",
                                      "lastWrongAt_zandor_20260610"}));
  EXPECT_EQ(
      KeysOf(json["pinyinWeakPointRecords_zandor_20260610"][0]),
      (std::vector<std::string>{"kind", "value", "wrongCount", "activeDebt", "reviewShownCount",
                                "reviewCorrectCount", "lastWrongPinyin", "lastWrongAnswer",
                                "lastCardType", "lastLessonId", "lastWrongAt", "lastReviewAt"}));
}

TEST(UserDataTest, RoundTripsEveryField) {
  const std::string text = FullDocument().ToJsonText();
  // Comparing texts stands in for comparing every field: a field Parse missed would be written
  // back with its default and differ. A field missing from the writer would escape this check, but
  // not the key list above.
  EXPECT_EQ(ParseOk(text).ToJsonText(), text);
  // Indented, texts readable as they are, floats in their shortest form.
  EXPECT_NE(text.find("\n  \"userId\": \"#0a1b2c3d\""), std::string::npos);
  EXPECT_NE(text.find("流程：第一课时"), std::string::npos);
  // 0.6 has no exact float, and widened to double it would print as 0.6000000238418579. The comma
  // in the searched text makes sure that no more digits follow.
  EXPECT_NE(text.find("\"masterVolume\": 0.6,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"totalLearningSeconds\": 1234.5,"), std::string::npos);
}

// A document as the app has always stored it: every key, every record kind, in stored order.
constexpr const char* kStoredDocument = R"({
  "userId": "#0a1b2c3d",
  "isMale": true,
  "phoneNumber": "13800000000",
  "authToken": "token",
  "loginTime": "2026-06-01 10:00:00",
  "lastHomePageCardIndex": 4,
  "lessonRecords": [
    {
      "lessonId": "流程：第一课时",
      "stars": 3,
      "bestTime": 61.5,
      "completionCount": 2
    },
    {
      "lessonId": "流程：第二课时",
      "stars": 1,
      "bestTime": 90.0,
      "completionCount": 1
    }
  ],
  "firstLoginDate": "2026-06-01 10:00:00",
  "lastLoginDate": "2026-06-10",
  "totalActiveDays": 7,
  "currentStreak": 3,
  "maxStreak": 5,
  "totalLearningSeconds": 1234.5,
  "totalLessonsCompleted": 2,
  "totalStarsEarned": 4,
  "wordsLearnedCount": 9,
  "finalReviewIndex": 12,
  "pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609": 1,
  "mistakeRecords_zandor_20260604": [
    {
      "pinyin": "zhi",
      "shengmu": "zh",
      "yunmu": "i",
      "wrongCount": 2,
      "lastCardType": "ListenChoose",
      "lastLessonId": "流程：第一课时",
      "lastWrongAnswer_zandor_20260610": "zi",
      "lastWrongAt_zandor_20260610": "2026-06-10 08:00:00"
    }
  ],
  "pinyinWeakPointRecords_zandor_20260610": [
    {
      "kind": "shengmu",
      "value": "zh",
      "wrongCount": 2,
      "activeDebt": 1,
      "reviewShownCount": 1,
      "reviewCorrectCount": 1,
      "lastWrongPinyin": "zhi",
      "lastWrongAnswer": "zi",
      "lastCardType": "ListenChoose",
      "lastLessonId": "流程：第一课时",
      "lastWrongAt": "2026-06-10 08:00:00",
      "lastReviewAt": "2026-06-10 08:05:00"
    }
  ],
  "pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610": true,
  "masterVolume": 0.6,
  "isBGMOn": false,
  "isSFXOn": false
})";

// Compares every byte, so indentation, key order and number forms all count: a whole float such as
// a best time of 90 is written 90.0, and no newline follows the last brace. The second check ties
// FullDocument to the same text.
TEST(UserDataTest, AStoredDocumentRoundTripsByteForByte) {
  EXPECT_EQ(ParseOk(kStoredDocument).ToJsonText(), kStoredDocument);
  EXPECT_EQ(FullDocument().ToJsonText(), kStoredDocument);
}

TEST(UserDataTest, NewDocumentHasItsCreationValues) {
  const UserData d = ParseOk("{}");
  // An empty object must read as a freshly made document, so the defaults live in one place for
  // both.
  EXPECT_EQ(d.ToJsonText(), UserData{}.ToJsonText());
  EXPECT_EQ(d.pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, -1);
  EXPECT_FLOAT_EQ(d.masterVolume, 1);
  EXPECT_TRUE(d.isBGMOn);
  EXPECT_TRUE(d.isSFXOn);
  auto json = nlohmann::ordered_json::parse(d.ToJsonText());
  // An empty list is written as [], not left out or written as null.
  EXPECT_TRUE(json["lessonRecords"].is_array() && json["lessonRecords"].empty());
}

TEST(UserDataTest, UnknownKeysAreIgnoredAndMissingKeysDefaulted) {
  // An earlier version's document: no mistake lists, volume flags or stamp index; plus a key
  // from some later version.
  const UserData d = ParseOk(R"({
    "userId": "#1234abcd",
    "futureField": {"nested": [1, 2]},
    "lessonRecords": [{"lessonId": "01", "stars": 2, "extra": true}, {"stars": 3}],
    "totalStarsEarned": 5
  })");
  EXPECT_EQ(d.userId, u"#1234abcd");
  EXPECT_EQ(d.totalStarsEarned, 5);
  // The record without a lessonId is kept, with an empty id, so the positions of the others do not
  // shift.
  ASSERT_EQ(d.lessonRecords.size(), 2u);
  EXPECT_EQ(d.lessonRecords[0].lessonId, u"01");
  EXPECT_EQ(d.lessonRecords[0].stars, 2);
  EXPECT_EQ(d.lessonRecords[1].lessonId, u"");  // counts for no lesson
  EXPECT_EQ(d.lessonRecords[1].stars, 3);
  EXPECT_TRUE(d.mistakeRecords_zandor_20260604.empty());
  EXPECT_FALSE(d.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610);
  EXPECT_EQ(d.pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, -1);
  EXPECT_TRUE(d.isSFXOn);
  // An unknown key is not carried along: reading and saving again drops it.
  EXPECT_EQ(d.ToJsonText().find("futureField"), std::string::npos);
}

// Nothing is converted: "7" is no number, 0 is no false, and 1e12, far beyond the 2147483647 of a
// 32-bit int, is refused like a wrong kind. A warning names the path to the value with list
// positions from zero, so lessonRecords[1].stars is the second record's field.
TEST(UserDataTest, AValueOfTheWrongKindKeepsItsDefaultAndIsNamed) {
  struct Row {
    const char* name;
    std::string json;
    std::string warning;
  };
  const Row rows[] = {
      {"text for a number", R"({"totalActiveDays": "7"})", "totalActiveDays: expected an integer"},
      {"fraction for an integer", R"({"currentStreak": 2.5})",
       "currentStreak: expected an integer"},
      {"number for a flag", R"({"isSFXOn": 0})", "isSFXOn: expected true or false"},
      {"number for a text", R"({"userId": 12})", "userId: expected a text"},
      {"object for a list", R"({"lessonRecords": {}})", "lessonRecords: expected a list"},
      {"text in a list", R"({"lessonRecords": ["01"]})", "lessonRecords[0]: expected an object"},
      {"field of a record", R"({"lessonRecords": [{"lessonId": "01"}, {"stars": "three"}]})",
       "lessonRecords[1].stars: expected an integer"},
      {"integer too large", R"({"maxStreak": 1e12})", "maxStreak: expected an integer"},
      {"field of a mistake",
       R"({"mistakeRecords_zandor_20260604": [{"pinyin": "zhi", "wrongCount": "2"}]})",
       "mistakeRecords_zandor_20260604[0].wrongCount: expected an integer"},
      {"field of a weak point",
       R"({"pinyinWeakPointRecords_zandor_20260610": [{"kind": "yunmu", "lastWrongAt": 5}]})",
       "pinyinWeakPointRecords_zandor_20260610[0].lastWrongAt: expected a text"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> warnings;
    const UserData d = ParseOk(row.json, &warnings);
    // Exactly one warning per row: the bad value is reported once, and a record or list around it
    // adds no complaint of its own. The assertion also guards the access to warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests for a prefix and leaves the
    // warning free to say more after it.
    EXPECT_EQ(warnings[0].rfind(row.warning, 0), 0u) << warnings[0];
    // Checked for every row, though just a few of them touch these fields. In those rows the bad
    // value must not have leaked in; in the others nothing else may have changed.
    EXPECT_EQ(d.totalActiveDays, 0);
    EXPECT_EQ(d.currentStreak, 0);
    EXPECT_TRUE(d.isSFXOn);
  }
  // The rest of a record with a bad field still reads; the bad field keeps its default.
  std::vector<std::string> recordWarnings;
  const UserData withBadFields = ParseOk(
      R"({"mistakeRecords_zandor_20260604": [{"pinyin": "zhi", "wrongCount": "2"}],
          "pinyinWeakPointRecords_zandor_20260610": [{"kind": "yunmu", "activeDebt": true}]})",
      &recordWarnings);
  // One warning for each of the two records. For the weak point, true is not taken as 1, so
  // activeDebt stays 0 while kind is still read.
  EXPECT_EQ(recordWarnings.size(), 2u);
  ASSERT_EQ(withBadFields.mistakeRecords_zandor_20260604.size(), 1u);
  EXPECT_EQ(withBadFields.mistakeRecords_zandor_20260604[0].pinyin, u"zhi");
  EXPECT_EQ(withBadFields.mistakeRecords_zandor_20260604[0].wrongCount, 0);
  ASSERT_EQ(withBadFields.pinyinWeakPointRecords_zandor_20260610.size(), 1u);
  EXPECT_EQ(withBadFields.pinyinWeakPointRecords_zandor_20260610[0].kind, u"yunmu");
  EXPECT_EQ(withBadFields.pinyinWeakPointRecords_zandor_20260610[0].activeDebt, 0);
  // Whole numbers written as floats by another writer still count; null counts as missing.
  std::vector<std::string> warnings;
  // 3.0 has no fraction and reads as 3, unlike the 2.5 refused above. Neither it nor the null
  // gives a warning.
  const UserData d = ParseOk(R"({"totalActiveDays": 3.0, "userId": null})", &warnings);
  EXPECT_EQ(d.totalActiveDays, 3);
  EXPECT_TRUE(warnings.empty());
}

TEST(UserDataTest, TextsThatAreNoObjectAreDamaged) {
  // Covers broken JSON, an object with text after it, and valid JSON whose top level is no object,
  // such as [], null or 42.
  const char* rows[] = {"", "{", "not json", "[]", "null", "42", "\"text\"", "{\"a\":1} trailing"};
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    std::string error;
    std::vector<std::string> warnings;
    // No document may come back and the error must say something, unlike a bad field, which still
    // yields a document.
    EXPECT_FALSE(UserData::Parse(text, error, warnings).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace zuvo::pinyin
