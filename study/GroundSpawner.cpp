/*
 * Lays a row of equal pieces and keeps it going by moving the first child past the last. Sibling
 * order is the shared rule: Init lays the children left to right, and RecycleChild trusts child 0
 * to be the leftmost. Both space the pieces by the width measured in Init, so Init must come
 * before any recycling.
 */
#include "study/GroundSpawner.h"

#include <cmath>
#include <limits>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void GroundSpawner::Describe(engine::FieldList<GroundSpawner>& f) {
  f.Field("groundPiece", &GroundSpawner::groundPiece)
      .Field("player", &GroundSpawner::player)
      .Field("mainCamera", &GroundSpawner::mainCamera)
      .Field("initialSpawnCount", &GroundSpawner::initialSpawnCount);
}

void GroundSpawner::Register() {
  using G = GroundSpawner;
  engine::ComponentType::Register<G>("GroundSpawner");
  engine::Methods::Register<G>("Init_zandor_20260527", &G::Init_zandor_20260527);
  engine::Methods::Register<G>("RecycleChild", &G::RecycleChild);
}

void GroundSpawner::SetPieceTemplate(engine::GameObject* original) { _template.Reset(original); }

// A template given through SetPieceTemplate wins over the path. The loaded one is kept in
// `_loaded`, because the returned root is a raw pointer into it.
const engine::GameObject* GroundSpawner::PieceTemplate() {
  if (engine::GameObject* given = _template.Get()) return given;
  if (groundPiece.empty()) return nullptr;
  _loaded = HZuvo::Me().MyLoad<engine::Template>(groundPiece, UserType::CurrentScene);
  return _loaded ? _loaded->Root() : nullptr;
}

void GroundSpawner::Start() { Init_zandor_20260527(); }

void GroundSpawner::Init_zandor_20260527() {
  if (_initialized_zandor_20260527) return;
  // Set before the template is looked up, so a failed lookup is not tried again by a later call.
  _initialized_zandor_20260527 = true;
  const engine::GameObject* piece = PieceTemplate();
  if (!piece) {
    engine::Log::Warning(u"[GroundSpawner] no ground piece \"" + groundPiece + u"\": no ground laid");
    return;
  }
  auto* sprite = piece->GetComponentInChildren<engine::SpriteRenderer>(true);
  _pieceWidth = sprite ? sprite->LocalBounds().width : 0;
  if (_pieceWidth <= 0)
    engine::Log::Warning(u"[GroundSpawner] the ground piece has no sprite: its pieces overlap");
  if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
  if (engine::Camera* camera = mainCamera.Get()) lastCameraPosition = camera->gameObject()->Position();
  for (int i = 0; i < initialSpawnCount; ++i) {
    engine::GameObject* made =
        engine::Instantiate(piece, GetNewGroundPiecePosition(i), gameObject());
    if (!made) continue;
    made->SetAsLastSibling();
    // Pieces laid after ShowPieces(false) must start hidden too, since that call reached only the
    // children that existed then.
    if (!_shown)
      for (auto* r : made->GetComponentsInChildren<engine::Renderer2D>(true)) r->SetEnabled(false);
  }
}

engine::Vec3 GroundSpawner::GetNewGroundPiecePosition(int index) const {
  engine::Vec3 at = gameObject()->Position();
  // With a width of 4 and the spawner at x 10, pieces 0, 1 and 2 lie at x 10, 14 and 18.
  at.x += _pieceWidth * static_cast<float>(index);
  return at;
}

void GroundSpawner::RecycleChild() {
  engine::GameObject* self = gameObject();
  if (self->ChildCount() == 0) return;
  engine::GameObject* first = self->Child(0);
  engine::GameObject* last = self->Child(self->ChildCount() - 1);
  // A lone piece would be placed one width past itself at each call, so it stays where it is.
  if (first == last) return;
  const engine::Vec3 end = last->Position();
  // Pieces at x 0, 4 and 8 with width 4 end up at 12, 4 and 8. The sibling move that follows makes
  // the piece at 4 child 0, ready for the next call.
  first->SetPosition({end.x + _pieceWidth, end.y, end.z});
  first->SetAsLastSibling();
}

void GroundSpawner::ShowPieces(bool shown) {
  _shown = shown;
  for (const auto& piece : gameObject()->Children())
    for (auto* r : piece->GetComponentsInChildren<engine::Renderer2D>(true)) r->SetEnabled(shown);
}

float GroundSpawner::CharacterHeight(const engine::GameObject& character) {
  for (auto* r : character.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (r->sprite) return r->LocalBounds().height;
  if (auto* r = character.GetComponentInChildren<engine::Renderer2D>(true))
    return r->WorldBounds().height;
  return 0;
}

engine::Vec3 GroundSpawner::GetCharacterSpawnPosition(const engine::GameObject* character) const {
  if (!character) character = player.Get();
  if (!character) {
    engine::Log::Warning("[GroundSpawner] no character to place");
    return gameObject()->Position();
  }
  const engine::Vec3 at = character->Position();
  const float h = CharacterHeight(*character);
  const engine::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& piece : gameObject()->Children()) {
    // A piece waiting for destruction can still be among the children and must not be chosen.
    if (piece->IsDestroyPending()) continue;
    const float d = std::abs(piece->Position().x - at.x);
    if (d < best) {
      best = d;
      nearest = piece.get();
    }
  }
  if (!nearest) return {at.x, at.y - h / 2, at.z};
  const engine::Vec3 p = nearest->Position();
  // A character 2 high beside a piece at y 0 gets y 1. It also takes the piece's x, so it may
  // shift sideways to the piece's position.
  return {p.x, p.y + h / 2, p.z};
}

}  // namespace zuvo
