// The study scene component and the lesson it starts: a whole lesson walked through the
// placeholder links, the start links of the scenes, resume, CreateLink and the title label, and
// the mends (back entry, a checkpoint outside the course, the bar after a resume, the skips in
// the word entry and on the star box, the copy-writing grid of a screen that has gone).
#include "study/FlowLineStudySceneMono.h"

#include <stdexcept>

#include <unistd.h>
#include "data/MyLastingFlags.h"

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/ui/Slider.h"
#include "services/HEvent.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"
#include "study/Player.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

// The tests load a scene by name, let its component choose a start link for the driver, and then
// follow the lesson through the flow log, the prefs and the objects on screen. The start link is
// chosen during the load, so prefs and the asked link have to be set before it. Placeholders take
// the place of the games and are finished by hand; tests that need the real templates uninstall
// them after the load. A checkpoint has the form character|link, and it counts only for the
// character being studied.
class FlowLineStudySceneMonoTest : public zuvotest::StudyTest {
 protected:
  // Looked up afresh at each call, so no pointer to a box is kept over frames in which it may be
  // destroyed. Null when no box is in the scenes.
  DialogueBox* StarBox() {
    engine::GameObject* g = engine::GameObject::FindInScenes(u"弹框-星星榜");
    return g ? g->GetComponent<DialogueBox>() : nullptr;
  }
  // Counts the objects below the roots of all loaded scenes. Names are appended without clearing
  // the string, so one string passed to two calls holds both lists, one after the other.
  static int ObjectCount(std::u16string* names = nullptr) {
    int n = 0;
    for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* r : s->RootObjects())
        r->Walk([&](engine::GameObject& g) {
          // A link removed this frame goes at its end, with all it holds.
          if (g.IsDestroyPending()) return false;
          ++n;
          if (names) *names += g.Name() + u",";
          return true;
        });
    return n;
  }
  // Walks the lesson: finishes placeholders, closes star boxes and waits for flights, until the
  // review box opens (or `frames` run out).
  void WalkToReviewBox(int frames = 3000) {
    // The limit counts turns of the loop, not only frames: finishing a placeholder or a game uses
    // up a turn without a step. Running out is not reported here, so the caller has to check for
    // the review box itself.
    for (int i = 0; i < frames; ++i) {
      if (engine::GameObject::FindInScenes(u"弹窗-复习开始前奏")) return;
      if (!LivePlaceholder().empty()) {
        FinishPlaceholder();
        continue;
      }
      if (FinishLiveGame()) continue;
      // A box stays findable while it hides. Without the second test its right-hand call would run
      // again on each of those frames and move the lesson on more than once.
      if (DialogueBox* box = StarBox(); box && !box->IsHiding()) {
        box->InvokeRightCall();
        box->HideMyself();
      }
      Step();
    }
  }
};

