#pragma once
// The pre-release check over the pack's character assets (every data asset under "00字典/",
// the stroke sheets aside): each gap that would break a lesson (a missing animation, strokes
// without fruit rows, an atlas path leading nowhere, a missing word or sentence clip, a file that
// does not load) is one error line in the engine's log and one line on the command's output,
// "<finding> — <file>: <field> <what it holds>", then a summary line. It changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Assets;
}

namespace zuvo {
class DataWordBase;
class DataWordWhiteAndRed;
}  // namespace zuvo

namespace zuvo::tools {

struct ContentCheckOptions {
  std::filesystem::path content;  // the content root
  bool fields = true;             // the assets' fields
  bool audio = true;              // the characters' clips
};

// One character asset of the check, as the app loads it.
struct CheckedWordAsset {
  std::string file;                     // content path with its ending, "00字典/t/天/天.json"
  std::filesystem::path disk;           // the file on disk
  std::u16string name;                  // the asset's name: its character
  std::shared_ptr<DataWordBase> asset;  // null when the file did not load
  std::string loadError;                // the reader's text when it did not
};

class CheckBeforeReleaseVersion {
 public:
  // The assets to check, keyed by content path without ending ("00字典/t/天/天").
  std::map<std::string, CheckedWordAsset> _allWordSODict;
  // A setting none of the checks reads.
  bool IsShallowCheck = true;

  // LoadAllSo, then CheckFieldByWordType.
  void StartCheckSO(engine::Assets& assets);
  // Fills the map with every character asset under "00字典/" of `assets`' content root, each
  // loaded through `assets`; a file that does not load is a finding with the reader's text.
  void LoadAllSo(engine::Assets& assets);
  // The field checks of every asset by its word type (0 and 1 white and red, 2 yellow, 3 brief
  // explanation; other types are passed over).
  void CheckFieldByWordType();
  // The word and sentence clips of every asset, looked for through `assets`' content root by
  // every ending an audio clip is read from. Needs the current engine's facade (the first letter
  // of a character comes from the all-words table).
  void CheckWordAudioClip(engine::Assets& assets);

  // The finding lines so far, in the order found.
  const std::vector<std::string>& Findings() const { return findings_; }
  // "检查完成：N 个字资源，M 处问题".
  std::string Summary() const;

 private:
  void CheckFieldWithRedOrWhiteWord(CheckedWordAsset& entry, const DataWordWhiteAndRed& asset,
                                    int32_t type);
  void CheckYellowWord(CheckedWordAsset& entry);
  void CheckCuJiangWord(CheckedWordAsset& entry);
  // Step 2 of the red, white and yellow checks: stroke placements and fruit layouts agree.
  void CheckStrokesAndFruits(CheckedWordAsset& entry);
  // Step 6: the atlas path names a sheet of stroke sprites.
  void CheckAtlasPath(CheckedWordAsset& entry);
  // "text — file: field".
  void Report(std::u16string_view text, const CheckedWordAsset& entry, std::string_view field);
  // What the file holds at a field path ("SceneAin[1].anim"): its JSON, or "absent".
  std::string Held(const CheckedWordAsset& entry, std::string_view fieldPath);
  // Held, and " not found" after a path whose template did not load.
  std::string HeldTemplate(const CheckedWordAsset& entry, std::string_view fieldPath, bool loaded);
  const nlohmann::json* RawOf(const CheckedWordAsset& entry);

  engine::Assets* assets_ = nullptr;
  std::vector<std::string> findings_;
  std::map<std::string, nlohmann::json> raw_;  // files read again for a finding's field
};

// The command: a fresh engine over `options.content`, the asset map, the chosen checks (fields
// first), every finding on `out`, then the summary. Returns the exit code: 0 nothing found,
// 1 findings, 2 the check could not run (no content folder).
int RunContentCheck(const ContentCheckOptions& options, std::ostream& out);

}  // namespace zuvo::tools
