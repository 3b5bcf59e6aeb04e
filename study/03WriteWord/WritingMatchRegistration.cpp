/*
 * Makes the writing match's five component types known to the engine under fixed names, so that
 * templates and scenes can refer to them by those strings.
 */
#include "study/03WriteWord/WritingMatchRegistration.h"

#include "engine/core/ComponentType.h"
#include "study/03WriteWord/CheckIfInBoxArea.h"
#include "study/03WriteWord/GameWritingXXLOnEveryFruitNew.h"
#include "study/03WriteWord/GameWritingXiaoXiaoLeMonoNew.h"
#include "study/03WriteWord/XXLFruitRing_zandor_20260817.h"
#include "study/03WriteWord/XXLReviewControllerMono.h"

namespace zuvo {

void RegisterWritingMatch() {
  engine::ComponentType::Register<GameWritingXiaoXiaoLeMonoNew>("GameWritingXiaoXiaoLeMonoNew");
  engine::ComponentType::Register<GameWritingXXLOnEveryFruitNew>("GameWritingXXLOnEveryFruitNew");
  engine::ComponentType::Register<CheckIfInBoxArea>("CheckIfInBoxArea");
  engine::ComponentType::Register<XXLFruitRing_zandor_20260817>("XXLFruitRing_zandor_20260817");
  engine::ComponentType::Register<XXLReviewControllerMono>("XXLReviewControllerMono");
  // Of the five types, only the review controller has methods registered here as well; the others
  // are registered as components alone.
  XXLReviewControllerMono::RegisterMethods();
}

}  // namespace zuvo
