// The lesson driver's state table: the case of each EnumGeneral value (the links of one
// character, the review chains, the daily review and the menu entries).
#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Text.h"
#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "services/HEvent.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ProgressBarOnStudyScene.h"

namespace zuvo {

namespace {

using E = EnumGeneral;

void UpdateBar(FlowLineStudySceneMono* scene) {
  if (ProgressBarOnStudyScene* bar = scene ? scene->ProgressBar() : nullptr) bar->UpdateRate();
}

// The characters of `text` without repeats, in order.
std::u16string WithoutRepeats(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text)
    if (out.find(c) == std::u16string::npos) out.push_back(c);
  return out;
}

}  // namespace

void FlowLineGeneral::RunCase(EnumGeneral link) {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = facade.Dashboard();
  switch (link) {
    // ---- Daily review and menu entries ----
    case E::DailyReview: {
      facade.AddOpList(u"开始记忆曲线复习");
      DialogueBox* notice = ShowDailyReviewMandatoryPopup_zandor_20260609();
      LoadPumpkinLamp(AllConst::Link_OpeningDailyReview, notice);
      return;
    }
    case E::PumpkinLamp_Finish: {
      UninstallAllGame();
      if (seams.GroundLoopStopMoving) seams.GroundLoopStopMoving();
      const std::u16string name = facade.GetPlayingLinkName();
      if (name == u"点击进入的南瓜灯游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                u"本节课快速巩固，结束啦", engine::TextAnchor::MiddleCenter, 80, false))
          box->OnClickRight(
              [] { FlowLineGeneral::Instance().CallBackToGeneral(E::BtnBack_OnClick); });
        return;
      }
      if (name == AllConst::Link_OpeningDailyReview) {
        facade.SetFlagIntoDict(MyFlags::NeedEnterDailyReview, false);
        if (DialogueBox* box = facade.CreateBox_OneBtn_ForChild())
          box->OnClickRight([] {
            HZuvo& f = HZuvo::Me();
            f.SetStartingLinkForStudyScene(E::WhichLinkShouldBe_CurrentWordBegin);
            f.SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
            f.LoadScene_StudyWord_03();
          });
      }
      ThePlayingLinkIs(u"记忆曲线复习finish");
      return;
    }
    case E::Click_GameLamp:
      LoadPumpkinLamp(u"点击进入的南瓜灯游戏", nullptr);
      return;
    case E::Click_GameCat:
      LoadGameCat(u"点击进入的小猫游戏");
      return;
    case E::Click_GameDog:
      LoadGameXiaoFuXi(u"点击进入的小狗游戏");
      return;

    // ---- The links of one character ----
    case E::WhichLinkShouldBe_CurrentWordBegin: {
      std::u16string word = prefs.CurrentWord();
      if (!facade.CanStudyThisWord(word)) {
        word = facade.GetNextNewWord(u"");
        prefs.SetCurrentWord(word);
      }
      facade.AddOpList(u"开始学习字[" + word + u"]");
      Go(E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing);
      return;
    }
    case E::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing: {
      if (!facade.GetCurrentSO()) {
        Go(E::CurrentWordExit);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->lastFinishedLink = link;
      scene->ReadyForNewWordEnter();
      ThePlayingLinkIs(AllConst::Link_WordEnter);
      if (!facade.IsInStudyScene()) {
        facade.LoadScene_StudyWord_03();
        facade.SendErrorToMonitor(u"字入场环节强制到识字场景");
      }
      LoadNewWordEnter();
      UpdateBar(scene);
      // A skip inside this second has moved the lesson on: the start is for the word entry only.
      HZuvoExtension::MyInvoke(
          scene,
          [] {
            if (HZuvo::Me().GetPlayingLinkName() != AllConst::Link_WordEnter) {
              engine::Log::Info("[FlowLineGeneral] 字入场已结束，不再开始下一环节");
              return;
            }
            FlowLineGeneral::Instance().CallStudyStart();
          },
          1.0f);
      return;
    }
    case E::GameBbWhite:
    case E::GameBbRed: {
      std::shared_ptr<DataWordBase> so = facade.GetCurrentSO();
      const int wanted = link == E::GameBbWhite ? 0 : 1;
      if (!so || so->wordType != wanted) {
        Next(link);
        return;
      }
      ThePlayingLinkIs(link == E::GameBbWhite ? AllConst::Link_Bb_White : AllConst::Link_Bb_Red);
      LoadBlackboard(link == E::GameBbWhite ? u"白字黑板" : u"红字黑板", false);
      if (link == E::GameBbWhite)
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      if (seams.BlackboardWhiteAndRed)
        seams.BlackboardWhiteAndRed(std::dynamic_pointer_cast<DataWordWhiteAndRed>(so));
      return;
    }
    case E::GameBbYellow:
      if (!facade.HasConfigForYellowWord()) {
        Next(link);
        return;
      }
      ThePlayingLinkIs(AllConst::Link_Bb_Yellow);
      LoadBlackboard(u"黄字黑板", true);
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      return;
    case E::GameBbWhite_Finish:
    case E::GameBbRed_Finish:
      ThePlayingLinkIs(u"");
      OnLinkEnd(link, false);
      return;
    case E::GameBbYellow_Finish:
    case E::GameWritingZhaoZheXie_Finish:
    case E::GamePinYin_Finish:
    case E::GameZuCi_Finish:
    case E::GameSoulLink_Finish:
    case E::GameWiKiCulture_Finish:
    case E::GameFeiHuaLing_Finish:
      ThePlayingLinkIs(u"");
      UninstallAllGame();
      OnLinkEnd(link, false);
      return;
    case E::GameWritingZhaoZheXie: {
      if (!facade.HasConfigForWriting()) {
        IDebug::Debug::Log(u"没有白笔画，跳过照着写");
        Next(link);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      if (_zzxCoroutine.Valid()) {
        // Only a task of a screen still up can be stopped; a gone screen took it along.
        if (FlowLineStudySceneMono* owner = _zzxOwner.Get()) owner->StopCoroutine(_zzxCoroutine);
        if (engine::GameObject* g = _zzxGrid.Get()) engine::Destroy(g);
        if (engine::GameObject* c = _child.Get()) engine::Destroy(c);
        _zzxCoroutine = {};
      }
      ThePlayingLinkIs(AllConst::Link_ZhaoZheXie);
      scene->PrintLinkName();
      _zzxOwner.Reset(scene);
      _zzxCoroutine = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
          scene, CreateZZXGrid([] { FlowLineGeneral::Instance().LoadGameWritingZhaoZheXie(); }));
      return;
    }
    case E::GameWritingXiaoXiaoLe: {
      if (!WillPlayOrNot(link)) {
        IDebug::Debug::Log(u"课表没有勾选消消乐，直接跳过");
        Next(link);
        return;
      }
      if (!facade.HasConfigForXiaoXiaoLe()) {
        IDebug::Debug::Log(u"没有白笔画，跳过消消乐");
        Next(link);
        return;
      }
      UninstallAllGame();
      ThePlayingLinkIs(AllConst::Link_XiaoXiaoLe);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->RaiseStartLink();
      LoadGameWritingXiaoXiaoLe(u"消消乐");
      scene->PrintLinkName();
      return;
    }
    case E::GameWritingXiaoXiaoLe_Finish:
      ThePlayingLinkIs(u"");
      UninstallAllGame();
      if (dashboard.xxlRemaningWords.empty()) {
        OnLinkEnd(link, false);
      } else {
        dashboard.xxlRemaningWords.erase(0, 1);
        Go(E::MainLine_GameWritingXXL);
      }
      return;
    case E::GamePinYin:
      ThePlayingLinkIs(AllConst::Link_PinYin);
      LoadGamePinYin();
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      return;
    case E::GameZuCi:
      ThePlayingLinkIs(AllConst::Link_ZuCi);
      LoadGameZuCi();
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      return;
    case E::GameSoulLink:
      Next(link);
      return;
    case E::GameWiKiCulture:
      if (facade.GetCurrentCultureWiki().empty()) {
        Next(link);
        return;
      }
      ThePlayingLinkIs(AllConst::Link_Wiki_Culture);
      LoadGameWiKiCulture();
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      return;
    case E::GameFeiHuaLing: {
      if (!facade.HasConfigForFeiHuaLing()) {
        Next(link);
        return;
      }
      ThePlayingLinkIs(AllConst::Link_FeiHuaLing);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->RaiseStartLink();
      LoadGameFeiHuaLing();
      scene->PrintLinkName();
      return;
    }
    case E::CurrentWordFinish: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      ThePlayingLinkIs(u"星星榜");
      scene->PrintLinkName();
      std::u16string word = prefs.CurrentWord();
      if (facade.IsInNoTraceMode())
        word = u"(" + word + u")";
      else
        prefs.SetLearnedWordsInThisRound(prefs.LearnedWordsInThisRound() + word);
      prefs.SetLearnedWordsInLocal(word);
      HEvent::Me().Trigger(u"FinishCurrentWord", facade.GetNextNewWord(u""), false);
      DialogueBox* box = CreateStarBox();
      if (!box) {
        // No star box: the card has nothing to fly from; the lesson goes on.
        Go(E::CurrentWordExit);
        return;
      }
      _starBox.Reset(box);
      engine::Ref<engine::GameObject> card;
      if (engine::Text* content = box->content.Get())
        if (engine::GameObject* parent = content->gameObject()->Parent()) card.Reset(parent);
      box->OnFinish([card] {
        FlowLineGeneral& driver = FlowLineGeneral::Instance();
        FlowLineStudySceneMono* scene = driver.studySceneMono.Get();
        // A skip has moved on (and hid the box), or the screen has gone.
        if (!scene || HZuvo::Me().GetPlayingLinkName() != u"星星榜") return;
        engine::GameObject* c = card.Get();
        if (!c) {
          driver.CallBackToGeneral(E::CurrentWordExit);
          return;
        }
        c->SetParent(scene->studyCanvas.Get(), false);
        if (auto* animator = c->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        c->SetLocalScale(engine::Vec3::One());
        if (auto* text = c->GetComponentInChildren<engine::Text>())
          text->SetText(HPrefs::Me().CurrentWord());
        HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
            scene, driver.WordCardJumpIntoProgress(card, [] {
              FlowLineGeneral::Instance().CallBackToGeneral(E::CurrentWordExit);
            }));
      });
      return;
    }
    case E::CurrentWordExit: {
      ThePlayingLinkIs(AllConst::Link_WordExit);
      if (FlowLineStudySceneMono* scene = studySceneMono.Get()) scene->PrintLinkName();
      if (facade.IsInNoTraceMode() && !facade.HasCustomNextWord()) {
        Go(E::BtnBack_OnClick);
        return;
      }
      std::u16string now = prefs.CurrentWord();
      std::u16string next = facade.GetNextNewWord(u"");
      if (!facade.IsThisLastWord()) {
        dashboard.justLearnedWord = now;
        prefs.SetCurrentWord(next);
      }
      if (now == u"天" && next == u"天") {
        if (DialogueBox* box = facade.CreateBox_FinishLearningAllWords()) {
          box->OnFinish([now, next] { FlowLineGeneral::Instance().WordExitContinue(now, next); });
          return;
        }
      }
      WordExitContinue(now, next);
      return;
    }
    case E::CurrentWordExit_Finish:
      UninstallAllGame();
      ThePlayingLinkIs(u"");
      Go(E::WhichLinkShouldBe_CurrentWordEnd);
      return;
    case E::WhichLinkShouldBe_CurrentWordEnd: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->RaiseStartLink();
      if (!facade.IsThisRoundEnd()) {
        Go(E::GameBbWhite);
        return;
      }
      if (seams.SetPlayerVisible) seams.SetPlayerVisible(false);
      scene->StopGameBgMusic();
      dashboard.SetReviewWords(WithoutRepeats(prefs.LearnedWordsInThisRound()));
      if (DialogueBox* box = facade.CreateBox_BeforeCurrentRoundReview())
        box->OnClickRight(
            [] { FlowLineGeneral::Instance().CallBackToGeneral(E::Mainline_EnterGameCat); });
      return;
    }

    // ---- After-lesson review chain ----
    case E::Mainline_EnterGameCat:
      facade.SetStartingLinkForStudyScene(E::GameCat);
      facade.LoadScene_GameCat_03();
      return;
    case E::GameCat:
      LoadGameCat(AllConst::Link_GameCat);
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->HideBtnBack();
      return;
    case E::GameCat_Finish:
      if (facade.GetPlayingLinkName() == u"点击进入的小猫游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                u"本节课快速巩固，结束啦", engine::TextAnchor::MiddleCenter, 80, false))
          box->OnClickRight(
              [] { FlowLineGeneral::Instance().CallBackToGeneral(E::BtnBack_OnClick); });
        return;
      }
      UninstallAllGame();
      ThePlayingLinkIs(u"");
      Go(E::Mainline_DrivingTrain);
      return;
    case E::MainLine_WhackAMole:
      UninstallAllGame();
      ThePlayingLinkIs(u"打地鼠");
      LoadChainLink(u"打地鼠", true);
      return;
    case E::MainLine_WhackAMole_Finish:
      ThePlayingLinkIs(u"");
      Go(E::Mainline_DrivingTrain);
      return;
    case E::Mainline_DrivingTrain:
      UninstallAllGame();
      ThePlayingLinkIs(u"小火车");
      LoadChainLink(u"小火车", true);
      return;
    case E::Mainline_DrivingTrain_Finish:
    case E::Mainline_BubbleShooter_Finish:
    case E::Mainline_AvatarWearingGlasses_Finish:
    case E::Mainline_GameRecogInReview_Finish:
    case E::MainLine_GameWritingXXL_Finish:
    case E::MainLine_ChallengeTogether_Finish:
      UninstallAllGame();
      ThePlayingLinkIs(u"");
      Next(link);
      return;
    case E::StarBox_One:
      UninstallAllGame();
      AfterReviewBox(1, E::Mainline_BubbleShooter);
      return;
    case E::Mainline_BubbleShooter:
      UninstallAllGame();
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->HideCatGround();
      ThePlayingLinkIs(u"泡泡龙");
      LoadChainLink(u"泡泡龙", true);
      return;
    case E::Mainline_AvatarWearingGlasses:
      UninstallAllGame();
      ThePlayingLinkIs(u"动物眼镜秀");
      LoadChainLink(u"动物眼镜秀", true);
      return;
    case E::Mainline_GiftBox:
      ThePlayingLinkIs(u"惊喜开盲盒");
      LoadChainLink(u"惊喜开盲盒", true);
      return;
    case E::Mainline_GiftBox_Finish:
      if (FlowLineStudySceneMono* scene = Scene(link)) scene->ShowCatGround();
      UninstallAllGame();
      ThePlayingLinkIs(u"");
      Next(link);
      return;
    case E::Mainline_GameRecogInReview:
      UninstallAllGame();
      ThePlayingLinkIs(AllConst::Link_RecogWordsInReview);
      LoadChainLink(u"桥上认字复习", true);
      return;
    case E::StarBox_Two:
      UninstallAllGame();
      ThePlayingLinkIs(u"星星榜-两颗星");
      AfterReviewBox(2, E::Mainline_GameCutFruitInReview);
      return;
    case E::Mainline_GameCutFruitInReview: {
      UninstallAllGame();
      if (!WillPlayOrNot(E::GamePinYin)) {
        IDebug::Debug::Log(u"不玩拼音，所以也不切水果复习了");
        Next(link);
        return;
      }
      ThePlayingLinkIs(AllConst::Link_CutFruitInReview);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->CreateLink(u"切水果复习", nullptr);
      scene->PrintLinkName();
      return;
    }
    case E::Mainline_GameCutFruitInReview_Finish: {
      UninstallAllGame();
      std::u16string ordered = facade.AlignStrokesFromLessToMore(dashboard.reviewWords());
      ordered = WithoutRepeats(ordered);
      if (ordered.size() > 5) ordered.resize(5);
      dashboard.xxlRemaningWords = ordered;
      engine::Log::Info(u"[FlowLineGeneral] 写字消消乐复习的字：" + ordered);
      Go(E::MainLine_GameWritingXXL);
      return;
    }
    case E::MainLine_GameWritingXXL: {
      UninstallAllGame();
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->HidePrintLink(true);
      if (!WillPlayOrNot(E::GameWritingXiaoXiaoLe)) {
        IDebug::Debug::Log(u"不玩写字消消乐，所以也不消消乐复习了");
        Next(link);
        return;
      }
      if (dashboard.xxlRemaningWords.empty()) {
        Next(link);
        return;
      }
      ThePlayingLinkIs(u"写字消消乐复习");
      LoadGameWritingXiaoXiaoLe(u"写字消消乐复习");
      scene->PrintLinkName();
      return;
    }
    case E::MainLine_ChallengeTogether:
      ThePlayingLinkIs(u"挑战赛复习");
      LoadChainLink(u"挑战赛复习", true);
      return;
    case E::StarBox_Three:
      UninstallAllGame();
      AfterReviewBox(3, E::Mainline_AfterThreePartsInReview);
      return;
    case E::Mainline_AfterThreePartsInReview: {
      UninstallAllGame();
      if (!WillPlayOrNot(E::GameXiaoFuXi)) {
        Go(E::GameXiaoFuXi_Finish);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      auto toDog = [] {
        HZuvo::Me().SetStartingLinkForStudyScene(E::GameXiaoFuXi);
        HZuvo::Me().LoadScene_GameXiaoFuXi_03();
      };
      if (!scene->OpenNewDialogue(0, toDog)) toDog();
      return;
    }
    case E::GameXiaoFuXi:
      LoadGameXiaoFuXi(AllConst::Link_XiaoFuXi);
      UpdateBar(Scene(link));
      return;
    case E::GameXiaoFuXi_Finish:
      UninstallAllGame();
      if (facade.GetPlayingLinkName() == u"点击进入的小狗游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                facade.GetShortStudyReportContent(), engine::TextAnchor::MiddleLeft, 65, false))
          box->OnClickRight(
              [] { FlowLineGeneral::Instance().CallBackToGeneral(E::BtnBack_OnClick); });
        return;
      }
      ThePlayingLinkIs(AllConst::Link_XFXIsEnd);
      UpdateBar(studySceneMono.Get());
      Go(E::Mainline_AfterXFX);
      return;
    case E::Mainline_AfterXFX:
      UninstallAllGame();
      Go(E::Mainline_AfteCurrentRoundStudy);
      return;
    case E::Mainline_AfteCurrentRoundStudy: {
      UninstallAllGame();
      FlowLineStudySceneMono* scene = studySceneMono.Get();
      if (scene) scene->HideCatGround();
      ThePlayingLinkIs(AllConst::Link_ThisRoundIsEnd);
      if (ProgressBarOnStudyScene* bar = scene ? scene->ProgressBar() : nullptr) {
        engine::Ref<engine::GameObject> barObject(bar->gameObject());
        engine::Tween t = bar->UpdateRate();
        if (t.IsActive())
          t.OnComplete([barObject] {
            if (engine::GameObject* g = barObject.Get()) g->SetActive(false);
          });
      }
      if (DialogueBox* box = facade.CreateBox_OneBtn_AfterReview())
        box->OnFinish([] {
          FlowLineGeneral::Instance().CallBackToGeneral(E::Mainline_ThreePartsOfLearnWords);
        });
      else
        Go(E::Mainline_ThreePartsOfLearnWords);
      return;
    }
    case E::Mainline_ThreePartsOfLearnWords: {
      FlowLineStudySceneMono* scene = studySceneMono.Get();
      if (scene) scene->RemoveDialogue();
      const std::u16string report = facade.GetLongStudyReportContent();
      const std::u16string words = dashboard.reviewWords();
      if (scene) {
        if (engine::AudioSource* source = scene->AudioSource())
          HZuvoExtension::Zuvo_FadeOut_Stop(source, 1);
        scene->learnedWordsInThisRound = words;
      }
      facade.DoWhenFinishOnceStudy();
      if (!scene) return;
      if (DialogueBox* box = facade.CreateBox_OneBtn_TextBtn(report, u""))
        box->OnClickRight([words] {
          HPrefs::Me().SetLearnedWordsInLocal(u"｜");
          FlowLineGeneral& driver = FlowLineGeneral::Instance();
          FlowLineStudySceneMono* s = driver.studySceneMono.Get();
          if (!s) return;
          engine::GameObject* parent = s->studyCanvas.Get();
          if (driver.createCharacterTable)
            driver.createCharacterTable(words, parent);
          else {
            HZuvo::Me().SetPlayingLink(AllConst::Link_AllWordsInThreeParts);
            s->CreateLink(u"预制体-词条", parent);
          }
        });
      return;
    }
    case E::Mainline_LevelledReading: {
      facade.SetPlayingLink(AllConst::Link_LevelledReaing_Playing);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      facade.CreateAndPlayCurrentLeveledReadingForThisRound(scene->learnedWordsInThisRound,
                                                            scene->studyCanvas.Get());
      scene->ShowBtnBack();
      if (engine::GameObject* back = scene->btnBack.Get()) back->SetAsLastSibling();
      return;
    }

    // ---- Buttons and road events ----
    case E::OnLinkStart: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      if (seams.PlayerIsJumping && seams.PlayerIsJumping()) {
        IDebug::Debug::Log(u"还在空中");
        HZuvoExtension::MyInvoke(
            scene, [] { FlowLineGeneral::Instance().CallStudyStart(); }, 1.0f);
      } else {
        IDebug::Debug::Log(u"落地了");
        HZuvoExtension::MyInvoke(
            scene,
            [] {
              if (seams.PlayerStopMove) seams.PlayerStopMove();
              if (seams.PlayerForceStopMove) seams.PlayerForceStopMove();
              FlowLineGeneral::Instance().CallStudyStart();
            },
            0.2f);
      }
      return;
    }
    case E::BtnBack_OnClick:
      LeaveStudyScene();
      return;
    case E::BtnSkip_OnClick:
      SkipIntoNextLink();
      return;
    default:
      // 1, 63, 64 and values past the table: the "Flow: " line only.
      return;
  }
}

void FlowLineGeneral::WordExitContinue(std::u16string now, std::u16string next) {
  if (FlowLineStudySceneMono* scene = studySceneMono.Get())
    scene->currentAndNextWord = now + u"+" + next;
  if (HZuvo::Me().IsThisRoundEnd()) {
    Go(EnumGeneral::CurrentWordExit_Finish);
    return;
  }
  LoadWordExit();
}

}  // namespace zuvo
