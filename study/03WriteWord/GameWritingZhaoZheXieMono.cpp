/*
 * Runs the copy writing of a character, either as a demonstration that writes the strokes one
 * after another or with a repeated hint on the stroke that is due. CurrentStroke picks that stroke
 * from the controller's list by currentProgress, which the strokes' own DoRightAction moves on.
 * The timer made by CreateSmartTip calls SmartTip, which fills the stroke once in full and then
 * starts a coroutine of short partial fills. The hint changes the image's fill method and origin
 * for its time; StopTipFill ends coroutine and tweens and puts back the values held in the
 * curRightStroke fields.
 */
#include "study/03WriteWord/GameWritingZhaoZheXieMono.h"

#include <vector>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingZZXOnEveryStroke.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

// Runs `fill` of `image` to `to` in `seconds`, the image as the tween's target.
engine::Tween FillTo(engine::Image* image, float to, float seconds) {
  // The tween starts from the fill it finds in the image. Setting the image as target is what lets
  // KillTweensOf find the tween later.
  engine::Ref<engine::Image> held(image);
  return engine::TweenFloat([held] { return held ? held->fillAmount : 0.f; },
                            [held](float v) {
                              if (held) held->SetFillAmount(v);
                            },
                            to, seconds)
      .SetTarget(image)
      .SetLink(image);
}

// Reaches each tween with this image as target, so the writing fill started by DoRightAction ends
// too. Null is accepted because PauseSmartTip passes CurrentStroke() untested.
void KillTweensOf(engine::Image* image) {
  if (image) engine::TweenManager::Current().Kill(engine::TweenId(image));
}

}  // namespace

void GameWritingZhaoZheXieMono::Describe(engine::FieldList<GameWritingZhaoZheXieMono>& f) {
  using M = GameWritingZhaoZheXieMono;
  f.Field("framebox", &M::framebox)
      .Field("spotlight", &M::spotlight)
      .Field("drop", &M::drop)
      .Field("currentProgress", &M::currentProgress)
      .Field("DefaultFillAmount", &M::DefaultFillAmount)
      .Field("DefaultFillAmountTime", &M::DefaultFillAmountTime)
      .Field("curRightStrokeFillMethod", &M::curRightStrokeFillMethod)
      .Field("curRightStrokeFillOrigin", &M::curRightStrokeFillOrigin)
      .Field("curRightStrokeFillAmount", &M::curRightStrokeFillAmount);
}

void GameWritingZhaoZheXieMono::Register() {
  engine::ComponentType::Register<GameWritingZhaoZheXieMono>("GameWritingZhaoZheXieMono");
  engine::ComponentType::Register<GameWritingZZXOnEveryStroke>("GameWritingZZXOnEveryStroke");
}

void GameWritingZhaoZheXieMono::Awake() {
  FlowLineGameWriting& writing = FlowLineGameWriting::Instance();
  // A refused registration ends the set-up here, before ZZX_Init is sent.
  if (!writing.RegisterZhaoZheXie(this)) return;
  // The compound words under the board, when the template shows them.
  if (engine::GameObject* words = gameObject()->Find(u"组词"))
    if (auto* t = words->GetComponentInChildren<engine::Text>(true)) {
      // One word a line: "字：词，词" or "词、词".
      std::u16string zuCi = HZuvo::Me().GetCurrentZuCi();
      // "大：大小、大人" loses everything up to the colon and becomes "大小" and "大人" on two lines. A text
      // without the colon is kept whole.
      size_t colon = zuCi.find(u'：');
      if (colon != std::u16string::npos) zuCi = zuCi.substr(colon + 1);
      for (char16_t& c : zuCi)
        if (c == u'、' || c == u'，') c = u'\n';
      t->SetText(zuCi);
    }
  writing.OnCall(EnumGameZZX::ZZX_Init);
  // Leaves room for the 1.3 s fill of DoRightAction, so in FillOneByOne a stroke is full before
  // the next one starts.
  _waitingTime = 1.5f;
}

