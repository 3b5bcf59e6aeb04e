// The pre-release content check: its cases over small content folders written by the test (the
// records loaded as the app loads them), and the command over the pack and over a copy of it
// with planted faults.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tools/authoring/ContentCheck.h"

namespace fs = std::filesystem;
using zuvo::tools::CheckBeforeReleaseVersion;

namespace {

// Exercises CheckBeforeReleaseVersion both in process and through the zuvo-tools executable. The
// parameterized test writes the shared files, then the case's own records and clips, loads them,
// runs the chosen checks and compares findings, error log, dictionary size and summary with the
// case. The command tests run the tool through a shell and compare its exit code and standard
// output lines. Every test works in a folder of its own, named after the case and the process id,
// so the record counts in the summaries are exact.
fs::path ContentCheckFreshFolder(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("zuvo-content-check-" + name + "-" + std::to_string(::getpid()));
  // Process ids are reused, so an interrupted run may have left a folder of this name; its old
  // records would be counted with the new ones.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Creates the parent folders first because an ofstream does not. An existing file is replaced,
// which is how the planted faults overwrite the pack's records, and the temporary stream closes at
// the end of its statement, so the next step reads a complete file.
void ContentCheckWrite(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Cases are initialised by position, so a new member in the middle would shift the values of every
// row. `fields` and `audio` choose which of the two checks run after loading.
struct ContentCheckCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> assets;  // content path (with .json), text
  std::vector<std::string> clips;                           // content paths with their ending
  bool fields = true;
  bool audio = false;
  // Compared in order: load failures come before field findings, so in AFileThatDoesNotLoad 地
  // stands last although its folder d sorts before s and t. An entry ending in ": " is matched by
  // its beginning only.
  std::vector<std::string> expected;
};

// Every case's folder holds the all-words table of its characters, one template and the stroke
// sheets of 天, 地, 八 and 四.
void ContentCheckCommonFiles(const fs::path& root) {
  // These shared files must not count as word records: NoAssets has only them and expects a
  // summary of 0 records.
  ContentCheckWrite(root / "跨场景的资源/Table文件多合一.json",
                    R"({"type": "DataConfig", "allWordsDict": [["天", {"pinYin": "tiān"}],
                        ["地", {"pinYin": "dì"}], ["八", {"pinYin": "bā"}],
                        ["四", {"pinYin": "sì"}]]})");
  // The one template that resolves: "黑板画/t" is found, while "黑板画/无" in the scene animation case is
  // not.
  ContentCheckWrite(root / "黑板画/t.prefab.json", R"({"name": "t"})");
  for (const char* path : {"00字典/t/天/天", "00字典/d/地/地", "00字典/b/八/八", "00字典/s/四/四"})
    ContentCheckWrite(root / (std::string(path) + "白笔画.sheet.json"), "{}");
}

// Only the array lengths matter, so the rows are empty objects: (2, 1) gives "ConfigStrokeTran":
// [{}, {}], "ConfigFruitTran": [{}]. Zero gives an empty array, not an absent field. The text has
// no outer braces and no trailing comma; the caller adds them.
std::string ContentCheckStrokes(int strokes, int fruits) {
  std::string s = R"("ConfigStrokeTran": [)";
  for (int i = 0; i < strokes; ++i) s += i ? ", {}" : "{}";
  s += R"(], "ConfigFruitTran": [)";
  for (int i = 0; i < fruits; ++i) s += i ? ", {}" : "{}";
  return s + "]";
}

// A record that passes every field check, with its type and word type and `more` fields.
std::string ContentCheckAsset(const std::string& type, int wordType, const std::string& atlas,
                              const std::string& more = "", int strokes = 2) {
  // One count serves both arrays, so a record made here cannot have unequal strokes and fruits;
  // cases that need that spell out their JSON.
  std::string s = R"({"type": ")" + type + R"(", "wordType": )" + std::to_string(wordType) +
                  ", " + ContentCheckStrokes(strokes, strokes) +
                  R"(, "PathOfWhiteStrokeAtlas": ")" + atlas + "\"";
  // The comma goes in only with `more`, since a trailing comma would make the JSON invalid. `more`
  // must be whole "key": value pairs without braces.
  if (!more.empty()) s += ", " + more;
  return s + "}";
}

