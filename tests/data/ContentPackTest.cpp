// Content pack v1 as the app reads it: every file loads, every path the queries build exists for
// each of the 60 characters, the stroke and fruit invariants hold and every pinyin is a syllable
// that pinyin-pro knows.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/DataDayScript.h"
#include "data/DataIdiom.h"
#include "data/DataLeveledReading.h"
#include "data/DataPoetryLinesPos.h"
#include "data/DataPrefabs.h"
#include "data/DataWordCuJiang.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/DataWordYellow.h"
#include "data/Level.h"
#include "data/MyAudioType.h"
#include "data/MyLeveledReading.h"
#include "data/MyWord.h"
#include "data/Siblings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/video/VideoClip.h"
#include "services/LyricTiming.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;
namespace fs = std::filesystem;

namespace {

class ContentPackTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
  }
  static std::set<std::u16string> Syllables() {
    std::set<std::u16string> set;
    std::ifstream in(ZUVO_SOURCE_DIR "/tools/content/pinyin-pro-syllables.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') set.insert(engine::ToUtf16(line));
    return set;
  }
  // Every "{pinyin}" note of a text.
  static std::vector<std::u16string> Notes(std::u16string_view text) {
    std::vector<std::u16string> notes;
    for (size_t open = text.find(u'{'); open != std::u16string_view::npos;
         open = text.find(u'{', open + 1)) {
      size_t close = text.find(u'}', open);
      if (close == std::u16string_view::npos) break;
      notes.emplace_back(text.substr(open + 1, close - open - 1));
    }
    return notes;
  }
  static std::string Rel(const fs::path& file) {
    return fs::relative(file, ZUVO_CONTENT_DIR).generic_string();
  }
  static std::string Stem(const std::string& rel, std::string_view ending) {
    return rel.substr(0, rel.size() - ending.size());
  }
};

TEST_F(ContentPackTest, EveryFileLoads) {
  int records = 0, clips = 0, pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(ZUVO_CONTENT_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = Rel(entry.path());
    SCOPED_TRACE(rel);
    if (rel.starts_with("ZuvoPinYin/") || rel.starts_with("LICENSES/") ||
        rel.starts_with("scenes/") || rel.starts_with("fonts/"))
      continue;  // the course's, legal texts, scenes and fonts have their own tests
    if (rel.ends_with(".sheet.json")) {
      EXPECT_TRUE(engine.Assets().Load<engine::SpriteSheet>(Stem(rel, ".sheet.json")));
    } else if (rel.ends_with(".mixer.json")) {
      EXPECT_TRUE(engine.Assets().Load<engine::AudioMixer>(Stem(rel, ".mixer.json")));
    } else if (rel.ends_with(".json")) {
      // Records of the content layer name their type; templates, animations and sprite settings
      // of the engine have their own tests.
      nlohmann::json j;
      std::string error;
      ASSERT_TRUE(engine::ReadJsonFile(entry.path(), j, error)) << error;
      const auto names = ContentAsset::TypeNames();
      if (!j.is_object() || !j.contains("type") || !j["type"].is_string() ||
          std::find(names.begin(), names.end(), j["type"].get<std::string>()) == names.end())
        continue;
      EXPECT_TRUE(engine.Assets().Load<ContentAsset>(Stem(rel, ".json")));
      ++records;
    } else if (rel.ends_with(".ogg")) {
      auto clip = engine.Assets().Load<engine::AudioClip>(Stem(rel, ".ogg"));
      ASSERT_TRUE(clip);
      EXPECT_GT(clip->Length(), 0.03f);
      EXPECT_LT(clip->Length(), 12.0f) << "clips stay short";
      ++clips;
    } else if (rel.ends_with(".png")) {
      EXPECT_TRUE(engine.Assets().Load<engine::Texture2D>(Stem(rel, ".png")));
      ++pictures;
    } else if (rel.ends_with(".mp4")) {
      auto clip = engine.Assets().Load<engine::VideoClip>(Stem(rel, ".mp4"));
      ASSERT_TRUE(clip);
      EXPECT_GT(clip->Length(), 0);
    } else if (rel.ends_with(".txt")) {
      auto text = engine.Assets().Load<engine::TextAsset>(Stem(rel, ".txt"));
      ASSERT_TRUE(text);
      EXPECT_FALSE(text->Text().empty());
    } else {
      ADD_FAILURE() << "a file of no known kind";
    }
  }
  EXPECT_GT(records, 60);
  EXPECT_GT(clips, 200);
  EXPECT_GT(pictures, 60);
  EXPECT_FALSE(Logged("[ContentReader]")) << "no record points at a missing asset";
  EXPECT_FALSE(Logged("cannot load"));
}

