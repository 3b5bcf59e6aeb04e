/*
 * Runs a door on the road: letters or pictures rise in it without end, arrows stick to it, and the
 * player's entry starts the next link. Awake connects the door to the scene's events, and
 * MarqueeEffect starts a letter run or a picture run by the parity of a counter that doors of one
 * scene share. Hide and Show follow the start and end of links, with Show starting a fresh run.
 * CheckTrigger ends the door's life: it frees the arrows, marks the door for destruction and then
 * calls the driver.
 */
#include "study/LinkTriggerDetector.h"

#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/HEvent.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/ObjectPool.h"
#include "study/Player.h"
#include "study/RoadSubscribe.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// Null while no study scene is set, so callers check the result.
FlowLineStudySceneMono* StudyScene() {
  return FlowLineGeneral::Instance().studySceneMono.Get();
}

// Adds to out without clearing it, so several tables can be gathered in one list. Empty pieces are
// dropped: "a--b-" adds a and b. The loop ends once from has stepped past the end, also for an
// empty table.
void SplitInto(std::u16string_view table, std::vector<std::u16string>& out) {
  size_t from = 0;
  while (from <= table.size()) {
    size_t to = table.find(u'-', from);
    if (to == std::u16string_view::npos) to = table.size();
    if (to > from) out.emplace_back(table.substr(from, to - from));
    from = to + 1;
  }
}

// Entries that stand in the tables but are not shown; GenerateTokens passes over them without a
// wait.
bool IsSpacer(std::u16string_view item) {
  return item == u"*" || item == u"/" || item == u"。";
}

}  // namespace

void LinkTriggerDetector::Describe(engine::FieldList<LinkTriggerDetector>& f) {
  f.Field("triggerLight", &LinkTriggerDetector::triggerLight)
      .Field("maskParent", &LinkTriggerDetector::maskParent)
      .Field("textModel", &LinkTriggerDetector::textModel)
      .Field("bottomTip", &LinkTriggerDetector::bottomTip);
}

void LinkTriggerDetector::Register() {
  engine::ComponentType::Register<LinkTriggerDetector>("LinkTriggerDetector");
  engine::Methods::Register<LinkTriggerDetector>("Show", &LinkTriggerDetector::Show);
  engine::Methods::Register<LinkTriggerDetector>("Hide", &LinkTriggerDetector::Hide);
  engine::Methods::Register<LinkTriggerDetector>("ShowLight", &LinkTriggerDetector::ShowLight);
  engine::Methods::Register<LinkTriggerDetector>("OnClickBottomTip",
                                                 &LinkTriggerDetector::OnClickBottomTip);
}

std::vector<std::u16string> LinkTriggerDetector::PinyinItems() {
  std::vector<std::u16string> all;
  for (std::u16string_view table : {shengMu, yunMu, zhengTi}) SplitInto(table, all);
  return all;
}

// Returns a reference because MarqueeEffect advances the counter in place; a door without a scene
// counts for itself.
int& LinkTriggerDetector::TokenIdx() {
  if (FlowLineStudySceneMono* scene = StudyScene()) return scene->tokenIdx;
  return _ownTokenIdx;
}

// Destruction is deferred, so road events can still reach a door that is about to go; Show and
// Hide then leave it alone.
bool LinkTriggerDetector::Gone() const {
  return gameObject()->IsDestroyPending();
}

