// Levelled reading, rhymes and text pacing over a collection and templates of the test's own.
#include <string>
#include <vector>

#include "core/IAllWordsInThreeParts.h"
#include "core/ILeveledReadingPlayer.h"
#include "data/DataDayScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Text.h"
#include "core/Note.h"
#include "tests/core/ContentFixture.h"
#include "data/ContentDict.h"
#include "data/MyLeveledReading.h"

using namespace zuvo;

namespace {

std::vector<std::u16string>& Calls() {
  static std::vector<std::u16string> calls;
  return calls;
}

// Stand-ins for the character view and the levelled-reading list.
class FakeAllWords : public engine::Component, public IAllWordsInThreeParts {
 public:
  // There are no fields to read from a template file; the type's name there is enough.
  static void Describe(engine::FieldList<FakeAllWords>&) {}
  void Initialize(std::u16string_view word) override {
    Calls().push_back(u"Initialize " + std::u16string(word));
  }
};
class FakePlayer : public engine::Component, public ILeveledReadingPlayer {
 public:
  static void Describe(engine::FieldList<FakePlayer>&) {}
  void PlaySong(std::u16string_view name, std::u16string_view page, bool autoPlay) override {
    // Name, page and the autoPlay flag go into one line, so that a test can compare whole calls.
    Calls().push_back(u"PlaySong " + std::u16string(name) + u" " + std::u16string(page) +
                      (autoPlay ? u" true" : u" false"));
  }
  void SwitchIntoListPage() override { Calls().push_back(u"SwitchIntoListPage"); }
};

// Two timed rhymes of equal weight for 天地 (the first wins), an untimed one, one without
// notes' characters of the course, one with a note before its first character.
constexpr std::string_view kCollection = R"({"type": "DataLeveledReading", "leveledReadingDict": [
  ["天地歌", {"contents": ["0:0:00.00=0:0:01.00]天地歌", "0:0:01.00=0:0:02.00]天上地[dì]下，",
                           "0:0:03.00=0:0:02.00]公[gōng]得[de]天。"], "page": "002"}],
  ["地天歌", {"contents": ["0:0:00.00=0:0:01.00]地天歌", "0:0:01.00=0:0:02.00]天地天。"],
              "page": "003"}],
  ["无声歌", {"contents": ["无声歌", "[kōng]天人。"], "page": "004"}],
  ["日月歌", {"contents": ["日月", "日日月月。"], "page": "005"}]]})";

