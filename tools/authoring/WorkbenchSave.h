#pragma once
// The workbenches' save step. An apply of a tool, or the facade's save hook
// (HZuvoExtension::Zuvo_Save, which this fills), marks a character asset as changed; 保存 writes
// every marked file with the pack writer, patching only the fields the tools set — GOSOForStroke,
// ConfigStrokeTran, ConfigFruitTran, WordGroup, and on a blackboard asset popAniEndPos,
// wordAniEndPos, WordAnim, the placements of SceneAin and blackBoardBGPos — and leaving every
// other key as it stands. A key the file lacks is added where the record lists it (only when it
// holds more than its default). Numbers get three decimals; a placement's identity rotation and
// an all-zero one are left out, as is a scale of one the entry did not already spell out. With a
// dry run the unified diff of each file is logged and appended to the diff file instead. Kept
// per engine.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

namespace zuvo {
class DataWordBase;
}

namespace zuvo::tools {

class WorkbenchSave {
 public:
  static WorkbenchSave& Current();

  // Where the content lives, and a dry run's diff file (empty: the diff is only logged). The
  // diff file is started empty here.
  void Configure(std::filesystem::path contentRoot, bool dryRun, std::filesystem::path diffFile);
  // Fills the facade's save hook with Mark.
  void InstallHook();

  // Marks a character asset as changed (other kinds are logged and left).
  void Mark(const std::shared_ptr<engine::Asset>& asset);
  bool HasUnsaved() const { return !marked_.empty(); }
  std::vector<std::string> MarkedFiles() const;

  // Writes (or with a dry run diffs) every marked file and clears the marks. Returns the number
  // of files that changed.
  int SaveAll();
  // Quit: "未保存：" + file for each marked file; nothing is written.
  void ReportUnsaved() const;

  // The file's text with the tools' fields of `asset` patched in; empty with `error` when the
  // old text is no JSON object.
  static std::string PatchedText(const std::string& oldText, const DataWordBase& asset,
                                 std::string& error);

 private:
  std::filesystem::path FileOf(const engine::Asset& asset) const;

  std::filesystem::path root_;
  bool dryRun_ = false;
  std::filesystem::path diffFile_;
  std::vector<std::shared_ptr<DataWordBase>> marked_;
};

}  // namespace zuvo::tools
