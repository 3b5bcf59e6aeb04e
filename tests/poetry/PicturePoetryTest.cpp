// The picture poem: what is read and captioned for a poem's clips, lines and places, a caption
// tapped while the reading goes on, and the gift's central idea with and without its clip or text.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/Text.h"
#include "poetry/PicturePoetryMono.h"
#include "poetry/PoetryContent.h"
#include "services/MyImage.h"
#include "tests/core/ContentFixture.h"

using namespace zuvo;

namespace {

// Builds a small picture-poem page by hand over a content folder written by the test, then steps
// the engine and notes which clips play and which captions appear. Files come first (PoemClips,
// Places, Picture, the idea's table), then Open, which wires holder and page, then Read or
// StepSeconds to let time pass. The raw holder and page pointers belong to the latest Open, so a
// test with several rows calls Fresh and Open again for each row.
class PicturePoetryTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::ComponentType::Register<MyImage>("MyImage");
    PicturePoetryMono::Register();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    // The first line of 咏鹅 has three commas and so three segments: its four lines take clips 01 to
    // 06, where 春晓 takes 01 to 04. Tests below depend on this difference.
    Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
      ["春晓", {"title": "春晓", "type": "poetry", "dynasty": "唐", "author": "孟浩然",
        "separateLines_WithPuncs": ["春眠不觉晓，", "处处闻啼鸟。", "夜来风雨声，", "花落知多少。"],
        "separateLines_PureWords": ["春眠不觉晓", "处处闻啼鸟", "夜来风雨声", "花落知多少"]}],
      ["咏鹅", {"title": "咏鹅", "type": "poetry", "dynasty": "唐", "author": "骆宾王",
        "separateLines_WithPuncs": ["鹅，鹅，鹅，", "曲项向天歌。", "白毛浮绿水，", "红掌拨清波。"]}]]})");
    Clip("音频/朝代和作者/唐");
    Clip("音频/朝代和作者/孟浩然");
    Clip("音频/朝代和作者/骆宾王");
    Relaunch();  // the facade reads the levels written above
    // Drops what the launches logged, so that Logged and CountLogged see the test's own lines.
    messages.clear();
  }
  void EngineCame() override {
    ContentTest::EngineCame();
    // The install in SetUp belonged to the engine before, so a relaunched one needs its own.
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }
  // A new engine (fresh facade and caches) over the content root without the poems' clips and
  // pictures; the log lines start again.
  void Fresh() {
    Relaunch();
    messages.clear();
    // The places file and the idea's table are not removed here, so a row that depends on either
    // writes its own after this call.
    for (const char* dir : {"音频/春晓", "音频/咏鹅", "诗句浮现背景"})
      std::filesystem::remove_all(root / dir);
    // Put back because one row deletes this clip to test a missing dynasty; without it the rows
    // that follow would lack the dynasty too.
    Clip("音频/朝代和作者/唐");
  }

  // The poem's clips "00" .. "NN" (title first) except those named in `without`.
  void PoemClips(const std::string& title, int last, std::vector<std::string> without = {}) {
    // `last` is included: 4 writes the five clips 00 to 04, the title and four segments.
    for (int k = 0; k <= last; ++k) {
      std::string name = (k < 10 ? "0" : "") + std::to_string(k);
      if (std::find(without.begin(), without.end(), name) == without.end())
        Clip("音频/" + title + "/" + name);
    }
  }
  void Places(const std::string& title, int n) {
    std::string marks;
    // Steps right and down from (-300, 300): four places are (-300, 300), (-100, 150), (100, 0)
    // and (300, -150). Distinct places let a test tell whose place a caption took.
    for (int i = 0; i < n; ++i)
      marks += std::string(i ? ", " : "") + "[" + std::to_string(-300 + 200 * i) + ", " +
               std::to_string(300 - 150 * i) + ", 0]";
    // Replaces the whole file, so `title` is then the one poem with places.
    Write("SO/诗句浮现位置.json", R"({"type": "DataPoetryLinesPos", "marksDict": [[")" + title +
                                       R"(", [)" + marks + "]]]}");
  }

  // The holder with its inactive page, as the template lays it out; the page opens on Start.
  void Open(const std::u16string& title) {
    HPrefs::Me().SetCurrentPoetryTitle_Click(title);
    auto ui = [](const char16_t* name, engine::GameObject* parent) {
      auto* o = engine::GameObject::Create(name, parent);
      o->AddComponent<engine::RectTransform>();
      return o;
    };
    engine::GameObject* root = ui(u"赏古诗", nullptr);
    holder = root->AddComponent<PicturePoetryMono>();
    engine::GameObject* pageObject = ui(u"画面", root);
    // Switched off before its components are added, so that the page stays closed until the holder
    // opens it.
    pageObject->SetActive(false);
    auto* picture = pageObject->AddComponent<MyImage>();
    page = pageObject->AddComponent<PoetryContent>();
    page->image.Reset(picture);
    // Made first, so the plate starts as the page's lowest sibling. Captions must be inserted
    // below it and not appended, which the sibling index check relies on.
    engine::GameObject* plate = ui(u"标题", pageObject);
    ui(u"标题字", plate)->AddComponent<engine::Text>();
    page->titleGO.Reset(plate);
    page->logoGO.Reset(ui(u"标志", pageObject));
    engine::GameObject* model = ui(u"字幕模板", pageObject);
    model->SetActive(false);
    model->AddComponent<engine::Button>();
    // Animator and shadow start disabled, so finding them enabled on a caption later proves that
    // the page switched them on.
    model->AddComponent<engine::Animator>()->SetEnabled(false);
    // Must be the model's first child: the tests look for the shadow on a caption's Child(0).
    engine::GameObject* face = ui(u"底", model);
    face->AddComponent<engine::Image>();
    face->AddComponent<engine::Shadow>()->SetEnabled(false);
    ui(u"字", model)->AddComponent<engine::Text>();
    page->subtitleModel.Reset(model);
    engine::GameObject* gift = ui(u"礼物", pageObject);
    gift->SetActive(false);
    page->pendingGift.Reset(gift->AddComponent<engine::Button>());
    engine::GameObject* burst = ui(u"粒子", pageObject);
    burst->SetActive(false);
    burst->AddComponent<engine::ParticleSystem>();
    page->startParticles.Reset(burst);
    engine::GameObject* panel = ui(u"中心思想", pageObject);
    panel->SetActive(false);
    ui(u"中心思想字", panel)->AddComponent<engine::Text>();
    page->poeT.Reset(panel);
    holder->viewBg.Reset(page);
  }

  // Steps `seconds`, noting each clip as the page's source starts it.
  std::vector<std::u16string> Read(double seconds) {
    std::vector<std::u16string> read;
    const engine::AudioClip* last = nullptr;
    for (double t = 0; t < seconds; t += kFrame) {
      Step();
      engine::AudioSource* source = page->Audio();
      // Silence gives null, so a clip is noted once however many frames it lasts, and again if it
      // returns after a silent frame. A clip that restarts without such a gap is not noted twice.
      const engine::AudioClip* now = source && source->IsPlaying() ? source->Clip().get() : nullptr;
      if (now && now != last) read.push_back(now->Name());
      last = now;
    }
    return read;
  }
  std::vector<std::u16string> CaptionNames() const {
    std::vector<std::u16string> names;
    for (auto* c : page->Captions()) names.push_back(c->Name());
    return names;
  }
  engine::GameObject* Gift() const { return page->pendingGift->gameObject(); }
  engine::GameObject* Panel() const { return page->poeT.Get(); }

  PicturePoetryMono* holder = nullptr;
  PoetryContent* page = nullptr;
};