TEST_F(ContentPackTest, EverythingTheQueriesBuildExistsForEachCharacter) {
  const std::set<std::u16string> syllables = Syllables();
  ASSERT_GT(syllables.size(), 1000u);
  const std::u16string course = Facade().pureNewWordsInOrder();
  ASSERT_EQ(course.size(), 60u);
  EXPECT_EQ(course.substr(0, 6), u"天地人你我他");
  std::set<int> wordTypes;
  std::set<int> grades;
  for (char16_t c : course) {
    const std::u16string word(1, c);
    SCOPED_TRACE(engine::ToUtf8(word));
    MyWord record = Facade().GetConfigByWord(word);
    ASSERT_FALSE(record.pinYin.empty());
    EXPECT_EQ(syllables.count(record.pinYin), 1u) << engine::ToUtf8(record.pinYin);
    EXPECT_FALSE(record.zuCi.empty());
    EXPECT_FALSE(record.subtitle.empty());
    EXPECT_FALSE(record.translation.empty());
    EXPECT_FALSE(Facade().GetPinYinEquation(word).empty());

    auto so = Facade().GetSOByWord(word);
    ASSERT_TRUE(so);
    EXPECT_EQ(so->Name(), word);
    wordTypes.insert(so->wordType);
    switch (so->wordType) {
      case 0:
      case 1:
        EXPECT_TRUE(std::dynamic_pointer_cast<DataWordWhiteAndRed>(so));
        break;
      case 2:
        EXPECT_TRUE(std::dynamic_pointer_cast<DataWordYellow>(so));
        EXPECT_TRUE(Facade().HasConfigForYellowWord(word));
        break;
      case 3:
        EXPECT_TRUE(std::dynamic_pointer_cast<DataWordCuJiang>(so));
        break;
      default:
        ADD_FAILURE() << "word type " << so->wordType;
    }
    // The stroke and fruit invariants, and one stroke sprite per stroke name.
    const size_t strokes = Facade().GetWordStrokes(word).size();
    EXPECT_GT(so->ConfigStrokeTran.size(), 0u);
    EXPECT_EQ(so->ConfigStrokeTran.size(), so->ConfigFruitTran.size());
    EXPECT_EQ(so->ConfigStrokeTran.size(), strokes);
    for (const auto& fruit : so->ConfigFruitTran) EXPECT_FALSE(fruit.fruitConfigTrans.empty());
    ASSERT_FALSE(so->PathOfWhiteStrokeAtlas.empty());
    auto sprites = Facade().GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, word);
    ASSERT_TRUE(sprites);
    ASSERT_EQ(sprites->size(), strokes);
    EXPECT_EQ((*sprites)[0]->SpriteName(), engine::ToUtf8(word) + "_1");

    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    EXPECT_TRUE(Facade().HasConfigForWriting());
    EXPECT_TRUE(Facade().HasConfigForXiaoXiaoLe());
    for (std::u16string_view type : {MyAudioType::ZuCi, MyAudioType::Sentence, MyAudioType::YinJie})
      EXPECT_TRUE(Facade().GetAudioByType(type == MyAudioType::YinJie ? record.pinYin : word, type,
                                          UserType::CurrentWord))
          << engine::ToUtf8(type);
    // "字：w1，w2": two words, each holding the character, each with its example sentence.
    const std::u16string head = word + u"：";
    ASSERT_EQ(record.zuCi.rfind(head, 0), 0u) << engine::ToUtf8(record.zuCi);
    const auto words = HZuvoExtension::Zuvo_SplitByString(record.zuCi.substr(head.size()), u"，");
    ASSERT_EQ(words.size(), 2u) << engine::ToUtf8(record.zuCi);
    for (const std::u16string& w : words) {
      EXPECT_EQ(w.size(), 2u) << engine::ToUtf8(w);
      EXPECT_NE(w.find(word), std::u16string::npos) << engine::ToUtf8(w);
      const std::u16string sentence = Facade().GetSentenceByZuCi(w);
      EXPECT_NE(sentence.find(w), std::u16string::npos) << engine::ToUtf8(w);
    }
    EXPECT_FALSE(Facade().GetCityNameInMileStoneTxt().empty());
    grades.insert(Facade().GetProgressIdxByWord(word));
    EXPECT_FALSE(Facade().GetLevelTitleByWord(word).empty());
  }
  EXPECT_EQ(wordTypes, (std::set<int>{0, 1, 2, 3})) << "every blackboard kind is there";
  EXPECT_EQ(grades, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Facade().GetProgressIdxByWord(u"天"), 0);
  EXPECT_TRUE(Facade().MyLoad<engine::AudioClip>(u"音频/拼音表/ma0", UserType::CurrentGame));
  for (int tone = 1; tone <= 4; ++tone)
    EXPECT_TRUE(Facade().GetAudioByType(u"m" + std::u16string(1, AllConst::YIN_DIAO_6[tone]),
                                        MyAudioType::YinJie, UserType::CurrentGame));
  EXPECT_TRUE(Facade().GetAudioByType(u"ā", MyAudioType::YinJie, UserType::CurrentGame));
}

TEST_F(ContentPackTest, LevelsPoemsAndTheirClips) {
  const auto& levels = Facade().AllLevels();
  // Six grades, the eight feature levels of the classical home's road, then the twenty poems.
  ASSERT_EQ(levels.Size(), 34u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(levels.At(static_cast<size_t>(i)).second.type, LevelType::words);
  for (int i = 6; i < 14; ++i)
    EXPECT_EQ(levels.At(static_cast<size_t>(i)).second.type, LevelType::feature);
  const auto& names = Facade().AllLevelNames();
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const auto& n) { return !n.empty(); }),
            34);
  const std::set<std::u16string> syllables = Syllables();
  for (size_t k = 14; k < levels.Size(); ++k) {
    const std::u16string& title = levels.At(k).second.title;
    SCOPED_TRACE(engine::ToUtf8(title));
    const Level* poem = Facade().GetLevelByTitle(title);
    ASSERT_TRUE(poem);
    EXPECT_EQ(poem->type, LevelType::poetry);
    EXPECT_FALSE(poem->dynasty.empty() || poem->author.empty());
    EXPECT_EQ(poem->separateLines_PureWords.size(), poem->separateLines_WithPuncs.size());
    for (const auto& line : poem->separateLines_WithPY)
      for (const auto& note : Notes(line))
        EXPECT_EQ(syllables.count(note), 1u) << engine::ToUtf8(note);
    EXPECT_FALSE(Facade().GetPoetryThoughtText(title).empty());
    EXPECT_FALSE(Facade().GetPoetryLinesPosByIdx(title).empty());
    // Title, dynasty, author, then one clip per segment (a mark closes a segment: "鹅，").
    size_t segments = 0;
    for (const auto& line : poem->separateLines_WithPuncs)
      segments += static_cast<size_t>(std::count_if(line.begin(), line.end(), [](char16_t c) {
        return std::u16string_view(u"，。？！；").find(c) != std::u16string_view::npos;
      }));
    auto clips = Facade().GetAllPoetryClipsByTitle(title, true, UserType::CurrentLink);
    ASSERT_EQ(clips.size(), segments + 3);
    for (const auto& clip : clips) EXPECT_TRUE(clip) << "title, dynasty, author and each segment";
    EXPECT_TRUE(Facade().MyLoad<engine::AudioClip>(u"音频/诗中心思想/" + std::u16string(title),
                                                   UserType::CurrentGame));
  }
  EXPECT_EQ(Facade().GetPoetryThoughtText(u"江南").substr(0, 3), u"这首诗");
  auto [lines, refs] = Facade().GetPoetryLineByWord(u"天", 2);
  EXPECT_EQ(refs, u"咏鹅=1@望庐山瀑布=3");
  // The road's poem stones: a line for at least a third of the course.
  int course = 0, withLine = 0;
  for (int i = 0; i < 6; ++i)
    for (const auto& line : levels.At(static_cast<size_t>(i)).second.lines)
      for (char16_t c : line) {
        ++course;
        withLine += !Facade().GetPoetryLineByWord(std::u16string(1, c), 1).first.empty();
      }
  EXPECT_EQ(course, 60);
  EXPECT_GE(withLine, 20);
  for (const char16_t* c : {u"天", u"日"})
    EXPECT_EQ(Facade().GetBGJSpritesByWord(c).size(), 3u) << "ancient to modern";
}