// Sets up a rhyme collection, a few readings, system sounds and a row template, from which the
// facade lays out rhymes and poems. The layout tests compare the names of rows and cells, because
// the facade puts timings, notes and mark numbers into those names. The pacing and colouring tests
// need no files of their own and watch the text while the clock is stepped.
class HZuvoReadingTest : public zuvotest::ContentTest {
 protected:
  // Template files name their components by these strings, so both types must be known before the
  // first template is loaded. Once for the whole suite is enough.
  static void SetUpTestSuite() {
    engine::ComponentType::Register<FakeAllWords>("FakeAllWords");
    engine::ComponentType::Register<FakePlayer>("FakePlayer");
  }
  void SetUp() override {
    ContentTest::SetUp();
    Calls().clear();
    // The virtual backend lets the audio system run without a sound device.
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    Write("SO/分级阅读.json", kCollection);
    // Only these five characters have a reading; others, such as 歌 or 公, have none in the table.
    Write("跨场景的资源/Table文件多合一.json", R"({"type": "DataConfig", "allWordsDict": [
      ["天", {"pinYin": "tiān"}], ["地", {"pinYin": "dì"}], ["上", {"pinYin": "shàng"}],
      ["下", {"pinYin": "xià"}], ["人", {"pinYin": "rén"}]]})");
    Clip("音频/系统音效/叮");
    std::string groups;
    // Ten groups that all point to the one clip written above, so a sound is found whichever of
    // them is asked for. The comma goes before each group but the first, which keeps the JSON
    // valid.
    for (int g = 0; g < 10; ++g)
      groups += std::string(g ? ", " : "") +
                R"({"name": "组", "clipPaths": ["音频/系统音效/叮", "音频/系统音效/叮"]})";
    Write("SO/音频：系统音效.json", R"({"type": "DataClips", "clips": [)" + groups + "]}");
  }

  // Rows' parent, a row template and its cell template with a pinyin and a character text.
  engine::GameObject* RowTemplate() {
    // The parent of the rows matters too: it is the object that is made smaller when rows get
    // crowded.
    auto* page = engine::GameObject::Create(u"页面");
    auto* row = engine::GameObject::Create(u"行模板", page);
    auto* cell = engine::GameObject::Create(u"字模板", row);
    auto* mark = engine::GameObject::Create(u"标记", cell);
    // The mark is the cell's first child and starts switched off; the poem test expects it renamed
    // and switched on in the cell of a punctuation mark.
    mark->SetActive(false);
    auto* pinyin = engine::GameObject::Create(u"拼音", cell);
    pinyin->AddComponent<engine::Text>();
    auto* word = engine::GameObject::Create(u"字", cell);
    word->AddComponent<engine::Text>();
    auto* note = cell->AddComponent<Note>();
    // The order is fixed: 0 is the pinyin text and 1 the character, and PinyinOf relies on it.
    note->mySiblings = {engine::Ref<engine::GameObject>(pinyin),
                        engine::Ref<engine::GameObject>(word)};
    // Both templates are switched off, so a copy stays invisible unless the layout switches it on.
    cell->SetActive(false);
    row->SetActive(false);
    return row;
  }
  // Names of a row's cells (the template first).
  static std::vector<std::u16string> CellNames(const engine::Ref<engine::GameObject>& row) {
    // Child 0 is the cell template, which is copied along with its row, so the real cells begin at
    // index 1.
    std::vector<std::u16string> names;
    for (size_t i = 0; i < row->ChildCount(); ++i) names.push_back(row->Child(i)->Name());
    return names;
  }
  static std::u16string PinyinOf(engine::GameObject* cell) {
    return cell->GetComponent<Note>()->Sibling(0)->GetComponent<engine::Text>()->text;
  }
  using Names = std::vector<std::u16string>;
};

TEST_F(HZuvoReadingTest, TheHeaviestRhymeAndItsWeights) {
  // The weight fits a hundred for each different learned character found and one for each
  // repetition: 天 and 地 give 200, the two further 天 make it 202. The learned 人 does not occur and
  // adds nothing.
  EXPECT_EQ(HZuvo::GetErGeWeight(u"天天天地。", u"天地人"), 202);
  EXPECT_EQ(HZuvo::GetErGeWeight(u"abc，", u"天"), 0);
  auto [name, page] = Facade().GetErGeNameByLearnedWords(u"天地");
  // In each of the two rhymes 天 occurs three times and 地 twice: 200 for the two characters and 3
  // for the repetitions.
  EXPECT_EQ(name, u"天地歌") << "equal weights (203 each): the first of the collection";
  EXPECT_EQ(page, u"002");
  EXPECT_TRUE(Logged("本次要匹配的字是"));
  EXPECT_EQ(Facade().GetErGeNameByLearnedWords(u"人").first, u"无声歌");
  // Has to be checked before the next call, which does record a failure under this key.
  EXPECT_EQ(Pref(u"报错手动记录"), u"") << "no failure while one weighs something";

  // No rhyme contains 水, so one is drawn at random. The record names both the failure and the
  // rhyme that took its place.
  auto fallback = Facade().GetErGeNameByLearnedWords(u"水");
  EXPECT_TRUE(Facade().myLeveledReadingDict().Contains(fallback.first)) << "a random rhyme";
  EXPECT_NE(Pref(u"报错手动记录").find(u"获取儿歌内容失败"), std::u16string::npos);
  EXPECT_NE(Pref(u"报错手动记录").find(u"新的儿歌名: " + fallback.first), std::u16string::npos);
}

