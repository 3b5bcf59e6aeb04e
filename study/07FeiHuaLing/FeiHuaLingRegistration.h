#pragma once
// The poem-line puzzle's family: its component types and its entry in the game registry
// ("06飞花令", sweep slot "FlowLineGameFeiHuaLing").
namespace zuvo {

void RegisterFeiHuaLing();

}  // namespace zuvo
