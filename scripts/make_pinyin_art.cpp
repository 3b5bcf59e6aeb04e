// make_pinyin_art: draws the pinyin course's pictures from tools/pinyin/art-list.txt (written by
// tools/pinyin/make_course_content.py) with the app's own fonts, and saves them as PNG under the
// course folder. Run once when letters are added; the pictures are committed.
//   build/make_pinyin_art [content-root [list]]
// Kinds: sticker-<initial|final|syllable|tone|default> (the letter on a disc coloured by kind),
// glyph (the letter alone), bear (a bear with its tone), tonepath, hand (pointing hand frames),
// bubble (a bubble ring); for the course home: card (learned, unlearned or current card
// background), stamp (the "已学" stamp), avatar (boy or girl), disc (a white disc to tint), play
// (the play button).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Utf.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/LabelCache.h"

namespace fs = std::filesystem;
using engine::Bitmap;

namespace {

// Channels are expected in 0 to 255. Argb does not clamp them, and a larger value would spill into
// the channel above.
struct Rgb {
  int r, g, b;
};

// Packs alpha into the top byte, then red, green and blue. Alpha is clamped and rounded: 0.5 gives
// 127.5 + 0.5 = 128.
uint32_t Argb(Rgb c, float a) {
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
  return (alpha << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
}

// Straight-alpha "over".
void Blend(Bitmap& b, int x, int y, Rgb c, float a) {
  // Pixels outside the bitmap are dropped here, which lets the shape functions loop over boxes
  // that overrun the picture.
  if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height() || a <= 0) return;
  const uint32_t d = b.Pixel(x, y);
  const float da = ((d >> 24) & 0xFF) / 255.0f;
  // Colours are not premultiplied, so each is weighted by its alpha and divided by the resulting
  // alpha. White at 0.5 over a clear pixel gives oa = 0.5 and 255 * 0.5 / 0.5 = 255: it stays
  // white and only its alpha is halved.
  const float oa = a + da * (1 - a);
  if (oa <= 0) return;
  auto mix = [&](int s, int dc) {
    return static_cast<int>((s * a + dc * da * (1 - a)) / oa + 0.5f);
  };
  b.SetPixel(x, y,
             Argb({mix(c.r, (d >> 16) & 0xFF), mix(c.g, (d >> 8) & 0xFF), mix(c.b, d & 0xFF)}, oa));
}

// Coverage comes from the distance between the pixel's centre and the disc's, which gives an edge
// one pixel soft. For r = 76, a distance of 75.5 is solid, 76 is half covered and 76.5 is empty.
// The loops reach a pixel beyond r to include that edge.
void Disc(Bitmap& b, float cx, float cy, float r, Rgb c, float alpha = 1) {
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      Blend(b, x, y, c, alpha * std::clamp(r - d + 0.5f, 0.0f, 1.0f));
    }
}

// r is the middle of the band, not its outer edge: r = 92 with width 12 covers 86 to 98. The whole
// bitmap is scanned, so the cost grows with the picture and not with the ring.
void Ring(Bitmap& b, float cx, float cy, float r, float width, Rgb c, float alpha) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const float d = std::abs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r);
      Blend(b, x, y, c, alpha * std::clamp(width / 2 - d + 0.5f, 0.0f, 1.0f));
    }
}

// The text centred in a box of the picture.
void Text(Bitmap& b, const std::string& text, const std::string& font, float size, Rgb c,
          float boxX, float boxY, float boxW, float boxH) {
  engine::TextSettings s;
  s.font = font;
  s.size = size;
  s.scale = 1;
  s.width = boxW;
  s.height = boxH;
  // With wrapping and truncation off, a long text stays on one line and may run past its box;
  // Blend cuts it only at the picture's border.
  s.wrap = false;
  s.truncate = false;
  s.alignment = engine::TextAnchor::MiddleCenter;
  // The label's own colour is not used: its alpha serves as a mask and `c` gives the colour.
  s.color = engine::Color::White();
  auto label = engine::LabelCache::Rasterize(engine::ToUtf16(text), s);
  // A text that can't be rasterized draws nothing and reports nothing, so the picture is still
  // made without it.
  if (!label || !label->bitmap) return;
  const Bitmap& g = *label->bitmap;
  for (int y = 0; y < g.Height(); ++y)
    for (int x = 0; x < g.Width(); ++x) {
      const uint32_t p = g.Pixel(x, y);
      Blend(b, int(boxX + label->x) + x, int(boxY + label->y) + y, c, ((p >> 24) & 0xFF) / 255.0f);
    }
}

