/*
 * Runs a quiz of three questions in which the child fills boxes, first with the parts of a
 * character and last with the character itself, by pressing cards. Start reports to
 * FlowLineBlackboard, whose steps set up the boxes and cards. A press then passes through
 * OnClickDwonOption, OnClickUpOption and OptionUp, which compares the card's object name with the
 * answer in _wordConfig at _currentProgress. _currentGameState admits one press at a time, and it
 * must be cleared before the next card is taken. _ended shuts the board down once, and the tasks
 * test it after their waits on the way to the next question.
 */
#include "study/02BlackBoard/GameYellowBlackboardMono.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "core/ZuvoAudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "services/CardTurnOver.h"
#include "study/Player.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kLog = u"[GameYellowBlackboardMono] ";
// The values of _currentGameState: empty means ready for a press, kDown a card held, kUp an answer
// being worked through.
constexpr std::u16string_view kDown = u"down";
constexpr std::u16string_view kUp = u"up";
constexpr std::u16string_view kCloneName = u"克隆的中心字";
constexpr std::u16string_view kDissolveName = u"原地出现的消融动画";

// Counts characters, not UTF-16 units: the second half of a surrogate pair (DC00 to DFFF) is
// skipped. A rare character stored as two units counts as 1, where size() would say 2 and it would
// be taken for a component's name.
size_t CodePoints(std::u16string_view s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char16_t c) {
    return c < 0xDC00 || c > 0xDFFF;
  }));
}

// Cuts every "字旁" out of a component's name, so "木字旁" becomes "木". The search goes on from the
// place of the cut.
std::u16string WithoutZiPang(std::u16string v) {
  constexpr std::u16string_view kZiPang = u"字旁";
  for (size_t p = v.find(kZiPang); p != std::u16string::npos; p = v.find(kZiPang, p))
    v.erase(p, kZiPang.size());
  return v;
}

// The label and the image a box or card's Note names (either may be missing).
engine::Text* LabelOf(engine::GameObject* g) {
  Note* note = g ? g->GetComponent<Note>() : nullptr;
  engine::GameObject* s = note ? note->Sibling(0) : nullptr;
  return s ? s->GetComponent<engine::Text>() : nullptr;
}
engine::Image* ImageOf(engine::GameObject* g) {
  Note* note = g ? g->GetComponent<Note>() : nullptr;
  // Sibling 0 of the Note is the label and sibling 1 the image.
  engine::GameObject* s = note ? note->Sibling(1) : nullptr;
  return s ? s->GetComponent<engine::Image>() : nullptr;
}
// Takes the sprite away and makes the image transparent. SetValueByDifferentType sets the alpha
// back to 1 when it shows a picture again.
void ClearImage(engine::Image* image) {
  if (!image) return;
  image->SetSprite(nullptr);
  image->SetAlpha(0);
}

// Null when the card, its CardTurnOver or the front is missing, so callers make one test instead
// of three.
engine::GameObject* FrontOf(engine::GameObject* card) {
  CardTurnOver* turn = card ? card->GetComponent<CardTurnOver>() : nullptr;
  return turn ? turn->cardFront.Get() : nullptr;
}
engine::UIDissolve* DissolveOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::UIDissolve>() : nullptr;
}

}  // namespace

void GameYellowBlackboardMono::Describe(engine::FieldList<GameYellowBlackboardMono>& f) {
  f.Field("currentOption", &GameYellowBlackboardMono::currentOption)
      .Field("allQuestions", &GameYellowBlackboardMono::allQuestions)
      .Field("allOptions", &GameYellowBlackboardMono::allOptions)
      .Field("arrow", &GameYellowBlackboardMono::arrow)
      .Field("_currentProgress", &GameYellowBlackboardMono::_currentProgress)
      .Field("_wordConfig", &GameYellowBlackboardMono::_wordConfig)
      .Field("_audioSource", &GameYellowBlackboardMono::_audioSource)
      .Field("_currentGameState", &GameYellowBlackboardMono::_currentGameState)
      .Field("_shield", &GameYellowBlackboardMono::_shield)
      .Field("_dissolve", &GameYellowBlackboardMono::_dissolve)
      .Field("tipParticle", &GameYellowBlackboardMono::tipParticle);
}