void LinkTriggerDetector::Awake() {
  auto* arrows = engine::GameObject::Create(std::u16string(kArrowParent));
  arrows->SetParent(gameObject(), false);
  arrows->SetLocalPosition({0, kArrowParentY, 0});
  _arrowParent.Reset(arrows);
  if (engine::GameObject* m = gameObject()->Find(kMarquee)) _marquee.Reset(m);

  // The callbacks below may be called when the door no longer exists, so each holds a ref and
  // checks it.
  engine::Ref<LinkTriggerDetector> self(this);
  if (bottomTip) {
    HZuvoExtension::Zuvo_AddEventTrigger(bottomTip.Get(), [self] {
      if (self) self->OnClickBottomTip();
    });
  }
  _nextWord = HEvent::Me().Connect<std::u16string>(u"FinishCurrentWord",
                                                   [self](const std::u16string& next) {
                                                     if (self) self->MarqueeEffect(next);
                                                   });
  if (FlowLineStudySceneMono* scene = StudyScene()) {
    _links += SubscribeRoad(scene->StartLink, self, [self] {
      if (self) self->Hide();
    });
    _links += SubscribeRoad(scene->EndLink, self, [self] {
      if (self) self->Show();
    });
    // A door placed while a link plays stays out of the way (and takes no turn) until it ends.
    if (scene->LinkStarted()) Hide();
  }
  // Has to follow the Hide above, because MarqueeEffect tests whether the door is active before it
  // touches the counter.
  MarqueeEffect(u"");
}

void LinkTriggerDetector::OnDestroy() {
  _nextWord.Disconnect();
  _links.DisconnectAll();
}

void LinkTriggerDetector::Show() {
  if (Gone()) return;
  // Activated first because MarqueeEffect does nothing on an inactive door; the run held in
  // _marqueeTask is stopped before a new one takes its place.
  gameObject()->SetActive(true);
  StopCoroutine(_marqueeTask);
  MarqueeEffect(u"");
}

void LinkTriggerDetector::Hide() {
  if (Gone()) return;
  gameObject()->SetActive(false);
}

// Counts 0, 1, 2 give pictures, letters, pictures. An empty name also renames the door's object to
// the current word.
void LinkTriggerDetector::MarqueeEffect(std::u16string_view name) {
  if (!gameObject()->ActiveInHierarchy()) return;
  if (name.empty()) gameObject()->SetName(HPrefs::Me().CurrentWord());
  int& idx = TokenIdx();
  if (idx % 2 != 0) {
    _marqueeTask = StartCoroutine(GenerateTokens(kAnimTime, kFlyHeight, PinyinItems()),
                                  "LinkTriggerDetector.GenerateTokens");
  } else {
    if (_spriteQueue.empty()) {
      // Asked for while the queue is empty, so a scene that had no pictures yet is asked again at
      // the next picture turn. Without a scene, sprites is used as it stands.
      if (FlowLineStudySceneMono* scene = StudyScene()) sprites = scene->OracleSprs();
      _spriteQueue.assign(sprites.begin(), sprites.end());
    }
    _marqueeTask = StartCoroutine(GenerateObjects(kAnimTime, kFlyHeight),
                                  "LinkTriggerDetector.GenerateObjects");
  }
  ++idx;
}

// Sends one label after another from y 1 up to flyHeight. The list is taken by value because the
// coroutine outlives the caller's temporary.
engine::Task LinkTriggerDetector::GenerateTokens(float animTime, float flyHeight,
                                                 std::vector<std::u16string> tokens) {
  // The items of this run, ready for reuse once they have risen.
  auto pool = std::make_shared<std::deque<engine::Ref<engine::GameObject>>>();
  for (;;) {
    for (const std::u16string& token : tokens) {
      if (IsSpacer(token)) continue;
      engine::GameObject* item = nullptr;
      // Refs to destroyed labels come out null and are thrown away until a live one is found or
      // the pool is empty.
      while (!pool->empty() && !item) {
        item = pool->front().Get();
        pool->pop_front();
      }
      if (!item) {
        engine::GameObject* parent = maskParent.Get();
        const engine::GameObject* model = textModel.Get();
        if (!parent || !model) {
          engine::Log::Warning("[LinkTriggerDetector] no text template or mask parent: no letters");
          co_return;
        }
        item = engine::Instantiate(model, parent, false);
        if (!item) co_return;
        item->SetActive(true);
      }
      item->SetLocalPosition({0, 1, 0});
      item->SetName(token);
      auto* label = item->GetComponent<engine::TextMesh>();
      if (label) label->SetText(token);
      engine::Ref<engine::GameObject> held(item);
      // The callback shares ownership of the pool, since a rise can finish after the coroutine has
      // ended.
      engine::TweenLocalMoveY(item, flyHeight, animTime)
          .SetEase(engine::Ease::Linear)
          .OnComplete([held, pool] {
            engine::GameObject* g = held.Get();
            if (!g) return;
            g->SetLocalEulerAngles({0, 0, 0});
            if (auto* t = g->GetComponent<engine::TextMesh>()) t->SetText(u"");
            pool->push_back(held);
          });
      co_await engine::Seconds(engine::Random::Range(1.0f, 1.4f));
    }
    // A list that is empty or holds nothing but spacers never reaches the wait above; without this
    // one the outer loop would spin and never give control back.
    co_await engine::NextFrame();
  }
}

