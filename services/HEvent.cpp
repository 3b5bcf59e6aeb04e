/*
 * Keeps listeners by event name and calls them through a type-erased argument pointer. The first
 * listener of a name fixes the argument kind until the last one leaves; adding and triggering both
 * compare it, which keeps the casts inside the stored calls valid. The bus owns the listeners,
 * while tokens hold them weakly and reach the bus through a Ref. The removed flag carries a
 * removal into a trigger that is already running over its own copy of the list.
 */
#include "services/HEvent.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "util/IDebug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf.h"
#include "core/DashboardMono.h"

namespace zuvo {

engine::Ref<HEvent>& HEvent::Live() {
  static engine::Ref<HEvent> live;
  return live;
}

HEvent& HEvent::Me() {
  engine::Ref<HEvent>& live = Live();
  // A known bus already marked for destruction does not count, so the search starts again.
  if (HEvent* known = live.Get(); known && !known->IsDestroyPending()) return *known;
  for (engine::Scene* scene : engine::Engine::Current().World().LoadedScenes()) {
    for (engine::GameObject* root : scene->RootObjects()) {
      if (HEvent* found = root->GetComponentInChildren<HEvent>()) {
        live.Reset(found);
        return *found;
      }
    }
  }
  HEvent* added = HZuvo::Me().Dashboard().gameObject()->AddComponent<HEvent>();
  // Needed even though Awake registers too: Awake leaves a reference alone that still points to an
  // older bus awaiting destruction.
  live.Reset(added);
  return *added;
}

void HEvent::Awake() {
  if (!Live()) Live().Reset(this);
}

void HEvent::OnDestroy() {
  // Only the registered bus clears the reference; the end of a spare one leaves it in place.
  if (Live().Get() == this) Live().Reset();
}

size_t HEvent::ListenerCount(std::u16string_view name) const {
  auto it = _eventDict.find(name);
  return it == _eventDict.end() ? 0 : it->second.listeners.size();
}

bool HEvent::AddListener(std::u16string_view name, std::shared_ptr<Listener> listener,
                         std::type_index kind) {
  auto it = _eventDict.find(name);
  if (it == _eventDict.end()) {
    Entry entry;
    entry.kind = kind;
    entry.listeners.push_back(std::move(listener));
    _eventDict.emplace(std::u16string(name), std::move(entry));
    return true;
  }
  // A name first used without an argument refuses a text listener until its entry is gone.
  if (it->second.kind != kind) {
    IDebug::Debug::LogError(u"[HEvent] refused a listener of another kind for " +
                            std::u16string(name));
    return false;
  }
  it->second.listeners.push_back(std::move(listener));
  return true;
}

HEvent::Token HEvent::AddWithToken(std::u16string_view name, std::shared_ptr<Listener> listener,
                                   std::type_index kind) {
  // The listener is moved into the list on the next line, so this second pointer is what the token
  // is made from.
  std::shared_ptr<Listener> kept = listener;
  if (!AddListener(name, std::move(listener), kind)) return {};
  return Token(this, std::u16string(name), std::move(kept));
}

engine::Connection HEvent::ConnectListener(std::u16string_view name,
                                           std::shared_ptr<Listener> listener,
                                           std::type_index kind) {
  listener->id = IdentityOf(listener.get(), nullptr);
  Token token = AddWithToken(name, std::move(listener), kind);
  if (!token.IsActive()) return {};
  // Removed the way a token removes its listener.
  return engine::Connection([held = std::make_shared<Token>(std::move(token))] { held->Reset(); });
}

void HEvent::RemoveExact(std::u16string_view name, const std::shared_ptr<Listener>& listener) {
  listener->removed = true;  // a trigger running now skips it
  auto it = _eventDict.find(name);
  if (it == _eventDict.end()) return;
  // Compares pointers, so a second registration of the same handler stays.
  std::erase(it->second.listeners, listener);
  if (it->second.listeners.empty()) _eventDict.erase(it);
}

HEvent::Token::Token(HEvent* bus, std::u16string name, std::shared_ptr<Listener> listener)
    : bus_(bus), name_(std::move(name)), listener_(listener) {}

HEvent::Token::Token(Token&& other) noexcept
    : bus_(std::move(other.bus_)),
      name_(std::move(other.name_)),
      listener_(std::move(other.listener_)) {
  // The source must end up empty, or its destructor would remove the registration that has just
  // moved here.
  other.bus_.Reset();
  other.listener_.reset();
}

HEvent::Token& HEvent::Token::operator=(Token&& other) noexcept {
  if (this != &other) {
    // Gives up the registration held so far; otherwise it would stay on its bus with no token to
    // remove it.
    Reset();
    bus_ = std::move(other.bus_);
    name_ = std::move(other.name_);
    listener_ = std::move(other.listener_);
    other.bus_.Reset();
    other.listener_.reset();
  }
  return *this;
}

void HEvent::Token::Reset() {
  // The local pointer keeps the listener alive while the bus erases it, and clearing the member
  // first makes a repeated Reset return early.
  std::shared_ptr<Listener> listener = listener_.lock();
  listener_.reset();
  if (!listener) return;
  listener->removed = true;  // whatever happens to the bus, it is never called again
  if (HEvent* bus = bus_.Get()) bus->RemoveExact(name_, listener);
  bus_.Reset();
}

bool HEvent::Token::IsActive() const {
  std::shared_ptr<Listener> listener = listener_.lock();
  // Locking alone is not enough: a running trigger's snapshot can keep a removed listener alive.
  return listener && !listener->removed && bus_;
}

void HEvent::RemoveListener(std::u16string_view name, const Identity& id, std::type_index kind) {
  auto it = _eventDict.find(name);
  if (it == _eventDict.end() || it->second.kind != kind) return;
  auto& listeners = it->second.listeners;
  for (auto l = listeners.rbegin(); l != listeners.rend(); ++l) {
    if ((*l)->id == id) {
      (*l)->removed = true;  // a trigger running now skips it
      // base() of a reverse iterator points one past its element, hence the step: for the last
      // listener l.base() is end(), and next(l).base() is the listener itself.
      listeners.erase(std::next(l).base());
      break;
    }
  }
  if (listeners.empty()) _eventDict.erase(it);
}

void HEvent::Trigger(std::u16string_view name, bool removeAfterTrigger) {
  TriggerListeners(name, typeid(void), nullptr, removeAfterTrigger);
}

void HEvent::TriggerListeners(std::u16string_view name, std::type_index kind, const void* argument,
                              bool removeAfterTrigger) {
  auto it = _eventDict.find(name);
  if (it == _eventDict.end() || it->second.kind != kind) return;
  // A snapshot: listeners may add and remove listeners (and themselves) while it runs.
  const std::vector<std::shared_ptr<Listener>> snapshot = it->second.listeners;
  // The snapshot shares ownership, so a listener that removes itself is not freed during its own
  // call.
  for (const auto& l : snapshot) {
    if (l->removed) continue;
    if (l->tiedToObject && !l->life) {
      l->removed = true;  // its object is gone; calling it would touch freed memory
      continue;
    }
    l->call(argument);
  }
  it = _eventDict.find(name);  // the entry may have gone meanwhile
  if (it == _eventDict.end()) return;
  auto& listeners = it->second.listeners;
  // With A and B in the snapshot and C added by A, removeAfterTrigger drops A and B and keeps C.
  // Without it, only listeners flagged as removed go.
  std::erase_if(listeners, [&](const std::shared_ptr<Listener>& l) {
    bool covered =
        removeAfterTrigger && std::find(snapshot.begin(), snapshot.end(), l) != snapshot.end();
    // The flag also stops an outer trigger of the same name from calling it, and makes its token
    // inactive.
    if (covered) l->removed = true;
    return covered || l->removed;
  });
  if (listeners.empty()) _eventDict.erase(it);
}

}  // namespace zuvo