// The strings are the names by which the methods are looked up, the spelling "OnClickDwonOption"
// included. Changing one breaks whatever refers to it by name.
void GameYellowBlackboardMono::Register() {
  engine::ComponentType::Register<GameYellowBlackboardMono>("GameYellowBlackboardMono");
  using M = GameYellowBlackboardMono;
  engine::Methods::Register<M, engine::GameObject*>("OnClickQuestion", &M::OnClickQuestion);
  engine::Methods::Register<M, engine::GameObject*>("OnClickDwonOption", &M::OnClickDwonOption);
  engine::Methods::Register<M>("OnClickUpOption", &M::OnClickUpOption);
  engine::Methods::Register<M>("SetValueForOption", &M::SetValueForOption);
}

// The component pictures are loaded and the board is registered before Yellow_InitGame is
// reported, because setting up the boxes already searches _allPianPangSpr.
void GameYellowBlackboardMono::Start() {
  _audioSource.Reset(GetComponent<engine::AudioSource>());
  _allPianPangSpr =
      HZuvo::Me().MyLoadAll<engine::Sprite>(AllConst::Path_PianPangSprite, UserType::CurrentWord);
  FlowLineBlackboard& bb = FlowLineBlackboard::Instance();
  bb.yellowWord.Reset(this);
  bb.OnCall(EnumBb_Yellow::Yellow_InitGame);
}

// Sets _ended as well, so that EndOfGame does nothing from here on.
void GameYellowBlackboardMono::OnDestroy() {
  _ended = true;
  _arrowBob.Kill();
  DestroySmartTip();
}

void GameYellowBlackboardMono::EndOfGame() {
  if (_ended) return;
  // Set before the controller is called, so a call that comes back here during the clean-up
  // returns at once.
  _ended = true;
  _arrowBob.Kill();
  DestroySmartTip();
  // The controller removes this board and reports; the driver may make the next link inside.
  FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_EndOfGame);
}

// Null for an index out of range or a box that is gone. OptionUp and ArrowMoveToNextPos pass
// _currentProgress straight in and rely on this.
engine::GameObject* GameYellowBlackboardMono::Box(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= allQuestions.size()) return nullptr;
  return allQuestions[static_cast<size_t>(index)].Get();
}

// Translates the name to an index and looks for the loaded sprite that bears this index as its
// name. Null when either is unknown. The pointer belongs to _allPianPangSpr and must not outlive
// it.
engine::Sprite* GameYellowBlackboardMono::PianPangSprite(std::u16string_view name) const {
  const std::u16string index = HZuvo::Me().GetPianPangSpriteIndexByName(name);
  if (index.empty()) return nullptr;
  const std::string wanted = engine::ToUtf8(index);
  for (const auto& s : _allPianPangSpr)
    if (s && s->SpriteName() == wanted) return s.get();
  return nullptr;
}

// ---- Setting up ------------------------------------------------------------------------------

void GameYellowBlackboardMono::InitWordYellow() {
  if (_ended) return;
  ArrowMoveUpAndDown();
  SetValueForQuestion();
  // SetValueForQuestion ends the board when the configuration is too short, and then no cards may
  // be dealt.
  if (_ended) return;
  GetRandomOptionsByCurrentIndex(0);
}

void GameYellowBlackboardMono::ArrowMoveUpAndDown() {
  engine::GameObject* a = arrow.Get();
  if (!a) return;
  // A second call would otherwise leave two endless tweens moving the same arrow.
  _arrowBob.Kill();
  // Relative and endless: an arrow at y = 100 swings between 100 and 140 until it is paused or
  // killed.
  _arrowBob = engine::TweenLocalMoveY(a, 40, 0.8f)
                  .SetRelative()
                  .SetEase(engine::Ease::InOutQuad)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetLink(this);
}

