#pragma once
// A row of named toggles with a marker object among them (the reading-type choice of the card
// library and the oracle cards): the toggle called `name` beside `marker`, null when the marker
// has no parent or no toggle of that name stands beside it.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

engine::Toggle* ToggleBesideMarker(engine::GameObject* marker, std::u16string_view name);

}  // namespace zuvo
