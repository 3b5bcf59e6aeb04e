#pragma once
// The maths behind the non-linear tween shapes, kept apart from the manager so each can be tested
// on its own: punch and shake waypoints, hops, paths through points, typed text and counters.
// All take a progress that may leave 0..1 (back and elastic eases overshoot) and clamp it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Waypoints from 0 back to 0: out by `punch`, then swinging back and forth, each swing smaller
// (elasticity 0: out and straight back). About `vibrato` swings per second.
std::vector<Vec3> PunchWaypoints(Vec3 punch, float duration, int vibrato, float elasticity);
// Waypoints from 0 back to 0 in directions drawn from engine::Random: each turns away from the
// last by 180 degrees give or take `randomness` (0..180), scaled by `strength` per axis and, with
// fadeOut, shrinking towards the end.
std::vector<Vec3> ShakeWaypoints(Vec3 strength, float duration, int vibrato, float randomness,
                                 bool fadeOut);
// Piecewise-linear walk through evenly spaced waypoints.
Vec3 WaypointAt(const std::vector<Vec3>& points, float t);

// Height factor of `count` hops over the progress: 0 at each landing, 1 at each top.
float HopHeight(float t, int count);

// Cumulative lengths along the points, normalised to end at 1 (all 0 for a path of no length).
std::vector<float> PathLengths(const std::vector<Vec3>& points);
// Point at fraction t of the path's length; curved (Catmull-Rom) or straight between points.
Vec3 PathAt(const std::vector<Vec3>& points, const std::vector<float>& lengths, float t,
            bool curved);

// Length in characters as read on screen: a surrogate pair is one; with rich text a tag "<...>"
// (no line break inside) is none.
size_t VisibleLength(std::u16string_view text, bool richText);
// The text shown at progress t of typing `to` over `from`: the first characters of `to`, then
// what is left of `from` after them, its length moving from from's to to's. With rich text every
// tag of `to` is kept (so markup stays balanced) and tags of `from` are dropped.
std::u16string TypedText(std::u16string_view from, std::u16string_view to, float t, bool richText);
// A number with a fixed count of decimals ("-0" is written "0").
std::u16string CounterText(double value, int decimals);

}  // namespace engine
