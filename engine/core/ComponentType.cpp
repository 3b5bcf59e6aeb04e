/*
 * Keeps one registry of component types for the whole process and turns JSON values into field
 * values. Registration stores a type's factory, copier and field list under its C++ type id and
 * its name; lookups by name and copies of instances then go through that entry. The vector, colour
 * and reference readers report bad input through a bool, and references are found in the
 * RefContext's id table.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Component.h"

namespace engine {

namespace {
// byType owns the types; byName holds plain pointers into it, and several names may lead to one
// type. Entries are not removed, so those pointers stay valid.
struct Registry {
  std::map<std::type_index, std::unique_ptr<ComponentType>> byType;
  std::map<std::string, ComponentType*, std::less<>> byName;
};
Registry& Types() {
  // Built on first call, so types can register from static initialisers in whatever order those
  // run.
  static Registry r;
  return r;
}
}  // namespace

ComponentType& ComponentType::Make(std::type_index id, std::string name, Factory factory,
                                   Copier copier,
                                   std::function<bool(std::vector<FieldInfo>&)> describe,
                                   bool explicitName) {
  Registry& r = Types();
  auto it = r.byType.find(id);
  if (it != r.byType.end()) {
    // Registered before (maybe under its C++ name): an explicit name becomes the main one, and a
    // lookup from code never renames a registered type.
    ComponentType& t = *it->second;
    if (explicitName && t.name_ != name) {
      // The earlier name keeps its entry: a type first seen as "Mover" and then registered as
      // "Walker" is found under both, while Name() gives "Walker".
      t.name_ = name;
      r.byName[name] = &t;
    }
    return t;
  }
  auto t = std::make_unique<ComponentType>();
  t->name_ = name;
  t->typeId_ = id;
  t->factory_ = factory;
  t->copier_ = copier;
  // Runs before the type enters either map, so a Describe that throws leaves nothing registered.
  t->hasRemapped_ = describe(t->fields_);
  ComponentType* raw = t.get();
  r.byType.emplace(id, std::move(t));
  r.byName[name] = raw;
  return *raw;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  Registry& r = Types();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> out;
  for (auto& [id, t] : Types().byType) out.push_back(t.get());
  return out;
}

std::string ComponentType::Demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && out ? out : mangled;
  std::free(out);
  // Logs use the bare class name.
  auto pos = name.rfind("::");
  if (pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

nlohmann::json WriteVec(const float* v, int n) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < n; ++i) a.push_back(v[i]);
  return a;
}

bool ReadVec(const nlohmann::json& j, float* v, int n) {
  // Shorter arrays are accepted down to two numbers: [1, 2] read into three floats sets the first
  // two and keeps the third.
  if (n > 4 || !j.is_array() || j.size() < 2 || static_cast<int>(j.size()) > n) return false;
  // Read aside first, so a bad element leaves the target untouched.
  float read[4];
  for (size_t i = 0; i < j.size(); ++i)
    if (!ReadFloat(j[i], read[i])) return false;
  for (size_t i = 0; i < j.size(); ++i) v[i] = read[i];
  return true;
}

bool ReadFloat(const nlohmann::json& j, float& out) {
  return ReadNumber(j, out);
}

bool FieldTraits<Color>::Read(const nlohmann::json& j, Color& o, RefContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Six digits leave alpha at 255: "#FF8000" gives 255, 128, 0, 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      char* end = nullptr;
      std::string byte = s.substr(i * 2, 2);
      v[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
      // Both characters must be consumed; "1G" stops after one and is refused.
      if (end != byte.c_str() + 2) return false;
    }
    o = Color::FromBytes(v[0], v[1], v[2], v[3]);
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i)
    if (!ReadFloat(j[i], c[i])) return false;
  o = {c[0], c[1], c[2], c[3]};
  return true;
}

GameObject* AsGameObject(Object* o) {
  return dynamic_cast<GameObject*>(o);
}

// A failure adds a message to ctx.errors, clears ok and returns null.
Object* ResolveRefId(const nlohmann::json& id, RefContext& ctx, bool& ok) {
  ok = id.is_number_integer();
  if (!ok) {
    ctx.errors.push_back("reference id must be an integer: " + id.dump());
    return nullptr;
  }
  auto it = ctx.ids.find(id.get<int64_t>());
  if (it == ctx.ids.end()) {
    ctx.errors.push_back("reference to unknown id " + id.dump());
    ok = false;
    return nullptr;
  }
  return it->second;
}

}  // namespace engine

namespace engine {
std::unique_ptr<Component> ComponentType::Create() const {
  return std::unique_ptr<Component>(factory_());
}

namespace {
// Through a pointer the compiler cannot see through, so the call stays a call to the library.
void* (*volatile g_memset)(void*, int, size_t) = std::memset;
}  // namespace

void ZeroBytes(void* p, size_t n) {
  g_memset(p, 0, n);
}

Component* ComponentType::NewCopy(const Component& src, bool& unsettled) const {
  std::unique_ptr<Component> copy(factory_());
  // The null context selects the first copy pass. The unique_ptr frees the copy if the copier
  // throws; on return the caller owns it.
  unsettled = copier_(*copy, src, nullptr);
  return copy.release();
}
}  // namespace engine
