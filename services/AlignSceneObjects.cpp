/*
 * Carries a row entry's three object references between JSON and memory, and moves the listed
 * objects along x into a row. Read and Write use the same three keys and leave the work to the
 * Ref<GameObject> traits. Align runs front to back and measures from the previous entry's points,
 * so the order of the list decides the result.
 */
#include "services/AlignSceneObjects.h"

#include "engine/core/GameObject.h"

namespace engine {

bool FieldTraits<zuvo::SceneObjectWithPoints>::Read(const nlohmann::json& j,
                                                    zuvo::SceneObjectWithPoints& out,
                                                    RefContext& ctx) {
  if (!j.is_object()) return false;
  using R = FieldTraits<Ref<GameObject>>;
  // A missing key leaves that reference as it was; a present but unreadable one ends the read with
  // false, keeping what was already stored.
  if (j.contains("go") && !R::Read(j["go"], out.go, ctx)) return false;
  if (j.contains("leftBottomPoint") && !R::Read(j["leftBottomPoint"], out.leftBottomPoint, ctx))
    return false;
  if (j.contains("rightBottomPoint") && !R::Read(j["rightBottomPoint"], out.rightBottomPoint, ctx))
    return false;
  return true;
}

nlohmann::json FieldTraits<zuvo::SceneObjectWithPoints>::Write(
    const zuvo::SceneObjectWithPoints& v) {
  using R = FieldTraits<Ref<GameObject>>;
  return {{"go", R::Write(v.go)},
          {"leftBottomPoint", R::Write(v.leftBottomPoint)},
          {"rightBottomPoint", R::Write(v.rightBottomPoint)}};
}

void FieldTraits<zuvo::SceneObjectWithPoints>::Remap(zuvo::SceneObjectWithPoints& v,
                                                     RefContext& ctx) {
  using R = FieldTraits<Ref<GameObject>>;
  R::Remap(v.go, ctx);
  R::Remap(v.leftBottomPoint, ctx);
  R::Remap(v.rightBottomPoint, ctx);
}

}  // namespace engine

namespace zuvo {

void AlignSceneObjects::Describe(engine::FieldList<AlignSceneObjects>& f) {
  f.Field("objectsToAlign", &AlignSceneObjects::objectsToAlign)
      .Field("spacing", &AlignSceneObjects::spacing);
}

void AlignSceneObjects::Align() {
  // Entry 0 is the anchor and stays put, so a list of none or one moves nothing.
  for (size_t i = 1; i < objectsToAlign.size(); ++i) {
    const auto& prev = objectsToAlign[i - 1];
    const auto& cur = objectsToAlign[i];
    if (!prev.go || !prev.rightBottomPoint || !cur.go || !cur.leftBottomPoint) continue;
    // With the previous right point at x 5, spacing 2 and this left point at 4, dx is 3, so an
    // object at x 6 goes to 9.
    float dx = prev.rightBottomPoint->Position().x + spacing - cur.leftBottomPoint->Position().x;
    engine::Vec3 p = cur.go->Position();
    cur.go->SetPosition({p.x + dx, prev.go->Position().y, p.z});
  }
}

}  // namespace zuvo
