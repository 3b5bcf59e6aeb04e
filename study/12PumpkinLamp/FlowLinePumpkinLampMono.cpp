/*
 * Runs a quiz in which the hat object's name holds the answer, a lamp's name holds its option, and
 * a lamp is right when the two match. CreateNext picks a question, makes the row, waits for it to
 * stop and opens it for presses. OnPressLamp notes the lamp, and OnReleaseLamp drops the hat on it
 * and goes on to Right or Wrong. Right starts IsRight, which starts CreateNext again, until the
 * review characters run out or no row can be made. The first character's pinyin parts, if there
 * are some, come before the characters.
 */
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/MyAudioType.h"
#include "data/MyWord.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ReviewGround.h"
#include "util/CharClass.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kNoGround = u"ground 物体找不到引用了，return";
constexpr std::u16string_view kLoop = u"loop";
constexpr std::u16string_view kLastFrame = u"南瓜01";

void LampLog(const std::u16string& line) {
  engine::Log::Info(u"[FlowLinePumpkinLampMono] " + line);
}
void LampWarn(const std::u16string& line) {
  HZuvo::Me().AddOpList(line);
  engine::Log::Warning(u"[FlowLinePumpkinLampMono] " + line);
}

// An empty string counts as blank too, since all_of over nothing is true; CreateNext relies on
// that to end the game.
bool LampIsBlank(std::u16string_view s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return CharClass::IsWhiteSpace(c); });
}
// The empty check is needed because all_of would call an empty name Chinese.
bool LampAllChinese(std::u16string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), CharClass::IsChinese);
}
std::u16string LampWithoutDigits(std::u16string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }),
          s.end());
  return s;
}
std::u16string LampNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}
// A counter kept in an object's name; a name that is no number counts as 0.
int LampCounterOf(std::u16string_view name) {
  const std::string text = engine::ToUtf8(name);
  if (text.empty() || !std::all_of(text.begin(), text.end(), ::isdigit)) return 0;
  // Text of digits alone can still be too large for an int; stoi then throws and the counter reads
  // 0.
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}
engine::Text* LampTextOf(engine::GameObject* g) {
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}
void LampSetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
  if (!image) return;
  image->SetSprite(std::move(sprite));
  // Takes the new sprite's own size, so a picture does not keep the rectangle of the one before
  // it.
  image->SetNativeSize();
}

}  // namespace

void FlowLinePumpkinLampMono::Describe(engine::FieldList<FlowLinePumpkinLampMono>& f) {
  using F = FlowLinePumpkinLampMono;
  f.Field("sprites", &F::sprites)
      .Field("blankSprite", &F::blankSprite)
      .Field("wordFont", &F::wordFont)
      .Field("pinyinFont", &F::pinyinFont)
      .Field("model", &F::model)
      .Field("hat", &F::hat)
      .Field("startPos", &F::startPos)
      .Field("pool", &F::pool)
      .Field("fruitCans", &F::fruitCans)
      .Field("wrongClick", &F::wrongClick)
      .Field("wrongGo", &F::wrongGo)
      .Field("tipCircle", &F::tipCircle)
      .Field("wrongCount", &F::wrongCount);
}

void FlowLinePumpkinLampMono::Register() {
  using F = FlowLinePumpkinLampMono;
  engine::ComponentType::Register<F>("FlowLinePumpkinLampMono");
  engine::Methods::Register<F>("OnHatAnimPlay", &F::OnHatAnimPlay);
  engine::Methods::Register<F>("OnHatFall", &F::OnHatFall);
  engine::Methods::Register<F>("PauseAnimation", &F::PauseAnimation);
  engine::Methods::Register<F>("ShowAndPlayTip", &F::ShowAndPlayTip);
}

engine::Image* FlowLinePumpkinLampMono::LampImage(engine::GameObject* lampObject) {
  // The picture is the lamp's first child with an image (a cracking one is renamed per frame).
  if (!lampObject) return nullptr;
  for (size_t i = 0; i < lampObject->ChildCount(); ++i)
    if (auto* image = lampObject->Child(i)->GetComponent<engine::Image>()) return image;
  return nullptr;
}

// ---- set-up -----------------------------------------------------------------------------------

