/*
 * Holds one focus flag and tells listeners when it flips. Request, Abandon and NotifyChange go
 * through Set, which ignores a repeat of the current state, so two granted requests in a row
 * notify once. A listener that throws is logged and the others still run.
 */
#include "engine/audio/AudioFocus.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool AudioFocus::Request() {
  ++requests_;
  if (grant_) Set(true);
  return grant_;
}

void AudioFocus::Abandon() {
  ++abandons_;
  Set(false);
}

int AudioFocus::AddListener(Listener listener) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void AudioFocus::RemoveListener(int id) {
  for (auto& l : listeners_)
    if (l.id == id) l.fn = nullptr;  // cleared, not erased: a listener may remove itself
}

void AudioFocus::NotifyChange(bool hasFocus) {
  Set(hasFocus);
}

void AudioFocus::Set(bool hasFocus) {
  if (hasFocus_ == hasFocus) return;
  hasFocus_ = hasFocus;
  // By index and by copy: a listener may add or remove listeners.
  for (size_t i = 0; i < listeners_.size(); ++i) {
    auto fn = listeners_[i].fn;
    if (!fn) continue;
    try {
      fn(hasFocus);
    } catch (const std::exception& e) {
      Log::Exception(std::string("[AudioFocus] listener threw: ") + e.what(), "audio focus");
    } catch (...) {
      Log::Exception("[AudioFocus] listener threw: unknown exception", "audio focus");
    }
  }
  // Entries cleared by RemoveListener leave the list here, at the next real change, once the loop
  // has stopped indexing it.
  std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
}

}  // namespace engine
