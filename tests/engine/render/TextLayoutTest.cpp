/*
 * Checks text from font choice to finished lines: which file draws a character, how font tables
 * are read or refused, and how a layout wraps, shrinks, aligns and truncates. The tests work on
 * one shared FontLibrary, which maps a font name, size and weight to an open face and falls back
 * to other fonts for characters a face lacks. TextLayout::Run turns text and settings into glyphs
 * and lines on top of it. Since the library outlives each test, the fixture loads the content
 * table again before every one. The expectations depend on the font files installed on the
 * machine.
 */
#include "engine/render/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/RichText.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    // Some tests leave another table loaded, so this call is what keeps them independent of the
    // order they run in.
    FontLibrary::Shared().Configure(ZUVO_CONTENT_DIR);
  }
  // Settings for a w by h rectangle; tests change single fields afterwards, such as bestFit or
  // truncate.
  static TextSettings Box(float w, float h, float size = 40) {
    TextSettings s;
    s.font = "FangZheng_Kaiti_SDF";
    s.size = size;
    s.width = w;
    s.height = h;
    return s;
  }
  // Rebuilds a line's text from the glyphs first up to but not including end. It shows what was
  // really placed, so spaces dropped at a break are absent. Characters above U+FFFF are left out,
  // as they do not fit one UTF-16 unit.
  static std::u16string LineText(const TextLayoutResult& r, const TextLine& line) {
    std::u16string out;
    for (int i = line.first; i < line.end; ++i) {
      char32_t c = r.glyphs[i].ch;
      if (c < 0x10000) out += char16_t(c);
    }
    return out;
  }
};

