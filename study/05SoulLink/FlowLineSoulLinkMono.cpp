/*
 * Builds one round of the radical ring and answers the steps the controller sends back. Awake
 * chooses the character and registers, and the InitGame step then sets up the card, the radical
 * clones and the ring holders. Object names carry the answer: the card and each clone are named
 * after their radical, and Judge compares the two. A right answer ends in a task that waits for
 * silence, a wrong one in a flight home that makes the game ready for the next press. Callbacks
 * and tasks that run later hold Refs and check them again, since their objects may be gone by
 * then.
 */
#include "study/05SoulLink/FlowLineSoulLinkMono.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/HZuvoTimer.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/CommWithBigToucher.h"
#include "study/05SoulLink/FlowLineSoulLink.h"
#include "study/05SoulLink/GameSoulLinkParts.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {

std::u16string SoulNumber(long n) { return engine::ToUtf16(std::to_string(n)); }

// The comma depends on the text so far being empty, so an empty first part leaves no leading
// comma.
std::u16string SoulJoin(const std::vector<std::u16string>& parts) {
  std::u16string out;
  for (const auto& p : parts) out += (out.empty() ? u"" : u",") + p;
  return out;
}

}  // namespace

void FlowLineSoulLinkMono::Describe(engine::FieldList<FlowLineSoulLinkMono>& f) {
  using M = FlowLineSoulLinkMono;
  f.Field("model", &M::model).Field("terminalPos", &M::terminalPos).Field("bgBaffle", &M::bgBaffle);
}

void FlowLineSoulLinkMono::Register() {
  engine::ComponentType::Register<FlowLineSoulLinkMono>("FlowLineSoulLinkMono");
  engine::ComponentType::Register<GameSoulLinkOnEveryPianPang>("GameSoulLinkOnEveryPianPang");
  engine::ComponentType::Register<GameSoulLinkOnEveryCircleParent>(
      "GameSoulLinkOnEveryCircleParent");
  engine::ComponentType::Register<GameSoulLinkTriggerCollider>("GameSoulLinkTriggerCollider");
}

void FlowLineSoulLinkMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[FlowLineSoulLinkMono] " + line);
}

// ---- addressing ---------------------------------------------------------------------------------

std::u16string FlowLineSoulLinkMono::PlaceToAddress(int p, const std::vector<int>& capacities) {
  // Takes each ring's capacity off the place until the rest fits. With 16, 24 and 30, place 15
  // gives "000-015", place 16 gives "001-000", and place 45 leaves 45 - 16 - 24 = 5 and gives
  // "002-005".
  if (p < 0) return {};
  int rest = p;
  for (size_t k = 0; k < capacities.size(); ++k) {
    if (rest < capacities[k]) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%03d-%03d", static_cast<int>(k), rest);
      return engine::ToUtf16(buf);
    }
    rest -= capacities[k];
  }
  return {};
}

int FlowLineSoulLinkMono::RingOf(int p, const std::vector<int>& capacities, int* slot) {
  const std::u16string address = PlaceToAddress(p, capacities);
  // Seven characters means three digits on each side of the dash. The empty address fails here
  // too, and `slot` then keeps its old value.
  if (address.size() != 7) return -1;
  const std::string a = engine::ToUtf8(address);
  if (slot) *slot = std::stoi(a.substr(4));
  return std::stoi(a.substr(0, 3));
}

// The division drops the remainder, so the last gap takes up the leftover degrees: 7 children
// stand 51 apart, the last at 306, which leaves 54 back to the first. An empty ring gives 0 and
// avoids a division by zero.
float FlowLineSoulLinkMono::RingAngle(int i, int n) {
  if (n <= 0) return 0;
  return static_cast<float>(i * (360 / n));
}

// Half of 5 characters is 2.5 and cuts at 2, half of 7 is 3.5 and cuts at 4. The share has to lie
// between 0 and 1 for the cut to lie within the text.
int FlowLineSoulLinkMono::CutIndex(float f, size_t length) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return static_cast<int>(std::nearbyint(static_cast<double>(f) * static_cast<double>(length)));
}

