// The three listening playlists on the mini player, made as the home pages make them
// (CreateListeningPlayer) over a mirror of the app's content in which a test may replace a list
// and write stories of its own: first use of each, labels, the stored loop choice across
// players, a list choice while paused, stories without their data asset passed over (and a list
// without any), the poem playlist's skips and fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/Note.h"
#include "data/Level.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Utf.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "poetry/ListeningLabels.h"
#include "poetry/ListeningPlayers.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/OnListeningPageMonoCommon.h"
#include "poetry/OnListenningFiveThousandYearsPlayer.h"
#include "poetry/PlaygroundListeningIdiomMono.h"
#include "poetry/PlaygroundListeningPoetryMono.h"
#include "poetry/PoetryComponents.h"
#include "tests/core/FacadeFixture.h"

namespace fs = std::filesystem;

namespace zuvotest {
namespace {

using zuvo::MiniAudioPlayerMono;

// Stands between number and name in the titles the tests expect, where an ordinary space would not
// compare equal.
constexpr char16_t kNbsp = u'\u00A0';

// Fixture for the players: a temporary copy of the content, a canvas kept for the whole test, the
// player opened last and a count of close callbacks. Helpers such as Title and Playing read that
// last player, so Open has to come first.
class ListeningPlaylistsTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    char pattern[] = "/tmp/zuvo-listening-playlists-XXXXXX";
    root = mkdtemp(pattern);
    // What the players read, copied (the content root refuses links).
    const fs::path from = ZUVO_CONTENT_DIR;
    for (const char* folder : {"fonts", "图集", "SO", "Table", "settings", "音频"})
      fs::copy(from / folder, root / folder, fs::copy_options::recursive);
    fs::copy_file(from / "音量放大器.mixer.json", root / "音量放大器.mixer.json");
    fs::create_directories(root / "跨场景的资源");
    fs::copy(from / "跨场景的资源" / "播放器", root / "跨场景的资源" / "播放器",
             fs::copy_options::recursive);
    for (const char* t : {"预制体-播放器模板", "预制体-成语一览图", "预制体-听古诗列表"})
      fs::copy_file(from / "跨场景的资源" / (std::string(t) + ".prefab.json"),
                    root / "跨场景的资源" / (std::string(t) + ".prefab.json"));
    Prepare();
  }
  void TearDown() override {
    // The engine side goes first, while the copied files are still there; the folder is removed
    // afterwards.
    FacadeTest::TearDown();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void EngineCame() override {
    FacadeTest::EngineCame();
    Prepare();
  }
  void Prepare() {
    // The root comes first, so that everything below reads the copy. The component types are
    // registered before any player is made, because the templates are built from them.
    engine.Assets().SetRoot(root);
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::TweenAnimation::Register();
    engine::ComponentType::Register<zuvo::Note>("Note");
    MiniAudioPlayerMono::Register();
    zuvo::PlaygroundListeningPoetryMono::Register();
    zuvo::PlaygroundListeningIdiomMono::Register();
    zuvo::OnListenningFiveThousandYearsPlayer::Register();
    zuvo::PoetryComponents::Register();
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
    // Playback runs on the virtual backend, and the tests read IsPlaying, Clip and Time from its
    // sources.
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  }

  void WriteFile(const std::string& rel, const std::string& text) {
    const fs::path p = root / rel;
    // Lets a test name a path whose folder the copy does not have yet, such as the stories under
    // 成语SO.
    fs::create_directories(p.parent_path());
    fs::remove(p);
    std::ofstream(p, std::ios::binary) << text;
  }
  // A story "成语SO/" + name: a title clip and two narrated nodes (1 s clips).
  void WriteStory(const std::string& name) {
    // For 故事1 this gives the folder 成语SO/故事1音频/, with 标题.wav, 1.wav and 2.wav in it. The JSON
    // names the clips by the same path without the extension.
    const std::string dir = "成语SO/" + name + "音频/";
    for (const char* clip : {"标题", "1", "2"}) {
      fs::create_directories(root / dir);
      fs::copy_file(ZUVO_SOURCE_DIR "/tests/fixtures/pinyin/nihao-1s.wav",
                    root / (dir + clip + ".wav"), fs::copy_options::overwrite_existing);
    }
    // The raw strings break off where the folder is put in, so idiomTitle reads "成语SO/故事1音频/标题".
    // One title and two nodes give the three clips that a loaded story is expected to have.
    WriteFile("成语SO/" + name + ".json",
              R"({"type": "DataIdiom", "idiomTitle": ")" + dir + R"(标题", "allData": [
                {"content": "", "currentType": "MainLine", "audioClip": ")" + dir + R"(1"},
                {"content": "", "currentType": "Narrator", "audioClip": ")" + dir + R"(2"}]})");
  }
  // An idiom list "【组】", 故事1 .. 故事7, each with its story except those in `missing`.
  void WriteIdioms(std::vector<int> missing) {
    // The group line is entry 0, so 故事N is entry N and its label shows N + 1. A missing story
    // stays in the list and only its files are left out. Files written by an earlier call are not
    // removed, so a later call cannot take a story away.
    std::string lines = "【组】\n";
    for (int i = 1; i <= 7; ++i) {
      lines += "故事" + std::to_string(i) + "\n";
      if (std::find(missing.begin(), missing.end(), i) == missing.end())
        WriteStory("故事" + std::to_string(i));
    }
    WriteFile("Table/成语故事列表.txt", lines);
  }

  engine::GameObject* Canvas() {
    // Every player of a test is put on this one canvas. A new one is made only when the Ref is
    // empty, at the first call or after the canvas was destroyed.
    if (engine::GameObject* c = canvas.Get()) return c;
    auto* g = engine::GameObject::Create(u"Canvas");
    g->SetTag(u"Canvas");
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>();
    auto* scaler = g->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {2208, 1242};
    canvas = g;
    return g;
  }
  // A player as the home pages make it, after its first frame.
  MiniAudioPlayerMono* Open(std::u16string_view name) {
    // The callback counts closes, so a test can tell a close from a player that merely vanished.
    // An earlier player is not closed here; the member just moves on to the new one.
    engine::GameObject* made = zuvo::CreateListeningPlayer(*Canvas(), name, [this] { ++closed; });
    EXPECT_TRUE(made);
    if (!made) return nullptr;
    player = made->GetComponent<MiniAudioPlayerMono>();
    Step();
    return player.Get();
  }
  std::u16string Title() { return player->clipTitleText->text; }
  // Works through the toggle, as a user would, and gives the player one frame to react. False
  // pauses.
  void Play(bool on = true) {
    player->togglePlay->SetIsOn(on);
    Step();
  }
  // A tap on a button: its listeners at once, then the press animation.
  void Tap(engine::Button* button) {
    button->onClick.Invoke();
    // Half a second is shorter than the 1 s clips of WriteStory, so a story started by the tap is
    // still in its first clip when Playing() looks.
    StepSeconds(0.5);
  }
  // Asks for both a sounding source and a running task. In the gap between two clips the source is
  // silent and the answer is false, so it should be asked while a clip lasts.
  bool Playing() {
    engine::AudioSource* s = player->Source();
    return s && s->IsPlaying() && player->HasTask();
  }

  fs::path root;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<MiniAudioPlayerMono> player;
  int closed = 0;
};

