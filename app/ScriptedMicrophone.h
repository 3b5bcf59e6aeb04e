#pragma once
// The microphone of a headless run (`zuvo --mic LIST`): LIST is "none" (a machine without a
// microphone) or one entry per recording, comma-separated, each a WAV path or "silence". Each
// time a recording opens the device it hears the next entry, and nothing of an earlier one;
// recordings past the end of the list hear silence. `--mic-permission denied` makes the
// platform refuse the microphone permission when asked (granted is the desktop's default).
// Works on the virtual audio backend only (headless runs); a window's real device is left alone.
#include <string>
#include <vector>

namespace engine {
class AudioSystem;
}

namespace zuvo {

class ScriptedMicrophone {
 public:
  struct Plan {
    bool noDevice = false;
    std::vector<std::string> recordings;  // WAV paths; "" is silence
  };

  // False with the reason for an empty entry or a file that does not exist.
  static bool Parse(const std::string& list, Plan& plan, std::string& error);
  // Puts the plan on the audio system's virtual microphone, and the permission's answer.
  static void Install(engine::AudioSystem& audio, const Plan& plan, const std::string& permission);
};

}  // namespace zuvo
