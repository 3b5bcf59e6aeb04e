/*
 * Runs the quiz as one coroutine that taps steer through a few flags. Start lets the subclass fill
 * the words and carriages, then launches GameLoop, which rolls the train in, sets a question,
 * waits for _isRight, pulls the train one step and asks HasQuestion again. A tap goes through
 * OnAnswerButtonClicked to RightOrWrong; for the right button it is the end of the flight tween,
 * not the tap, that sets _isRight and lets the loop go on. _isRunning shuts taps out while the
 * train moves, _answered between the right tap and the next question. Subclasses act through the
 * virtual hooks around these steps, and GameOver ends the game.
 */
#include "study/13DrivingTrain/DrivingTrainBase.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kEngine = u"车头";
constexpr std::u16string_view kBox = u"box";
constexpr std::u16string_view kMark = u"mark";
constexpr int kWhistle = 11, kChug = 12, kDriveOffSound = 13, kBuzz = 24, kRunning = 25;

// A copy `dx` right of its model. A hidden model has never been placed: its rectangle, not its
// transform, holds its place.
void PlaceAfter(engine::GameObject* copy, const engine::GameObject* model, float dx) {
  auto* from = model->GetComponent<engine::RectTransform>();
  auto* to = copy->GetComponent<engine::RectTransform>();
  if (from && to) {
    const engine::Vec2 p = from->AnchoredPosition();
    to->SetAnchoredPosition({p.x + dx, p.y});
    return;
  }
  // At least one of the two has no RectTransform, so plain local positions are used and the copy
  // takes the model's y and z.
  const engine::Vec3 p = model->LocalPosition();
  copy->SetLocalPosition({p.x + dx, p.y, p.z});
}

// A null object or a missing child is passed over, so callers need not check first.
void ShowChild(engine::GameObject* g, std::u16string_view name, bool on) {
  if (engine::GameObject* c = DrivingTrainBase::Child(g, name)) c->SetActive(on);
}
}  // namespace

engine::GameObject* DrivingTrainBase::Child(engine::GameObject* g, std::u16string_view name) {
  return g ? g->Find(name) : nullptr;
}

// Looks on the object itself before its children. Null in gives null out, which lets it wrap
// NotePart directly.
engine::Text* DrivingTrainBase::TextOf(engine::GameObject* g) {
  if (!g) return nullptr;
  if (auto* t = g->GetComponent<engine::Text>()) return t;
  return g->GetComponentInChildren<engine::Text>(true);
}

// The index picks a sibling listed by the first Note found under the carriage: 0 holds the pinyin
// text, 2 is the slot the right answer flies to, and the daily twin hides 3. Null at any step
// gives null.
engine::GameObject* DrivingTrainBase::NotePart(engine::GameObject* carriage, int index) {
  if (!carriage) return nullptr;
  auto* note = carriage->GetComponentInChildren<Note>(true);
  return note ? note->Sibling(index) : nullptr;
}

void DrivingTrainBase::Log(const std::u16string& line) const {
  engine::Log::Info(u"[" + std::u16string(LogTag()) + u"] " + line);
}

// The first button still alive decides which parent GameLoop drops off the screen. Null makes
// GameLoop end on a plain timer instead.
engine::GameObject* DrivingTrainBase::ButtonsParent() const {
  for (const auto& b : answerButtons)
    if (engine::GameObject* g = b.Get()) return g->Parent();
  return nullptr;
}

// ---- set-up and the game loop -------------------------------------------------------------------

void DrivingTrainBase::Start() {
  // Replaces whatever value the template gave. MoveTrain divides by it, so it must not be zero.
  trainMoveSpeed = 300;
  // Must come before GameLoop, which relies on the positions, carriages and words filled in here.
  Setup();
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, GameLoop());
}

