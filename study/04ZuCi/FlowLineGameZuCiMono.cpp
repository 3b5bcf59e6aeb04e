/*
 * Runs one round of word building: the current character is cut out of its words as slots, and the
 * child sends option characters to the sunflower to be judged. Awake sets up bricks, options and
 * marquee; a press shrinks the option and starts RightOrWrong, which fills the front slot of
 * allBricks or has a wrong character swapped, and RecoverAnim then restores the idle state.
 * Filling the last slot sets _gameOver and starts the closing through the controller. Object names
 * carry state: an option, its holder and the holder's parent are named after the character dealt
 * to them.
 */
#include "study/04ZuCi/FlowLineGameZuCiMono.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/MyFlags.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutElement.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/MarqueeEffectOneTime.h"
#include "services/MyButton.h"
#include "study/04ZuCi/FlowLineGameZuCi.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// Multiplied in when a slot shows its pinyin and divided out when the character replaces it. Both
// results are truncated: a font size of 40 goes to 30 and back to 40, while 42 goes to 31 and
// comes back as 41.
constexpr float kSlotLabelScale = 0.75f;
constexpr float kBobHeight = 15;
// Scale of the fully open mask; CloseMask also jumps to it when it cuts an opening short.
constexpr float kMaskOpen = 150;

// Runs its call when it goes: the end of a task, also when the task is stopped.
struct OnExit {
  std::function<void()> call;
  ~OnExit() {
    if (call) call();
  }
};

// Ties an option's endless bob to its index, so that a press can pause it and RecoverAnim can
// resume or replace it without anyone holding the tween.
std::string ShakeId(int i) {
  return "shake" + std::to_string(i);
}
// Index -1 gives "clickScale_-1", one id shared by touches that belong to no option.
std::string ClickScaleId(int i) {
  return "clickScale_" + std::to_string(i);
}

void Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineGameZuCiMono] " + line);
}
// For data or template parts that turn out to be missing: unlike Log, it also adds the line to the
// facade's list.
void OpLog(const std::u16string& line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Warning(u"[FlowLineGameZuCiMono] " + line);
}

engine::Text* FirstText(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}
MyButton* ButtonOf(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<MyButton>(true) : nullptr;
}
// Every occurrence of `word` in `text` coloured.
std::u16string Colour(std::u16string text, std::u16string_view word) {
  // An empty word matches at any position, so the loop below would never reach npos.
  if (word.empty()) return text;
  const std::u16string coloured = HZuvoExtension::Zuvo_AddColor(std::u16string(word), u"red");
  for (size_t p = text.find(word); p != std::u16string::npos;
       p = text.find(word, p + coloured.size())) {
    // The next search starts after the inserted text; from p it would find the word again inside
    // its own colouring.
    text.replace(p, word.size(), coloured);
  }
  return text;
}

}  // namespace

void FlowLineGameZuCiMono::Describe(engine::FieldList<FlowLineGameZuCiMono>& f) {
  using F = FlowLineGameZuCiMono;
  // The strings are keys of their own: a member can be renamed freely, but a changed string no
  // longer matches data that uses the old one.
  f.Field("titleGroup", &F::titleGroup)
      .Field("optionGroup", &F::optionGroup)
      .Field("pinyinFont", &F::pinyinFont)
      .Field("wordFont", &F::wordFont)
      .Field("sunflower", &F::sunflower)
      .Field("frame", &F::frame)
      .Field("particles", &F::particles)
      .Field("sentenceMask", &F::sentenceMask)
      .Field("circleMask", &F::circleMask)
      .Field("allOptions", &F::allOptions);
}

void FlowLineGameZuCiMono::Register() {
  using F = FlowLineGameZuCiMono;
  engine::ComponentType::Register<F>("FlowLineGameZuCiMono");
  // The one method here bound with an argument, the pressed object; the others are called without
  // any.
  engine::Methods::Register<F, engine::GameObject*>("OnKeyDown", &F::OnKeyDown);
  engine::Methods::Register<F>("OnKeyUp", &F::OnKeyUp);
  engine::Methods::Register<F>("OnClickBrick", &F::OnClickBrick);
  engine::Methods::Register<F>("ContinueSmartTip", &F::ContinueSmartTip);
  engine::Methods::Register<F>("DeleteMask", &F::DeleteMask);
}

FlowLineGameZuCiMono::Flight FlowLineGameZuCiMono::FlightFor(float d) {
  if (d <= 650) return {0.4f, 0.2f};
  if (d < 1250) return {0.6f, 0.24f};
  return {0.8f, 0.28f};
}

