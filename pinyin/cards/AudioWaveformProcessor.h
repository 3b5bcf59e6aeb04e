#pragma once
// Works out a waveform row at the end of the current frame and hands it to a callback (so a
// screen can show first and draw its bars a moment later). One for the run: Instance() makes a
// kept scene object "AudioWaveformProcessor" on first use. The callback runs only while this
// object lives; whatever it touches is the caller's to check. Nothing in the course calls it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
}

namespace zuvo::pinyin {

class AudioWaveformProcessor : public engine::Component {
 public:
  // Null only without a running engine.
  static AudioWaveformProcessor* Instance();

  void StartExtraction(std::shared_ptr<engine::AudioClip> clip, int barCount,
                       std::function<void(std::vector<float>)> callback);
  void ExtractWaveformAsync(std::shared_ptr<engine::AudioClip> clip, int barCount,
                            std::function<void(std::vector<float>)> callback) {
    StartExtraction(std::move(clip), barCount, std::move(callback));
  }

 protected:
  void OnDestroy() override;

 private:
  engine::Task Extract(std::shared_ptr<engine::AudioClip> clip, int barCount,
                       std::function<void(std::vector<float>)> callback);

  static engine::Ref<AudioWaveformProcessor> _instance;
};

}  // namespace zuvo::pinyin
