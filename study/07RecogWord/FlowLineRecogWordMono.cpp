/*
 * Runs a quiz in which a spoken character has to be found among the balloons. Start registers the
 * component with FlowLineRecogWord and asks for InitGame, which comes back as InitOptions; each
 * pass there takes one character off _remainingWords, and an empty list leads to EndGame.
 * OnKeyDown judges the balloon in currentBallon and stores its name in _choosedName, which OnKeyUp
 * then relies on, so a press has to come before its release. gameStart is true while a question is
 * open and turns false at the right press. Dropped drums are listed in _allDrums and return to
 * pooledObjs through PoolDrum.
 */
#include "study/07RecogWord/FlowLineRecogWordMono.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/MyWord.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "study/07RecogWord/FlowLineRecogWord.h"
#include "study/07RecogWord/GameRecogWordParts.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ReviewGround.h"

namespace zuvo {

namespace {

std::u16string RecogNumber(size_t n) { return engine::ToUtf16(std::to_string(n)); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. An empty search text would match everywhere and is
// refused.
void RecogReplaceAll(std::u16string& s, std::u16string_view what, std::u16string_view with) {
  if (what.empty()) return;
  for (size_t p = s.find(what); p != std::u16string::npos; p = s.find(what, p + with.size()))
    s.replace(p, what.size(), with);
}

std::u16string RecogTrim(std::u16string s) {
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  size_t b = 0;
  while (b < s.size() && blank(s[b])) ++b;
  return s.substr(b);
}

// Accepts null, so callers can pass a reference's Get() directly and test only the result.
GameRecogWordOnEveryBalloon* RecogBalloonOf(engine::GameObject* g) {
  return g ? g->GetComponent<GameRecogWordOnEveryBalloon>() : nullptr;
}

}  // namespace

void FlowLineRecogWordMono::Describe(engine::FieldList<FlowLineRecogWordMono>& f) {
  using M = FlowLineRecogWordMono;
  f.Field("milestone", &M::milestone)
      .Field("Ballons", &M::Ballons)
      .Field("drumModel", &M::drumModel)
      .Field("wordCard", &M::wordCard)
      .Field("drumParent", &M::drumParent)
      .Field("surfaceCollider", &M::surfaceCollider)
      .Field("tipCircle", &M::tipCircle);
}

void FlowLineRecogWordMono::Register() {
  engine::ComponentType::Register<FlowLineRecogWordMono>("FlowLineRecogWordMono");
  engine::ComponentType::Register<GameRecogWordOnEveryBalloon>("GameRecogWordOnEveryBalloon");
  engine::ComponentType::Register<GameRecogWordOnEveryDrum>("GameRecogWordOnEveryDrum");
  engine::ComponentType::Register<GameRecogWordOnDrumFragments>("GameRecogWordOnDrumFragments");
  engine::ComponentType::Register<GameRecogWordOnHole>("GameRecogWordOnHole");
  GameRecogWordOnTruck::Register();
}

void FlowLineRecogWordMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineRecogWordMono] " + line);
}

// Joins the balloons' names into one string without the kFresh mark, which leaves the characters
// now on offer. DoWhateverRightOrWrong passes it along when it asks for a replacement character.
std::u16string FlowLineRecogWordMono::OnBalloons() const {
  std::u16string out;
  for (const auto& b : Ballons)
    if (b) {
      std::u16string n = b->Name();
      RecogReplaceAll(n, kFresh, u"");
      out += n;
    }
  return out;
}

// ---- set-up -----------------------------------------------------------------------------------

