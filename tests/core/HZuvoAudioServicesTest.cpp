// Audio services on the virtual backend: the sound table and its volumes, one-off players,
// clip lookups by type, narration cut for single characters, poem and radical clips.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/MyAudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "core/AudioManager.h"
#include "core/ZuvoAudioPlayer.h"
#include "tests/core/ContentFixture.h"
#include "engine/audio/AudioMixer.h"

using namespace zuvo;

namespace {

// Fixture for the audio tests. Before a test it fills the content with a generated sound table, a
// two-character course and a small pinyin dictionary, and it puts the virtual backend in place so
// that playing time advances through the step calls. A test adds the further clips it needs, then
// asks the facade and looks at the players, sources or cached keys that result.
class HZuvoAudioServicesTest : public zuvotest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    Clip("音频/系统音效/叮");
    // The flag makes the longer clip: PlayAudioBySO(0, 6) is expected to report 1.0 s for it, so
    // the timing tests use this one.
    Clip("音频/系统音效/长", true);
    // 14 groups; group 0 holds 30 sounds, 12 holds 10, 13 holds 13, every other one 5.
    std::string groups;
    for (int g = 0; g < 14; ++g) {
      // These counts fix the last valid addresses used below: 30 sounds make (0, 29) the last of
      // group 0, 10 make (12, 9) and 13 make (13, 12).
      int n = g == 0 ? 30 : g == 12 ? 10 : g == 13 ? 13 : 5;
      std::string paths;
      // The separator goes in front of an entry from the second on, so the array has no stray
      // comma. Entry 6 of group 0 is the long clip, the rest are the short one.
      for (int i = 0; i < n; ++i)
        paths += std::string(i ? ", " : "") +
                 (g == 0 && i == 6 ? "\"音频/系统音效/长\"" : "\"音频/系统音效/叮\"");
      // Group 3 comes out as an object named 组3 with its five paths. The name is decoration for
      // these tests, which address groups by position.
      groups += std::string(g ? ", " : "") + R"({"name": "组)" + std::to_string(g) +
                R"(", "clipPaths": [)" + paths + "]}";
    }
    Write("SO/音频：系统音效.json", R"({"type": "DataClips", "clips": [)" + groups + "]}");
    // The course teaches 天 and 地. 鹅 has pinyin in the dictionary below but does not occur here, so
    // a test can ask for a character that is known yet not taught.
    Write("Table/正文表.txt", "天地");
    Write("跨场景的资源/Table文件多合一.json", R"({"type": "DataConfig", "allWordsDict": [
      ["天", {"pinYin": "tiān"}], ["地", {"pinYin": "dì"}], ["鹅", {"pinYin": "é"}]]})");
  }
  // Searches by tag, so it finds a one-off player whether it was given a parent or not.
  static std::vector<engine::GameObject*> Players() {
    return engine::GameObject::FindGameObjectsWithTag(u"Zuvo音频播放器");
  }
  // The player must carry an AudioSource; the result of the lookup is used unchecked.
  static float VolumeOf(engine::GameObject* player) {
    return player->GetComponent<engine::AudioSource>()->Volume();
  }
};

TEST_F(HZuvoAudioServicesTest, SoundTableAddressesAndTheirEdges) {
  EXPECT_NE(Facade().GetAudioBySO(0, 29), nullptr);
  EXPECT_NE(Facade().GetAudioBySO(13, 12), nullptr);
  // Group 0 has indices 0 to 29, so 30 is one past its end, as 14 is for the groups 0 to 13.
  EXPECT_EQ(Facade().GetAudioBySO(0, 30), nullptr);
  EXPECT_EQ(Facade().GetAudioBySO(14, 0), nullptr);
  EXPECT_EQ(Facade().GetAudioBySO(-1, 0), nullptr) << "read out of range before";
  EXPECT_EQ(Facade().GetAudioBySO(0, -1), nullptr);
  // The cache key is the content path, a dot and the type name. Its presence shows that the
  // lookups above went through the shared cache.
  EXPECT_TRUE(Dashboard().dictMyLoad.contains(u"SO/音频：系统音效.DataClips"));
}