TEST_F(HZuvoReadingTest, AnEmptyCollectionOpensNothing) {
  Write("SO/分级阅读.json", R"({"type": "DataLeveledReading", "leveledReadingDict": []})");
  // The list's template does exist here, so the null below comes from having no rhyme to play and
  // not from a template that cannot be found.
  Write("跨场景的资源/预制体-分级阅读-列表.json",
        R"({"name": "列表", "components": [{"type": "FakePlayer"}]})");
  auto chosen = Facade().GetErGeNameByLearnedWords(u"天");
  EXPECT_EQ(chosen, (std::pair<std::u16string, std::u16string>{}));
  EXPECT_EQ(Facade().CreateAndPlayCurrentLeveledReadingForThisRound(u"天", nullptr), nullptr);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(CountRoots(u"列表(Clone)"), 0);
}

TEST_F(HZuvoReadingTest, TheListAndTheAllWordsViewOpenWithTheirComponents) {
  Write("跨场景的资源/预制体-分级阅读-列表.json",
        R"({"name": "列表", "components": [{"type": "FakePlayer"}]})");
  Write("跨场景的资源/预制体-词条.json",
        R"({"name": "词条", "components": [{"type": "FakeAllWords"}]})");
  auto* parent = engine::GameObject::Create(u"底板");
  // Without an earlier child the list would be at index 0 in any case, and the check below would
  // prove nothing.
  engine::GameObject::Create(u"先来的", parent);
  engine::GameObject* list =
      Facade().CreateAndPlayCurrentLeveledReadingForThisRound(u"天地", parent);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->SiblingIndex(), 0) << "drawn beneath what is there";
  // The chosen title is also stored in the preferences.
  EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"天地歌");
  engine::GameObject* view = Facade().CreateAndShowAllWordsInThreeParts(u"天地天", parent);
  ASSERT_TRUE(view);
  EXPECT_EQ(Calls(), (Names{u"PlaySong 天地歌 002 false", u"Initialize 天地天"}));
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"词条-音形义");
}

TEST_F(HZuvoReadingTest, CopiesWithoutTheirComponentsStay) {
  Write("跨场景的资源/预制体-分级阅读-列表.json", R"({"name": "空列表"})");
  Write("跨场景的资源/预制体-词条.json", R"({"name": "空词条"})");
  auto* parent = engine::GameObject::Create(u"底板");
  // Both calls still return their copy and leave it under the parent. What is lacking is the call
  // to the component, and the player's absence is logged.
  EXPECT_TRUE(Facade().CreateAndPlayCurrentLeveledReadingForThisRound(u"天地", parent));
  EXPECT_TRUE(Facade().CreateAndShowAllWordsInThreeParts(u"天", parent));
  EXPECT_EQ(parent->ChildCount(), 2u);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Logged("没有找到分级阅读的播放器"));
}

