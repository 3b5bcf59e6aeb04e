// A getBasicConfig reply carrying a 200 KB study record: the whole handler (the strict read into
// the reply record, the configuration steps, the user-record merge, the optional-update check)
// against nlohmann's parse of the same body (NlohmannParse.cpp).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "NlohmannParse.h"
#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "data/HPrefs.h"
#include "sync/ServerInteraction.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "engine/render/DesktopDeviceServices.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace {

// One number serves the reply, the stored user phone and the request phone, so all three match in
// the handler benchmark.
constexpr const char* kPhone = "13800138000";

// Whole lines are appended until the report holds at least 200 * 1024 bytes. In UTF-8 a line is 50
// bytes (4 digits, 15 three-byte characters, the bar), so 4096 copies give exactly 204,800.
std::string Reply() {
  std::string report;
  const std::string line = "1228：天地人你我他上下左右大小多少|";
  while (report.size() < 200 * 1024) report += line;
  nlohmann::json reply = {{"status", "true"},
                          {"phone", kPhone},
                          {"login_times", "12"},
                          {"slogan", "波莫识字"},
                          {"stone", 7},
                          {"opListLength", 300},
                          {"sendNowIfContains", "SNOP"},
                          {"forceOfflineDays", "30"},
                          {"study_report", report},
                          {"versionsInReviewing", "2.3.15"}};
  return reply.dump();
}

// The members are built before the constructor body runs, so &store is valid when it is
// registered. The destructor body runs before they are destroyed, which lets it unregister the
// device services and the store while both members still exist.
struct Ground {
  Ground() {
    engine::Log::SetEchoToStdout(false);
    engine::Preferences::SetApp(&store);
    auto device = std::make_unique<engine::DesktopDeviceServices>();
    engine::DesktopDeviceServices::Info info;
    info.appVersion = "2.3.10";
    info.deviceId = "bench";
    // The info has to be set before Install, because the move leaves device empty.
    device->SetInfo(info);
    engine::DeviceServices::Install(std::move(device));
    zuvo::HPrefs::Me().SetUserPhoneNumber(engine::ToUtf16(kPhone));
    zuvo::InstallSyncHooks();
    zuvo::InstallServicesHooks();
    zuvo::InstallDiagnosticsHooks();
    zuvo::HZuvo::Me().Dashboard();
    zuvo::IDebug::Debug::isEnabled = false;
  }
  ~Ground() {
    engine::DeviceServices::Install(nullptr);
    engine::Preferences::SetApp(nullptr);
  }
  engine::Engine engine;
  engine::Preferences store;
};

void BM_NlohmannParseOfTheReply(benchmark::State& state) {
  const std::string body = Reply();
  for (auto _ : state) benchmark::DoNotOptimize(NlohmannParse(body));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

// The reply is built and converted to UTF-16 once, outside the timed loop. One interaction handles
// every iteration, so whatever state a reply leaves in it is there for the next.
void BM_HandleConfigurationReply(benchmark::State& state) {
  Ground ground;
  const std::u16string body = engine::ToUtf16(Reply());
  zuvo::ServerInteraction interaction;
  interaction.SetRequestPhone(engine::ToUtf16(kPhone));
  for (auto _ : state) {
    benchmark::DoNotOptimize(interaction.DealGetBasicConfigAction(body, u"网络正常"));
  }
  // A char16_t takes two bytes, so a report line counts 20 * 2 = 40 bytes here against 50 in the
  // UTF-8 baseline. Compare the two benchmarks by time per reply, not by bytes per second.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size() * 2));
}

BENCHMARK(BM_NlohmannParseOfTheReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandleConfigurationReply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
