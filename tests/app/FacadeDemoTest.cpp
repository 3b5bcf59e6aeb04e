// Runs the executable headless through the facade demo scenes and reads what it logs: the state
// object "仪表盘" must survive two scene loads with its flag, its tracked task and its timer, and
// the loads must be in the local operation log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

// StepLines turns the logged step lines into StepLine records, and the test runs the program once
// and compares the three records with one another. The state object's number and flag must stay
// the same, while the task's ticks must grow at each step. The operation log and the load timer's
// messages are then searched in the same output.
struct StepLine {
  int step;
  std::string scene;
  std::string dashboard;
  std::string flag;
  int ticks;
  int firings;
  int timers;
  int tasks;
  std::string previous;
};

// Lines that do not fit the pattern are passed over, so a changed log format shows up as a wrong
// number of steps.
std::vector<StepLine> StepLines(const std::string& output) {
  static const std::regex line(
      R"(\[FacadeDemo\] step (\d) in (\S+): 仪表盘 #(\d+), 演示旗标=(\w+), ticks=(\d+), )"
      R"(timer firings=(\d+), timers=(\d+), facade tasks=(\d+), previous scene=(\S+))");
  std::vector<StepLine> out;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // The numeric groups match digits only, so stoi always finds a number to read.
    out.push_back({std::stoi(m[1]), m[2], m[3], m[4], std::stoi(m[5]), std::stoi(m[6]),
                   std::stoi(m[7]), std::stoi(m[8]), m[9]});
  }
  return out;
}

TEST(FacadeDemo, TheStateObjectSurvivesTwoSceneLoadsWithItsWork) {
  fs::path data = fs::temp_directory_path() / ("zuvo-facade-demo-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/facade";
  zuvotest::ZuvoRun run = zuvotest::RunZuvo("--frames 240 --content " + content.string() +
                                            " --data " + data.string() + " --scene 演示甲");
  const std::string& out = run.output;
  ASSERT_EQ(run.exitCode, 0) << out;

  std::vector<StepLine> steps = StepLines(out);
  // Fatal, because the checks below index three records.
  ASSERT_EQ(steps.size(), 3u) << out;
  const char* scenes[] = {"演示甲", "演示乙", "演示丙"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(scenes[i]);
    EXPECT_EQ(steps[i].step, i + 1);
    EXPECT_EQ(steps[i].scene, scenes[i]);
    // The number itself is not fixed here; it only has to equal the first step's.
    EXPECT_EQ(steps[i].dashboard, steps[0].dashboard) << "the same 仪表盘 throughout";
    EXPECT_EQ(steps[i].flag, "True");
    EXPECT_EQ(steps[i].timers, 1) << "the timer is kept";
    EXPECT_GE(steps[i].tasks, 1) << "the tracked task still runs";
  }
  EXPECT_EQ(steps[1].previous, "演示甲");
  EXPECT_EQ(steps[2].previous, "演示乙");
  EXPECT_LT(steps[0].ticks, steps[1].ticks);
  EXPECT_LT(steps[1].ticks, steps[2].ticks) << "the task went on counting across the loads";
  // Only the first and last steps are compared, so two neighbouring steps may log the same number
  // of firings.
  EXPECT_LT(steps[0].firings, steps[2].firings) << "the timer went on firing";

  // Newest first: the second load leads the local operation log.
  size_t log = out.find("[FacadeDemo] 本地OpList: ");
  ASSERT_NE(log, std::string::npos) << out;
  // Cuts out this one line, so the searches below cannot match text elsewhere in the output.
  std::string oplist = out.substr(log, out.find('\n', log) - log);
  size_t second = oplist.find("] LoadScene: 演示丙 <- ");
  size_t first = oplist.find("] LoadScene: 演示乙 <- ");
  ASSERT_NE(second, std::string::npos) << oplist;
  ASSERT_NE(first, std::string::npos) << oplist;
  // A smaller position in the line means a newer entry.
  EXPECT_LT(second, first);
  EXPECT_NE(out.find("开始加载场景 演示乙"), std::string::npos) << "the load timer heard it";
  EXPECT_NE(out.find("演示丙 加载完成，用时"), std::string::npos);
  // Not reached after a failed ASSERT, which leaves the data folder on disk.
  fs::remove_all(data);
}

}  // namespace
