#pragma once
// The engine's audio: every enabled AudioSource, the audio clock, the output, the microphone, and
// the small platform services around sound (permissions, audio focus). One per engine; the
// executable installs it at start (Install), and code that plays sound on an engine without one
// gets the Virtual backend (For).
//
// Backends, chosen at start:
//   Auto     output through SDL2_mixer on the platform's device; when none opens, SDL's dummy
//            driver takes the sound and discards it (one log line, no crash). Microphones are
//            SDL2 capture devices (none on the dummy driver).
//   Virtual  no device at all (tests, --headless); microphones are a VirtualMicrophone that
//            tests feed.
// Timing is the same in both: once a frame, in the Input phase right after the clock advances,
// the mixer renders exactly the frame's unscaled time (time scale does not slow sound) at
// 44,100 Hz stereo and every source moves on by it. So IsPlaying, Time and a clip's end are
// functions of the engine clock alone: a clip ends on the first frame whose unscaled time reaches
// its length. A real device plays the mixed frames through a short queue (about 50 ms).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFocus.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"

namespace engine {

class Engine;
class AudioSource;
class SdlAudioOutput;
class VirtualMicrophone;

enum class AudioBackend { Auto, Virtual };

class AudioSystem : public std::enable_shared_from_this<AudioSystem> {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // Installs (or switches) the backend of `engine`'s audio system and returns it. Sources keep
  // playing across a switch; installing the backend already in use changes nothing.
  static AudioSystem& Install(Engine& engine, AudioBackend backend);
  // `engine`'s audio system; a Virtual one is installed on first use.
  static AudioSystem& For(Engine& engine);
  static AudioSystem& Current();
  // Registers the audio component types under their scene-file names ("AudioSource").
  static void RegisterComponents();

  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioBackend Backend() const { return backend_; }
  // True when a real device plays the sound (Auto with a device).
  bool HasDevice() const;
  // What the sound goes to: "virtual", "dummy (reason)", or the SDL driver's name.
  const std::string& OutputDescription() const { return outputDescription_; }

  // ---- the audio clock ----
  // Seconds of sound mixed since the system started (the time of the next frame to be mixed).
  double DspTime() const { return double(dspFrames_) / kSampleRate; }
  int64_t DspFrames() const { return dspFrames_; }
  int64_t SecondsToFrames(double seconds) const;

  // Master volume over every source, 0..1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // ---- mixing ----
  // The frames mixed in the last frame (interleaved stereo, at most one second, before the
  // output's clipping): what tests listen to.
  const std::vector<float>& LastMix() const { return lastMix_; }
  // Mixes `frames` frames of every enabled source into `out` (2 x frames floats, overwritten)
  // and advances them and the audio clock. The frame hook calls it; benchmarks call it directly.
  void Mix(float* out, int frames);

  // Closes and reopens the output with the same format (a stuck device). True on the Virtual
  // backend; false with the reason in `error` when the device did not come back.
  bool ResetOutput(std::string& error);
  int ResetCount() const { return resetCount_; }

  // ---- services ----
  engine::Microphone& Microphone() { return *microphone_; }
  // The fed microphone of the Virtual backend, null under Auto.
  VirtualMicrophone* VirtualMic() { return virtualMic_; }
  engine::Permissions& Permissions() { return permissions_; }
  AudioFocus& Focus() { return focus_; }

  size_t SourceCount() const { return sources_.size(); }

 private:
  friend class AudioSource;
  void SetBackend(AudioBackend backend);
  void Tick();
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);

  static constexpr int kBlock = 1024;

  Engine& engine_;
  AudioBackend backend_ = AudioBackend::Virtual;
  std::unique_ptr<SdlAudioOutput> output_;
  std::string outputDescription_ = "virtual";
  std::unique_ptr<engine::Microphone> microphone_;
  VirtualMicrophone* virtualMic_ = nullptr;  // owned by microphone_ when set
  engine::Permissions permissions_;
  AudioFocus focus_;
  std::vector<AudioSource*> sources_;
  std::vector<float> lastMix_;
  std::vector<float> block_;
  std::vector<float> scratch_;
  double startUnscaled_ = 0;  // engine time at which the clock started
  double lastUnscaled_ = 0;
  int64_t dspFrames_ = 0;
  float volume_ = 1.0f;
  int resetCount_ = 0;
  int hookId_ = 0;
};

}  // namespace engine
