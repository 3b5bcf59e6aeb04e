#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoHeader.h"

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

// A clip's header is read without the codec libraries and says what libav's full probe says.
TEST(VideoDecoderTest, TheContainerHeaderSaysWhatTheProbeSays) {
  Log::SetEchoToStdout(false);
  const bool mappedBefore = LibavcodecMapped();
  const std::filesystem::path clips[] = {kFixtures / "clip.webm", kFixtures / "clip.mp4",
                                         ZUVO_SOURCE_DIR "/content/视频/开机视频.mp4"};
  std::vector<VideoInfo> fromHeader;
  for (const auto& file : clips) {
    VideoInfo info;
    EXPECT_TRUE(ReadVideoHeader(file, info)) << file;
    fromHeader.push_back(info);
    std::string error;
    EXPECT_TRUE(VideoClip::Open(file, error)) << error;
  }
  if (!mappedBefore) {
    EXPECT_FALSE(LibavcodecMapped()) << "loading a clip needs no codec library";
  }
  for (size_t i = 0; i < std::size(clips); ++i) {
    SCOPED_TRACE(clips[i].string());
    VideoDecoder probe;
    std::string error;
    ASSERT_TRUE(probe.Open(clips[i], error, 1)) << error;
    const VideoInfo& want = probe.Info();
    const VideoInfo& got = fromHeader[i];
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_DOUBLE_EQ(got.frameRate, want.frameRate);
    EXPECT_NEAR(got.length, want.length, 1e-6);
    EXPECT_EQ(got.codec, want.codec);
    EXPECT_EQ(got.container, want.container);
    EXPECT_EQ(got.hasSound, want.hasSound);
  }
}

// What the header reader does not understand goes to libav, which decides: a cut header, a
// picture, nothing at all.
TEST(VideoDecoderTest, AHeaderTheReaderCannotReadIsLeftToLibav) {
  Log::SetEchoToStdout(false);
  const auto dir = std::filesystem::temp_directory_path() / "video-header-test";
  std::filesystem::create_directories(dir);
  auto cut = [&](const char* name, size_t bytes) {
    std::ifstream in(kFixtures / name, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), std::streamsize(bytes));
    head.resize(size_t(in.gcount()));
    auto out = dir / (std::to_string(bytes) + name);
    std::ofstream(out, std::ios::binary) << head;
    return out;
  };
  const std::filesystem::path files[] = {cut("clip.webm", 40), cut("clip.webm", 200),
                                         cut("clip.mp4", 30), cut("clip.mp4", 600),
                                         kFixtures / "PhysicsBox.png", dir / "missing.webm"};
  for (const auto& file : files) {
    VideoInfo info;
    EXPECT_FALSE(ReadVideoHeader(file, info)) << file;
    std::string error;
    EXPECT_FALSE(VideoClip::Open(file, error)) << file;
    EXPECT_FALSE(error.empty()) << file;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
