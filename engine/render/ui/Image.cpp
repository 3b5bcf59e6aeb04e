/*
 * Paints a sprite, or a plain rectangle, in the way its type asks for. Populate picks the bitmap
 * and source rectangle, lets the effects replace them, and hands over to the sliced, filled or
 * plain drawing. Rectangles on the element have y up while bitmap rows run down, so each painter
 * flips vertically when it maps one to the other. The path fill keeps its state in path_:
 * PreparePath builds it, ShowPath moves it to an amount, and both PaintPath and PathFillShows go
 * through these two in that order.
 */
#include "engine/render/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void Image::Describe(FieldList<Image>& f) {
  DescribeGraphic(f);
  f.Field("sprite", &Image::sprite);
  f.Field("imageType", &Image::type);  // "type" names the component in files
  f.Field("preserveAspect", &Image::preserveAspect);
  f.Field("fillCenter", &Image::fillCenter);
  f.Field("fillMethod", &Image::fillMethod);
  f.Field("fillAmount", &Image::fillAmount);
  f.Field("fillClockwise", &Image::fillClockwise);
  f.Field("fillOrigin", &Image::fillOrigin);
  f.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
  f.Field("fillPath", &Image::fillPath);
}

// Without a texture the work waits for the next draw. If effects then supply another bitmap,
// PreparePath finds the places again for that one.
void Image::SetFillPath(std::vector<Vec2> points) {
  fillPath = std::move(points);
  // The places are found now, where the path is given (a board being built), not in the first
  // frame of the fill.
  if (sprite && sprite->Texture()) PreparePath(sprite->Texture(), sprite->TextureRect());
}

float Image::PreferredWidth() const {
  return sprite ? sprite->PixelSize().x : 0;
}
float Image::PreferredHeight() const {
  return sprite ? sprite->PixelSize().y : 0;
}

void Image::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt || !sprite) return;
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->PixelSize().x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->PixelSize().y);
}

Rect Image::AspectFitted(Rect r) const {
  if (!preserveAspect || !sprite || r.width <= 0 || r.height <= 0) return r;
  Vec2 s = sprite->PixelSize();
  if (s.x <= 0 || s.y <= 0) return r;
  // A 200 by 100 rectangle with a square sprite has 2 against 1, so the width is cut to 100 and x
  // moves in by 50.
  float want = s.x / s.y, have = r.width / r.height;
  if (have > want) {
    float w = r.height * want;
    r.x += (r.width - w) * 0.5f;  // centred: as the pivot sits in the middle
    r.width = w;
  } else {
    float h = r.width / want;
    r.y += (r.height - h) * 0.5f;
    r.height = h;
  }
  return r;
}

void Image::Populate(UiPainter& painter, const UiNode& node) {
  Color c = FinalColor();
  Rect r = node.local;
  const Bitmap* tex = sprite ? sprite->Texture() : nullptr;
  Rect src = sprite ? sprite->TextureRect() : Rect{};
  // Runs before the null test because effects can turn a missing sprite into a picture; src
  // changes along with tex and must be used with it.
  if (HasEffects()) tex = ApplyEffects(tex, src);
  if (!tex) {
    if (type == Type::Filled && fillAmount < 1) {
      PaintFilled(painter, nullptr, {}, r, c);
      return;
    }
    painter.Quad(nullptr, {}, r, c);
    return;
  }
  switch (type) {
    case Type::Sliced:
    case Type::Tiled:
      // The sprite may be null here even though tex is set, when the picture came from the
      // effects. Without a border there is nothing to slice and the picture is stretched by the
      // plain quad below.
      if (sprite && sprite->Border() != Vec4{}) {
        PaintSliced(painter, tex, src, r, c);
        return;
      }
      break;
    case Type::Filled:
      PaintFilled(painter, tex, src, AspectFitted(r), c);
      return;
    case Type::Simple:
      r = AspectFitted(r);
      break;
  }
  painter.Quad(tex, src, r, c);
}

