#pragma once
// The study screen's tests: the facade fixture over the app's own content (its study scenes, link
// templates, link table and data holder), the study components and the uninstall sweep
// registered as the executable registers them, a null display and a virtual audio system, 天 as
// the current character, and recording fakes in the road seams().
#include <string>
#include <vector>

#include "data/HPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/UIDissolve.h"
#include "services/BackEventManager.h"
#include "services/MyButton.h"
#include "core/DialogueBox.h"
#include "core/Note.h"
#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/FlowLineGameWormMono.h"
#include "study/05Worm/WormRegistration.h"
#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/06WiKi/GameCultureWikiOnRudder.h"
#include "study/CharacterFootCollider.h"
#include "study/ClickObjForTip.h"
#include "study/ConfigGameElementsBox.h"
#include "study/PlayerFootTextTap.h"
#include "study/Controller2D.h"
#include "study/DialogueManager.h"
#include "services/CardTurnOver.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/02BlackBoard/GameRedBlackboardMono.h"
#include "study/04PinYin/FlowLineGamePinYin.h"
#include "study/04PinYin/FlowLineGamePinYinOnMono.h"
#include "study/04PinYin/PinYinRegistration.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLinePlaceholder.h"
#include "study/FlowLinePlaceholderMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LevelScoreBar.h"
#include "study/LoadingTransitionSceneMono.h"
#include "study/MakeupBoyAndGirl.h"
#include "study/NPCOnOldMan.h"
#include "study/BrickRegistration.h"
#include "study/LinkDoorRegistration.h"
#include "study/PetRegistration.h"
#include "study/RoadControlsRegistration.h"
#include "study/RoadGenerationRegistration.h"
#include "study/Player.h"
#include "study/ProgressBarOnStudyScene.h"
#include "study/PromotionAnimation.h"
#include "study/ReviewGround.h"
#include "study/SceneryRegistration.h"
#include "study/ThreeStarsSoundPlayer_zandor_20260527.h"
#include "engine/core/PositionConstraint.h"
#include "engine/tween/TweenAnimation.h"
#include "study/EnemyRegistration.h"
#include "study/ObjectPool.h"
#include "study/RoadPoemRegistration.h"
#include "study/WeaponRegistration.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/WritingRegistration.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/04ZuCi/FlowLineGameZuCiMono.h"
#include "study/04ZuCi/ZuCiRegistration.h"
#include "study/09XiaoFuXi/Game_dog.h"
#include "study/09XiaoFuXi/XiaoFuXiRegistration.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/PumpkinLampRegistration.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/GameCat/GameCatRegistration.h"
#include "services/MarqueeEffectOneTime.h"
#include "study/08WordExit/FlowLineWordExit.h"
#include "study/08WordExit/FlowLineWordExitMono.h"
#include "study/08WordExit/WordExitRegistration.h"
#include "tests/core/FacadeFixture.h"

