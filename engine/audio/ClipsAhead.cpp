/*
 * Decodes files on a background thread into one process-wide map, from which a load of the same
 * path takes its clip. The mutex guards the map and is not held during a decode, so a lookup does
 * not wait for a slow file. The handle remembers what its own decode put in, so dropping it
 * withdraws the clips still there.
 */
#include "engine/audio/ClipsAhead.h"

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Offer {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

Offer& TheOffer() {
  static Offer offer;
  return offer;
}

// The form is purely lexical: "a/./b.ogg" and "a/b.ogg" share a key, but a relative and an
// absolute path to one file do not.
std::string KeyOf(const fs::path& file) {
  return file.lexically_normal().string();
}

// Waits for its decode, then takes back what nobody took.
struct Handle {
  std::future<void> decode;
  std::vector<std::pair<std::string, std::weak_ptr<AudioClip>>> offered;  // written by the decode
  ~Handle() {
    // Wait before locking: the decode takes the same mutex, so the other order could deadlock.
    if (decode.valid()) decode.wait();
    Offer& offer = TheOffer();
    std::lock_guard lock(offer.mutex);
    for (auto& [key, weak] : offered) {
      auto it = offer.clips.find(key);
      // A clip that was taken and freed locks to null and matches nothing, so a newer clip offered
      // under this key by another handle stays.
      if (it != offer.clips.end() && it->second == weak.lock()) offer.clips.erase(it);
    }
  }
};

}  // namespace

std::shared_ptr<void> ClipsAhead::DecodeInBackground(std::vector<fs::path> files) {
  if (files.empty()) return nullptr;
  std::string error;
  if (!SdlAudio::EnsureDecoder(error)) {
    Log::Warning("[ClipsAhead] no decoder (" + error + "): the clips are decoded where played");
    return nullptr;
  }
  auto handle = std::make_shared<Handle>();
  // The handle outlives the decode (its destructor waits), so the thread may write into it.
  handle->decode = std::async(std::launch::async, [h = handle.get(), files = std::move(files)] {
    for (const fs::path& file : files) {
      std::string why;
      auto clip = AudioDecoder::DecodeFile(file, why);
      if (!clip) continue;  // the load that asks for it reports why
      Offer& offer = TheOffer();
      std::lock_guard lock(offer.mutex);
      // On a duplicate key the first clip stays and this one goes unrecorded, so this handle
      // cannot withdraw another's.
      if (offer.clips.emplace(KeyOf(file), clip).second) h->offered.emplace_back(KeyOf(file), clip);
    }
  });
  return handle;
}

std::shared_ptr<AudioClip> ClipsAhead::Take(const fs::path& file) {
  Offer& offer = TheOffer();
  std::lock_guard lock(offer.mutex);
  if (offer.clips.empty()) return nullptr;
  auto it = offer.clips.find(KeyOf(file));
  if (it == offer.clips.end()) return nullptr;
  auto clip = std::move(it->second);
  offer.clips.erase(it);
  return clip;
}

size_t ClipsAhead::OnOffer() {
  Offer& offer = TheOffer();
  std::lock_guard lock(offer.mutex);
  return offer.clips.size();
}

}  // namespace engine
