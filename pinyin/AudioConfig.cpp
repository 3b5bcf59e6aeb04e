/*
 * Reads the course's sound table and resolves a sound type or a group and clip number to a clip.
 * Read() replaces both lists; the GetClip() lookups then load the stored path through Resource at
 * each request, while ClipPath() hands out the bare path. Positions in the lists are the numbers
 * callers use, so reordering groups or clips in the data changes which sound plays.
 */
#include "pinyin/AudioConfig.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "pinyin/CourseJsonReader.h"
#include "pinyin/Resource.h"

namespace zuvo::pinyin {

std::shared_ptr<engine::AudioClip> AudioConfig::GetClip(SoundType type) const {
  for (const auto& entry : Sounds) {
    // The search ends at the first match, so a later entry of the same type is never reached.
    if (entry.Type == type) return Resource::LoadSO<engine::AudioClip>(entry.Clip);
  }
  return nullptr;
}

std::shared_ptr<engine::AudioClip> AudioConfig::GetClip(int groupIndex, int clipIndex) const {
  // With 3 groups, 0 to 2 pass, while -1 and 3 warn. The size is cast to int to keep the
  // comparison signed.
  if (groupIndex < 0 || groupIndex >= static_cast<int>(SoundGroups.size())) {
    engine::Log::Warning("[AudioConfig] Group index out of range: " + std::to_string(groupIndex));
    return nullptr;
  }
  const AudioGroup& group = SoundGroups[groupIndex];
  if (clipIndex < 0 || clipIndex >= static_cast<int>(group.Clips.size())) {
    engine::Log::Warning("[AudioConfig] Clip index out of range in Group " +
                         std::to_string(groupIndex) + " (" + engine::ToUtf8(group.GroupName) +
                         "): " + std::to_string(clipIndex));
    return nullptr;
  }
  return Resource::LoadSO<engine::AudioClip>(group.Clips[clipIndex]);
}

std::u16string AudioConfig::ClipPath(int groupIndex, int clipIndex) const {
  if (groupIndex < 0 || groupIndex >= static_cast<int>(SoundGroups.size())) return {};
  const auto& clips = SoundGroups[groupIndex].Clips;
  return clipIndex >= 0 && clipIndex < static_cast<int>(clips.size()) ? clips[clipIndex]
                                                                      : std::u16string();
}

void AudioConfig::Read(CourseJsonReader& r) {
  Sounds.clear();
  SoundGroups.clear();
  r.Objects("Sounds", [this](CourseJsonReader& item, int) {
    SoundEntry& entry = Sounds.emplace_back();
    item.Enum("Type", entry.Type, &ParseSoundType, "sound type");
    item.Text("Clip", entry.Clip);
    item.WarnUnknownKeys();
  });
  r.Objects("SoundGroups", [this](CourseJsonReader& item, int) {
    // The group is appended before its fields are read, so one without a name or clips still takes
    // up its number and the groups after it keep theirs.
    AudioGroup& group = SoundGroups.emplace_back();
    item.Text("GroupName", group.GroupName);
    item.TextList("Clips", group.Clips);
    item.WarnUnknownKeys();
  });
  r.WarnUnknownKeys();
}

}  // namespace zuvo::pinyin