void Image::PaintSliced(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const {
  Vec4 b = sprite->Border();  // left, bottom, right, top in sprite pixels
  // Scales border pixels to element units: a border of 20 is drawn 20 wide at 100 pixels per unit
  // and 10 wide at 200. A multiplier that is not positive counts as 1.
  float unit = (100.f / sprite->PixelsPerUnit()) /
               (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
  float l = b.x * unit, bo = b.y * unit, ri = b.z * unit, t = b.w * unit;
  // A rectangle smaller than two borders shrinks them in proportion.
  if (l + ri > r.width && l + ri > 0) {
    // Borders of 30 and 10 in a width of 20 get a factor of 0.5 and become 15 and 5, so they meet
    // without overlapping. Only the drawn sizes shrink; the source cuts keep the full border.
    float k = r.width / (l + ri);
    l *= k, ri *= k;
  }
  if (bo + t > r.height && bo + t > 0) {
    float k = r.height / (bo + t);
    bo *= k, t *= k;
  }
  float sx[4] = {src.x, src.x + b.x, src.x + src.width - b.z, src.x + src.width};
  float sy[4] = {src.y + src.height, src.y + src.height - b.y, src.y + b.w, src.y};  // bottom up
  float dx[4] = {r.x, r.x + l, r.x + r.width - ri, r.x + r.width};
  float dy[4] = {r.y, r.y + bo, r.y + r.height - t, r.y + r.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      // sy falls as row rises, so the upper edge of the source band is sy[row + 1] and the height
      // comes out positive.
      Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // A side without a border, or a middle squeezed to nothing, gives an empty piece.
      if (s.width <= 0 || s.height <= 0 || d.width <= 0 || d.height <= 0) continue;
      painter.Quad(tex, s, d, c);
    }
}

void Image::PaintFilled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) {
  // fillAmount is a public field that can be set without SetFillAmount, so the range is enforced
  // here again.
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  if (amount >= 1) {
    painter.Quad(tex, src, r, c);
    return;
  }
  if (fillMethod == FillMethod::Horizontal) {
    bool fromRight = fillOrigin == 1;
    // The rectangle and the source are cut by the same share, so the picture is revealed and not
    // squashed: a quarter from the right of a 200 wide element covers x + 150 to x + 200.
    Rect d{fromRight ? r.x + r.width * (1 - amount) : r.x, r.y, r.width * amount, r.height};
    Rect s{fromRight ? src.x + src.width * (1 - amount) : src.x, src.y, src.width * amount,
           src.height};
    painter.Quad(tex, s, d, c);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    bool fromTop = fillOrigin == 1;
    Rect d{r.x, fromTop ? r.y + r.height * (1 - amount) : r.y, r.width, r.height * amount};
    // Source rows run from the top, so the bottom part of the picture is its end.
    Rect s{src.x, fromTop ? src.y : src.y + src.height * (1 - amount), src.width,
           src.height * amount};
    painter.Quad(tex, s, d, c);
    return;
  }
  if (fillMethod == FillMethod::Path) {
    PaintPath(painter, tex, src, r, c);
    return;
  }
  PaintRadial(painter, tex, src, r, c);
}

namespace {

// Where a ray from `c` at angle `a` (radians) leaves the unit square.
Vec2 ExitPoint(Vec2 c, float a) {
  float dx = std::cos(a), dy = std::sin(a);
  // The cosine of 90 degrees is a tiny non-zero float. From a centre on the square's edge it could
  // make the ray seem to leave at once, so such components become exactly zero.
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  float t = 1e9f;
  // The nearest side in the ray's direction wins: from the middle at 45 degrees both sides give
  // about 0.707, which is the corner (1, 1).
  if (dx > 0) t = std::min(t, (1 - c.x) / dx);
  if (dx < 0) t = std::min(t, -c.x / dx);
  if (dy > 0) t = std::min(t, (1 - c.y) / dy);
  if (dy < 0) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0;
  return {std::clamp(c.x + dx * t, 0.f, 1.f), std::clamp(c.y + dy * t, 0.f, 1.f)};
}

}  // namespace

void Image::PaintRadial(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const {
  // Centre, the direction from it into the square, and the span, in the unit square.
  Vec2 centre{0.5f, 0.5f};
  float into = 0, span = 360;
  // Wraps any origin into 0..3, negative ones included: -1 becomes 3. The tables below are indexed
  // with it.
  int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial90) {
    static const Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kInto[4] = {45, -45, -135, 135};
    centre = kCorner[o];
    into = kInto[o];
    span = 90;
  } else if (fillMethod == FillMethod::Radial180) {
    static const Vec2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kInto[4] = {90, 0, -90, 180};
    centre = kEdge[o];
    into = kInto[o];
    span = 180;
  } else {
    static const float kStart[4] = {-90, 0, 90, 180};
    into = kStart[o];
  }
  float dir = fillClockwise ? -1.f : 1.f;
  // For partial spans the tables hold the middle direction, so the start lies half a span back:
  // corner 0 clockwise starts at 45 + 45 = 90 degrees, straight up, and turns towards 0. A full
  // circle starts at the table's angle itself.
  float start = span >= 360 ? into : into - dir * span / 2;  // degrees
  float sweep = span * Clamp01(fillAmount);
  std::vector<Vec2> pts;
  pts.push_back(centre);
  pts.push_back(ExitPoint(centre, start * kDeg2Rad));
  // Corners strictly inside the sweep, in sweep order.
  struct Corner {
    float progress;
    Vec2 p;
  };
  std::vector<Corner> corners;
  for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    Vec2 d = k - centre;
    // For a corner fill the centre is one of the four corners and has no direction from itself.
    if (d.Length() < 1e-6f) continue;
    float ang = std::atan2(d.y, d.x) * kRad2Deg;
    // How far the sweep has turned when it reaches this corner. Adding 720 keeps the value
    // positive, since fmod keeps the sign of its argument.
    float progress = std::fmod((ang - start) * dir + 720.f, 360.f);
    // The margins leave out corners that coincide with the start or end point, which are added
    // separately.
    if (progress > 1e-4f && progress < sweep - 1e-4f) corners.push_back({progress, k});
  }
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.progress < b.progress; });
  for (auto& k : corners) pts.push_back(k.p);
  // A half Radial360 clockwise from the bottom ends up as the centre, (0.5, 0), (0, 0), (0, 1) and
  // (0.5, 1): the left half.
  pts.push_back(ExitPoint(centre, (start + dir * sweep) * kDeg2Rad));

  float bw = tex ? float(tex->Width()) : 1, bh = tex ? float(tex->Height()) : 1;
  std::vector<Vec2> pos(pts.size()), uv(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    pos[i] = {r.x + pts[i].x * r.width, r.y + pts[i].y * r.height};
    // Texture coordinates are fractions of the whole bitmap, not of src, and v is flipped because
    // rows run down.
    uv[i] = {(src.x + pts[i].x * src.width) / bw, (src.y + (1 - pts[i].y) * src.height) / bh};
  }
  std::vector<int> idx;
  // A fan around the centre, point 0. Every outline point is visible from there, so this also
  // holds for sweeps beyond 180 degrees, where the shape is not convex.
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    idx.push_back(0);
    idx.push_back(int(i));
    idx.push_back(int(i + 1));
  }
  painter.Mesh(tex, pos, uv, c, idx);
}