// Builds the answers in the order they are asked. "木+目" for the word "相" gives 木, 目, 相, one per
// box. Empty pieces are dropped, so "木++目" gives the same.
void GameYellowBlackboardMono::SetValueForQuestion() {
  const std::u16string config = HZuvo::Me().GetConfigForYellowWord();
  std::vector<std::u16string> parts;
  for (auto& p : HZuvoExtension::Zuvo_SplitByString(config, u"+"))
    if (!p.empty()) parts.push_back(p);
  // Two parts make the three questions; with fewer the third box would have no answer.
  if (parts.size() < 2) {
    engine::Log::Warning(std::u16string(kLog) + u"黄字黑板配置不足两部分：" + config);
    EndOfGame();
    return;
  }
  _wordConfig = std::move(parts);
  _wordConfig.push_back(HPrefs::Me().CurrentWord());
  SetValueByDifferentType(allQuestions, _wordConfig);
  // The boxes are filled with their answers and then the first is blanked, because it is the one
  // being asked. The later ones are blanked when their turn comes.
  HideCurrentQuestion(0);
}

// Fills question boxes and option cards alike. A single character becomes text, a component with a
// picture becomes that picture, and a component without one becomes text without "字旁". When the
// lists differ in length, the surplus is left untouched.
void GameYellowBlackboardMono::SetValueByDifferentType(
    const std::vector<engine::Ref<engine::GameObject>>& boxes,
    const std::vector<std::u16string>& values) {
  for (size_t i = 0; i < boxes.size() && i < values.size(); ++i) {
    engine::GameObject* box = boxes[i].Get();
    if (!box) continue;
    const std::u16string& v = values[i];
    // The object's name carries the value from here on: TipForRightOne and OptionUp compare names,
    // not what is drawn.
    box->SetName(v);
    engine::Text* label = LabelOf(box);
    engine::Image* image = ImageOf(box);
    if (CodePoints(v) == 1) {
      ClearImage(image);
      if (label) label->SetText(v);
      continue;
    }
    engine::Sprite* picture = PianPangSprite(v);
    if (!picture) {
      ClearImage(image);
      if (label) label->SetText(WithoutZiPang(v));
      continue;
    }
    // Must be emptied and not only covered by the picture: OptionUp takes a card with an empty
    // label for a picture card.
    if (label) label->SetText(u"");
    if (image) {
      // PianPangSprite returns a plain pointer, so the list is searched again for the shared
      // pointer that the image is given.
      for (const auto& s : _allPianPangSpr)
        if (s.get() == picture) image->SetSprite(s);
      image->SetAlpha(1);
      image->SetNativeSize();
    }
  }
}

// Blanks only what is seen. The box keeps its name.
void GameYellowBlackboardMono::HideCurrentQuestion(int index) {
  engine::GameObject* box = Box(index);
  if (!box) return;
  if (engine::Text* label = LabelOf(box)) label->SetText(u"");
  ClearImage(ImageOf(box));
}

// Returns the values to deal for an answer; an empty list means they could not be built. Single
// characters come as one shuffled string that is split up, components as picks from a list of
// names.
std::vector<std::u16string> GameYellowBlackboardMono::OptionsFor(std::u16string_view answer) {
  HZuvo& facade = HZuvo::Me();
  if (CodePoints(answer) == 1) {
    std::u16string four = facade.GenerateAllOptionsAndShuffle(answer, 4);
    std::vector<std::u16string> out;
    for (const auto& c : HZuvoExtension::Zuvo_ToArray(four))
      if (!c.empty()) out.push_back(c);
    return out;
  }
  std::vector<std::u16string> out =
      HZuvoExtension::Zuvo_RandomTake_MaybeNull(facade.GetPianPangNameList(answer), answer, 4);
  // Fewer than four components count as a failure, so the caller does not deal an incomplete set
  // over old cards.
  if (out.size() < 4) out.clear();
  return out;
}

// Deals the cards for one question. False means that nothing was dealt: the board had ended, the
// index was out of range, or there were no options. In the last case the board is ended here, so
// callers must stop on false.
bool GameYellowBlackboardMono::GetRandomOptionsByCurrentIndex(int index) {
  if (_ended) return false;
  if (index < 0 || static_cast<size_t>(index) >= _wordConfig.size()) return false;
  const std::u16string& answer = _wordConfig[static_cast<size_t>(index)];
  std::vector<std::u16string> options = OptionsFor(answer);
  if (options.empty()) {
    engine::Log::Warning(std::u16string(kLog) + u"没有找到偏旁" + answer + u"的混淆项");
    EndOfGame();
    return false;
  }
  SetValueByDifferentType(allOptions, options);
  return true;
}