void FlowLineGameZuCiMono::Awake() {
  // Must come before InitGame, because OnCall reaches this component through the controller's
  // myMono and returns at once without it.
  FlowLineGameZuCi::Instance().Register(this);
  FlowLineGameZuCi::Instance().OnCall(EnumZuCi::InitGame);
  // The mask opens over the whole link canvas, outside the template's own layout.
  engine::GameObject* mask = circleMask.Get();
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  engine::GameObject* canvas = scene ? scene->studyCanvas.Get() : nullptr;
  if (mask && canvas && mask->IsChildOf(gameObject())) mask->SetParent(canvas, true);
}

void FlowLineGameZuCiMono::OnDisable() {
  // The closing moves the particles out to the scene root, where disabling this object no longer
  // hides them. Until that move they are below this object and are left alone.
  if (engine::GameObject* p = particles.Get(); p && !p->IsChildOf(gameObject())) engine::Destroy(p);
}

void FlowLineGameZuCiMono::OnDestroy() {
  if (engine::GameObject* p = particles.Get(); p && !p->IsChildOf(gameObject())) engine::Destroy(p);
  // Moved out of the template: it goes with the game, not left behind under the canvas.
  if (engine::GameObject* m = circleMask.Get(); m && !m->IsChildOf(gameObject()))
    engine::Destroy(m);
}

// ---- set-up ---------------------------------------------------------------------------------

void FlowLineGameZuCiMono::Init() {
  const std::u16string current = HPrefs::Me().CurrentWord();
  if (engine::Animator* a = sunflower.Get()) {
    engine::GameObject* flower = a->gameObject();
    // Placed from its rectangle first: a move before that would be taken as its place.
    if (auto* rt = flower->GetComponent<engine::RectTransform>()) rt->AnchoredPosition();
    // Only the height is taken from the player; x and z stay where the template put them.
    if (Player* player = Player::Current()) {
      const engine::Vec3 at = flower->Position();
      flower->SetPosition({at.x, player->gameObject()->Position().y, at.z});
    } else {
      Log(u"路面上没有角色，向日葵留在原处");
    }
    // RightOrWrong compares an option's name with this one, so the flower must keep the name for
    // the whole round.
    flower->SetName(current);
  }
  // Bricks come first: allBricks decides whether there is a round at all, and this call also fills
  // _zuCi, which the sentences below are looked up by.
  CreateBricks();
  if (allBricks.empty()) {
    // Nothing to fill: the link would wait for ever.
    OpLog(u"组词无词语[" + current + u"]");
    // Keeps the controller from going on to the hint, and makes OnKey ignore presses until the end
    // is reported.
    _gameOver = true;
    engine::Ref<FlowLineGameZuCiMono> self(this);
    HZuvoExtension::MyInvoke(
        this,
        [self] {
          // By the time this runs another component may have registered; the end would then hit a
          // round that is still being played.
          if (self && FlowLineGameZuCi::Instance().myMono == self.Get())
            FlowLineGameZuCi::Instance().OnCall(EnumZuCi::EndOfGame);
        },
        0);
    return;
  }
  MixOptions(current);
  // When this says no, _sentence stays empty, and RightOrWrong hides the marquee's frame after the
  // first filled slot.
  if (FlowLineGeneral::Instance().WillPlayOrNot(EnumGeneral::GamePinYin)) {
    _sentence = GetSentences();
    std::u16string joined;
    for (const auto& s : _sentence) joined += s;
    MarqueeEffectOneTime* marquee = sentenceMask.Get();
    if (!joined.empty() && marquee) {
      if (engine::GameObject* frameObject = marquee->gameObject()->Parent())
        frameObject->SetActive(true);
      // GetSentences returns one or two entries, never none, so index 0 is valid.
      marquee->CalculateWidth(Colour(_sentence[0], _zuCi.empty() ? u"" : _zuCi[0]), true);
    }
  }
  for (int i = 0; i < kOptions; ++i) Bob(i);
}

