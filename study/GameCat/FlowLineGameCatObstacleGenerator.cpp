/*
 * Spawns what the cat runs past. Update counts two timers: one leads to CreateObstacle, the other
 * to CreateCard and then CreateWall, whose wall is moved to the card's x. CreateCard also turns
 * the game's `reviewWords`, so that string decides whose card comes next. AddPool takes movers
 * back, and CreateWall looks there before it clones. With no live game obstacles still come, but
 * cards and their walls do not.
 */
#include "study/GameCat/FlowLineGameCatObstacleGenerator.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/GameCat/FlowLineGameCat.h"
#include "study/GameCat/FlowLineGameCatMono.h"
#include "study/ReviewGround.h"

namespace zuvo {

namespace {

FlowLineGameCatMono* SpawnerGame() {
  return FlowLineGameCat::HasInstance() ? FlowLineGameCat::Instance().myMono.Get() : nullptr;
}

bool NameHas(const std::u16string& name, std::u16string_view part) {
  return name.find(part) != std::u16string::npos;
}

}  // namespace

void FlowLineGameCatObstacleGenerator::Describe(
    engine::FieldList<FlowLineGameCatObstacleGenerator>& f) {
  using G = FlowLineGameCatObstacleGenerator;
  f.Field("pipes", &G::pipes).Field("wordCard", &G::wordCard).Field("wallPrefab", &G::wallPrefab);
}

// The timers are tested before the frame's time is added, so a spawn falls on the frame after the
// limit is passed. While a card is shown both timers stand still and later go on from there.
void FlowLineGameCatObstacleGenerator::Update() {
  FlowLineGameCatMono* game = SpawnerGame();
  if (game && game->_isPlaying) return;
  if (_timer1 > _obstacleTime) {
    CreateObstacle(false);
    _timer1 = 0;
  }
  if (_timer2 > _cardTime) {
    if (engine::GameObject* card = CreateCard(false)) {
      // CreateWall runs in between, so the card is held by Ref and tested again before its
      // position is read. Card and wall share this object as parent, which makes their local x
      // comparable.
      engine::Ref<engine::GameObject> keep(card);
      if (engine::GameObject* wall = CreateWall(); wall && keep) {
        const engine::Vec3 p = wall->LocalPosition();
        wall->SetLocalPosition({keep->LocalPosition().x, p.y, p.z});
      }
    }
    // Reset even when no card or wall came, so a missing template is tried and logged once per
    // `_cardTime`, not each frame.
    _timer2 = 0;
  }
  const float dt = engine::Engine::Current().Time().DeltaTime();
  _timer1 += dt;
  _timer2 += dt;
}

engine::GameObject* FlowLineGameCatObstacleGenerator::CreateCard(bool isFirst) {
  FlowLineGameCatMono* game = SpawnerGame();
  if (!_referenceObj && game && game->ground) _referenceObj.Reset(game->ground->gameObject());
  if (!game) return nullptr;
  std::u16string& words = game->reviewWords;
  bool blank = true;
  for (char16_t c : words)
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'　') blank = false;
  if (blank) return nullptr;
  engine::GameObject* model = wordCard.Get();
  if (!model) {
    engine::Log::Warning("[FlowLineGameCatObstacleGenerator] 没有卡片模板");
    return nullptr;
  }
  engine::GameObject* card = engine::Instantiate(model, gameObject());
  if (!card) return nullptr;
  card->SetActive(true);
  if (isFirst) {
    const engine::Vec3 p = card->LocalPosition();
    card->SetLocalPosition({kFirstCardLocalX, p.y, p.z});
  } else {
    const engine::Vec3 p = card->Position();
    card->SetPosition({gameObject()->Position().x + engine::Random::Range(-_height, _height), p.y, p.z});
  }
  if (engine::GameObject* ref = _referenceObj.Get()) {
    const engine::Vec3 p = card->Position();
    card->SetPosition({p.x, ref->Position().y + kCardHeight, p.z});
  } else {
    engine::Log::Warning("[FlowLineGameCatObstacleGenerator] 没有地面，卡片留在模板的高度");
  }
  const std::u16string c = words.substr(0, 1);
  card->SetName(c);
  if (auto* label = card->GetComponentInChildren<engine::Text>(true)) label->text = c;
  // The character goes to the end: cards cycle through the characters not caught yet.
  std::u16string rest;
  // Every copy of the character is dropped and one is put back at the end: "日月日火" gives card 日 and
  // leaves "月火日".
  for (char16_t ch : words)
    if (ch != c[0]) rest += ch;
  words = rest + c;
  HZuvo::Me().AddOpList(u"小猫复习卡片 " + c);
  engine::Log::Info(u"[FlowLineGameCatObstacleGenerator] 卡片 " + c);
  return card;
}

