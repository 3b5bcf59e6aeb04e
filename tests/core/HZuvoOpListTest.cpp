/*
 * Checks the two operation logs behind the facade: a local one with time stamps, and a cloud one
 * that is handed to an upload once it is long enough or contains a trigger word. Both put the
 * newest entry first and join entries with " <- ". A list handed over stays in the cloud log until
 * ConfirmOpListSent removes it, and while an upload is pending no other starts. The tests play the
 * server themselves: FakeUpload takes or refuses the list, and they then call ConfirmOpListSent or
 * OpListSendFailed by hand.
 */
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

// A recording stand-in for the server's upload: every list handed over, and whether it accepts.
struct FakeUpload {
  std::vector<std::u16string> sent;
  // False plays a sender that starts no request. The list is still recorded in sent, so a test can
  // see that it was offered.
  bool accept = true;
  // Called only by tests that want a sender. The lambda keeps a pointer to this object, which
  // therefore has to live as long as the seam may be used; as a fixture member it lasts for the
  // whole test.
  void Install() {
    HZuvo::seams().SendOpListToPHP = [this](std::u16string_view list) {
      sent.emplace_back(list);
      return accept;
    };
  }
};

class HZuvoOpListTest : public zuvotest::FacadeTest {
 protected:
  std::u16string Local() { return HPrefs::Me().OplistForLocal(); }
  std::u16string Cloud() { return HPrefs::Me().OpListForCloud(); }
  FakeUpload upload;
};

// The expected stamps are literal, so the test relies on the clock standing at 03-07 09:05:07 for
// both entries.
TEST_F(HZuvoOpListTest, LocalEntriesAreStampedNewestFirst) {
  Facade().AddOpList(u"甲");
  EXPECT_EQ(Local(), u"[03-07 09:05:07] 甲 <- ") << "the first entry keeps its separator";
  Facade().AddOpList(u"乙");
  EXPECT_EQ(Local(), u"[03-07 09:05:07] 乙 <- [03-07 09:05:07] 甲 <- ");
}

TEST_F(HZuvoOpListTest, BlankEntriesChangeNeitherLog) {
  upload.Install();
  // With a threshold of 0 any accepted entry is due at once, so an empty sent list proves that
  // blank ones are dropped before the length is looked at. The full-width space counts as blank
  // too.
  HPrefs::Me().SetOpListMaxLength(0);
  for (std::u16string_view blank : {u"", u"   ", u"\u3000\t"}) {
    Facade().AddOpList(blank);
    Facade().AddOpListIntoCloud(blank);
  }
  EXPECT_EQ(Local(), u"");
  EXPECT_EQ(Cloud(), u"");
  EXPECT_TRUE(upload.sent.empty());
}

TEST_F(HZuvoOpListTest, TheLocalLogLosesItsOldestEntriesPastTheLimit) {
  // Each entry is 20 + 50 = 70 units with its separator; 200 of them pass 10,000.
  for (int i = 0; i < 200; ++i) {
    // Numbering from 1000 keeps every entry the same length and makes the newest one, 1199, easy
    // to recognise.
    std::u16string text = engine::ToUtf16(std::to_string(1000 + i)) + std::u16string(46, u'字');
    Facade().AddOpList(text);
  }
  std::u16string log = Local();
  EXPECT_LE(log.size(), HZuvo::kOpListMaxChars);
  EXPECT_GT(log.size(), HZuvo::kOpListMaxChars - 70) << "only what had to go went";
  EXPECT_EQ(log.rfind(u"[03-07 09:05:07] 1199", 0), 0u) << "the newest entry leads";
  // Trimming also takes the separator behind the last kept entry, whereas a log that was never
  // trimmed still ends with it.
  EXPECT_FALSE(log.ends_with(u" <- ")) << "it ends with the oldest kept entry";
  EXPECT_TRUE(log.ends_with(std::u16string(46, u'字')));
}

// Trimming stops at the newest entry: 17 units of stamp and 12,000 of text are kept uncut although
// they exceed the limit. Only the separator at the end goes.
TEST_F(HZuvoOpListTest, AnEntryLongerThanTheLimitStaysWhole) {
  std::u16string huge(12000, u'长');
  Facade().AddOpList(huge);
  EXPECT_EQ(Local(), u"[03-07 09:05:07] " + huge);
}