TEST_F(HZuvoAudioServicesTest, FixedVolumesWinOverTheCallersVolume) {
  // The volume passed in stands beside the one the player must end up with.
  struct Row {
    int group, index;
    float asked, played;
  };
  // A fixed volume replaces the request in both directions: (0, 4) goes from 1 down to 0.3, while
  // (13, 12) goes from 0.2 up to 0.6. (3, 3) and (0, 2) have none, so a request for 0.7 plays at
  // 0.7.
  const Row rows[] = {{0, 4, 1, 0.3f},  {13, 12, 0.2f, 0.6f}, {3, 3, 1, 1},
                      {0, 22, 1, 0.1f}, {12, 9, 1, 0.5f},     {0, 2, 0.7f, 0.7f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.group) + "," + std::to_string(row.index));
    // A fresh parent for each row means that child 0 can only be the player this row made.
    engine::GameObject* parent = engine::GameObject::Create(u"父");
    Facade().PlayAudioBySO(row.group, row.index, parent, row.asked);
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(VolumeOf(parent->Child(0)), row.played);
    // Takes the player away together with its parent at once, so no sound of this row is left for
    // the next.
    engine::DestroyImmediate(parent);
  }
  // An address without a fixed volume gives nullopt, not 1 or 0, which lets the caller's volume
  // through.
  EXPECT_EQ(HZuvo::FixedVolumeOf(3, 23), std::nullopt);
  EXPECT_EQ(HZuvo::FixedVolumeOf(2, 4), 0.8f);
}

TEST_F(HZuvoAudioServicesTest, AOneOffPlayerGoesAFifthOfASecondAfterItsClip) {
  // Address (0, 6) is the one-second clip, so its player is due to go at about 1.2 s.
  float length = Facade().PlayAudioBySO(0, 6, nullptr, 1);
  EXPECT_FLOAT_EQ(length, 1.0f);
  ASSERT_EQ(Players().size(), 1u);
  engine::GameObject* player = Players()[0];
  EXPECT_EQ(player->Name(), u"Zuvo音频播放器");
  auto* source = player->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), u"音效");
  // The two steps bracket that moment: at 1.1 s the player must still exist, at 1.25 s it must be
  // gone.
  StepSeconds(1.1);
  EXPECT_EQ(Players().size(), 1u) << "still there 0.1 s after the clip";
  StepSeconds(0.15);
  EXPECT_TRUE(Players().empty());
  // Without a clip the returned length is 5.141592, not zero, both for a null clip and for index
  // 99 of a group of 30. A caller cannot take a positive length as proof that something plays.
  EXPECT_FLOAT_EQ(Facade().PlayOnce(nullptr, nullptr, 1), 5.141592f);
  EXPECT_FLOAT_EQ(Facade().PlayAudioBySO(0, 99, nullptr, 1), 5.141592f);
  EXPECT_TRUE(Players().empty()) << "no clip: no player";
}

TEST_F(HZuvoAudioServicesTest, FixedSoundsAndTheClick) {
  Facade().PlayRight();
  Facade().PlayWrong();
  auto players = Players();
  ASSERT_EQ(players.size(), 2u);
  // Relies on the tag search returning the players in the order they were made: the right sound
  // first at 0.3, then the wrong one at full volume.
  EXPECT_FLOAT_EQ(VolumeOf(players[0]), 0.3f);
  EXPECT_FLOAT_EQ(VolumeOf(players[1]), 1.0f);
  engine::AudioSource* sound = Facade().GetPlayerSound();
  Facade().PlayClick(true);
  // The click is a one-shot on the shared sound source, counted there. Group 2 has five sounds, so
  // index 4 is its last and the table can serve the click.
  EXPECT_EQ(sound->OneShotCount(), 1) << "the table's (2, 4) through the seam";
  // The built-in tick would show in the log, so its absence confirms that the table's sound was
  // used.
  EXPECT_FALSE(Logged("built-in tick"));
}

TEST_F(HZuvoAudioServicesTest, ClipPathsByType) {
  // Dictionary clips lie under the first letter of the pinyin, then the character: tiān puts 天
  // under t, and the suffix 词 or 句 separates word from sentence.
  Clip("00字典/t/天/天词");
  Clip("00字典/t/天/天句");
  Clip("00字典/e/鹅/鹅词");
  Clip("音频/拼音表/a1");
  Clip("音频/拼音表/a0");
  Clip("音频/偏旁配音/三点水");
  Clip("叮");
  EXPECT_NE(Facade().GetAudioByType(u"天", MyAudioType::ZuCi, UserType::CurrentGame), nullptr);
  EXPECT_NE(Facade().GetAudioByType(u"天", MyAudioType::Sentence, UserType::CurrentGame), nullptr);
  // The clip is on disk and the pinyin is in the dictionary, so the null can only come from the
  // course check.
  EXPECT_EQ(Facade().GetAudioByType(u"鹅", MyAudioType::ZuCi, UserType::CurrentGame), nullptr)
      << "not taught by the course";
  // No cache entry under this key: the course check comes before the load.
  EXPECT_FALSE(Dashboard().dictMyLoad.contains(u"00字典/e/鹅/鹅词.AudioClip")) << "nothing loaded";
  // The tone mark becomes a digit in the file name: ā asks for a1, and the unmarked ɑ further down
  // asks for a0, with the letter ɑ turned into a plain a.
  EXPECT_NE(Facade().GetAudioByType(u"ā", MyAudioType::YinJie, UserType::CurrentGame), nullptr);
  EXPECT_TRUE(Dashboard().dictMyLoad.contains(u"音频/拼音表/a1.AudioClip"));
  EXPECT_NE(Facade().GetAudioByType(u"ɑ", MyAudioType::YinJie, UserType::CurrentGame), nullptr);
  EXPECT_TRUE(Dashboard().dictMyLoad.contains(u"音频/拼音表/a0.AudioClip"));
  EXPECT_NE(Facade().GetAudioByType(u"三点水", MyAudioType::PianPang, UserType::CurrentGame),
            nullptr);
  // Without a type the text itself serves as the content path.
  EXPECT_NE(Facade().GetAudioByType(u"叮", std::nullopt, UserType::CurrentGame), nullptr);
}

