/*
 * Checks how wrong answers become syllable records and weak points, and how reviews, ranking and
 * older documents treat those points. RecordWrong normalises the syllable, splits it into an
 * initial (shengmu) and a final (yunmu), and charges the parts that its scope selects. The results
 * live in the user document that AppSave loads through the host, so tests inspect the document and
 * count the host's saves. A fixed clock supplies the times, and restarting the engine over the
 * same host acts as a new run of the app.
 */
#include "pinyin/MistakeBook_zandor_20260604.h"

#include <gtest/gtest.h>

#include <memory>

#include "PinyinTestSupport.h"
#include "RecordingPinYinHost.h"
#include "engine/core/Engine.h"
#include "pinyin/AppSave.h"
#include "pinyin/CourseClock.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {
namespace {

using Book = MistakeBook_zandor_20260604;
using Scope = PinyinMistakeScope_zandor_20260610;
using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using testing::U8;

// (kind, value) pairs of the document's weak points, in list order.
std::vector<std::string> Parts(const UserData& d) {
  std::vector<std::string> out;
  for (const auto& p : d.pinyinWeakPointRecords_zandor_20260610)
    out.push_back(U8(p.kind) + ":" + U8(p.value));
  return out;
}

// Holds the host for the whole test while the engine can be replaced, so saved text survives from
// one run to the next. The engine is declared last and is therefore destroyed before the host and
// its scope.
class MistakeBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the first Start so that loading the document already sees the fixed time. The
    // lambda reads `now` at each call, so a test can move the clock by assigning to it.
    CourseClock::SetLocalNowSource([this] { return now; });
    Start();
  }
  void TearDown() override {
    // The clock source captures this fixture, so it must be cleared before the fixture goes away.
    // The lesson source is static too and would leak into the next test.
    engine_.reset();
    CourseClock::SetLocalNowSource(nullptr);
    Book::SetCurrentLessonIdSource(nullptr);
  }
  // A new run of the app over the same host store.
  UserData& Start() {
    // The old engine is destroyed before the new one is created; assigning directly would let the
    // two overlap for a moment.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    UserData& d = *AppSave::Data();
    // Asking for the document can itself cause a save, for instance of login data. Clearing the
    // list afterwards leaves only the saves made by the test.
    host.savedTexts.clear();
    return d;
  }
  UserData& Data() { return *AppSave::Data(); }

  std::tm now = CourseClock::Make(2026, 6, 10, 9, 0, 0);
  testing::RecordingPinYinHost host;
  Bridge::ScopedHost scoped{&host};
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(MistakeBookTest, ZhiAnsweredZiChargesOnlyTheInitial) {
  Book::SetCurrentLessonIdSource([] { return std::u16string(u"流程：第一课时"); });
  // "zhī" splits into zh and i, "zi" into z and i. The finals agree, so only the initial zh is
  // charged, while the record still keeps the whole syllable without its tone mark.
  Book::RecordWrong_zandor_20260610(u"zhī", u"zi", u"ListenChoose", Scope::AutoByAnswerDiff);
  const UserData& d = Data();
  ASSERT_EQ(d.mistakeRecords_zandor_20260604.size(), 1u);
  const auto& r = d.mistakeRecords_zandor_20260604[0];
  EXPECT_EQ(r.pinyin, u"zhi");
  EXPECT_EQ(r.shengmu, u"zh");
  EXPECT_EQ(r.yunmu, u"i");
  EXPECT_EQ(r.wrongCount, 1);
  EXPECT_EQ(r.lastCardType, u"ListenChoose");
  EXPECT_EQ(r.lastLessonId, u"流程：第一课时");
  EXPECT_EQ(r.lastWrongAnswer_zandor_20260610, u"zi");
  EXPECT_EQ(r.lastWrongAt_zandor_20260610, u"2026-06-10 09:00:00");
  EXPECT_EQ(Parts(d), (std::vector<std::string>{"shengmu:zh"}));
  const auto& p = d.pinyinWeakPointRecords_zandor_20260610[0];
  EXPECT_EQ(p.wrongCount, 1);
  EXPECT_EQ(p.activeDebt, 1);
  EXPECT_EQ(p.lastWrongPinyin, u"zhi");
  EXPECT_EQ(p.lastWrongAnswer, u"zi");
  EXPECT_EQ(p.lastLessonId, u"流程：第一课时");
  EXPECT_EQ(p.lastWrongAt, u"2026-06-10 09:00:00");
  // One write of the whole document per wrong answer.
  EXPECT_EQ(host.savedTexts.size(), 1u);
  EXPECT_NE(host.userDataJson.find(u"\"zhi\""), std::u16string::npos);
}