void FlowLineGameZuCiMono::CreateBricks() {
  const std::u16string current = HPrefs::Me().CurrentWord();
  std::u16string text = HZuvo::Me().GetCurrentZuCi();
  // The list may carry the character as a label. For 花, the text 花：花朵，红花 becomes 花朵，红花, which
  // gives the words 花朵 and 红花 and five bricks: slot, 朵, gap, 红, slot.
  const std::u16string head = current + u"：";
  if (!current.empty())
    for (size_t p = text.find(head); p != std::u16string::npos; p = text.find(head, p))
      text.erase(p, head.size());
  _zuCi = HZuvoExtension::Zuvo_SplitByString(text, u"，", true);
  // Emptied before the early return, so that a missing brick model reads as "no slots" and Init
  // ends the game.
  allBricks.clear();
  engine::GameObject* group = titleGroup.Get();
  if (!group || group->ChildCount() == 0) {
    OpLog(u"组词无砖块模板");
    return;
  }
  engine::GameObject* model = group->Child(0);
  const std::u16string pinyin = HZuvo::Me().GetCurrentPinYin();
  // The text is walked by UTF-16 unit, so the current character has to be a single unit to be
  // recognised as a slot.
  for (char16_t ch : text) {
    const std::u16string name(1, ch);
    engine::GameObject* brick = engine::Instantiate(model, group, false);
    brick->SetActive(true);
    brick->SetName(name);
    engine::Text* label = FirstText(brick);
    auto* image = brick->GetComponent<engine::Image>();
    if (label) label->SetText(name);
    // The comma stays in the row as an unseen gap between words. Its disabled image is also what
    // makes the closing skip it.
    if (ch == u'，') {
      if (label) label->SetText(u"");
      if (image) image->SetEnabled(false);
      if (auto* b = brick->GetComponent<MyButton>()) b->SetInteractable(false);
    } else if (name == current) {
      // A slot shows the pinyin as the clue, while the brick's name keeps the character that is
      // written in once the slot is filled.
      if (label) {
        label->font = pinyinFont;
        label->SetText(pinyin);
        const float size = std::trunc(label->fontSize * kSlotLabelScale);
        label->fontSize = size;
        // With the reduced size as the ceiling, a long pinyin can still shrink further to fit the
        // slot.
        label->resizeTextForBestFit = true;
        label->resizeTextMaxSize = size;
      }
      if (image && frame) {
        image->SetSprite(frame);
        image->SetNativeSize();
      }
      // Queued in reading order; RightOrWrong takes slots from the front.
      allBricks.emplace_back(brick);
    }
  }
  // Removed only after the loop, since each brick is cloned from it.
  model->SetActive(false);
  engine::Destroy(model);
}

// Deals one character to each option. The names matter as much as the text: the judgement reads
// the option's name, and EnsureOptionsAvailable reads the holders' names.
void FlowLineGameZuCiMono::MixOptions(std::u16string_view word) {
  const std::u16string chars = HZuvo::Me().GenerateAllOptionsAndShuffle(word, kOptions);
  for (int i = 0; i < static_cast<int>(allOptions.size()); ++i) {
    const std::u16string n = engine::ToUtf16(std::to_string(i));
    // Too few characters leave the remaining options as they were: with three characters, index 3
    // and above are logged and keep their old text and names.
    if (i >= static_cast<int>(chars.size())) {
      OpLog(u"组词发字跳过[" + n + u"]");
      continue;
    }
    engine::GameObject* holder = allOptions[i].Get();
    if (!holder) continue;
    const std::u16string c(1, chars[i]);
    if (engine::Text* t = FirstText(holder))
      t->SetText(c);
    else
      OpLog(u"组词选项无文本[" + n + u"]");
    if (engine::GameObject* p = holder->Parent()) p->SetName(c);
    holder->SetName(c);
    // While an option is parented to a slot its holder can be empty, hence the count.
    if (holder->ChildCount() > 0) holder->Child(0)->SetName(c);
  }
}

std::vector<std::u16string> FlowLineGameZuCiMono::GetSentences() const {
  std::vector<std::u16string> out;
  HZuvo& facade = HZuvo::Me();
  // Only the first two words get a sentence. With two, FillFull works on the pair together, so
  // both entries are replaced by its results.
  out.push_back(_zuCi.empty() ? u"" : facade.GetSentenceByZuCi(_zuCi[0]));
  if (_zuCi.size() > 1) {
    auto [a, b] = MarqueeEffectOneTime::FillFull(out[0], facade.GetSentenceByZuCi(_zuCi[1]));
    out = {std::move(a), std::move(b)};
  }
  return out;
}

void FlowLineGameZuCiMono::Bob(int i) {
  if (i < 0 || i >= static_cast<int>(allOptions.size())) return;
  engine::GameObject* holder = allOptions[i].Get();
  if (!holder || holder->ChildCount() == 0) return;
  engine::GameObject* moving = holder->Child(0);
  // The move is relative, so each option swings from its own height. The duration grows with the
  // index, 1 s one way for index 0 and 1.2 s for index 1, which keeps the options from moving in
  // step.
  engine::TweenLocalMoveY(moving, kBobHeight, 1 + 0.2f * i)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad)
      .SetId(ShakeId(i))
      .SetLink(moving);
}

