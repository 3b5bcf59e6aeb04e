/*
 * Bends a sprite's mesh by its bones. The skin registers with the SpriteRenderer on its object
 * while enabled; the renderer then calls CanDeform and, if that passes, DeformedVertices on each
 * paint. Deforming compares each bone's present transform with the rest pose saved by
 * CaptureRestPose, so restInverse_ must match bones index by index.
 */
#include "engine/render/SpriteSkin.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool FieldTraits<BoneWeight>::Read(const nlohmann::json& j, BoneWeight& out, RefContext&) {
  if (!j.is_object()) return false;
  out = BoneWeight{};
  // Cleared explicitly, so that empty lists leave the first slot without influence.
  out.weight[0] = 0;
  auto bones = j.find("bones");
  auto weights = j.find("weights");
  if (bones == j.end() || weights == j.end() || !bones->is_array() || !weights->is_array() ||
      bones->size() != weights->size() || bones->size() > 4)
    return false;
  for (size_t i = 0; i < bones->size(); ++i) {
    if (!(*bones)[i].is_number_integer() || !(*weights)[i].is_number()) return false;
    out.bone[i] = (*bones)[i].get<int>();
    out.weight[i] = (*weights)[i].get<float>();
  }
  return true;
}

nlohmann::json FieldTraits<BoneWeight>::Write(const BoneWeight& v) {
  nlohmann::json bones = nlohmann::json::array(), weights = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) {
    // Unused slots are left out, so weights 0.5, 0, 0.5, 0 are read back into slots 0 and 1.
    if (v.weight[i] == 0) continue;
    bones.push_back(v.bone[i]);
    weights.push_back(v.weight[i]);
  }
  return {{"bones", bones}, {"weights", weights}};
}

void SpriteSkin::Describe(FieldList<SpriteSkin>& f) {
  f.Field("bones", &SpriteSkin::bones);
  f.Field("vertices", &SpriteSkin::vertices);
  f.Field("triangles", &SpriteSkin::triangles);
  f.Field("weights", &SpriteSkin::weights);
}

void SpriteSkin::Awake() {
  // A scene file gives the bones before Awake: their authored places are the rest pose. A skin
  // made in code takes its rest pose when first drawn.
  if (!bones.empty()) CaptureRestPose();
}

void SpriteSkin::OnEnable() {
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetSkin(this);
}

void SpriteSkin::OnDisable() {
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetSkin(nullptr);
}

// Saves where the object and its bones are now as the unbent state. A missing bone gets an
// identity entry, which keeps the later indices in line.
void SpriteSkin::CaptureRestPose() {
  restRenderer_ = Renderer2D::PlaneAffineOf(*gameObject());
  restInverse_.clear();
  for (auto& b : bones)
    restInverse_.push_back(b ? Renderer2D::PlaneAffineOf(*b.Get()).Inverse() : Affine2{});
  captured_ = true;
}

bool SpriteSkin::CanDeform() const {
  // Warns once per skin, as this check runs on every paint.
  auto fail = [this](const std::string& why) {
    if (!warned_)
      Log::Warning("[SpriteSkin] " + ToUtf8(gameObject()->Name()) + ": " + why + "; drawn unbent");
    warned_ = true;
    return false;
  };
  int n = int(vertices.size());
  if (n < 3 || triangles.size() < 3 || triangles.size() % 3 != 0)
    return fail("the mesh needs vertices and whole triangles");
  if (weights.size() != vertices.size()) return fail("each vertex needs its bone weights");
  for (int t : triangles)
    if (t < 0 || t >= n) return fail("a triangle names a vertex it does not have");
  // Only slots with a weight are checked; the bone index of an unused slot doesn't matter.
  for (const BoneWeight& w : weights)
    for (int k = 0; k < 4; ++k)
      if (w.weight[k] != 0 && (w.bone[k] < 0 || w.bone[k] >= int(bones.size())))
        return fail("a weight names a bone it does not have");
  return true;
}

const std::vector<Vec2>& SpriteSkin::DeformedVertices() {
  // A changed bone count makes the saved pose useless, so the present one becomes the new rest
  // pose.
  if (!captured_ || restInverse_.size() != bones.size()) CaptureRestPose();
  // Each bone's motion since the rest pose, in world space.
  thread_local std::vector<Affine2> motion;
  motion.resize(bones.size());
  // Undoes the rest transform, then applies the present one: a bone moved from x 2 to x 5 gives a
  // shift of 3. A missing bone gives no motion.
  for (size_t i = 0; i < bones.size(); ++i)
    motion[i] = bones[i] ? Renderer2D::PlaneAffineOf(*bones[i].Get()) * restInverse_[i] : Affine2{};
  // Taken from the object's present transform, because the renderer applies that transform again
  // when drawing.
  Affine2 toLocal = Renderer2D::PlaneAffineOf(*gameObject()).Inverse();
  deformed_.resize(vertices.size());
  for (size_t v = 0; v < vertices.size(); ++v) {
    Vec2 rest = restRenderer_.Apply(vertices[v]);
    const BoneWeight& w = v < weights.size() ? weights[v] : BoneWeight{};
    Vec2 sum;
    float total = 0;
    for (int k = 0; k < 4; ++k) {
      int b = w.bone[k];
      if (w.weight[k] == 0 || b < 0 || b >= int(motion.size())) continue;
      sum += motion[b].Apply(rest) * w.weight[k];
      total += w.weight[k];
    }
    // Dividing by the total means weights needn't add up to 1: weights 1 and 3 on x 0 and 4 give
    // 12 / 4 = 3. A vertex without influence stays at its rest place in the world.
    deformed_[v] = toLocal.Apply(total > 0 ? sum / total : rest);
  }
  return deformed_;
}

}  // namespace engine