TEST_F(HZuvoAudioServicesTest, ASingleCharacterIsCutAfterPointSevenSeconds) {
  Clip("00字典/t/天/天词", true);
  // The value 1 does not tell whether the word played; the test after this one gets the same value
  // for a character without a clip.
  EXPECT_FLOAT_EQ(Facade().PlaySingleWordAudio(u"天"), 1);
  engine::AudioSource* narration = Facade().GetPlayerSubtitle();
  EXPECT_TRUE(narration->IsPlaying());
  // The clip lasts 1 s. It must still play at 0.65 s and be silent at 0.75 s, so its natural end
  // cannot explain the silence.
  StepSeconds(0.65);
  EXPECT_TRUE(narration->IsPlaying());
  StepSeconds(0.1);
  EXPECT_FALSE(narration->IsPlaying()) << "cut at 0.7 s, before the clip's end";
  // Narration of a single character is cached for the CurrentLink scope.
  EXPECT_TRUE(Dashboard().dictMyLoad.find(u"00字典/t/天/天词.AudioClip")->second.userType ==
              UserType::CurrentLink);
}

TEST_F(HZuvoAudioServicesTest, WithoutAClipTheNarrationThatPlaysGoesOn) {
  Clip("长", true);
  auto player = Facade().PlayLouderAudioByType(u"长", u"", UserType::CurrentGame);
  ASSERT_TRUE(player && player->player.Get());
  EXPECT_FLOAT_EQ(Facade().PlaySingleWordAudio(u"地"), 1) << "地 has no clip";
  // 0.85 s lies after the 0.7 s at which a word would be cut and before the 1 s at which the long
  // clip ends by itself, so a cut left running by mistake would show here.
  StepSeconds(0.85);
  EXPECT_TRUE(Facade().GetPlayerSubtitle()->IsPlaying()) << "not cut by a word that never played";
  auto same = Facade().PlayLouderAudioByType(nullptr);
  EXPECT_EQ(same, player) << "the handle comes back either way";
}

TEST_F(HZuvoAudioServicesTest, PoemClipsWithDynastyAndAuthor) {
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
    ["咏鹅", {"title": "咏鹅", "type": "poetry", "dynasty": "〔唐〕", "author": "骆宾王"}]]})");
  Clip("音频/咏鹅/00");
  Clip("音频/咏鹅/01");
  Clip("音频/咏鹅/02");
  Clip("音频/朝代和作者/唐");
  Clip("音频/朝代和作者/骆宾王");
  // The dynasty is recorded as 〔唐〕 but its clip is named 唐, so the brackets have to go before the
  // path is built.
  auto clips = Facade().GetAllPoetryClipsByTitle(u"咏鹅", true, UserType::CurrentLink);
  ASSERT_EQ(clips.size(), 5u);
  // Dynasty and author are inserted after the title clip 00, ahead of the numbered lines.
  const char16_t* names[] = {u"00", u"唐", u"骆宾王", u"01", u"02"};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(clips[static_cast<size_t>(i)]);
    EXPECT_EQ(clips[static_cast<size_t>(i)]->Name(), names[i]);
  }
  EXPECT_EQ(Facade().GetAllPoetryClipsByTitle(u"咏鹅", false, UserType::CurrentLink).size(), 3u);
  // With no clips of its own, a poem gives an empty list even when dynasty and author are asked
  // for.
  EXPECT_TRUE(Facade().GetAllPoetryClipsByTitle(u"春晓", true, UserType::CurrentLink).empty());
  Clip("音频/无名诗/00");
  Clip("音频/无名诗/01");
  auto orphan = Facade().GetAllPoetryClipsByTitle(u"无名诗", true, UserType::CurrentLink);
  // Two clips plus two null entries make four. The nulls keep positions 1 and 2, so a caller has
  // to check an entry before using it.
  ASSERT_EQ(orphan.size(), 4u) << "no record: empty dynasty and author entries";
  EXPECT_EQ(orphan[1], nullptr);
  EXPECT_EQ(orphan[2], nullptr);
  EXPECT_TRUE(Logged("没有这首诗的记录：无名诗"));
}

