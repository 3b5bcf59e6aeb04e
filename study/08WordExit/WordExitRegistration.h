#pragma once
// The word exit's component type and its family in the game registry ("字退场").
namespace zuvo {

void RegisterWordExit();

}  // namespace zuvo
