// The after-lesson review chain from the cat screen (29) to levelled reading (57), walked through
// its placeholder games, boxes, story and the dog screen, for the plans whose questions it asks
// (46 pinyin, 48 writing match, 53 dog review).
#include <string>
#include <vector>

#include "data/EnumGeneral.h"
#include "data/MyLastingFlags.h"
#include "study/FlowLineGeneral.h"
#include "engine/core/Scene.h"
#include "services/TimeManager.h"
#include "study/13DrivingTrain/DrivingTrainBase.h"
#include "study/13DrivingTrain/DrivingTrainRegistration.h"
#include "engine/render/ui/Text.h"
#include "study/13AvatarWearingGlasses/AvatarWearingGlassesRegistration.h"
#include "study/13AvatarWearingGlasses/FlowLineAvatarWearingGlassesMono.h"
#include "study/13OpenGiftBox/FlowLineOpenGiftBoxMono.h"
#include "study/13OpenGiftBox/OpenGiftBoxRegistration.h"
#include "study/04CutFruit/CutFruitRegistration.h"
#include "study/04CutFruit/FlowLineCutFruit.h"
#include "study/07RecogWord/FlowLineRecogWord.h"
#include "study/07RecogWord/FlowLineRecogWordMono.h"
#include "study/07RecogWord/RecogWordRegistration.h"
#include "study/ChallengeTogether/ChallengeTogetherRegistration.h"
#include "study/ChallengeTogether/FlowLineChallengeTogetherMono.h"
#include "study/13BubbleShooter/BubbleShooterRegistration.h"
#include "study/13BubbleShooter/FlowLineBubbleShooterMono.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

struct Plan {
  const char* what;
  const char16_t* plan;
  std::vector<std::u16string> games;  // the placeholders and built games met, in order
};

class StudyAfterLessonChainTest : public zuvotest::StudyTest,
                                  public ::testing::WithParamInterface<Plan> {
 protected:
  void SetUp() override {
    StudyTest::SetUp();
    RegisterDrivingTrain();
    RegisterAvatarWearingGlasses();
    RegisterOpenGiftBox();
    RegisterBubbleShooter();
    RegisterCutFruit();
    engine::ComponentType::Register<TimeManager>("TimeManager");
    RegisterRecogWord();
    RegisterChallengeTogether();
  }
  void TearDown() override {
    FlowLineRecogWord::Uninstall();
    StudyTest::TearDown();
  }
  // A built quiz of the chain that is live on the link canvas: its template name, and it ends as
  // its last step would. "" when none is.
  std::u16string FinishLiveQuiz() {
    FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i) {
      engine::GameObject* c = canvas->Child(i);
      if (c->IsDestroyPending()) continue;
      if (auto* train = c->GetComponent<DrivingTrainBase>()) {
        const std::u16string name = c->Name();
        train->GameOver();
        return name;
      }
    }
    return u"";
  }
  // The live glasses show, or null; the walk answers each of its questions right.
  FlowLineAvatarWearingGlassesMono* LiveGlassesShow() {
    FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (auto* g = canvas->Child(i)->GetComponent<FlowLineAvatarWearingGlassesMono>();
          g && !canvas->Child(i)->IsDestroyPending())
        return g;
    return nullptr;
  }
  static void TapRightGlasses(FlowLineAvatarWearingGlassesMono* g) {
    for (auto& label : g->options)
      if (label && label->text == g->_reviewWords.substr(0, 1))
        g->OnClickOption(label->gameObject()->Parent());
  }
  // Ends the live gift boxes as their last right answer would; false when none is live.
  bool FinishGiftBox() {
    engine::GameObject* link = LinkOnCanvas(u"惊喜开盲盒");
    auto* gift = link ? link->GetComponent<FlowLineOpenGiftBoxMono>() : nullptr;
    if (!gift || gift->Over()) return false;
    gift->GameOver();
    Step();
    return true;
  }
  // The live bridge review: ended as the question after its last right answer ends it.
  bool EndBridge() {
    if (!FlowLineRecogWord::HasInstance()) return false;
    FlowLineRecogWordMono* bridge = FlowLineRecogWord::Instance().myMono.Get();
    if (!bridge || bridge->gameObject()->IsDestroyPending()) return false;
    bridge->_remainingWords.clear();
    bridge->InitOptions();
    Step();
    return true;
  }
  // Ends the live challenge as its celebration would; false when none is live.
  bool FinishChallenge() {
    engine::GameObject* link = LinkOnCanvas(u"挑战赛复习");
    auto* game = link ? link->GetComponent<FlowLineChallengeTogetherMono>() : nullptr;
    if (!game || game->Over()) return false;
    game->GameOver();
    Step();
    return true;
  }
  // The live bubble shooter not told to end yet: ended as after its last character.
  bool EndBubbles() {
    engine::GameObject* link = LinkOnCanvas(u"泡泡龙");
    auto* game = link ? link->GetComponent<FlowLineBubbleShooterMono>() : nullptr;
    if (!game || game->_reviewingWords.empty()) return false;
    game->_reviewingWords.clear();
    game->ShowNextWord();
    return true;
  }
  // The live fruit-cutting review not ended yet: ended as after its last character.
  bool EndFruits() {
    FlowLineCutFruitMono* game = FlowLineCutFruit::LiveGame();
    if (!game || game->isEnd) return false;
    FlowLineCutFruit::Instance().OnCall(EnumCutFruit::EndGame, false);
    return true;
  }
  // The first open box of the loaded scenes, or null.
  static DialogueBox* OpenBox() {
    DialogueBox* found = nullptr;
    for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* r : s->RootObjects())
        r->Walk([&](engine::GameObject& g) {
          if (found || !g.ActiveInHierarchy() || g.IsDestroyPending()) return !found;
          if (auto* box = g.GetComponent<DialogueBox>(); box && !box->IsHiding()) found = box;
          return !found;
        });
    return found;
  }
  static DialogueManager* Story() {
    DialogueManager* found = nullptr;
    for (engine::Scene* s : engine::Engine::Current().World().LoadedScenes())
      for (engine::GameObject* r : s->RootObjects())
        r->Walk([&](engine::GameObject& g) {
          if (!found && !g.IsDestroyPending()) found = g.GetComponent<DialogueManager>();
          return !found;
        });
    return found;
  }
};

