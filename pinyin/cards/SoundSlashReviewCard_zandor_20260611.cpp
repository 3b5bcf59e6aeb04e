/*
 * Runs a listening review: each round plays the sound of one item and sends up bubbles, and a tap
 * on one of them answers. StartRound takes the next target from the queue, or the missed one
 * again, and OnBubbleClicked passes the answer to a coroutine that plays its animation and then
 * asks for the next round. A wrong answer keeps the same target until it is tapped correctly, and
 * an empty queue leads to FinishReview. The content pool must be ready before the run state is
 * reset, and routines are stopped before tweens, effects and bubbles are cleared.
 */
#include "pinyin/cards/SoundSlashReviewCard_zandor_20260611.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/LearningItem.h"
#include "pinyin/LessonContent.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/LessonUIView.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/TextUtil.h"
#include "pinyin/UIRootAdapter.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/SoundSlashReviewSwitch_zandor_20260611.h"

namespace zuvo::pinyin {

namespace {

using Card = SoundSlashReviewCard_zandor_20260611;
using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using engine::Color;
using engine::Random;
using engine::Vec2;
using engine::Vec3;

constexpr Color kRetryColor = Color::FromBytes(217, 88, 42);
constexpr Color kWrongPromptColor = Color::FromBytes(230, 88, 88);

std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}

engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::RectTransform>() : nullptr;
}

// Reuses the object's RectTransform when it has one, so callers can use this without knowing
// whether creation already added it.
engine::RectTransform* AddRect(engine::GameObject* g) {
  auto* r = g->GetComponent<engine::RectTransform>();
  return r ? r : g->AddComponent<engine::RectTransform>();
}

// With both offsets at zero the rect covers exactly the given fractions of its parent: 0.04, 0.08,
// 0.96, 0.92 gives 92% of the width and 84% of the height.
void SetAnchors(engine::RectTransform* r, float minX, float minY, float maxX, float maxY) {
  r->SetAnchorMin({minX, minY});
  r->SetAnchorMax({maxX, maxY});
  r->SetOffsetMin({0, 0});
  r->SetOffsetMax({0, 0});
}

void Kill(const engine::TweenId& id) {
  engine::TweenManager::Current().Kill(id);
}

// Gives a bubble's endless bob an id of its own, apart from the card's and the bubble's object
// ids, so that it can be stopped alone. The id holds the bubble's address, which a later object
// may reuse, so the bob has to be killed before the bubble is destroyed.
std::string BobId(const engine::GameObject* bubble) {
  return "SoundSlashBob#" + std::to_string(reinterpret_cast<uintptr_t>(bubble));
}

// In the default rounding mode ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
float RoundHalfEven(float v) {
  return std::nearbyint(v);
}

engine::Tween MoveTo(engine::RectTransform* r, Vec2 to, float d, engine::Ease ease) {
  return cards::TweenAnchoredPosition(r, to, d).SetEase(ease);
}

constexpr auto kHorizontal = engine::RectTransform::Axis::Horizontal;
constexpr auto kVertical = engine::RectTransform::Axis::Vertical;

engine::Tween ScaleTo(engine::GameObject* g, Vec3 to, float d, engine::Ease ease) {
  return engine::TweenScale(g, to, d).SetEase(ease);
}

}  // namespace

// CreateBubble picks from this list with index % 4, so it must keep at least four entries.
const std::vector<Color>& Card::BUBBLE_COLORS_20260611() {
  static const std::vector<Color> colors{
      Color::FromBytes(55, 162, 255), Color::FromBytes(255, 115, 115),
      Color::FromBytes(66, 199, 131), Color::FromBytes(255, 168, 61)};
  return colors;
}

// The 23 items used when a lesson yields no usable content and its normalized id is not "21".
const std::vector<std::u16string>& Card::FALLBACK_LESSON_13_20260611() {
  static const std::vector<std::u16string> items{u"b", u"p",  u"m",  u"f",  u"d", u"t", u"n", u"l",
                                                 u"g", u"k",  u"h",  u"j",  u"q", u"x", u"z", u"c",
                                                 u"s", u"zh", u"ch", u"sh", u"r", u"y", u"w"};
  return items;
}

