/*
 * Converts values into bar heights as fractions of the container's height, with SetBar doing the
 * sizing for both filling and resetting. Awake looks up the container and the bars, and until then
 * SetBar changes nothing.
 */
#include "pinyin/cards/WaveformVisualizer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::pinyin {

void WaveformVisualizer::Describe(engine::FieldList<WaveformVisualizer>& f) {
  f.Field("waveformBars", &WaveformVisualizer::waveformBars)
      .Field("maxHeight", &WaveformVisualizer::maxHeight)
      .Field("minHeight", &WaveformVisualizer::minHeight);
}

void WaveformVisualizer::Awake() {
  containerRect = GetComponent<engine::RectTransform>();
  if (waveformBars.empty()) {
    // The object's own image is left out: as a bar it would resize the very rectangle that the
    // other bars are measured by.
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>())
      if (image->gameObject() != gameObject()) waveformBars.emplace_back(image);
    engine::Log::Info("[WaveformVisualizer] 自动找到 " + std::to_string(waveformBars.size()) +
                      " 个波形条");
  }
  // Has to follow the container lookup and the bar search, since it needs both.
  ResetWaveform();
}

void WaveformVisualizer::SetBar(engine::Image* bar, float fraction) {
  auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  engine::RectTransform* container = containerRect.Get();
  if (!rect || !container) return;
  // In a container 200 high, a fraction of 0.55 gives a bar of 110.
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                  container->Size().y * std::clamp(fraction, 0.0f, 1.0f));
}

void WaveformVisualizer::SetWaveformData(std::span<const float> values, bool /*animated*/) {
  if (waveformBars.empty()) {
    engine::Log::Warning("[WaveformVisualizer] 没有可用的波形条");
    return;
  }
  for (size_t i = 0; i < waveformBars.size(); ++i) {
    // With the default limits a value of 0.5 gives 0.1 + 0.9 * 0.5 = 0.55. Values beyond the last
    // bar are dropped.
    const float fraction =
        i < values.size() ? minHeight + (maxHeight - minHeight) * std::clamp(values[i], 0.0f, 1.0f)
                          : minHeight;
    SetBar(waveformBars[i].Get(), fraction);
  }
  engine::Log::Info("[WaveformVisualizer] 波形数据已直接应用，共" + std::to_string(values.size()) +
                    "个波形条");
}

void WaveformVisualizer::ResetWaveform() {
  for (const auto& bar : waveformBars) SetBar(bar.Get(), minHeight);
}

}  // namespace zuvo::pinyin
