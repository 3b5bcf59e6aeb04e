#include "engine/physics/ContactLog.h"

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class ContactLogTest : public physicstest::PhysicsFixture {};

TEST_F(ContactLogTest, LogsEachContactWithTheStepAndTheOtherObject) {
  GameObject* floor = Floor(u"地面");
  floor->AddComponent<ContactLog>();
  GameObject* sensor = Trigger(u"感应区", {0, 2, 0}, {4, 0.5f});
  sensor->AddComponent<ContactLog>();
  Box(u"箱子", {0, 4, 0}, 0.5f);
  Log::ClearRecent();
  Steps(100);
  std::vector<std::string> lines;
  for (auto& line : Log::Recent())
    if (line.find("[ContactLog]") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find(": 感应区 trigger enter 箱子"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(": 感应区 trigger exit 箱子"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(": 地面 collision enter 箱子 normal (0.00, -1.00)"), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[0].find("[ContactLog] step "), std::string::npos);
}

}  // namespace