// Does not touch currentProgress itself, since each DoRightAction moves it on, and the one for the
// last stroke also schedules the ending. An image that is gone is skipped but still takes its
// wait.
engine::Task GameWritingZhaoZheXieMono::FillOneByOne() {
  // The list as it is now: the board does not change while it is shown.
  std::vector<engine::Ref<engine::Image>> strokes =
      FlowLineGameWriting::Instance().DragableStrokeGOList;
  for (const auto& ref : strokes) {
    if (engine::Image* image = ref.Get())
      if (auto* stroke = image->GetComponent<GameWritingZZXOnEveryStroke>())
        stroke->DoRightAction();
    co_await engine::Seconds(_waitingTime);
  }
}

engine::Image* GameWritingZhaoZheXieMono::CurrentStroke() const {
  const auto& list = FlowLineGameWriting::Instance().DragableStrokeGOList;
  // The negative test has to come before the cast, which would turn -1 into a huge index. Callers
  // also get null when the image itself is gone.
  if (currentProgress < 0 || size_t(currentProgress) >= list.size()) return nullptr;
  return list[size_t(currentProgress)].Get();
}

// ---- hint ----

void GameWritingZhaoZheXieMono::CreateSmartTip() {
  // The timer keeps the callback after this call returns, so it goes through a Ref and does
  // nothing once the component is gone.
  engine::Ref<GameWritingZhaoZheXieMono> self(this);
  _myTimer = HZuvo::Me().CreateAndBeginTimer(
      [self] {
        if (GameWritingZhaoZheXieMono* me = self.Get()) me->SmartTip();
      },
      gameObject(), HZuvo::Me().GetAudioBySO(11, 3), 0, 6, 199);
}

void GameWritingZhaoZheXieMono::SmartTip() {
  // Ends the previous round first, so that its loop does not run against the full fill below.
  StopTipFill();
  // The full fill runs in the stroke's usual direction; the partial fills that follow take theirs
  // from GetFillDirection.
  SetCurrentRightStrokeDefaultFillInfo();
  engine::Image* stroke = CurrentStroke();
  if (!stroke) return;
  engine::Ref<GameWritingZhaoZheXieMono> self(this);
  engine::Ref<engine::Image> held(stroke);
  // FillTo starts from the present fill, so it must be 0 for the hint to run over the whole
  // stroke.
  stroke->SetFillAmount(0);
  FillTo(stroke, 1, 1).OnComplete([self, held] {
    GameWritingZhaoZheXieMono* me = self.Get();
    if (!me) return;
    me->StartTipFill();
    if (engine::Image* s = held.Get()) {
      KillTweensOf(s);
      s->SetFillAmount(0);
    }
  });
}

void GameWritingZhaoZheXieMono::BeginSmartTip() {
  if (HZuvoTimer* t = _myTimer.Get()) t->StartOnce();
}

void GameWritingZhaoZheXieMono::PauseSmartTip() {
  KillTweensOf(CurrentStroke());
  if (HZuvoTimer* t = _myTimer.Get()) t->StopOnce();
}

void GameWritingZhaoZheXieMono::StopSmartTip() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HidePrintLink(false);
  if (HZuvoTimer* t = _myTimer.Get()) t->CancelThenDestroy();
  // With the Ref empty, BeginSmartTip does nothing until CreateSmartTip makes a new timer.
  _myTimer.Reset();
}