TEST_F(HZuvoReadingTest, ARhymeLaidOutInCells) {
  engine::GameObject* row = RowTemplate();
  // Written before the rhyme is read, so that the recording can be found under the rhyme's name.
  Clip("音频-儿歌/天地歌");
  HZuvo::LeveledReadingContent content = Facade().GetLeveledReadingContentByName(u"天地歌", row);
  ASSERT_EQ(content.rows.size(), 3u);
  EXPECT_EQ(content.lines[1], u"0:0:01.00=0:0:02.00]天上地[dì]下，") << "lines as stored";
  EXPECT_EQ(content.clips.size(), 3u) << "two sounds around the recording";
  EXPECT_EQ(content.rows[0]->Name(), u"0:0:00.00=0:0:01.00")
      << "a timed row is named by its timing";
  // The title gains an opening mark in front and a closing one behind. With the template at index
  // 0, its three characters stand at 2 to 4 and the closing mark at 5.
  EXPECT_EQ(CellNames(content.rows[0]),
            (Names{u"字模板", u"《", u"天", u"地", u"歌", u"0:0:00.00=0:0:01.00"}))
      << "the closing mark takes the row's name";
  // A character with a note is named by itself, the note and a dollar sign: 地[dì] becomes 地dì$.
  // The brackets do not get a cell.
  EXPECT_EQ(CellNames(content.rows[1]),
            (Names{u"字模板", u"天", u"上", u"地dì$", u"下", u"0:0:01.00=0:0:02.00"}));
  // The timing is not checked for order: this line ends before it starts, and its text is still
  // taken over unchanged.
  EXPECT_EQ(CellNames(content.rows[2]),
            (Names{u"字模板", u"公", u"得de$", u"天", u"0:0:03.00=0:0:02.00"}))
      << "公 keeps its name under a note; 得 does not";
  engine::GameObject* gong = content.rows[2]->Child(1);
  EXPECT_EQ(PinyinOf(gong), u"gōng") << "the note is its pinyin all the same";
  EXPECT_EQ(PinyinOf(content.rows[1]->Child(1)), u"tiān") << "course characters from the table";
  EXPECT_EQ(PinyinOf(content.rows[1]->Child(5)), u"") << "a mark has none";
  EXPECT_TRUE(content.rows[1]->ActiveSelf());

  // The recording has to leave each place that may still hold it before its file is removed: the
  // returned content, the load dictionary and the asset cache. Otherwise the next call could find
  // it in memory and still return three clips.
  content.clips.clear();
  Dashboard().dictMyLoad.clear();
  engine::Engine::Current().Assets().UnloadUnused();
  std::filesystem::remove(root / "音频-儿歌/天地歌.wav");
  EXPECT_EQ(Facade().GetLeveledReadingContentByName(u"天地歌", row).clips.size(), 2u)
      << "a missing recording is left out";
  // A rhyme without timings gets a single clip where the timed one without its recording had two.
  EXPECT_EQ(Facade().GetLeveledReadingContentByName(u"无声歌", row).clips.size(), 1u);
  auto silent = Facade().GetLeveledReadingContentByName(u"无声歌", row);
  // With no timing to name them, rows are numbered from 1.
  EXPECT_EQ(silent.rows[0]->Name(), u"第1行");
  EXPECT_EQ(CellNames(silent.rows[1]), (Names{u"字模板", u"天", u"人", u"第2行"}))
      << "a note before the line's first character is dropped";

  // An unknown name gives empty content and a log line, so callers can test rows before using it.
  auto unknown = Facade().GetLeveledReadingContentByName(u"没有的歌", row);
  EXPECT_TRUE(unknown.rows.empty() && unknown.lines.empty() && unknown.clips.empty());
  EXPECT_TRUE(Logged("没有这首儿歌：没有的歌"));
}

TEST_F(HZuvoReadingTest, CrowdedRowsShrinkTheirParentOnce) {
  Write("SO/分级阅读.json", R"({"type": "DataLeveledReading", "leveledReadingDict": [
    ["长", {"contents": ["长", "天天天天天天天天天天天天天天天天", "天天天天天天天天天天天天天天天天天"]}]]})");
  engine::GameObject* row = RowTemplate();
  auto content = Facade().GetLeveledReadingContentByName(u"长", row);
  // Seventeen children are the template and sixteen characters; this line has no punctuation that
  // would add a cell.
  EXPECT_EQ(content.rows[1]->ChildCount(), 17u);
  // Shrinking once for each crowded row would give 0.95 * 0.95 = 0.9025.
  EXPECT_NEAR(row->Parent()->LocalScale().x, 0.95f, 1e-6) << "once, though two rows are crowded";
}

