#pragma once
// A host for the course's tests: it keeps the save text, the engine preferences and the logs in
// memory, writes one line per call into `calls` ("LoadScene 00HomePage", "PlayOnSfxSource 2/4
// 0.5"), and fails or throws on request. System sounds are silent clips named "group/index";
// word audio exists for the characters in `wordsWithAudio`. Delayed calls wait in `delayed`
// until the test runs them.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Utf.h"
#include "pinyin/ZuvoPinYinHost.h"

namespace zuvo::pinyin::testing {

class RecordingPinYinHost : public ZuvoPinYinHost {
 public:
  // --- What the course did ---
  std::vector<std::string> calls;
  std::vector<std::u16string> savedTexts;  // every text written to the save key, in order
  int flushes = 0;
  std::vector<std::u16string> opList, cloudOpList;
  std::vector<std::pair<std::function<void()>, float>> delayed;
  std::map<std::u16string, std::function<void()>> backActions;

  // --- What the host holds ---
  std::u16string userDataJson;
  std::map<std::u16string, std::u16string> keptCopies;  // key -> damaged text
  std::map<std::u16string, std::u16string> enginePrefs;
  std::map<std::u16string, std::shared_ptr<engine::Asset>> assets;  // by path
  std::u16string gender = u"女";
  std::u16string dataPath;
  std::vector<std::u16string> buildScenes;  // scene paths by build index
  std::set<std::u16string> wordsWithAudio;
  bool sceneLoadsAsync = true;             // false: LoadSceneAsync answers null
  std::set<std::u16string> unknownScenes;  // LoadScene answers false for these

  // --- Failures on request ---
  bool failFlush = false;
  std::string throwIn;  // name of a call that throws std::runtime_error("host broke")

  std::shared_ptr<engine::Asset> LoadResource(const AssetRequest& request) override {
    Note("LoadResource", engine::ToUtf8(request.path));
    auto it = assets.find(std::u16string(request.path));
    return it == assets.end() ? nullptr : it->second;
  }
  bool LoadScene(std::u16string_view name) override {
    Note("LoadScene", engine::ToUtf8(name));
    return !unknownScenes.count(std::u16string(name));
  }
  engine::AsyncOperationPtr LoadSceneAsync(std::u16string_view name) override {
    Note("LoadSceneAsync", engine::ToUtf8(name));
    return sceneLoadsAsync ? std::make_shared<engine::AsyncOperation>() : nullptr;
  }
  std::u16string ScenePathAtBuildIndex(int index) override {
    Note("ScenePathAtBuildIndex", std::to_string(index));
    return index >= 0 && index < static_cast<int>(buildScenes.size()) ? buildScenes[index] : u"";
  }
  std::u16string EnginePreference(std::u16string_view key, std::u16string_view fallback) override {
    Note("EnginePreference", engine::ToUtf8(key));
    auto it = enginePrefs.find(std::u16string(key));
    return it == enginePrefs.end() ? std::u16string(fallback) : it->second;
  }
  std::u16string PinYinUserDataJson() override {
    Note("PinYinUserDataJson", "");
    return userDataJson;
  }
  void SetPinYinUserDataJson(std::u16string_view text) override {
    Note("SetPinYinUserDataJson", std::to_string(text.size()));
    userDataJson = std::u16string(text);
    savedTexts.push_back(userDataJson);
  }
  bool FlushPreferences(SaveFlush after) override {
    Note("FlushPreferences", after == SaveFlush::Save ? "save" : "clear");
    if (failFlush) return false;
    ++flushes;
    return true;
  }
  std::u16string KeepDamagedPinYinUserDataJson(std::u16string_view text,
                                               std::u16string_view stamp) override {
    Note("KeepDamagedPinYinUserDataJson", engine::ToUtf8(stamp));
    std::u16string key = u"拼音课用户数据JSON.corrupt-" + std::u16string(stamp);
    keptCopies[key] = std::u16string(text);
    return key;
  }
  std::u16string PlayerGender() override {
    Note("PlayerGender", "");
    return gender;
  }
  std::u16string PersistentDataPath() override {
    Note("PersistentDataPath", "");
    return dataPath;
  }
  std::shared_ptr<engine::AudioClip> SystemSound(int group, int index) override {
    Note("SystemSound", std::to_string(group) + "/" + std::to_string(index));
    return engine::AudioClip::Create(
        engine::ToUtf16(std::to_string(group) + "/" + std::to_string(index)), 441, 1, 44100);
  }
  void PlayOnSfxSource(std::shared_ptr<engine::AudioClip> clip, float volume) override {
    Note("PlayOnSfxSource", engine::ToUtf8(clip->Name()) + " " + Number(volume));
  }
  float PlaySystemSound(int group, int index, float volume) override {
    Note("PlaySystemSound",
         std::to_string(group) + "/" + std::to_string(index) + " " + Number(volume));
    return 0.01f;
  }
  float PlaySingleWordAudio(std::u16string_view word) override {
    Note("PlaySingleWordAudio", engine::ToUtf8(word));
    return 1.0f;
  }
  std::shared_ptr<engine::AudioClip> SingleWordAudio(std::u16string_view word) override {
    Note("SingleWordAudio", engine::ToUtf8(word));
    if (!wordsWithAudio.count(std::u16string(word))) return nullptr;
    return engine::AudioClip::Create(std::u16string(word), 441, 1, 44100);
  }
  engine::GameObject* CreateShield(engine::GameObject* popup) override {
    Note("CreateShield", popup ? "popup" : "canvas");
    return nullptr;
  }
  void DelayCall(std::function<void()> action, float seconds) override {
    Note("DelayCall", Number(seconds));
    delayed.emplace_back(std::move(action), seconds);
  }
  bool SetBackAction(std::u16string_view id, std::function<void()> action) override {
    Note("SetBackAction", engine::ToUtf8(id) + (action ? "" : " (none)"));
    backActions[std::u16string(id)] = std::move(action);
    if (!backActions[std::u16string(id)]) backActions.erase(std::u16string(id));
    return true;
  }
  // The host's back key: runs the action set last, if any.
  bool PressBack() {
    if (backActions.empty()) return false;
    auto action = backActions.begin()->second;
    action();
    return true;
  }
  void AddOpList(std::u16string_view message) override {
    Note("AddOpList", engine::ToUtf8(message));
    opList.emplace_back(message);
  }
  void AddOpListIntoCloud(std::u16string_view message) override {
    Note("AddOpListIntoCloud", engine::ToUtf8(message));
    cloudOpList.emplace_back(message);
  }

  // Calls whose line begins with `name`.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls)
      if (c == name || c.rfind(name + " ", 0) == 0) ++n;
    return n;
  }
  bool Called(const std::string& line) const {
    for (const auto& c : calls)
      if (c == line) return true;
    return false;
  }

 private:
  void Note(const std::string& name, const std::string& detail) {
    calls.push_back(detail.empty() ? name : name + " " + detail);
    if (throwIn == name) throw std::runtime_error("host broke");
  }
  static std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
  }
};

}  // namespace zuvo::pinyin::testing
