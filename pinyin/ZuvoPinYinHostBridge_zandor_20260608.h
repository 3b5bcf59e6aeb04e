#pragma once
// The course's only door to the app it runs in: one static operation per host service. Each one
// forwards to the installed ZuvoPinYinHost and adds what the course relies on: the return-scene
// fallback, null clips and empty texts answered without a call, the click at half volume, the
// course's own operation-log lines ("拼音课…") dropped, and no host failure ever reaching a caller
// (it is logged and answered with the operation's default).
//
// It keeps no state but the installed host. With none installed (a course test that does not
// care, or a shutdown), every operation answers its default and the first such call is logged.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Assets.h"
#include "engine/core/AsyncOperation.h"
#include "pinyin/ZuvoPinYinHost.h"

namespace zuvo::pinyin {

class ZuvoPinYinHostBridge_zandor_20260608 {
 public:
  // Engine preference naming the main-app scene to return to (written by the main app).
  static constexpr std::u16string_view PINYIN_RETURN_SCENE_KEY_20260608 =
      u"PinYinReturnScene_zandor_20260603";
  // The course's correct-answer sound in the host's system sound table.
  static constexpr int PINYIN_COURSE_CORRECT_SOUND_GROUP_IDX_20260618 = 14;
  static constexpr int PINYIN_COURSE_CORRECT_SOUND_INDEX_20260618 = 6;
  static constexpr int kClickGroup = 2, kClickIndex = 4;
  static constexpr int kWrongGroup = 0, kWrongIndex = 5;
  // Operation-log lines the course composes begin with this and never reach the host.
  static constexpr std::u16string_view kInternalLogPrefix = u"拼音课";

  // --- Wiring ------------------------------------------------------------------------------
  // The host serves until another is installed; null uninstalls. The caller keeps it alive.
  static void Install(ZuvoPinYinHost* host);
  static ZuvoPinYinHost* InstalledHost();
  // Installs a host for a scope and puts the previous one back (tests).
  class ScopedHost {
   public:
    explicit ScopedHost(ZuvoPinYinHost* host) : previous_(InstalledHost()) { Install(host); }
    ~ScopedHost() { Install(previous_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

   private:
    ZuvoPinYinHost* previous_;
  };

  // --- Assets and scenes -------------------------------------------------------------------
  // The host's cached load of a course asset (the path already carries the course folder);
  // null when the path holds no asset of type T.
  template <class T>
  static std::shared_ptr<T> LoadResource_zandor_20260608(std::u16string_view path);
  // False when no host serves, the host knows no such scene or it failed.
  static bool LoadScene_zandor_20260608(std::u16string_view name);
  // Loads the scene registered at `index` by its name (folders and extension stripped); an index
  // with no scene loads nothing and logs an error.
  static void LoadSceneByBuildIndex_zandor_20260608(int index);
  // The host's asynchronous load with its activation held back (the caller allows it); null
  // passes through.
  static engine::AsyncOperationPtr LoadSceneAsyncForTransition_zandor_20260608(
      std::u16string_view name);
  // The main-app scene stored under PINYIN_RETURN_SCENE_KEY_20260608, else `fallback`; a stored
  // scene the host does not know, or one of the course's own scenes, is logged and `fallback`
  // loaded instead. False (logged) when
  // neither loaded: the caller is still on its scene.
  static bool LoadPinYinReturnScene_zandor_20260608(std::u16string_view fallback);

  // --- The save text -----------------------------------------------------------------------
  // "" when never written or when no host serves.
  static std::u16string GetPinYinUserDataJson_zandor_20260608();
  // Writes the text and flushes the host store at once. False (with the reason in `error`)
  // when the text did not reach the disk; a text that was written stays pending in the store.
  static bool SavePinYinUserDataJson_zandor_20260608(std::u16string_view text,
                                                     std::string* error = nullptr);
  // Writes "" and flushes.
  static bool ClearPinYinUserDataJson_zandor_20260608(std::string* error = nullptr);
  // Keeps a damaged save text beside the live one before it is replaced; returns the key it is
  // kept under, empty when it could not be kept.
  static std::u16string KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                                      std::u16string_view stamp);
  // The app's persistent data folder (where older course versions kept their save file).
  static std::u16string PersistentDataPath();
  // True exactly when the host player's gender is "男".
  static bool IsMainUserMale_zandor_20260609();

  // --- Sounds ------------------------------------------------------------------------------
  // A null clip does nothing.
  static void PlaySfxClip_zandor_20260608(std::shared_ptr<engine::AudioClip> clip, float volume);
  static void PlayClick_zandor_20260608(float volume);  // host clip (2, 4) at volume x 0.5
  static void PlayPinYinCourseCorrectSound_zandor_20260618(float volume);
  static void PlayRight_zandor_20260608(float volume);  // same as the correct sound
  static void PlayWrong_zandor_20260608(float volume);  // host clip (0, 5)
  // 0 for an empty character or a host failure, else 1. It does not tell whether a clip exists:
  // ask HasMainSingleWordAudio_zandor_20260615 first.
  static float PlayMainSingleWordAudio_zandor_20260609(std::u16string_view word);
  static bool HasMainSingleWordAudio_zandor_20260615(std::u16string_view word);

  // --- Screen, timing and logs -------------------------------------------------------------
  // The host's input blocker right behind `popup`; null when the host made none.
  static engine::GameObject* CreateShield_zandor_20260608(engine::GameObject* popup);
  // `action` runs once after `delay` seconds of scaled game time, even across scene loads.
  static void DelayCall_zandor_20260608(std::function<void()> action, float delay);
  // The host's back key runs `action` while it is set under `id`; an empty action removes it.
  static bool SetBackAction(std::u16string_view id, std::function<void()> action);
  // The host's local and uploaded operation logs; empty and course-internal lines are dropped.
  static void AddOpList_zandor_20260608(std::u16string_view message);
  static void AddOpListIntoCloud_zandor_20260608(std::u16string_view message);

 private:
  static bool ShouldSkipInternalPinYinOpList_zandor_20260617(std::u16string_view message);
  static std::shared_ptr<engine::Asset> LoadResourceErased(const ZuvoPinYinHost::AssetRequest& r);
};

template <class T>
std::shared_ptr<T> ZuvoPinYinHostBridge_zandor_20260608::LoadResource_zandor_20260608(
    std::u16string_view path) {
  const std::u16string copy(path);
  ZuvoPinYinHost::AssetRequest request{
      copy, typeid(T), typeid(T).name(), std::is_same_v<T, engine::TextAsset>,
      [copy](engine::Assets& assets) -> std::shared_ptr<engine::Asset> {
        return assets.template Load<T>(std::u16string_view(copy));
      }};
  return std::dynamic_pointer_cast<T>(LoadResourceErased(request));
}

}  // namespace zuvo::pinyin
