#pragma once
// The road controls' component types and their methods by name: the buttons' handlers, the
// character's animation-event receiver, timed removal and check points.
namespace zuvo {

void RegisterRoadControls();

}  // namespace zuvo