void FlowLineRecogWordMono::Start() {
  // Has to come before the InitGame request below, because OnCall does nothing while no component
  // is registered.
  FlowLineRecogWord::Instance().Register(this);
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    ground_ = scene->catGround;
  GroundLoopOnParent* ground = ground_.Get();
  if (ground) {
    ground->StopMoving();
    if (engine::GameObject* surface = surfaceCollider.Get()) {
      engine::Vec3 p = surface->Position();
      // Only the height follows the road; x and z stay as the template has them.
      p.y = ground->RoadHeight();
      surface->SetPosition(p);
    }
  } else {
    Log(u"没有复习场景的地面，桥面保持模板的高度");
  }
  _loopArray.clear();
  const size_t n = Ballons.size();
  for (size_t i = 0; i < n; ++i) _loopArray.push_back(Ballons[i]);
  // Appends the way back without either end, so the hint swings to and fro without repeating a
  // balloon. Four balloons give 0, 1, 2, 3, 2, 1. Stopping at i = 1 also keeps the unsigned index
  // from running below zero.
  for (size_t i = n >= 2 ? n - 2 : 0; i >= 1 && i + 1 < n; --i) _loopArray.push_back(Ballons[i]);
  _indexMoveUpAndDown = 0;
  _remainingWords = HZuvo::Me().Dashboard().reviewWords();
  Log(u"复习字[" + _remainingWords + u"]");
  FlowLineRecogWord::Instance().OnCall(EnumRecogW::InitGame);
  // With no character to review, InitGame leads straight to EndGame. If this component is no
  // longer the registered one after that, the rest of the set-up is dropped.
  if (FlowLineRecogWord::Instance().myMono.Get() != this) return;
  if (engine::Text* sign = milestone.Get()) {
    sign->SetText(HZuvo::Me().GetCityNameInMileStoneTxt());
    engine::GameObject* parent = sign->gameObject()->Parent();
    engine::GameObject* grand = parent ? parent->Parent() : nullptr;
    // The whole milestone stands two levels above its text, so it is the grandparent that is set
    // on the road.
    if (grand && ground) {
      engine::Vec3 p = grand->Position();
      p.y = ground->RoadHeight();
      grand->SetPosition(p);
    }
    if (engine::Canvas* c = sign->gameObject()->GetComponentInParent<engine::Canvas>())
      c->sortingLayerName = "场景动画";
  }
}

// ---- a question -------------------------------------------------------------------------------

void FlowLineRecogWordMono::InitOptions() {
  HZuvo& facade = HZuvo::Me();
  // A character whose options cannot be laid out is skipped: the loop asks the next one.
  while (true) {
    // Reached by the question after the last one, or at once if there was nothing to review. The
    // hint timer is cancelled before EndGame is requested, and nothing of this object is used
    // after that call.
    if (_remainingWords.empty()) {
      DestroySmartTip();
      Log(u"复习结束");
      FlowLineRecogWord::Instance().OnCall(EnumRecogW::EndGame);
      return;
    }
    gameStart = true;
    // One char16_t is taken as one character, so the list must hold only characters that fit in a
    // single UTF-16 unit.
    _currentWord = _remainingWords.substr(0, 1);
    _remainingWords.erase(0, 1);
    facade.PlayLouderAudioByType(_currentWord, u"词", UserType::CurrentWord);
    if (engine::GameObject* card = wordCard.Get()) card->SetName(_currentWord);
    const std::u16string options =
        facade.GenerateAllOptionsAndShuffle(_currentWord, static_cast<int>(Ballons.size()));
    // The check also guards the substr below, which takes one option per balloon index. The
    // character has already left _remainingWords, so going round again cannot repeat it and the
    // loop is bound to end.
    if (options.size() < Ballons.size()) {
      facade.SendErrorToMonitor(u"InitOptions: 生成选项失败",
                                u"currentWord=" + _currentWord + u" optionsLen=" +
                                    (options.empty() ? u"" : RecogNumber(options.size())) +
                                    u" ballons=" + RecogNumber(Ballons.size()));
      Log(u"选项不够，跳过[" + _currentWord + u"] 选项" + RecogNumber(options.size()) + u" 气球" +
          RecogNumber(Ballons.size()));
      continue;
    }
    std::u16string shown;
    for (size_t i = 0; i < Ballons.size(); ++i) {
      engine::GameObject* b = Ballons[i].Get();
      if (!b) continue;
      const std::u16string option = options.substr(i, 1);
      engine::Vec3 p = b->LocalPosition();
      // Puts back a balloon that was still away from its place when the last question ended;
      // DoWhateverRightOrWrong returns to the same height.
      p.y = kBalloonY;
      b->SetLocalPosition(p);
      // The object's name carries the answer: OnKeyDown compares it with _currentWord, and
      // ShowAndPlayTip finds the right balloon by it. The label is for display only.
      b->SetName(option);
      if (GameRecogWordOnEveryBalloon* balloon = RecogBalloonOf(b)) {
        balloon->SetButton(true);
        if (engine::Text* t = balloon->Label()) t->SetText(option);
      }
      shown += (shown.empty() ? u"" : u",") + option;
    }
    SetSubtitle();
    Log(u"题目[" + _currentWord + u"] 选项[" + shown + u"]");
    return;
  }
}

