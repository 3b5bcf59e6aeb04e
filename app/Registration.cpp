#include "app/Registration.h"

#include "app/ButtonPressDemo.h"
#include "app/DragPieceDemo.h"
#include "app/SharedComponentsDemo.h"
#include "app/TweenDemo.h"
#include "app/ExtrasDemo.h"
#include "app/FacadeDemo.h"
#include "app/ParticleDemo.h"
#include "app/PhysicsDropDemo.h"
#include "app/VideoDemo.h"
#include "app/demo/ContentDemo.h"
#include "app/demo/PanelStandIn.h"
#include "app/demo/SceneStandIn.h"
#include "app/demo/ReadingDemo.h"
#include "app/demo/StoryDemo.h"
#include "home/CertificateGenerator.h"
#include "features/FeaturesComponents.h"
#include "poetry/PoetryComponents.h"
#include "home/HomeComponents.h"
#include "pinyin/PinyinComponents.h"
#include "study/06WiKi/HistoryRegistration.h"
#include "study/06WiKi/WikiRegistration.h"
#include "study/06WiKi/WikiSideRegistration.h"
#include "study/02BlackBoard/FlowLineBlackboard.h"
#include "study/03WriteWord/WritingRegistration.h"
#include "study/04PinYin/PinYinRegistration.h"
#include "study/04ZuCi/ZuCiRegistration.h"
#include "study/07FeiHuaLing/FeiHuaLingRegistration.h"
#include "study/07RecogWord/RecogWordRegistration.h"
#include "study/12PumpkinLamp/PumpkinLampRegistration.h"
#include "study/13DrivingTrain/DrivingTrainRegistration.h"
#include "study/13AvatarWearingGlasses/AvatarWearingGlassesRegistration.h"
#include "study/13OpenGiftBox/OpenGiftBoxRegistration.h"
#include "study/13BubbleShooter/BubbleShooterRegistration.h"
#include "study/04CutFruit/CutFruitRegistration.h"
#include "study/ChallengeTogether/ChallengeTogetherRegistration.h"
#include "study/GameIdiom/IdiomRegistration.h"
#include "study/WhackAMole/WhackAMoleRegistration.h"
#include "study/09XiaoFuXi/XiaoFuXiRegistration.h"
#include "study/05SoulLink/SoulLinkRegistration.h"
#include "study/05Worm/WormRegistration.h"
#include "study/07FeiHuaLing/BossRegistration.h"
#include "study/GameClaw/ClawRegistration.h"
#include "study/GameCat/GameCatRegistration.h"
#include "study/BagRegistration.h"
#include "study/CharacterFootCollider.h"
#include "study/ClickObjForTip.h"
#include "study/ConfigGameElementsBox.h"
#include "study/PlayerFootTextTap.h"
#include "study/Controller2D.h"
#include "study/DialogueManager.h"
#include "study/EnemyRegistration.h"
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
#include "study/ReviewGround.h"
#include "study/RoadGenerationRegistration.h"
#include "study/RoadPoemRegistration.h"
#include "study/SceneryRegistration.h"
#include "study/Player.h"
#include "study/ProgressBarOnStudyScene.h"
#include "study/PromotionAnimation.h"
#include "study/ThreeStarsSoundPlayer_zandor_20260527.h"
#include "study/WeaponRegistration.h"
#include "study/08WordExit/WordExitRegistration.h"
#include "boot/BaseRegistration.h"
#include "core/HZuvo.h"