// Runs 天, 地 and 人 from entry to exit. It checks the order of the first links, the stored progress,
// the events sent and that the second character leaves no more objects behind than the first.
TEST_F(FlowLineStudySceneMonoTest, AWholeLessonOfThreeCharactersWalksToTheReviewBox) {
  SetPref(u"每节课学几个字", u"3");
  std::vector<std::u16string> finished;
  // A static member function gives a plain function that can be named again when it is removed. A
  // local class cannot have static data members, so the list lives inside a function; it outlasts
  // the test, hence the clear before use.
  struct Listener {
    static void On(std::u16string next) { Seen().push_back(next); }
    static std::vector<std::u16string>& Seen() {
      static std::vector<std::u16string> seen;
      return seen;
    }
  };
  Listener::Seen().clear();
  HEvent::Me().Add<std::u16string>(u"FinishCurrentWord", &Listener::On);
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  std::vector<int> countsAt28;
  std::u16string names;
  // Called as links start. Objects are counted only at the end of a character, a point where the
  // previous links should be gone, so the counts of two characters can be compared.
  scene->StartLink.Add([&] {
    if (Dashboard().playingLink == E::WhichLinkShouldBe_CurrentWordEnd ||
        Flows().back() == "WhichLinkShouldBe_CurrentWordEnd")
      countsAt28.push_back(ObjectCount(&names));
  });
  WalkToReviewBox();
  ASSERT_TRUE(engine::GameObject::FindInScenes(u"弹窗-复习开始前奏")) << "the review box";
  const std::vector<std::string> flows = Flows();
  const std::vector<std::string> head(flows.begin(), flows.begin() + 3);
  EXPECT_EQ(head, (std::vector<std::string>{"WhichLinkShouldBe_CurrentWordBegin",
                                            "GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing",
                                            "GameBbWhite"}));
  EXPECT_EQ(CountLogged("Flow: GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing"), 1)
      << "only the lesson's first character enters";
  EXPECT_EQ(Pref(u"本节课已学字"), u"天地人");
  EXPECT_NE(Pref(u"本机已学字").find(u"天地人"), std::u16string::npos);
  // The lesson has moved one past its third character, and 你 is what the next lesson begins with.
  EXPECT_EQ(Pref(u"当前字"), u"你");
  // The event carries the character that comes next, not the one just finished: ending 天 sends 地,
  // and ending 人 sends 你.
  EXPECT_EQ(Listener::Seen(), (std::vector<std::u16string>{u"地", u"人", u"你"}));
  EXPECT_EQ(Dashboard().reviewWords(), u"天地人");
  ASSERT_GE(countsAt28.size(), 2u);
  // The first count is taken after 天, the second after 地. Equal numbers mean that a character
  // removes all it has made; the collected names help to find a leftover.
  EXPECT_EQ(countsAt28[0], countsAt28[1])
      << "nothing left behind by a character: " << engine::ToUtf8(names);
  EXPECT_EQ(CountLogged("Flow: CurrentWordExit_Finish"), 3);
  HEvent::Me().Remove<std::u16string>(u"FinishCurrentWord", &Listener::On);
}

// What a word's blackboard shows and plays first is decoded on threads while the links before it
// run: the pictures of its data, its oracle picture, the radicals' sheet and the blackboards' own
// (the next word's replace them), and its voices.
TEST_F(FlowLineStudySceneMonoTest, AWordsBlackboardPicturesAreDecodedAhead) {
  FlowLineStudySceneMono* host = Host();
  const std::filesystem::path root = ZUVO_CONTENT_DIR;
  // Decoding runs on other threads, so the file is asked for up to 1000 times with 10 ms between,
  // about ten seconds at most, before it counts as missing.
  auto offered = [&](const char* file) {
    for (int i = 0; i < 1000; ++i) {
      if (engine::PicturesAhead::Take(root / file)) return true;
      usleep(10000);
    }
    return false;
  };
  host->ReadWordAhead(u"天");
  for (const char* file : {"01古变今图集/天.png", "图集/偏旁部首.png", "黑板画/白字黑板/聚光.png",
                           "00字典/t/天/天白笔画.png"})
    EXPECT_TRUE(offered(file)) << file;
  EXPECT_GT(engine::PicturesAhead::OnOffer(), 0u) << "the props' and scenes' pictures";
  host->ReadWordAhead(u"人");
  EXPECT_TRUE(offered("01古变今图集/人.png"));
  EXPECT_FALSE(engine::PicturesAhead::Take(root / "01古变今图集/天.png"));
  // An empty word reads nothing new and drops what the last word had on offer.
  host->ReadWordAhead(u"");
  EXPECT_EQ(engine::PicturesAhead::OnOffer(), 0u);
  // Its voices: the word's two clips and the blackboards' timer sounds, every one a clip.
  const std::vector<std::string> clips = host->WordClipsAhead(u"天");
  ASSERT_EQ(clips.size(), 4u);
  for (const std::string& clip : clips)
    EXPECT_TRUE(engine.Assets().Exists(clip, engine::AssetTraits<engine::AudioClip>::Extensions()))
        << clip;
}

