#pragma once
// The bubble-shooter family: its components and its entry in the game registry (the
// after-lesson "泡泡龙" and the daily "泡泡龙-开场复习"; no controller, no sweep slot: the game
// destroys its own object, and the driver's sweep may remove it at any time).
namespace zuvo {

void RegisterBubbleShooter();

}  // namespace zuvo
