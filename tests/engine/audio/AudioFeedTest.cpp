#include "engine/audio/AudioFeed.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioRing.h"

using namespace engine;

namespace {

// The engine mixes 735 frames a frame at 60 frames a second while the device takes 1,024-frame
// buffers by its own clock. Left alone, a device 0.3% fast starves the queue within half a
// minute and a slow one overflows it; the feed must hold the level without either.
TEST(AudioFeedTest, DriftBetweenTheClocksNeitherStarvesNorOverflowsTheQueue) {
  struct Row {
    const char* name;
    double deviceFaster;
  };
  const Row rows[] = {
      {"device 0.3% fast", 0.003}, {"device 0.3% slow", -0.003}, {"same clock", 0.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AudioFeed feed;
    std::vector<float> block(735 * 2, 0.25f), buffer(1024 * 2);
    const double period = 1024.0 / 44100.0 / (1.0 + row.deviceFaster);
    double device = 0;
    int64_t starvedAfterWarmUp = -1, droppedAfterWarmUp = -1;
    int minQueued = 1 << 30, maxQueued = 0;
    for (int frame = 1; frame <= 120 * 60; ++frame) {
      const double now = frame / 60.0;
      feed.Write(block.data(), 735);
      while (device + period <= now) {
        device += period;
        feed.Fill(buffer.data(), 1024);
      }
      if (frame == 10 * 60) {
        starvedAfterWarmUp = feed.StarvedFrames();
        droppedAfterWarmUp = feed.DroppedFrames();
      }
      if (frame > 10 * 60) {
        minQueued = std::min(minQueued, feed.QueuedFrames());
        maxQueued = std::max(maxQueued, feed.QueuedFrames());
      }
    }
    EXPECT_EQ(feed.StarvedFrames(), starvedAfterWarmUp);
    EXPECT_EQ(feed.DroppedFrames(), droppedAfterWarmUp);
    EXPECT_GT(minQueued, 0);
    EXPECT_LT(maxQueued, AudioFeed::kMaxFrames);
    EXPECT_NEAR(feed.Ratio(), 1.0, AudioFeed::kMaxCorrection + 1e-9);
  }
}

TEST(AudioFeedTest, InStepFramesPassUnchangedAndClipped) {
  AudioFeed feed;
  std::vector<float> in(3000 * 2);
  for (size_t i = 0; i < in.size(); ++i) in[i] = float(i + 1) / 1e5f;
  in[7] = 2.0f;
  feed.Write(in.data(), 3000);
  std::vector<float> out(3000 * 2);
  feed.Fill(out.data(), 3000);
  in[7] = 1.0f;
  EXPECT_EQ(out, in);
}

// One writer, one reader, no lock: everything arrives once and in order, even when the ring is
// full most of the time.
TEST(AudioFeedTest, TheRingCarriesASequenceBetweenTwoThreads) {
  AudioRing ring(97);
  constexpr int kValues = 200000;
  std::atomic<bool> failed{false};
  std::thread reader([&] {
    float next = 0;
    std::vector<float> buf(61);
    while (next < kValues) {
      size_t n = ring.Read(buf.data(), buf.size());
      for (size_t i = 0; i < n; ++i) {
        if (buf[i] != next) failed = true;
        ++next;
      }
      if (n == 0) std::this_thread::yield();
    }
  });
  std::vector<float> chunk(37);
  int sent = 0;
  while (sent < kValues) {
    size_t want = std::min<size_t>(chunk.size(), size_t(kValues - sent));
    for (size_t i = 0; i < want; ++i) chunk[i] = float(sent + int(i));
    size_t n = ring.Write(chunk.data(), want);
    sent += int(n);
    if (n == 0) std::this_thread::yield();
  }
  reader.join();
  EXPECT_FALSE(failed);
}

}  // namespace
