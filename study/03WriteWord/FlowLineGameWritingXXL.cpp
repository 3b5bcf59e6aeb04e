// The writing match's steps of FlowLineGameWriting: the board is built here, the tracing and the
// ring are the match component's, and the countdown, the replay and the report are the
// controller's.
#include <cmath>
#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Button.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/GameManager.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/XXLReviewControllerMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// The match's small frame in the upper left: the pack's 200-pixel character box at about 150
// pixels of the link canvas, whatever scale the match's template has.
constexpr float kSmallFramePixels = 150.f;
constexpr float kCharacterBoxPixels = 200.f;

// How many canvas pixels one pixel of the frame's stroke pictures covers now.
float CanvasPixelsPerStrokePixel(engine::GameObject* frame) {
  // Falls back to 1 when there is no stroke picture to measure. Otherwise the first picture's
  // world scale is divided by the canvas's: 0.02 on a canvas of 0.01 gives 2.
  if (!frame || frame->ChildCount() == 0) return 1;
  float canvas = 1;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::GameObject* c = scene->studyCanvas.Get()) canvas = c->LossyScale().x;
  // A canvas scale of almost zero is replaced by 1 to keep the division below finite.
  if (std::fabs(canvas) < 1e-6f) canvas = 1;
  return frame->Child(0)->LossyScale().x / canvas;
}

// The review scene runs matches one after another from a word list and does not report to the
// lesson. This test picks that path for the hint, the replay and the end of the game.
bool InXXLReviewScene() {
  return HZuvo::Me().Dashboard().currentScene() == AllConst::Scene_XXLReview_03;
}

}  // namespace

// Steps that belong to the match component are skipped when no match is registered. The others go
// to functions that look the component up themselves, since XXL_EndOfGame has work to do in the
// review scene even without one.
void FlowLineGameWriting::OnCall(EnumGameXXL step) {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  switch (step) {
    case EnumGameXXL::XXL_Init:
      XXL_Init();
      return;
    case EnumGameXXL::XXL_CreateSmartTip:
      if (mono && !InXXLReviewScene()) mono->CreateSmartTip();
      return;
    case EnumGameXXL::XXL_OnMouseDown:
      if (mono) mono->OnFruitDown();
      return;
    case EnumGameXXL::XXL_OnMouseUp:
      if (mono) mono->OnFruitUp();
      return;
    case EnumGameXXL::XXL_AfterCurrentScreen:
      if (mono) mono->FlyIntoLeftCornerByGroup();
      return;
    case EnumGameXXL::XXL_AfterCurrentScreen_Finish:
      if (mono) mono->AfterCurrentScreen_Finish();
      return;
    case EnumGameXXL::XXL_AfterTheLastFruitGroup:
      XXL_AfterTheLastFruitGroup();
      return;
    case EnumGameXXL::XXL_CountDown:
      XXL_CountDown();
      return;
    case EnumGameXXL::XXL_ReplayBtnDown:
      XXL_ReplayBtnDown();
      return;
    // Reached when the countdown runs out, or directly once the replays are used up. The writing
    // state is cleaned before the game ends, because ending can uninstall the match.
    case EnumGameXXL::XXL_CountDown_Finish:
      CleanWritingStatus();
      OnCall(EnumGameXXL::XXL_EndOfGame);
      return;
    case EnumGameXXL::XXL_EndOfGame:
      XXL_EndOfGame();
      return;
    case EnumGameXXL::YieldReturn:
    case EnumGameXXL::XXL_EndOfGame_Finish:
      return;
  }
}

