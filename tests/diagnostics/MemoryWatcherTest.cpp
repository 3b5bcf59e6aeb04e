/*
 * Runs the memory watcher against posed device facts, an allocation figure the tests set, and a
 * preference store on disk. Outcomes are read from two places: the MEM_ keys in the store, and the
 * log line that stands in for a report while the backend switch is off. Delays and cool-downs are
 * crossed by stepping the engine, not by waiting. SetUp must install the device and open the store
 * before a test calls Bootstrap, which looks at what the previous run left behind.
 */
#include "diagnostics/MemoryWatcher.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/IErrorMonitoring.h"
#include "diagnostics/MemoryWatcherMono.h"
#include "engine/core/MemoryMonitor.h"
#include "engine/core/Settings.h"
#include "engine/render/DesktopDeviceServices.h"
#include "tests/core/FacadeFixture.h"

using zuvo::MemoryWatcher;

namespace {

constexpr int64_t kMiB = 1024 * 1024;

// Stands in for the error reporter on "收集报错信息".
struct Monitor : engine::Component, zuvo::IErrorMonitoring {
  // Owned copies in call order, because the views passed in need not outlive the call.
  std::vector<std::pair<std::u16string, std::u16string>> calls;
  void SendErrorToMonitoring(std::u16string_view m, std::u16string_view d) override {
    calls.emplace_back(m, d);
  }
};

class MemoryWatcherTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine::Settings::Current().Clear();
    auto device = std::make_unique<engine::DesktopDeviceServices>();
    engine::DesktopDeviceServices::Info info;
    info.model = "Pixel 7";
    info.memoryMegabytes = 8192;
    info.appVersion = "2026.12.26";
    info.operatingSystem = "Android 14";
    device->SetInfo(info);
    engine::DeviceServices::Install(std::move(device));
    // Reads the member at each call, so a test changes the figure by assigning to allocated. It
    // holds this and is valid only while the fixture lives.
    MemoryWatcher::allocatedBytes = [this] { return allocated; };
    // A store on disk, so that each write's flush shows.
    char pattern[] = "/tmp/zuvo-memory-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the pattern is a writable array and not a
    // literal.
    folder = mkdtemp(pattern);
    ASSERT_TRUE(store.Open(folder + "/prefs.db"));
  }
  void TearDown() override {
    MemoryWatcher::Reset();
    // The store is closed before its folder is deleted; the error_code overload keeps a failed
    // delete from throwing out of TearDown.
    store.Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::DeviceServices::Install(nullptr);
    engine::Settings::Current().Clear();
    FacadeTest::TearDown();
  }
  // Sees reports only while the switch is off. The kind is appended to the prefix, so a longer
  // argument such as "[MEM][LOW_MEMORY] | d" checks the detail as well.
  int Reports(std::string_view kind) const {
    return CountLogged("[MemoryWatcher] backend report disabled: " + std::string(kind));
  }
  int64_t allocated = 100 * kMiB;
  std::string folder;
};

// A store without MEM_CleanExit means no earlier run, which is not a dirty exit. Bootstrap then
// writes "0", and that stays behind if the process dies.
TEST_F(MemoryWatcherTest, AFirstLaunchIsClean) {
  MemoryWatcher::Bootstrap();
  EXPECT_FALSE(MemoryWatcher::PendingDirtyExitReport().has_value());
  EXPECT_EQ(store.GetString("MEM_CleanExit"), "0") << "running in the foreground";
  EXPECT_EQ(store.PendingChanges(), 0u) << "saved at once";
  EXPECT_TRUE(Logged("[MemoryWatcher] initialized · sysRam=8192MB · device=Pixel 7"));
  MemoryWatcher::Bootstrap();
  EXPECT_EQ(CountLogged("[MemoryWatcher] initialized"), 1) << "once per engine";
  StepSeconds(4);
  EXPECT_EQ(Reports("[MEM][DIRTY_EXIT]"), 0);
}

// The "0" is what a run leaves when it ends without a pause or quit. The steps to 2.9 s and 3.1 s
// bracket the delay.
TEST_F(MemoryWatcherTest, ADirtyExitIsReportedThreeSecondsAfterTheFirstFrame) {
  store.SetString("MEM_CleanExit", "0");
  store.SetString("MEM_LastScene", "01首页面");
  MemoryWatcher::Bootstrap();
  EXPECT_FALSE(store.Has("MEM_LastLowMemory"));
  StepSeconds(2.9);
  EXPECT_EQ(Reports("[MEM][DIRTY_EXIT]"), 0);
  StepSeconds(0.2);
  EXPECT_EQ(CountLogged("[MemoryWatcher] backend report disabled: [MEM][DIRTY_EXIT] | "
                        "last_scene=01首页面 sysRam=8192MB device=Pixel 7 last_low_mem={none}"),
            1);
  EXPECT_FALSE(MemoryWatcher::PendingDirtyExitReport().has_value());
}