// One clip per segment: 咏鹅's first line "鹅，鹅，鹅，" has three, so its second line is clip 04.
TEST_F(HZuvoAudioServicesTest, APoemLinesClipsComeAfterTheSegmentsOfTheLinesBeforeIt) {
  Write("SO/所有关卡.json", R"({"type": "DataAllLevels", "levels": [
    ["咏鹅", {"title": "咏鹅", "type": "poetry", "separateLines_WithPuncs":
      ["鹅，鹅，鹅，", "曲项向天歌。", "白毛浮绿水，", "红掌拨清波。"]}],
    ["两句", {"title": "两句", "type": "poetry", "separateLines_WithPuncs": ["春来了，花开了。"]}]]})");
  for (const char* n : {"00", "01", "02", "03", "04", "06"}) Clip(std::string("音频/咏鹅/") + n);
  Clip("音频/两句/01");
  Clip("音频/两句/02");
  struct Row {
    const char16_t* title;
    int line;
    std::vector<std::u16string> names;
  };
  const Row rows[] = {{u"咏鹅", 1, {u"04"}},
                      {u"咏鹅", 0, {u"01", u"02", u"03"}},
                      {u"咏鹅", 2, {}},  // clip 05 is missing: nothing plays
                      {u"咏鹅", 3, {u"06"}},
                      {u"咏鹅", 4, {}},
                      {u"咏鹅", -1, {}},
                      {u"两句", 0, {u"01", u"02"}},
                      {u"无名诗", 0, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.title) + " " + std::to_string(row.line));
    std::vector<std::u16string> names;
    // The entries are read without a check: a line whose clip is not there is expected to give an
    // empty list, not a null entry.
    for (const auto& clip : Facade().GetPoetryLineClips(row.title, row.line))
      names.push_back(clip->Name());
    EXPECT_EQ(names, row.names);
  }
  EXPECT_TRUE(Logged("没有这首诗的记录：无名诗"));
}

TEST_F(HZuvoAudioServicesTest, CentralIdeaPanelClipAndPieces) {
  // The text contains each mark that ends a piece: full stop, semicolon, question mark and colon.
  // The last character has no mark after it and must still come out as a piece.
  Write("Table/诗中心思想.txt", "咏鹅：白鹅。它在水里；真美？是：的");
  Clip("音频/诗中心思想/咏鹅");
  engine::GameObject* canvas = engine::GameObject::Create(u"画布");
  engine::GameObject* panel = engine::GameObject::Create(u"面板", canvas);
  // A second child after the panel puts the panel at index 0, so that index 1 later proves it was
  // moved.
  engine::GameObject::Create(u"别的", canvas);
  // Starts hidden, so the active check below shows that the call itself opened the panel.
  panel->SetActive(false);
  engine::AudioSource* source = Facade().GetPlayerSubtitle();
  auto pieces = Facade().PlayPoetryThought(source, panel, u"咏鹅");
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(panel->SiblingIndex(), 1) << "drawn on top";
  ASSERT_TRUE(source->Clip());
  EXPECT_EQ(source->Clip()->Name(), u"咏鹅");
  // Every mark stays at the end of its piece, and the title with its colon is not among the
  // pieces.
  EXPECT_EQ(pieces,
            (std::vector<std::u16string>{u"白鹅。", u"它在水里；", u"真美？", u"是：", u"的"}));
}

