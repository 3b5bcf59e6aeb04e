/*
 * Turns what UI graphics ask to paint into quads and meshes on the shared draw list, in pixels
 * counted from the top of the screen. Begin picks the node and leaves its transform, alpha and
 * clip in force for the calls that follow; BeginShadow swaps in a moved transform and a colour
 * change until EndShadow puts the transform back. Quad emits upright rectangles itself and passes
 * turned ones to Mesh, while ScreenMesh takes points and colours that are already final.
 */
#include "engine/render/ui/UiPainter.h"

#include <cstring>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/UiFrame.h"

namespace engine {

void UiPainter::Begin(const UiNode& node, const ClipRect* clip) {
  toScreen_ = node.toScreen;
  alpha_ = node.alpha;
  list_.SetClip(clip);
}

// Call it after Begin and end it before the next Begin: only one transform is saved, so shadows
// cannot nest. The offset is the right-hand factor, so it turns and scales with the element.
void UiPainter::BeginShadow(const Shadow& shadow, Vec2 offset) {
  shadow_ = &shadow;
  unshadowed_ = toScreen_;
  toScreen_ = toScreen_ * Affine2::Translate(offset);
}

void UiPainter::EndShadow() {
  if (!shadow_) return;
  shadow_ = nullptr;
  toScreen_ = unshadowed_;
}

// The shadow picks its colour first and the node's alpha comes last, so a shadow fades together
// with its element.
Color UiPainter::Shown(Color color) const {
  if (shadow_) color = shadow_->ColorFor(color);
  color.a *= alpha_;
  return color;
}

inline Color32 UiPainter::BytesOf(Color shown) {
  // Compared bit for bit: the same bits make the same bytes. The last one first (the quads of a
  // sliced image), then the others.
  uint64_t bits[2];
  static_assert(sizeof(bits) == sizeof(Color));
  std::memcpy(bits, &shown, sizeof(bits));
  const ShownBytes& last = shown_[lastShown_];
  if (last.rg == bits[0] && last.ba == bits[1]) return last.bytes;
  for (uint8_t i = 0; i < 4; ++i)
    if (shown_[i].rg == bits[0] && shown_[i].ba == bits[1]) {
      lastShown_ = i;
      return shown_[i].bytes;
    }
  // On a miss the slots are refilled in turn, 0 to 3 and round again, so four alternating colours
  // stay cached.
  lastShown_ = nextShown_;
  nextShown_ = (nextShown_ + 1) & 3;
  ShownBytes& e = shown_[lastShown_];
  e.rg = bits[0];
  e.ba = bits[1];
  e.bytes = Color32::From(shown);
  return e.bytes;
}

void UiPainter::Quad(const Bitmap* bitmap, Rect src, Rect dst, Color color, bool flipX,
                     bool flipY) {
  Color shown = Shown(color);
  if (shown.a <= 0 || dst.width == 0 || dst.height == 0) return;
  const Color32 c = BytesOf(shown);
  const Affine2& m = toScreen_;
  if (m.IsAxisAligned()) {
    float x0 = m.a * dst.x + m.tx, x1 = m.a * (dst.x + dst.width) + m.tx;
    float y0 = m.d * dst.y + m.ty, y1 = m.d * (dst.y + dst.height) + m.ty;
    uint8_t flip = 0;
    // A mirroring transform or a negative size reverses the edges: with a = 1, tx = 0, x = 100 and
    // width = -40 they come out as 100 and 60. They are swapped to 60 and 100, and the flip is
    // toggled so the picture stays mirrored.
    if (x1 < x0) std::swap(x0, x1), flipX = !flipX;
    if (y1 < y0) std::swap(y0, y1), flipY = !flipY;
    if (flipX) flip |= 1;
    if (flipY) flip |= 2;
    float top = screenHeight_ - y1;
    list_.AddQuad(bitmap, src.x, src.y, src.width, src.height, x0, top, x1 - x0, y1 - y0, c,
                  bitmap ? flip : 0);
    return;
  }
  Vec2 pos[4] = {{dst.x, dst.y},
                 {dst.x + dst.width, dst.y},
                 {dst.x + dst.width, dst.y + dst.height},
                 {dst.x, dst.y + dst.height}};
  float bw = bitmap ? float(bitmap->Width()) : 1, bh = bitmap ? float(bitmap->Height()) : 1;
  float u0 = src.x / bw, u1 = (src.x + src.width) / bw;
  float v0 = src.y / bh, v1 = (src.y + src.height) / bh;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // The corners start at the local bottom left, but v grows downwards, so the two lower corners
  // take v1.
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  Mesh(bitmap, pos, uv, color, kIdx);  // Mesh applies the shadow and alpha itself
}

void UiPainter::Mesh(const Bitmap* bitmap, std::span<const Vec2> positions,
                     std::span<const Vec2> uvs, Color color, std::span<const int> indices) {
  color = Shown(color);
  if (color.a <= 0) return;
  Color32 c = Color32::From(color);
  thread_local std::vector<DrawVertex> v;
  v.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    Vec2 p = toScreen_.Apply(positions[i]);
    v[i].x = p.x;
    v[i].y = screenHeight_ - p.y;
    v[i].color = c;
    if (i < uvs.size()) v[i].u = uvs[i].x, v[i].v = uvs[i].y;
  }
  list_.AddMesh(bitmap, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

// The node's transform and alpha and any shadow are left out here; the clip set on the list is
// not.
void UiPainter::ScreenMesh(const Bitmap* bitmap, std::span<const Vec2> positions,
                           std::span<const Vec2> uvs, std::span<const Color32> colors,
                           std::span<const int> indices) {
  thread_local std::vector<DrawVertex> v;
  v.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    v[i].x = positions[i].x;
    v[i].y = screenHeight_ - positions[i].y;
    v[i].color = i < colors.size() ? colors[i] : Color32{};
    if (i < uvs.size()) v[i].u = uvs[i].x, v[i].v = uvs[i].y;
  }
  list_.AddMesh(bitmap, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

}  // namespace engine