TEST_F(TextLayoutTest, EachFontNameDrawsItsCharactersWithFallback) {
  auto& lib = FontLibrary::Shared();
  struct Row {
    const char* name;
    const char* font;
    char32_t ch;
    const char* wantFileFragment;
  };
  // Each row names the font asked for, one character, and a piece of the file name that must end
  // up drawing it. Several rows expect another font although the one asked for may have the
  // character: letters, digits and tone marks come from the letters font so that they look the
  // same everywhere.
  const Row rows[] = {
      {"Kaiti draws hanzi", "FangZheng_Kaiti_SDF", U'你', "ukai"},
      {"Kaiti text takes caron vowels from the letters font", "FangZheng_Kaiti_SDF", U'ǚ',
       "Andika"},
      {"Kaiti text takes Latin letters from the letters font", "FangZheng_Kaiti_SDF", U'l',
       "Andika"},
      {"Kaiti text takes digits from the letters font", "FangZheng_Kaiti_SDF", U'1', "Andika"},
      {"Kaiti keeps full-width punctuation", "FangZheng_Kaiti_SDF", U'，', "ukai"},
      {"pinyin font draws tone marks from the letters font", "Mulish_Pinyin_Fixed_SDF", U'ǎ',
       "Andika"},
      {"pinyin font keeps a sign the letters font lacks", "Mulish_Pinyin_Fixed_SDF", U'★',
       "DejaVu"},
      {"pinyin font falls back for hanzi", "Mulish_Pinyin_Fixed_SDF", U'好', "ukai"},
      {"Heiti draws hanzi", "FangZheng_Heiti_SDF", U'你', "wqy"},
      {"Heiti's blank caron vowel comes from the letters font", "FangZheng_Heiti_SDF", U'ǎ',
       "Andika"},
      {"Heiti's plain vowel comes from the letters font", "FangZheng_Heiti_SDF", U'a', "Andika"},
      {"unknown name means the default", "NoSuchFont", U'你', "ukai"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The last two arguments are the pixel size and whether the face is bold.
    FontFace* f = lib.FaceFor(row.ch, row.font, 32, false);
    ASSERT_TRUE(f);
    EXPECT_NE(f->File().find(row.wantFileFragment), std::string::npos) << f->File();
  }
}

TEST_F(TextLayoutTest, BrokenFontTableFallsBackToTheBuiltInOne) {
  std::string error;
  // The JSON itself is well formed; it is refused because "fonts" is a number where an object is
  // needed. The refusal must leave the loaded table untouched.
  EXPECT_FALSE(
      FontLibrary::Shared().LoadTable(nlohmann::json::parse(R"({"fonts": 3})"), "/", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(FontLibrary::Shared().Has("FangZheng_Heiti_SDF")) << "the old table stays";
  // With no table to read in that directory, Configure falls back to the built-in one, which still
  // knows the usual font names.
  FontLibrary::Shared().Configure("/nonexistent-content");
  EXPECT_TRUE(FontLibrary::Shared().Has("Mulish_Pinyin_Fixed_SDF"));
}

TEST_F(TextLayoutTest, AFontsOwnFallbackWinsOverTheTablesAndKeepsOnlyKnownNames) {
  auto& lib = FontLibrary::Shared();
  lib.Configure("/nonexistent-content");  // the built-in table carries Heiti's order too
  // The same character and font name give Andika with the content table, so finding DejaVu here
  // shows that the built-in table is in force.
  FontFace* builtIn = lib.FaceFor(U'ǎ', "FangZheng_Heiti_SDF", 32, false);
  ASSERT_TRUE(builtIn);
  EXPECT_NE(builtIn->File().find("DejaVu"), std::string::npos);
  std::string error;
  // The two orders differ on purpose: Hei's own list leads to Sans, while the table's general list
  // starts with Kai. The file that answers therefore tells which list was followed.
  ASSERT_TRUE(lib.LoadTable(nlohmann::json::parse(R"({"fonts": {
      "Sans": {"files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]},
      "Hei": {"files": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"],
              "fallback": ["NoSuchFont", "Sans"]},
      "Kai": {"files": ["/usr/share/fonts/truetype/arphic/ukai.ttc"]}},
    "fallback": ["Kai", "Sans"]})"),
                            "/", error))
      << error;
  FontFace* hei = lib.FaceFor(U'ǚ', "Hei", 32, false);
  ASSERT_TRUE(hei);
  EXPECT_NE(hei->File().find("DejaVu"), std::string::npos)
      << "its own order, the unknown name skipped";
  // Sans has no hanzi and no list of its own, so the search goes to the table's list, where Kai
  // comes first.
  FontFace* sans = lib.FaceFor(U'好', "Sans", 32, false);
  ASSERT_TRUE(sans);
  EXPECT_NE(sans->File().find("ukai"), std::string::npos) << "no order of its own: the table's";
  lib.Configure(ZUVO_CONTENT_DIR);
}

TEST_F(TextLayoutTest, ReadingTheSameTableAgainKeepsTheOpenFaces) {
  auto& lib = FontLibrary::Shared();
  FontFace* face = lib.Face("FangZheng_Kaiti_SDF", 33, false);
  ASSERT_TRUE(face);
  // The serial is copied out now because the face itself may be gone after another table is
  // loaded. It also tells a reopened face from the old one, even if the new object lands at the
  // same address.
  const uint64_t serial = face->Serial();
  lib.Configure(ZUVO_CONTENT_DIR);  // as every display install does
  EXPECT_EQ(lib.Face("FangZheng_Kaiti_SDF", 33, false)->Serial(), serial);
  std::string error;
  ASSERT_TRUE(lib.LoadTable(nlohmann::json::parse(R"({"fonts": {
      "FangZheng_Kaiti_SDF": {"files": ["/usr/share/fonts/truetype/arphic/ukai.ttc"]}}})"),
                            "/", error))
      << error;  // another table: the faces go
  // Name, size and weight are the same as before, so only the change of table can explain a new
  // serial.
  FontFace* other = lib.Face("FangZheng_Kaiti_SDF", 33, false);
  ASSERT_TRUE(other);
  EXPECT_NE(other->Serial(), serial);
}