const std::vector<std::u16string>& Card::FALLBACK_LESSON_21_20260611() {
  // Built once, on the first call: 6 single vowels, then the 23 items of the other fallback list,
  // then 18 compound endings, 47 in all. The order matters because the queue asks items in pool
  // order.
  static const std::vector<std::u16string> items = [] {
    std::vector<std::u16string> list{u"a", u"o", u"e", u"i", u"u", u"ü"};
    for (const auto& s : FALLBACK_LESSON_13_20260611()) list.push_back(s);
    for (const char16_t* s : {u"ai", u"ei", u"ui", u"ao", u"ou", u"iu", u"ie", u"üe", u"er", u"an",
                              u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"})
      list.emplace_back(s);
    return list;
  }();
  return items;
}

Card::SoundSlashReviewCard_zandor_20260611() {
  autoPlayOnStart = false;
}

void Card::Describe(engine::FieldList<Card>& f) {
  DescribeCard(f);
  f.Field("speakerIcon_zandor_20260615", &Card::speakerIcon_zandor_20260615)
      .Field("optionBubbleSprite_zandor_20260618", &Card::optionBubbleSprite_zandor_20260618)
      .Field("optionPinyinFont_zandor_20260618", &Card::optionPinyinFont_zandor_20260618);
}

Vec2 Card::GetBubbleAnchor_zandor_20260611(int index, int count) {
  const int m = std::max(1, count);
  const float s = m >= 4 ? BUBBLE_ROW_SPACING_20260615 : 0.27f;
  const float x = 0.5f - s * static_cast<float>(m - 1) / 2 + s * static_cast<float>(index);
  return {std::clamp(x, 0.12f, 0.88f), BUBBLE_ROW_Y_20260615};
}

// Counts just the entries whose object still exists, so this can be less than the length of the
// list.
size_t Card::TransientEffectCount() const {
  size_t n = 0;
  for (const auto& e : _transientEffects_zandor_20260622)
    if (e) ++n;
  return n;
}

// Null until BuildSpeaker has run and again once the speaker's rect is gone, so callers test the
// result.
engine::GameObject* Card::Speaker() const {
  engine::RectTransform* r = _speakerRect_zandor_20260611.Get();
  return r ? r->gameObject() : nullptr;
}

// --- Life cycle ---

void Card::OnInitializeCard() {
  autoPlayOnStart = false;
  cardType = CardType::Question;
  // The order of these steps matters. The frame is looked up first because BuildLayout ends by
  // writing progress to it; the pool is filled before ResetRunState copies it into the queue; and
  // the layout comes last because the progress it shows is read from both.
  _lessonUIView_zandor_20260611 = FindFirstInScenes<LessonUIView>();
  PrepareContent_zandor_20260611();
  ResetRunState_zandor_20260611();
  BuildLayout_zandor_20260611();
  engine::Log::Info(u"[SoundSlashReviewCard] 听音斩复习: lesson=" + GetLessonId_zandor_20260611() +
                    u", 共 " + N(static_cast<int>(_contentPool_zandor_20260611.size())) + u" 项");
  Bridge::AddOpList_zandor_20260608(u"拼音课听音斩复习初始化: lesson=" +
                                    GetLessonId_zandor_20260611() + u", count=" +
                                    N(static_cast<int>(_contentPool_zandor_20260611.size())));
}

void Card::OnStartCard() {
  // Must be set before a round is requested, since StartRound returns at once while it is false.
  _hasStarted_zandor_20260611 = true;
  // The fallback lists keep PrepareContent from leaving the pool empty, but SetContentPool can do
  // so when it is given nothing but blanks. Such a review has nothing to ask and completes as
  // passed.
  if (_contentPool_zandor_20260611.empty()) {
    Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课听音斩复习内容为空: lesson=" +
                                               GetLessonId_zandor_20260611());
    CompleteCard(true, nullptr);
    return;
  }
  StartRoundRoutine(kFirstRoundDelay);
}

// The card moves on by itself after each answer, so it needs none of the frame's buttons.
void Card::SetCardSpecificButtonState(LessonUIView& frame) {
  frame.HideAllButtons();
}

// The handles are reset as well as stopped, so that later IsRunning checks start from an empty
// task.
void Card::StopRoutines(bool includingRound) {
  if (_answerTask.IsRunning()) StopCoroutine(_answerTask);
  if (_audioTask.IsRunning()) StopCoroutine(_audioTask);
  _answerTask = {};
  _audioTask = {};
  if (includingRound) {
    if (_roundTask.IsRunning()) StopCoroutine(_roundTask);
    _roundTask = {};
  }
}

// Kills what carries the card's tween id first, which covers bubble entrances, the answer
// sequences and the stage shake. The speaker, the effects and the bubbles then deal with the
// tweens that are bound to their own ids.
void Card::CleanUpStage() {
  Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
  ResetSpeakerFeedbackState_zandor_20260622();
  ClearTransientEffects_zandor_20260622();
  ClearActiveBubbles_zandor_20260611();
}

void Card::OnStopCard() {
  // Routines go first: AnswerRoutine waits on tweens and asks for a new round when it resumes, so
  // it must not be alive while CleanUpStage kills them.
  StopRoutines(true);
  CleanUpStage();
}

// Brings the card back to the state before its first round without starting one. Progress is
// written last, so the frame shows 0 out of the full pool.
void Card::OnResetCard() {
  StopRoutines(true);
  CleanUpStage();
  ResetRunState_zandor_20260611();
  UpdateProgress_zandor_20260611();
}

void Card::OnDestroy() {
  StopRoutines(true);
  Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
  ResetSpeakerFeedbackState_zandor_20260622();
  ClearTransientEffects_zandor_20260622();
}

// --- Content and run state ---

std::u16string Card::GetLessonId_zandor_20260611() const {
  // Returns an empty id when the resources or the lesson flow are absent; the log lines then carry
  // a blank lesson.
  const LessonResourceManager* resources = resourceManager.Get();
  if (!resources || !resources->lessonFlow()) return {};
  return resources->lessonFlow()->lessonId;
}

// Trims first and compares afterwards, so " b" and "b" count as one item. Keeping repeats out
// matters for progress: an item is completed once per run, and the pool size is the total shown
// beside that count.
void Card::AddContentIfValid_zandor_20260611(std::u16string_view text) {
  std::u16string item = text::Trim(text);
  if (item.empty()) return;
  auto& pool = _contentPool_zandor_20260611;
  if (std::find(pool.begin(), pool.end(), item) == pool.end()) pool.push_back(std::move(item));
}

// Takes the display texts of the lesson and turns to a fallback list only if none of them survives
// trimming, so a lesson with a single usable item is reviewed with that item alone.
void Card::PrepareContent_zandor_20260611() {
  _contentPool_zandor_20260611.clear();
  const LessonResourceManager* resources = resourceManager.Get();
  if (const LessonContent* content = resources ? resources->lessonContent() : nullptr)
    for (const LearningItem* item : content->GetAllContent())
      if (item) AddContentIfValid_zandor_20260611(item->GetDisplayText());
  if (_contentPool_zandor_20260611.empty()) {
    const bool is21 = SoundSlashReviewSwitch_zandor_20260611::NormalizeLessonId_zandor_20260611(
                          GetLessonId_zandor_20260611()) == u"21";
    for (const auto& item : is21 ? FALLBACK_LESSON_21_20260611() : FALLBACK_LESSON_13_20260611())
      AddContentIfValid_zandor_20260611(item);
  }
  // The chooser must get the same list the targets come from, because it takes its options from
  // its own pool.
  _chooser.SetContentPool(_contentPool_zandor_20260611);
}

// Replaces the lesson's items with the given ones. Unlike PrepareContent it has no fallback, so
// the pool may end up empty. The run state is reset afterwards because the queue is a copy of the
// old pool.
void Card::SetContentPool(const std::vector<std::u16string>& items) {
  _contentPool_zandor_20260611.clear();
  for (const auto& item : items) AddContentIfValid_zandor_20260611(item);
  _chooser.SetContentPool(_contentPool_zandor_20260611);
  ResetRunState_zandor_20260611();
  UpdateProgress_zandor_20260611();
}

// Copies the pool into the queue, so targets are asked in pool order while the pool itself stays
// whole as the source of options and of the total. The chooser's history goes too, since it
// describes rounds of the run that is being dropped.
void Card::ResetRunState_zandor_20260611() {
  _remainingQueue_zandor_20260611 = _contentPool_zandor_20260611;
  _chooser.ResetHistory();
  _currentTarget_zandor_20260611.clear();
  _pendingRetryTarget_zandor_20260615.clear();
  _completedCount_zandor_20260611 = _wrongCount_zandor_20260611 = 0;
  _currentAttemptCount_zandor_20260615 = 1;
  _statusPrompt_zandor_20260615.clear();
  _statusPromptColor_zandor_20260615 = kRetryColor;
  _showStatusPromptBeforeRetry_zandor_20260615 = false;
  _roundLocked_zandor_20260611 = false;
}

// --- Rounds ---

void Card::StartRoundRoutine(float delay) {
  // A waiting start is replaced, so at most one round start is pending. A delay of zero or less
  // starts the round inside this call, which is how a right answer leads straight to the next
  // item.
  if (_roundTask.IsRunning()) StopCoroutine(_roundTask);
  _roundTask = {};
  if (delay <= 0) {
    StartRound_zandor_20260611();
    return;
  }
  _roundTask = StartCoroutine(RoundRoutine(delay), "SoundSlashRound");
}

engine::Task Card::RoundRoutine(float delay) {
  co_await engine::Seconds(delay);
  // Cleared before the round starts: if StartRound ends the review and that leads to StopRoutines,
  // there is no handle left through which this coroutine would be told to stop itself.
  _roundTask = {};
  StartRound_zandor_20260611();
}

// Decides what is asked next. A pending retry wins over the queue and leaves it untouched;
// otherwise the front item is taken out; with neither left the review ends. If "b" is missed
// twice, it is shown with attempt counts 1, 2 and 3 before the item behind it gets its turn.
void Card::StartRound_zandor_20260611() {
  if (!_hasStarted_zandor_20260611) return;
  // The last round's tweens and bubbles go before the lock is lifted, so no old bubble is left on
  // the stage to answer for the new target.
  Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
  ClearActiveBubbles_zandor_20260611();
  _roundLocked_zandor_20260611 = false;
  if (!_pendingRetryTarget_zandor_20260615.empty()) {
    // The pending target stays set here. UpdateMistakeRetryLabel reads it to show the attempt
    // number, and HandleCorrect clears it once the item is answered.
    _currentTarget_zandor_20260611 = _pendingRetryTarget_zandor_20260615;
    ++_currentAttemptCount_zandor_20260615;
  } else if (_remainingQueue_zandor_20260611.empty()) {
    FinishReview_zandor_20260611();
    return;
  } else {
    _currentTarget_zandor_20260611 = _remainingQueue_zandor_20260611.front();
    _remainingQueue_zandor_20260611.erase(_remainingQueue_zandor_20260611.begin());
    _currentAttemptCount_zandor_20260615 = 1;
  }
  // Dropping the "try again" prompt before the label is refreshed lets the label change to the
  // attempt number counted above.
  _statusPrompt_zandor_20260615.clear();
  _showStatusPromptBeforeRetry_zandor_20260615 = false;
  UpdateMistakeRetryLabel_zandor_20260615();
  UpdateProgress_zandor_20260611();
  // The attempt count tells the chooser that this is a retry, so it can avoid the distractors of
  // the previous showing.
  SpawnBubbles_zandor_20260611(_chooser.BuildChoices_zandor_20260611(
      _currentTarget_zandor_20260611, _currentAttemptCount_zandor_20260615));
  // Restarting the wait keeps a prompt left over from an earlier round from playing in addition to
  // this one.
  if (_audioTask.IsRunning()) StopCoroutine(_audioTask);
  _audioTask = StartCoroutine(AudioPromptRoutine(kAudioPromptDelay), "SoundSlashPrompt");
}

engine::Task Card::AudioPromptRoutine(float delay) {
  co_await engine::Seconds(delay);
  _audioTask = {};
  PlayCurrentAudio_zandor_20260611();
}

// Answers as if the bubble showing `option` had been clicked. The bubble is found by its object
// name, so the format here must match the one in CreateBubble. A bubble whose button is off is
// found but not clicked, and an option that is not on the stage does nothing.
void Card::TapOption(const std::u16string& option) {
  for (const auto& b : _activeBubbles_zandor_20260611)
    if (engine::GameObject* g = b.Get();
        g && g->Name() == u"Bubble_" + option + u"_zandor_20260611")
      if (auto* button = g->GetComponent<engine::Button>()) {
        if (button->interactable) button->onClick.Invoke();
        return;
      }
}

void Card::OnBubbleClicked_zandor_20260611(const std::u16string& option,
                                           engine::GameObject* bubble) {
  if (_roundLocked_zandor_20260611 || _currentTarget_zandor_20260611.empty()) return;
  // The first click takes the round: later ones return above until StartRound or ResetRunState
  // lifts the lock.
  _roundLocked_zandor_20260611 = true;
  // The buttons are switched off too, because TapOption looks at `interactable` rather than at the
  // lock.
  for (const auto& b : _activeBubbles_zandor_20260611)
    if (engine::GameObject* g = b.Get())
      if (auto* button = g->GetComponent<engine::Button>()) button->interactable = false;
  // A quick answer can come before the prompt has played; without this the sound would start
  // during the answer's animation.
  if (_audioTask.IsRunning()) StopCoroutine(_audioTask);
  _audioTask = {};
  if (option == _currentTarget_zandor_20260611)
    HandleCorrect_zandor_20260611(bubble);
  else
    HandleWrong_zandor_20260611(option, bubble);
}

void Card::HandleCorrect_zandor_20260611(engine::GameObject* bubble) {
  // With no pending target the next StartRound goes on to the queue. The label is refreshed after
  // these resets, which hides it.
  _pendingRetryTarget_zandor_20260615.clear();
  _currentAttemptCount_zandor_20260615 = 1;
  _statusPrompt_zandor_20260615.clear();
  _showStatusPromptBeforeRetry_zandor_20260615 = false;
  UpdateMistakeRetryLabel_zandor_20260615();
  // Raised before UpdateProgress so the bar moves as soon as the answer is given and not after the
  // animation.
  ++_completedCount_zandor_20260611;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  UpdateProgress_zandor_20260611();
  if (_answerTask.IsRunning()) StopCoroutine(_answerTask);
  // The bubble is handed over as a Ref because the coroutine outlives this call and the bubble may
  // be destroyed while it waits.
  _answerTask = StartCoroutine(AnswerRoutine(engine::Ref<engine::GameObject>(bubble), true),
                               "SoundSlashAnswer");
}

// The completed count stays as it is, and the target becomes the pending retry instead of going
// back to the queue, so it is asked again in the very next round. Misses are counted, not missed
// items: two wrong taps on one item add two.
void Card::HandleWrong_zandor_20260611(const std::u16string& selected, engine::GameObject* bubble) {
  ++_wrongCount_zandor_20260611;
  _statusPrompt_zandor_20260615 = u"再试一次";
  _statusPromptColor_zandor_20260615 = kWrongPromptColor;
  // From the second miss on, the label has both a prompt and an attempt number to show; this flag
  // lets the prompt win until the next round begins.
  _showStatusPromptBeforeRetry_zandor_20260615 = true;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Wrong, 1);
  MistakeBook_zandor_20260604::RecordWrong_zandor_20260610(
      _currentTarget_zandor_20260611, selected, u"SoundSlashReview",
      PinyinMistakeScope_zandor_20260610::AutoByAnswerDiff);
  _pendingRetryTarget_zandor_20260615 = _currentTarget_zandor_20260611;
  UpdateMistakeRetryLabel_zandor_20260615();
  if (_answerTask.IsRunning()) StopCoroutine(_answerTask);
  _answerTask = StartCoroutine(AnswerRoutine(engine::Ref<engine::GameObject>(bubble), false),
                               "SoundSlashAnswer");
}