// The review's next game is decoded while one plays; the playing game's read stays on offer
// until the game after it starts (it takes its pictures at its first draw, after the call).
TEST_F(FlowLineStudySceneMonoTest, TheNextReviewGamesPicturesAreDecodedAhead) {
  FlowLineStudySceneMono* host = Host();
  const std::filesystem::path table = std::filesystem::path(ZUVO_CONTENT_DIR) /
                                      "预制体-识字/挑战赛复习/桌面.png";
  // Waits for any picture at all, again for about ten seconds at most. That is enough here, since
  // the offers were seen to be empty before each read.
  auto offered = [&] {
    for (int i = 0; i < 1000 && engine::PicturesAhead::OnOffer() == 0; ++i) usleep(10000);
    return engine::PicturesAhead::OnOffer() > 0;
  };
  host->ReadLinkAhead(u"挑战赛复习");
  EXPECT_EQ(engine::PicturesAhead::OnOffer(), 0u) << "the screen names no such template";
  // The template is known only by this field of the screen; until it is set, the call above has
  // nothing to read.
  host->challengePrefab = u"预制体-识字/挑战赛复习";
  host->ReadLinkAhead(u"挑战赛复习");
  ASSERT_TRUE(offered());
  // The read survives this call and is dropped by the one after it: one call later the playing
  // game may not have drawn yet, two calls later it is over.
  host->ReadLinkAhead(u"黑板倒计时");  // no review game: nothing more read
  host->ReadLinkAhead(u"");
  EXPECT_EQ(engine::PicturesAhead::OnOffer(), 0u) << "dropped at the call after next";
  host->ReadLinkAhead(u"挑战赛复习");
  ASSERT_TRUE(offered());
  // Only one call after the read this time, so the pictures have to be kept.
  host->ReadLinkAhead(u"");
  // The decode may still be running; a dropped read would have taken its offers back.
  bool taken = false;
  // Polls for this one file, because other pictures of the same template may be on offer earlier.
  // The assignment inside the condition ends the loop at the first success.
  for (int i = 0; i < 1000 && !(taken = bool(engine::PicturesAhead::Take(table))); ++i)
    usleep(10000);
  EXPECT_TRUE(taken) << "still there for the game's first draw";
}

// A lesson that resumes builds its link in the screen's first frame: the load decodes that link's
// template group with the word's data.
TEST_F(FlowLineStudySceneMonoTest, TheLoadReadsTheGroupOfTheLinkALessonResumesAt) {
  // The part before the bar must equal the character asked for, 天 here. So 地|GamePinYin gives no
  // assets, although 天|GamePinYin gives the pinyin group.
  const struct {
    const char16_t* checkpoint;
    std::vector<std::string> assets;
  } rows[] = {
      {u"天|GamePinYin", {"SO/识字环节/03拼音"}},
      {u"天|GameBbRed", {"SO/识字环节/01黑板"}},
      {u"天|GameWritingXiaoXiaoLe", {"SO/识字环节/02写字"}},
      {u"天|CurrentWordExit", {"SO/识字环节/06桥上认字"}},
      {u"天|GameSoulLink", {}},  // played by no template
      {u"地|GamePinYin", {}},    // another character's
      {u"", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.checkpoint));
    SetPref(u"识字断点", row.checkpoint);
    // A static call that needs no loaded screen, so the group can be asked for before the
    // component exists.
    EXPECT_EQ(FlowLineStudySceneMono::EntryAheadAssets(u"天"), row.assets);
  }
}

TEST_F(FlowLineStudySceneMonoTest, TheBackEntryGoesWithTheScreen) {
  Load(u"03识字模块");
  auto ids = BackEventManager::Ids();
  // Counted rather than searched for, so that a second registration of the same entry would fail
  // as well.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), u"学习场景"), 1);
  ASSERT_TRUE(engine.Scenes().LoadNow(u"02二级菜单之字"));
  Step();
  ids = BackEventManager::Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), u"学习场景"), 0);
}

// The current character and the checkpoint agree, so the resume can be refused only because the
// course does not hold the character.
TEST_F(FlowLineStudySceneMonoTest, ACheckpointOfACharacterOutsideTheCourseStartsAtTheBeginning) {
  SetPref(u"当前字", u"龘");
  SetPref(u"识字断点", u"龘|GameZuCi");
  HPrefs::Me().EmptyCurrentWordAvailable();
  Load(u"03识字模块");
  ASSERT_FALSE(Flows().empty());
  EXPECT_EQ(Flows()[0], "WhichLinkShouldBe_CurrentWordBegin");
  EXPECT_TRUE(Logged("不在课程中"));
  EXPECT_NE(Pref(u"当前字"), u"龘") << "3 corrects the character";
}

