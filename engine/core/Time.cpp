/*
 * Advances the scaled and unscaled clocks once a frame and turns scaled time into a count of fixed
 * steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  unscaledDeltaTime_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  deltaTime_ = std::min(unscaledDt, maximumDeltaTime_) * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  ++frameCount_;
}

int Time::TakeFixedSteps() {
  int steps = 0;
  // A small epsilon keeps 0.02 + 0.02 + ... from dropping a step to rounding.
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_ && steps < 8) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  // Reaching the cap drops the backlog, so a long stall isn't carried into later frames.
  if (steps == 8) fixedAccumulator_ = 0;
  return steps;
}

}  // namespace engine