// ---- waking and set-up ----------------------------------------------------------------------------

void FlowLineSoulLinkMono::Awake() {
  HZuvo& facade = HZuvo::Me();
  // Outside the study scene the search may find nothing. The word is then empty, and InitGame ends
  // the link.
  currentWord = facade.IsInStudyScene() ? HPrefs::Me().CurrentWord() : SearchPreviousWord();
  engine::Camera* camera = nullptr;
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
    if (engine::GameObject* c = scene->myCamera.Get()) camera = c->GetComponent<engine::Camera>();
  // Set before InitGame runs, because ScreenPoint places the card and the radicals through this
  // camera.
  _layoutCamera.Reset(camera ? camera : engine::Camera::Main());
  // Registration has to come before the call: OnCall finds the component through myMono and would
  // drop the step otherwise.
  FlowLineSoulLink::Instance().Register(this);
  FlowLineSoulLink::Instance().OnCall(EnumSLink::InitGame);
  // The rest is done only while this component is still the registered one.
  if (FlowLineSoulLink::Instance().myMono.Get() != this) return;
  engine::GameObject* card = targetStarWord.Get();
  if (!card) return;
  for (std::u16string_view name : {R_RecyleParent, R_CreateParent})
    if (engine::GameObject* holder = gameObject()->Find(name)) holder->SetPosition(card->Position());
}

// Each call goes on behind the last hit: the index starts at -1, so the first search begins at 0,
// and after a hit at 2 the next begins at 3. Reversing the list puts its end first. A character
// that stands in the list twice can be returned twice, and an empty result means that no further
// one has a radical.
std::u16string FlowLineSoulLinkMono::SearchPreviousWord() {
  HZuvo& facade = HZuvo::Me();
  ++_reviewedIndex;
  std::u16string learned = facade.GetAllLearnedWordsMaybeRepeat();
  std::reverse(learned.begin(), learned.end());
  for (int i = std::max(0, _reviewedIndex); i < static_cast<int>(learned.size()); ++i) {
    const std::u16string word = learned.substr(static_cast<size_t>(i), 1);
    if (facade.GetPianPangNameByWord(word).empty()) continue;
    _reviewedIndex = i;
    return word;
  }
  return {};
}

// Takes shares of the screen, not pixels: on a 1920 by 1080 screen (0.4, 0.5) is the pixel (768,
// 540). The depth is set to 0 to keep everything in one plane, and without a camera the origin is
// returned.
engine::Vec3 FlowLineSoulLinkMono::ScreenPoint(float fx, float fy) const {
  engine::Camera* camera = _layoutCamera.Get() ? _layoutCamera.Get() : engine::Camera::Main();
  if (!camera) return {};
  engine::Vec3 p = camera->ScreenToWorldPoint(
      {fx * static_cast<float>(engine::Screen::Width()),
       fy * static_cast<float>(engine::Screen::Height()), 0});
  p.z = 0;
  return p;
}

// Goes from the radical to its sprite name and then through the loaded atlas, so the atlas must be
// loaded first. Null is a normal result: InitGame then shows the radical's name as text.
std::shared_ptr<engine::Sprite> FlowLineSoulLinkMono::SpriteOf(std::u16string_view radical) const {
  const std::string key = engine::ToUtf8(HZuvo::Me().GetPianPangSpriteIndexByName(radical));
  if (key.empty()) return nullptr;
  for (const auto& s : _allSpritesOfPianPang)
    if (s && s->SpriteName() == key) return s;
  return nullptr;
}

// The early exits of InitGame come here, so that a round which can't be played still reaches its
// end step.
void FlowLineSoulLinkMono::EndForNothing(const std::u16string& why) {
  Log(why);
  // Reported after this frame: the waking that asked for the set-up finishes first.
  engine::Ref<FlowLineSoulLinkMono> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (FlowLineSoulLinkMono* me = self.Get())
          FlowLineSoulLink::Instance().OnCall(EnumSLink::EndOfGame);
      },
      0);
}

