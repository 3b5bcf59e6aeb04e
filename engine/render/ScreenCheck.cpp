#include "engine/render/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ToastOverlay.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/ScrollRect.h"
#include "engine/render/ui/Selectable.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UiFrame.h"

namespace engine {

namespace {

constexpr float kVisibleAlpha = 0.2f;     // drawn fainter than this: not seen
constexpr int kInkAlpha = 64;             // a label pixel at least this opaque is ink
constexpr int kOpaqueAlpha = 250;         // a picture pixel at least this opaque hides what is under
constexpr float kBackdropShare = 0.97f;   // a box covering this much of the screen is a backdrop
constexpr float kCoveredShare = 0.05f;    // this much of a text's ink hidden is a fault
constexpr float kOnScreenShare = 0.75f;   // a control with less of it on screen is off-screen
constexpr int kSamplesPerSide = 48;       // the grid a text's or control's shape is sampled on
constexpr float kBuriedShare = 0.95f;     // this much of a shape hidden by later pictures: unseen
constexpr int kMeetSamples = 3;           // shared points that make two shapes overlap

enum class Role { Text, Picture, Control };

struct Item {
  Role role = Role::Picture;
  GameObject* object = nullptr;
  int order = 0;  // the span's index; a control: its first drawn span
  ScreenBox box;  // texts and pictures cut by the screen; controls not
  int first = 0, end = 0;
  bool backdrop = false;
  std::vector<int> spans;   // a control: the spans drawn by it and below it
  std::vector<Vec2> shape;  // points of the box where a text has ink, a control shows something
  bool buried = false;      // hidden under opaque pictures drawn after it
};

ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

ScreenBox Union(const ScreenBox& a, const ScreenBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

ScreenBox ClipOf(const DrawList& list, const DrawCommand& c) {
  if (c.clip < 0 || c.clip >= int(list.Clips().size())) return {-1e9f, -1e9f, 1e9f, 1e9f};
  const ClipRect& r = list.Clips()[c.clip];
  return {float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h)};
}

ScreenBox QuadBox(const DrawCommand& c) {
  return {std::min(c.dx, c.dx + c.dw), std::min(c.dy, c.dy + c.dh), std::max(c.dx, c.dx + c.dw),
          std::max(c.dy, c.dy + c.dh)};
}

ScreenBox MeshBox(const DrawList& list, const DrawCommand& c) {
  ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
  for (int i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
    const DrawVertex& v = list.Vertices()[i];
    b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
  }
  return b;
}

float CommandAlpha(const DrawList& list, const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::Quad) return c.tint.a / 255.f;
  int a = 0;
  for (int i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i)
    a = std::max(a, int(list.Vertices()[i].color.a));
  return a / 255.f;
}

// The bitmap pixel a target point of a quad shows (false outside the quad).
bool SourcePixel(const DrawCommand& c, float px, float py, int& sx, int& sy) {
  if (c.dw == 0 || c.dh == 0) return false;
  float u = (px - c.dx) / c.dw, v = (py - c.dy) / c.dh;
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return false;
  if (c.flip & 1) u = 1 - u;
  if (c.flip & 2) v = 1 - v;
  sx = int(std::floor(c.sx + u * c.sw));
  sy = int(std::floor(c.sy + v * c.sh));
  return true;
}

int PixelAlpha(const Bitmap& b, int x, int y) {
  return int(b.Pixel(x, y) >> 24);
}

// The inked part of a text's quad: the box of its label pixels with alpha above kInkAlpha.
ScreenBox InkBox(const DrawCommand& c) {
  ScreenBox whole = QuadBox(c);
  if (!c.bitmap || c.sw <= 0 || c.sh <= 0) return whole;
  const Bitmap& b = *c.bitmap;
  int x0 = std::max(0, int(c.sx)), y0 = std::max(0, int(c.sy));
  int x1 = std::min(b.Width(), int(std::ceil(c.sx + c.sw)));
  int y1 = std::min(b.Height(), int(std::ceil(c.sy + c.sh)));
  int ix0 = x1, iy0 = y1, ix1 = x0 - 1, iy1 = y0 - 1;
  for (int y = y0; y < y1; ++y) {
    const uint32_t* row = b.Row(y);
    for (int x = x0; x < x1; ++x)
      if (int(row[x] >> 24) > kInkAlpha) {
        ix0 = std::min(ix0, x), ix1 = std::max(ix1, x);
        iy0 = std::min(iy0, y), iy1 = std::max(iy1, y);
      }
  }
  if (ix1 < ix0) return {};
  // Back to target pixels, mirrored where the quad is.
  float u0 = (ix0 - c.sx) / c.sw, u1 = (ix1 + 1 - c.sx) / c.sw;
  float v0 = (iy0 - c.sy) / c.sh, v1 = (iy1 + 1 - c.sy) / c.sh;
  if (c.flip & 1) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
  if (c.flip & 2) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
  ScreenBox r{c.dx + u0 * c.dw, c.dy + v0 * c.dh, c.dx + u1 * c.dw, c.dy + v1 * c.dh};
  if (r.x0 > r.x1) std::swap(r.x0, r.x1);
  if (r.y0 > r.y1) std::swap(r.y0, r.y1);
  return r;
}

// Whether a character is a symbol or a space rather than part of a word: ASCII punctuation,
// Latin-1 signs, general punctuation to miscellaneous symbols (arrows, shapes, stars, dingbats),
// CJK and full-width punctuation.
bool IsSymbol(char16_t c) {
  if (c <= 0x7F) return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
  if (c >= 0x80 && c <= 0xBF) return true;
  if (c == 0xD7 || c == 0xF7) return true;
  if (c >= 0x2000 && c <= 0x2BFF) return true;
  if (c >= 0x3000 && c <= 0x303F) return true;
  if (c >= 0xFF00 && c <= 0xFF0F) return true;
  return c >= 0xD800 && c <= 0xDFFF;  // emoji and other astral pictures
}

// A text of symbols only (a ★ of a burst, a ×) is decoration, not something to read.
bool ShowsWords(std::u16string_view text, bool rich) {
  bool inTag = false;
  for (char16_t c : text) {
    if (rich && c == u'<') inTag = true;
    if (inTag) {
      if (c == u'>') inTag = false;
      continue;
    }
    if (!IsSymbol(c)) return true;
  }
  return false;
}

// Under the toast overlay: a message that floats over the screen for a moment on purpose.
bool InToast(const GameObject* g) {
  for (; g; g = g->Parent())
    if (g->GetComponent<ToastOverlay>()) return true;
  return false;
}

class Checker {
 public:
  Checker(const DrawList& list, const std::vector<DrawnSpan>& spans, const UiFrame& ui, int w,
          int h)
      : list_(list), spans_(spans), ui_(ui), screen_{0, 0, float(w), float(h)} {
    tolerance_ = std::max(1.f, 0.002f * float(h));
  }

