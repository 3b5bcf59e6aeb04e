#include "engine/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/SdlAudio.h"

using namespace engine;

namespace {

// SDL's disk driver is a real (non-dummy) driver that writes what the device plays to a file, as
// fast as it can with no delay: the queue and the mixer hook run as they do on a sound card.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::temp_directory_path() /
           ("zuvo-audio-" + std::to_string(::getpid()) + ".raw");
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) oldDriver = d;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  }
  void TearDown() override {
    if (oldDriver.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
    std::filesystem::remove(file);
  }
  std::vector<float> Played() const {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
  }
  std::filesystem::path file;
  std::string oldDriver;
};

TEST_F(SdlAudioOutputTest, TheDevicePlaysTheQueuedFramesInOrderAndClipped) {
  SdlAudioOutput output;
  std::string note;
  ASSERT_TRUE(output.Open(note)) << note;
  EXPECT_EQ(SdlAudio::DriverName(), "disk");
  // Ten frames' worth of distinct values; the first frame's left sample is too loud.
  const int frames = 735;
  std::vector<float> sent;
  for (int k = 0; k < 10; ++k) {
    std::vector<float> block(2 * frames);
    for (int i = 0; i < 2 * frames; ++i) block[i] = float(sent.size() + i + 1) / 1e6f;
    if (k == 0) block[0] = 1.5f;
    sent.insert(sent.end(), block.begin(), block.end());
    output.Write(block.data(), frames);
  }
  // The device takes all but the last short stretch (it keeps a cushion after starving).
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output.QueuedFrames() >= 2048 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const int left = output.QueuedFrames();
  output.Close();
  ASSERT_LT(left, 2048);
  std::vector<float> heard;
  for (float v : Played())
    if (v != 0.0f) heard.push_back(v);  // the device's silence between our frames
  sent[0] = 1.0f;
  ASSERT_EQ(heard.size(), sent.size() - size_t(left) * 2);
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], sent[i]) << "value " << i;
}

TEST_F(SdlAudioOutputTest, AWriteBeyondTheBoundKeepsTheNewestFrames) {
  SdlAudioOutput output;
  std::vector<float> sent(2 * 10000);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = float(i + 1) / 1e6f;
  output.Write(sent.data(), 10000);  // not open: nothing is queued
  EXPECT_EQ(output.QueuedFrames(), 0);
  std::string note;
  ASSERT_TRUE(output.Open(note)) << note;
  std::string error;
  ASSERT_TRUE(output.Reopen(error)) << error;  // a reset keeps the output usable
  output.Write(sent.data(), 10000);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output.QueuedFrames() >= 2048 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const int left = output.QueuedFrames();
  output.Close();
  std::vector<float> heard;
  for (float v : Played())
    if (v != 0.0f) heard.push_back(v);
  // About 186 ms fit; the oldest 1,808 frames were dropped.
  const size_t first = 2 * (10000 - 8192);
  ASSERT_EQ(heard.size(), sent.size() - first - size_t(left) * 2);
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], sent[first + i]) << "value " << i;
}

}  // namespace
