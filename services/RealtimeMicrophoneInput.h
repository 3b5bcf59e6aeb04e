#pragma once
// A decoration that bobs with the live voice level while its recorder records, and returns to
// its height when the recording stops.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "services/EnhancedVoiceRecorder.h"

namespace zuvo {

class RealtimeMicrophoneInput : public engine::Component {
 public:
  engine::Ref<EnhancedVoiceRecorder> voiceRecorder;
  float sensitivity = 3;
  float originalY = 0;
  // The last level read, shared by every instance.
  static inline float volume = 0;

  static void Describe(engine::FieldList<RealtimeMicrophoneInput>& f);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _isInitial = true;
};

}  // namespace zuvo
