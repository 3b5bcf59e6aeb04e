/*
 * Holds the pinyin course's user data in memory, loads it through the host bridge and writes it
 * back as JSON. Awake registers the one instance, loads, starts the clocks and then runs the daily
 * check, in that order, because the check saves and saving measures time from those clocks. Update
 * adds course time to _unsavedCourseSeconds, and Save moves it into the data. Changes made through
 * Data() stay in memory until a Save.
 */
#include "pinyin/AppSave.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "pinyin/CourseClock.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

namespace {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using engine::ToUtf16;
using engine::ToUtf8;

constexpr const char* kTag = "[AppSaveManager] ";

// "#" and the first 8 hex digits of a new random identifier.
std::u16string NewUserId() {
  std::uniform_int_distribution<uint32_t> digits;
  char buffer[16];
  // Padded to 8 digits, so 255 gives "#000000ff"; nine characters and the terminator fit the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "#%08x", digits(engine::Random::Generator()));
  return ToUtf16(buffer);
}

}  // namespace

engine::Ref<AppSave> AppSave::_instance;

// Unscaled, so changing the game's time scale does not alter the learning time. Without an engine
// it is a constant 0 and no interval is ever counted.
double AppSave::RealTime() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds()
                                      : 0.0;
}

bool AppSave::IsCourseScene(std::u16string_view name) {
  for (auto scene : kCourseScenes)
    if (scene == name) return true;
  return false;
}

AppSave* AppSave::Instance() {
  // An instance waiting to be destroyed counts as absent, so callers are not handed an object
  // about to vanish.
  if (AppSave* registered = _instance.Get(); registered && !registered->IsDestroyPending())
    return registered;
  if (!engine::Engine::HasCurrent()) return nullptr;
  // Covers an AppSave placed in a scene that has not registered itself yet. Its data may not be
  // loaded at this point; CurrentUserData does that on demand.
  for (engine::Scene* scene : engine::Engine::Current().World().LoadedScenes()) {
    for (engine::GameObject* root : scene->RootObjects()) {
      AppSave* found = root->GetComponentInChildren<AppSave>();
      if (found && !found->IsDestroyPending()) {
        _instance = found;
        return found;
      }
    }
  }
  // Waking runs inside AddComponent, so the document is loaded when this returns.
  engine::GameObject* object = engine::GameObject::Create(u"AppSave");
  AppSave* made = object->AddComponent<AppSave>();
  // Awake gives way to an instance that registered first, and then that one is returned.
  return _instance.Get() == made ? made : _instance.Get();
}

UserData* AppSave::Data() {
  AppSave* save = Instance();
  return save ? save->CurrentUserData() : nullptr;
}

UserData* AppSave::CurrentUserData() {
  // Load leaves data behind on each of its paths, fresh data at worst, so the dereference below is
  // valid.
  if (!_currentUserData) Load();
  return &*_currentUserData;
}

float AppSave::CurrentSessionDuration() const {
  // Runs from Awake and, unlike the learning time, includes pauses and scenes outside the course.
  return static_cast<float>(RealTime() - _sessionStartTime);
}

// --- Wake-up and engine events -------------------------------------------------------------

void AppSave::Awake() {
  // A second AppSave removes itself before loading, so it neither reads nor writes the stored
  // data.
  if (AppSave* other = _instance.Get(); other && other != this && !other->IsDestroyPending()) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
  Load();
  // Set after Load, so the time spent loading is not counted as learning.
  _lastSaveTime = _sessionStartTime = _countedUntil = RealTime();
  CheckDailyLogin();
}

void AppSave::Update() {
  AdvanceLearningTime();
}

void AppSave::OnApplicationPause(bool paused) {
  if (paused) {
    // Has to come before _paused is set, otherwise the stretch since the last frame would be
    // dropped. Save then adds no further time.
    AdvanceLearningTime();
    _paused = true;
    Save();
  } else {
    _paused = false;
    // The first interval after a resume reaches back to the pause: paused at 100 and next updated
    // at 700, it would add 600 seconds of absence.
    _skipNextInterval = true;
  }
}

void AppSave::OnApplicationQuit() {
  Save();
}

void AppSave::AdvanceLearningTime() {
  const double now = RealTime();
  const double interval = now - _countedUntil;
  if (interval <= 0) return;
  // Moved on even when the interval is then dropped, so skipped time cannot come back in the next
  // one.
  _countedUntil = now;
  if (_paused || _skipNextInterval) {
    _skipNextInterval = false;
    return;
  }
  // The whole interval goes to the scene active at its end, which is close enough for one frame.
  if (engine::Engine::HasCurrent() &&
      IsCourseScene(engine::Engine::Current().Scenes().ActiveSceneName()))
    _unsavedCourseSeconds += interval;
}

