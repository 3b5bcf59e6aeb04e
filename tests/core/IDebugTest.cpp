/*
 * Checks the log wrapper: the text it builds, the log type each level reaches, the context object
 * of an error and the global switch. The fixture collects what reaches the engine's log in
 * messages, and its clock reads 09:05:07, so whole lines can be compared exactly.
 */
#include "core/IDebug.h"

#include "core/HZuvo.h"
#include "tests/core/FacadeFixture.h"

using zuvo::IDebug::Debug;

namespace {

class IDebugTest : public zuvotest::FacadeTest {};

TEST_F(IDebugTest, LinesCarryTheLocalTimeAndALineBreak) {
  EXPECT_EQ(Debug::ApplyStyle(u"abc"), u"[09:05:07] abc\n");
  Debug::Log(u"abc");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, "[09:05:07] abc\n");
  EXPECT_EQ(messages.back().type, engine::LogType::Log);
}

TEST_F(IDebugTest, EachLevelGoesToItsLogType) {
  struct Row {
    const char* name;
    // The lambdas below capture nothing, so they convert to plain function pointers.
    void (*write)();
    engine::LogType type;
  };
  const Row rows[] = {
      {"log", [] { Debug::Log("x"); }, engine::LogType::Log},
      {"warning", [] { Debug::LogWarning(u"x"); }, engine::LogType::Warning},
      {"error", [] { Debug::LogError("x"); }, engine::LogType::Error},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Emptied for each row, so that the size check proves one call writes exactly one message.
    messages.clear();
    row.write();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, row.type);
    EXPECT_EQ(messages[0].text, "[09:05:07] x\n");
  }
}

TEST_F(IDebugTest, AnErrorLineNamesItsObject) {
  engine::GameObject* g = engine::GameObject::Create(u"按钮");
  Debug::LogError(u"坏了", g);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().stack, "context: \"按钮\"");
}

TEST_F(IDebugTest, SwitchedOffItWritesNothing) {
  zuvo::HZuvo::Me().ShowOrHideLog(false);
  EXPECT_FALSE(Debug::isEnabled);
  Debug::Log(u"abc");
  Debug::LogWarning(u"abc");
  Debug::LogError(u"abc");
  EXPECT_TRUE(messages.empty());
  // The switch is static state, so it is turned on again here and does not stay off for later
  // tests.
  zuvo::HZuvo::Me().ShowOrHideLog(true);
  Debug::Log(u"abc");
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
