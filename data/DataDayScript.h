#pragma once
// A story script of the study road ("每轮剧情/" + script name): three scenes of spoken lines.
#include <memory>
#include <string>
#include <vector>

#include "data/ContentAsset.h"
#include "data/ContentReader.h"

namespace engine {
class AudioClip;
}

namespace zuvo {

class DataDayScript : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataDayScript)

  struct CurrentItem {
    std::u16string content;
    std::shared_ptr<engine::AudioClip> clip;

    void Describe(ContentReader& r) { r.Field("content", content).Field("clip", clip); }
  };
  struct CurrentPoint {
    std::vector<CurrentItem> allItemsInCurrentPoint;

    void Describe(ContentReader& r) { r.Field("allItemsInCurrentPoint", allItemsInCurrentPoint); }
  };

  std::vector<CurrentPoint> threePoints = std::vector<CurrentPoint>(3);

  void Describe(ContentReader& r) override { r.Field("threePoints", threePoints); }
};

}  // namespace zuvo