// ReviewPreviousWords runs this again for another character. The dissolve image and the rings are
// therefore made only when they are missing, while the radical clones are made anew on each run.
void FlowLineSoulLinkMono::InitGame() {
  HZuvo& facade = HZuvo::Me();
  const engine::Color ink = HZuvo::GetColorByBg();
  // 1. the atlas and the group
  _allSpritesOfPianPang =
      facade.MyLoadAll<engine::Sprite>(u"图集/偏旁部首", UserType::CurrentLink);
  const std::u16string radical = facade.GetPianPangNameByWord(currentWord);
  _allPianPangList = facade.GetPianPangNameList(radical);
  if (currentWord.empty() || radical.empty() || _allPianPangList.empty()) {
    EndForNothing(u"没有可玩的字或偏旁[" + currentWord + u"]，结束");
    return;
  }
  // 2. the card and the hidden dissolve image
  engine::GameObject* card = engine::GameObject::FindWithTag(kCardTag);
  if (!card) {
    EndForNothing(u"没有目标字卡，结束");
    return;
  }
  targetStarWord.Reset(card);
  // This name is the answer that Judge and FindRightPianPang look for. The card's name is the
  // radical, its text the character.
  card->SetName(radical);
  card->SetPosition(ScreenPoint(0.4f, 0.5f));
  if (auto* t = card->GetComponentInChildren<engine::TextMesh>(true)) {
    t->SetText(currentWord);
    t->SetSortingOrder(2);
  }
  // Without a canvas the image is simply left out, and DissolveActivePianPang then returns at
  // once.
  if (!_onlyForFXDisappear)
    if (engine::GameObject* canvas = facade.GetCanvas()) {
      engine::GameObject* fx = engine::GameObject::Create(std::u16string(R_OnlyForFXDisappear));
      fx->AddComponent<engine::RectTransform>();
      fx->SetParent(canvas, false);
      auto* image = fx->AddComponent<engine::Image>();
      image->type = engine::Image::Type::Filled;
      image->fillMethod = engine::Image::FillMethod::Vertical;
      image->fillOrigin = 0;
      image->SetSprite(SpriteOf(radical));
      image->SetNativeSize();
      image->color = ink;
      fx->SetActive(false);
      _onlyForFXDisappear.Reset(fx);
    }
  recyleParent.Reset(gameObject()->Find(R_RecyleParent));
  // 3. three clones of "右边偏旁" (a group of fewer: as many as it has)
  engine::GameObject* pianPangModel = gameObject()->Find(R_PianPangModel);
  if (!pianPangModel) {
    EndForNothing(u"没有偏旁模板，结束");
    return;
  }
  const int count = std::min(3, static_cast<int>(_allPianPangList.size()));
  // The right radical has to be among those drawn, since Judge can only succeed on a clone that
  // bears the card's name.
  std::vector<std::u16string> drawn =
      HZuvoExtension::Zuvo_RandomTake_MaybeNull(_allPianPangList, radical, count);
  if (count < 3) Log(u"偏旁组只有" + SoulNumber(count) + u"个偏旁[" + SoulJoin(drawn) + u"]");
  engine::GameObject* parent = engine::GameObject::Create(std::u16string(R_PianPangParent));
  parent->SetParent(gameObject(), false);
  _pianPangParent.Reset(parent);
  for (size_t i = 0; i < drawn.size(); ++i) {
    engine::GameObject* clone = engine::Instantiate(pianPangModel, parent, false);
    // Activated explicitly, so that a template kept inactive still gives visible clones.
    clone->SetActive(true);
    clone->SetTag(std::u16string(kPianPangTag));
    auto* renderer = clone->GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->color = ink;
    if (engine::GameObject* halo = clone->Find(u"光圈")) {
      halo->SetActive(true);
      // Linked to the halo, so the endless turn stops with the object it turns.
      HZuvoExtension::Zuvo_Rotate360(halo, 3.5f).SetLink(halo);
    }
    // 4. its radical: a picture, else its name
    const std::u16string& name = drawn[i];
    std::shared_ptr<engine::Sprite> picture = SpriteOf(name);
    auto* label = clone->GetComponent<engine::TextMesh>();
    if (!label)
      for (size_t c = 0; c < clone->ChildCount() && !label; ++c)
        if (clone->Child(c)->Name() == u"名字") label = clone->Child(c)->GetComponent<engine::TextMesh>();
    // Picture and text exclude each other: a found picture empties the label, and a missing one
    // clears the sprite and writes the name in the ink colour.
    if (picture) {
      if (renderer) renderer->sprite = picture;
      if (label) label->SetText(u"");
    } else {
      if (renderer) renderer->sprite = nullptr;
      if (label) {
        label->SetText(name);
        label->color = ink;
      }
    }
    // The name identifies the clone from here on, both for the judgement and for the voice clip
    // played on a press.
    clone->SetName(name);
  }
  // 5. the arc
  HZuvo::VerticalAlign(parent, 1);
  // Only the x of this point lasts, as the height is replaced by kArcY just below.
  parent->SetPosition(ScreenPoint(0.85f, 0.5f));
  engine::Vec3 at = parent->Position();
  at.y = kArcY;
  parent->SetPosition(at);
  // Moving the middle one sideways turns the column into an arc. With fewer than three there is no
  // middle, and the column stays straight.
  if (parent->ChildCount() >= 3) {
    engine::GameObject* middle = parent->Child(1);
    engine::Vec3 p = middle->LocalPosition();
    p.x = kArcMiddleX;
    middle->SetLocalPosition(p);
  }
  // 6. each radical's own set-up
  for (GameSoulLinkOnEveryPianPang* p : PianPangs()) p->SetUp(*this, model.Get());
  // 7. the rings
  if (engine::GameObject* rings = CreateParent(); rings && rings->ChildCount() == 0)
    for (size_t i = 0; i < maxStringNumEveryCircle.size(); ++i) {
      // The holders are numbered from 1 in their names but from 0 in the code. The radius grows
      // with the index: ring 0 has 1.7, ring 2 has 1.7 + 2 × 0.8 = 3.3, and ring 6 has 6.5.
      engine::GameObject* ring =
          engine::GameObject::Create(u"第" + SoulNumber(static_cast<long>(i) + 1) + u"圈");
      ring->SetParent(rings, false);
      ring->SetTag(std::u16string(kCircleTag));
      ring->AddComponent<GameSoulLinkOnEveryCircleParent>()->Radius =
          kFirstRadius + kRadiusStep * static_cast<float>(i);
    }
  // Rebuilt on each run. A ring's place in this list has to match the ring number that RingOf
  // returns, because Circle uses that number as an index.
  allCircleParents.clear();
  for (engine::GameObject* g : HZuvo::FindObjectsWithTagInOrder(kCircleTag))
    allCircleParents.emplace_back(g);
  Log(u"题目[" + currentWord + u"] 偏旁[" + SoulJoin(drawn) + u"] 答案[" + radical + u"]");
}

