/*
 * Collects one CPU and one wall-clock duration per frame in memory and turns them into a CSV
 * report when the run ends. Open must succeed first, then BeginFrame and EndFrame go in pairs on
 * one thread, and Finish writes everything at once, so no file work falls between frames.
 */
#include "boot/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryMonitor.h"

namespace zuvo {

bool FrameStats::Open(std::string file) {
  // The probe creates or empties the file now, so an unwritable path shows up before the run and
  // not after it.
  std::ofstream probe(file, std::ios::trunc);
  if (!probe) {
    engine::Log::Error("[FrameStats] cannot write " + file + "; no frame statistics this run");
    return false;
  }
  file_ = std::move(file);
  // Room for 4096 frames up front keeps vector growth out of those frames.
  cpu_.reserve(4096);
  wall_.reserve(4096);
  return true;
}

double FrameStats::ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void FrameStats::BeginFrame() {
  cpuStart_ = ThreadCpuMs();
  wallStart_ = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame() {
  cpu_.push_back(ThreadCpuMs() - cpuStart_);
  wall_.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_)
          .count());
}

double FrameStats::Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  // The samples came by value, so sorting leaves the caller's frame order alone. With five
  // samples, 0.5 gives ceil(2.5) = 3 and index 2; the clamp keeps a rank of 0 from wrapping below
  // the first element.
  std::sort(samples.begin(), samples.end());
  size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void FrameStats::Finish() {
  if (file_.empty()) return;
  std::ostringstream out;
  char line[160];
  out << "frame,cpu_ms,wall_ms\n";
  for (size_t i = 0; i < cpu_.size(); ++i) {
    std::snprintf(line, sizeof line, "%zu,%.3f,%.3f\n", i + 1, cpu_[i], wall_[i]);
    out << line;
  }
  auto summary = [&](const char* name, const std::vector<double>& v) {
    double max = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    std::snprintf(line, sizeof line, "%s p50 %.3f p99 %.3f max %.3f", name, Percentile(v, 0.5),
                  Percentile(v, 0.99), max);
    // Returned as a copy, since the next call overwrites the shared buffer.
    return std::string(line);
  };
  const std::string cpu = summary("cpu_ms", cpu_);
  const std::string wall = summary("wall_ms", wall_);
  std::snprintf(line, sizeof line, "peak_rss_mb %.1f",
                engine::MemoryMonitor::PeakResidentBytes() / (1024.0 * 1024.0));
  const std::string rss = line;
  out << "# frames " << cpu_.size() << "\n# " << cpu << "\n# " << wall << "\n# " << rss << "\n";
  std::string error;
  if (!engine::WriteFileAtomically(file_, out.str(), error))
    engine::Log::Error("[FrameStats] " + error);
  engine::Log::Info("[FrameStats] " + std::to_string(cpu_.size()) + " frames; " + cpu + "; " + rss +
                    " (" + file_ + ")");
  // An empty name marks the statistics closed, so a second Finish returns at once.
  file_.clear();
}

}  // namespace zuvo
