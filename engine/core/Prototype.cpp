#include "engine/core/Prototype.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Prototype::Prototype() = default;
Prototype::~Prototype() = default;

namespace {

std::unique_ptr<GameObject> ParseObject(const nlohmann::json& j, RefContext& ctx,
                                        std::vector<std::string>& warnings,
                                        const std::string& where, int depth, std::string& error);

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
    child->Moved();
    parent.children_.push_back(std::move(child));
  }
  static void AddComponent(GameObject& g, std::unique_ptr<Component> c, const ComponentType& t) {
    g.Attach(std::move(c), t);
  }
  static void SetActiveSelf(GameObject& g, bool a) { g.activeSelf_ = a; }

  // A copied component and its source, for the pass that copies the fields with references.
  using CopyPairs = std::vector<std::pair<Component*, const Component*>>;

  // Only what a Ref can name (an object with a lifeline) needs to carry its copy: the remap finds
  // targets through their lifelines. So only those are marked, and unmarked after the copy.
  static void MarkCopy(const Object& source, Object* copy, std::vector<const Object*>& marked) {
    if (!source.lifeline_) return;
    const_cast<Object&>(source).cloneTarget_ = copy;
    marked.push_back(&source);
  }

  static std::unique_ptr<GameObject> CopyOne(const GameObject& src, bool cloneName,
                                             CopyPairs& copies, std::vector<const Object*>& marked) {
    std::unique_ptr<GameObject> g(new GameObject(src, cloneName));
    MarkCopy(src, g.get(), marked);
    g->components_.reserve(src.components_.size());
    g->children_.reserve(src.children_.size());
    for (auto& c : src.components_) {
      if (c->IsDestroyPending() && !src.prototype_) continue;
      const ComponentType* type = c->Type();
      if (!type) continue;
      bool unsettled = false;
      std::unique_ptr<Component> copy(type->NewCopy(*c, unsettled));
      copy->enabled_ = c->enabled_;
      copy->owner_ = g.get();
      copy->type_ = type;
      MarkCopy(*c, copy.get(), marked);
      if (unsettled) copies.emplace_back(copy.get(), c.get());
      g->components_.push_back(std::move(copy));
    }
    return g;
  }

  // Depth-first with an explicit stack, so a deep tree never runs out of call stack; children keep
  // their order and each object is made before its children, as the remap expects.
  struct Step {
    const GameObject* source;
    GameObject* copy;
    size_t next;
    bool active;  // the copy's active-in-hierarchy (activating copies only)
  };
  // The lists of one copy, kept from copy to copy on each thread (a copy of 200 objects grew them
  // a dozen times). A copy made while another is under way (from a component's constructor)
  // takes its own.
  struct Lists {
    CopyPairs copies;
    std::vector<const Object*> marked;  // sources carrying their copy
    std::vector<Step> stack;
    bool busy = false;
  };
  class Borrowed {
   public:
    Borrowed() {
      thread_local Lists kept;
      if (kept.busy) {
        own_ = std::make_unique<Lists>();
        lists_ = own_.get();
      } else {
        lists_ = &kept;
      }
      lists_->busy = true;
    }
    // The sources forget their copies here, also when a copy failed half-way.
    ~Borrowed() {
      for (const Object* o : lists_->marked) const_cast<Object*>(o)->cloneTarget_ = nullptr;
      lists_->copies.clear();
      lists_->marked.clear();
      lists_->stack.clear();
      lists_->busy = false;
    }
    Lists* operator->() { return lists_; }
    Lists& operator*() { return *lists_; }

   private:
    Lists* lists_;
    std::unique_ptr<Lists> own_;
  };

  // With `activation`, each copy is activated as soon as it is made (World::ActivateCopied).
  static std::unique_ptr<GameObject> Copy(const GameObject& src, bool cloneName, Lists& lists,
                                          CopyActivation* activation = nullptr) {
    auto root = CopyOne(src, cloneName, lists.copies, lists.marked);
    bool active = false;
    if (activation)
      active = activation->world.ActivateCopied(*root, activation->parentActive, activation->quiet);
    std::vector<Step>& stack = lists.stack;
    stack.clear();
    stack.push_back({&src, root.get(), 0, active});
    while (!stack.empty()) {
      Step& top = stack.back();
      const auto& children = top.source->children_;
      if (top.next == children.size()) {
        stack.pop_back();
        continue;
      }
      const GameObject& child = *children[top.next++];
      if (child.IsDestroyPending() && !top.source->prototype_) continue;
      auto cc = CopyOne(child, false, lists.copies, lists.marked);
      GameObject* raw = cc.get();
      cc->parent_ = top.copy;
      cc->Moved();
      top.copy->children_.push_back(std::move(cc));
      bool childActive = false;
      if (activation)
        childActive = activation->world.ActivateCopied(*raw, top.active, activation->quiet);
      stack.push_back({&child, raw, 0, childActive});  // `top` is not used past this point
    }
    return root;
  }
};