// --- Loading -------------------------------------------------------------------------------

std::u16string AppSave::MigrateSerializedFieldNames_zandor_20260609(std::u16string_view text) {
  std::u16string out(text);
  // A text that already has the new name is left alone, since renaming the old one would give it
  // the same field twice.
  if (out.empty() || out.find(OLD_HOME_STAMP_ANIMATION_FIELD_20260609) == std::u16string::npos ||
      out.find(NEW_HOME_STAMP_ANIMATION_FIELD_20260609) != std::u16string::npos)
    return out;
  for (size_t at = out.find(OLD_HOME_STAMP_ANIMATION_FIELD_20260609); at != std::u16string::npos;
       at = out.find(OLD_HOME_STAMP_ANIMATION_FIELD_20260609,
                     at + NEW_HOME_STAMP_ANIMATION_FIELD_20260609.size())) {
    out.replace(at, OLD_HOME_STAMP_ANIMATION_FIELD_20260609.size(),
                NEW_HOME_STAMP_ANIMATION_FIELD_20260609);
  }
  return out;
}

void AppSave::Load() {
  const std::u16string stored = Bridge::GetPinYinUserDataJson_zandor_20260608();
  if (!stored.empty()) {
    // A failed parse leaves default data in memory, which the legacy file below may still replace.
    if (TryLoadFromJson_zandor_20260608(stored, "HPrefs")) {
      Bridge::AddOpList_zandor_20260608(u"拼音课存档加载: HPrefs");
      return;
    }
    // The learner's progress is in that text: keep it before anything replaces it.
    KeepDamagedCopy(stored);
    // Only after the copy was attempted, because this removes the stored text. The next start then
    // finds nothing here instead of failing on the same text again.
    Bridge::ClearPinYinUserDataJson_zandor_20260608();
    Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课HPrefs存档损坏: 已清空并准备降级迁移/新建");
  }
  if (TryLoadLegacyFile_zandor_20260608()) {
    // Stored at once, so the next start loads from HPrefs and does not come back to the file,
    // which stays on disk.
    WriteCurrentDataJson_zandor_20260608();
    engine::Log::Info(std::string(kTag) + "旧 user_data.json 已迁移到主工程 HPrefs");
    Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课旧user_data.json已迁移到主工程HPrefs");
    return;
  }
  engine::Log::Info(std::string(kTag) + "主工程存档为空，创建新的拼音课用户数据");
  Bridge::AddOpList_zandor_20260608(u"拼音课存档为空: 新建用户数据");
  // Not written here: the daily check writes it.
  _currentUserData = UserData{};
}

bool AppSave::TryLoadFromJson_zandor_20260608(std::u16string_view text, const std::string& source) {
  // Old field names have to be replaced before parsing, as the parser gets only the renamed text.
  const std::string json = ToUtf8(MigrateSerializedFieldNames_zandor_20260609(text));
  std::string error;
  std::vector<std::string> warnings;
  std::optional<UserData> loaded = UserData::Parse(json, error, warnings);
  if (!loaded) {
    engine::Log::Error(std::string(kTag) + "Load failed from " + source +
                       ", resetting data: " + error);
    Bridge::AddOpListIntoCloud_zandor_20260608(
        ToUtf16("拼音课存档读取失败: source=" + source + ", err=" + error));
    _currentUserData = UserData{};
    return false;
  }
  // Warnings do not stop the load; only a missing result counts as failure.
  for (const auto& warning : warnings)
    engine::Log::Warning(std::string(kTag) + source + ": " + warning);
  _currentUserData = std::move(*loaded);
  engine::Log::Info(std::string(kTag) + "Data loaded from: " + source);
  return true;
}

bool AppSave::TryLoadLegacyFile_zandor_20260608() {
  if (!_legacyPathComputed) {
    // Marked even when no folder is known, so the path is worked out once and an empty one ends
    // each later call below.
    _legacyPathComputed = true;
    const std::u16string folder = Bridge::PersistentDataPath();
    if (!folder.empty())
      _legacySavePath_zandor_20260608 =
          ToUtf16((std::filesystem::path(ToUtf8(folder)) / ToUtf8(SAVE_FILE_NAME)).string());
  }
  if (_legacySavePath_zandor_20260608.empty()) return false;
  const std::filesystem::path file(ToUtf8(_legacySavePath_zandor_20260608));
  // With an error code these calls do not throw; a file that cannot be examined counts as not
  // there.
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return false;

  std::string text, failure;
  // Tested separately because on some platforms a folder can be opened as a stream and fails only
  // on reading.
  if (std::filesystem::is_directory(file, ec)) {
    failure = "it is a folder";
  } else {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // An empty file is not a read failure; its empty text goes on to the parser, which decides.
    if (!in || in.bad())
      failure = "cannot read " + file.string();
    else
      text = content.str();
  }
  if (!failure.empty()) {
    engine::Log::Error(std::string(kTag) + "读取旧 user_data.json 失败，跳过迁移: " + failure);
    Bridge::AddOpListIntoCloud_zandor_20260608(
        ToUtf16("拼音课旧user_data.json读取失败: " + failure));
    return false;
  }
  return TryLoadFromJson_zandor_20260608(ToUtf16(text), file.string());
}