// 天 is already learned and 地 stopped at pinyin, so the screen begins in the middle of a character.
// The bar and the road must then show a state that is otherwise reached by playing the earlier
// links.
TEST_F(FlowLineStudySceneMonoTest, AResumedLessonShowsWhatItLearnedAtOnce) {
  SetPref(u"当前字", u"地");
  SetPref(u"本节课已学字", u"天");
  SetPref(u"识字断点", u"地|GamePinYin");
  // Pinyin has to be switched on here: it is off by default, and the plan filter would pass the
  // resumed link on instead of playing it.
  SetPref(u"环节配置", u"拼音=True，组词=False，文化百科=False");
  HPrefs::Me().EmptyCurrentWordAvailable();
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  EXPECT_TRUE(Logged("断点续传:地 → GamePinYin"));
  StepSeconds(1.2);
  ProgressBarOnStudyScene* bar = scene->ProgressBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->showText->text, u"天");
  EXPECT_NEAR(bar->_slider->Value(), 2.f / 12, 1e-4);
  // It never passed a door: the road's pieces are as a link's start leaves them.
  EXPECT_TRUE(scene->LinkStarted());
  Player* p = scene->player.Get();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetComponent<engine::SortingGroup>()->sortingLayerName, "Default");
  EXPECT_FALSE(p->showingLevel->ActiveSelf());
  engine::GameObject* pet = scene->petParent.Get();
  ASSERT_TRUE(pet);
  EXPECT_FALSE(pet->ActiveSelf());
}

// The daily review takes its game from a pref, and no template bears this name. Starting the link
// throws; the screen logs the error, notes the missing template in the local operation list and
// starts the character from its beginning, so the child is not left with an empty screen.
TEST_F(FlowLineStudySceneMonoTest, AStartLinkWithoutTemplateFallsBackToTheCharactersBeginning) {
  SetPref(u"每日复习的关卡名", u"没有这个游戏");
  Facade().SetStartingLinkForStudyScene(E::Click_GameLamp);
  Load(u"03识字模块");
  EXPECT_TRUE(Logged("恢复 link=Click_GameLamp 抛异常:"));
  EXPECT_TRUE(Logged("降级字头"));
  EXPECT_NE(Pref(u"本地OpList").find(u"环节预制体空[没有这个游戏]"), std::u16string::npos);
  EXPECT_TRUE(Logged("Flow: WhichLinkShouldBe_CurrentWordBegin"));
}

