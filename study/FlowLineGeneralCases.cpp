// The lesson driver's cases: what each kind of the lesson route's rows does (the links of one
// character, the review chains, the daily review and the menu entries).
#include <algorithm>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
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
#include "engine/core/GameObject.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/FlowLineNewWordEnterMono.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LessonRoute.h"
#include "study/Player.h"
#include "study/ProgressBarOnStudyScene.h"
#include "study/ReviewGround.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using E = EnumGeneral;

// The tag of a road door's trigger.
constexpr std::u16string_view kDoorTag = u"Token";

// The word entry just made waits for the child's tap (the character walks by itself).
bool WordEntryWaitsForTap() {
  // Asking HasInstance first keeps this query from touching Instance() when no word entry is up.
  // No instance or no live component gives false, and the caller then uses its timed start.
  if (!FlowLineNewWordEnter::HasInstance()) return false;
  FlowLineNewWordEnterMono* entry = FlowLineNewWordEnter::Instance().myMono.Get();
  return entry && entry->IsWaitingForTap();
}

// Accepts a null scene and a scene without a bar; both simply leave the bar as it is, so callers
// can pass a handle's Get() or Scene() unchecked.
void UpdateBar(FlowLineStudySceneMono* scene) {
  if (ProgressBarOnStudyScene* bar = scene ? scene->ProgressBar() : nullptr) bar->UpdateRate();
}

// The characters of `text` without repeats, in order.
std::u16string WithoutRepeats(std::u16string_view text) {
  // Keeps the first occurrence of each UTF-16 unit: u"天地天人" becomes u"天地人". The linear search per
  // character suits the short word lists passed here; empty input gives an empty result.
  std::u16string out;
  for (char16_t c : text)
    if (out.find(c) == std::u16string::npos) out.push_back(c);
  return out;
}

// Guards of the route's links.
bool GuardPasses(RouteGuard guard, const std::shared_ptr<DataWordBase>& so) {
  // `so` matters to the white and red guards alone, and null fails both. RunCase passes a
  // character just for blackboard rows with kHandCharacter, so a white or red guard on any other
  // row makes that link be passed over.
  HZuvo& facade = HZuvo::Me();
  switch (guard) {
    case RouteGuard::None:
      return true;
    case RouteGuard::WhiteCharacter:
      return so && so->wordType == 0;
    case RouteGuard::RedCharacter:
      return so && so->wordType == 1;
    case RouteGuard::YellowSetUp:
      return facade.HasConfigForYellowWord();
    case RouteGuard::WikiText:
      return !facade.GetCurrentCultureWiki().empty();
    case RouteGuard::FeiHuaLingSetUp:
      return facade.HasConfigForFeiHuaLing();
  }
  return true;
}

}  // namespace

