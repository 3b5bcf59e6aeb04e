/*
 * Shows the current character on its own canvas layer, then either starts the fade and plays the
 * sound at once or waits for a tap. Awake registers before it asks for the InitGame step, because
 * the controller reaches this component through myMono. Both ways out of the wait meet in
 * StopWaiting, which leads to FinishIt, where the fade and the timed close begin.
 */
#include "study/FlowLineNewWordEnterMono.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineNewWordEnter.h"
#include "study/Player.h"

namespace zuvo {

void FlowLineNewWordEnterMono::Register() {
  engine::ComponentType::Register<FlowLineNewWordEnterMono>("FlowLineNewWordEnterMono");
  engine::Methods::Register<FlowLineNewWordEnterMono>("OnTap", &FlowLineNewWordEnterMono::OnTap);
}

void FlowLineNewWordEnterMono::Awake() {
  FlowLineNewWordEnter::Instance().Register(this);
  FlowLineNewWordEnter::Instance().OnCall(EnumWordEnter::InitGame);
}

void FlowLineNewWordEnterMono::FadeInText() {
  // The big character is a scene animation: above the road, below the games' own layers.
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingLayerName = engine::ToUtf8(AllConst::SortingLayer_SceneAnim);
    canvas->sortingOrder = 2;
  }
  if (engine::Text* t = word.Get()) {
    t->SetText(HPrefs::Me().CurrentWord());
    t->color = HZuvo::GetColorByBg();
  }
}

void FlowLineNewWordEnterMono::InitGame() {
  FadeInText();
  HZuvo& facade = HZuvo::Me();
  if (facade.GetFlagFromDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter)) {
    // The flag is used up here, so a later entry waits only if it is set again. The early return
    // skips both FinishIt and the sound.
    facade.SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, false);
    if (gameObject()->ChildCount() > 0) gameObject()->Child(0)->SetActive(true);
    waiting_ = true;
    return;
  }
  FinishIt();
  facade.PlaySingleWordAudio(HPrefs::Me().CurrentWord());
}

void FlowLineNewWordEnterMono::OnTap() {
  if (!waiting_) return;
  engine::Log::Info("[FlowLineNewWordEnterMono] 点击了字入场");
  if (Player* p = Player::Current()) p->ToggleAutoMode(false);
  StopWaiting();
}

void FlowLineNewWordEnterMono::StopWaiting() {
  if (!waiting_) return;
  // Cleared before FinishIt, so a second tap or a door press during the fade cannot start another
  // fade and closing call.
  waiting_ = false;
  FinishIt();
}

void FlowLineNewWordEnterMono::FinishIt() {
  if (engine::Text* t = word.Get()) {
    // The tween's functions hold a Ref instead of the raw pointer: once the text is gone, reading
    // gives a default colour and writing does nothing.
    engine::Ref<engine::Text> held(t);
    engine::TweenFade([held] { return held ? held->color : engine::Color{}; },
                      [held](engine::Color c) {
                        if (held) held->color = c;
                      },
                      0, 2)
        .SetLink(gameObject());
  }
  engine::Ref<FlowLineNewWordEnterMono> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        // Only this run's entry closes itself.
        if (FlowLineNewWordEnter::Instance().myMono == self.Get())
          FlowLineNewWordEnter::Instance().OnCall(EnumWordEnter::InitGame_Finish);
      },
      1.2f);
}

}  // namespace zuvo