// Has to run before AddCarriageAt, which spaces the copies by deltaEachDistance, and before a
// button flies, since ResetButtonsPosition sends the buttons back to the places recorded here.
void DrivingTrainBase::SetupPositions() {
  screenCenterPosition = 233;
  offScreenLeftPosition = -2151;
  offScreenRightPosition = 1991;
  deltaEachDistance = 286;
  _buttonsPositions.clear();
  for (const auto& b : answerButtons)
    if (engine::GameObject* g = b.Get()) _buttonsPositions.push_back(g->LocalPosition());
}

// Index 0 lands on the model's own place, index 2 lies 2 * 286 = 572 to its right. Only the
// carriage copy joins carriages, not the coupling. Without a carriage model nothing is added, so
// CurrentCarriage can give null even while words are left.
void DrivingTrainBase::AddCarriageAt(size_t index) {
  engine::GameObject* model = carriagePrefab.Get();
  if (!model) {
    Log(u"没有车厢模板");
    return;
  }
  // Laid out one step apart behind the models' places: the coupling half a step ahead.
  const float dx = deltaEachDistance * static_cast<float>(index);
  if (engine::GameObject* link = connectLinePrefab.Get()) {
    engine::GameObject* copy = engine::Instantiate(link, link->Parent(), false);
    PlaceAfter(copy, link, dx);
    copy->SetActive(true);
  }
  engine::GameObject* carriage = engine::Instantiate(model, model->Parent(), false);
  PlaceAfter(carriage, model, dx);
  carriage->SetName(u"车厢" + engine::ToUtf16(std::to_string(index)));
  carriage->SetActive(true);
  if (!bearPrefabs.empty())
    if (auto* image = carriage->GetComponent<engine::Image>()) {
      const int pick = engine::Random::Range(0, static_cast<int>(bearPrefabs.size()));
      image->SetSprite(bearPrefabs[static_cast<size_t>(pick)]);
    }
  carriages.emplace_back(carriage);
}

