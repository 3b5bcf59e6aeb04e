#pragma once
// The study screen's benchmark world: an engine stepped by hand on the null display over the
// app's content, the study components registered, preferences in memory.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"

namespace zuvobench {

struct StudyWorld {
  StudyWorld();
  ~StudyWorld();
  // Loads a scene now and runs its first frame.
  void Load(std::u16string_view scene);
  void Step(int frames = 1);

  engine::Engine engine;
  engine::Preferences store;
};

}  // namespace zuvobench
