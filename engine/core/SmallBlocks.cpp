/*
 * Serves what the inline paths can't: a thread's first use, which makes its lists, an empty or
 * full list, and sizes outside the classes, which go to the heap.
 */
#include "engine/core/SmallBlocks.h"

namespace engine::blocks {

namespace {
thread_local bool t_listsGone = false;

Lists* TheLists() {
#ifdef ZUVO_SANITIZED
  return nullptr;
#else
  if (!t_lists && !t_listsGone) [[unlikely]] {
    thread_local Lists lists;
    t_lists = &lists;
  }
  return t_lists;
#endif
}
}  // namespace

Lists::~Lists() {
  for (FreeBlock*& list : head)
    while (FreeBlock* b = list) {
      list = b->next;
      ::operator delete(b);
    }
  t_lists = nullptr;
  // Releases later in the thread's teardown get null from TheLists and go to the heap.
  t_listsGone = true;
}

void* AllocateSlow(size_t bytes) {
  if (bytes == 0 || bytes > kGrain * kClasses) return ::operator new(bytes);
  size_t c = (bytes - 1) / kGrain;
  if (Lists* lists = TheLists())
    if (void* b = TakeBlock(*lists, c)) return b;
  // A whole class size, so any request of the class can reuse it: 20 bytes get 32.
  return ::operator new((c + 1) * kGrain);
}

void ReleaseSlow(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0 || bytes > kGrain * kClasses) {
    ::operator delete(block);
    return;
  }
  size_t c = (bytes - 1) / kGrain;
  if (Lists* lists = TheLists())
    if (KeepBlock(*lists, c, block)) return;
  ::operator delete(block);
}

}  // namespace engine::blocks