engine::Task DrivingTrainBase::GameLoop() {
  HZuvo& facade = HZuvo::Me();
  ResetTrainAndButtons();
  _isRunning = true;
  RunOrStopWheelAnim(true);
  // The value returned by the whistle call serves as the delay before the running sound, so the
  // two follow each other.
  const float whistle = facade.PlayAudioBySO(13, kWhistle, gameObject(), 1);
  engine::Ref<DrivingTrainBase> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (DrivingTrainBase* me = self.Get()) HZuvo::Me().PlayAudioBySO(13, kRunning, me->gameObject(), 0.5f);
      },
      whistle);
  co_await MoveTrain(offScreenRightPosition, screenCenterPosition);

  // With no words at all the body is skipped: the train rolls in and drives straight off.
  while (HasQuestion()) {
    // Taps are refused while this is set, so it drops before the question appears and rises again
    // before the pull.
    _isRunning = false;
    RunOrStopWheelAnim(false);
    SetButtons(CurrentWord());
    // Named before the co_await: g++ 12 destroys a closure temporary there twice.
    auto answeredOrGone = [self] {
      DrivingTrainBase* me = self.Get();
      return !me || me->_isRight;
    };
    co_await engine::Until(answeredOrGone);
    // The daily twin may append a carriage here. That has to happen before RunOrStopWheelAnim,
    // which plays only the tweens of carriages already in the list.
    BeforePull();
    facade.PlayAudioBySO(13, kChug, gameObject(), 1);
    _isRunning = true;
    RunOrStopWheelAnim(true);
    // Taken before the pull, because AfterPull moves the index on. The character is read from the
    // carriage's name, set by SetButtons, as the daily twin has already erased the answered one
    // from wordsToReview.
    engine::GameObject* answered = CurrentCarriage();
    engine::Ref<engine::GameObject> answeredRef(answered);
    const std::u16string word = answered ? answered->Name() : u"";
    if (engine::GameObject* t = train.Get()) {
      engine::Tween pull = engine::TweenLocalMoveX(t, t->LocalPosition().x - deltaEachDistance,
                                                   deltaEachDistance / kPullSpeed)
                               .SetEase(engine::Ease::InOutQuad)
                               .SetLink(t);
      co_await pull.WaitForCompletion();
    }
    if (engine::GameObject* c = answeredRef.Get()) {
      ShowChild(c, kBox, false);
      if (engine::Text* text = TextOf(NotePart(c, 2))) text->SetText(word);
    }
    // Left set, this flag would let the next wait pass at once and a question would go by
    // unanswered.
    _isRight = false;
    AfterPull();
  }

  BeforeDriveOff();
  // Nothing is asked any more: the buttons leave as pictures, not as controls left below the
  // screen.
  for (const auto& ref : answerButtons)
    if (engine::GameObject* b = ref.Get())
      if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(false);
  facade.PlayAudioBySO(13, kDriveOffSound, gameObject(), 1);
  _isRunning = true;
  RunOrStopWheelAnim(true);
  Log(u"开走");
  if (engine::GameObject* t = train.Get())
    engine::TweenLocalMoveX(t, t->LocalPosition().x - kDriveOff, kDriveOffSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(t);
  // The buttons' drop decides the end: GameOver comes after its 1 s, while the 2 s drive-off is
  // still under way.
  engine::GameObject* buttons = ButtonsParent();
  if (!buttons) {
    co_await engine::Seconds(kButtonsDropSeconds);
    GameOver();
    co_return;
  }
  engine::TweenLocalMoveY(buttons, buttons->LocalPosition().y - kButtonsDrop, kButtonsDropSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(buttons)
      .OnComplete([self] {
        if (DrivingTrainBase* me = self.Get()) me->GameOver();
      });
}

engine::Task DrivingTrainBase::MoveTrain(float from, float to) {
  engine::GameObject* t = train.Get();
  if (!t) co_return;
  // Rolling in from 1991 to 233 is 1758 units: 1758 / 300 + 1.5 = 7.36 s. The fixed 1.5 s keeps
  // even a very short move from being abrupt.
  const float seconds = std::fabs(from - to) / trainMoveSpeed + 1.5f;
  const engine::Vec3 p = t->LocalPosition();
  t->SetLocalPosition({from, p.y, p.z});
  engine::Tween move =
      engine::TweenLocalMoveX(t, to, seconds).SetEase(engine::Ease::InOutQuad).SetLink(t);
  co_await move.WaitForCompletion();
}

// ---- one question -------------------------------------------------------------------------------

void DrivingTrainBase::SetButtons(const std::u16string& c) {
  HZuvo& facade = HZuvo::Me();
  // Opens the buttons to taps again after the previous right answer.
  _answered = false;
  facade.PlaySingleWordAudio(c);
  const std::u16string options = facade.GenerateAllOptionsAndShuffle(c, kOptions);
  engine::GameObject* carriage = CurrentCarriage();
  if (carriage) {
    if (engine::Text* pinyin = TextOf(NotePart(carriage, 0)))
      pinyin->SetText(facade.GetPinYinByWord(c));
    ShowChild(carriage, kBox, true);
    // GameLoop reads this name back after the answer to write the character on the carriage.
    carriage->SetName(c);
  }
  std::u16string shown;
  for (size_t i = 0; i < answerButtons.size(); ++i) {
    engine::GameObject* b = answerButtons[i].Get();
    // With fewer options than buttons, the remaining buttons keep the blank state
    // ResetButtonsPosition left them in.
    if (!b || i >= options.size()) continue;
    const std::u16string option(1, options[i]);
    if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(true);
    if (engine::Text* t = TextOf(b)) t->SetText(option);
    // RightOrWrong judges a tap by this name, not by the text shown.
    b->SetName(option);
    ShowChild(b, kMark, false);
    shown += (shown.empty() ? u"" : u",") + option;
  }
  Log(u"题目[" + c + u"] 选项[" + shown + u"]");
}

void DrivingTrainBase::OnAnswerButtonClicked(engine::GameObject* button) {
  if (!button || _over) return;
  if (_isRunning) {
    Log(std::u16string(MovingLine()));
    return;
  }
  // A right answer ends the question: until the next one is set, taps count for nothing.
  if (_answered) {
    Log(u"已答对，等下一题，不响应点击[" + button->Name() + u"]");
    return;
  }
  // A wrong button was disabled by its first tap, so tapping it again is not judged a second time.
  if (auto* b = button->GetComponent<engine::Button>(); b && !b->interactable) return;
  RightOrWrong(button);
}

void DrivingTrainBase::RightOrWrong(engine::GameObject* button) {
  HZuvo& facade = HZuvo::Me();
  const std::u16string c = CurrentWord();
  const bool right = button->Name() == c;
  if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(false);
  Log(u"点击[" + button->Name() + u"] 答案[" + c + (right ? u"] 对" : u"] 错"));
  if (!right) {
    facade.PlayAudioBySO(13, kBuzz, gameObject(), 0.8f);
    ShowChild(button, kMark, true);
    OnWrong(c);
    return;
  }
  _answered = true;
  facade.PlayRight();
  engine::GameObject* carriage = CurrentCarriage();
  engine::GameObject* slot = NotePart(carriage, 2);
  // Without a slot the target is the button's own place. The tween still completes, and GameLoop
  // depends on that completion to go on.
  const engine::Vec3 to = slot ? slot->Position() : button->Position();
  engine::Ref<DrivingTrainBase> self(this);
  engine::Ref<engine::GameObject> slotRef(slot);
  engine::TweenMove(button, to, buttonFlyDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetLink(button)
      .OnComplete([self, slotRef, c] {
        DrivingTrainBase* me = self.Get();
        if (!me) return;
        // The slot gets its text before ResetButtonsPosition blanks the button and sends it home,
        // so the character appears to stay in the carriage. The captured c stays valid even though
        // OnRightArrived may change the current word.
        if (engine::Text* t = TextOf(slotRef.Get())) t->SetText(c);
        me->_isRight = true;
        me->ResetButtonsPosition();
        me->OnRightArrived(c);
      });
}

// ---- buttons and wheels -------------------------------------------------------------------------

void DrivingTrainBase::ResetButtonsPosition() {
  for (size_t i = 0; i < answerButtons.size(); ++i) {
    engine::GameObject* b = answerButtons[i].Get();
    if (!b) continue;
    b->SetName(u"");
    if (engine::Text* t = TextOf(b)) t->SetText(u"");
    if (i < _buttonsPositions.size()) b->SetLocalPosition(_buttonsPositions[i]);
    ShowChild(b, kMark, false);
  }
}

void DrivingTrainBase::ResetTrainAndButtons() {
  // The train itself is not moved here; MoveTrain places it.
  ResetButtonsPosition();
  for (const auto& ref : answerButtons)
    if (engine::GameObject* b = ref.Get())
      if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(true);
}

void DrivingTrainBase::RunOrStopWheelAnim(bool run) {
  // Null objects are skipped, so a carriage destroyed meanwhile or an absent engine does not stop
  // the others.
  auto each = [run](engine::GameObject* g) {
    if (!g) return;
    for (engine::TweenAnimation* a : g->GetComponentsInChildren<engine::TweenAnimation>(true))
      run ? a->Play() : a->Pause();
  };
  for (const auto& c : carriages) each(c.Get());
  engine::GameObject* head = Child(train.Get(), kEngine);
  each(head);
  if (auto* animator = head ? head->GetComponent<engine::Animator>() : nullptr)
    animator->SetBool("isIdle", !run);
}

void DrivingTrainBase::GameOver() {
  if (_over) return;
  // Set before the rest, so a second call, from the drop's completion or through the registered
  // method name, returns at once.
  _over = true;
  Log(u"结束");
  // Read before Destroy, so the report needs nothing more from this object.
  const EnumGeneral value = FinishValue();
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(value);
}

}  // namespace zuvo
