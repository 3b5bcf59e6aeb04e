/*
 * Builds and searches a tree of groups that is stored as one flat list. Create puts the master in
 * first, and later groups are appended after the parent they name, so parents stay ahead of
 * children. FromJson depends on that order: it resolves each "parent" among the groups added so
 * far. A load that fails returns null with the reason in `error`, and the half-built mixer goes
 * away with its last pointer.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::u16string masterName) {
  auto mixer = std::make_shared<AudioMixer>();
  // Built directly, not through AddGroup, which falls back to Master() and so needs a list that
  // already has an entry.
  mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(
      std::move(masterName), nullptr, std::weak_ptr<const AudioMixer>(mixer)));
  return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::u16string name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
  for (auto& g : groups_) {
    if (g->Name() == name) {
      Log::Error("[AudioMixer] group name " + ToUtf8(name) + " is already in use");
      return nullptr;
    }
  }
  if (!parent) parent = Master();
  auto group =
      std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent), weak_from_this());
  groups_.push_back(group);
  return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::u16string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  if (subPath.empty()) return out;
  for (auto& g : groups_) {
    if (g->Name() == subPath) {
      out.push_back(g);
      continue;
    }
    // The character before the match must be a slash, so that only whole names match. "B/C" is
    // found in "Master/A/B/C" because index 12 - 3 - 1 = 8 is '/'; "b/C" is not found in
    // "Master/A/Bb/C", where index 9 is 'B'.
    std::u16string path = g->PathName();
    if (path == subPath || (path.size() > subPath.size() && path.ends_with(subPath) &&
                            path[path.size() - subPath.size() - 1] == u'/'))
      out.push_back(g);
  }
  return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::u16string_view subPath) const {
  auto all = FindMatchingGroups(subPath);
  return all.empty() ? nullptr : all.front();
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array()) {
    error = "a mixer needs a \"groups\" array";
    return nullptr;
  }
  const auto& list = json["groups"];
  // Names are checked against every earlier group: keep the count small.
  constexpr size_t kMaxGroups = 256;
  if (list.size() > kMaxGroups) {
    error = "\"groups\" has " + std::to_string(list.size()) + " entries, more than " +
            std::to_string(kMaxGroups);
    return nullptr;
  }
  const std::u16string masterName = u"Master";
  auto mixer = Create(masterName);
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& g = list[i];
    std::string where = "groups[" + std::to_string(i) + "]";
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string() ||
        g["name"].get<std::string>().empty()) {
      error = where + " needs a \"name\"";
      return nullptr;
    }
    std::u16string name = ToUtf16(g["name"].get<std::string>());
    std::shared_ptr<AudioMixerGroup> group;
    // An entry for the master configures the group Create has made. With a "parent" it takes the
    // other branch and is refused as a duplicate.
    if (name == masterName && !g.contains("parent")) {
      group = mixer->Master();
    } else {
      std::shared_ptr<AudioMixerGroup> parent = mixer->Master();
      if (g.contains("parent")) {
        if (!g["parent"].is_string()) {
          error = where + ".parent is not a text";
          return nullptr;
        }
        std::u16string parentName = ToUtf16(g["parent"].get<std::string>());
        // Drops the master default, so an unknown name is reported and the group does not silently
        // hang under the master.
        parent = nullptr;
        for (auto& p : mixer->groups_)
          if (p->Name() == parentName) parent = p;
        if (!parent) {
          error = where + ".parent " + g["parent"].get<std::string>() +
                  " is not a group listed before it";
          return nullptr;
        }
      }
      // Checked ahead of AddGroup, which would only log and return null: here the error can name
      // the entry, and `group` is never null when the volume is set.
      for (auto& existing : mixer->groups_) {
        if (existing->Name() == name) {
          error = where + ": group name " + g["name"].get<std::string>() + " appears twice";
          return nullptr;
        }
      }
      group = mixer->AddGroup(name, parent);
    }
    if (g.contains("volume")) {
      float db = 0;
      // Only a coarse check. SetVolumeDb narrows the value further: 30 loads as 20 dB with a
      // warning, while 2000 fails the whole mixer.
      if (!ReadFloat(g["volume"], db) || db < -1000.f || db > 1000.f) {
        error = where + ".volume is not a number (dB)";
        return nullptr;
      }
      group->SetVolumeDb(db);
    }
  }
  return mixer;
}

std::shared_ptr<AudioMixer> AssetTraits<AudioMixer>::Load(const std::filesystem::path& file,
                                                          std::string& error) {
  nlohmann::json json;
  if (!ReadJsonFile(file, json, error)) return nullptr;
  return AudioMixer::FromJson(json, error);
}

}  // namespace engine
