/*
 * Walks the dictionary folder, loads each character's data file and collects one line per problem
 * in its fields or clips. LoadAllSo must run first, as the field and audio checks loop over the
 * map it fills; they skip entries with a null asset, whose failed load is already a finding. Each
 * finding goes to findings_ and to the engine's log at once. To quote what a file holds, the
 * checks read its raw JSON again on demand and keep it in raw_. RunContentCheck sets up the
 * engine, runs the chosen steps and turns the result into an exit code.
 */
#include "tools/authoring/ContentCheck.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/anim/Animator.h"
#include "engine/tween/TweenAnimation.h"

namespace zuvo::tools {

namespace fs = std::filesystem;

namespace {

// Must match the start of the loader's error text: LoadAllSo uses it both to pick out the failure
// line and to cut the prefix off.
constexpr std::string_view kContentCheckAssetsFailed = "[Assets] cannot load ";
// Set while a finding goes to the log, so the command's echo of other log lines skips it.
thread_local bool contentCheckReporting = false;

// Side files of pictures, not character assets.
bool ContentCheckIsPictureSideFile(std::string_view fileName) {
  return fileName.ends_with(".sheet.json") || fileName.ends_with(".sprite.json");
}

// The flag works because listeners run inside Log::Error, on the calling thread; it has to be down
// again before any other line is logged.
void ContentCheckLogFinding(const std::string& line) {
  contentCheckReporting = true;
  engine::Log::Error(line);
  contentCheckReporting = false;
}

std::string ContentCheckCount(std::string_view field, size_t n) {
  return std::string(field) + " " + std::to_string(n);
}

}  // namespace

// ---- loading ----

void CheckBeforeReleaseVersion::StartCheckSO(engine::Assets& assets) {
  LoadAllSo(assets);
  CheckFieldByWordType();
}

void CheckBeforeReleaseVersion::LoadAllSo(engine::Assets& assets) {
  // CheckAtlasPath reads this pointer later, so the assets must outlive the checks.
  assets_ = &assets;
  // Only the map starts afresh; findings from earlier calls stay and are counted in Summary.
  _allWordSODict.clear();
  const std::string folder = engine::ToUtf8(AllConst::Path_00Dictionary);
  const fs::path root = assets.Root() / fs::path(folder);
  std::error_code ec;
  // A content root without the dictionary folder leaves the map empty and adds no finding.
  if (!fs::is_directory(root, ec)) return;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string fileName = it->path().filename().string();
    // Tested on the full name, since the extension of a side file such as 天.sheet.json is also
    // just .json.
    if (!fileName.ends_with(".json") || ContentCheckIsPictureSideFile(fileName)) continue;
    // Builds the content path with forward slashes on every platform: t/天/天.json below the root
    // becomes 00字典/t/天/天.json. Without its ending, that is the map key and the path given to the
    // loader.
    const std::string file = folder + "/" + fs::relative(it->path(), root, ec).generic_string();
    const std::string path = file.substr(0, file.size() - std::string_view(".json").size());
    CheckedWordAsset entry;
    entry.file = file;
    entry.disk = it->path();
    _allWordSODict.emplace(path, std::move(entry));
  }
  // Loading waits for the end of the walk, so findings come in key order and not in the order the
  // disk lists its files.
  for (auto& [path, entry] : _allWordSODict) {
    // The reader's own text of a failed load, as the loader logs it after the file.
    std::string failure;
    // Captures the local failure by reference, so it must be removed within the same turn of the
    // loop. Only the first matching line is kept.
    const int listener = engine::Log::AddListener([&failure](const engine::LogMessage& m) {
      if (failure.empty() && m.type == engine::LogType::Error &&
          m.text.starts_with(kContentCheckAssetsFailed))
        failure = m.text;
    });
    entry.asset = assets.Load<DataWordBase>(std::string_view(path));
    engine::Log::RemoveListener(listener);
    if (entry.asset) {
      entry.name = entry.asset->Name();
      continue;
    }
    // With no asset to ask, the name comes from the last part of the path: 00字典/t/天/天 gives 天.
    entry.name = engine::ToUtf16(fs::path(path).filename().string());
    const std::string disk = entry.disk.string() + ": ";
    // Cuts the logged line down to the reason. That is the text after the disk path if the path
    // occurs in it, else the text after the fixed prefix, else "no asset" if nothing matching was
    // logged.
    if (size_t at = failure.find(disk); at != std::string::npos)
      entry.loadError = failure.substr(at + disk.size());
    else if (!failure.empty())
      entry.loadError = failure.substr(kContentCheckAssetsFailed.size());
    else
      entry.loadError = "no asset";
    findings_.push_back("读取失败：" + engine::ToUtf8(entry.name) + " — " + entry.file + ": " +
                        entry.loadError);
    ContentCheckLogFinding(findings_.back());
  }
}

