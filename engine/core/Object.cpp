#include "engine/core/Object.h"

#include <atomic>
#include <vector>

namespace engine {

namespace {
// A free list of 64-byte blocks for lifelines (and their shared_ptr control blocks), one per
// thread so no lock is taken: a block freed on another thread than it came from simply joins
// that thread's list. A thread's list is released when the thread ends; lifelines freed after
// that (static teardown) go straight back to the heap.
struct Pool {
  std::vector<void*> free;
  ~Pool();
};
thread_local Pool* t_pool = nullptr;  // trivially destructible: readable during teardown
thread_local bool t_poolGone = false;

Pool::~Pool() {
  for (void* p : free) ::operator delete(p);
  t_pool = nullptr;
  t_poolGone = true;
}

Pool* ThePool() {
#ifdef ZUVO_SANITIZED
  // Every lifeline from the heap: the sanitizers see each one's life.
  return nullptr;
#else
  if (!t_pool && !t_poolGone) {
    thread_local Pool pool;
    t_pool = &pool;
  }
  return t_pool;
#endif
}

template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n == 1 && sizeof(T) <= 64) {
      if (Pool* pool = ThePool(); pool && !pool->free.empty()) {
        void* p = pool->free.back();
        pool->free.pop_back();
        return static_cast<T*>(p);
      }
      return static_cast<T*>(::operator new(64));
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
    if (n == 1 && sizeof(T) <= 64) {
      if (Pool* pool = ThePool(); pool && pool->free.size() < 65536) {
        pool->free.push_back(p);
        return;
      }
    }
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

// Ids are handed out in blocks so a thread touches the shared counter once per 1,024 objects.
std::atomic<uint64_t> g_nextIdBlock{1};
constexpr uint64_t kIdBlock = 1024;
}  // namespace

std::shared_ptr<Lifeline> NewLifeline(Object* object) {
  return std::allocate_shared<Lifeline>(PoolAllocator<Lifeline>(), Lifeline{object});
}

uint64_t NextInstanceId() {
  thread_local uint64_t next = 0, end = 0;
  if (next == end) {
    next = g_nextIdBlock.fetch_add(kIdBlock, std::memory_order_relaxed);
    end = next + kIdBlock;
  }
  return next++;
}

}  // namespace engine
