#pragma once
// The study road's ground: a row of `initialSpawnCount` equal pieces laid as children from the
// spawner's position to the right, each a sprite with a solid box tagged "Ground" and a child
// trigger tagged "Bridge". When the recycler (BrickResourcePool) touches a piece the leftmost
// piece moves behind the rightmost one, so the road never ends. It also gives the character's
// start point on the piece under it.
//
// Lifecycle: the pieces are laid once, by Init_zandor_20260527 from whichever comes first, the
// study scene component's creation or this component's Start. The template is "groundPiece"
// (a content path, owner scope the scene) unless code gives one. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Template;
}  // namespace engine

namespace zuvo {

class GroundSpawner : public engine::Component {
 public:
  static constexpr int kInitialSpawnCount = 22;

  // ---- Authored ----
  // The piece's template path ("跨场景的资源/预制体-地面块").
  std::u16string groundPiece;
  // The character's object (its height gives the start point).
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Camera> mainCamera;
  int initialSpawnCount = kInitialSpawnCount;

  static void Describe(engine::FieldList<GroundSpawner>& f);
  // The component type and its methods by name ("RecycleChild", "Init_zandor_20260527").
  static void Register();

  // Gives the piece template in place of the path (a prototype or a scene object); before Init.
  void SetPieceTemplate(engine::GameObject* original);

  // Lays the pieces, once. Without a template: no pieces (logged).
  void Init_zandor_20260527();
  bool Initialized() const { return _initialized_zandor_20260527; }
  // The spawner's position + (piece width × index, 0, 0).
  engine::Vec3 GetNewGroundPiecePosition(int index) const;
  // Moves the first piece to the right of the last one and makes it the last.
  void RecycleChild();
  // The start point of `character` (null: the `player` field): on the piece nearest its x, half
  // its height above the piece; without pieces, half its height below where it stands.
  engine::Vec3 GetCharacterSpawnPosition(const engine::GameObject* character = nullptr) const;
  // The height the start point uses: the first sprite renderer's sprite in the object or its
  // children, else the world bounds of its first renderer; 0 without either.
  static float CharacterHeight(const engine::GameObject& character);

  // Shows or hides the pieces' pictures; their boxes stay (a link hides the ground).
  void ShowPieces(bool shown);
  bool PiecesShown() const { return _shown; }

  float PieceWidth() const { return _pieceWidth; }
  engine::Vec3 LastCameraPosition() const { return lastCameraPosition; }

 protected:
  void Start() override;

 private:
  const engine::GameObject* PieceTemplate();

  std::shared_ptr<engine::Template> _loaded;
  engine::Ref<engine::GameObject> _template;
  float _pieceWidth = 0;
  engine::Vec3 lastCameraPosition{};
  bool _initialized_zandor_20260527 = false;
  bool _shown = true;
};

}  // namespace zuvo
