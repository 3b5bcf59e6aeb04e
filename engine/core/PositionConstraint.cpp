/*
 * Stores a constraint's weighted sources, reads and writes them as JSON, and moves the constrained
 * object from them. Describe names the fields for the field machinery, which handles each source
 * through the FieldTraits functions. Solve reads the sources afresh on each call, so edits to the
 * list count from the next solve.
 */
#include "engine/core/PositionConstraint.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool FieldTraits<ConstraintSource>::Read(const nlohmann::json& j, ConstraintSource& out,
                                         RefContext& ctx) {
  if (!j.is_object()) return false;
  if (j.contains("sourceTransform") &&
      !FieldTraits<Ref<GameObject>>::Read(j["sourceTransform"], out.sourceTransform, ctx))
    return false;
  // A missing key keeps the value already in out, which is 1 for a fresh source.
  out.weight = j.value("weight", out.weight);
  return true;
}

nlohmann::json FieldTraits<ConstraintSource>::Write(const ConstraintSource& v) {
  return {{"sourceTransform", FieldTraits<Ref<GameObject>>::Write(v.sourceTransform)},
          {"weight", v.weight}};
}

void FieldTraits<ConstraintSource>::Remap(ConstraintSource& v, RefContext& ctx) {
  FieldTraits<Ref<GameObject>>::Remap(v.sourceTransform, ctx);
}

void PositionConstraint::Describe(FieldList<PositionConstraint>& f) {
  f.Field("constraintActive", &PositionConstraint::constraintActive)
      .Field("weight", &PositionConstraint::weight)
      .Field("translationAtRest", &PositionConstraint::translationAtRest)
      .Field("translationOffset", &PositionConstraint::translationOffset)
      .Field("sources", &PositionConstraint::sources);
}

int PositionConstraint::AddSource(ConstraintSource source) {
  sources.push_back(std::move(source));
  return SourceCount() - 1;
}

void PositionConstraint::SetSource(int index, ConstraintSource source) {
  if (index < 0 || index >= SourceCount()) {
    Log::Warning("[PositionConstraint] no source " + std::to_string(index) + " to set (" +
                 std::to_string(SourceCount()) + " sources)");
    return;
  }
  sources[static_cast<size_t>(index)] = std::move(source);
}

ConstraintSource PositionConstraint::GetSource(int index) const {
  // Out of range gives a default source, with no object and weight 1, and logs nothing.
  if (index < 0 || index >= SourceCount()) return {};
  return sources[static_cast<size_t>(index)];
}

void PositionConstraint::RemoveSource(int index) {
  if (index < 0 || index >= SourceCount()) return;
  // Later sources move down one, so indexes kept from AddSource go stale.
  sources.erase(sources.begin() + index);
}

void PositionConstraint::Solve() {
  GameObject* self = gameObject();
  if (!constraintActive || !self) return;
  Vec3 sum;
  float total = 0;
  for (const ConstraintSource& s : sources) {
    const GameObject* leader = s.sourceTransform.Get();
    // Skipping weights of 0 or less keeps total positive whenever a source counted, so the
    // division below is sound.
    if (!leader || leader->IsDestroyPending() || s.weight <= 0) continue;
    sum += leader->Position() * s.weight;
    total += s.weight;
  }
  if (total <= 0) return;
  Vec3 constrained = sum / total + translationOffset;
  // Sources at x = 0 (weight 1) and x = 10 (weight 3) average 30 / 4 = 7.5; offset 1 gives 8.5,
  // and from rest 0 at weight 0.5 the object lands on 4.25. The clamp is needed here because
  // weight is public and can be set without SetWeight.
  self->SetPosition(Vec3::Lerp(translationAtRest, constrained, Clamp01(weight)));
}

}  // namespace engine