// The poem list of each grade, walked as the list walks the level names from 咏鹅: a poem that
// opens a term (column 0 of the term table) starts that term's run, the others follow it. Every
// grade 0-5 lists a poem, and the terms' openers stand in the table's order.
TEST_F(ContentPackTest, EveryGradeListsAPoem) {
  const auto& names = Facade().AllLevelNames();
  const auto first = std::find(names.begin(), names.end(), u"咏鹅");
  ASSERT_NE(first, names.end());
  const std::u16string_view grades[] = {u"一年级", u"二年级", u"三年级",
                                        u"四年级", u"五年级", u"六年级"};
  std::map<std::u16string, std::vector<std::u16string>> byGrade;
  std::u16string_view grade;
  int lastTerm = -1;
  for (auto it = first; it != names.end(); ++it) {
    if (it->empty()) continue;
    for (size_t row = 0; row < AllConst::PoetryGrade_2D.size(); ++row)
      if (AllConst::PoetryGrade_2D[row][0] == *it) {
        EXPECT_GT(static_cast<int>(row), lastTerm) << "terms in order: " << engine::ToUtf8(*it);
        lastTerm = static_cast<int>(row);
        grade = AllConst::PoetryGrade_2D[row][1].substr(0, 3);
      }
    ASSERT_FALSE(grade.empty()) << "咏鹅 opens the first term";
    ASSERT_TRUE(Facade().GetLevelByTitle(*it)) << engine::ToUtf8(*it);
    byGrade[std::u16string(grade)].push_back(*it);
  }
  for (std::u16string_view g : grades) {
    SCOPED_TRACE(engine::ToUtf8(g));
    EXPECT_FALSE(byGrade[std::u16string(g)].empty());
  }
  EXPECT_EQ(byGrade[u"一年级"], (std::vector<std::u16string>{u"咏鹅", u"山村咏怀", u"江南",
                                                             u"忆江南", u"春晓", u"登鹳雀楼"}));
}

// The pictured poems: each picture (the page's full size) has a caption place a line of its poem,
// where a 4:3 screen shows the picture (x within ±828 of its centre), and no two captions (560 x
// 110 on their template) meet; the poem has its central idea and its clip. A picture without
// places would never show, and places without a picture would show an empty page.
TEST_F(ContentPackTest, EveryPicturedPoemHasAPlaceALine) {
  auto table = Facade().DataOfPoetryLinesPos();
  ASSERT_TRUE(table);
  EXPECT_GE(table->marksDict.Size(), 8u);
  ASSERT_TRUE(table->marksDict.Contains(u"咏鹅"));
  size_t pictures = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ZUVO_CONTENT_DIR) / "诗句浮现背景")) {
    ++pictures;
    EXPECT_TRUE(table->marksDict.Contains(engine::ToUtf16(entry.path().stem().string())))
        << "places for " << entry.path().filename();
  }
  EXPECT_EQ(pictures, table->marksDict.Size());
  struct Box {
    float x0, x1, y0, y1;
  };
  for (const auto& [title, places] : table->marksDict) {
    SCOPED_TRACE(engine::ToUtf8(title));
    const Level* poem = Facade().GetLevelByTitle(title);
    ASSERT_TRUE(poem);
    auto picture =
        Facade().MyLoad<engine::Sprite>(u"诗句浮现背景/" + title, UserType::CurrentScene);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PixelSize().x, 2208.f);
    EXPECT_EQ(picture->PixelSize().y, 1242.f);
    const auto& lines = poem->separateLines_WithPuncs;
    ASSERT_EQ(places.size(), lines.size());
    std::vector<Box> boxes;
    for (size_t i = 0; i < places.size(); ++i) {
      const Box box{places[i].x - 280, places[i].x + 280, places[i].y - 55, places[i].y + 55};
      EXPECT_GE(box.x0, -828.f);
      EXPECT_LE(box.x1, 828.f);
      EXPECT_GE(box.y0, -621.f);
      EXPECT_LE(box.y1, 621.f);
      for (const Box& other : boxes)
        EXPECT_FALSE(box.x0 < other.x1 && other.x0 < box.x1 && box.y0 < other.y1 &&
                     other.y0 < box.y1)
            << "caption " << i << " meets an earlier one";
      boxes.push_back(box);
    }
    EXPECT_EQ(Facade().GetPoetryLinesPosByIdx(title).size(), places.size());
    EXPECT_FALSE(Facade().GetPoetryThoughtText(title).empty());
    EXPECT_TRUE(
        Facade().MyLoad<engine::AudioClip>(u"音频/诗中心思想/" + title, UserType::CurrentGame));
  }
}

// Each part the course's pinyin is spelt in ("t", "i", "ān" of tiān) has its clip of the pinyin
// table, named as the app names it (t0, i0, an1); the confusion pool's top-up characters outside
// the course (大, 中, 小) have a reading and its clip, and stay off the course.
TEST_F(ContentPackTest, EveryPartOfTheCoursesPinyinHasItsClip) {
  const std::u16string course = Facade().pureNewWordsInOrder();
  ASSERT_EQ(course.size(), 60u);
  std::set<std::u16string> names, missing;
  for (char16_t c : course) {
    const std::u16string pinyin = Facade().GetPinYinByWord(std::u16string(1, c));
    ASSERT_FALSE(pinyin.empty());
    for (const std::u16string& part : Facade().SplitPinyinToYinJie(pinyin)) {
      const std::u16string name = HZuvo::changeAToAlfa(HZuvo::GetYinDiaoByYinJie(part));
      names.insert(name);
      if (!Facade().GetAudioByType(part, MyAudioType::YinJie, UserType::CurrentGame))
        missing.insert(std::u16string(1, c) + u":" + name);
    }
  }
  for (const char16_t* name : {u"t0", u"i0", u"an1"}) EXPECT_EQ(names.count(name), 1u);
  std::string list;
  for (const auto& m : missing) list += engine::ToUtf8(m) + " ";
  EXPECT_TRUE(missing.empty()) << list;
  for (const char16_t* c : {u"大", u"中", u"小"}) {
    SCOPED_TRACE(engine::ToUtf8(c));
    const std::u16string pinyin = Facade().GetPinYinByWord(c);
    ASSERT_FALSE(pinyin.empty());
    EXPECT_TRUE(Facade().GetAudioByType(pinyin, MyAudioType::YinJie, UserType::CurrentGame));
    EXPECT_EQ(course.find(c), std::u16string::npos);
  }
  // The stroke test screen's 卬: the one developer record, with its asset and strokes, outside
  // the course (no level line holds it, so no lesson or list offers it).
  EXPECT_EQ(course.find(u'卬'), std::u16string::npos);
  EXPECT_EQ(Facade().GetPinYinByWord(u"卬"), u"áng");
  EXPECT_EQ(Facade().GetWordStrokes(u"卬"),
            (std::vector<std::u16string>{u"撇", u"竖提", u"横折钩", u"竖"}));
  auto ang = Facade().GetSOByWord(u"卬");
  ASSERT_TRUE(ang);
  EXPECT_EQ(ang->ConfigStrokeTran.size(), 4u);
  EXPECT_EQ(ang->StrokeMedians.size(), 4u);
  EXPECT_EQ(ang->WordGroup, u"");
}

