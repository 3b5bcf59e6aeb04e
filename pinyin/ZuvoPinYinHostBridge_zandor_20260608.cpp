/*
 * Carries the course's host operations from static calls to whichever host pointer was last
 * installed. An operation asks HostFor for that pointer, answers its default when there is none,
 * and otherwise makes the host call inside Guarded or a try block of its own, so a host exception
 * ends here as a log line, a default value or an error text. Sound, save and log calls add small
 * steps around this path, such as filters, volume scaling or a flush after a write. The installed
 * pointer and the missing-host flag are the shared state, so Install has to run before an
 * operation can reach a host.
 */
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/AppSave.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

using Self = ZuvoPinYinHostBridge_zandor_20260608;

constexpr const char* kTag = "[ZuvoPinYinHostBridge_zandor_20260608] ";

// Not owned and never deleted here; whoever installs a host must uninstall or replace it before
// destroying it.
ZuvoPinYinHost* g_host = nullptr;
// Limits the missing-host warning to one line; Install clears it, so a later stretch without a
// host is reported again.
bool g_reportedMissingHost = false;

// Rethrows the stored exception to get at its type, since an exception_ptr cannot be inspected
// directly. The returned text can belong to the exception object, so use or copy it while the
// exception is still being handled, as the catch blocks here do.
const char* What(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Runs a host call; a throw is logged as "<operation> failed: <reason>" and answered with
// `fallback`, so no host failure reaches the course.
template <class R, class F>
R Guarded(const char* operation, R fallback, F&& call) {
  try {
    return call();
  } catch (...) {
    // Must stay inside the catch block: current_exception() is null outside a handler, and What
    // needs a live exception to rethrow.
    engine::Log::Warning(std::string(kTag) + operation +
                         " failed: " + What(std::current_exception()));
    return fallback;
  }
}

// Overload for calls without a result. It wraps the call in a lambda returning a dummy 0, so the
// logging and catching stay in one place.
template <class F>
void Guarded(const char* operation, F&& call) {
  Guarded(operation, 0, [&] {
    call();
    return 0;
  });
}

// The scene name in a registered scene path: no folders, no extension.
std::u16string SceneNameOf(std::u16string_view path) {
  // Folders are cut before the extension, so a dot in a folder name does no harm: "a.b/Home.unity"
  // becomes "Home.unity", then "Home". Only the last dot counts, so "Map.v2.unity" gives "Map.v2".
  // An empty path stays empty.
  size_t slash = path.find_last_of(u"/\\");
  if (slash != std::u16string_view::npos) path.remove_prefix(slash + 1);
  size_t dot = path.rfind(u'.');
  if (dot != std::u16string_view::npos) path = path.substr(0, dot);
  return std::u16string(path);
}

// The installed host, or null with one log line per install naming `operation`.
ZuvoPinYinHost* HostFor(const char* operation) {
  if (!g_host && !g_reportedMissingHost) {
    g_reportedMissingHost = true;
    engine::Log::Warning(std::string(kTag) + "no host installed; " + operation +
                         " and later host calls do nothing");
  }
  return g_host;
}

}  // namespace

// Passing the same host again, or null, also resets the flag, because the reset does not depend on
// the pointer changing.
void Self::Install(ZuvoPinYinHost* host) {
  g_host = host;
  g_reportedMissingHost = false;
}

ZuvoPinYinHost* Self::InstalledHost() {
  return g_host;
}

bool Self::ShouldSkipInternalPinYinOpList_zandor_20260617(std::u16string_view message) {
  return text::StartsWith(message, kInternalLogPrefix);
}

// --- Assets and scenes ---------------------------------------------------------------------

std::shared_ptr<engine::Asset> Self::LoadResourceErased(const ZuvoPinYinHost::AssetRequest& r) {
  ZuvoPinYinHost* host = HostFor("LoadResource");
  if (!host || r.path.empty()) return nullptr;
  return Guarded("LoadResource", std::shared_ptr<engine::Asset>(),
                 [&] { return host->LoadResource(r); });
}

