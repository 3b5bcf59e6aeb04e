/*
 * Loads scenes with and without the facade and reads the log to see what the timer reports. A
 * facade load sets the start time, and a finished load is measured from the latest one.
 */
#include "services/SceneLoadTimer.h"

#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class SceneLoadTimerTest : public zuvotest::FacadeTest {};

TEST_F(SceneLoadTimerTest, LogsTheStartAndTheTimeOfAFacadeLoad) {
  // Called for its effect: the timer sits on the object this returns.
  Dashboard();
  StepSeconds(1);
  Facade().MyLoadScene(u"门厅");
  EXPECT_TRUE(Logged("开始加载场景 门厅"));
  Step();
  EXPECT_TRUE(Logged("门厅 加载完成，用时 0.02 秒。"))
      << "the load takes effect at the end of the next frame";
}

TEST_F(SceneLoadTimerTest, ALoadWithoutTheFacadeIsTimedFromTheLastFacadeLoad) {
  Dashboard();
  Facade().MyLoadScene(u"门厅");
  Step();
  StepSeconds(2);
  engine.Scenes().LoadScene(u"书房");
  Step();
  EXPECT_EQ(CountLogged("开始加载场景"), 1);
  EXPECT_TRUE(Logged("书房 加载完成，用时 2.0")) << "about 2 s since the facade load";
}

TEST_F(SceneLoadTimerTest, ADisabledTimerHearsNothing) {
  auto* timer = Dashboard().gameObject()->GetComponent<SceneLoadTimer>();
  ASSERT_NE(timer, nullptr);
  timer->SetEnabled(false);
  Facade().MyLoadScene(u"门厅");
  Step();
  EXPECT_FALSE(Logged("开始加载场景"));
  EXPECT_FALSE(Logged("加载完成"));
  // The same timer works again once enabled, so disabling does not lose it for good.
  timer->SetEnabled(true);
  Facade().MyLoadScene(u"书房");
  Step();
  EXPECT_TRUE(Logged("书房 加载完成"));
}

}  // namespace
