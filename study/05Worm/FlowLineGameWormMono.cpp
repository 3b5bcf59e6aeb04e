/*
 * Runs the caterpillar game from laying the cards to the butterfly ring. The first Update sets up
 * the field and hides the object; the landed event shows it and plays CircleShow. While cards
 * remain, Update flips the head's face to the nearest one, and EatCard moves an eaten card into
 * the body. StartCountdown runs a coroutine that, if the head stays released, turns the
 * caterpillar into a cocoon, waits for a tap and plays CircleShow again. Object names carry state:
 * the head's name is the word plus what was eaten, and the cocoon's name is the radical.
 */
#include "study/05Worm/FlowLineGameWormMono.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/BigToucher.h"
#include "services/CardTurnOver.h"
#include "services/HEvent.h"
#include "study/05Worm/FlowLineGameWorm.h"
#include "study/05Worm/GameWormParts.h"
#include "study/Player.h"

namespace zuvo {

namespace {

// Puts commas between characters for the log: ABC becomes A,B,C.
std::u16string WormJoin(std::u16string_view chars) {
  std::u16string out;
  for (char16_t c : chars) {
    if (!out.empty()) out += u",";
    out += c;
  }
  return out;
}

// Ignores z, so cards and head compare by their place on the field alone.
float WormDistance2D(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The first image of a card (its own, else its first child's).
engine::Image* WormImageOf(engine::GameObject* g) {
  if (!g) return nullptr;
  if (auto* i = g->GetComponent<engine::Image>()) return i;
  return g->GetComponentInChildren<engine::Image>(true);
}

void WormSetText(engine::GameObject* g, const std::u16string& value) {
  if (!g) return;
  if (auto* t = g->GetComponentInChildren<engine::Text>(true)) t->SetText(value);
}

// Switches the colliders on the object itself; those on its children are left as they are.
void WormColliders(engine::GameObject* g, bool on) {
  if (!g) return;
  for (auto* c : g->GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

}  // namespace

void FlowLineGameWormMono::Describe(engine::FieldList<FlowLineGameWormMono>& f) {
  using M = FlowLineGameWormMono;
  f.Field("head", &M::head)
      .Field("headBodyFollowingParent", &M::headBodyFollowingParent)
      .Field("circleParent", &M::circleParent)
      .Field("mask", &M::mask)
      .Field("bodyPrefab", &M::bodyPrefab)
      .Field("cocoon", &M::cocoon)
      .Field("endTip", &M::endTip)
      .Field("subtitle", &M::subtitle)
      .Field("rainbows", &M::rainbows)
      .Field("fireTrailParticle", &M::fireTrailParticle)
      .Field("fixPointsParent", &M::fixPointsParent);
}

void FlowLineGameWormMono::Register() {
  engine::ComponentType::Register<FlowLineGameWormMono>("FlowLineGameWormMono");
  engine::ComponentType::Register<FlowLineGameWormOnHead>("FlowLineGameWormOnHead");
  engine::ComponentType::Register<FlowLineGameWormOnCard>("FlowLineGameWormOnCard");
  engine::ComponentType::Register<FlowLineGameWormOnLeaf>("FlowLineGameWormOnLeaf");
  engine::ComponentType::Register<CircleMover>("CircleMover");
  engine::ComponentType::Register<RadialLayout>("RadialLayout");
}

void FlowLineGameWormMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineGameWormMono] " + line);
}

std::u16string FlowLineGameWormMono::TitleOf(std::u16string_view part) {
  return HZuvoExtension::Zuvo_AddQuotes_CN(kTitle) + std::u16string(part);
}

// The angle of the last of n evenly spaced cards when the first is at 0, one step short of a full
// turn so the two do not overlap. 8 cards give 315; 7 give 309, since 360 / 7 is cut to 51. One
// card or none needs no spread, and the early return also avoids dividing by zero.
int FlowLineGameWormMono::FanTarget(int n) {
  if (n <= 1) return 0;
  return 360 - 360 / n;
}

// ---- set-up -------------------------------------------------------------------------------------

void FlowLineGameWormMono::Update() {
  // The flag is set before the call, so set-up runs once; hints start with a later update.
  if (!_setUp) {
    _setUp = true;
    SetUp();
    return;
  }
  UpdateHint();
}

// Order matters here. The controller gets this component first, the head and cocoon get their
// names next, and LayField then reads the word and the radical back from those names. The handler
// is added before the event is triggered, so this component hears its own trigger.
void FlowLineGameWormMono::SetUp() {
  HZuvo& facade = HZuvo::Me();
  FlowLineGameWorm::Instance().Register(this);
  const std::u16string word = HPrefs::Me().CurrentWord();
  FlowLineGameWormOnHead* h = head.Get();
  if (h) h->gameObject()->SetName(word);
  const std::u16string radical = facade.GetPianPangNameByWord(word);
  if (engine::GameObject* c = cocoon.Get()) c->SetName(radical);
  // The word goes in front of its family, and LayField counts on finding it at index 0. Without a
  // radical the list is just the word, so no target cards are laid.
  _allPianpang = HZuvoExtension::Zuvo_RemoveSame(
      word + (radical.empty() ? std::u16string() : facade.GetAllWordsByPianPangName(radical)));
  if (radical.empty()) Log(u"字[" + word + u"]没有偏旁");
  // The character on the road stands while the game shows.
  if (Player* p = Player::Current()) p->StopMove();
  LayField();
  gameObject()->SetActive(false);
  _listening = HEvent::Me().Add(kLandedEvent, this, &FlowLineGameWormMono::OnCharacterLanded);
  HEvent::Me().Trigger(kLandedEvent, true);
}

// Lays two kinds of cards: targets from the word's own family, which go into _allCards, and
// distractors, which do not. Hints and the all-eaten check read _allCards, so distractors affect
// neither.
void FlowLineGameWormMono::LayField() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string word = head ? head->gameObject()->Name() : std::u16string();
  const std::u16string radical = cocoon ? cocoon->Name() : std::u16string();
  // Drops the word itself: a list of ABCD gives the targets BCD. The size check also keeps substr
  // from throwing on an empty list.
  std::u16string targets = _allPianpang.size() > 1 ? _allPianpang.substr(1) : std::u16string();
  if (targets.size() > static_cast<size_t>(kMaxTargets)) {
    Log(u"偏旁[" + radical + u"]有" + engine::ToUtf16(std::to_string(targets.size())) +
        u"个字卡，只放前" + engine::ToUtf16(std::to_string(kMaxTargets)) + u"个");
    targets.resize(kMaxTargets);
  }
  // Look-alikes: the characters of the radical's group outside its own family.
  std::u16string others;
  if (!radical.empty())
    for (const std::u16string& r : facade.GetPianPangNameList(radical)) {
      if (r == radical) continue;
      // Skips characters of the word's own family, which would be right answers, and ones already
      // gathered from another radical.
      for (char16_t c : facade.GetAllWordsByPianPangName(r))
        if (_allPianpang.find(c) == std::u16string::npos && others.find(c) == std::u16string::npos)
          others += c;
    }
  std::u16string distractors;
  // Draws without replacement: a chosen character is erased, so it cannot appear twice, and the
  // loop ends early when the pool runs out.
  for (int k = 0; k < kDistractors && !others.empty(); ++k) {
    const int i = engine::Random::Range(0, static_cast<int>(others.size()));
    distractors += others[static_cast<size_t>(i)];
    others.erase(static_cast<size_t>(i), 1);
  }
  // Shared by both loops below, so a distractor does not take a target's point.
  std::vector<engine::Vec3> used;
  _allCards.clear();
  for (char16_t c : targets) {
    const engine::Vec3 at = ChooseAPos(used);
    used.push_back(at);
    if (engine::GameObject* card = MakeCard(std::u16string(1, c), std::u16string(1, c), true, at))
      _allCards.emplace_back(card);
  }
  for (char16_t c : distractors) {
    const engine::Vec3 at = ChooseAPos(used);
    used.push_back(at);
    // The mark goes into the object's name but not into the text, so a distractor looks like any
    // other card while code can tell it apart.
    MakeCard(std::u16string(1, c) + std::u16string(FlowLineGameWormOnCard::kDistractorMark),
             std::u16string(1, c), false, at);
  }
  Log(u"题目[" + word + u"] 偏旁[" + radical + u"] 字卡[" + WormJoin(targets) + u"] 混淆[" +
      WormJoin(distractors) + u"]");
}

// Returns null when the prefab or the parent is missing. Target cards get the head's target tag; a
// distractor keeps the prefab's tag. The card component is added just when the prefab lacks one,
// and z is set to 0 whatever the fixed point had.
engine::GameObject* FlowLineGameWormMono::MakeCard(const std::u16string& name,
                                                   const std::u16string& shown, bool target,
                                                   engine::Vec3 at) {
  engine::GameObject* model = bodyPrefab.Get();
  engine::GameObject* parent = headBodyFollowingParent.Get();
  if (!model || !parent) return nullptr;
  engine::GameObject* card = engine::Instantiate(model, parent, false);
  card->SetName(name);
  card->SetActive(true);
  if (target) card->SetTag(std::u16string(FlowLineGameWormOnHead::kTargetTag));
  if (!card->GetComponent<FlowLineGameWormOnCard>()) card->AddComponent<FlowLineGameWormOnCard>();
  WormSetText(card, shown);
  card->SetPosition({at.x, at.y, 0});
  return card;
}

// Picks at random among the fixed points that are not taken and lie at least 4 units from the
// head, so a card does not start on top of it.
engine::Vec3 FlowLineGameWormMono::ChooseAPos(const std::vector<engine::Vec3>& used) {
  std::vector<engine::Vec3> free;
  const engine::Vec3 at = head ? head->gameObject()->Position() : engine::Vec3{};
  if (engine::GameObject* points = fixPointsParent.Get())
    for (size_t i = 0; i < points->ChildCount(); ++i) {
      const engine::Vec3 p = points->Child(i)->Position();
      const bool taken = std::any_of(used.begin(), used.end(), [&](const engine::Vec3& u) {
        // Positions are floats, so a point counts as taken within a small tolerance, not on exact
        // equality.
        return WormDistance2D(u, p) < 0.01f;
      });
      if (taken || WormDistance2D(p, at) < 4) continue;
      free.push_back(p);
    }
  if (free.empty()) {
    Log(u"没有空的位置");
    // With no free point the game's own position is returned, so further cards may share one
    // place.
    return gameObject()->Position();
  }
  return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Shows the object that SetUp hid, then starts the ring show on it.
void FlowLineGameWormMono::OnCharacterLanded() {
  gameObject()->SetActive(true);
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, CircleShow());
}

void FlowLineGameWormMono::OnDestroy() {
  // Removes the handler if adding it succeeded and the engine still exists; at engine shutdown the
  // event service is not touched.
  if (_listening && engine::Engine::HasCurrent())
    HEvent::Me().Remove(kLandedEvent, this, &FlowLineGameWormMono::OnCharacterLanded);
  _listening = false;
}

// ---- the steps ----------------------------------------------------------------------------------

void FlowLineGameWormMono::InitGame() {
  HZuvo& facade = HZuvo::Me();
  if (auto clip = facade.GetAudioBySO(0, 16))
    if (engine::AudioSource* narration = facade.GetPlayerSubtitle()) narration->PlayOneShot(clip);
  if (engine::Text* t = subtitle.Get()) {
    if (engine::GameObject* p = t->gameObject()->Parent()) p->SetActive(true);
    ShowSubtitle(TitleOf(u"之一：好饿好饿"));
  }
}

void FlowLineGameWormMono::ShowSubtitle(const std::u16string& text) {
  if (engine::Text* t = subtitle.Get()) t->SetText(text);
}

// The head's name starts as the word and gains each eaten card's name, so for a one-character word
// a length of 2 means at least one card was eaten.
bool FlowLineGameWormMono::CanGameEnd() const {
  FlowLineGameWormOnHead* h = head.Get();
  return h && h->gameObject()->Name().size() >= 2;
}

void FlowLineGameWormMono::SayCharacter(const std::u16string& character) const {
  HZuvo& facade = HZuvo::Me();
  // A character outside the course has its clip among the rhymes' extra characters.
  if (facade.GetAudioByType(character, MyAudioType::ZuCi, UserType::CurrentLink))
    facade.PlaySingleWordAudio(character);
  else
    facade.PlaySingleWordInLeveledReading(character);
}

// Moves a card from the field into the body. The remaining list is updated first, so the last
// target card reaches the all-eaten part in the same call. Card and head are both required;
// without either nothing changes.
void FlowLineGameWormMono::EatCard(engine::GameObject* card) {
  FlowLineGameWormOnHead* h = head.Get();
  if (!card || !h) return;
  std::erase_if(_allCards,
                [card](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == card; });
  const std::u16string name = card->Name();
  SayCharacter(name);
  // An eaten card can no longer be hit while it travels with the body.
  WormColliders(card, false);
  engine::GameObject* me = h->gameObject();
  // Appending to the name records the meal: head A that eats B becomes AB, which CanGameEnd and
  // the first-card check below read.
  me->SetName(me->Name() + name);
  if (engine::GameObject* leaf = card->Find(u"树叶"))
    if (auto* d = leaf->GetComponent<engine::UIDissolve>()) {
      d->Play();
      // Gone once dissolved: a dissolved picture that moves with the body is made again a frame.
      engine::Ref<engine::GameObject> eaten(leaf);
      HZuvoExtension::MyInvoke(
          this,
          [eaten] {
            if (engine::GameObject* g = eaten.Get()) g->SetActive(false);
          },
          d->duration);
    }
  h->bodyParts.emplace_back(card);
  card->SetAsFirstSibling();
  if (engine::Image* image = WormImageOf(card)) {
    if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>())
      rt->SetSizeDelta({150, 200});
    image->raycastTarget = false;
  }
  if (auto* t = card->GetComponentInChildren<engine::Text>(true))
    t->gameObject()->SetLocalScale({0.77f, 0.77f, 1});
  Log(u"吃掉[" + name + u"] 身体[" + me->Name() + u"]");
  // True for the first card eaten by a one-character head; the ring image then fills from its
  // present amount to full in half a second.
  if (me->Name().size() == 2)
    if (engine::Image* fill = h->fillImg.Get()) {
      // A Ref, because the image may be destroyed while the tween still calls these lambdas.
      engine::Ref<engine::Image> held(fill);
      engine::TweenFloat(
          held, [held] { return held ? held->fillAmount : 0.f; },
          [held](float v) {
            if (engine::Image* i = held.Get()) i->SetFillAmount(v);
          },
          1.f, 0.5f)
          .SetEase(engine::Ease::InOutQuad)
          .SetId(engine::TweenId(fill->gameObject()));
    }
  // Everything below runs once no target card is left.
  if (!_allCards.empty()) return;
  if (Player* p = Player::Current()) p->OnHappy();
  if (engine::Text* tip = endTip.Get()) {
    engine::GameObject* g = tip->gameObject();
    g->SetActive(true);
    tip->SetText(std::u16string(kAllEaten));
    engine::TweenLocalMoveX(g, -1800, 4)
        .SetRelative()
        .SetDelay(1)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(g);
  }
  // This face stays, because UpdateHint returns early when _allCards is empty.
  if (CardTurnOver* face = h->WordCard())
    if (engine::Image* shown = face->GetActiveCard()) WormSetText(shown->gameObject(), u"❛◡❛");
  Log(std::u16string(kAllEaten));
}

// Turns the head's face to show the nearest target card within kHintDistance. It flips when the
// nearest card changes, not on each frame.
void FlowLineGameWormMono::UpdateHint() {
  FlowLineGameWormOnHead* h = head.Get();
  if (!h) return;
  // Destroyed cards must go first, since the loop below uses the Refs without testing them.
  std::erase_if(_allCards, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  if (_allCards.empty()) return;
  const engine::Vec3 at = h->gameObject()->Position();
  // Also a limit: a card 100 or more units away is not considered.
  float best = 100;
  engine::GameObject* nearest = nullptr;
  for (const auto& r : _allCards) {
    const float d = WormDistance2D(r->Position(), at);
    if (d < best) {
      best = d;
      nearest = r.Get();
    }
  }
  CardTurnOver* face = h->WordCard();
  if (!nearest || best >= kHintDistance) {
    if (face)
      if (engine::Image* shown = face->GetActiveCard()) WormSetText(shown->gameObject(), u"◕.◕");
    // Forgetting the card lets the face flip again when the head comes back to the same one.
    _lastNearestCard.Reset();
    return;
  }
  if (nearest == _lastNearestCard.Get()) return;
  _lastNearestCard.Reset(nearest);
  if (!face) return;
  // The new character is written on the hidden side, so the flip is what reveals it.
  if (engine::Image* hidden = face->GetInactiveCard())
    WormSetText(hidden->gameObject(), nearest->Name());
  face->TurnOver();
}

// Draws the body's children towards the place where the head stands at the moment of the call.
// Their own tweens are killed first, so they do not pull against this one.
void FlowLineGameWormMono::AllInOne() {
  engine::GameObject* body = headBodyFollowingParent.Get();
  FlowLineGameWormOnHead* h = head.Get();
  if (!body || !h) return;
  const engine::Vec3 to = h->gameObject()->Position();
  for (size_t i = body->ChildCount(); i-- > 0;) {
    engine::GameObject* c = body->Child(i);
    engine::TweenManager::Current().Kill(engine::TweenId(c));
    engine::TweenMove(c, to, 0.2f).SetLink(c);
  }
}

// Puts the cocoon where the head is and gives it the radical's picture. Without a sprite key, a
// matching sprite or an image to hold it, the radical is written as text instead.
void FlowLineGameWormMono::ShowCocoon() {
  engine::GameObject* c = cocoon.Get();
  if (!c) return;
  if (FlowLineGameWormOnHead* h = head.Get()) c->SetPosition(h->gameObject()->Position());
  c->SetActive(true);
  HZuvo& facade = HZuvo::Me();
  const std::string key = engine::ToUtf8(facade.GetPianPangSpriteIndexByName(c->Name()));
  std::shared_ptr<engine::Sprite> picture;
  if (!key.empty())
    for (const auto& s : facade.MyLoadAll<engine::Sprite>(u"图集/偏旁部首", UserType::CurrentWord))
      if (s && s->SpriteName() == key) picture = s;
  engine::Image* image = c->ChildCount() > 0 ? c->Child(0)->GetComponent<engine::Image>() : nullptr;
  if (picture && image) {
    image->SetSprite(picture);
    image->SetNativeSize();
    // The colour keeps its tint; alpha is raised to 1 so a transparent image becomes visible.
    engine::Color color = image->color;
    color.a = 1;
    image->color = color;
    return;
  }
  if (auto* t = c->GetComponentInChildren<engine::Text>(true)) t->SetText(c->Name());
}

// ---- the countdown ------------------------------------------------------------------------------

bool FlowLineGameWormMono::Counting() const {
  return _countdown.IsRunning();
}

// Can be called repeatedly: until a countdown has run to its end a new call replaces the running
// one, and afterwards calls are refused.
void FlowLineGameWormMono::StartCountdown() {
  if (_countdownEnded) {
    Log(u"倒计时已结束，不再开始");
    return;
  }
  // One countdown at a time: a pick and a release in one frame leave the last one counting.
  if (_countdown.IsRunning()) StopCoroutine(_countdown);
  _countdown = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, RadialLayoutInCircles());
}

// Waits for the head to be released, then counts down for the trail's circle time. Picking the
// head up again cancels the count and leaves _countdownEnded false, so a later call can start
// afresh. Once the count runs out, the cocoon stage follows without a way back. Objects can vanish
// while the coroutine is suspended, so it keeps Refs and looks them up again after a wait.
engine::Task FlowLineGameWormMono::RadialLayoutInCircles() {
  engine::Ref<FlowLineGameWormOnHead> heldHead = head;
  auto released = [heldHead] { return !heldHead || !heldHead->isHolding; };
  co_await engine::Until(released);
  FlowLineGameWormOnHead* h = heldHead.Get();
  if (!h) co_return;
  Log(u"松手了，进入倒计时");
  engine::Ref<engine::Image> fill = h->fillImg;
  if (engine::Image* f = fill.Get()) {
    // The first-card fill tween may still be running and would overwrite the amounts set here.
    engine::TweenManager::Current().Kill(engine::TweenId(f->gameObject()));
    f->SetFillAmount(1);
  }
  engine::Ref<CircleMover> trail = fireTrailParticle;
  // Without a trail the count lasts one second.
  const float d = trail ? trail->circleTime : 1.f;
  if (CircleMover* t = trail.Get()) {
    t->gameObject()->SetLocalPosition({0, 0, 0});
    t->StartMoving();
  }
  // The share of the ring lost per second, so the fill empties just as the time runs out: at a
  // circle time of 3, a frame of 0.03 s removes 0.01. A time of 0 skips the loop and ends the
  // count at once.
  const float speed = d > 0 ? 1 / d : 0;
  float passed = 0;
  while (passed < d) {
    co_await engine::NextFrame();
    if (heldHead && heldHead->isHolding) {
      Log(u"重新倒计时");
      if (CircleMover* t = trail.Get()) t->StopMoving();
      if (engine::Image* f = fill.Get()) f->SetFillAmount(1);
      co_return;
    }
    const float dt = engine::Engine::Current().Time().DeltaTime();
    passed += dt;
    if (engine::Image* f = fill.Get()) f->SetFillAmount(f->fillAmount - speed * dt);
  }
  // Sets an exact zero, as the summed frame steps seldom land on it.
  if (engine::Image* f = fill.Get()) f->SetFillAmount(0);
  // From here StartCountdown refuses to run, so the cocoon stage cannot be started twice.
  _countdownEnded = true;
  Log(u"3f倒计时结束");
  // Looked up again because the head may have been destroyed during the frames waited above.
  h = heldHead.Get();
  if (!h) co_return;
  WormColliders(h->gameObject(), false);
  if (engine::GameObject* card = h->gameObject()->Find(u"字卡")) card->SetActive(false);
  AllInOne();
  if (engine::GameObject* body = headBodyFollowingParent.Get()) body->SetActive(false);
  ShowSubtitle(TitleOf(u"之二：作茧自缚"));
  ShowCocoon();
  for (auto* d2 : h->gameObject()->GetComponents<engine::UIDissolve>()) d2->Play();
  const std::u16string radical = cocoon ? cocoon->Name() : std::u16string();
  // No voice for the radical: nothing plays and nothing is waited for (the narration channel's
  // last clip is not this one's length).
  HZuvo& facade = HZuvo::Me();
  std::shared_ptr<engine::AudioClip> clip =
      radical.empty()
          ? nullptr
          : facade.GetAudioByType(radical, MyAudioType::PianPang, UserType::CurrentWord);
  float wait = 0;
  if (clip) {
    if (std::shared_ptr<ZuvoAudioPlayer> voice = facade.PlayLouderAudioByType(std::move(clip)))
      wait = voice->clipLength();
  } else {
    Log(u"没有偏旁配音[" + radical + u"]，不等");
  }
  Log(u"作茧自缚[" + radical + u"]");
  // Lets the radical's voice finish; with no clip the wait is 0 and just the half second below
  // remains.
  co_await engine::Seconds(wait);
  co_await engine::Seconds(0.5);
  if (FlowLineGameWormOnHead* h2 = heldHead.Get()) h2->gameObject()->SetActive(false);
  engine::Ref<engine::GameObject> shell = cocoon;
  if (engine::GameObject* c = shell.Get())
    if (auto* t = c->GetComponentInChildren<engine::Text>(true)) {
      engine::GameObject* g = t->gameObject();
      // Moved out of the cocoon to the game's root, so the text slides to the centre of the game
      // and does not follow the cocoon.
      g->SetParent(gameObject(), true);
      engine::TweenLocalMove(g, {0, 0, 0}, 0.3f).SetEase(engine::Ease::InOutQuad).SetLink(g);
    }
  // As long as the text's slide, so the cocoon starts moving when the text has arrived.
  co_await engine::Seconds(0.3);
  HZuvo::Me().DestroyFromDict(BigToucher::kName);
  engine::GameObject* c = shell.Get();
  if (!c) co_return;
  auto* toggle = c->GetComponent<engine::Toggle>();
  if (toggle) toggle->SetEnabled(true);
  engine::Ref<engine::GameObject> hood = mask;
  engine::TweenLocalMove(c, {0, 0, 0}, 0.3f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(c)
      .OnComplete([shell, hood, radical] {
        engine::GameObject* s = shell.Get();
        engine::GameObject* m = hood.Get();
        if (!s || !m) return;
        m->SetParent(s, false);
        m->SetAsFirstSibling();
        m->SetActive(true);
        Log(u"茧可以点了[" + radical + u"]");
      });
  // A Ref lets the wait also end when the toggle is destroyed or was missing from the start. In
  // those cases the coroutine stops below, without a ring show.
  engine::Ref<engine::Toggle> tapped(toggle);
  auto isOn = [tapped] { return !tapped || tapped->IsOn(); };
  co_await engine::Until(isOn);
  if (!tapped) co_return;
  Log(u"破茧[" + radical + u"]");
  engine::TaskHandle show = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, CircleShow());
  // Waits until the ring has fanned out, so the walk does not start during the show.
  co_await show;
  // The character on the road walks on, leaving the caterpillar behind.
  if (Player* p = Player::Current()) p->ToggleAutoMode(false);
  Log(u"角色继续前进");
}

// ---- the ring show ------------------------------------------------------------------------------

engine::Task FlowLineGameWormMono::CircleShow() {
  ShowSubtitle(TitleOf(u"之三：破茧成蝶"));
  engine::GameObject* root = gameObject();
  if (engine::GameObject* c = cocoon.Get()) {
    // A copy leaves: the cocoon keeps its picture for the cocoon to come.
    if (c->ChildCount() > 0) {
      engine::GameObject* copy = engine::Instantiate(c->Child(0), root, true);
      copy->SetActive(true);
      engine::TweenLocalMove(copy, {0, 0, 0}, 0.3f).SetEase(engine::Ease::InOutQuad).SetLink(copy);
    }
    c->SetActive(false);
  }
  engine::GameObject* model = circleParent.Get();
  engine::GameObject* card = bodyPrefab.Get();
  if (!model || !card) co_return;
  // At most one ring is kept: the one from an earlier show goes before the new one is made.
  if (engine::GameObject* before = _lastRing.Get()) engine::Destroy(before);
  engine::GameObject* ring = engine::Instantiate(model, model->Parent(), false);
  ring->SetName(u"第" + engine::ToUtf16(std::to_string(1)) + u"圈");
  ring->SetActive(true);
  _lastRing.Reset(ring);
  // The first ring's size limits the cards: a family of 12 with a size of 8 shows the first 8,
  // beginning with the word itself.
  const size_t n = std::min(_allPianpang.size(), static_cast<size_t>(_circles[0]));
  for (size_t i = 0; i < n; ++i) {
    const std::u16string ch = _allPianpang.substr(i, 1);
    engine::GameObject* g = engine::Instantiate(card, ring, false);
    g->SetActive(true);
    g->SetName(ch);
    // The ring reuses the field's card prefab, so the dissolve effect and the leaf are taken away
    // and the picture and text are made smaller.
    for (auto* d : g->GetComponentsInChildren<engine::UIDissolve>(true))
      engine::DestroyImmediate(d);
    if (engine::GameObject* leaf = g->Find(u"树叶")) leaf->SetActive(false);
    if (engine::Image* image = WormImageOf(g))
      if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>())
        rt->SetSizeDelta({80, 80});
    if (auto* t = g->GetComponentInChildren<engine::Text>(true)) {
      t->gameObject()->SetLocalScale({0.66f, 0.66f, 1});
      t->SetText(ch);
    }
  }
  const int count = static_cast<int>(ring->ChildCount());
  // Rounded up, so the first half gets the odd card: of 7, cards 0 to 3 take the first colour and
  // 4 to 6 the second.
  const int half = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* g = ring->Child(static_cast<size_t>(i));
    // The remainder lets a list with a single colour serve both halves; an empty list leaves the
    // cards' colours alone.
    if (!rainbows.empty())
      if (engine::Image* image = WormImageOf(g))
        image->color = rainbows[static_cast<size_t>(i < half ? 0 : 1) % rainbows.size()];
    WormColliders(g, false);
  }
  engine::Ref<engine::GameObject> heldRing(ring);
  auto* radial = ring->GetComponent<RadialLayout>();
  engine::Ref<RadialLayout> layout(radial);
  if (radial) radial->CalculateRadial();
  const int target = FanTarget(count);
  // Opens by 5 degrees a frame, so the duration depends on the frame rate. From 0, 8 cards reach
  // 315 in 63 frames; 7 cards aim for 309 and stop at 310. The Ref ends the loop if the ring is
  // destroyed meanwhile.
  while (layout && layout->MinAngle < static_cast<float>(target)) {
    layout->MinAngle += 5;
    layout->CalculateRadial();
    co_await engine::NextFrame();
  }
  ++_ringShows;
  Log(u"第1圈[" + _allPianpang.substr(0, n) + u"]");
}

}  // namespace zuvo