TEST_F(HZuvoReadingTest, APoemsMarksAreCounted) {
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [["春晓", {"title": "春晓",
    "type": "poetry", "titleWithPinyin": "春{chūn}晓{xiǎo}•孟{mèng}浩{hào}然{rán}",
    "lines": ["春眠不觉晓，", "处处闻啼鸟。"]}]]})");
  engine::GameObject* row = RowTemplate();
  HZuvo::PlayingContent poem = Facade().GetPlayingContentByName(u"春晓", row);
  ASSERT_EQ(poem.rows.size(), 3u);
  EXPECT_EQ(poem.rows[0]->Name(), u"00");
  // Poem notes stand in braces, unlike the square brackets of the rhymes. The title row ends at
  // the dot, so the author's name gets no cells.
  EXPECT_EQ(CellNames(poem.rows[0]), (Names{u"字模板", u"《", u"春chūn$", u"晓xiǎo$", u"@1"}))
      << "the closing mark of a title without marks is k = 1";
  EXPECT_EQ(PinyinOf(poem.rows[0]->Child(2)), u"chūn");
  // The first child of a mark's cell is the template's mark, now renamed and switched on.
  EXPECT_EQ(poem.rows[0]->Child(4)->Child(0)->Name(), u"140@");
  EXPECT_TRUE(poem.rows[0]->Child(4)->Child(0)->ActiveSelf());
  // Five characters follow the template, so the comma is at index 6. The count of marks runs on
  // from the title through the lines and does not start again in each row.
  EXPECT_EQ(poem.rows[1]->Child(6)->Name(), u"@2") << "the first mark of the first line";
  EXPECT_EQ(poem.rows[2]->Child(6)->Name(), u"@3");
  EXPECT_TRUE(Facade().GetPlayingContentByName(u"没有的诗", row).rows.empty());
  EXPECT_TRUE(Logged("没有这首诗：没有的诗"));
}

TEST_F(HZuvoReadingTest, PacingWeightsAndUnits) {
  struct Row {
    std::u16string text;
    float weight;
  };
  // Weights are given to whole cells: a number of two digits counts as one, and so does a
  // character whose cell name carries a note. Sentence marks take as long as a character, commas
  // and semicolons a little less, and quotation marks, brackets, letters and blanks no time.
  const Row rows[] = {{u"天", 1}, {u"12", 1}, {u"得de$", 1}, {u"！", 1},    {u"。", 1},
                      {u"？", 1}, {u"：", 1}, {u"，", 0.8f}, {u"；", 0.8f}, {u"、", 0.5f},
                      {u"a", 0},  {u" ", 0},  {u"\n", 0},    {u"“", 0},     {u"》", 0},
                      {u"【", 0}, {u"（", 0}, {u"", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.text));
    EXPECT_FLOAT_EQ(HZuvo::GetWeightByWord(row.text), row.weight);
  }
  EXPECT_FLOAT_EQ(HZuvo::GetUnitsByContent(u"一二三四五，"), 5) << "the final comma left out";
  // Inside the text the comma counts: five characters and 0.8. The cases around it show that a
  // mark at the very end, comma or full stop, adds nothing.
  EXPECT_FLOAT_EQ(HZuvo::GetUnitsByContent(u"一二，三四五"), 5.8f);
  EXPECT_FLOAT_EQ(HZuvo::GetUnitsByContent(u"一二三四五六七八九十。"), 10);
  EXPECT_FLOAT_EQ(HZuvo::GetUnitsByContent(u"一二三四五，六七八九十。"), 10.8f);
  EXPECT_FLOAT_EQ(HZuvo::GetUnitsByContent(u""), 0);
}