engine::Task Card::AnswerRoutine(engine::Ref<engine::GameObject> bubble, bool correct) {
  if (correct)
    co_await CorrectSequence_zandor_20260615(bubble);
  else
    co_await WrongSequence_zandor_20260615(bubble);
  // Cleared before the next round is requested. After a right answer that round starts inside the
  // call below and may complete the card, and a stop reached from there should not find this
  // coroutine's own handle.
  _answerTask = {};
  // No pause is needed after a right answer because its sequence has already faded the bubbles
  // out. After a wrong one the child gets a moment before the item returns.
  StartRoundRoutine(correct ? 0.0f : WRONG_RETRY_DELAY_20260622);
}

void Card::FinishReview_zandor_20260611() {
  Bridge::AddOpList_zandor_20260608(u"拼音课听音斩复习完成: lesson=" +
                                    GetLessonId_zandor_20260611() + u", total=" +
                                    N(static_cast<int>(_contentPool_zandor_20260611.size())) +
                                    u", wrong=" + N(_wrongCount_zandor_20260611));
  // One wrong tap anywhere in the run is enough to make the result imperfect, even though each
  // item was answered correctly in the end.
  const bool perfect = _wrongCount_zandor_20260611 == 0;
  LessonUIView* frame = _lessonUIView_zandor_20260611.Get();
  if (!frame) {
    CompleteCard(perfect, nullptr);
    return;
  }
  // With a frame, completion is handed to the celebration as its callback; without one the card
  // completes at once.
  frame->ShowCelebration(BindUnlessGoing(
      engine::Ref<Card>(this), [perfect](Card& card) { card.CompleteCard(perfect, nullptr); }));
}

// Serves both the delayed prompt and a tap on the speaker. The speaker pulses even when the clip
// is absent, so a tap still gets a visible reply.
void Card::PlayCurrentAudio_zandor_20260611() {
  const std::u16string target = _currentTarget_zandor_20260611;
  if (target.empty()) return;
  LessonResourceManager* resources = resourceManager.Get();
  std::shared_ptr<engine::AudioClip> clip =
      resources ? cards::LoadClip(resources->GetAudioClip(target)) : nullptr;
  if (clip) {
    // insert().second is true just for the first attempt with this target, so a missing clip is
    // reported once however often it is replayed. ResetRunState leaves the set alone, so a
    // repeated run does not report it again.
    if (Audio* audio = Audio::Instance()) audio->PlaySFX(clip, 1);
  } else if (_reportedMissingAudio_zandor_20260611.insert(target).second) {
    // The operation log drops course lines: the engine log is where a missing sound shows.
    LogWarning(u"音频缺失: " + target);
    Bridge::AddOpListIntoCloud_zandor_20260608(
        u"拼音课听音斩音频缺失: lesson=" + GetLessonId_zandor_20260611() + u", pinyin=" + target);
  }
  PulseSpeaker_zandor_20260611();
}

