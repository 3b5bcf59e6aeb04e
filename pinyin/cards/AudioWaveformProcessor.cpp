/*
 * Runs waveform extraction as a coroutine on one shared component. Instance() creates it on
 * demand, StartExtraction starts the coroutine, and the extractor's row goes to the callback.
 */
#include "pinyin/cards/AudioWaveformProcessor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pinyin/cards/AudioWaveformExtractor.h"

namespace zuvo::pinyin {

engine::Ref<AudioWaveformProcessor> AudioWaveformProcessor::_instance;

AudioWaveformProcessor* AudioWaveformProcessor::Instance() {
  if (AudioWaveformProcessor* p = _instance.Get()) return p;
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* object = engine::GameObject::Create(u"AudioWaveformProcessor");
  // Keeps the object across scene loads, so extractions in progress are not cut off by one.
  engine::DontDestroyOnLoad(object);
  _instance = object->AddComponent<AudioWaveformProcessor>();
  return _instance.Get();
}

void AudioWaveformProcessor::OnDestroy() {
  // Only the registered instance clears the reference; the end of another one leaves it in place.
  if (_instance.Get() == this) _instance.Reset();
}

void AudioWaveformProcessor::StartExtraction(std::shared_ptr<engine::AudioClip> clip, int barCount,
                                             std::function<void(std::vector<float>)> callback) {
  StartCoroutine(Extract(std::move(clip), barCount, std::move(callback)), "ExtractWaveform");
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Task AudioWaveformProcessor::Extract(std::shared_ptr<engine::AudioClip> clip, int barCount,
                                             std::function<void(std::vector<float>)> callback) {
  co_await engine::EndOfFrame();
  std::vector<float> bars = AudioWaveformExtractor::ExtractWaveform(clip.get(), barCount, 1024);
  if (callback) callback(std::move(bars));
}

}  // namespace zuvo::pinyin