// Looks up the value's row and lets its kind pick the steps; the row supplies the names, flags and
// follow-up values. A case that calls Go runs the next value nested inside this call and must
// return right after it. Callbacks that outlive the call capture what they need from the row by
// value and reach the driver again through Instance().
void FlowLineGeneral::RunCase(EnumGeneral link) {
  const RouteRow* found = LessonRoute::Find(link);
  // Values past the table: the "Flow: " line only.
  if (!found) return;
  const RouteRow& row = *found;
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  DashboardMono& dashboard = facade.Dashboard();
  switch (row.kind) {
    case RouteKind::None:
      return;

    // ---- Daily review and menu entries ----
    case RouteKind::DailyReviewGame: {
      // Stays null for rows without kNotice. Otherwise the popup is made before the lamp game and
      // handed to its loader, which therefore has to cope with both.
      DialogueBox* notice = nullptr;
      if (row.Has(route::kNotice)) {
        facade.AddOpList(u"开始记忆曲线复习");
        notice = ShowDailyReviewMandatoryPopup_zandor_20260609();
      }
      LoadPumpkinLamp(row.playing, notice);
      return;
    }
    case RouteKind::DailyReviewEnd: {
      UninstallAllGame();
      if (FlowLineStudySceneMono* scene = studySceneMono.Get())
        if (GroundLoopOnParent* ground = scene->catGround.Get()) ground->StopMoving();
      // The playing name tells how this review was entered, so it has to be read before
      // ThePlayingLinkIs replaces it at the end of the case.
      const std::u16string name = facade.GetPlayingLinkName();
      if (name == u"点击进入的南瓜灯游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                u"本节课快速巩固，结束啦", engine::TextAnchor::MiddleCenter, 80, false))
          box->OnClickRight(
              [back = row.orElse] { FlowLineGeneral::Instance().CallBackToGeneral(back); });
        // The playing name is left as it was; the lesson moves on when the box's right button
        // sends row.orElse.
        return;
      }
      // The flag is cleared as soon as the opening review ends, without waiting for the child to
      // answer the box. The click then sets the starting link and marks it valid before loading
      // the study scene, so both are in place when that scene comes up.
      if (name == AllConst::Link_OpeningDailyReview) {
        facade.SetFlagIntoDict(MyFlags::NeedEnterDailyReview, false);
        if (DialogueBox* box = facade.CreateBox_OneBtn_ForChild())
          box->OnClickRight([start = row.to] {
            HZuvo& f = HZuvo::Me();
            f.SetStartingLinkForStudyScene(start);
            f.SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
            f.LoadScene_StudyWord_03();
          });
      }
      // The opening review also arrives here, with its box still open; its click handler therefore
      // carries the start value itself and does not look at the playing name.
      ThePlayingLinkIs(row.playing);
      return;
    }
    case RouteKind::CatReview:
      LoadGameCat(row.playing);
      if (row.Has(route::kHideBack))
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->HideBtnBack();
      return;
    case RouteKind::DogReview:
      LoadGameXiaoFuXi(row.playing);
      if (row.Has(route::kUpdateBar)) UpdateBar(Scene(link));
      return;

    // ---- The links of one character ----
    case RouteKind::ChooseCharacter: {
      std::u16string word = prefs.CurrentWord();
      // A current word that may still be studied is kept. Otherwise the replacement is stored in
      // the preferences before Go, because the later steps read the word from there and not from
      // this local.
      if (!facade.CanStudyThisWord(word)) {
        word = facade.GetNextNewWord(u"");
        prefs.SetCurrentWord(word);
      }
      facade.AddOpList(u"开始学习字[" + word + u"]");
      Go(row.to);
      return;
    }
    case RouteKind::WordEntry: {
      // Without data for the current character there is nothing to bring in, so the row's
      // alternative runs before any scene state is touched.
      if (!facade.GetCurrentSO()) {
        Go(row.orElse);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->lastFinishedLink = link;
      scene->ReadyForNewWordEnter();
      ThePlayingLinkIs(row.playing);
      if (!facade.IsInStudyScene()) {
        facade.LoadScene_StudyWord_03();
        facade.SendErrorToMonitor(u"字入场环节强制到识字场景");
      }
      // Has to come before WordEntryWaitsForTap below, which asks the entry made here whether it
      // waits.
      LoadNewWordEnter();
      UpdateBar(scene);
      // An entry waiting for its tap leaves the start to the road: the tap (or a tap on a door)
      // sends the character walking and the first door it walks into starts the link.
      const bool roadStarts = WordEntryWaitsForTap();
      // A skip inside this second has moved the lesson on: the start is for the word entry only.
      HZuvoExtension::MyInvoke(
          scene,
          [roadStarts] {
            // The playing name serves as the token of this delayed start: if it is no longer the
            // word entry's, another step has taken over and a start now would run a second link on
            // top of it.
            if (HZuvo::Me().GetPlayingLinkName() != AllConst::Link_WordEnter) {
              engine::Log::Info("[FlowLineGeneral] 字入场已结束，不再开始下一环节");
              return;
            }
            if (roadStarts) {
              if (engine::GameObject::FindWithTag(kDoorTag)) {
                engine::Log::Info("[FlowLineGeneral] 自动行走：走进第一扇门再开始环节");
                return;
              }
              // Without a door nothing would ever start the lesson.
              engine::Log::Warning("[FlowLineGeneral] 路面上没有门，1 秒后照常开始环节");
            }
            FlowLineGeneral::Instance().CallStudyStart();
          },
          1.0f);
      return;
    }
    case RouteKind::Blackboard: {
      // The character is fetched just for rows that hand it on. It also feeds the guard, so a
      // missing character under a white or red guard sends the lesson to row.to.
      std::shared_ptr<DataWordBase> so =
          row.Has(route::kHandCharacter) ? facade.GetCurrentSO() : nullptr;
      if (!GuardPasses(row.guard, so)) {
        Go(row.to);
        return;
      }
      // Set after the guard, so a blackboard that is passed over does not change the playing name.
      ThePlayingLinkIs(row.playing);
      LoadBlackboard(row.link, row.Has(route::kStudyCanvas));
      if (row.Has(route::kTitle))
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      // Runs after LoadBlackboard, so the board has been loaded when it receives its character.
      // The hook may be unset, and the cast yields null when the character's data is of another
      // type, so the hook must accept null.
      if (row.Has(route::kHandCharacter) && seams().BlackboardWhiteAndRed)
        seams().BlackboardWhiteAndRed(std::dynamic_pointer_cast<DataWordWhiteAndRed>(so));
      return;
    }
    case RouteKind::LinkEndOnRoad:
      // The name is cleared before OnLinkEnd, so whatever that step starts does not find the
      // finished link still recorded as playing.
      ThePlayingLinkIs(u"");
      if (row.Has(route::kSweep)) UninstallAllGame();
      OnLinkEnd(link, false);
      return;
    case RouteKind::CopyWriting: {
      if (!facade.HasConfigForWriting()) {
        IDebug::Debug::Log(u"没有白笔画，跳过照着写");
        Go(row.to);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      // A valid handle means an earlier run was started. Its task, grid and child object are
      // removed first, so that starting again does not leave two grids on the screen.
      if (_zzxCoroutine.Valid()) {
        // Only a task of a screen still up can be stopped; a gone screen took it along.
        if (FlowLineStudySceneMono* owner = _zzxOwner.Get()) owner->StopCoroutine(_zzxCoroutine);
        if (engine::GameObject* g = _zzxGrid.Get()) engine::Destroy(g);
        if (engine::GameObject* c = _child.Get()) engine::Destroy(c);
        // Cleared even when the owner has gone, since the handle has no further use then.
        _zzxCoroutine = {};
      }
      ThePlayingLinkIs(row.playing);
      scene->PrintLinkName();
      // The owner is recorded with the task because a later restart must stop it on the component
      // it was started on, which may differ from the scene component of that moment.
      _zzxOwner.Reset(scene);
      _zzxCoroutine = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
          scene, CreateZZXGrid([] { FlowLineGeneral::Instance().LoadGameWritingZhaoZheXie(); }));
      return;
    }
    case RouteKind::WritingMatch: {
      // Both reasons to pass over the game, the lesson plan and missing stroke data, are tested
      // before the sweep, so going on to row.to leaves the screen and the playing name untouched.
      if (!WillPlayOrNot(link)) {
        IDebug::Debug::Log(u"课表没有勾选消消乐，直接跳过");
        Go(row.to);
        return;
      }
      if (!facade.HasConfigForXiaoXiaoLe()) {
        IDebug::Debug::Log(u"没有白笔画，跳过消消乐");
        Go(row.to);
        return;
      }
      UninstallAllGame();
      ThePlayingLinkIs(row.playing);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->RaiseStartLink();
      LoadGameWritingXiaoXiaoLe(row.link);
      scene->PrintLinkName();
      return;
    }
    case RouteKind::WritingMatchEnd:
      ThePlayingLinkIs(u"");
      UninstallAllGame();
      // The queue filled by the ReviewWords case tells the two uses of this game apart. Empty
      // means the game was a link of one character, and the lesson goes on by the road. Otherwise
      // it was a review round: u"天地人" becomes u"地人" and row.orElse follows. The last character
      // leaves an empty queue and still takes row.orElse; the test for an empty queue is in
      // ReviewWritingMatch.
      if (dashboard.xxlRemaningWords.empty()) {
        OnLinkEnd(link, false);
      } else {
        dashboard.xxlRemaningWords.erase(0, 1);
        Go(row.orElse);
      }
      return;
    case RouteKind::GameLink: {
      // No character is passed, so the guards that can let a game link through are None and the
      // set-up and text checks on the facade.
      if (!GuardPasses(row.guard, nullptr)) {
        Go(row.to);
        return;
      }
      ThePlayingLinkIs(row.playing);
      // The start is raised before the game is made. A row with this flag needs the scene
      // component and stops here without it.
      if (row.Has(route::kRaiseStart)) {
        FlowLineStudySceneMono* scene = Scene(link);
        if (!scene) return;
        scene->RaiseStartLink();
      }
      LoadGameLink(link, row.link, row.Has(route::kStudyCanvas));
      if (row.Has(route::kTitle))
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->PrintLinkName();
      return;
    }
    case RouteKind::NotPlayed:
      // Forwards at once, so the value keeps its place in the route without showing anything.
      Go(row.to);
      return;
    case RouteKind::FinishCharacter: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      ThePlayingLinkIs(row.playing);
      scene->PrintLinkName();
      // In no-trace mode the character is written as u"(天)" to the local record and stays out of
      // the round's list. Otherwise it is appended to that list, u"天" then u"天地"; a character
      // finished twice appears twice there, and RoundEnd drops the repeat.
      std::u16string word = prefs.CurrentWord();
      if (facade.IsInNoTraceMode())
        word = u"(" + word + u")";
      else
        prefs.SetLearnedWordsInThisRound(prefs.LearnedWordsInThisRound() + word);
      prefs.SetLearnedWordsInLocal(word);
      // Triggered after the preferences are written, so listeners that read them see the finished
      // character included.
      HEvent::Me().Trigger(u"FinishCurrentWord", facade.GetNextNewWord(u""), false);
      DialogueBox* box = CreateStarBox();
      if (!box) {
        // No star box: the card has nothing to fly from; the lesson goes on.
        Go(row.to);
        return;
      }
      _starBox.Reset(box);
      engine::Ref<engine::GameObject> card;
      // The card is the object that holds the box's text. It is kept as a weak handle because the
      // box may be gone by the time OnFinish runs; the callback checks it again.
      if (engine::Text* content = box->content.Get())
        if (engine::GameObject* parent = content->gameObject()->Parent()) card.Reset(parent);
      box->OnFinish([card, playing = row.playing, next = row.to] {
        FlowLineGeneral& driver = FlowLineGeneral::Instance();
        FlowLineStudySceneMono* scene = driver.studySceneMono.Get();
        // A skip has moved on (and hid the box), or the screen has gone.
        if (!scene || HZuvo::Me().GetPlayingLinkName() != playing) return;
        engine::GameObject* c = card.Get();
        // Without a card there is no flight to wait for, so the next step starts straight away.
        if (!c) {
          driver.CallBackToGeneral(next);
          return;
        }
        c->SetParent(scene->studyCanvas.Get(), false);
        // Switched off before the scale is set, so that a running animation cannot write over the
        // scale or the flight that follows.
        if (auto* animator = c->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        c->SetLocalScale(engine::Vec3::One());
        // CurrentWord is still the finished character at this point: the WordExit case is what
        // moves it to the next one.
        if (auto* text = c->GetComponentInChildren<engine::Text>())
          text->SetText(HPrefs::Me().CurrentWord());
        // The next value is sent from the flight's own callback, so the lesson waits until the
        // card has jumped in.
        HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
            scene, driver.WordCardJumpIntoProgress(
                       card, [next] { FlowLineGeneral::Instance().CallBackToGeneral(next); }));
      });
      return;
    }
    case RouteKind::WordExit: {
      ThePlayingLinkIs(row.playing);
      if (FlowLineStudySceneMono* scene = studySceneMono.Get()) scene->PrintLinkName();
      // Leaves before CurrentWord is changed, so a no-trace lesson without a custom next character
      // keeps its word.
      if (facade.IsInNoTraceMode() && !facade.HasCustomNextWord()) {
        Go(row.orElse);
        return;
      }
      // Both characters are read before SetCurrentWord below; afterwards the preferences would no
      // longer give the character just learned.
      std::u16string now = prefs.CurrentWord();
      std::u16string next = facade.GetNextNewWord(u"");
      // On the last word neither the current word nor justLearnedWord is updated.
      if (!facade.IsThisLastWord()) {
        dashboard.justLearnedWord = now;
        prefs.SetCurrentWord(next);
      }
      // When the finished and the next character are both 天, the box for having learned all words
      // comes first and its finish continues the exit. The pair is captured by value for that. If
      // no box can be made, the exit goes on at once.
      if (now == u"天" && next == u"天") {
        if (DialogueBox* box = facade.CreateBox_FinishLearningAllWords()) {
          box->OnFinish([now, next] { FlowLineGeneral::Instance().WordExitContinue(now, next); });
          return;
        }
      }
      WordExitContinue(now, next);
      return;
    }
    case RouteKind::RoundEnd: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->RaiseStartLink();
      // In the middle of a round the lesson just goes on with row.to; the player, the music and
      // the review words are touched at a round's end alone.
      if (!facade.IsThisRoundEnd()) {
        Go(row.to);
        return;
      }
      if (Player* p = scene->player.Get()) p->gameObject()->SetActive(false);
      scene->StopGameBgMusic();
      // The round's list may hold a character more than once: u"天地天" is handed to the review as
      // u"天地".
      dashboard.SetReviewWords(WithoutRepeats(prefs.LearnedWordsInThisRound()));
      if (DialogueBox* box = facade.CreateBox_BeforeCurrentRoundReview())
        box->OnClickRight(
            [chain = row.orElse] { FlowLineGeneral::Instance().CallBackToGeneral(chain); });
      return;
    }

    // ---- After-lesson review chain ----
    case RouteKind::SceneChange:
      // Set before the load, so that the value is already in place when the new scene asks where
      // to start.
      facade.SetStartingLinkForStudyScene(row.to);
      facade.LoadScene_GameCat_03();
      return;
    case RouteKind::CatReviewEnd:
      // A game opened from its entry is not part of the chain: it shows a closing box and returns
      // by row.orElse. The test depends on the name that ThePlayingLinkIs clears further down.
      if (facade.GetPlayingLinkName() == u"点击进入的小猫游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                u"本节课快速巩固，结束啦", engine::TextAnchor::MiddleCenter, 80, false))
          box->OnClickRight(
              [back = row.orElse] { FlowLineGeneral::Instance().CallBackToGeneral(back); });
        return;
      }
      UninstallAllGame();
      ThePlayingLinkIs(u"");
      Go(row.to);
      return;
    case RouteKind::ChainLink:
      // The sweep has to precede LoadChainLink, otherwise it could take down the link just made.
      if (row.Has(route::kSweep)) UninstallAllGame();
      if (row.Has(route::kHideGround))
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->HideCatGround();
      ThePlayingLinkIs(row.playing);
      LoadChainLink(row.link, row.Has(route::kTitle));
      // Reading ahead is asked for after this link has been loaded, so the next link's data does
      // not delay the one the child is waiting for.
      if (FlowLineStudySceneMono* scene = Scene(link))
        scene->ReadLinkAhead(LessonRoute::NextReviewLink(link));
      return;
    case RouteKind::LinkEnd:
      if (row.Has(route::kShowGround))
        if (FlowLineStudySceneMono* scene = Scene(link)) scene->ShowCatGround();
      if (row.Has(route::kSweep)) UninstallAllGame();
      ThePlayingLinkIs(u"");
      Go(row.to);
      return;
    case RouteKind::ReviewBox:
      UninstallAllGame();
      // A row without a name leaves the current playing name standing.
      if (!row.playing.empty()) ThePlayingLinkIs(row.playing);
      AfterReviewBox(row.stars, row.to);
      return;
    case RouteKind::CutFruitReview: {
      UninstallAllGame();
      // The plan is asked about the pinyin game, not about this value: the fruit review repeats
      // that game's material and is dropped with it.
      if (!WillPlayOrNot(E::GamePinYin)) {
        IDebug::Debug::Log(u"不玩拼音，所以也不切水果复习了");
        Go(row.to);
        return;
      }
      ThePlayingLinkIs(row.playing);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      MakeLink(*scene, row.link, nullptr);
      scene->PrintLinkName();
      scene->ReadLinkAhead(LessonRoute::NextReviewLink(link));
      return;
    }
    case RouteKind::ReviewWords: {
      UninstallAllGame();
      // The order of the three steps matters. Sorting by strokes first means the cut keeps the
      // simplest characters, and removing repeats before the cut keeps them from using up places:
      // seven sorted characters with one repeat become six, then five.
      std::u16string ordered = facade.AlignStrokesFromLessToMore(dashboard.reviewWords());
      ordered = WithoutRepeats(ordered);
      if (ordered.size() > 5) ordered.resize(5);
      // This is the queue that ReviewWritingMatch tests and WritingMatchEnd shortens by one
      // character per round.
      dashboard.xxlRemaningWords = ordered;
      engine::Log::Info(u"[FlowLineGeneral] 写字消消乐复习的字：" + ordered);
      Go(row.to);
      return;
    }
    case RouteKind::ReviewWritingMatch: {
      UninstallAllGame();
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      scene->HidePrintLink(true);
      if (!WillPlayOrNot(E::GameWritingXiaoXiaoLe)) {
        IDebug::Debug::Log(u"不玩写字消消乐，所以也不消消乐复习了");
        Go(row.orElse);
        return;
      }
      // An empty queue ends the review rounds; it is also the result when there were no review
      // words to begin with.
      if (dashboard.xxlRemaningWords.empty()) {
        Go(row.orElse);
        return;
      }
      ThePlayingLinkIs(row.playing);
      LoadGameWritingXiaoXiaoLe(row.link);
      scene->PrintLinkName();
      scene->ReadLinkAhead(LessonRoute::NextReviewLink(link));
      return;
    }
    case RouteKind::StoryThenScene: {
      UninstallAllGame();
      if (!WillPlayOrNot(E::GameXiaoFuXi)) {
        Go(row.orElse);
        return;
      }
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      // Captures the start value by copy because the dialogue may call it long after this case has
      // returned.
      auto toDog = [start = row.to] {
        HZuvo::Me().SetStartingLinkForStudyScene(start);
        HZuvo::Me().LoadScene_GameXiaoFuXi_03();
      };
      // When no dialogue opens, its callback would not come, so the scene change is made directly.
      if (!scene->OpenNewDialogue(0, toDog)) toDog();
      return;
    }
    case RouteKind::DogReviewEnd:
      UninstallAllGame();
      // The same split as at the end of the cat review, except that the closing box shows the
      // short study report.
      if (facade.GetPlayingLinkName() == u"点击进入的小狗游戏") {
        if (DialogueBox* box = facade.CreateBox_OneButton(
                facade.GetShortStudyReportContent(), engine::TextAnchor::MiddleLeft, 65, false))
          box->OnClickRight(
              [back = row.orElse] { FlowLineGeneral::Instance().CallBackToGeneral(back); });
        return;
      }
      ThePlayingLinkIs(row.playing);
      // The scene handle is used without Scene(), so a missing component passes without the log
      // line and the chain still goes on.
      UpdateBar(studySceneMono.Get());
      Go(row.to);
      return;
    case RouteKind::Sweep:
      UninstallAllGame();
      Go(row.to);
      return;
    case RouteKind::EndOfPractice: {
      UninstallAllGame();
      FlowLineStudySceneMono* scene = studySceneMono.Get();
      if (scene) scene->HideCatGround();
      ThePlayingLinkIs(row.playing);
      if (ProgressBarOnStudyScene* bar = scene ? scene->ProgressBar() : nullptr) {
        engine::Ref<engine::GameObject> barObject(bar->gameObject());
        // The bar is hidden when its last movement completes, so the child sees it fill. If there
        // is no active tween, no completion is awaited and the bar stays visible. The weak handle
        // covers a bar that goes away in between.
        engine::Tween t = bar->UpdateRate();
        if (t.IsActive())
          t.OnComplete([barObject] {
            if (engine::GameObject* g = barObject.Get()) g->SetActive(false);
          });
      }
      // The chain waits for the box to finish; without a box it goes on at once so that the lesson
      // cannot stall here.
      if (DialogueBox* box = facade.CreateBox_OneBtn_AfterReview())
        box->OnFinish([next = row.to] { FlowLineGeneral::Instance().CallBackToGeneral(next); });
      else
        Go(row.to);
      return;
    }
    case RouteKind::LessonReport: {
      FlowLineStudySceneMono* scene = studySceneMono.Get();
      if (scene) scene->RemoveDialogue();
      // The report and the words are copied before DoWhenFinishOnceStudy runs, so nothing that
      // call resets can change what is shown.
      const std::u16string report = facade.GetLongStudyReportContent();
      const std::u16string words = dashboard.reviewWords();
      if (scene) {
        if (engine::AudioSource* source = scene->AudioSource())
          HZuvoExtension::Zuvo_FadeOut_Stop(source, 1);
        // Kept on the scene component because the LevelledReading case later builds its rhyme from
        // this field.
        scene->learnedWordsInThisRound = words;
      }
      facade.DoWhenFinishOnceStudy();
      // The end-of-study bookkeeping above runs even without a scene component; what follows needs
      // one to show on.
      if (!scene) return;
      // The rhyme's recording is decoded while the report and the table show.
      facade.WarmLeveledReadingRecording(words, *scene);
      if (DialogueBox* box = facade.CreateBox_OneBtn_TextBtn(report, u""))
        box->OnClickRight([words, table = row.link] {
          HPrefs::Me().SetLearnedWordsInLocal(u"｜");
          FlowLineGeneral& driver = FlowLineGeneral::Instance();
          FlowLineStudySceneMono* s = driver.studySceneMono.Get();
          // The component is fetched anew at the click, since the screen may have changed while
          // the report was open.
          if (!s) return;
          engine::GameObject* parent = s->studyCanvas.Get();
          if (driver.createCharacterTable)
            driver.createCharacterTable(words, parent);
          else {
            HZuvo::Me().SetPlayingLink(AllConst::Link_AllWordsInThreeParts);
            s->CreateLink(table, parent);
          }
        });
      return;
    }
    case RouteKind::LevelledReading: {
      facade.SetPlayingLink(row.playing);
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      facade.CreateAndPlayCurrentLeveledReadingForThisRound(scene->learnedWordsInThisRound,
                                                            scene->studyCanvas.Get());
      // The rhyme's page has the screen's top left to itself while it is there.
      if (engine::GameObject* logo = scene->zuvoLogo.Get()) logo->SetActive(false);
      // Shown and moved to the last place after the page has been created, so that the button lies
      // over the page and can be tapped.
      scene->ShowBtnBack();
      if (engine::GameObject* back = scene->btnBack.Get()) back->SetAsLastSibling();
      return;
    }

    // ---- Buttons and road events ----
    case RouteKind::RoadEvent: {
      FlowLineStudySceneMono* scene = Scene(link);
      if (!scene) return;
      // A jumping player gets a full second to come down before the link starts. One on the ground
      // gets 0.2 seconds, after which it is stopped explicitly first.
      if (scene->player && scene->player->IsJumping()) {
        IDebug::Debug::Log(u"还在空中");
        HZuvoExtension::MyInvoke(
            scene, [] { FlowLineGeneral::Instance().CallStudyStart(); }, 1.0f);
      } else {
        IDebug::Debug::Log(u"落地了");
        HZuvoExtension::MyInvoke(
            scene,
            [] {
              // Looked up when the delay ends, so a player replaced or removed meanwhile is not
              // used; without one the link still starts.
              if (Player* p = Player::Current()) {
                p->StopMove();
                p->ForceStopMove();
              }
              FlowLineGeneral::Instance().CallStudyStart();
            },
            0.2f);
      }
      return;
    }
    case RouteKind::Leave:
      LeaveStudyScene();
      return;
    case RouteKind::Skip:
      SkipIntoNextLink();
      return;
  }
}

// Runs directly from the WordExit case or later from the box's finish, so it takes the scene
// handle afresh. The pair is stored as u"天+地" before the exit is loaded. At a round's end the exit
// link is passed over and its finish value is sent directly, which keeps the route going as if it
// had reported.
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