namespace {

bool ReadVec3(const nlohmann::json& j, const char* key, Vec3& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  return ReadVec(*it, &out.x, 3);
}

// A short form of a bad value for a warning (a fuzzed file may hold megabytes in one field).
std::string Shown(const nlohmann::json& v) {
  std::string text = v.dump();
  if (text.size() > 80) text = text.substr(0, 77) + "...";
  return text;
}

std::unique_ptr<GameObject> ParseObject(const nlohmann::json& j, RefContext& ctx,
                                        std::vector<std::string>& warnings,
                                        const std::string& where, int depth, std::string& error) {
  if (!j.is_object()) {
    error = where + ": an object must be a JSON object";
    return nullptr;
  }
  if (depth > kMaxObjectDepth) {
    error = where + ": objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels";
    return nullptr;
  }
  auto g = PrototypeBuilder::NewObject();
  std::string name = "GameObject";
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      warnings.push_back(where + ": field 'name' must be text, not " + Shown(*it));
  }
  g->SetName(ToUtf16(name));
  std::string path = where + "/" + name;
  if (auto it = j.find("tag"); it != j.end()) {
    if (it->is_string())
      g->SetTag(ToUtf16(it->get<std::string>()));
    else
      warnings.push_back(path + ": field 'tag' must be text");
  }
  if (auto it = j.find("layer"); it != j.end()) {
    int layer = 0;
    if (it->is_number_integer() && ReadNumber(*it, layer) && layer >= 0 && layer < 32)
      g->SetLayer(layer);
    else
      warnings.push_back(path + ": field 'layer' must be a whole number from 0 to 31");
  }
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
        if (!cj.is_object()) {
          warnings.push_back(path + ": a component must be a JSON object, not " + Shown(cj));
          continue;
        }
        auto typeField = cj.find("type");
        if (typeField == cj.end() || !typeField->is_string()) {
          warnings.push_back(
              path + ": field 'type' of a component must be text" +
              (typeField == cj.end() ? std::string() : ", not " + Shown(*typeField)));
          continue;
        }
        const std::string& typeName = typeField->get_ref<const std::string&>();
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
                               " has a bad value " + Shown(*fv));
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
        auto child = ParseObject(cj, ctx, warnings, path, depth + 1, error);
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
  if (!json.is_object()) {
    error = file + ": expected a JSON object";
    return nullptr;
  }
  // A scene lists its roots; a template is one object (or {"object": {...}}). Read in place.
  std::vector<const nlohmann::json*> objects;
  if (auto it = json.find("objects"); it != json.end()) {
    if (!it->is_array()) {
      error = file + ": \"objects\" must be an array";
      return nullptr;
    }
    objects.reserve(it->size());
    for (const auto& oj : *it) objects.push_back(&oj);
  } else if (auto one = json.find("object"); one != json.end()) {
    objects.push_back(&*one);
  } else {
    objects.push_back(&json);
  }
  for (const nlohmann::json* oj : objects) {
    auto root = ParseObject(*oj, ctx, proto->warnings_, file, 1, error);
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

std::unique_ptr<GameObject> CopyTree(const GameObject& original, bool cloneName,
                                     CopyActivation* activation) {
  RefContext ctx;
  PrototypeBuilder::Borrowed lists;
  auto root = PrototypeBuilder::Copy(original, cloneName, *lists, activation);
  // References into the original tree now point into the copy; others stay as they were.
  for (auto [copy, source] : lists->copies) copy->Type()->CopyRemapped(*copy, *source, ctx);
  return root;
}

std::vector<std::unique_ptr<GameObject>> CopyTrees(
    const std::vector<const GameObject*>& originals) {
  RefContext ctx;
  PrototypeBuilder::Borrowed lists;
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const GameObject* original : originals)
    roots.push_back(PrototypeBuilder::Copy(*original, false, *lists));
  // Only once every tree is copied do all the copies exist to point at.
  for (auto [copy, source] : lists->copies) copy->Type()->CopyRemapped(*copy, *source, ctx);
  return roots;
}

}  // namespace engine
