/*
 * Reads process and system memory figures from malloc and the kernel, and turns a fall in
 * available memory into one call to the registered listeners. For finds or makes the engine's
 * monitor and hooks its Tick to the Update phase; Tick limits the rate, Check compares the reading
 * with the setting, and RaiseLowMemory runs the listeners. An installed memory source stands in
 * for the system's figure in both Read and Check.
 */
#include "engine/core/MemoryMonitor.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZUVO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVO_ASAN 1
#endif
#endif
#ifndef ZUVO_ASAN
#define ZUVO_ASAN 0
#endif
#if ZUVO_ASAN
// The sanitizer's allocator counts the heap (g++ ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

namespace {
std::map<Engine*, std::weak_ptr<MemoryMonitor>>& Monitors() {
  static std::map<Engine*, std::weak_ptr<MemoryMonitor>> monitors;
  return monitors;
}
}  // namespace

MemoryMonitor& MemoryMonitor::For(Engine& engine) {
  auto& monitors = Monitors();
  // A monitor whose hook is gone leaves an expired entry, so lock() fails and a new one is made,
  // even if another engine now sits at the same address.
  if (auto it = monitors.find(&engine); it != monitors.end())
    if (auto monitor = it->second.lock()) return *monitor;
  std::erase_if(monitors, [](auto& entry) { return entry.second.expired(); });
  auto monitor = std::make_shared<MemoryMonitor>(engine);
  // The lambda's copy is the lasting owner: the map holds only a weak pointer, so the returned
  // reference is good only while the hook keeps its callback.
  monitor->hook_ = engine.AddHook(Phase::Update, [monitor] { monitor->Tick(); });
  monitors[&engine] = monitor;
  return *monitor;
}

MemoryMonitor& MemoryMonitor::Current() {
  return For(Engine::Current());
}

MemoryMonitor::MemoryMonitor(Engine& engine) : engine_(engine) {}

int64_t MemoryMonitor::HeapBytes() {
#if ZUVO_ASAN
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());  // its own allocator
#else
  struct mallinfo2 info = mallinfo2();
  // Large blocks that malloc maps directly are counted in hblkhd and not in uordblks, so the heap
  // in use is their sum.
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

int64_t MemoryMonitor::ResidentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long size = 0, resident = 0;
  int n = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  // The second number in statm is resident pages: 2,560 pages of 4,096 bytes give 10,485,760
  // bytes.
  return n == 2 ? static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE) : 0;
}

int64_t MemoryMonitor::PeakResidentBytes() {
  // VmHWM is the high-water mark including the pages of this moment; getrusage can lag behind.
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    // Stays -1 unless the line is found and parsed, which sends the reading on to getrusage.
    int64_t kb = -1;
    while (std::fgets(line, sizeof line, f)) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) {
        std::sscanf(line + 6, "%ld", &kb);
        break;
      }
    }
    std::fclose(f);
    if (kb >= 0) return kb * 1024;
  }
  struct rusage usage {};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<int64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

int64_t MemoryMonitor::AvailableSystemBytes() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return 0;
  char line[256];
  int64_t kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "MemAvailable:", 13) == 0) {
      std::sscanf(line + 13, "%ld", &kb);
      break;
    }
  }
  std::fclose(f);
  return kb * 1024;
}

MemoryMonitor::Reading MemoryMonitor::Read() const {
  Reading r;
  r.heapBytes = HeapBytes();
  r.residentBytes = ResidentBytes();
  r.peakResidentBytes = PeakResidentBytes();
  r.availableSystemBytes = available_ ? available_() : AvailableSystemBytes();
  r.assetBytes = static_cast<int64_t>(engine_.Assets().CachedBytes());
  return r;
}

int MemoryMonitor::AddLowMemoryListener(std::function<void()> listener) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void MemoryMonitor::RemoveLowMemoryListener(int id) {
  // Emptied rather than erased; the entry goes at the end of the next RaiseLowMemory. An unknown
  // id changes nothing.
  for (auto& [i, l] : listeners_)
    if (i == id) l = nullptr;
}

void MemoryMonitor::RaiseLowMemory() {
  auto listeners = listeners_;  // a listener may add or remove listeners
  for (auto& [id, listener] : listeners) {
    if (!listener) continue;
    // Caught per listener, so one that throws does not keep the later ones from running.
    try {
      listener();
    } catch (const std::exception& e) {
      Log::Exception(std::string("[MemoryMonitor] low-memory listener threw: ") + e.what(), "");
    } catch (...) {
      Log::Exception("[MemoryMonitor] low-memory listener threw", "");
    }
  }
  std::erase_if(listeners_, [](auto& p) { return !p.second; });
}

void MemoryMonitor::SetAvailableMemorySource(std::function<int64_t()> source) {
  available_ = std::move(source);
}

void MemoryMonitor::Check() {
  const int64_t thresholdMb = Settings::Current().GetInt("low_memory_mb", 0);
  if (thresholdMb <= 0) return;
  const int64_t available = available_ ? available_() : AvailableSystemBytes();
  if (available <= 0) return;  // unknown
  // With a setting of 200 the limit is 209,715,200 bytes: a reading of 150 MB warns, a following
  // 180 MB is silent, and 200 MB or more arms it again.
  if (available < thresholdMb * 1024 * 1024) {
    if (!armed_) return;
    // Cleared before the listeners run, so a listener that calls Check() does not raise the
    // warning again.
    armed_ = false;
    Log::Warning("[MemoryMonitor] low memory: " + std::to_string(available / (1024 * 1024)) +
                 " MB available");
    RaiseLowMemory();
  } else {
    armed_ = true;
  }
}

void MemoryMonitor::Tick() {
  const double now = engine_.Time().UnscaledTimeSeconds();
  if (now < nextCheck_) return;
  // Counted from now, not from the last due time, so a long frame leads to one check and not
  // several.
  nextCheck_ = now + kCheckSeconds;
  Check();
}

}  // namespace engine
