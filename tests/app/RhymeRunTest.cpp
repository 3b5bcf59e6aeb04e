// The levelled-reading list through the real executable, from the home page's 儿歌 over a data
// folder from tests/fixtures/poetry/poetry-prefs.sql: the list on page 1 of 2 with the default
// rhyme highlighted, the next page and back, 天地人 read through on the read-along page and then
// tapped, the back key to the list with 天地人 highlighted. The log in order, the pictures, the
// stored rhyme and the frame statistics (written; the goals are measured, not asserted).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"
#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

// Pixels of the stored rhyme's row colour (FFD994) in a band of the picture.
int RhymeRunHighlighted(const fs::path& png, float y0, float y1) {
  std::string error;
  auto b = engine::Bitmap::Load(png, error);
  EXPECT_TRUE(b) << png << ": " << error;
  if (!b) return 0;
  int n = 0;
  for (int y = int(y0 * b->Height()); y < int(y1 * b->Height()); ++y)
    for (int x = int(0.07f * b->Width()); x < int(0.2f * b->Width()); ++x) {
      uint32_t p = b->Pixel(x, y);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      n += r > 235 && g > 195 && g < 230 && bl > 120 && bl < 175;
    }
  return n;
}

TEST(RhymeRun, TheListPagesPlaysARhymeAndReturnsWithItHighlighted) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-rhyme-" + std::to_string(getpid()));
  zuvotest::MakeDataFolder(dir, "poetry/poetry-prefs.sql");
  const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
      "--seed 1 --scene 01首页面" +
      zuvotest::ScriptedRunArgs(dir, zuvotest::kStudyFixtures / "poetry" / "rhyme.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  zuvotest::ExpectInOrder(
      run.output,
      {"LoadSceneAsync: 02特色功能", "[Features] 页面：预制体-分级阅读-列表",
       "[PlaygroundLevelledReadingMono] 翻页 2 / 2", "[PlaygroundLevelledReadingMono] 翻页 1 / 2",
       "[PlaygroundLevelledReadingMono] 天地人 点击: 页码 001", "[ReadingPage] 儿歌 天地人：5 行",
       "[AudioFollowLyrics] 第2行", "[ReadingPage] 点读 天 字",
       "[PlaygroundLevelledReadingMono] 回到儿歌列表 1 / 2"});
  EXPECT_EQ(zuvotest::StoredPref(dir, "看儿歌标题"), "天地人");
  int shots = 0;
  for (const auto& [name, bytes] : zuvotest::NamedShots(dir))
    if (name.rfind("rhyme-", 0) == 0 && !bytes.empty()) ++shots;
  EXPECT_EQ(shots, 5);
  // The first row (太阳公公起得早, the default) highlighted at first, the second (天地人) after.
  const fs::path list = dir / "shots" / "rhyme-01-list.png";
  const fs::path back = dir / "shots" / "rhyme-05-back.png";
  EXPECT_GT(RhymeRunHighlighted(list, 0.17f, 0.22f), 500);
  EXPECT_LT(RhymeRunHighlighted(list, 0.28f, 0.33f), 50);
  EXPECT_LT(RhymeRunHighlighted(back, 0.17f, 0.22f), 50);
  EXPECT_GT(RhymeRunHighlighted(back, 0.28f, 0.33f), 500);
  zuvotest::ExpectFrameStatsWritten(dir / "F.csv");
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
