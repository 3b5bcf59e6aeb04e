#pragma once
// State kept per engine by code that may also run with no engine, or while one is going (a
// probe noting a task's failure, say): the current engine's T, else a fresh scratch T that
// nobody reads afterwards.
#include "engine/core/Engine.h"

namespace engine {

template <class T>
T& LocalOrScratch() {
  if (Engine::HasCurrent())
    if (T* state = Engine::Current().LiveLocal<T>()) return *state;
  static T scratch;
  scratch = T{};
  return scratch;
}

}  // namespace engine
