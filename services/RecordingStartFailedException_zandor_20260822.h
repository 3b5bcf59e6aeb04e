#pragma once
// Raised by the voice recorder when the microphone does not start (no clip, or no capture in
// time): the caller shows its own tip.
#include <stdexcept>
#include <string>

#include "engine/core/Utf.h"

namespace zuvo {

class RecordingStartFailedException_zandor_20260822 : public std::runtime_error {
 public:
  explicit RecordingStartFailedException_zandor_20260822(const std::u16string& message)
      : std::runtime_error(engine::ToUtf8(message)), message_(message) {}
  const std::u16string& Message() const { return message_; }

 private:
  std::u16string message_;
};

}  // namespace zuvo
