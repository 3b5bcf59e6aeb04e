// Rich text, colours, pinyin ü, dates and map text of the extension library.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"

namespace zuvo {
namespace {

using H = HZuvoExtension;
// A std::u16string rather than a literal, because two string literals cannot be joined with +.
const std::u16string NBSP = u"\u00A0";

TEST(HZuvoExtensionRichTextTest, ColourNames) {
  struct Row {
    const char* name;
    std::u16string in, out;
  };
  const Row rows[] = {
      {"name", u"red", u"FF515A"},
      {"case matters", u"Red", u"Red"},
      {"empty is the default", u"", u"FFE08D"},
      {"hex stands for itself", u"#00FF00", u"#00FF00"},
      {"idiomBold", u"idiomBold", u"FAE700"},
  };
  for (const Row& row : rows) {
    // Puts the row name into a failure message, since all rows share one assertion.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::TranslateColorName(row.in), row.out);
  }
}

TEST(HZuvoExtensionRichTextTest, ColourTags) {
  // With the defaults, the empty colour name becomes FFE08D and a no-break space goes on both
  // sides. Passing false as the third argument leaves the padding out.
  EXPECT_EQ(H::Zuvo_AddColor(u"好"), NBSP + u"<color=#FFE08D>好</color>" + NBSP);
  EXPECT_EQ(H::Zuvo_AddColor(5, u"#00FF00", false), u"<color=#00FF00>5</color>");
  EXPECT_EQ(H::Zuvo_AddColor(true, u"red", false), u"<color=#FF515A>True</color>");
  EXPECT_EQ(H::Zuvo_AddColor(-12, u"black", false), u"<color=#323232>-12</color>");
  EXPECT_EQ(H::Zuvo_AddColor(1.5f, u"", false), u"<color=#FFE08D>1.5</color>");
  EXPECT_EQ(H::Zuvo_AddColor(120.0f, u"", false), u"<color=#FFE08D>120</color>");
  // Floats are written with at most seven significant digits, and trailing zeros are dropped, as
  // in 120 above.
  EXPECT_EQ(H::Zuvo_AddColor(1.0f / 3, u"", false), u"<color=#FFE08D>0.3333333</color>");
  EXPECT_EQ(H::Zuvo_AddColor(1e10f, u"", false), u"<color=#FFE08D>1E+10</color>");
  // Leading # signs are stripped before the tag adds its own, so none, one or two of them all give
  // a single #.
  EXPECT_EQ(H::Zuvo_AddColor(std::u16string(u"字"), u"##FF0000", false),
            u"<color=#FF0000>字</color>");

  // Both ends of the range are inclusive: 1 to 2 colours b and c.
  EXPECT_EQ(H::Zuvo_ColorByRange(u"abcde", 1, 2, u"FF0000"), u"a<color=#FF0000>bc</color>de");
  // Each end is clamped to the text. Here -5 and -1 both become 0, and below 9 and 9 become 4, the
  // last index.
  EXPECT_EQ(H::Zuvo_ColorByRange(u"abcde", -5, -1, u"FF0000"), u"<color=#FF0000>a</color>bcde");
  EXPECT_EQ(H::Zuvo_ColorByRange(u"abcde", 9, 9, u"FF0000"), u"abcd<color=#FF0000>e</color>");
  // An end before the start is raised to the start, so 3 to 1 colours only index 3. The colour is
  // written as given: red is not looked up by name, unlike in Zuvo_AddColor.
  EXPECT_EQ(H::Zuvo_ColorByRange(u"abcde", 3, 1, u"red"), u"abc<color=#red>d</color>e");
  EXPECT_EQ(H::Zuvo_ColorByRange(u"", 0, 1, u"FF0000"), u"");

  // Colours everything from the start through the index, not just the one character. Index 1
  // therefore covers two characters, and an index past the end covers the whole text.
  EXPECT_EQ(H::Zuvo_ColorByIndex(u"天地人", 0), u"<color=#FF515A>天</color>地人");
  EXPECT_EQ(H::Zuvo_ColorByIndex(u"天地人", 5), u"<color=#FF515A>天地人</color>");
  // A negative index still writes the tag pair, with nothing inside it.
  EXPECT_EQ(H::Zuvo_ColorByIndex(u"天地人", -1), u"<color=#FF515A></color>天地人");
  EXPECT_EQ(H::Zuvo_ColorByIndex(u"天地人", 1, u"green"), u"<color=#6EE372>天地</color>人");
}

TEST(HZuvoExtensionRichTextTest, StudyFlowValuesAreWrittenByName) {
  EXPECT_EQ(H::Zuvo_AddColor(EnumGeneral::GameCat, u"red", false),
            u"<color=#FF515A>GameCat</color>");
  EXPECT_EQ(TextForm(EnumGeneral::WhichLinkShouldBe_CurrentWordBegin),
            u"WhichLinkShouldBe_CurrentWordBegin");
  // An enum value must give the same box as its name passed as text.
  EXPECT_EQ(H::Zuvo_SpecialForBox(EnumGeneral::DailyReview, 100),
            H::Zuvo_SpecialForBox(u"DailyReview", 100));
  // A value with no enumerator has no name and gives empty text, not its number.
  EXPECT_EQ(TextForm(static_cast<EnumGeneral>(999)), u"");
}

TEST(HZuvoExtensionRichTextTest, FontSizeBoldQuotes) {
  EXPECT_EQ(H::Zuvo_AddFont(u"ā", u"X"), u"<font=\"X\">ā</font>");
  EXPECT_EQ(H::Zuvo_AddPyFont(u"ā"), u"<font=\"Mulish_Pinyin_Fixed_SDF\">ā</font>");
  EXPECT_EQ(H::Zuvo_AddWordFont_FXHT(u"字"), u"<font=\"FangZheng_Heiti_SDF\">字</font>");
  EXPECT_EQ(H::Zuvo_AddWordFont(u"字"), u"<font=\"FangZheng_Kaiti_SDF\">字</font>");
  EXPECT_EQ(H::Zuvo_AddQuotes_CN(u"春"), u"“春”");
  EXPECT_EQ(H::Zuvo_AddQuotes_EN(u"春"), u"\"春\"");
  // Spaces inside the text become no-break spaces. An ordinary space would allow a line break
  // there.
  EXPECT_EQ(H::Zuvo_SetFontSize(u"a b", 25), u"<size=25>a" + NBSP + u"b</size>");
  EXPECT_EQ(H::Zuvo_SetFontSize(u"a", 12.5f), u"<size=12.5>a</size>");
  EXPECT_EQ(H::Zuvo_AddBold(u"a"), u"<b>a</b>");

  // The default size is 130. The padding sits inside the size tag but outside the colour tag, and
  // the space within the text is replaced too.
  EXPECT_EQ(H::Zuvo_SpecialForBox(u"家 长"), u"<b><size=130>" + NBSP + u"<color=#FF515A>家" + NBSP +
                                                 u"长</color>" + NBSP + u"</size></b>");
  EXPECT_EQ(H::Zuvo_SpecialForBox(3, 100),
            u"<b><size=100>" + NBSP + u"<color=#FF515A>3</color>" + NBSP + u"</size></b>");
}

TEST(HZuvoExtensionRichTextTest, VerticalAlign) {
  // The break goes between characters only, so there is none after the last one.
  EXPECT_EQ(H::Zuvo_ToVerticalAlign(u"春眠"), u"春\r\n眠");
  EXPECT_EQ(H::Zuvo_ToVerticalAlign(u""), u"");
  // A surrogate pair counts as one character. A break between its two units would leave two
  // invalid halves.
  EXPECT_EQ(H::Zuvo_ToVerticalAlign(u"\U00020000字"), u"\U00020000\r\n字");
}

TEST(HZuvoExtensionRichTextTest, FormatSpecialText) {
  struct Row {
    const char* name;
    std::u16string in;
    std::optional<int> size;
    std::u16string out;
  };
  // The brackets themselves are removed and the size is written as a percentage. A run counts only
  // if it closes on the same line; otherwise the text comes back unchanged.
  const Row rows[] = {
      {"plain", u"请【家长】陪同", std::nullopt, u"请<color=red><b>家长</b></color>陪同"},
      {"sized", u"请【家长】陪同", 120, u"请<color=red><b><size=120%>家长</size></b></color>陪同"},
      {"two runs", u"【a】和【b】", std::nullopt,
       u"<color=red><b>a</b></color>和<color=red><b>b</b></color>"},
      {"unclosed", u"请【家长", std::nullopt, u"请【家长"},
      {"line feed inside", u"【a\nb】", std::nullopt, u"【a\nb】"},
      {"empty", u"", 120, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_FormatSpecialText(row.in, row.size), row.out);
  }
}

TEST(HZuvoExtensionRichTextTest, UChangeU) {
  // After l the two dots carry meaning, so ü stays.
  EXPECT_EQ(H::Zuvo_UChangeU(u"lǜ"), u"lǜ");
  // After j, q or x the dots are dropped and the tone mark is kept: ǖ becomes ū.
  EXPECT_EQ(H::Zuvo_UChangeU(u"jǖ"), u"jū");
  EXPECT_EQ(H::Zuvo_UChangeU(u"qüǘǚǜ"), u"quúǔù");
  // The check looks at the whole text, not at each syllable. The x in the second syllable makes
  // the ü after l lose its dots as well.
  EXPECT_EQ(H::Zuvo_UChangeU(u"lǜ xǔ"), u"lù xǔ");
  EXPECT_EQ(H::Zuvo_UChangeU(u"Jǖ"), u"Jǖ");  // only lower-case j, q, x
}

TEST(HZuvoExtensionRichTextTest, Colours) {
  engine::Color c = H::Zuvo_ToColor(u"FF515A");
  EXPECT_EQ(c, H::Zuvo_ToColor(u"#FF515A"));
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0x51 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0x5A / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_FLOAT_EQ(H::Zuvo_ToColor(u"FF515A80").a, 128 / 255.0f);
  // Short forms double each digit: f becomes FF, and the 8 below becomes 0x88, which is 136 of
  // 255.
  EXPECT_EQ(H::Zuvo_ToColor(u"f00"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(H::Zuvo_ToColor(u"#0F08"), engine::Color(0, 1, 0, 0x88 / 255.0f));
  // Unreadable input gives white instead of an error. Colour names are not accepted, nor is a #
  // inside the digits or a count of five digits.
  for (std::u16string bad : {u"", u"red", u"FF#515A", u"GG0000", u"FF51A"}) {
    EXPECT_EQ(H::Zuvo_ToColor(bad), engine::Color::White());
  }

  // Alpha is left out of the result. 0.5 scales to 127.5, which rounds to 128, or 80 in hex.
  EXPECT_EQ(H::Zuvo_ToHtmlColor(engine::Color(1, 0.5f, 0, 0.2f)), u"FF8000");
  // Channels are clamped to the range 0 to 1 before scaling, so 2 gives FF and -1 gives 00.
  EXPECT_EQ(H::Zuvo_ToHtmlColor(engine::Color(2, -1, 0x5A / 255.0f)), u"FF005A");
  EXPECT_EQ(H::Zuvo_ToHtmlColor(H::Zuvo_ToColor(u"FF515A")), u"FF515A");

  // Half to even on the scaled channel: 2.5 -> 2, 3.5 -> 4.
  float twoAndHalf = 2.5f / 255.0f, threeAndHalf = 3.5f / 255.0f;
  // Makes sure the floats land exactly on the halves. If they were slightly off, the rounding
  // check below would prove nothing.
  ASSERT_EQ(twoAndHalf * 255.0f, 2.5f);
  ASSERT_EQ(threeAndHalf * 255.0f, 3.5f);
  EXPECT_EQ(H::Zuvo_ToHtmlColor(engine::Color(twoAndHalf, threeAndHalf, 0)), u"020400");
}

TEST(HZuvoExtensionRichTextTest, FormattedDates) {
  struct Row {
    const char* name;
    std::u16string in, out;
  };
  // Only four, two and two ASCII digits joined by dots are accepted, and the day must exist in
  // that year. Everything else gives empty text.
  const Row rows[] = {
      {"leading zeros dropped", u"2024.03.07", u"3月7号"},
      {"two-digit month", u"2024.12.01", u"12月1号"},
      {"leap day", u"2024.02.29", u"2月29号"},
      {"no leap day", u"2023.02.29", u""},
      {"month 13", u"2024.13.01", u""},
      {"single digits", u"2024.1.1", u""},
      {"dashes", u"2024-12-01", u""},
      {"full-width digits", u"２０２４.03.07", u""},
      {"trailing text", u"2024.03.07 ", u""},
      {"empty", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_ToFormattedDate(row.in), row.out);
  }
}

TEST(HZuvoExtensionRichTextTest, DateTimes) {
  using namespace std::chrono;
  using DT = H::DateTime;
  // Builds the expected time from calendar parts; parts left out are zero.
  auto at = [](int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DT(local_days(year(y) / month(mo) / day(d))) + hours(h) + minutes(mi) + seconds(s) +
           milliseconds(ms);
  };
  struct Row {
    const char* name;
    std::u16string in;
    DT out;
  };
  // Times with a zone are brought to UTC and not on to the zone of the machine: 08:05:09+08:00
  // becomes 00:05:09. A date must use one separator throughout.
  const Row rows[] = {
      {"date and time", u"2024-03-07 08:05:09", at(2024, 3, 7, 8, 5, 9)},
      {"ISO T", u"2024-03-07T08:05:09", at(2024, 3, 7, 8, 5, 9)},
      {"date only", u"2024/3/7", at(2024, 3, 7)},
      {"dots", u"2024.03.07", at(2024, 3, 7)},
      {"no seconds", u"2024-03-07 8:05", at(2024, 3, 7, 8, 5)},
      {"fraction", u"2024-03-07 08:05:09.25", at(2024, 3, 7, 8, 5, 9, 250)},
      {"utc", u"2024-03-07T08:05:09Z", at(2024, 3, 7, 8, 5, 9)},
      {"offset to utc", u"2024-03-07T08:05:09+08:00", at(2024, 3, 7, 0, 5, 9)},
      {"empty", u"", H::MinDateTime()},
      {"not a date", u"not a date", H::MinDateTime()},
      {"day 32", u"2024-01-32", H::MinDateTime()},
      {"hour 24", u"2024-01-01 24:00", H::MinDateTime()},
      {"mixed separators", u"2024-01/01", H::MinDateTime()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_ToDateTime(row.in), row.out);
  }
  // Midnight on the first day of year 1 is also what a failed parse returns, so callers see
  // failure as this value.
  EXPECT_EQ(H::MinDateTime(), at(1, 1, 1));
  EXPECT_LT(H::Zuvo_ToDateTime(u"2024-03-07 08:05:09"), H::Zuvo_ToDateTime(u"2024-03-07 08:05:10"));
}

TEST(HZuvoExtensionRichTextTest, MapTextOperations) {
  // Both : and = split key from value, and the space after 2 is trimmed. The second a replaces the
  // value but keeps the first position, so a=3 comes before b=2.
  StringMap map = H::Zuvo_ToMyDict(u"a:1；b=2 ，a=3");
  // The pair separator also follows the last pair.
  EXPECT_EQ(H::Zuvo_ToString(map), u"a=3，b=2，");
  // Each new pair goes to the front, so the order is reversed.
  EXPECT_EQ(H::Zuvo_ToString(H::Zuvo_ToMyDict_LIFO(u"a=1，b=2，c=3")), u"c=3，b=2，a=1，");
  EXPECT_EQ(H::Zuvo_ToString(map, u":", u";"), u"a:3;b:2;");
  EXPECT_TRUE(H::Zuvo_ToMyDict(u"\u3000").Empty());
  EXPECT_EQ(H::Zuvo_Clone(map), map);
  EXPECT_EQ(H::Zuvo_IndexOf(map, u"b"), 1);

  // Keys and values are paired by index. The fourth value has no key and is ignored, and the
  // repeated k ends up with 3 in its first position.
  StringMap zipped = H::Zuvo_ToStringStringDict({u"k", u"j", u"k"}, {u"1", u"2", u"3", u"4"});
  EXPECT_EQ(H::Zuvo_ToString(zipped), u"k=3，j=2，");
  std::vector<std::pair<std::u16string, std::u16string>> pairs{{u"x", u"1"}, {u"y", u"2"}};
  EXPECT_EQ(H::Zuvo_ToString(H::Zuvo_ToStringStringDict(pairs)), u"x=1，y=2，");
}

}  // namespace
}  // namespace zuvo