TEST_F(MistakeBookTest, ScopesChargeTheirParts) {
  struct Row {
    const char* name;
    std::u16string correct, wrong;
    Scope scope;
    std::u16string record, shengmu;
    std::vector<std::string> parts;
  };
  // AutoByAnswerDiff charges the parts that differ: for "mā" answered "mō" the m agrees, so only
  // the final a is charged. When there is no difference to go by, because the answer is empty or
  // equal once tones are dropped, both parts are charged. The fixed scopes ignore the answer.
  // After y, a written u counts as ü, so "yú" charges the final ü although its record reads "yu".
  const Row rows[] = {
      {"answer equal to the syllable",
       u"zhī",
       u"zhi",
       Scope::AutoByAnswerDiff,
       u"zhi",
       u"zh",
       {"shengmu:zh", "yunmu:i"}},
      {"no answer", u"zhī", u"", Scope::AutoByAnswerDiff, u"zhi", u"zh", {"shengmu:zh", "yunmu:i"}},
      {"only the final differs", u"mā", u"mō", Scope::AutoByAnswerDiff, u"ma", u"m", {"yunmu:a"}},
      {"both differ", u"bà", u"pí", Scope::AutoByAnswerDiff, u"ba", u"b", {"shengmu:b", "yunmu:a"}},
      {"no initial", u"a", u"", Scope::FullPinyin, u"a", u"", {"yunmu:a"}},
      {"initial only", u"shàng", u"sàng", Scope::ShengmuOnly, u"shang", u"sh", {"shengmu:sh"}},
      {"final only", u"shàng", u"shan", Scope::YunmuOnly, u"shang", u"sh", {"yunmu:ang"}},
      {"v is ü", u"lv", u"", Scope::FullPinyin, u"lü", u"l", {"shengmu:l", "yunmu:ü"}},
      {"upper case", u"LÜ", u"", Scope::FullPinyin, u"lü", u"l", {"shengmu:l", "yunmu:ü"}},
      {"yu", u"yú", u"", Scope::FullPinyin, u"yu", u"y", {"shengmu:y", "yunmu:ü"}},
      {"blanks around", u" nǐ ", u"", Scope::FullPinyin, u"ni", u"n", {"shengmu:n", "yunmu:i"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the document saved by the previous row, so each row starts with empty records and
    // the size check of one holds.
    host.userDataJson.clear();
    UserData& d = Start();
    Book::RecordWrong_zandor_20260610(row.correct, row.wrong, u"DragMatch", row.scope);
    ASSERT_EQ(d.mistakeRecords_zandor_20260604.size(), 1u);
    EXPECT_EQ(U8(d.mistakeRecords_zandor_20260604[0].pinyin), U8(row.record));
    EXPECT_EQ(U8(d.mistakeRecords_zandor_20260604[0].shengmu), U8(row.shengmu));
    EXPECT_EQ(Parts(d), row.parts);
  }
}

TEST_F(MistakeBookTest, SpellingsOfOneSyllableShareARecord) {
  // All three spellings normalise to "lü". Each call charges both parts, so the final ü also
  // reaches 3.
  Book::Record(u"lv", u"ListenRepeat");
  Book::Record(u"LÜ", u"ListenRepeat");
  Book::Record(u"lǜ", u"ListenRepeat");
  ASSERT_EQ(Data().mistakeRecords_zandor_20260604.size(), 1u);
  EXPECT_EQ(Data().mistakeRecords_zandor_20260604[0].wrongCount, 3);
  EXPECT_EQ(Parts(Data()), (std::vector<std::string>{"shengmu:l", "yunmu:ü"}));
  // The lookup normalises its value as well, so asking for "v" finds the point stored as "ü".
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"yunmu", u"v")->wrongCount, 3);
}

TEST_F(MistakeBookTest, EmptyOrBlankSyllablesAreIgnored) {
  // Blanks are trimmed before the check, so two spaces count as no syllable. The call stops before
  // it touches the document, hence no save.
  Book::RecordWrong_zandor_20260610(u"", u"a", u"ListenChoose", Scope::AutoByAnswerDiff);
  Book::RecordWrong_zandor_20260610(u"  ", u"a", u"ListenChoose", Scope::AutoByAnswerDiff);
  EXPECT_TRUE(Data().mistakeRecords_zandor_20260604.empty());
  EXPECT_TRUE(Data().pinyinWeakPointRecords_zandor_20260610.empty());
  EXPECT_TRUE(host.savedTexts.empty());
}