void GameWritingZhaoZheXieMono::StartTipFill() {
  engine::Image* stroke = CurrentStroke();
  if (!stroke) return;
  FillDirection d = GetFillDirection(*stroke);
  stroke->fillMethod = d.method;
  stroke->fillOrigin = d.origin;
  // Kept in the field because TipFill reads it again on each round.
  curRightStrokeFillAmount = d.amount;
  // Without this a second call would leave two loops filling the same stroke.
  if (tipFill_.Valid()) StopCoroutine(tipFill_);
  engine::Ref<GameWritingZhaoZheXieMono> self(this);
  // The Ref is a parameter and not a capture: a coroutine copies its parameters into its own
  // frame, while captures would go with the lambda when this method returns. The loop ends by
  // itself once the component is gone.
  auto repeat = [](engine::Ref<GameWritingZhaoZheXieMono> me) -> engine::Task {
    while (me) {
      me->TipFill();
      // The wait is as long as one partial fill, so the rounds follow each other without a pause.
      co_await engine::Seconds(me->DefaultFillAmountTime);
    }
  };
  tipFill_ = StartCoroutine(repeat(self), "TipFill");
}

void GameWritingZhaoZheXieMono::TipFill() {
  // Returning skips just this round; the loop in StartTipFill goes on and asks again next time.
  if (HZuvo::Me().Dashboard().currentScene() == AllConst::Scene_TestWriting_04) return;
  // A negative currentProgress becomes a huge number in the cast and returns here as well.
  if (size_t(currentProgress) >= FlowLineGameWriting::Instance().DragableStrokeGOList.size())
    return;
  engine::Image* stroke = CurrentStroke();
  if (!stroke) return;
  engine::Ref<engine::Image> held(stroke);
  FillTo(stroke, curRightStrokeFillAmount, DefaultFillAmountTime).OnComplete([held] {
    // Empties the stroke so that the next round starts from 0 again.
    if (engine::Image* s = held.Get()) s->SetFillAmount(0);
  });
}

// Works on the stroke that currentProgress names now, so it has to run before the progress moves
// on; afterwards the old stroke would keep its hint fill and direction. The coroutine stops before
// the tweens are killed, so it cannot start another one.
void GameWritingZhaoZheXieMono::StopTipFill() {
  if (tipFill_.Valid()) StopCoroutine(tipFill_);
  tipFill_ = {};
  engine::Image* stroke = CurrentStroke();
  if (!stroke) return;
  KillTweensOf(stroke);
  stroke->SetFillAmount(0);
  stroke->fillMethod = curRightStrokeFillMethod;
  stroke->fillOrigin = curRightStrokeFillOrigin;
}

void GameWritingZhaoZheXieMono::SetCurrentRightStrokeDefaultFillInfo() {
  if (engine::Image* stroke = CurrentStroke()) {
    stroke->fillMethod = curRightStrokeFillMethod;
    stroke->fillOrigin = curRightStrokeFillOrigin;
  }
}

// Starts from the image's own method and origin and the default amount, then replaces what the
// name asks for. 横折弯钩 gets 0.2, Horizontal and origin 0; 竖折折钩 gets 0.1, Vertical and origin 1; 竖钩
// turns Vertical but keeps DefaultFillAmount. A name in none of the lists keeps all three starting
// values.
GameWritingZhaoZheXieMono::FillDirection GameWritingZhaoZheXieMono::GetFillDirection(
    const engine::Image& stroke) const {
  const std::u16string& name = stroke.gameObject()->Name();
  // Compares whole names, so 横折 does not match 横折钩 and each bent stroke needs its own entry.
  auto is = [&](std::initializer_list<std::u16string_view> names) {
    for (auto n : names)
      if (name == n) return true;
    return false;
  };
  FillDirection d{stroke.fillMethod, stroke.fillOrigin, DefaultFillAmount};
  if (is({u"撇折", u"横折钩", u"横折提", u"横折弯钩"})) d.amount = 0.2f;
  if (is({u"竖折折钩", u"竖折折", u"横折折折钩"})) d.amount = 0.1f;
  if (is({u"撇折", u"竖折折", u"竖折折钩", u"竖折撇", u"竖提", u"竖钩"})) {
    d.method = engine::Image::FillMethod::Vertical;
    d.origin = 1;
  } else if (is({u"横折", u"横折弯", u"横折弯钩", u"横折折", u"横折提"})) {
    d.method = engine::Image::FillMethod::Horizontal;
    d.origin = 0;
  }
  return d;
}

}  // namespace zuvo
