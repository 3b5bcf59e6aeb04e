/*
 * Checks the app's log wrapper by the messages that reach the engine's log: the time prefix and
 * line break, the log type, the object's name and the on/off switch. Each test reads the fixture's
 * messages list, and the table tests clear it before a call so that a line can be tied to that
 * call. The switch is shared state, so a test that turns it off turns it on again before it ends.
 */
#include "util/IDebug.h"

#include <functional>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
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
    void (*write)();
    engine::LogType type;
  };
  // Narrow and UTF-16 texts are mixed on purpose of coverage: both kinds must come out as the same
  // line.
  const Row rows[] = {
      {"log", [] { Debug::Log("x"); }, engine::LogType::Log},
      {"warning", [] { Debug::LogWarning(u"x"); }, engine::LogType::Warning},
      {"error", [] { Debug::LogError("x"); }, engine::LogType::Error},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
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
  // ShowOrHideLog drives the same flag that Debug::isEnabled shows.
  zuvo::HZuvo::Me().ShowOrHideLog(false);
  EXPECT_FALSE(Debug::isEnabled);
  Debug::Log(u"abc");
  Debug::LogWarning(u"abc");
  Debug::LogError(u"abc");
  EXPECT_TRUE(messages.empty());
  zuvo::HZuvo::Me().ShowOrHideLog(true);
  Debug::Log(u"abc");
  // One message, not four: lines written while off are dropped, not held back for later.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(IDebugTest, TheExtensionLibrarysFailureLinesFollowTheSwitch) {
  using H = zuvo::HZuvoExtension;
  struct Row {
    const char* name;
    std::function<void()> call;
    const char* line;
    engine::LogType type;
  };
  // Each call is one the library turns down, such as a range from 3 to 1 or a quantity of 3
  // against a one-item list.
  const Row rows[] = {
      {"empty separator", [] { H::Zuvo_GetRightSide(u"天地", u""); }, "抓到一个Bug",
       engine::LogType::Log},
      {"reversed range",
       [] {
         H::Zuvo_RandomOne(std::pair{3, 1});
       },
       "警告！结束值必须大于起始值", engine::LogType::Error},
      {"quantity too large", [] { H::Zuvo_RandomTake_MaybeNull({u"天"}, u"天", 3); },
       "数量不对，直接返回", engine::LogType::Log},
      {"no object", [] { H::Zuvo_WithPosX(nullptr, 1); }, "Zuvo_WithPosX: no object",
       engine::LogType::Error},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    row.call();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find(row.line), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[0].type, row.type);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(messages[0].text.rfind("[09:05:07] ", 0), 0u) << "styled by the wrapper";
    Debug::isEnabled = false;
    messages.clear();
    row.call();
    EXPECT_TRUE(messages.empty()) << "switched off with every app line";
    // The next row expects a line again, so the flag must be back on.
    Debug::isEnabled = true;
  }
}

}  // namespace