TEST_F(MistakeBookTest, DebtStopsAtItsCapAndReviewsPayItBack) {
  // 120 wrong answers raise `wrongCount` to 120, but `activeDebt` stops at 99. The count is a
  // history and the debt is what remains to be practised.
  for (int i = 0; i < 120; ++i)
    Book::RecordWrong_zandor_20260610(u"shàng", u"", u"RunnerCollect", Scope::ShengmuOnly);
  auto* point = Book::FindWeakPoint_zandor_20260610(u"shengmu", u"sh");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->wrongCount, 120);
  EXPECT_EQ(point->activeDebt, 99);

  now = CourseClock::Make(2026, 6, 11, 7, 0, 0);
  // Showing a review only counts it. Answering it correctly also takes one from the debt, 99 to
  // 98, and leaves `wrongCount` alone.
  Book::MarkReviewShown_zandor_20260610(u"shengmu", u"sh");
  Book::MarkReviewCorrect_zandor_20260610(u"shengmu", u"sh");
  point = Book::FindWeakPoint_zandor_20260610(u"shengmu", u"sh");
  EXPECT_EQ(point->activeDebt, 98);
  EXPECT_EQ(point->wrongCount, 120);
  EXPECT_EQ(point->reviewShownCount, 1);
  EXPECT_EQ(point->reviewCorrectCount, 1);
  EXPECT_EQ(point->lastReviewAt, u"2026-06-11 07:00:00");
  // One save for each of the 120 wrong answers and one for each of the two review calls.
  EXPECT_EQ(host.savedTexts.size(), 122u);

  // A review of a point that is not there changes nothing.
  Book::MarkReviewCorrect_zandor_20260610(u"yunmu", u"ang");
  EXPECT_EQ(host.savedTexts.size(), 122u);
  // An empty kind matches no point here, unlike in GetTopWeakPoints, where it stands for both
  // kinds.
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"", u"sh"), nullptr);
}

TEST_F(MistakeBookTest, DebtNeverGoesBelowZero) {
  // A single mistake leaves a debt of 1. The first correct review brings it to 0, and the second
  // is still counted but takes nothing more off.
  Book::Record(u"ba", u"ListenRepeat");
  Book::MarkReviewCorrect_zandor_20260610(u"shengmu", u"b");
  Book::MarkReviewCorrect_zandor_20260610(u"shengmu", u"b");
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"shengmu", u"b")->activeDebt, 0);
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"shengmu", u"b")->reviewCorrectCount, 2);
}

