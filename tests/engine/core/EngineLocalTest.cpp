// Per-engine state and the hook slots kept in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Hook.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A function static outlives the engines in these tests, so destructors that run during teardown
// can still write to it.
std::vector<std::string>& Gone() {
  static std::vector<std::string> gone;
  return gone;
}

struct Older {
  int value = 0;
  ~Older() { Gone().push_back("older"); }
};
// Made after Older; reaches it as it goes, and asks for one that never existed.
struct Newer {
  // Relies on Engine::Current() and FindLocal still answering while the engine tears down its
  // states.
  ~Newer() {
    Older* older = Engine::Current().FindLocal<Older>();
    Gone().push_back(older ? "newer saw older " + std::to_string(older->value) : "newer alone");
  }
};
struct NeverMade {};

struct Hooks {
  Hook<int(int)> Twice{"Test.Twice"};
  Hook<void()> Quiet{"Test.Quiet", HookEmpty::Quiet};
};

// The listener refers to the local lines, so it is removed before the function returns.
std::vector<std::string> Logged(const std::function<void()>& run) {
  std::vector<std::string> lines;
  const int id = Log::AddListener([&](const LogMessage& m) { lines.push_back(m.text); });
  run();
  Log::RemoveListener(id);
  return lines;
}

TEST(EngineLocalTest, StatesGoNewestFirstAndNeverComeBack) {
  Gone().clear();
  {
    Engine engine;
    // The first request creates the state, and that order decides the teardown: Newer goes first
    // and can still read 7 from Older.
    engine.Local<Older>().value = 7;
    engine.Local<Newer>();
    EXPECT_EQ(engine.FindLocal<NeverMade>(), nullptr) << "finding makes nothing";
    EXPECT_EQ(engine.FindLocal<NeverMade>(), nullptr);
  }
  EXPECT_EQ(Gone(), (std::vector<std::string>{"newer saw older 7", "older"}));
}

TEST(EngineLocalTest, ANewEngineStartsWithFreshStateAndEmptyHooks) {
  Log::SetEchoToStdout(false);
  {
    Engine first;
    first.Local<Older>().value = 3;
    first.Local<Hooks>().Twice = [](int v) { return v * 2; };
    // Reaches the same Hooks through the current engine, so the function wired above answers: 4 *
    // 2 = 8.
    EXPECT_EQ(Engine::Current().Local<Hooks>().Twice(4), 8);
  }
  Engine second;
  EXPECT_EQ(second.Local<Older>().value, 0);
  Hooks& hooks = second.Local<Hooks>();
  EXPECT_FALSE(hooks.Twice.Wired());
  // An empty slot answers its default and is named once; a quiet one says nothing.
  std::vector<std::string> lines = Logged([&] {
    EXPECT_EQ(hooks.Twice(4), 0);
    EXPECT_FALSE(hooks.Twice);
    hooks.Quiet();
    EXPECT_FALSE(hooks.Quiet);
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"hook not wired: Test.Twice"}));
}

TEST(EngineLocalTest, AStateAskedForAfterTeardownBeganIsRefused) {
  // Asks for a state that does not exist yet while the engine is going, which makes Local throw.
  // The catch has to be inside: an exception leaving a destructor ends the program.
  struct Late {
    ~Late() {
      try {
        Engine::Current().Local<NeverMade>();
      } catch (const std::logic_error&) {
        Gone().push_back("refused");
      }
    }
  };
  Gone().clear();
  Log::SetEchoToStdout(false);
  {
    Engine engine;
    engine.Local<Late>();
  }
  EXPECT_EQ(Gone(), (std::vector<std::string>{"refused"}));
}

}  // namespace