// ---- the hint ---------------------------------------------------------------------------------

void FlowLineGameZuCiMono::CreateSmartTip() {
  FlowLineGameZuCi& controller = FlowLineGameZuCi::Instance();
  // At most one hint timer exists, so PauseSmartTipMakingIt and the controller's own step may both
  // call this.
  if (_gameOver || controller.smartTip.Get()) return;
  engine::Ref<FlowLineGameZuCiMono> self(this);
  auto spin = [self] {
    FlowLineGameZuCiMono* me = self.Get();
    if (!me) return;
    for (const auto& holder : me->allOptions) {
      engine::GameObject* h = holder.Get();
      // The spinner can sit directly under the holder or under the moving option, so both places
      // are tried.
      engine::GameObject* spinner = h ? h->Find(u"动画") : nullptr;
      if (!spinner && h && h->ChildCount() > 0) spinner = h->Child(0)->Find(u"动画");
      if (!spinner) continue;
      engine::TweenLocalRotate(spinner, {0, 0, -180}, 1, engine::RotateMode::Beyond360)
          .SetRelative()
          .SetLink(spinner);
    }
  };
  controller.smartTip = HZuvo::Me().CreateAndBeginTimer(
      spin, gameObject(), HZuvo::Me().GetAudioBySO(11, 6), 0, 15, 199);
}

void FlowLineGameZuCiMono::DestroySmartTip() {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    scene->HidePrintLink(false);
  FlowLineGameZuCi::Instance().DestroySmartTip();
}

void FlowLineGameZuCiMono::ContinueSmartTip() {
  FlowLineGameZuCi::Instance().ContinueSmartTip();
}

void FlowLineGameZuCiMono::DeleteMask() {
  if (engine::Animator* a = sunflower.Get())
    if (auto* canvas = a->gameObject()->GetComponent<engine::Canvas>())
      canvas->sortingLayerName = "场景动画";
  // OpenMask and CloseMask find no mask after this and return at once, so a judgement still runs
  // without it.
  if (engine::GameObject* m = circleMask.Get()) engine::Destroy(m);
}

// ---- a press ----------------------------------------------------------------------------------

int FlowLineGameZuCiMono::IndexOfOption(const engine::GameObject* movingPart) const {
  // The match goes by the holder, the moving part's parent. An option that is parented to a slot
  // therefore gives -1 until it is put back.
  if (!movingPart) return -1;
  const engine::GameObject* holder = movingPart->Parent();
  for (int i = 0; i < static_cast<int>(allOptions.size()); ++i)
    if (holder && allOptions[i].Get() == holder) return i;
  return -1;
}

void FlowLineGameZuCiMono::OnKeyDown(engine::GameObject* pressed) {
  OnKey(pressed);
}

