/*
 * Finds and calls component methods by name. Registration stores, for each name and type, an
 * invoker that unpacks the arguments and a `pick` that casts an object to that type or gives null.
 * Invoke and Has walk the entries of a name and use `pick` to find a receiver.
 */
#include "engine/render/ui/Methods.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Registered {
  std::type_index type;
  Methods::Invoker invoker;
  std::function<Component*(Object*)> pick;
};
// A multimap, since several types may register the same name. The local static is built on first
// use, so registering during static initialisation works.
std::multimap<std::string, Registered>& Table() {
  static std::multimap<std::string, Registered> table;
  return table;
}
}  // namespace

void Methods::Add(std::type_index type, const std::string& name, Invoker invoker,
                  std::function<Component*(Object*)> pick) {
  auto range = Table().equal_range(name);
  for (auto it = range.first; it != range.second; ++it)
    if (it->second.type == type) {
      // Registering a type's method again replaces the call; `pick` can stay, as it depends only
      // on the type.
      it->second.invoker = std::move(invoker);
      return;
    }
  Table().emplace(name, Registered{type, std::move(invoker), std::move(pick)});
}

bool Methods::Invoke(Object* target, const std::string& method, const CallArguments& args) {
  if (!target) {
    Log::Warning("[Methods] call of " + method + " on a missing object skipped");
    return false;
  }
  auto* g = dynamic_cast<GameObject*>(target);
  if (g && method == "SetActive") {
    // The event's own bool comes first, then the file's boolean; with neither, the object is
    // deactivated.
    bool on = args.dynamic && std::holds_alternative<bool>(*args.dynamic)
                  ? std::get<bool>(*args.dynamic)
                  : (args.value && args.value->is_boolean() && args.value->get<bool>());
    g->SetActive(on);
    return true;
  }
  auto range = Table().equal_range(method);
  // Entries are tried in registration order, each against all components, so when two types share
  // a name the earlier registration wins over component order.
  for (auto it = range.first; it != range.second; ++it) {
    if (g) {
      for (auto& c : g->Components())
        if (Component* hit = it->second.pick(c.get())) {
          it->second.invoker(*hit, args);
          return true;
        }
    } else if (Component* hit = it->second.pick(target)) {
      it->second.invoker(*hit, args);
      return true;
    }
  }
  Log::Warning("[Methods] no method \"" + method + "\" on the call's target; skipped");
  return false;
}

// Follows the same lookup as Invoke; a change to one must be made in the other.
bool Methods::Has(Object* target, const std::string& method) {
  if (!target) return false;
  auto* g = dynamic_cast<GameObject*>(target);
  if (g && method == "SetActive") return true;
  auto range = Table().equal_range(method);
  for (auto it = range.first; it != range.second; ++it) {
    if (g) {
      for (auto& c : g->Components())
        if (it->second.pick(c.get())) return true;
    } else if (it->second.pick(target)) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
