#pragma once
// Colours of card and trigger kinds in the authoring views: the engine's RGBA colour.
#include "engine/core/Math.h"

namespace zuvo::pinyin {

using Color = engine::Color;

}  // namespace zuvo::pinyin