// The first question creates the bar and later ones only change its text. If creation fails,
// _subtitle stays empty and the next question tries again.
void FlowLineRecogWordMono::SetSubtitle() {
  HZuvo& facade = HZuvo::Me();
  if (firstQuestion_ || !_subtitle) {
    firstQuestion_ = false;
    engine::GameObject* bar = facade.CreateBottomSubtitleOfZuci(_currentWord, gameObject(), 1, true);
    if (!bar) return;
    _subtitle.Reset(bar);
    // Made on the overlay canvas and moved here keeping its place in screen pixels, which on the
    // world link canvas is far off the screen: it keeps its rectangle instead, at x 160, standing
    // just above the bridge (the screen's bottom row is the bridge and its hole).
    engine::GameObject* overlay = facade.GetCanvas();
    // Read before SetParent, while the bar still has its place on the overlay. The y found here is
    // kept only if there is no surface to stand on.
    engine::Vec3 at = overlay ? overlay->InverseTransformPoint(bar->Position()) : engine::Vec3{};
    bar->SetParent(gameObject(), false);
    bar->SetLocalScale({1, 1, 1});
    bar->SetLocalEulerAngles({0, 0, 0});
    if (engine::GameObject* surface = surfaceCollider.Get())
      at.y = gameObject()->InverseTransformPoint(surface->Position()).y + kSubtitleRise;
    bar->SetLocalPosition({kSubtitleX, at.y, 0});
    return;
  }
  engine::Text* target = nullptr;
  for (engine::Text* t : _subtitle->GetComponentsInChildren<engine::Text>(false)) {
    target = t;
    break;
  }
  if (!target) return;
  const MyWord record = facade.GetConfigByWord(_currentWord);
  std::u16string list = record.zuCi;
  // Each occurrence of the asked character gives way to its pinyin, so the bar does not show the
  // answer. The spaces around it can end up at either end of the list, hence the trim.
  RecogReplaceAll(list, _currentWord, u" " + HZuvoExtension::Zuvo_AddPyFont(record.pinYin) + u" ");
  target->SetText(RecogTrim(list));
}

// ---- a press and its release --------------------------------------------------------------------

