#pragma once
// `zuvo-tools workbench word|blackboard`: boots as zuvo does (boot/BootRun, the engine's and base
// layers' registrations), then makes its scene in code instead of loading one from content:
//   "字布局工作台": the object "字布局" with NewPulginForWord and its label, the world-space canvas
//     "Canvas2D" at the origin (one unit a pack unit, 100 sheet pixels), "spawningParent", and a
//     ConfigResourcesManager holding the fruit pictures of "SO/Data/消消乐游戏";
//   "黑板工作台": the board "黑板" with PulginForBlackboard and its child "BG", at the origin as
//     the blackboard links put their board;
// both with a camera, the panel (WorkbenchPanel), the hand (WorkbenchHand) and the save step
// (WorkbenchSave: 保存 writes the marked assets, or with --dry-run diffs them; quitting with marks
// left logs "未保存：" + file).
#include <string>

#include "boot/AppOptions.h"

namespace engine {
class GameObject;
class Engine;
}  // namespace engine

namespace zuvo::tools {

struct WorkbenchOptions {
  std::string kind;          // "word" or "blackboard"
  std::u16string character;  // --char: the asset dropped in at the start
  bool walkSet = false;      // --walk given
  std::u16string walk;       // --walk CHARS (empty with walkSet: the built-in list)
  bool dryRun = false;       // --dry-run: 保存 diffs instead of writing
  std::string diffFile;      // --diff FILE: where the dry run's diff goes
};

inline constexpr std::u16string_view kWordWorkbenchScene = u"字布局工作台";
inline constexpr std::u16string_view kBlackboardWorkbenchScene = u"黑板工作台";

// Makes the scene in the current engine (its objects, panel, hand) and drops the character in.
// False (logged) for an unknown kind.
bool BuildWorkbench(engine::Engine& engine, const WorkbenchOptions& options);
// Points the main camera at the world box of every picture under `root` (the last build).
void FrameCameraOn(engine::GameObject* root);

// The whole run: exit code 0, 1 (boot failed, script failed), 2 (bad options).
int RunWorkbench(AppOptions app, const WorkbenchOptions& options);

}  // namespace zuvo::tools
