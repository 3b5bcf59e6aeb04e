#include "engine/render/ui/HorizontalLayoutGroup.h"
