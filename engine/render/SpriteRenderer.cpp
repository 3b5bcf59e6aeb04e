/*
 * Draws a sprite through the painter in one of four ways: bent by a skin, 9-sliced, scrolled by
 * the material's offset, or as a plain quad. Paint sets the local-to-screen transform first and
 * then takes the first way that fits, so the helpers work in local units. Local y runs up while
 * bitmap rows run down, hence the 1 - y terms throughout. Masks are applied by swapping the
 * picture for a cut copy, which is cached in masked_ under maskKey_.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void SpriteRenderer::Describe(FieldList<SpriteRenderer>& f) {
  DescribeRenderer(f);
  f.Field("sprite", &SpriteRenderer::sprite);
  f.Field("color", &SpriteRenderer::color);
  f.Field("flipX", &SpriteRenderer::flipX);
  f.Field("flipY", &SpriteRenderer::flipY);
  f.Field("drawMode", &SpriteRenderer::drawMode);
  f.Field("size", &SpriteRenderer::size);
  f.Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  Vec2 px = sprite->PixelSize();
  // Sliced takes the size in world units as given; Simple derives it, so 200 pixels at 100 per
  // unit are 2 units wide.
  float w = drawMode == DrawMode::Sliced ? size.x : px.x / sprite->PixelsPerUnit();
  float h = drawMode == DrawMode::Sliced ? size.y : px.y / sprite->PixelsPerUnit();
  Vec2 p = sprite->Pivot();
  return {-p.x * w, -p.y * h, w, h};
}

Rect SpriteRenderer::WorldBounds() const {
  const Rect r = LocalBounds();
  if (r.width <= 0 && r.height <= 0) return Renderer2D::WorldBounds();
  const Affine2 m = WorldAffine();
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                           m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
  // All four corners are needed because under rotation any of them can be the extreme one.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::SetSkin(SpriteSkin* skin) {
  skin_.Reset(skin);
}

void SpriteRenderer::Paint(UiPainter& painter, const Affine2& worldToScreen) {
  if (!sprite) return;
  Color c = color * MaterialTint();
  if (c.a <= 0) return;
  Affine2 toWorld = WorldAffine();
  painter.SetToScreen(worldToScreen * toWorld, 1);
  // The skin comes before draw mode, masks and scrolling, so a skinned sprite uses none of them.
  // CanDeform must pass first, as it checks the indices that the mesh is drawn with; when it fails
  // the sprite is drawn flat below.
  if (SpriteSkin* skin = skin_.Get(); skin && skin->IsActiveAndEnabled() && skin->CanDeform()) {
    PaintSkinned(painter, *skin, c);
    return;
  }
  Rect r = LocalBounds();
  // A Sliced sprite without a border falls through to the code below and is stretched as one quad
  // over `size`, where masks and scrolling do apply.
  if (drawMode == DrawMode::Sliced && sprite->Border() != Vec4{}) {
    if (maskInteraction != MaskInteraction::None && !slicedMaskWarned_) {
      slicedMaskWarned_ = true;
      Log::Warning("[SpriteRenderer] " + ToUtf8(gameObject()->Name()) +
                   ": masks cut Simple sprites only; drawn unmasked");
    }
    PaintSliced(painter, r, c);
    return;
  }
  const Bitmap* tex = sprite->Texture();
  Rect src = sprite->TextureRect();
  // On success tex and src point at the cut copy, so both ways of drawing below use it unchanged.
  if (maskInteraction != MaskInteraction::None && !MaskedPicture(toWorld, tex, src)) return;
  Vec2 offset = sharedMaterial ? sharedMaterial->mainTextureOffset : Vec2{};
  if (offset != Vec2{}) {
    PaintScrolled(painter, tex, src, r, c, offset);
    return;
  }
  painter.Quad(tex, src, r, c, flipX, flipY);
}

void SpriteRenderer::PaintSliced(UiPainter& painter, Rect r, Color c) const {
  // World units to sprite pixels for the border.
  float ppu = sprite->PixelsPerUnit();
  Vec4 b = sprite->Border();
  Rect src = sprite->TextureRect();
  float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
  // The four cut lines on each axis bound three columns and three rows. sy starts at the picture's
  // bottom edge and decreases while dy increases, so index 0 is the bottom in both. With src.y 0,
  // height 100, bottom border 10 and top border 20, sy is 100, 90, 20, 0.
  float sx[4] = {src.x, src.x + b.x, src.x + src.width - b.z, src.x + src.width};
  float sy[4] = {src.y + src.height, src.y + src.height - b.y, src.y + b.w, src.y};
  float dx[4] = {r.x, r.x + l, r.x + r.width - ri, r.x + r.width};
  float dy[4] = {r.y, r.y + bo, r.y + r.height - t, r.y + r.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // A bitmap rect starts at its top row, which is the smaller value sy[row + 1].
      Rect s{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
      Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // A border side of zero, or borders that use up the whole size, leave cells with no area;
      // these are skipped.
      if (s.width > 0 && s.height > 0 && d.width > 0 && d.height > 0)
        painter.Quad(sprite->Texture(), s, d, c);
    }
}

void SpriteRenderer::PaintScrolled(UiPainter& painter, const Bitmap* tex, Rect src, Rect r, Color c,
                                   Vec2 offset) const {
  // The picture shifted by the offset (in picture sizes) and wrapped: up to two pieces a side.
  struct Piece {
    float from, to,
        source;  // fractions of the rectangle, and where the piece starts in the picture
  };
  // Splits one axis where the wrapped picture has its seam. An offset of 0.25 gives 0 to 0.75 read
  // from 0.25 on, then 0.75 to 1 read from 0. An offset of -0.25 wraps to 0.75 first.
  auto pieces = [](float o, Piece out[2]) {
    o -= std::floor(o);
    // A tiny negative offset can round to exactly 1 after the subtraction; it counts as no shift,
    // which avoids an empty piece.
    if (o <= 0 || o >= 1) {
      out[0] = {0, 1, 0};
      return 1;
    }
    out[0] = {0, 1 - o, o};
    out[1] = {1 - o, 1, 0};
    return 2;
  };
  Piece xs[2], ys[2];
  int nx = pieces(offset.x, xs), ny = pieces(offset.y, ys);  // y counts from the bottom
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      Piece px = xs[i], py = ys[j];
      float w = px.to - px.from, h = py.to - py.from;
      // Mirroring mirrors where each piece lands.
      float dxFrom = flipX ? 1 - px.to : px.from, dyFrom = flipY ? 1 - py.to : py.from;
      Rect d{r.x + dxFrom * r.width, r.y + dyFrom * r.height, w * r.width, h * r.height};
      // The piece's source is measured from the bottom, so its top row lies at 1 - source - h: a
      // piece of height 0.75 read from 0.25 starts at row fraction 0.
      Rect s{src.x + px.source * src.width, src.y + (1 - py.source - h) * src.height, w * src.width,
             h * src.height};
      // The flips are passed on as well, because moving the pieces mirrors only their places and
      // not the pixels inside each.
      painter.Quad(tex, s, d, c, flipX, flipY);
    }
}

void SpriteRenderer::PaintSkinned(UiPainter& painter, SpriteSkin& skin, Color c) const {
  const Bitmap* tex = sprite->Texture();
  if (!tex) return;
  const std::vector<Vec2>& positions = skin.DeformedVertices();
  Rect r = LocalBounds();
  Rect src = sprite->TextureRect();
  float bw = float(tex->Width()), bh = float(tex->Height());
  // Reused between calls to save an allocation per draw; every element is overwritten below.
  thread_local std::vector<Vec2> uvs;
  uvs.resize(skin.vertices.size());
  for (size_t i = 0; i < uvs.size(); ++i) {
    // Where the vertex lies on the unbent picture.
    float u = r.width != 0 ? (skin.vertices[i].x - r.x) / r.width : 0;
    float v = r.height != 0 ? (skin.vertices[i].y - r.y) / r.height : 0;
    if (flipX) u = 1 - u;
    if (flipY) v = 1 - v;
    // Dividing by the full bitmap's size, not the sprite's, gives fractions of the whole texture,
    // as a sheet sprite covers only part of it.
    uvs[i] = {(src.x + u * src.width) / bw, (src.y + (1 - v) * src.height) / bh};
  }
  painter.Mesh(tex, positions, uvs, c, skin.triangles);
}

bool SpriteRenderer::MaskedPicture(const Affine2& toWorld, const Bitmap*& tex, Rect& src) {
  const bool inside = maskInteraction == MaskInteraction::VisibleInsideMask;
  const auto& masks = SpriteMask::AllEnabled();
  thread_local std::vector<SpriteMask::Shape> shapes;
  shapes.clear();
  for (SpriteMask* m : masks) {
    SpriteMask::Shape s;
    if (m->gameObject()->ActiveInHierarchy() && m->GetShape(s)) shapes.push_back(s);
  }
  // With no mask in play nothing is covered: the inside mode hides the picture, and the outside
  // mode draws the original uncut.
  if (shapes.empty()) return !inside;
  if (!tex) return false;
  // Masks whose box misses the picture's cut nothing: a picture clear of every mask is drawn as
  // it is (or not at all), without a copy made each frame it moves.
  {
    const Rect r = LocalBounds();
    const Vec2 corners[4] = {toWorld.Apply({r.x, r.y}), toWorld.Apply({r.x + r.width, r.y}),
                             toWorld.Apply({r.x, r.y + r.height}),
                             toWorld.Apply({r.x + r.width, r.y + r.height})};
    // Bounding box of n points as {min x, min y, max x, max y}.
    auto box = [](const Vec2* p, int n) {
      Vec4 b{p[0].x, p[0].y, p[0].x, p[0].y};
      for (int i = 1; i < n; ++i) {
        b.x = std::min(b.x, p[i].x), b.y = std::min(b.y, p[i].y);
        b.z = std::max(b.z, p[i].x), b.w = std::max(b.w, p[i].y);
      }
      return b;
    };
    const Vec4 mine = box(corners, 4);
    std::erase_if(shapes, [&](const SpriteMask::Shape& s) {
      // A Shape stores only world to local, so it is inverted back to place the mask's corners in
      // the world.
      const Affine2 toMaskWorld = s.worldToLocal.Inverse();
      const Rect& m = s.bounds;
      const Vec2 mc[4] = {toMaskWorld.Apply({m.x, m.y}), toMaskWorld.Apply({m.x + m.width, m.y}),
                          toMaskWorld.Apply({m.x, m.y + m.height}),
                          toMaskWorld.Apply({m.x + m.width, m.y + m.height})};
      const Vec4 theirs = box(mc, 4);
      // Boxes apart on either axis cannot overlap. The test is on boxes, so a rotated mask may be
      // kept without touching the picture; that costs work but doesn't change the result.
      return theirs.x > mine.z || theirs.z < mine.x || theirs.y > mine.w || theirs.w < mine.y;
    });
    if (shapes.empty()) return !inside;
  }
  // What the cut depends on; the copy is made again only when it changes.
  thread_local std::vector<float> key;
  key.clear();
  auto add = [](const Affine2& a) {
    for (float v : {a.a, a.b, a.c, a.d, a.tx, a.ty}) key.push_back(v);
  };
  auto addBits = [](uint64_t v) {
    // Split into 24-bit parts because a float holds integers of that size exactly; a larger part
    // could round two ids to the same value.
    key.push_back(float(v & 0xFFFFFF));
    key.push_back(float((v >> 24) & 0xFFFFFF));
  };
  addBits(tex->Id());
  key.insert(key.end(), {float(tex->Version()), src.x, src.y, src.width, src.height, float(flipX),
                         float(flipY), float(inside)});
  add(toWorld);
  Rect r = LocalBounds();
  key.insert(key.end(), {r.x, r.y, r.width, r.height});
  // Each shape adds the same number of values, so a mask coming or going changes the key's length
  // and forces a new cut.
  for (const auto& s : shapes) {
    add(s.worldToLocal);
    addBits(s.bitmap->Id());
    key.insert(key.end(), {float(s.bitmap->Version()), s.texture.x, s.texture.y, s.texture.width,
                           s.texture.height, s.bounds.x, s.bounds.y, s.bounds.width,
                           s.bounds.height, float(s.cutoff)});
  }
  int w = int(src.width), h = int(src.height);
  if (w <= 0 || h <= 0) return false;
  if (!masked_ || key != maskKey_) {
    // The buffer is kept while the size stays the same, so a moving sprite rewrites its pixels
    // without allocating.
    if (!masked_ || masked_->Width() != w || masked_->Height() != h) masked_ = Bitmap::Create(w, h);
    if (!masked_) return false;
    for (int y = 0; y < h; ++y) {
      const uint32_t* from = tex->Row(int(src.y) + y) + int(src.x);
      uint32_t* to = masked_->Row(y);
      // Sampled at the texel's centre: with h = 4, row 0 gives 0.875.
      float fy = 1 - (y + 0.5f) / float(h);  // rows run from the top, local y from the bottom
      // The copy keeps the source's orientation and is mirrored only when drawn. The fraction is
      // therefore flipped here, so that each texel is tested where it will appear.
      if (flipY) fy = 1 - fy;
      for (int x = 0; x < w; ++x) {
        float fx = (x + 0.5f) / float(w);
        if (flipX) fx = 1 - fx;
        Vec2 world = toWorld.Apply({r.x + fx * r.width, r.y + fy * r.height});
        bool covered = false;
        for (const auto& s : shapes)
          if ((covered = s.Covers(world))) break;
        // Inside mode keeps covered texels and outside mode uncovered ones; the rest become 0,
        // fully transparent.
        to[x] = covered == inside ? from[x] : 0;
      }
    }
    // The bitmap object is often the same one as last time, so the change is marked once all
    // pixels are written.
    masked_->Touch();
    maskKey_ = key;
  }
  tex = masked_.get();
  // The copy holds just the sprite's rectangle, so the source now starts at 0, 0.
  src = {0, 0, float(w), float(h)};
  return true;
}

}  // namespace engine