void FlowLinePumpkinLampMono::Start() {
  HZuvo& facade = HZuvo::Me();
  FlowLineGeneral& driver = FlowLineGeneral::Instance();
  FlowLineStudySceneMono* scene = driver.studySceneMono.Get();
  if (engine::AudioSource* source = scene ? scene->AudioSource() : nullptr) {
    _audioSoure.Reset(source);
    source->Play();
  }
  _hatAnimator.Reset(gameObject()->GetComponent<engine::Animator>());
  // Its clip finds the hat by name, and the hat is renamed after each answer: bound now, while
  // it still has its own name.
  if (engine::Animator* a = _hatAnimator.Get()) a->Update(0);
  reviewWords = facade.Dashboard().reviewWords();

  const bool daily = facade.GetPlayingLinkName() == AllConst::Link_OpeningDailyReview;
  // Pinyin questions come up only in the daily review link, when the driver says the pinyin game
  // will play and there is a character to ask.
  if (daily && driver.WillPlayOrNot(EnumGeneral::GamePinYin) && !reviewWords.empty()) {
    const std::u16string first = reviewWords.substr(0, 1);
    const std::u16string pinyin = facade.GetPinYinByWord(first);
    if (pinyin.empty()) {
      LampWarn(u"南瓜灯首字无拼音[" + first + u"]，只问字");
    } else {
      _firstReviewPinyin = facade.SplitPinyinToYinJie(pinyin);
      // The whole syllable is asked after its parts: a split into 2 parts makes 3 questions. A
      // split into exactly 1 part adds nothing, so the same thing is not asked twice, and an empty
      // split still leaves the whole syllable as 1 question.
      if (_firstReviewPinyin.size() != 1) _firstReviewPinyin.push_back(pinyin);
    }
  }
  WriteCount();

  if (scene) ground = scene->catGround;
  if (GroundLoopOnParent* g = ground.Get()) {
    g->StopMoving();
    if (engine::GameObject* at = startPos.Get()) {
      const engine::Vec3 p = at->Position();
      // Only the height is taken from the road; x and z stay. CreateFourOptions later reads this
      // position for the first lamp.
      at->SetPosition({p.x, g->gameObject()->Position().y + kLampHeight, p.z});
    }
  } else {
    LampWarn(std::u16string(kNoGround));
  }
  // The height the hat returns to after each drop; OnHatFall measures it again.
  if (engine::GameObject* h = hat.Get()) _hatPosY = h->LocalPosition().y;

  if (engine::GameObject* h = hat.Get())
    if (auto* button = h->GetComponent<engine::Button>()) {
      // The listener holds a reference it looks up on each click, not a bare `this`, so a click
      // after the component is gone does nothing.
      engine::Ref<FlowLinePumpkinLampMono> self(this);
      button->onClick.AddListener([self] {
        if (FlowLinePumpkinLampMono* me = self.Get()) me->OnClickHat(true);
      });
    }
  // Must come before the InitGame call below, because the controller passes that step to the
  // component registered with it.
  FlowLinePumpkinLamp::Instance().Register(this);

  if (daily && scene) scene->PrintLinkName();
  if (engine::GameObject* h = hat.Get())
    if (auto* bob = h->GetComponent<engine::TweenAnimation>()) bob->Play();
  FlowLinePumpkinLamp::Instance().OnCall(EnumPumpkinLamp::InitGame);
}

void FlowLinePumpkinLampMono::Init() {
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, CreateNext());
}

void FlowLinePumpkinLampMono::OnDestroy() {
  // The timer's audio source comes from the facade and not from this object, so it is stopped by
  // hand here.
  if (engine::AudioSource* timer = HZuvo::Me().GetPlayerTimer()) timer->Stop();
  if (GroundLoopOnParent* g = ground.Get())
    g->StopMoving();
  else
    LampLog(std::u16string(kNoGround));
}

int FlowLinePumpkinLampMono::QuestionsLeft() const {
  // The first character counts both for its pinyin parts and for itself: 3 pinyin questions and 4
  // characters make 7.
  return static_cast<int>(_firstReviewPinyin.size() + reviewWords.size());
}

void FlowLinePumpkinLampMono::WriteCount() {
  if (engine::Text* count = LampTextOf(hat.Get())) count->SetText(LampNumber(QuestionsLeft()));
}

// The answer to the current question, as CreateNext stored it in the hat's name; empty when the
// hat is gone.
std::u16string FlowLinePumpkinLampMono::HatName() const {
  engine::GameObject* h = hat.Get();
  return h ? h->Name() : u"";
}

