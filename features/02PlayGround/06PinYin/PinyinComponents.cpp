/*
 * Hands registration on to the page class, which does the actual work.
 */
#include "features/02PlayGround/06PinYin/PinyinComponents.h"

#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"

namespace zuvo::PinyinComponents {

void Register() { FlowLinePlaygroundPinyinMono::Register(); }

}  // namespace zuvo::PinyinComponents