void FlowLineGameZuCiMono::OnKey(engine::GameObject* touched) {
  if (_gameOver || !touched) return;
  engine::GameObject* button = touched;
  // The touch can land on a part inside the button. The button above it is used if there is one,
  // otherwise the touched object itself.
  if (!touched->GetComponent<MyButton>())
    if (auto* b = touched->GetComponentInParent<MyButton>(true)) button = b->gameObject();
  engine::GameObject* moving = button->Parent();
  const int i = IndexOfOption(moving);
  // One judgement per option: a second tap during the shrink or the flight is not a new answer.
  if (IsJudging(i)) return;
  // Stays set through shrink, flight and return; RightOrWrong clears it when it ends, whichever
  // branch it took.
  if (i >= 0) judging_[i] = true;
  engine::GameObject* question = button->ChildCount() > 0 ? button->Child(0) : nullptr;

  HZuvo::Me().PlayAudioBySO(13, 17, gameObject(), 0.5f);
  // The hint stays suspended until RecoverAnim continues it, or until the closing destroys it.
  FlowLineGameZuCi::Instance().PauseSmartTipMakingIt();

  engine::TweenManager& tweens = engine::TweenManager::Current();
  // The flight moves the same object as the bob, and two running tweens would pull against each
  // other. Pausing keeps the bob for RecoverAnim to resume.
  tweens.Pause(ShakeId(i));
  engine::GameObject* target = touched->Parent() ? touched->Parent() : button;
  // From a scale of zero the tween to 0.2 would grow the option instead of shrinking it.
  if (target->LocalScale() == engine::Vec3{0, 0, 0}) target->SetLocalScale(engine::Vec3::One());
  auto* element = target->GetComponent<engine::LayoutElement>();
  // Remembered so that OnComplete can undo exactly what is done here: remove a component made for
  // this press, or give an existing one its old flag back.
  const bool added = !element;
  if (added) element = target->AddComponent<engine::LayoutElement>();
  const bool oldIgnore = element->ignoreLayout;
  // Keeps a layout group from placing the object while the press animates it.
  element->ignoreLayout = true;
  tweens.Kill(ClickScaleId(i));

  // RecoverAnim shows it again through SetQuestionMark.
  if (question) question->SetActive(false);
  // The callbacks run later, when any of these objects may be gone, so they hold Refs and test
  // them.
  engine::Ref<FlowLineGameZuCiMono> self(this);
  engine::Ref<engine::GameObject> judged(moving ? moving : button);
  engine::Ref<engine::GameObject> buttonRef(button);
  engine::Ref<engine::LayoutElement> elementRef(element);
  // The judgement starts at 0.15 s of the 0.2 s shrink, so the flight overlaps its end. At normal
  // speed the button goes off at 0.2 s, before RightOrWrong can switch it on again, as the flight
  // alone takes at least 0.4 s.
  engine::Sequence::Create()
      .Append(engine::TweenScale(target, 0.2f, 0.2f))
      .InsertCallback(0.15f,
                      [self, judged] {
                        if (self && judged)
                          HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
                              self.Get(), self->RightOrWrong(judged));
                      })
      .OnComplete([buttonRef, elementRef, added, oldIgnore] {
        if (buttonRef)
          if (auto* b = buttonRef->GetComponent<MyButton>()) b->SetInteractable(false);
        if (engine::LayoutElement* e = elementRef.Get()) {
          if (added)
            engine::Destroy(e);
          else
            e->ignoreLayout = oldIgnore;
        }
      })
      .SetClock(engine::TweenClock::Unscaled)
      .SetId(ClickScaleId(i))
      .SetLink(target);
}

// ---- the judgement ----------------------------------------------------------------------------

void FlowLineGameZuCiMono::OpenMask() {
  engine::GameObject* m = circleMask.Get();
  if (!m) return;
  engine::TweenManager& tweens = engine::TweenManager::Current();
  // A close still under way is stopped and its end state set by hand, so the opening starts from
  // zero.
  if (tweens.IsTweening(m)) {
    tweens.Pause(m);
    m->SetLocalScale({0, 0, 0});
  }
  // The target is what IsTweening(m) and Pause(m) find this tween by on the next call.
  engine::TweenScale(m, kMaskOpen, 0.6f).SetEase(engine::Ease::OutBack).SetTarget(m);
}

void FlowLineGameZuCiMono::CloseMask(float duration) {
  engine::GameObject* m = circleMask.Get();
  if (!m) return;
  engine::TweenManager& tweens = engine::TweenManager::Current();
  // The mirror of OpenMask: an opening cut short is first put at full size, so the shrink covers
  // the whole way.
  if (tweens.IsTweening(m)) {
    tweens.Pause(m);
    m->SetLocalScale({kMaskOpen, kMaskOpen, kMaskOpen});
  }
  engine::TweenScale(m, 0, duration).SetEase(engine::Ease::InBack).SetTarget(m);
}

// This only flips the state, so calls must pair up: RightOrWrong flips it when the option lands,
// RecoverAnim flips it back.
void FlowLineGameZuCiMono::ToggleSunflower() {
  if (engine::Animator* a = sunflower.Get())
    engine::TweenManager::Current().TogglePause(a->gameObject());
}

void FlowLineGameZuCiMono::SetQuestionMark(engine::GameObject* option, bool shown) {
  MyButton* b = ButtonOf(option);
  if (b && b->gameObject()->ChildCount() > 0) b->gameObject()->Child(0)->SetActive(shown);
}

