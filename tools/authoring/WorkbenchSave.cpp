/*
 * Turns marked character assets into patched JSON text and writes it, or logs a diff. Mark
 * collects assets; SaveAll then reads each file from disk, has PatchedText merge the asset's
 * present values into the parsed object, and compares the result with the old text before it
 * touches the file. The merge helpers pair each value with the old entry at the same key or index,
 * so keys they do not know survive. Configure must run before SaveAll, since file paths are built
 * on the root it stores.
 */
#include "tools/authoring/WorkbenchSave.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "tools/authoring/PackWriter.h"
#include "tools/authoring/UnifiedDiff.h"

namespace zuvo::tools {

namespace {

using Json = nlohmann::ordered_json;

// The keys of a character record in the order the record lists them (new keys go there).
const std::vector<std::string>& WorkbenchRecordOrder() {
  // The position in this list decides where SetKey inserts a missing key, so reordering it moves
  // keys in files that gain them; keys already present stay where they are.
  static const std::vector<std::string> order = {"type",
                                                 "wordType",
                                                 "congras",
                                                 "WordGroup",
                                                 "GOSOForStroke",
                                                 "ConfigStrokeTran",
                                                 "ConfigFruitTran",
                                                 "StrokeMedians",
                                                 "PathOfWhiteStrokeAtlas",
                                                 "PropAnim",
                                                 "WordAni",
                                                 "wordAniEndPos",
                                                 "WordAnim",
                                                 "SceneAin",
                                                 "popAniEndPos",
                                                 "blackBoardBGPos",
                                                 "BlackboardBG",
                                                 "isAni",
                                                 "aniSeq",
                                                 "isNight",
                                                 "propAniBeginPos"};
  return order;
}

// Widening to double before rounding drops float noise: 0.1f is about 0.1000000015 as a double and
// comes out as 0.1. A tiny negative such as -0.0004 rounds to -0, which the second line turns into
// plain 0.
double ThreeDecimals(float v) {
  double r = std::round(double(v) * 1000.0) / 1000.0;
  return r == 0 ? 0.0 : r;  // no -0
}

Json VectorJson(std::initializer_list<float> values) {
  Json a = Json::array();
  for (float v : values) a.push_back(ThreeDecimals(v));
  return a;
}

// Compares exactly, before rounding. An x of 0.0001 therefore still counts as a rotation, and
// TranJson writes it even though that component rounds to 0.
bool IsNoRotation(const engine::Vec4& q) {
  const bool identity = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
  const bool allZero = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
  return identity || allZero;
}

// Tells SetKey whether a placement is worth adding to a file that lacks it. A scale of zero is not
// the default; each axis must be exactly 1.
bool IsDefaultTran(const ConfigTran& t) {
  return t.LocalPosition.x == 0 && t.LocalPosition.y == 0 && t.LocalPosition.z == 0 &&
         IsNoRotation(t.LocalRotation) && t.LocalScale.x == 1 && t.LocalScale.y == 1 &&
         t.LocalScale.z == 1;
}

// A placement over the entry it replaces: position always; rotation unless none; scale unless it
// is one and the entry did not spell it out. Other keys of the entry stay.
Json TranJson(const ConfigTran& t, const Json* old) {
  Json out = (old && old->is_object()) ? *old : Json::object();
  Json fresh = Json::object();
  fresh["LocalPosition"] = VectorJson({t.LocalPosition.x, t.LocalPosition.y, t.LocalPosition.z});
  if (!IsNoRotation(t.LocalRotation))
    fresh["LocalRotation"] =
        VectorJson({t.LocalRotation.x, t.LocalRotation.y, t.LocalRotation.z, t.LocalRotation.w});
  const bool unitScale = t.LocalScale.x == 1 && t.LocalScale.y == 1 && t.LocalScale.z == 1;
  // A scale set back from 2 to 1 is written as ones when the entry has the key; leaving it out of
  // `fresh` would lose the key, because the loop below skips the old value.
  if (!unitScale || out.contains("LocalScale"))
    fresh["LocalScale"] = VectorJson({t.LocalScale.x, t.LocalScale.y, t.LocalScale.z});
  // The three keys in their record order, the entry's others after them.
  Json merged = Json::object();
  for (const char* key : {"LocalPosition", "LocalRotation", "LocalScale"})
    if (fresh.contains(key)) merged[key] = fresh[key];
  // The three placement keys are skipped here, so an old LocalRotation disappears once the
  // rotation is none instead of lingering with its former value.
  for (auto it = out.begin(); it != out.end(); ++it)
    if (it.key() != "LocalPosition" && it.key() != "LocalRotation" && it.key() != "LocalScale")
      merged[it.key()] = it.value();
  return merged;
}

// The pointer looks into `file` and is good just until that object is changed: an ordered object
// keeps its entries in a vector, and adding a key can move them.
const Json* At(const Json& file, const std::string& key) {
  auto it = file.find(key);
  return it == file.end() ? nullptr : &*it;
}

// Null covers a missing array, a value of another type and an index past the end, so a third
// placement over an old list of two is built from nothing.
const Json* Element(const Json* array, size_t i) {
  if (!array || !array->is_array() || i >= array->size()) return nullptr;
  return &(*array)[i];
}

// A row without placements stays without the key if the old row had none, but an old list that was
// emptied is written as []. That keeps untouched rows out of the diff.
Json FruitRowJson(const ConfigFruit& row, const Json* old) {
  Json out = (old && old->is_object()) ? *old : Json::object();
  const Json* oldList = old && old->is_object() ? At(*old, "fruitConfigTrans") : nullptr;
  if (row.fruitConfigTrans.empty() && !oldList) {
    out.erase("fruitConfigTrans");
    return out;
  }
  Json list = Json::array();
  for (size_t i = 0; i < row.fruitConfigTrans.size(); ++i)
    list.push_back(TranJson(row.fruitConfigTrans[i], Element(oldList, i)));
  out["fruitConfigTrans"] = std::move(list);
  return out;
}

// Sets `key` in the file: in place when it is there; else, when `isDefault` is false, inserted
// before the first key the record lists after it.
void SetKey(Json& file, const std::string& key, Json value, bool isDefault) {
  // An existing key is overwritten even with a default value; otherwise a list the tools emptied
  // would keep its old entries in the file.
  if (file.contains(key)) {
    file[key] = std::move(value);
    return;
  }
  if (isDefault) return;
  const auto& order = WorkbenchRecordOrder();
  auto self = std::find(order.begin(), order.end(), key);
  Json rebuilt = Json::object();
  bool placed = false;
  for (auto it = file.begin(); it != file.end(); ++it) {
    if (!placed && self != order.end()) {
      auto pos = std::find(order.begin(), order.end(), it.key());
      // With the keys type and StrokeMedians in the file, a new ConfigFruitTran lands before
      // StrokeMedians, the first key listed after it. Keys unknown to the list are copied without
      // deciding the place.
      if (pos != order.end() && pos > self) {
        rebuilt[key] = value;
        placed = true;
      }
    }
    rebuilt[it.key()] = it.value();
  }
  // Reached unplaced when no later key exists or `key` is not in the list; it then goes last.
  if (!placed) rebuilt[key] = std::move(value);
  file = std::move(rebuilt);
}

// Entries pair up by index, so extra keys of an old entry stay with its position in the list, and
// old entries beyond the new length are dropped.
Json TranListJson(const std::vector<ConfigTran>& list, const Json* old) {
  Json out = Json::array();
  for (size_t i = 0; i < list.size(); ++i) out.push_back(TranJson(list[i], Element(old, i)));
  return out;
}

}  // namespace

WorkbenchSave& WorkbenchSave::Current() {
  return engine::Engine::Current().Local<WorkbenchSave>();
}

void WorkbenchSave::Configure(std::filesystem::path contentRoot, bool dryRun,
                              std::filesystem::path diffFile) {
  root_ = std::move(contentRoot);
  dryRun_ = dryRun;
  diffFile_ = std::move(diffFile);
  if (!diffFile_.empty()) std::ofstream(diffFile_, std::ios::binary | std::ios::trunc);
}

void WorkbenchSave::InstallHook() {
  // The lambda captures nothing and looks up Current() at each call, so the mark goes to the
  // engine current at that moment rather than to this object.
  HZuvo::seams().SaveAsset = [](const std::shared_ptr<engine::Asset>& asset) {
    WorkbenchSave::Current().Mark(asset);
  };
}

void WorkbenchSave::Mark(const std::shared_ptr<engine::Asset>& asset) {
  // The cast gives null both for a null asset and for another kind, which is why the warning
  // checks `asset` before asking for its path.
  auto word = std::dynamic_pointer_cast<DataWordBase>(asset);
  if (!word) {
    engine::Log::Warning("[Workbench] 只保存字资源：" + (asset ? asset->Path() : std::string()));
    return;
  }
  // Duplicates are found by object identity, not by path. The shared pointer keeps the asset alive
  // until the marks are cleared, and its values are read at save time, so edits made after the
  // mark are saved too.
  for (const auto& m : marked_)
    if (m == word) return;
  marked_.push_back(std::move(word));
}

std::filesystem::path WorkbenchSave::FileOf(const engine::Asset& asset) const {
  return root_ / (asset.Path() + ".json");
}

std::vector<std::string> WorkbenchSave::MarkedFiles() const {
  std::vector<std::string> files;
  for (const auto& m : marked_) files.push_back(m->Path() + ".json");
  return files;
}

std::string WorkbenchSave::PatchedText(const std::string& oldText, const DataWordBase& asset,
                                       std::string& error) {
  // With exceptions turned off, bad JSON comes back as a discarded value, so malformed text ends
  // in `error` and an empty result instead of a throw.
  Json file = Json::parse(oldText, nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    error = "不是JSON对象";
    return {};
  }
  // Old entries are looked up in this copy because SetKey may rebuild `file`, which would leave
  // pointers into it dangling.
  const Json before = file;
  SetKey(file, "WordGroup", engine::ToUtf8(asset.WordGroup), asset.WordGroup.empty());
  {
    Json slots = Json::array();
    bool any = false;
    // One slot is written per reference, even when its path is empty, so the slot index is kept; a
    // list of empty references still counts as non-default.
    for (const auto& ref : asset.GOSOForStroke) {
      slots.push_back(ref.Path());
      any = true;
    }
    SetKey(file, "GOSOForStroke", std::move(slots), !any);
  }
  SetKey(file, "ConfigStrokeTran",
         TranListJson(asset.ConfigStrokeTran, At(before, "ConfigStrokeTran")),
         asset.ConfigStrokeTran.empty());
  {
    const Json* old = At(before, "ConfigFruitTran");
    Json rows = Json::array();
    for (size_t i = 0; i < asset.ConfigFruitTran.size(); ++i)
      rows.push_back(FruitRowJson(asset.ConfigFruitTran[i], Element(old, i)));
    SetKey(file, "ConfigFruitTran", std::move(rows), asset.ConfigFruitTran.empty());
  }
  if (const auto* board = dynamic_cast<const DataWordWhiteAndRed*>(&asset)) {
    SetKey(file, "popAniEndPos", TranJson(board->popAniEndPos, At(before, "popAniEndPos")),
           IsDefaultTran(board->popAniEndPos));
    SetKey(file, "wordAniEndPos", TranJson(board->wordAniEndPos, At(before, "wordAniEndPos")),
           IsDefaultTran(board->wordAniEndPos));
    {
      const Json* old = At(before, "WordAnim");
      Json parts = Json::array();
      for (size_t i = 0; i < board->WordAnim.size(); ++i) {
        const Json* oldPart = Element(old, i);
        Json part = (oldPart && oldPart->is_object()) ? *oldPart : Json::object();
        Json names = Json::array();
        for (const auto& n : board->WordAnim[i].Name) names.push_back(engine::ToUtf8(n));
        part["Name"] = std::move(names);
        const Json* oldPos =
            oldPart && oldPart->is_object() ? At(*oldPart, "wordAniBeginPos") : nullptr;
        part["wordAniBeginPos"] = TranJson(board->WordAnim[i].wordAniBeginPos, oldPos);
        parts.push_back(std::move(part));
      }
      SetKey(file, "WordAnim", std::move(parts), board->WordAnim.empty());
    }
    // Scene animations: the placements of the entries the file holds (the template stays).
    if (const Json* old = At(before, "SceneAin"); old && old->is_array()) {
      Json scenes = *old;
      // Stops at the shorter of the two lists, so surplus scenes in the file stay as they are and
      // surplus ones in the asset are not added.
      for (size_t i = 0; i < scenes.size() && i < board->SceneAin.size(); ++i) {
        if (!scenes[i].is_object()) continue;
        // The right side is evaluated first, so the pointer from At is used up before operator[]
        // can add the key and move the entries.
        scenes[i]["sceneAniBeginPos"] =
            TranJson(board->SceneAin[i].sceneAniBeginPos, At(scenes[i], "sceneAniBeginPos"));
        scenes[i]["sceneAniEndPos"] =
            TranJson(board->SceneAin[i].sceneAniEndPos, At(scenes[i], "sceneAniEndPos"));
      }
      file["SceneAin"] = std::move(scenes);
    }
    SetKey(file, "blackBoardBGPos", TranJson(board->blackBoardBGPos, At(before, "blackBoardBGPos")),
           IsDefaultTran(board->blackBoardBGPos));
  }
  // The whole object is serialised again, so a file laid out differently from PackJson's form
  // counts as changed even if no value moved.
  return PackJson(file);
}

int WorkbenchSave::SaveAll() {
  int changed = 0;
  for (const auto& asset : marked_) {
    const std::filesystem::path file = FileOf(*asset);
    const std::string name = asset->Path() + ".json";
    std::string oldText, error;
    if (!engine::ReadFileBytes(file, oldText, error)) {
      engine::Log::Error("[Workbench] 读不到 " + name + "：" + error);
      continue;
    }
    const std::string newText = PatchedText(oldText, *asset, error);
    // Empty text is the failure signal of PatchedText; stopping here keeps an unparsable file from
    // being overwritten.
    if (newText.empty()) {
      engine::Log::Error("[Workbench] " + name + " " + error + "，未写入");
      continue;
    }
    if (newText == oldText) {
      engine::Log::Info("[Workbench] 无变化：" + name);
      continue;
    }
    // Counted before the dry-run branch, so a dry run returns the number of files that differ
    // although it writes none of them.
    ++changed;
    if (dryRun_) {
      const std::string diff = UnifiedDiff(oldText, newText, name);
      engine::Log::Info("[Workbench] 差异：" + name + "\n" + diff);
      // Appending lets the diffs of several files, and of later saves in the same run, gather in
      // the file that Configure emptied.
      if (!diffFile_.empty()) std::ofstream(diffFile_, std::ios::binary | std::ios::app) << diff;
      continue;
    }
    if (!WritePackFile(file, newText, error)) {
      engine::Log::Error("[Workbench] " + name + " 写入失败：" + error);
      continue;
    }
    engine::Log::Info("[Workbench] 已写入 " + name);
  }
  marked_.clear();
  return changed;
}

void WorkbenchSave::ReportUnsaved() const {
  for (const auto& m : marked_) engine::Log::Warning("[Workbench] 未保存：" + m->Path() + ".json");
}

}  // namespace zuvo::tools
