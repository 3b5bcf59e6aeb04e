#pragma once
// The whack-a-mole family: its components and its entry in the game registry (the template
// "打地鼠"; no controller, no sweep slot: the sweep's removal of the last link ends it).
namespace zuvo {

void RegisterWhackAMole();

}  // namespace zuvo