// Judges one option from its flight to its return. The option is held by Ref and tested again
// after each wait, since it may be destroyed while the task is suspended. Judging flags are kept
// per option, so several of these tasks can run at once and share allBricks, the mask and
// _gameOver.
engine::Task FlowLineGameZuCiMono::RightOrWrong(engine::Ref<engine::GameObject> optionRef) {
  engine::Ref<FlowLineGameZuCiMono> self(this);
  // Taken now, while the option is still in its holder; the lookup would give -1 once a slot is
  // its parent.
  const int i = IndexOfOption(optionRef.Get());
  // Lives in the coroutine's frame, so each co_return below closes the mask and makes the option
  // pressable again without repeating it.
  OnExit atEnd{[self, i] {
    FlowLineGameZuCiMono* me = self.Get();
    if (!me) return;
    me->CloseMask(0.1f);
    if (i >= 0 && i < kOptions) me->judging_[i] = false;
  }};
  engine::GameObject* option = optionRef.Get();
  if (!option || !option->Parent()) {
    OpLog(u"组词判定入口失效");
    co_return;
  }
  // The option leaves its holder for the slot, and this is how it finds the way back.
  engine::Ref<engine::GameObject> holderRef(option->Parent());
  engine::GameObject* holder = option->Parent();
  engine::Animator* flowerAnimator = sunflower.Get();
  const engine::Vec3 flower =
      flowerAnimator ? flowerAnimator->gameObject()->Position() : option->Position();
  // The tween works on local positions, so the point above the sunflower is converted into the
  // holder's space; the 1.7 is added in world units before that.
  const engine::Vec3 goal = holder->InverseTransformPoint(flower + engine::Vec3{0, 1.7f, 0});
  const engine::Vec3 from = option->LocalPosition();
  // Measured in the holder's units and on x and y only: 300 across and 400 up make 500, so 0.4 s
  // out and 0.2 s back.
  const Flight flight = FlightFor(std::hypot(goal.x - from.x, goal.y - from.y));
  const float tBack = flight.tBack;
  engine::Tween jump = engine::TweenLocalJump(option, goal, 100, 1, flight.time)
                           .SetEase(engine::Ease::OutQuad)
                           .SetLink(option);
  co_await jump.WaitForCompletion();
  // Another option may have filled the last slot during the flight.
  if (!optionRef || _gameOver) co_return;
  option = optionRef.Get();

  ToggleSunflower();
  OpenMask();
  // The sunflower carries the current character's name.
  engine::Animator* flowerNow = sunflower.Get();
  const std::u16string current =
      flowerNow ? flowerNow->gameObject()->Name() : HPrefs::Me().CurrentWord();
  if (option->Name() == current) {
    if (engine::Animator* a = sunflower.Get())
      if (a->gameObject()->ChildCount() > 0)
        if (auto* burst = a->gameObject()->Child(0)->GetComponent<engine::ParticleSystem>())
          burst->Play();
    co_await engine::Seconds(1);
    CloseMask(0.1f);
    if (_gameOver || !optionRef) co_return;
    HZuvo::Me().PlayAudioBySO(0, 22, gameObject(), 1);
    // A slot leaves the queue before the option has reached it, so the queue can be empty while
    // _gameOver is still false. A right option landing in that gap has nothing to fill and is
    // hidden.
    if (allBricks.empty()) {
      optionRef->SetActive(false);
      co_return;
    }
    engine::Ref<engine::GameObject> slotRef = allBricks.front();
    // Taken off before the next wait, so that no other judgement can claim the same slot.
    allBricks.erase(allBricks.begin());
    engine::GameObject* slot = slotRef.Get();
    if (!slot) co_return;
    // With the slot as parent and the world place kept, moving to local zero carries the option
    // onto the slot.
    optionRef->SetParent(slot, true);
    engine::Tween toSlot =
        engine::TweenLocalMove(optionRef.Get(), {0, 0, 0}, tBack + 0.1f).SetLink(optionRef);
    co_await toSlot.WaitForCompletion();
    if (!slotRef || !optionRef) co_return;
    Log(u"填入空格[" + slotRef->Name() + u"]，还剩" +
        engine::ToUtf16(std::to_string(allBricks.size())) + u"个");
    // Undoes what CreateBricks did to the slot: the name replaces the pinyin, and best fit, size
    // and font go back to those of a word.
    if (engine::Text* label = FirstText(slotRef.Get())) {
      label->SetText(slotRef->Name());
      label->resizeTextForBestFit = false;
      label->fontSize = std::trunc(label->fontSize / kSlotLabelScale);
      label->font = wordFont;
    }
    if (auto* image = slotRef->GetComponent<engine::Image>()) {
      engine::Ref<engine::Image> img(image);
      engine::TweenFloat([img] { return img ? img->color.a : 1.f; },
                         [img](float a) {
                           if (img) img->color.a = a;
                         },
                         1, 0.2f)
          .SetLink(slotRef);
    }
    if (allBricks.empty()) {
      if (Player* player = Player::Current()) player->OnHappy();
      // Set before the closing starts: it blocks new presses and makes other judgements stop at
      // their next check.
      _gameOver = true;
      optionRef->SetActive(false);
      FlowLineGameZuCi::Instance().OnCall(EnumZuCi::OnFinishQuestions);
      co_return;
    }
    // From here IndexOfOption finds the option again, which RecoverAnim below relies on to restart
    // the right bob.
    if (holderRef) optionRef->SetParent(holderRef.Get(), true);
    engine::TweenLocalMove(optionRef.Get(), {0, 0, 0}, tBack)
        .SetEase(engine::Ease::InQuad)
        .SetLink(optionRef);
    engine::TweenScale(optionRef.Get(), 1, tBack).SetEase(engine::Ease::InBack).SetLink(optionRef);
    if (MyButton* b = ButtonOf(optionRef.Get())) b->SetInteractable(true);
    // Slightly longer than the return tweens, so the option is at rest before its character
    // changes.
    co_await engine::Seconds(tBack + 0.02f);
    if (_gameOver || !optionRef) co_return;
    MixOptions(HPrefs::Me().CurrentWord());
    // Dropping the front word makes _zuCi[0] the next one to colour. With two words the second
    // sentence now appears with the second word in red; with one word the list is empty and the
    // frame is hidden.
    if (!_zuCi.empty()) _zuCi.erase(_zuCi.begin());
    MarqueeEffectOneTime* marquee = sentenceMask.Get();
    if (_sentence.size() < 2 || _zuCi.empty()) {
      if (marquee && marquee->gameObject()->Parent())
        marquee->gameObject()->Parent()->SetActive(false);
    } else if (marquee) {
      marquee->CalculateWidth(Colour(_sentence[1], _zuCi[0]), false);
    }
    RecoverAnim(optionRef.Get());
    co_return;
  }

  // Wrong: back to its place, another character.
  Log(u"选错[" + option->Name() + u"]");
  if (Player* player = Player::Current()) player->OnSad();
  HZuvo::Me().SetFlagIntoDict(MyFlags::ShowTwoStars, true);
  HZuvo::Me().PlayAudioBySO(0, 23, gameObject(), 1);
  engine::TweenLocalMove(option, {0, 0, 0}, tBack).SetEase(engine::Ease::InQuad).SetLink(option);
  engine::TweenScale(option, 1, tBack).SetEase(engine::Ease::InQuad).SetLink(option);
  co_await engine::Seconds(tBack + 0.02f);
  CloseMask(0.1f);
  if (_gameOver || !optionRef) co_return;
  option = optionRef.Get();
  // The holder's name is the record of what was dealt, so the label is brought back in line with
  // it.
  if (holderRef)
    if (engine::Text* t = FirstText(option)) t->SetText(holderRef->Name());
  if (MyButton* b = ButtonOf(option)) b->SetInteractable(true);
  RecoverAnim(option);
  // Comes last, because it may replace the character just restored.
  EnsureOptionsAvailable(option);
}