// Takes no argument so that it can be registered by name; deals new cards for the question being
// asked.
void GameYellowBlackboardMono::SetValueForOption() {
  GetRandomOptionsByCurrentIndex(_currentProgress);
}

// ---- The hint ------------------------------------------------------------------------------------

void GameYellowBlackboardMono::CreateSmartTip() {
  // A board that ended inside its first step speaks no hint over the next link.
  if (_ended || gameObject()->IsDestroyPending() || _timer) return;
  HZuvo& facade = HZuvo::Me();
  _timer = facade.CreateAndBeginTimer(nullptr, gameObject(), facade.GetAudioBySO(11, 2), 0, 6, 199);
}

// Stops the timer but keeps it in _timer, unlike DestroySmartTip.
void GameYellowBlackboardMono::PauseTimer() {
  if (HZuvoTimer* t = _timer.Get()) t->StopOnce();
}

void GameYellowBlackboardMono::DestroySmartTip() {
  if (HZuvoTimer* t = _timer.Get()) t->CancelThenDestroy();
  _timer.Reset();
}

// Marks the right card with the particles, which are stopped first so that they do not stay at an
// earlier card. After the third answer _currentProgress is 3 and nothing is marked.
void GameYellowBlackboardMono::TipForRightOne() {
  engine::ParticleSystem* tip = tipParticle.Get();
  if (tip) tip->Stop();
  if (_currentProgress > 2 || static_cast<size_t>(_currentProgress) >= _wordConfig.size()) return;
  const std::u16string& answer = _wordConfig[static_cast<size_t>(_currentProgress)];
  for (const auto& ref : allOptions) {
    engine::GameObject* card = ref.Get();
    if (!card || card->Name() != answer) continue;
    if (tip) {
      tip->gameObject()->SetPosition(card->Position());
      tip->Play();
    }
    return;
  }
}

// ---- Touches -------------------------------------------------------------------------------------

void GameYellowBlackboardMono::OnClickQuestion(engine::GameObject* /*box*/) {
  // The box itself is not looked at: touching any of them hints at the card for the current
  // question.
  HZuvo::Me().PlayClick(true);
  TipForRightOne();
}

// A press counts only while _currentGameState is empty, that is, when the previous answer has been
// dealt with. A second finger on another card is ignored for the same reason.
void GameYellowBlackboardMono::OnClickDwonOption(engine::GameObject* card) {
  if (_ended || !card || !_currentGameState.empty()) return;
  PauseTimer();
  HZuvo::Me().PlayClick(true);
  // Back to the scale it had, not 0.15 over where the press had got to: a quick tap releases
  // before the shrink has run.
  _pressTween.Kill();
  _restScale = card->LocalScale();
  _pressTween = engine::TweenScale(card, _restScale - engine::Vec3{0.15f, 0.15f, 0}, 0.1f);
  _currentGameState = kDown;
  // Stored before the step is reported, since the release handler and OptionUp take the card from
  // here.
  currentOption.Reset(card);
  FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_OptionDown);
}

// Ignores a release without an accepted press. In state kUp further presses are refused until
// OptionUp clears the state.
void GameYellowBlackboardMono::OnClickUpOption() {
  if (_ended || _currentGameState != kDown) return;
  _currentGameState = kUp;
  _pressTween.Kill();
  if (engine::GameObject* card = currentOption.Get())
    _pressTween = engine::TweenScale(card, _restScale, 0.1f);
  FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_OptionUp);
}

// ---- An answer -----------------------------------------------------------------------------------