namespace zuvotest {

class StudyTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine.Scenes().RegisterScenesInContent();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    engine::AudioSystem::RegisterComponents();
    engine::RegisterRenderTypes();
    engine::ParticleSystem::Register();
    engine::Animator::Register();
    engine::Physics2D::RegisterComponents();
    engine::ComponentType::Register<zuvo::DialogueBox>("DialogueBox");
    engine::ComponentType::Register<zuvo::Note>("Note");
    engine::ComponentType::Register<zuvo::FlowLineStudySceneMono>("FlowLineStudySceneMono");
    zuvo::ProgressBarOnStudyScene::Register();
    zuvo::LevelScoreBar::Register();
    zuvo::PromotionAnimation::Register();
    engine::ComponentType::Register<zuvo::LoadingTransitionSceneMono>("LoadingTransitionSceneMono");
    engine::ComponentType::Register<zuvo::ThreeStarsSoundPlayer_zandor_20260527>(
        "ThreeStarsSoundPlayer_zandor_20260527");
    engine::ComponentType::Register<zuvo::ClickObjForTip>("ClickObjForTip");
    engine::ComponentType::Register<zuvo::MyButton>("MyButton");
    zuvo::ConfigGameElementsBox::Register();
    zuvo::PlayerFootTextTap::Register();
    zuvo::FlowLineStudySceneMono::RegisterMethods();
    zuvo::DialogueManager::Register();
    zuvo::FlowLineNewWordEnterMono::Register();
    zuvo::FlowLinePlaceholderMono::Register();
    zuvo::NPCOnOldMan::Register();
    zuvo::RegisterPets();
    zuvo::RegisterRoadControls();
    zuvo::RegisterRoadGeneration();
    zuvo::RegisterScenery();
    zuvo::RegisterReviewGround();
    zuvo::RegisterBricks();
    zuvo::RegisterLinkDoors();
    engine::ComponentType::Register<engine::SortingGroup>("SortingGroup");
    zuvo::Controller2D::Register();
    zuvo::Player::Register();
    zuvo::MakeupBoyAndGirl::Register();
    engine::ComponentType::Register<zuvo::CharacterFootCollider>("CharacterFootCollider");
    zuvo::FlowLineGeneral::RegisterUninstall("FlowLinePlaceholder",
                                             [] { zuvo::FlowLinePlaceholder::Uninstall(); });
    zuvo::FlowLineGeneral::RegisterUninstall("FlowLineNewWordEnter",
                                             [] { zuvo::FlowLineNewWordEnter::Uninstall(); });
    // The game families, as the app registers them (their templates' components too: the
    // yellow board's cards turn and dissolve); the links no family plays stay placeholders.
    engine::TweenAnimation::Register();
    engine::ComponentType::Register<zuvo::CardTurnOver>("CardTurnOver");
    engine::ComponentType::Register<engine::UIDissolve>("UIDissolve");
    engine::ComponentType::Register<zuvo::MarqueeEffectOneTime>("MarqueeEffectOneTime");
    if (RegistersGames()) {
      zuvo::RegisterBlackboards();
      zuvo::RegisterPinYin();
      zuvo::RegisterZuCi();
      zuvo::RegisterWorm();
      zuvo::RegisterPumpkinLamp();
      zuvo::RegisterGameCat();
      zuvo::RegisterXiaoFuXi();
    }
    WordExit();
    // The poem puzzle's and culture wiki's components and sweep slots; their families stay out
    // of the fixture's registry, and the lesson walks end them as their finales would.
    zuvo::FlowLineGameFeiHuaLingMono::Register();
    zuvo::FlowLineCultureWikiMono::Register();
    zuvo::GameCultureWikiOnRudder::Register();
    zuvo::FlowLineGeneral::RegisterUninstall("FlowLineCultureWiki",
                                             [] { zuvo::FlowLineCultureWiki::Uninstall(); });
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = engine::Screen::kReferenceWidth;
    display.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, display);
    engine::DeviceServices::Install(std::make_unique<engine::DesktopDeviceServices>());
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
    SetPref(u"当前字", u"天");
    zuvo::HPrefs::Me().EmptyCurrentWordAvailable();
    WritingGames();
  }
  // The writing games as the app registers them. A writing match waits for the child's traces:
  // a lesson walk that is not about it ends it at the end of the frame it started in, as if its
  // countdown had run out (finishWritingMatches false keeps it).
  bool finishWritingMatches = true;
  void WritingGames() {
    if (!RegistersGames()) return;
    zuvo::RegisterWritingGames();
    engine.AddHook(engine::Phase::EndOfFrame, [this] {
      if (!finishWritingMatches || !zuvo::FlowLineGameWriting::HasInstance()) return;
      zuvo::GameWritingXiaoXiaoLeBase* match = zuvo::FlowLineGameWriting::Instance().xxl.Get();
      if (match && !match->gameObject()->IsDestroyPending())
        zuvo::FlowLineGameWriting::Instance().OnCall(zuvo::EnumGameXXL::XXL_EndOfGame);
    });
  }
  // Off (set in a fixture's constructor) for a test of an empty game registry.
  bool withWordExit = true;
  // The word exit as the app registers it; it ends by itself.
  void WordExit() {
    if (withWordExit && RegistersGames()) zuvo::RegisterWordExit();
  }
  void TearDown() override {
    zuvo::FlowLineGameWriting::Uninstall();
    zuvo::FlowLineGamePinYin::Uninstall();
    zuvo::FlowLinePlaceholder::Uninstall();
    zuvo::FlowLineNewWordEnter::Uninstall();
    zuvo::FlowLineBlackboard::Uninstall();
    zuvo::FlowLineGameZuCi::Uninstall();
    zuvo::FlowLineCultureWiki::Uninstall();
    zuvo::FlowLineWordExit::Uninstall();
    zuvo::FlowLineGameFeiHuaLing::Uninstall();
    zuvo::FlowLinePumpkinLamp::Uninstall();
    zuvo::FlowLineGameCat::Uninstall();
    zuvo::Game_dog::Uninstall();
    zuvo::BackEventManager::Clear();
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DeviceServices::Install(nullptr);
    FacadeTest::TearDown();
  }

  void EngineGoes() override {
    engine::Display::Uninstall();
    FacadeTest::EngineGoes();
  }
  void EngineCame() override {
    FacadeTest::EngineCame();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    engine.Scenes().RegisterScenesInContent();
    engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    display.width = engine::Screen::kReferenceWidth;
    display.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, display);
    zuvo::HZuvo::InstallContentSeams();
    zuvo::HZuvo::InstallPrefsHooks();
    Dashboard();
    WritingGames();
    WordExit();
  }

  // Whether the fixture registers the game families (a registry test starts without them).
  virtual bool RegistersGames() const { return true; }
  // While set, a real game link that comes up is played through at once (it reports its finish
  // value as its child would), so that walks over a lesson go on as over placeholders.
  bool fastForwardGames = true;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      FacadeTest::Step();
      FastForwardGames();
    }
  }
  void StepSeconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
  }
  void FastForwardGames() {
    if (!fastForwardGames || !zuvo::FlowLineGamePinYin::HasInstance()) return;
    zuvo::FlowLineGamePinYin& pinyin = zuvo::FlowLineGamePinYin::Instance();
    if (pinyin.myMono && !pinyin.myMono->gameObject()->IsDestroyPending())
      pinyin.OnCall(zuvo::EnumPinYin::EndOfGame_Finish);
  }

  zuvo::FlowLineGeneral& Driver() { return zuvo::FlowLineGeneral::Instance(); }
  void Call(zuvo::EnumGeneral v) { Driver().CallBackToGeneral(v); }

  // Loads a study scene now and runs its first frame (the first run starts the driver).
  zuvo::FlowLineStudySceneMono* Load(std::u16string_view scene) {
    Facade().Dashboard().SetCurrentScene(scene);
    EXPECT_TRUE(engine.Scenes().LoadNow(scene));
    Step();
    return Driver().studySceneMono.Get();
  }
  // A scene component that never starts (inactive): the driver's hands for direct calls.
  zuvo::FlowLineStudySceneMono* Host(std::u16string_view linkSO = u"SO/环节表") {
    auto* g = engine::GameObject::Create(u"总控");
    g->SetActive(false);
    auto* mono = g->AddComponent<zuvo::FlowLineStudySceneMono>();
    mono->linkSO.assign(linkSO);
    mono->dataManager = u"SO/识字场景数据";
    Driver().studySceneMono.Reset(mono);
    return mono;
  }

  // What stands between `tag` and the next "]" in each logged line holding `tag`, in order (a
  // game's "… 题目[天] …" lines give the characters it asked).
  std::vector<std::u16string> LoggedAfter(const std::string& tag) const {
    std::vector<std::u16string> out;
    for (const auto& m : messages) {
      const size_t at = m.text.find(tag);
      if (at == std::string::npos) continue;
      const std::string rest = m.text.substr(at + tag.size());
      out.push_back(engine::ToUtf16(rest.substr(0, rest.find(']'))));
    }
    return out;
  }

  // The values the driver ran, in order ("Flow: " lines of the engine log).
  std::vector<std::string> Flows() const {
    std::vector<std::string> out;
    for (const auto& m : messages) {
      const size_t at = m.text.find("[FlowLineGeneral] Flow: ");
      if (at == std::string::npos) continue;
      std::string v = m.text.substr(at + 24);
      out.push_back(v.substr(0, v.find(' ')));
    }
    return out;
  }
  static zuvo::FlowLineGameFeiHuaLingMono* LivePoemPuzzle() {
    if (!zuvo::FlowLineGameFeiHuaLing::HasInstance()) return nullptr;
    zuvo::FlowLineGameFeiHuaLingMono* m = zuvo::FlowLineGameFeiHuaLing::Instance().myMono.Get();
    return m && !m->gameObject()->IsDestroyPending() ? m : nullptr;
  }
  // The live culture wiki or poem puzzle, "" when none: walks end it as its game would.
  std::u16string LiveGame() {
    if (zuvo::FlowLineCultureWiki::HasInstance())
      if (auto* w = zuvo::FlowLineCultureWiki::Instance().myMono.Get();
          w && !w->gameObject()->IsDestroyPending())
        return u"05百科";
    if (LivePoemPuzzle()) return u"06飞花令";
    if (zuvo::FlowLineGameWorm::HasInstance())
      if (auto* w = zuvo::FlowLineGameWorm::Instance().myMono.Get();
          w && !w->gameObject()->IsDestroyPending())
        return u"04毛毛虫";
    if (LiveCat()) return u"小猫复习";
    if (zuvo::Game_dog::Exists()) return u"小复习";
    return u"";
  }
  bool FinishGame() {
    if (LiveGame() == u"05百科") {
      auto& wiki = zuvo::FlowLineCultureWiki::Instance();
      const bool ok = wiki.Finish(wiki.myMono.Get(), zuvo::EnumGeneral::GameWiKiCulture_Finish);
      Step();
      return ok;
    }
    if (LiveGame() == u"小猫复习") {
      // As its last catch ends it.
      zuvo::FlowLineGameCat::Instance().OnCall(zuvo::EnumGameCat::FinishCollecting);
      Step();
      return true;
    }
    if (LiveGame() == u"小复习") {
      // As its end show ends it.
      zuvo::Game_dog::Uninstall();
      Driver().CallBackToGeneral(zuvo::EnumGeneral::GameXiaoFuXi_Finish);
      Step();
      return true;
    }
    if (LiveGame() == u"06飞花令") {
      // The puzzle ends as its finale does.
      zuvo::FlowLineGameFeiHuaLing::Instance().OnCall(zuvo::EnumFHL::EndGame);
      Step();
      return true;
    }
    return false;
  }
  // The live placeholder link's name, a live blackboard's, pumpkin-lamp game's or built
  // game's template name, or "".
  std::u16string LivePlaceholder() {
    zuvo::FlowLinePlaceholderMono* m = zuvo::FlowLinePlaceholder::Instance().myMono.Get();
    if (m && !m->gameObject()->IsDestroyPending()) return m->linkName;
    if (LiveLamp()) return u"南瓜灯";
    if (std::u16string board = LiveBlackboard(); !board.empty()) return board;
    return LiveGame();
  }
  // A link made under the link canvas by its template name (shown or still hidden), or null.
  engine::GameObject* LinkOnCanvas(std::u16string_view name) {
    zuvo::FlowLineStudySceneMono* scene = Driver().studySceneMono.Get();
    engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
    for (size_t i = 0; canvas && i < canvas->ChildCount(); ++i)
      if (canvas->Child(i)->Name() == name && !canvas->Child(i)->IsDestroyPending())
        return canvas->Child(i);
    return nullptr;
  }
  // The started pumpkin-lamp game, or null.
  zuvo::FlowLinePumpkinLampMono* LiveLamp() {
    if (!zuvo::FlowLinePumpkinLamp::HasInstance()) return nullptr;
    zuvo::FlowLinePumpkinLampMono* m = zuvo::FlowLinePumpkinLamp::Instance().myMono.Get();
    return m && !m->gameObject()->IsDestroyPending() ? m : nullptr;
  }
  // The live cat review, or null.
  zuvo::FlowLineGameCatMono* LiveCat() {
    if (!zuvo::FlowLineGameCat::HasInstance()) return nullptr;
    zuvo::FlowLineGameCatMono* cat = zuvo::FlowLineGameCat::Instance().myMono.Get();
    return cat && !cat->gameObject()->IsDestroyPending() ? cat : nullptr;
  }
  std::u16string LiveBlackboard() {
    if (!zuvo::FlowLineBlackboard::HasInstance()) return u"";
    zuvo::FlowLineBlackboard& bb = zuvo::FlowLineBlackboard::Instance();
    auto live = [](engine::Component* c) { return c && !c->gameObject()->IsDestroyPending(); };
    if (live(bb.whiteWord.Get())) return u"黑板-白字黑板";
    if (live(bb.redWord.Get())) return u"黑板-红字黑板";
    if (live(bb.yellowWord.Get())) return u"黑板-黄字黑板";
    return u"";
  }
  // The live copy writing (the real link, not a placeholder), or null.
  zuvo::GameWritingZhaoZheXieMono* LiveCopyWriting() {
    if (!zuvo::FlowLineGameWriting::HasInstance()) return nullptr;
    return zuvo::FlowLineGameWriting::Instance().zhaoZheXie.Get();
  }
  // Presses "完成" of the live placeholder (or a blackboard's 退出, or ends the live built game)
  // and steps a frame.
  bool FinishPlaceholder() {
    if (LiveLamp()) {
      // The pumpkin lamps' last step, as when no review character is left.
      zuvo::FlowLinePumpkinLamp::Instance().OnCall(zuvo::EnumPumpkinLamp::EndOfGame);
      Step();
      return true;
    }
    zuvo::FlowLinePlaceholderMono* m = zuvo::FlowLinePlaceholder::Instance().myMono.Get();
    if ((!m || m->gameObject()->IsDestroyPending()) && !LiveBlackboard().empty()) {
      zuvo::FlowLineGeneral::seams().BlackboardOnCall(6);
      Step();
      return true;
    }
    if (!m || m->gameObject()->IsDestroyPending()) {
      if (!LiveGame().empty()) return FinishGame();
    }
    if (!m) return false;
    const bool ok = m->Finish();
    Step();
    return ok;
  }
  // The template name of the live game link, or "".
  std::u16string LiveGameLink() {
    if (!zuvo::FlowLineGameZuCi::HasInstance()) return u"";
    zuvo::FlowLineGameZuCiMono* m = zuvo::FlowLineGameZuCi::Instance().myMono.Get();
    return m && !m->gameObject()->IsDestroyPending() ? m->gameObject()->Name() : u"";
  }
  // Ends a live game link as its last step would (the walks through a lesson pass the games
  // by it); false when none is live.
  bool FinishLiveGame() {
    if (!zuvo::FlowLineGameZuCi::HasInstance()) return false;
    zuvo::FlowLineGameZuCi& zuCi = zuvo::FlowLineGameZuCi::Instance();
    zuvo::FlowLineGameZuCiMono* m = zuCi.myMono.Get();
    if (!m || m->gameObject()->IsDestroyPending()) return false;
    zuCi.OnCall(zuvo::EnumZuCi::EndOfGame);
    Step();
    return true;
  }
  // The road's little game as the app registers it: poem stones, weapons, enemies and what they
  // build on (the pool, bricks, the pet holder's constraint, authored tweens).
  static void RegisterRoadGame() {
    engine::ComponentType::Register<engine::PositionConstraint>("PositionConstraint");
    engine::TweenAnimation::Register();
    zuvo::ObjectPool::Register();
    zuvo::RegisterBricks();
    zuvo::RegisterRoadPoems();
    zuvo::RegisterEnemies();
    zuvo::RegisterWeapons();
  }
};

}  // namespace zuvotest