TEST(ListeningLabelsTest, NumbersNamesAndNeighbours) {
  using namespace zuvo::listening;
  // Indices count from 0 and labels from 1, padded to three digits: 41 becomes 042. A fourth digit
  // is kept, so 999 becomes 1000.
  EXPECT_EQ(Number(0), u"001");
  EXPECT_EQ(Number(41), u"042");
  EXPECT_EQ(Number(999), u"1000");
  EXPECT_EQ(NoBreak(u"001 远古 传说"), u"001\u00A0远古\u00A0传说");
  EXPECT_EQ(FirstChars(u"盘古开天地-1", 4), u"盘古开天");
  // A name shorter than the limit comes back whole.
  EXPECT_EQ(FirstChars(u"女娲", 4), u"女娲");
  EXPECT_EQ(Neighbour(1, u"大禹治水"), u"002\n大禹治水");
}

// One row of the first use table. A null neighbour is not compared; the poem leaves both out, and
// its previous one is checked after the loop.
struct ListeningFirstUseCase {
  const char16_t* name;
  const char16_t* title;
  const char16_t* previous;
  const char16_t* next;
  bool singleLoop;
  float gap;
  const char16_t* listButton;
};

TEST_F(ListeningPlaylistsTest, FirstUseOfEachPlaylist) {
  // The cases keep plain pointers into these two strings, so they have to live as long as the
  // table. The idiom list starts at number 002 because a group line takes the first place; the
  // history list has none and starts at 001.
  const std::u16string title = std::u16string(u"002") + kNbsp + u"凿壁借光";
  const std::u16string history = std::u16string(u"001") + kNbsp + u"盘古开天地-1";
  const zuvo::Level* goose = Facade().GetLevelByTitle(u"咏鹅");
  ASSERT_TRUE(goose);
  const std::vector<std::u16string>& names = Facade().AllLevelNames();
  const int at = static_cast<int>(std::find(names.begin(), names.end(), u"咏鹅") - names.begin());
  const ListeningFirstUseCase cases[] = {
      {u"听古诗", u"咏鹅", nullptr, nullptr, true, 0.33f, u"点击查看古诗列表"},
      {u"听成语", title.c_str(), u"015\n伯乐相马", u"003\n乌鸦喝水", false, 0.99f,
       u"点击查看成语列表"},
      {u"上下五千年", history.c_str(), u"004\n大禹治水", u"002\n盘古开天", false, 0.99f,
       u"查看上下五千年列表"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.name));
    MiniAudioPlayerMono* mini = Open(c.name);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->gameObject()->Name(), c.name);
    EXPECT_EQ(Title(), c.title);
    // Going back from the first story comes round to the end: the idioms show 015, not the group
    // line at 001, and the history list shows 004.
    if (c.previous) EXPECT_EQ(mini->clipPreviousText->text, c.previous);
    if (c.next) EXPECT_EQ(mini->clipNextText->text, c.next);
    EXPECT_EQ(mini->toggleRepeat->IsOn(), c.singleLoop);
    EXPECT_EQ(mini->NeedRepeatOne(), c.singleLoop) << "the mode the toggle shows";
    EXPECT_FLOAT_EQ(mini->intervalForEveryNode, c.gap);
    EXPECT_EQ(mini->btnPlayList->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
              c.listButton);
    EXPECT_FALSE(mini->CanPlay()) << "nothing plays before the play toggle";
  }
  // The poem: its object name is its title, the author line its dynasty and author; the first
  // poem's previous neighbour is the last poem (the levels before it are no poems).
  MiniAudioPlayerMono* poem = Open(u"听古诗");
  EXPECT_EQ(poem->clipTitleText->gameObject()->Name(), u"咏鹅");
  EXPECT_EQ(poem->clipAuthorText->text, goose->dynasty + goose->author);
  const int last = poem->GetPreviousOne(poem->currentGroup);
  // A previous index greater than that of 咏鹅 shows that the step back went round the end of the
  // list.
  EXPECT_GT(last, at);
  EXPECT_EQ(Facade().GetLevelByTitle(names[last])->type, zuvo::LevelType::poetry);
  EXPECT_EQ(poem->clipPreviousText->text, zuvo::listening::Neighbour(last, names[last]));
  // Opening the player is enough to store the title; nothing has been played yet.
  EXPECT_EQ(Pref(u"听古诗标题"), u"咏鹅");
}