void FlowLinePumpkinLampMono::RemoveQuestion() {
  // Pinyin parts go first, and characters are touched only once no part is left. With both empty
  // nothing happens.
  if (_firstReviewPinyin.empty()) {
    if (!reviewWords.empty()) reviewWords.erase(0, 1);
  } else {
    _firstReviewPinyin.erase(_firstReviewPinyin.begin());
  }
}

// ---- one question -----------------------------------------------------------------------------

engine::Task FlowLinePumpkinLampMono::CreateNext() {
  HZuvo& facade = HZuvo::Me();
  std::vector<std::u16string> optionsPY;
  std::u16string options;
  std::u16string answer;
  for (;;) {
    // Testing the characters is enough: parts exist only beside a character, and RemoveQuestion
    // takes no character while a part remains.
    if (LampIsBlank(reviewWords)) {
      LampLog(u"没有复习字了");
      if (GroundLoopOnParent* g = ground.Get()) g->StopMoving();
      FlowLinePumpkinLamp::Instance().OnCall(EnumPumpkinLamp::EndOfGame);
      co_return;
    }
    // False here means the last question was missed at least once. Right left it in place, so the
    // same question is about to be asked again and the repeat label is shown.
    if (!_firstTry) {
      if (engine::Text* label = wrongCount.Get()) {
        if (engine::GameObject* parent = label->gameObject()->Parent()) parent->SetActive(true);
        // The count lives in the label object's name: a name of 1, as Right leaves it, gives 2,
        // and a name that is no number gives 1.
        const int n = LampCounterOf(label->gameObject()->Name()) + 1;
        label->gameObject()->SetName(LampNumber(n));
        label->SetText(u"易错题\n第" + LampNumber(n) + u"次");
      }
    }
    _firstTry = true;
    const std::u16string word = reviewWords.substr(0, 1);
    optionsPY.clear();
    options.clear();
    // The number of parts left picks the kind of question. If the split gave 2 parts, the list
    // starts with 3 entries: at 3 and 2 a single part is asked, at 1 the whole syllable, and at 0
    // the character itself.
    if (_firstReviewPinyin.empty()) {
      options = facade.GenerateAllOptionsAndShuffle(word, kLamps);
      answer = word;
    } else if (_firstReviewPinyin.size() == 1) {
      // The options are built from the character, while the answer is the stored syllable with its
      // text unchanged.
      optionsPY = facade.GenerateAllPinyinOptionsForPinyin(word);
      answer = _firstReviewPinyin.front();
      _isLastCompletePinyin = true;
    } else {
      // Digits are stripped before the options are generated, so the answer and its options are
      // built from the same text.
      answer = LampWithoutDigits(HZuvo::GetYinDiaoByYinJie(_firstReviewPinyin.front()));
      optionsPY = HZuvo::GenerateAllOptionsForPinyin(answer);
      _isLastCompletePinyin = false;
    }
    if (!optionsPY.empty() || !options.empty()) break;
    // A part of no table (initials, finals, whole syllables) has no options: a row of empty
    // lamps nobody could answer. It is left out.
    LampWarn(u"南瓜灯题目没有选项，跳过[" + answer + u"]");
    RemoveQuestion();
    // The character branch above does not touch this flag, so after a skipped whole syllable it
    // has to be cleared here or it would carry over to a character question.
    _isLastCompletePinyin = false;
    WriteCount();
  }

  std::u16string shown;
  if (optionsPY.empty()) {
    for (char16_t c : options) shown += (shown.empty() ? u"" : u",") + std::u16string(1, c);
  } else {
    for (const auto& o : optionsPY) shown += (shown.empty() ? u"" : u",") + o;
  }
  LampLog(u"题目[" + answer + u"] 选项[" + shown + u"]");

  // From here on the hat's name is what presses, the tip and the hat's sound compare with or read.
  if (engine::GameObject* h = hat.Get()) h->SetName(answer);
  const MyWord record = facade.GetConfigByWord(answer);
  std::u16string words = record.zuCi;
  if (!words.empty() && !answer.empty()) {
    const std::u16string marked = u" " + HZuvoExtension::Zuvo_AddPyFont(record.pinYin) + u" ";
    // The search goes on behind the inserted text. With a marked text of 5 characters, a hit at 0
    // makes the next search start at 5; starting at 0 again could find the answer inside the
    // insertion and never end.
    for (size_t p = words.find(answer); p != std::u16string::npos;
         p = words.find(answer, p + marked.size()))
      words.replace(p, answer.size(), marked);
  }
  if (!words.empty()) {
    // The bar is made for the first question that has words and kept; later questions only change
    // its text.
    if (!_pinyinSubtitle) {
      const float scale = facade.IsWidePhone() ? 0.9f : facade.IsNormalPhone() ? 1.0f : 1.25f;
      engine::GameObject* bar =
          facade.CreateBottomSubtitleOfZuci(HatName(), gameObject(), scale, true);
      if (bar) {
        // Made on the overlay canvas and moved here keeping its place in screen pixels: on the
        // world link canvas that is far off the screen. It keeps its rectangle instead.
        engine::GameObject* overlay = facade.GetCanvas();
        // Has to be read before the reparenting, which keeps the local values and so changes where
        // the bar stands.
        const engine::Vec3 at =
            overlay ? overlay->InverseTransformPoint(bar->Position()) : engine::Vec3{};
        bar->SetParent(gameObject(), false);
        bar->SetLocalScale({scale, scale, 1});
        bar->SetLocalEulerAngles({0, 0, 0});
        bar->SetLocalPosition({at.x, at.y, 0});
        // Under the road when there is one, so the lamps standing on it stay clear; drawn first.
        if (GroundLoopOnParent* g = ground.Get()) {
          // Half the bar's height in world units, so both its own scale and this object's count: a
          // half height of 50 at scale 0.9 under a parent scale of 0.02 gives 0.9.
          const float half = kSubtitleHalfHeight * scale * gameObject()->LossyScale().y;
          const engine::Vec3 p = bar->Position();
          bar->SetPosition({p.x, g->gameObject()->Position().y - half, p.z});
        }
        bar->SetAsFirstSibling();
        _pinyinSubtitle.Reset(bar->GetComponentInChildren<engine::Text>(false));
      }
    }
    if (engine::Text* label = _pinyinSubtitle.Get()) label->SetText(words);
  }

  if (engine::AudioSource* timer = facade.GetPlayerTimer()) {
    timer->SetClip(facade.GetAudioBySO(13, 6));
    timer->Play();
  }
  if (GroundLoopOnParent* g = ground.Get()) g->ContinueMoving();

  // Lamps left from the last row start rolling again and get half a second before the new ones
  // appear. On the first question there are none, and so no wait.
  if (!bricks.empty()) {
    for (const auto& b : bricks)
      if (FlowLinePumpkinLampOnEveryLamp* l = b.Get()) l->StartMoving();
    co_await engine::Seconds(0.5);
  }

  CreateFourOptions(optionsPY, options);
  for (;;) {
    // No lamp was made, as happens without a model. There is no front to wait on, so the game ends
    // here instead of hanging.
    if (bricks.empty()) {
      FlowLinePumpkinLamp::Instance().OnCall(EnumPumpkinLamp::EndOfGame);
      co_return;
    }
    engine::Ref<FlowLinePumpkinLampOnEveryLamp> first = bricks.front();
    // Only the first lamp is watched; the others are stopped below. The test also passes when that
    // lamp is gone, since otherwise the wait would never finish.
    auto stoppedOrGone = [first] {
      FlowLinePumpkinLampOnEveryLamp* l = first.Get();
      return !l || !l->IsMoving();
    };
    co_await engine::Until(stoppedOrGone);
    // The reference alone is not enough: an object already marked for destruction may still be
    // found through it.
    if (first && !first->gameObject()->IsDestroyPending()) break;
    // The first lamp fell out before it stopped: there is no row to wait for.
    LampWarn(u"南瓜灯第一盏在停下前掉出了画面，重新生成一排");
    // CreateFourOptions only forgets its references, so the rest of this row is destroyed first;
    // otherwise the old lamps would stay beside the new ones.
    for (const auto& b : bricks)
      if (FlowLinePumpkinLampOnEveryLamp* l = b.Get()) engine::Destroy(l->gameObject());
    CreateFourOptions(optionsPY, options);
  }

  // The lamps were added after the hat, so it is moved to the end of the siblings again to be
  // drawn over them.
  if (engine::GameObject* h = hat.Get()) h->SetAsLastSibling();
  for (const auto& b : bricks)
    if (FlowLinePumpkinLampOnEveryLamp* l = b.Get()) {
      // Presses open only now, when the row has stopped and the hat already carries the answer.
      l->canClick = true;
      l->StopMoving();
    }
  if (engine::AudioSource* timer = facade.GetPlayerTimer()) timer->Stop();
  if (GroundLoopOnParent* g = ground.Get()) g->StopMoving();
  // Right switches the animator off and rewinds it; this is where it resumes.
  if (engine::Animator* a = _hatAnimator.Get()) a->SetEnabled(true);
  // Clears the lamps parked in the pool during the last question. Counting upwards reaches every
  // child only as long as Destroy leaves it in the pool for the moment.
  if (engine::GameObject* p = pool.Get())
    for (size_t i = 0; i < p->ChildCount(); ++i) engine::Destroy(p->Child(i));
  // Scripted runs press once this is logged (a rolling lamp takes no press).
  LampLog(u"一排停下[" + answer + u"]");
}