void FlowLineRecogWordMono::OnKeyDown() {
  engine::GameObject* b = currentBallon.Get();
  if (!b) return;
  HZuvo& facade = HZuvo::Me();
  // Kept apart from the object because a wrong press renames the balloon below, while OnKeyUp
  // still has to know what was pressed.
  _choosedName = b->Name();
  facade.PlayAudioBySO(0, 28, gameObject(), 1);
  GameRecogWordOnEveryBalloon* balloon = RecogBalloonOf(b);
  if (_choosedName != _currentWord) {
    // A kFresh mark means this balloon has already dropped its wrong character, so pressing it
    // again counts for nothing. Wrong presses after the right one are ignored too.
    if (!gameStart || _choosedName.find(kFresh) != std::u16string::npos) return;
    Log(u"答错[" + _choosedName + u"] 答案[" + _currentWord + u"]");
    facade.PlaySingleWordAudio(_choosedName);
    // Has to run before _fallingBall is read, since it is what sets the drum. The drum's second
    // child is the ring that marks it as wrong; PoolDrum empties it again.
    DoWhateverRightOrWrong(false);
    if (balloon)
      if (engine::GameObject* drum = balloon->_fallingBall.Get())
        if (drum->ChildCount() > 1)
          if (auto* image = drum->Child(1)->GetComponent<engine::Image>()) image->fillAmount = 1;
    return;
  }
  if (engine::GameObject* circle = tipCircle.Get()) circle->SetActive(false);
  if (!gameStart) return;
  Log(u"答对[" + _choosedName + u"]");
  facade.PlayRight();
  // Closes the question: until InitOptions opens the next one, a further press on the right
  // balloon stops at the check above.
  gameStart = false;
  std::shared_ptr<ZuvoAudioPlayer> voice =
      facade.PlayLouderAudioByType(_currentWord, u"词", UserType::CurrentWord);
  // Without a voice the clip counts as 0 seconds and kRightExtra alone remains.
  if (balloon) balloon->_clipLength = (voice ? voice->clipLength() : 0) + kRightExtra;
  DoWhateverRightOrWrong(true);
}

void FlowLineRecogWordMono::DoWhateverRightOrWrong(bool right) {
  engine::GameObject* b = currentBallon.Get();
  GameRecogWordOnEveryBalloon* balloon = RecogBalloonOf(b);
  if (!b || !balloon) return;
  engine::TweenManager::Current().Kill(engine::TweenId(b), true);
  // A balloon within 0.1 of its height is left alone; otherwise it glides back in half a second.
  if (std::abs(b->LocalPosition().y - kBalloonY) > 0.1f)
    engine::TweenLocalMoveY(b, kBalloonY, 0.5f).SetEase(engine::Ease::InOutQuad).SetLink(b);
  if (engine::GameObject* marker = balloon->Marker()) {
    // The old tween is stopped and the marker put back at the top first. The move is relative, so
    // starting from wherever a quick earlier press had left it would carry it too far down.
    engine::TweenManager::Current().Kill(engine::TweenId(marker));
    engine::Vec3 p = marker->LocalPosition();
    p.y = kMarkerTop;
    marker->SetLocalPosition(p);
    engine::TweenLocalMoveY(marker, -kMarkerMove, 0.4f)
        .SetRelative()
        .SetEase(engine::Ease::OutExpo)
        .SetLink(marker);
  }
  // The character leaves the balloon and goes on the drum, which takes its text from the object's
  // name and not from this label.
  if (engine::Text* t = balloon->Label()) t->SetText(u"");
  engine::GameObject* drum = CloneRigidbody();
  if (drum) {
    drum->SetPosition(b->TransformPoint({-5, -45, 0}));
    drum->SetActive(true);
    drum->SetName(b->Name());
    if (engine::Text* t = drum->GetComponentInChildren<engine::Text>(true)) t->SetText(b->Name());
  }
  // Also set when no drum could be made, so that the balloon does not keep pointing at an earlier
  // one.
  balloon->_fallingBall.Reset(drum);
  if (right) return;
  // Comes last because the drum above still needed the old name. The new name is a replacement
  // character plus kFresh, which OnKeyDown and OnBalloons look for.
  const std::u16string fresh = HZuvo::Me().GetConfusionOptionOnWrong(b->Name(), OnBalloons());
  b->SetName(fresh + std::u16string(kFresh));
}

