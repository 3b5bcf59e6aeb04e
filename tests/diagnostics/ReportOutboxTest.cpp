/*
 * Exercises the queue of unsent reports: entries are added within count and byte bounds, offered
 * once due, and removed on delivery or after too many failures. The caller passes the time to Add,
 * Failed and Due, so the tests move the clock by hand. The queue is kept in a file in its folder,
 * and another outbox on that folder picks it up only through Load. Drops are observed through a
 * log listener that collects each message.
 */
#include "diagnostics/ReportOutbox.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using zuvo::ReportOutbox;

namespace {

class ReportOutboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    char pattern[] = "/tmp/zuvo-outbox-XXXXXX";
    folder = mkdtemp(pattern);
    // The listener holds this, so TearDown has to remove it before the fixture is destroyed.
    listener =
        engine::Log::AddListener([this](const engine::LogMessage& m) { lines.push_back(m.text); });
    engine::Settings::Current().Clear();
  }
  void TearDown() override {
    engine::Log::RemoveListener(listener);
    engine::Settings::Current().Clear();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Each report gets a fresh id, by which Failed, SetStage and Delivered find it. The document is
  // a bare file name inside the outbox folder.
  static ReportOutbox::Entry Report(std::string text, std::string document = {}) {
    ReportOutbox::Entry e;
    e.id = ReportOutbox::NewId();
    e.kind = "crash";
    e.text = std::move(text);
    e.summary = "s";
    e.document = std::move(document);
    return e;
  }
  // Counts lines that contain the part; several hits in one line count once.
  int Count(std::string_view part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::filesystem::path folder;
  std::vector<std::string> lines;
  int listener = 0;
};

TEST_F(ReportOutboxTest, KeepsItsBoundsDroppingTheOldest) {
  ReportOutbox box(folder, {});
  // r0 to r20 are 21 reports against a default bound of 20, so r0 goes and r1 becomes the front.
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(box.Add(Report("r" + std::to_string(i)), 0));
  ASSERT_EQ(box.Count(), 20u);
  EXPECT_EQ(box.Entries().front().text, "r1");
  EXPECT_EQ(Count("oldest crash report dropped"), 1);

  ReportOutbox::Limits small;
  // Two texts of 1000 bytes fit in 2048 and a third does not, so the oldest makes room. The
  // 3000-byte report could never fit and is refused before anything is dropped for it.
  small.maxBytes = 2048;
  ReportOutbox bytes(folder / "b", small);
  bytes.Add(Report(std::string(1000, 'a')), 0);
  bytes.Add(Report(std::string(1000, 'b')), 0);
  EXPECT_EQ(bytes.Count(), 2u);
  bytes.Add(Report(std::string(1000, 'c')), 0);
  ASSERT_EQ(bytes.Count(), 2u) << "2 KB: the oldest goes";
  EXPECT_EQ(bytes.Entries().front().text[0], 'b');
  EXPECT_FALSE(bytes.Add(Report(std::string(3000, 'd')), 0)) << "one report over the bound";
  EXPECT_EQ(bytes.Count(), 2u);
}

TEST_F(ReportOutboxTest, FailuresBackOffAndTheFifthDropsTheReportAndItsDocument) {
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(ReportOutbox::WriteFileAtomically(folder / "a_details_x.txt", "doc"));
  ReportOutbox box(folder, {});
  box.Add(Report("t", "a_details_x.txt"), 0);
  const std::string id = box.Entries().front().id;
  // These are absolute times, because each failure happens at the previous due time: 0 + 10 = 10,
  // 10 + 20 = 30, 30 + 40 = 70, 70 + 80 = 150.
  const double expected[] = {10, 30, 70, 150};  // 10, 20, 40, 80 s after each failure
  double now = 0;
  for (double due : expected) {
    box.Failed(id, now);
    ASSERT_NE(box.Find(id), nullptr);
    EXPECT_DOUBLE_EQ(box.Find(id)->dueAt, due);
    // The bound is inclusive: nothing is offered a tenth of a second early, and the report is
    // offered at the due time itself.
    EXPECT_EQ(box.Due(due - 0.1), nullptr);
    EXPECT_NE(box.Due(due), nullptr);
    now = due;
  }
  // The fifth failure removes the entry, and its document goes too, since no report would name
  // that file any longer.
  box.Failed(id, now);
  EXPECT_EQ(box.Find(id), nullptr);
  EXPECT_EQ(Count("dropped after 5 failed attempts"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "a_details_x.txt"));
}

TEST_F(ReportOutboxTest, SurvivesARestartWithStageAndAttempts) {
  {
    // The inner scope destroys this outbox before the next one reads the folder, as the end of a
    // process would.
    ReportOutbox box(folder, {});
    box.Add(Report("第一"), 0);
    box.Add(Report("第二", "d.txt"), 0);
    // Failing at 5 makes the report due at 15. After Load the attempt is still counted, but dueAt
    // is back to 0.
    box.Failed(box.Entries()[0].id, 5);
    box.SetStage(box.Entries()[1].id, ReportOutbox::Stage::Document);
  }
  struct stat st {};
  ASSERT_EQ(::stat((folder / ReportOutbox::kFileName).c_str(), &st), 0);
  // Only the owner may read or write the file, as it holds report texts.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ReportOutbox again(folder, {});
  again.Load();
  ASSERT_EQ(again.Count(), 2u);
  EXPECT_EQ(again.Entries()[0].text, "第一");
  EXPECT_EQ(again.Entries()[0].attempts, 1);
  EXPECT_EQ(again.Entries()[0].dueAt, 0) << "a new run tries at once";
  EXPECT_EQ(again.Entries()[1].stage, ReportOutbox::Stage::Document);
  EXPECT_TRUE(again.IsQueuedDocument("d.txt"));
  // The outbox again is still alive when third loads, so Delivered itself must have written the
  // removal, not a destructor.
  again.Delivered(again.Entries()[0].id);
  ReportOutbox third(folder, {});
  third.Load();
  EXPECT_EQ(third.Count(), 1u);
}

TEST_F(ReportOutboxTest, ABrokenFileIsSetAsideAndBadEntriesSkipped) {
  struct Row {
    const char* name;
    const char* file;
    size_t kept;
    bool setAside;
  };
  // In the last row only "b" has both id and text. It is kept with its document name emptied, and
  // since the file parses it is not set aside.
  const Row rows[] = {
      {"not JSON", "{nope", 0, true},
      {"no report list", R"({"x":1})", 0, true},
      {"entries without text or id, a document outside the folder",
       R"({"reports":[{"id":"a"},{"text":"t"},{"id":"b","text":"t","document":"../../etc/passwd"},5]})",
       1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the .corrupt file an earlier row produced, so the check below speaks for this row
    // alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before Load.
    std::ofstream(folder / ReportOutbox::kFileName) << row.file;
    ReportOutbox box(folder, {});
    box.Load();
    EXPECT_EQ(box.Count(), row.kept);
    EXPECT_EQ(std::filesystem::exists(folder / "outbox.json.corrupt"), row.setAside);
    if (row.kept) EXPECT_EQ(box.Entries()[0].document, "") << "never a path out of the folder";
  }
}

// Settings are strings turned into numbers; maxBytes is not set here and keeps its default of 1
// MiB.
TEST_F(ReportOutboxTest, LimitsComeFromSettings) {
  engine::Settings::Current().Set("report_outbox_max_reports", "3");
  engine::Settings::Current().Set("report_max_attempts", "2");
  ReportOutbox::Limits l = ReportOutbox::Limits::FromSettings();
  EXPECT_EQ(l.maxReports, 3u);
  EXPECT_EQ(l.maxAttempts, 2);
  EXPECT_EQ(l.maxBytes, 1024 * 1024);
  ReportOutbox memory({}, l);
  memory.Add(Report("x"), 0);
  EXPECT_EQ(memory.Count(), 1u) << "without a folder it lives in memory";
}

}  // namespace