TEST_F(MistakeBookTest, WeakestPointsComeFirst) {
  auto point = [](std::u16string kind, std::u16string value, int debt, int count,
                  std::u16string at) {
    PinyinWeakPointRecord_zandor_20260610 p;
    p.kind = std::move(kind);
    p.value = std::move(value);
    p.activeDebt = debt;
    p.wrongCount = count;
    p.lastWrongAt = std::move(at);
    return p;
  };
  UserData& d = Data();
  // Marks the hand-made list as already migrated, so the queries do not try to rebuild it from
  // syllable records.
  d.pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610 = true;
  // Points rank by debt, then by wrong count, then by the later time, and finally by list order.
  // So zh leads with a debt of 5, b follows with 7 mistakes, and p and f come before m on time. A
  // paid-back point such as d goes last despite its 9 mistakes and its recent time.
  d.pinyinWeakPointRecords_zandor_20260610 = {
      point(u"yunmu", u"ang", 2, 5, u"2026-06-09 10:00:00"),
      point(u"shengmu", u"zh", 5, 5, u"2026-06-01 10:00:00"),
      point(u"shengmu", u"b", 2, 7, u"2026-06-01 10:00:00"),
      point(u"shengmu", u"p", 2, 5, u"2026-06-09 11:00:00"),
      point(u"shengmu", u"m", 2, 5, u""),                     // no time: after the timed ones
      point(u"shengmu", u"f", 2, 5, u"2026-06-09 11:00:00"),  // equal to p: after it
      point(u"shengmu", u"d", 0, 9, u"2026-06-10 10:00:00"),  // paid back
  };
  auto values = [](const std::vector<PinyinWeakPointRecord_zandor_20260610>& points) {
    std::vector<std::string> out;
    for (const auto& p : points) out.push_back(U8(p.value));
    return out;
  };
  struct Row {
    const char* name;
    int max;
    std::u16string kind;
    bool activeOnly;
    std::vector<std::string> values;
  };
  const Row rows[] = {
      {"initials", 10, u"shengmu", false, {"zh", "b", "p", "f", "m", "d"}},
      {"open initials", 10, u"shengmu", true, {"zh", "b", "p", "f", "m"}},
      {"the first three", 3, u"shengmu", false, {"zh", "b", "p"}},
      {"both kinds", 3, u"", false, {"zh", "b", "p"}},
      {"finals", 5, u"yunmu", false, {"ang"}},
      {"none asked", 0, u"", false, {}},
      {"fewer than none", -2, u"", false, {}},
      {"unknown kind", 5, u"tone", false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A maximum of zero or less gives an empty list, and an unknown kind matches nothing. With
    // `activeOnly` set, points without debt are left out.
    EXPECT_EQ(values(Book::GetTopWeakPoints_zandor_20260610(row.max, row.kind, row.activeOnly)),
              row.values);
  }
  EXPECT_TRUE(host.savedTexts.empty());  // queries never write
}

TEST_F(MistakeBookTest, OlderDocumentsGainTheirWeakPointsOnce) {
  // Saved before weak points existed: syllable records only, no migration flag.
  UserData old;
  old.userId = u"#abcdef01";
  old.firstLoginDate = u"2026-06-01 09:00:00";
  old.lastLoginDate = u"2026-06-10";
  // The records share the initial sh, so its point should add up to 3 + 2 = 5, while ang and u get
  // 3 and 2.
  old.mistakeRecords_zandor_20260604 = {
      {u"shang", u"sh", u"ang", 3, u"ListenChoose", u"流程：第一课时", u"sang",
       u"2026-06-05 10:00:00"},
      {u"shu", u"sh", u"u", 2, u"DragMatch", u"流程：第二课时", u"su", u"2026-06-03 10:00:00"},
      {u"a", u"", u"a", 0, u"ListenChoose", u"", u"", u""},  // never wrong: adds nothing
  };
  // A current document always writes the weak-point keys, so they are erased from its JSON to
  // obtain the older form. Start then loads that text from the host.
  auto json = nlohmann::ordered_json::parse(old.ToJsonText());
  json.erase("pinyinWeakPointRecords_zandor_20260610");
  json.erase("pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610");
  host.userDataJson = engine::ToUtf16(json.dump(2));
  Start();

  // Start does not show the rebuild by itself; this first query makes sure it has happened before
  // the document is inspected.
  const auto top = Book::GetTopWeakPoints_zandor_20260610(10, u"", false);
  EXPECT_EQ(Parts(Data()), (std::vector<std::string>{"shengmu:sh", "yunmu:ang", "yunmu:u"}));
  const auto* sh = Book::FindWeakPoint_zandor_20260610(u"shengmu", u"sh");
  EXPECT_EQ(sh->wrongCount, 5);
  EXPECT_EQ(sh->activeDebt, 5);
  // The last record in list order leaves its last-answer fields, whatever its time.
  EXPECT_EQ(sh->lastWrongPinyin, u"shu");
  EXPECT_EQ(sh->lastWrongAt, u"2026-06-03 10:00:00");
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"yunmu", u"ang")->wrongCount, 3);
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"yunmu", u"u")->activeDebt, 2);
  EXPECT_TRUE(Data().pinyinWeakPointRecordsMigratedFromLegacy_zandor_20260610);
  // All the rebuilt points and the flag go out in a single save, not one for each record.
  EXPECT_EQ(host.savedTexts.size(), 1u);  // the rebuild changed something: saved once

  // Neither a second use nor the next run adds them again.
  Book::GetTopWeakPoints_zandor_20260610(10, u"", false);
  // The new run loads the document with its flag set. A second rebuild would raise the count for
  // sh from 5 to 10.
  Start();
  Book::GetTopWeakPoints_zandor_20260610(10, u"", false);
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"shengmu", u"sh")->wrongCount, 5);
  EXPECT_TRUE(host.savedTexts.empty());
}

// Uses no fixture because it needs a process without an engine, and skips itself if one is
// running. Recording does nothing and the queries return empty or null, and none of the calls may
// start an engine on its own.
TEST(MistakeBookNoSaveTest, WithoutASaveServiceNothingHappens) {
  if (engine::Engine::HasCurrent()) GTEST_SKIP() << "an engine already runs in this process";
  Book::RecordWrong_zandor_20260610(u"ma", u"mo", u"ListenChoose", Scope::AutoByAnswerDiff);
  EXPECT_TRUE(Book::GetTopWeakPoints_zandor_20260610(5, u"", false).empty());
  EXPECT_EQ(Book::FindWeakPoint_zandor_20260610(u"yunmu", u"a"), nullptr);
  EXPECT_FALSE(engine::Engine::HasCurrent());
}

}  // namespace
}  // namespace zuvo::pinyin