// Builds the board in a fixed order: small frame, strokes, fruit, then the first screen. If the
// frame or the strokes cannot be made, the game goes straight to its end step, so the lesson does
// not wait on an empty board.
void FlowLineGameWriting::XXL_Init() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (!mono) return;
  engine::GameObject* frame = CreateStrokeFrameGO(mono->gameObject(), mono->currentSO);
  if (!frame) {
    // No stroke data (logged by the builder): the link ends at once.
    OnCall(EnumGameXXL::XXL_EndOfGame);
    return;
  }
  frame->SetName(u"底框");
  // Measures the scale in force so that the template's own scale cancels out. If one stroke pixel
  // covers 0.5 canvas pixels, the factor is 150 / 200 / 0.5 = 1.5; coverage becomes 0.75, and the
  // 200-pixel box takes 150. A measure near zero leaves the scale alone.
  float now = CanvasPixelsPerStrokePixel(frame);
  if (now > 1e-6f)
    frame->SetLocalScale(frame->LocalScale() * (kSmallFramePixels / kCharacterBoxPixels / now));
  engine::Vec3 at = PlaceGOAtScreenLeftUp();
  // Takes x and y from the corner but keeps the frame's own z, so its depth is unchanged.
  frame->SetPosition({at.x, at.y, frame->Position().z});
  StrokeFrameParentGO.Reset(frame);
  DragableStrokeGOList = mono->CreateAllDragableStroke();
  // This must come before the use of front() further down, which is undefined on an empty list.
  if (DragableStrokeGOList.empty()) {
    OnCall(EnumGameXXL::XXL_EndOfGame);
    return;
  }
  // The fruit is created before the screens are switched off below.
  mono->CreateAllFruit(DragableStrokeGOList);
  // A stroke's parent is its screen. Strokes may share one, in which case it is simply switched
  // off again. The first stroke's screen is then opened by the call after the loop.
  for (const auto& ref : DragableStrokeGOList)
    if (engine::Image* image = ref.Get())
      if (engine::GameObject* screen = image->gameObject()->Parent()) screen->SetActive(false);
  mono->OpenAndPlaceCurrentScreenParentGO(DragableStrokeGOList.front().Get());
  OnCall(EnumGameXXL::XXL_CreateSmartTip);
}

// Closes a finished run: it removes the touch pad and the hint, then either offers another replay
// or ends the game.
void FlowLineGameWriting::XXL_AfterTheLastFruitGroup() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (!mono) return;
  HZuvo& facade = HZuvo::Me();
  // The player character belongs to the study scene, so the cheer is skipped elsewhere.
  if (facade.IsInStudyScene())
    if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
      if (Player* player = scene->player.Get()) player->OnHappy();
  facade.DestroyFromDict(u"大触控板");
  mono->DestroySmartTip();
  // The count is raised at each replay press, so 0, 1 and 2 still lead to an offer. At 3 the word
  // has been written four times, and the countdown is skipped.
  if (facade.Dashboard().xxlReplayCount >= 3) {
    CleanWritingStatus();
    IDebug::Debug::Log(u"已经重写了三次，所以直接结束游戏");
    OnCall(EnumGameXXL::XXL_CountDown_Finish);
    return;
  }
  if (engine::GameObject* panel = mono->countDown.Get())
    if (auto* button = panel->GetComponentInChildren<engine::Button>(true)) {
      // The listener may outlive the match, so it holds a checked reference and also compares it
      // with the match now registered.
      engine::Ref<GameWritingXiaoXiaoLeBase> from(mono);
      button->onClick.AddListener([from] {
        // A press on a panel left over from a removed match does nothing.
        FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
        if (from && writing.xxl.Get() == from.Get()) writing.OnCall(EnumGameXXL::XXL_ReplayBtnDown);
      });
    }
  OnCall(EnumGameXXL::XXL_CountDown);
}

void FlowLineGameWriting::XXL_CountDown() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (!mono) return;
  HZuvo& facade = HZuvo::Me();
  static const char16_t* const kAsk[] = {u"重写？", u"再写？", u"最后一次？"};
  int replays = facade.Dashboard().xxlReplayCount;
  // The count picks the question: 0 asks the first, 2 the last. A count outside the table gives an
  // empty text instead of reading past its end.
  std::u16string ask = replays >= 0 && replays < 3 ? kAsk[replays] : u"";
  engine::GameObject* panel = mono->countDown.Get();
  if (panel) {
    if (auto* label = panel->GetComponentInChildren<engine::TextMesh>(true)) label->SetText(ask);
    panel->SetActive(true);
  }
  // The word comes from the match's own data, or from the stored current word when the match has
  // none.
  std::u16string word = mono->currentSO ? mono->currentSO->Name() : HPrefs::Me().CurrentWord();
  // The clip resolved first: a missing one makes the countdown 0 (the narration channel may
  // still hold an earlier clip).
  auto clip = facade.GetAudioByType(word, u"词", UserType::CurrentWord);
  float length = clip ? clip->Length() : 0.f;
  if (clip) facade.PlayLouderAudioByType(clip);
  engine::Log::Info(u"[FlowLineGameWriting] 倒计时：" + ask);
  if (panel)
    if (engine::GameObject* ring = panel->Find(u"倒计时圈"))
      if (auto* image = ring->GetComponent<engine::Image>()) {
        // Stops an earlier tween on the same ring first, since two tweens writing the fill would
        // fight each other. It is found by its target, which is why SetTarget is given the image
        // below.
        engine::TweenManager::Current().Kill(engine::TweenId(image));
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Radial360;
        image->fillClockwise = false;
        // The ring starts full and shrinks linearly to 0 over the clip's length, so it empties as
        // the delayed finish below falls due.
        image->SetFillAmount(1);
        // The getter and setter run on later frames, so they check this reference in case the
        // image has been destroyed.
        engine::Ref<engine::Image> held(image);
        engine::TweenFloat([held] { return held ? held->fillAmount : 0.f; },
                           [held](float v) {
                             if (held) held->SetFillAmount(v);
                           },
                           0.f, length)
            .SetEase(engine::Ease::Linear)
            .SetTarget(image)
            .SetLink(image);
      }
  // The handle is kept so that a replay press can cancel the finish. Both the delay and the ring
  // use the clip's length: a clip of 2.5 s gives the child 2.5 s to answer.
  _countdownCoroutine = HZuvoExtension::MyInvoke(
      mono, [] { FlowLineGameWriting::Instance().OnCall(EnumGameXXL::XXL_CountDown_Finish); },
      length);
}