TEST_F(TextLayoutTest, FontTablesWithWrongTypesAreRefusedNamingTheField) {
  struct Row {
    const char* name;
    const char* table;
    const char* field;
  };
  // The third column is text the error must contain. For a wrong type it is the field's name; for
  // a bad range it is the faulty end itself, such as 110000, which is one past the last Unicode
  // code point, 10FFFF.
  const Row rows[] = {
      {"face is text", R"({"fonts": {"A": {"files": ["x.ttf"], "face": "0"}}})", "face"},
      {"face is huge", R"({"fonts": {"A": {"files": ["x.ttf"], "face": 1e30}}})", "face"},
      {"default is a number", R"({"fonts": {"A": {"files": ["x.ttf"]}}, "default": 3})", "default"},
      {"files is a number", R"({"fonts": {"A": {"files": 3}}})", "files"},
      {"bold files is an object", R"({"fonts": {"A": {"boldFiles": {}}}})", "boldFiles"},
      {"fallback is text", R"({"fonts": {"A": {"files": ["x.ttf"]}}, "fallback": "A"})",
       "fallback"},
      {"preferred is an object", R"({"fonts": {"A": {}}, "preferred": {"font": "A"}})",
       "preferred"},
      {"preferred without ranges", R"({"fonts": {"A": {}}, "preferred": [{"font": "A"}]})",
       "preferred"},
      {"preferred range backwards",
       R"({"fonts": {"A": {}}, "preferred": [{"font": "A", "ranges": ["007E-0020"]}]})",
       "0020"},
      {"preferred range not hex",
       R"({"fonts": {"A": {}}, "preferred": [{"font": "A", "ranges": ["00G0"]}]})", "00G0"},
      {"preferred range past Unicode",
       R"({"fonts": {"A": {}}, "preferred": [{"font": "A", "ranges": ["0-110000"]}]})",
       "110000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string error;
    EXPECT_FALSE(FontLibrary::Shared().LoadTable(nlohmann::json::parse(row.table), "/", error));
    EXPECT_NE(error.find(row.field), std::string::npos) << error;
    // Checked after every row, since a refused table must not replace even part of the one in use.
    EXPECT_TRUE(FontLibrary::Shared().Has("FangZheng_Heiti_SDF")) << "the old table stays";
  }
}

TEST_F(TextLayoutTest, BestFitWithAHugeOrBrokenSizeRangeEnds) {
  struct Row {
    const char* name;
    float minSize, maxSize, scale;
  };
  // Best fit searches between minSize and maxSize, so an endless or undefined range could keep it
  // searching for ever or make it open a giant font. Reaching the checks at all shows that the
  // search ends.
  const Row rows[] = {
      {"maximum 2e9", 10, 2e9f, 1},  {"both huge", 2e9f, 2e9f, 1},  {"infinite", 10, INFINITY, 1},
      {"not a number", NAN, NAN, 1}, {"huge scale", 10, 40, 1e30f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextSettings s = Box(400, 100);
    s.bestFit = true;
    s.minSize = row.minSize;
    s.maxSize = row.maxSize;
    s.scale = row.scale;
    TextLayoutResult r;
    TextLayout::Run(u"你好", s, r);
    // A NaN font size fails this comparison as well, since every ordered comparison with NaN is
    // false.
    EXPECT_GE(r.fontSize, 1.f);
    EXPECT_LE(r.fontSize, 2048.f) << "fonts open at most 2048 pixels tall";
  }
}

TEST_F(TextLayoutTest, WrapsChineseAndWordsWithinTheWidth) {
  TextLayoutResult r;
  TextLayout::Run(u"床前明月光，疑是地上霜。举头望明月，低头思故乡。", Box(200, 1000), r);
  ASSERT_GT(r.lines.size(), 3u);
  for (const auto& line : r.lines) {
    // The half pixel allows for rounding in the summed advances.
    EXPECT_LE(line.width, 200.5f);
    std::u16string t = LineText(r, line);
    ASSERT_FALSE(t.empty());
    // A comma or full stop has to stay with the character before it, even where the width alone
    // would break the line just in front of it.
    EXPECT_NE(t.front(), u'，') << "no line starts with a comma";
    EXPECT_NE(t.front(), u'。');
  }
  TextLayout::Run(u"ni hao lao shi", Box(150, 1000, 40), r);
  for (const auto& line : r.lines) {
    std::u16string t = LineText(r, line);
    EXPECT_NE(t.front(), u' ') << "spaces at a break are dropped";
    // A line holding "ha" must hold "hao" too; a break inside the word would leave "ha" at the end
    // of a line.
    EXPECT_TRUE(t.find(u"ha") == std::u16string::npos || t.find(u"hao") != std::u16string::npos)
        << "words are not split";
  }
  // The pair \r\n counts as one break: a, b and c make three lines, with no empty line between b
  // and c.
  TextLayout::Run(u"a\nb\r\nc", Box(1000, 1000), r);
  EXPECT_EQ(r.lines.size(), 3u);
}

TEST_F(TextLayoutTest, BestFitShrinksALongText) {
  std::u16string poem = u"床前明月光，疑是地上霜。举头望明月，低头思故乡。床前明月光，疑是地上霜。";
  TextSettings s = Box(600, 150);
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 100;
  TextLayoutResult r;
  // The range is 10 to 100, and the text is too long for 100 in this box, so the result must lie
  // below the maximum and still fit.
  TextLayout::Run(poem, s, r);
  EXPECT_LT(r.fontSize, 100);
  EXPECT_GE(r.fontSize, 10);
  EXPECT_TRUE(r.fits);
  EXPECT_LE(r.height, 150.5f);
  // One size larger does not fit.
  TextSettings bigger = Box(600, 150, r.fontSize + 1);
  // With truncation off every line is laid out, and fits still reports that the text overflows.
  // Together with the result above, this shows that best fit chose the largest size that fits, not
  // just one that does.
  bigger.truncate = false;
  TextLayoutResult over;
  TextLayout::Run(poem, bigger, over);
  EXPECT_FALSE(over.fits);
  // A short text keeps the largest size.
  TextLayout::Run(u"月", s, r);
  EXPECT_EQ(r.fontSize, 100);
}

TEST_F(TextLayoutTest, AlignmentAndTruncation) {
  TextLayoutResult left, centre, right;
  TextSettings s = Box(1000, 200);
  TextLayout::Run(u"你好", s, left);
  s.alignment = TextAnchor::MiddleCenter;
  TextLayout::Run(u"你好", s, centre);
  s.alignment = TextAnchor::LowerRight;
  TextLayout::Run(u"你好", s, right);
  // The line's measured width gives the expected positions: were it 80, the centred text would
  // start at 460 and the right-aligned text at 920.
  float w = left.lines[0].width;
  EXPECT_EQ(left.glyphs[0].x, 0);
  EXPECT_NEAR(centre.glyphs[0].x, (1000 - w) / 2, 1);
  EXPECT_NEAR(right.glyphs[0].x, 1000 - w, 1);
  // Baselines are measured downwards from the top, so text placed lower has the larger value.
  EXPECT_GT(centre.glyphs[0].baseline, left.glyphs[0].baseline);
  EXPECT_GT(right.glyphs[0].baseline, centre.glyphs[0].baseline);

  TextLayoutResult cut;
  // Four lines at size 40 need more than the 100 available. Truncation drops whole lines and
  // clears fits, so a caller can tell that text was lost.
  TextLayout::Run(u"一\n二\n三\n四", Box(1000, 100), cut);
  EXPECT_LT(cut.lines.size(), 4u) << "lines below the rectangle are dropped";
  EXPECT_FALSE(cut.fits);
  TextSettings over = Box(1000, 100);
  over.truncate = false;
  TextLayout::Run(u"一\n二\n三\n四", over, cut);
  EXPECT_EQ(cut.lines.size(), 4u);
}

TEST_F(TextLayoutTest, AdvancesPerCharacter) {
  auto adv = TextLayout::Advances(u"nǐ你", "Mulish_Pinyin_Fixed_SDF", 40);
  // Advances returns one entry per UTF-16 unit, not per character, so its indexes match positions
  // in the string.
  ASSERT_EQ(adv.size(), 3u);
  EXPECT_GT(adv[0], 10);
  EXPECT_GT(adv[2], adv[0]) << "a hanzi is wider than a letter";
  auto twice = TextLayout::Advances(u"nǐ你", "Mulish_Pinyin_Fixed_SDF", 80);
  // Twice the size gives about twice the advance; the 2 pixels allow for rounding at each size.
  EXPECT_NEAR(twice[2], 2 * adv[2], 2);
  auto pair = TextLayout::Advances(u"a\U0001F600", "FangZheng_Kaiti_SDF", 40);
  // The letter takes one unit and the emoji two, which makes three entries. The pair's whole
  // advance sits on its first unit, so adding up the entries still gives the text's width.
  ASSERT_EQ(pair.size(), 3u);
  EXPECT_EQ(pair[2], 0) << "the second unit of a pair advances nothing";
  TextLayoutResult empty;
  // Empty text gives no lines at all, not one blank line with a height.
  TextLayout::Run(u"", Box(100, 100), empty);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, CharacterNoFontDrawsBecomesABox) {
  TextLayoutResult r;
  TextLayout::Run(u"a\u1200", Box(500, 100), r);  // Ethiopic: in none of the fonts
  EXPECT_TRUE(r.missingGlyphs);
  // The missing character still takes up one glyph, drawn as U+25A1, and the flag records the
  // replacement.
  ASSERT_EQ(r.glyphs.size(), 2u);
  EXPECT_EQ(r.glyphs[1].ch, U'\u25A1');
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, GlyphsSitOnTheBaselineAndBoldIsWider) {
  auto& lib = FontLibrary::Shared();
  FontFace* kai = lib.Face("FangZheng_Kaiti_SDF", 40, false);
  FontFace* bold = lib.Face("FangZheng_Kaiti_SDF", 40, true);
  ASSERT_TRUE(kai && bold);
  const FontFace::Glyph& ni = kai->GetGlyph(U'你');
  ASSERT_TRUE(ni.usable);
  EXPECT_GT(ni.width, 20);
  // Here top is the distance from the baseline up to the picture's first row, so top - height is
  // where its last row ends, negative when below the baseline.
  EXPECT_GT(ni.top, 20) << "most of a Chinese character is above the baseline";
  EXPECT_LT(ni.top - ni.height, 0) << "and it reaches a little below";
  EXPECT_LE(ni.top, kai->Ascent());
  // The ink may pass the advance by at most one pixel, or neighbouring characters would run into
  // each other.
  EXPECT_GE(ni.advance, ni.left + ni.width - 1);
  const FontFace::Glyph& boldNi = bold->GetGlyph(U'你');
  EXPECT_GT(boldNi.width, ni.width);
  EXPECT_GT(boldNi.advance, ni.advance);
  const FontFace::Glyph& space = kai->GetGlyph(U' ');
  // A space has no ink but counts as usable and advances the pen, so a width of 0 must not be
  // taken for a missing glyph.
  EXPECT_TRUE(space.usable);
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(space.width, 0);
  // U+10FFFF is the last code point, so this value can never be a character.
  EXPECT_FALSE(kai->GetGlyph(char32_t(0x10FFFF + 5)).usable);
  // A glyph's picture is trimmed to its ink: ink on each of its four edges.
  for (char32_t c : {U'你', U'a', U'.', U'★', U'一'}) {
    const FontFace::Glyph& g = kai->GetGlyph(c);
    ASSERT_TRUE(g.usable && g.width > 0) << int(c);
    // The coverage is stored row by row, width bytes to a row, starting at the top.
    auto ink = [&g](int x, int y) { return g.alpha[size_t(y) * g.width + x] != 0; };
    bool top = false, bottom = false, left = false, right = false;
    // Each flag turns true once any pixel along its edge has ink; a blank row or column left at an
    // edge would leave it false.
    for (int x = 0; x < g.width; ++x) top |= ink(x, 0), bottom |= ink(x, g.height - 1);
    for (int y = 0; y < g.height; ++y) left |= ink(0, y), right |= ink(g.width - 1, y);
    EXPECT_TRUE(top && bottom && left && right) << int(c);
  }
}

}  // namespace

namespace {

// The letters a child learns in the pinyin course, in the course's label style.
TEST_F(TextLayoutTest, PinyinLettersAreTellableApartAndDrawEveryMark) {
  auto& lib = FontLibrary::Shared();
  const char* kPinyin = "Mulish_Pinyin_Fixed_SDF";
  const int px = 72;
  // Each glyph's ink on a shared grid: pen at x = 8, baseline at row `base`.
  const int w = px, h = 2 * px, base = px + px / 4;
  // Draws one character into a 72 x 144 grid with its baseline at row 90, so a glyph whose top is
  // 50 starts at row 40. Every character shares the same pen and baseline, so differences in
  // height and position count as well as shape.
  auto ink = [&](char32_t c) {
    std::vector<uint8_t> grid(size_t(w) * h, 0);
    FontFace* f = lib.FaceFor(c, kPinyin, px, false);
    if (!f) return grid;
    const FontFace::Glyph g = f->GetGlyph(c);  // a copy: later glyphs may evict it
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        int gx = 8 + g.left + x, gy = base - g.top + y;
        // Pixels that fall outside the grid are skipped, as a glyph may reach left of the pen or
        // above the grid.
        if (gx >= 0 && gy >= 0 && gx < w && gy < h)
          grid[size_t(gy) * w + gx] = g.alpha[size_t(y) * g.width + x];
      }
    return grid;
  };
  // Share of the pixels inked in either glyph that only one of them inks.
  auto difference = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      // A pixel counts as inked from half coverage upwards, so faint smoothing at the edges does
      // not pass for a difference.
      bool ia = a[i] >= 128, ib = b[i] >= 128;
      either += ia || ib;
      one += ia != ib;
    }
    // If 100 pixels are inked in either glyph and 40 of them in only one, the result is 0.4, which
    // passes the 0.35 limit below. Two blank grids give 0 instead of dividing by zero, and so fail
    // it.
    return either ? double(one) / either : 0.0;
  };
  const auto l = ink(U'l'), one = ink(U'1'), capitalI = ink(U'I');
  EXPECT_GT(difference(l, one), 0.35) << "l and 1";
  EXPECT_GT(difference(l, capitalI), 0.35) << "l and I";
  EXPECT_GT(difference(one, capitalI), 0.35) << "1 and I";

  // The words cover the vowels with two marks stacked, ǖ ǘ ǚ ǜ, and the narrow i with each tone.
  // Each is tried in three fonts, since the letters font has to supply them whichever font is
  // asked for.
  for (const char16_t* word : {u"lǜ", u"nǚ", u"ǐ", u"ǖǘǚǜ", u"īíǐì", u"ü"}) {
    for (const char* font : {kPinyin, "FangZheng_Kaiti_SDF", "FangZheng_Heiti_SDF"}) {
      SCOPED_TRACE(font);
      TextSettings s = Box(1000, 200, px);
      s.font = font;
      TextLayoutResult r;
      TextLayout::Run(word, s, r);
      EXPECT_FALSE(r.missingGlyphs);
      ASSERT_EQ(r.lines.size(), 1u);
      // The glyphs come from the letters font, but the line height follows the font that was asked
      // for, so falling back does not change the spacing between lines.
      EXPECT_EQ(r.lines[0].height, float(lib.Face(font, px, false)->LineSkip()))
          << "the line of the text's own font";
      for (const auto& g : r.glyphs) {
        ASSERT_TRUE(g.face);
        EXPECT_NE(g.face->File().find("Andika"), std::string::npos)
            << "U+" << std::hex << int(g.ch) << " from " << g.face->File();
        // A box would mean that no font had the character, even though a face was found to draw
        // the box.
        EXPECT_NE(g.ch, U'\u25A1');
      }
    }
  }
}

}  // namespace
