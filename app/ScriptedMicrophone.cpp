/*
 * Turns a `--mic` list into a Plan and plays that plan through the virtual microphone. Parse only
 * checks and fills the Plan; Install hands it to the audio system, as an empty device list or as a
 * listener that runs at each device open. From then on the listener alone advances through the
 * recordings, one entry per open.
 */
#include "app/ScriptedMicrophone.h"

#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/VirtualMicrophone.h"
#include "engine/core/Log.h"

namespace zuvo {

bool ScriptedMicrophone::Parse(const std::string& list, Plan& plan, std::string& error) {
  plan = {};
  if (list == "none") {
    plan.noDevice = true;
    return true;
  }
  size_t start = 0;
  // `<=` gives a trailing comma one more round: for "silence," start becomes 8, equal to the size,
  // and the empty entry is refused. An empty list fails the same way.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    const std::string entry = list.substr(start, comma - start);
    if (entry.empty()) {
      error = "an empty entry in \"" + list + "\"";
      return false;
    }
    if (entry == "silence") {
      plan.recordings.emplace_back();
    } else {
      // With the error_code overload, a path that can't be examined counts as no such file instead
      // of throwing.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(entry, ec)) {
        error = "no such sound file: " + entry;
        return false;
      }
      plan.recordings.push_back(entry);
    }
    start = comma + 1;
  }
  return true;
}

void ScriptedMicrophone::Install(engine::AudioSystem& audio, const Plan& plan,
                                 const std::string& permission) {
  // Set before the backend check, so a denial holds without a virtual microphone too.
  if (permission == "denied")
    audio.Permissions().SetAnswer(engine::Permissions::kMicrophone,
                                  engine::PermissionState::Denied);
  engine::VirtualMicrophone* mic = audio.VirtualMic();
  if (!mic) {
    engine::Log::Warning("[ScriptedMicrophone] --mic needs the virtual audio backend (headless)");
    return;
  }
  if (plan.noDevice) {
    mic->SetDevices({});
    engine::Log::Info("[ScriptedMicrophone] no microphone device");
    return;
  }
  // Shared, so copies of the listener advance one common position.
  auto next = std::make_shared<size_t>(0);
  const std::vector<std::string> recordings = plan.recordings;
  mic->SetOpenListener([mic, next, recordings](const std::string& device) {
    mic->Clear(device);
    const size_t n = (*next)++;
    if (n >= recordings.size() || recordings[n].empty()) {
      engine::Log::Info("[ScriptedMicrophone] recording " + std::to_string(n + 1) + ": silence");
      return;
    }
    engine::Log::Info("[ScriptedMicrophone] recording " + std::to_string(n + 1) + ": " +
                      recordings[n]);
    mic->FeedFile(recordings[n], device);
  });
}

}  // namespace zuvo
