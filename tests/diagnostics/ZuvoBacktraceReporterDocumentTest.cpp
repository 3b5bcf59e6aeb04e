// Details documents, their file names, the preference whitelist and screenshot names.
#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "data/AllConst.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "tests/diagnostics/ReporterFixture.h"

using namespace zuvo;
using Reporter = ZuvoBacktraceReporter;

namespace {

// Calls the builders directly and compares what they return, with no relay set up. The reporter is
// made because the path builder is called on the instance.
class DocumentTest : public zuvotest::ReporterTest {
 protected:
  void SetUp() override {
    ReporterTest::SetUp();
    MakeReporter();
  }
  std::string NameOf(std::string_view kind, std::string_view device) {
    return reporter->BuildReportFilePath_zandor_20260818(kind, device).filename().string();
  }
  // A linear search, as the map is a sequence of pairs whose order matters.
  static bool Has(const Reporter::PrefsMap& prefs, std::u16string_view key) {
    for (const auto& [k, v] : prefs)
      if (k == key) return true;
    return false;
  }
};

TEST_F(DocumentTest, FileNameSafeText) {
  struct Row {
    const char* name;
    const char* text;
    size_t max;
    const char* safe;
  };
  // Each run of other characters becomes one hyphen, the result is cut to the limit and hyphens at
  // the ends are trimmed. In the last row "abc def" becomes "abc-def", is cut to "abc-" and ends
  // as "abc". If nothing is left the answer is "unknown".
  const Row rows[] = {
      {"blank", "  ", 10, "unknown"},
      {"the device report kind", "DEVICE_REPORT", 24, "DEVICE-REPORT"},
      {"only Chinese", "自定义消息", 24, "unknown"},
      {"brand and model", "Xiaomi 13", 30, "Xiaomi-13"},
      {"commas, spaces and dots, runs of them", "a, .b,c", 30, "a-b-c"},
      {"own hyphens kept, ends trimmed", "--a--b.--", 30, "a--b"},
      {"cut, then trailing hyphens trimmed", "abc def", 4, "abc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Reporter::Ascii_zandor_20260818(row.text, row.max), row.safe);
  }
}

TEST_F(DocumentTest, DocumentNames) {
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  const std::string full = NameOf("NullReferenceException", "Samsung Galaxy S23 Ultra 5G");
  EXPECT_EQ(full, "13800138000_details_NullReferenceException_Samsun_0307-090507.txt");
  // The parts add up as 11 for the number, 9 for "_details_", 22 for the kind, 1 + 6 for the
  // device, 1 + 11 for the time and 4 for ".txt". The long kind leaves the device just six
  // characters.
  EXPECT_EQ(full.size(), 65u) << "a 65-character name with the parent's agreement";
  HPrefs::Me().SetReportsShowPhoneNumber(false);
  // The shorter number and kind leave room for the whole device name: 58 characters in all.
  EXPECT_EQ(NameOf("DEVICE_REPORT", "Pixel.7 Pro"),
            "138-8000_details_DEVICE-REPORT_Pixel-7-Pro_0307-090507.txt")
      << "the masked number names the owner";
  SetPref(u"手机号", u"");
  // A kind with no usable characters and an empty device both become "unknown", so no part of the
  // name is ever empty here.
  EXPECT_EQ(NameOf("自定义", ""), "guest_details_unknown_unknown_0307-090507.txt");
  EXPECT_EQ(reporter->BuildReportFilePath_zandor_20260818("k", "d").parent_path(),
            dataDir / "error-reports");
}

TEST_F(DocumentTest, TwoReportsOfAKindInOneSecondGetTheirOwnNames) {
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  const auto first =
      reporter->BuildReportFilePath_zandor_20260818("NullReferenceException", "Samsung Galaxy S23");
  std::filesystem::create_directories(first.parent_path());
  // Building a path creates no file. The name counts as taken only once something is written
  // there, so this write is what forces the second name to differ.
  ASSERT_TRUE(ReportOutbox::WriteFileAtomically(first, "x"));
  const std::string second = NameOf("NullReferenceException", "Samsung Galaxy S23");
  EXPECT_NE(second, first.filename().string());
  EXPECT_TRUE(second.ends_with("-2.txt")) << second;
  // The first name already fills the 65 characters, so the room for "-2" has to come out of
  // another part.
  EXPECT_LE(second.size(), 65u);
  // The clean-up finds documents by this part of the name, so shortening must not touch it.
  EXPECT_NE(second.find("_details_"), std::string::npos);
}

TEST_F(DocumentTest, PreferencesOfOrdinaryAndDeviceReports) {
  Reporter::PrefsMap ordinary = Reporter::CollectPrefsAsDict(false);
  ASSERT_EQ(ordinary.size(), Reporter::PREFS_WHITELIST_20260818.size());
  EXPECT_EQ(ordinary.front().first, u"当前字") << "in the defaults table's order";
  EXPECT_EQ(ordinary.front().second, u"天") << "read with its default";
  // Asking for a device report is not enough by itself: without the agreement the whitelist still
  // applies.
  EXPECT_EQ(Reporter::CollectPrefsAsDict(true).size(), ordinary.size())
      << "a device report copies every value only with the parent's agreement";
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  // With the agreement the whole defaults table is copied, not just the whitelist.
  EXPECT_EQ(Reporter::CollectPrefsAsDict(true).size(), AllConst::PrefsDefaultValue_2D.size());
}

TEST_F(DocumentTest, DocumentSectionsAndTheirLimits) {
  std::u16string opList;
  // Newest first, from op40 down to op1, as the list is stored. The last entry leaves a separator
  // behind it, which must not matter.
  for (int i = 40; i >= 1; --i) opList += u"op" + engine::ToUtf16(std::to_string(i)) + u" <- ";
  SetPref(u"本地OpList", opList);
  std::u16string records;
  for (int i = 12; i >= 1; --i) records += u"rec" + engine::ToUtf16(std::to_string(i)) + u"\n";
  SetPref(u"报错手动记录", records);
  // Drops lines logged during set-up, so that the buffer holds exactly the twenty below.
  Reporter::ClearLogBuffer();
  for (int i = 1; i <= 20; ++i)
    Reporter::HandleLog("line" + std::to_string(i), engine::LogType::Log);

  Reporter::PrefsMap prefs = Reporter::CollectPrefsAsDict(false);
  const std::string doc = Reporter::BuildDocumentText_zandor_20260818("正文\n", prefs, false);
  EXPECT_TRUE(doc.starts_with(
      "正文\n\n\n==================== 附加现场（原 JSON 附件的内容）====================\n\n"
      "【本地 opList（因果链，新→旧）】\nop40\n"));
  EXPECT_NE(doc.find("\nop11\n"), std::string::npos);
  // The newest 30 of 40 are op40 to op11. The line breaks in the search text make it match whole
  // lines, as "op1" alone would also match "op11".
  EXPECT_EQ(doc.find("\nop10\n"), std::string::npos) << "30 entries";
  EXPECT_NE(doc.find("【前序异常（新→旧）】\nrec12\n"), std::string::npos);
  // The newest 10 of 12 are rec12 to rec3.
  EXPECT_EQ(doc.find("\nrec2\n"), std::string::npos) << "10 entries";
  EXPECT_NE(doc.find("\n【prefs（白名单）】\n当前字: 天\n本节课已学字: \n"), std::string::npos);
  EXPECT_EQ(doc.find("本地OpList: "), std::string::npos) << "list keys are not repeated";
  // Building the text leaves the map without the list key, so collect a fresh map for each
  // document, as this test does.
  EXPECT_FALSE(Has(prefs, u"本地OpList"));
  EXPECT_NE(doc.find("\n【最近 Debug.Log】\nline6\n"), std::string::npos) << "the newest 15";
  EXPECT_TRUE(doc.ends_with("line20\n"));

  HPrefs::Me().SetReportsShowPhoneNumber(true);
  // With the agreement a device report drops the limits: the oldest operation, record and log line
  // are all there.
  Reporter::PrefsMap all = Reporter::CollectPrefsAsDict(true);
  const std::string device = Reporter::BuildDocumentText_zandor_20260818("", all, true);
  EXPECT_NE(device.find("\nop1\n"), std::string::npos);
  EXPECT_NE(device.find("\nrec1\n"), std::string::npos);
  EXPECT_NE(device.find("【最近 Debug.Log】\nline1\n"), std::string::npos) << "every line";

  SetPref(u"本地OpList", u"");
  Reporter::PrefsMap empty = Reporter::CollectPrefsAsDict(false);
  const std::string none = Reporter::BuildDocumentText_zandor_20260818("", empty, false);
  // An empty list leaves out its heading as well, not just the entries.
  EXPECT_EQ(none.find("opList"), std::string::npos);
  EXPECT_FALSE(Has(empty, u"本地OpList"));
}

TEST_F(DocumentTest, TheJsonFormOfTheDetails) {
  SetPref(u"本地OpList", u"b <- a");
  Reporter::ClearLogBuffer();
  Reporter::HandleLog("一行", engine::LogType::Log);
  // The input mixes a field that must go with one that must survive.
  const std::string out = Reporter::AddExtraFieldsToJson(
      R"({"annotations":1,"threads":[],"keep":true})", Reporter::CollectPrefsAsDict(false), false);
  nlohmann::json doc = nlohmann::json::parse(out);
  EXPECT_FALSE(doc.contains("annotations"));
  EXPECT_TRUE(doc["keep"].get<bool>());
  // The stored string is split at " <- " into an array, still newest first, and is left out of
  // "prefs".
  EXPECT_EQ(doc["本地OpList"], nlohmann::json::array({"b", "a"}));
  EXPECT_FALSE(doc["prefs"].contains("本地OpList"));
  EXPECT_EQ(doc["logFile"], nlohmann::json::array({"一行"}));
  // Fields can be added only to an object, so other JSON comes back unchanged.
  EXPECT_EQ(Reporter::AddExtraFieldsToJson("[1]", {}, false), "[1]") << "not an object";
}

TEST_F(DocumentTest, ScreenshotNamesAreUnguessable) {
  const std::string a = Reporter::ScreenshotName("snap", "Pixel.7 Pro");
  // Same arguments and the same clock reading, so only the random id can make the names differ.
  const std::string b = Reporter::ScreenshotName("snap", "Pixel.7 Pro");
  EXPECT_TRUE(a.starts_with("login/13800138000.Pixel.7 Pro.snap.2026.03.07.09.05.07.")) << a;
  EXPECT_TRUE(a.ends_with(".jpg"));
  // After the time come 16 characters of random id and 4 for ".jpg".
  EXPECT_EQ(a.size(),
            std::string("login/13800138000.Pixel.7 Pro.snap.2026.03.07.09.05.07.").size() + 16 + 4);
  EXPECT_NE(a, b) << "a random id per report";
  EXPECT_EQ(Reporter::ScreenshotLine(""), "");
  EXPECT_EQ(Reporter::ScreenshotLine("x.jpg"), "") << "no view base set";
  engine::Settings::Current().Set("screenshot_view_base", "https://v/");
  EXPECT_EQ(Reporter::ScreenshotLine("x.jpg"), "📸 [screenshot](https://v/x.jpg)");
  // The view address set above only serves to build links. A screenshot needs both an upload
  // address and the agreement, and the next steps add them one at a time.
  EXPECT_FALSE(Reporter::ScreenshotsAllowed()) << "no image relay, no agreement";
  engine::Settings::Current().Set("image_upload_url", "http://127.0.0.1:9/u?filename=");
  EXPECT_FALSE(Reporter::ScreenshotsAllowed());
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  EXPECT_TRUE(Reporter::ScreenshotsAllowed());
  // The agreement belongs to the account it was given for, so changing the phone number ends it
  // without any call to withdraw it.
  SetPref(u"手机号", u"13900000000");
  EXPECT_FALSE(Reporter::ScreenshotsAllowed()) << "another account: the agreement does not hold";
}

}  // namespace
