#pragma once
// Shared by the study screen's end-to-end runs: data folders made from a .sql fixture, the log
// read in order, the stored preferences, the pictures and the frame statistics.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"

namespace zuvotest {

inline const std::filesystem::path kStudyFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

// The steps in order in `out`; a failure names the first one missing.
inline void ExpectInOrder(const std::string& out, const std::vector<std::string>& steps) {
  size_t at = 0;
  for (const std::string& step : steps) {
    size_t found = out.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << step << "\n" << out;
    at = found + step.size();
  }
}

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The named screenshots of a run (frame-NNN pictures left out), each by its bytes.
inline std::map<std::string, std::string> NamedShots(const std::filesystem::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "shots")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("frame-", 0) == 0) continue;
    found[name] = FileBytes(entry.path());
  }
  return found;
}

// Two passes of one script: the same log, the expected pictures taken, every picture alike.
inline void ExpectPassesAlike(const std::vector<std::string>& logs,
                              const std::vector<std::map<std::string, std::string>>& shots,
                              const std::vector<std::string>& expected) {
  ASSERT_EQ(logs.size(), 2u);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(logs[0], logs[1]) << "the same log";
  for (const std::string& name : expected) EXPECT_TRUE(shots[0].count(name)) << name;
  ASSERT_EQ(shots[0].size(), shots[1].size());
  for (const auto& [name, bytes] : shots[0]) {
    ASSERT_TRUE(shots[1].count(name)) << name;
    EXPECT_TRUE(bytes == shots[1].at(name)) << name << " differs";
  }
}

// DIR/data/prefs.db made from the fixture `sql` (under tests/fixtures), then `extraSql` run on
// it; DIR/shots beside it. DIR is emptied first.
inline void MakeDataFolder(const std::filesystem::path& dir, const std::string& sql,
                           const std::string& extraSql = "") {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  std::filesystem::create_directories(dir / "shots");
  const std::string db = (dir / "data/prefs.db").string();
  std::string make = "sqlite3 " + db + " < " + (kStudyFixtures / sql).string() + " > /dev/null";
  if (!extraSql.empty()) make += " && sqlite3 " + db + " \"" + extraSql + "\"";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
}

// A stored preference of DIR/data/prefs.db.
inline std::string StoredPref(const std::filesystem::path& dir, const std::string& key) {
  engine::Preferences store;
  EXPECT_TRUE(store.Open((dir / "data/prefs.db").string()));
  std::string v = store.GetString(key);
  store.Close();
  return v;
}

// The log without what differs between two runs of the same script: clock stamps, load times,
// the run's own folder and the frame and memory statistics.
inline std::string SteadyLog(const std::string& out, const std::filesystem::path& dir) {
  std::string s = std::regex_replace(out, std::regex(R"(\[\d\d:\d\d:\d\d\] )"), "");
  s = std::regex_replace(s, std::regex(R"(用时 [0-9.]+ 秒)"), "");
  s = std::regex_replace(s, std::regex(R"(\[FrameStats\][^\n]*)"), "");
  s = std::regex_replace(s, std::regex(R"(MemoryWatcher\][^\n]*)"), "");
  for (size_t at; (at = s.find(dir.string())) != std::string::npos;)
    s.replace(at, dir.string().size(), "DIR");
  return s;
}

// The log of a run whose clock is pinned (--now): the stamps stay, the run's folder is "D" and the
// frame statistics' timing lines and the memory watcher's figures (the process's reserve moves
// with its threads) go.
inline std::string PinnedClockLog(const std::string& out, const std::filesystem::path& dir) {
  std::istringstream lines(out);
  std::string kept;
  const std::string path = dir.string();
  for (std::string line; std::getline(lines, line);) {
    if (line.find("[FrameStats]") != std::string::npos) continue;
    if (line.find("[MemoryWatcher]") != std::string::npos) continue;
    for (size_t at; (at = line.find(path)) != std::string::npos;)
      line.replace(at, path.size(), "D");
    kept += line + "\n";
  }
  return kept;
}

// A figure of the frame statistics' summary ("# cpu_ms p50 .. p99 X", "# peak_rss_mb Y"); -1
// when the line or key is missing.
inline double FrameSummary(const std::filesystem::path& stats, const std::string& line,
                           const std::string& key) {
  std::istringstream in(FileBytes(stats));
  for (std::string l; std::getline(in, l);) {
    if (!l.starts_with(line)) continue;
    const size_t at = l.find(key);
    if (at != std::string::npos) return std::stod(l.substr(at + key.size()));
  }
  return -1;
}

// The data, script, screenshot and frame-statistics options of a scripted run whose data folder,
// shots and statistics file ("F.csv") sit under `folder`.
inline std::string ScriptedRunArgs(const std::filesystem::path& folder,
                                   const std::filesystem::path& script) {
  return " --data '" + (folder / "data").string() + "' --script '" + script.string() +
         "' --screenshot '" + (folder / "shots").string() + "' --frame-stats '" +
         (folder / "F.csv").string() + "'";
}

// The run wrote its frame statistics: a p99 of the engine's CPU time and a peak RSS.
inline void ExpectFrameStatsWritten(const std::filesystem::path& stats) {
  EXPECT_GT(FrameSummary(stats, "# cpu_ms", " p99 "), 0.0);
  EXPECT_GT(FrameSummary(stats, "# peak_rss_mb", "peak_rss_mb "), 0.0);
}

}  // namespace zuvotest