void FlowLinePumpkinLampMono::CreateFourOptions(const std::vector<std::u16string>& optionsPY,
                                                std::u16string_view options) {
  // Drops the references only; the old lamp objects live on until they are destroyed elsewhere.
  bricks.clear();
  engine::GameObject* source = model.Get();
  if (!source) {
    LampWarn(u"南瓜灯没有灯的模板");
    return;
  }
  // The gap between neighbours comes from a screen-dependent helper. With a gap of 3, lamps 0, 1
  // and 2 stand 0, 3 and 6 to the right of the start.
  const float spacing = HZuvoExtension::Zuvo_GetScreenSpacing(this, kSpacing).x;
  const engine::Vec3 at = startPos ? startPos->Position() : gameObject()->Position();
  for (int i = 0; i < kLamps; ++i) {
    const bool pinyin = !optionsPY.empty();
    // Stays empty when there are fewer options than lamps, which gives a lamp with no text and an
    // empty name. Options beyond kLamps are not shown.
    std::u16string option;
    if (pinyin && i < static_cast<int>(optionsPY.size())) option = optionsPY[i];
    if (!pinyin && i < static_cast<int>(options.size())) option.assign(1, options[i]);
    engine::GameObject* copy = engine::Instantiate(source, gameObject(), false);
    copy->SetActive(true);
    auto* every = copy->GetComponent<FlowLinePumpkinLampOnEveryLamp>();
    if (!every) every = copy->AddComponent<FlowLinePumpkinLampOnEveryLamp>();
    every->StartMoving();
    copy->SetPosition({at.x + spacing * i, at.y, at.z});
    if (engine::Text* label = LampTextOf(copy)) {
      if (pinyin) {
        label->font = pinyinFont;
        label->fontSize = kPinyinFontSize;
        // A long syllable shrinks to the lamp's window rather than spill over it.
        if (label->resizeTextForBestFit) label->resizeTextMaxSize = kPinyinFontSize;
      } else {
        label->font = wordFont;
      }
      label->SetText(option);
    }
    // This name, not the label, is what decides right or wrong, so it has to equal the option
    // exactly.
    copy->SetName(option);
    bricks.emplace_back(every);
  }
}

