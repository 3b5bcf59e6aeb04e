/*
 * Answers the pinyin course's host calls by passing them to a facade seam, to HPrefs or to the
 * engine. Install makes this object the bridge's host and lends the engine's asset store to the
 * course's loader; the destructor takes both back. The state it keeps of its own is the list of
 * delayed calls, used while the MyInvoke seam is empty: DelayCall fills it and a frame hook
 * empties it.
 */
#include "app/ZuvoPinYinAppHost.h"

#include <utility>

#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"
#include "pinyin/Resource.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"
#include "services/BackEventManager.h"

namespace zuvo {

namespace {

using Bridge = pinyin::ZuvoPinYinHostBridge_zandor_20260608;
using engine::ToUtf16;
using engine::ToUtf8;

constexpr const char* kTag = "[ZuvoPinYinAppHost] ";

}  // namespace

ZuvoPinYinAppHost::ZuvoPinYinAppHost(engine::Engine& engine, std::u16string dataDir)
    : engine_(engine), dataDir_(std::move(dataDir)) {}

ZuvoPinYinAppHost::~ZuvoPinYinAppHost() {
  // The hook's callback captures this object, so it must be gone before the members are. A hook_
  // of 0 means none was added.
  if (hook_) engine_.RemoveHook(hook_);
  if (installed_) {
    // A host installed after this one keeps its place in the bridge.
    if (Bridge::InstalledHost() == this) Bridge::Install(nullptr);
    pinyin::Resource::Instance().SetAssets(nullptr);
  }
}

void ZuvoPinYinAppHost::Install() {
  Bridge::Install(this);
  // The course's loader reads the app's content root (the engine owns the store: not freed here).
  pinyin::Resource::Instance().SetAssets(
      std::shared_ptr<engine::Assets>(&engine_.Assets(), [](engine::Assets*) {}));
  installed_ = true;
}

// --- Assets and scenes ---------------------------------------------------------------------

std::shared_ptr<engine::Asset> ZuvoPinYinAppHost::LoadResource(const AssetRequest& request) {
  // A filled seam decides alone, with no second try at the engine's store if it returns null.
  // Without it the request's own loader runs on that store, and a request with no loader gives
  // null.
  if (seams.MyLoad) return seams.MyLoad(request);
  return request.load ? request.load(engine_.Assets()) : nullptr;
}

// The MyLoadScene seam returns nothing, so on that path the result comes from the registration
// check: true means the name is known and the load was asked for.
bool ZuvoPinYinAppHost::LoadScene(std::u16string_view name) {
  if (!seams.MyLoadScene) return engine_.Scenes().LoadScene(name);
  // Asked first: the facade's load would already have done its per-scene clean-up.
  if (!engine_.Scenes().IsRegistered(name)) {
    engine::Log::Error(std::string(kTag) + "no scene " + ToUtf8(name) + " to load");
    return false;
  }
  seams.MyLoadScene(name);
  return true;
}

engine::AsyncOperationPtr ZuvoPinYinAppHost::LoadSceneAsync(std::u16string_view name) {
  if (seams.MyLoadSceneAsync) return seams.MyLoadSceneAsync(name);
  return engine_.Scenes().LoadSceneAsync(name);
}

std::u16string ZuvoPinYinAppHost::ScenePathAtBuildIndex(int index) {
  return seams.ScenePathAtBuildIndex ? seams.ScenePathAtBuildIndex(index) : std::u16string();
}

// --- Stores --------------------------------------------------------------------------------

std::u16string ZuvoPinYinAppHost::EnginePreference(std::u16string_view key,
                                                   std::u16string_view fallback) {
  // The preference store works in UTF-8 and the course in UTF-16, so key, fallback and result are
  // all converted.
  return ToUtf16(engine::Preferences::App().GetString(ToUtf8(key), ToUtf8(fallback)));
}

std::u16string ZuvoPinYinAppHost::PinYinUserDataJson() {
  return HPrefs::Me().PinYinCourseUserDataJson_zandor_20260608();
}

void ZuvoPinYinAppHost::SetPinYinUserDataJson(std::u16string_view text) {
  HPrefs::Me().SetPinYinCourseUserDataJson_zandor_20260608(text);
}

bool ZuvoPinYinAppHost::FlushPreferences(SaveFlush after) {
  // Any value other than Clear is flushed as a save.
  return HPrefs::Me().Flush(after == SaveFlush::Clear ? HPrefs::FlushPoint::PinYinCourseClear
                                                      : HPrefs::FlushPoint::PinYinCourseSave);
}

std::u16string ZuvoPinYinAppHost::KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                                                std::u16string_view stamp) {
  const std::u16string base = std::u16string(kUserDataKey) + u".corrupt-" + std::u16string(stamp);
  std::u16string key = base;
  // Takes the first free key, so an earlier copy with the same stamp is not overwritten: for stamp
  // "S" the key ends in ".corrupt-S", then ".corrupt-S-2", then ".corrupt-S-3". The caller gets
  // the key actually used.
  for (int n = 2; engine::Preferences::App().Has(ToUtf8(key)); ++n)
    key = base + u"-" + ToUtf16(std::to_string(n));
  HPrefs::Me().WritePrefs(key, text);
  // Flushed now: the live text is replaced right after this.
  HPrefs::Me().Flush(HPrefs::FlushPoint::PinYinCourseSave);
  return key;
}

