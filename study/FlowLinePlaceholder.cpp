#include "study/FlowLinePlaceholder.h"

#include "study/FlowLinePlaceholderMono.h"