// ---- fields ----

void CheckBeforeReleaseVersion::CheckFieldByWordType() {
  for (auto& [path, entry] : _allWordSODict) {
    if (!entry.asset) continue;
    const int32_t type = entry.asset->wordType;
    switch (type) {
      case 0:
      case 1: {
        // Another kind of record with a white or red type is one finding; the check goes on.
        auto whiteAndRed = std::dynamic_pointer_cast<DataWordWhiteAndRed>(entry.asset);
        if (!whiteAndRed) {
          Report(u"字类型不匹配：" + entry.name + u" wordType " + engine::ToUtf16(std::to_string(type)) +
                     u" 不是白红字资源",
                 entry, "type " + std::string(entry.asset->TypeName()));
          // Inside the switch, continue acts on the for loop, so the remaining checks, which need
          // the cast record, are passed over for this asset.
          continue;
        }
        CheckFieldWithRedOrWhiteWord(entry, *whiteAndRed, type);
        break;
      }
      case 2:
        CheckYellowWord(entry);
        break;
      case 3:
        CheckCuJiangWord(entry);
        break;
      default:
        break;
    }
  }
}

// Type 0 must have a WordAni and type 1 must not; everything after that is the same for both. No
// gap ends the method early, so one asset can give several findings.
void CheckBeforeReleaseVersion::CheckFieldWithRedOrWhiteWord(CheckedWordAsset& entry,
                                                             const DataWordWhiteAndRed& asset,
                                                             int32_t type) {
  const std::u16string& n = entry.name;
  if (type == 0 && !asset.WordAni)
    Report(u"字类型不匹配：" + n + u" 字动画为空", entry, "WordAni " + HeldTemplate(entry, "WordAni", false));
  if (type == 1 && asset.WordAni)
    Report(u"字类型不匹配：" + n + u" 是红字，但有字动画", entry,
           "WordAni " + Held(entry, "WordAni"));
  CheckStrokesAndFruits(entry);
  if (!asset.PropAnim)
    Report(u"字类型不匹配：" + n + u" 道具动画为空", entry, "PropAnim " + HeldTemplate(entry, "PropAnim", false));
  // The background step has nothing to find: a file without BlackboardBG holds an empty list,
  // which passes.
  for (size_t i = 0; i < asset.SceneAin.size(); ++i) {
    if (asset.SceneAin[i].anim) continue;
    // The index is part of the field path, so a gap in the second scene reads SceneAin[1].anim and
    // Held can quote that very entry.
    const std::string field = "SceneAin[" + std::to_string(i) + "].anim";
    Report(u"字类型不匹配：" + n + u" 场景动画为空", entry, field + " " + HeldTemplate(entry, field, false));
  }
  CheckAtlasPath(entry);
}

// No animation is asked of type 2. Both checks read only fields of the base record, so no cast is
// needed.
void CheckBeforeReleaseVersion::CheckYellowWord(CheckedWordAsset& entry) {
  CheckStrokesAndFruits(entry);
  CheckAtlasPath(entry);
}

void CheckBeforeReleaseVersion::CheckCuJiangWord(CheckedWordAsset& entry) {
  CheckAtlasPath(entry);
}

