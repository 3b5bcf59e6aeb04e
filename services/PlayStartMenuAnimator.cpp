/*
 * Start collects animators, a tween, a particle system and a path tween from below this object,
 * then calls PlayEvent itself. PlayEvent and PauseEvent act on that collected set; when called
 * before Start has run, they fade the first image and text instead. legs_ holds the swing
 * sequence, which is killed before a new swing and on destruction.
 */
#include "services/PlayStartMenuAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenAnimation.h"

namespace zuvo {

void PlayStartMenuAnimator::Start() {
  engine::GameObject* g = gameObject();
  for (auto* a : g->GetComponentsInChildren<engine::Animator>(true)) ani.emplace_back(a);
  // The first active match wins. If none is active, the reference stays empty and the play and
  // pause methods skip it.
  for (auto* t : g->GetComponentsInChildren<engine::TweenAnimation>())
    if (t->IsActiveAndEnabled()) {
      tween.Reset(t);
      break;
    }
  for (auto* ps : g->GetComponentsInChildren<engine::ParticleSystem>())
    if (ps->gameObject()->ActiveInHierarchy()) {
      particle.Reset(ps);
      break;
    }
  tweenPath.Reset(g->GetComponentInChildren<engine::TweenPathAnimation>(true));
  // Must be set before PlayEvent, which would otherwise take the fade branch.
  _collected = true;
  PlayEvent();
}

void PlayStartMenuAnimator::OnDestroy() {
  legs_.Kill();
}

// Out to the left and up, across to the right, and back, a second each, measured from where the
// path's object stands (depth flattened to 0) and added to the path as a whole.
void PlayStartMenuAnimator::SwingPath() {
  engine::TweenPathAnimation* path = tweenPath.Get();
  if (!path) return;
  // Two sequences driving the same shift would fight, so an earlier swing is dropped before the
  // depth is read.
  legs_.Kill();
  // Taking the present shift off gives the path's own depth. At local z 5 with no shift, z is 5
  // and the legs aim for -5. If a swing is cut off at shift -2, with local z 3, the result is 5
  // again, so restarts do not add up.
  float z = path->gameObject()->LocalPosition().z - path->Shift().z;
  auto leg = [&](engine::Vec3 to) {
    return engine::TweenProperty(engine::Ref<engine::TweenPathAnimation>(path),
                                 &engine::TweenPathAnimation::Shift,
                                 &engine::TweenPathAnimation::SetShift, to, 1.f);
  };
  legs_ = engine::Sequence::Create();
  // The targets are absolute shifts, not steps from the previous leg, so the last one, {0, 0, 0},
  // leaves no offset behind.
  legs_.Append(leg({-100, 40, -z})).Append(leg({40, 55, -z})).Append(leg({0, 0, 0}));
  legs_.SetTarget(path->gameObject());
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
    // The text takes the parent's name when fading in; a fade to 0 leaves the wording alone while
    // it disappears.
    if (alpha > 0 && gameObject()->Parent()) text->SetText(gameObject()->Parent()->Name());
  }
}

void PlayStartMenuAnimator::PlayEvent() {
  // This runs before the _collected test, so an image on an object with this text in its name is
  // enabled on both branches.
  if (auto* image = gameObject()->GetComponent<engine::Image>();
      image && gameObject()->Name().find(u"孔明灯") != std::u16string::npos)
    image->SetEnabled(true);
  if (!_collected) {
    FadeFirstChild(1);
    return;
  }
  SwingPath();
  for (auto& a : ani)
    if (engine::Animator* animator = a.Get()) animator->SetEnabled(true);
  if (engine::TweenAnimation* t = tween.Get()) t->Play();
  if (engine::ParticleSystem* ps = particle.Get()) ps->Play();
}

void PlayStartMenuAnimator::PauseEvent() {
  if (!_collected) {
    FadeFirstChild(0);
    return;
  }
  if (engine::ParticleSystem* ps = particle.Get()) ps->Pause();
  if (engine::TweenAnimation* t = tween.Get()) t->Pause();
  // Each reference is checked again because a child may have been destroyed since Start. Disabled
  // animators are switched on again by PlayEvent.
  for (auto& a : ani)
    if (engine::Animator* animator = a.Get()) animator->SetEnabled(false);
}

}  // namespace zuvo