engine::Task GameYellowBlackboardMono::OptionUp() {
  // The task outlives several waits in which the board may be destroyed. self is therefore tested
  // before any member is read again, which is why it comes first in each test below.
  engine::Ref<GameYellowBlackboardMono> self(this);
  engine::Ref<engine::GameObject> card = currentOption;
  engine::GameObject* front = FrontOf(card.Get());
  if (!card || !front) {
    engine::Log::Warning(std::u16string(kLog) + u"按下的卡片不见了");
    // Each early exit has to clear the state, or no card could be pressed again.
    _currentGameState.clear();
    co_return;
  }
  // The card disappears and a copy of its front takes its place to fly off. TurnOverAllOptions
  // makes the card active again for the next question.
  card->SetActive(false);
  engine::Ref<engine::GameObject> clone(engine::Instantiate(front, gameObject(), true));
  if (!clone) {
    _currentGameState.clear();
    co_return;
  }
  clone->SetName(std::u16string(kCloneName));
  // Only the front's own image becomes transparent, so just the character or the picture on it is
  // seen flying.
  if (auto* own = clone->GetComponent<engine::Image>()) own->SetAlpha(0);
  clone->SetLocalEulerAngles({0, 0, 0});

  // What is tinted and what is heard.
  HZuvo& facade = HZuvo::Me();
  const std::u16string name = card->Name();
  engine::Ref<engine::Graphic> tint;
  engine::Text* cloneLabel =
      clone->ChildCount() > 0 ? clone->Child(0)->GetComponent<engine::Text>() : nullptr;
  float wait = 0;
  // An empty label marks a picture card: its image is tinted and the component's sound is played.
  // Without a clip, wait stays 0 and the task does not pause for it.
  if (!cloneLabel || cloneLabel->text.empty()) {
    if (clone->ChildCount() > 1) tint.Reset(clone->Child(1)->GetComponent<engine::Image>());
    if (auto player =
            facade.PlayLouderAudioByType(name, MyAudioType::PianPang, UserType::CurrentWord))
      wait = player->clipLength();
  } else {
    tint.Reset(cloneLabel);
    // Only a word that can be studied has its sound requested; the others are logged and stay
    // silent.
    if (facade.CanStudyThisWord(name)) {
      if (auto player = facade.PlayLouderAudioByType(name, MyAudioType::ZuCi, UserType::CurrentWord))
        wait = player->clipLength();
    } else {
      engine::Log::Info(std::u16string(kLog) + u"<color=red>" + name +
                        u"</color>不是一个生字，不加载音频");
    }
  }

  // The range test comes first in the chain, so _wordConfig is not read past its end.
  const bool right = static_cast<size_t>(_currentProgress) < _wordConfig.size() &&
                     _currentProgress <= 2 &&
                     name == _wordConfig[static_cast<size_t>(_currentProgress)];
  if (right) {
    if (engine::ParticleSystem* tip = tipParticle.Get()) tip->Stop();
    if (engine::GameObject* box = Box(_currentProgress)) {
      // With the box as parent, local (0, 0, 0) is the box's own position and the copy flies into
      // it.
      clone->SetParent(box, true);
      engine::TweenLocalMove(clone.Get(), {0, 0, 0}, 0.35f).SetEase(engine::Ease::InOutQuad);
    }
    // Raised after the box was chosen. From here on _currentProgress means the next question,
    // which is what the calls below blank, deal and point at.
    ++_currentProgress;
    if (_currentProgress >= 3) {
      if (Player* player = Player::Current()) player->OnHappy();
      if (engine::AudioSource* source = _audioSource.Get())
        HZuvoExtension::Zuvo_FadeOut_Stop(source, 1);
      FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_CompleteThreeQuestion);
      // Leaves the state at kUp, so no card is accepted once all three questions are answered.
      co_return;
    }
    // As long as the flight into the box.
    co_await engine::Seconds(0.35);
    if (!self || _ended) co_return;
    // Runs beside this task and is not awaited, so the boxes' pulse does not hold up the turning
    // of the cards.
    StartCoroutine(DoScaleQuestion(), "DoScaleQuestion");
    HideCurrentQuestion(_currentProgress);
    TurnOverAllOptions(false);
    co_await engine::Seconds(0.4);
    if (!self || _ended) co_return;
    // A turn lasts two halves of whole frames, a frame or two past the 0.4 s: turning a card
    // again before it has finished would leave it on its back with the new option hidden.
    for (int frame = 0; frame < 30 && !CardsShow(false); ++frame) {
      co_await engine::NextFrame();
      if (!self || _ended) co_return;
    }
    TurnOverAllOptions(true);
    // Options that cannot be built end the board here: nothing of this answer goes on.
    if (!GetRandomOptionsByCurrentIndex(_currentProgress)) co_return;
    ArrowMoveToNextPos();
    // Cleared before the sound has finished, so the child may already answer the next question.
    _currentGameState.clear();
    co_await engine::Seconds(wait);
    co_return;
  }

  // A wrong answer: the copy flies to the shield, fades to white and vanishes after the sound.
  // _currentProgress is unchanged, so the same question stays open.
  OnWrong(clone.Get());
  if (engine::Graphic* g = tint.Get()) {
    engine::Color white = engine::Color::White();
    // Keeps the present alpha, so the tween changes the tint and not the visibility.
    white.a = g->color.a;
    engine::TweenColor(
        tint, [tint] { return tint ? tint->color : engine::Color::White(); },
        [tint](engine::Color c) {
          if (tint) tint->color = c;
        },
        white, 0.15f);
  }
  // The dissolve is shown when the front has no dissolve of its own or has got no further than
  // half of it.
  engine::UIDissolve* frontDissolve = DissolveOf(front);
  if (!frontDissolve || frontDissolve->Progress() <= 0.5f) {
    // Made once, from the front with its children removed, and afterwards only moved to the card
    // pressed and shown again.
    if (!_dissolve) {
      engine::GameObject* copy = engine::Instantiate(front, gameObject(), true);
      if (copy) {
        while (copy->ChildCount() > 0) engine::DestroyImmediate(copy->Child(copy->ChildCount() - 1));
        copy->SetName(std::u16string(kDissolveName));
        // Places it just below the last child: with 6 children it gets index 4. The lower bound of
        // 0 covers a board with few children.
        copy->SetSiblingIndex(std::max(0, static_cast<int>(gameObject()->ChildCount()) - 2));
        _dissolve.Reset(copy);
      }
    } else {
      _dissolve->SetPosition(front->Position());
      _dissolve->SetActive(true);
    }
    if (engine::UIDissolve* d = DissolveOf(_dissolve.Get())) d->Play(true);
  }
  co_await engine::Seconds(wait);
  if (!self) co_return;
  if (clone) engine::Destroy(clone.Get());
  if (_dissolve) _dissolve->SetActive(false);
  if (_shield) _shield->SetActive(false);
  // The last step, so no new press is taken while the copy and the shield are still there.
  _currentGameState.clear();
}

