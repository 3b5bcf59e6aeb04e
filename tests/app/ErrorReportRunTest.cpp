// Runs the executable headless on a test device (the marker is a setting) with relays on a
// loopback server of the test: the log console's "模拟报错" raises an error that the engine's
// crash capture hands to the reporter, which sends one report (text, document, screenshot) there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"
#include "tests/app/ZuvoProcess.h"
#include "tests/support/LoopbackServer.h"

namespace fs = std::filesystem;

namespace {

// Width and height from a JPEG's frame header; {0, 0} when there is none.
std::pair<int, int> JpegSize(const std::string& jpeg) {
  for (size_t i = 2; i + 9 < jpeg.size();) {
    if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return {0, 0};
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    const auto byte = [&](size_t at) {
      return static_cast<int>(static_cast<unsigned char>(jpeg[at]));
    };
    if (marker >= 0xC0 && marker <= 0xC2)
      return {byte(i + 7) << 8 | byte(i + 8), byte(i + 5) << 8 | byte(i + 6)};
    i += 2 + (byte(i + 2) << 8 | byte(i + 3));
  }
  return {0, 0};
}

zuvotest::LoopbackRoute Closing(std::string body) {
  return zuvotest::LoopbackRoute::Reply(200, std::move(body)).WithHeader("Connection", "close");
}

TEST(ErrorReportRun, TheConsolesTestButtonReachesTheRelaysAsOneReport) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-error-report-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  zuvotest::LoopbackServer relays;
  relays.Route("/bot/sendMessage", Closing("{\"ok\":true}"));
  relays.Route("/bot/sendDocument", Closing("{\"ok\":true}"));
  relays.Route("/uploadImage", Closing("{\"url\":\"https://view.example/x.jpg\"}"));
  nlohmann::json settings = {{"report_message_url", relays.Url("/bot/sendMessage")},
                             {"report_document_url", relays.Url("/bot/sendDocument")},
                             {"image_upload_url", relays.Url("/uploadImage?filename=")},
                             {"report_chat_id", "-100987654321"},
                             {"report_bot_token", "bot-token-5ecr3t-77"},
                             {"screenshot_view_base", "https://view.example/"},
                             {"test_device_marker", "desk"}};
  std::ofstream(dir / "data" / "settings.json") << settings.dump();
  {
    // A registered user whose parent agreed to the phone number in reports (and screenshots).
    engine::Preferences store;
    ASSERT_TRUE(store.Open((dir / "data" / "prefs.db").string()));
    store.SetString("手机号", "13800138000");
    store.SetString("报告显示手机号", "13800138000");
    ASSERT_TRUE(store.Flush());
  }
  const fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/buttons";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--content " + content.string() + " --data " + (dir / "data").string() +
      " --scene 按钮演示 --script " ZUVO_SOURCE_DIR "/tests/fixtures/error-report/console.script");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;
  EXPECT_NE(out.find("开始查看日志了"), std::string::npos) << "the console opened\n" << out;

  int texts = 0, documents = 0, images = 0;
  std::string jpeg, text;
  for (const zuvotest::RecordedRequest& r : relays.Requests()) {
    if (r.path == "/bot/sendMessage") {
      ++texts;
      text = r.Field("text");
    } else if (r.path == "/bot/sendDocument") {
      ++documents;
    } else if (r.path == "/uploadImage") {
      ++images;
      if (!r.parts.empty()) jpeg = r.parts[0].bytes;
    }
  }
  ASSERT_EQ(texts, 1) << out;
  EXPECT_NE(text.find("Bingo，在手机日志上模拟的报错"), std::string::npos) << text;
  EXPECT_NE(text.find("runtime_error"), std::string::npos) << text;
  EXPECT_EQ(documents, 1) << out;
  ASSERT_EQ(images, 1) << out;
  // The headless picture is 1104 by 621: a third of each side.
  EXPECT_EQ(JpegSize(jpeg), (std::pair<int, int>(1104 / 3, 621 / 3)));
  EXPECT_EQ(out.find("bot-token-5ecr3t-77"), std::string::npos) << "no secret in the log";
  fs::remove_all(dir);
}

}  // namespace
