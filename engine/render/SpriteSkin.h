#pragma once
// Bends the picture of the SpriteRenderer on its object with bones. The skin holds a mesh over
// the sprite: vertices in the renderer's local units (where the picture lies, as LocalBounds
// gives it), triangles as index triples, and for each vertex up to four bones with weights.
// The bones' placement when the skin is first drawn (or at CaptureRestPose) is their rest pose;
// from then on a vertex goes where the weighted mean of its bones' motions since the rest pose
// takes it, so a vertex weighted half and half follows the mean of its two bones. Moving the
// whole character (renderer and bones together) bends nothing. A bone that is gone no longer
// moves its vertices. A mesh that does not fit (no vertices, a weight missing, an index out of
// range) is logged once and the sprite drawn unbent.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace engine {

struct BoneWeight {
  int bone[4] = {0, 0, 0, 0};
  float weight[4] = {1, 0, 0, 0};
};

// File form: {"bones": [0, 1], "weights": [0.5, 0.5]} (up to four of each).
template <>
struct FieldTraits<BoneWeight> {
  static bool Read(const nlohmann::json& j, BoneWeight& out, RefContext& ctx);
  static nlohmann::json Write(const BoneWeight& v);
  static void Remap(BoneWeight&, RefContext&) {}
};

class SpriteSkin : public Component {
 public:
  std::vector<Ref<GameObject>> bones;
  std::vector<Vec2> vertices;
  std::vector<int> triangles;
  std::vector<BoneWeight> weights;  // one per vertex

  static void Describe(FieldList<SpriteSkin>& f);
  // The bones and the renderer as they are now become the rest pose.
  void CaptureRestPose();
  bool CanDeform() const;
  // The bent vertices in the renderer's local space.
  const std::vector<Vec2>& DeformedVertices();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Affine2> restInverse_;  // per bone: world to the bone's rest space
  Affine2 restRenderer_;
  bool captured_ = false;
  mutable bool warned_ = false;
  std::vector<Vec2> deformed_;
};

}  // namespace engine