// Shows the shield, which is built over the cards at the first mistake and only switched on again
// later, and sends the copy to its middle. Without a shield or a copy nothing flies.
void GameYellowBlackboardMono::OnWrong(engine::GameObject* clone) {
  if (!_shield) {
    std::vector<engine::GameObject*> cards;
    for (const auto& ref : allOptions)
      if (ref) cards.push_back(ref.Get());
    // Made beside the board, then kept under it above the cards.
    _shield.Reset(HZuvo::Me().SetSmallShield(cards, gameObject()));
    if (_shield) {
      _shield->SetParent(gameObject(), true);
      _shield->SetAsLastSibling();
    }
  } else {
    _shield->SetActive(true);
  }
  if (!clone || !_shield) return;
  clone->SetParent(_shield.Get(), true);
  engine::TweenLocalMove(clone, {0, 0, 0}, 0.25f).SetEase(engine::Ease::InOutQuad);
}

// True when no card shows the other side. Cards that are gone or cannot turn are passed over, so
// they do not keep OptionUp waiting.
bool GameYellowBlackboardMono::CardsShow(bool front) const {
  for (const auto& ref : allOptions) {
    CardTurnOver* turn = ref ? ref->GetComponent<CardTurnOver>() : nullptr;
    if (turn && turn->IsFront() != front) return false;
  }
  return true;
}

