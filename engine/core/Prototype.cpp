#include "engine/core/Prototype.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Prototype::Prototype() = default;
Prototype::~Prototype() = default;

namespace {

std::unique_ptr<GameObject> ParseObject(const nlohmann::json& j, RefContext& ctx,
                                        std::vector<std::string>& warnings,
                                        const std::string& where, std::string& error);

}  // namespace

// Friend access: GameObject's constructor and fields are private to the scene graph.
class PrototypeBuilder {
 public:
  static std::unique_ptr<GameObject> NewObject() {
    std::unique_ptr<GameObject> g(new GameObject());
    g->prototype_ = true;
    g->activeInHierarchy_ = false;
    return g;
  }
  static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
  }
  static void AddComponent(GameObject& g, std::unique_ptr<Component> c, const ComponentType& t) {
    g.Attach(std::move(c), t);
  }
  static void SetActiveSelf(GameObject& g, bool a) { g.activeSelf_ = a; }

  static void ClearCloneTargets(const GameObject& src) {
    const_cast<GameObject&>(src).cloneTarget_ = nullptr;
    for (auto& c : src.components_) c->cloneTarget_ = nullptr;
    for (auto& child : src.children_) ClearCloneTargets(*child);
  }

  static std::unique_ptr<GameObject> Copy(const GameObject& src, bool cloneName, RefContext& ctx,
                                          std::vector<Component*>& copies) {
    std::unique_ptr<GameObject> g(new GameObject());
    g->name_ = cloneName ? src.name_ + u"(Clone)" : src.name_;
    g->tag_ = src.tag_;
    g->layer_ = src.layer_;
    g->activeSelf_ = src.activeSelf_;
    g->localPosition_ = src.localPosition_;
    g->localEuler_ = src.localEuler_;
    g->localScale_ = src.localScale_;
    const_cast<GameObject&>(src).cloneTarget_ = g.get();
    g->components_.reserve(src.components_.size());
    g->children_.reserve(src.children_.size());
    for (auto& c : src.components_) {
      if (c->IsDestroyPending() && !src.prototype_) continue;
      const ComponentType* type = c->Type();
      if (!type) continue;
      std::unique_ptr<Component> copy = type->Create();
      for (auto& f : type->Fields()) f.copy(*copy, *c);
      copy->enabled_ = c->enabled_;
      copy->owner_ = g.get();
      copy->type_ = type;
      c->cloneTarget_ = copy.get();
      copies.push_back(copy.get());
      g->components_.push_back(std::move(copy));
    }
    for (auto& child : src.children_) {
      if (child->IsDestroyPending() && !src.prototype_) continue;
      auto cc = Copy(*child, false, ctx, copies);
      cc->parent_ = g.get();
      g->children_.push_back(std::move(cc));
    }
    return g;
  }
};