using Names = std::vector<std::u16string>;

TEST_F(PicturePoetryTest, EachLineIsReadByItsSegmentsClipsAndCaptionedAtItsPlace) {
  struct Row {
    const char* name;
    std::string title;
    int lastClip;
    std::vector<std::string> without;  // clips of the poem's folder left out
    bool dynasty;
    int places;
    Names read;
    Names captions;
    // The index counts through the whole reading list: 0 title, 1 dynasty, 2 author, then segment
    // k at k + 2. Clip 03 left out is therefore logged as index 5.
    std::vector<int> missing;  // indices logged as missing
  };
  // A caption is named after its line's first segment, so 咏鹅 gives 01, 04, 05, 06. With two places
  // for four lines the reading stops after the second line, and the unread clips are not logged as
  // missing.
  const Row rows[] = {
      {"four lines, seven clips", "春晓", 4, {}, true, 4,
       {u"00", u"唐", u"孟浩然", u"01", u"02", u"03", u"04"}, {u"01", u"02", u"03", u"04"}, {}},
      {"no dynasty clip: the author right after the title", "春晓", 4, {}, false, 4,
       {u"00", u"孟浩然", u"01", u"02", u"03", u"04"}, {u"01", u"02", u"03", u"04"}, {1}},
      {"three segments in the first line", "咏鹅", 6, {}, true, 4,
       {u"00", u"唐", u"骆宾王", u"01", u"02", u"03", u"04", u"05", u"06"},
       {u"01", u"04", u"05", u"06"}, {}},
      {"a line without its clip has no caption", "春晓", 4, {"03"}, true, 4,
       {u"00", u"唐", u"孟浩然", u"01", u"02", u"04"}, {u"01", u"02", u"04"}, {5}},
      {"more lines than places", "春晓", 4, {}, true, 2,
       {u"00", u"唐", u"孟浩然", u"01", u"02"}, {u"01", u"02"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    // Has to follow Fresh, which writes this clip again.
    if (!row.dynasty) std::filesystem::remove(root / "音频/朝代和作者/唐.wav");
    PoemClips(row.title, row.lastClip, row.without);
    Places(row.title, row.places);
    Picture("诗句浮现背景/" + row.title);
    const std::u16string title = engine::ToUtf16(row.title);
    Open(title);
    Step();
    ASSERT_TRUE(page->gameObject()->ActiveSelf());
    EXPECT_EQ(page->gameObject()->Name(), title);
    EXPECT_EQ(holder->poetryTitle, title);
    EXPECT_TRUE(page->image->sprite) << "the poem's picture";
    EXPECT_EQ(page->image->marks.size(), static_cast<size_t>(row.places));
    // Long enough for the longest row: nine clips of about 0.64 s after 0.3 s come to some 6.1 s.
    EXPECT_EQ(Read(9), row.read);
    EXPECT_EQ(CaptionNames(), row.captions);
    for (int index : row.missing)
      EXPECT_TRUE(Logged("Missing audio clip for " + row.title + "  (index " +
                         std::to_string(index) + ")."));
    // With the indices above already found, the equal count shows that no other clip was reported.
    EXPECT_EQ(CountLogged("Missing audio clip"), static_cast<int>(row.missing.size()));
    const std::u16string author = row.title == "咏鹅" ? u"骆宾王" : u"孟浩然";
    // The plate names the dynasty in the row without its clip as well: the text does not depend on
    // the voice.
    EXPECT_EQ(page->titleGO->GetComponentInChildren<engine::Text>()->text,
              title + u"\u3000唐" + author);
    EXPECT_NEAR(page->titleGO->LocalPosition().y, -140, 1e-3);
    // Each caption at its line's place with its line; the title plate and logo stay in front.
    auto captions = page->Captions();
    for (auto* caption : captions) {
      EXPECT_TRUE(caption->ActiveSelf());
      EXPECT_LT(caption->SiblingIndex(), page->titleGO->SiblingIndex());
    }
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0]->LocalPosition(), page->image->marks[0]);
    EXPECT_EQ(captions[0]->GetComponentInChildren<engine::Text>()->text,
              row.title == "咏鹅" ? u"鹅，鹅，鹅，" : u"春眠不觉晓，");
    EXPECT_TRUE(Gift()->ActiveSelf());
    EXPECT_EQ(page->FirstButton(), captions[0]);
    EXPECT_TRUE(captions[0]->GetComponent<engine::Animator>()->Enabled()) << "the tap hint";
    EXPECT_TRUE(captions[0]->Child(0)->GetComponent<engine::Shadow>()->Enabled());
  }
}