TEST_F(ContentPackTest, SoundTableHoldsEveryAddressTheAppPlays) {
  ASSERT_TRUE(Facade().GetAudioBySO(13, 12));
  // Group 14 (the road pets): a bleat and a cluck; no group after it.
  EXPECT_TRUE(Facade().GetAudioBySO(14, 0)) << "bleat";
  EXPECT_TRUE(Facade().GetAudioBySO(14, 1)) << "cluck";
  EXPECT_FALSE(Facade().GetAudioBySO(15, 0)) << "15 groups";
  // Every group's size: groups grow by appending only, so an index keeps its meaning.
  const int sizes[] = {34, 6, 5, 24, 14, 4, 4, 14, 4, 2, 8, 19, 19, 26, 4};
  for (int g = 0; g < 15; ++g) {
    EXPECT_TRUE(Facade().GetAudioBySO(g, sizes[g] - 1)) << "group " << g;
    EXPECT_FALSE(Facade().GetAudioBySO(g, sizes[g])) << "group " << g << " holds " << sizes[g];
  }
  const std::pair<int, int> used[] = {
      {0, 1},  {0, 3},  {0, 4},  {0, 15},  {0, 22}, {0, 23}, {0, 24},  {0, 26},
      {0, 28}, {0, 29}, {1, 0},  {1, 2},   {2, 4},  {4, 13}, {12, 1},  {12, 5},
      {12, 8}, {12, 9}, {13, 6}, {13, 12}, {0, 5},  {0, 13}, {11, 17}, {11, 18},
      {13, 8}, {9, 0},  {9, 1},  {3, 23},  {13, 0}, {13, 1}, {0, 16},
  };
  for (auto [g, i] : used) EXPECT_TRUE(Facade().GetAudioBySO(g, i)) << g << "," << i;
  // The road's group: the shot, arrows, beaten enemies, hits, feet, bricks, the bow, a jump and
  // the walking loop, 19 in all.
  for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 13, 16, 18})
    EXPECT_TRUE(Facade().GetAudioBySO(12, i)) << "12," << i;
  EXPECT_FALSE(Facade().GetAudioBySO(12, 19)) << "19 in group 12";
  EXPECT_NE(Facade().GetAudioBySO(12, 7), Facade().GetAudioBySO(12, 13)) << "feet are not a jump";
  // Group 0 holds the walking character's two steps at 30 and 31.
  EXPECT_TRUE(Facade().GetAudioBySO(0, 30)) << "left foot";
  EXPECT_TRUE(Facade().GetAudioBySO(0, 31)) << "right foot";
  EXPECT_NE(Facade().GetAudioBySO(0, 30), Facade().GetAudioBySO(0, 31));
  // The study games' sounds: the blackboard's tick and prompts, the writing match's notes,
  // chime and pops, the pinyin egg's crack and the word game's effects.
  EXPECT_NE(Facade().GetAudioBySO(14, 3), Facade().GetAudioBySO(14, 1)) << "the tick";
  for (int i = 8; i < 17; ++i)
    EXPECT_NE(Facade().GetAudioBySO(3, i), Facade().GetAudioBySO(3, i + 1)) << "rising notes " << i;
  for (auto [g, i] : {std::pair{0, 32},
                      {0, 22},
                      {0, 23},
                      {0, 24},
                      {3, 22},
                      {3, 23},
                      {13, 17},
                      {13, 18},
                      {11, 11},
                      {11, 1},
                      {11, 2},
                      {11, 3},
                      {11, 6}})
    EXPECT_NE(Facade().GetAudioBySO(g, i), Facade().GetAudioBySO(0, 0)) << g << "," << i;
  EXPECT_NE(Facade().GetAudioBySO(11, 1), Facade().GetAudioBySO(11, 2)) << "two prompts";
  for (int i = 4; i < 13; ++i)
    EXPECT_NE(Facade().GetAudioBySO(7, i), Facade().GetAudioBySO(7, i + 1)) << "a scale " << i;
  // The poem boss level's links and fly-ins: group 10 rises over eight notes.
  for (int i = 0; i < 7; ++i)
    EXPECT_NE(Facade().GetAudioBySO(10, i), Facade().GetAudioBySO(10, i + 1)) << "notes " << i;
  EXPECT_EQ(Facade().GetAudioBySO(10, 0), Facade().GetAudioBySO(7, 4)) << "the same scale";
  EXPECT_NE(Facade().GetAudioBySO(2, 2), Facade().GetAudioBySO(2, 1)) << "the landing thud";
  // The review games: the cat's jump and burst, three cracks, a rumble, the card's whoosh (33);
  // the keyboard's whoosh (24) and the match's chime (32) stay theirs.
  EXPECT_EQ(Facade().GetAudioBySO(0, 25), Facade().GetAudioBySO(12, 13)) << "a jump";
  EXPECT_NE(Facade().GetAudioBySO(13, 2), Facade().GetAudioBySO(13, 3)) << "cracks";
  EXPECT_NE(Facade().GetAudioBySO(13, 3), Facade().GetAudioBySO(13, 4)) << "cracks";
  for (auto [g, i] : {std::pair{0, 27}, {13, 6}, {0, 33}})
    EXPECT_NE(Facade().GetAudioBySO(g, i), Facade().GetAudioBySO(0, 0)) << g << "," << i;
  EXPECT_NE(Facade().GetAudioBySO(0, 33), Facade().GetAudioBySO(0, 24)) << "two whooshes";
  // The quizzes after the cat: the train's whistle, chug, drive-off, buzz and running; a
  // bubble's pop. The wrong brick's stamp (13/1), the bubble's hit (13/10) and the shot's pops
  // (13/17, 13/18) stay what earlier games made them.
  for (int i : {11, 12, 13, 16, 24, 25})
    EXPECT_NE(Facade().GetAudioBySO(13, i), Facade().GetAudioBySO(0, 0)) << "13," << i;
  for (auto [a, b] : {std::pair{11, 12}, {12, 13}, {13, 25}, {16, 17}, {24, 25}})
    EXPECT_NE(Facade().GetAudioBySO(13, a), Facade().GetAudioBySO(13, b)) << a << " and " << b;
  EXPECT_EQ(Facade().GetAudioBySO(13, 24), Facade().GetAudioBySO(0, 23)) << "the buzz";
  EXPECT_EQ(Facade().GetAudioBySO(13, 10), Facade().GetAudioBySO(2, 4)) << "a click";
  // The oracle-bone cards: a pair's pick chime (13/19) and its dissolve (13/20), sounds of their
  // own where the group held plain copies of the click and the right answer.
  for (int i : {19, 20}) {
    EXPECT_NE(Facade().GetAudioBySO(13, i), Facade().GetAudioBySO(0, 0)) << "13," << i;
    EXPECT_NE(Facade().GetAudioBySO(13, i), Facade().GetAudioBySO(0, 1)) << "13," << i;
  }
  EXPECT_NE(Facade().GetAudioBySO(13, 19), Facade().GetAudioBySO(13, 20)) << "a chime, a whoosh";
  // The last review games: group 1's chime and splat, a firework, the challenge's cheer and tie
  // chime, and three spoken prompts (the challenge's start, the dog's hunger, the fruit prompt).
  for (auto [g, i] :
       {std::pair{1, 4}, {1, 5}, {0, 19}, {13, 21}, {13, 22}, {0, 9}, {6, 0}, {11, 12}})
    EXPECT_NE(Facade().GetAudioBySO(g, i), Facade().GetAudioBySO(0, 0)) << g << "," << i;
  EXPECT_NE(Facade().GetAudioBySO(1, 4), Facade().GetAudioBySO(1, 5)) << "a chime and a splat";
  EXPECT_NE(Facade().GetAudioBySO(13, 21), Facade().GetAudioBySO(13, 22)) << "a cheer, a chime";
  for (auto [g, i] : {std::pair{0, 9}, {6, 0}, {11, 12}})
    EXPECT_NE(Facade().GetAudioBySO(g, i), Facade().GetAudioBySO(11, 1)) << "its own words";
  // The radical ring's slide, the mole's bonk and a serial story's spoken promise; group 7 rises
  // over all fourteen notes (the radical family leaves on index mod 14).
  for (auto [g, i] : {std::pair{3, 4}, {13, 15}, {8, 0}})
    EXPECT_NE(Facade().GetAudioBySO(g, i), Facade().GetAudioBySO(0, 0)) << g << "," << i;
  EXPECT_NE(Facade().GetAudioBySO(8, 0), Facade().GetAudioBySO(11, 1)) << "its own words";
  EXPECT_NE(Facade().GetAudioBySO(13, 15), Facade().GetAudioBySO(2, 2)) << "a bonk, not the thud";
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(Facade().GetAudioBySO(7, i), Facade().GetAudioBySO(7, i + 1)) << "a scale " << i;
  for (const char16_t* kind : {u"金", u"木", u"水", u"火", u"土"})
    EXPECT_TRUE(Facade().MyLoad<engine::AudioClip>(u"跨场景的资源/" + std::u16string(kind),
                                                   UserType::CurrentGame))
        << "the arrow kind is said";
}

