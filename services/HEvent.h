#pragma once
// The named event bus: parts of the app that do not know each other meet by an event name.
// Listeners register a handler under a name, and a sender raises the name, optionally with one
// argument. It lives on the state object, so registrations survive scene changes until their
// owners remove them. Events in use: "FinishCurrentWord" (the next character, a text),
// "OnClickMiniPlayer" and "CharacterLanded" (no argument).
//
// A listener is a member function on an object (or a free function); the same pair removes it.
// A listener on an engine object is dropped once its object is gone. One on a plain object gets
// a Token instead: keep it as a member of that object; its destruction removes exactly that
// listener (and does nothing once the bus is gone), so a dead object is never called.
// Connect takes any callable and returns an engine::Connection that removes exactly that listener
// when it goes (a no-op once the bus is gone): its owner keeps it as a member.
// All listeners of one name take the same kind of argument (none, or one type; texts of every
// form count as std::u16string); adding one of another kind is refused (logged, false).
//
// Trigger runs a snapshot of the listeners in the order added: one added during a trigger runs
// from the next trigger on; one removed during a trigger, or whose engine object is gone, does not
// run. With removeAfterTrigger the listeners that this trigger covered are removed afterwards
// (one re-added during the trigger stays). An exception thrown by a listener reaches the caller of
// Trigger: later listeners do not run and nothing is removed. Main thread only.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace zuvo {

class HEvent : public engine::Component {
 public:
  // The live bus: the one known, else the first in the loaded scenes, else a new one added to
  // the state object.
  static HEvent& Me();

  class Token;

  // An engine object's listener: true when added.
  template <class O>
    requires std::is_base_of_v<engine::Object, O>
  bool Add(std::u16string_view name, O* target, void (O::*method)()) {
    return AddListener(name, MakeListener(target, method), typeid(void));
  }
  template <class O, class A>
    requires std::is_base_of_v<engine::Object, O>
  bool Add(std::u16string_view name, O* target, void (O::*method)(A)) {
    return AddListener(name, MakeListener(target, method), typeid(Kind<A>));
  }
  // A plain object's listener: the token that removes it (an empty token when refused).
  template <class O>
    requires(!std::is_base_of_v<engine::Object, O>)
  [[nodiscard]] Token Add(std::u16string_view name, O* target, void (O::*method)());
  template <class O, class A>
    requires(!std::is_base_of_v<engine::Object, O>)
  [[nodiscard]] Token Add(std::u16string_view name, O* target, void (O::*method)(A));
  bool Add(std::u16string_view name, void (*fn)()) {
    return AddListener(name, MakeListener(fn), typeid(void));
  }
  template <class A>
  bool Add(std::u16string_view name, void (*fn)(A)) {
    return AddListener(name, MakeListener(fn), typeid(Kind<A>));
  }

  // A callable's listener: the connection that removes it (an empty one when refused).
  [[nodiscard]] engine::Connection Connect(std::u16string_view name, std::function<void()> fn) {
    auto l = std::make_shared<Listener>();
    l->call = [fn = std::move(fn)](const void*) { fn(); };
    return ConnectListener(name, std::move(l), typeid(void));
  }
  // The argument's type is named: Connect<std::u16string>(name, fn).
  template <class A>
  [[nodiscard]] engine::Connection Connect(std::u16string_view name,
                                           std::type_identity_t<std::function<void(A)>> fn) {
    auto l = std::make_shared<Listener>();
    l->call = [fn = std::move(fn)](const void* a) { fn(*static_cast<const Kind<A>*>(a)); };
    return ConnectListener(name, std::move(l), typeid(Kind<A>));
  }

  // Removes the last registration of that handler; the name goes when no listener is left.
  template <class O>
  void Remove(std::u16string_view name, O* target, void (O::*method)()) {
    RemoveListener(name, IdentityOf(target, method), typeid(void));
  }
  template <class O, class A>
  void Remove(std::u16string_view name, O* target, void (O::*method)(A)) {
    RemoveListener(name, IdentityOf(target, method), typeid(Kind<A>));
  }
  void Remove(std::u16string_view name, void (*fn)()) {
    RemoveListener(name, IdentityOf(nullptr, fn), typeid(void));
  }
  template <class A>
  void Remove(std::u16string_view name, void (*fn)(A)) {
    RemoveListener(name, IdentityOf(nullptr, fn), typeid(Kind<A>));
  }

  // Runs the listeners that take no argument; nothing for a name whose listeners take one.
  void Trigger(std::u16string_view name, bool removeAfterTrigger = false);
  // Runs the listeners that take a T; nothing for listeners of another kind.
  template <class T>
  void Trigger(std::u16string_view name, const T& argument, bool removeAfterTrigger = false) {
    Kind<T> value(argument);
    TriggerListeners(name, typeid(Kind<T>), &value, removeAfterTrigger);
  }