TEST_F(PicturePoetryTest, APoemWithoutItsPictureIsReadAllTheSame) {
  // Neither Places nor Picture is called, so both the places and the picture are absent while all
  // the clips are there.
  PoemClips("春晓", 4);
  Open(u"春晓");
  Read(6);
  EXPECT_TRUE(Logged("没有这首诗的图：春晓"));
  EXPECT_FALSE(page->image->sprite);
  EXPECT_FALSE(page->image->Enabled()) << "the backdrop shows instead";
  EXPECT_EQ(CaptionNames(), (Names{u"01", u"02", u"03", u"04"})) << "the default places";
  EXPECT_TRUE(Gift()->ActiveSelf());
}

TEST_F(PicturePoetryTest, ACaptionTappedMidReadingPlaysItsLineOnTheNarration) {
  PoemClips("咏鹅", 6);
  Places("咏鹅", 4);
  Open(u"咏鹅");
  Step();
  // Title, dynasty and author take 3 x 0.64 s after 0.3 s; line 0 then reads 01, 02, 03.
  Read(2.4);
  // The title, dynasty and author end at about 0.3 + 1.92 = 2.22 s and 01 lasts until about 2.86
  // s, so the tap falls inside the first segment, with one caption shown.
  ASSERT_EQ(CaptionNames(), (Names{u"01"}));
  engine::GameObject* first = page->Captions()[0];
  first->GetComponent<engine::Button>()->Press();
  // A different source from page->Audio(), which is why the replayed line and the reading can
  // sound side by side and are recorded separately below.
  engine::AudioSource* narration = Facade().GetPlayerSubtitle();
  ASSERT_TRUE(narration->Clip());
  EXPECT_EQ(narration->Clip()->Name(), u"01");
  EXPECT_FALSE(first->GetComponent<engine::Animator>()->Enabled()) << "the hint ends";
  EXPECT_TRUE(first->Child(0)->GetComponent<engine::Shadow>()->Enabled());
  // Seeded with the clip checked above, so that the loop adds changes alone and back() has an
  // element to return. `read` starts empty and needs its own test before back().
  Names replayed{u"01"};
  Names read;
  for (int f = 0; f < 60; ++f) {
    Step();
    if (narration->Clip() && narration->Clip()->Name() != replayed.back())
      replayed.push_back(narration->Clip()->Name());
    if (page->Audio()->IsPlaying() &&
        (read.empty() || read.back() != page->Audio()->Clip()->Name()))
      read.push_back(page->Audio()->Clip()->Name());
  }
  EXPECT_EQ(replayed, (Names{u"01", u"02", u"03"})) << "the whole line";
  EXPECT_FALSE(read.empty()) << "the reading goes on";
  Read(6);
  EXPECT_EQ(CaptionNames(), (Names{u"01", u"04", u"05", u"06"}));
}