bool Self::LoadScene_zandor_20260608(std::u16string_view name) {
  ZuvoPinYinHost* host = HostFor("LoadScene");
  return host && Guarded("LoadScene", false, [&] { return host->LoadScene(name); });
}

void Self::LoadSceneByBuildIndex_zandor_20260608(int index) {
  ZuvoPinYinHost* host = HostFor("LoadSceneByBuildIndex");
  if (!host) return;
  // A throwing lookup yields an empty path and so an empty name, which ends in the same error
  // branch as an index with no scene.
  std::u16string name = SceneNameOf(Guarded("LoadSceneByBuildIndex", std::u16string(),
                                            [&] { return host->ScenePathAtBuildIndex(index); }));
  if (!name.empty()) {
    Guarded("LoadSceneByBuildIndex", [&] { host->LoadScene(name); });
    return;
  }
  // This text starts with kInternalLogPrefix, so the filter in AddOpListIntoCloud drops it; the
  // engine log line below is the one that gets written.
  AddOpListIntoCloud_zandor_20260608(u"拼音课按BuildIndex加载场景失败: index=" +
                                     text::Number(index));
  engine::Log::Error(std::string(kTag) + "Unknown build scene index: " + std::to_string(index));
}

engine::AsyncOperationPtr Self::LoadSceneAsyncForTransition_zandor_20260608(
    std::u16string_view name) {
  ZuvoPinYinHost* host = HostFor("LoadSceneAsync");
  if (!host) return nullptr;
  engine::AsyncOperationPtr op = Guarded("LoadSceneAsync", engine::AsyncOperationPtr(),
                                         [&] { return host->LoadSceneAsync(name); });
  // Held back at once, so the transition decides when the new scene replaces the old one.
  if (op) op->SetAllowSceneActivation(false);
  return op;
}

bool Self::LoadPinYinReturnScene_zandor_20260608(std::u16string_view fallback) {
  ZuvoPinYinHost* host = HostFor("LoadPinYinReturnScene");
  if (!host) return false;
  // The fallback serves twice: as the host's answer for an unset preference, and as the result
  // when reading the preference throws.
  std::u16string scene = Guarded("LoadPinYinReturnScene", std::u16string(fallback), [&] {
    return host->EnginePreference(PINYIN_RETURN_SCENE_KEY_20260608, fallback);
  });
  // The course's own scenes are no way back out of the course.
  if (scene.empty() || std::find(AppSave::kCourseScenes.begin(), AppSave::kCourseScenes.end(),
                                 scene) != AppSave::kCourseScenes.end())
    scene = std::u16string(fallback);
  // An empty name counts as not loaded without asking the host, so an empty fallback simply fails.
  auto load = [&](const std::u16string& name) {
    return !name.empty() &&
           Guarded("LoadPinYinReturnScene", false, [&] { return host->LoadScene(name); });
  };
  if (load(scene)) return true;
  const std::u16string fallbackScene(fallback);
  // Avoids asking for the same scene twice. With "Home" stored and "Main" as fallback, Home is
  // tried first and then Main; if the stored name was empty or a course scene, it has already
  // become "Main" and there is one attempt.
  if (scene != fallbackScene) {
    engine::Log::Warning(std::string(kTag) + "return scene '" + engine::ToUtf8(scene) +
                         "' was not loaded; trying '" + engine::ToUtf8(fallbackScene) + "'");
    if (load(fallbackScene)) return true;
  }
  engine::Log::Error(std::string(kTag) + "no way back: neither '" + engine::ToUtf8(scene) +
                     "' nor '" + engine::ToUtf8(fallbackScene) + "' was loaded");
  return false;
}

// --- The save text -------------------------------------------------------------------------

