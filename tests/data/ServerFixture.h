#pragma once
// The ground of the server tests: the dialog fixture (content, canvas, a desktop device posing as
// an Android phone of app version 2.3.10), an ActionServer set as the setting "server", the
// preference hooks and the server seams installed, and a pump that steps frames with the wall
// clock's time while requests are answered. TearDown checks that no log line held the account's
// phone, its token or a verification code.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "core/HZuvo.h"
#include "core/ServerReplyReading.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "sync/ServerInteraction.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "tests/core/DialogFixture.h"
#include "tests/support/ActionServer.h"

namespace zuvotest {

inline constexpr const char* kPhone = "13800138000";
inline constexpr const char16_t* kPhone16 = u"13800138000";
inline constexpr const char* kToken = "secret-token-7f3a";

class ServerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::Settings::Current().Clear();
    engine::Settings::Current().Set("server", server.BaseUrl());
    PoseAs("ANDROID", "Xiaomi", "TESTPHONE", "2.3.10");
    zuvo::HZuvo::InstallPrefsHooks();
    zuvo::ServerInteraction::InstallSeams();
    zuvo::AllConst::newestVersion.clear();
    zuvo::AllConst::updateContent.clear();
    zuvo::AllConst::EQUIP_NAME_RECENT_LOGIN.clear();
    Facade().Dashboard();
    Step();
  }
  void EngineCame() override {
    DialogTest::EngineCame();
    zuvo::HZuvo::InstallPrefsHooks();
    zuvo::ServerInteraction::InstallSeams();
    Facade().Dashboard();
  }
  void TearDown() override {
    for (const auto& m : messages) {
      EXPECT_EQ(m.text.find(kPhone), std::string::npos) << "a log line holds the phone: " << m.text;
      EXPECT_EQ(m.text.find(kToken), std::string::npos) << "a log line holds the token: " << m.text;
      for (const std::string& code : codes)
        EXPECT_EQ(m.text.find(code), std::string::npos) << "a log line holds a code: " << m.text;
    }
    engine::Settings::Current().Clear();
    DialogTest::TearDown();
  }

  void PoseAs(std::string platform, std::string brand, std::string model, std::string version) {
    engine::DesktopDeviceServices::Info info;
    info.platform = std::move(platform);
    info.manufacturer = brand;
    info.brand = std::move(brand);
    info.model = std::move(model);
    info.appVersion = std::move(version);
    info.deviceId = "device-1";
    device->SetInfo(info);
  }

  // The account stored on the device and known to the server with its token.
  void Login(nlohmann::json record = nlohmann::json::object()) {
    zuvo::HPrefs::Me().SetUserPhoneNumber(kPhone16);
    zuvo::HPrefs::Me().SetLoginToken(engine::ToUtf16(kToken));
    server.AddAccount(kPhone, kToken, std::move(record));
  }

  // Frames stepped by the wall clock's time until `done` (at most `seconds`). With `frozen` the
  // frames take no engine time, so a time-out test's clock moves only where the test steps it.
  bool Pump(const std::function<bool()>& done, double seconds = 10, bool frozen = false) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const auto now = Clock::now();
      engine.Step(frozen ? 0.0 : std::min(std::chrono::duration<double>(now - last).count(), 0.1));
      last = now;
    }
    return done();
  }
  // Until nothing has been in flight or being read for ten frames in a row (replies handled,
  // retries done).
  void Drain(double seconds = 10) {
    int quiet = 0;
    Pump(
        [&] {
          const bool idle = engine::http::HttpClient::For(engine).InFlight() == 0 &&
                            zuvo::ServerRepliesBeingRead() == 0;
          quiet = idle ? quiet + 1 : 0;
          return quiet >= 10;
        },
        seconds);
  }

  // Every stored value the server work may touch, by key.
  std::map<std::u16string, std::string> Snapshot() const {
    std::map<std::u16string, std::string> out;
    for (const auto& row : zuvo::AllConst::PrefsDefaultValue_2D)
      out[std::u16string(row[0])] = store.GetString(engine::ToUtf8(row[0]), "<absent>");
    for (std::u16string_view key : {u"登录令牌", u"待重发的上传"})
      out[std::u16string(key)] = store.GetString(engine::ToUtf8(key), "<absent>");
    return out;
  }

  size_t OutboxCount() const { return zuvo::ServerOutbox::Count(); }

  ActionServer server;
  std::vector<std::string> codes;  // verification codes the test used
};

}  // namespace zuvotest
