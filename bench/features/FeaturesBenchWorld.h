#pragma once
// The set-up every features bench starts from: the base bench world with the features'
// components registered after the bench's own `types`.
#include <functional>

#include "bench/BaseBenchWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "features/FeaturesComponents.h"

namespace zuvobench {

inline void StartFeaturesWorld(engine::Engine& engine, engine::Preferences& store, int width,
                               int height, const std::function<void()>& types = {}) {
  StartBaseWorld(engine, store, width, height, [&types] {
    if (types) types();
    zuvo::FeaturesComponents::Register();
  });
}

inline void StopFeaturesWorld() {
  StopBaseWorld();
}

}  // namespace zuvobench
