#pragma once

namespace zuvo {

// Registers the caterpillar's components and its family ("04毛毛虫", sweep slot
// "FlowLineGameWorm").
void RegisterWorm();

}  // namespace zuvo
