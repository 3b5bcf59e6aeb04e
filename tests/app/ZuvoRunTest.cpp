// Runs the real executable headless and reads what it logs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

using zuvotest::RunZuvo;
using RunResult = zuvotest::ZuvoRun;

// Gives an empty folder, clearing it at the start rather than at the end. Asking for the same name
// again in one process returns the same path emptied, which the rows of the exit-after-log test
// count on to start without old preferences.
fs::path TempDir(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("zuvo-run-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

TEST(ZuvoRun, BootsTheStartSceneAndExitsCleanly) {
  fs::path data = TempDir("boot");
  RunResult r = RunZuvo("--frames 120 --data " + data.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("[SceneManager] loaded scene 00Agree"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("stopping after 120 frames"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(data / "prefs.db"));
}

TEST(ZuvoRun, BrokenInputsAreLoggedAndNeverCrash) {
  fs::path data = TempDir("broken");
  {
    // The block closes the stream, so the text is on disk before the executable opens the file.
    std::ofstream db(data / "prefs.db", std::ios::binary);
    db << "this is not a database at all, just text";
  }
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/content";
  RunResult r = RunZuvo("--frames 10 --content " + content.string() + " --data " + data.string() +
                        " --scene 坏场景");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find(".corrupt-"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("unreadable"), std::string::npos) << r.output;
  bool movedAside = false;
  // The match must be at position 0 and include the suffix, so a fresh prefs.db made in the same
  // folder does not count as the moved one.
  for (auto& e : fs::directory_iterator(data))
    if (e.path().filename().string().find("prefs.db.corrupt-") == 0) movedAside = true;
  EXPECT_TRUE(movedAside);
}

TEST(ZuvoRun, MissingContentFolderFailsWithAMessage) {
  RunResult r = RunZuvo("--frames 1 --content /nonexistent/zuvo-content");
  // Exactly 1: RunCommand gives -1 for a run ended by a signal, so a crash does not pass for a
  // refusal.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("content folder not found"), std::string::npos) << r.output;
}

TEST(ZuvoRun, ADataFolderThatCannotBeWrittenIsToldOnceOnScreenAndInTheLog) {
  const fs::path dir = TempDir("unwritable");
  struct Row {
    const char* what;
    fs::path data;
  };
  { std::ofstream(dir / "a-file") << "x"; }
  fs::create_directories(dir / "locked");
  // Readable and enterable but without write permission: the folder can be listed, yet no file can
  // be made in it. The other row names a plain file, where no folder can be, and so it holds for
  // root too.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  const bool asRoot = geteuid() == 0;  // root writes into a read-only folder anyway
  for (const Row& row : {Row{"a file", dir / "a-file"}, Row{"read-only", dir / "locked"}}) {
    if (asRoot && std::string(row.what) == "read-only") continue;
    SCOPED_TRACE(row.what);
    // The parents' area writes its settings at once: every change is a flush.
    RunResult r = RunZuvo("--frames 60 --scene 02家长界面 --data " + row.data.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Counts occurrences by searching again from one past each hit. Exactly one of each message is
    // wanted below, although the run goes on for 60 frames.
    auto count = [&](const std::string& text) {
      size_t n = 0;
      for (size_t at = r.output.find(text); at != std::string::npos;
           at = r.output.find(text, at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(count("progress will not be kept after this run"), 1u) << r.output;
    EXPECT_EQ(count("toast: 数据文件夹无法写入：这次的学习进度不会被保存。"), 1u) << r.output;
    EXPECT_LE(count("[HPrefs] "), 1u) << r.output;
  }
  fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST(ZuvoRun, AnUnknownSceneNameEndsTheRunWithAMessage) {
  const fs::path data = TempDir("no-scene");
  RunResult r = RunZuvo("--frames 5 --scene 没有这个场景 --data " + data.string());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("zuvo: no scene named \"没有这个场景\""), std::string::npos) << r.output;
  // An unknown name is an ordinary refusal, with no crash point (崩溃点) in the output.
  EXPECT_EQ(r.output.find("崩溃点"), std::string::npos) << r.output;
}

TEST(ZuvoRun, AScriptThatDoesNotParseEndsTheRunWithAMessage) {
  const fs::path data = TempDir("bad-script");
  const fs::path script = data / "bad.script";
  std::ofstream(script) << "30 screenshot a\n40 drag @Canvas 20\n";
  RunResult r = RunZuvo("--headless --frames 600 --data " + data.string() + " --script " +
                        script.string());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("zuvo: the script does not parse: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(":2: drag needs two ends"), std::string::npos) << r.output;
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string, which the
// caller's size check catches.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ZuvoRun, FrameStatsWithTheNullRenderer) {
  fs::path data = TempDir("stats");
  fs::path stats = data / "frames.csv";
  RunResult r = RunZuvo("--renderer null --size 640x360 --frames 30 --data " + data.string() +
                        " --frame-stats " + stats.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("null"), std::string::npos) << r.output;
  std::ifstream in(stats);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "frame,cpu_ms,wall_ms");
  int frames = 0;
  std::vector<std::string> summary;
  // Rows starting with # are the closing summary; every other row after the header is one frame,
  // so 30 frames must give 30 of them.
  while (std::getline(in, line)) {
    if (line.starts_with("#"))
      summary.push_back(line);
    else
      ++frames;
  }
  EXPECT_EQ(frames, 30);
  ASSERT_EQ(summary.size(), 4u);
  EXPECT_EQ(summary[0], "# frames 30");
  EXPECT_TRUE(summary[1].starts_with("# cpu_ms p50 ")) << summary[1];
  EXPECT_NE(summary[1].find(" p99 "), std::string::npos);
  EXPECT_NE(summary[1].find(" max "), std::string::npos);
  EXPECT_TRUE(summary[3].starts_with("# peak_rss_mb ")) << summary[3];
  EXPECT_NE(r.output.find("[FrameStats] 30 frames"), std::string::npos) << r.output;
}

TEST(ZuvoRun, SoftwareRendererAtTheGivenSize) {
  fs::path data = TempDir("size");
  fs::path shots = data / "shots";
  RunResult r = RunZuvo("--renderer software --size 320x180 --frames 3 --data " + data.string() +
                        " --screenshot " + shots.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  fs::path png;
  for (auto& e : fs::directory_iterator(shots)) png = e.path();
  ASSERT_FALSE(png.empty()) << r.output;
  std::string bytes = ReadAll(png);
  // A PNG opens with an 8-byte signature, a 4-byte chunk length and the 4 letters IHDR; width
  // follows at byte 16 and height at byte 20, so 24 bytes are needed.
  ASSERT_GT(bytes.size(), 24u);
  // Big-endian read. 320 is stored as 0, 0, 1, 64, giving 1 * 256 + 64. The uint8_t casts matter
  // where char is signed: 180 would otherwise become -76 and spoil the upper bits.
  auto big = [&](size_t at) {
    return (uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) |
           (uint8_t(bytes[at + 2]) << 8) | uint8_t(bytes[at + 3]);
  };
  EXPECT_EQ(big(16), 320u) << "PNG width";
  EXPECT_EQ(big(20), 180u) << "PNG height";
}

TEST(ZuvoRun, BadRendererOrSizeIsRefusedWithAMessage) {
  // The sizes cover a zero side, a missing height, trailing text and an overlong side.
  const char* rows[] = {"--renderer vulkan", "--size 0x10", "--size 100", "--size 10x10x",
                        "--size 9000x10"};
  for (const char* args : rows) {
    SCOPED_TRACE(args);
    RunResult r = RunZuvo(std::string(args) + " --frames 1");
    EXPECT_NE(r.exitCode, 0) << r.output;
    // Cuts the row at its first space, so the message has to name the option at fault: --size for
    // '--size 0x10'.
    EXPECT_NE(r.output.find(std::string(args).substr(0, std::string(args).find(' '))),
              std::string::npos)
        << r.output;
  }
}

}  // namespace

namespace {

TEST(ZuvoRun, ExitAfterLogEndsAfterTheFrameThatLoggedTheText) {
  struct Row {
    const char* name;
    const char* args;
    int minFrame;  // 0: the text never comes, the frame limit ends the run
    int maxFrame;
  };
  // The shell started by popen strips the single quotes: '' arrives as an empty argument, and a
  // text with spaces and brackets as one piece.
  const Row rows[] = {
      {"empty text: the first frame", "--scene B-一个相机 --exit-after-log ''", 1, 1},
      {"the splash until the home is set up",
       "--scene 00Load --frames 3000 --exit-after-log '[HomePage] 首页初始化完成'", 200, 400},
      {"a text never logged", "--scene B-一个相机 --frames 5 --exit-after-log 'never logged'", 0,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::path data = TempDir("exit-after-log");
    RunResult r = RunZuvo(std::string(row.args) + " --data " + data.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const size_t at = r.output.find("[App] exit-after-log: frame ");
    if (row.minFrame == 0) {
      EXPECT_EQ(at, std::string::npos) << r.output;
      EXPECT_NE(r.output.find("stopping after 5 frames"), std::string::npos) << r.output;
      continue;
    }
    ASSERT_NE(at, std::string::npos) << r.output;
    int frame = 0;
    long long ns = 0;
    double mainMs = 0;
    // Three converted values mean the line had the expected form up to its last number; fewer
    // would leave one of the zeros set above.
    ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                          "[App] exit-after-log: frame %d monotonic_ns %lld main_ms %lf", &frame,
                          &ns, &mainMs),
              3);
    EXPECT_GE(frame, row.minFrame);
    EXPECT_LE(frame, row.maxFrame);
    EXPECT_GT(ns, 0);
    EXPECT_NE(r.output.find("stopping after " + std::to_string(frame) + " frames"),
              std::string::npos)
        << "the run ends with that frame";
  }
}

}  // namespace
