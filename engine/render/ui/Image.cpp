#include "engine/render/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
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
  float unit = (100.f / sprite->PixelsPerUnit()) /
               (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
  float l = b.x * unit, bo = b.y * unit, ri = b.z * unit, t = b.w * unit;
  // A rectangle smaller than two borders shrinks them in proportion.
  if (l + ri > r.width && l + ri > 0) {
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
      Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (s.width <= 0 || s.height <= 0 || d.width <= 0 || d.height <= 0) continue;
      painter.Quad(tex, s, d, c);
    }
}

void Image::PaintFilled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c) const {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  if (amount >= 1) {
    painter.Quad(tex, src, r, c);
    return;
  }
  if (fillMethod == FillMethod::Horizontal) {
    bool fromRight = fillOrigin == 1;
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
  PaintRadial(painter, tex, src, r, c);
}

namespace {

// Where a ray from `c` at angle `a` (radians) leaves the unit square.
Vec2 ExitPoint(Vec2 c, float a) {
  float dx = std::cos(a), dy = std::sin(a);
  if (std::fabs(dx) < 1e-6f) dx = 0;
  if (std::fabs(dy) < 1e-6f) dy = 0;
  float t = 1e9f;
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
    if (d.Length() < 1e-6f) continue;
    float ang = std::atan2(d.y, d.x) * kRad2Deg;
    float progress = std::fmod((ang - start) * dir + 720.f, 360.f);
    if (progress > 1e-4f && progress < sweep - 1e-4f) corners.push_back({progress, k});
  }
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.progress < b.progress; });
  for (auto& k : corners) pts.push_back(k.p);
  pts.push_back(ExitPoint(centre, (start + dir * sweep) * kDeg2Rad));

  float bw = tex ? float(tex->Width()) : 1, bh = tex ? float(tex->Height()) : 1;
  std::vector<Vec2> pos(pts.size()), uv(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    pos[i] = {r.x + pts[i].x * r.width, r.y + pts[i].y * r.height};
    uv[i] = {(src.x + pts[i].x * src.width) / bw, (src.y + (1 - pts[i].y) * src.height) / bh};
  }
  std::vector<int> idx;
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    idx.push_back(0);
    idx.push_back(int(i));
    idx.push_back(int(i + 1));
  }
  painter.Mesh(tex, pos, uv, c, idx);
}

}  // namespace engine
