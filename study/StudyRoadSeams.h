#pragma once
// The study road and the game families that are not built yet, as the lesson driver and the
// study scene component call them, one set per engine. An empty seam does nothing (a query
// answers its default: not jumping, no dog game) and logs its name once; the part that does the
// work fills it at boot, and tests put recording fakes here.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Hook.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class DataWordBase;

struct StudyRoadSeams {
  // ---- Game hand-overs (FlowLineBlackboard, FlowLineGameWriting, Game_dog)
  engine::Hook<void(std::shared_ptr<DataWordBase> whiteAndRed)> BlackboardWhiteAndRed{
      "StudyRoad.BlackboardWhiteAndRed"};
  engine::Hook<void(engine::GameObject* subtitleAtCanvas)> BlackboardSubtitleCanvas{
      "StudyRoad.BlackboardSubtitleCanvas"};
  // EnumBB_Common: 5 replay, 6 leave.
  engine::Hook<void(int step)> BlackboardOnCall{"StudyRoad.BlackboardOnCall"};
  engine::Hook<void()> WritingCleanStatus{"StudyRoad.WritingCleanStatus"};
  engine::Hook<void()> WritingChangeFruitImage{"StudyRoad.WritingChangeFruitImage"};
  engine::Hook<bool()> GameDogExists{"StudyRoad.GameDogExists"};
  engine::Hook<void()> GameDogUninstall{"StudyRoad.GameDogUninstall"};
};

}  // namespace zuvo