void FlowLinePumpkinLampMono::StopRow() {
  for (const auto& b : bricks)
    if (FlowLinePumpkinLampOnEveryLamp* l = b.Get()) l->StopMoving();
}

// ---- a press ----------------------------------------------------------------------------------

void FlowLinePumpkinLampMono::OnPressLamp(FlowLinePumpkinLampOnEveryLamp* pressed) {
  if (!pressed) return;
  // Kept for OnReleaseLamp, for wrong lamps as well. Only a right press changes the other lamps
  // already at this point, before the hat drops.
  lamp.Reset(pressed->gameObject());
  LampLog(u"按下[" + pressed->gameObject()->Name() + u"] 答案[" + HatName() + u"]");
  if (pressed->gameObject()->Name() == HatName()) OtherLampsChangeSpriteOnRight();
}

void FlowLinePumpkinLampMono::OtherLampsChangeSpriteOnRight() {
  engine::GameObject* pressed = lamp.Get();
  std::shared_ptr<engine::Sprite> normal = sprites.empty() ? nullptr : sprites.front();
  // The pressed lamp is in this list too, so its blank sprite must be set after the loop or it
  // would be overwritten.
  for (const auto& b : bricks)
    if (FlowLinePumpkinLampOnEveryLamp* l = b.Get())
      LampSetSprite(LampImage(l->gameObject()), normal);
  if (pressed) LampSetSprite(LampImage(pressed), blankSprite);
  for (const auto& b : bricks) {
    FlowLinePumpkinLampOnEveryLamp* l = b.Get();
    if (!l || l->gameObject() == pressed) continue;
    engine::GameObject* g = l->gameObject();
    if (engine::Image* image = LampImage(g)) {
      // The picture's tween and animator are stopped first, so that neither goes on changing a
      // lamp that is out of play.
      if (auto* squash = image->gameObject()->GetComponent<engine::TweenAnimation>())
        squash->Kill();
      if (auto* a = image->gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(false);
    }
    g->SetLocalScale(engine::Vec3::One());
    if (engine::Text* t = LampTextOf(g)) t->SetText(u"");
    l->canClick = false;
    // Keeps its place on the screen while parked; CreateNext destroys it once the next row has
    // stopped.
    if (engine::GameObject* p = pool.Get()) g->SetParent(p, true);
  }
}

void FlowLinePumpkinLampMono::OnReleaseLamp() {
  engine::GameObject* pressed = lamp.Get();
  if (!pressed) return;
  // Closes this lamp alone. After a wrong answer the others can still be pressed.
  if (auto* every = pressed->GetComponent<FlowLinePumpkinLampOnEveryLamp>())
    every->canClick = false;
  engine::GameObject* h = hat.Get();
  engine::Ref<FlowLinePumpkinLampMono> self(this);
  engine::Ref<engine::GameObject> pressedRef(pressed);
  // Runs when the hat has landed, 0.4 s after the release, so the component and the lamp are
  // looked up again and a missing one ends it quietly.
  auto landed = [self, pressedRef] {
    FlowLinePumpkinLampMono* me = self.Get();
    engine::GameObject* l = pressedRef.Get();
    if (!me || !l) return;
    if (engine::GameObject* hatNow = me->hat.Get())
      HZuvoExtension::Zuvo_DoSmoothly(engine::TweenLocalMoveY(hatNow, me->_hatPosY, 0.1f))
          .SetLink(hatNow);
    if (engine::Text* t = LampTextOf(l)) t->SetText(u"");
    if (engine::Image* image = LampImage(l)) {
      if (auto* a = image->gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(true);
      if (auto* squash = image->gameObject()->GetComponent<engine::TweenAnimation>())
        squash->Play();
    }
    if (l->Name() == me->HatName())
      me->Right(l);
    else
      me->Wrong(l);
  };
  // Without a hat there is no drop to wait for, so the outcome is settled at once.
  if (!h) {
    landed();
    return;
  }
  // The lamp's local position is used as the hat's target, which holds as long as both have the
  // same parent; the lamps are made under this object.
  const engine::Vec3 to = pressed->LocalPosition();
  // First 0.2 s sideways until the hat is in line with the lamp, then 0.2 s in height.
  engine::Sequence::Create()
      .Append(HZuvoExtension::Zuvo_DoSmoothly(engine::TweenLocalMoveX(h, to.x, 0.2f)))
      .Append(HZuvoExtension::Zuvo_DoSmoothly(engine::TweenLocalMoveY(h, to.y, 0.2f)))
      .OnComplete(landed)
      .SetLink(h);
}

void FlowLinePumpkinLampMono::Right(engine::GameObject* pressed) {
  HZuvo& facade = HZuvo::Me();
  facade.PlayRight();
  const std::u16string name = pressed->Name();
  // Plays the answer and keeps the seconds to wait before the next question. False stops
  // OnClickHat from showing the tip ring.
  const float wait = LampAllChinese(name) ? facade.PlaySingleWordAudio(name) : OnClickHat(false);
  // Only an answer that is right at the first try uses the question up. After a miss it stays in
  // front, and CreateNext asks it again.
  if (_firstTry) {
    if (engine::Text* label = wrongCount.Get()) {
      if (engine::GameObject* parent = label->gameObject()->Parent()) parent->SetActive(false);
      label->gameObject()->SetName(u"1");
    }
    RemoveQuestion();
  }
  if (engine::Animator* a = _hatAnimator.Get()) {
    // Play with time 0 followed by Update(0) puts the hat in the first pose of its current state
    // at once, and the disabled animator holds it there until the next row stops.
    a->SetEnabled(false);
    a->Play(a->CurrentStateName(), 0, 0.0f);
    a->Update(0);
  }
  WriteCount();
  // Cleared only after OnClickHat above, which reads it to choose the sound.
  _isLastCompletePinyin = false;
  LampLog(u"答对[" + name + u"]，还剩" + LampNumber(QuestionsLeft()));
  engine::Ref<engine::Image> image(LampImage(pressed));
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, IsRight(image, wait));
}

void FlowLinePumpkinLampMono::Wrong(engine::GameObject* pressed) {
  // Makes the later right answer leave the question in place, so it comes back once more.
  _firstTry = false;
  LampLog(u"答错[" + pressed->Name() + u"] 答案[" + HatName() + u"]");
  engine::Ref<FlowLinePumpkinLampMono> self(this);
  engine::Ref<engine::GameObject> lampRef(pressed);
  engine::Ref<engine::Image> image(LampImage(pressed));
  // The cracks of this release count from 0: 13/2, 13/3, 13/4, 13/2 ...
  auto cracks = std::make_shared<int>(0);
  // One tween per crack picture, each starting 0.3 s after the one before and swapping the picture
  // as it ends: the first four swaps come at 0.1, 0.4, 0.7 and 1.0 s.
  for (size_t i = 0; i < sprites.size(); ++i) {
    std::shared_ptr<engine::Sprite> frame = sprites[i];
    engine::TweenFloat(
        image, [image] { return image ? image->fillAmount : 1.f; },
        [image](float v) {
          if (engine::Image* img = image.Get()) img->SetFillAmount(v);
        },
        1, 0.1f)
        .SetDelay(0.3f * static_cast<float>(i))
        .SetLink(lampRef)
        .OnComplete([self, lampRef, image, frame, cracks] {
          FlowLinePumpkinLampMono* me = self.Get();
          engine::GameObject* l = lampRef.Get();
          if (!me || !l) return;
          const std::u16string name = frame ? engine::ToUtf16(frame->SpriteName()) : u"";
          if (engine::Image* img = image.Get()) {
            img->gameObject()->SetName(name);
            LampSetSprite(img, frame);
          }
          // The end is known by the sprite's name and not by its index, so the lamp breaks and
          // leaves the row only if a frame carries this name.
          if (name == kLastFrame) {
            HZuvo::Me().PlayAudioBySO(0, 27, me->gameObject(), 1);
            if (engine::GameObject* puff = me->wrongGo.Get()) {
              engine::GameObject* made = engine::Instantiate(puff, me->gameObject(), false);
              made->SetPosition(l->Position());
              made->SetActive(true);
            }
            l->SetActive(false);
            // Gone from the row: cleared with the old row's lamps.
            if (engine::GameObject* p = me->pool.Get()) l->SetParent(p, true);
          } else {
            // The callbacks share one counter through the pointer; an int captured by value would
            // start from 0 in each of them.
            HZuvo::Me().PlayAudioBySO(13, 2 + (*cracks)++ % 3, me->gameObject(), 1);
          }
        });
  }
  if (engine::GameObject* mark = wrongClick.Get()) {
    // The mark is a child of the lamp, so it disappears with it when the last frame hides the
    // lamp.
    engine::GameObject* made = engine::Instantiate(mark, pressed, false);
    made->SetActive(true);
  }
  // The right lamp is pointed out only while pinyin parts remain; a missed character gets no ring
  // here.
  if (!_firstReviewPinyin.empty()) ShowAndPlayTip();
}

// ---- the end of a right answer ----------------------------------------------------------------

engine::Task FlowLinePumpkinLampMono::IsRight(engine::Ref<engine::Image> image, float wait) {
  if (engine::GameObject* ring = tipCircle.Get()) ring->SetActive(false);
  if (engine::Image* img = image.Get()) {
    if (!fruitCans.empty()) {
      // The pick is used as an index, so it must stay below the size: with 3 pictures it is 0, 1
      // or 2.
      const int pick = engine::Random::Range(0, static_cast<int>(fruitCans.size()));
      LampSetSprite(img, fruitCans[static_cast<size_t>(pick)]);
    }
    img->gameObject()->SetLocalEulerAngles({0, 0, 0});
    if (img->gameObject()->ChildCount() > 0) img->gameObject()->Child(0)->SetActive(true);
  }
  // Gives the answer's sound its time before the next question changes the hat's name and the row.
  co_await engine::Seconds(wait);
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, CreateNext());
}

