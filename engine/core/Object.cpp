#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
// A free-list allocator for lifelines (and their shared_ptr control blocks). Main thread only, like
// the scene graph itself.
struct Pool {
  std::vector<void*> free;
  ~Pool() = delete;  // lives for the process: lifelines may outlive static teardown
};
Pool& ThePool() {
  static Pool* p = new Pool();
  return *p;
}

template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n == 1 && sizeof(T) <= 64) {
      auto& f = ThePool().free;
      if (!f.empty()) {
        void* p = f.back();
        f.pop_back();
        return static_cast<T*>(p);
      }
      return static_cast<T*>(::operator new(64));
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
    if (n == 1 && sizeof(T) <= 64) {
      ThePool().free.push_back(p);
      return;
    }
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};
}  // namespace

std::shared_ptr<Lifeline> NewLifeline(Object* object) {
  return std::allocate_shared<Lifeline>(PoolAllocator<Lifeline>(), Lifeline{object});
}

}  // namespace engine
