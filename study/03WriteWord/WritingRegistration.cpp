/*
 * Registers the writing components, then describes the writing games to the game registry as one
 * family: the template names, how to bring up and remove their shared controller, and the hooks
 * the study screen calls.
 */
#include "study/03WriteWord/WritingRegistration.h"

#include "engine/core/ComponentType.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"
#include "study/03WriteWord/TestSceneForWriting.h"
#include "study/03WriteWord/WritingMatchRegistration.h"
#include "study/GameRegistry.h"

namespace zuvo {

void RegisterWritingGames() {
  GameWritingZhaoZheXieMono::Register();
  GameWritingPinBiHuaMono::Register();
  engine::ComponentType::Register<TestSceneForWriting>("TestSceneForWriting");
  TestSceneForWriting::RegisterMethods();
  engine::ComponentType::Register<GameWritingPinBiHuaScene>("GameWritingPinBiHuaScene");
  RegisterWritingMatch();
  GameFamily family;
  family.templates = {u"照着写", u"消消乐", u"写字消消乐复习", u"拼笔画"};
  // Called for its effect on the shared controller; the returned instance is not used.
  family.controller = [] { FlowLineGameWriting::Instance(); };
  family.sweepSlot = "FlowLineGameWriting";
  family.uninstall = [] { FlowLineGameWriting::Uninstall(); };
  family.handOvers = [](StudyRoadSeams& seams) {
    seams.WritingCleanStatus = [] { FlowLineGameWriting::CleanWritingStatus(); };
    seams.WritingChangeFruitImage = [] {
      // Without a controller, or with one that holds no match, the fruit stays as it is.
      if (!FlowLineGameWriting::HasInstance()) return;
      if (GameWritingXiaoXiaoLeBase* match = FlowLineGameWriting::Instance().xxl.Get())
        match->ChangeFruitImage();
    };
  };
  // The family is moved into the registry, so every field has to be filled in before this.
  GameRegistry::Current().Register(std::move(family));
}

}  // namespace zuvo