// The scene can overrule the link asked for. The dog scene starts its own game, the cat scene does
// so for the ordinary start but lets DailyReview through, the idiom scene takes GameZuCi_Finish
// but not the ordinary start, and the batch view hands over nothing.
TEST_F(FlowLineStudySceneMonoTest, TheStartLinkOfEachScene) {
  struct Row {
    std::u16string scene;
    E asked;
    std::u16string learned;
    const char* first;  // "" : nothing handed to the driver
  };
  const Row rows[] = {
      {u"03小狗场景", E::WhichLinkShouldBe_CurrentWordBegin, u"天地人", "GameXiaoFuXi"},
      {u"03小猫场景", E::WhichLinkShouldBe_CurrentWordBegin, u"天地人", "GameCat"},
      {u"03小猫场景", E::DailyReview, u"", "DailyReview"},
      {u"03成语场景", E::GameZuCi_Finish, u"", "GameZuCi_Finish"},
      {u"03成语场景", E::WhichLinkShouldBe_CurrentWordBegin, u"", ""},
      {u"03消消乐批量查看", E::GameCat, u"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.scene));
    SetPref(u"每节课学几个字", u"3");
    // Written for each row, even when empty, because the rows share one engine and 天地人 from the
    // first rows would otherwise stay.
    SetPref(u"本节课已学字", row.learned);
    Facade().SetStartingLinkForStudyScene(row.asked);
    messages.clear();
    Load(row.scene);
    const std::vector<std::string> flows = Flows();
    if (*row.first) {
      ASSERT_FALSE(flows.empty());
      EXPECT_EQ(flows[0], row.first);
    } else {
      EXPECT_TRUE(flows.empty());
    }
  }
}

// With no learned characters the cat game has nothing to practise, so the driver gets no value and
// the study scene is loaded instead.
TEST_F(FlowLineStudySceneMonoTest, TheCatSceneWithNothingDueSendsTheChildToTheStudyScene) {
  SetPref(u"本节课已学字", u"");
  Load(u"03小猫场景");
  EXPECT_TRUE(Flows().empty());
  EXPECT_TRUE(Logged("LoadSceneAsync: 03识字模块"));
}

TEST_F(FlowLineStudySceneMonoTest, CreateLinkRowsAndEveryNameACaseCreates) {
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  // With the placeholders out of the way, CreateLink makes the real templates.
  FlowLinePlaceholder::Uninstall();
  for (std::u16string name : {u"白字黑板",
                              u"红字黑板",
                              u"黄字黑板",
                              u"黑板倒计时",
                              u"照着写",
                              u"照着写字格",
                              u"消消乐",
                              u"字退场",
                              u"00字入场",
                              u"03拼音",
                              u"03组词",
                              u"05百科",
                              u"06飞花令",
                              u"拼笔画",
                              u"08大关卡",
                              u"04毛毛虫",
                              u"小猫复习",
                              u"南瓜灯",
                              u"小火车-开场复习轮换",
                              u"换装眼镜-开场复习",
                              u"泡泡龙-开场复习",
                              u"开盲盒-开场复习",
                              u"切水果复习",
                              u"桥上认字复习",
                              u"写字消消乐复习",
                              u"挑战赛复习",
                              u"小火车",
                              u"打地鼠",
                              u"泡泡龙",
                              u"动物眼镜秀",
                              u"惊喜开盲盒",
                              u"成语故事",
                              u"小复习"}) {
    SCOPED_TRACE(engine::ToUtf8(name));
    // Declared outside the macro, so that the result can still be checked after the call inside
    // it.
    engine::GameObject* made = nullptr;
    EXPECT_NO_THROW(made = scene->CreateLink(name, scene->studyCanvas.Get()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Tag(), u"GameEvent");
    engine::Destroy(made);
    FlowLinePlaceholder::Uninstall();
    FlowLineNewWordEnter::Uninstall();
    // A destroyed object goes at the end of the frame, so a step is needed before the next link is
    // made; otherwise the two would be on screen together.
    Step();
  }
  // An unknown name is an error for the caller, not a null result; the log names the resource that
  // was looked for.
  EXPECT_THROW(scene->CreateLink(u"没有的环节", nullptr), std::invalid_argument);
  EXPECT_TRUE(Logged("在 DataManager 中找不到名为 '没有的环节' 的资源"));
}

TEST_F(FlowLineStudySceneMonoTest, CreateLinkAtTheCameraAndWhatItShowsOrHides) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  engine::GameObject* score = scene->scoreBarHolder.Get();
  ASSERT_TRUE(score);
  // The score bar is switched on again before each link that should hide or keep it, so that its
  // state afterwards comes from that link alone.
  score->SetActive(true);
  engine::GameObject* board = scene->CreateLink(u"黄字黑板", nullptr);
  EXPECT_EQ(board->Name(), u"黑板-黄字黑板");
  EXPECT_EQ(board->Position().z, 0);
  EXPECT_FALSE(score->ActiveSelf());
  score->SetActive(true);
  scene->CreateLink(u"00字入场", nullptr);
  EXPECT_TRUE(score->ActiveSelf());
  // Starts from a hidden mask; otherwise the encyclopedia check could fail on a mask left by an
  // earlier link.
  scene->HideLinkMask();
  scene->CreateLink(u"05百科", nullptr);
  EXPECT_FALSE(scene->shield->ActiveSelf()) << "only word building has the mask";
  scene->CreateLink(u"03组词", scene->studyCanvas.Get());
  EXPECT_TRUE(scene->shield->ActiveSelf());
  score->SetActive(true);
  scene->CreateLink(u"04毛毛虫", nullptr);
  EXPECT_TRUE(score->ActiveSelf()) << "the caterpillar keeps the HUD";
}

// These loaders are called directly, because no value of the driver leads to them. The checks
// cover where each one puts its link: in the study canvas, as the first child, or at a given
// place.
TEST_F(FlowLineStudySceneMonoTest, TheLoadersNoCaseStarts) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  Driver().LoadGameWritingPinBiHua();
  ASSERT_TRUE(FlowLineGameWriting::Instance().pinBiHua);
  EXPECT_EQ(FlowLineGameWriting::Instance().pinBiHua->gameObject(), scene->CurrentLink());
  EXPECT_EQ(scene->CurrentLink()->Parent(), scene->studyCanvas.Get());
  Driver().LoadGameBoss(u"大关卡");
  EXPECT_TRUE(scene->CurrentLink()->Name().starts_with(u"08大关卡")) << "the boss level itself";
  EXPECT_EQ(scene->CurrentLink()->SiblingIndex(), 0);
  EXPECT_EQ(Dashboard().currentPlayingLink, u"大关卡");
  Driver().LoadGameWorm({3, 1, 0});
  Step();
  EXPECT_EQ(LivePlaceholder(), u"04毛毛虫");
  EXPECT_NEAR(scene->CurrentLink()->Position().x, 3, 1e-4);
  EXPECT_NEAR(scene->CurrentLink()->Position().y, 1, 1e-4);
}

