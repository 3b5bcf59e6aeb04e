/*
 * Connects the tone view to the lesson frame: initialization gives the view a completion callback,
 * starting the card starts the explanation, and the callback offers Continue, whose press
 * completes the card. Stopping or resetting the card also stops the view.
 */
#include "pinyin/cards/GuideToneIntroCard.h"

#include "pinyin/LessonUIView.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/GuideToneIntroView.h"

namespace zuvo::pinyin {

void GuideToneIntroCard::Describe(engine::FieldList<GuideToneIntroCard>& f) {
  DescribeCard(f);
  f.Field("toneIntroView", &GuideToneIntroCard::toneIntroView)
      .Field("lessonUIView", &GuideToneIntroCard::lessonUIView)
      .Field("autoFindView", &GuideToneIntroCard::autoFindView);
}

void GuideToneIntroCard::OnInitializeCard() {
  if (autoFindView) {
    // References already set are kept; the search only fills gaps, and with autoFindView off
    // nothing is searched.
    if (!toneIntroView) toneIntroView = cards::FindInDescendants<GuideToneIntroView>(gameObject());
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  GuideToneIntroView* view = toneIntroView.Get();
  if (!view) {
    LogError(u"GuideToneIntroView组件未找到");
    return;
  }
  // Bound weakly, so the callback stored in the view does not keep this card alive.
  view->Initialize(engine::WeakBind(engine::Ref<GuideToneIntroCard>(this),
                                    &GuideToneIntroCard::OnFourTonesCompleted));
}

void GuideToneIntroCard::OnStartCard() {
  if (GuideToneIntroView* view = toneIntroView.Get()) view->StartExplanation();
  LogDebug(u"四声调讲解卡片启动");
}

void GuideToneIntroCard::SetCardSpecificButtonState(LessonUIView& frame) {
  // The tones play without a button; without a view there is nothing to wait for.
  if (toneIntroView) return;
  frame.ShowContinueState(
      BindUnlessGoing(engine::Ref<GuideToneIntroCard>(this), &GuideToneIntroCard::Complete));
}

// Runs again after each replay, which simply sets the Continue state anew. Without a frame there
// is no button to press, so the card completes at once.
void GuideToneIntroCard::OnFourTonesCompleted() {
  if (LessonUIView* frame = lessonUIView.Get()) {
    frame->ShowContinueState(
        BindUnlessGoing(engine::Ref<GuideToneIntroCard>(this), [](GuideToneIntroCard& card) {
          card.LogDebug(u"四声调讲解完成，点击Normal Next按钮");
          card.Complete();
        }));
    return;
  }
  LogDebug(u"四声调讲解完成（无LessonUIView）");
  Complete();
}

void GuideToneIntroCard::Complete() {
  auto record = MakeRecord(true);
  record->userInput = u"四声调讲解_完成";
  CompleteCard(true, record);
}

void GuideToneIntroCard::OnStopCard() {
  if (GuideToneIntroView* view = toneIntroView.Get()) view->StopExplanation();
}

// Only silences the view; the next OnStartCard begins again from the first tone, because
// StartExplanation resets the view.
void GuideToneIntroCard::OnResetCard() {
  if (GuideToneIntroView* view = toneIntroView.Get()) view->StopExplanation();
}

}  // namespace zuvo::pinyin