TEST_F(ContentPackTest, IdiomsHistoryRadicalsAndRhymeCharacters) {
  // The field and the hare are drawn by sprite renderers, the hare runs in by an authored tween.
  engine::RegisterRenderTypes();
  engine::TweenAnimation::Register();
  // Group lines at 0 and before each group; the listening playlist's default story at 1.
  EXPECT_EQ(Facade().idiomList(),
            (std::vector<std::u16string>{
                u"【成语故事】", u"凿壁借光", u"乌鸦喝水", u"守株待兔", u"画蛇添足", u"拔苗助长",
                u"刻舟求剑", u"井底之蛙", u"狐假虎威", u"【连载故事】", u"亡羊补牢-1",
                u"亡羊补牢-完", u"伯乐相马-1", u"伯乐相马-2", u"伯乐相马-完"}));
  for (const auto& name : Facade().idiomList()) {
    if (name.find(u'【') != std::u16string::npos) continue;
    EXPECT_FALSE(Facade().GetIdiomValue(name).empty()) << engine::ToUtf8(name);
    EXPECT_FALSE(Facade().GetIdiomSubtitleByName(name).empty()) << engine::ToUtf8(name);
  }
  // The idiom scene's list plays a story per entry of the table: each has its story asset.
  ASSERT_EQ(Facade().idiomTable().Size(), 13u);
  for (const auto& [name, siblings] : Facade().idiomTable())
    EXPECT_TRUE(
        Facade().MyLoad<DataIdiom>(u"成语SO/" + std::u16string(name), UserType::CurrentScene))
        << engine::ToUtf8(name);
  // Each story: its nodes by type (M main line, N narrator, C choices), its background (a
  // picture, a template or none) and how many clips its playlist holds (title, each node's, each
  // choice's).
  enum class ContentPackIdiomBg { Picture, Template, None };
  struct ContentPackIdiomCase {
    const char16_t* name;
    std::string types;
    ContentPackIdiomBg bg;
    size_t clips;
    size_t drawnPictures = 0;  // a template's sprite renderers
  };
  // 守株待兔's template: a field, a stump, a farmer.
  // The history list's stories are narrated the same way.
  const ContentPackIdiomCase cases[] = {
      {u"凿壁借光", "MNNM", ContentPackIdiomBg::None, 5},
      {u"画蛇添足", "MNNM", ContentPackIdiomBg::None, 5},
      {u"拔苗助长", "MNNM", ContentPackIdiomBg::None, 5},
      {u"刻舟求剑", "MNNM", ContentPackIdiomBg::None, 5},
      {u"井底之蛙", "MNNM", ContentPackIdiomBg::None, 5},
      {u"狐假虎威", "MNNM", ContentPackIdiomBg::None, 5},
      {u"盘古开天地-1", "MNM", ContentPackIdiomBg::None, 4},
      {u"盘古开天地-完", "MNM", ContentPackIdiomBg::None, 4},
      {u"女娲补天", "MNM", ContentPackIdiomBg::None, 4},
      {u"大禹治水", "MNNM", ContentPackIdiomBg::None, 5},
      {u"乌鸦喝水", "MNCNNM", ContentPackIdiomBg::Picture, 8},
      {u"守株待兔", "MMMNM", ContentPackIdiomBg::Template, 6, 3},
      {u"亡羊补牢-1", "MNM", ContentPackIdiomBg::None, 4},
      {u"亡羊补牢-完", "MNNM", ContentPackIdiomBg::None, 5},
      {u"伯乐相马-1", "MNCNNM", ContentPackIdiomBg::Picture, 8},
      {u"伯乐相马-2", "MNCNNM", ContentPackIdiomBg::Picture, 8},
      {u"伯乐相马-完", "MNCNNM", ContentPackIdiomBg::Picture, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.name));
    auto story =
        Facade().MyLoad<DataIdiom>(u"成语SO/" + std::u16string(c.name), UserType::CurrentScene);
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->idiomTitle) << "the title is said";
    switch (c.bg) {
      case ContentPackIdiomBg::Picture:
        EXPECT_TRUE(story->bg.Is<engine::Sprite>());
        break;
      case ContentPackIdiomBg::Template: {
        EXPECT_FALSE(story->bg.Is<engine::Sprite>());
        auto field = story->bg.Get<engine::Template>();
        ASSERT_TRUE(field && field->Root());
        EXPECT_TRUE(field->prototype->Warnings().empty());
        auto drawn = field->Root()->GetComponentsInChildren<engine::SpriteRenderer>(true);
        EXPECT_EQ(drawn.size(), c.drawnPictures);
        for (auto* r : drawn) EXPECT_TRUE(r->sprite) << engine::ToUtf8(r->gameObject()->Name());
        break;
      }
      case ContentPackIdiomBg::None:
        EXPECT_TRUE(story->bg.IsNone());
        break;
    }
    ASSERT_EQ(story->allData.size(), c.types.size());
    size_t choices = 0;
    for (size_t k = 0; k < c.types.size(); ++k) {
      SCOPED_TRACE(k);
      const auto& node = story->allData[k];
      const auto type = c.types[k] == 'M'   ? DataIdiom::CurrentType::MainLine
                        : c.types[k] == 'N' ? DataIdiom::CurrentType::Narrator
                                            : DataIdiom::CurrentType::Choices;
      EXPECT_EQ(node.currentType, type);
      if (type == DataIdiom::CurrentType::Choices) {
        choices = node.strAndAudio.Size();
        EXPECT_EQ(choices, 2u);
        for (const auto& [text, clip] : node.strAndAudio) {
          EXPECT_FALSE(text.empty());
          EXPECT_TRUE(clip.Get<engine::AudioClip>()) << "each choice is read";
        }
        continue;
      }
      ASSERT_TRUE(node.audioClip);
      // Every line timed, and within its node's clip.
      const auto lines = LyricTiming::FromAuthored(node.content);
      ASSERT_FALSE(lines.empty());
      for (const auto& line : lines) {
        const auto parsed = LyricTiming::ParseLine(line, node.audioClip->Length());
        EXPECT_TRUE(parsed.timed && !parsed.malformed) << engine::ToUtf8(line);
        EXPECT_FALSE(parsed.text.empty());
        EXPECT_LE(parsed.text.size(), 40u) << "fits the subtitle cells";
        EXPECT_LE(parsed.start + parsed.length, node.audioClip->Length() + 0.05f);
      }
      // A condition names a choice of the node before it.
      if (!node.enterCondition.empty()) {
        EXPECT_TRUE(node.enterCondition == u"条件：选择1" || node.enterCondition == u"条件：选择2")
            << engine::ToUtf8(node.enterCondition);
        EXPECT_EQ(choices, 2u);
      }
      if (node.hasEffects) {
        EXPECT_TRUE(node.effects.Is<engine::Template>() || node.effects.Is<engine::AudioClip>());
      }
    }
    EXPECT_NE(story->allData.back().currentType, DataIdiom::CurrentType::Choices)
        << "a story ends on a node that plays";
    auto playlist = Facade().GetIdiomClipsWithoutChoicesBySO(story.get());
    ASSERT_EQ(playlist.size(), c.clips);
    for (const auto& clip : playlist) EXPECT_TRUE(clip);
  }
  // 乌鸦喝水: a narrator node for each choice, then a closing line for both.
  auto crow = Facade().MyLoad<DataIdiom>(u"成语SO/乌鸦喝水", UserType::CurrentScene);
  ASSERT_TRUE(crow);
  EXPECT_NE(crow->allData[2].strAndAudio.Find(u"飞走不喝了"), nullptr);
  EXPECT_EQ(crow->allData[3].enterCondition, u"条件：选择1");
  EXPECT_EQ(crow->allData[4].enterCondition, u"条件：选择2");
  EXPECT_TRUE(crow->allData[5].enterCondition.empty());
  // 守株待兔: the hare comes at 1.5 s for 3 s, then a thump.
  auto hare = Facade().MyLoad<DataIdiom>(u"成语SO/守株待兔", UserType::CurrentScene);
  ASSERT_TRUE(hare);
  const auto& runs = hare->allData[1];
  EXPECT_TRUE(runs.hasEffects);
  EXPECT_FLOAT_EQ(runs.effectsStartTime, 1.5f);
  EXPECT_EQ(runs.effectsLastingTime, 3);
  auto hareTemplate = runs.effects.Get<engine::Template>();
  ASSERT_TRUE(hareTemplate && hareTemplate->Root());
  EXPECT_TRUE(hareTemplate->prototype->Warnings().empty());
  auto* hareRenderer = hareTemplate->Root()->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(hareRenderer);
  EXPECT_TRUE(hareRenderer->sprite);
  EXPECT_TRUE(hare->allData[2].hasEffects);
  EXPECT_TRUE(hare->allData[2].effects.Get<engine::AudioClip>()) << "the thump";
  EXPECT_GE(Facade().GetChaoDaiByYear().size(), 10u);
  EXPECT_FALSE(Facade().GetText_HistoryAndPopulation().empty());
  EXPECT_FALSE(Facade().GetText_HistoryAndEvent().empty());
  EXPECT_EQ(
      Facade().fiveThousandsYearsList(),
      (std::vector<std::u16string>{u"盘古开天地-1", u"盘古开天地-完", u"女娲补天", u"大禹治水"}));
  EXPECT_GE(Facade().GetText_Milestone().size(), 6u);
  auto combined = Facade().GetCombiningClips(u"单人旁@三点水", u"他");
  ASSERT_EQ(combined.size(), 3u);
  for (const auto& clip : combined) EXPECT_TRUE(clip);
  for (const char16_t* c : {u"发", u"见"})
    EXPECT_TRUE(Facade().GetAudioByType(c, MyAudioType::LeveledReading, UserType::CurrentGame));
}