// Three playing links have a title of their own; 星星榜 has none and is shown by its own name.
TEST_F(FlowLineStudySceneMonoTest, TheTitleLabelOfThePlayingLink) {
  struct Row {
    std::u16string playing, title;
  };
  const Row rows[] = {{u"红字黑板", u"讲解:音形义"},
                      {u"点击进入的小狗游戏", u"小狗测验"},
                      {u"小猫游戏", u"课后练习"},
                      {u"星星榜", u"星星榜"}};
  FlowLineStudySceneMono* scene = Load(u"03小狗场景");
  ASSERT_TRUE(scene);
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.playing));
    Facade().SetPlayingLink(row.playing);
    engine::Text* t = scene->PrintLinkName();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, row.title);
  }
  scene->HidePrintLink(false);
  EXPECT_TRUE(engine::GameObject::FindInScenes(u"星星榜"));
}

// The word entry ends on a timer of about a second, which still runs out after the skip. By then
// the lesson is already at copy writing, so the late end must only log that the entry is over.
TEST_F(FlowLineStudySceneMonoTest, SkipInTheWordEntrysSecondDoesNotRestartTheLesson) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  ASSERT_EQ(Facade().GetPlayingLinkName(), u"字入场");
  Call(E::BtnSkip_OnClick);
  // The skip itself may start copy writing, so the count is taken after it and compared later. The
  // space and bracket in the pattern keep GameWritingZhaoZheXie_Finish from being counted too.
  const int copyWriting = CountLogged("Flow: GameWritingZhaoZheXie (");
  StepSeconds(1.2);
  EXPECT_TRUE(Logged("字入场已结束"));
  EXPECT_EQ(CountLogged("Flow: GameWritingZhaoZheXie ("), copyWriting) << "11 not restarted";
  // The white board is what follows a word entry that ends normally; not one start shows that the
  // timer did not lead on.
  EXPECT_EQ(CountLogged("Flow: GameBbWhite ("), 0);
}

TEST_F(FlowLineStudySceneMonoTest, SkipOnTheStarBoxHidesItAndItsCloseDoesNotRunTheExitAgain) {
  // Resuming at this value opens the star box directly, without playing the links before it.
  SetPref(u"识字断点", u"天|CurrentWordFinish");
  Load(u"03识字模块");
  ASSERT_TRUE(StarBox());
  Call(E::BtnSkip_OnClick);
  // Gives the box time to hide and its closing call time to run; a second exit would show only
  // after that.
  StepSeconds(2);
  EXPECT_EQ(CountLogged("Flow: CurrentWordExit ("), 1);
  // A second exit would have moved the lesson past 地 to 人.
  EXPECT_EQ(Pref(u"当前字"), u"地") << "one character on, not two";
}

// The first grid is still growing when its screen is replaced. Copy writing on the new screen must
// start from its own objects and not touch those of the old one.
TEST_F(FlowLineStudySceneMonoTest, CopyWritingAfterTheScreenOfAnEarlierGridWentIsSafe) {
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  FlowLinePlaceholder::Uninstall();
  Call(E::GameWritingZhaoZheXie);
  ASSERT_TRUE(engine::GameObject::FindInScenes(u"字格"));
  // The screen goes while the grid grows; a new one starts copy writing again.
  Load(u"03识字模块");
  FlowLinePlaceholder::Uninstall();
  Call(E::GameWritingZhaoZheXie);
  // Long enough for work left over from the first grid to come due, so a use of its destroyed
  // objects would show here.
  StepSeconds(1.2);
  EXPECT_TRUE(LiveCopyWriting());
}

}  // namespace
