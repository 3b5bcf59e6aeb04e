/*
 * Connects the read-aloud view to the lesson frame and turns the view's verdict into the card's
 * result. Initialization finds both views, picks the letter and hands the view a callback; each
 * verdict then comes back through OnPronunciationChecked, which shows a state on the frame. The
 * card completes only when the frame runs the callback given with that state.
 */
#include "pinyin/cards/ListenRepeatCard.h"

#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/ListenRepeatView.h"

namespace zuvo::pinyin {

void ListenRepeatCard::Describe(engine::FieldList<ListenRepeatCard>& f) {
  DescribeCard(f);
  f.Field("listenRepeatView", &ListenRepeatCard::listenRepeatView)
      .Field("lessonUIView", &ListenRepeatCard::lessonUIView)
      .Field("autoFindView", &ListenRepeatCard::autoFindView);
}

void ListenRepeatCard::OnInitializeCard() {
  if (autoFindView) {
    // References that are already set are kept; the search fills only empty ones.
    if (!listenRepeatView)
      listenRepeatView = cards::FindInDescendants<ListenRepeatView>(gameObject());
    if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  }
  // A card with no definition or an empty title practises the letter "a".
  targetLetter = cardDefinition && !cardDefinition->title.empty() ? cardDefinition->title : u"a";
  ListenRepeatView* view = listenRepeatView.Get();
  if (!view) {
    LogError(u"ListenRepeatView组件未找到");
    return;
  }
  view->Initialize(targetLetter, BindUnlessGoing(engine::Ref<ListenRepeatCard>(this),
                                                 &ListenRepeatCard::OnPronunciationChecked));
}

void ListenRepeatCard::OnStartCard() {
  cardStartTime = Now();
  if (ListenRepeatView* view = listenRepeatView.Get()) view->StartPractice();
  LogDebug(u"朗读卡片启动，目标字母: " + targetLetter);
}

void ListenRepeatCard::OnPronunciationChecked(bool passed, bool heard) {
  LessonUIView* frame = lessonUIView.Get();
  // A verdict that arrives without a frame or while the card is not running is dropped: nothing is
  // shown or recorded.
  if (!frame || !IsRunning()) return;
  engine::Ref<ListenRepeatCard> self(this);
  if (passed) {
    frame->ShowCorrectState(
        BindUnlessGoing(self, [](ListenRepeatCard& card) { card.Complete(true); }), u"");
    return;
  }
  // Nothing heard (no microphone, no permission) is no wrong reading.
  if (heard) MistakeBook_zandor_20260604::Record(targetLetter, u"ListenRepeat");
  frame->ShowIncorrectState(
      BindUnlessGoing(self, [](ListenRepeatCard& card) { card.Complete(false); }), u"");
  LogDebug(u"设置错误提示：好像不对哦，下次继续努力");
}

void ListenRepeatCard::Complete(bool success) {
  auto record = std::make_shared<CardCompletionData>(success);
  record->timeSpent = Now() - cardStartTime;
  // For the letter a, success gives "朗读_a_正确" and failure "朗读_a_错误".
  record->userInput = u"朗读_" + targetLetter + (success ? u"_正确" : u"_错误");
  CompleteCard(success, record);
}

void ListenRepeatCard::OnStopCard() {
  if (ListenRepeatView* view = listenRepeatView.Get()) view->StopPractice();
}

void ListenRepeatCard::OnResetCard() {
  if (ListenRepeatView* view = listenRepeatView.Get()) {
    // Stopping first ends a running recording without judging it; StartPractice then connects the
    // buttons that StopPractice disconnected.
    view->StopPractice();
    view->StartPractice();
  }
}

}  // namespace zuvo::pinyin