TEST_F(PicturePoetryTest, TheGiftReadsTheIdeaAndTellsTheListenersOnce) {
  PoemClips("春晓", 4);
  Places("春晓", 4);
  Write("Table/诗中心思想.txt", "春晓：春天的早晨。鸟儿在叫；\n");
  Clip("音频/诗中心思想/春晓", true);
  Open(u"春晓");
  Read(6);
  int told = 0, alsoTold = 0;
  holder->AddOnLeavePage([&told] { ++told; });
  // Removed from between two others: its FAIL shows that it is not called, and the two counters
  // show that its neighbours still are.
  const ListenerId removed = holder->AddOnLeavePage([] { FAIL() << "removed"; });
  holder->AddOnLeavePage([&alsoTold] { ++alsoTold; });
  holder->RemoveOnLeavePage(removed);
  // The second tap shows that the idea can be read again, while the counters stay at 1 because the
  // listeners are dropped after the first telling.
  for (int tap = 1; tap <= 2; ++tap) {
    SCOPED_TRACE(tap);
    page->pendingGift->Press();
    EXPECT_FALSE(Gift()->ActiveSelf());
    EXPECT_TRUE(page->startParticles->ActiveSelf());
    // 0.45 s and then 0.45 + 0.2 = 0.65 s bracket the half second between the tap and the panel.
    StepSeconds(0.45);
    EXPECT_FALSE(Panel()->ActiveSelf()) << "0.5 s after the tap";
    StepSeconds(0.2);
    ASSERT_TRUE(Panel()->ActiveSelf());
    EXPECT_EQ(page->Audio()->Clip()->Name(), u"春晓");
    auto* idea = Panel()->GetComponentInChildren<engine::Text>(true);
    EXPECT_NE(idea->text.find(u"<color="), std::u16string::npos) << engine::ToUtf8(idea->text);
    // 0.65 + 1.1 = 1.75 s after the tap, past the 0.5 s wait plus the one-second clip.
    StepSeconds(1.1);
    EXPECT_FALSE(Panel()->ActiveSelf()) << "over the clip's second";
    EXPECT_EQ(idea->text, u"");
    EXPECT_TRUE(Gift()->ActiveSelf());
    EXPECT_FALSE(page->Audio()->Clip());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(alsoTold, 1);
    EXPECT_EQ(holder->LeavePageListenerCount(), 0);
  }
}

