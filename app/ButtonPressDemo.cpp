/*
 * Wires the target button in Start, then polls from LateUpdate, logging a rise in the sound
 * channel's one-shot count and a button scale away from 1. The action logs itself from the
 * listener, so its line falls among the polled ones, each with its frame number.
 */
#include "app/ButtonPressDemo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zuvo {

namespace {
std::string FrameText() {
  return "frame " + std::to_string(engine::Engine::Current().Time().FrameCount());
}
}  // namespace

void ButtonPressDemo::Describe(engine::FieldList<ButtonPressDemo>& f) {
  f.Field("target", &ButtonPressDemo::target);
}

void ButtonPressDemo::Start() {
  engine::Button* button = target.Get();
  if (!button) {
    engine::Log::Error("[ButtonPressDemo] no button to wire");
    return;
  }
  HZuvoExtension::Zuvo_AddListener(button, [this] {
    ++runs_;
    engine::Log::Info("[ButtonPressDemo] " + FrameText() + ": action ran (" +
                      std::to_string(runs_) + ")");
  });
  // The baseline is taken at wiring time, so one-shots played earlier are not reported as clicks.
  lastOneShots_ = HZuvo::Me().GetPlayerSound()->OneShotCount();
  engine::Log::Info("[ButtonPressDemo] " + FrameText() + ": button wired");
}

void ButtonPressDemo::LateUpdate() {
  // After the frame's tweens: the scale is the one this frame draws. A click started this frame
  // is a new one-shot on the sound channel.
  int oneShots = HZuvo::Me().GetPlayerSound()->OneShotCount();
  // Only a rise counts: going from 3 to 5 within one frame logs a single line.
  if (oneShots > lastOneShots_)
    engine::Log::Info("[ButtonPressDemo] " + FrameText() + ": click sound on the sound channel");
  lastOneShots_ = oneShots;
  if (engine::Button* button = target.Get()) {
    float scale = button->gameObject()->LocalScale().x;
    // The tolerance hides float noise at rest; a scale of 0.95 is logged as "0.950".
    if (std::fabs(scale - 1) > 1e-4f) {
      char text[16];
      std::snprintf(text, sizeof text, "%.3f", scale);
      engine::Log::Info("[ButtonPressDemo] " + FrameText() + ": button scale " + text);
    }
  }
}

}  // namespace zuvo