// The picture's world height is pixels over pixels per unit: 200 px at 100 per unit gives h = 2,
// so with the top edge at 5 the wall goes to 7 on a normal phone, 9 on a wide one and 5 elsewhere.
// Without a picture h is 0; without a camera the edge counts as 0.
float FlowLineGameCatObstacleGenerator::WallHeight(engine::GameObject* wall) {
  engine::Camera* camera = engine::Camera::Main();
  float top = camera ? camera->ScreenToWorldPoint({0, float(engine::Screen::Height()), 0}).y : 0;
  float h = 0;
  if (wall && wall->ChildCount() > 0)
    if (auto* image = wall->Child(0)->GetComponent<engine::Image>(); image && image->sprite)
      h = image->sprite->PixelSize().y / image->sprite->PixelsPerUnit();
  if (HZuvo::Me().IsNormalPhone()) return top + h;
  if (HZuvo::Me().IsWidePhone()) return top + 2 * h;
  return top;
}

engine::GameObject* FlowLineGameCatObstacleGenerator::CreateWall() {
  engine::Log::Info("[FlowLineGameCatObstacleGenerator] 墙");
  for (size_t i = 0; i < pool.size(); ++i) {
    engine::GameObject* g = pool[i].Get();
    if (!g || g->Name() != u"wall") continue;
    g->SetActive(true);
    // The cat disables a wall's collider when it enters it, so a reused wall needs it switched on
    // again. Its y is kept from the first placing; Update sets x.
    if (auto* c = g->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return g;
  }
  engine::GameObject* model = wallPrefab.Get();
  if (!model) {
    engine::Log::Warning("[FlowLineGameCatObstacleGenerator] 没有墙模板");
    return nullptr;
  }
  engine::GameObject* wall = engine::Instantiate(model, gameObject());
  if (!wall) return nullptr;
  wall->SetName(u"wall");
  wall->SetActive(true);
  const engine::Vec3 p = wall->Position();
  wall->SetPosition({p.x, WallHeight(wall), p.z});
  return wall;
}

engine::GameObject* FlowLineGameCatObstacleGenerator::MakeObstacle(bool isFirst) {
  std::vector<engine::GameObject*> models;
  // Empty slots are left out first, so the random pick falls on a live template; the index relies
  // on Range excluding its upper bound.
  for (auto& p : pipes)
    if (p) models.push_back(p.Get());
  if (models.empty()) {
    engine::Log::Warning("[FlowLineGameCatObstacleGenerator] 没有障碍物模板");
    return nullptr;
  }
  engine::GameObject* model = models[engine::Random::Range(0, static_cast<int>(models.size()))];
  engine::GameObject* o = engine::Instantiate(model, gameObject());
  if (!o) return nullptr;
  o->SetActive(true);
  engine::Log::Info(u"[FlowLineGameCatObstacleGenerator] 障碍物 " + o->Name());
  o->SetLocalPosition(isFirst ? engine::Vec3{0, 50, 0} : model->LocalPosition());
  o->SetAsFirstSibling();
  return o;
}

void FlowLineGameCatObstacleGenerator::CreateObstacle(bool isFirst) {
  if (!isFirst) {
    MakeObstacle(false);
    return;
  }
  // The call runs 0.1 s later, when this component may be gone, hence the Ref.
  engine::Ref<FlowLineGameCatObstacleGenerator> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [self] {
        if (self) self->MakeObstacle(true);
      },
      0.1f);
}

// Objects are told apart by name; one that matches neither, such as a card named after its
// character, is hidden but not pooled. An obstacle gets its collider back here because the cat
// disables it when bouncing, while a wall gets it back in CreateWall.
void FlowLineGameCatObstacleGenerator::AddPool(engine::GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  const std::u16string& name = object->Name();
  if (NameHas(name, u"障碍物")) {
    if (auto* body = object->GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (auto* c = object->GetComponent<engine::Collider2D>()) {
      c->isTrigger = false;
      c->SetEnabled(true);
    }
    object->SetLocalPosition({0, 0, 0});
    pool.emplace_back(object);
  } else if (NameHas(name, u"wall")) {
    pool.emplace_back(object);
  }
}

}  // namespace zuvo
