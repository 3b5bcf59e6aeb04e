#pragma once
// The controller of every link whose game is not built yet: its template carries a
// FlowLinePlaceholderMono, and the sweep uninstalls it like any other link. One link at a time.
#include "study/LinkController.h"

namespace zuvo {

class FlowLinePlaceholderMono;

class FlowLinePlaceholder : public LinkController<FlowLinePlaceholder, FlowLinePlaceholderMono> {};

}  // namespace zuvo
