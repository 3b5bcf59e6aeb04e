/*
 * Appends draw commands to one flat list and keeps mesh vertices, indices and clip rectangles in
 * side arrays that the commands point into by number. SetClip changes a current clip that each
 * later quad or mesh is stamped with.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  clip_ = -1;
}

void DrawList::SetClip(const ClipRect* clip) {
  if (!clip) {
    clip_ = -1;
    return;
  }
  // Only the current clip is compared, so setting A, B, A stores three entries; commands already
  // added keep their index.
  if (clip_ >= 0 && clips_[clip_] == *clip) return;
  clips_.push_back(*clip);
  clip_ = static_cast<int16_t>(clips_.size() - 1);
}

void DrawList::AddQuad(const Bitmap* bitmap, float sx, float sy, float sw, float sh, float dx,
                       float dy, float dw, float dh, Color32 tint, uint8_t flip) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Quad;
  c.flip = flip;
  c.clip = clip_;
  c.bitmap = bitmap;
  c.tint = tint;
  c.sx = sx, c.sy = sy, c.sw = sw, c.sh = sh;
  c.dx = dx, c.dy = dy, c.dw = dw, c.dh = dh;
}

void DrawList::AddFill(float dx, float dy, float dw, float dh, Color32 tint) {
  AddQuad(nullptr, 0, 0, 0, 0, dx, dy, dw, dh, tint);
}

void DrawList::AddMesh(const Bitmap* bitmap, const DrawVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Mesh;
  c.clip = clip_;
  c.bitmap = bitmap;
  // Indices are stored unshifted: after a 3-vertex mesh, firstVertex is 3 and this mesh's index 0
  // means Vertices()[3].
  c.firstVertex = static_cast<int>(vertices_.size());
  c.vertexCount = vertexCount;
  c.firstIndex = static_cast<int>(indices_.size());
  c.indexCount = indexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
}

}  // namespace engine
