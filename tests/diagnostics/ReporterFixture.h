#pragma once
// The error reporter's test ground: the facade fixture plus a data folder of the test's own,
// posed device facts, crash capture installed (so engine errors reach the reporter as in the
// app), the collector object with its initializer and reporter, and loopback relays on request.
// Network waits count unscaled engine time: Pump steps short frames and sleeps a little real time
// so the relays' replies arrive well inside every time-out.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/ZuvoBacktraceInitializer.h"
#include "diagnostics/ZuvoBacktraceReporter.h"
#include "engine/core/Settings.h"
#include "engine/crash/CrashCapture.h"
#include "engine/render/DesktopDeviceServices.h"
#include "tests/core/FacadeFixture.h"
#include "tests/support/LoopbackServer.h"

namespace zuvotest {

inline constexpr const char* kBotToken = "bot-token-5ecr3t-77";
inline constexpr const char* kChatId = "-100987654321";
inline constexpr const char* kPhone = "13800138000";
inline constexpr const char* kPhoneMasked = "138****8000";

class ReporterTest : public FacadeTest {
 public:
  static constexpr double kNetFrame = 1.0 / 240;

 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::Settings::Current().Clear();
    char pattern[] = "/tmp/zuvo-reporter-XXXXXX";
    dataDir = mkdtemp(pattern);
    zuvo::ZuvoBacktraceReporter::SetDataFolder(dataDir);
    auto owned = std::make_unique<engine::DesktopDeviceServices>();
    device = owned.get();
    engine::DesktopDeviceServices::Info info;
    info.platform = "ANDROID";
    info.model = "Pixel,7 Pro";
    info.operatingSystem = "Android OS 14 / API-34";
    info.appVersion = "2026.12.26";
    info.cpuCount = 8;
    info.screenWidth = 2400;
    info.screenHeight = 1080;
    info.screenDpi = 420.5f;
    info.memoryMegabytes = 8192;
    device->SetInfo(info);
    engine::DeviceServices::Install(std::move(owned));
    SetPref(u"手机号", engine::ToUtf16(kPhone));
  }
  void TearDown() override {
    engine::crash::CrashCapture::Uninstall();  // before the device it names goes
    engine::DeviceServices::Install(nullptr);
    engine::Settings::Current().Clear();
    relays.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    FacadeTest::TearDown();
  }

  // The collector object as the app makes it.
  zuvo::ZuvoBacktraceReporter* MakeReporter() {
    reporter = MakeErrorCollector();
    return reporter;
  }

  // A reply that closes its connection, so no kept-alive connection holds the server at its end.
  static LoopbackRoute Closing(int status, std::string body) {
    return LoopbackRoute::Reply(status, std::move(body)).WithHeader("Connection", "close");
  }
  // Relays on a loopback server answering 200, the image relay with a JSON address.
  LoopbackServer& UseRelays() {
    if (!relays) relays = std::make_unique<LoopbackServer>();
    relays->Route("/bot/sendMessage", Closing(200, "{\"ok\":true}"));
    relays->Route("/bot/sendDocument", Closing(200, "{\"ok\":true}"));
    relays->Route(
        "/uploadImage",
        Closing(200, "{\"url\":\"https://view.example/x.jpg\"}").Typed("application/json"));
    PointSettingsAt(*relays);
    return *relays;
  }
  static void PointSettingsAt(const LoopbackServer& server) {
    engine::Settings& s = engine::Settings::Current();
    s.Set("report_message_url", server.Url("/bot/sendMessage"));
    s.Set("report_document_url", server.Url("/bot/sendDocument"));
    s.Set("image_upload_url", server.Url("/uploadImage?filename="));
    s.Set("report_chat_id", kChatId);
    s.Set("report_bot_token", kBotToken);
    s.Set("screenshot_view_base", "https://view.example/");
  }

  // Short frames with a little real time each, until `done` or `maxFrames`.
  bool Pump(const std::function<bool()>& done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine.Step(kNetFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  // Until the outbox is empty and `count` requests arrived.
  bool PumpUntilDelivered(size_t count) {
    return Pump([&] { return relays->RequestCount() >= count && reporter->Outbox().Count() == 0; });
  }
  // Unscaled seconds of short frames (network waits and back-offs run on them).
  void PumpSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / kNetFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      engine.Step(kNetFrame);
      if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  std::vector<RecordedRequest> RequestsTo(std::string_view path) const {
    std::vector<RecordedRequest> out;
    for (auto& r : relays->Requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // A captured report as the crash capture makes it.
  static zuvo::ZuvoBacktraceReporter::CrashReport Crash(
      std::string message, std::string top, std::string classifier = "NullReferenceException") {
    zuvo::ZuvoBacktraceReporter::CrashReport r;
    r.attributes = {{"error.type", "Exception"},  {"error.message", std::move(message)},
                    {"scene.active", "01首页面"}, {"device.model", "Pixel,7 Pro"},
                    {"uname.sysname", "Linux"},   {"cpu.count", "8"}};
    r.classifier = std::move(classifier);
    r.stackTrace = top + "\nnext.Frame.Call (x) (Next.cpp:9)";
    return r;
  }

  std::filesystem::path dataDir;
  engine::DesktopDeviceServices* device = nullptr;
  zuvo::ZuvoBacktraceReporter* reporter = nullptr;
  std::unique_ptr<LoopbackServer> relays;
};

}  // namespace zuvotest