TEST_F(ListeningPlaylistsTest, AHistoryTitleWithSpacesGetsNoBreakSpaces) {
  // The first title has a space inside, so the label has two to replace: this one and the one
  // after the number.
  WriteFile("Table/上下五千年列表.txt", "远古 传说\n大禹治水\n");
  Open(u"上下五千年");
  EXPECT_EQ(Title(), u"001\u00A0远古\u00A0传说");
  // Two entries: both neighbours are the other one, and both labels read the current entry.
  EXPECT_EQ(player->clipPreviousText->text, u"001\n远古 传说");
  EXPECT_EQ(player->clipNextText->text, u"001\n远古 传说");
  // The stored title keeps the ordinary space of the table; only the label is changed.
  EXPECT_EQ(Pref(u"听上下五千年标题"), u"远古 传说");
}

TEST_F(ListeningPlaylistsTest, SingleLoopAndStoryAreKeptForTheNextPlayer) {
  MiniAudioPlayerMono* first = Open(u"听成语");
  first->toggleRepeat->SetIsOn(true);
  // No frame passes between the toggle and this check, so the choice has to be stored at once and
  // not on closing.
  EXPECT_EQ(Pref(u"听成语单曲循环_bool"), u"True");
  first->SwitchNextGroup();
  EXPECT_EQ(Pref(u"听成语标题"), u"乌鸦喝水");
  first->onClickBtnClose();
  // The player is gone only after a frame, which is when the Ref turns false.
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(player);
  MiniAudioPlayerMono* second = Open(u"听成语");
  EXPECT_TRUE(second->toggleRepeat->IsOn());
  EXPECT_TRUE(second->NeedRepeatOne());
  // The second player takes both settings from the store: the loop choice, and 乌鸦喝水 at index 2,
  // hence number 003.
  EXPECT_EQ(Title(), std::u16string(u"003") + kNbsp + u"乌鸦喝水");
  second->toggleRepeat->SetIsOn(false);
  EXPECT_EQ(Pref(u"听成语单曲循环_bool"), u"False");
}