namespace {

bool ReadVec3(const nlohmann::json& j, const char* key, Vec3& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  return ReadVec(*it, &out.x, 3);
}

std::unique_ptr<GameObject> ParseObject(const nlohmann::json& j, RefContext& ctx,
                                        std::vector<std::string>& warnings,
                                        const std::string& where, std::string& error) {
  if (!j.is_object()) {
    error = where + ": an object must be a JSON object";
    return nullptr;
  }
  auto g = PrototypeBuilder::NewObject();
  std::string name = j.value("name", std::string("GameObject"));
  g->SetName(ToUtf16(name));
  std::string path = where + "/" + name;
  if (auto it = j.find("tag"); it != j.end() && it->is_string())
    g->SetTag(ToUtf16(it->get<std::string>()));
  if (auto it = j.find("layer"); it != j.end() && it->is_number_integer())
    g->SetLayer(it->get<int>());
  if (auto it = j.find("active"); it != j.end() && it->is_boolean())
    PrototypeBuilder::SetActiveSelf(*g, it->get<bool>());
  Vec3 p = g->LocalPosition(), r = g->LocalEulerAngles(), s = g->LocalScale();
  if (!ReadVec3(j, "position", p) || !ReadVec3(j, "rotation", r) || !ReadVec3(j, "scale", s))
    warnings.push_back(path + ": bad position, rotation or scale");
  g->SetLocalPosition(p);
  g->SetLocalEulerAngles(r);
  g->SetLocalScale(s);
  if (auto it = j.find("id"); it != j.end() && it->is_number_integer())
    ctx.ids[it->get<int64_t>()] = g.get();

  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) {
      warnings.push_back(path + ": \"components\" must be an array");
    } else {
      for (const auto& cj : *it) {
        std::string typeName = cj.is_object() ? cj.value("type", std::string()) : std::string();
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type) {
          warnings.push_back(path + ": unknown component type '" + typeName + "'");
          continue;
        }
        std::unique_ptr<Component> c = type->Create();
        Component* raw = c.get();
        for (const auto& f : type->Fields()) {
          auto fv = cj.find(f.name);
          if (fv == cj.end()) continue;
          if (!f.read(*raw, *fv, ctx))
            warnings.push_back(path + ": field '" + f.name + "' of " + typeName +
                               " has a bad value " + fv->dump());
        }
        if (auto e = cj.find("enabled"); e != cj.end() && e->is_boolean())
          raw->SetEnabled(e->get<bool>());
        if (auto id = cj.find("id"); id != cj.end() && id->is_number_integer())
          ctx.ids[id->get<int64_t>()] = raw;
        PrototypeBuilder::AddComponent(*g, std::move(c), *type);
      }
    }
  }
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) {
      warnings.push_back(path + ": \"children\" must be an array");
    } else {
      for (const auto& cj : *it) {
        auto child = ParseObject(cj, ctx, warnings, path, error);
        if (!child) return nullptr;
        PrototypeBuilder::AddChild(*g, std::move(child));
      }
    }
  }
  return g;
}

}  // namespace

std::shared_ptr<Prototype> Prototype::Parse(const nlohmann::json& json, const std::string& file,
                                            std::string& error) {
  auto proto = std::make_shared<Prototype>();
  RefContext ctx;
  ctx.file = file;
  const nlohmann::json* objects = nullptr;
  nlohmann::json single = nlohmann::json::array();
  if (json.is_object() && json.contains("objects")) {
    objects = &json["objects"];
    if (!objects->is_array()) {
      error = file + ": \"objects\" must be an array";
      return nullptr;
    }
  } else if (json.is_object() && json.contains("object")) {
    single.push_back(json["object"]);
    objects = &single;
  } else if (json.is_object()) {
    single.push_back(json);
    objects = &single;
  } else {
    error = file + ": expected a JSON object";
    return nullptr;
  }
  for (const auto& oj : *objects) {
    auto root = ParseObject(oj, ctx, proto->warnings_, file, error);
    if (!root) return nullptr;
    proto->roots_.push_back(std::move(root));
  }
  for (auto& resolve : ctx.pending) resolve();
  for (auto& e : ctx.errors) proto->warnings_.push_back(file + ": " + e);
  return proto;
}

std::shared_ptr<Template> AssetTraits<Template>::Load(const std::filesystem::path& file,
                                                      std::string& error) {
  nlohmann::json json;
  if (!ReadJsonFile(file, json, error)) return nullptr;
  auto proto = Prototype::Parse(json, file.string(), error);
  if (!proto) return nullptr;
  if (!proto->Root()) {
    error = "template has no object";
    return nullptr;
  }
  for (auto& w : proto->Warnings()) Log::Warning("[Template] " + w);
  auto t = std::make_shared<Template>();
  t->prototype = std::move(proto);
  return t;
}

std::unique_ptr<GameObject> CopyTree(const GameObject& original, bool cloneName) {
  RefContext ctx;
  std::vector<Component*> copies;
  auto root = PrototypeBuilder::Copy(original, cloneName, ctx, copies);
  // References into the original tree now point into the copy; others stay as they were.
  for (Component* c : copies)
    for (auto& f : c->Type()->Fields()) f.remap(*c, ctx);
  PrototypeBuilder::ClearCloneTargets(original);
  return root;
}

}  // namespace engine