std::vector<GameSoulLinkOnEveryPianPang*> FlowLineSoulLinkMono::PianPangs() const {
  std::vector<GameSoulLinkOnEveryPianPang*> out;
  if (engine::GameObject* parent = _pianPangParent.Get())
    for (size_t i = 0; i < parent->ChildCount(); ++i)
      if (auto* p = parent->Child(i)->GetComponent<GameSoulLinkOnEveryPianPang>()) out.push_back(p);
  return out;
}

engine::GameObject* FlowLineSoulLinkMono::CreateParent() const {
  return gameObject()->Find(R_CreateParent);
}

// Null stands for an index out of range as well as for a ring that has been destroyed, so callers
// need one check only.
engine::GameObject* FlowLineSoulLinkMono::Circle(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= allCircleParents.size()) return nullptr;
  return allCircleParents[static_cast<size_t>(idx)].Get();
}

// Two limits apply, the length of the text and the room on the rings. The seven default rings hold
// 286 places together, so place 285 is the last with a ring and 286 gives -1.
int FlowLineSoulLinkMono::RingOfWordInItsRadical(std::u16string_view allWords, size_t p) const {
  if (p >= allWords.size()) return -1;
  return RingOf(static_cast<int>(p), maxStringNumEveryCircle);
}

// ---- the steps --------------------------------------------------------------------------------------