// Each path is relative to the content root and appears again word for word in the expected
// findings.
const std::string kContentCheckTian = "00字典/t/天/天.json";
const std::string kContentCheckDi = "00字典/d/地/地.json";
const std::string kContentCheckBa = "00字典/b/八/八.json";
const std::string kContentCheckSi = "00字典/s/四/四.json";

// In these rows wordType 0 is a white record, 1 red, 2 a DataWordYellow and 3 a DataWordCuJiang; 4
// is passed over, so its record without strokes or atlas gives no finding. White needs a word
// animation and a prop, red needs a prop but must have no word animation. For audio, type 2 needs
// both the 词 and the 句 clip, type 3 only 词.
std::vector<ContentCheckCase> ContentCheckCases() {
  // An atlas is named without its ending: this one resolves to the 天白笔画.sheet.json that
  // ContentCheckCommonFiles writes.
  const std::string tianAtlas = "00字典/t/天/天白笔画";
  const std::string diAtlas = "00字典/d/地/地白笔画";
  return {
      {"NoAssets", {}, {}, true, true, {}},
      {"RedWithWordAnimationEightStrokesSevenFruitsNoProp",
       {{kContentCheckDi, R"({"type": "DataWordWhiteAndRed", "wordType": 1, "WordAni": "黑板画/t", )" +
                              ContentCheckStrokes(8, 7) + R"(, "PathOfWhiteStrokeAtlas": ")" +
                              diAtlas + "\"}"}},
       {},
       true,
       false,
       {"字类型不匹配：地 是红字，但有字动画 — 00字典/d/地/地.json: WordAni \"黑板画/t\"",
        "缺少：地 笔画数量和水果笔画不同 — 00字典/d/地/地.json: ConfigStrokeTran 8, ConfigFruitTran 7",
        "字类型不匹配：地 道具动画为空 — 00字典/d/地/地.json: PropAnim absent"}},
      {"WhiteWithTwoSceneAnimationsWithoutTemplates",
       {{kContentCheckTian,
         ContentCheckAsset("DataWordWhiteAndRed", 0, tianAtlas,
                           R"("WordAni": "黑板画/t", "PropAnim": "黑板画/t",
                              "SceneAin": [{"anim": ""}, {"anim": "黑板画/无"}])")}},
       {},
       true,
       false,
       {"字类型不匹配：天 场景动画为空 — 00字典/t/天/天.json: SceneAin[0].anim \"\"",
        "字类型不匹配：天 场景动画为空 — 00字典/t/天/天.json: SceneAin[1].anim \"黑板画/无\" not "
        "found"}},
      {"StrokesWithoutFruitRowsAndNoStrokes",
       {{kContentCheckSi, R"({"type": "DataWordYellow", "wordType": 2, )" +
                              ContentCheckStrokes(3, 0) +
                              R"(, "PathOfWhiteStrokeAtlas": "00字典/s/四/四白笔画"})"},
        {kContentCheckBa, ContentCheckAsset("DataWordCuJiang", 3, "00字典/b/八/八白笔画", "", 0)}},
       {},
       true,
       false,
       {"缺少：四 笔画数量和水果笔画不同 — 00字典/s/四/四.json: ConfigStrokeTran 3, ConfigFruitTran 0"}},
      {"BriefExplanationWithTheWordClipOnly",
       {{kContentCheckBa, ContentCheckAsset("DataWordCuJiang", 3, "00字典/b/八/八白笔画")}},
       {"00字典/b/八/八词.ogg"},
       true,
       true,
       {}},
      {"YellowWithTheWordClipOnly",
       {{kContentCheckSi, ContentCheckAsset("DataWordYellow", 2, "00字典/s/四/四白笔画")}},
       {"00字典/s/四/四词.ogg"},
       true,
       true,
       {"缺少：四的句或词音频不存在 — 00字典/s/四/四.json: no clip 00字典/s/四/四句"}},
      {"ClipsByEveryAudioEnding",
       {{kContentCheckSi, ContentCheckAsset("DataWordYellow", 2, "00字典/s/四/四白笔画")},
        {kContentCheckBa, ContentCheckAsset("DataWordCuJiang", 3, "00字典/b/八/八白笔画")}},
       {"00字典/s/四/四词.wav", "00字典/s/四/四句.mp3"},
       false,
       true,
       {"粗讲字缺少：八的词音频不存在 — 00字典/b/八/八.json: no clip 00字典/b/八/八词"}},
      {"WordTypeFourIsPassedOver",
       {{kContentCheckTian, R"({"type": "DataWordBase", "wordType": 4})"}},
       {},
       true,
       false,
       {}},
      // A white or red type on another kind of record is one finding; the assets after it are
      // still checked.
      {"WhiteTypeOnAnotherKindOfRecord",
       {{kContentCheckDi, ContentCheckAsset("DataWordYellow", 0, diAtlas)},
        {kContentCheckTian, ContentCheckAsset("DataWordWhiteAndRed", 0, tianAtlas,
                                              R"("PropAnim": "黑板画/t")")}},
       {},
       true,
       false,
       {"字类型不匹配：地 wordType 0 不是白红字资源 — 00字典/d/地/地.json: type DataWordYellow",
        "字类型不匹配：天 字动画为空 — 00字典/t/天/天.json: WordAni absent"}},
      // An atlas path that is absent, empty or names no sheet draws no stroke.
      {"AtlasPathAbsentEmptyOrNamingNoSheet",
       {{kContentCheckBa, R"({"type": "DataWordCuJiang", "wordType": 3})"},
        {kContentCheckDi, ContentCheckAsset("DataWordYellow", 2, "")},
        {kContentCheckSi, ContentCheckAsset("DataWordYellow", 2, "00字典/s/四/无")}},
       {},
       true,
       false,
       {"缺少：八 所在图集为空 — 00字典/b/八/八.json: PathOfWhiteStrokeAtlas absent",
        "缺少：地 所在图集为空 — 00字典/d/地/地.json: PathOfWhiteStrokeAtlas \"\"",
        "缺少：四 所在图集为空 — 00字典/s/四/四.json: PathOfWhiteStrokeAtlas \"00字典/s/四/无\" "
        "names no sheet"}},
      // A file that does not load is a finding with the reader's text; the others go on.
      {"AFileThatDoesNotLoad",
       {{kContentCheckBa, R"({"type": "DataWordCuJiang", "wordType": "3"})"},
        {kContentCheckSi, "{"},
        {kContentCheckTian, R"({"type": "DataConfig"})"},
        {kContentCheckDi, ContentCheckAsset("DataWordYellow", 2, "")}},
       {},
       true,
       false,
       {"读取失败：八 — 00字典/b/八/八.json: field wordType: expected an integer",
        "读取失败：四 — 00字典/s/四/四.json: ",
        "读取失败：天 — 00字典/t/天/天.json: field type: a DataConfig is not the kind asked for",
        "缺少：地 所在图集为空 — 00字典/d/地/地.json: PathOfWhiteStrokeAtlas \"\""}},
  };
}

class ContentCheckTest : public ::testing::TestWithParam<ContentCheckCase> {
 protected:
  // Findings are logged as errors, so the expected ones would otherwise fill the test output.
  void SetUp() override { engine::Log::SetEchoToStdout(false); }
  // Runs after a failed assertion too, so a failing case leaves no folder behind.
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(ContentCheckTest, FindsWhatWouldBreakALesson) {
  const ContentCheckCase& c = GetParam();
  root_ = ContentCheckFreshFolder(c.name);
  ContentCheckCommonFiles(root_);
  for (const auto& [path, text] : c.assets) ContentCheckWrite(root_ / path, text);
  // An empty file is enough: the audio check is expected to look for a clip by name, under .ogg,
  // .wav or .mp3, not to decode it.
  for (const auto& clip : c.clips) ContentCheckWrite(root_ / clip, "");

  std::vector<std::string> logged;
  // Added before LoadAllSo because a record that fails to load is already a finding and must be
  // logged as one.
  const int listener = engine::Log::AddListener([&logged](const engine::LogMessage& m) {
    // Keeps only errors shaped like a finding, with the dash and a dictionary path, so other
    // engine errors do not upset the count.
    if (m.type == engine::LogType::Error && m.text.find(" — 00字典/") != std::string::npos)
      logged.push_back(m.text);
  });
  engine::Engine engine;
  engine.Assets().SetRoot(root_);
  CheckBeforeReleaseVersion check;
  // Must come before the checks, which work on the records loaded here.
  check.LoadAllSo(engine.Assets());
  if (c.fields) check.CheckFieldByWordType();
  if (c.audio) check.CheckWordAudioClip(engine.Assets());
  // The listener holds a reference to the local `logged`, so it has to go before this function
  // returns.
  engine::Log::RemoveListener(listener);

  // A copy, so that an entry can be cut to its expected beginning: the finding for 四, whose file
  // is just "{", is reduced to the part up to "四.json: " and then compares equal. The loop stops
  // at the shorter list; a difference in length is left for the comparison below.
  std::vector<std::string> found = check.Findings();
  // The malformed file's text is the JSON parser's: only its beginning is ours to fix.
  for (size_t i = 0; i < found.size() && i < c.expected.size(); ++i)
    if (c.expected[i].ends_with(": ") && found[i].starts_with(c.expected[i]))
      found[i] = c.expected[i];
  EXPECT_EQ(found, c.expected);
  EXPECT_EQ(logged.size(), c.expected.size());  // each finding is one error line of the log
  // A record that fails to load still has its entry: AFileThatDoesNotLoad expects 4 entries
  // although 3 of its files are refused.
  EXPECT_EQ(check._allWordSODict.size(), c.assets.size());
  EXPECT_EQ(check.Summary(), "检查完成：" + std::to_string(c.assets.size()) + " 个字资源，" +
                                 std::to_string(c.expected.size()) + " 处问题");
}

// GoogleTest accepts only unique names of letters, digits and underscores here; the same name
// becomes part of the scratch folder's path.
INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckTest, ::testing::ValuesIn(ContentCheckCases()),
                         [](const auto& info) { return info.param.name; });

// ---- the command ----

struct ContentCheckRun {
  // Stays apart from the tool's own codes 0, 1 and 2, so a tool ended by a signal cannot pass for
  // any of them.
  int code = -1;
  std::vector<std::string> lines;
};

// `scratch` must already exist, because the shell opens the output file before it starts the tool.
// Each run overwrites that file, so its lines are read into memory before returning. Standard
// error is dropped and never reaches `lines`.
ContentCheckRun ContentCheckRunTool(const fs::path& content, const std::string& flags,
                                    const fs::path& scratch) {
  const fs::path out = scratch / "check-out.txt";
  const std::string command = std::string("\"") + ZUVO_TOOLS_EXE + "\" check " + flags +
                              " --content \"" + content.string() + "\" >\"" + out.string() +
                              "\" 2>/dev/null";
  const int status = std::system(command.c_str());
  ContentCheckRun run;
  // std::system gives a wait status, not the exit code: a tool that exits with 1 typically arrives
  // as 256.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) run.lines.push_back(line);
  return run;
}

// A missing or malformed file makes parse throw, which GoogleTest reports as a failure of the
// running test.
nlohmann::json ContentCheckReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

void ContentCheckWriteJson(const fs::path& file, const nlohmann::json& json) {
  ContentCheckWrite(file, json.dump(1, ' ', false) + "\n");
}

// Without flags both checks run. The count of 61 is pinned here and in the three summaries of the
// next test, so adding a word record to the pack means changing all four.
TEST(ContentCheckCommand, ThePackHasNoFinding) {
  const fs::path scratch = ContentCheckFreshFolder("pack");
  const ContentCheckRun run = ContentCheckRunTool(ZUVO_CONTENT_DIR, "", scratch);
  fs::remove_all(scratch);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.lines, std::vector<std::string>{"检查完成：61 个字资源，0 处问题"});
}

