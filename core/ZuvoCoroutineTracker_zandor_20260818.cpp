/*
 * Keeps recent launches in a ring and the newest failure beside it, both in a State fetched per
 * engine. A launch first takes a number from RecordLaunch_zandor_20260818; Guard_zandor_20260818
 * carries that number along and, if the task throws, hands it to NoteFailure_zandor_20260818, so a
 * failure text can be matched to a ring line. A report then reads the ring as a dump, or the
 * failure text, which is given out only when the reported trace names the same task.
 */
#include "core/ZuvoCoroutineTracker_zandor_20260818.h"

#include <cstdio>

#include "util/ExceptionText.h"
#include "engine/core/LocalOrScratch.h"

namespace zuvo {

namespace {
// Gives 0 without a current engine, so recording still works and ages then come out as 0.
double RealTime() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds() : 0;
}

// `name` as a whole word of `trace`: "Task#1" is not found in "(Task#12)".
bool ContainsName(std::string_view trace, std::string_view name) {
  auto word = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '#';
  };
  // Goes on one character after a rejected hit, so a later whole-word hit is still found: in
  // "Task#12 Task#1" the first is refused because of the 2, the second accepted.
  for (size_t at = trace.find(name); at != std::string_view::npos; at = trace.find(name, at + 1)) {
    const size_t end = at + name.size();
    const bool clearBefore = at == 0 || !word(trace[at - 1]);
    const bool clearAfter = end >= trace.size() || !word(trace[end]);
    if (clearBefore && clearAfter) return true;
  }
  return false;
}

std::string Fixed1(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}
}  // namespace

// Per engine, so a new engine starts with nothing noted.
ZuvoCoroutineTracker_zandor_20260818::State& ZuvoCoroutineTracker_zandor_20260818::S() {
  return engine::LocalOrScratch<State>();
}

int ZuvoCoroutineTracker_zandor_20260818::RecordLaunch_zandor_20260818(std::string_view file,
                                                                       int line,
                                                                       std::string_view member,
                                                                       const engine::Task& routine,
                                                                       std::string_view body) {
  State& s = S();
  // Counted before the try, so a launch has its own number even when filling the slot throws.
  int seq = ++s.launches;
  try {
    LaunchSlot_20260818& slot = s.ring[s.cursor];
    s.cursor = (s.cursor + 1) % RING_SLOTS_20260818;
    slot.File.assign(file);
    slot.Line = line;
    slot.Member.assign(member);
    slot.Body = routine.Valid() ? std::string(body) : std::string("null");
    slot.Time = RealTime();
    slot.Seq = seq;
  } catch (...) {
    // Recording never fails a launch.
  }
  return seq;
}

// The texts are taken by value because the coroutine outlives the call; views into the caller's
// strings could dangle after the first wait.
engine::Task ZuvoCoroutineTracker_zandor_20260818::Guard_zandor_20260818(
    engine::Task inner, int seq, std::string file, int line, std::string member, std::string body) {
  try {
    co_await std::move(inner);
  } catch (...) {
    NoteFailure_zandor_20260818(seq, std::current_exception(), file, line, member, body);
    throw;
  }
}

void ZuvoCoroutineTracker_zandor_20260818::NoteFailure_zandor_20260818(
    int seq, const std::exception_ptr& error, std::string_view file, int line,
    std::string_view member, std::string_view body) {
  try {
    State& s = S();
    std::string name = body.empty() ? std::string("?") : std::string(body);
    std::string where =
        BaseName_zandor_20260818(file) + ":" + std::to_string(line) + " " + std::string(member);
    s.failureContext = "协程 " + name + " 抛 " + ExceptionText::TypeName(error) + "，启动点 " +
                       where + "（启动记录 #" + std::to_string(seq) + "）";
    s.failureBody = name;
    s.failureTime = RealTime();
  } catch (...) {
    // A probe never makes a report fail.
  }
}

std::string ZuvoCoroutineTracker_zandor_20260818::BaseName_zandor_20260818(std::string_view path) {
  if (path.empty()) return "?";
  // Either slash counts, whichever comes last: "a/b\C.cpp" gives "C.cpp". A path that ends in a
  // slash gives an empty text.
  size_t cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string ZuvoCoroutineTracker_zandor_20260818::DumpRecentLaunches_zandor_20260818(int maximum) {
  try {
    const State& s = S();
    std::string out;
    int lines = 0;
    // A maximum of 0 or less stops the loop at once, and the result is then "(无记录)" even with
    // launches in the ring.
    for (int k = 1; k <= RING_SLOTS_20260818 && lines < maximum; ++k) {
      // The cursor points at the next slot to write, so k = 1 is the newest. Adding the ring size
      // keeps the index from going negative: cursor 2 and k 3 give slot 7.
      const LaunchSlot_20260818& slot =
          s.ring[(s.cursor - k + RING_SLOTS_20260818) % RING_SLOTS_20260818];
      if (slot.Seq == 0) continue;
      if (lines > 0) out += '\n';
      out += "[#" + std::to_string(slot.Seq) + " t-" + Fixed1(RealTime() - slot.Time) + "s] " +
             BaseName_zandor_20260818(slot.File) + ":" + std::to_string(slot.Line) + " " +
             slot.Member + " → " + slot.Body;
      ++lines;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\t'))
      out.pop_back();
    return lines == 0 ? std::string("(无记录)") : out;
  } catch (const std::exception& e) {
    return std::string("(dump 失败:") + e.what() + ")";
  }
}

std::optional<std::string>
ZuvoCoroutineTracker_zandor_20260818::GetFreshFailureContext_zandor_20260818(
    std::string_view reportedTrace) {
  const State& s = S();
  auto blank = [](std::string_view t) {
    return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
  };
  if (blank(s.failureContext)) return std::nullopt;
  double age = RealTime() - s.failureTime;
  // An age of exactly 30 s still passes. A failure at 100 s reported at 103 s has age 3.0.
  if (age > FAILURE_FRESH_SEC_20260818 || blank(s.failureBody) || blank(reportedTrace))
    return std::nullopt;
  if (!ContainsName(reportedTrace, s.failureBody)) return std::nullopt;
  return s.failureContext + "（" + Fixed1(age) + "s 前）";
}

}  // namespace zuvo
