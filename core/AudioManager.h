#pragma once
// The five app-wide audio channels, on the persistent state object so they survive scene
// changes: narration, reminder-timer sounds, whole-app background music, sound effects and
// study-screen music, each an audio source on the state object routed to its group of the app's
// mixer "音量放大器". It also plays narration and hands out the narration handle.
//
// What it does not do: choose clips (the facade's audio services do) or fade anything.
//
// Lifecycle: added to the state object the first time it is asked for (Of / Me). Awake adds the
// five sources in table order with their first settings (group, volume, play on start, looping;
// the study music starts at volume 0, not playing, looping). A channel someone destroyed is made
// again from the same table the next time narration plays or the channel is asked for. Main
// thread only.
#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "core/ZuvoAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine

namespace zuvo {

class DashboardMono;

class AudioManager : public engine::Component {
 public:
  static constexpr std::u16string_view kMixerPath = u"音量放大器";
  static constexpr std::u16string_view kGroupSubtitle = u"配音";
  static constexpr std::u16string_view kGroupTimer = u"计时器";
  static constexpr std::u16string_view kGroupBgMusic = u"背景音";
  static constexpr std::u16string_view kGroupEffects = u"音效";

  // The manager on `dashboard`'s object, added when missing.
  static AudioManager& Of(DashboardMono& dashboard);
  // The manager on the facade's state object.
  static AudioManager& Me();
  // The first group of the app's mixer with this name; null (logged) when the mixer or the
  // group is missing, so the channel plays straight to the output.
  static std::shared_ptr<engine::AudioMixerGroup> MixerGroup(std::u16string_view name);
  // Fills the facade's seams that reach the channels: the timer channel of reminder timers and
  // stopping narration on scene changes.
  static void InstallSeams();

  // Plays `clip` from its start on the narration channel, cutting off what played there; a
  // missing clip changes nothing. Returns the narration handle either way.
  std::shared_ptr<ZuvoAudioPlayer> PlaySubtitle(std::shared_ptr<engine::AudioClip> clip);
  std::shared_ptr<ZuvoAudioPlayer> Player() const { return _player; }

  // The live channels (made again first when lost).
  engine::AudioSource* GetPlayerSubtitle() { return Live(_subtitlePlayer); }
  engine::AudioSource* GetPlayerTimer() { return Live(_timerPlayer); }
  engine::AudioSource* GetPlayerBgMusic() { return Live(_wholeBgMusicPlayer); }
  engine::AudioSource* GetPlayerSound() { return Live(_soundPlayer); }
  engine::AudioSource* GetPlayerBgInStudyScene() { return Live(_bgInStudyScenePlayer); }

  // The source and its scene object both still exist (not even on their way out).
  static bool CheckAudioPlayerExists(const engine::Ref<engine::AudioSource>& source);
  // Logs "[AudioManager] 重新初始化音频播放器" and makes every missing channel again, then binds
  // the narration handle to the narration channel.
  void InitializeAudioPlayers();

 protected:
  void Awake() override;

 private:
  engine::AudioSource* Live(engine::Ref<engine::AudioSource>& channel);
  struct ChannelSettings;
  static const std::array<ChannelSettings, 5>& Channels();
  engine::AudioSource* AddChannel(const ChannelSettings& settings);

  engine::Ref<engine::AudioSource> _subtitlePlayer;
  engine::Ref<engine::AudioSource> _timerPlayer;
  engine::Ref<engine::AudioSource> _wholeBgMusicPlayer;
  engine::Ref<engine::AudioSource> _soundPlayer;
  engine::Ref<engine::AudioSource> _bgInStudyScenePlayer;
  std::shared_ptr<ZuvoAudioPlayer> _player = std::make_shared<ZuvoAudioPlayer>();
  std::shared_ptr<engine::AudioMixer> mixer_;  // held so the asset cache keeps it
};

}  // namespace zuvo