void FlowLineSoulLinkMono::OnPianPangDown() {
  HZuvo& facade = HZuvo::Me();
  // The hint rests while a radical is held. RestartSmartTip starts it again after the release or
  // the flight home.
  if (HZuvoTimer* t = _myTimer.Get()) t->StopOnce();
  facade.PlayClick(true);
  // The active radical must be set before this step arrives. Without it the click still sounds,
  // but no voice clip follows.
  engine::GameObject* radical = currentActivePianPang.Get();
  if (!radical) return;
  Log(u"拿起[" + radical->Name() + u"]");
  facade.PlayLouderAudioByType(radical->Name(), u"音频/偏旁配音/", UserType::CurrentLink);
}

// Spreads the children evenly by their current number, so it has to run again whenever a child
// joins or leaves. Four children on radius 1.7 go to (1.7, 0), (0, 1.7), (-1.7, 0) and (0, -1.7),
// relative to the ring.
void FlowLineSoulLinkMono::ReAlignCircle(int circleIdx) {
  engine::GameObject* ring = Circle(circleIdx);
  if (!ring) return;
  auto* circle = ring->GetComponent<GameSoulLinkOnEveryCircleParent>();
  const float r = circle ? circle->Radius : kFirstRadius;
  const int n = static_cast<int>(ring->ChildCount());
  constexpr float kDegToRad = 3.14159265358979f / 180.f;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* child = ring->Child(static_cast<size_t>(i));
    const float a = RingAngle(i, n) * kDegToRad;
    // The earlier move is ended first, or two tweens would pull the same child to different
    // places.
    engine::TweenManager::Current().Kill(engine::TweenId(child));
    engine::TweenLocalMove(child, {std::cos(a) * r, std::sin(a) * r, 0}, 0.1f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(child);
  }
}

// Needs both the active radical and the card, and does nothing if either is gone.
void FlowLineSoulLinkMono::Judge() {
  engine::GameObject* radical = currentActivePianPang.Get();
  engine::GameObject* card = targetStarWord.Get();
  if (!radical || !card) return;
  if (radical->Name() == card->Name()) {
    Log(u"答对[" + radical->Name() + u"]");
    // Set before the task starts, so Ended() is already true for whatever asks while the narration
    // is still playing.
    _judgedRight = true;
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, RightAction(engine::Ref<engine::GameObject>(radical)));
    return;
  }
  Log(u"答错[" + radical->Name() + u"] 答案[" + card->Name() + u"]");
  WrongAction(radical);
}

engine::Task FlowLineSoulLinkMono::RightAction(engine::Ref<engine::GameObject> radical) {
  DestroySmartTip();
  // The right radical leaves its holder before the holder is hidden, otherwise it would vanish
  // along with the others. Its world position is kept, so it doesn't jump.
  if (engine::GameObject* r = radical.Get()) r->SetParent(gameObject(), true);
  if (engine::GameObject* parent = _pianPangParent.Get()) parent->SetActive(false);
  // Looks once per frame. A missing narration player counts as silence, so the end can't hang on
  // it.
  for (;;) {
    engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle();
    if (!narration || !narration->IsPlaying()) break;
    co_await engine::NextFrame();
  }
  Log(u"旁白结束，完成");
  FlowLineSoulLink::Instance().OnCall(EnumSLink::EndOfGame);
}

