// Pausing the tweens that are playing and resuming exactly those: one paused before stays paused.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

TEST(TweenPausePlayingTest, OnlyThePlayingTweensArePausedAndHandedBack) {
  Log::SetEchoToStdout(false);
  Engine engine;
  TweenManager& tweens = TweenManager::Of(engine);
  float a = 0, b = 0;
  Tween ta = TweenFloat([&] { return a; }, [&](float x) { a = x; }, 1, 1).SetEase(Ease::Linear);
  Tween tb = TweenFloat([&] { return b; }, [&](float x) { b = x; }, 1, 1).SetEase(Ease::Linear);
  engine.StepFrames(16, 1.0 / 64);
  tb.Pause();  // paused by someone else
  // The tween paused above is not playing, so it is left out of the returned handles and playing
  // them back cannot wake it.
  std::vector<Tween> paused = tweens.PausePlaying();
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_TRUE(paused[0] == ta);
  // Both tweens are paused for these 16 frames and stay at 16/64 = 0.25.
  engine.StepFrames(16, 1.0 / 64);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  for (Tween& t : paused) t.Play();
  engine.StepFrames(16, 1.0 / 64);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f) << "still paused";
  // Only the resumed tween is playing again, so a second call finds one as before.
  EXPECT_TRUE(tweens.PausePlaying().size() == 1u);
}

}  // namespace
