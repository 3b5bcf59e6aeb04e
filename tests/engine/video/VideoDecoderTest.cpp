#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"

using namespace engine;

namespace {

const std::filesystem::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures/extras";

// Frame threads cost a decoder context each: a light clip gets one, a heavy one a few, and a
// count asked for is the count used.
TEST(VideoDecoderTest, DecoderThreadsFollowTheClipsPixelRate) {
  Log::SetEchoToStdout(false);
  const int few = std::min(4, int(std::max(1u, std::thread::hardware_concurrency())));
  struct Case {
    const char* file;  // 320x180 at 30 fps, 1280x720 at 60 fps
    int asked;
    int expected;
  } cases[] = {{"clip.mp4", 0, 1}, {"clip.webm", 0, few}, {"clip.mp4", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " asked " + std::to_string(c.asked));
    VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(kFixtures / c.file, error, c.asked)) << error;
    EXPECT_EQ(decoder.Threads(), c.expected);
    // Still decodes from the first frame to the end.
    VideoFrame frame;
    frame.bitmap = Bitmap::Create(decoder.Info().width, decoder.Info().height);
    int frames = 0;
    while (decoder.Next(frame, error) == VideoDecoder::Result::Frame) ++frames;
    EXPECT_GT(frames, 0);
    EXPECT_EQ(decoder.SkippedPackets(), 0);
  }
  VideoDecoder closed;
  EXPECT_EQ(closed.Threads(), 0);
}

bool LibavcodecMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libavcodec.so") != std::string::npos) return true;
  return false;
}

// The codec libraries cost megabytes from the moment they are mapped: they come with the first
// clip opened, not with the process.
TEST(VideoDecoderTest, TheCodecLibrariesLoadWithTheFirstClipOpened) {
  Log::SetEchoToStdout(false);
  if (LibavcodecMapped()) GTEST_SKIP() << "an earlier case in this process opened a clip";
  VideoDecoder missing;
  std::string error;
  EXPECT_FALSE(missing.Open(kFixtures / "no such clip.mp4", error));
  EXPECT_FALSE(LibavcodecMapped());
  VideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(kFixtures / "clip.mp4", error)) << error;
  EXPECT_TRUE(LibavcodecMapped());
}

// Loaded ahead on their own thread: asking twice starts one load, and a clip opened while it runs
// waits for it rather than loading them again.
TEST(VideoDecoderTest, LibrariesLoadedAheadServeTheFirstClip) {
  Log::SetEchoToStdout(false);
  VideoDecoder::LoadLibrariesAhead();
  VideoDecoder::LoadLibrariesAhead();
  VideoDecoder decoder;
  std::string error;
  ASSERT_TRUE(decoder.Open(kFixtures / "clip.mp4", error)) << error;
  EXPECT_TRUE(LibavcodecMapped());
  EXPECT_GT(decoder.Info().width, 0);
}

}  // namespace