TEST_F(HZuvoReadingTest, ColouringFollowsTheNarration) {
  auto* text = engine::GameObject::Create(u"字幕")->AddComponent<engine::Text>();
  engine::Ref<engine::Text> ref(text);
  text->text = u"天地人你。";
  // Four units in 2 s make 0.5 s a unit. The first character is coloured at once, before any time
  // has passed, and the mark at the end gets a wait of its own, so the task ends after 2.5 s,
  // which the checks at 2.4 s and 2.6 s enclose.
  engine::TaskHandle task = Facade().StartCoroutine(Facade().IEDoColor_WholeText(ref, 2, u"red"));
  EXPECT_EQ(text->text, u"<color=#FF515A>天</color>地人你。");
  StepSeconds(2.4);
  EXPECT_TRUE(task.IsRunning()) << "0.5 s after each character and after the final mark";
  StepSeconds(0.2);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(text->text, u"<color=#FF515A>天地人你。</color>");

  // A text of no weight has no pace: coloured whole at once, the task over.
  text->text = u"abc";
  task = Facade().StartCoroutine(Facade().IEDoColor_WholeText(ref, 2, u"red"));
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(text->text, u"<color=#FF515A>abc</color>");

  // Two units in the first line and one in the second share the 3 s, 1 s each. 天 is coloured at 0
  // s, 地 at 1 s, 人 at 2 s and the full stop at 3 s; after one more second the task is over. Hence
  // it still runs at 3.3 s and has ended at 4.2 s.
  task = Facade().StartCoroutine(Facade().IEDoColor_EveryLine(ref, {u"天地", u"人。"}, 3, u"red"));
  EXPECT_EQ(text->text, u"<color=#FF515A>天</color>地");
  StepSeconds(2.1);
  EXPECT_EQ(text->text, u"<color=#FF515A>人</color>。") << "each line alone, 1 s a unit";
  StepSeconds(1.2);
  EXPECT_TRUE(task.IsRunning()) << "the final mark waits its unit too";
  StepSeconds(0.9);
  EXPECT_FALSE(task.IsRunning());

  text->text = u"一二三四五六七";
  // Seven characters do not divide evenly: the steps colour 3, 6 and then all 7, one second apart.
  // The colour may be given as bare hex digits, as here, or by a name, as with red above.
  task = Facade().StartCoroutine(Facade().IEDoColor_ByThirds(ref, 3, u"00FF00"));
  EXPECT_EQ(text->text, u"<color=#00FF00>一二三</color>四五六七");
  StepSeconds(1.05);
  EXPECT_EQ(text->text, u"<color=#00FF00>一二三四五六</color>七");
  StepSeconds(1);
  EXPECT_EQ(text->text, u"<color=#00FF00>一二三四五六七</color>");

  // Empty text has nothing to colour, so the task is over as soon as it starts.
  text->text = u"";
  EXPECT_FALSE(Facade().StartCoroutine(Facade().IEDoColor_ByThirds(ref, 3, u"00FF00")).IsRunning());
  text->text = u"天地";
  task = Facade().StartCoroutine(Facade().IEDoColor_WholeText(ref, 2, u"red"));
  // The text goes while its colouring is still running. The coroutine holds it through a Ref, and
  // stepping past the full 2 s shows that it stops without touching the destroyed text.
  engine::DestroyImmediate(text->gameObject());
  StepSeconds(3);
  EXPECT_FALSE(task.IsRunning()) << "ends with its text";
}

TEST_F(HZuvoReadingTest, StackingAndDrawing) {
  auto* parent = engine::GameObject::Create(u"栈");
  EXPECT_EQ(HZuvo::VerticalAlign(parent, 1), parent);
  EXPECT_EQ(parent->Position(), (engine::Vec3{0, 0, 0})) << "no children: unchanged";
  for (int i = 0; i < 3; ++i) engine::GameObject::Create(u"块", parent);
  // The first child's place is the starting point. With a gap of 0.5 and no height, child 2 ends
  // at 1.5 and child 1 at 1, the height given here.
  parent->Child(0)->SetPosition({2, 1, 5});
  HZuvo::VerticalAlign(parent, 0.5f);
  EXPECT_NEAR(parent->Child(2)->Position().y, 1.5f, 1e-5) << "no renderer: width 0";
  EXPECT_NEAR(parent->Child(2)->Position().y - parent->Child(1)->Position().y, 0.5f, 1e-5);
  EXPECT_NEAR(parent->Position().x, 2, 1e-5) << "the parent at their centre";

  const std::vector<std::u16string> b = {u"天", u"地", u"人", u"你"};
  for (int round = 0; round < 20; ++round) {
    // 我 is not in the source list and is still among the drawn entries. With 地, which is in the
    // list, the target must not come up twice.
    auto a = HZuvo::GetAFromB(b, 2, u"我");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NE(std::find(a.begin(), a.end(), u"我"), a.end()) << "the target is among them";
    auto b2 = HZuvo::GetAFromB(b, 2, u"地");
    EXPECT_NE(b2[0], b2[1]) << "different entries";
  }
  auto all = HZuvo::GetAFromB(b, 9, u"天");
  EXPECT_EQ(all.size(), 4u) << "more than there are: all of them";
  // An empty source or a count of zero gives an empty result; the target alone is not returned.
  EXPECT_TRUE(HZuvo::GetAFromB({}, 2, u"天").empty());
  EXPECT_TRUE(HZuvo::GetAFromB(b, 0, u"天").empty());
}