TEST_F(PicturePoetryTest, AnIdeaWithoutItsClipOrTextStillEnds) {
  struct Row {
    const char* name;
    std::string table;
    double stillShownAt;  // seconds after the idea starts; < 0: it ends at once
    double endedAt;
    const char* log;
  };
  // "春天的早晨。鸟儿在叫" weighs 5 + 1 + 4 units: 0.25 s a unit, the closing mark's too.
  const Row rows[] = {
      {"no clip: 0.25 s a unit", "春晓：春天的早晨。鸟儿在叫。\n", 2.6, 2.9, "没有中心思想的声音"},
      {"no text: the page leaves at once", "别的：别的诗。\n", -1, 0.1, "没有这首诗的中心思想：春晓"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    PoemClips("春晓", 4);
    Write("Table/诗中心思想.txt", row.table);
    Open(u"春晓");
    Read(6);
    int told = 0;
    holder->AddOnLeavePage([&told] { ++told; });
    page->pendingGift->Press();
    // Two frames beyond the half second, so that rounding to whole frames cannot leave the idea
    // unstarted. The row's times count from here.
    StepSeconds(0.5 + 2 * kFrame);
    if (row.stillShownAt > 0) {
      EXPECT_TRUE(Panel()->ActiveSelf());
      StepSeconds(row.stillShownAt);
      EXPECT_TRUE(Panel()->ActiveSelf()) << "still colouring";
      EXPECT_EQ(told, 0);
      // Steps the rest alone, 2.9 - 2.6 = 0.3 s, as the earlier part has already passed.
      StepSeconds(row.endedAt - row.stillShownAt);
    } else {
      StepSeconds(row.endedAt);
    }
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_TRUE(Gift()->ActiveSelf());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Logged(row.log));
    }
}

TEST_F(PicturePoetryTest, SegmentsOfALine) {
  struct Row {
    std::u16string line;
    int segments;
  };
  // Each mark closes a segment, so a final mark opens no further one; a line without marks still
  // counts as one segment.
  const Row rows[] = {{u"鹅，鹅，鹅，", 3}, {u"曲项向天歌。", 1}, {u"春来了，花开了！", 2},
                      {u"无标点", 1}};
  for (const Row& row : rows) EXPECT_EQ(PoetryContent::SegmentsOf(row.line), row.segments);
  // Names are padded to two digits, matching the files that PoemClips writes.
  EXPECT_EQ(PoetryContent::SegmentClipName(4), u"04");
  EXPECT_EQ(PoetryContent::SegmentClipName(12), u"12");
}

}  // namespace