// An empty pool is divided by 1 instead of 0 and shows "0/0" with no progress. With 5 of 20 items
// done the bar stands at 0.25 and the text reads "5/20".
void Card::UpdateProgress_zandor_20260611() {
  LessonUIView* frame = _lessonUIView_zandor_20260611.Get();
  if (!frame) return;
  const int total = static_cast<int>(_contentPool_zandor_20260611.size());
  const float progress = std::clamp(
      static_cast<float>(_completedCount_zandor_20260611) / static_cast<float>(std::max(1, total)),
      0.0f, 1.0f);
  frame->UpdateProgress(progress);
  frame->SetPageInfoText(N(_completedCount_zandor_20260611) + u"/" + N(total));
}

// Chooses between the status prompt and the attempt number. After a first miss the count is still
// 1, so just the prompt shows; the next round clears the prompt and raises the count to 2, so the
// number shows; a right answer clears both and hides the label.
void Card::UpdateMistakeRetryLabel_zandor_20260615() {
  engine::Text* label = _mistakeRetryLabel_zandor_20260615.Get();
  if (!label) return;
  const bool retry =
      !_pendingRetryTarget_zandor_20260615.empty() && _currentAttemptCount_zandor_20260615 > 1;
  const bool prompt = !_statusPrompt_zandor_20260615.empty();
  label->gameObject()->SetActive(retry || prompt);
  if (prompt && _showStatusPromptBeforeRetry_zandor_20260615) {
    label->SetText(_statusPrompt_zandor_20260615);
    label->color = _statusPromptColor_zandor_20260615;
  } else if (retry) {
    label->SetText(u"易错题：第 " + N(_currentAttemptCount_zandor_20260615) + u" 次");
    label->color = kRetryColor;
  } else if (prompt) {
    label->SetText(_statusPrompt_zandor_20260615);
    label->color = _statusPromptColor_zandor_20260615;
  } else {
    label->SetText(u"");
  }
}

// --- Stage ---

void Card::PrepareSoundSlashRoot_zandor_20260616() {
  // The adapter is disabled and removed immediately, so it is already gone when the rect is
  // stretched over its parent below.
  if (auto* adapter = GetComponent<UIRootAdapter>()) {
    adapter->SetEnabled(false);
    engine::DestroyImmediate(adapter);
  }
  if (auto* r = GetComponent<engine::RectTransform>()) {
    SetAnchors(r, 0, 0, 1, 1);
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({0, 0});
    gameObject()->SetLocalScale(Vec3::One());
    gameObject()->SetLocalEulerAngles({0, 0, 0});
  }
}

engine::Text* Card::CreateText_zandor_20260611(engine::GameObject* parent,
                                               const std::u16string& name,
                                               const std::u16string& value, float size, Color color,
                                               int alignment) {
  auto* g = engine::GameObject::Create(name, parent);
  AddRect(g);
  auto* t = g->AddComponent<engine::Text>();
  t->SetText(value);
  t->fontSize = t->resizeTextMaxSize = size;
  // Best fit may shrink the text to half its size but not below 20: a size of 50 can go down to
  // 25, while 30 stops at 20.
  t->resizeTextMinSize = std::max(20.0f, size / 2);
  t->resizeTextForBestFit = true;
  t->color = color;
  t->alignment = static_cast<engine::TextAnchor>(alignment);
  t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  // Labels lie on top of clickable images, so they must let the pointer through.
  t->raycastTarget = false;
  return t;
}

void Card::BuildLayout_zandor_20260611() {
  PrepareSoundSlashRoot_zandor_20260616();
  engine::GameObject* self = gameObject();
  // The children are gathered before any is destroyed, so the loop does not walk a list that is
  // changing under it.
  std::vector<engine::GameObject*> children;
  for (const auto& c : self->Children()) children.push_back(c.get());
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->SetActive(false);
    engine::Destroy(*it);
  }
  auto* root = engine::GameObject::Create(u"SoundSlashReviewRoot_zandor_20260611", self);
  auto* rootRect = AddRect(root);
  SetAnchors(rootRect, 0, 0, 1, 1);
  _rootRect_zandor_20260611 = rootRect;
  _rootCanvasGroup_zandor_20260611 = root->AddComponent<engine::CanvasGroup>();
  auto* background = root->AddComponent<engine::Image>();
  background->color = Color::FromBytes(247, 251, 255);
  background->raycastTarget = false;

  auto* stage = engine::GameObject::Create(u"VisualStage_zandor_20260616", root);
  auto* stageRect = AddRect(stage);
  // A single anchor column with a size delta gives a fixed width centred in the root, while the
  // height follows the root. Bubble anchors are therefore fractions of this stage and not of the
  // whole screen.
  stageRect->SetAnchorMin({0.5f, 0});
  stageRect->SetAnchorMax({0.5f, 1});
  stageRect->SetSizeDelta({VISUAL_STAGE_WIDTH_20260616, 0});
  stageRect->SetAnchoredPosition({0, 0});

  BuildSpeaker_zandor_20260611(stage);

  engine::Text* status =
      CreateText_zandor_20260611(stage, u"MistakeRetry_zandor_20260615", u"", 50, kRetryColor,
                                 static_cast<int>(engine::TextAnchor::MiddleLeft));
  status->fontStyle = engine::Text::FontStyle::Bold;
  auto* statusRect = status->GetComponent<engine::RectTransform>();
  statusRect->SetAnchorMin({0.62f, 0.69f});
  statusRect->SetAnchorMax({0.62f, 0.69f});
  // The pivot on the left edge keeps the start of the text in place at 62% of the stage width,
  // level with the speaker, whatever the length of the attempt text.
  statusRect->SetPivot({0, 0.5f});
  statusRect->SetSizeDelta({420, 76});
  statusRect->SetAnchoredPosition({0, 0});
  status->gameObject()->SetActive(false);
  _mistakeRetryLabel_zandor_20260615 = status;

  auto* layer = engine::GameObject::Create(u"BubbleLayer_zandor_20260611", stage);
  auto* layerRect = AddRect(layer);
  // The layer covers the stage exactly. It is the parent of bubbles and effects alike, and
  // GetBubbleLayerPosition measures from its centre.
  SetAnchors(layerRect, 0, 0, 1, 1);
  _bubbleLayer_zandor_20260611 = layerRect;

  UpdateMistakeRetryLabel_zandor_20260615();
  UpdateProgress_zandor_20260611();
}

