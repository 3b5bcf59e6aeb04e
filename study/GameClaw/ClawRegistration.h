#pragma once

namespace zuvo {

// The claw machine's component types (no lesson link plays it: its scene carries it).
void RegisterClawGame();

}  // namespace zuvo
