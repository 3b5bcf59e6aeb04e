// HZuvo's audio channels: the channels of AudioManager on the state object and the click.
#include <cmath>
#include <vector>

#include "core/HZuvo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/input/Input.h"
#include "services/AudioManager.h"
#include "services/DashboardMono.h"

namespace zuvo {

namespace {
constexpr int kClickGroup = 2;
constexpr int kClickIndex = 4;

// 40 ms of a falling 1.8 kHz tone: what plays when the sound table has no click.
std::shared_ptr<engine::AudioClip> BuiltInTick() {
  static std::shared_ptr<engine::AudioClip> tick = [] {
    constexpr int kRate = 44100;
    constexpr int kFrames = kRate / 25;
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      float t = static_cast<float>(i) / kRate;
      samples[static_cast<size_t>(i)] =
          0.6f * std::exp(-t * 90.0f) * std::sin(2.0f * 3.14159265f * 1800.0f * t);
    }
    engine::Log::Warning(
        "[HZuvo] no click in the system sound table; a built-in tick plays instead");
    return engine::AudioClip::FromSamples(u"内置点击", std::move(samples), 1, kRate);
  }();
  return tick;
}
}  // namespace

engine::AudioSource* HZuvo::GetPlayerSubtitle() {
  return AudioManager::Of(Dashboard()).GetPlayerSubtitle();
}
engine::AudioSource* HZuvo::GetPlayerTimer() {
  return AudioManager::Of(Dashboard()).GetPlayerTimer();
}
engine::AudioSource* HZuvo::GetPlayerBgInStudyScene() {
  return AudioManager::Of(Dashboard()).GetPlayerBgInStudyScene();
}
engine::AudioSource* HZuvo::GetPlayerSound() {
  return AudioManager::Of(Dashboard()).GetPlayerSound();
}

void HZuvo::PlayClick(bool unconditional) {
  if (!unconditional && !engine::Input::GetMouseButtonUp(0)) return;
  std::shared_ptr<engine::AudioClip> clip =
      seams.GetAudioBySO ? seams.GetAudioBySO(kClickGroup, kClickIndex) : nullptr;
  if (!clip) clip = BuiltInTick();
  if (engine::AudioSource* sound = GetPlayerSound())
    sound->PlayOneShot(std::move(clip), CLICK_VOLUME_SCALE_20260526);
}

}  // namespace zuvo
