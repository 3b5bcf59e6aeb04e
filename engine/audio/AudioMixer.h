#pragma once
// An audio mixer: a tree of named groups under one master group, each with a volume in dB. It is
// a content asset (AssetTraits<AudioMixer>: "NAME.mixer.json" or "NAME.json"):
//     {"groups": [{"name": "Master", "volume": 0},
//                 {"name": "配音", "parent": "Master", "volume": -3}, ...]}
// The master group is "Master" (made when the file does not list it); a group without "parent"
// hangs under it. "volume" is in dB (0 by default). Mixers can also be made in code (tests). The
// mixer only holds the volumes; the audio system applies them while mixing. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Assets.h"

namespace engine {

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
 public:
  // A mixer with only its master group.
  static std::shared_ptr<AudioMixer> Create(std::u16string masterName = u"Master");
  // Reads the JSON form above; null with the reason in `error` (a duplicate name, a parent that
  // does not exist or comes later, a volume that is not a number).
  static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& json, std::string& error);

  const std::shared_ptr<AudioMixerGroup>& Master() const { return groups_.front(); }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
  // Adds a group under `parent` (the master group when null). Null (logged) for a name in use.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::u16string name,
                                            std::shared_ptr<AudioMixerGroup> parent = nullptr);

  // Every group whose name is `subPath`, or whose path ("Master/配音") is it or ends with
  // "/" + it, in the mixer's order.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
      std::u16string_view subPath) const;
  // The first of FindMatchingGroups, or null.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::u16string_view subPath) const;

 private:
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;  // master first, parents before children
};

template <>
struct AssetTraits<AudioMixer> {
  static std::vector<std::string> Extensions() { return {".mixer.json", ".json"}; }
  static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