  std::vector<ScreenFinding> Run() {
    CollectDrawn();
    CollectControls();
    for (Item& it : items_) {
      if (it.backdrop) backdrops_.push_back(it.order);
      const GameObject* layer = LayerOf(it.object);
      int& last = layerLast_[layer];
      last = std::max(last, it.order);
    }
    std::sort(backdrops_.begin(), backdrops_.end());
    for (Item& it : items_)
      if (it.role != Role::Picture) Sample(it);
    Overlaps();
    Covered();
    OffScreen();
    return std::move(findings_);
  }

 private:
  static bool Related(const GameObject* a, const GameObject* b) {
    return a->IsChildOf(b) || b->IsChildOf(a);
  }
  // The object's layer: the child of its root canvas it lies under (a page, a dialog, a
  // background), or its root object outside canvases.
  static const GameObject* LayerOf(const GameObject* g) {
    const GameObject* canvasRoot = nullptr;
    for (const GameObject* p = g; p; p = p->Parent())
      if (p->GetComponent<Canvas>()) canvasRoot = p;
    const GameObject* layer = g;
    if (canvasRoot) {
      if (canvasRoot == g) return g;
      while (layer->Parent() != canvasRoot) layer = layer->Parent();
      return layer;
    }
    while (layer->Parent()) layer = layer->Parent();
    return layer;
  }
  bool IsBackdrop(const ScreenBox& b) const {
    return Intersect(b, screen_).Area() >= kBackdropShare * screen_.Area();
  }
  // A backdrop drawn strictly between the two orders.
  bool Separated(int a, int b) const {
    if (a > b) std::swap(a, b);
    auto it = std::upper_bound(backdrops_.begin(), backdrops_.end(), a);
    return it != backdrops_.end() && *it < b;
  }

