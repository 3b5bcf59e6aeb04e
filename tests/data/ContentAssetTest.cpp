// Content records read strictly from JSON: defaults, kinds, dictionaries in stored order, and the
// files that must fail (naming file and field).
#include "data/ContentAsset.h"

#include "data/ClipItem.h"
#include "data/DataAllLevels.h"
#include "data/DataAllLinks.h"
#include "data/DataClips.h"
#include "data/DataConfig.h"
#include "data/DataDayScript.h"
#include "data/DataIdiom.h"
#include "data/DataPoetryLinesPos.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/DataWordYellow.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/ContentFixture.h"
#include "data/Level.h"

using namespace zuvo;

namespace {

// Tests write small content files, load them back through the asset system, and read the logged
// messages where a load should complain.
class ContentAssetTest : public zuvotest::ContentTest {
 protected:
  // Paths are given without the .json ending. A file that is refused comes back as null, so
  // callers assert the pointer before using it.
  template <class T>
  std::shared_ptr<T> Load(const char* path) {
    return engine.Assets().Load<T>(path);
  }
};

// The reader leaves a field that the file omits at these values, so changing one changes each
// record that relies on it.
TEST_F(ContentAssetTest, NewRecordsHaveTheirDefaults) {
  DataWordWhiteAndRed word;
  EXPECT_TRUE(word.isAni);
  EXPECT_FLOAT_EQ(word.propAniBeginPos, 0.016f);
  EXPECT_TRUE(word.WordAnim.empty() && word.SceneAin.empty() && word.BlackboardBG.empty());
  EXPECT_EQ(word.wordType, 0);
  EXPECT_EQ(Level{}.type, LevelType::feature);
  EXPECT_EQ(DataIdiom::AllConfigData{}.effectsLastingTime, -1);
  EXPECT_EQ(DataDayScript{}.threePoints.size(), 3u);
  ConfigTran t;
  // Scale 1 and a rotation with w = 1 leave an object as it is; with zeros, a transform that omits
  // its scale would shrink to nothing.
  EXPECT_EQ(t.LocalScale.x, 1);
  EXPECT_EQ(t.LocalRotation.w, 1);
}

TEST_F(ContentAssetTest, FieldsReadByKindAndLeftOutFieldsKeepTheirDefaults) {
  // The stroke gives position and rotation but no scale, and the fruit gives only a scale, so
  // defaults are tested inside nested list entries as well as on the record.
  Write("00字典/d/地/地.json", R"({
    "type": "DataWordWhiteAndRed", "wordType": 1, "isNight": true, "aniSeq": 12.5,
    "ConfigStrokeTran": [{"LocalPosition": [1, 2, 3], "LocalRotation": [0, 0, 0.7, 0.7]}],
    "ConfigFruitTran": [{"fruitConfigTrans": [{"LocalScale": [2, 2, 1]}]}],
    "PathOfWhiteStrokeAtlas": "00字典/d/地/地白笔画"})");
  auto word = Load<DataWordWhiteAndRed>("00字典/d/地/地");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->wordType, 1);
  EXPECT_TRUE(word->isNight);
  EXPECT_TRUE(word->isAni) << "left out: the default";
  EXPECT_FLOAT_EQ(word->aniSeq, 12.5f);
  ASSERT_EQ(word->ConfigStrokeTran.size(), 1u);
  EXPECT_EQ(word->ConfigStrokeTran[0].LocalPosition.z, 3);
  EXPECT_FLOAT_EQ(word->ConfigStrokeTran[0].LocalRotation.z, 0.7f);
  EXPECT_EQ(word->ConfigStrokeTran[0].LocalScale.y, 1);
  EXPECT_EQ(word->ConfigFruitTran[0].fruitConfigTrans[0].LocalScale.x, 2);
  EXPECT_EQ(word->PathOfWhiteStrokeAtlas, u"00字典/d/地/地白笔画");
  // The name is the last part of the asset path; the JSON has no field for it.
  EXPECT_EQ(word->Name(), u"地");
}

