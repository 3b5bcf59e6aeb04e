#pragma once
// Shared set-up for physics tests: a fresh engine stepped by hand at 60 frames a second (physics
// at its 0.02 s fixed step), builders for bodies and colliders, and a component that notes every
// contact hook it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> e;
  return e;
}

// Notes "<object> <hook> <other>" for each contact hook; `react` runs after the note.
class HookRecorder : public engine::Component {
 public:
  std::function<void(HookRecorder&, const std::string& what, engine::Collider2D* other)> react;
  engine::Vec2 lastNormal;
  int lastContactCount = 0;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& o) override { Note("TriggerEnter", &o); }
  void OnTriggerStay2D(engine::Collider2D& o) override { Note("TriggerStay", &o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Note("TriggerExit", o); }
  void OnCollisionEnter2D(engine::Collision2D& c) override {
    lastContactCount = c.contactCount;
    if (c.contactCount > 0) lastNormal = c.GetContact(0).normal;
    Note("CollisionEnter", c.collider.Get());
  }
  void OnCollisionStay2D(engine::Collision2D& c) override {
    Note("CollisionStay", c.collider.Get());
  }
  void OnCollisionExit2D(engine::Collision2D& c) override {
    Note("CollisionExit", c.collider.Get());
  }

 private:
  void Note(const std::string& what, engine::Collider2D* other) {
    std::string otherName =
        other && other->gameObject() ? engine::ToUtf8(other->gameObject()->Name()) : "(gone)";
    Events().push_back(engine::ToUtf8(gameObject()->Name()) + " " + what + " " + otherName);
    if (react) react(*this, what, other);
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    Events().clear();
  }

  engine::Physics2D& World() { return engine::Physics2D::For(engine); }

  // A static floor (bodiless box) whose top is at y = 0.
  engine::GameObject* Floor(std::u16string name = u"Floor", float width = 20) {
    auto* g = engine::GameObject::Create(std::move(name));
    g->SetPosition({0, -0.5f, 0});
    g->AddComponent<engine::BoxCollider2D>()->size = {width, 1};
    return g;
  }

  // A dynamic unit box at `at`.
  engine::GameObject* Box(std::u16string name, engine::Vec3 at, float size = 1) {
    auto* g = engine::GameObject::Create(std::move(name));
    g->SetPosition(at);
    g->AddComponent<engine::Rigidbody2D>();
    g->AddComponent<engine::BoxCollider2D>()->size = {size, size};
    return g;
  }

  // A bodiless trigger box.
  engine::GameObject* Trigger(std::u16string name, engine::Vec3 at, engine::Vec2 size) {
    auto* g = engine::GameObject::Create(std::move(name));
    g->SetPosition(at);
    auto* c = g->AddComponent<engine::BoxCollider2D>();
    c->size = size;
    c->isTrigger = true;
    return g;
  }

  static HookRecorder* Record(engine::GameObject* g) { return g->AddComponent<HookRecorder>(); }

  // Frames of 1/60 s: fixed steps of 0.02 s fall due five in six frames.
  void Frames(int n) { engine.StepFrames(n, 1.0 / 60.0); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) World().Simulate(engine.Time().FixedDeltaTime());
  }

  static int Count(const std::string& event) {
    int n = 0;
    for (auto& e : Events()) n += e == event;
    return n;
  }
  static std::vector<std::string> Matching(const std::string& part) {
    std::vector<std::string> out;
    for (auto& e : Events())
      if (e.find(part) != std::string::npos) out.push_back(e);
    return out;
  }

 public:
  engine::Engine engine;
};

}  // namespace physicstest
