#pragma once
// --exit-after-log TEXT: the run ends after the first frame during which a log line containing
// TEXT was written (an empty TEXT: after the first frame). At that frame's end it logs
//   [App] exit-after-log: frame F monotonic_ns N main_ms M
// where N is CLOCK_MONOTONIC (the clock a driver reads before starting the process, so it can
// measure from process start) and M the milliseconds since main() began. The start-up benchmark
// (bench/app) reads this line.
#include <chrono>
#include <string>

namespace zuvo {

class StartupMark {
 public:
  StartupMark() = default;
  StartupMark(const StartupMark&) = delete;
  StartupMark& operator=(const StartupMark&) = delete;
  ~StartupMark();

  // Starts watching the log; call before the start scene loads.
  void Watch(std::string text);
  bool IsWatching() const { return watching_; }
  // After a frame: true (and the line logged) once the text has been seen.
  bool FrameEnded(int frame);

  // When main() began (set once by main).
  static void MarkProcessStart();

 private:
  std::string text_;
  bool watching_ = false;
  bool seen_ = false;
  int listener_ = -1;
};

}  // namespace zuvo
