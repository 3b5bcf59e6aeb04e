#pragma once
// The executable's frame statistics (--frame-stats FILE): each frame's engine time, measured
// around Engine::Step as CPU time of the main thread (what the frame costs this process; the
// OpenGL rasteriser's own threads are not in it) and wall time, and at the end the run's median,
// 99th percentile and maximum and the peak resident size. The file is CSV, one frame a line, the
// summary on "#" lines after them:
//   frame,cpu_ms,wall_ms
//   1,0.412,0.455
//   ...
//   # frames 300
//   # cpu_ms p50 0.398 p99 1.20 max 3.11
//   # wall_ms p50 ...
//   # peak_rss_mb 142.3
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace zuvo {

class FrameStats {
 public:
  // False (logged) when the file cannot be written; the run goes on without statistics.
  bool Open(std::string file);
  bool IsOpen() const { return !file_.empty(); }
  void BeginFrame();
  void EndFrame();
  // Writes the file; the summary line is logged too.
  void Finish();

  // The value below which `fraction` of the sorted samples lie (nearest rank); 0 for none.
  static double Percentile(std::vector<double> samples, double fraction);

 private:
  static double ThreadCpuMs();

  std::string file_;
  std::vector<double> cpu_;
  std::vector<double> wall_;
  double cpuStart_ = 0;
  std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace zuvo