  bool Has(std::u16string_view name) const { return _eventDict.find(name) != _eventDict.end(); }
  size_t ListenerCount(std::u16string_view name) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Texts of every form travel as std::u16string.
  template <class A>
  using Kind =
      std::conditional_t<std::is_convertible_v<const std::decay_t<A>&, std::u16string_view>,
                         std::u16string, std::decay_t<A>>;

  struct Identity {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> handler{};
    bool operator==(const Identity&) const = default;
  };
  struct Listener {
    Identity id;
    std::function<void(const void* argument)> call;
    bool tiedToObject = false;
    engine::Ref<engine::Object> life;  // the target's lifeline when it is an engine object
    bool removed = false;
  };
  struct Entry {
    std::type_index kind = typeid(void);
    std::vector<std::shared_ptr<Listener>> listeners;
  };

  template <class H>
  static Identity IdentityOf(const void* target, H handler) {
    static_assert(sizeof(H) <= sizeof(Identity::handler));
    Identity id;
    id.target = target;
    std::memcpy(id.handler.data(), &handler, sizeof(H));
    return id;
  }
  template <class O>
  static void Tie(Listener& l, O* target) {
    if constexpr (std::is_base_of_v<engine::Object, O>) {
      l.tiedToObject = true;
      l.life.Reset(static_cast<engine::Object*>(target));
    }
  }
  template <class O>
  static std::shared_ptr<Listener> MakeListener(O* target, void (O::*method)()) {
    auto l = std::make_shared<Listener>();
    l->id = IdentityOf(target, method);
    l->call = [target, method](const void*) { (target->*method)(); };
    Tie(*l, target);
    return l;
  }
  template <class O, class A>
  static std::shared_ptr<Listener> MakeListener(O* target, void (O::*method)(A)) {
    auto l = std::make_shared<Listener>();
    l->id = IdentityOf(target, method);
    l->call = [target, method](const void* a) {
      (target->*method)(*static_cast<const Kind<A>*>(a));
    };
    Tie(*l, target);
    return l;
  }
  static std::shared_ptr<Listener> MakeListener(void (*fn)()) {
    auto l = std::make_shared<Listener>();
    l->id = IdentityOf(nullptr, fn);
    l->call = [fn](const void*) { fn(); };
    return l;
  }
  template <class A>
  static std::shared_ptr<Listener> MakeListener(void (*fn)(A)) {
    auto l = std::make_shared<Listener>();
    l->id = IdentityOf(nullptr, fn);
    l->call = [fn](const void* a) { fn(*static_cast<const Kind<A>*>(a)); };
    return l;
  }

  bool AddListener(std::u16string_view name, std::shared_ptr<Listener> listener,
                   std::type_index kind);
  Token AddWithToken(std::u16string_view name, std::shared_ptr<Listener> listener,
                     std::type_index kind);
  // Its identity is its own address, so no Remove by handler can take it.
  engine::Connection ConnectListener(std::u16string_view name, std::shared_ptr<Listener> listener,
                                     std::type_index kind);
  // Removes exactly this registration.
  void RemoveExact(std::u16string_view name, const std::shared_ptr<Listener>& listener);
  void RemoveListener(std::u16string_view name, const Identity& id, std::type_index kind);
  void TriggerListeners(std::u16string_view name, std::type_index kind, const void* argument,
                        bool removeAfterTrigger);
  static engine::Ref<HEvent>& Live();

  std::map<std::u16string, Entry, std::less<>> _eventDict;
};

// Owns one registration of a plain object's listener: destroying (or resetting) the token removes
// it from the bus that made it; once the bus is gone that is a no-op. Move-only.
class [[nodiscard]] HEvent::Token {
 public:
  Token() = default;
  Token(Token&& other) noexcept;
  Token& operator=(Token&& other) noexcept;
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;
  ~Token() { Reset(); }

  // Removes the listener now; the token is empty afterwards.
  void Reset();
  // The listener is still registered.
  bool IsActive() const;

 private:
  friend class HEvent;
  Token(HEvent* bus, std::u16string name, std::shared_ptr<Listener> listener);

  engine::Ref<HEvent> bus_;
  std::u16string name_;
  std::weak_ptr<Listener> listener_;
};

template <class O>
  requires(!std::is_base_of_v<engine::Object, O>)
HEvent::Token HEvent::Add(std::u16string_view name, O* target, void (O::*method)()) {
  return AddWithToken(name, MakeListener(target, method), typeid(void));
}
template <class O, class A>
  requires(!std::is_base_of_v<engine::Object, O>)
HEvent::Token HEvent::Add(std::u16string_view name, O* target, void (O::*method)(A)) {
  return AddWithToken(name, MakeListener(target, method), typeid(Kind<A>));
}

}  // namespace zuvo