std::u16string Self::GetPinYinUserDataJson_zandor_20260608() {
  // A failed read gives the same empty text as a store that was never written, so the return value
  // alone does not tell them apart.
  ZuvoPinYinHost* host = HostFor("GetPinYinUserDataJson");
  if (!host) return {};
  return Guarded("GetPinYinUserDataJson", std::u16string(),
                 [&] { return host->PinYinUserDataJson(); });
}

namespace {

// Shared by saving and clearing. It has its own try block instead of Guarded because the caller
// needs the failure reason, not just a default. `error` may be null and is left untouched on
// success.
bool WriteAndFlush(const char* operation, std::u16string_view text, ZuvoPinYinHost::SaveFlush flush,
                   std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  ZuvoPinYinHost* host = HostFor(operation);
  if (!host) return fail("no host installed");
  try {
    // The order matters: setting the text only changes the store, and the flush then puts it on
    // disk. If setting throws, no flush is attempted.
    host->SetPinYinUserDataJson(text);
    if (!host->FlushPreferences(flush)) return fail("the preference store was not written to disk");
  } catch (...) {
    return fail(What(std::current_exception()));
  }
  return true;
}

}  // namespace

bool Self::SavePinYinUserDataJson_zandor_20260608(std::u16string_view text, std::string* error) {
  return WriteAndFlush("SavePinYinUserDataJson", text, ZuvoPinYinHost::SaveFlush::Save, error);
}

bool Self::ClearPinYinUserDataJson_zandor_20260608(std::string* error) {
  return WriteAndFlush("ClearPinYinUserDataJson", u"", ZuvoPinYinHost::SaveFlush::Clear, error);
}

std::u16string Self::KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                                   std::u16string_view stamp) {
  ZuvoPinYinHost* host = HostFor("KeepDamagedPinYinUserDataJson");
  if (!host) return {};
  return Guarded("KeepDamagedPinYinUserDataJson", std::u16string(),
                 [&] { return host->KeepDamagedPinYinUserDataJson(text, stamp); });
}

std::u16string Self::PersistentDataPath() {
  ZuvoPinYinHost* host = HostFor("PersistentDataPath");
  if (!host) return {};
  return Guarded("PersistentDataPath", std::u16string(),
                 [&] { return host->PersistentDataPath(); });
}

bool Self::IsMainUserMale_zandor_20260609() {
  ZuvoPinYinHost* host = HostFor("IsMainUserMale");
  if (!host) return false;
  // Any other gender text, an empty one included, gives false, as does a host failure.
  return Guarded("IsMainUserMale", false, [&] { return host->PlayerGender() == u"男"; });
}

// --- Sounds --------------------------------------------------------------------------------

void Self::PlaySfxClip_zandor_20260608(std::shared_ptr<engine::AudioClip> clip, float volume) {
  if (!clip) return;
  if (ZuvoPinYinHost* host = HostFor("PlaySfxClip"))
    Guarded("PlaySfxClip", [&] { host->PlayOnSfxSource(std::move(clip), volume); });
}

namespace {

// Finds a clip in the host's sound table and plays it on the sound-effect source. It reads g_host
// directly because its callers have already gone through HostFor. An index out of range or a
// failed lookup leaves a null clip, which PlaySfxClip ignores.
void PlayTableClip(const char* operation, int group, int index, float volume) {
  ZuvoPinYinHost* host = g_host;
  if (!host) return;
  auto clip = Guarded(operation, std::shared_ptr<engine::AudioClip>(),
                      [&] { return host->SystemSound(group, index); });
  Self::PlaySfxClip_zandor_20260608(std::move(clip), volume);
}

}  // namespace

void Self::PlayClick_zandor_20260608(float volume) {
  // The halving happens before the call, so a volume of 0.8 reaches the host as 0.4.
  if (HostFor("PlayClick")) PlayTableClip("PlayClick", kClickGroup, kClickIndex, volume * 0.5f);
}

