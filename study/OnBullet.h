#pragma once
// A pooled bullet (pool tag "子弹", named "_id" + a running number by the pool): the number picks
// its picture, and a "红豆" picture makes it a red bean. It flies along its own x for six seconds;
// at a link door a red bean flashes the current character; an enemy it strikes takes a little
// damage. Ending, a red bean leaves its effect; the bullet deactivates. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "study/ObjectPool.h"

namespace engine {
class AudioClip;
class Collider2D;
class Collision2D;
class GameObject;
class Sprite;
}  // namespace engine

namespace zuvo {

class OnBullet : public engine::Component, public IPoolable {
 public:
  static constexpr float LIFE_TIME = 6.0f;
  static constexpr std::u16string_view kRedBean = u"红豆";

  std::vector<std::shared_ptr<engine::Sprite>> bulletSprites;
  engine::Ref<engine::GameObject> DestroyEffect;
  std::shared_ptr<engine::AudioClip> soundHitNothing;
  float _timeToLive = LIFE_TIME;
  float _speed = 3;
  float _damageToEnemy = 0.05f;

  static void Describe(engine::FieldList<OnBullet>& f);
  static void Register();

  void ResetInObjectPool() override;
  // The running number after "_id" in a name (0 without one).
  static int NumberInName(std::u16string_view name);
  bool IsRedBean() const;
  // One frame of flight.
  void Tick(float dt);
  void End();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace zuvo