void FlowLineGameZuCiMono::RecoverAnim(engine::GameObject* option) {
  FlowLineGameZuCi::Instance().ContinueSmartTip();
  engine::TweenManager& tweens = engine::TweenManager::Current();
  const int i = IndexOfOption(option);
  if (i < 0) {
    OpLog(u"组词选项不在列表内");
  } else {
    tweens.Play(ShakeId(i));
    // Covers the case where no paused bob is left under this id to resume.
    if (!tweens.IsTweening(ShakeId(i))) Bob(i);
  }
  // If no option is bobbing, all of them start afresh. The old tweens are killed first, so that
  // two never share an id.
  bool anyShaking = false;
  for (int k = 0; k < kOptions; ++k) anyShaking = anyShaking || tweens.IsTweening(ShakeId(k), true);
  if (!anyShaking)
    for (int k = 0; k < kOptions; ++k) {
      tweens.Kill(ShakeId(k));
      Bob(k);
    }
  ToggleSunflower();
  SetQuestionMark(option, true);
}

// Follows a wrong answer: gives the pressed option another character, then checks that the right
// one is still on offer.
void FlowLineGameZuCiMono::EnsureOptionsAvailable(engine::GameObject* option) {
  const std::u16string current = HPrefs::Me().CurrentWord();
  std::u16string shown;
  for (const auto& h : allOptions)
    if (engine::GameObject* g = h.Get()) shown += g->Name();
  engine::GameObject* holder = option ? option->Parent() : nullptr;
  engine::GameObject* outer = holder ? holder->Parent() : nullptr;
  engine::Text* text = FirstText(option);
  bool inList = false;
  for (const auto& h : allOptions) inList = inList || (holder && h.Get() == holder);
  // The character a re-deal just gave this option stays: it is the one right answer.
  const bool isCurrent = option && option->Name() == current;
  // With 花 right and 花草木 shown, a wrong press on 草 changes only 草, since 花 is on another option.
  // If 花 is not shown at all, the swap is skipped and the check at the end deals again.
  if (shown.find(current) != std::u16string::npos && !isCurrent) {
    if (!inList || !outer || !text) {
      OpLog(u"组词换混淆字层级失效");
    } else {
      const std::u16string other = HZuvo::Me().GetConfusionOptionOnWrong(current, shown);
      if (!other.empty()) {
        // Text and all three names change together, as in MixOptions; a stale name would be judged
        // as the old character.
        text->SetText(other);
        holder->SetName(other);
        outer->SetName(other);
        option->SetName(other);
      }
    }
  }
  // Collected again, because the swap may just have changed a name.
  shown.clear();
  for (const auto& h : allOptions)
    if (engine::GameObject* g = h.Get()) shown += g->Name();
  // Without the right character among the options, the remaining slots could not be filled.
  if (shown.find(current) == std::u16string::npos) {
    IDebug::Debug::LogError(u"需要兜底了");
    MixOptions(current);
  }
}

