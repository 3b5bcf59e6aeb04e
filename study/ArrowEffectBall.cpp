/*
 * Sets up a ball from its object's name, which serves as the key for both the effect and the
 * caption colour. Start does this once; afterwards the ball only waits for the player's collider,
 * then plays its sound and destroys itself. Renaming the object after Start changes nothing.
 */
#include "study/ArrowEffectBall.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

namespace {
constexpr int kBallSoundGroup = 11;
constexpr int kBallTouchSound = 15;
}  // namespace

void ArrowEffectBall::Describe(engine::FieldList<ArrowEffectBall>& f) {
  f.Field("_ballEffectList", &ArrowEffectBall::_ballEffectList);
}

void ArrowEffectBall::Register() {
  engine::ComponentType::Register<ArrowEffectBall>("ArrowEffectBall");
}

std::u16string_view ArrowEffectBall::ElementColor(std::u16string_view element) {
  if (element == u"金") return u"FFFF45";
  if (element == u"木") return u"039608";
  if (element == u"水") return u"494949";
  if (element == u"火") return u"FF7078";
  if (element == u"土") return u"BF7300";
  return {};
}

std::u16string ArrowEffectBall::Caption(std::u16string_view element) {
  const std::u16string_view color = ElementColor(element);
  // An unknown name is shown without colour markup. For 火 the colour is FF7078 and only the
  // element is wrapped in it, not the caption before it.
  if (color.empty()) return std::u16string(kCaption) + std::u16string(element);
  return std::u16string(kCaption) + HZuvoExtension::Zuvo_AddColor(std::u16string(element), color, true);
}

void ArrowEffectBall::Start() {
  const std::u16string& name = gameObject()->Name();
  // Every effect with the matching name is switched on; the others are left as they are, so they
  // must already be inactive in the content.
  for (const auto& effect : _ballEffectList)
    if (engine::GameObject* e = effect.Get(); e && e->Name() == name) e->SetActive(true);
  const std::u16string caption = Caption(name);
  // A TextMesh takes precedence and Text is tried only without one; with neither, the ball has no
  // caption.
  if (auto* t = gameObject()->GetComponentInChildren<engine::TextMesh>(true)) {
    t->SetText(caption);
  } else if (auto* u = gameObject()->GetComponentInChildren<engine::Text>(true)) {
    u->SetText(caption);
  }
}

void ArrowEffectBall::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* g = other.gameObject();
  // Other colliders pass through without sound or effect.
  if (!g || !g->CompareTag(u"Player")) return;
  HZuvo::Me().PlayAudioBySO(kBallSoundGroup, kBallTouchSound, nullptr, 1);
  engine::Destroy(gameObject());
}

}  // namespace zuvo
