#pragma once
// How the render and UI components store rectangles and four-number values in scene files:
// Rect as [x, y, width, height], Vec4 as [x, y, z, w].
#include "engine/core/ComponentType.h"

namespace engine {

template <>
struct FieldTraits<Rect> {
  static bool Read(const nlohmann::json& j, Rect& o, RefContext&) { return ReadVec(j, &o.x, 4); }
  static nlohmann::json Write(const Rect& v) { return WriteVec(&v.x, 4); }
  static void Remap(Rect&, RefContext&) {}
};

template <>
struct FieldTraits<Vec4> {
  static bool Read(const nlohmann::json& j, Vec4& o, RefContext&) { return ReadVec(j, &o.x, 4); }
  static nlohmann::json Write(const Vec4& v) { return WriteVec(&v.x, 4); }
  static void Remap(Vec4&, RefContext&) {}
};

}  // namespace engine
