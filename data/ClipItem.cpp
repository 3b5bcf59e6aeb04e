/*
 * Resolves an index in a sound group by loading its path through the current engine's assets or by
 * taking the record's own clip.
 */
#include "data/ClipItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace zuvo {

std::shared_ptr<engine::AudioClip> ClipItem::GetClip(int index) const {
  if (index < 0) return nullptr;
  const auto i = static_cast<size_t>(index);
  if (i < clipPaths.size() && !clipPaths[i].empty()) {
    // A non-empty path settles the result: with no engine the answer is null, not clip[i].
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().Assets().Load<engine::AudioClip>(
        std::u16string_view(clipPaths[i]));
  }
  if (i < clip.size()) return clip[i];
  return nullptr;
}

int ClipItem::Count() const {
  if (!clipPaths.empty()) return static_cast<int>(clipPaths.size());
  return static_cast<int>(clip.size());
}

}  // namespace zuvo
