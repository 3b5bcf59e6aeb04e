/*
 * Plays a timeline keyed to the engine's frame count. Start prepares the enemy parts and hooks the
 * carousel's events; Update then poses or triggers each piece. Poses are computed from the frame
 * number rather than accumulated, and only the dissolve keeps a flag between frames. An unset
 * reference just skips its piece.
 */
#include "app/ExtrasDemo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

namespace {
int64_t Frame() {
  return engine::Engine::Current().Time().FrameCount();
}
void Say(const std::string& what) {
  engine::Log::Info("[ExtrasDemo] frame " + std::to_string(Frame()) + ": " + what);
}
std::string Fixed(float v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

void ExtrasDemo::Describe(engine::FieldList<ExtrasDemo>& f) {
  f.Field("group", &ExtrasDemo::group);
  f.Field("switchFrame", &ExtrasDemo::switchFrame);
  f.Field("floating", &ExtrasDemo::floating);
  f.Field("bone", &ExtrasDemo::bone);
  f.Field("enemyParts", &ExtrasDemo::enemyParts);
  f.Field("fadeStart", &ExtrasDemo::fadeStart);
  f.Field("fadeFrames", &ExtrasDemo::fadeFrames);
  f.Field("arrow", &ExtrasDemo::arrow);
  f.Field("dissolve", &ExtrasDemo::dissolve);
  f.Field("dissolveFrame", &ExtrasDemo::dissolveFrame);
  f.Field("shiny", &ExtrasDemo::shiny);
  f.Field("shinyFrame", &ExtrasDemo::shinyFrame);
  f.Field("carousel", &ExtrasDemo::carousel);
}

void ExtrasDemo::Start() {
  // Every part of the enemy its own copy of the shared material, as the road's enemies do.
  for (auto& part : enemyParts)
    if (auto* r = part.Get()) r->GetMaterial()->SetFloat("Strength", 1);
  if (auto* c = carousel.Get()) {
    // The listeners hold a Ref instead of a bare this, and test it before logging, since the
    // carousel may raise an event when the demo is gone.
    engine::Ref<ExtrasDemo> self(this);
    c->onSelectionChanged.AddListener([self](int index) {
      if (self) Say("carousel selected card " + std::to_string(index));
    });
    c->onDragBegan.AddListener([self] {
      if (self) Say("carousel drag began");
    });
    c->onDragEnded.AddListener([self] {
      if (self) Say("carousel drag ended");
    });
  }
  Say("started");
}

// Values are read through sharedMaterial, so logging does not ask for a material copy as the
// writes through GetMaterial do.
void ExtrasDemo::LogStrengths() {
  std::string text = "enemy strengths";
  for (auto& part : enemyParts)
    if (auto* r = part.Get()) text += " " + Fixed(r->sharedMaterial->GetFloat("Strength"));
  Say(text);
}

void ExtrasDemo::Update() {
  const int64_t frame = Frame();
  // Matching one exact frame makes the switch happen once; the old name is copied first because
  // the call changes it.
  if (auto* g = group.Get(); g && frame == switchFrame) {
    std::string before = g->sortingLayerName;
    g->SetSortingLayerName("古变今");
    Say("character sorting group " + before + " -> " + g->sortingLayerName);
  }
  for (size_t i = 0; i < floating.size(); ++i) {
    if (auto* item = floating[i].Get()) {
      // Height wraps within -2.2 to 2.2, with items 1.5 apart. Item 1 at frame 60 has 1.8 + 1.5 =
      // 3.3, so y is 1.1; at frame 100 it has 4.5, which wraps to 0.1, so y is -2.1.
      float y = -2.2f + std::fmod(float(frame) * 0.03f + float(i) * 1.5f, 4.4f);
      engine::Vec3 p = item->LocalPosition();
      item->SetLocalPosition({p.x, y, p.z});
    }
  }
  // Swings 35 degrees to either side, a full cycle taking about 105 frames.
  if (auto* b = bone.Get()) b->SetLocalEulerAngles({0, 0, 35 * std::sin(float(frame) * 0.06f)});
  // Both ends are included so that the fade reaches 0: with the defaults, strength is 1 at frame
  // 60, 0.5 at 90 and 0 at 120. Only the second part fades, hence the size check.
  if (frame >= fadeStart && frame <= fadeStart + fadeFrames && enemyParts.size() > 1) {
    if (auto* r = enemyParts[1].Get()) {
      // The minimum of 1 prevents a division by zero when fadeFrames is 0.
      float strength = 1 - float(frame - fadeStart) / float(std::max(1, fadeFrames));
      r->GetMaterial()->SetFloat("Strength", strength);
    }
    // Logs at the start, middle and end of the default fade (60, 90, 120); the minimum of 2 keeps
    // the divisor at 1 or more.
    if ((frame - fadeStart) % (std::max(2, fadeFrames) / 2) == 0) LogStrengths();
  }
  // Crosses from x = -10 towards 10 in about 133 frames, then jumps back, bobbing 0.3 around y =
  // -0.8.
  if (auto* a = arrow.Get())
    a->SetPosition({-10 + std::fmod(float(frame) * 0.15f, 20.f),
                    -0.8f + 0.3f * std::sin(float(frame) * 0.08f), 0});
  if (auto* s = shiny.Get(); s && frame == shinyFrame) {
    s->Play();
    Say("shine plays");
  }
  if (auto* d = dissolve.Get()) {
    if (frame == dissolveFrame) {
      d->Play();
      dissolving_ = true;
      Say("dissolve plays");
    } else if (dissolving_ && (frame - dissolveFrame) % 20 == 0) {
      Say("dissolve at " + Fixed(d->Progress()));
    }
    // Clearing the flag makes the closing line appear once and stops the progress lines logged
    // every 20 frames.
    if (dissolving_ && !d->IsPlaying()) {
      dissolving_ = false;
      Say("dissolve done at " + Fixed(d->Progress()));
    }
  }
}

}  // namespace zuvo
