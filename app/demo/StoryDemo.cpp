/*
 * Starts the opening story and then watches its objects from outside. Update looks them up by name
 * each frame and compares what it finds with the flags kept from earlier frames, so a state that
 * lasts many frames is logged once, when it begins.
 */
#include "app/demo/StoryDemo.h"

#include <cmath>
#include <cstdio>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"

namespace zuvo {

namespace {

std::u16string Seconds() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", engine::Engine::Current().Time().TimeSeconds());
  return engine::ToUtf16(buf);
}

void Say(std::u16string_view line) {
  engine::Log::Info(u"[StoryDemo] " + std::u16string(line) + u" at " + Seconds() + u" s");
}

}  // namespace

void StoryDemo::Start() {
  HPrefs::Me().SetCurrentWord(u"天");
  engine::Ref<StoryDemo> self(this);
  Say(u"story starts with " + HPrefs::Me().CurrentWord() + u" current");
  HZuvo::Me().ShowOpeningStory([self] { Say(u"finish"); });
}

void StoryDemo::Update() {
  // The story's root may not exist yet, so the search repeats each frame until it is found; the
  // Ref also empties if the root is destroyed.
  if (!root_) {
    if (engine::GameObject* canvas = HZuvo::Me().GetCanvas())
      if (engine::GameObject* r = canvas->Find(u"预制体-剧情开场白(Clone)")) root_.Reset(r);
    if (!root_) return;
  }
  engine::GameObject* root = root_.Get();
  if (engine::GameObject* container = root->Find(u"行容器")) {
    for (size_t i = 0; i < container->ChildCount(); ++i) {
      const std::u16string& name = container->Child(i)->Name();
      // insert reports true only for a name not seen before, so each line is logged once although
      // it stays in the container.
      if (name.starts_with(u"第") && lines_.insert(name).second) Say(u"line " + name + u" typed");
    }
  }
  for (size_t i = 0; i < root->ChildCount() && !centred_; ++i) {
    auto* t = root->Child(i)->GetComponent<engine::Text>();
    engine::Vec3 p = root->Child(i)->LocalPosition();
    // Position and size are still animated, so the centre is accepted within 1 unit on both axes.
    if (t && t->fontSize >= 300 && std::abs(p.x) < 1 && std::abs(p.y) < 1) {
      centred_ = true;
      Say(t->text + u" at the centre, size 300");
    }
  }
  if (engine::GameObject* mask = root->Find(u"框")) {
    auto* rect = mask->GetComponent<engine::RectTransform>();
    engine::Vec2 size = rect ? rect->SizeDelta() : engine::Vec2{0, 0};
    auto* shine = mask->GetComponent<engine::UIShiny>();
    const bool shining = shine && shine->IsPlaying();
    if (shining && !shining_) Say(u"shine on the close-up");
    shining_ = shining;
    // The half-unit margins absorb rounding at the ends of the animation. Closing counts only
    // after opening, so a mask that starts at width 0 is not logged as closed.
    if (!maskOpen_ && size.x >= 749.5f) {
      maskOpen_ = true;
      Say(u"mask open");
    } else if (maskOpen_ && !maskClosed_ && size.x <= 0.5f) {
      maskClosed_ = true;
      Say(u"mask closed");
    }
  }
}

}  // namespace zuvo