namespace {

// The arc length at the point of the polyline `pts` nearest to `p`.
float PlaceAlong(const std::vector<Vec2>& pts, const std::vector<float>& at, Vec2 p) {
  float best = 1e30f, place = 0;
  for (size_t k = 1; k < pts.size(); ++k) {
    Vec2 a = pts[k - 1], d = pts[k] - a;
    float len2 = d.x * d.x + d.y * d.y;
    // Projects the point onto the segment and clamps to its ends; a segment of zero length, from a
    // repeated point, counts as its start.
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.f, 1.f) : 0;
    Vec2 q{a.x + d.x * t, a.y + d.y * t};
    float dist = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    // Strictly nearer only: a pixel as near to two segments keeps the earlier one.
    if (dist < best) {
      best = dist;
      // at holds the length up to each point, so the place is interpolated between the segment's
      // two ends.
      place = at[k - 1] + t * (at[k] - at[k - 1]);
    }
  }
  return place;
}

}  // namespace

// Returns null without a texture or with fewer than two points. The result belongs to path_ and is
// valid until a later call rebuilds it.
Image::PathFill* Image::PreparePath(const Bitmap* tex, Rect src) {
  if (!tex || fillPath.size() < 2) return nullptr;
  int sx = int(std::lround(src.x)), sy = int(std::lround(src.y));
  int w = std::max(1, int(std::lround(src.width))), h = std::max(1, int(std::lround(src.height)));
  Rect key{float(sx), float(sy), float(w), float(h)};
  // Only one entry is kept: another bitmap, version, rounded rectangle or path replaces it.
  // fillPath is compared by value, so editing the field directly is noticed too.
  if (path_ && path_->source == tex && path_->sourceVersion == tex->Version() &&
      path_->src.x == key.x && path_->src.y == key.y && path_->src.width == key.width &&
      path_->src.height == key.height && path_->path == fillPath)
    return path_.get();
  auto fill = std::make_unique<PathFill>();
  fill->source = tex;
  fill->sourceVersion = tex->Version();
  fill->src = key;
  fill->path = fillPath;
  // The path in the picture's pixels (y down), so places are lengths in sprite pixels.
  std::vector<Vec2> pts;
  std::vector<float> at;
  for (Vec2 p : fillPath) {
    // The point (0, 1) is the top-left of the rectangle and becomes pixel position (0, 0).
    Vec2 q{p.x * float(w), (1 - p.y) * float(h)};
    at.push_back(pts.empty() ? 0.f : at.back() + (q - pts.back()).Length());
    pts.push_back(q);
  }
  fill->length = at.back();
  fill->place.assign(size_t(w) * size_t(h), -1.f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Alpha is the top byte of a pixel. Fully transparent ones keep the place -1 and stay out of
      // the order, so the fill never visits them.
      if ((tex->Pixel(sx + x, sy + y) >> 24) == 0) continue;
      size_t i = size_t(y) * size_t(w) + size_t(x);
      // Measures from the pixel's centre. Each opaque pixel is checked against every segment,
      // which is why the result is cached.
      fill->place[i] = PlaceAlong(pts, at, {float(x) + 0.5f, float(y) + 0.5f});
      fill->order.push_back(uint32_t(i));
    }
  // Sorting by place lets ShowPath treat any amount as a prefix of this list; pixels with equal
  // places keep their row order.
  std::stable_sort(fill->order.begin(), fill->order.end(),
                   [&](uint32_t a, uint32_t b) { return fill->place[a] < fill->place[b]; });
  fill->picture = Bitmap::Create(w, h);
  path_ = std::move(fill);
  return path_.get();
}