TEST(ContentCheckCommand, PlantedFaultsAreEachOneLineWithFileAndField) {
  const fs::path scratch = ContentCheckFreshFolder("planted");
  const fs::path content = scratch / "content";
  fs::copy(ZUVO_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path dict = content / "00字典";
  // Only the 词 clip goes; the 句 clip stays, so the audio finding names one missing clip.
  fs::remove(dict / "t/天/天词.ogg");
  nlohmann::json di = ContentCheckReadJson(dict / "d/地/地.json");
  // Leaves 5 fruit rows against 6 strokes, the numbers in the expected line. The array must not be
  // empty, or size() - 1 would wrap around.
  di["ConfigFruitTran"].erase(di["ConfigFruitTran"].size() - 1);
  ContentCheckWriteJson(dict / "d/地/地.json", di);
  nlohmann::json ren = ContentCheckReadJson(dict / "r/人/人.json");
  ren["PathOfWhiteStrokeAtlas"] = "00字典/r/人/无";
  ContentCheckWriteJson(dict / "r/人/人.json", ren);
  nlohmann::json ri = ContentCheckReadJson(dict / "r/日/日.json");
  ri.erase("WordAni");
  ContentCheckWriteJson(dict / "r/日/日.json", ri);
  // 口 as a yellow record of its base fields, its word type still white.
  const nlohmann::json kou = ContentCheckReadJson(dict / "k/口/口.json");
  // wordType 0 asks for a white or red record, which this type is not.
  nlohmann::json yellow = {{"type", "DataWordYellow"}, {"wordType", 0}};
  // Carrying over strokes and atlas keeps the mismatch the only finding for 口. `kou` is const, and
  // operator[] on a const json must not be given an absent key, hence the contains test.
  for (const char* field : {"congras", "WordGroup", "GOSOForStroke", "ConfigStrokeTran",
                            "ConfigFruitTran", "StrokeMedians", "PathOfWhiteStrokeAtlas"})
    if (kou.contains(field)) yellow[field] = kou[field];
  ContentCheckWriteJson(dict / "k/口/口.json", yellow);

  const ContentCheckRun run = ContentCheckRunTool(content, "", scratch);
  const ContentCheckRun fieldsOnly = ContentCheckRunTool(content, "--fields", scratch);
  const ContentCheckRun audioOnly = ContentCheckRunTool(content, "--audio", scratch);
  fs::remove_all(scratch);

  // Findings follow the order of the paths, not of the planting: d, k, then r, where 人 (U+4EBA)
  // sorts before 日 (U+65E5).
  const std::vector<std::string> fieldLines = {
      "缺少：地 笔画数量和水果笔画不同 — 00字典/d/地/地.json: ConfigStrokeTran 6, ConfigFruitTran 5",
      "字类型不匹配：口 wordType 0 不是白红字资源 — 00字典/k/口/口.json: type DataWordYellow",
      "缺少：人 所在图集为空 — 00字典/r/人/人.json: PathOfWhiteStrokeAtlas \"00字典/r/人/无\" names "
      "no sheet",
      "字类型不匹配：日 字动画为空 — 00字典/r/日/日.json: WordAni absent"};
  const std::string audioLine =
      "缺少：天的句或词音频不存在 — 00字典/t/天/天.json: no clip 00字典/t/天/天词";
  // The audio finding follows all field findings: 4 + 1 = 5 in the summary.
  std::vector<std::string> all = fieldLines;
  all.push_back(audioLine);
  all.push_back("检查完成：61 个字资源，5 处问题");
  // Exit code 1 means that the check ran and found something, also when a flag limits it to one
  // kind.
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.lines, all);

  std::vector<std::string> fields = fieldLines;
  fields.push_back("检查完成：61 个字资源，4 处问题");
  EXPECT_EQ(fieldsOnly.code, 1);
  EXPECT_EQ(fieldsOnly.lines, fields);
  EXPECT_EQ(audioOnly.code, 1);
  EXPECT_EQ(audioOnly.lines,
            (std::vector<std::string>{audioLine, "检查完成：61 个字资源，1 处问题"}));
}

TEST(ContentCheckCommand, NoContentFolderIsRefused) {
  const fs::path scratch = ContentCheckFreshFolder("none");
  // The folder is never created. Code 2 keeps a check that could not run apart from one with
  // findings.
  const ContentCheckRun run = ContentCheckRunTool(scratch / "nothing-here", "", scratch);
  fs::remove_all(scratch);
  EXPECT_EQ(run.code, 2);
}

}  // namespace
