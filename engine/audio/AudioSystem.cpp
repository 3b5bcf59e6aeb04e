#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudio.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SdlMicrophone.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The engine owns its audio system through the frame hook (the hook's closure holds the only
// strong reference), so the system dies with the engine's hooks, after the scene contents and
// their sources. This map only finds it again.
std::map<Engine*, std::weak_ptr<AudioSystem>>& Systems() {
  static std::map<Engine*, std::weak_ptr<AudioSystem>> systems;
  return systems;
}
}  // namespace

void AudioSystem::RegisterComponents() {
  ComponentType::Register<AudioSource>("AudioSource");
}

AudioSystem& AudioSystem::For(Engine& engine) {
  auto& systems = Systems();
  if (auto it = systems.find(&engine); it != systems.end())
    if (auto system = it->second.lock()) return *system;
  std::erase_if(systems, [](auto& entry) { return entry.second.expired(); });
  RegisterComponents();
  auto system = std::make_shared<AudioSystem>(engine);
  system->hookId_ = engine.AddHook(Phase::Input, [system] { system->Tick(); });
  systems[&engine] = system;
  system->SetBackend(AudioBackend::Virtual);
  return *system;
}

AudioSystem& AudioSystem::Install(Engine& engine, AudioBackend backend) {
  AudioSystem& system = For(engine);
  system.SetBackend(backend);
  return system;
}

AudioSystem& AudioSystem::Current() {
  return For(Engine::Current());
}

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  startUnscaled_ = lastUnscaled_ = engine.Time().UnscaledTimeSeconds();
}

AudioSystem::~AudioSystem() {
  // Sources still registered (the engine is going down) must not reach back into this system.
  for (AudioSource* s : sources_) s->system_.reset();
  sources_.clear();
  microphone_.reset();
  if (output_) output_->Close();
}

void AudioSystem::SetBackend(AudioBackend backend) {
  if (microphone_ && backend == backend_) return;  // already so: keep devices, feeds, recordings
  backend_ = backend;
  microphone_.reset();
  virtualMic_ = nullptr;
  if (backend == AudioBackend::Virtual) {
    if (output_) output_->Close();
    output_.reset();
    outputDescription_ = "virtual";
    auto mic = std::make_unique<VirtualMicrophone>();
    virtualMic_ = mic.get();
    microphone_ = std::make_unique<engine::Microphone>(std::move(mic));
    return;
  }
  if (!output_) output_ = std::make_unique<SdlAudioOutput>();
  std::string note;
  if (output_->Open(note)) {
    outputDescription_ = SdlAudio::DriverName();
    Log::Info("[AudioSystem] sound output on " + outputDescription_ + " at 44100 Hz stereo");
  } else {
    outputDescription_ = "dummy (" + note + ")";
    Log::Warning("[AudioSystem] no audio device (" + note + "); running silent");
  }
  microphone_ = std::make_unique<engine::Microphone>(std::make_unique<SdlMicrophone>());
}

bool AudioSystem::HasDevice() const {
  return output_ && output_->HasDevice();
}

int64_t AudioSystem::SecondsToFrames(double seconds) const {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(seconds * kSampleRate));
}

void AudioSystem::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSystem::ResetOutput(std::string& error) {
  ++resetCount_;
  if (!output_) return true;
  return output_->Reopen(error);
}

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(source);
  source->system_ = weak_from_this();
}

void AudioSystem::Unregister(AudioSource* source) {
  std::erase(sources_, source);
  source->system_.reset();
}

void AudioSystem::Mix(float* out, int frames) {
  if (scratch_.size() < size_t(kBlock) * 2) scratch_.resize(size_t(kBlock) * 2);
  std::fill(out, out + 2 * size_t(frames), 0.0f);
  for (int done = 0; done < frames;) {
    int n = std::min(kBlock, frames - done);
    float* block = out + 2 * size_t(done);
    // Mixing calls no user code, so the source list cannot change meanwhile.
    for (AudioSource* s : sources_) s->MixInto(block, n, dspFrames_, kSampleRate, scratch_.data());
    dspFrames_ += n;
    done += n;
  }
  if (volume_ != 1.0f)
    for (size_t i = 0; i < 2 * size_t(frames); ++i) out[i] *= volume_;
}

void AudioSystem::Tick() {
  const double now = engine_.Time().UnscaledTimeSeconds();
  const double dt = std::max(0.0, now - lastUnscaled_);
  lastUnscaled_ = now;
  if (microphone_) {
    microphone_->Advance(dt);
    microphone_->Pump();
  }
  // The clock follows the total of unscaled time, so rounding never drifts from frame to frame.
  const int64_t target =
      static_cast<int64_t>(std::floor((now - startUnscaled_) * kSampleRate + 1e-6));
  int64_t due = target - dspFrames_;
  lastMix_.clear();
  if (due <= 0) return;
  // After a long stall only the last second is worth mixing for anyone to hear; the sources
  // still move on by the whole time.
  const int64_t kKeep = kSampleRate;
  while (due > 0) {
    int n = static_cast<int>(std::min<int64_t>(due, kBlock * 8));
    block_.resize(size_t(n) * 2);
    Mix(block_.data(), n);
    if (output_) output_->Write(block_.data(), n);
    due -= n;
    if (due < kKeep) lastMix_.insert(lastMix_.end(), block_.begin(), block_.end());
  }
  if (lastMix_.size() > size_t(kKeep) * 2)
    lastMix_.erase(lastMix_.begin(), lastMix_.end() - kKeep * 2);
}

}  // namespace engine
