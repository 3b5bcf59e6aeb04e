#pragma once
// The word-building family: its component type and methods, and its place in the game registry
// ("03组词", the sweep slot "FlowLineGameZuCi").
namespace zuvo {

void RegisterZuCi();

}  // namespace zuvo