TEST_F(HZuvoOpListTest, CloudEntriesAccumulateUntilTheLengthIsReached) {
  upload.Install();
  // The separators count towards this length. Cloud entries carry no stamp; their local copies
  // have one, followed by "[Cloud]".
  HPrefs::Me().SetOpListMaxLength(30);
  Facade().AddOpListIntoCloud(u"打开首页");  // 8 units
  Facade().AddOpListIntoCloud(u"点击拼音");  // 16
  EXPECT_TRUE(upload.sent.empty());
  EXPECT_EQ(Cloud(), u"点击拼音 <- 打开首页 <- ");
  EXPECT_EQ(Local().rfind(u"[03-07 09:05:07] [Cloud]点击拼音 <- ", 0), 0u) << "copied locally";
  Facade().AddOpListIntoCloud(u"进入识字模块的学习");  // 29
  EXPECT_TRUE(upload.sent.empty());
  Facade().AddOpListIntoCloud(u"完成");  // 35: due
  ASSERT_EQ(upload.sent.size(), 1u);
  EXPECT_EQ(upload.sent[0], u"完成 <- 进入识字模块的学习 <- 点击拼音 <- 打开首页 <- ");
  EXPECT_EQ(Cloud(), upload.sent[0]) << "kept until the upload is confirmed";
  EXPECT_TRUE(Facade().IsOpListSendPending());
  Facade().ConfirmOpListSent(upload.sent[0]);
  EXPECT_EQ(Cloud(), u"");
  EXPECT_FALSE(Facade().IsOpListSendPending());
}

TEST_F(HZuvoOpListTest, AThresholdOfZeroSendsEveryEntry) {
  upload.Install();
  HPrefs::Me().SetOpListMaxLength(0);
  Facade().AddOpListIntoCloud(u"一");
  // Needed between the two entries: with the first upload still pending, the second would only be
  // stored.
  Facade().ConfirmOpListSent(upload.sent.back());
  Facade().AddOpListIntoCloud(u"二");
  EXPECT_EQ(upload.sent, (std::vector<std::u16string>{u"一 <- ", u"二 <- "}));
}