// Splits the speaker into a hit area that is not drawn and a picture beneath it that ignores the
// pointer, so the two can have different sizes. Press and pulse scale the outer object, which
// takes the picture along.
void Card::BuildSpeaker_zandor_20260611(engine::GameObject* stage) {
  auto* speaker = engine::GameObject::Create(u"Speaker_zandor_20260611", stage);
  auto* rect = AddRect(speaker);
  rect->SetAnchorMin({0.5f, 0.69f});
  rect->SetAnchorMax({0.5f, 0.69f});
  rect->SetSizeDelta({SPEAKER_HIT_WIDTH_20260622, SPEAKER_HIT_HEIGHT_20260622});
  rect->SetAnchoredPosition({0, 0});
  auto* hit = speaker->AddComponent<engine::Image>();
  // Fully transparent but still a raycast target: this image exists to receive the pointer.
  hit->color = Color{1, 1, 1, 0};
  hit->raycastTarget = true;
  auto* button = speaker->AddComponent<engine::Button>();
  // The button's own transition is off because the press is shown by the scale tweens of the
  // pointer handlers.
  button->transition = engine::Selectable::Transition::None;
  button->targetGraphic = hit;
  engine::Ref<Card> self(this);
  button->onClick.AddListener(BindUnlessGoing(self, &Card::PlayCurrentAudio_zandor_20260611));
  auto* trigger = speaker->AddComponent<engine::EventTrigger>();
  trigger->AddListener(engine::EventTrigger::EventType::PointerDown,
                       engine::WeakBind(self, [](Card& card, engine::PointerEventData&) {
                         card.OnSpeakerPointerDown_zandor_20260622();
                       }));
  trigger->AddListener(engine::EventTrigger::EventType::PointerUp,
                       engine::WeakBind(self, [](Card& card, engine::PointerEventData&) {
                         card.OnSpeakerPointerUp_zandor_20260622();
                       }));
  trigger->AddListener(engine::EventTrigger::EventType::PointerExit,
                       engine::WeakBind(self, [](Card& card, engine::PointerEventData&) {
                         card.OnSpeakerPointerExit_zandor_20260622();
                       }));
  _speakerButton_zandor_20260611 = button;
  _speakerRect_zandor_20260611 = rect;

  auto* visual = engine::GameObject::Create(u"SpeakerVisual_zandor_20260622", speaker);
  auto* visualRect = AddRect(visual);
  visualRect->SetSizeDelta({SPEAKER_WIDTH_20260618, SPEAKER_HEIGHT_20260618});
  auto* plate = visual->AddComponent<engine::Image>();
  plate->color = Color::FromBytes(255, 202, 58);
  plate->raycastTarget = false;
  if (speakerIcon_zandor_20260615) {
    auto* icon = engine::GameObject::Create(u"SpeakerIcon_zandor_20260615", visual);
    AddRect(icon);
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(speakerIcon_zandor_20260615);
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Uses the sprite's own size and then scales it, so a sprite 200 wide appears 120 wide on the
    // plate.
    image->SetNativeSize();
    icon->SetLocalScale(Vec3(0.6f, 0.6f, 0.6f));
  } else {
    engine::Text* t = CreateText_zandor_20260611(
        visual, u"SpeakerText_zandor_20260611", u"听", 58, Color::White(),
        static_cast<int>(engine::TextAnchor::MiddleCenter));
    SetAnchors(t->GetComponent<engine::RectTransform>(), 0, 0, 1, 1);
  }
}

// --- Bubbles ---

void Card::SpawnBubbles_zandor_20260611(const std::vector<std::u16string>& options) {
  // Bubbles come up from 560 below their places. Each overshoots to 34 above, drops back and
  // wobbles, which takes 0.98 seconds. The index staggers the starts at 0.06, 0.20, 0.34 and 0.48
  // seconds, so the last of four settles after about 1.46.
  _bubbleOriginalColors_zandor_20260615.clear();
  const int n = static_cast<int>(options.size());
  engine::Ref<Card> self(this);
  for (int i = 0; i < n; ++i) {
    engine::GameObject* g =
        CreateBubble_zandor_20260611(options[i], i, GetBubbleAnchor_zandor_20260611(i, n));
    if (!g) continue;
    _activeBubbles_zandor_20260611.emplace_back(g);
    // Zero scale hides the bubble during its start delay; the first tween of the sequence then
    // makes it grow.
    g->SetLocalScale(Vec3(0, 0, 0));
    g->SetLocalEulerAngles({0, 0, 0});
    auto* r = RectOf(g);
    r->SetAnchoredPosition({Random::Range(-40.0f, 40.0f), -560});
    engine::Ref<engine::GameObject> ref(g);
    auto seq = engine::Sequence::Create();
    seq.Append(ScaleTo(g, {1.1f, 0.8f, 1}, 0.12f, engine::Ease::OutQuad))
        .Append(cards::TweenAnchoredAxis(r, kVertical, 34, 0.42f, RoundHalfEven)
                    .SetTarget(ref)
                    .SetEase(engine::Ease::OutCubic))
        .Join(cards::TweenAnchoredAxis(r, kHorizontal, 0, 0.42f, RoundHalfEven)
                  .SetTarget(ref)
                  .SetEase(engine::Ease::OutCubic))
        .Join(ScaleTo(g, {0.9f, 1.1f, 1}, 0.24f, engine::Ease::OutQuad))
        .Append(MoveTo(r, {0, 0}, 0.16f, engine::Ease::InQuad))
        .Append(ScaleTo(g, {1.15f, 0.85f, 1}, 0.07f, engine::Ease::OutQuad))
        .Append(ScaleTo(g, {0.92f, 1.08f, 1}, 0.09f, engine::Ease::OutQuad))
        .Append(ScaleTo(g, Vec3::One(), 0.12f, engine::Ease::OutElastic))
        .AppendCallback([self, ref, i] {
          Card* card = self.Get();
          if (!card || !ref) return;
          card->StabilizeBubbleTransform_zandor_20260618(ref.Get());
          card->StartBubbleIdle_zandor_20260615(ref.Get(), i);
        });
    seq.SetDelay(0.06f + 0.14f * static_cast<float>(i));
    // With the card's id on it, StartRound and CleanUpStage can stop an entrance that is still
    // waiting or running.
    seq.SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
    seq.SetLink(g);
  }
}

engine::GameObject* Card::CreateBubble_zandor_20260611(const std::u16string& option, int index,
                                                       Vec2 anchor) {
  engine::RectTransform* layer = _bubbleLayer_zandor_20260611.Get();
  if (!layer) return nullptr;
  auto* g =
      engine::GameObject::Create(u"Bubble_" + option + u"_zandor_20260611", layer->gameObject());
  auto* r = AddRect(g);
  r->SetAnchorMin(anchor);
  r->SetAnchorMax(anchor);
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({BUBBLE_WIDTH_20260615, BUBBLE_HEIGHT_20260615});
  auto* image = g->AddComponent<engine::Image>();
  if (optionBubbleSprite_zandor_20260618) image->SetSprite(optionBubbleSprite_zandor_20260618);
  const Color color = BUBBLE_COLORS_20260611()[static_cast<size_t>(index) % 4];
  image->color = color;
  image->raycastTarget = true;
  // ShatterBubble turns the image white before it makes the shards, so the real colour is kept
  // here for them.
  _bubbleOriginalColors_zandor_20260615.emplace_back(g, color);
  auto* button = g->AddComponent<engine::Button>();
  button->targetGraphic = image;
  button->transition = engine::Selectable::Transition::None;
  engine::Ref<Card> self(this);
  engine::Ref<engine::GameObject> ref(g);
  // Captures the option by value and the objects as Refs, because the listener runs long after
  // this method has returned.
  button->onClick.AddListener([self, ref, option] {
    if (Card* card = self.Get(); card && !IsGoing(card) && ref)
      card->OnBubbleClicked_zandor_20260611(option, ref.Get());
  });
  g->AddComponent<engine::CanvasGroup>();
  engine::Text* label = CreateText_zandor_20260611(
      g, u"Label_zandor_20260611", option, OPTION_LABEL_FONT_SIZE_20260618, Color::White(),
      static_cast<int>(engine::TextAnchor::MiddleCenter));
  label->fontStyle = engine::Text::FontStyle::Bold;
  // CreateText turns best fit on; here it goes off again so that a long option such as "ang" is
  // written at the same size as "b".
  label->resizeTextForBestFit = false;
  if (!optionPinyinFont_zandor_20260618.empty()) label->font = optionPinyinFont_zandor_20260618;
  auto* lr = label->GetComponent<engine::RectTransform>();
  SetAnchors(lr, 0.04f, 0.08f, 0.96f, 0.92f);
  return g;
}

// Ends the entrance on whole units with no rotation and a scale of exactly one, whatever the last
// tweens left behind. The bubble must not be null.
void Card::StabilizeBubbleTransform_zandor_20260618(engine::GameObject* bubble) {
  if (auto* r = RectOf(bubble)) {
    const Vec2 p = r->AnchoredPosition();
    r->SetAnchoredPosition({RoundHalfEven(p.x), RoundHalfEven(p.y)});
  }
  bubble->SetLocalEulerAngles({0, 0, 0});
  bubble->SetLocalScale(Vec3::One());
}