  void CollectDrawn() {
    for (int i = 0; i < int(spans_.size()); ++i) {
      const DrawnSpan& s = spans_[i];
      Item it;
      it.object = s.object;
      it.order = i;
      it.first = s.firstCommand;
      it.end = s.endCommand;
      if (InToast(s.object)) continue;
      if (s.graphic) {
        const auto* text = dynamic_cast<const Text*>(s.graphic);
        if (text && !ShowsWords(text->text, text->richText)) continue;
        it.role = text ? Role::Text : Role::Picture;
      } else if (const auto* mesh = dynamic_cast<const TextMesh*>(s.renderer)) {
        if (!ShowsWords(mesh->text, mesh->richText)) continue;
        it.role = Role::Text;
      } else if (dynamic_cast<const SpriteRenderer*>(s.renderer)) {
        it.role = Role::Picture;
      } else {
        continue;  // particles, lines, trails
      }
      float alpha = 0;
      for (int c = s.firstCommand; c < s.endCommand; ++c) {
        const DrawCommand& cmd = list_.Commands()[c];
        const float a = CommandAlpha(list_, cmd);
        if (a < kVisibleAlpha) continue;
        ScreenBox b = cmd.kind == DrawCommand::Kind::Mesh ? MeshBox(list_, cmd)
                      : it.role == Role::Text             ? InkBox(cmd)
                                                          : QuadBox(cmd);
        b = Intersect(b, ClipOf(list_, cmd));
        if (b.Empty()) continue;
        alpha = std::max(alpha, a);
        it.box = Union(it.box, b);
      }
      if (alpha < kVisibleAlpha) continue;
      // What a control shows (itself or below it) makes it drawn, even off the screen.
      if (s.graphic) drawnUi_.push_back(i);
      it.box = Intersect(it.box, screen_);
      if (it.box.Empty()) continue;
      it.backdrop = it.role == Role::Picture && IsBackdrop(it.box);
      items_.push_back(it);
    }
  }

  static bool Touchable(GameObject* g) {
    for (auto& up : g->Components()) {
      Component* c = up.get();
      if (!c->Enabled() || c->IsDestroyPending()) continue;
      if (auto* s = dynamic_cast<Selectable*>(c)) {
        if (s->IsInteractable()) return true;
        continue;
      }
      if (dynamic_cast<PointerClickHandler*>(c)) return true;
    }
    return false;
  }
  static bool Scrolled(const GameObject* g) {
    for (const GameObject* p = g->Parent(); p; p = p->Parent())
      if (p->GetComponent<ScrollRect>() || p->GetComponent<CarouselScroller>()) return true;
    return false;
  }

  void CollectControls() {
    const float h = screen_.y1;
    for (const UiNode& n : ui_.Nodes()) {
      if (!n.object || !n.raycastable || !n.interactable || n.alpha < kVisibleAlpha) continue;
      if (!Touchable(n.object) || InToast(n.object)) continue;
      Item it;
      it.role = Role::Control;
      it.object = n.object;
      it.order = -1;
      for (int span : drawnUi_)
        if (spans_[span].object->IsChildOf(n.object)) {
          if (it.order < 0) it.order = span;
          it.spans.push_back(span);
        }
      if (it.order < 0) continue;  // nothing of it drawn
      const Rect& r = n.local;
      Vec2 c[4] = {n.toScreen.Apply({r.x, r.y}), n.toScreen.Apply({r.x + r.width, r.y}),
                   n.toScreen.Apply({r.x, r.y + r.height}),
                   n.toScreen.Apply({r.x + r.width, r.y + r.height})};
      ScreenBox b{std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
                  h - std::max({c[0].y, c[1].y, c[2].y, c[3].y}),
                  std::max({c[0].x, c[1].x, c[2].x, c[3].x}),
                  h - std::min({c[0].y, c[1].y, c[2].y, c[3].y})};
      if (n.clip >= 0) {
        const ClipRect& t = ui_.Clips()[n.clip].target;
        b = Intersect(b, {float(t.x), float(t.y), float(t.x + t.w), float(t.y + t.h)});
      }
      if (b.Empty()) continue;  // masked out, or of no size
      it.box = b;
      it.backdrop = IsBackdrop(b);
      items_.push_back(it);
    }
  }

  void Add(ScreenFinding::Kind kind, const Item& a, const ScreenBox& otherBox,
           std::string otherPath) {
    ScreenFinding f;
    f.kind = kind;
    f.path = ScreenCheck::PathOf(a.object);
    f.box = a.box;
    f.otherPath = std::move(otherPath);
    f.otherBox = otherBox;
    findings_.push_back(std::move(f));
  }

  bool Inside(const ScreenBox& inner, const ScreenBox& outer) const {
    return inner.x0 >= outer.x0 - tolerance_ && inner.y0 >= outer.y0 - tolerance_ &&
           inner.x1 <= outer.x1 + tolerance_ && inner.y1 <= outer.y1 + tolerance_;
  }