// Flies the radical back and takes it out of play. The go-home flag stays up for the whole flight
// and is lowered only after ReCut has run.
void FlowLineSoulLinkMono::WrongAction(engine::GameObject* radical) {
  auto* piece = radical->GetComponent<GameSoulLinkOnEveryPianPang>();
  if (!piece) return;
  piece->_isAllowAutoGoHome = true;
  engine::Ref<engine::GameObject> held(radical);
  engine::Ref<FlowLineSoulLinkMono> self(this);
  engine::TweenManager::Current().Kill(engine::TweenId(radical));
  // The target is a local position, so it holds only while the radical is under the parent it
  // started from.
  engine::TweenLocalMove(radical, piece->_startLocalPos, 1)
      .SetLink(radical)
      .OnComplete([held, self] {
        FlowLineSoulLinkMono* me = self.Get();
        engine::GameObject* r = held.Get();
        // If either object went away during the flight, nothing more is done and WaitForUser is
        // not sent.
        if (!me || !r) return;
        if (GameSoulLinkTriggerCollider* centre = me->slCollider.Get())
          centre->SetColor(219, 215, 215, 200);
        if (auto* p = r->GetComponent<GameSoulLinkOnEveryPianPang>()) {
          p->ReCut();
          p->_isAllowAutoGoHome = false;
        }
        // Hidden for the rest of the round, which leaves one choice fewer for the next try.
        r->SetActive(false);
        if (GameSoulLinkTriggerCollider* centre = me->slCollider.Get()) centre->speed = 0;
        // The centre destroyed the touch catcher: a new one is up before the next press, or
        // the press that picks another radical would find none to carry its drag.
        CommWithBigToucher::CreateBigToucher();
        Log(u"回到原处[" + r->Name() + u"]");
        FlowLineSoulLink::Instance().OnCall(EnumSLink::WaitForUser);
      });
}

// Clears the current round and starts one for the next learned character. The card is detached
// with its world position kept, because InitGame looks it up by its tag and uses it again.
void FlowLineSoulLinkMono::ReviewPreviousWords() {
  if (engine::GameObject* card = targetStarWord.Get()) card->SetParent(nullptr, true);
  if (engine::GameObject* recycle = recyleParent.Get())
    for (size_t i = 0; i < recycle->ChildCount(); ++i) recycle->Child(i)->SetActive(false);
  if (engine::GameObject* parent = _pianPangParent.Get()) engine::Destroy(parent);
  // Emptied at once, so PianPangs() returns no old radicals during the short wait before the new
  // set-up.
  _pianPangParent.Reset();
  currentWord = SearchPreviousWord();
  Log(u"复习之前的字[" + currentWord + u"]");
  // With no further character the old round stays cleared and no new one is built.
  if (currentWord.empty()) return;
  engine::Ref<FlowLineSoulLinkMono> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (FlowLineSoulLinkMono* me = self.Get()) me->InitGame();
      },
      0.1f);
}

// Called at the end step and again from OnDisable. The reset Ref makes the second call do nothing.
void FlowLineSoulLinkMono::DestroyBaffle() {
  if (engine::GameObject* b = bgBaffle.Get()) engine::Destroy(b);
  bgBaffle.Reset();
}

// The dissolve image hangs under the canvas, and the card may have been detached, so neither is
// sure to go away with this object and both are destroyed by hand.
void FlowLineSoulLinkMono::OnDisable() {
  DestroyBaffle();
  if (engine::GameObject* card = targetStarWord.Get()) engine::Destroy(card);
  if (engine::GameObject* fx = _onlyForFXDisappear.Get()) engine::Destroy(fx);
}

// ---- the hint (nothing in the app creates it) -------------------------------------------------------

void FlowLineSoulLinkMono::CreateSmartTip() {
  // One timer at a time: a second call keeps the running one. After DestroySmartTip a new one can
  // be created.
  if (_myTimer) return;
  HZuvo& facade = HZuvo::Me();
  _myTimer = facade.CreateAndBeginTimer([] {}, gameObject(), facade.GetAudioBySO(0, 16), 0, 6, 199);
}

void FlowLineSoulLinkMono::RestartSmartTip() {
  if (HZuvoTimer* t = _myTimer.Get()) t->StartOnce();
}

// May be called repeatedly, as both the right answer and the controller's teardown do.
void FlowLineSoulLinkMono::DestroySmartTip() {
  if (HZuvoTimer* t = _myTimer.Get()) t->CancelThenDestroy();
  _myTimer.Reset();
}

// ---- routines nothing in the app calls --------------------------------------------------------------