TEST_F(ContentPackTest, AFileWithAnUnknownFieldFailsNamingFileAndField) {
  engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content-pack");
  EXPECT_EQ(Facade().MyLoad<ContentAsset>(u"SO/未知字段", UserType::CurrentGame), nullptr);
  EXPECT_TRUE(Logged("SO/未知字段.json"));
  EXPECT_TRUE(Logged("field clips[0].volume: unknown field of DataClips"));
}

TEST_F(ContentPackTest, EveryRadicalResolves) {
  HZuvo& facade = Facade();
  std::set<std::u16string> names;
  for (const auto& line :
       HZuvoExtension::Zuvo_SplitByNewLine(facade.GetText_ChineseCharactersList(), true)) {
    auto fields = HZuvoExtension::Zuvo_SplitByString(line, u"：");
    ASSERT_EQ(fields.size(), 3u) << engine::ToUtf8(line);
    const std::u16string& name = fields[1];
    SCOPED_TRACE(engine::ToUtf8(name));
    EXPECT_TRUE(names.insert(name).second) << "one line a radical";
    EXPECT_NE(HZuvo::GetMeaning(name), u"") << "a radical of the 107";
    const std::u16string index = facade.GetPianPangSpriteIndexByName(name);
    EXPECT_EQ(index, fields[0]);
    EXPECT_TRUE(facade.MyLoad<engine::Sprite>(
        std::u16string(AllConst::Path_PianPangSprite) + u"#" + index, UserType::CurrentGame));
    EXPECT_TRUE(facade.MyLoad<engine::AudioClip>(u"音频/偏旁配音/" + name, UserType::CurrentGame));
    EXPECT_GE(facade.GetPianPangNameList(name).size(), 4u) << "enough look-alike options";
    for (char16_t c : fields[2])
      EXPECT_EQ(facade.GetPianPangNameByWord(std::u16string(1, c)), name) << "listed once";
  }
  // Every character of the course with a sound-and-meaning set-up finds its radical; every set-up
  // gives a narration whose clips exist, or is one that the blackboard refuses.
  int narrated = 0;
  for (const auto& [word, record] : facade.myTableDict()) {
    if (record.yellowCofig.empty()) continue;
    SCOPED_TRACE(engine::ToUtf8(word));
    auto [text, playlist] = facade.GetSubtitleConfigForCuJiangZi(record.yellowCofig, word);
    if (record.yellowCofig.find(u'+') == std::u16string::npos) {
      EXPECT_EQ(text, u"") << "a quiz set-up is refused";
      continue;
    }
    ++narrated;
    EXPECT_NE(text, u"");
    EXPECT_TRUE(names.count(facade.GetPianPangNameByWord(word))) << "its radical is in the table";
    for (const auto& clip : facade.GetCombiningClips(playlist, word)) EXPECT_TRUE(clip);
  }
  EXPECT_GE(narrated, 10);
}

