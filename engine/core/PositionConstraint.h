#pragma once
// Makes its object follow the weighted average position of its sources. Each LateUpdate while
// the constraint is active and the sources' weights add up to more than 0, the world position
// becomes Lerp(translationAtRest, average + translationOffset, weight): at weight 1 the object
// sits on the (weighted) average of its live sources plus the offset. Sources whose object is
// gone are skipped; with none left the object stays where it is.
//
// It does not rotate or scale, and it is not solved in order with other constraints: each one
// moves its own object in its own LateUpdate, in creation order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

struct ConstraintSource {
  Ref<GameObject> sourceTransform;
  float weight = 1;
};

template <>
struct FieldTraits<ConstraintSource> {
  static bool Read(const nlohmann::json& j, ConstraintSource& out, RefContext& ctx);
  static nlohmann::json Write(const ConstraintSource& v);
  static void Remap(ConstraintSource& v, RefContext& ctx);
};

class PositionConstraint : public Component {
 public:
  bool constraintActive = false;
  float weight = 1;
  Vec3 translationAtRest;
  Vec3 translationOffset;
  std::vector<ConstraintSource> sources;

  static void Describe(FieldList<PositionConstraint>& f);

  int SourceCount() const { return static_cast<int>(sources.size()); }
  // Appends and returns the new source's index.
  int AddSource(ConstraintSource source);
  // Out of range: logged, nothing changes.
  void SetSource(int index, ConstraintSource source);
  ConstraintSource GetSource(int index) const;
  void RemoveSource(int index);
  void SetConstraintActive(bool active) { constraintActive = active; }
  void SetWeight(float w) { weight = Clamp01(w); }

  // Moves the object now (LateUpdate does it every frame).
  void Solve();

 protected:
  void LateUpdate() override { Solve(); }
};

}  // namespace engine