// ---- the closing ------------------------------------------------------------------------------

engine::Task FlowLineGameZuCiMono::OnFinishQuestions() {
  if (engine::Animator* a = sunflower.Get()) a->gameObject()->SetActive(false);
  if (engine::GameObject* g = titleGroup.Get())
    engine::TweenLocalMoveY(g, 0, 0.6f).SetEase(engine::Ease::InOutQuad).SetLink(g);
  if (engine::GameObject* g = optionGroup.Get()) {
    // The group may be destroyed during its one-second slide, so the callback tests a Ref.
    engine::Ref<engine::GameObject> held(g);
    engine::TweenLocalMoveX(g, g->LocalPosition().x + 1500, 1).SetLink(g).OnComplete([held] {
      if (held) held->SetActive(false);
    });
  }
  co_await engine::NextFrame();

  const std::u16string current = HPrefs::Me().CurrentWord();
  // Held until the closing ends: its length paces the sparkle, and its end lets the link finish.
  std::shared_ptr<ZuvoAudioPlayer> sound =
      HZuvo::Me().PlayLouderAudioByType(current, MyAudioType::ZuCi, UserType::CurrentWord);
  engine::Ref<engine::GameObject> sparkle = particles;
  if (engine::GameObject* p = sparkle.Get()) {
    // Out of the link canvas, where it stood at its world place and size.
    p->SetParent(nullptr, true);
    p->SetActive(true);
  }
  engine::GameObject* group = titleGroup.Get();
  const size_t count = group ? group->ChildCount() : 0;
  const float length = sound ? sound->clipLength() : 0;
  // The length is shared among all bricks, gaps included. Five bricks and a 4 s sound give 0.8 s
  // each; with one gap, the four visible bricks take 3.2 s and the wait below covers the rest.
  const float step = count > 0 ? length / static_cast<float>(count) : 0;
  std::vector<engine::Ref<engine::GameObject>> bricks;
  for (size_t k = 0; k < count; ++k) {
    engine::GameObject* child = group->Child(k);
    auto* image = child->GetComponent<engine::Image>();
    if (image && image->Enabled()) bricks.emplace_back(child);
  }
  for (const auto& brick : bricks) {
    co_await engine::Seconds(step);
    // Skipped only after its wait, so the bricks that follow keep their time.
    if (!brick || !sparkle) continue;
    engine::TweenJump(sparkle.Get(), brick->Position(), 2, 1, step).SetLink(sparkle);
  }
  // Named before the wait: a capturing closure must not be a temporary of the co_await.
  auto soundEnded = [sound] {
    engine::AudioSource* s = sound ? sound->player.Get() : nullptr;
    // A missing sound or player counts as ended, otherwise the wait would never finish.
    return !s || !s->IsPlaying();
  };
  co_await engine::Until(soundEnded);
  if (sparkle) sparkle->SetActive(false);
  co_await engine::Seconds(0.7);
  // A played round reports its end here; a round without slots does so from Init.
  FlowLineGameZuCi::Instance().OnCall(EnumZuCi::EndOfGame);
}

}  // namespace zuvo