// Bobs between the resting place and 15 above it for as long as the bubble lives. One stroke takes
// 1, 1.2, 1.4 or 1.6 seconds by index, so the bubbles drift out of step. The tween has no end of
// its own: StopBubbleIdle must be called before anything else moves the bubble.
void Card::StartBubbleIdle_zandor_20260615(engine::GameObject* bubble, int index) {
  auto* r = RectOf(bubble);
  if (!r) return;
  const Vec2 p{RoundHalfEven(r->AnchoredPosition().x), RoundHalfEven(r->AnchoredPosition().y)};
  r->SetAnchoredPosition(p);
  MoveTo(r, {p.x, p.y + 15}, 1 + 0.2f * static_cast<float>(index), engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(BobId(bubble));
}

void Card::StopBubbleIdle(engine::GameObject* bubble) {
  if (bubble) Kill(BobId(bubble));
}

// Stops the bob of the bubbles that were not chosen and gives them a short inward punch. They do
// not start bobbing again, since the fade-out takes them next.
void Card::ScareOtherBubbles_zandor_20260615(engine::GameObject* kept) {
  for (const auto& b : _activeBubbles_zandor_20260611) {
    engine::GameObject* g = b.Get();
    if (!g || g == kept || !RectOf(g)) continue;
    StopBubbleIdle(g);
    engine::TweenPunchScale(g, Vec3(-0.12f, -0.12f, -0.12f), 0.28f, 6, 0.6f)
        .SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
  }
}

// Tweens under both of a bubble's ids are killed before it is destroyed, so none goes on driving a
// removed object. The colour list is emptied together with the bubbles because its entries refer
// to them.
void Card::ClearActiveBubbles_zandor_20260611() {
  for (const auto& b : _activeBubbles_zandor_20260611)
    if (engine::GameObject* g = b.Get()) {
      StopBubbleIdle(g);
      Kill(engine::TweenId(static_cast<const engine::Object*>(g)));
      g->SetActive(false);
      engine::Destroy(g);
    }
  _activeBubbles_zandor_20260611.clear();
  _bubbleOriginalColors_zandor_20260615.clear();
}

// Turns a bubble's anchor and offset into a position measured from the layer's centre, which is
// where effects are placed. On a layer 1000 wide, an anchor of 0.23 with no offset gives -270. The
// minimum anchor is enough because CreateBubble sets both anchors to the same point.
Vec2 Card::GetBubbleLayerPosition_zandor_20260615(engine::GameObject* bubble) const {
  engine::RectTransform* r = RectOf(bubble);
  if (!r) return {};
  engine::RectTransform* layer = _bubbleLayer_zandor_20260611.Get();
  if (!layer) return r->AnchoredPosition();
  const Vec2 size = layer->Size();
  const Vec2 a = r->AnchorMin();
  return {(a.x - 0.5f) * size.x + r->AnchoredPosition().x,
          (a.y - 0.5f) * size.y + r->AnchoredPosition().y};
}

// --- Right answer ---

engine::Task Card::CorrectSequence_zandor_20260615(engine::Ref<engine::GameObject> bubble) {
  engine::GameObject* g = bubble.Get();
  engine::RectTransform* r = RectOf(g);
  if (!r) co_return;
  // The bob and the bubble's own tweens must end first, or they would pull against the jump below.
  StopBubbleIdle(g);
  Kill(engine::TweenId(static_cast<const engine::Object*>(g)));
  const Vec2 at = GetBubbleLayerPosition_zandor_20260615(g);
  SpawnStarBurst_zandor_20260615(at, 10, 128, 0.48f);
  SpawnBurstParticles_zandor_20260615(at, 8, 100, 0.4f);
  // The bubble may have been caught in the middle of a bob or of its entrance, so the jump goes up
  // from this height and comes back to it.
  const float y = r->AnchoredPosition().y;
  engine::Tween squash = ScaleTo(g, {1.25f, 0.7f, 1}, 0.08f, engine::Ease::OutQuad);
  co_await squash.WaitForCompletion();
  // The bubble can disappear during the wait, so it and its rect are looked up again before being
  // used.
  g = bubble.Get();
  r = RectOf(g);
  if (!r) co_return;
  auto seq = engine::Sequence::Create();
  seq.Append(cards::TweenAnchoredAxis(r, kVertical, y + 170, 0.2f).SetEase(engine::Ease::OutCubic))
      .Join(ScaleTo(g, {0.8f, 1.25f, 1}, 0.12f, engine::Ease::OutQuad))
      .Join(engine::TweenLocalRotate(g, {0, 0, 12}, 0.2f).SetEase(engine::Ease::OutCubic))
      .Append(cards::TweenAnchoredAxis(r, kVertical, y, 0.14f).SetEase(engine::Ease::InQuad))
      .Join(ScaleTo(g, Vec3::One(), 0.14f, engine::Ease::OutQuad))
      .Join(engine::TweenLocalRotate(g, {0, 0, 0}, 0.14f));
  seq.SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
  seq.SetLink(g);
  ScareOtherBubbles_zandor_20260615(g);
  co_await seq.WaitForCompletion();
  // Waiting here keeps AnswerRoutine from starting the next round, which clears the bubbles at
  // once, before they have faded.
  co_await FadeOutActiveBubblesAfterCorrect_zandor_20260623();
}

// Sends the whole row away together. Everything is inserted at fixed times in one sequence:
// darkening, moving and squashing start at zero, and the fade begins when the darkening ends.
// Waiting for that one sequence is then enough.
engine::Task Card::FadeOutActiveBubblesAfterCorrect_zandor_20260623() {
  if (_activeBubbles_zandor_20260611.empty()) co_return;
  auto seq = engine::Sequence::Create();
  seq.SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
  bool any = false;
  for (const auto& b : _activeBubbles_zandor_20260611) {
    engine::GameObject* g = b.Get();
    if (!g) continue;
    StopBubbleIdle(g);
    Kill(engine::TweenId(static_cast<const engine::Object*>(g)));
    if (auto* button = g->GetComponent<engine::Button>()) button->interactable = false;
    engine::RectTransform* r = RectOf(g);
    if (!r) continue;
    engine::CanvasGroup* group = cards::GroupOf(g);
    group->SetAlpha(1);
    group->blocksRaycasts = false;
    if (auto* image = g->GetComponent<engine::Image>()) {
      const Color c = image->color;
      seq.Insert(0,
                 cards::TweenGraphicColor(image, Color{c.r * 0.58f, c.g * 0.58f, c.b * 0.58f, c.a},
                                          CORRECT_ROUND_EXIT_DARKEN_DURATION_20260623)
                     .SetEase(engine::Ease::OutQuad));
    }
    // Targets are worked out from the present position and scale, so a bubble stopped in mid-bob
    // leaves from where it is without a jump.
    const Vec2 p = r->AnchoredPosition();
    const Vec3 s = g->LocalScale();
    seq.Insert(
        0, MoveTo(r, {p.x, p.y + CORRECT_ROUND_EXIT_DROP_Y_20260623}, 0.2f, engine::Ease::InQuad));
    seq.Insert(0, ScaleTo(g, {1.06f * s.x, 0.88f * s.y, s.z}, 0.2f, engine::Ease::OutQuad));
    seq.Insert(CORRECT_ROUND_EXIT_DARKEN_DURATION_20260623,
               cards::TweenGroupAlpha(group, 0, CORRECT_ROUND_EXIT_FADE_DURATION_20260623)
                   .SetEase(engine::Ease::InQuad));
    any = true;
  }
  // If no bubble could be animated the sequence is empty, so it is discarded instead of awaited.
  if (!any) {
    seq.Kill();
    co_return;
  }
  co_await seq.WaitForCompletion();
}

// --- Wrong answer ---

engine::Task Card::WrongSequence_zandor_20260615(engine::Ref<engine::GameObject> bubble) {
  // Breaks just the tapped bubble. The others stay on the stage, with their buttons off, until
  // StartRound clears them for the retry.
  co_await ShatterBubble_zandor_20260615(bubble);
}

engine::Task Card::ShatterBubble_zandor_20260615(engine::Ref<engine::GameObject> bubble) {
  engine::GameObject* g = bubble.Get();
  if (!g) co_return;
  StopBubbleIdle(g);
  engine::RectTransform* r = RectOf(g);
  auto* image = g->GetComponent<engine::Image>();
  if (!r || !image) co_return;
  const Vec2 at = GetBubbleLayerPosition_zandor_20260615(g);
  const Vec2 size = r->SizeDelta();
  // The colour recorded at creation is preferred; the image's present colour serves when there is
  // no record.
  Color base = image->color;
  for (const auto& [ref, color] : _bubbleOriginalColors_zandor_20260615)
    if (ref == g) base = color;
  image->color = Color::White();
  co_await engine::Seconds(0.05);
  // The bubble is fetched again after the white flash because it may have been destroyed in those
  // 50 milliseconds.
  g = bubble.Get();
  if (!g) co_return;
  if (engine::RectTransform* root = _rootRect_zandor_20260611.Get())
    cards::ShakeInPlane(root->gameObject(), 0.2f, 8, 16, 90)
        .SetEase(engine::Ease::OutQuad)
        .SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
  // From here on this method owns the bubble's end, so it leaves both lists before it is hidden
  // and, once the shards are out, destroyed.
  std::erase(_activeBubbles_zandor_20260611, engine::Ref<engine::GameObject>(g));
  std::erase_if(_bubbleOriginalColors_zandor_20260615,
                [g](const auto& entry) { return entry.first == g; });
  g->SetActive(false);
  // Shards are sized from 30% of the bubble's shorter side: a 200 by 160 bubble gives 48. The
  // first three take 0.7 to 1.1 of that and the other four 0.3 to 0.6, which mixes large and small
  // pieces.
  const float b = 0.3f * std::min(size.x, size.y);
  const Color red = Color::FromBytes(239, 83, 80);
  float longest = 0;
  for (int i = 0; i < 7; ++i) {
    engine::GameObject* shard = NewEffect(u"Shard_zandor_20260615");
    if (!shard) break;
    auto* sr = RectOf(shard);
    auto* si = shard->AddComponent<engine::Image>();
    const float f = i < 3 ? Random::Range(0.7f, 1.1f) : Random::Range(0.3f, 0.6f);
    sr->SetSizeDelta({b * f * Random::Range(0.8f, 1.4f), b * f * Random::Range(0.6f, 1.2f)});
    const Vec2 p{at.x + Random::Range(-0.25f, 0.25f) * size.x,
                 at.y + Random::Range(-0.25f, 0.25f) * size.y};
    sr->SetAnchoredPosition(p);
    const float t = Random::Range(0.3f, 0.7f);
    si->color = Color{base.r + (red.r - base.r) * t, base.g + (red.g - base.g) * t,
                      base.b + (red.b - base.b) * t, 1};
    si->raycastTarget = false;
    // Seven directions lie about 51.4 degrees apart. A jitter of up to 25 degrees either way makes
    // them uneven without letting neighbours change places.
    const float dir =
        (static_cast<float>(i) * 360.0f / 7 + Random::Range(-25.0f, 25.0f)) * 3.14159265f / 180;
    const float burst = Random::Range(50.0f, 120.0f);
    const float drift = Random::Range(-30.0f, 30.0f);
    const float fall = Random::Range(250.0f, 430.0f);
    const float d = Random::Range(0.55f, 0.85f);
    longest = std::max(longest, d);
    const Vec2 out{p.x + std::cos(dir) * burst, p.y + std::sin(dir) * burst};
    engine::Ref<Card> self(this);
    engine::Ref<engine::GameObject> ref(shard);
    auto seq = engine::Sequence::Create();
    // A shard flies out for 0.12 seconds and falls for the rest of `d`, which is at least 0.55, so
    // the fall always has time left. Spin, shrink and fade are inserted to end at `d` as well: for
    // 0.8 the shrink starts at 0.4 and the fade at 0.48.
    seq.Append(MoveTo(sr, out, 0.12f, engine::Ease::OutQuad))
        .Append(MoveTo(sr, {out.x + drift, out.y - fall}, d - 0.12f, engine::Ease::InQuad))
        .Insert(0, engine::TweenLocalRotate(shard, {0, 0, Random::Range(-540.0f, 540.0f)}, d,
                                            engine::RotateMode::Beyond360)
                       .SetEase(engine::Ease::Linear))
        .Insert(d / 2, ScaleTo(shard, Vec3(0, 0, 0), d / 2, engine::Ease::InCubic))
        .Insert(0.6f * d, cards::TweenGraphicColor(
                              si, Color{si->color.r, si->color.g, si->color.b, 0}, 0.4f * d))
        .OnComplete([self, ref] {
          if (Card* card = self.Get(); card && ref)
            card->DestroyTransientEffect_zandor_20260622(ref.Get());
        });
    seq.SetTarget(shard);
  }
  SpawnDust_zandor_20260615(at, size);
  engine::Destroy(g);
  // Waits for the slowest shard, so the retry delay in AnswerRoutine begins once the pieces are
  // gone. If no shard could be made there is no wait.
  if (longest > 0) co_await engine::Seconds(longest);
}

// --- Effects ---

engine::GameObject* Card::NewEffect(const std::u16string& name) {
  // Each effect is listed on creation so that a stop can remove it before its animation ends.
  // Without a layer there is nowhere to put one, and the callers give up on null.
  engine::RectTransform* layer = _bubbleLayer_zandor_20260611.Get();
  if (!layer) return nullptr;
  auto* g = engine::GameObject::Create(name, layer->gameObject());
  AddRect(g);
  _transientEffects_zandor_20260622.emplace_back(g);
  return g;
}

void Card::SpawnStarBurst_zandor_20260615(Vec2 at, int count, float reach, float d) {
  if (count <= 0) return;
  static const Color colors[4] = {Color::FromBytes(255, 215, 0), Color::FromBytes(255, 255, 255),
                                  Color::FromBytes(255, 165, 0), Color::FromBytes(159, 122, 234)};
  engine::Ref<Card> self(this);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* star = NewEffect(u"Star_zandor_20260615");
    if (!star) return;
    auto* r = RectOf(star);
    r->SetAnchoredPosition(at);
    r->SetSizeDelta({44, 44});
    star->SetLocalScale(Vec3(0, 0, 0));
    auto* label = star->AddComponent<engine::Text>();
    label->SetText(u"★");
    label->fontSize = static_cast<float>(Random::Range(24, 38));
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = colors[i % 4];
    label->raycastTarget = false;
    // Shares the circle evenly and then shifts each star by up to 18 degrees; ten stars are 36
    // degrees apart, so neighbours can meet but not pass.
    const float dir = (static_cast<float>(i) * 360.0f / static_cast<float>(count) +
                       Random::Range(-18.0f, 18.0f)) *
                      3.14159265f / 180;
    const float dist = Random::Range(0.45f * reach, reach);
    const float s = Random::Range(0.85f, 1.25f);
    engine::Ref<engine::GameObject> ref(star);
    ScaleTo(star, Vec3(s, s, s), 0.28f * d, engine::Ease::OutBack);
    MoveTo(r, {at.x + std::cos(dir) * dist, at.y + std::sin(dir) * dist}, d,
           engine::Ease::OutCubic);
    engine::TweenLocalRotate(star, {0, 0, Random::Range(-240.0f, 240.0f)}, d,
                             engine::RotateMode::Beyond360);
    // The fade runs from 0.45 to 0.9 of `d`: for 0.48 seconds that is 0.216 to 0.432. The star is
    // removed when the fade ends, a little before its flight and turn would finish.
    cards::TweenGraphicColor(label, Color{label->color.r, label->color.g, label->color.b, 0},
                             0.45f * d)
        .SetDelay(0.45f * d)
        .OnComplete([self, ref] {
          if (Card* card = self.Get(); card && ref)
            card->DestroyTransientEffect_zandor_20260622(ref.Get());
        });
  }
}