// Unlike the letters' pool, objectPool is a member, so a later run of the same door reuses the
// items an earlier one left. The items are built in code and not copied from a template.
engine::Task LinkTriggerDetector::GenerateObjects(float animTime, float flyHeight) {
  if (!maskParent) {
    IDebug::Debug::LogError(u"maskParent 没有赋值：遮罩父物体未指定");
    co_return;
  }
  for (;;) {
    // Read again each round because the parent may have been destroyed during the wait.
    engine::GameObject* parent = maskParent.Get();
    if (!parent) co_return;
    engine::GameObject* item = nullptr;
    if (!objectPool.empty()) {
      // One try per round: if the pooled item has been destroyed, a new one is made below.
      item = objectPool.front().Get();
      objectPool.pop_front();
      if (!item) IDebug::Debug::Log(u"newObj从对象池中取出为空");
    }
    if (!item) {
      item = engine::GameObject::Create(u"古变今");
      item->SetParent(parent, false);
      auto* r = item->AddComponent<engine::SpriteRenderer>();
      r->maskInteraction = engine::SpriteRenderer::MaskInteraction::VisibleOutsideMask;
      // Sorted as the letters are, so that content sets both at once.
      const engine::GameObject* model = textModel.Get();
      if (auto* lead = model ? model->GetComponent<engine::Renderer2D>() : nullptr) {
        r->sortingLayerName = lead->sortingLayerName;
        r->sortingOrder = lead->sortingOrder;
      }
    }
    item->SetLocalPosition({0, 1, 0});
    item->SetLocalEulerAngles({0, 0, 0});
    auto* r = item->GetComponent<engine::SpriteRenderer>();
    // The emptiness test guards the random index, which needs at least one entry to choose from.
    if (!sprites.empty() && r) {
      const auto& picture = sprites[engine::Random::Range(0, static_cast<int>(sprites.size()))];
      r->sprite = picture;
      if (picture) item->SetName(engine::ToUtf16(picture->SpriteName()));
    }
    engine::Ref<engine::GameObject> held(item);
    engine::Ref<LinkTriggerDetector> self(this);
    // The item climbs and rolls to 60 degrees at the same time. On completion the turn is undone,
    // the picture let go and the item put back in the pool, provided the item and the door still
    // exist.
    engine::Sequence::Create()
        .Append(engine::TweenLocalMoveY(item, flyHeight, animTime).SetEase(engine::Ease::Linear))
        .Join(engine::TweenLocalRotate(item, {0, 0, 60}, animTime).SetEase(engine::Ease::Linear))
        .OnComplete([held, self] {
          engine::GameObject* g = held.Get();
          if (!g) return;
          g->SetLocalEulerAngles({0, 0, 0});
          if (auto* s = g->GetComponent<engine::SpriteRenderer>()) s->sprite.reset();
          if (self) self->objectPool.push_back(held);
        })
        .SetTarget(held)
        .SetLink(held);
    co_await engine::Seconds(engine::Random::Range(1.1f, 1.9f));
  }
}

