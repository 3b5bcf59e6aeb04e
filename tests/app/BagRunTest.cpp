// The bag fixture through the real executable (tests/fixtures/road, scene 背包, 背包.script): the
// tabs, the +1, the fold, the OK button into the gear and the pop-up closed by two taps. Run twice
// over fresh folders: the same log and the same pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace bagrun {

const fs::path kRoad = ZUVO_SOURCE_DIR "/tests/fixtures/road";
// Names without their extension; the test adds ".png" and expects each picture from both runs.
const char* const kShots[] = {"bag-00-start",     "bag-01-tab-lide", "bag-02-tab-ligong",
                              "bag-03-tab-liyan", "bag-04-plus-one", "bag-05-folded",
                              "bag-06-changing",  "bag-07-gear",     "bag-08-popup-closed"};

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// the test checks that both exist first.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& out, const std::string& part) {
  int n = 0;
  for (size_t at = out.find(part); at != std::string::npos; at = out.find(part, at + 1)) ++n;
  return n;
}

struct BagRun {
  zuvotest::ZuvoRun result;
  fs::path dir;
  // The log without the clock, the run's folder and the memory line.
  std::string Steady() const {
    // Strips stamps such as "[12:34:56] ", which differ between runs even when the behaviour is
    // the same.
    std::string s = std::regex_replace(result.output, std::regex(R"(\[\d\d:\d\d:\d\d\] )"), "");
    s = std::regex_replace(s, std::regex(R"(MemoryWatcher\][^\n]*)"), "");
    // The folder name ends in the run's number, so paths in the log would differ. The loop ends
    // because the replacement does not contain the path it searches for.
    for (size_t at; (at = s.find(dir.string())) != std::string::npos;)
      s.replace(at, dir.string().size(), "DIR");
    return s;
  }
};

BagRun Start(int n) {
  // The process id keeps concurrent test processes apart and n separates the two runs; leftovers
  // under the same name are cleared before the start.
  const fs::path dir = fs::temp_directory_path() /
                       ("zuvo-bag-" + std::to_string(getpid()) + "-" + std::to_string(n));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  // Only the data and screenshot folders depend on n. Seed, content, scene and script are equal,
  // which the comparison of both runs relies on.
  const std::string args = "--seed 1 --data '" + (dir / "data").string() + "' --content '" +
                           kRoad.string() + "' --scene 背包 --script '" +
                           (kRoad / "背包.script").string() + "' --screenshot '" +
                           (dir / "shots").string() + "'";
  return {zuvotest::RunZuvo(args), dir};
}

TEST(BagRun, TabsPlusOneTheGearAndThePopUpClosedTwiceTheSame) {
  const BagRun a = Start(0);
  ASSERT_EQ(a.result.exitCode, 0) << a.result.output;
  const std::string& out = a.result.output;
  size_t at = 0;
  for (const char* step :
       {"[BagSystem] 头像：奖杯", "[BagSystem] 立言-日 = 2", "[BagSystem] folded",
        "[ButtonOKChangeScript] changed", "[GUIBoxPopup] close"}) {
    // Each search starts at the previous hit, so a step logged only before its predecessor counts
    // as missing.
    at = out.find(step, at);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << step << "\n" << out;
  }
  EXPECT_EQ(Count(out, "[GUIBoxPopup] close"), 1) << "the second tap closes nothing";
  EXPECT_EQ(Count(out, "Warning"), 0) << out;
  EXPECT_EQ(Count(out, "Error"), 0) << out;

  const BagRun b = Start(1);
  ASSERT_EQ(b.result.exitCode, 0) << b.result.output;
  EXPECT_EQ(a.Steady(), b.Steady());
  for (const char* shot : kShots) {
    const fs::path pa = a.dir / "shots" / (std::string(shot) + ".png");
    const fs::path pb = b.dir / "shots" / (std::string(shot) + ".png");
    ASSERT_TRUE(fs::exists(pa) && fs::exists(pb)) << shot;
    EXPECT_EQ(FileBytes(pa), FileBytes(pb)) << shot << " differs between the runs";
  }
  // A failed ASSERT returns before this point and leaves the folders on disk; a failed EXPECT does
  // not.
  fs::remove_all(a.dir);
  fs::remove_all(b.dir);
}

}  // namespace bagrun
