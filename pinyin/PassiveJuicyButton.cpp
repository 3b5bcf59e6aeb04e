#include "pinyin/PassiveJuicyButton.h"
