/*
 * Lifts the object by the recorder's current level while it records and otherwise puts it back at
 * the height noted in Start.
 */
#include "services/RealtimeMicrophoneInput.h"

#include "engine/core/GameObject.h"

namespace zuvo {

void RealtimeMicrophoneInput::Describe(engine::FieldList<RealtimeMicrophoneInput>& f) {
  f.Field("voiceRecorder", &RealtimeMicrophoneInput::voiceRecorder);
}

void RealtimeMicrophoneInput::Start() {
  sensitivity = 3;
  originalY = gameObject()->Position().y;
}

void RealtimeMicrophoneInput::Update() {
  EnhancedVoiceRecorder* recorder = voiceRecorder.Get();
  engine::Vec3 p = gameObject()->Position();
  if (recorder && recorder->isRecording) {
    // Until the first recording this component leaves the position alone; afterwards it rewrites y
    // on every update.
    _isInitial = false;
    volume = recorder->GetMaxVolume();
    // The offset is added to originalY, not p.y, so it does not build up: level 0.5 at sensitivity
    // 3 is 1.5 above the start height.
    gameObject()->SetPosition({p.x, originalY + volume * sensitivity, p.z});
  } else if (!_isInitial) {
    gameObject()->SetPosition({p.x, originalY, p.z});
  }
}

}  // namespace zuvo