TEST_P(StudyAfterLessonChainTest, FromTheCatScreenToLevelledReading) {
  const Plan& row = GetParam();
  SetPref(u"环节配置", row.plan);
  SetPref(u"每节课学几个字", u"3");
  SetPref(u"本节课已学字", u"天地人");
  Dashboard().SetReviewWords(u"天地人");
  Facade().SetStartingLinkForStudyScene(E::GameCat);
  ASSERT_TRUE(Load(u"03小猫场景"));
  std::vector<std::u16string> games;
  // The character table is the features library's, made through the driver's hook the app
  // fills: here a stand-in that is counted as shown and closes at once into levelled reading.
  zuvo::FlowLineGeneral::Instance().createCharacterTable =
      [&games](std::u16string_view, engine::GameObject*) -> engine::GameObject* {
    games.push_back(u"预制体-词条");
    zuvo::HZuvo::Me().MyInvoke(
        [] {
          zuvo::FlowLineGeneral::Instance().CallBackToGeneral(
              zuvo::EnumGeneral::Mainline_LevelledReading);
        },
        0);
    return nullptr;
  };
  for (int i = 0; i < 20000 && !Logged("Flow: Mainline_LevelledReading"); ++i) {
    if (std::u16string quiz = FinishLiveQuiz(); !quiz.empty()) {
      games.push_back(quiz);
      Step();
      continue;
    }
    if (FlowLineAvatarWearingGlassesMono* glasses = LiveGlassesShow()) {
      if (games.empty() || games.back() != u"动物眼镜秀") games.push_back(u"动物眼镜秀");
      TapRightGlasses(glasses);
      Step();
      continue;
    }
    if (FinishGiftBox()) {
      games.push_back(u"惊喜开盲盒");
      continue;
    }
    if (FinishChallenge()) {
      games.push_back(u"挑战赛复习");
      continue;
    }
    if (EndBubbles()) games.push_back(u"泡泡龙");
    if (EndFruits()) games.push_back(u"切水果复习");
    if (EndBridge()) {
      games.push_back(u"桥上认字复习");
      continue;
    }
    const std::u16string live = LivePlaceholder();
    if (!live.empty()) {
      games.push_back(live);
      FinishPlaceholder();
      continue;
    }
    if (DialogueBox* box = OpenBox(); box && box->gameObject()->Name() != u"弹框-星星榜") {
      box->InvokeRightCall();
      box->HideMyself();
    } else if (DialogueManager* story = Story(); story && i % 30 == 0) {
      story->DisplayNextSentence();
    }
    Step();
  }
  EXPECT_TRUE(Logged("Flow: Mainline_LevelledReading"));
  EXPECT_EQ(games, row.games);
  EXPECT_EQ(Dashboard().currentPlayingLink, u"预制体-分级阅读-儿歌");
  EXPECT_EQ(Logged("不玩拼音，所以也不切水果复习了"),
            std::u16string_view(row.plan).find(u"拼音=True") == std::u16string_view::npos);
  EXPECT_EQ(Logged("不玩写字消消乐，所以也不消消乐复习了"),
            std::u16string_view(row.plan).find(u"消消乐=False") != std::u16string_view::npos);
  EXPECT_EQ(Logged("Flow: GameXiaoFuXi "),
            std::u16string_view(row.plan).find(u"小复习=False") == std::u16string_view::npos);
}

constexpr const char16_t* kDefault =
    u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，拼音=False，"
    u"组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True";

INSTANTIATE_TEST_SUITE_P(
    Plans, StudyAfterLessonChainTest,
    ::testing::Values(
        Plan{"default",
             kDefault,
             {u"小猫复习", u"小火车", u"泡泡龙", u"动物眼镜秀", u"惊喜开盲盒", u"桥上认字复习",
              u"挑战赛复习", u"小复习",
              u"预制体-词条"}},
        Plan{"pinyin on: the fruit-cutting review",
             u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
             u"拼音=True，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True",
             {u"小猫复习", u"小火车", u"泡泡龙", u"动物眼镜秀", u"惊喜开盲盒", u"桥上认字复习",
              u"切水果复习", u"挑战赛复习",
              u"小复习", u"预制体-词条"}},
        Plan{"writing match off: no writing review",
             u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=False，"
             u"拼音=False，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True",
             {u"小猫复习", u"小火车", u"泡泡龙", u"动物眼镜秀", u"惊喜开盲盒", u"桥上认字复习",
              u"挑战赛复习", u"小复习", u"预制体-词条"}},
        Plan{"dog review off: no story, no dog screen",
             u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
             u"拼音=False，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=False",
             {u"小猫复习", u"小火车", u"泡泡龙", u"动物眼镜秀", u"惊喜开盲盒", u"桥上认字复习",
              u"挑战赛复习",
              u"预制体-词条"}}),
    [](const auto& info) { return "Plan" + std::to_string(info.index); });

}  // namespace
