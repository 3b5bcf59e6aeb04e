// Runs the executable headless over the physics fixture twice with the same seed: 20 boxes fall
// through a sensor onto the floor, ContactLog logs each trigger enter and exit and the landings,
// the boxes come to rest, and both runs log and draw exactly the same. Another seed drops them
// elsewhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ZuvoProcess.h"

namespace fs = std::filesystem;

namespace {

struct PhysicsRun {
  zuvotest::ZuvoRun run;
  std::vector<std::string> lines;  // [ContactLog] and [PhysicsDropDemo] lines, in order
  fs::path shots;
};

PhysicsRun RunFixture(const std::string& tag, int seed) {
  fs::path dir =
      fs::temp_directory_path() / ("zuvo-physics-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shots");
  fs::path content = ZUVO_SOURCE_DIR "/tests/fixtures/extras";
  PhysicsRun r;
  r.run = zuvotest::RunZuvo(
      "--seed " + std::to_string(seed) + " --content " + content.string() + " --data " +
      (dir / "data").string() + " --scene PhysicsFixture --frames 240 --script " +
      (content / "PhysicsFixture.script").string() + " --screenshot " + (dir / "shots").string());
  std::istringstream in(r.run.output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("[ContactLog]", 0) == 0 || line.rfind("[PhysicsDropDemo]", 0) == 0)
      r.lines.push_back(line);
  r.shots = dir / "shots";
  return r;
}

std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(PhysicsFixtureRun, BoxesFallThroughTheSensorToRestAndTwoRunsAgree) {
  PhysicsRun first = RunFixture("a", 1);
  ASSERT_EQ(first.run.exitCode, 0) << first.run.output;
  EXPECT_NE(first.run.output.find("[App] random seed 1"), std::string::npos);

  // Every box enters the sensor once and leaves it once, after entering.
  std::regex trigger(R"(\[ContactLog\] step (\d+): 感应区 trigger (enter|exit) (箱子\d\d))");
  std::map<std::string, int> enterStep, exitStep;
  int landings = 0;
  for (const auto& line : first.lines) {
    std::smatch m;
    if (std::regex_search(line, m, trigger)) {
      auto& steps = m[2] == "enter" ? enterStep : exitStep;
      EXPECT_EQ(steps.count(m[3]), 0u) << "twice: " << line;
      steps[m[3]] = std::stoi(m[1]);
    }
    if (line.find("地面 collision enter 箱子") != std::string::npos) {
      ++landings;
      EXPECT_NE(line.find("normal (0.00, -1.00)"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(enterStep.size(), 20u);
  EXPECT_EQ(exitStep.size(), 20u);
  for (auto& [box, step] : exitStep) EXPECT_GT(step, enterStep[box]) << box;
  EXPECT_GE(landings, 10);
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.lines.back(), "[PhysicsDropDemo] frame 240: 20 bodies, 20 asleep");
  // At rest: the two late pictures are the same.
  EXPECT_TRUE(Bytes(first.shots / "physics-225-rest.png") ==
              Bytes(first.shots / "physics-239-rest.png"));
  EXPECT_FALSE(Bytes(first.shots / "physics-060-falling.png") ==
               Bytes(first.shots / "physics-239-rest.png"));

  PhysicsRun second = RunFixture("b", 1);
  ASSERT_EQ(second.run.exitCode, 0) << second.run.output;
  EXPECT_EQ(first.lines, second.lines);
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(first.shots)) {
    fs::path other = second.shots / entry.path().filename();
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(other)) << entry.path().filename();
    ++pictures;
  }
  EXPECT_EQ(pictures, 5) << "four from the script and the last frame";

  PhysicsRun reseeded = RunFixture("c", 2);
  ASSERT_EQ(reseeded.run.exitCode, 0);
  EXPECT_NE(first.lines, reseeded.lines) << "another seed drops the boxes elsewhere";
}

}  // namespace