// Takes a drum from the pool or, failing that, copies the model. The caller places, names and
// activates it. Returns null if there is no model or the copy fails.
engine::GameObject* FlowLineRecogWordMono::CloneRigidbody() {
  engine::GameObject* parent = drumParent.Get() ? drumParent.Get() : gameObject();
  engine::GameObject* drum = nullptr;
  // Entries whose body has been destroyed are thrown away until a live one turns up or the pool is
  // empty.
  while (!pooledObjs.empty() && !drum) {
    engine::Rigidbody2D* body = pooledObjs.front().Get();
    pooledObjs.erase(pooledObjs.begin());
    if (body) {
      drum = body->gameObject();
      drum->SetParent(parent, true);
    }
  }
  if (!drum) {
    engine::GameObject* model = drumModel.Get();
    if (!model) {
      Log(u"没有鼓的模板");
      return nullptr;
    }
    drum = engine::Instantiate(model, parent);
    if (!drum) return nullptr;
  }
  _allDrums.emplace_back(drum);
  return drum;
}

// Undoes what a fall has changed, so that CloneRigidbody can hand the drum out again: it is
// hidden, upright, at rest, without gravity and with its collider on. References to destroyed
// drums leave _allDrums on the same pass.
void FlowLineRecogWordMono::PoolDrum(engine::GameObject* drum) {
  if (!drum) return;
  std::erase_if(_allDrums, [drum](const auto& r) { return !r || r.Get() == drum; });
  drum->SetActive(false);
  drum->SetLocalEulerAngles({0, 0, 0});
  auto* body = drum->GetComponent<engine::Rigidbody2D>();
  if (body) {
    body->SetGravityScale(0);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  if (auto* c = drum->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
  // A wrong drum's ring goes: the drum may come back for the right character.
  if (drum->ChildCount() > 1)
    if (auto* ring = drum->Child(1)->GetComponent<engine::Image>()) ring->fillAmount = 0;
  // The pool holds bodies, not objects, so a drum without a Rigidbody2D is hidden but not reused.
  if (body) pooledObjs.emplace_back(body);
}

void FlowLineRecogWordMono::OnKeyUp() {
  engine::GameObject* b = currentBallon.Get();
  GameRecogWordOnEveryBalloon* balloon = RecogBalloonOf(b);
  if (!balloon) return;
  // Compares the name stored at the press and does not look at gameStart, which the right press
  // has already set to false.
  if (_choosedName == _currentWord) {
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, OnRightUp(engine::Ref<GameRecogWordOnEveryBalloon>(balloon)));
    return;
  }
  // After the right press, letting go of some other balloon gives no hint.
  if (!gameStart) return;
  ShowAndPlayTip();
  balloon->OnWrongUp();
}

engine::Task FlowLineRecogWordMono::OnRightUp(engine::Ref<GameRecogWordOnEveryBalloon> balloon) {
  co_await balloon->OnRightUp();
}

void FlowLineRecogWordMono::ShowAndPlayTip() {
  engine::GameObject* circle = tipCircle.Get();
  // A circle already on show stays where it is, so repeated wrong answers do not restart its
  // animation. The right press hides it.
  if (!circle || circle->ActiveSelf()) return;
  for (const auto& b : Ballons)
    if (b && b->Name() == _currentWord) {
      circle->SetPosition(b->Position());
      break;
    }
  circle->SetActive(true);
  engine::TweenManager::Current().Restart(engine::TweenId("loop"));
}

// ---- the hint (nothing in the game starts it) ---------------------------------------------------

void FlowLineRecogWordMono::CreateSmartTip() {
  HZuvo& facade = HZuvo::Me();
  float delay = 0;
  engine::AudioSource* subtitle = facade.GetPlayerSubtitle();
  if (subtitle && subtitle->IsPlaying() && subtitle->Clip()) {
    // Lets the subtitle's sound finish before the hints begin. This is the clip's full length, not
    // what is left of it, so the wait may be longer than needed.
    delay = subtitle->Clip()->Length();
  } else {
    delay = facade.PlayAudioBySO(11, 7, gameObject(), 1) + 0.2f;
  }
  engine::Ref<FlowLineRecogWordMono> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        FlowLineRecogWordMono* me = self.Get();
        // Tested after the delay, because by then the component may be gone, the question answered
        // or another timer running.
        if (!me || !me->gameStart || me->_myTimer) return;
        me->_myTimer = HZuvo::Me().CreateAndBeginTimer(
            [self] {
              if (FlowLineRecogWordMono* m = self.Get()) m->SmartTip();
            },
            me->gameObject(), nullptr, 0, kHintInterval, kHintTimes);
      },
      delay);
}