void CheckBeforeReleaseVersion::CheckStrokesAndFruits(CheckedWordAsset& entry) {
  const size_t strokes = entry.asset->ConfigStrokeTran.size();
  const size_t fruits = entry.asset->ConfigFruitTran.size();
  // Equal counts are not enough, they must also be above zero: 5 and 5 pass, while 5 and 4 or 0
  // and 0 are findings.
  if (strokes != 0 && fruits != 0 && strokes == fruits) return;
  Report(u"缺少：" + entry.name + u" 笔画数量和水果笔画不同", entry,
         ContentCheckCount("ConfigStrokeTran", strokes) + ", " +
             ContentCheckCount("ConfigFruitTran", fruits));
}

void CheckBeforeReleaseVersion::CheckAtlasPath(CheckedWordAsset& entry) {
  // An empty path draws no stroke, and neither does one that names no sheet.
  const std::string path = engine::ToUtf8(entry.asset->PathOfWhiteStrokeAtlas);
  // IsSafePath stands before Exists, so a path it refuses is never looked up. The path also counts
  // as a gap while assets_ is unset.
  if (!path.empty() && assets_ && engine::Assets::IsSafePath(path) &&
      assets_->Exists(path, engine::AssetTraits<engine::SpriteSheet>::Extensions()))
    return;
  std::string held = Held(entry, "PathOfWhiteStrokeAtlas");
  // The message is the same for both causes; this ending tells a path that leads nowhere from an
  // empty one.
  if (!path.empty()) held += " names no sheet";
  Report(u"缺少：" + entry.name + u" 所在图集为空", entry, "PathOfWhiteStrokeAtlas " + held);
}

// ---- audio ----

void CheckBeforeReleaseVersion::CheckWordAudioClip(engine::Assets& assets) {
  assets_ = &assets;
  const std::vector<std::string> endings = engine::AssetTraits<engine::AudioClip>::Extensions();
  for (auto& [path, entry] : _allWordSODict) {
    if (!entry.asset) continue;
    const std::u16string& n = entry.name;
    const std::u16string letter = HZuvo::Me().GetFirstLetterOfWord(n);
    // Returns an empty string when the clip exists, otherwise the path that was tried. For 天 under
    // the letter t and the kind 词, the parts joined are the dictionary folder, t, 天 and 天词.
    const auto missing = [&](std::u16string_view kind) -> std::string {
      const std::string clip = engine::ToUtf8(
          HZuvo::ArrangePath(AllConst::Path_00Dictionary, letter, n, n + std::u16string(kind)));
      return assets.Exists(clip, endings) ? std::string() : clip;
    };
    const std::string word = missing(u"词");
    // Type 3 needs only the word clip, so it leaves before the sentence clip is looked for.
    if (entry.asset->wordType == 3) {
      if (!word.empty()) Report(u"粗讲字缺少：" + n + u"的词音频不存在", entry, "no clip " + word);
      continue;
    }
    const std::string sentence = missing(u"句");
    if (sentence.empty() && word.empty()) continue;
    std::string field = "no clip ";
    // One finding covers both clips: it names the one that is missing or, if both are, the
    // sentence path and then the word path.
    field += sentence.empty() ? word : word.empty() ? sentence : sentence + ", " + word;
    Report(u"缺少：" + n + u"的句或词音频不存在", entry, field);
  }
}

// ---- lines ----

std::string CheckBeforeReleaseVersion::Summary() const {
  // The first number is every file found, those that failed to load included.
  return "检查完成：" + std::to_string(_allWordSODict.size()) + " 个字资源，" +
         std::to_string(findings_.size()) + " 处问题";
}

void CheckBeforeReleaseVersion::Report(std::u16string_view text, const CheckedWordAsset& entry,
                                       std::string_view field) {
  findings_.push_back(engine::ToUtf8(text) + " — " + entry.file + ": " + std::string(field));
  ContentCheckLogFinding(findings_.back());
}

// Reads each file at most once. A failed read is stored as JSON null, so it is not tried again and
// the caller gets a null pointer. Adding to a std::map does not move its elements, so a returned
// pointer stays valid as more files are read.
const nlohmann::json* CheckBeforeReleaseVersion::RawOf(const CheckedWordAsset& entry) {
  auto it = raw_.find(entry.file);
  if (it == raw_.end()) {
    nlohmann::json json;
    std::string error;
    if (!engine::ReadJsonFile(entry.disk, json, error)) json = nullptr;
    it = raw_.emplace(entry.file, std::move(json)).first;
  }
  return it->second.is_object() ? &it->second : nullptr;
}

