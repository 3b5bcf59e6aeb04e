#include "tools/authoring/PulginForBlackboard.h"