// Repeats the word and nudges one balloon up by 200 and back, a second each way. The relative move
// with two yoyo loops ends where it began. Successive calls follow _loopArray to and fro.
void FlowLineRecogWordMono::SmartTip() {
  HZuvo::Me().PlayLouderAudioByType(_currentWord, u"词", UserType::CurrentWord);
  if (_loopArray.empty()) return;
  if (_indexMoveUpAndDown >= static_cast<int>(_loopArray.size())) _indexMoveUpAndDown = 0;
  if (engine::GameObject* b = _loopArray[static_cast<size_t>(_indexMoveUpAndDown)].Get())
    engine::TweenLocalMoveY(b, 200, 1)
        .SetRelative()
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuart)
        .SetLink(b);
  ++_indexMoveUpAndDown;
  if (_indexMoveUpAndDown >= static_cast<int>(_loopArray.size())) _indexMoveUpAndDown = 0;
}

// May be called repeatedly: after the reset there is no timer left to cancel. Both the end of the
// questions and the controller's Teardown come through here.
void FlowLineRecogWordMono::DestroySmartTip() {
  if (HZuvoTimer* t = _myTimer.Get()) t->CancelThenDestroy();
  _myTimer.Reset();
}

// ---- members nothing in the game calls ------------------------------------------------------------

void FlowLineRecogWordMono::PauseMoveForAllBallons() {
  // This is a toggle: a second call lets the paused balloons move on.
  for (const auto& b : Ballons)
    if (b) engine::TweenManager::Current().TogglePause(engine::TweenId(b.Get()));
}

void FlowLineRecogWordMono::GoHomeAndOpenCollider() {
  auto& tweens = engine::TweenManager::Current();
  for (const auto& r : Ballons) {
    engine::GameObject* b = r.Get();
    if (!b) continue;
    if (tweens.IsTweening(engine::TweenId(b), true)) {
      tweens.Kill(engine::TweenId(b));
      // Home is the height the balloon component recorded, or 0 for an object without that
      // component.
      const float home = RecogBalloonOf(b) ? RecogBalloonOf(b)->startLocalPosY : 0;
      engine::TweenLocalMoveY(b, home, 0.8f).SetLink(b);
    } else {
      tweens.TogglePause(engine::TweenId(b));
    }
  }
}

// References to destroyed fragments count as gone, so a list that still has entries can be empty
// in this sense.
bool FlowLineRecogWordMono::IsFragmentsEmpty() const {
  return std::none_of(_allDrumFragments.begin(), _allDrumFragments.end(),
                      [](const auto& r) { return static_cast<bool>(r); });
}

engine::GameObject* FlowLineRecogWordMono::GetPoolFirstOne() {
  // Dead references go first, so the front entry is known to be live when it is used below.
  std::erase_if(_allDrums, [](const auto& r) { return !r; });
  if (_allDrums.empty()) return nullptr;
  engine::GameObject* drum = _allDrums.front().Get();
  // Without collider and body the drum neither falls nor collides any more. It stays in _allDrums,
  // where ExploreTheRemains will find it.
  if (auto* c = drum->GetComponent<engine::Collider2D>()) engine::Destroy(c);
  if (auto* body = drum->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
  return drum;
}

// Plays the dissolve on every drum still listed and empties the list as it goes. The drums are not
// returned to the pool here.
void FlowLineRecogWordMono::ExploreTheRemains() {
  while (!_allDrums.empty()) {
    engine::GameObject* drum = _allDrums.back().Get();
    _allDrums.pop_back();
    if (!drum) continue;
    for (engine::UIDissolve* d : drum->GetComponentsInChildren<engine::UIDissolve>(true)) d->Play();
  }
}

}  // namespace zuvo
