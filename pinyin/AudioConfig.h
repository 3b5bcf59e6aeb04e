#pragma once
// The course's sound table (Audio/MainAudioConfig): clips by sound type and numbered groups of
// clips. Clips are course paths, loaded through Resource when asked for. Stored form:
//   {"Sounds": [{"Type": "ListenChooseView_Click", "Clip": "Audio/..."}],
//    "SoundGroups": [{"GroupName": "引导", "Clips": ["Audio/...", ...]}]}
#include <memory>
#include <string>
#include <vector>

#include "pinyin/CourseDataAsset.h"
#include "pinyin/SoundType.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class AudioConfig : public CourseDataAsset {
 public:
  struct SoundEntry {
    SoundType Type = SoundType::None;
    std::u16string Clip;
  };
  struct AudioGroup {
    std::u16string GroupName;
    std::vector<std::u16string> Clips;
  };

  std::vector<SoundEntry> Sounds;
  std::vector<AudioGroup> SoundGroups;

  // The clip of the first entry of that type (which may itself be empty), or null.
  std::shared_ptr<engine::AudioClip> GetClip(SoundType type) const;
  // The clip at that place, or null with "[AudioConfig] Group index out of range: ..." or
  // "[AudioConfig] Clip index out of range in Group ...".
  std::shared_ptr<engine::AudioClip> GetClip(int groupIndex, int clipIndex) const;
  // The path at that place without loading; empty when out of range (no warning).
  std::u16string ClipPath(int groupIndex, int clipIndex) const;

  void Read(CourseJsonReader& reader) override;
};

}  // namespace zuvo::pinyin