TEST_F(HZuvoAudioServicesTest, WordAndRadicalClipsPlayOneAfterAnotherWithTheirPauses) {
  Clip("00字典/t/天/天词");
  Clip("音频/偏旁配音/一");
  // The word clip of 天 comes first, then one entry for each part of the string split at the @: 一
  // is found, 没有 is not.
  auto combined = Facade().GetCombiningClips(u"一@没有", u"天");
  ASSERT_EQ(combined.size(), 3u);
  EXPECT_NE(combined[0], nullptr);
  EXPECT_NE(combined[1], nullptr);
  EXPECT_EQ(combined[2], nullptr) << "a missing piece stays an empty entry";

  // The length is given in samples, so 0.5 s at 44100 Hz is 22050.
  auto make = [](const char16_t* name, float seconds) {
    return engine::AudioClip::Create(name, static_cast<int>(44100 * seconds), 1, 44100);
  };
  auto a = make(u"甲", 0.5f), b = make(u"乙", 0.5f), c = make(u"丙", 0.5f), d = make(u"丁", 0.5f);
  engine::GameObject* host = engine::GameObject::Create(u"播放");
  auto* source = host->AddComponent<engine::AudioSource>();
  std::vector<std::pair<std::u16string, double>> starts;
  auto task = Facade().StartCoroutine(Facade().PlayCombiningClipsIE(
      engine::Ref<engine::AudioSource>(source), {a, nullptr, b, c, d}));
  std::shared_ptr<engine::AudioClip> last;
  // The list needs about 0.83 + 1.0 + 0.5 + 0.5 = 2.83 s, so four seconds of frames see it to the
  // end.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    // A start is noticed as a change of the source's clip. That needs four different clips, and a
    // source that keeps the last one, since the name is read without a null check.
    if (source->Clip() != last) {
      last = source->Clip();
      starts.emplace_back(last->Name(), engine.Time().TimeSeconds());
    }
    Step();
  }
  ASSERT_EQ(starts.size(), 4u) << "the empty entry is skipped";
  // Pauses after the first four entries: 0.33, (skipped), 0, 0.5.
  EXPECT_NEAR(starts[1].second - starts[0].second, 0.5 + 0.33, 0.05);
  // From 乙 to 丙 takes 1.0 s, half of it clip and half pause, while 丁 follows 丙 with no pause. The
  // tolerance of 0.05 s covers a few frames.
  EXPECT_NEAR(starts[2].second - starts[1].second, 0.5 + 0.5, 0.05);
  EXPECT_NEAR(starts[3].second - starts[2].second, 0.5, 0.05);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(HZuvoAudioServicesTest, APlaylistWhoseSourceGoesEnds) {
  engine::GameObject* host = engine::GameObject::Create(u"播放");
  auto* source = host->AddComponent<engine::AudioSource>();
  // Five seconds is far longer than the steps below, so the host goes while the first clip is
  // still playing.
  auto clip = engine::AudioClip::Create(u"长", 44100 * 5, 1, 44100);
  auto task = Facade().StartCoroutine(
      Facade().PlayCombiningClipsIE(engine::Ref<engine::AudioSource>(source), {clip, clip}));
  Step(10);
  engine::Destroy(host);
  // Gives the destruction and the coroutine a few frames to take effect before the task is looked
  // at.
  Step(3);
  EXPECT_FALSE(task.IsRunning()) << "no wait on a destroyed source";
}

TEST_F(HZuvoAudioServicesTest, CharactersOutsideTheCourseHaveTheirHints) {
  const auto& table = HZuvo::manualCombineAudioWord2D;
  for (const auto& row : table) {
    EXPECT_FALSE(row[0].empty());
    // A hint repeats its character followed by a full-width colon, and it is returned to callers
    // with that prefix still on.
    EXPECT_TRUE(row[1].starts_with(std::u16string(row[0]) + u"："));
  }
  // 璃 has two rows. Their hints must stay equal, or the answer would depend on which row a lookup
  // meets first.
  EXPECT_EQ(table[30][0], u"璃");
  EXPECT_EQ(table[34][0], u"璃");
  EXPECT_EQ(table[30][1], table[34][1]);
  EXPECT_EQ(table[79][0], u"冠");
  EXPECT_EQ(HZuvoExtension::Zuvo_GetValueByKey(table, u"柴"), u"柴：只在本首诗中读zhài");
  EXPECT_EQ(HZuvoExtension::Zuvo_GetValueByKey(table, u"都"), u"都：都表示全部，碗里的饭都吃光了");
  EXPECT_EQ(HZuvoExtension::Zuvo_GetValueByKey(table, u"单"), u"单：单于，用来称呼匈奴的首领");
}

TEST_F(HZuvoAudioServicesTest, MixerGroupsByName) {
  // Stops the test here if there is no mixer, because the group getters below are dereferenced
  // directly.
  ASSERT_TRUE(Facade().LoadMixer());
  EXPECT_EQ(Facade().GetMixerSubtitle()->Name(), u"配音");
  EXPECT_EQ(Facade().GetMixerTimer()->Name(), u"计时器");
  EXPECT_EQ(Facade().GetMixerBgMusic()->Name(), u"背景音");
  EXPECT_EQ(Facade().GetMixerEffects()->Name(), u"音效");
}

}  // namespace
