#pragma once
// The course's save manager: owns the save document (UserData) for the whole run, loads it on
// first use, moves an older course save file into the host store once, keeps the daily login
// count and streak, adds learning time at every save and writes the whole document through the
// host bridge (which flushes the host store) whenever a part of the course asks.
//
// What it does not do: it never shows anything to the child and never throws. A stored text that
// does not parse is kept under a backup key before a fresh document starts; an older save file is
// only read, never changed.
//
// Learning time counts only frames in which one of the course's scenes is active (the manager
// lives on through the main app's scenes), and never the time the app spent paused.
//
// Lifecycle: one manager per run, a component on a scene object kept across scene loads. It is
// made by the first Instance() or Data() call (or found in the loaded scenes); a second copy
// destroys its own object when it wakes. Wake-up loads the document and runs the daily check at
// once. Pause and quit save. Main thread only.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "pinyin/UserData.h"

namespace zuvo::pinyin {

class AppSave : public engine::Component {
 public:
  static constexpr std::u16string_view SAVE_FILE_NAME = u"user_data.json";
  // The stamp-animation field's former and current keys, quoted as they stand in the text.
  static constexpr std::u16string_view OLD_HOME_STAMP_ANIMATION_FIELD_20260609 =
      u"\"justCompletedLessonIndex_zandor_20260604\"";
  static constexpr std::u16string_view NEW_HOME_STAMP_ANIMATION_FIELD_20260609 =
      u"\"pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609\"";
  // Scenes in which time counts as learning time.
  static constexpr std::array<std::u16string_view, 2> kCourseScenes = {u"00HomePage", u"01Lesson"};

  // The manager: the registered one, else the first found in the loaded scenes, else a new
  // scene object "AppSave" with the component. Null only when no engine runs.
  static AppSave* Instance();
  // Instance()'s document, loaded first if needed; null only when no engine runs. Callers get
  // the document itself and change it in place.
  static UserData* Data();
  static void AutoInitialize() { (void)Instance(); }

  UserData* CurrentUserData();
  // Real time since the manager woke, seconds.
  float CurrentSessionDuration() const;

  // Loads the document: the host copy, else the older save file, else a new document.
  void Load();
  // Adds the learning time since the last save and writes the document. False (logged) when it
  // did not reach the disk; the document in memory keeps its changes either way.
  bool Save();
  // Replaces the document by a new one and writes it.
  void DeleteSaveFile();

  // Renames the stamp-animation field's former key to the current one, unless the current one
  // is already there.
  static std::u16string MigrateSerializedFieldNames_zandor_20260609(std::u16string_view text);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void CheckDailyLogin();
  bool TryLoadFromJson_zandor_20260608(std::u16string_view text, const std::string& source);
  bool TryLoadLegacyFile_zandor_20260608();
  // Writes the document through the bridge without touching the learning time.
  bool WriteCurrentDataJson_zandor_20260608(std::string* error = nullptr);
  void KeepDamagedCopy(std::u16string_view text);
  // Moves the learning-time count up to now.
  void AdvanceLearningTime();
  static bool IsCourseScene(std::u16string_view name);
  static double RealTime();

  static engine::Ref<AppSave> _instance;

  std::optional<UserData> _currentUserData;
  double _lastSaveTime = 0;
  double _sessionStartTime = 0;
  std::u16string _legacySavePath_zandor_20260608;
  bool _legacyPathComputed = false;
  // Learning time: real time looked at up to here, and the course time in it not yet saved.
  double _countedUntil = 0;
  double _unsavedCourseSeconds = 0;
  bool _paused = false;
  bool _skipNextInterval = false;  // the interval across a resume holds the time away
};

}  // namespace zuvo::pinyin