std::string CheckBeforeReleaseVersion::Held(const CheckedWordAsset& entry,
                                            std::string_view fieldPath) {
  const nlohmann::json* at = RawOf(entry);
  // Walks "Name", "Name[i]" and "Name[i].Inner".
  std::string_view rest = fieldPath;
  // For SceneAin[1].anim the first turn takes the key SceneAin and then element 1, and the second
  // takes the key anim. The first step that is not found sets the pointer to null, which ends the
  // loop and gives "absent".
  while (at && !rest.empty()) {
    // The cut leaves the [ or . at the front of the rest, where the tests below look for it.
    const size_t cut = rest.find_first_of(".[");
    const std::string key(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut);
    if (!key.empty()) {
      auto found = at->is_object() ? at->find(key) : at->end();
      at = at->is_object() && found != at->end() ? &*found : nullptr;
    }
    if (rest.starts_with("[")) {
      const size_t close = rest.find(']');
      // stoul throws on text that is not a number; the callers build the index with
      // std::to_string.
      const size_t index = std::stoul(std::string(rest.substr(1, close - 1)));
      at = at && at->is_array() && index < at->size() ? &(*at)[index] : nullptr;
      rest = rest.substr(close + 1);
    }
    if (rest.starts_with(".")) rest.remove_prefix(1);
  }
  if (!at) return "absent";
  // Indent -1 keeps the value on one line, false leaves Chinese text unescaped, and the replace
  // handler puts a substitute for broken UTF-8 where dump would otherwise throw.
  return at->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CheckBeforeReleaseVersion::HeldTemplate(const CheckedWordAsset& entry,
                                                    std::string_view fieldPath, bool loaded) {
  // A JSON string is dumped with its quotes, so an empty one is two characters long and does not
  // count as a named template. It is shown as it stands, like null or "absent".
  const std::string held = Held(entry, fieldPath);
  // A template the file names that did not load.
  if (!loaded && held.size() > 2 && held.front() == '"') return held + " not found";
  return held;
}

// ---- the command ----

int RunContentCheck(const ContentCheckOptions& options, std::ostream& out) {
  std::error_code ec;
  // Comes before any change to the log, so this early return has nothing to undo.
  if (!fs::is_directory(options.content, ec)) {
    out << "没有内容目录：" << options.content.string() << "\n";
    return 2;
  }
  // The loader's own lines (a missing picture, an unknown component) go to the error stream;
  // the findings are the command's output. The echo to stdout stays off: the command owns the
  // process.
  engine::Log::SetEchoToStdout(false);
  // Findings are left out because they are printed to the output below; plain log lines are
  // dropped as well.
  const int echo = engine::Log::AddListener([](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Log || contentCheckReporting) return;
    std::cerr << m.text << "\n";
  });
  int code = 0;
  {
    // The block ends the engine before the echo listener is removed, so warnings and errors logged
    // during its teardown still reach the error stream. The check is declared after the engine and
    // so is destroyed before it.
    engine::Engine engine;
    engine.Assets().SetRoot(options.content);
    // Templates are read with the engine's component types, as the app reads them.
    engine::RegisterRenderTypes();
    engine::Animator::Register();
    engine::TweenAnimation::Register();
    CheckBeforeReleaseVersion check;
    if (options.fields)
      check.StartCheckSO(engine.Assets());
    else
      check.LoadAllSo(engine.Assets());
    // Both branches above fill the map, so the clips can be checked with the field checks off.
    if (options.audio) check.CheckWordAudioClip(engine.Assets());
    for (const std::string& line : check.Findings()) out << line << "\n";
    out << check.Summary() << "\n";
    code = check.Findings().empty() ? 0 : 1;
  }
  engine::Log::RemoveListener(echo);
  return code;
}

}  // namespace zuvo::tools