void Image::ShowPath(PathFill& fill, float amount, int origin) {
  if (!fill.picture) return;
  origin = origin == 1 ? 1 : 0;
  const size_t n = fill.order.size();
  const int w = fill.picture->Width(), sx = int(fill.src.x), sy = int(fill.src.y);
  // The k-th pixel to show: by place from the start, or from the end for origin 1.
  auto pixelAt = [&](size_t k) { return fill.order[origin == 0 ? k : n - 1 - k]; };
  auto distance = [&](uint32_t i) {
    // From the end, the distance is what remains of the length, and it grows along the reversed
    // order just as the place does along the normal one.
    return origin == 0 ? fill.place[i] : fill.length - fill.place[i];
  };
  bool changed = false;
  // The shown count refers to one direction only. After a switch the old prefix means other
  // pixels, so the picture is cleared and filled anew.
  if (fill.origin != origin) {
    if (fill.shown > 0) fill.picture->Fill(0);
    fill.shown = 0;
    fill.origin = origin;
    changed = true;
  }
  // With a length of 200 and an amount of 0.25 the reach is 50: places up to 50 show from the
  // start, places from 150 on from the end.
  const float reach = Clamp01(amount) * fill.length;
  // The pixels within reach form a prefix of the order: step from the last count.
  size_t count = fill.shown;
  while (count < n && distance(pixelAt(count)) <= reach) ++count;
  while (count > 0 && distance(pixelAt(count - 1)) > reach) --count;
  // At most one of these two loops runs: the first copies newly reached pixels from the source,
  // the second clears those no longer reached.
  for (size_t k = fill.shown; k < count; ++k) {
    uint32_t i = pixelAt(k);
    int x = int(i % uint32_t(w)), y = int(i / uint32_t(w));
    fill.picture->SetPixel(x, y, fill.source->Pixel(sx + x, sy + y));
  }
  for (size_t k = count; k < fill.shown; ++k) {
    uint32_t i = pixelAt(k);
    fill.picture->SetPixel(int(i % uint32_t(w)), int(i / uint32_t(w)), 0);
  }
  if (count != fill.shown) changed = true;
  fill.shown = count;
  // Skipped when neither the origin nor the count moved, so a steady fill leaves the picture
  // alone.
  if (changed) fill.picture->Touch();
}