// ---- the hat and the question's sound -----------------------------------------------------------

float FlowLinePumpkinLampMono::OnClickHat(bool userClick) {
  // Returns the seconds a caller should wait for the sound. A real click also shows the ring,
  // while Right asks for the sound alone.
  if (userClick) ShowAndPlayTip();
  HZuvo& facade = HZuvo::Me();
  const std::u16string name = HatName();
  // Tested first because a whole-syllable question also has exactly one part left, and the next
  // test would then play the character without spelling it out.
  if (_isLastCompletePinyin) return PlayLastCompletePinyinAudio(name);
  if (_firstReviewPinyin.size() == 1) return facade.PlaySingleWordAudio(reviewWords.substr(0, 1));
  std::shared_ptr<engine::AudioClip> clip = facade.GetAudioByType(
      name, LampAllChinese(name) ? MyAudioType::ZuCi : MyAudioType::YinJie, UserType::CurrentWord);
  // Read before the clip is moved away below; a missing clip counts as 0 seconds.
  const float length = clip ? clip->Length() : 0;
  facade.PlayLouderAudioByType(std::move(clip));
  return length;
}

float FlowLinePumpkinLampMono::PlayLastCompletePinyinAudio(std::u16string_view pinyin) {
  HZuvo& facade = HZuvo::Me();
  const std::vector<std::u16string> parts = facade.SplitPinyinToYinJie(pinyin);
  if (parts.empty()) {
    facade.SendErrorToMonitor(u"无法 SplitPinyinToYinJie", u"pinyin=" + std::u16string(pinyin));
    return 0;
  }
  // Each part starts kPartGap after the one before, and then the character. With 2 parts and a gap
  // of 0.8 they start at 0, 0.8 and 1.6, and 1.6 is returned: the moment the character starts,
  // without its own length.
  float d = 0;
  for (const auto& part : parts) {
    // The part is captured by value, because the list is gone by the time the delayed tasks run.
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, WaitAndPlayNext(d, [part] {
          HZuvo::Me().PlayLouderAudioByType(part, MyAudioType::YinJie, UserType::CurrentLink);
        }));
    d += kPartGap;
  }
  const std::u16string word = reviewWords.substr(0, 1);
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, WaitAndPlayNext(d, [word] { HZuvo::Me().PlaySingleWordAudio(word); }));
  return d;
}

