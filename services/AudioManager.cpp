/*
 * Gives the dashboard's object one audio source per kind of sound, each routed to its mixer group,
 * and plays narration clips through the subtitle one. Awake builds the five channels; Live and
 * PlaySubtitle check a channel before handing it out or using it and, when it is gone, go through
 * InitializeAudioPlayers, which re-makes just the missing ones. _player is the handle callers get
 * back, and it must point at the current subtitle source, so both building paths end by setting
 * it.
 */
#include "services/AudioManager.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "services/DashboardMono.h"

namespace zuvo {

// The component on the dashboard's own object is the one state: the first call adds it and later
// calls find it again.
AudioManager& AudioManager::Of(DashboardMono& dashboard) {
  engine::GameObject* g = dashboard.gameObject();
  if (auto* m = g->GetComponent<AudioManager>()) return *m;
  return *g->AddComponent<AudioManager>();
}

AudioManager& AudioManager::Me() {
  return Of(HZuvo::Me().Dashboard());
}

// Null comes back both when the mixer does not load and when it lacks the group; only the second
// case is logged here.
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
  // Both hooks look the manager up when they run, not when they are installed, so installing them
  // creates nothing.
  DashboardMono::seams.TimerPlayer = [] { return Me().GetPlayerTimer(); };
  HZuvo::seams.StopNarration = [] {
    if (HZuvo::Me().IsDashboardDone()) return;  // teardown: do not make a new state object
    if (engine::AudioSource* s = Me().GetPlayerSubtitle()) s->Stop();
  };
}

void AudioManager::Awake() {
  // Has to come before the first AddChannel, which reads mixer_ to find the group.
  mixer_ = engine::Engine::Current().Assets().Load<engine::AudioMixer>(kMixerPath);
  _subtitlePlayer.Reset(AddChannel(kGroupSubtitle));
  _timerPlayer.Reset(AddChannel(kGroupTimer));
  _timerPlayer->SetPlayOnAwake(false);
  _wholeBgMusicPlayer.Reset(AddChannel(kGroupBgMusic));
  _soundPlayer.Reset(AddChannel(kGroupEffects));
  _bgInStudyScenePlayer.Reset(AddChannel(kGroupBgMusic));
  // The study music starts silent and stopped, so whoever plays it must also raise its volume.
  _bgInStudyScenePlayer->SetVolume(0);
  _bgInStudyScenePlayer->SetPlayOnAwake(false);
  _bgInStudyScenePlayer->SetLoop(true);
  _player->player = _subtitlePlayer;
}

// A missing mixer or group still yields a source, just with a null output group.
engine::AudioSource* AudioManager::AddChannel(std::u16string_view group) {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  std::shared_ptr<engine::AudioMixerGroup> g = mixer_ ? mixer_->FindGroup(group) : nullptr;
  if (mixer_ && !g)
    engine::Log::Warning(u"[AudioManager] mixer " + std::u16string(kMixerPath) + u" has no group " +
                         std::u16string(group));
  source->SetOutputAudioMixerGroup(std::move(g));
  return source;
}

bool AudioManager::CheckAudioPlayerExists(const engine::Ref<engine::AudioSource>& source) {
  return !HZuvoExtension::Zuvo_IsNull(source) && !HZuvoExtension::Zuvo_IsNull(source->gameObject());
}

void AudioManager::InitializeAudioPlayers() {
  IDebug::Debug::Log("[AudioManager] 重新初始化音频播放器");
  if (!mixer_) mixer_ = engine::Engine::Current().Assets().Load<engine::AudioMixer>(kMixerPath);
  // Only the group (and the study music's looping) is given again: a re-made study-music
  // channel starts at full volume.
  if (!CheckAudioPlayerExists(_subtitlePlayer)) _subtitlePlayer.Reset(AddChannel(kGroupSubtitle));
  if (!CheckAudioPlayerExists(_timerPlayer)) _timerPlayer.Reset(AddChannel(kGroupTimer));
  if (!CheckAudioPlayerExists(_wholeBgMusicPlayer))
    _wholeBgMusicPlayer.Reset(AddChannel(kGroupBgMusic));
  if (!CheckAudioPlayerExists(_soundPlayer)) _soundPlayer.Reset(AddChannel(kGroupEffects));
  if (!CheckAudioPlayerExists(_bgInStudyScenePlayer)) {
    _bgInStudyScenePlayer.Reset(AddChannel(kGroupBgMusic));
    _bgInStudyScenePlayer->SetLoop(true);
  }
  // A re-made subtitle channel is a new source; without this line _player would keep referring to
  // the lost one.
  _player->player = _subtitlePlayer;
}

// Pass one of the member channels: the rebuild refills those in place, and Get then reads the new
// source through the same reference.
engine::AudioSource* AudioManager::Live(engine::Ref<engine::AudioSource>& channel) {
  if (!CheckAudioPlayerExists(channel)) InitializeAudioPlayers();
  return channel.Get();
}

std::shared_ptr<ZuvoAudioPlayer> AudioManager::PlaySubtitle(
    std::shared_ptr<engine::AudioClip> clip) {
  // A null clip leaves the current narration playing, and the caller still gets a handle.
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
