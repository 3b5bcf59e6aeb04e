#include "services/PlayStartMenuAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"

namespace zuvo {

namespace {
bool g_tweensNoted = false;
}

void PlayStartMenuAnimator::Start() {
  for (auto* a : gameObject()->GetComponentsInChildren<engine::Animator>(true)) ani.emplace_back(a);
  for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
    if (ps->gameObject()->ActiveInHierarchy()) {
      particle.Reset(ps);
      break;
    }
  _collected = true;
  if (!g_tweensNoted) {
    g_tweensNoted = true;
    engine::Log::Warning(
        "[PlayStartMenuAnimator] authored tweens and path tweens of templates are not "
        "supported yet: only animators and particles play");
  }
  PlayEvent();
}

void PlayStartMenuAnimator::FadeFirstChild(float alpha) {
  if (auto* image = gameObject()->GetComponentInChildren<engine::Image>(true)) {
    engine::TweenFade(
        engine::Ref<engine::Image>(image), [](engine::Image& i) { return i.color; },
        [](engine::Image& i, engine::Color c) { i.color = c; }, alpha, 1.5f);
  }
  if (auto* text = gameObject()->GetComponentInChildren<engine::Text>(true)) {
    engine::TweenFade(
        engine::Ref<engine::Text>(text), [](engine::Text& t) { return t.color; },
        [](engine::Text& t, engine::Color c) { t.color = c; }, alpha, 1.5f);
    if (alpha > 0 && gameObject()->Parent()) text->SetText(gameObject()->Parent()->Name());
  }
}

void PlayStartMenuAnimator::PlayEvent() {
  if (auto* image = gameObject()->GetComponent<engine::Image>();
      image && gameObject()->Name().find(u"孔明灯") != std::u16string::npos)
    image->SetEnabled(true);
  if (!_collected) {
    FadeFirstChild(1);
    return;
  }
  for (auto& a : ani)
    if (engine::Animator* animator = a.Get()) animator->SetEnabled(true);
  if (engine::ParticleSystem* ps = particle.Get()) ps->Play();
}

void PlayStartMenuAnimator::PauseEvent() {
  if (!_collected) {
    FadeFirstChild(0);
    return;
  }
  if (engine::ParticleSystem* ps = particle.Get()) ps->Pause();
  for (auto& a : ani)
    if (engine::Animator* animator = a.Get()) animator->SetEnabled(false);
}

}  // namespace zuvo
