#pragma once
// One sound group of the system sound table: clips given in the record, or content paths of
// clips loaded when asked for. The paths win whenever there are any: Count is the number of
// paths when there are paths, else the number of clips.
#include <memory>
#include <string>
#include <vector>

#include "data/ContentReader.h"

namespace engine {
class AudioClip;
}

namespace zuvo {

struct ClipItem {
  std::u16string name;
  std::vector<std::shared_ptr<engine::AudioClip>> clip;
  std::vector<std::u16string> clipPaths;

  // The clip at `index`: the clip at the path there when that path is not empty (loaded; null
  // when nothing is there), else the record's clip there, else null (also for a negative index).
  std::shared_ptr<engine::AudioClip> GetClip(int index) const;
  int Count() const;

  void Describe(ContentReader& r) {
    r.Field("name", name).Field("clip", clip).Field("clipPaths", clipPaths);
  }
};

}  // namespace zuvo
