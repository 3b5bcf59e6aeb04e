#pragma once
// The road pet's holder (the study scene component's `petParent`): it makes the stored pet when
// it starts, hides while a link plays (StartLink / EndLink of the study scene component) and
// makes the pet walk when the holder has moved since the last frame.
//
// The pet is "跨场景的资源/宠物/" + the name stored under "积分兑换的宠物名" (default "duck").
// A name with no template falls back to "Duck", which is then stored; with no "Duck" either the
// holder stays empty (logged) and the stored name is kept.
//
// Lifecycle: Awake (or Start, when the study scene component came later) subscribes Hide / Show
// to the study scene component's StartLink / EndLink; Start makes the pet; OnDestroy removes both
// subscriptions. The pet is a child of the holder and dies
// with it; the controller reaches it through the holder's children each time (never held).
// Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class AnimalAnimation;

class PetAnimalController : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr std::u16string_view kPetFolder = u"跨场景的资源/宠物/";
  static constexpr std::u16string_view kPrefKey = u"积分兑换的宠物名";
  static constexpr std::u16string_view kFallbackPet = u"Duck";

  static void Describe(engine::FieldList<PetAnimalController>&) {}
  // The component type and its methods by name ("SetPetName", "ResetChanged", "Hide", "Show").
  static void Register();

  // The live road holder of the current engine (the last one that woke), or null.
  static PetAnimalController* Road();

  // The pet's template path for a name ("跨场景的资源/宠物/" + name).
  static std::u16string PetPath(std::u16string_view name);
  // The pet template of that name, or null (the asset cache, owner scope the scene).
  static const engine::GameObject* FindPetTemplate(std::u16string_view name);

  // Keeps the name and stores it under "积分兑换的宠物名".
  void SetPetName(std::u16string_view name);
  void SetPetNameText(std::u16string name) { SetPetName(name); }
  const std::u16string& CurrentPetName() const { return _currentPetName; }
  // Marks the holder as moved: the pet plays Walk on the next frame. The character's MoveRight.
  void ResetChanged() { _changed = true; }
  // Deactivates / activates the holder (StartLink / EndLink).
  void Hide();
  void Show();
  // The pet's animation under the holder, or null. Found each call; do not keep it.
  AnimalAnimation* Pet() const;
  // The pet's object (the holder's first child), or null.
  engine::GameObject* PetObject() const;
  // Replaces the pet with a copy of `original` (destroys the current one first) and stores
  // `name`. Null `original`: nothing changes (logged). Returns the new pet's object.
  engine::GameObject* ReplacePet(const engine::GameObject* original, std::u16string_view name);

 protected:
  // The holder's own box (the character's layer) can lie over the pet: a tap there is the pet's.
  void OnMouseUpAsButton() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Hide / Show on the study scene component's StartLink / EndLink (once; none without one).
  void Subscribe();
  // Makes the stored pet (falling back to "Duck").
  void CreateStoredPet();
  // The character's jumps and attacks drive the pet now on the holder, and its tap opens the
  // board.
  void TellCharacter() const;

  std::u16string _currentPetName;
  bool _changed = false;
  engine::Vec3 _lastPosition{};
  engine::Connections _links;
};

}  // namespace zuvo
