#include "engine/render/ui/Text.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/text/RichText.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiFrame.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

void Text::Describe(FieldList<Text>& f) {
  DescribeText(f);
}

TextSettings Text::Settings(Vec2 size, float scale) const {
  TextSettings s;
  s.font = font;
  s.size = fontSize;
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.richText = richText;
  s.scale = scale > 0 ? scale : 1;
  s.width = size.x;
  s.height = size.y;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
  s.color = PictureColor(!LayoutKey().empty());
  s.layoutKey = LayoutKey();
  if (!s.layoutKey.empty()) {
    Ref<Text> me(const_cast<Text*>(this));
    Vec2 rect{s.width, s.height};
    float pixels = s.scale;
    s.afterLayout = [me, rect, pixels](TextLayoutResult& r) {
      if (const Text* t = me.Get()) t->AfterLayout(r, rect, pixels);
    };
  }
  return s;
}

namespace {
// Numbers as printf's "%g" writes them (six significant digits), without printf's cost: a label
// whose scale moves makes a key every frame.
void AppendNumber(std::string& k, float v) {
  char buf[32];
  // Whole numbers below a million are written as integers by "%g" too (and most are whole).
  if (std::fabs(v) < 1e6f && v == std::trunc(v) && !(v == 0 && std::signbit(v))) {
    auto r = std::to_chars(buf, buf + sizeof buf, int(v));
    k.append(buf, r.ptr);
    return;
  }
  auto r = std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::general, 6);
  k.append(buf, r.ptr);
}
void AppendNumber(std::string& k, int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  k.append(buf, r.ptr);
}

// A label's scale in its key: to six significant digits, as "%g" would tell scales apart, without
// formatting a fraction (a moving label makes a key each frame it is drawn afresh).
void AppendScale(std::string& k, float v) {
  const double a = std::fabs(double(v));
  if (v == std::trunc(v) || !(a >= 1e-4 && a < 1e6)) return AppendNumber(k, v);
  static constexpr double kTen[] = {1e-4, 1e-3, 1e-2, 1e-1, 1,   1e1, 1e2,
                                    1e3,  1e4,  1e5,  1e6,  1e7, 1e8, 1e9};
  int e = -4;  // a lies in [10^e, 10^(e+1))
  while (a >= kTen[e + 5]) ++e;
  long long digits = std::llround(a * kTen[9 - e]);  // six of them: 10^5 <= digits <= 10^6
  if (digits >= 1000000) digits = 100000, ++e;
  k += v < 0 ? '-' : '+';
  AppendNumber(k, int(digits));
  k += 'e';
  AppendNumber(k, e);
}

// A colour's channel as the picture shows it: labels whose colours differ by less look alike.
int Channel(float c) {
  return int(std::lround(Clamp01(c) * 255));
}

// A label's key: its text and settings, the scale in the middle, so that a label whose scale
// alone moves keeps the rest (`head` ends before the scale, `tail` follows it).
void KeyParts(const std::u16string& text, const TextSettings& s, std::string& head,
              std::string& tail) {
  head = ToUtf8(text);
  head += '\x1f';
  head += s.font;
  head += '|';
  AppendNumber(head, s.size);
  head += '|';
  for (bool b : {s.bold, s.richText, s.wrap, s.truncate}) head += b ? '1' : '0';
  head += '|';
  tail = "|";
  AppendNumber(tail, s.width);
  tail += ',';
  AppendNumber(tail, s.height);
  tail += '|';
  AppendNumber(tail, int(s.alignment));
  tail += '|';
  AppendNumber(tail, s.lineSpacing);
  tail += '|';
  tail += s.bestFit ? '1' : '0';
  tail += ':';
  AppendNumber(tail, s.minSize);
  tail += '-';
  AppendNumber(tail, s.maxSize);
  tail += '|';
  AppendNumber(tail, Channel(s.color.r));
  tail += ',';
  AppendNumber(tail, Channel(s.color.g));
  tail += ',';
  AppendNumber(tail, Channel(s.color.b));
  tail += s.layoutKey;
}

bool SameButScale(const TextSettings& a, const TextSettings& b) {
  return a.layoutKey == b.layoutKey && a.font == b.font && a.size == b.size && a.bold == b.bold &&
         a.richText == b.richText && a.width == b.width && a.height == b.height &&
         a.wrap == b.wrap && a.truncate == b.truncate && a.alignment == b.alignment &&
         a.lineSpacing == b.lineSpacing && a.bestFit == b.bestFit && a.minSize == b.minSize &&
         a.maxSize == b.maxSize && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b;
}
}  // namespace

Color Text::PictureColor(bool movesGlyphs) const {
  const bool tinted =
      Shadows().empty() && !movesGlyphs && (!richText || text.find(u'<') == std::u16string::npos);
  return tinted ? Color::White() : Color(color.r, color.g, color.b, 1);
}

bool Text::LabelFits(Vec2 size, float scale, Color colour) const {
  // Compares with what Settings(size, scale) would make, without making it (no string copies).
  const TextSettings& b = labelSettings_;
  const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  return b.font == font && b.size == fontSize && b.bold == bold && b.richText == richText &&
         b.scale == (scale > 0 ? scale : 1) && b.width == size.x && b.height == size.y &&
         b.wrap == (horizontalOverflow == HorizontalWrapMode::Wrap) &&
         b.truncate == (verticalOverflow == VerticalWrapMode::Truncate) &&
         b.alignment == alignment && b.lineSpacing == lineSpacing &&
         b.bestFit == resizeTextForBestFit && b.minSize == resizeTextMinSize &&
         b.maxSize == resizeTextMaxSize && b.color.r == colour.r && b.color.g == colour.g &&
         b.color.b == colour.b && b.layoutKey == LayoutKey();
}