void Image::PaintPath(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) {
  if (fillPath.size() < 2) {
    if (!warnedPath_) {
      warnedPath_ = true;
      Log::Warning("[Image] " + ToUtf8(gameObject()->Name()) +
                   ": a path fill without a path of two points, filled horizontally");
    }
    // PaintFilled chooses by the field, so it is switched for this one call; left as Path, the two
    // methods would call each other without end. The old value is put back so the setting itself
    // does not change.
    FillMethod keep = fillMethod;
    fillMethod = FillMethod::Horizontal;
    PaintFilled(painter, tex, src, r, c);
    fillMethod = keep;
    return;
  }
  if (!tex) {  // no picture to cut: a plain rectangle shown from the amount on
    painter.Quad(nullptr, {}, r, c);
    return;
  }
  PathFill* fill = PreparePath(tex, src);
  if (!fill) return;
  ShowPath(*fill, fillAmount, fillOrigin);
  if (fill->shown == 0) return;
  // The picture holds only the sprite's part of the texture, so its source rectangle starts at 0,
  // 0.
  painter.Quad(fill->picture.get(), {0, 0, fill->src.width, fill->src.height}, r, c);
}

// Looks at the sprite's own texture, without effects. It shares path_ with drawing and brings the
// picture to the current amount first, so a query can do the same work as a draw.
bool Image::PathFillShows(int x, int y) {
  if (!sprite || !sprite->Texture()) return false;
  Rect src = sprite->TextureRect();
  const Bitmap* tex = sprite->Texture();
  if (fillPath.size() < 2) return false;
  PathFill* fill = PreparePath(tex, src);
  if (!fill || x < 0 || y < 0 || x >= fill->picture->Width() || y >= fill->picture->Height())
    return false;
  // An image that is not of type Filled is taken as fully revealed.
  float amount = type == Type::Filled ? Clamp01(fillAmount) : 1.f;
  // Pixels nearest the path's first point have place 0 and would pass a reach of 0, so an empty
  // fill must be answered here; PaintFilled leaves early for the same amount.
  if (amount <= 0) return false;
  ShowPath(*fill, amount, fillOrigin);
  return (fill->picture->Pixel(x, y) >> 24) != 0;
}

}  // namespace engine