void Card::SpawnBurstParticles_zandor_20260615(Vec2 at, int count, float reach, float d) {
  if (count <= 0) return;
  engine::Ref<Card> self(this);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* p = NewEffect(u"Burst_zandor_20260615");
    if (!p) return;
    auto* r = RectOf(p);
    auto* image = p->AddComponent<engine::Image>();
    image->raycastTarget = false;
    const float side = Random::Range(6.0f, 14.0f);
    r->SetSizeDelta({side, side});
    r->SetAnchoredPosition(at);
    const float dir = (static_cast<float>(i) * 360.0f / static_cast<float>(count) +
                       Random::Range(-25.0f, 25.0f)) *
                      3.14159265f / 180;
    const float dist = Random::Range(0.5f * reach, reach);
    engine::Ref<engine::GameObject> ref(p);
    MoveTo(r, {at.x + std::cos(dir) * dist, at.y + std::sin(dir) * dist}, d, engine::Ease::OutQuad);
    ScaleTo(p, Vec3(0, 0, 0), d, engine::Ease::InQuad);
    // Starts at 0.4 of `d` and lasts the other 0.6, so the particle is removed just as its flight
    // and shrinking end.
    cards::TweenGraphicColor(image, Color{1, 1, 1, 0}, 0.6f * d)
        .SetDelay(0.4f * d)
        .OnComplete([self, ref] {
          if (Card* card = self.Get(); card && ref)
            card->DestroyTransientEffect_zandor_20260622(ref.Get());
        });
  }
}