// A filled rectangle with round corners of radius r.
void RoundRect(Bitmap& b, float x0, float y0, float x1, float y1, float r, Rgb c, float alpha = 1) {
  for (int y = int(y0); y < int(y1 + 1); ++y)
    for (int x = int(x0); x < int(x1 + 1); ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // qx and qy measure how far the pixel lies outside the inner rectangle left after taking r
      // off each side. Both are 0 in the middle; in a corner they give the distance to the corner
      // circle's centre. With r = 48 the pixel at (0, 0) has 47.5 for both, a distance of about
      // 67.2 and d of about 19.2, so it stays clear.
      const float qx = std::max({x0 + r - px, 0.0f, px - (x1 - r)});
      const float qy = std::max({y0 + r - py, 0.0f, py - (y1 - r)});
      const float d = std::hypot(qx, qy) - r;
      const float edge = std::min({px - x0, x1 - px, py - y0, y1 - py});
      Blend(b, x, y, c, alpha * std::clamp(std::min(-d, edge) + 0.5f, 0.0f, 1.0f));
    }
}

// A filled triangle pointing right, centred at (cx, cy).
void PlayTriangle(Bitmap& b, float cx, float cy, float size, Rgb c) {
  const float x0 = cx - size * 0.4f, x1 = cx + size * 0.6f;
  for (int y = int(cy - size); y <= int(cy + size); ++y)
    for (int x = int(x0); x <= int(x1); ++x) {
      // t runs from 0 at the left side to 1 at the tip, and the half height shrinks with it from
      // `size` to 0. Only the two slanted edges are softened.
      const float t = (x + 0.5f - x0) / (x1 - x0);
      const float half = size * (1 - t);
      const float d = half - std::abs(y + 0.5f - cy);
      Blend(b, x, y, c, std::clamp(d + 0.5f, 0.0f, 1.0f));
    }
}

// Returns null for a kind it does not draw, which sends Draw on to its own kinds. Each picture
// starts with Fill(0), fully transparent, so what is not painted stays clear.
std::shared_ptr<Bitmap> DrawHome(const std::string& kind, const std::string& text) {
  const std::string kaiti = "FangZheng_Kaiti_SDF";
  if (kind == "card") {
    auto b = Bitmap::Create(520, 640);
    b->Fill(0);
    // The grey pair stays for a text other than "current" and "learned".
    Rgb face{227, 232, 240}, edge{176, 190, 210};
    if (text == "current") face = {255, 213, 79}, edge = {255, 143, 0};
    if (text == "learned") face = {200, 230, 201}, edge = {102, 187, 106};
    // The border is what remains of the larger plate once the face, 12 pixels smaller on each
    // side, is painted over it, so the order matters.
    RoundRect(*b, 0, 0, 520, 640, 48, edge);
    RoundRect(*b, 12, 12, 508, 628, 38, face);
    // White at 0.35 lightens the top of the face: a red of 200 becomes 200 * 0.65 + 255 * 0.35,
    // about 219.
    RoundRect(*b, 12, 12, 508, 200, 38, {255, 255, 255}, 0.35f);
    return b;
  }
  if (kind == "stamp") {
    auto b = Bitmap::Create(234, 202);
    b->Fill(0);
    const Rgb red{229, 57, 53};
    Ring(*b, 117, 101, 92, 12, red, 0.95f);
    Ring(*b, 117, 101, 74, 4, red, 0.8f);
    Text(*b, text, kaiti, 72, red, 0, 0, 234, 202);
    return b;
  }
  if (kind == "avatar") {
    auto b = Bitmap::Create(200, 200);
    b->Fill(0);
    const Rgb skin{255, 224, 189}, dark{30, 30, 30};
    // Any text other than "girl" draws the boy.
    const bool girl = text == "girl";
    const Rgb hair = girl ? Rgb{121, 85, 72} : Rgb{62, 39, 35};
    if (girl) {
      Disc(*b, 40, 110, 30, hair);
      Disc(*b, 160, 110, 30, hair);
      Disc(*b, 40, 78, 14, {240, 98, 146});
      Disc(*b, 160, 78, 14, {240, 98, 146});
    }
    Disc(*b, 100, 100, 80, hair);
    // The face sits 16 pixels lower than the hair and is smaller, leaving a cap of hair 28 pixels
    // high at the top (y 20 to 48).
    Disc(*b, 100, 116, 68, skin);
    // The smile: the lower part of a ring, its upper part covered by the face again.
    Ring(*b, 100, 132, 18, 4, {198, 40, 40}, 0.9f);
    // Covers the ring from y 110 to 136 and leaves its lower arc, down to about 152. It must come
    // before the eyes, whose inner edges reach into the patch.
    RoundRect(*b, 78, 110, 122, 136, 4, skin);
    Disc(*b, 76, 112, 8, dark);
    Disc(*b, 124, 112, 8, dark);
    Disc(*b, 64, 136, 10, {255, 171, 145}, 0.7f);
    Disc(*b, 136, 136, 10, {255, 171, 145}, 0.7f);
    return b;
  }
  if (kind == "disc") {
    auto b = Bitmap::Create(200, 200);
    b->Fill(0);
    Disc(*b, 100, 100, 98, {255, 255, 255});
    return b;
  }
  if (kind == "play") {
    auto b = Bitmap::Create(200, 200);
    b->Fill(0);
    // The darker disc lies 8 pixels lower, so a rim of it shows below the lighter one as a shadow.
    Disc(*b, 100, 104, 96, {46, 125, 50});
    Disc(*b, 100, 96, 96, {67, 160, 71});
    // Centred at 104 rather than 100: the triangle spans about x 86 to 132, which puts its centre
    // of mass near the middle of the disc.
    PlayTriangle(*b, 104, 96, 46, {255, 255, 255});
    return b;
  }
  return nullptr;
}

