#pragma once
// A sprite drawn over the element's rectangle, tinted by `color`.
//   Simple: stretched over the rectangle (or fitted inside it with preserveAspect).
//   Sliced: 9-slice by the sprite's border; the corners keep their size (shrunk evenly when the
//     rectangle is smaller than two borders), edges and centre stretch.
//   Filled: only the `fillAmount` part (0..1): Horizontal from the left (origin 0) or right (1);
//     Vertical from the bottom (0) or top (1); Radial90 about a corner (0 bottom-left, 1 top-left,
//     2 top-right, 3 bottom-right); Radial180 about an edge's middle (0 bottom, 1 left, 2 top,
//     3 right); Radial360 about the centre starting at the bottom (0), right (1), top (2) or left
//     (3); radial fills turn clockwise unless fillClockwise is false. Angles are measured on the
//     sprite as if it were square, so half a radial fill covers half of it. Path: along the
//     polyline `fillPath` (points in the rectangle's unit space, 0..1 from its bottom-left): a
//     pixel shows when its place along the path (the arc length at its nearest point of the
//     path, measured in sprite pixels) lies within fillAmount of the path's length from its
//     start (origin 0) or its end (origin 1). The places are found once per sprite and path;
//     a frame that changes fillAmount touches only the pixels that cross. A path of fewer than
//     two points fills horizontally (logged once).
// Without a sprite it is a plain rectangle of `color`. Tiled draws as Sliced. Effects on the
// object (UIDissolve, UIShiny) rework the picture before it is drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360, Path };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
  float pixelsPerUnitMultiplier = 1;
  // The path of a Path fill, in the rectangle's unit space (x right, y up).
  std::vector<Vec2> fillPath;

  static void Describe(FieldList<Image>& f);

  void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
  // A new path for the Path fill: with a sprite its pixels' places are found here, else at the
  // next draw (as after any change of `fillPath` or of the picture).
  void SetFillPath(std::vector<Vec2> points);
  // Whether the pixel (x, y) of the sprite's rectangle (from its top-left) shows at the current
  // Path fill; false for a transparent pixel or without a sprite.
  bool PathFillShows(int x, int y);
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  void Populate(UiPainter& painter, const UiNode& node) override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 private:
  Rect AspectFitted(Rect r) const;
  // `tex` and `src`: the picture to draw (the sprite's, or what the effects made of it).
  void PaintSliced(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const;
  void PaintFilled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c);
  void PaintRadial(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const;
  void PaintPath(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c);

  // The Path fill's pixels of one sprite and path: each opaque pixel's place along the path,
  // the pixels in order of place, and the picture drawn so far (pixels up to `shown` of the
  // order copied in).
  struct PathFill {
    const Bitmap* source = nullptr;
    uint32_t sourceVersion = 0;
    Rect src;
    std::vector<Vec2> path;
    float length = 0;
    std::vector<float> place;     // per pixel of `src`, row by row; < 0 transparent
    std::vector<uint32_t> order;  // opaque pixels, by place
    std::shared_ptr<Bitmap> picture;
    size_t shown = 0;  // how many of `order` the picture shows
    int origin = 0;
  };
  // Finds the places again when the sprite, its picture or the path changed.
  PathFill* PreparePath(const Bitmap* tex, Rect src);
  // Brings the picture to `amount`, touching only the pixels that cross.
  void ShowPath(PathFill& fill, float amount, int origin);
  std::unique_ptr<PathFill> path_;
  bool warnedPath_ = false;
};

}  // namespace engine
