#pragma once
// A parsed tree of objects and components that lives outside every scene, read once from JSON.
// Scenes and templates are prototypes; instantiating copies the parsed objects and never re-reads
// the file. No hook runs on a prototype.
//
// File form (one object; a scene file has "objects": [ ... ] instead):
//   { "name": "按钮", "tag": "Untagged", "layer": 5, "active": true, "id": 1,
//     "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//     "components": [ { "type": "Button", "id": 2, "enabled": true, "<field>": value, ... } ],
//     "children": [ ... ] }
// A reference field holds {"ref": id} of an object or component in the same file.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Assets.h"

namespace engine {

class GameObject;
class World;

// Objects nested deeper than this in a file are an error (the reader recurses once a level).
inline constexpr int kMaxObjectDepth = 256;

class Prototype {
 public:
  Prototype();
  ~Prototype();
  // Parses a scene ({"objects": [...]}) or a single object. Returns null with `error` naming the
  // file when the shape is wrong. Unknown component types, bad field values and dangling
  // references are skipped and reported in Warnings(), so one bad entry doesn't lose a screen.
  static std::shared_ptr<Prototype> Parse(const nlohmann::json& json, const std::string& file,
                                          std::string& error);
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  GameObject* Root() const { return roots_.empty() ? nullptr : roots_.front().get(); }
  // Non-fatal problems met while parsing (logged by the loader).
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::string> warnings_;
};

// An object template asset ("NAME.prefab.json" or "NAME.json").
class Template : public Asset {
 public:
  std::shared_ptr<Prototype> prototype;
  GameObject* Root() const { return prototype ? prototype->Root() : nullptr; }
};

template <>
struct AssetTraits<Template> {
  static std::vector<std::string> Extensions() { return {".prefab.json", ".json"}; }
  static std::shared_ptr<Template> Load(const std::filesystem::path& file, std::string& error);
};

// Instantiate's copy, activated as it is made (see World::ActivateCopied): `parentActive` is
// the active-in-hierarchy of the place the copy goes; `quiet` is true once the copy is made when
// no hook is due, so attaching it finishes its activation.
struct CopyActivation {
  World& world;
  bool parentActive = true;
  bool quiet = true;
};

// Copies a prototype or live tree of any depth (no recursion); `clone` adds the "(Clone)" suffix
// to the root's name. Runs no hooks: the caller attaches the copy and activates it (with
// `activation`, World::FinishActivation once it is attached).
std::unique_ptr<GameObject> CopyTree(const GameObject& original, bool cloneName,
                                     CopyActivation* activation = nullptr);
// Copies several trees as one (the roots of a scene): references from one tree into another
// point into the other's copy.
std::vector<std::unique_ptr<GameObject>> CopyTrees(const std::vector<const GameObject*>& originals);

}  // namespace engine
