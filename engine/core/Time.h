#pragma once
// The engine clock. The frame loop (or a test) advances it once per frame with Step(dt); nothing
// else reads the wall clock, so every task, tween and audio position follows this one source.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Advances one frame by `unscaledDt` seconds of real time; scaled time moves by dt * TimeScale.
  void Step(double unscaledDt);

  float DeltaTime() const { return static_cast<float>(deltaTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  double TimeSeconds() const { return time_; }            // scaled time since start
  double UnscaledTimeSeconds() const { return unscaledTime_; }
  int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0 ? dt : 0.02f; }
  // Fixed steps due this frame (consumed by the frame loop).
  int TakeFixedSteps();

  // -1 means as fast as possible; the real loop sleeps to meet it, tests ignore it.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Largest scaled step one frame may take (a long stall does not jump tasks far ahead).
  void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedAccumulator_ = 0;
  double maximumDeltaTime_ = 1.0 / 3.0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  int targetFrameRate_ = 60;
};

}  // namespace engine
