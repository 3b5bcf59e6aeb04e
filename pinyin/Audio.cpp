/*
 * Turns sound requests into host bridge calls. PlaySound by type tries the host's own sounds first
 * and then the sound table; table clips all pass through PlaySFX, which hands them to the bridge.
 * PlaySound and PlaySFX read the sound-effects switch on every call, so a change counts from the
 * next sound on. Instance() and Awake() share the registration, and OnDestroy() clears it.
 */
#include "pinyin/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pinyin/AppSave.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/Resource.h"
#include "pinyin/SceneQuery.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;

engine::Ref<Audio> Audio::_instance;

Audio* Audio::Instance() {
  // A copy already marked for destruction is passed over, so callers do not get a service that is
  // about to vanish.
  if (Audio* registered = _instance.Get(); registered && !registered->IsDestroyPending())
    return registered;
  if (!engine::Engine::HasCurrent()) return nullptr;
  if (Audio* found = FindFirstInScenes<Audio>()) {
    _instance = found;
    return found;
  }
  engine::GameObject* object = engine::GameObject::Create(u"Audio");
  Audio* made = object->AddComponent<Audio>();
  return _instance.Get() == made ? made : _instance.Get();
}

void Audio::Awake() {
  // Instance() may have registered this very component before it woke, hence the test against
  // this: only a different, living copy makes this one give way.
  if (Audio* other = _instance.Get(); other && other != this && !other->IsDestroyPending()) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // A table given through SetConfig before waking is kept.
  if (!_config) _config = Resource::LoadSO<AudioConfig>(u"Audio/MainAudioConfig");
  if (UserData* data = AppSave::Data()) {
    engine::Log::Info(
        std::string("[Audio] 已同步存档设置: SFX On=") + (data->isSFXOn ? "True" : "False") +
        ", Volume=" + engine::ToUtf8(HZuvoExtension::ShortNumber(data->masterVolume)));
  }
}

void Audio::OnDestroy() {
  // A duplicate that destroyed itself in Awake also ends here and must leave the surviving copy's
  // registration alone.
  if (_instance.Get() == this) _instance.Reset();
}

bool Audio::CanPlaySfx_zandor_20260608() {
  const UserData* data = AppSave::Data();
  return !data || data->isSFXOn;
}

bool Audio::TryPlayHostCommonSound_zandor_20260608(SoundType type, float volume) {
  switch (type) {
    case SoundType::UI_Click:
      Bridge::PlayClick_zandor_20260608(volume);
      return true;
    case SoundType::UI_Correct:
      Bridge::PlayRight_zandor_20260608(volume >= 1 ? 0.5f : volume);
      return true;
    case SoundType::UI_Wrong:
      Bridge::PlayWrong_zandor_20260608(volume * 0.5f);
      return true;
    default:
      return false;
  }
}

void Audio::PlaySound(SoundType type, float volume) {
  if (!CanPlaySfx_zandor_20260608()) return;
  // Comes before the table check, so the host sounds play even when no table is loaded.
  if (TryPlayHostCommonSound_zandor_20260608(type, volume)) return;
  if (!_config) return;
  if (auto clip = _config->GetClip(type)) PlaySFX(std::move(clip), volume);
}

void Audio::PlaySound(int groupIndex, int clipIndex, float volume) {
  if (!CanPlaySfx_zandor_20260608()) return;
  if (!_config) {
    engine::Log::Warning("[Audio] AudioConfig is missing!");
    return;
  }
  if (auto clip = _config->GetClip(groupIndex, clipIndex)) PlaySFX(std::move(clip), volume);
}

void Audio::PlaySFX(std::shared_ptr<engine::AudioClip> clip, float volume) {
  if (!clip || !CanPlaySfx_zandor_20260608()) return;
  Bridge::PlaySfxClip_zandor_20260608(std::move(clip), volume);
}

}  // namespace zuvo::pinyin
