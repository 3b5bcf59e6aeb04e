/*
 * Listens to the log for a text and tells the frame loop, at a frame's end, that it has appeared.
 * The log callback only sets a flag, and FrameEnded turns it into one timing line.
 */
#include "boot/StartupMark.h"

#include <ctime>

#include "engine/core/Log.h"

namespace zuvo {

namespace {

std::chrono::steady_clock::time_point& MainStart() {
  // Fixed by the first call, so MarkProcessStart has to run before anything else reads it.
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

void StartupMark::MarkProcessStart() {
  MainStart();
}

StartupMark::~StartupMark() {
  // The listener captures this and must not outlive the object.
  if (listener_ >= 0) engine::Log::RemoveListener(listener_);
}

void StartupMark::Watch(std::string text) {
  text_ = std::move(text);
  watching_ = true;
  seen_ = text_.empty();
  if (seen_) return;
  listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
    if (!seen_ && m.text.find(text_) != std::string::npos) seen_ = true;
  });
}

bool StartupMark::FrameEnded(int frame) {
  if (!watching_ || !seen_) return false;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const long long ns = static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
  const double mainMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - MainStart())
          .count();
  char line[160];
  std::snprintf(line, sizeof line, "[App] exit-after-log: frame %d monotonic_ns %lld main_ms %.1f",
                frame, ns, mainMs);
  engine::Log::Info(line);
  // Later frames return false, so the mark is reported once.
  watching_ = false;
  return true;
}

}  // namespace zuvo