TEST_F(ListeningPlaylistsTest, AStoredTitleOutsideTheListFallsBack) {
  // The first two titles are in no list. The third is a real level but no poem, so it is found and
  // then refused, a different path to the fallback.
  SetPref(u"听成语标题", u"没有这个故事");
  SetPref(u"听上下五千年标题", u"没有这个故事");
  SetPref(u"听古诗标题", u"拼音课");
  // The idiom list falls back to 1, past the group line at 0, while the history list can use 0.
  EXPECT_EQ(Open(u"听成语")->currentGroup, 1);
  EXPECT_EQ(Open(u"上下五千年")->currentGroup, 0);
  const auto& names = Facade().AllLevelNames();
  const int skipped =
      static_cast<int>(std::find(names.begin(), names.end(), u"拼音课") - names.begin());
  // A name that is not found would give the size of the list, and the index in the log line
  // expected below would then mean nothing.
  ASSERT_LT(skipped, static_cast<int>(names.size()));
  Open(u"听古诗");
  EXPECT_EQ(Title(), u"咏鹅");
  EXPECT_TRUE(Logged("_miniPlayer.currentGroup" + std::to_string(skipped) + "不在古诗范围，所以改了"));
}

TEST_F(ListeningPlaylistsTest, ThePoemPlaylistSkipsEveryLevelThatIsNoPoem) {
  MiniAudioPlayerMono* mini = Open(u"听古诗");
  const auto& names = Facade().AllLevelNames();
  int poems = 0;
  // maxIdx is the last index the playlist can reach, so levels beyond it are not judged.
  for (size_t i = 0; i < names.size() && int(i) <= mini->maxIdx; ++i) {
    const zuvo::Level* level = Facade().GetLevelByTitle(names[i]);
    const bool poem = level && level->type == zuvo::LevelType::poetry;
    poems += poem;
    const auto& skips = mini->needSkipIdx;
    // Holds in both directions: a poem must not be in the skip list, and any other level must be
    // in it.
    EXPECT_EQ(std::find(skips.begin(), skips.end(), int(i)) == skips.end(), poem)
        << engine::ToUtf8(names[i]);
  }
  // With every index checked above, the size also rules out duplicates and indices out of range.
  EXPECT_EQ(static_cast<int>(mini->needSkipIdx.size()), mini->maxIdx + 1 - poems);
  EXPECT_GE(mini->needSkipIdx.size(), 14u) << "more than the twelve a fixed range assumed";
  // Next over the whole list lands on poems only and comes round.
  int at = mini->currentGroup;
  // As many steps as there are poems must end at the start: with three poems A, B and C, from A
  // the steps give B, C, A. A poem visited twice or left out would end elsewhere.
  for (int k = 0; k < poems; ++k) {
    at = mini->GetNextOne(at);
    EXPECT_EQ(Facade().GetLevelByTitle(names[at])->type, zuvo::LevelType::poetry);
  }
  EXPECT_EQ(at, mini->currentGroup);
  // A start loads the title, dynasty, author, lines, the system sound and the idea.
  Play();
  const size_t clips = Facade().GetAllPoetryClipsByTitle(u"咏鹅", true, zuvo::UserType::CurrentLink).size();
  // The two extra clips are the system sound and the idea, with the idea last.
  EXPECT_EQ(mini->musicClips.size(), clips + 2);
  EXPECT_EQ(mini->musicClips.back(),
            Facade().MyLoad<engine::AudioClip>(u"音频/诗中心思想/咏鹅", zuvo::UserType::CurrentLink));
  EXPECT_TRUE(Playing());
}