TEST_F(HZuvoOpListTest, TriggerWordsSendTheWholeChainAtOnce) {
  upload.Install();
  AllConst::SEND_NOW_IF_CONTAINS = u"SNOP,登录";
  struct Row {
    const char* name;
    std::u16string entry;
    bool due;
  };
  const Row rows[] = {{"plain entry", u"打开首页", false},
                      {"lower case is no match", u"完成snop", false},
                      {"marker", u"完成本节课学习SNOP0307", true},
                      {"second word", u"手机号登录", true},
                      {"unrelated entry", u"无关", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Counted anew for each row, as sent keeps growing over the whole table.
    size_t before = upload.sent.size();
    Facade().AddOpListIntoCloud(row.entry);
    EXPECT_EQ(upload.sent.size(), before + (row.due ? 1 : 0));
    if (row.due) {
      EXPECT_TRUE(upload.sent.back().starts_with(row.entry));
      // Ends the pending upload and empties the log. Otherwise the next row would be held back, or
      // match a trigger word left over from this one.
      Facade().ConfirmOpListSent(upload.sent.back());
    }
  }
  AllConst::SEND_NOW_IF_CONTAINS = u"首页，无关";
  EXPECT_TRUE(Facade().CanSendOpList(u"无关 <- 其他 <- ")) << "split at the full-width comma";
  // A word added by a later configuration also matches older entries still waiting.
  EXPECT_EQ(Cloud(), u"无关 <- ");
  AllConst::SEND_NOW_IF_CONTAINS = u"无关";
  // The new entry contains no trigger word itself. It is sent because the whole chain is searched
  // and "无关" still waits in it.
  Facade().AddOpListIntoCloud(u"别的");
  ASSERT_FALSE(upload.sent.empty());
  EXPECT_EQ(upload.sent.back(), u"别的 <- 无关 <- ");
}

TEST_F(HZuvoOpListTest, ARefusedOrFailedUploadLosesNothing) {
  upload.Install();
  HPrefs::Me().SetOpListMaxLength(0);
  upload.accept = false;  // logged out: no request goes out
  Facade().AddOpListIntoCloud(u"甲");
  EXPECT_EQ(Cloud(), u"甲 <- ");
  // A refusal leaves nothing pending, so the next entry can try again at once, with no call to
  // OpListSendFailed.
  EXPECT_FALSE(Facade().IsOpListSendPending());
  upload.accept = true;
  Facade().AddOpListIntoCloud(u"乙");
  EXPECT_EQ(upload.sent.back(), u"乙 <- 甲 <- ") << "the next due entry carries the kept ones";
  // Ends the pending state but keeps the list, which is why the third entry sends all three.
  Facade().OpListSendFailed();
  EXPECT_EQ(Cloud(), u"乙 <- 甲 <- ");
  Facade().AddOpListIntoCloud(u"丙");
  EXPECT_EQ(upload.sent.back(), u"丙 <- 乙 <- 甲 <- ");
}

TEST_F(HZuvoOpListTest, EntriesAddedDuringAnUploadWaitForTheNextOne) {
  upload.Install();
  HPrefs::Me().SetOpListMaxLength(0);
  Facade().AddOpListIntoCloud(u"甲");
  Facade().AddOpListIntoCloud(u"乙");
  Facade().AddOpListIntoCloud(u"丙");
  EXPECT_EQ(upload.sent, (std::vector<std::u16string>{u"甲 <- "})) << "one upload at a time";
  // Only the confirmed part is cut from the old end: "丙 <- 乙 <- 甲 <- " becomes "丙 <- 乙 <- ".
  Facade().ConfirmOpListSent(u"甲 <- ");
  EXPECT_EQ(Cloud(), u"丙 <- 乙 <- ");
  Facade().AddOpListIntoCloud(u"丁");
  EXPECT_EQ(upload.sent.back(), u"丁 <- 丙 <- 乙 <- ");
}

TEST_F(HZuvoOpListTest, WithoutASenderTheCloudListIsKeptAndBounded) {
  HPrefs::Me().SetOpListMaxLength(0);
  std::u16string text(990, u'云');
  // Each entry takes 990 + 4 = 994 units. Twelve come to 11,928, so the oldest have to go; ten, at
  // 9,940, still fit.
  for (int i = 0; i < 12; ++i) Facade().AddOpListIntoCloud(text);
  std::u16string cloud = Cloud();
  EXPECT_LE(cloud.size(), HZuvo::kOpListMaxChars);
  EXPECT_TRUE(cloud.starts_with(text + u" <- "));
  EXPECT_FALSE(Facade().IsOpListSendPending());
}

TEST_F(HZuvoOpListTest, ConfirmingAfterPartOfTheSentEntriesWasTrimmedKeepsOnlyNewerOnes) {
  upload.Install();
  // Makes the second entry due by its text, so both old entries go out in one upload that is still
  // pending when the newer ones arrive.
  AllConst::SEND_NOW_IF_CONTAINS = u"旧二";
  Facade().AddOpListIntoCloud(u"旧一");
  Facade().AddOpListIntoCloud(u"旧二");
  ASSERT_EQ(upload.sent.size(), 1u);
  const std::u16string sent = upload.sent[0];  // "旧二 <- 旧一 <- "
  // Two newer entries of 4,999 units with their separators push "旧一" out, "旧二" stays.
  std::u16string text(4995, u'新');
  Facade().AddOpListIntoCloud(text);
  Facade().AddOpListIntoCloud(text);
  const std::u16string newer = text + u" <- " + text + u" <- ";
  // The newer entries take 2 x 4,999 = 9,998 units, and "旧二" fills the log to exactly 10,000
  // without its separator. The sent list is thus no longer found whole at the end, and the
  // confirmation has to recognise what is left of it.
  ASSERT_EQ(Cloud(), newer + u"旧二");
  Facade().ConfirmOpListSent(sent);
  EXPECT_EQ(Cloud(), newer);
}

}  // namespace