TEST_F(ContentPackTest, EveryReadingHasPinyinInEveryCell) {
  HZuvo& facade = Facade();
  engine::ComponentType::Register<Note>("Note");
  auto* row = engine::GameObject::Create(u"行模板", engine::GameObject::Create(u"页"));
  auto* cell = engine::GameObject::Create(u"字模板", row);
  auto* pinyin = engine::GameObject::Create(u"拼音", cell);
  pinyin->AddComponent<engine::Text>();
  auto* word = engine::GameObject::Create(u"字", cell);
  word->AddComponent<engine::Text>();
  cell->AddComponent<Note>()->mySiblings = {engine::Ref<engine::GameObject>(pinyin),
                                            engine::Ref<engine::GameObject>(word)};
  const auto& dict = facade.myLeveledReadingDict();
  // Ten rhymes: a phone's list (six rows) has two pages.
  ASSERT_EQ(dict.Size(), 10u);
  EXPECT_TRUE(dict.Contains(u"太阳公公起得早")) << "the preference's default";
  int timed = 0;
  bool noteInSet = false, noteOutside = false;
  for (const auto& [name, record] : dict) {
    SCOPED_TRACE(engine::ToUtf8(name));
    auto content = facade.GetLeveledReadingContentByName(name, row);
    ASSERT_EQ(content.rows.size(), record.contents.size());
    const bool isTimed = record.contents[0].find(u"0:0") != std::u16string::npos;
    timed += isTimed;
    EXPECT_EQ(content.clips.size(), isTimed ? 3u : 1u) << "timed rhymes have their recording";
    for (const auto& r : content.rows) {
      for (size_t k = 1; k < r->ChildCount(); ++k) {
        Note* note = r->Child(k)->GetComponent<Note>();
        const std::u16string& shown = note->Sibling(1)->GetComponent<engine::Text>()->text;
        const std::u16string& py = note->Sibling(0)->GetComponent<engine::Text>()->text;
        if (HZuvo::GetWeightByWord(shown) == 0 || !HZuvoExtension::Zuvo_IsPureChineseWord(shown))
          continue;
        EXPECT_NE(py, u"") << engine::ToUtf8(shown) << " has no pinyin";
        const bool noted = facade.myTableDict().Find(shown) == nullptr;
        if (noted && HZuvo::_stillFindOriginalPath.find(shown) != std::u16string_view::npos)
          noteInSet = true;
        if (r->Child(k)->Name().ends_with(u"$")) noteOutside = true;
      }
    }
    if (isTimed) {
      // The timings follow each other without overlapping.
      double end = 0;
      for (const auto& line : record.contents) {
        auto prefix = line.substr(0, line.find(u']'));
        auto parts = HZuvoExtension::Zuvo_SplitByString(prefix, u"=");
        ASSERT_EQ(parts.size(), 2u);
        double start = HZuvoExtension::Zuvo_ToFloat(parts[0].substr(4));
        EXPECT_GE(start + 1e-6, end);
        end = start + HZuvoExtension::Zuvo_ToFloat(parts[1].substr(4));
        EXPECT_GT(end, start) << "a line lasts";
        EXPECT_LE(end, content.clips[1]->LengthSeconds() + 0.05) << "inside the recording";
      }
      EXPECT_NEAR(end, content.clips[1]->LengthSeconds(), 0.1) << "the recording's length";
    }
  }
  EXPECT_EQ(timed, 7);
  EXPECT_TRUE(noteInSet && noteOutside) << "notes on characters in and outside the set";
}