void GameYellowBlackboardMono::TurnOverAllOptions(bool showFront) {
  for (const auto& ref : allOptions) {
    engine::GameObject* card = ref.Get();
    if (!card) continue;
    // The card that was pressed had been hidden by OptionUp and has to be active again to turn
    // with the others.
    if (!card->ActiveSelf()) card->SetActive(true);
    // Only towards the face asked for: a card already showing it is not turned away again.
    auto* turn = card->GetComponent<CardTurnOver>();
    if (turn && turn->IsFront() != showFront) turn->TurnOver();
    // Stops the dissolve while the card goes to its back, so it does not run on under the next
    // option.
    if (!showFront)
      if (engine::UIDissolve* d = DissolveOf(FrontOf(card))) d->Stop(true);
  }
}

// Makes the boxes swell to 1.4 times their size one after the other, 0.4 s apart. The loop stays
// open across the waits, so allQuestions must not be resized while it runs.
engine::Task GameYellowBlackboardMono::DoScaleQuestion() {
  for (const auto& ref : allQuestions) {
    if (engine::GameObject* box = ref.Get())
      HZuvoExtension::Zuvo_DoYoyo(engine::TweenScale(box, box->LocalScale() * 1.4f, 0.3f));
    co_await engine::Seconds(0.4);
  }
}

// Slides the arrow over the box of the question now asked. Only x is tweened, because y belongs to
// the bobbing, which is paused for the trip and resumes on arrival.
void GameYellowBlackboardMono::ArrowMoveToNextPos() {
  engine::GameObject* a = arrow.Get();
  engine::GameObject* box = Box(_currentProgress);
  if (!a || !box) return;
  _arrowBob.Pause();
  // The tween works in the arrow parent's space, so the box's world position is converted first.
  const engine::Vec3 there =
      a->Parent() ? a->Parent()->InverseTransformPoint(box->Position()) : box->Position();
  engine::Ref<GameYellowBlackboardMono> self(this);
  engine::TweenLocalMoveX(a, there.x, 0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(this)
      .OnComplete([self] {
        if (self) self->_arrowBob.Play();
      });
}

// ---- The end of the quiz -----------------------------------------------------------------------

void GameYellowBlackboardMono::CompleteThreeQuestion() {
  DestroySmartTip();
  engine::GameObject* cards = allOptions.empty() || !allOptions[0] ? nullptr : allOptions[0]->Parent();
  engine::Ref<engine::GameObject> boxes(
      allQuestions.empty() || !allQuestions[0] ? nullptr : allQuestions[0]->Parent());
  engine::Ref<GameYellowBlackboardMono> self(this);
  // Runs a second later when there are cards to move, hence the Refs, and does nothing if the
  // board has ended by then.
  auto finish = [self, boxes] {
    if (!self || self->_ended) return;
    HZuvoExtension::Zuvo_DestroyAllChildren(
        self->allOptions.empty() || !self->allOptions[0] ? nullptr : self->allOptions[0]->Parent());
    if (engine::GameObject* a = self->arrow.Get()) {
      // The endless bobbing is ended for good, since the arrow is hidden after this slide.
      self->_arrowBob.Kill();
      engine::Ref<engine::GameObject> arrowRef(a);
      engine::TweenLocalMoveX(a, 1500, 1)
          .SetEase(engine::Ease::InOutBack)
          .OnComplete([arrowRef] {
            if (arrowRef) arrowRef->SetActive(false);
          });
    }
    if (engine::GameObject* b = boxes.Get())
      engine::TweenLocalMoveY(b, 0, 1).SetEase(engine::Ease::InOutBack);
    // Reported when the arrow and the boxes start to move, not when they have arrived.
    FlowLineBlackboard::Instance().OnCall(EnumBb_Yellow::Yellow_CompleteThreeQuestion_Finish);
  };
  // With no cards there is no tween whose end could call finish, so it is called directly.
  if (!cards) {
    finish();
    return;
  }
  // Leaving cards take no more presses (and are no controls sliding off the screen).
  engine::CanvasGroup* group = cards->GetComponent<engine::CanvasGroup>();
  if (!group) group = cards->AddComponent<engine::CanvasGroup>();
  if (group) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  engine::TweenMoveY(cards, -10, 1).SetEase(engine::Ease::InBack).SetLink(this).OnComplete(finish);
}

}  // namespace zuvo
