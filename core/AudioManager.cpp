/*
 * Builds the audio sources from one settings table and rebuilds those that get lost. Awake fills
 * the channel fields, and the getters and PlaySubtitle check a channel before use and fall back to
 * InitializeAudioPlayers. Both paths go through AddChannel, so a rebuilt source is routed and set
 * up like the first one. The narration handle has to be bound again whenever its source may have
 * changed.
 */
#include "core/AudioManager.h"

#include <array>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"

namespace zuvo {

// Looking for the component first keeps a second call from adding another manager with its own set
// of channels.
AudioManager& AudioManager::Of(DashboardMono& dashboard) {
  engine::GameObject* g = dashboard.gameObject();
  if (auto* m = g->GetComponent<AudioManager>()) return *m;
  return *g->AddComponent<AudioManager>();
}

AudioManager& AudioManager::Me() {
  return Of(HZuvo::Me().Dashboard());
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::MixerGroup(std::u16string_view name) {
  auto mixer = engine::Engine::Current().Assets().Load<engine::AudioMixer>(kMixerPath);
  if (!mixer) return nullptr;
  auto group = mixer->FindGroup(name);
  if (!group)
    engine::Log::Warning(u"[AudioManager] mixer " + std::u16string(kMixerPath) + u" has no group " +
                         std::u16string(name));
  return group;
}

void AudioManager::InstallSeams() {
  // The manager is looked up when the seam is called, not when it is installed, so a replaced
  // state object is picked up without installing again.
  DashboardMono::seams().TimerPlayer = [] { return Me().GetPlayerTimer(); };
  HZuvo::seams().StopNarration = [] {
    if (HZuvo::Me().IsDashboardDone()) return;  // teardown: do not make a new state object
    if (engine::AudioSource* s = Me().GetPlayerSubtitle()) s->Stop();
  };
}

// Each channel's group and first settings, for Awake and for a channel made again.
struct AudioManager::ChannelSettings {
  // A pointer to member lets a table row name the field it fills; (this->*c.channel) resolves it
  // on the instance.
  engine::Ref<engine::AudioSource> AudioManager::*channel;
  std::u16string_view group;
  float volume;
  bool playOnAwake;
  bool loop;
};

// A row added here also needs its Ref field and the array size raised in the header.
const std::array<AudioManager::ChannelSettings, 5>& AudioManager::Channels() {
  static const std::array<ChannelSettings, 5> kChannels = {{
      {&AudioManager::_subtitlePlayer, kGroupSubtitle, 1, true, false},
      {&AudioManager::_timerPlayer, kGroupTimer, 1, false, false},
      {&AudioManager::_wholeBgMusicPlayer, kGroupBgMusic, 1, true, false},
      {&AudioManager::_soundPlayer, kGroupEffects, 1, true, false},
      // Study music starts silent and waits for its screen.
      {&AudioManager::_bgInStudyScenePlayer, kGroupBgMusic, 0, false, true},
  }};
  return kChannels;
}

void AudioManager::Awake() {
  mixer_ = engine::Engine::Current().Assets().Load<engine::AudioMixer>(kMixerPath);
  for (const ChannelSettings& c : Channels()) (this->*c.channel).Reset(AddChannel(c));
  // The handle object is created with the manager and stays the same; only its player changes, so
  // callers who kept the handle follow the new source.
  _player->player = _subtitlePlayer;
}

engine::AudioSource* AudioManager::AddChannel(const ChannelSettings& settings) {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  // Without a mixer the group is null and nothing is logged here; the warning is for a loaded
  // mixer that lacks the group.
  std::shared_ptr<engine::AudioMixerGroup> g = mixer_ ? mixer_->FindGroup(settings.group) : nullptr;
  if (mixer_ && !g)
    engine::Log::Warning(u"[AudioManager] mixer " + std::u16string(kMixerPath) + u" has no group " +
                         std::u16string(settings.group));
  source->SetOutputAudioMixerGroup(std::move(g));
  source->SetVolume(settings.volume);
  source->SetPlayOnAwake(settings.playOnAwake);
  source->SetLoop(settings.loop);
  return source;
}

bool AudioManager::CheckAudioPlayerExists(const engine::Ref<engine::AudioSource>& source) {
  // The order matters: the source is tested before it is used to reach its game object.
  return !HZuvoExtension::Zuvo_IsNull(source) && !HZuvoExtension::Zuvo_IsNull(source->gameObject());
}

void AudioManager::InitializeAudioPlayers() {
  IDebug::Debug::Log("[AudioManager] 重新初始化音频播放器");
  // Tries the mixer again if it could not be loaded earlier, before the new sources look up their
  // groups.
  if (!mixer_) mixer_ = engine::Engine::Current().Assets().Load<engine::AudioMixer>(kMixerPath);
  // A channel made again gets the first settings it had at Awake.
  for (const ChannelSettings& c : Channels())
    if (!CheckAudioPlayerExists(this->*c.channel)) (this->*c.channel).Reset(AddChannel(c));
  _player->player = _subtitlePlayer;
}

// One lost channel triggers the repair of all lost ones. Fetch the pointer anew for each use
// instead of keeping it, because a repair puts a different source in the field.
engine::AudioSource* AudioManager::Live(engine::Ref<engine::AudioSource>& channel) {
  if (!CheckAudioPlayerExists(channel)) InitializeAudioPlayers();
  return channel.Get();
}

std::shared_ptr<ZuvoAudioPlayer> AudioManager::PlaySubtitle(
    std::shared_ptr<engine::AudioClip> clip) {
  // Tested before the channel is touched, so a missing clip neither stops the current narration
  // nor starts a repair.
  if (!clip) return _player;
  if (!CheckAudioPlayerExists(_subtitlePlayer)) {
    IDebug::Debug::LogWarning("[AudioManager] 字幕音频播放器丢失，重新初始化");
    InitializeAudioPlayers();
  }
  engine::AudioSource* s = _subtitlePlayer.Get();
  s->SetClip(std::move(clip));
  s->Play();
  return _player;
}

}  // namespace zuvo
