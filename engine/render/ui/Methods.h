#pragma once
// Methods that scene files may call by name from a widget's event (a button's on-click bound to
// a screen's "OnClickBtnBack"). A component type registers each method once:
//     engine::Methods::Register<Screen>("OnClickBtnBack", &Screen::OnClickBtnBack);
// Supported parameter lists: none, one bool, int, float, std::u16string or an object pointer
// (a GameObject or component given by reference in the file). GameObject's "SetActive" is built
// in. A call whose target or method is unknown is logged and skipped.
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Utf.h"

namespace engine {

// The value an event passes (a toggle's state, a slider's value, a field's text), if any.
using EventValue = std::variant<std::monostate, bool, float, std::u16string>;

struct CallArguments {
  const nlohmann::json* value = nullptr;  // the file's argument (null when none)
  Object* object = nullptr;               // the file's object argument, resolved
  const EventValue* dynamic = nullptr;    // the event's own value when the call takes it
};

class Methods {
 public:
  using Invoker = std::function<void(Component&, const CallArguments&)>;

  template <class T>
  static void Register(const std::string& name, void (T::*fn)());
  template <class T, class A>
  static void Register(const std::string& name, void (T::*fn)(A));

  // Calls `method` on `target` (a component, or a game object: its first component that has
  // the method). False (logged) when there is none.
  static bool Invoke(Object* target, const std::string& method, const CallArguments& args);
  // True when Invoke would find `method` on `target` (a message sent without requiring a
  // receiver asks first, so a missing one logs nothing).
  static bool Has(Object* target, const std::string& method);

 private:
  static void Add(std::type_index type, const std::string& name, Invoker invoker,
                  std::function<Component*(Object*)> pick);
};

namespace methods_detail {
template <class A>
struct Arg;
template <>
struct Arg<bool> {
  static bool Get(const CallArguments& a) {
    if (a.dynamic && std::holds_alternative<bool>(*a.dynamic)) return std::get<bool>(*a.dynamic);
    return a.value && a.value->is_boolean() ? a.value->get<bool>() : false;
  }
};
template <>
struct Arg<float> {
  static float Get(const CallArguments& a) {
    if (a.dynamic && std::holds_alternative<float>(*a.dynamic)) return std::get<float>(*a.dynamic);
    float v = 0.f;
    return a.value && ReadFloat(*a.value, v) ? v : 0.f;
  }
};
template <>
struct Arg<int> {
  static int Get(const CallArguments& a) {
    if (a.dynamic && std::holds_alternative<float>(*a.dynamic)) {
      float f = std::get<float>(*a.dynamic);
      return std::isfinite(f) && std::fabs(f) < 2.1e9f ? int(f) : 0;
    }
    int v = 0;
    return a.value && ReadNumber(*a.value, v) ? v : 0;
  }
};
template <>
struct Arg<std::u16string> {
  static std::u16string Get(const CallArguments& a) {
    if (a.dynamic && std::holds_alternative<std::u16string>(*a.dynamic))
      return std::get<std::u16string>(*a.dynamic);
    return a.value && a.value->is_string() ? ToUtf16(a.value->get<std::string>()) : u"";
  }
};
template <>
struct Arg<const std::u16string&> : Arg<std::u16string> {};
template <class P>
struct Arg<P*> {
  static P* Get(const CallArguments& a) { return dynamic_cast<P*>(a.object); }
};
}  // namespace methods_detail

template <class T>
void Methods::Register(const std::string& name, void (T::*fn)()) {
  Add(
      typeid(T), name, [fn](Component& c, const CallArguments&) { (static_cast<T&>(c).*fn)(); },
      [](Object* o) -> Component* { return dynamic_cast<T*>(o); });
}

template <class T, class A>
void Methods::Register(const std::string& name, void (T::*fn)(A)) {
  Add(
      typeid(T), name,
      [fn](Component& c, const CallArguments& a) {
        (static_cast<T&>(c).*fn)(methods_detail::Arg<A>::Get(a));
      },
      [](Object* o) -> Component* { return dynamic_cast<T*>(o); });
}

}  // namespace engine