// Grey is used for "sticker-default" and for any other suffix, so an unknown sticker kind still
// gets a picture.
Rgb KindColour(const std::string& kind) {
  if (kind == "sticker-initial") return {66, 133, 244};
  if (kind == "sticker-final") return {244, 81, 30};
  if (kind == "sticker-tone") return {142, 36, 170};
  if (kind == "sticker-syllable") return {67, 160, 71};
  return {158, 158, 158};
}

// Null means that no branch knows the kind; main then stops the run.
std::shared_ptr<Bitmap> Draw(const std::string& kind, const std::string& text) {
  if (auto home = DrawHome(kind, text)) return home;
  const std::string pinyin = "Mulish_Pinyin_Fixed_SDF";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (kind.rfind("sticker-", 0) == 0) {
    auto b = Bitmap::Create(160, 160);
    b->Fill(0);
    Disc(*b, 80, 80, 76, KindColour(kind));
    Disc(*b, 80, 80, 64, {255, 255, 255}, 0.25f);
    // size() counts UTF-8 bytes, not letters, so an accented vowel counts as two or more. "zh" (2
    // bytes) gets 72, "iāo" (4) gets 56 and "zhuāng" (7) gets 44.
    const float size = text.size() > 5 ? 44 : text.size() > 3 ? 56 : 72;
    Text(*b, text, pinyin, size, {255, 255, 255}, 0, 0, 160, 160);
    return b;
  }
  if (kind == "glyph") {
    // Counted in UTF-16 units here, so a precomposed accented letter is one. The width is 120 for
    // one, 180 for two and 240 for three.
    const int chars = static_cast<int>(engine::ToUtf16(text).size());
    const int w = chars <= 1 ? 120 : 60 + 60 * chars;
    auto b = Bitmap::Create(w, 140);
    b->Fill(0);
    Text(*b, text, pinyin, 110, {32, 96, 192}, 0, 0, float(w), 140);
    return b;
  }
  if (kind == "bear") {
    auto b = Bitmap::Create(240, 240);
    b->Fill(0);
    const Rgb brown{141, 94, 60}, light{215, 170, 120};
    Disc(*b, 60, 60, 34, brown);
    Disc(*b, 180, 60, 34, brown);
    Disc(*b, 120, 130, 96, brown);
    Disc(*b, 120, 160, 44, light);
    Disc(*b, 88, 112, 9, {30, 30, 30});
    Disc(*b, 152, 112, 9, {30, 30, 30});
    // Drawn last, in a box centred at (120, 165), so the tone lies on top of the muzzle.
    Text(*b, text, pinyin, 64, {255, 255, 255}, 70, 130, 100, 70);
    return b;
  }
  if (kind == "tonepath") {
    auto b = Bitmap::Create(800, 210);
    b->Fill(0);
    const Rgb line{255, 179, 0};
    // Four columns 200 pixels wide, each with a curve 140 wide and 30 free on both sides. The 101
    // discs of radius 7 are only 1.4 pixels apart across, so they merge into a line. The text
    // field is not used.
    for (int tone = 0; tone < 4; ++tone) {
      const float x0 = 30 + tone * 200.0f;
      for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        float y = 0;
        // y grows downwards: case 1 goes from 170 to 40 and so rises on the picture, case 2 dips
        // from 80 to 180 and comes back, and case 3 falls from 40 to 170.
        switch (tone) {
          case 0:
            y = 40;
            break;
          case 1:
            y = 170 - 130 * t;
            break;
          case 2:
            y = 80 + 100 * std::sin(t * 3.14159f);
            break;
          case 3:
            y = 40 + 130 * t;
            break;
        }
        Disc(*b, x0 + 140 * t, y, 7, line);
      }
    }
    return b;
  }
  if (kind == "hand") {
    auto b = Bitmap::Create(140, 140);
    b->Fill(0);
    // Added to the top of the box, so frame "1" stands 10 pixels lower than the other frame.
    const float lift = text == "1" ? 10 : 0;
    Text(*b, "☝", "Mulish_Pinyin_Fixed_SDF", 110, {255, 183, 77}, 0, lift, 140, 140);
    return b;
  }
  if (kind == "speaker") {
    // A loudspeaker: body and cone, then three sound arcs, white on a clear ground.
    auto b = Bitmap::Create(200, 160);
    b->Fill(0);
    const Rgb white{255, 255, 255};
    RoundRect(*b, 30, 58, 66, 102, 6, white);
    for (int y = 20; y <= 140; ++y)
      for (int x = 60; x <= 110; ++x) {
        // The cone starts 22 pixels either side of the middle, the body's half height, and widens
        // to the right. The y loop cuts it at 20 and 140, so from about x 92 on its top and bottom
        // run flat.
        const float t = (x + 0.5f - 60) / 50.0f;
        const float half = 22 + 58 * t;
        const float d = half - std::abs(y + 0.5f - 80);
        Blend(*b, x, y, white, std::clamp(d + 0.5f, 0.0f, 1.0f));
      }
    for (int arc = 0; arc < 3; ++arc) {
      const float r = 30.0f + 22.0f * arc;
      for (int y = 0; y < 160; ++y)
        for (int x = 112; x < 200; ++x) {
          const float dx = x + 0.5f - 112, dy = y + 0.5f - 80;
          // Keeps a wedge of about 48 degrees above and below the middle, which turns full rings
          // of radius 30, 52 and 74 into arcs opening to the right.
          if (std::abs(dy) > dx * 1.1f) continue;
          const float d = 5 - std::abs(std::hypot(dx, dy) - r);
          Blend(*b, x, y, white, std::clamp(d, 0.0f, 1.0f));
        }
    }
    return b;
  }
  if (kind == "slashbubble") {
    // The sound-slash option: a white rounded plate (tinted by the card) with a soft shine.
    auto b = Bitmap::Create(280, 160);
    b->Fill(0);
    RoundRect(*b, 4, 4, 275, 155, 60, {255, 255, 255});
    RoundRect(*b, 36, 20, 150, 44, 12, {255, 255, 255}, 0.55f);
    return b;
  }
  if (kind == "bubble") {
    auto b = Bitmap::Create(220, 220);
    b->Fill(0);
    // The band covers 95 to 105 from the centre, leaving 5 clear pixels at each side of the
    // picture.
    Ring(*b, 110, 110, 100, 10, {120, 190, 255}, 0.8f);
    Disc(*b, 70, 62, 16, {255, 255, 255}, 0.7f);
    return b;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(ZUVO_CONTENT_DIR);
  const fs::path list =
      argc > 2 ? fs::path(argv[2]) : fs::path(ZUVO_SOURCE_DIR) / "tools/pinyin/art-list.txt";
  // The font setup has to come before the first Draw, because Text rasterizes its labels with
  // these fonts.
  engine::SdlLibrary::EnsureTtf();
  engine::FontLibrary::Shared().Configure(root);
  std::ifstream in(list);
  if (!in) {
    std::fprintf(stderr, "make_pinyin_art: cannot read %s\n", list.string().c_str());
    return 1;
  }
  std::string line;
  int made = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, text, path;
    // Fields are split at single tabs, so an empty text between two tabs is kept and the path is
    // still read as the third field.
    std::getline(fields, kind, '\t');
    std::getline(fields, text, '\t');
    std::getline(fields, path, '\t');
    auto bitmap = Draw(kind, text);
    // An unknown kind ends the whole run with code 1; pictures saved for earlier lines stay on
    // disk.
    if (!bitmap) {
      std::fprintf(stderr, "make_pinyin_art: unknown kind %s\n", kind.c_str());
      return 1;
    }
    // The path is read as UTF-8 whatever the system's own encoding, and its folders are made first
    // so that saving has a place to write.
    const fs::path out = root / "ZuvoPinYin" / fs::u8path(path);
    fs::create_directories(out.parent_path());
    std::string error;
    if (!bitmap->SavePng(out, error)) {
      std::fprintf(stderr, "make_pinyin_art: %s\n", error.c_str());
      return 1;
    }
    ++made;
  }
  std::printf("make_pinyin_art: %d pictures\n", made);
  return 0;
}