TEST_F(ContentAssetTest, DictionariesKeepTheStoredOrder) {
  // The keys are stored as 乙, 甲, 丙. Sorted by code unit they would be 丙, 乙, 甲, so the checks at
  // positions 0 and 2 both fail if a sorted map is used.
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
    ["乙", {"title": "乙", "type": "poetry"}],
    ["甲", {"title": "甲", "type": "words", "lines": ["天地"]}],
    ["丙", {"title": "丙"}]]})");
  auto levels = Load<DataAllLevels>("SO/所有关卡");
  ASSERT_TRUE(levels);
  ASSERT_EQ(levels->levels.Size(), 3u);
  EXPECT_EQ(levels->levels.At(0).first, u"乙") << "never sorted by key";
  EXPECT_EQ(levels->levels.At(2).first, u"丙");
  EXPECT_EQ(levels->levels.Find(u"乙")->type, LevelType::poetry);
  EXPECT_EQ(levels->levels.Find(u"甲")->lines, std::vector<std::u16string>{u"天地"});
  EXPECT_EQ(levels->levels.Find(u"丙")->type, LevelType::feature);
  // Looking up an absent key gives a null pointer, not a default entry.
  EXPECT_EQ(levels->levels.Find(u"丁"), nullptr);
}

// Only one clip is made, and the story also names one that does not exist. The record must still
// load, with that reference empty and a message giving the field and the path.
TEST_F(ContentAssetTest, ReferencedAssetsLoadAndAMissingOneIsLoggedAndEmpty) {
  Clip("音频/标题");
  Write("成语SO/乌鸦喝水.json", R"({"type": "DataIdiom", "bg": "图/背景", "idiomTitle": "音频/标题",
    "allData": [{"currentType": "Choices", "strAndAudio": [["放石子", "音频/标题"], ["飞走", "音频/没有"]]},
                {"currentType": "Narrator", "audioClip": "音频/没有"}]})");
  auto idiom = Load<DataIdiom>("成语SO/乌鸦喝水");
  ASSERT_TRUE(idiom);
  EXPECT_NE(idiom->idiomTitle, nullptr);
  EXPECT_EQ(idiom->bg.Path(), "图/背景");
  ASSERT_EQ(idiom->allData.size(), 2u);
  EXPECT_EQ(idiom->allData[0].strAndAudio.At(1).first, u"飞走");
  EXPECT_EQ(idiom->allData[1].audioClip, nullptr);
  EXPECT_TRUE(Logged("DataIdiom field allData[1].audioClip: no audio clip at 音频/没有"));
}