void AppSave::KeepDamagedCopy(std::u16string_view text) {
  // The time stamp is passed along with the text, and the bridge answers with the key used. An
  // empty key means no copy was stored, which is only logged.
  const std::u16string key =
      Bridge::KeepDamagedPinYinUserDataJson(text, CourseClock::StampText(CourseClock::LocalNow()));
  const std::string size = std::to_string(text.size()) + " characters";
  if (!key.empty())
    engine::Log::Error(std::string(kTag) + "damaged save (" + size + ") kept under \"" +
                       ToUtf8(key) + "\" before starting over");
  else
    engine::Log::Error(std::string(kTag) + "damaged save (" + size +
                       ") could not be kept; it is replaced");
}

// --- The daily check -----------------------------------------------------------------------

void AppSave::CheckDailyLogin() {
  UserData& d = *CurrentUserData();
  if (d.userId.empty()) {
    d.userId = NewUserId();
    // Saved right away, because the return for a repeated login on the same day would skip the
    // Save at the end.
    Save();
  }
  const std::tm now = CourseClock::LocalNow();
  const std::u16string today = CourseClock::DateText(now);
  if (d.firstLoginDate.empty()) {
    d.firstLoginDate = CourseClock::DateTimeText(now);
    d.lastLoginDate = today;
    d.totalActiveDays = 1;
    d.currentStreak = 1;
    d.maxStreak = 1;
  } else {
    if (d.lastLoginDate == today) return;
    // Calendar days, not 24-hour spans: 23:59 and 00:01 are a day apart.
    if (std::optional<long> last = CourseClock::ParseDay(d.lastLoginDate)) {
      // 1 means yesterday and extends the streak; a gap of 3 restarts it at 1 and leaves maxStreak
      // alone. Zero or less changes nothing.
      const long days = CourseClock::DayOf(now) - *last;
      if (days == 1) {
        d.currentStreak += 1;
        if (d.currentStreak > d.maxStreak) d.maxStreak = d.currentStreak;
      } else if (days >= 2) {
        d.currentStreak = 1;
      }
      // A clock set back leaves the streak alone.
    }
    // Also reached when the stored date cannot be read: the streak stays, but the day still counts
    // as active.
    d.lastLoginDate = today;
    d.totalActiveDays += 1;
  }
  Save();
}

// --- Saving --------------------------------------------------------------------------------

bool AppSave::WriteCurrentDataJson_zandor_20260608(std::string* error) {
  if (!_currentUserData) return false;
  return Bridge::SavePinYinUserDataJson_zandor_20260608(ToUtf16(_currentUserData->ToJsonText()),
                                                        error);
}

bool AppSave::Save() {
  if (!_currentUserData) return false;
  // Brings the count up to this moment, so the time since the last frame is saved too.
  AdvanceLearningTime();
  if (_unsavedCourseSeconds > 0) {
    // Added in one sum rather than per frame: near 1,000,000 a float moves in steps of 0.0625, so
    // single frames of 0.016 would be lost. If the write below fails, the seconds are already in
    // the data and go out with the next Save.
    _currentUserData->totalLearningSeconds += static_cast<float>(_unsavedCourseSeconds);
    _unsavedCourseSeconds = 0;
  }
  _lastSaveTime = RealTime();
  std::string error;
  if (WriteCurrentDataJson_zandor_20260608(&error)) return true;
  engine::Log::Error(std::string(kTag) + "保存失败: " + error);
  Bridge::AddOpListIntoCloud_zandor_20260608(ToUtf16("拼音课存档保存失败: " + error));
  return false;
}

void AppSave::DeleteSaveFile() {
  _currentUserData = UserData{};
  Bridge::ClearPinYinUserDataJson_zandor_20260608();
  // Restarts the count, or the Save below would add time from before the reset to the new data.
  _lastSaveTime = _countedUntil = RealTime();
  _unsavedCourseSeconds = 0;
  Save();
  engine::Log::Info(std::string(kTag) + "主工程拼音课存档已重置");
  Bridge::AddOpListIntoCloud_zandor_20260608(u"拼音课存档已手动重置");
}

}  // namespace zuvo::pinyin
