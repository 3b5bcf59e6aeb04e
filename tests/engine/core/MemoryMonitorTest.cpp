/*
 * Drives the engine's memory monitor with one engine per test: real process readings first, then
 * the asset cache's share of them, then low-memory notices. The notice tests put a local variable
 * in place of the source of available memory and step the engine, so a fall below the setting
 * needs no real shortage. Settings are reached through a static accessor and outlive the fixture's
 * engine, so they are cleared before and after each test.
 */
#include "engine/core/MemoryMonitor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace {

constexpr int64_t kMb = 1024 * 1024;

class MemoryMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    Settings::Current().Clear();
  }
  void TearDown() override { Settings::Current().Clear(); }
  Engine engine;
};

TEST_F(MemoryMonitorTest, ReadingsFollowTheProcess) {
  MemoryMonitor& monitor = MemoryMonitor::For(engine);
  EXPECT_EQ(&MemoryMonitor::Current(), &monitor);
  MemoryMonitor::Reading before = monitor.Read();
  EXPECT_GT(before.residentBytes, 0);
  EXPECT_GE(before.peakResidentBytes, before.residentBytes);
  EXPECT_GT(before.availableSystemBytes, 0);
  EXPECT_EQ(before.assetBytes, 0);
  auto block = std::make_unique<char[]>(64 * kMb);
  std::memset(block.get(), 1, 64 * kMb);  // touched, so it is resident
  MemoryMonitor::Reading after = monitor.Read();
  // The heap must grow by the whole block, while the resident size gets 4 MB of slack because the
  // system may take back other pages between the two readings.
  EXPECT_GE(after.heapBytes - before.heapBytes, 64 * kMb);
  EXPECT_GE(after.residentBytes - before.residentBytes, 60 * kMb);
  EXPECT_GE(after.peakResidentBytes, after.residentBytes);
}

TEST_F(MemoryMonitorTest, AssetBytesCountWhatTheCacheHolds) {
  engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
  auto text = engine.Assets().Load<TextAsset>("texts/a");
  ASSERT_TRUE(text);
  EXPECT_EQ(MemoryMonitor::For(engine).Read().assetBytes,
            static_cast<int64_t>(text->Bytes().size()));
  // The local handle is still held here, so it is Unload that takes the bytes off the count, not
  // the release of the last handle.
  engine.Assets().Unload(text.get());
  EXPECT_EQ(MemoryMonitor::For(engine).Read().assetBytes, 0);
}

TEST_F(MemoryMonitorTest, LowMemoryIsRaisedOncePerFallBelowTheThreshold) {
  MemoryMonitor& monitor = MemoryMonitor::For(engine);
  int64_t available = 500 * kMb;
  monitor.SetAvailableMemorySource([&] { return available; });
  int raised = 0;
  int id = monitor.AddLowMemoryListener([&] { ++raised; });

  available = 50 * kMb;
  engine.StepSeconds(2);
  EXPECT_EQ(raised, 0) << "no threshold set: off";

  Settings::Current().Set("low_memory_mb", "100");
  // Just over one check interval, so a check falls inside the step and sees 50 MB against the
  // threshold of 100.
  engine.StepSeconds(MemoryMonitor::kCheckSeconds + 0.1);
  EXPECT_EQ(raised, 1);
  engine.StepSeconds(3);
  EXPECT_EQ(raised, 1) << "still low: not raised again";
  // One check above the threshold has to come in between. Without it, 80 MB would belong to the
  // same fall as 50 MB and raise nothing.
  available = 200 * kMb;
  engine.StepSeconds(MemoryMonitor::kCheckSeconds + 0.1);
  available = 80 * kMb;
  engine.StepSeconds(MemoryMonitor::kCheckSeconds + 0.1);
  EXPECT_EQ(raised, 2) << "a second fall";

  monitor.RaiseLowMemory();  // the platform's own warning
  EXPECT_EQ(raised, 3);
  monitor.RemoveLowMemoryListener(id);
  monitor.RaiseLowMemory();
  EXPECT_EQ(raised, 3);
}

TEST_F(MemoryMonitorTest, AThrowingListenerIsLoggedAndTheOthersHearIt) {
  MemoryMonitor& monitor = MemoryMonitor::For(engine);
  int heard = 0;
  // If this exception got out of RaiseLowMemory, the test would fail before reaching the checks
  // below.
  monitor.AddLowMemoryListener([] { throw std::runtime_error("listener bug"); });
  monitor.AddLowMemoryListener([&] { ++heard; });
  monitor.RaiseLowMemory();
  EXPECT_EQ(heard, 1);
  bool logged = false;
  for (const auto& line : Log::Recent()) logged |= line.find("listener bug") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
