/*
 * Runs the review as a loop driven by presses. ShowCurrentQuestion builds a question for
 * currentIndex and hands it to the view, a selection arms the frame's check button, and
 * OnCheckClicked judges the answer. A right answer moves currentIndex on and a wrong one raises
 * errorCount. In both cases the frame's next press leads back to ShowCurrentQuestion, until the
 * index passes the table and FinishReview takes over. The view and the frame are weakly held and
 * looked up again at each use, so the steps tolerate either being absent.
 */
#include "pinyin/cards/FinalReviewCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "pinyin/AppSave.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/ListenChooseCard.h"
#include "pinyin/cards/ListenChooseView.h"

namespace zuvo::pinyin {

namespace {
std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}
}  // namespace

// The saved place is an index into this table, so reordering or inserting units changes where a
// stored review resumes. The entry count has to match kUnitCount: extra entries do not compile,
// while too few would leave empty units at the end.
const std::array<std::u16string_view, FinalReviewCard::kUnitCount> FinalReviewCard::AllPinyins = {
    u"a",  u"o",  u"e",  u"i",  u"u",  u"ü",  u"b",  u"p",   u"m",   u"f",   u"d",  u"t",
    u"n",  u"l",  u"g",  u"k",  u"h",  u"j",  u"q",  u"x",   u"z",   u"c",   u"s",  u"zh",
    u"ch", u"sh", u"r",  u"y",  u"w",  u"ai", u"ei", u"ui",  u"ao",  u"ou",  u"iu", u"ie",
    u"üe", u"er", u"an", u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"};

void FinalReviewCard::Describe(engine::FieldList<FinalReviewCard>& f) {
  DescribeCard(f);
  f.Field("listenChooseView", &FinalReviewCard::listenChooseView)
      .Field("lessonUIView", &FinalReviewCard::lessonUIView);
}

BaseLessonCard* FinalReviewCard::SwapInto(engine::GameObject& cardObject) {
  ListenChooseCard* choose = nullptr;
  for (const auto& c : cardObject.Components()) {
    // A component already marked for destruction no longer counts as standing here, so it neither
    // blocks the swap nor gets destroyed a second time.
    if (c->IsDestroyPending()) continue;
    if (auto* found = dynamic_cast<ListenChooseCard*>(c.get())) {
      choose = found;
    } else if (auto* other = dynamic_cast<BaseLessonCard*>(c.get())) {
      return other;  // another review (the sound-slash one) stands here already
    }
  }
  // Done after the loop so that the component list is not changed while it is being walked. An
  // early return above therefore leaves the ListenChooseCard in place.
  if (choose) engine::DestroyImmediate(choose);
  return cardObject.AddComponent<FinalReviewCard>();
}

// Builds a pool of the other units, shuffles it and keeps the front, so no unit can appear twice.
// For a unit of the table the pool holds 46 entries: a count of 3 gives 3, a count of 100 gives 46
// and a negative count gives none.
std::vector<std::u16string> FinalReviewCard::PickDistractors(std::u16string_view correct,
                                                             int count) {
  std::vector<std::u16string> pool;
  for (auto unit : AllPinyins)
    if (unit != correct) pool.emplace_back(unit);
  cards::ShuffleFromEnd(pool);
  pool.resize(std::min<size_t>(std::max(count, 0), pool.size()));
  return pool;
}

void FinalReviewCard::OnInitializeCard() {
  if (!listenChooseView)
    listenChooseView = cards::FindInDescendants<ListenChooseView>(gameObject());
  if (!lessonUIView) lessonUIView = FindFirstInScenes<LessonUIView>();
  const UserData* data = AppSave::Data();
  const int stored = data ? data->finalReviewIndex : 0;
  // A place outside the table (a negative one too) starts the review at "a".
  currentIndex = stored >= 0 && stored < kUnitCount ? stored : 0;
  // Counts tries, not mistakes: the first try is 1, so one wrong answer makes it 2, the number the
  // label then shows. It is not saved, so a resumed unit starts again at its first try.
  errorCount = 1;
  finishing_ = false;
  CreateErrorCountLabel();
  if (ListenChooseView* view = listenChooseView.Get()) {
    // The connection is kept so that OnStopCard can cut it.
    selectedListener_ = view->OnAnswerSelected.Connect(
        BindUnlessGoing(engine::Ref<FinalReviewCard>(this), &FinalReviewCard::OnAnswerSelected));
  }
}

// Needs listenChooseView to be resolved, as the label is placed relative to its audio button. An
// existing label is kept, so initializing again does not stack a second one.
void FinalReviewCard::CreateErrorCountLabel() {
  ListenChooseView* view = listenChooseView.Get();
  engine::Button* audio = view ? view->audioButton.Get() : nullptr;
  if (!audio || errorCountLabel) return;
  engine::GameObject* parent = audio->gameObject()->Parent();
  if (!parent) parent = view->gameObject();
  engine::GameObject* object = engine::GameObject::Create(u"ErrorCountLabel");
  object->SetParent(parent, false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Both anchors sit at the parent's centre and the pivot is the label's left edge, so the text
  // starts 248 units right of the centre and grows rightwards.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetAnchoredPosition({248, 0});
  rect->SetSizeDelta({2788, 422});
  auto* label = object->AddComponent<engine::Text>();
  label->fontSize = 60;
  label->alignment = engine::TextAnchor::MiddleLeft;
  label->color = {0.3137255f, 0.3137255f, 0.3137255f, 1};
  label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  // The rectangle is far larger than its text; as a raycast target it could take presses meant for
  // controls it overlaps.
  label->raycastTarget = false;
  errorCountLabel = label;
  object->SetActive(false);
}

void FinalReviewCard::OnStartCard() {
  ShowCurrentQuestion();
}

void FinalReviewCard::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.SetButtonState(ButtonState::Unselected, nullptr);
}

// Serves both a new unit and a repeated one. A repeat draws new distractors and a new order, so
// the learner cannot rely on the position of the earlier choice.
void FinalReviewCard::ShowCurrentQuestion() {
  if (currentIndex >= kUnitCount) {
    FinishReview();
    return;
  }
  UpdateErrorCountLabel();
  LessonResourceManager* resources = resourceManager.Get();
  const std::u16string unit(AllPinyins[currentIndex]);
  QuestionModel q;
  q.correctAnswer = unit;
  q.questionType = QuestionType::ListenChoose;
  if (resources) q.audioClip = resources->GetAudioClip(unit);
  auto sticker = [resources](const std::u16string& text) {
    return resources ? resources->GetSticker(text) : std::u16string();
  };
  // The right unit goes in first and three distractors follow, which makes four options; the
  // shuffle below then hides which one was first.
  q.options.emplace_back(unit, sticker(unit));
  for (const auto& d : PickDistractors(unit, 3)) q.options.emplace_back(d, sticker(d));
  cards::ShuffleFromEnd(q.options);
  if (ListenChooseView* view = listenChooseView.Get()) {
    view->GetStickerByText = ListenChooseView::StickersFrom(resources);
    view->gameObject()->SetActive(true);
    view->ResetView();
    // The right-answer pop of the last unit does not stay over the next one.
    if (engine::GameObject* feedback = view->correctFeedback.Get()) feedback->SetActive(false);
    view->Initialize(
        q, resources && resources->lessonFlow() ? resources->lessonFlow()->lessonContent : nullptr);
  }
  UpdateProgress();
  // Takes the button back from the previous question's feedback state; OnAnswerSelected brings the
  // check back once something is chosen.
  if (LessonUIView* frame = lessonUIView.Get())
    frame->SetButtonState(ButtonState::Unselected, nullptr);
}

void FinalReviewCard::UpdateErrorCountLabel() {
  engine::Text* label = errorCountLabel.Get();
  if (!label) return;
  if (errorCount < 2) {
    label->gameObject()->SetActive(false);
    return;
  }
  label->SetText(u"易错题第 " + N(errorCount) + u" 次");
  label->gameObject()->SetActive(true);
}

void FinalReviewCard::UpdateProgress() {
  LessonUIView* frame = lessonUIView.Get();
  if (!frame) return;
  // The bar counts finished units and the page text counts from one: at index 0 they show 0 and "1
  // / 47", at index 46 about 0.98 and "47 / 47". Without the cast the integer division would give
  // 0 throughout.
  frame->UpdateProgress(static_cast<float>(currentIndex) / kUnitCount);
  frame->SetPageInfoText(N(currentIndex + 1) + u" / " + N(kUnitCount));
}

void FinalReviewCard::OnAnswerSelected() {
  LessonUIView* frame = lessonUIView.Get();
  if (!frame || !IsRunning()) return;
  frame->ShowCheckState(
      BindUnlessGoing(engine::Ref<FinalReviewCard>(this), &FinalReviewCard::OnCheckClicked));
}

void FinalReviewCard::OnCheckClicked() {
  ListenChooseView* view = listenChooseView.Get();
  if (!view || !view->HasSelectedAnswer() || !IsRunning()) return;
  const bool right = view->ValidateAndShowFeedback();
  LessonUIView* frame = lessonUIView.Get();
  engine::Ref<FinalReviewCard> self(this);
  if (right) {
    // The step forward is stored before the learner presses on, so leaving during the feedback
    // resumes at the next unit. After the last unit this stores 47, which OnInitializeCard treats
    // as out of range and turns into 0.
    ++currentIndex;
    errorCount = 1;
    StoreIndex(currentIndex);
    if (frame)
      frame->ShowCorrectState(
          [self] {
            // The press may come much later, so the card is looked up again and must still be
            // running.
            FinalReviewCard* card = self.Get();
            if (!card || IsGoing(card) || !card->IsRunning()) return;
            if (card->currentIndex < kUnitCount)
              card->ShowCurrentQuestion();
            else
              card->FinishReview();
          },
          u"");
    return;
  }
  // The index has not moved on a wrong answer, so it still names the unit asked. The clamp keeps
  // the table read in bounds even when the index is already 47.
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      AllPinyins[std::min(currentIndex, kUnitCount - 1)], view->GetCurrentAnswer(), u"FinalReview",
      PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
  ++errorCount;
  if (frame)
    frame->ShowIncorrectState(
        [self] {
          if (FinalReviewCard* card = self.Get(); card && !IsGoing(card) && card->IsRunning())
            card->ShowCurrentQuestion();
        },
        u"");
}

// Without save data nothing happens; without an AppSave instance the new place is only set in
// memory.
void FinalReviewCard::StoreIndex(int index) {
  UserData* data = AppSave::Data();
  if (!data) return;
  data->finalReviewIndex = index;
  if (AppSave* save = AppSave::Instance()) save->Save();
}

void FinalReviewCard::FinishReview() {
  // A second press of the right-answer button while the celebration plays changes nothing.
  if (finishing_) return;
  finishing_ = true;
  // Only the stored place goes back to 0; currentIndex stays past the end, so CurrentIndex() still
  // reports 47 here.
  StoreIndex(0);
  auto complete = BindUnlessGoing(engine::Ref<FinalReviewCard>(this),
                                  [](FinalReviewCard& card) { card.CompleteCard(true, nullptr); });
  if (LessonUIView* frame = lessonUIView.Get())
    frame->ShowCelebration(complete);
  else
    complete();
}

void FinalReviewCard::OnStopCard() {
  selectedListener_.Disconnect();
  if (ListenChooseView* view = listenChooseView.Get()) view->gameObject()->SetActive(false);
}

}  // namespace zuvo::pinyin
