#include "engine/render/ui/Mask.h"
