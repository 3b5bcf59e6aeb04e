// The stroke puzzle's steps of FlowLineGameWriting: the board (the frame and its empty copy), the
// walk of one long-press event over the strokes, the lightning, the hint timer and the ending.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "study/03WriteWord/FlowLineGameWriting.h"
#include "study/03WriteWord/GameWritingPinBiHuaMono.h"

namespace zuvo {

namespace {

constexpr char kPBHLog[] = "[GameWritingPinBiHuaMono] ";
constexpr engine::Color kPBHFrameColor{0.78f, 0.83f, 0.86f, 1};

// The size check comes first because both sizes are unsigned: for a name shorter than the mark,
// the subtraction would wrap to a huge offset. For "一√" the comparison starts at 1 and matches.
bool PBHNamed(const std::u16string& name) {
  const std::u16string_view mark = GameWritingPinBiHuaMono::kNamedMark;
  return name.size() >= mark.size() &&
         name.compare(name.size() - mark.size(), mark.size(), mark) == 0;
}

}  // namespace

// Steps chain by calling this function again, so a whole sequence can run inside one outer call. A
// case that has sent an ending step returns directly afterwards and does not touch the component
// again.
void FlowLineGameWriting::OnCall(EnumGamePBH step) {
  GameWritingPinBiHuaMono* mono = pinBiHua.Get();
  switch (step) {
    case EnumGamePBH::PBH_Init:
      if (!mono) return;
      engine::Log::Info(u"[GameWritingPinBiHuaMono] 题目[" + HPrefs::Me().CurrentWord() + u"]");
      if (!CreateFrameAndStrokesInCenter(mono->gameObject(), false)) {
        // The builder said which character lacks its data: the puzzle ends at once.
        mono->SetEnding();
        OnCall(EnumGamePBH::PBH_EndOfGame);
        return;
      }
      // The stroke pictures are solid shapes, not outlines: the empty character stands in a light
      // grey so that the black fill shows as it grows.
      if (engine::GameObject* frame = StrokeFrameParentGO.Get())
        for (const auto& child : frame->Children())
          if (auto* image = child->GetComponent<engine::Image>()) image->color = kPBHFrameColor;
      OnCall(EnumGamePBH::PBH_Init_Finish);
      OnCall(EnumGamePBH::PBH_CreateSmartTip);
      return;
    case EnumGamePBH::PBH_CreateSmartTip:
      if (!mono) return;
      // Neither action nor clip: the timer only keeps time.
      _pBH_Timer = HZuvo::Me().CreateAndBeginTimer(nullptr, mono->gameObject(), nullptr, 0, 6, 199);
      return;
    case EnumGamePBH::PBH_ButtonDown:
      // Once the ending flag is set, further long-press events stop here. Otherwise a child still
      // holding the button during the final growth would start the ending again.
      if (!mono || mono->Ending()) return;
      // The hint timer rests while the child is holding; PBH_ButtonUp starts it again.
      PBH_PauseSmartTip();
      // This call is more than a question: it performs the event's work, filling a stroke or
      // naming the full ones, and returns true when no stroke is left to fill.
      if (!PBH_HasFinished()) return;
      // Set before the ending steps run, so the check at the top of this case already holds for
      // the next event.
      mono->SetEnding();
      OnCall(EnumGamePBH::PBH_DogRun_Finish);
      return;
    // Reached directly from the last button event, and also from the component's DogRun task; both
    // lead to the same ending.
    case EnumGamePBH::PBH_DogRun_Finish:
      OnCall(EnumGamePBH::PBH_AfterTheLastStroke);
      return;
    case EnumGamePBH::PBH_AfterTheLastStroke: {
      if (!mono) return;
      engine::Log::Info(std::string(kPBHLog) + "PBH_AfterTheLastStroke");
      DestroySmartTip();
      if (MyButton* b = mono->button.Get()) b->gameObject()->SetActive(false);
      engine::GameObject* root = mono->gameObject();
      // The tween finishes a second later, so the callback holds a checked reference and does
      // nothing if the component has gone by then.
      engine::Ref<GameWritingPinBiHuaMono> from(mono);
      // The target is relative to the present scale: a puzzle standing at 0.5 grows to 0.6, not to
      // 1.2.
      engine::TweenScale(root, root->LocalScale() * 1.2f, 1.f)
          .SetEase(engine::Ease::OutQuart)
          .SetLink(root)
          .OnComplete([from] {
            if (!from) return;
            FlowLineGameWriting::Instance().OnCall(EnumGamePBH::PBH_AfterTheLastStroke_Finish);
          });
      return;
    }
    case EnumGamePBH::PBH_AfterTheLastStroke_Finish:
      OnCall(EnumGamePBH::PBH_EndOfGame);
      return;
    // There is no ending check here, so a release during the final growth still gets logged. The
    // timer call is harmless then, because PBH_StartOnceSmartTip tests its reference.
    case EnumGamePBH::PBH_ButtonUp:
      if (!mono) return;
      PBH_StartOnceSmartTip();
      LogRelease();
      return;
    case EnumGamePBH::PBH_EndOfGame:
      if (!mono) return;
      engine::Log::Info(std::string(kPBHLog) + "PBH_EndOfGame");
      PBH_Uninstall();
      // Has no case of its own in this switch and falls to the default, so the chain stops here.
      OnCall(EnumGamePBH::PBH_EndOfGame_Finish);
      return;
    default:
      return;
  }
}

// The printed number counts from 1. With strokes at 1.00, 0.40 and 0, it logs stroke 2 at 0.40.
// When no stroke is below the finished mark, it logs the list size plus one with fill 1.00.
void FlowLineGameWriting::LogRelease() const {
  // The stroke being filled (the first below finished) and its fill, as the child left it.
  size_t at = 0;
  float fill = 1;
  for (; at < DragableStrokeGOList.size(); ++at)
    if (const engine::Image* s = DragableStrokeGOList[at].Get())
      if (s->fillAmount < GameWritingPinBiHuaMono::kFinished) {
        fill = s->fillAmount;
        break;
      }
  char text[64];
  std::snprintf(text, sizeof text, "松开 笔画[%zu] 填充[%.2f]", at + 1, double(fill));
  engine::Log::Info(std::string(kPBHLog) + text);
}

// Handles one long-press event. Strokes are taken in list order, and the walk stops at the first
// unfinished one, so a single stroke grows per event. From 0, twelve events give 0.96, and the
// thirteenth would give 1.04 but is capped at 1. The fourteenth names that stroke and goes on to
// the next.
bool FlowLineGameWriting::PBH_HasFinished() {
  for (const auto& ref : DragableStrokeGOList) {
    engine::Image* stroke = ref.Get();
    if (!stroke) continue;
    if (stroke->fillAmount < GameWritingPinBiHuaMono::kFinished) {
      stroke->SetFillAmount(std::min(1.f, stroke->fillAmount + GameWritingPinBiHuaMono::kFillStep));
      PlayLightningEffect(stroke);
      return false;
    }
    engine::GameObject* g = stroke->gameObject();
    // Full strokes are walked again on later events; the mark in the object's name keeps each from
    // being announced twice. The announcement is sent while the name is still unmarked.
    if (!PBHNamed(g->Name())) {
      OnCall(EnumWriting_Common::ShowStrokeName, u"", stroke);
      g->SetName(g->Name() + std::u16string(GameWritingPinBiHuaMono::kNamedMark));
    }
  }
  // Reached when no stroke is left to fill. The lightning was instantiated without a parent, so it
  // has to be destroyed explicitly.
  if (engine::GameObject* e = _efc.Get()) engine::Destroy(e);
  _efc.Reset();
  return true;
}

// One lightning object serves the whole puzzle: it is created on first use, then replayed and
// moved to the stroke being filled.
void FlowLineGameWriting::PlayLightningEffect(engine::Image* stroke) {
  GameWritingPinBiHuaMono* mono = pinBiHua.Get();
  if (!mono || !stroke) return;
  if (!_efc) {
    engine::GameObject* model = mono->effects.Get();
    if (!model) {
      // Long-press events repeat quickly, so the flag limits this warning to one. The caller has
      // already filled the stroke, so the puzzle goes on without the effect.
      if (!_loggedNoLightning)
        engine::Log::Warning(std::string(kPBHLog) + "没有闪电模板 effects：不放闪电，照常填充");
      _loggedNoLightning = true;
      return;
    }
    MyButton* b = mono->button.Get();
    // The lightning starts from the button, or from the puzzle's own position when no button is
    // set.
    const engine::Vec3 at = b ? b->gameObject()->Position() : mono->gameObject()->Position();
    engine::GameObject* made = engine::Instantiate(model, at, nullptr);
    made->SetActive(true);
    _efc.Reset(made);
    engine::Log::Info(std::string(kPBHLog) + "闪电");
  }
  engine::GameObject* efc = _efc.Get();
  if (auto* particles = efc->GetComponentInChildren<engine::ParticleSystem>(true))
    particles->Play();
  // A move in progress is left to finish, so repeated events do not stack tweens on the object. If
  // the stroke changes meanwhile, the first event after the move sends the lightning on to the new
  // one.
  if (engine::TweenManager::Current().IsTweening(engine::TweenId(efc))) return;
  const engine::Vec3 to = stroke->gameObject()->Position();
  // Keeps the lightning's own z, so the move does not change its depth.
  engine::TweenMove(efc, {to.x, to.y, efc->Position().z}, 0.5f).SetLink(efc);
}

void FlowLineGameWriting::PBH_PauseSmartTip() {
  if (HZuvoTimer* t = _pBH_Timer.Get()) t->StopOnce();
}

void FlowLineGameWriting::PBH_StartOnceSmartTip() {
  if (HZuvoTimer* t = _pBH_Timer.Get()) t->StartOnce();
}

void FlowLineGameWriting::PBH_ArrangeAllStroke(float proportion) {
  GameWritingPinBiHuaMono* mono = pinBiHua.Get();
  engine::GameObject* white = DragableStrokeParentGO.Get();
  if (!mono || !white) return;
  std::vector<engine::Ref<engine::Image>> rest;
  int i = 0;
  for (const auto& child : white->Children()) {
    // Skips the children at indices 0 to currentProgress inclusive: with currentProgress 2,
    // collecting starts at index 3. The counter also advances for children without an image.
    if (i++ <= mono->currentProgress) continue;
    if (auto* image = child->GetComponent<engine::Image>()) rest.emplace_back(image);
  }
  mono->ArrangeAllStroke(rest, proportion);
}

}  // namespace zuvo