// The raises come at 0, 30 and 61 s: the first reports, the second falls within the minute, the
// third is past it.
TEST_F(MemoryWatcherTest, LowMemoryIsStoredEveryTimeAndReportedOnceAMinute) {
  SetPref(u"手机号", u"13800138000");
  MemoryWatcher::Bootstrap();
  engine::MemoryMonitor& monitor = engine::MemoryMonitor::For(engine);
  monitor.RaiseLowMemory();
  const std::string first = store.GetString("MEM_LastLowMemory");
  EXPECT_NE(first.find(" alloc=100MB reserved="), std::string::npos) << first;
  EXPECT_NE(first.find(" mono=0MB sysRam=8192MB os=Android 14 device=PIXEL 7 ver=2026.12.26 "
                       "phone=138****8000"),
            std::string::npos)
      << first;
  StepSeconds(30);
  // The new figure shows that the stored snapshot is replaced even when its report is held back.
  allocated = 120 * kMiB;
  monitor.RaiseLowMemory();
  EXPECT_NE(store.GetString("MEM_LastLowMemory").find("alloc=120MB"), std::string::npos);
  EXPECT_EQ(Reports("[MEM][LOW_MEMORY]"), 1);
  StepSeconds(31);
  monitor.RaiseLowMemory();
  EXPECT_EQ(Reports("[MEM][LOW_MEMORY]"), 2);
  EXPECT_FALSE(Logged("13800138000")) << "the snapshot's phone is masked";
}

// The baseline is 100 MB. At 119 the growth of 19 is too small and leaves the baseline alone, so
// at 125 the delta is 25, not 6. The last 30 MB would qualify by size but falls in the cool-down.
TEST_F(MemoryWatcherTest, SceneGrowthOf20MiBIsReportedAndSmallerGrowthKeepsNoCooldown) {
  MemoryWatcher::Bootstrap();
  ASSERT_TRUE(engine.Scenes().LoadScene(u"门厅"));
  Step();
  EXPECT_EQ(store.GetString("MEM_LastScene"), "门厅");
  allocated += 19 * kMiB;
  MemoryWatcher::OnSceneUnloaded(u"门厅");
  EXPECT_EQ(Reports("[MEM][SCENE_MEMORY_DELTA]"), 0) << "19 MiB is below the bound";
  allocated += 6 * kMiB;
  ASSERT_TRUE(engine.Scenes().LoadScene(u"书房"));
  Step();
  EXPECT_EQ(
      CountLogged("[MEM][SCENE_MEMORY_DELTA] | delta=+25MB 门厅->门厅 scene=门厅 alloc=125MB"), 1)
      << "the small growth did not start the cool-down";
  allocated += 30 * kMiB;
  MemoryWatcher::OnSceneUnloaded(u"书房");
  EXPECT_EQ(Reports("[MEM][SCENE_MEMORY_DELTA]"), 1) << "within the minute";
}

// The switch is read at each call: the same call only logs at first and reaches the component once
// the setting is "1". Bootstrap is not needed for this path.
TEST_F(MemoryWatcherTest, TheBackendSwitchDecidesWhetherReportsReachTheReporter) {
  Monitor* monitor = engine::GameObject::Create(u"收集报错信息")->AddComponent<Monitor>();
  MemoryWatcher::ReportToBackend("[MEM][LOW_MEMORY]", "d");
  EXPECT_EQ(Reports("[MEM][LOW_MEMORY] | d"), 1);
  EXPECT_TRUE(monitor->calls.empty()) << "off by default: the log line only";
  engine::Settings::Current().Set("memory_reports_to_backend", "1");
  MemoryWatcher::ReportToBackend("[MEM][LOW_MEMORY]", "d");
  ASSERT_EQ(monitor->calls.size(), 1u);
  EXPECT_EQ(monitor->calls[0].first, u"[MEM][LOW_MEMORY]");
}

// A pause writes "1", so a process killed in the background is not taken for a dirty exit at the
// next start; resuming puts "0" back.
TEST_F(MemoryWatcherTest, PauseAndQuitMarkTheRunClean) {
  MemoryWatcher::Bootstrap();
  MemoryWatcher::OnApplicationPauseChange(true);
  EXPECT_EQ(store.GetString("MEM_CleanExit"), "1");
  MemoryWatcher::OnApplicationPauseChange(false);
  EXPECT_EQ(store.GetString("MEM_CleanExit"), "0");
  Step();  // the companion has started
  engine.Quit();
  EXPECT_EQ(store.GetString("MEM_CleanExit"), "1") << "the companion hears the quit";
}

}  // namespace
