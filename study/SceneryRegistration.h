#pragma once
// The study road's camera and scenery component types: the camera follower, the smoothed
// follow, the bottom-edge snap, swaying plants, the roadside row, texture scrolling and weather.
namespace zuvo {

void RegisterScenery();

}  // namespace zuvo
