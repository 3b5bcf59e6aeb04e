#pragma once
// Resets a stuck audio output, at most once per 0.2 s of real time (the debounce is shared by
// every instance and caller). It sits on the state object (added when that wakes, through the
// AttachServices seam); callers are the state object's recovery check and the recording screen
// after a playback. A failed reset is recorded ("MobileAudioOutputRestarter") and logged; the
// app carries on silent until the next reset works.
#include <string_view>

#include "engine/core/Component.h"

namespace zuvo {

class MobileAudioOutputRestarter : public engine::Component {
 public:
  static constexpr double MinInterval = 0.2;

  // Resets the output with its present format unless the last reset is under MinInterval ago.
  static void RestartNow(std::u16string_view reason);
  // Native monitoring exists only on iOS: logs that it is skipped.
  static void StartNativeAudioMonitoring();
  static void ReinitializeIOSAudioSession() {}
  // Frames the audio system mixes per block; the engine's output never stalls, so never 0.
  static int BufferSize();
  // The state object's seams: the restart, the buffer size, and this component on its object.
  static void InstallSeams();
  // Forgets the last reset (tests).
  static void ResetDebounce();

 protected:
  void Start() override { StartNativeAudioMonitoring(); }
};

}  // namespace zuvo
