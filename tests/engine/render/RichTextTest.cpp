/*
 * Checks how marked-up text is cut into runs that carry colour, boldness, size and font. The table
 * test parses each input with the same defaults (size 40, not bold, font K), flattens every run to
 * a string through Describe and compares whole lists, so a missing, extra or misordered run fails
 * too. Describe leaves out alpha and source index, so the last test reads those from the runs
 * directly.
 */
#include "engine/render/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/core/Utf.h"

using namespace engine;

namespace {

// A run written as "text|#RRGGBB|b|size|font" (colour "-" when untagged).
std::string Describe(const RichRun& r) {
  char colour[16] = "-";
  // Rounded, not truncated, since a channel stored as a fraction may come back just under its
  // whole number. Alpha is not printed: #F008 reads as #FF0000 here.
  if (r.color)
    std::snprintf(colour, sizeof colour, "#%02X%02X%02X", int(std::lround(r.color->r * 255)),
                  int(std::lround(r.color->g * 255)), int(std::lround(r.color->b * 255)));
  char size[16];
  // %g drops trailing zeros, so a size of 40 prints as "40" in the expected strings.
  std::snprintf(size, sizeof size, "%g", r.size);
  return ToUtf8(r.text) + "|" + colour + "|" + (r.bold ? "b" : "") + "|" + size + "|" + r.font;
}

TEST(RichTextTest, TagsBecomeRuns) {
  struct Row {
    const char* name;
    std::u16string input;
    std::vector<std::string> runs;
  };
  const Row rows[] = {
      {"plain", u"你好", {"你好|-||40|K"}},
      {"colour", u"a<color=#FF515A>红</color>b", {"a|-||40|K", "红|#FF515A||40|K", "b|-||40|K"}},
      {"named colour and bold", u"<color=red><b>家长</b></color>", {"家长|#FF0000|b|40|K"}},
      {"percent size inside absolute",
       u"<size=60>x<size=50%>y</size></size>",
       {"x|-||60|K", "y|-||30|K"}},
      {"font with quotes",
       u"<font=\"Mulish_Pinyin_Fixed_SDF\">nǐ</font>",
       {"nǐ|-||40|Mulish_Pinyin_Fixed_SDF"}},
      {"nested colours",
       u"<color=#00FF00>a<color=#0000FF>b</color>c</color>",
       {"a|#00FF00||40|K", "b|#0000FF||40|K", "c|#00FF00||40|K"}},
      {"short hex with alpha", u"<color=#F008>z</color>", {"z|#FF0000||40|K"}},
      {"unknown tag stays text", u"<quad>x", {"<quad>x|-||40|K"}},
      {"bad colour stays text", u"<color=#XYZ>x", {"<color=#XYZ>x|-||40|K"}},
      {"unmatched closing tag dropped", u"a</b>c", {"a|-||40|K", "c|-||40|K"}},
      {"lone bracket", u"1 < 2", {"1 < 2|-||40|K"}},
      {"line break tag", u"a<br>b", {"a\n|-||40|K", "b|-||40|K"}},
      {"dialog emphasis",
       u"<b><size=130>\u00A0<color=#FF515A>苹果</color>\u00A0</size></b>",
       {"\u00A0|-|b|130|K", "苹果|#FF515A|b|130|K", "\u00A0|-|b|130|K"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> got;
    // A percentage applies to the enclosing size, not to this 40: 50% inside size 60 gives 30.
    for (const auto& r : RichText::Parse(row.input, 40, false, "K")) got.push_back(Describe(r));
    EXPECT_EQ(got, row.runs);
  }
}

TEST(RichTextTest, WithoutRichTextTagsAreText) {
  // The last argument turns tags off, so the markup survives as one run; StripTags below does the
  // reverse and keeps just the letters.
  auto runs = RichText::Parse(u"<b>x</b>", 10, false, "", false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, u"<b>x</b>");
  EXPECT_EQ(RichText::StripTags(u"<b>x</b><color=red>y</color>"), u"xy");
}

TEST(RichTextTest, ColourAlphaAndSourceIndex) {
  auto runs = RichText::Parse(u"ab<color=#11223380>c</color>", 10, false, "");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NEAR(runs[1].color->a, 128 / 255.f, 1e-4);
  // Two letters come first, then a tag of 17 characters, so c sits at 2 + 17 = 19.
  EXPECT_EQ(runs[1].sourceIndex, 19u) << "index of c in the original text";
}

}  // namespace