float Text::MotionScale(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return scale;
  // The tolerance keeps a scale that is a step already (1, 0.5) on that step.
  const int k = int(std::ceil(std::log2(scale) * 2 - 1e-4f));
  return std::ldexp(k & 1 ? 1.41421354f : 1.0f, k >> 1);
}

void Text::Awake() {
  // A label made on an object of no size (an effect about to pop in) counts as drawn at scale 0,
  // so that its first sight is already a scale in motion.
  const Vec3 s = gameObject()->LocalScale();
  if (s.x == 0 || s.y == 0) lastPopulateScale_ = 0;
}

void Text::Populate(UiPainter& painter, const UiNode& node) {
  if (text.empty()) return;
  float scale = std::sqrt(std::fabs(node.toScreen.Determinant()));
  // A label drawn before (a scale of 0 counts: a pop starts there) whose screen scale or turn
  // differs from its last drawing is in motion (a turning label is resampled anyway).
  const Affine2& m = node.toScreen;
  const bool moving = lastPopulateScale_ >= 0 &&
                      (scale != lastPopulateScale_ || m.b != lastTurn_[0] || m.c != lastTurn_[1]);
  lastPopulateScale_ = scale;
  lastTurn_[0] = m.b, lastTurn_[1] = m.c;
  if (scale <= 0) return;
  const Vec2 size{node.local.width, node.local.height};
  // While its screen scale is moving (a squash, a pop, a spin), a label keeps the picture it has
  // when the new scale is at most 10 % above it or down to a quarter of it (a shrink draws it
  // smaller, still sharp), and otherwise takes the picture at the half octave at or above the scale
  // (shared through the cache by every label of its text and settings passing there), both drawn
  // stretched: a pop from nothing lays out three or four pictures, not one a frame, and a pop out
  // none. Once scale and turn hold still it is drawn afresh at its exact size, so a still frame
  // looks as if it had never moved.
  // The picture's colour for a label that can be kept: its layout key is the text's own
  // (LabelFits checks that), so the kept one stands in for the virtual call.
  const Color colour = PictureColor(!labelSettings_.layoutKey.empty());
  const bool sameText = label_ && labelText_ == text;
  bool reuse = sameText && LabelFits(size, scale, colour);
  float want = scale;
  if (!reuse && moving) {
    const float ratio = labelScale_ > 0 ? scale / labelScale_ : 0;
    if (sameText && ratio < 1.1f && ratio >= 0.25f &&
        LabelFits(size, labelSettings_.scale, colour)) {
      reuse = true;
    } else {
      want = MotionScale(scale);
      reuse = sameText && LabelFits(size, want, colour);
    }
  }
  if (reuse) {
    LabelCache::Shared().CountHit();
  } else {
    TextSettings s = Settings(size, want);
    if (!sameText || keyHead_.empty() || !SameButScale(s, labelSettings_))
      KeyParts(text, s, keyHead_, keyTail_);
    std::string key = keyHead_;
    AppendScale(key, s.scale);
    key += keyTail_;
    label_ = LabelCache::Shared().Get(key, text, s);
    labelText_ = text;
    labelSettings_ = s;
    labelScale_ = want;
  }
  if (!label_ || !label_->bitmap) return;
  const Bitmap& b = *label_->bitmap;
  const Rect& r = node.local;
  const float px = labelScale_;  // the label's pixels per local unit
  float top = r.y + r.height;
  Rect dst{r.x + label_->x / px, top - (label_->y + b.Height()) / px, b.Width() / px,
           b.Height() / px};
  Color t = Tint();
  // A white picture takes the text's colour here (for a white text either way it is the same).
  const Color& made = labelSettings_.color;
  if (made.r == 1 && made.g == 1 && made.b == 1)
    t.r *= Clamp01(color.r), t.g *= Clamp01(color.g), t.b *= Clamp01(color.b);
  painter.Quad(&b, {0, 0, float(b.Width()), float(b.Height())}, dst,
               {t.r, t.g, t.b, color.a * t.a});
}

TextLayoutResult Text::LayoutInRect() const {
  Vec2 size;
  if (auto* rt = GetComponent<RectTransform>()) size = rt->Size();
  TextLayoutResult r;
  TextSettings s = Settings(size, 1);
  TextLayout::Run(text, s, r);
  if (s.afterLayout) s.afterLayout(r);
  return r;
}

float Text::FontSizeUsed() const {
  if (!resizeTextForBestFit) return fontSize;
  if (label_) return label_->layout.fontSize;
  return LayoutInRect().fontSize;
}

std::vector<float> Text::CharacterAdvances() const {
  std::u16string plain = richText ? RichText::StripTags(text) : text;
  bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  return TextLayout::Advances(plain, font, fontSize, bold);
}

float Text::PreferredWidth() const {
  return TextLayout::PreferredSize(text, Settings({0, 0}, 1)).x;
}

float Text::PreferredHeight() const {
  Vec2 size;
  if (auto* rt = GetComponent<RectTransform>()) size = rt->Size();
  TextSettings s = Settings({size.x, 0}, 1);
  s.truncate = false;
  s.bestFit = false;
  TextLayoutResult r;
  TextLayout::Run(text, s, r);
  return r.height;
}

}  // namespace engine