void Self::PlayPinYinCourseCorrectSound_zandor_20260618(float volume) {
  if (ZuvoPinYinHost* host = HostFor("PlayPinYinCourseCorrectSound")) {
    // Goes through the host's temporary player rather than the sound-effect source used for click
    // and wrong sounds; the clip length it returns is discarded.
    Guarded("PlayPinYinCourseCorrectSound", [&] {
      host->PlaySystemSound(PINYIN_COURSE_CORRECT_SOUND_GROUP_IDX_20260618,
                            PINYIN_COURSE_CORRECT_SOUND_INDEX_20260618, volume);
    });
  }
}

void Self::PlayRight_zandor_20260608(float volume) {
  PlayPinYinCourseCorrectSound_zandor_20260618(volume);
}

void Self::PlayWrong_zandor_20260608(float volume) {
  if (HostFor("PlayWrong")) PlayTableClip("PlayWrong", kWrongGroup, kWrongIndex, volume);
}

float Self::PlayMainSingleWordAudio_zandor_20260609(std::u16string_view word) {
  if (word.empty()) return 0;
  ZuvoPinYinHost* host = HostFor("PlayMainSingleWordAudio");
  if (!host) return 0;
  try {
    host->PlaySingleWordAudio(word);
    // A fixed success value, not a duration: the length the host returns is ignored, so don't use
    // it to time what follows.
    return 1.0f;
  } catch (...) {
    engine::Log::Warning(std::string(kTag) + "PlayMainSingleWordAudio failed: word=" +
                         engine::ToUtf8(word) + ", err=" + What(std::current_exception()));
    return 0;
  }
}

bool Self::HasMainSingleWordAudio_zandor_20260615(std::u16string_view word) {
  if (word.empty()) return false;
  ZuvoPinYinHost* host = HostFor("HasMainSingleWordAudio");
  if (!host) return false;
  try {
    return host->SingleWordAudio(word) != nullptr;
  } catch (...) {
    return false;  // no clip as far as the course is concerned; callers just skip the prompt
  }
}

// --- Screen, timing and logs ---------------------------------------------------------------

engine::GameObject* Self::CreateShield_zandor_20260608(engine::GameObject* popup) {
  ZuvoPinYinHost* host = HostFor("CreateShield");
  if (!host) return nullptr;
  return Guarded("CreateShield", static_cast<engine::GameObject*>(nullptr),
                 [&] { return host->CreateShield(popup); });
}

void Self::DelayCall_zandor_20260608(std::function<void()> action, float delay) {
  // Checked before the host lookup, so an empty action neither reaches the host nor triggers the
  // missing-host warning.
  if (!action) return;
  if (ZuvoPinYinHost* host = HostFor("DelayCall"))
    Guarded("DelayCall", [&] { host->DelayCall(std::move(action), delay); });
}

// Unlike DelayCall, an empty action is passed on, since that is how an id is taken off again; an
// early return for it would leave the old action in place.
bool Self::SetBackAction(std::u16string_view id, std::function<void()> action) {
  ZuvoPinYinHost* host = HostFor("SetBackAction");
  if (!host) return false;
  return Guarded("SetBackAction", false,
                 [&] { return host->SetBackAction(id, std::move(action)); });
}

void Self::AddOpList_zandor_20260608(std::u16string_view message) {
  // Filtering comes before HostFor, so a dropped line does not use up the single missing-host
  // warning. The prefix counts only at the very start of the message.
  if (message.empty() || ShouldSkipInternalPinYinOpList_zandor_20260617(message)) return;
  if (ZuvoPinYinHost* host = HostFor("AddOpList"))
    Guarded("AddOpList", [&] { host->AddOpList(message); });
}

void Self::AddOpListIntoCloud_zandor_20260608(std::u16string_view message) {
  if (message.empty() || ShouldSkipInternalPinYinOpList_zandor_20260617(message)) return;
  if (ZuvoPinYinHost* host = HostFor("AddOpListIntoCloud"))
    Guarded("AddOpListIntoCloud", [&] { host->AddOpListIntoCloud(message); });
}

}  // namespace zuvo::pinyin