  // Whether the picture's pixel at a target point is opaque.
  bool OpaqueAt(const Item& p, float x, float y) const {
    for (int c = p.first; c < p.end; ++c) {
      const DrawCommand& cmd = list_.Commands()[c];
      if (cmd.kind != DrawCommand::Kind::Quad || cmd.tint.a < kOpaqueAlpha) continue;
      const ScreenBox clip = ClipOf(list_, cmd);
      if (x < clip.x0 || x >= clip.x1 || y < clip.y0 || y >= clip.y1) continue;
      int sx = 0, sy = 0;
      if (!SourcePixel(cmd, x, y, sx, sy)) continue;
      if (!cmd.bitmap || PixelAlpha(*cmd.bitmap, sx, sy) >= kOpaqueAlpha) return true;
    }
    return false;
  }
  // Whether the commands show something at a target point: ink (alpha above kInkAlpha after the
  // tint) in a quad, anything inside a mesh's box.
  bool ShownAt(int first, int end, float x, float y) const {
    for (int c = first; c < end; ++c) {
      const DrawCommand& cmd = list_.Commands()[c];
      if (CommandAlpha(list_, cmd) < kVisibleAlpha) continue;
      const ScreenBox clip = ClipOf(list_, cmd);
      if (x < clip.x0 || x >= clip.x1 || y < clip.y0 || y >= clip.y1) continue;
      if (cmd.kind == DrawCommand::Kind::Mesh) {
        const ScreenBox b = MeshBox(list_, cmd);
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
        continue;
      }
      int sx = 0, sy = 0;
      if (!SourcePixel(cmd, x, y, sx, sy)) continue;
      if (!cmd.bitmap || PixelAlpha(*cmd.bitmap, sx, sy) * cmd.tint.a > kInkAlpha * 255)
        return true;
    }
    return false;
  }
  // What a text or control shows at a point: a text its ink, a control what it and the objects
  // below it drew.
  bool ShapeAt(const Item& it, float x, float y) const {
    if (it.role != Role::Control) return ShownAt(it.first, it.end, x, y);
    for (int span : it.spans)
      if (ShownAt(spans_[span].firstCommand, spans_[span].endCommand, x, y)) return true;
    return false;
  }
  bool Meets(const Item& it, float x, float y) const {
    return it.role == Role::Text ? (x >= it.box.x0 && x < it.box.x1 && y >= it.box.y0 && y < it.box.y1)
                                 : ShapeAt(it, x, y);
  }
  // Whether a picture drawn after `after` (and before `before`) hides the point.
  bool HiddenAt(float x, float y, int after, int before = 1 << 30) const {
    for (const Item& p : items_)
      if (p.role == Role::Picture && p.order > after && p.order < before && x >= p.box.x0 &&
          x < p.box.x1 && y >= p.box.y0 && y < p.box.y1 && OpaqueAt(p, x, y))
        return true;
    return false;
  }

  // The item's shape on a grid over its box, and whether later opaque pictures bury it.
  void Sample(Item& it) {
    const ScreenBox b = Intersect(it.box, screen_);
    if (b.Empty()) return;
    const float step = std::max(1.f, std::max(b.Width(), b.Height()) / kSamplesPerSide);
    size_t hidden = 0;
    for (float y = b.y0 + step / 2; y < b.y1; y += step)
      for (float x = b.x0 + step / 2; x < b.x1; x += step)
        if (ShapeAt(it, x, y)) {
          it.shape.push_back({x, y});
          hidden += HiddenAt(x, y, it.order);
        }
    it.buried = !it.shape.empty() && float(hidden) >= kBuriedShare * float(it.shape.size());
  }

