#pragma once
// A row of bar images whose heights show a waveform: each value (clamped to 0..1) sets its bar
// to minHeight .. maxHeight of the container's height, the bar's width kept; bars beyond the
// values rest at minHeight. Without bars set on the template it takes every active image among
// its children when it wakes. Main thread only.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace zuvo::pinyin {

class WaveformVisualizer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> waveformBars;
  float maxHeight = 1.0f;
  float minHeight = 0.1f;

  static void Describe(engine::FieldList<WaveformVisualizer>& f);

  // `animated` is not used: the bars change at once.
  void SetWaveformData(std::span<const float> values, bool animated);
  void ResetWaveform();

 protected:
  void Awake() override;

 private:
  void SetBar(engine::Image* bar, float fraction);

  engine::Ref<engine::RectTransform> containerRect;
};

}  // namespace zuvo::pinyin
