#pragma once
// The facade fixture over a content root of the test's own: a fresh temporary folder into which
// each test writes exactly the records, tables, pictures and clips it needs (Write, Clip,
// Picture), so an edge case sits next to its check. The app's mixer is copied in, the content
// seams are installed and the state object exists from the start (its sweep clock starts then).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "tests/core/FacadeFixture.h"

namespace zuvotest {

class ContentTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    char pattern[] = "/tmp/zuvo-content-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::copy_file(ZUVO_SOURCE_DIR "/tests/fixtures/audio/音量放大器.mixer.json",
                               root / "音量放大器.mixer.json");
    engine.Assets().SetRoot(root);
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
  }
  void EngineCame() override {
    FacadeTest::EngineCame();
    engine.Assets().SetRoot(root);
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
  }
  void TearDown() override {
    FacadeTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Writes `text` (UTF-8) to the content path `file` (with its ending).
  void Write(std::string_view file, std::string_view text) {
    std::filesystem::path p = root / std::filesystem::path(std::string(file));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // A clip at the content path (".wav" added): 0.31 s of "ma1", or the 1 s one when `long`.
  void Clip(std::string_view path, bool longClip = false) {
    std::filesystem::path p = root / (std::string(path) + ".wav");
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(longClip ? ZUVO_SOURCE_DIR "/tests/fixtures/pinyin/nihao-1s.wav"
                                        : ZUVO_SOURCE_DIR "/tests/fixtures/audio/ma1.wav",
                               p, std::filesystem::copy_options::overwrite_existing);
  }
  // A small picture at the content path (".png" added).
  void Picture(std::string_view path, int w = 8, int h = 8) {
    std::filesystem::path p = root / (std::string(path) + ".png");
    std::filesystem::create_directories(p.parent_path());
    auto bitmap = engine::Bitmap::Create(w, h);
    std::string error;
    ASSERT_TRUE(bitmap->SavePng(p, error)) << error;
  }
  // Makes `word` the current character (stored, and the preference layer's copy forgotten).
  void SetCurrentWord(std::u16string_view word) {
    SetPref(u"当前字", word);
    zuvo::HPrefs::Me().EmptyCurrentWordAvailable();
  }

  std::filesystem::path root;
};

}  // namespace zuvotest
