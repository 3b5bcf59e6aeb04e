#pragma once
// The fruit-cutting review family: its components and its entry in the game registry
// ("切水果复习", controller FlowLineCutFruit, swept by the driver before every link).
namespace zuvo {

void RegisterCutFruit();

}  // namespace zuvo
