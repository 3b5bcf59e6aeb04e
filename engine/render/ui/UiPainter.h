#pragma once
// What a graphic draws with: rectangles and meshes given in the element's local space (y up),
// mapped to screen pixels through the node's transform and appended to the frame's draw list with
// the node's alpha and clip. Axis-aligned rectangles become plain blits; rotated or skewed ones
// become two triangles.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Bitmap;
class Shadow;
struct UiNode;

class UiPainter {
 public:
  UiPainter(DrawList& list, int screenHeight) : list_(list), screenHeight_(screenHeight) {}

  // Selects the node whose graphic paints next; `clip` is its clip in target pixels or null.
  void Begin(const UiNode& node, const ClipRect* clip);
  // Maps local points to screen pixels (bottom-left origin) for the selected node.
  const Affine2& ToScreen() const { return toScreen_; }
  float Alpha() const { return alpha_; }

  // `src` in bitmap pixels from its top-left (ignored without a bitmap); `dst` in local units.
  void Quad(const Bitmap* bitmap, Rect src, Rect dst, Color color, bool flipX = false,
            bool flipY = false);
  // Triangles over local `positions` with bitmap coordinates `uvs` (0..1, from the top-left).
  void Mesh(const Bitmap* bitmap, std::span<const Vec2> positions, std::span<const Vec2> uvs,
            Color color, std::span<const int> indices);
  // The same for positions already in screen pixels (bottom-left origin): world-space lines.
  void ScreenMesh(const Bitmap* bitmap, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                  std::span<const Color32> colors, std::span<const int> indices);
  void SetToScreen(const Affine2& toScreen, float alpha) {
    toScreen_ = toScreen;
    alpha_ = alpha;
  }
  // Until EndShadow, what is painted is a shadow copy: moved by `offset` (local units) and drawn
  // in the colour `shadow` makes of each colour asked for.
  void BeginShadow(const Shadow& shadow, Vec2 offset);
  void EndShadow();
  DrawList& List() { return list_; }
  int ScreenHeight() const { return screenHeight_; }

 private:
  DrawList& list_;
  int screenHeight_;
  Affine2 toScreen_;
  float alpha_ = 1;
  const Shadow* shadow_ = nullptr;
  Affine2 unshadowed_;
  // The colours last converted for quads, and their bytes: a sliced image draws up to nine
  // quads in one colour, and a shadowed button's shadow, face and label take turns.
  struct ShownBytes {
    uint64_t rg = 0, ba = 0;  // the colour's bits (at first transparent black)
    Color32 bytes{0, 0, 0, 0};
  };
  ShownBytes shown_[4];
  uint8_t lastShown_ = 0, nextShown_ = 0;

  Color Shown(Color color) const;
  Color32 BytesOf(Color shown);
};

}  // namespace engine
