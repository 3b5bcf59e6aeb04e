#pragma once
// A row of named toggles with a marker object among them (the reading-type choice of the card
// library, the oracle cards and the read-along page): the toggle called `name` beside `marker`,
// null when the marker has no parent or no toggle of that name stands beside it.
//
// SlideInTipStrip: the screens' tip strip telling what a choice does — its child text set, sized
// (characters x 70 + 25) by 100, placed at (-width, y) and slid to x = 0 over 0.25 s (out-quart)
// 1 s later, its earlier slides killed first. The tween holds the strip by Ref.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

engine::Toggle* ToggleBesideMarker(engine::GameObject* marker, std::u16string_view name);

float TipStripWidth(std::u16string_view text);
void SlideInTipStrip(engine::RectTransform* strip, std::u16string_view text, float y);

}  // namespace zuvo
