#pragma once
// Memory readings for diagnostics and frame statistics, and the low-memory warning.
//
// Readings (any thread): the heap in use (malloc's count of bytes handed out), the process's
// resident size and its peak, the system's available memory, and the bytes the engine's asset
// cache holds.
//
// Low memory: the platform's warning, raised to listeners on the main thread. On the desktop the
// monitor checks once a second of unscaled time whether available system memory has fallen below
// the "low_memory_mb" setting (empty: never) and raises it once per fall; RaiseLowMemory raises it
// at once (the platform's own warning, and tests). Tests can also replace the reading of
// available memory (SetAvailableMemorySource).
//
// One monitor per engine, made on first use and owned through its frame hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class MemoryMonitor {
 public:
  struct Reading {
    int64_t heapBytes = 0;
    int64_t residentBytes = 0;
    int64_t peakResidentBytes = 0;
    int64_t availableSystemBytes = 0;
    int64_t assetBytes = 0;
  };

  static MemoryMonitor& For(Engine& engine);
  static MemoryMonitor& Current();
  explicit MemoryMonitor(Engine& engine);

  Reading Read() const;
  static int64_t HeapBytes();
  static int64_t ResidentBytes();
  static int64_t PeakResidentBytes();
  // MemAvailable of /proc/meminfo; 0 when unknown.
  static int64_t AvailableSystemBytes();

  // Returns an id for RemoveLowMemoryListener.
  int AddLowMemoryListener(std::function<void()> listener);
  void RemoveLowMemoryListener(int id);
  void RaiseLowMemory();
  // Null restores the system's reading.
  void SetAvailableMemorySource(std::function<int64_t()> source);
  // The check the frame hook makes once a second (tests call it directly).
  void Check();
  static constexpr double kCheckSeconds = 1.0;

 private:
  void Tick();

  Engine& engine_;
  std::function<int64_t()> available_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextId_ = 1;
  bool armed_ = true;  // raised again only after memory came back above the threshold
  double nextCheck_ = 0;
  int hook_ = 0;
};

}  // namespace engine