// Takes its arguments by value, so the task owns the action while it waits. A delay of 0 skips the
// wait altogether.
engine::Task FlowLinePumpkinLampMono::WaitAndPlayNext(float delay, std::function<void()> action) {
  if (delay > 0) co_await engine::Seconds(delay);
  if (action) action();
}

void FlowLinePumpkinLampMono::ShowAndPlayTip() {
  engine::GameObject* ring = tipCircle.Get();
  // A ring already showing is left alone, so repeated clicks on the hat do not restart its
  // animation.
  if (!ring || ring->ActiveSelf()) return;
  const std::u16string answer = HatName();
  for (const auto& b : bricks) {
    FlowLinePumpkinLampOnEveryLamp* l = b.Get();
    // Finds the right lamp by name, the same test a press uses; with no match the ring stays
    // hidden.
    if (!l || l->gameObject()->Name() != answer) continue;
    ring->SetPosition(l->gameObject()->Position());
    ring->SetActive(true);
    engine::TweenAnimation::RestartById(ring, kLoop);
    return;
  }
}

void FlowLinePumpkinLampMono::PauseAnimation() {
  engine::GameObject* ring = tipCircle.Get();
  if (!ring || !ring->ActiveSelf()) return;
  engine::TweenAnimation::PauseById(ring, kLoop);
  // Hiding the ring is also what lets ShowAndPlayTip show it again, since that returns early while
  // it is active.
  ring->SetActive(false);
}

void FlowLinePumpkinLampMono::OnHatFall() {
  if (engine::GameObject* h = hat.Get()) _hatPosY = h->LocalPosition().y;
}

}  // namespace zuvo
