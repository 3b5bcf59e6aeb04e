#pragma once
// The main app's side of the pinyin course's host: each call the course makes through its bridge
// lands here and goes on to the app's facade, its preference layer HPrefs or the engine. The
// course's save text lives under "拼音课用户数据JSON" in the app's store and is flushed with the
// course's own flush points; a damaged text is kept beside it under a key named with the time.
//
// The facade operations the course needs are reached through `seams`, named after the facade's
// operations; boot code fills each one as the facade grows it. An empty seam falls back to what
// the engine offers (said per seam) or does nothing. What it does not do: keep course state; it
// only forwards.
//
// Lifecycle: made at boot for one engine and installed into the course's bridge (and its asset
// store handed to the course's loader); destroyed before that engine, which uninstalls it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "pinyin/ZuvoPinYinHost.h"

namespace engine {
class AudioSource;
}

namespace zuvo {

class ZuvoPinYinAppHost final : public pinyin::ZuvoPinYinHost {
 public:
  struct FacadeSeams {
    // HZuvo.MyLoad with the scope CurrentScene. Empty: the engine's asset store.
    std::function<std::shared_ptr<engine::Asset>(const AssetRequest&)> MyLoad;
    // HZuvo.MyLoadScene. Empty: the engine's single scene load, without the facade's per-scene
    // clean-up and log line.
    std::function<void(std::u16string_view)> MyLoadScene;
    // HZuvo.MyLoadSceneAsync. Empty: the engine's asynchronous load.
    std::function<engine::AsyncOperationPtr(std::u16string_view)> MyLoadSceneAsync;
    // The scene path registered at a build index. Empty: none (the engine keeps no build list).
    std::function<std::u16string(int)> ScenePathAtBuildIndex;
    // HZuvo.GetAudioBySO: a clip of the system sound table. Empty: none, so no table sound plays.
    std::function<std::shared_ptr<engine::AudioClip>(int group, int index)> GetAudioBySO;
    // HZuvo.GetPlayerSound: the dashboard's sound-effect source. Empty: nothing plays.
    std::function<engine::AudioSource*()> GetPlayerSound;
    // HZuvo.PlayAudioBySO with no parent; returns the clip's length. Empty: nothing plays.
    std::function<float(int group, int index, float volume)> PlayAudioBySO;
    // HZuvo.PlaySingleWordAudio. Empty: nothing plays.
    std::function<float(std::u16string_view word)> PlaySingleWordAudio;
    // HZuvo.GetAudioByType with the type "词" and the scope CurrentWord. Empty: no clip.
    std::function<std::shared_ptr<engine::AudioClip>(std::u16string_view word)> GetWordAudio;
    // HZuvo.SetShield. Empty: no blocker.
    std::function<engine::GameObject*(engine::GameObject* popup)> SetShield;
    // HZuvoExtension.MyInvoke on the dashboard. Empty: a timer of this host on the engine's
    // frame, in scaled game time, which outlives scene loads just the same.
    std::function<void(std::function<void()> action, float delay)> MyInvoke;
    // HZuvo.AddOpList and HZuvo.AddOpListIntoCloud. Empty: an engine log line.
    std::function<void(std::u16string_view)> AddOpList;
    std::function<void(std::u16string_view)> AddOpListIntoCloud;
  };

  // The save text's key in the app's store, and the prefix of kept damaged copies.
  static constexpr std::u16string_view kUserDataKey = u"拼音课用户数据JSON";

  ZuvoPinYinAppHost(engine::Engine& engine, std::u16string dataDir);
  ~ZuvoPinYinAppHost() override;
  ZuvoPinYinAppHost(const ZuvoPinYinAppHost&) = delete;
  ZuvoPinYinAppHost& operator=(const ZuvoPinYinAppHost&) = delete;

  // Serves the course from now on: the bridge's host and the course loader's asset store.
  void Install();

  FacadeSeams seams;

  // --- ZuvoPinYinHost ------------------------------------------------------------------------
  std::shared_ptr<engine::Asset> LoadResource(const AssetRequest& request) override;
  bool LoadScene(std::u16string_view name) override;
  engine::AsyncOperationPtr LoadSceneAsync(std::u16string_view name) override;
  std::u16string ScenePathAtBuildIndex(int index) override;
  std::u16string EnginePreference(std::u16string_view key, std::u16string_view fallback) override;
  std::u16string PinYinUserDataJson() override;
  void SetPinYinUserDataJson(std::u16string_view text) override;
  bool FlushPreferences(SaveFlush after) override;
  std::u16string KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                               std::u16string_view stamp) override;
  std::u16string PlayerGender() override;
  std::u16string PersistentDataPath() override;
  std::shared_ptr<engine::AudioClip> SystemSound(int group, int index) override;
  void PlayOnSfxSource(std::shared_ptr<engine::AudioClip> clip, float volume) override;
  float PlaySystemSound(int group, int index, float volume) override;
  float PlaySingleWordAudio(std::u16string_view word) override;
  std::shared_ptr<engine::AudioClip> SingleWordAudio(std::u16string_view word) override;
  engine::GameObject* CreateShield(engine::GameObject* popup) override;
  void DelayCall(std::function<void()> action, float seconds) override;
  bool SetBackAction(std::u16string_view id, std::function<void()> action) override;
  void AddOpList(std::u16string_view message) override;
  void AddOpListIntoCloud(std::u16string_view message) override;

 private:
  struct Delayed {
    double due;     // scaled game time
    int64_t after;  // never in the frame that asked
    std::function<void()> action;
  };
  // Frame hook: runs the delayed calls whose time has come.
  void RunDueCalls();

  engine::Engine& engine_;
  std::u16string dataDir_;
  std::vector<Delayed> delayed_;
  int hook_ = 0;
  bool installed_ = false;
};

}  // namespace zuvo
