#pragma once
// Per-thread free lists of small heap blocks by size (16-byte classes up to 512 bytes), for
// what the scene graph makes and frees by the thousand: objects, components and their lists. A
// copied 200-object template makes about a thousand of them; glibc's small-block cache holds
// seven of a size, so the rest went through its slow path on every copy and every destroy.
// Every block is a heap block of its own: a block freed on another thread than it came from
// joins that thread's list, and a thread's lists go back to the heap when it ends. Under the
// sanitizers every block is a plain heap block, so their lifetime checks still see each one.
#include <cstddef>
#include <new>

namespace engine::blocks {

void* Allocate(size_t bytes);
void Release(void* block, size_t bytes) noexcept;

// For containers of the scene graph.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

}  // namespace engine::blocks
