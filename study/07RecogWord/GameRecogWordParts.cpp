/*
 * Drives the balloons, drums, burst pieces, hole and truck of the review, components that share
 * their state through the live game found by RecogGame. A press stores the balloon in
 * currentBallon and is passed to FlowLineRecogWord, as is the release; OnRightUp or OnWrongUp then
 * lets go of the drum held in _fallingBall. That drum bursts on the ground, strikes the hole or
 * leaves the view and goes to PoolDrum. Object names carry data: the hole speaks the drum's name,
 * and a balloon's name is its character, starred while its marker rises. Once gameStart is false,
 * drums are no longer pooled, the hole lets what hits it through and the truck retires.
 */
#include "study/07RecogWord/GameRecogWordParts.h"

#include <cmath>
#include <functional>
#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyWord.h"
#include "data/UserType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/MyButton.h"
#include "services/TimeManager.h"
#include "study/07RecogWord/FlowLineRecogWord.h"
#include "study/07RecogWord/FlowLineRecogWordMono.h"

namespace zuvo {

namespace {

// The live game, or null.
FlowLineRecogWordMono* RecogGame() {
  // HasInstance is asked first so that Instance is not reached without a game. An object already
  // marked for destruction counts as gone, so late callbacks and OnDestroy hooks must be ready for
  // null.
  if (!FlowLineRecogWord::HasInstance()) return nullptr;
  FlowLineRecogWordMono* m = FlowLineRecogWord::Instance().myMono.Get();
  return m && !m->gameObject()->IsDestroyPending() ? m : nullptr;
}

// Only the target alpha is given; the tween starts from the image's present colour, so a fade out
// begun halfway through a fade in continues from there.
engine::Tween RecogFadeImage(engine::Image* image, float alpha, float seconds) {
  engine::Ref<engine::Image> img(image);
  return engine::TweenFade(
             img, [](engine::Image& i) { return i.color; },
             [](engine::Image& i, engine::Color c) { i.color = c; }, alpha, seconds)
      .SetEase(engine::Ease::InOutQuad);
}

engine::Tween RecogFadeText(engine::Text* text, float alpha, float seconds) {
  engine::Ref<engine::Text> t(text);
  return engine::TweenFade(
             t, [](engine::Text& x) { return x.color; },
             [](engine::Text& x, engine::Color c) { x.color = c; }, alpha, seconds)
      .SetEase(engine::Ease::InOutQuad);
}

// The marker's rise back: from local y 44 up by 46 in 0.4 s.
engine::Tween RecogMarkerUp(engine::GameObject* marker) {
  // Earlier tweens under this marker's id are killed before the height is set, or a drop still
  // running would go on writing y. Since the rise is relative, the fixed start makes it end at 44
  // + 46 = 90 wherever the marker stood.
  engine::TweenManager::Current().Kill(engine::TweenId(marker));
  engine::Vec3 p = marker->LocalPosition();
  p.y = FlowLineRecogWordMono::kMarkerLow;
  marker->SetLocalPosition(p);
  return engine::TweenLocalMoveY(marker, FlowLineRecogWordMono::kMarkerMove, 0.4f)
      .SetRelative()
      .SetEase(engine::Ease::InExpo)
      .SetLink(marker);
}

}  // namespace

// ---- balloons ----------------------------------------------------------------------------------

void GameRecogWordOnEveryBalloon::Describe(engine::FieldList<GameRecogWordOnEveryBalloon>& f) {
  f.Field("startLocalPosY", &GameRecogWordOnEveryBalloon::startLocalPosY);
}

engine::Text* GameRecogWordOnEveryBalloon::Label() const {
  return gameObject()->GetComponentInChildren<engine::Text>(true);
}

// The marker is known only by its place as third child, so reordering the balloon's children
// changes what is animated. With fewer than three children the result is null.
engine::GameObject* GameRecogWordOnEveryBalloon::Marker() const {
  return gameObject()->ChildCount() >= 3 ? gameObject()->Child(2) : nullptr;
}

void GameRecogWordOnEveryBalloon::SetButton(bool on) {
  if (auto* b = GetComponent<MyButton>()) b->interactable = on;
}

void GameRecogWordOnEveryBalloon::Start() {
  auto* button = GetComponent<MyButton>();
  if (!button) {
    engine::Log::Warning(u"[GameRecogWordOnEveryBalloon] 气球没有按钮：" + gameObject()->Name());
    return;
  }
  // The listeners can fire after the balloon has gone, so the press holds a Ref and checks it.
  // currentBallon has to be set before OnCall, because the event itself does not say which balloon
  // was pressed; the release leaves currentBallon as it is.
  engine::Ref<engine::GameObject> self(gameObject());
  button->onPointDown.AddListener([self] {
    FlowLineRecogWordMono* game = RecogGame();
    if (!game || !self) return;
    game->currentBallon = self;
    FlowLineRecogWord::Instance().OnCall(EnumRecogW::BallonDown);
  });
  button->onPointUp.AddListener([] {
    if (RecogGame()) FlowLineRecogWord::Instance().OnCall(EnumRecogW::BallonUp);
  });
}

// Plays out a right answer, then asks the game for the next question. The drum is copied from
// _fallingBall into a local Ref, so the steps after the wait still mean this drum even if the
// field changes.
engine::Task GameRecogWordOnEveryBalloon::OnRightUp() {
  engine::Ref<GameRecogWordOnEveryBalloon> self(this);
  if (engine::GameObject* marker = Marker()) RecogMarkerUp(marker);
  SetButton(false);
  FlowLineRecogWordMono* game = RecogGame();
  if (game)
    for (const auto& b : game->Ballons)
      if (b)
        if (engine::Text* t = b->GetComponentInChildren<engine::Text>(true)) t->SetText(u"");
  engine::Ref<engine::GameObject> drum = _fallingBall;
  if (engine::GameObject* d = drum.Get()) {
    // The drum first falls under gravity 3 for kJumpAfter seconds; only then does the jump take
    // over.
    if (auto* body = d->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(3);
    d->SetTag(std::u16string(AllConst::Tag_RecogWord_HingeJoint));
    engine::Ref<engine::GameObject> held = drum;
    // The jump away belongs to the drum: a drum gone takes it with it.
    std::function<void()> jump = [held] {
      engine::GameObject* g = held.Get();
      if (!g) return;
      auto* body = g->GetComponent<engine::Rigidbody2D>();
      engine::Ref<engine::Rigidbody2D> b(body);
      // Driven by the jump, not by gravity, until it comes to rest.
      if (body) {
        body->SetVelocity({0, 0});
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
      }
      // The target is the origin of the drum's parent, not of the world. On landing the drum is
      // put exactly there and made Static, so neither gravity nor a later contact moves it.
      engine::TweenJump(g, {0, 0, 0}, 2, 1, 0.4f).SetLink(g).OnComplete([held, b] {
        if (engine::GameObject* x = held.Get()) x->SetLocalPosition({0, 0, 0});
        if (engine::Rigidbody2D* r = b.Get()) r->SetBodyType(engine::RigidbodyType2D::Static);
      });
    };
    // A drum without its own component falls back to the balloon as owner of the delay; the jump
    // then still checks that the drum exists.
    engine::Component* owner = d->GetComponent<GameRecogWordOnEveryDrum>();
    HZuvoExtension::MyInvoke(owner ? owner : this, jump, FlowLineRecogWordMono::kJumpAfter);
  }
  // A clip length of 0 gives the default of 1.8 s. The jump ends at 0.8 + 0.4 = 1.2 s, so with the
  // default the drum has landed before it is hidden.
  const float wait = _clipLength > 0 ? _clipLength : FlowLineRecogWordMono::kRightDefault;
  co_await engine::Seconds(wait);
  // The game may have closed during the wait, so it is looked up again instead of using the
  // earlier pointer.
  FlowLineRecogWordMono* now = RecogGame();
  if (!now) co_return;
  if (engine::GameObject* d = drum.Get()) d->SetActive(false);
  now->InitOptions();
}

// Both the marker and the held drum are needed; if either is missing, nothing rises or falls and
// no star is removed. Otherwise the end of the marker's rise shows the fresh character through
// OnCoinAnimationEnd.
void GameRecogWordOnEveryBalloon::OnWrongUp() {
  engine::GameObject* marker = Marker();
  if (!marker) {
    engine::Log::Warning(u"当前物体子对象数量不足3个，OnWrongUp跳过");
    return;
  }
  engine::GameObject* drum = _fallingBall.Get();
  if (!drum) return;
  RecogMarkerUp(marker).OnComplete([] { OnCoinAnimationEnd(); });
  if (auto* body = drum->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(3);
}

// Looks through all balloons instead of remembering one, so it needs no link to the balloon whose
// marker landed. The star in the name marks the waiting one: "*山" becomes "山", and only then does
// the label show it. Balloons without a star keep their text.
void GameRecogWordOnEveryBalloon::OnCoinAnimationEnd() {
  FlowLineRecogWordMono* game = RecogGame();
  if (!game) return;
  const std::u16string star(FlowLineRecogWordMono::kFresh);
  for (const auto& r : game->Ballons) {
    engine::GameObject* b = r.Get();
    if (!b) continue;
    std::u16string name = b->Name();
    const size_t at = name.find(star);
    if (at == std::u16string::npos) continue;
    name.erase(at, star.size());
    b->SetName(name);
    if (engine::Text* t = b->GetComponentInChildren<engine::Text>(true)) t->SetText(name);
  }
}

// All buttons are locked, this balloon's too, so no second pick can start; the dissolve skips this
// balloon, which stays in view.
void GameRecogWordOnEveryBalloon::OtherBallonsDisappear() {
  FlowLineRecogWordMono* game = RecogGame();
  if (!game) return;
  for (const auto& r : game->Ballons) {
    engine::GameObject* b = r.Get();
    if (!b) continue;
    if (auto* button = b->GetComponent<MyButton>()) button->interactable = false;
    if (b == gameObject()) continue;
    for (engine::UIDissolve* d : b->GetComponentsInChildren<engine::UIDissolve>(true)) d->Play();
  }
}

// ---- drums -------------------------------------------------------------------------------------

void GameRecogWordOnEveryDrum::Describe(engine::FieldList<GameRecogWordOnEveryDrum>& f) {
  f.Field("destructableRef", &GameRecogWordOnEveryDrum::destructableRef)
      .Field("particleRef", &GameRecogWordOnEveryDrum::particleRef);
}

// Drums are hidden and used again, not destroyed, so both flags must be cleared here. Otherwise a
// drum that burst once would never burst again, and the first LateUpdate would compare with a
// position from its previous use.
void GameRecogWordOnEveryDrum::OnEnable() {
  bursting_ = false;
  placed_ = false;
}

void GameRecogWordOnEveryDrum::OnCollisionEnter2D(engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject.Get();
  if (!other || bursting_ || !other->CompareTag(u"Ground")) return;
  FlowLineRecogWordMono* game = RecogGame();
  engine::GameObject* card = game ? game->wordCard.Get() : nullptr;
  // The wordCard's name is the answer, and containing it is enough: with a card named "山", a drum
  // named "山" stays whole while "水" bursts.
  if (!card || gameObject()->Name().find(card->Name()) != std::u16string::npos) return;
  // Set before the delay, so that further contacts during kBurstDelay do not queue a second burst.
  bursting_ = true;
  engine::Ref<GameRecogWordOnEveryDrum> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (GameRecogWordOnEveryDrum* me = self.Get()) me->Explore();
      },
      kBurstDelay);
}

// The copies go under the drum's parent, because children of the drum would vanish when it is
// switched off at the end. They remove themselves after 2 s; the drum itself survives for reuse.
void GameRecogWordOnEveryDrum::Explore() {
  engine::GameObject* drum = gameObject();
  engine::GameObject* parent = drum->Parent();
  const engine::Vec3 at = drum->Position();
  for (engine::GameObject* model : {destructableRef.Get(), particleRef.Get()}) {
    if (!model) continue;
    engine::GameObject* copy = engine::Instantiate(model, parent);
    if (!copy) continue;
    copy->SetPosition(at);
    copy->SetActive(true);
    if (auto* p = copy->GetComponentInChildren<engine::ParticleSystem>(true)) p->Play();
    engine::Destroy(copy, 2);
  }
  drum->SetActive(false);
}

void GameRecogWordOnEveryDrum::LateUpdate() {
  engine::GameObject* drum = gameObject();
  const engine::Vec3 p = drum->Position(), e = drum->LocalEulerAngles();
  // Only a drum that moved or turned since the last frame is tested for visibility, so one at rest
  // costs little and is not pooled. placed_ must be read before it is set below: the first frame
  // after enabling only records a starting point.
  const bool changed = placed_ && (p.x != lastPosition_.x || p.y != lastPosition_.y ||
                                   e.z != lastEuler_.z);
  placed_ = true;
  lastPosition_ = p;
  lastEuler_ = e;
  if (!changed) return;
  auto* collider = drum->GetComponent<engine::Collider2D>();
  if (!collider) return;
  const engine::Bounds2D b = collider->Bounds();
  // These bounds take half sizes, hence the 0.5: a collider 2 wide and 1 high gives extents of 1
  // and 0.5.
  const HZuvoExtension::Bounds bounds{{b.center.x, b.center.y, 0},
                                      {b.size.x * 0.5f, b.size.y * 0.5f, 0}};
  if (HZuvoExtension::Zuvo_IsVisible(bounds)) return;
  FlowLineRecogWordMono* game = RecogGame();
  if (game && game->gameStart) game->PoolDrum(drum);
}

// ---- burst pieces ------------------------------------------------------------------------------

void GameRecogWordOnDrumFragments::Describe(engine::FieldList<GameRecogWordOnDrumFragments>& f) {
  f.Field("_forceDirection", &GameRecogWordOnDrumFragments::_forceDirection);
}

void GameRecogWordOnDrumFragments::Start() {
  _rg.Reset(GetComponent<engine::Rigidbody2D>());
  const int torque = engine::Random::Range(-6000, -1999);
  engine::Vec2 push = _forceDirection;
  push.x += engine::Random::Range(-300.f, 300.f);
  push.y += engine::Random::Range(-600.f, 600.f);
  if (engine::Rigidbody2D* body = _rg.Get()) {
    // The push is in canvas units (a world unit is 100 of them).
    body->AddForce({push.x / 100.f, push.y / 100.f}, engine::ForceMode2D::Impulse);
    body->AddTorque(static_cast<float>(torque));
  }
  if (FlowLineRecogWordMono* game = RecogGame()) game->_allDrumFragments.emplace_back(this);
  engine::Destroy(gameObject(), engine::Random::Range(0.7f, 1.5f));
}

void GameRecogWordOnDrumFragments::OnDestroy() {
  FlowLineRecogWordMono* game = RecogGame();
  if (!game) return;
  // Entries whose piece has already gone are dropped along with this one, so the shared list does
  // not gather empty Refs.
  std::erase_if(game->_allDrumFragments,
                [this](const auto& r) { return !r || r.Get() == this; });
}

// ---- the hole ----------------------------------------------------------------------------------

void GameRecogWordOnHole::Describe(engine::FieldList<GameRecogWordOnHole>& f) {
  using H = GameRecogWordOnHole;
  f.Field("timeManager", &H::timeManager)
      .Field("firework", &H::firework)
      .Field("rain", &H::rain)
      .Field("blurBg", &H::blurBg);
}

// The backdrop and the rain leave the hole's own tree here, so destroying the hole would no longer
// remove them; OnDisable has to do it. Awake does not bring them back, so a hole switched off
// loses both.
void GameRecogWordOnHole::Awake() {
  if (engine::Image* bg = blurBg.Get())
    if (engine::GameObject* canvas = HZuvo::Me().GetCanvas())
      bg->gameObject()->SetParent(canvas, false);
  if (engine::ParticleSystem* r = rain.Get()) {
    r->gameObject()->SetParent(nullptr, false);
    r->Play();
  }
}

void GameRecogWordOnHole::OnDisable() {
  if (engine::Image* bg = blurBg.Get()) engine::Destroy(bg->gameObject());
  if (engine::ParticleSystem* r = rain.Get()) engine::Destroy(r->gameObject());
}

void GameRecogWordOnHole::OnCollisionEnter2D(engine::Collision2D& collision) {
  Hit(collision.gameObject.Get(), collision.collider.Get());
}

void GameRecogWordOnHole::Hit(engine::GameObject* other, engine::Collider2D* collider) {
  if (!other) return;
  FlowLineRecogWordMono* game = RecogGame();
  if (!game) return;
  // With the question over, the arriving collider is switched off so that the object drops through
  // without effects or slow motion.
  if (!game->gameStart) {
    if (collider) collider->SetEnabled(false);
    if (engine::Image* bg = blurBg.Get()) bg->gameObject()->SetActive(false);
    return;
  }
  if (other->Name() == u"小车") {
    // The truck falls through and sets off nothing. Its Loop turns the collider on again before
    // the next lap.
    if (collider) collider->SetEnabled(false);
    return;
  }
  // Burst pieces are ignored, and so are further hits until SlowMotion clears _hasCollision; one
  // fall therefore gives one firework and one reading.
  if (other->Name() == u"碎片" || _hasCollision) return;
  _hasCollision = true;
  if (engine::ParticleSystem* f = firework.Get()) f->Play();
  HZuvo::Me().PlayAudioBySO(0, 19, gameObject(), 1);
  if (auto* body = other->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(kCollisionGravity);
  if (_slowMotion.IsRunning()) StopCoroutine(_slowMotion);
  FlowLineRecogWordMono::Log(u"掉进洞[" + other->Name() + u"]");
  _slowMotion = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, SlowMotion(engine::Ref<engine::GameObject>(other)));
}

engine::Task GameRecogWordOnHole::SlowMotion(engine::Ref<engine::GameObject> drum) {
  HZuvo& facade = HZuvo::Me();
  // The name is copied before the first wait, since the drum may be destroyed or reused under
  // another name while the word is spoken.
  const std::u16string word = drum ? drum->Name() : u"";
  if (FlowLineRecogWordMono* game = RecogGame()) game->PauseSmartTip();
  engine::Image* bg = blurBg.Get();
  engine::Text* words =
      bg ? bg->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (bg) {
    bg->gameObject()->SetActive(true);
    RecogFadeImage(bg, 0.5f, 0.5f);
  }
  if (words) {
    words->SetText(facade.GetConfigByWord(word).zuCi);
    RecogFadeText(words, 1, 0.5f);
  }
  FlowLineRecogWordMono::Log(u"慢动作组词[" + word + u"]");
  std::shared_ptr<ZuvoAudioPlayer> voice =
      facade.PlayLouderAudioByType(word, u"词", UserType::CurrentWord);
  engine::Ref<engine::AudioSource> source;
  if (voice) source = voice->player;
  co_await engine::Seconds(0.5f);

  if (TimeManager* tm = timeManager.Get()) {
    // The slowdown covers the spoken clip plus kExtraSlowSeconds; without a voice only the extra
    // remains.
    tm->slowdownLength = (voice ? voice->clipLength() : 0) + kExtraSlowSeconds;
    tm->BulletTimeEffect();
  }
  // A missing or destroyed source counts as quiet, so the task cannot hang when no sound was
  // started.
  std::function<bool()> quiet = [source] {
    engine::AudioSource* s = source.Get();
    return !s || !s->IsPlaying();
  };
  co_await engine::Until(quiet);

  // Read again from the Ref, because OnDisable may have destroyed the backdrop during the waits.
  if (engine::Image* b = blurBg.Get()) {
    RecogFadeImage(b, 0, 0.3f);
    if (engine::Text* t = b->gameObject()->GetComponentInChildren<engine::Text>(true))
      RecogFadeText(t, 0, 0.3f);
  }
  _hasCollision = false;
  FlowLineRecogWordMono::Log(u"慢动作结束[" + word + u"]");
  // The right drum keeps its collider and the hint is not restarted, as OnRightUp leads on to the
  // next question. A wrong drum loses its collider so that it causes no more contacts.
  if (word == HPrefs::Me().CurrentWord()) {
    engine::Log::Info(u"是正确鼓触发的洞，游戏结束");
    co_return;
  }
  if (engine::GameObject* d = drum.Get())
    if (auto* c = d->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  if (FlowLineRecogWordMono* game = RecogGame()) game->StartSmartTip();
}

// ---- the truck ---------------------------------------------------------------------------------

void GameRecogWordOnTruck::Describe(engine::FieldList<GameRecogWordOnTruck>& f) {
  f.Field("startPos", &GameRecogWordOnTruck::startPos).Field("pinyin", &GameRecogWordOnTruck::pinyin);
}

void GameRecogWordOnTruck::Register() {
  engine::ComponentType::Register<GameRecogWordOnTruck>("GameRecogWordOnTruck");
  // OnClickTruck is reached through this string, so the string has to stay the same even if the
  // C++ method is renamed.
  engine::Methods::Register<GameRecogWordOnTruck>("OnClickTruck", &GameRecogWordOnTruck::OnClickTruck);
}

void GameRecogWordOnTruck::Start() {
  gameObject()->SetLocalPosition(startPos);
  if (engine::Text* t = gameObject()->GetComponentInChildren<engine::Text>(true))
    t->SetText(HZuvo::Me().GetCurrentPinYin());
  StartCoroutine(Loop(), "Truck");
}

// Moves along the truck's own heading, so it follows the slope it stands on: at 0 degrees the
// whole step goes to x, at 90 degrees to y. This goes on during the waits in Loop, which is why
// Loop sets the position anew.
void GameRecogWordOnTruck::Update() {
  const float a = gameObject()->RotationZ() * 3.14159265f / 180.f;
  const float step = _moveSpeed * engine::Engine::Current().Time().DeltaTime();
  engine::Vec3 p = gameObject()->Position();
  p.x += std::cos(a) * step;
  p.y += std::sin(a) * step;
  gameObject()->SetPosition(p);
}

engine::Task GameRecogWordOnTruck::Loop() {
  engine::Ref<GameRecogWordOnTruck> self(this);
  // Being out of view is not enough: a truck waiting outside at a negative local x has yet to
  // cross. A destroyed truck also ends the wait, hence the check of self right after it.
  std::function<bool()> gone = [self] {
    GameRecogWordOnTruck* me = self.Get();
    return !me || (!HZuvoExtension::Zuvo_IsVisible_Center(me->gameObject()) &&
                   me->gameObject()->LocalPosition().x >= 0);
  };
  while (self) {
    co_await engine::Until(gone);
    if (!self) co_return;
    co_await engine::Seconds(kWaitOutside);
    FlowLineRecogWordMono* game = RecogGame();
    // Retiring the truck also runs OnDisable, which restores the layer collisions.
    if (!game || !game->gameStart) {
      gameObject()->SetActive(false);
      co_return;
    }
    ++laps_;
    // OnClickTruck may have hidden the board on the last lap, so it is shown again for this one.
    if (engine::GameObject* board = pinyin.Get()) board->SetActive(true);
    auto* body = GetComponent<engine::Rigidbody2D>();
    // Static stops the fall while the truck waits out of sight.
    if (body) body->SetBodyType(engine::RigidbodyType2D::Static);
    co_await engine::Seconds(kShowPinyin);
    gameObject()->SetLocalPosition(startPos);
    // Update steers by this angle, so a tilt left from the fall would send the truck off course.
    gameObject()->SetLocalEulerAngles({0, 0, 0});
    co_await engine::Seconds(kBackWait);
    if ((body = GetComponent<engine::Rigidbody2D>())) {
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
      // Clears leftover speed, so the new lap does not begin with the motion of the old fall.
      body->SetVelocity({0, 0});
    }
    // Undoes the switching off in the hole's Hit; without it the truck would fall through the
    // bridge.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  }
}

void GameRecogWordOnTruck::OnClickTruck() {
  engine::GameObject* board = pinyin.Get();
  if (!board) return;
  // The copy hangs on the truck's parent so that it rises on its own instead of driving along. It
  // ignores raycasts so as not to catch clicks meant for what lies beneath, and is destroyed as
  // its 4 s rise ends.
  engine::GameObject* copy = engine::Instantiate(board, gameObject()->Parent());
  if (!copy) return;
  copy->SetPosition(board->Position());
  copy->SetActive(true);
  board->SetActive(false);
  if (auto* image = copy->GetComponent<engine::Image>()) image->raycastTarget = false;
  engine::TweenLocalMoveY(copy, 1000, 4).SetEase(engine::Ease::InOutQuad).SetLink(copy);
  engine::Destroy(copy, 4);
}

void GameRecogWordOnTruck::OnDisable() {
  // Layer collision is a setting of the whole physics world, so layers 1 and 5 must collide again
  // once the truck is gone. During shutdown the engine may already be gone, hence the check.
  if (engine::Engine::HasCurrent()) engine::Physics2D::Current().IgnoreLayerCollision(1, 5, false);
}

}  // namespace zuvo