void FlowLineSoulLinkMono::EmptyCirclesUntilEmpty() {
  for (auto& r : allCircleParents) {
    engine::GameObject* ring = r.Get();
    // Leaves the whole routine, not just this ring. With rings 0 and 1 filled, 2 empty and 3
    // filled, ring 3 keeps its children.
    if (!ring || ring->ChildCount() == 0) return;
    for (size_t i = 0; i < ring->ChildCount(); ++i) engine::Destroy(ring->Child(i));
  }
}

void FlowLineSoulLinkMono::HideCircleIntoRecycle(int idx) {
  engine::GameObject* ring = Circle(idx);
  engine::GameObject* recycle = recyleParent.Get();
  if (!ring || !recycle) return;
  // Takes the first child each time, because the reparenting shortens the list. A rising index
  // would skip every second child.
  while (ring->ChildCount() > 0) {
    engine::GameObject* c = ring->Child(0);
    c->SetParent(recycle, true);
    c->SetActive(false);
  }
}

void FlowLineSoulLinkMono::CollapseAllCircles() {
  for (size_t i = 0; i < allCircleParents.size(); ++i)
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this, CollapseRing(static_cast<int>(i), 0.03f * static_cast<float>(i)));
}

engine::Task FlowLineSoulLinkMono::CollapseRing(int idx, float delay) {
  co_await engine::Seconds(delay);
  engine::GameObject* ring = Circle(idx);
  if (!ring) co_return;
  // The children are copied first, since moving them out changes the ring's own list. Refs are
  // kept because a child may be destroyed during the waits.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (size_t i = 0; i < ring->ChildCount(); ++i) children.emplace_back(ring->Child(i));
  // Runs from the last child to the first. The test comes before the decrement takes effect, so
  // the unsigned index ends cleanly at 0 and an empty ring runs no step.
  for (size_t i = children.size(); i-- > 0;) {
    engine::GameObject* c = children[i].Get();
    engine::GameObject* recycle = recyleParent.Get();
    if (c && recycle) {
      c->SetParent(recycle, true);
      // The zero point is local to the recycle holder, which Awake centres on the card, so the
      // children gather there. They set off 0.08 s apart: the tenth starts 0.72 s after the first.
      engine::TweenLocalMove(c, {0, 0, 0}, 0.3f).SetLink(c);
    }
    co_await engine::Seconds(0.08f);
  }
}

// The image serves for one dissolve. The delayed call destroys it, its Ref then reads null, and a
// later call returns until InitGame has made another.
void FlowLineSoulLinkMono::DissolveActivePianPang() {
  engine::GameObject* fx = _onlyForFXDisappear.Get();
  if (!fx) return;
  fx->SetActive(true);
  HZuvo::Me().DisappearEffect(fx, 2);
  engine::Ref<engine::GameObject> held(fx);
  HZuvoExtension::MyInvoke(
      this,
      [held] {
        if (engine::GameObject* g = held.Get()) engine::Destroy(g);
      },
      3);
}

// Looks only at the holder's direct children. Once RightAction has moved the right radical out of
// the holder, it is no longer found here.
engine::GameObject* FlowLineSoulLinkMono::FindRightPianPang() const {
  engine::GameObject* parent = _pianPangParent.Get();
  engine::GameObject* card = targetStarWord.Get();
  if (!parent || !card) return nullptr;
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (parent->Child(i)->Name() == card->Name()) return parent->Child(i);
  return nullptr;
}

int FlowLineSoulLinkMono::RingOfLastCharacter(std::u16string_view text) const {
  engine::GameObject* active = currentActivePianPang.Get();
  auto* piece = active ? active->GetComponent<GameSoulLinkOnEveryPianPang>() : nullptr;
  if (!piece || text.empty()) return -1;
  // Finds the first occurrence, so a repeated character counts at its earliest place. At place 20
  // it lies on ring 1, since ring 0 takes the first 16.
  const size_t p = piece->allWords.find(text.back());
  if (p == std::u16string::npos) return -1;
  return RingOfWordInItsRadical(piece->allWords, p);
}

}  // namespace zuvo
