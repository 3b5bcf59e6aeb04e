#include "engine/core/SmallBlocks.h"

#include <vector>

namespace engine::blocks {

namespace {
constexpr size_t kGrain = 16;
constexpr size_t kClasses = 32;                 // up to 512 bytes
constexpr size_t kKeptBytes = size_t(2) << 20;  // a class keeps at most 2 MiB free

struct Lists {
  std::vector<void*> free[kClasses];
  ~Lists();
};
thread_local Lists* t_lists = nullptr;  // trivially destructible: readable during teardown
thread_local bool t_listsGone = false;

Lists::~Lists() {
  for (auto& list : free)
    for (void* p : list) ::operator delete(p);
  t_lists = nullptr;
  t_listsGone = true;
}

Lists* TheLists() {
#ifdef ZUVO_SANITIZED
  return nullptr;
#else
  if (!t_lists && !t_listsGone) {
    thread_local Lists lists;
    t_lists = &lists;
  }
  return t_lists;
#endif
}
}  // namespace

void* Allocate(size_t bytes) {
  if (bytes == 0 || bytes > kGrain * kClasses) return ::operator new(bytes);
  size_t c = (bytes - 1) / kGrain;
  if (Lists* lists = TheLists()) {
    auto& list = lists->free[c];
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      return p;
    }
  }
  return ::operator new((c + 1) * kGrain);
}

void Release(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0 || bytes > kGrain * kClasses) {
    ::operator delete(block);
    return;
  }
  size_t c = (bytes - 1) / kGrain;
  if (Lists* lists = TheLists()) {
    auto& list = lists->free[c];
    if (list.size() < kKeptBytes / ((c + 1) * kGrain)) {
      try {
        list.push_back(block);
        return;
      } catch (...) {  // no memory for the list: the block goes back to the heap
      }
    }
  }
  ::operator delete(block);
}

}  // namespace engine::blocks
