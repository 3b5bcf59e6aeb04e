/*
 * Checks how sound files and raw samples become AudioClip objects, and how bad input is turned
 * away. Clips arrive by three ways: through the engine's assets by a path without extension,
 * straight through AudioDecoder from a file or bytes, and from code with Create or FromSamples.
 * Assets report failures through the log, which the fixture collects, while the decoder fills an
 * error string. One test also follows clips decoded ahead of time in the background until a load
 * takes them or their handle is dropped.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/ClipsAhead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/Tones.h"

using namespace engine;
using audiotest::FixtureDir;
using audiotest::WavBytes;

namespace {

// Gives each test a fresh engine whose assets come from the fixture folder, and gathers log texts
// in logs so that tests can count them.
class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    engine.Assets().SetRoot(FixtureDir());
    listener = Log::AddListener([this](const LogMessage& m) { logs.push_back(m.text); });
  }
  // The listener captures this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override { Log::RemoveListener(listener); }
  Engine engine;
  std::vector<std::string> logs;
  int listener = 0;
};

TEST_F(AudioClipTest, LoadsAnEspeakWavAtItsOwnRateByPathWithoutExtension) {
  // The path has no extension; the asset lookup finds the .wav file by itself.
  auto clip = engine.Assets().Load<AudioClip>("你好");
  ASSERT_TRUE(clip);
  auto bytes = std::filesystem::file_size(FixtureDir() + "/你好.wav");
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Samples(), int((bytes - 44) / 2));  // 16-bit mono after a 44-byte header
  EXPECT_NEAR(clip->Length(), clip->Samples() / 22050.0, 1e-6);
  EXPECT_EQ(clip->Name(), u"你好");
  EXPECT_EQ(clip->Path(), "你好");
  // Speech, not silence: some sample is well away from zero and all are in range.
  float peak = 0;
  for (float s : clip->Data()) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.1f);
  EXPECT_LE(peak, 1.0f);
  EXPECT_EQ(engine.Assets().Load<AudioClip>("你好"), clip);  // cached
}

TEST_F(AudioClipTest, WavSampleFormatsBecomeTheSameFloats) {
  // Unsigned 8-bit samples are centred on 128, so 255 gives 127 / 128 = 0.9921875 and 192 gives 64
  // / 128 = 0.5. 16-bit samples are divided by 32768, which puts 32767 just under 1. Float samples
  // pass as they are.
  const uint8_t u8[] = {128, 255, 0, 192};
  const int16_t s16[] = {0, 16384, -16384, 32767};
  const float f32[] = {0.0f, 0.5f, -0.5f, 1.0f};
  struct Row {
    const char* name;
    int format, bits, channels;
    const void* data;
    size_t bytes;
    std::vector<float> expected;
  } rows[] = {
      {"8-bit unsigned mono", 1, 8, 1, u8, sizeof u8, {0.0f, 0.9921875f, -1.0f, 0.5f}},
      {"16-bit stereo", 1, 16, 2, s16, sizeof s16, {0.0f, 0.5f, -0.5f, 0.99997f}},
      {"32-bit float mono", 3, 32, 1, f32, sizeof f32, {0.0f, 0.5f, -0.5f, 1.0f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    auto clip = AudioDecoder::DecodeBytes(
        WavBytes(row.format, row.bits, row.channels, 16000, row.data, row.bytes), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Frequency(), 16000);
    EXPECT_EQ(clip->Channels(), row.channels);
    // Each row holds four values, and Samples counts frames: the stereo row has two frames but
    // still four floats in Data.
    EXPECT_EQ(clip->Samples(), 4 / row.channels);
    ASSERT_EQ(clip->Data().size(), row.expected.size());
    for (size_t i = 0; i < row.expected.size(); ++i)
      EXPECT_NEAR(clip->Data()[i], row.expected[i], 1e-4) << "sample " << i;
  }
}

TEST_F(AudioClipTest, OggGoesThroughTheMixerAtTheOutputFormat) {
  auto wav = engine.Assets().Load<AudioClip>("ma1");
  auto ogg = engine.Assets().Load<AudioClip>("ma1-vorbis");
  ASSERT_TRUE(wav);
  ASSERT_TRUE(ogg);
  // Unlike a WAV, which keeps its own rate and channel count, the Ogg clip comes out at 44.1 kHz
  // stereo. Its length in seconds still has to match the WAV of the same sound.
  EXPECT_EQ(ogg->Frequency(), 44100);
  EXPECT_EQ(ogg->Channels(), 2);
  EXPECT_NEAR(ogg->Length(), wav->Length(), 0.01);
}

TEST_F(AudioClipTest, AClipDecodedAheadIsTakenByItsLoadAndTheRestGoWithTheHandle) {
  // With nothing to decode there is no handle.
  EXPECT_FALSE(ClipsAhead::DecodeInBackground({}));
  const std::filesystem::path dir = FixtureDir();
  auto handle =
      ClipsAhead::DecodeInBackground({dir / "ma1-vorbis.ogg", dir / "ma1.wav", dir / "none.ogg"});
  ASSERT_TRUE(handle);
  // Decoding runs on another thread, so the test polls each millisecond and gives up after 10,000
  // tries. The goal is two clips, since the third path has no file.
  for (int i = 0; i < 10000 && ClipsAhead::OnOffer() < 2; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(ClipsAhead::OnOffer(), 2u) << "the missing file is left to its load to report";

  auto ogg = engine.Assets().Load<AudioClip>("ma1-vorbis");
  ASSERT_TRUE(ogg);
  EXPECT_EQ(ClipsAhead::OnOffer(), 1u) << "taken";
  std::string error;
  // A direct decode serves as the reference: the clip prepared in the background must hold the
  // same samples and rate.
  auto fresh = AudioDecoder::DecodeFile(dir / "ma1-vorbis.ogg", error);
  ASSERT_TRUE(fresh) << error;
  EXPECT_EQ(ogg->Data(), fresh->Data());
  EXPECT_EQ(ogg->Frequency(), fresh->Frequency());

  handle.reset();
  EXPECT_EQ(ClipsAhead::OnOffer(), 0u) << "what nobody took goes with the handle";
  // The offer for this clip is gone, so the load has to manage without it.
  EXPECT_TRUE(engine.Assets().Load<AudioClip>("ma1"));
}

TEST_F(AudioClipTest, UnreadableFilesGiveNullWithAReason) {
  const int16_t one[] = {100};
  // A whole WAV with one sample, from which the broken rows are cut. Twenty bytes end after the
  // head of the fmt chunk, before its contents, and 36 bytes end just where the data chunk would
  // begin.
  std::string header = WavBytes(1, 16, 1, 22050, one, sizeof one);
  struct Row {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"empty", ""},
      {"text", "this is not a sound file\n"},
      {"RIFF header only", header.substr(0, 20)},
      {"no data chunk", header.substr(0, 36)},
      {"no samples", WavBytes(1, 16, 1, 22050, one, 0)},
      {"odd format tag",
       [&] {
         // Bytes 20 and 21 hold the format tag, low byte first.
         std::string s = header;
         s[20] = 0x55;  // a compressed format SDL does not read
         s[21] = 0x7F;
         return s;
       }()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(AudioDecoder::DecodeBytes(row.bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(AudioClipTest, ForgedChunkLengthsReadOnlyWhatTheFileHolds) {
  const int16_t samples[] = {100, -100, 200, -200};
  const std::string good = WavBytes(1, 16, 1, 22050, samples, sizeof samples);
  // Overwrites four bytes at the given offset with a little-endian number. In this layout the RIFF
  // length is at 4, the fmt length at 16 and the data length at 40.
  auto forge = [&](size_t at, uint32_t v) {
    std::string s = good;
    for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
    return s;
  };
  struct Row {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"data length near 4 GiB", forge(40, 0xFFFFFFF0u)},
      {"RIFF length near 4 GiB", forge(4, 0xFFFFFFF0u)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    auto clip = AudioDecoder::DecodeBytes(row.bytes, error);
    ASSERT_TRUE(clip) << error;
    // The forged length claims almost 4 GiB, but the file has 8 bytes of data, which make four
    // 16-bit mono samples.
    EXPECT_EQ(clip->Samples(), 4);
  }
  std::string error;
  // A false fmt length is different: the decoder must refuse it, where the other two lengths are
  // cut down to what is there.
  EXPECT_FALSE(AudioDecoder::DecodeBytes(forge(16, 0xFFFFFFF0u), error)) << "fmt chunk too long";
  EXPECT_FALSE(error.empty());
}

// Inputs the fuzzer found; each once read or copied memory it should not have, leaked, or asked
// for gigabytes.
TEST_F(AudioClipTest, FuzzedFilesReadOnlyWhatTheyHold) {
  struct Row {
    const char* file;
    bool loads;
  };
  const Row rows[] = {
      {"ogg-of-no-samples.ogg", false},
      {"short-not-audio.bin", false},
      {"wave-without-riff-huge-data.wav", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    std::string error;
    auto clip = AudioDecoder::DecodeFile(
        std::string(ZUVO_SOURCE_DIR "/tests/fixtures/fuzz/") + row.file, error);
    // The expected outcome stands in the table, so a file that should load can be added as a row;
    // the error text is required for refusals only.
    EXPECT_EQ(clip != nullptr, row.loads) << error;
    if (!row.loads) {
      EXPECT_FALSE(error.empty());
    }
  }
}

TEST_F(AudioClipTest, MissingAndBrokenFilesAreLoggedOnce) {
  EXPECT_FALSE(engine.Assets().Load<AudioClip>("音频/没有"));
  EXPECT_FALSE(engine.Assets().Load<AudioClip>("broken"));
  // One message for each failed load, in order: the first path has no file, the second has one
  // that does not decode.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0], "[Assets] no asset at 音频/没有");
  EXPECT_TRUE(logs[1].starts_with("[Assets] cannot load ")) << logs[1];
}

TEST_F(AudioClipTest, ClipsFromCodeCheckTheirSizes) {
  struct Row {
    const char* name;
    int frames, channels, frequency;
    bool ok;
  } rows[] = {
      {"recording", 2 * 44100, 1, 44100, true},
      {"stereo", 10, 2, 48000, true},
      {"no frames", 0, 1, 44100, false},
      {"no channels", 10, 0, 44100, false},
      {"nine channels", 10, 9, 44100, false},
      {"frequency too low", 10, 1, 10, false},
      {"longer than an hour", 44100 * 3601, 1, 44100, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto clip = AudioClip::Create(u"c", row.frames, row.channels, row.frequency);
    EXPECT_EQ(bool(clip), row.ok);
    if (clip) {
      EXPECT_EQ(clip->Samples(), row.frames);
      // Data holds the channels interleaved, so its size is frames times channels.
      EXPECT_EQ(clip->Data().size(), size_t(row.frames) * row.channels);
      EXPECT_EQ(clip->Name(), u"c");
    }
  }
  // Three samples cannot be split into whole stereo frames.
  EXPECT_FALSE(AudioClip::FromSamples(u"torn", {0.1f, 0.2f, 0.3f}, 2, 44100));
}

TEST_F(AudioClipTest, GetDataAndSetDataWrapPastTheEnd) {
  auto clip = AudioClip::FromSamples(u"c", {0, 1, 2, 3, 4}, 1, 8000);
  ASSERT_TRUE(clip);
  std::vector<float> out(7);
  // Reading starts at sample 3 of 5 and goes round: 3, 4, then 0 to 4 again, until all seven
  // places are filled.
  ASSERT_TRUE(clip->GetData(out, 3));
  EXPECT_EQ(out, (std::vector<float>{3, 4, 0, 1, 2, 3, 4}));
  // Offset 12 in a clip of 5 is 12 mod 5 = 2.
  ASSERT_TRUE(clip->GetData(out, 12));  // offsets wrap too
  EXPECT_EQ(out, (std::vector<float>{2, 3, 4, 0, 1, 2, 3}));
  const float in[] = {9, 8, 7};
  // 9 goes to the last place, index 4, and then 8 and 7 wrap round to indexes 0 and 1.
  ASSERT_TRUE(clip->SetData(in, 4));
  EXPECT_EQ(clip->Data(), (std::vector<float>{8, 7, 2, 3, 9}));
  logs.clear();
  // A negative offset is not wrapped; it is refused with one log message.
  EXPECT_FALSE(clip->GetData(out, -1));
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(AudioClipTest, AClipFieldIsItsContentPath) {
  RefContext ctx;
  std::shared_ptr<AudioClip> field;
  ASSERT_TRUE(FieldTraits<std::shared_ptr<AudioClip>>::Read(nlohmann::json("你好"), field, ctx));
  ASSERT_TRUE(field);
  EXPECT_EQ(FieldTraits<std::shared_ptr<AudioClip>>::Write(field), nlohmann::json("你好"));
  // A null value is valid and clears the field, while a number below is a type error.
  EXPECT_TRUE(FieldTraits<std::shared_ptr<AudioClip>>::Read(nlohmann::json(), field, ctx));
  EXPECT_FALSE(field);
  EXPECT_FALSE(FieldTraits<std::shared_ptr<AudioClip>>::Read(nlohmann::json(3), field, ctx));
  // A clip made in code has no path to write.
  EXPECT_TRUE(
      FieldTraits<std::shared_ptr<AudioClip>>::Write(audiotest::Constant(0.1, 0.f)).is_null());
}

}  // namespace
