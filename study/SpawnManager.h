#pragma once
// Fills the study road ahead of the character in named groups: "Token" (two link doors),
// "Brick" (two brick groups), "Feihualing" (one roadside poem stack filled with a poem line of the
// current character) and "Enemy" (kept; it places nothing). Objects of a group stand 18.5 apart;
// once all of a group is behind the character (or destroyed) the next group goes 18.5 further
// on, and a door entered (it destroys itself) is replaced at once behind the last door, so two
// doors are always ahead. Brick groups come from the recycler when it holds one.
//
// Lifecycle: the road starts with SpawnThem (the study scene component's first run, once the
// buttons took the stored settings); until then the refill does nothing and a poem request
// waits for it. Start looks up the current character's poem lines and listens to
// "FinishCurrentWord"; OnDestroy stops listening. Placed objects are held as Refs (an object
// destroyed counts as passed). Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

namespace zuvo {

class BrickResourcePool;

class SpawnManager : public engine::Component {
 public:
  static constexpr std::u16string_view kToken = u"Token";
  static constexpr std::u16string_view kBrick = u"Brick";
  static constexpr std::u16string_view kFeihualing = u"Feihualing";
  static constexpr std::u16string_view kEnemy = u"Enemy";
  static constexpr float kTokenOffset = 18.5f;
  static constexpr std::u16string_view kPianPangSprites = u"图集/偏旁部首";

  // The poem stack's filling (the roadside poems' CreateObjects) and its one-line log, filled by
  // the part that builds the stack.
  struct Hooks {
    engine::Hook<void(engine::GameObject* stack, std::u16string line, std::u16string key)>
        FillPoemStack{"PoemStack.CreateObjects"};
  };
  static Hooks& hooks();

  // ---- Authored ----
  engine::Ref<engine::GameObject> player;
  // Its y is the road surface.
  engine::Ref<engine::GameObject> ground;
  // Template paths (owner scope the scene).
  std::vector<std::u16string> brickGroups;
  std::u16string token;
  std::u16string feihualing;
  std::u16string pianPangBrick;
  engine::Ref<BrickResourcePool> brickResourcePool;

  static void Describe(engine::FieldList<SpawnManager>& f);
  // The component type and its methods by name ("SpawnThem", "DeleteCurrentLink",
  // "CreateFirstBrickForPianPang", "SpawnSingleEnemy", "UpdateFeiHuaLing").
  static void Register();
  // The road spawner of the current engine (the last one that woke), or null.
  static SpawnManager* Road();

  // Templates given by code in place of the paths (prototypes or scene objects); null keeps
  // the path's.
  void SetTemplates(std::vector<engine::GameObject*> bricks, engine::GameObject* door,
                    engine::GameObject* poemStack, engine::GameObject* radicalBrick);

  void SpawnThem();
  bool IsBeginning() const { return _isBeginning; }
  void SpawnNextGroup(std::u16string_view groupName);
  void CheckAndGenerate(std::u16string_view groupName);
  std::vector<engine::GameObject*> SpawnMultipleObjects(
      int count, engine::Vec3 start, const std::vector<const engine::GameObject*>& templates,
      float minDist, float maxDist);
  void UpdateFeiHuaLing(std::u16string character);
  void CreateFirstBrickForPianPang(std::u16string radical);
  void DeleteCurrentLink();
  std::vector<engine::GameObject*> GetAllCurrentObjects(std::u16string_view groupName) const;
  void SpawnSingleEnemy() {}
  // Where a group's next object goes (zero for a group not started).
  engine::Vec3 NextPosition(std::u16string_view groupName) const;
  const std::vector<std::u16string>& Lines() const { return _lines; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const engine::GameObject* Load(const std::u16string& path,
                                 const engine::Ref<engine::GameObject>& given);
  const engine::GameObject* DoorTemplate() { return Load(token, _door); }
  const engine::GameObject* PoemStackTemplate() { return Load(feihualing, _poemStack); }
  std::vector<const engine::GameObject*> BrickTemplates();
  bool IsAutoMode() const;
  void FillNextLine(engine::GameObject* stack);
  engine::Vec3 PlayerPosition() const;

  std::map<std::u16string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> activeGroups;
  std::map<std::u16string, engine::Vec3, std::less<>> lastGroupPositions;
  bool _isBeginning = false;
  std::vector<std::u16string> _lines;
  std::vector<std::u16string> _clips;
  int _poetryLineIdx = -1;
  std::vector<std::shared_ptr<engine::Sprite>> _allPianPangSpr;
  std::map<std::u16string, std::shared_ptr<engine::Template>, std::less<>> _loaded;
  std::vector<engine::Ref<engine::GameObject>> _bricks;
  engine::Ref<engine::GameObject> _door, _poemStack, _radicalBrick;
  bool _listening = false;
};

}  // namespace zuvo
