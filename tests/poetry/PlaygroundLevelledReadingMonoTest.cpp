// The reading page: timings as the lines carry them, the page a song opens, and the read-along.
#include "poetry/PlaygroundLevelledReadingMono.h"

#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ui/Text.h"
#include "core/Note.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

using Page = PlaygroundLevelledReadingMono;

class PlaygroundLevelledReadingMonoTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    Write("SO/分级阅读.json", R"({"type": "DataLeveledReading", "leveledReadingDict": [
      ["天地歌", {"contents": ["0:0:00.00=0:0:00.50]天地", "0:0:00.50=0:0:00.50]天上地下。"],
                 "page": "002"}],
      ["无声", {"contents": ["无声", "人人。"], "page": "003"}]]})");
    Write("跨场景的资源/Table文件多合一.json", R"({"type": "DataConfig", "allWordsDict": [
      ["天", {"pinYin": "tiān"}], ["地", {"pinYin": "dì"}], ["上", {"pinYin": "shàng"}],
      ["下", {"pinYin": "xià"}], ["人", {"pinYin": "rén"}]]})");
    Clip("音频/系统音效/叮");
    Clip("音频-儿歌/天地歌", true);
    std::string groups;
    for (int g = 0; g < 10; ++g)
      groups +=
          std::string(g ? ", " : "") +
          R"({"name": "组", "clipPaths": ["音频/系统音效/叮", "音频/系统音效/叮", "音频/系统音效/叮", "音频/系统音效/叮", "音频/系统音效/叮"]})";
    Write("SO/音频：系统音效.json", R"({"type": "DataClips", "clips": [)" + groups + "]}");

    auto* root = engine::GameObject::Create(u"列表");
    auto* rows = engine::GameObject::Create(u"诗行", root);
    auto* row = engine::GameObject::Create(u"行模板", rows);
    auto* cell = engine::GameObject::Create(u"字模板", row);
    auto* pinyin = engine::GameObject::Create(u"拼音", cell);
    pinyin->AddComponent<engine::Text>();
    auto* word = engine::GameObject::Create(u"字", cell);
    word->AddComponent<engine::Text>();
    cell->AddComponent<Note>()->mySiblings = {engine::Ref<engine::GameObject>(pinyin),
                                              engine::Ref<engine::GameObject>(word)};
    cell->SetActive(false);
    row->SetActive(false);
    page = root->AddComponent<Page>();
    page->rowTemplate.Reset(row);
    page->subtitle.Reset(engine::GameObject::Create(u"字幕", root)->AddComponent<engine::Text>());
    page->pageLabel.Reset(engine::GameObject::Create(u"页码", root)->AddComponent<engine::Text>());
  }
  Page* page = nullptr;
};

TEST_F(PlaygroundLevelledReadingMonoTest, TimingsOfTheLines) {
  struct Row {
    const char* name;
    std::u16string line;
    bool timed;
    double start, length;
  };
  const Row rows[] = {
      {"start and length", u"0:0:01.20=0:0:03.50]明月", true, 1.2, 3.5},
      {"hours and minutes", u"1:2:0:0=0:0:01]x", false, 0, 0},
      {"a minute in, no 0:0", u"0:1:05.00=0:1:10.00]明月", false, 0, 0},
      {"minutes count", u"0:0:00.00=0:1:10.50]明月", true, 0, 70.5},
      {"no length", u"0:0:01.20]明月", false, 0, 0},
      {"letters", u"0:0:0x=0:0:01]明月", false, 0, 0},
      {"untimed", u"明月", false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto t = Page::ReadTiming(row.line);
    ASSERT_EQ(t.has_value(), row.timed);
    if (!t) continue;
    EXPECT_NEAR(t->start, row.start, 1e-6);
    EXPECT_NEAR(t->length, row.length, 1e-6);
  }
  EXPECT_EQ(Page::LineText(u"0:0:01.20=0:0:03.50]得[de]早[zǎo]，"), u"得早，");
  EXPECT_EQ(Page::LineText(u"小手拍拍，"), u"小手拍拍，");
}

TEST_F(PlaygroundLevelledReadingMonoTest, ASongOpensItsPage) {
  engine::AudioSource* sound = Facade().GetPlayerSound();
  page->PlaySong(u"无声", u"003", false);
  EXPECT_TRUE(Logged("点击: 页码 003"));
  EXPECT_EQ(page->pageLabel->text, u"页码 003");
  EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"无声");
  ASSERT_EQ(page->Rows().size(), 2u);
  EXPECT_EQ(sound->OneShotCount(), 0) << "no click";
  EXPECT_NE(Facade().GetPlayingLinkName(), u"预制体-分级阅读-儿歌");

  page->PlaySong(u"天地歌", u"002", true);
  EXPECT_EQ(sound->OneShotCount(), 1) << "the click";
  EXPECT_EQ(Facade().GetPlayingLinkName(), u"预制体-分级阅读-儿歌");
  EXPECT_EQ(HPrefs::Me().LevelReadingTitle(), u"天地歌");
  page->PlaySong(u"天地歌", u"", false);
  EXPECT_EQ(page->pageLabel->text, u"") << "no bare 页码 without a page";
  Step();
  EXPECT_EQ(page->Rows().size(), 2u) << "the page before is replaced";
  EXPECT_EQ(page->rowTemplate->Parent()->ChildCount(), 3u) << "the template and two rows";
}

TEST_F(PlaygroundLevelledReadingMonoTest, TheRhymeIsReadAlongItsTimings) {
  page->PlaySong(u"天地歌", u"002", false);
  auto* source = page->gameObject()->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying()) << "the sound before the recording";
  EXPECT_EQ(page->ReadCells(), 0);
  StepSeconds(0.45);  // the 0.31 s sound, then the recording
  EXPECT_GE(page->ReadCells(), 2) << "the title row is being read";
  EXPECT_LE(page->ReadCells(), 4);
  EXPECT_NE(page->subtitle->text.find(u"<color="), std::u16string::npos);
  StepSeconds(1.2);
  EXPECT_EQ(page->ReadCells(), 4 + 5) << "every cell of both rows (the marks too)";
  auto* first = page->Rows()[1]->Child(1)->GetComponent<Note>()->Sibling(1);
  EXPECT_EQ(first->GetComponent<engine::Text>()->color, HZuvoExtension::Zuvo_ToColor(u"FF515A"));
}

}  // namespace
