// The outbox's own rules: which uploads wait, the newest per phone, 20 lessons, 30 days, 5 bad
// answers, 256 KB, a stored list that does not read, an older entry's token stripped on load, and
// another account's login dropping the entries of the others.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "util/LocalClock.h"
#include "sync/ServerOutbox.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class ServerOutboxTest : public zuvotest::FacadeTest {
 protected:
  static ServerOutbox::Entry Upload(std::u16string action, std::u16string phone,
                                    std::u16string value = u"") {
    ServerOutbox::Entry e;
    e.action = std::move(action);
    e.phone = phone;
    e.fields = {{u"action", e.action}, {u"phone", phone}, {u"value", std::move(value)}};
    return e;
  }
};

TEST_F(ServerOutboxTest, OnlyUploadsWait) {
  for (auto action : {u"uploadLocalInfoToPHP", u"uploadSkipWordsAndSoOnToPHP", u"finishOnceStudy",
                      u"destroyUser"})
    EXPECT_TRUE(ServerOutbox::Keeps(action)) << engine::ToUtf8(action);
  for (auto action : {u"getBasicConfig", u"getMyDataCurrentOnFocus", u"sendOpListToPHP",
                      u"isDebugPhone", u"login"})
    EXPECT_FALSE(ServerOutbox::Keeps(action)) << engine::ToUtf8(action);
}

TEST_F(ServerOutboxTest, ANewerUploadOfThePhoneSupersedesTheOlder) {
  ServerOutbox::Add(Upload(u"uploadLocalInfoToPHP", u"1", u"天"));
  ServerOutbox::Add(Upload(u"uploadLocalInfoToPHP", u"2", u"人"));
  ServerOutbox::Add(Upload(u"uploadLocalInfoToPHP", u"1", u"地"));
  auto entries = ServerOutbox::Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(ServerOutbox::Waiting(u"uploadLocalInfoToPHP", u"1")->fields[2].second, u"地");
  ServerOutbox::RemoveSuperseded(u"uploadLocalInfoToPHP", u"1");
  EXPECT_FALSE(ServerOutbox::Waiting(u"uploadLocalInfoToPHP", u"1"));
  EXPECT_EQ(ServerOutbox::Count(), 1u);
}

TEST_F(ServerOutboxTest, AtMostTwentyLessonsTheOldestGoFirst) {
  for (int i = 0; i < 21; ++i)
    ServerOutbox::Add(Upload(u"finishOnceStudy", u"1", engine::ToUtf16(std::to_string(i))));
  auto entries = ServerOutbox::Entries();
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries.front().fields[2].second, u"1");
  EXPECT_EQ(CountLogged("[ServerOutbox] dropped finishOnceStudy: more than 20 lessons waiting"), 1);
}

TEST_F(ServerOutboxTest, EntriesPastThirtyDaysAreDropped) {
  ServerOutbox::Add(Upload(u"destroyUser", u"1"));
  LocalClock::Set([] {
    std::tm t = zuvotest::FixedNow();
    t.tm_mday += 30;
    t.tm_isdst = -1;
    std::mktime(&t);
    return t;
  });
  EXPECT_EQ(ServerOutbox::Entries().size(), 1u) << "30 days still wait";
  LocalClock::Set([] {
    std::tm t = zuvotest::FixedNow();
    t.tm_mday += 31;
    t.tm_isdst = -1;
    std::mktime(&t);
    return t;
  });
  EXPECT_EQ(ServerOutbox::Entries().size(), 0u);
  EXPECT_TRUE(Logged("[ServerOutbox] dropped destroyUser: older than 30 days"));
}

TEST_F(ServerOutboxTest, TheFifthBadAnswerDropsAnEntry) {
  ServerOutbox::Add(Upload(u"finishOnceStudy", u"1"));
  const int64_t id = ServerOutbox::Entries().front().id;
  for (int i = 0; i < 4; ++i) ServerOutbox::NoteBadAnswer(id);
  EXPECT_EQ(ServerOutbox::Count(), 1u);
  ServerOutbox::NoteBadAnswer(id);
  EXPECT_EQ(ServerOutbox::Count(), 0u);
  EXPECT_TRUE(Logged("[ServerOutbox] dropped finishOnceStudy: 5 bad answers"));
}

TEST_F(ServerOutboxTest, PastTwoHundredFiftySixKilobytesTheOldestGo) {
  const std::u16string big(40 * 1024, u'a');
  for (int i = 0; i < 8; ++i) ServerOutbox::Add(Upload(u"finishOnceStudy", u"1", big));
  EXPECT_LE(engine::ToUtf8(HPrefs::Me().ServerOutboxText()).size(), ServerOutbox::kMaxBytes);
  EXPECT_LT(ServerOutbox::Count(), 8u);
  EXPECT_TRUE(Logged("over 256 KB waiting"));
}

TEST_F(ServerOutboxTest, AStoredListThatDoesNotReadStartsEmpty) {
  for (const char* text : {"{not json", R"({"id":1})", R"([{"id":"x"}])"}) {
    SCOPED_TRACE(text);
    store.SetString("待重发的上传", text);
    EXPECT_EQ(ServerOutbox::Entries().size(), 0u);
    ServerOutbox::Add(Upload(u"destroyUser", u"1"));
    EXPECT_EQ(ServerOutbox::Count(), 1u);
    store.SetString("待重发的上传", "");
  }
}

TEST_F(ServerOutboxTest, AnotherAccountsLoginDropsTheOthersButDeletions) {
  ServerOutbox::Add(Upload(u"finishOnceStudy", u"1"));
  ServerOutbox::Add(Upload(u"destroyUser", u"1"));
  ServerOutbox::Add(Upload(u"finishOnceStudy", u"2"));
  EXPECT_EQ(ServerOutbox::CountFor(u"1"), 2u);
  ServerOutbox::DropOtherAccounts(u"2");
  ASSERT_EQ(ServerOutbox::Count(), 2u);
  EXPECT_EQ(ServerOutbox::CountFor(u"1"), 1u) << "the deletion stays";
  EXPECT_TRUE(ServerOutbox::Waiting(u"finishOnceStudy", u"2"));
  EXPECT_EQ(CountLogged("[ServerOutbox] dropped finishOnceStudy: another account logged in"), 1);
}

TEST_F(ServerOutboxTest, AnOlderEntryWithATokenLoadsWithoutIt) {
  std::tm now = zuvotest::FixedNow();
  store.SetString("待重发的上传",
                  R"([{"id":3,"action":"finishOnceStudy","phone":"1",)"
                  R"("fields":[["action","finishOnceStudy"],["phone","1"],["learnedWords","天|"]],)"
                  R"("token":"old-secret","created":)" +
                      std::to_string(std::mktime(&now)) + R"(,"bad":0}])");
  auto entries = ServerOutbox::Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].id, 3);
  EXPECT_EQ(entries[0].fields[2].second, u"天|");
  EXPECT_EQ(store.GetString("待重发的上传").find("old-secret"), std::string::npos)
      << "stored again without the token";
  ServerOutbox::Add(Upload(u"destroyUser", u"1"));
  EXPECT_EQ(store.GetString("待重发的上传").find("token"), std::string::npos);
}

}  // namespace