void FlowLineGameWriting::XXL_ReplayBtnDown() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (!mono) return;
  // The pending finish is stopped before anything else; left running, it could end the game after
  // the replay had been chosen.
  if (_countdownCoroutine.Valid()) mono->StopCoroutine(_countdownCoroutine);
  _countdownCoroutine = {};
  GameManager::Instance().Vibration();
  HZuvo& facade = HZuvo::Me();
  // Raised before the next match is built, so the next countdown asks the following question: from
  // 0 to 1 moves from "重写？" to "再写？".
  ++facade.Dashboard().xxlReplayCount;
  engine::Log::Info("[FlowLineGameWriting] 重写，第 " +
                    std::to_string(facade.Dashboard().xxlReplayCount) + " 次");
  // In review the old match is uninstalled before the controller creates another. The word list is
  // left as it is here; XXL_EndOfGame is where a word is taken off.
  if (InXXLReviewScene()) {
    XXL_Uninstall();
    CreateNextInReview();
    return;
  }
  // The value reported depends on the link being played: a name containing "复习" gives the
  // main-line value, others the ordinary match value. Both differ from the _Finish value sent when
  // the game ends without a replay.
  bool review = facade.GetPlayingLinkName().find(u"复习") != std::u16string::npos;
  ReportFromXXL(review ? EnumGeneral::MainLine_GameWritingXXL : EnumGeneral::GameWritingXiaoXiaoLe);
}

// The review branch comes before the null check on the match, so a word whose match is already
// gone still leaves the list and the review moves on.
void FlowLineGameWriting::XXL_EndOfGame() {
  GameWritingXiaoXiaoLeBase* mono = xxl.Get();
  if (InXXLReviewScene()) {
    XXL_Uninstall();
    DashboardMono& dashboard = HZuvo::Me().Dashboard();
    // Takes off the word at the front, which is the one just finished. With three words left, two
    // remain and a new match is created; after the last one the scene is left.
    dashboard.xxlRemaningWords = HZuvoExtension::Zuvo_RemoveAt(dashboard.xxlRemaningWords, 0);
    if (!dashboard.xxlRemaningWords.empty())
      CreateNextInReview();
    else
      HZuvo::Me().LoadPreviousSceneOrHome();
    return;
  }
  if (!mono) return;
  ReportFromXXL(EnumGeneral::GameWritingXiaoXiaoLe_Finish);
}

// Asks the study scene for its review controller each time, so no pointer to it is kept between
// matches.
void FlowLineGameWriting::CreateNextInReview() {
  if (XXLReviewControllerMono* review = XXLReviewControllerMono::OnStudyScene()) {
    review->CreateXXL();
    return;
  }
  // A review scene without its controller cannot go on: the child is taken back.
  engine::Log::Error("[FlowLineGameWriting] no XXLReviewControllerMono on the study scene");
  HZuvo::Me().LoadPreviousSceneOrHome();
}

void FlowLineGameWriting::ReportFromXXL(EnumGeneral value) {
  // From this run's match only, and once: Finish uninstalls everything, then reports.
  Finish(xxl.Get(), value);
}

}  // namespace zuvo