TEST_F(HZuvoReadingTest, StoryScripts) {
  Write("每轮剧情/!默认轮.json", R"({"type": "DataDayScript", "threePoints": [
    {"allItemsInCurrentPoint": [{"content": "你好"}]}]})");
  auto script = Facade().LoadCurrentStorySO();
  ASSERT_TRUE(script);
  EXPECT_EQ(script->threePoints[0].allItemsInCurrentPoint[0].content, u"你好");
  // A script without a file gives null, so callers have to check before they use it.
  EXPECT_EQ(Facade().LoadZuvoDrama(u"!没有"), nullptr);
}

// Sounds a screen needs soon are named from the story's file without loading them, and the
// rhyme the lesson's words open has its recording decoded ahead into the asset cache, the same
// clip the reading then loads; words no rhyme holds decode nothing.
TEST_F(HZuvoReadingTest, VoicesAreNamedAndDecodedAhead) {
  // The entries cover what the path list must cope with: a clip used twice, an item without a
  // clip, and a clip that is a number instead of text.
  Write("每轮剧情/!默认轮.json", R"({"type": "DataDayScript", "threePoints": [
    {"allItemsInCurrentPoint": [{"content": "甲", "clip": "音频/剧情/甲"}, {"content": "无声"},
                                {"content": "乙", "clip": "音频/剧情/乙"}]},
    {"allItemsInCurrentPoint": [{"content": "又甲", "clip": "音频/剧情/甲"}, {"clip": 7}]}]})");
  // Paths keep the order of first appearance, and a repeated one is listed once.
  EXPECT_EQ(Facade().CurrentStoryClipPaths(),
            (std::vector<std::string>{"音频/剧情/甲", "音频/剧情/乙"}));
  // The file is valid JSON of the wrong shape; that too must give an empty list and not an error.
  Write("每轮剧情/!默认轮.json", R"({"type": "DataDayScript", "threePoints": 3})");
  EXPECT_TRUE(Facade().CurrentStoryClipPaths().empty());

  Clip("音频-儿歌/天地歌", true);
  auto* host = engine::GameObject::Create(u"宿主")->AddComponent<FakePlayer>();
  engine::Assets& assets = engine.Assets();
  Facade().WarmLeveledReadingRecording(u"水", *host);
  // Taken after the call for 水: a recording wrongly decoded for it later would push the count past
  // before + 1.
  const size_t before = assets.CachedCount();
  Facade().WarmLeveledReadingRecording(u"天地", *host);
  // Decoding is not finished when the call returns, so frames are stepped until the cache grows.
  // The upper bound lets the test fail instead of hanging if that never happens.
  for (int i = 0; i < 100000 && assets.CachedCount() == before; ++i) Step();
  ASSERT_EQ(assets.CachedCount(), before + 1) << "the recording entered the cache";
  auto clip = Facade().GetAudioByType(u"天地歌", AllConst::Path_Audio_LeveledReading,
                                      UserType::CurrentWord);
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->Length(), 0);
  // An unchanged count means that loading the clip by type reused the decoded recording and did
  // not add a second one.
  EXPECT_EQ(assets.CachedCount(), before + 1) << "the reading found it there";
}

}  // namespace
