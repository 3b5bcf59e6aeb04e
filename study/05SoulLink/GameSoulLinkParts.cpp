/*
 * Lets a dragged radical release its characters onto the rings and take them back, depending on
 * how near it is to the terminal point. SetUp keeps the family in allWords, with a hidden clone
 * for each character at the same index. ReCut turns the radical's position into an index, splits
 * allWords there and passes the difference from the previous split to GoOut or ComeBack. A drag
 * calls ReCut directly; after a drop, Update calls it when the radical moves. The ring centre
 * turns at a speed set by the cut and reports a radical that enters it. SetUp must run first,
 * since ReCut needs _totalDistance.
 */
#include "study/05SoulLink/GameSoulLinkParts.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/BigToucher.h"
#include "services/CommWithBigToucher.h"
#include "study/05SoulLink/FlowLineSoulLink.h"
#include "study/05SoulLink/FlowLineSoulLinkMono.h"

namespace zuvo {

namespace {

// Distance in the x-y plane; z is ignored, so a difference in depth does not shift the cut.
float SoulDistance2D(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::u16string SoulCount(size_t n) { return engine::ToUtf16(std::to_string(n)); }

}  // namespace

// ---- a radical ----------------------------------------------------------------------------------------

void GameSoulLinkOnEveryPianPang::Describe(engine::FieldList<GameSoulLinkOnEveryPianPang>& f) {
  DescribeEverybody(f);
}

// Null while there is no controller or it holds no game component, so callers test the result
// before using it.
FlowLineSoulLinkMono* GameSoulLinkOnEveryPianPang::Game() const {
  if (!FlowLineSoulLink::HasInstance()) return nullptr;
  return FlowLineSoulLink::Instance().myMono.Get();
}

// Starts with the whole family on the radical: rightSideWords equals allWords, so the first ReCut
// sees nothing as out. The distance is measured from where the radical stands now, so it must
// already be at its starting place.
void GameSoulLinkOnEveryPianPang::SetUp(FlowLineSoulLinkMono& game, engine::GameObject* model) {
  engine::GameObject* me = gameObject();
  allWords = HZuvo::Me().GetAllWordsByPianPangName(me->Name());
  rightSideWords = allWords;
  rightsideShouldBe.clear();
  cutOffWord.clear();
  if (!me->GetComponent<engine::Collider2D>()) me->AddComponent<engine::BoxCollider2D>();
  lastPosition_ = me->Position();
  if (engine::GameObject* terminal = game.terminalPos.Get())
    _totalDistance = SoulDistance2D(me->Position(), terminal->Position());
  _startLocalPos = me->LocalPosition();
  int capacity = 0;
  for (int c : game.maxStringNumEveryCircle) capacity += c;
  // Capacity is the sum of the ring sizes: rings of 6 and 8 hold 14, so a family of 16 logs that
  // characters from the 15th on stay behind. This is just a report; GoOut does the skipping when
  // it finds no circle.
  if (allWords.size() > static_cast<size_t>(capacity))
    FlowLineSoulLinkMono::Log(u"偏旁[" + me->Name() + u"]有" + SoulCount(allWords.size()) +
                              u"个字，第" + SoulCount(static_cast<size_t>(capacity) + 1) +
                              u"个起留在偏旁上");
  allGOs.clear();
  if (!model) return;
  const engine::Color ink = HZuvo::GetColorByBg();
  // allGOs must stay parallel to allWords, because GoOut finds a character's clone by its index in
  // allWords.
  for (size_t i = 0; i < allWords.size(); ++i) {
    const std::u16string word = allWords.substr(i, 1);
    engine::GameObject* clone = engine::Instantiate(model, me, false);
    clone->SetActive(false);
    clone->SetName(word);
    if (auto* t = clone->GetComponentInChildren<engine::TextMesh>(true)) {
      t->SetText(word);
      t->color = ink;
    }
    allGOs.emplace_back(clone);
  }
}

// Makes this radical the active one. A different radical that was active first records which
// characters it had out and takes its clones back hidden; then this one puts out again, silently,
// what it recorded when it was last replaced. PianPangDown is sent last, so its handler already
// finds this radical as the current one.
void GameSoulLinkOnEveryPianPang::OnPickMe() {
  _isAllowAutoGoHome = false;
  FlowLineSoulLinkMono* game = Game();
  if (!game) return;
  engine::GameObject* me = gameObject();
  engine::GameObject* previous = game->currentActivePianPang.Get();
  if (previous && previous != me)
    if (auto* before = previous->GetComponent<GameSoulLinkOnEveryPianPang>()) {
      // The characters that are out form the front of allWords: with 6 in the family and 4 in
      // rightsideShouldBe, the first 2 are recorded.
      before->remainingWords =
          before->rightsideShouldBe.empty()
              ? std::u16string()
              : before->allWords.substr(0, before->allWords.size() - before->rightsideShouldBe.size());
      for (auto& r : before->allGOs) {
        engine::GameObject* c = r.Get();
        if (!c || c->Parent() == me) continue;
        c->SetActive(false);
        c->SetParent(previous, true);
        c->SetAsFirstSibling();
      }
    }
  if (!remainingWords.empty()) {
    // Copied and cleared before use, so the same record is not replayed at the next pick.
    const std::u16string again = remainingWords;
    remainingWords.clear();
    GoOut(again, false, 0);
  }
  game->currentActivePianPang.Reset(me);
  FlowLineSoulLink::Instance().OnCall(EnumSLink::PianPangDown);
}

void GameSoulLinkOnEveryPianPang::OnDragMe() {
  HZuvoExtension::Zuvo_FollowMe(gameObject());
  ReCut();
}

void GameSoulLinkOnEveryPianPang::OnDropMe() {
  _isAllowAutoGoHome = true;
  FlowLineSoulLinkMono::Log(u"放下[" + gameObject()->Name() + u"]");
  FlowLineSoulLink::Instance().OnCall(EnumSLink::PianPangUp);
}

// Idle during a drag, when OnDragMe does the cutting. After a drop it lets the cut follow movement
// that does not come from the finger, and skips frames in which x and y are unchanged.
void GameSoulLinkOnEveryPianPang::Update() {
  if (!_isAllowAutoGoHome) return;
  const engine::Vec3 p = gameObject()->Position();
  if (p.x == lastPosition_.x && p.y == lastPosition_.y) return;
  ReCut();
}

// Both right-side strings are tails of allWords, so their lengths show which way the cut moved,
// and the characters to move are the front of the longer one. With 5 characters, index 2 leaves 3
// on the radical, so the first 2 go out; moving back to index 1 leaves 4, and the second character
// returns.
void GameSoulLinkOnEveryPianPang::ReCut() {
  lastPosition_ = gameObject()->Position();
  FlowLineSoulLinkMono* game = Game();
  engine::GameObject* terminal = game ? game->terminalPos.Get() : nullptr;
  if (!terminal || _totalDistance <= 0 || allWords.empty()) return;
  // 0 at the starting place, 1 on the terminal and negative beyond the start: with a total of 8
  // and 6 still to go, f is 0.25.
  const float f = 1 - SoulDistance2D(gameObject()->Position(), terminal->Position()) / _totalDistance;
  const int index = FlowLineSoulLinkMono::CutIndex(f, allWords.size());
  if (index < 0 || index >= static_cast<int>(allWords.size())) return;
  cutOffWord = allWords.substr(static_cast<size_t>(index), 1);
  // The last index empties the radical; the tail starting at cutOffWord would still keep one
  // character on it.
  if (index == static_cast<int>(allWords.size()) - 1)
    rightsideShouldBe.clear();
  else
    rightsideShouldBe = allWords.substr(allWords.find(cutOffWord));
  if (rightsideShouldBe.size() == rightSideWords.size()) return;
  // Reached when the cut has changed, so the centre keeps its last speed between cuts.
  if (GameSoulLinkTriggerCollider* centre = game->slCollider.Get()) centre->speed = 2 * f;
  const std::u16string& name = gameObject()->Name();
  if (rightsideShouldBe.size() < rightSideWords.size()) {
    const std::u16string out =
        rightSideWords.substr(0, rightSideWords.size() - rightsideShouldBe.size());
    FlowLineSoulLinkMono::Log(u"出环[" + name + u"] " + out);
    GoOut(out, true, index);
  } else {
    const std::u16string back =
        rightsideShouldBe.substr(0, rightsideShouldBe.size() - rightSideWords.size());
    FlowLineSoulLinkMono::Log(u"回到偏旁[" + name + u"] " + back);
    ComeBack(back);
    PlayCutSound(3, 4, 0.5f);
  }
  // The base that the next cut is compared with.
  rightSideWords = rightsideShouldBe;
}

// Finds each character's ring from its index in allWords, not from its place in `words`, so a
// partial run lands on the same rings as a full one. A character without a circle, or without a
// clone, is skipped and the rest go on.
void GameSoulLinkOnEveryPianPang::GoOut(std::u16string_view words, bool sound, int index) {
  FlowLineSoulLinkMono* game = Game();
  if (!game) return;
  for (char16_t c : words) {
    const size_t p = allWords.find(c);
    const int ring = game->RingOfWordInItsRadical(allWords, p);
    engine::GameObject* circle = game->Circle(ring);
    if (!circle) {
      FlowLineSoulLinkMono::Log(u"字[" + std::u16string(1, c) + u"]超出魂环，留在偏旁上");
      continue;
    }
    // The game's own character is the card, not HPrefs' current character (the two differ
    // outside the study scene).
    if (std::u16string(1, c) == game->currentWord) {
      if (engine::GameObject* card = game->targetStarWord.Get()) card->SetParent(circle, true);
      continue;
    }
    engine::GameObject* clone = p < allGOs.size() ? allGOs[p].Get() : nullptr;
    if (!clone) continue;
    // A return begun by ComeBack may still be running; left alive, it would pull the clone to the
    // local origin and then hide it.
    engine::TweenManager::Current().Kill(engine::TweenId(clone));
    clone->SetActive(true);
    clone->SetParent(circle, true);
    // Last place keeps the ring's children in family order, which ComeBack relies on when it takes
    // a child by slot.
    clone->SetAsLastSibling();
    FlowLineSoulLink::Instance().OnCall(EnumSLink::ReAlignCircle, ring);
  }
  // The remainder keeps the clip index within 0 to 13: index 16 plays clip 2.
  if (sound && !words.empty()) PlayCutSound(7, index % 14, 0.4f);
}

// Works backwards because taking a child off a ring shifts the ones behind it. Going from the last
// character to the first leaves the slots still to be read unchanged.
void GameSoulLinkOnEveryPianPang::ComeBack(std::u16string_view words) {
  FlowLineSoulLinkMono* game = Game();
  if (!game) return;
  engine::GameObject* me = gameObject();
  for (size_t k = words.size(); k-- > 0;) {
    const char16_t c = words[k];
    const size_t p = allWords.find(c);
    int slot = 0;
    const int ring = p == std::u16string::npos
                         ? -1
                         : FlowLineSoulLinkMono::RingOf(static_cast<int>(p),
                                                        game->maxStringNumEveryCircle, &slot);
    engine::GameObject* circle = game->Circle(ring);
    if (!circle) continue;
    // The current character is the card itself: it slides to the origin of a holder and then joins
    // the game's own object, and it is not hidden like a clone.
    if (std::u16string(1, c) == game->currentWord) {
      engine::GameObject* card = game->targetStarWord.Get();
      engine::GameObject* holder = game->CreateParent();
      if (!card || !holder) continue;
      card->SetParent(holder, true);
      engine::TweenManager::Current().Kill(engine::TweenId(card));
      // Held as Refs because the card or the game may be destroyed before the tween completes.
      engine::Ref<engine::GameObject> heldCard(card);
      engine::Ref<FlowLineSoulLinkMono> heldGame(game);
      engine::TweenLocalMove(card, {0, 0, 0}, 0.25f)
          .SetEase(engine::Ease::OutQuart)
          .SetLink(card)
          .OnComplete([heldCard, heldGame] {
            engine::GameObject* g = heldCard.Get();
            FlowLineSoulLinkMono* m = heldGame.Get();
            if (g && m) g->SetParent(m->gameObject(), true);
          });
      continue;
    }
    // The ring has no child at that slot, so there is nothing to fetch and Child must not be asked
    // for it.
    if (circle->ChildCount() <= static_cast<size_t>(slot)) {
      FlowLineSoulLinkMono::Log(u"超出了，不作处理");
      continue;
    }
    engine::GameObject* child = circle->Child(static_cast<size_t>(slot));
    child->SetParent(me, true);
    engine::TweenManager::Current().Kill(engine::TweenId(child));
    // The clone stays visible while it slides back and is hidden on arrival.
    engine::Ref<engine::GameObject> held(child);
    engine::TweenLocalMove(child, {0, 0, 0}, 0.4f).SetLink(child).OnComplete([held] {
      if (engine::GameObject* g = held.Get()) g->SetActive(false);
    });
    FlowLineSoulLink::Instance().OnCall(EnumSLink::ReAlignCircle, ring);
  }
}

// Without a clip it returns before touching the source, so a note already playing goes on.
void GameSoulLinkOnEveryPianPang::PlayCutSound(int group, int index, float volume) {
  HZuvo& facade = HZuvo::Me();
  std::shared_ptr<engine::AudioClip> clip = facade.GetAudioBySO(group, index);
  if (!clip) return;
  // One source of the radical's own for its cuts (a drag cuts every frame or two): a cut's note
  // takes over from the one before, at the sound table's fixed volume where it has one.
  engine::AudioSource* source = cutSound_.Get();
  if (!source) {
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetOutputAudioMixerGroup(facade.GetMixerEffects());
    cutSound_.Reset(source);
  }
  source->Stop();
  source->SetClip(std::move(clip));
  source->SetVolume(HZuvo::FixedVolumeOf(group, index).value_or(volume));
  source->Play();
}

// ---- a ring ------------------------------------------------------------------------------------------

void GameSoulLinkOnEveryCircleParent::Describe(
    engine::FieldList<GameSoulLinkOnEveryCircleParent>& f) {
  f.Field("Radius", &GameSoulLinkOnEveryCircleParent::Radius);
}

// ---- the ring centre ----------------------------------------------------------------------------------

void GameSoulLinkTriggerCollider::Describe(engine::FieldList<GameSoulLinkTriggerCollider>& f) {
  f.Field("speed", &GameSoulLinkTriggerCollider::speed);
}

void GameSoulLinkTriggerCollider::SetColor(int r, int g, int b, int a) {
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>())
    sprite->color = engine::Color(r / 255.f, g / 255.f, b / 255.f, a / 255.f);
}

// Registers with the game on the first frame that has one, and takes the card's position once at
// that moment. The turning runs on frames without a game too.
void GameSoulLinkTriggerCollider::Update() {
  FlowLineSoulLinkMono* game =
      FlowLineSoulLink::HasInstance() ? FlowLineSoulLink::Instance().myMono.Get() : nullptr;
  if (!registered_ && game) {
    registered_ = true;
    game->slCollider.Reset(this);
    if (engine::GameObject* card = game->targetStarWord.Get())
      gameObject()->SetPosition(card->Position());
  }
  engine::Vec3 e = gameObject()->LocalEulerAngles();
  // Scaled by frame time: a speed of 1 turns 45 degrees a second, 2 turns 90, and a negative speed
  // turns the other way.
  e.z -= engine::Engine::Current().Time().DeltaTime() * kDegreesPerSecond * speed;
  gameObject()->SetLocalEulerAngles(e);
}

// Accepts an object carrying the radical tag, then pulls it to the centre and reports
// TriggerEnter.
void GameSoulLinkTriggerCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* radical = other.gameObject();
  if (!radical || !radical->CompareTag(FlowLineSoulLinkMono::kPianPangTag)) return;
  FlowLineSoulLinkMono* game =
      FlowLineSoulLink::HasInstance() ? FlowLineSoulLink::Instance().myMono.Get() : nullptr;
  if (!game) return;
  // The changed tag makes a later entry of the same radical fail the check above.
  radical->SetTag(u"消消乐-白笔画");
  if (auto* relay = radical->GetComponent<CommWithBigToucher>()) engine::Destroy(relay);
  HZuvo::Me().DestroyFromDict(BigToucher::kName);
  // Ends movement already running on the radical, so it does not compete with the pull to the
  // centre.
  engine::TweenManager::Current().Kill(engine::TweenId(radical));
  engine::TweenMove(radical, gameObject()->Position(), 0.25f)
      .SetEase(engine::Ease::InOutQuad)
      .SetLink(radical);
  // Set before the call, so the TriggerEnter handler finds the radical that entered.
  game->currentActivePianPang.Reset(radical);
  FlowLineSoulLink::Instance().OnCall(EnumSLink::TriggerEnter);
  SetColor(238, 250, 124, 200);
}

}  // namespace zuvo
