/*
 * Builds the layout as Box2D bodies, steps them and tallies their contacts in counts. Begin and
 * end events arrive through the Listener while the world steps, whereas stays are counted
 * afterwards by walking the zones' contact lists. Entry i of poses belongs to entry i of boxes_.
 */
#include "bench/physics/RawBox2DWorld.h"

#include <box2d/box2d.h>

namespace benchphysics {

class RawBox2DWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(Counts& c) : counts_(c) {}
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      counts_.triggerEnter += 2;
    else
      counts_.collisionEnter += 2;
  }
  void EndContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      counts_.triggerExit += 2;
    else
      counts_.collisionExit += 2;
  }

 private:
  // Refers to the owner's counts, which is declared ahead of listener_ and so is constructed
  // before it and destroyed after it.
  Counts& counts_;
};

RawBox2DWorld::RawBox2DWorld(const PileLayout& layout)
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>(counts)) {
  world_->SetContactListener(listener_.get());
  b2BodyDef anchor;  // the engine's world has one too (the anchor of joints)
  world_->CreateBody(&anchor);
  auto add = [&](const Rect& r, b2BodyType type, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position = {r.x, r.y};
    def.angularDamping = type == b2_dynamicBody ? 0.05f : 0;  // the engine's default drag
    def.allowSleep = false;
    b2Body* b = world_->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(r.w / 2, r.h / 2);
    b2FixtureDef f;
    f.shape = &box;
    f.density = 1;
    f.friction = 0.4f;
    f.isSensor = sensor;
    b->CreateFixture(&f);
    return b;
  };
  for (const Rect& r : layout.statics) add(r, b2_staticBody, false);
  for (const Rect& r : layout.boxes) {
    b2Body* b = add(r, b2_dynamicBody, false);
    b2MassData md;
    b->GetMassData(&md);
    // At density 1 a 0.5 by 0.5 box weighs 0.25, so its inertia is multiplied by 4. This must come
    // before the mass is overwritten.
    md.I *= 1.0f / md.mass;  // mass 1, as the engine's default
    md.mass = 1;
    b->SetMassData(&md);
    boxes_.push_back(b);
  }
  for (const Rect& r : layout.zones) zones_.push_back(add(r, b2_staticBody, true));
  poses.resize(boxes_.size());
}

// Defined here because the unique_ptr members need b2World and Listener as complete types to
// delete them.
RawBox2DWorld::~RawBox2DWorld() = default;

void RawBox2DWorld::Step(float dt) {
  world_->Step(dt, 8, 3);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const b2Vec2& p = boxes_[i]->GetPosition();
    poses[i] = {p.x, p.y, boxes_[i]->GetAngle() * 57.29578f};
  }
  // Box2D keeps a contact once the bounding boxes overlap, so IsTouching filters out pairs whose
  // shapes are still apart. A box inside two zones adds two stays.
  for (b2Body* zone : zones_)
    for (b2ContactEdge* e = zone->GetContactList(); e; e = e->next)
      if (e->contact->IsTouching()) ++counts.triggerStay;
}

size_t RawBox2DWorld::TouchingPairs() const {
  size_t n = 0;
  for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext())
    n += c->IsTouching() ? 1 : 0;
  return n;
}

size_t RawBox2DWorld::BodyCount() const {
  return static_cast<size_t>(world_->GetBodyCount());
}

}  // namespace benchphysics
