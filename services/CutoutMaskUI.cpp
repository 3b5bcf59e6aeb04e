/*
 * Draws an image with rectangular gaps where its descendant masks lie. Populate() asks Holes() for
 * the gaps in local space, slices its own rectangle along their edges and paints the cells that no
 * gap covers. Nothing is cached, so masks that move are followed at the next drawing.
 */
#include "services/CutoutMaskUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ui/Mask.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace zuvo {

using engine::Rect;
using engine::Vec3;

void CutoutMaskUI::Describe(engine::FieldList<CutoutMaskUI>& f) {
  DescribeGraphic(f);
  // A pointer to an inherited member has the type of the class that declares it; the cast turns it
  // into a member of CutoutMaskUI for the field list.
  f.Field("sprite",
          static_cast<std::shared_ptr<engine::Sprite> CutoutMaskUI::*>(&engine::Image::sprite));
}

std::vector<Rect> CutoutMaskUI::Holes() const {
  std::vector<Rect> holes;
  engine::GameObject* self = gameObject();
  for (engine::Mask* mask : self->GetComponentsInChildren<engine::Mask>()) {
    // The search also returns a mask on this very object, which must not cut the whole image away.
    if (mask->gameObject() == self || !mask->IsActiveAndEnabled()) continue;
    auto* rect = mask->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Starts inside out, so the first corner sets all four bounds.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec3 c : corners) {
      Vec3 l = self->InverseTransformPoint(c);
      x0 = std::min(x0, l.x), y0 = std::min(y0, l.y);
      x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
    }
    // A mask with no width or height cuts nothing.
    if (x1 > x0 && y1 > y0) holes.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return holes;
}

void CutoutMaskUI::Populate(engine::UiPainter& painter, const engine::UiNode& node) {
  const Rect r = node.local;
  std::vector<Rect> holes = Holes();
  if (holes.empty()) {
    Image::Populate(painter, node);
    return;
  }
  // Cut the rectangle into a grid along every hole edge and draw the cells no hole covers.
  std::vector<float> xs{r.x, r.x + r.width}, ys{r.y, r.y + r.height};
  for (const Rect& h : holes) {
    // Clamping keeps the grid inside the image: a hole reaching outside is cut at the border, and
    // one wholly outside adds only border values, which are removed as duplicates below.
    xs.push_back(std::clamp(h.x, r.x, r.x + r.width));
    xs.push_back(std::clamp(h.x + h.width, r.x, r.x + r.width));
    ys.push_back(std::clamp(h.y, r.y, r.y + r.height));
    ys.push_back(std::clamp(h.y + h.height, r.y, r.y + r.height));
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  // Equal edges would make cells of zero size. For an image from 0 to 100 and a hole from 30 to 70
  // on both axes, the cuts are 0, 30, 70, 100: nine cells, eight of them drawn.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  engine::Color c = FinalColor();
  const engine::Bitmap* bitmap = sprite ? sprite->Texture() : nullptr;
  Rect src = sprite ? sprite->TextureRect() : Rect{};
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // No cell straddles a hole's edge, so its centre answers for the whole cell.
      engine::Vec2 mid = cell.Center();
      bool covered = false;
      for (const Rect& h : holes)
        covered = covered ||
                  (mid.x > h.x && mid.x < h.x + h.width && mid.y > h.y && mid.y < h.y + h.height);
      if (covered) continue;
      Rect part;
      if (bitmap && r.width > 0 && r.height > 0) {
        // Bitmap rows run from the top, local y from the bottom.
        part = {src.x + (cell.x - r.x) / r.width * src.width,
                src.y + (r.y + r.height - cell.y - cell.height) / r.height * src.height,
                cell.width / r.width * src.width, cell.height / r.height * src.height};
      }
      painter.Quad(bitmap, part, cell, c);
    }
  }
}

}  // namespace zuvo
