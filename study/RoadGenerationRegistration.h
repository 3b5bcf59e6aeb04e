#pragma once
// The road generation's component types and their methods by name: the effect pool, the
// ground, the recycler and the road spawner.
namespace zuvo {

void RegisterRoadGeneration();

}  // namespace zuvo
