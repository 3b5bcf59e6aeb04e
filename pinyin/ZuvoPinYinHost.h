#pragma once
// What the course needs of the app it runs inside, one call per host service: scenes, assets, the
// save text in the host's preference store, the host's sounds, its input blocker, its delayed
// calls and its operation logs. The main app implements it over its facade and preference layer;
// tests install a recording fake.
//
// Course code never calls a host directly: every call goes through
// ZuvoPinYinHostBridge_zandor_20260608, which adds the filters, conversions and failure handling,
// so an implementation only forwards. Implementations may throw; the bridge catches. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Assets.h"
#include "engine/core/AsyncOperation.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace zuvo::pinyin {

class ZuvoPinYinHost {
 public:
  // A typed asset load: the host decides where it comes from and how long it is cached; `load`
  // does the typed read on an engine asset store.
  struct AssetRequest {
    std::u16string_view path;  // content path with the course folder in front
    std::type_index type;
    std::string typeName;  // for the host's cache key
    bool isText = false;   // text assets are never cached by the host
    std::function<std::shared_ptr<engine::Asset>(engine::Assets&)> load;
  };

  // Which save operation a flush follows.
  enum class SaveFlush { Save, Clear };

  virtual ~ZuvoPinYinHost() = default;

  // --- Assets and scenes -------------------------------------------------------------------
  virtual std::shared_ptr<engine::Asset> LoadResource(const AssetRequest& request) = 0;
  // False when the host knows no such scene (nothing is loaded then).
  virtual bool LoadScene(std::u16string_view name) = 0;
  // Null when the scene cannot be loaded.
  virtual engine::AsyncOperationPtr LoadSceneAsync(std::u16string_view name) = 0;
  // The scene path registered at a build index; empty when there is none.
  virtual std::u16string ScenePathAtBuildIndex(int index) = 0;

  // --- Stores ------------------------------------------------------------------------------
  // A value of the engine's own preference store (not the host's typed layer).
  virtual std::u16string EnginePreference(std::u16string_view key,
                                          std::u16string_view fallback) = 0;
  // The course's save text in the host store ("" when never written); writes do not flush.
  virtual std::u16string PinYinUserDataJson() = 0;
  virtual void SetPinYinUserDataJson(std::u16string_view text) = 0;
  // Writes the store's pending changes to disk; false when that failed.
  virtual bool FlushPreferences(SaveFlush after) = 0;
  // Keeps a damaged save text under a key of its own named with `stamp`, flushed; returns the
  // key, empty when it could not be kept.
  virtual std::u16string KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                                       std::u16string_view stamp) = 0;
  // The host player's gender text ("男", "女", ...).
  virtual std::u16string PlayerGender() = 0;
  // The app's persistent data folder; empty when it has none.
  virtual std::u16string PersistentDataPath() = 0;

  // --- Sounds ------------------------------------------------------------------------------
  // Clip (group, index) of the host's system sound table; null when out of range.
  virtual std::shared_ptr<engine::AudioClip> SystemSound(int group, int index) = 0;
  // Once, overlapping, on the host's sound-effect source.
  virtual void PlayOnSfxSource(std::shared_ptr<engine::AudioClip> clip, float volume) = 0;
  // Clip (group, index) once on a temporary player of the host's; returns its length.
  virtual float PlaySystemSound(int group, int index, float volume) = 0;
  // The host's recorded word audio of a character, cut shortly after its start.
  virtual float PlaySingleWordAudio(std::u16string_view word) = 0;
  // That recording, or null when the host has none for the character.
  virtual std::shared_ptr<engine::AudioClip> SingleWordAudio(std::u16string_view word) = 0;

  // --- Screen and timing -------------------------------------------------------------------
  // The host's dimming input blocker behind `popup` (on the host canvas when null).
  virtual engine::GameObject* CreateShield(engine::GameObject* popup) = 0;
  // Runs `action` once after `seconds` of scaled game time, from an object that outlives scene
  // loads.
  virtual void DelayCall(std::function<void()> action, float seconds) = 0;
  // Puts `action` on top of the host's back-key stack under `id` (an empty action takes the id
  // off again). False when the host keeps no back stack: the back key is then not the course's.
  virtual bool SetBackAction(std::u16string_view id, std::function<void()> action) {
    (void)id;
    (void)action;
    return false;
  }

  // --- Operation logs ----------------------------------------------------------------------
  virtual void AddOpList(std::u16string_view message) = 0;
  virtual void AddOpListIntoCloud(std::u16string_view message) = 0;
};

}  // namespace zuvo::pinyin