TEST_F(ContentAssetTest, BadFilesFailNamingTheFileAndTheField) {
  struct Row {
    const char* name;
    const char* json;
    const char* field;
  };
  // Each field text is the path to the fault: list positions in square brackets and, inside a
  // dictionary, the key after its position, as in levels[0].甲.type. The key given twice is
  // reported at its second place, index 2.
  const Row rows[] = {
      {"unknown field", R"({"type": "DataWordBase", "wordTyp": 0})",
       "field wordTyp: unknown field"},
      {"unknown nested field",
       R"({"type": "DataWordBase", "ConfigStrokeTran": [{}, {"LocalPos": [0, 0, 0]}]})",
       "field ConfigStrokeTran[1].LocalPos: unknown field"},
      {"unknown type", R"({"type": "DataWordBlue"})", "field type: unknown record type"},
      {"no type", R"({"wordType": 0})", "field type: missing"},
      {"wrong kind", R"({"type": "DataWordBase", "wordType": "0"})",
       "field wordType: expected an integer"},
      {"short vector",
       R"({"type": "DataWordBase", "ConfigStrokeTran": [{"LocalPosition": [1, 2]}]})",
       "field ConfigStrokeTran[0].LocalPosition: expected [x, y, z]"},
      {"repeated key",
       R"({"type": "DataConfig", "allWordsDict": [["天", {}], ["地", {}], ["天", {}]]})",
       "field allWordsDict[2]: key \"天\" given twice"},
      {"pair without key", R"({"type": "DataConfig", "allWordsDict": [[{}]]})",
       "field allWordsDict[0]: expected a [key, value] pair"},
      {"unknown enumeration value",
       R"({"type": "DataAllLevels", "levels": [["甲", {"type": "poem"}]]})",
       "field levels[0].甲.type: unknown value"},
      {"not an object", R"([1, 2])", "expected an object"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row uses the same file name, so a message left from the row before would satisfy the
    // check for it.
    messages.clear();
    // The file is overwritten at one path, so these checks also need a failed load not to be
    // remembered: a cached failure would log nothing for the next row.
    Write("坏/记录.json", row.json);
    // Asking for the base type accepts any record kind, so the load can fail only for the fault in
    // the row.
    EXPECT_EQ(engine.Assets().Load<ContentAsset>("坏/记录"), nullptr);
    EXPECT_TRUE(Logged("坏/记录.json")) << "names the file";
    EXPECT_TRUE(Logged(row.field)) << "names the field";
  }
  Write("坏/声音表.json", R"({"type": "DataClips"})");
  // The file itself is valid but holds another kind than the one asked for. That refusal must not
  // stop the same path from loading as the base type afterwards.
  EXPECT_EQ(engine.Assets().Load<DataWordBase>("坏/声音表"), nullptr);
  EXPECT_TRUE(Logged("field type: a DataClips is not the kind asked for"));
  EXPECT_NE(engine.Assets().Load<ContentAsset>("坏/声音表"), nullptr) << "as any record it loads";
}

TEST_F(ContentAssetTest, EveryTypeNameMakesItsRecord) {
  for (std::string_view name : ContentAsset::TypeNames()) {
    SCOPED_TRACE(std::string(name));
    auto made = ContentAsset::Create(name);
    ASSERT_TRUE(made);
    // Catches a name that is registered with another record's factory.
    EXPECT_EQ(made->TypeName(), name);
  }
  // Adding or removing a record type means changing this number.
  EXPECT_EQ(ContentAsset::TypeNames().size(), 26u) << "DataGameBoss the newest";
  EXPECT_EQ(ContentAsset::Create("Nothing"), nullptr);
}

// For each index the path is tried first, then the clip at the same index. An index outside both
// lists, or a negative one, gives null.
TEST_F(ContentAssetTest, ClipItemServesPathsFirstThenClips) {
  Clip("音频/甲");
  Clip("音频/丙");
  auto a = engine::AudioClip::Create(u"一", 100, 1, 44100);
  auto b = engine::AudioClip::Create(u"二", 100, 1, 44100);
  auto c = engine::AudioClip::Create(u"三", 100, 1, 44100);
  auto d = engine::AudioClip::Create(u"四", 100, 1, 44100);
  // Three paths and two clips count as 3, not 5. Index 1 has an empty path and so gives clip b,
  // while index 0 gives the loaded 甲 and not clip a.
  ClipItem mixed{u"混合", {a, b}, {u"音频/甲", u"", u"音频/丙"}};
  // With no paths, the count and the lookups come from the clips alone.
  ClipItem clipsOnly{u"只有声音", {a, b, c, d}, {}};
  EXPECT_EQ(mixed.Count(), 3);
  EXPECT_EQ(mixed.GetClip(0)->Name(), u"甲") << "loaded from its path";
  EXPECT_EQ(mixed.GetClip(1), b) << "an empty path falls back to the clip there";
  EXPECT_EQ(mixed.GetClip(2)->Name(), u"丙");
  EXPECT_EQ(mixed.GetClip(3), nullptr);
  EXPECT_EQ(mixed.GetClip(-1), nullptr);
  EXPECT_EQ(clipsOnly.Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(clipsOnly.GetClip(i), clipsOnly.clip[i]);
  EXPECT_EQ(ClipItem{}.Count(), 0);
  EXPECT_EQ(ClipItem{}.GetClip(0), nullptr);
}

TEST_F(ContentAssetTest, LessonPlanLinksAreMadeOnceAndOnlyTheCatGamePlays) {
  DataAllLinks links;
  links.NewDict();
  EXPECT_EQ(links.allLinks.Size(), AllConst::ShowList_LinkConfig.size());
  EXPECT_EQ(links.allLinks.At(0).first, u"记忆曲线复习");
  // The second call meets names that are already present. It must log them and leave the size
  // unchanged.
  links.NewDict();
  EXPECT_EQ(links.allLinks.Size(), AllConst::ShowList_LinkConfig.size()) << "no name twice";
  EXPECT_TRUE(Logged("is there already"));
  links.ResetWillPlayData();
  // The comparison is the expected value, so the loop checks both that the cat game is on and that
  // the other links are off.
  for (const auto& [name, link] : links.allLinks)
    EXPECT_EQ(link.willPlay, name == u"小猫游戏") << engine::ToUtf8(name);
}

}  // namespace