namespace zuvo {

void RegisterComponents() {
  RegisterBaseComponents();
  RegisterAppComponents();
}

void RegisterAppComponents() {
  // Component types named in content files register here as their subsystems land (the
  // engine's and the base layers' in RegisterBaseComponents, which runs first).
  engine::ComponentType::Register<FacadeDemo>("FacadeDemo");
  engine::ComponentType::Register<ButtonPressDemo>("ButtonPressDemo");
  // The content layer's demo (scene 测试场景-内容).
  engine::ComponentType::Register<ContentDemo>("ContentDemo");
  // Radicals, levelled reading and the opening story: the reading page and the demos (scenes
  // 测试场景-儿歌, 测试场景-开场白).
  RegisterPoetryComponents();
  engine::ComponentType::Register<ReadingDemo>("ReadingDemo");
  engine::ComponentType::Register<StoryDemo>("StoryDemo");
  // Animation, particles, rendering extras and video: their demos.
  engine::ComponentType::Register<ParticleDemo>("ParticleDemo");
  engine::ComponentType::Register<TweenDemo>("TweenDemo");
  engine::ComponentType::Register<VideoDemo>("VideoDemo");
  engine::ComponentType::Register<ExtrasDemo>("ExtrasDemo");
  // The pinyin course's components (its lesson engine, cards and shell).
  pinyin::RegisterComponents();
  engine::ComponentType::Register<PhysicsDropDemo>("PhysicsDropDemo");
  // The stand-ins of the screens not built yet (homes, study driver, other screens, shared
  // panels).
  SceneStandIn::Register();
  PanelStandIn::Register();
  // Start-up and home pages: consent, splash, the two homes, the mode switch, the start-up
  // dialog queue; the mini player and its playlists.
  RegisterHomeComponents();
  // The features screen and its pages.
  RegisterFeaturesComponents();
  // The shared components' demos.
  engine::ComponentType::Register<DragPieceDemo>("DragPieceDemo");
  SharedComponentsDemo::Register();
  // The study screen: the scene component, its bar, the story dialogue, the transition, the
  // word entry and the placeholder links; the uninstall sweep's controllers in the sweep's order
  // (the game families add theirs through RegisterGameFamilies).
  engine::ComponentType::Register<FlowLineStudySceneMono>("FlowLineStudySceneMono");
  ProgressBarOnStudyScene::Register();
  LevelScoreBar::Register();
  PromotionAnimation::Register();
  engine::ComponentType::Register<LoadingTransitionSceneMono>("LoadingTransitionSceneMono");
  engine::ComponentType::Register<ThreeStarsSoundPlayer_zandor_20260527>(
      "ThreeStarsSoundPlayer_zandor_20260527");
  engine::ComponentType::Register<ClickObjForTip>("ClickObjForTip");
  ConfigGameElementsBox::Register();
  PlayerFootTextTap::Register();
  FlowLineStudySceneMono::RegisterMethods();
  DialogueManager::Register();
  FlowLineNewWordEnterMono::Register();
  FlowLinePlaceholderMono::Register();
  NPCOnOldMan::Register();
  Controller2D::Register();
  // The child's character on the road.
  Player::Register();
  MakeupBoyAndGirl::Register();
  engine::ComponentType::Register<CharacterFootCollider>("CharacterFootCollider");
  // The road pet, its board and the streaming particles.
  RegisterPets();
  // The bag and the reward buttons (templates call them).
  RegisterBag();
  RegisterRoadGeneration();
  RegisterRoadPoems();
  RegisterBricks();
  RegisterRoadControls();
  RegisterWeapons();
  RegisterEnemies();
  // The road's link doors.
  RegisterLinkDoors();
  // The camera follower and the road's scenery.
  RegisterScenery();
  // The review scene's ground, backdrop, mover and trail.
  RegisterReviewGround();
  RegisterLinkControllers();
}

void RegisterLinkControllers() {
  FlowLineGeneral::RegisterUninstall("FlowLinePlaceholder",
                                     [] { FlowLinePlaceholder::Uninstall(); });
  FlowLineGeneral::RegisterUninstall("FlowLineNewWordEnter",
                                     [] { FlowLineNewWordEnter::Uninstall(); });
  RegisterGameFamilies();
}

void RegisterGameFamilies() {
  // One call per study game family (its folder under study/), each filling the engine's
  // GameRegistry; a link no family plays stays its placeholder.
  RegisterBlackboards();
  RegisterWritingGames();
  RegisterPinYin();
  RegisterZuCi();
  RegisterWorm();
  RegisterWordExit();
  RegisterFeiHuaLing();
  RegisterCultureWiki();
  RegisterWikiSideGames();
  RegisterChinaHistory();
  RegisterPumpkinLamp();
  RegisterGameCat();
  RegisterDrivingTrain();
  RegisterAvatarWearingGlasses();
  RegisterOpenGiftBox();
  RegisterBubbleShooter();
  RegisterCutFruit();
  RegisterRecogWord();
  RegisterChallengeTogether();
  RegisterWhackAMole();
  RegisterXiaoFuXi();
  RegisterGameIdiom();
  RegisterSoulLink();
  RegisterGameBoss();
  RegisterClawGame();
}

void InstallServices(engine::Engine& engine, const AppOptions& options) {
  InstallBaseServices(engine, options);
  InstallAppServices(options);
}

void InstallAppServices(const AppOptions& options) {
  // The certificate's pictures go to the data folder.
  CertificateGenerator::SetDataFolder(options.dataDir);
  InstallNoTraceExit();
  InstallCharacterTable();
  // The study screen's load decodes the template group of the link a lesson resumes at.
  HZuvo::seams().StudyEntryAhead = FlowLineStudySceneMono::EntryAheadAssets;
}

void InstallNoTraceExit() {
  HZuvo::seams().DoWhenExitNoTraceMode = [] { HZuvo::Me().DoWhenExitNoTraceMode(); };
}

void InstallCharacterTable() {
  FlowLineGeneral::Instance().createCharacterTable = [](std::u16string_view words,
                                                        engine::GameObject* parent) {
    return HZuvo::Me().CreateAndShowAllWordsInThreeParts(words, parent);
  };
  HZuvo::seams().CallBackToGeneral = [](EnumGeneral link) {
    FlowLineGeneral::Instance().CallBackToGeneral(link);
  };
}

}  // namespace zuvo
