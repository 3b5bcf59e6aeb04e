// The content author's road end to end: the reading workbook with 天地人's page and second line
// edited, imported into a copy of the pack with zuvo-tools, then the app run headless and seeded
// over that copy, reading 天地人 along (tests/fixtures/c4/reading.script): the log names the new
// page, and the picture 1 s into the reading differs from the pack's exactly in the edited line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/app/ZuvoProcess.h"

namespace {

namespace fs = std::filesystem;

struct ImportReadingsRun {
  std::string output;
  std::shared_ptr<engine::Bitmap> oneSecond;
};

ImportReadingsRun ImportRunReading(const fs::path& dir, const fs::path& content) {
  fs::create_directories(dir / "shots");
  auto run = zuvotest::RunZuvo("--seed 1 --data " + (dir / "data").string() + " --content " +
                               content.string() + " --scene 测试场景-儿歌 --script " +
                               ZUVO_SOURCE_DIR "/tests/fixtures/c4/reading.script --screenshot " +
                               (dir / "shots").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string error;
  auto picture = engine::Bitmap::Load(dir / "shots" / "01-reading-1s.png", error);
  EXPECT_TRUE(picture) << error;
  return {run.output, picture};
}

// Pixels that differ between the two pictures inside a band of rows (fractions of the height).
int ImportRunDifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b, float y0, float y1) {
  int n = 0;
  for (int y = int(y0 * a.Height()); y < int(y1 * a.Height()); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

TEST(ImportReadingsRun, TheEditedReadingIsWhatTheAppReads) {
  const fs::path dir =
      fs::temp_directory_path() / ("zuvo-import-readings-run-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path content = dir / "content";
  fs::create_directories(dir);
  fs::copy(ZUVO_CONTENT_DIR, content, fs::copy_options::recursive);
  const auto tools = zuvotest::RunCommand(
      std::string(ZUVO_TOOLS_EXE) + " import-readings " + ZUVO_SOURCE_DIR +
      "/tests/fixtures/tools/分级阅读-天地人已改.xlsx --content " + content.string() + " 2>&1");
  ASSERT_EQ(tools.exitCode, 0) << tools.output;
  EXPECT_NE(tools.output.find("已写入 SO/分级阅读.json"), std::string::npos) << tools.output;

  const ImportReadingsRun edited = ImportRunReading(dir / "edited", content);
  const ImportReadingsRun pack = ImportRunReading(dir / "pack", ZUVO_CONTENT_DIR);
  EXPECT_NE(edited.output.find("[ReadingDemo] lesson 天地人 ends with the rhyme 天地人, page 004"),
            std::string::npos)
      << edited.output;
  ASSERT_TRUE(edited.oneSecond && pack.oneSecond);
  ASSERT_EQ(edited.oneSecond->Width(), pack.oneSecond->Width());
  // The reading's second line (天上有彩虹 for 天上有白云) and its pinyin above it; the third line
  // below stays as it was.
  EXPECT_GT(ImportRunDifferingPixels(*edited.oneSecond, *pack.oneSecond, 0.32f, 0.45f), 200);
  EXPECT_EQ(ImportRunDifferingPixels(*edited.oneSecond, *pack.oneSecond, 0.47f, 0.59f), 0);
  fs::remove_all(dir);
}

}  // namespace