TEST_F(ContentPackTest, TheStoryScriptsAndTemplates) {
  // The templates' widgets (the search box's field) load only as registered types.
  engine::RegisterRenderTypes();
  HZuvo& facade = Facade();
  for (const char16_t* name : {u"!开场白", u"!默认轮"}) {
    SCOPED_TRACE(engine::ToUtf8(name));
    auto script = facade.LoadZuvoDrama(name);
    ASSERT_TRUE(script);
    const auto& item = script->threePoints.at(0).allItemsInCurrentPoint.at(0);
    EXPECT_TRUE(item.clip);
    EXPECT_FALSE(item.content.empty());
  }
  auto story = facade.LoadZuvoDrama(u"!开场白")->threePoints[0].allItemsInCurrentPoint[0].content;
  auto lines = HZuvoExtension::Zuvo_SplitByNewLine(story);
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u""), 1);
  EXPECT_NE(story.find(u"天"), std::u16string::npos);
  // The mascot drama's later episodes: three to five lines of at most 16 characters (what the
  // popup shows), voiced by the first item's clip, long enough to be typed over.
  for (const char16_t* name : {u"第1轮", u"第2轮"}) {
    SCOPED_TRACE(engine::ToUtf8(name));
    auto episode = facade.LoadZuvoDrama(name);
    ASSERT_TRUE(episode);
    const auto& first = episode->threePoints.at(0).allItemsInCurrentPoint.at(0);
    ASSERT_TRUE(first.clip);
    EXPECT_GT(first.clip->LengthSeconds(), 3);
    size_t count = 0;
    for (const auto& point : episode->threePoints)
      for (const auto& item : point.allItemsInCurrentPoint)
        for (const auto& line : HZuvoExtension::Zuvo_SplitByNewLine(item.content)) {
          ++count;
          EXPECT_LE(line.size(), 16u) << engine::ToUtf8(line);
        }
    EXPECT_GE(count, 3u);
    EXPECT_LE(count, 5u);
  }
  for (const char16_t* name : {u"预制体-剧情开场白", u"预制体-分级阅读-列表", u"预制体-词条",
                               u"预制体-字库字表", u"预制体-家长必读-引导页", u"预制体-小剧场"})
    EXPECT_TRUE(facade.MyLoad<engine::Template>(u"跨场景的资源/" + std::u16string(name),
                                                UserType::CurrentGame))
        << engine::ToUtf8(name);
  // The feature showcase's dialog (its cards and pictures: tests/features/ShowcaseTest.cpp).
  EXPECT_TRUE(facade.MyLoad<engine::Template>(u"02弹框/弹框-功能展示区", UserType::CurrentGame));
  // The oracle-bone cards' page (its cards and line: tests/features/OracleCardsTest.cpp).
  EXPECT_TRUE(facade.MyLoad<engine::Template>(u"02特色功能/甲骨文卡片", UserType::CurrentGame));
  // The pinyin page (its tables, keys and clips: tests/features/PinyinTablesTest.cpp).
  EXPECT_TRUE(facade.MyLoad<engine::Template>(u"02特色功能/学拼音", UserType::CurrentGame));
  // The poetry screen's read-along link (its page and cells: tests/poetry/ReadingPageTest.cpp).
  EXPECT_TRUE(facade.MyLoad<engine::Template>(u"02二级菜单之诗/读古诗", UserType::CurrentGame));
  // The listening playlist pages (their pages, cells and rows:
  // tests/poetry/ListeningPagesTest.cpp).
  for (const char16_t* name : {u"预制体-成语一览图", u"预制体-听古诗列表"})
    EXPECT_TRUE(facade.MyLoad<engine::Template>(u"跨场景的资源/" + std::u16string(name),
                                                UserType::CurrentGame))
        << engine::ToUtf8(name);
  // The poetry screen's line-linking link (the scene's links: tests/poetry/PoetryScreenTest.cpp).
  auto linking = facade.MyLoad<engine::Template>(u"02二级菜单之诗/诗句连线", UserType::CurrentGame);
  ASSERT_TRUE(linking && linking->Root());
  EXPECT_EQ(linking->Root()->Name(), u"诗句连线");
  // The poetry screen's pick-and-drag link (its pages: tests/poetry/DragGameTemplateTest.cpp).
  auto dragging = facade.MyLoad<engine::Template>(u"02二级菜单之诗/摆一摆", UserType::CurrentGame);
  ASSERT_TRUE(dragging && dragging->Root());
  EXPECT_EQ(dragging->Root()->Name(), u"摆一摆");
  // The playground's games: the ancient-to-modern cards (tests/features/PlaygroundCardsTest.cpp).
  auto games = facade.MyLoad<DataPrefabs>(u"SO/预制体：各个游戏/09游乐场", UserType::CurrentGame);
  ASSERT_TRUE(games);
  ASSERT_EQ(games->prefabs.size(), 1u);
  ASSERT_TRUE(games->prefabs[0] && games->prefabs[0]->Root());
  EXPECT_EQ(games->prefabs[0]->Root()->Name(), u"游乐场-古变今卡片");
  // The classical menu's search box (its lookups: tests/poetry/FoldoutMenuTest.cpp): tagged so
  // that it and a player replace each other, a one-line field and its close button.
  auto search =
      facade.MyLoad<engine::Template>(u"跨场景的资源/预制体-搜索框", UserType::CurrentGame);
  ASSERT_TRUE(search && search->Root());
  EXPECT_EQ(search->Root()->Tag(), u"系统迷你播放器");
  auto* field = search->Root()->GetComponentInChildren<engine::InputField>(true);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->lineType, engine::InputField::LineType::SingleLine);
  EXPECT_TRUE(search->Root()->GetComponentInChildren<engine::Button>(true));
}

TEST_F(ContentPackTest, TheThumbnailFolderHoldsTheDoorsCardsAndTheOracleFaces) {
  const auto sprites = Facade().MyLoadAll<engine::Sprite>(u"跨场景的资源/图片-古变今的缩略图",
                                                          UserType::CurrentScene);
  std::set<std::string> names;
  for (const auto& s : sprites)
    if (s) names.insert(s->SpriteName());
  // The oracle table's 285 ancient faces, c + "0001", from its first theme's 天 to its last's 建.
  const size_t faces = std::count_if(names.begin(), names.end(),
                                     [](const std::string& n) { return n.ends_with("0001"); });
  EXPECT_EQ(faces, 285u);
  for (const char* n : {"天0001", "星0001", "马0001", "建0001"}) EXPECT_EQ(names.count(n), 1u) << n;
  // The road doors' own cards stay: a card per pack character and the stages of 天 and 日.
  for (const char* n : {"天", "卬", "字", "天_1", "天_3", "日_2"})
    EXPECT_EQ(names.count(n), 1u) << n;
  EXPECT_EQ(names.size() - faces, 67u);
  // The road reads its doors' sheet alone: the faces' picture is never decoded there.
  const auto doors = Facade().MyLoadAll<engine::Sprite>(u"跨场景的资源/图片-古变今的缩略图/门卡",
                                                        UserType::CurrentScene);
  EXPECT_EQ(doors.size(), 67u);
  EXPECT_TRUE(std::none_of(doors.begin(), doors.end(),
                           [](const auto& s) { return !s || s->SpriteName().ends_with("0001"); }));
}

}  // namespace
