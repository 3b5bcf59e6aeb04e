#pragma once
// Remembers the eight newest launches of tracked tasks (file, line and member of the call site,
// the task's body name, when) and the last task that failed, so that an error report can say
// which background step broke and where it was started. Every tracked launch (HZuvo::
// StartCoroutine) records itself here and runs its task inside Guard_zandor_20260818.
//
// A task's body name is the name it runs under in the scheduler; the engine's failure trace of a
// task ("task <name> started at ...") therefore contains it, which is how a report ties a noted
// failure to the error at hand.
//
// Static and main-thread only; recording is constant time (one slot of a fixed ring). Every
// operation swallows its own failures except the guard, which passes the task's error on.
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace zuvo {

class ZuvoCoroutineTracker_zandor_20260818 {
 public:
  ZuvoCoroutineTracker_zandor_20260818() = delete;

  struct LaunchSlot_20260818 {
    std::string File;  // the launching source file's path
    int Line = 0;
    std::string Member;  // the launching function's name
    std::string Body;    // the task's body name; "null" when no task was given
    double Time = 0;     // real seconds since start-up at launch
    int Seq = 0;         // launch number; 0 marks an empty slot
  };

  static constexpr int RING_SLOTS_20260818 = 8;
  static constexpr double FAILURE_FRESH_SEC_20260818 = 30;

  // Writes the next slot (overwriting the oldest) and returns the launch number, 1 for the first
  // launch of the run. Keeps no reference to the task.
  static int RecordLaunch_zandor_20260818(std::string_view file, int line, std::string_view member,
                                          const engine::Task& routine, std::string_view body);

  // A task that runs `inner` to its end inside the same scheduler task (every wait of inner is
  // its wait). When inner throws, the failure is noted with its launch point and the same error
  // is thrown on. Inner is destroyed with the guard, however the guard ends.
  static engine::Task Guard_zandor_20260818(engine::Task inner, int seq, std::string file, int line,
                                            std::string member, std::string body);

  // "协程 {body} 抛 {error type}，启动点 {base name}:{line} {member}（启动记录 #{seq}）",
  // kept with the time and the body ("?" when empty).
  static void NoteFailure_zandor_20260818(int seq, const std::exception_ptr& error,
                                          std::string_view file, int line, std::string_view member,
                                          std::string_view body);

  // The text after the last "/" or "\" ("?" for an empty path).
  static std::string BaseName_zandor_20260818(std::string_view path);
  // Newest first, at most `maximum` lines "[#n t-1.5s] File.cpp:12 Member → body";
  // "(无记录)" when the ring is empty.
  static std::string DumpRecentLaunches_zandor_20260818(int maximum);
  // The last failure's context with its age ("…（3.0s 前）") when it is at most 30 s old and
  // `reportedTrace` names its body as a whole word (the task frame "… (Task#12) (…)" names
  // Task#12, never Task#1); none otherwise.
  static std::optional<std::string> GetFreshFailureContext_zandor_20260818(
      std::string_view reportedTrace);

  // The number the next launch will get.
  static int NextLaunchNumber_zandor_20260818() { return S().launches + 1; }

  static const std::string& LastFailureContext_zandor_20260818() { return S().failureContext; }
  static double LastFailureTime_zandor_20260818() { return S().failureTime; }
  static const std::string& LastFailureBody_zandor_20260818() { return S().failureBody; }


 private:
  struct State {
    std::array<LaunchSlot_20260818, RING_SLOTS_20260818> ring;
    int cursor = 0;
    int launches = 0;
    std::string failureContext;
    double failureTime = -999;
    std::string failureBody;
  };
  static State& S();
};

}  // namespace zuvo