TEST_F(ListeningPlaylistsTest, AChoiceWhilePausedPlaysThatStoryFromItsStartAndClosesThePage) {
  WriteIdioms({});
  MiniAudioPlayerMono* mini = Open(u"听成语");
  EXPECT_EQ(Title(), std::u16string(u"002") + kNbsp + u"故事1");
  Play();
  // Longer than the 1 s first clip, so the pause comes after the story has moved on, and the
  // checks below can tell a fresh start from a resumed one.
  StepSeconds(1.5);
  Play(false);
  mini->btnPlayList->onClick.Invoke();
  Step();
  engine::GameObject* page = engine::GameObject::FindInScenes(u"预制体-成语一览图(Clone)");
  ASSERT_TRUE(page);
  // The choice destroys the page, so its end is checked through a Ref; page and grid must not be
  // used after the frame that follows.
  engine::Ref<engine::GameObject> pageRef(page);
  auto* grid = page->GetComponent<zuvo::OnListeningPageMonoCommon>();
  ASSERT_TRUE(grid && grid->doWhenOnClickIdiomName);
  // Calls what the player hooked to the page, as a press on cell 4 would. Entry 4 is 故事4, since
  // the group line is entry 0.
  grid->doWhenOnClickIdiomName(4);
  Step();
  EXPECT_FALSE(pageRef) << "the page is gone";
  EXPECT_EQ(mini->currentGroup, 4);
  // The player was paused, so the choice itself has to turn playing on.
  EXPECT_TRUE(mini->CanPlay());
  EXPECT_EQ(mini->currentEntry, 0);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(mini->Source()->Clip(), mini->musicClips.front());
  EXPECT_LT(mini->Source()->Time(), 0.2f) << "from its beginning";
  EXPECT_EQ(Pref(u"听成语标题"), u"故事4");
}

TEST_F(ListeningPlaylistsTest, TheHistoryListPageIsNamedForTheHistoryList) {
  Open(u"上下五千年");
  player->btnPlayList->onClick.Invoke();
  Step();
  engine::GameObject* page = engine::GameObject::FindInScenes(
      zuvo::OnListenningFiveThousandYearsPlayer::kListPageName);
  ASSERT_TRUE(page);
  auto* grid = page->GetComponent<zuvo::OnListeningPageMonoCommon>();
  ASSERT_TRUE(grid);
  // The grid picks its list by its object's name, so equal entries show that the player named the
  // page before its first frame.
  EXPECT_EQ(grid->Entries(), Facade().fiveThousandsYearsList());
}

