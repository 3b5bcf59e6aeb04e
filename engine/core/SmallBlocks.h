#pragma once
// Per-thread free lists of small heap blocks by size (16-byte classes up to 512 bytes), for
// what the scene graph makes and frees by the thousand: objects, components and their lists. A
// copied 200-object template makes about a thousand of them; glibc's small-block cache holds
// seven of a size, so the rest went through its slow path on every copy and every destroy.
// Every block is a heap block of its own: a block freed on another thread than it came from
// joins that thread's list, and a thread's lists go back to the heap when it ends. Under the
// sanitizers every block is a plain heap block, so their lifetime checks still see each one.
// Taking and giving back a block of a known size is inline (a few instructions: the size is a
// constant at every `new` and `delete` of a class); the rest is out of line.
#include <cstddef>
#include <new>

namespace engine::blocks {

inline constexpr size_t kGrain = 16;
inline constexpr size_t kClasses = 32;                 // up to 512 bytes
inline constexpr size_t kKeptBytes = size_t(2) << 20;  // a class keeps at most 2 MiB free

// A free block holds the link to the next one, so taking and giving back touch only the block
// and the list head.
struct FreeBlock {
  FreeBlock* next;
};
struct Lists {
  FreeBlock* head[kClasses] = {};
  size_t count[kClasses] = {};
  ~Lists();
};
// This thread's lists once made, null before and after (trivially destructible: readable
// during teardown).
inline thread_local Lists* t_lists = nullptr;

void* AllocateSlow(size_t bytes);
void ReleaseSlow(void* block, size_t bytes) noexcept;

// A block of class c off the list, or null.
inline void* TakeBlock(Lists& lists, size_t c) {
  FreeBlock* b = lists.head[c];
  if (b) {
    lists.head[c] = b->next;
    --lists.count[c];
  }
  return b;
}
// Onto the list, unless the class keeps its most already.
inline bool KeepBlock(Lists& lists, size_t c, void* block) {
  if (lists.count[c] * ((c + 1) * kGrain) >= kKeptBytes) return false;
  auto* b = static_cast<FreeBlock*>(block);
  b->next = lists.head[c];
  lists.head[c] = b;
  ++lists.count[c];
  return true;
}

inline void* Allocate(size_t bytes) {
#ifndef ZUVO_SANITIZED
  const size_t c = (bytes - 1) / kGrain;
  if (bytes != 0 && c < kClasses)
    if (Lists* lists = t_lists)
      if (void* b = TakeBlock(*lists, c)) return b;
#endif
  return AllocateSlow(bytes);
}

inline void Release(void* block, size_t bytes) noexcept {
#ifndef ZUVO_SANITIZED
  const size_t c = (bytes - 1) / kGrain;
  if (block && bytes != 0 && c < kClasses)
    if (Lists* lists = t_lists)
      if (KeepBlock(*lists, c, block)) return;
#endif
  ReleaseSlow(block, bytes);
}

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
