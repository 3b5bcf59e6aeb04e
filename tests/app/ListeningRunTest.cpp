// The listening playlists through the real executable: tests/fixtures/listening/playlists.script
// from the new home page over a data folder from listening-prefs.sql, twice over two folders:
// 听成语 at 凿壁借光 played clip by clip, next, single loop with the slider near the end (the
// chime and the same story again), 守株待兔 chosen on the list page, closed; 听古诗 at 咏鹅 played
// through, previous to the last poem. The log in order, the stored entries and loop choice, the
// same log and pictures both times, the frame statistics written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/StudyRunSupport.h"
#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

TEST(PlaylistsRun, IdiomsAndPoemsPlayAsGroupsAndKeepTheirChoicesAlikeTwice) {
  const fs::path dir = fs::temp_directory_path() / ("zuvo-playlists-" + std::to_string(getpid()));
  fs::remove_all(dir);
  std::vector<std::string> logs;
  std::vector<std::map<std::string, std::string>> shots;
  for (const char* side : {"first", "second"}) {
    SCOPED_TRACE(side);
    const fs::path folder = dir / side;
    zuvotest::MakeDataFolder(folder, "listening/listening-prefs.sql");
    const zuvotest::ZuvoRun run = zuvotest::RunZuvo(
        "--seed 1 --scene 01首页面" +
        zuvotest::ScriptedRunArgs(folder,
                                  zuvotest::kStudyFixtures / "listening" / "playlists.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    zuvotest::ExpectInOrder(
        run.output,
        {"[HomePage] 创建播放器: 听成语", "[MiniAudioPlayer] 听成语 组 1 段 1/5",
         "[MiniAudioPlayer] 听成语 组 1 段 2/5", "[MiniAudioPlayer] 听成语 组 2 段 1/8",
         "[MiniAudioPlayer] 听成语 组 2 段 8/8", "[MiniAudioPlayer] 听成语 组 2 结束",
         "[MiniAudioPlayer] 听成语 组 2 段 1/8", "[MiniAudioPlayer] 听成语 组 3 段 1/6",
         "[HomePage] 创建播放器: 听古诗", "[MiniAudioPlayer] 听古诗 组 14 段 1/11",
         "[MiniAudioPlayer] 听古诗 组 14 段 11/11", "[MiniAudioPlayer] 听古诗 组 14 结束",
         "[MiniAudioPlayer] 听古诗 组 33 段 1/"});
    EXPECT_EQ(run.output.find("[MiniAudioPlayer] 听成语 组 2 段 2/8"), std::string::npos)
        << "the slider skipped to the last clip";
    EXPECT_EQ(run.output.find("[MiniAudioPlayer] 听成语 组 3 结束"), std::string::npos);
    EXPECT_EQ(zuvotest::StoredPref(folder, "听成语标题"), "守株待兔");
    EXPECT_EQ(zuvotest::StoredPref(folder, "听成语单曲循环_bool"), "True");
    EXPECT_EQ(zuvotest::StoredPref(folder, "听古诗标题"), "静夜思") << "the last poem";
    zuvotest::ExpectFrameStatsWritten(folder / "F.csv");
    logs.push_back(zuvotest::SteadyLog(run.output, folder));
    shots.push_back(zuvotest::NamedShots(folder));
  }
  zuvotest::ExpectPassesAlike(
      logs, shots,
      {"playlists-01-idiom.png", "playlists-02-playing.png", "playlists-03-list.png", "playlists-04-chosen.png",
       "playlists-05-poem.png", "playlists-06-last-poem.png"});
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
