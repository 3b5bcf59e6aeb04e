/*
 * Keeps one entry per permission name with its state, the answer prepared for requests and a
 * request count; queries on an unknown name create no entry.
 */
#include "engine/audio/Permissions.h"

#include "engine/core/Log.h"

namespace engine {

PermissionState Permissions::State(std::string_view permission) const {
  auto it = entries_.find(permission);
  return it == entries_.end() ? PermissionState::NotAsked : it->second.state;
}

void Permissions::Request(std::string_view permission, std::function<void(PermissionState)> done) {
  if (permission.empty()) {
    Log::Error("[Permissions] request without a permission name");
    return;
  }
  auto it = entries_.try_emplace(std::string(permission)).first;
  Entry& e = it->second;
  ++e.requests;
  // The prepared answer overrides the present state: after SetState to Denied, a request with the
  // default answer turns it to Granted.
  if (e.answer != PermissionState::NotAsked) e.state = e.answer;
  PermissionState answer = e.state;
  if (done) done(answer);  // may call back into this service: nothing is held across it
}

int Permissions::RequestCount(std::string_view permission) const {
  auto it = entries_.find(permission);
  return it == entries_.end() ? 0 : it->second.requests;
}

// Neither counts as a request nor touches the prepared answer.
void Permissions::SetState(std::string_view permission, PermissionState state) {
  entries_[std::string(permission)].state = state;
}

void Permissions::SetAnswer(std::string_view permission, PermissionState answer) {
  entries_[std::string(permission)].answer = answer;
}

}  // namespace engine
