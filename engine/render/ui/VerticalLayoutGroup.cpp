#include "engine/render/ui/VerticalLayoutGroup.h"