void LinkTriggerDetector::ShowLight() {
  engine::SpriteRenderer* glow = triggerLight.Get();
  if (!glow) return;
  auto& tweens = engine::TweenManager::Current();
  // Finds the sequence below because SetTarget files it under this same ref; calls during the 0.4
  // s flash are ignored.
  if (tweens.IsTweening(triggerLight)) return;
  engine::Ref<engine::SpriteRenderer> held = triggerLight;
  auto get = [held] { return held ? held->color : engine::Color(); };
  auto set = [held](engine::Color c) {
    if (held) held->color = c;
  };
  engine::Sequence::Create()
      .Append(engine::TweenFade(get, set, 0.8f, 0.2f).SetEase(engine::Ease::OutBack))
      .Append(engine::TweenFade(get, set, 0.f, 0.2f).SetEase(engine::Ease::OutBack))
      .SetTarget(held)
      .SetLink(held);
}

void LinkTriggerDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  if (g->CompareTag(u"Player")) {
    _isPlayerInside = true;
    CheckTrigger(other);
  } else if (g->CompareTag(u"Arrow")) {
    // Hung under the door's own arrow object, where CheckTrigger later finds the arrows to release
    // them.
    if (engine::GameObject* arrows = _arrowParent.Get()) g->SetParent(arrows, true);
    HZuvo::Me().PlayAudioBySO(kArrowSoundGroup, kArrowSoundIndex, gameObject(), 1);
    SelfCreatWaterFlower(other);
  }
}

void LinkTriggerDetector::CheckTrigger(engine::Collider2D& other) {
  if (!_isPlayerInside || _hasTriggered) return;
  IDebug::Debug::Log(u"碰到了");
  // The tag alone is not enough. Without a Player component the door stays shut, and as
  // _hasTriggered is still false a later entry can open it.
  if (!other.gameObject()->GetComponent<Player>()) return;
  _hasTriggered = true;
  // The door exists until its deferred destruction, so the collider is switched off to stop
  // further contacts meanwhile.
  if (auto* own = gameObject()->GetComponent<engine::Collider2D>()) own->SetEnabled(false);
  // The stuck arrows leave the door and fall.
  if (engine::GameObject* arrows = _arrowParent.Get()) {
    std::vector<engine::Ref<engine::Rigidbody2D>> bodies;
    // Gathered as refs before anything is moved, so that reparenting does not disturb the walk;
    // each is checked again before use.
    for (engine::Rigidbody2D* b : arrows->GetComponentsInChildren<engine::Rigidbody2D>(true))
      bodies.emplace_back(b);
    for (const auto& b : bodies) {
      if (!b) continue;
      // Must come before the door is destroyed, which would take its children along.
      b->gameObject()->SetParent(nullptr, true);
      b->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
  }
  // Marked for destruction before the driver is called: if that call raises StartLink, Hide finds
  // the door going and returns.
  engine::Destroy(gameObject());
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::OnLinkStart);
}

void LinkTriggerDetector::SelfCreatWaterFlower(engine::Collider2D& arrow) {
  const engine::Vec3 here = gameObject()->Position();
  // The arrow's nearest point to the door's position marks the hit, and the door's z sets the
  // splash's depth. Without a pool there is no splash, but the arrow still sticks.
  const engine::Vec2 at = arrow.ClosestPoint({here.x, here.y});
  engine::Ref<ObjectPool> pool = ObjectPool::Instance();
  if (!pool) return;
  engine::GameObject* splash = pool->PullFromPool(kSplash, {at.x, at.y, here.z});
  if (!splash) return;
  splash->SetLocalEulerAngles({0, 0, 90});
  splash->SetLocalScale({1.5f, 4, 1});
  // A splash taken back from the ring while it still plays bursts again here.
  if (auto* burst = splash->GetComponent<engine::ParticleSystem>()) {
    burst->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    burst->Play();
  }
}

void LinkTriggerDetector::OnClickBottomTip() {
  HZuvo::Me().PlayClick(true);
  if (FlowLineStudySceneMono* scene = StudyScene()) scene->LetPlayerAutoMove();
}

// A press on the door itself makes the same scene call as the bottom tip, with the flash in place
// of PlayClick.
void LinkTriggerDetector::OnMouseDown() {
  ShowLight();
  if (FlowLineStudySceneMono* scene = StudyScene()) scene->LetPlayerAutoMove();
}

}  // namespace zuvo