std::u16string ZuvoPinYinAppHost::PlayerGender() {
  return HPrefs::Me().PlayerGender();
}

std::u16string ZuvoPinYinAppHost::PersistentDataPath() {
  return dataDir_;
}

// --- Sounds --------------------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> ZuvoPinYinAppHost::SystemSound(int group, int index) {
  return seams.GetAudioBySO ? seams.GetAudioBySO(group, index) : nullptr;
}

void ZuvoPinYinAppHost::PlayOnSfxSource(std::shared_ptr<engine::AudioClip> clip, float volume) {
  // Either a missing source or a null clip makes this a silent no-op.
  engine::AudioSource* source = seams.GetPlayerSound ? seams.GetPlayerSound() : nullptr;
  if (source && clip) source->PlayOneShot(std::move(clip), volume);
}

float ZuvoPinYinAppHost::PlaySystemSound(int group, int index, float volume) {
  return seams.PlayAudioBySO ? seams.PlayAudioBySO(group, index, volume) : 0.0f;
}

float ZuvoPinYinAppHost::PlaySingleWordAudio(std::u16string_view word) {
  return seams.PlaySingleWordAudio ? seams.PlaySingleWordAudio(word) : 0.0f;
}

std::shared_ptr<engine::AudioClip> ZuvoPinYinAppHost::SingleWordAudio(std::u16string_view word) {
  return seams.GetWordAudio ? seams.GetWordAudio(word) : nullptr;
}

// --- Screen, timing and logs ---------------------------------------------------------------

engine::GameObject* ZuvoPinYinAppHost::CreateShield(engine::GameObject* popup) {
  return seams.SetShield ? seams.SetShield(popup) : nullptr;
}

// The seam takes over the whole call when filled. Otherwise a call asked for at 10.0 s in frame
// 500 with a delay of 0.5 is stored with due 10.5 and after 500, and runs in the first later frame
// whose time has reached 10.5.
void ZuvoPinYinAppHost::DelayCall(std::function<void()> action, float seconds) {
  if (seams.MyInvoke) return seams.MyInvoke(std::move(action), seconds);
  // Added on first use, then kept until destruction, even while the list is empty.
  if (!hook_) hook_ = engine_.AddHook(engine::Phase::Update, [this] { RunDueCalls(); });
  delayed_.push_back(
      {engine_.Time().TimeSeconds() + seconds, engine_.Time().FrameCount(), std::move(action)});
}

bool ZuvoPinYinAppHost::SetBackAction(std::u16string_view id, std::function<void()> action) {
  // Removing the old entry first makes a second call with the same id a replacement; an empty
  // action just removes it.
  BackEventManager::Unregister(id);
  if (action) BackEventManager::Register(id, std::move(action));
  return true;
}

void ZuvoPinYinAppHost::RunDueCalls() {
  const double now = engine_.Time().TimeSeconds();
  const int64_t frame = engine_.Time().FrameCount();
  std::vector<std::function<void()>> due;
  std::erase_if(delayed_, [&](Delayed& d) {
    // The frame test holds back a call with zero delay until the next frame, even if the hook
    // still runs in the frame that asked.
    if (d.due > now || d.after >= frame) return false;
    // The action is moved out just before its entry is erased. Calls that fall due in the same
    // frame run in the order they were asked for, not by due time.
    due.push_back(std::move(d.action));
    return true;
  });
  // Taken out first: an action may ask for another delayed call.
  for (auto& action : due) {
    // Caught one by one, so a throwing action does not stop the ones after it. It has already left
    // the list and is not tried again.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string(kTag) + "delayed call threw: " + e.what(), "DelayCall");
    } catch (...) {
      engine::Log::Exception(std::string(kTag) + "delayed call threw", "DelayCall");
    }
  }
}

void ZuvoPinYinAppHost::AddOpList(std::u16string_view message) {
  // A filled seam replaces the log line rather than adding to it.
  if (seams.AddOpList) return seams.AddOpList(message);
  engine::Log::Info(std::string(kTag) + "op: " + ToUtf8(message));
}

void ZuvoPinYinAppHost::AddOpListIntoCloud(std::u16string_view message) {
  if (seams.AddOpListIntoCloud) return seams.AddOpListIntoCloud(message);
  engine::Log::Info(std::string(kTag) + "cloud op: " + ToUtf8(message));
}

}  // namespace zuvo