  void Overlaps() {
    std::vector<const Item*> seen;
    for (const Item& it : items_)
      if (it.role != Role::Picture && !it.backdrop && !it.buried && !it.shape.empty())
        seen.push_back(&it);
    std::sort(seen.begin(), seen.end(), [](const Item* a, const Item* b) {
      return a->order != b->order ? a->order < b->order : a->role < b->role;
    });
    for (size_t i = 0; i < seen.size(); ++i)
      for (size_t j = i + 1; j < seen.size(); ++j) {
        const Item& a = *seen[i];
        const Item& b = *seen[j];
        ScreenBox common = Intersect(a.box, b.box);
        if (common.Width() <= tolerance_ || common.Height() <= tolerance_) continue;
        if (Related(a.object, b.object) || Separated(a.order, b.order)) continue;
        if (a.role == Role::Text && b.role == Role::Control && Inside(a.box, b.box)) continue;
        if (b.role == Role::Text && a.role == Role::Control && Inside(b.box, a.box)) continue;
        // They meet where both show something (a text anywhere in its ink's box: glyphs of two
        // texts collide without sharing a pixel) and nothing drawn between them hides the first.
        const float step = std::max(
            tolerance_, std::max(common.Width(), common.Height()) / float(kSamplesPerSide));
        int met = 0;
        for (float y = common.y0 + step / 2; y < common.y1 && met < kMeetSamples; y += step)
          for (float x = common.x0 + step / 2; x < common.x1 && met < kMeetSamples; x += step)
            if (Meets(a, x, y) && Meets(b, x, y) && !HiddenAt(x, y, a.order, b.order)) ++met;
        if (met < kMeetSamples) continue;
        Add(ScreenFinding::Kind::Overlap, b, a.box, ScreenCheck::PathOf(a.object));
      }
  }

  void Covered() {
    for (const Item& t : items_) {
      if (t.role != Role::Text || t.shape.empty()) continue;
      const GameObject* layer = LayerOf(t.object);
      for (const Item& p : items_) {
        if (p.role != Role::Picture || p.order <= t.order) continue;
        if (Intersect(t.box, p.box).Empty() || Related(t.object, p.object)) continue;
        if (Separated(t.order, p.order)) continue;
        // A page or dialog opened over the text's own page hides it on purpose; a bare picture
        // (a background, a star, a ring) over a text is a fault.
        const GameObject* over = LayerOf(p.object);
        if (over != layer && layerLast_[over] > p.order) continue;
        size_t hidden = 0;
        for (const Vec2& s : t.shape)
          if (OpaqueAt(p, s.x, s.y)) ++hidden;
        if (hidden == 0 || float(hidden) < kCoveredShare * float(t.shape.size())) continue;
        Add(ScreenFinding::Kind::Covered, t, p.box, ScreenCheck::PathOf(p.object));
      }
    }
  }

  void OffScreen() {
    for (const Item& c : items_) {
      if (c.role != Role::Control || c.backdrop || c.buried) continue;
      const float on = Intersect(c.box, screen_).Area();
      if (on >= kOnScreenShare * c.box.Area() || Scrolled(c.object)) continue;
      Add(ScreenFinding::Kind::OffScreen, c, screen_, "screen");
    }
  }

  const DrawList& list_;
  const std::vector<DrawnSpan>& spans_;
  const UiFrame& ui_;
  ScreenBox screen_;
  float tolerance_ = 1;
  std::vector<Item> items_;
  std::vector<int> backdrops_;
  std::vector<int> drawnUi_;  // the spans of UI graphics drawn visibly
  // Each layer's last drawn item.
  std::unordered_map<const GameObject*, int> layerLast_;
  std::vector<ScreenFinding> findings_;
};

std::string BoxText(const ScreenBox& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%d,%d,%d,%d]", int(std::lround(b.x0)), int(std::lround(b.y0)),
                int(std::lround(b.Width())), int(std::lround(b.Height())));
  return buf;
}

}  // namespace

std::vector<ScreenFinding> ScreenCheck::Run(const DrawList& list,
                                            const std::vector<DrawnSpan>& spans, const UiFrame& ui,
                                            int width, int height) {
  return Checker(list, spans, ui, width, height).Run();
}

std::vector<ScreenFinding> ScreenCheck::RunOnDisplay() {
  Display* d = Display::Current();
  if (!d) return {};
  return Run(d->LastFrame(), d->Renderer().Spans(), UiFrame::Shared(), d->Backend().Width(),
             d->Backend().Height());
}

const char* ScreenCheck::KindName(ScreenFinding::Kind kind) {
  switch (kind) {
    case ScreenFinding::Kind::Overlap:
      return "overlap";
    case ScreenFinding::Kind::Covered:
      return "covered";
    case ScreenFinding::Kind::OffScreen:
      return "off-screen";
  }
  return "?";
}

std::string ScreenCheck::Describe(const ScreenFinding& f) {
  return std::string(KindName(f.kind)) + " " + f.path + " " + BoxText(f.box) + " " + f.otherPath +
         " " + BoxText(f.otherBox);
}

std::string ScreenCheck::PathOf(const GameObject* object) {
  std::u16string path;
  for (const GameObject* g = object; g; g = g->Parent())
    path = g == object ? g->Name() : g->Name() + u"/" + path;
  return ToUtf8(path);
}

}  // namespace engine
