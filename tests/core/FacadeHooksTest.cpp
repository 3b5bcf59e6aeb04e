// The facade's hooks into the folders above core: per engine, filled by those folders' install
// calls, and an empty one is skipped with one log line naming it.
#include <memory>
#include <string>

#include "core/FacadeHooks.h"
#include "core/HZuvo.h"
#include "diagnostics/PrintMyLogOnScreen.h"
#include "engine/core/Engine.h"
#include "services/SceneLoadTimer.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class FacadeHooksTest : public zuvotest::FacadeTest {};

TEST_F(FacadeHooksTest, TheInstallCallsFillEverySlot) {
  // The hooks are looked up through the current engine, here the fixture's own, which SetUp has
  // already wired.
  const FacadeHooks& hooks = FacadeHooks::Current();
  const std::pair<const char*, bool> slots[] = {
      {"UploadWaiting", bool(hooks.UploadWaiting)},
      {"KeepAccountOverLogout", bool(hooks.KeepAccountOverLogout)},
      {"ChangeSkipWordsAndFocusWords", bool(hooks.ChangeSkipWordsAndFocusWords)},
      {"AskIsDebugPhone", bool(hooks.AskIsDebugPhone)},
      {"AddSceneLoadTimer", bool(hooks.AddSceneLoadTimer)},
      {"ApplyQuitForScene", bool(hooks.ApplyQuitForScene)},
      {"SetUpParentGate", bool(hooks.SetUpParentGate)},
      {"OnParentGateRight", bool(hooks.OnParentGateRight)},
      {"AddLogConsole", bool(hooks.AddLogConsole)},
      {"OnPlayingLinkSet", bool(hooks.OnPlayingLinkSet)},
  };
  for (const auto& [name, filled] : slots) EXPECT_TRUE(filled) << name;
  // A filled slot alone does not show that it is called. The timer on the state object's own
  // object shows the effect as well.
  EXPECT_NE(Dashboard().gameObject()->GetComponent<SceneLoadTimer>(), nullptr);
}

TEST_F(FacadeHooksTest, ANewEngineStartsEmptyAndAnEmptySlotIsLoggedOnce) {
  {
    // Building a second engine makes it the current one. The block ends its life before the last
    // check, so that Current() means the fixture's engine again.
    auto other = std::make_unique<engine::Engine>();
    ASSERT_EQ(&engine::Engine::Current(), other.get());
    FacadeHooks& fresh = FacadeHooks::Current();
    EXPECT_FALSE(fresh.AddLogConsole) << "hooks belong to the engine that was wired";
    // Ready answers false on each call but logs a name only the first time: three calls with two
    // names give two lines. The fixture's log listener still hears them although another engine is
    // current.
    EXPECT_FALSE(fresh.Ready(fresh.AddLogConsole, "AddLogConsole"));
    EXPECT_FALSE(fresh.Ready(fresh.AddLogConsole, "AddLogConsole"));
    EXPECT_FALSE(fresh.Ready(fresh.OnPlayingLinkSet, "OnPlayingLinkSet"));
    EXPECT_EQ(CountLogged("hook not wired: Facade.AddLogConsole"), 1);
    EXPECT_EQ(CountLogged("hook not wired: Facade.OnPlayingLinkSet"), 1);
  }
  EXPECT_TRUE(FacadeHooks::Current().AddLogConsole) << "the test's own engine keeps its hooks";
}

TEST_F(FacadeHooksTest, WithoutTheLogConsoleHookTheConsoleIsSkipped) {
  // Emptied after SetUp has wired it, and only on this test's engine, so both calls below meet an
  // empty slot.
  FacadeHooks::Current().AddLogConsole = nullptr;
  Facade().PrintLogOnScreen();
  Facade().PrintLogOnScreen();
  EXPECT_EQ(Dashboard().gameObject()->GetComponent<PrintMyLogOnScreen>(), nullptr);
  EXPECT_EQ(CountLogged("hook not wired: Facade.AddLogConsole"), 1);
  // Three frames of 1/60 s. The line counted next is expected once for each of the two calls,
  // while the missing hook is named once in all.
  StepSeconds(0.05);
  EXPECT_EQ(CountLogged("开始查看日志了"), 2) << "the rest of the call still runs";
}

}  // namespace