void Card::SpawnDust_zandor_20260615(Vec2 at, Vec2 size) {
  engine::Ref<Card> self(this);
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* dust = NewEffect(u"Dust_zandor_20260615");
    if (!dust) return;
    auto* r = RectOf(dust);
    auto* image = dust->AddComponent<engine::Image>();
    image->raycastTarget = false;
    const float side = Random::Range(4.0f, 9.0f);
    r->SetSizeDelta({side, side});
    const Vec2 p{at.x + Random::Range(-0.4f, 0.4f) * size.x,
                 at.y + Random::Range(-0.4f, 0.4f) * size.y};
    r->SetAnchoredPosition(p);
    image->color = Color{1, 1, 1, Random::Range(0.4f, 0.8f)};
    const float dir = Random::Range(0.0f, 360.0f) * 3.14159265f / 180;
    const float dist = Random::Range(30.0f, 80.0f);
    const float t = Random::Range(0.25f, 0.45f);
    engine::Ref<engine::GameObject> ref(dust);
    // The extra 40 downwards makes the dust sink on the whole, although its directions are spread
    // over the full circle.
    MoveTo(r, {p.x + std::cos(dir) * dist, p.y + std::sin(dir) * dist - 40}, t,
           engine::Ease::OutQuad);
    engine::TweenScale(dust, Vec3(0, 0, 0), t);
    // The fade is shorter than the movement, so a speck is already invisible when it is removed at
    // 0.7 of `t`.
    cards::TweenGraphicColor(image, Color{1, 1, 1, 0}, 0.7f * t).OnComplete([self, ref] {
      if (Card* card = self.Get(); card && ref)
        card->DestroyTransientEffect_zandor_20260622(ref.Get());
    });
  }
}

void Card::DestroyTransientEffect_zandor_20260622(engine::GameObject* effect) {
  if (!effect) return;
  // Taken off the list before it is destroyed, so the list holds just those effects that still
  // have to be cleaned up.
  std::erase(_transientEffects_zandor_20260622, engine::Ref<engine::GameObject>(effect));
  Kill(engine::TweenId(static_cast<const engine::Object*>(effect)));
  engine::Destroy(effect);
}

void Card::ClearTransientEffects_zandor_20260622() {
  // The list is moved out before the loop. Should anything reached from here call
  // DestroyTransientEffect, it erases from the emptied member and not from the list being walked.
  auto effects = std::move(_transientEffects_zandor_20260622);
  _transientEffects_zandor_20260622.clear();
  for (auto it = effects.rbegin(); it != effects.rend(); ++it)
    if (engine::GameObject* g = it->Get()) {
      Kill(engine::TweenId(static_cast<const engine::Object*>(g)));
      engine::Destroy(g);
    }
}

// --- Speaker ---

void Card::PulseSpeaker_zandor_20260611() {
  // A finger press has already scaled the speaker down and back, so the playback of the click that
  // follows skips its pulse. The flag is used up here, and the next delayed prompt pulses again.
  if (_skipNextSpeakerPulse_zandor_20260622) {
    _skipNextSpeakerPulse_zandor_20260622 = false;
    return;
  }
  engine::GameObject* speaker = Speaker();
  if (!speaker) return;
  Kill(engine::TweenId(static_cast<const engine::Object*>(speaker)));
  auto seq = engine::Sequence::Create();
  seq.Append(ScaleTo(speaker, Vec3(SPEAKER_PRESS_SCALE_20260622, SPEAKER_PRESS_SCALE_20260622, 1),
                     0.08f, engine::Ease::OutQuad))
      .Append(ScaleTo(speaker, Vec3::One(), 0.14f, engine::Ease::OutBack));
  seq.SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
  seq.SetTarget(speaker);
}

void Card::OnSpeakerPointerDown_zandor_20260622() {
  engine::GameObject* speaker = Speaker();
  engine::Button* button = _speakerButton_zandor_20260611.Get();
  if (!speaker || !button || !button->interactable) return;
  // The first flag tells the release that there is a press to undo; the second tells the click's
  // playback not to pulse on top of it.
  _speakerPressed_zandor_20260622 = _skipNextSpeakerPulse_zandor_20260622 = true;
  Kill(engine::TweenId(static_cast<const engine::Object*>(speaker)));
  ScaleTo(speaker, Vec3(SPEAKER_PRESS_SCALE_20260622, SPEAKER_PRESS_SCALE_20260622, 1), 0.08f,
          engine::Ease::OutQuad)
      .SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
}

// Leaves the skip flag set, because the click that follows a release still has to find it.
void Card::OnSpeakerPointerUp_zandor_20260622() {
  ReleaseSpeakerPress_zandor_20260622();
}

// Once the pointer has left, no click is expected to use up the skip flag; if it stayed set, the
// next prompt would play without its pulse.
void Card::OnSpeakerPointerExit_zandor_20260622() {
  ReleaseSpeakerPress_zandor_20260622();
  _skipNextSpeakerPulse_zandor_20260622 = false;
}

void Card::ReleaseSpeakerPress_zandor_20260622() {
  // Up and exit can both follow one press; the first to arrive clears the flag and the second ends
  // here, so the speaker springs back once.
  if (!_speakerPressed_zandor_20260622) return;
  _speakerPressed_zandor_20260622 = false;
  engine::GameObject* speaker = Speaker();
  if (!speaker) return;
  Kill(engine::TweenId(static_cast<const engine::Object*>(speaker)));
  ScaleTo(speaker, Vec3::One(), 0.14f, engine::Ease::OutBack)
      .SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
}

void Card::ResetSpeakerFeedbackState_zandor_20260622() {
  _speakerPressed_zandor_20260622 = _skipNextSpeakerPulse_zandor_20260622 = false;
  if (engine::GameObject* speaker = Speaker()) {
    Kill(engine::TweenId(static_cast<const engine::Object*>(speaker)));
    // Killing a press tween can leave the speaker part-way through its scale, so full size is set
    // directly.
    speaker->SetLocalScale(Vec3::One());
  }
}

}  // namespace zuvo::pinyin
