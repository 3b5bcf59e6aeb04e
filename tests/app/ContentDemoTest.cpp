// Runs the executable headless in the content layer's demo scene and reads its log and its last
// screenshot: the queries answer for 天 and 日, a system sound and a word play, 天's cached entries
// go with the sweep after 地 became current, the one deliberate miss is logged once, and the
// picture shows 天's white strokes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"
#include "engine/audio/AudioClip.h"

namespace fs = std::filesystem;

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size()))
    ++n;
  return n;
}

// Near-white pixels (the strokes) inside a rectangle of the picture.
int WhitePixels(const engine::Bitmap& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t p = b.Pixel(x, y);
      if (((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) > 220 && (p & 0xFF) > 220) ++n;
    }
  return n;
}

TEST(ContentDemo, QueriesSoundsEvictionAndTheStrokeSheet) {
  fs::path dir = fs::temp_directory_path() / ("zuvo-content-demo-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--frames 780 --scene 测试场景-内容 --content " + std::string(ZUVO_CONTENT_DIR) + " --data " +
      (dir / "data").string() + " --screenshot " + (dir / "shots").string());
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  for (const char* word : {"天", "日"}) {
    SCOPED_TRACE(word);
    for (const char* what : {" record: pinyin ", " tones: ", " strokes: ", " sentence: ", " wiki: ",
                             " poem lines: ", " milestone: "})
      EXPECT_EQ(Count(out, std::string("[ContentDemo] ") + word + what), 1) << what << "\n" << out;
  }
  EXPECT_NE(out.find("[ContentDemo] 天 record: pinyin tiān, words 天：天空，蓝天"), std::string::npos);
  EXPECT_NE(
      out.find(
          "[ContentDemo] 天 tones: tian1; four tones tiān tián tiǎn tiàn; equation t+i+ān=tiān"),
      std::string::npos);
  EXPECT_NE(
      out.find(
          "[ContentDemo] 天 strokes: 横 横 撇 捺 (4 strokes, 4 stroke sprites, 4 fruit lines)"),
      std::string::npos);
  EXPECT_NE(
      out.find("[ContentDemo] 天 poem lines: 曲{qū}项{xiàng}向{xiàng}天{tiān}歌{gē}。@疑{yí}是{shì}银{yín}河{hé}落{luò}九{jiǔ}天{tiān}。@ 咏鹅=1@望庐山瀑布=3"),
      std::string::npos);
  EXPECT_NE(out.find("[ContentDemo] 日 milestone: 杭州"), std::string::npos);
  std::smatch sound;
  ASSERT_TRUE(std::regex_search(out, sound, std::regex(R"(PlayAudioBySO\(0, 4\): ([0-9.]+) s)")))
      << out;
  EXPECT_NEAR(std::stof(sound[1]), 0.3f, 0.01f) << "the right-answer sound's length";
  EXPECT_NE(out.find("[ContentDemo] PlaySingleWordAudio(天): playing True"), std::string::npos);

  std::smatch owned;
  ASSERT_TRUE(std::regex_search(out, owned,
                                std::regex(R"(2 s: 地 is current; 天 owns (\d+) cached entries)")))
      << out;
  EXPECT_GE(std::stoi(owned[1]), 2);
  EXPECT_NE(out.find("[ContentDemo] 天's entries evicted by the sweep: " + owned[1].str() + " → 0"),
            std::string::npos)
      << out;
  EXPECT_EQ(Count(out, "字典和磁盘都没有："), 1) << "only the deliberate miss\n" << out;
  EXPECT_NE(out.find("音频/故意缺少的声音.AudioClip"), std::string::npos);

  fs::path shot = dir / "shots" / "frame-000780.png";
  ASSERT_TRUE(fs::exists(shot)) << out;
  std::string error;
  auto picture = engine::Bitmap::Load(shot, error);
  ASSERT_TRUE(picture) << error;
  const float sx = picture->Width() / 2208.0f, sy = picture->Height() / 1242.0f;
  auto at = [&](float x, float y) {
    return std::pair<int, int>{int((x + 1104) * sx), int((621 - y) * sy)};
  };
  // The character laid out at its stroke places (left) and the sheet (right), white on the board.
  auto [lx0, ly0] = at(-720, 300);
  auto [lx1, ly1] = at(-120, -300);
  auto [rx0, ry0] = at(180, 300);
  auto [rx1, ry1] = at(780, -300);
  EXPECT_GT(WhitePixels(*picture, lx0, ly0, lx1, ly1), 4000);
  EXPECT_GT(WhitePixels(*picture, rx0, ry0, rx1, ry1), 4000);
  EXPECT_LT(
      WhitePixels(*picture, 0, int(picture->Height() * 0.85), picture->Width(), picture->Height()),
      50)
      << "the board below is empty";
  fs::remove_all(dir);
}

}  // namespace
