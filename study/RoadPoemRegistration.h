#pragma once
// Registers the roadside poems' component types and methods by name (the executable calls this
// once at boot; tests that load the poem template do the same).

namespace zuvo {

void RegisterRoadPoems();

}  // namespace zuvo