// Entry 5 (故事5) without its data asset.
struct ListeningPassOverCase {
  const char* name;
  int from;
  bool playing;
  bool next;
  int lands;
};

TEST_F(ListeningPlaylistsTest, AStoryWithoutItsAssetIsPassedOverInTheDirectionOfTheTap) {
  // A tap while playing goes past entry 5 in its own direction: 4 to 6, or 6 to 4. While paused
  // nothing is loaded, so the missing story is simply shown.
  const ListeningPassOverCase cases[] = {
      {"playing, next from 4", 4, true, true, 6},
      {"playing, previous from 6", 6, true, false, 4},
      {"paused, next from 4 shows 5", 4, false, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIdioms({5});
    // The start is chosen through the stored title, which the player looks up when it opens.
    SetPref(u"听成语标题", u"故事" + engine::ToUtf16(std::to_string(c.from)));
    MiniAudioPlayerMono* mini = Open(u"听成语");
    ASSERT_EQ(mini->currentGroup, c.from);
    if (c.playing) Play();
    Tap(c.next ? mini->btnNext.Get() : mini->btnPrevious.Get());
    EXPECT_EQ(mini->currentGroup, c.lands);
    // The number is lands + 1, at most 7 here, so two zeros in front are right for every case.
    EXPECT_EQ(Title(), u"00" + engine::ToUtf16(std::to_string(c.lands + 1)) + kNbsp + u"故事" +
                           engine::ToUtf16(std::to_string(c.lands)));
    EXPECT_EQ(Playing(), c.playing);
    if (!c.playing) {
      // The pass-over happens when play is turned on.
      Play();
      // Turning play on looks for the asset of 5, does not find it and moves forward to 6, though
      // no button was tapped.
      EXPECT_EQ(mini->currentGroup, 6);
      EXPECT_TRUE(Playing());
    }
    EXPECT_EQ(mini->musicClips.size(), 3u);
    // Closes the player, so the next case does not run beside it.
    mini->onClickBtnClose();
    Step();
  }
}

TEST_F(ListeningPlaylistsTest, AListWithoutAnyStoryStopsAfterOneRound) {
  // The list keeps its seven titles, but none has its files.
  WriteIdioms({1, 2, 3, 4, 5, 6, 7});
  MiniAudioPlayerMono* mini = Open(u"听成语");
  Play();
  EXPECT_TRUE(Logged("[PlaygroundListeningIdiomMono] 没有能播放的故事，停止播放"));
  EXPECT_FALSE(mini->CanPlay());
  // The toggle has to go back too, or the button would show playing while nothing runs.
  EXPECT_FALSE(mini->togglePlay->IsOn());
  EXPECT_FALSE(mini->HasTask());
  // The search tries 1 to 7, passes the group line and stops on reaching 1 again. Without that end
  // it would go round for ever.
  EXPECT_EQ(mini->currentGroup, 1) << "one round, back where it began";
  StepSeconds(2);
  // Two more seconds bring no second message, so the stopped player does not try again by itself.
  EXPECT_EQ(CountLogged("没有能播放的故事"), 1);
}

TEST_F(ListeningPlaylistsTest, TheHistoryPlaylistPassesOverAMissingStory) {
  // No group line here, so the indices are 0, 1 and 2, and only 古二 at 1 has no story. Next from 0
  // must land on 2, and previous from 2 on 0.
  WriteFile("Table/上下五千年列表.txt", "古一\n古二\n古三\n");
  WriteStory("古一");
  WriteStory("古三");
  MiniAudioPlayerMono* mini = Open(u"上下五千年");
  Play();
  EXPECT_TRUE(Playing());
  Tap(mini->btnNext.Get());
  EXPECT_EQ(mini->currentGroup, 2);
  EXPECT_TRUE(Playing());
  Tap(mini->btnPrevious.Get());
  EXPECT_EQ(mini->currentGroup, 0);
  EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace zuvotest
