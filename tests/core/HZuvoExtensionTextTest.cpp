// Plain-text operations of the extension library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HZuvoExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo {
namespace {

using H = HZuvoExtension;
using Texts = std::vector<std::u16string>;

// U+20000, outside the basic plane: one character, two code units.
const std::u16string kAstral = u"\U00020000";

TEST(HZuvoExtensionTextTest, BlankTest) {
  struct Row {
    const char* name;
    std::u16string text;
    bool blank;
  };
  // White space here is the Unicode kind: it takes in U+0085, U+00A0 and U+3000 but not U+200B.
  const Row rows[] = {
      {"empty", u"", true},
      {"spaces", u"   ", true},
      {"no-break spaces", u"\u00A0\u00A0", true},
      {"ideographic spaces only", u"\u3000\u3000\u3000", true},
      {"next line and line breaks", u"\u0085\r\n\t", true},
      {"word with spaces", u" a ", false},
      {"zero-width space is not white space", u"\u200B", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_IsNull(row.text), row.blank);
  }
  // The cast gives the null a pointer type. A null pointer counts as blank.
  EXPECT_TRUE(H::Zuvo_IsNull(static_cast<const std::u16string*>(nullptr)));
}

TEST(HZuvoExtensionTextTest, SubstringClipsAndRejects) {
  struct Row {
    const char* name;
    std::u16string text;
    int start, length;
    std::u16string expected;
  };
  // A length past the end is clipped: from 1 with length 10 only two characters remain. A bad
  // start gives empty text, and so does blank text, even though it has characters to cut.
  const Row rows[] = {
      {"cut short at end", u"abc", 1, 10, u"bc"}, {"start at length", u"abc", 3, 1, u""},
      {"negative start", u"abc", -1, 2, u""},     {"zero length", u"abc", 0, 0, u""},
      {"blank text", u"   ", 0, 2, u""},          {"ideographic blank", u"\u3000\u3000", 0, 1, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_Substring(row.text, row.start, row.length), row.expected);
  }
  // The end index is inclusive, so 2 to 3 gives two characters.
  EXPECT_EQ(H::Zuvo_SubstringFromAToB(u"abcdef", 2, 3), u"cd");
  EXPECT_EQ(H::Zuvo_SubstringFromAToB(u"abcdef", 4, 3), u"");
  // The end has to be clipped before the length is worked out, because INT_MAX - 0 + 1 overflows
  // an int.
  EXPECT_EQ(H::Zuvo_SubstringFromAToB(u"abcdef", 0, INT_MAX), u"abcdef");
}

TEST(HZuvoExtensionTextTest, Searching) {
  EXPECT_EQ(H::Zuvo_GetBetweenAB(u"x[ab]y", u"[", u"]"), u"ab");
  // Without the closing mark, everything after the opening one is returned. Without the opening
  // mark, the result is empty.
  EXPECT_EQ(H::Zuvo_GetBetweenAB(u"x[ab]y", u"[", u")"), u"ab]y");
  EXPECT_EQ(H::Zuvo_GetBetweenAB(u"x[ab]y", u"(", u"]"), u"");
  EXPECT_EQ(H::Zuvo_GetBetweenAB(u"x[]y", u"[", u"]"), u"");

  EXPECT_EQ(H::Zuvo_RemoveAt(u"abc", 1), u"ac");
  // An index out of range gives empty text, not the unchanged input.
  EXPECT_EQ(H::Zuvo_RemoveAt(u"abc", 3), u"");
  EXPECT_EQ(H::Zuvo_RemoveAt(u"abc", -1), u"");

  // Matches do not overlap: aaaa holds aa at 0 and 2, while aaa holds it only at 0.
  EXPECT_EQ(H::Zuvo_ContainsCount(u"aaaa", u"aa"), 2);
  EXPECT_EQ(H::Zuvo_ContainsCount(u"aaa", u"aa"), 1);
  EXPECT_EQ(H::Zuvo_ContainsCount(u"abc", u" "), 0);
  // A blank pattern counts as zero even when it equals the text.
  EXPECT_EQ(H::Zuvo_ContainsCount(u"\u3000", u"\u3000"), 0);

  // Takes the three digits directly before a full-width colon, and the last such group wins.
  EXPECT_EQ(H::Zuvo_GetPoetryIdx_000(u"第012：静夜思 第034：春晓"), u"034");
  // With four digits only the nearest three are taken; with two there is no match.
  EXPECT_EQ(H::Zuvo_GetPoetryIdx_000(u"1234："), u"234");
  EXPECT_EQ(H::Zuvo_GetPoetryIdx_000(u"12：ab"), u"");
  EXPECT_EQ(H::Zuvo_GetPoetryIdx_000(u"012:"), u"");  // ASCII colon

  EXPECT_EQ(H::Zuvo_CutIntoPieces(u"abcdefg", 3), (Texts{u"abc", u"def", u"g"}));
  EXPECT_TRUE(H::Zuvo_CutIntoPieces(u"", 3).empty());
  // With an odd length the first half gets the extra character. There are two pieces even when the
  // second is empty.
  EXPECT_EQ(H::Zuvo_CutTwo(u"abc"), (Texts{u"ab", u"c"}));
  EXPECT_EQ(H::Zuvo_CutTwo(u"a"), (Texts{u"a", u""}));
  // Every character except the given one becomes an ideographic space. The line feed stays, so the
  // kept characters hold their places.
  EXPECT_EQ(H::Zuvo_LeaveMeAlone(u"春\n眠春", u"春"), u"春\n\u3000春");
  EXPECT_EQ(H::Zuvo_GetAllWordsLength({u"ab", u"", u"春眠"}), 4);
}

TEST(HZuvoExtensionTextTest, GetLineByWordCountsNonEmptyLinesAndTrims) {
  std::u16string txt = u"\n甲：一\n\n 乙：二 ";
  EXPECT_EQ(H::Zuvo_GetLineByWord(txt, u"乙"), std::make_pair(std::u16string(u"乙：二"), 1));
  EXPECT_EQ(H::Zuvo_GetLineByWord(txt, u"丙"), std::make_pair(std::u16string(), -1));
  // This word runs over a line end, so no single line contains it. The text is empty but the index
  // is 0, not the -1 of a plain miss.
  EXPECT_EQ(H::Zuvo_GetLineByWord(txt, u"一\n"), std::make_pair(std::u16string(), 0));
}

TEST(HZuvoExtensionTextTest, GetRightSideWarnsOnEmptySeparator) {
  EXPECT_EQ(H::Zuvo_GetRightSide(u"abc", u"b"), u"c");
  // A separator that does not occur leaves the text unchanged.
  EXPECT_EQ(H::Zuvo_GetRightSide(u"abc", u"z"), u"abc");
  // A longer separator is skipped whole.
  EXPECT_EQ(H::Zuvo_GetRightSide(u"key::value", u"::"), u"value");

  // Drops earlier log lines, so that the checks below see only what this call writes.
  engine::Log::ClearRecent();
  EXPECT_EQ(H::Zuvo_GetRightSide(u"abc", u""), u"abc");
  std::vector<std::string> lines = engine::Log::Recent();
  ASSERT_FALSE(lines.empty());
  // The lines are joined so that the checks do not depend on which line holds which part of the
  // message.
  std::string all;
  for (const std::string& l : lines) all += l;
  EXPECT_NE(all.find("[HZuvoExtension]"), std::string::npos);
  EXPECT_NE(all.find(engine::ToUtf8(u"<color=#FFE08D>！抓到一个Bug</color>")), std::string::npos);
  EXPECT_NE(all.find(engine::ToUtf8(u"分隔字为空，所以原样返回了")), std::string::npos);
}

TEST(HZuvoExtensionTextTest, RemoveRuns) {
  struct Row {
    const char* name;
    std::u16string text, expected;
  };
  const Row aToB[] = {
      {"two runs", u"a{x}b{y}c", u"abc"},
      {"unclosed stays", u"a{x", u"a{x"},
      {"line feed stops a run", u"a{x\n}b{y}", u"a{x\n}b"},
      {"shortest run from the first open", u"{a{b}c}", u"c}"},
  };
  for (const Row& row : aToB) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_RemoveAToB(row.text, u"{", u"}"), row.expected);
  }
  EXPECT_EQ(H::Zuvo_RemoveAToB(u"a.b*c", u".", u"*"), u"ac");  // delimiters are literal
  EXPECT_EQ(H::Zuvo_DeRichText(u"<color=#FF515A>红</color>字"), u"红字");
  // The < after a stays, because a tag has to close before the line feed.
  EXPECT_EQ(H::Zuvo_DeRichText(u"a<b\n<i>c</i>"), u"a<b\nc");
  EXPECT_EQ(H::Zuvo_DeRichText(u"<size=120%>【家长】</size>"), u"【家长】");
}

TEST(HZuvoExtensionTextTest, PerCharacterOperationsKeepSurrogatePairs) {
  std::u16string text = u"a" + kAstral + u"b";
  // The pair moves as a unit. Reversing single code units would put the low surrogate first and
  // make the text invalid.
  EXPECT_EQ(H::Zuvo_Reverse(text), u"b" + kAstral + u"a");
  EXPECT_EQ(H::Zuvo_Reverse(u"abc"), u"cba");

  // U+20000 and U+20001 share their high surrogate; neither may lose half of itself.
  std::u16string other = u"\U00020001";
  EXPECT_EQ(H::Zuvo_RemoveSame(kAstral + other + kAstral + u"妈妈爸爸"), kAstral + other + u"妈爸");
  EXPECT_EQ(H::Zuvo_RemoveSame(u"妈妈爸爸"), u"妈爸");
  EXPECT_EQ(H::Zuvo_RemoveSame(u" "), u"");

  // Comparing single code units would also strip the high surrogate from the other character, as
  // both share it.
  EXPECT_EQ(H::Zuvo_RemoveChars(kAstral + other + u"x", kAstral), other + u"x");
  EXPECT_EQ(H::Zuvo_RemoveChars(u"abcabc", u"ca"), u"bb");
  // A blank set of characters removes nothing, whereas blank text comes back empty.
  EXPECT_EQ(H::Zuvo_RemoveChars(u"a b c", u" "), u"a b c");
  EXPECT_EQ(H::Zuvo_RemoveChars(u"\u3000", u"a"), u"");

  // The text ends in a separator, so an empty piece follows it.
  EXPECT_EQ(H::Zuvo_SplitButKeepSeperator(u"春" + kAstral + u"。", u"。"),
            (Texts{u"春" + kAstral + u"。", u""}));
}

TEST(HZuvoExtensionTextTest, Splitting) {
  struct Row {
    const char* name;
    std::u16string word, separator;
    bool removeEmpty;
    Texts expected;
  };
  // The flag removes only pieces of length zero; a piece holding a space stays. Empty text gives
  // one empty piece, or none with the flag set.
  const Row rows[] = {
      {"empty piece kept", u"a，，b", u"，", false, {u"a", u"", u"b"}},
      {"empty piece removed", u"a，，b", u"，", true, {u"a", u"b"}},
      {"white-space piece stays", u"a， ，b", u"，", true, {u"a", u" ", u"b"}},
      {"empty text", u"", u"，", false, {u""}},
      {"empty text removed", u"", u"，", true, {}},
      {"empty separator", u"abc", u"", false, {u"abc"}},
      {"edges", u"，a，", u"，", false, {u"", u"a", u""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(H::Zuvo_SplitByString(row.word, row.separator, row.removeEmpty), row.expected);
  }

  std::u16string lines = u"a\r\nb\rc\n\nd";
  // \r\n, \r and \n each count as one break, so only the doubled \n gives an empty line.
  EXPECT_EQ(H::Zuvo_SplitByNewLine(lines), (Texts{u"a", u"b", u"c", u"", u"d"}));
  EXPECT_EQ(H::Zuvo_SplitByNewLine(lines, true), (Texts{u"a", u"b", u"c", u"d"}));
  // Empty lines are dropped here without a flag, so d moves from index 4 to index 3.
  EXPECT_EQ(H::Zuvo_ToArray_WithSameIdx(lines), (Texts{u"a", u"b", u"c", u"d"}));
  // The first separator in the given order wins at a position.
  EXPECT_EQ(H::Zuvo_SplitByArray(u"a==b=c", {u"=", u"=="}), (Texts{u"a", u"", u"b", u"c"}));
  EXPECT_EQ(H::Zuvo_SplitByArray(u"a==b=c", {u"==", u"="}), (Texts{u"a", u"b", u"c"}));

  // Only the first separator cuts; later ones stay in the right part.
  EXPECT_EQ(H::Zuvo_SplitByFirstShow(u"12]ab]c", u"]"), (Texts{u"12", u"ab]c"}));
  EXPECT_EQ(H::Zuvo_SplitByFirstShow(u"abc", u"]"), (Texts{u"abc"}));
  EXPECT_EQ(H::Zuvo_SplitByFirstShow(u"]x", u"]"), (Texts{u"", u"x"}));

  // Returns the piece between the first and second separators, not all that follows the first.
  EXPECT_EQ(H::Zuvo_SplitByStr_OnlyRightSide_MaybeEmpty(u"a=b=c", u"="), u"b");
  EXPECT_EQ(H::Zuvo_SplitByStr_OnlyRightSide_MaybeEmpty(u"abc", u"="), u"");

  // The second argument is a set of single characters, each of which ends a piece and stays
  // attached to it.
  EXPECT_EQ(H::Zuvo_SplitButKeepSeperator(u"你好，世界。", u"，。"),
            (Texts{u"你好，", u"世界。", u""}));
  EXPECT_EQ(H::Zuvo_SplitButKeepSeperator(u"a,b", u",", true), (Texts{u"a,", u"b"}));
  // A real character that happens to be the old private marker is kept, not cut.
  EXPECT_EQ(H::Zuvo_SplitButKeepSeperator(u"終点，到了", u"，"), (Texts{u"終点，", u"到了"}));

  // Marks work in pairs: b lies between the first two, and c is outside again. The third mark has
  // no partner, and the d after it appears in neither result.
  auto [outside, runs] = H::Zuvo_SplitByMark(u"a*b*c*d", u"*");
  EXPECT_EQ(outside, u"ac");
  EXPECT_EQ(runs, (Texts{u"b"}));
  // A blank run between two marks is dropped from both results.
  auto [outside2, runs2] = H::Zuvo_SplitByMark(u"x* *y", u"*");
  EXPECT_EQ(outside2, u"xy");
  EXPECT_TRUE(runs2.empty());
}

TEST(HZuvoExtensionTextTest, Filters) {
  EXPECT_EQ(H::Zuvo_ToPureChineses(u"我5a的，"), u"我的");
  // 〇 lies outside the accepted range, and so do U+9FA6, one past its end, and characters beyond
  // the basic plane.
  EXPECT_EQ(H::Zuvo_ToPureChineses(u"〇\u9FA6龥" + kAstral), u"龥");  // U+9FA5 is the last
  EXPECT_EQ(H::Zuvo_ToPureChineses(u"\u3000"), u"");
  EXPECT_EQ(H::Zuvo_RemoveNumbers(u"ma3"), u"ma");
  EXPECT_EQ(H::Zuvo_ToPureNumbers(u"验证码：1 2a3"), u"123");
  // Only lower-case letters are kept, so the B is lost.
  EXPECT_EQ(H::Zuvo_ToPureLetters(u"aBc1"), u"ac");
  EXPECT_EQ(H::Zuvo_Remove_r_n_space(u" a\r\n\u3000b\u00A0\tc\u0085"), u"abc");
  // Only the ASCII space is replaced; the ideographic space stays.
  EXPECT_EQ(H::Zuvo_ReplaceSpace(u"a b\u3000c"), u"a\u00A0b\u3000c");
}

TEST(HZuvoExtensionTextTest, Classification) {
  EXPECT_TRUE(H::Zuvo_IsPureChinesePunctuation(u"，"));
  EXPECT_TRUE(H::Zuvo_IsPureChinesePunctuation(u"“”"));
  // Empty text passes, as it has no character that fails the test.
  EXPECT_TRUE(H::Zuvo_IsPureChinesePunctuation(u""));
  EXPECT_FALSE(H::Zuvo_IsPureChinesePunctuation(u","));
  EXPECT_TRUE(H::Zuvo_IsPureChineseWord(u"好的"));
  EXPECT_FALSE(H::Zuvo_IsPureChineseWord(u"好 的"));
  EXPECT_FALSE(H::Zuvo_IsPureChineseWord(u"\u3000"));
  EXPECT_TRUE(H::Zuvo_IsPureNumber(u"１２3"));  // full-width digits are decimal digits
  EXPECT_FALSE(H::Zuvo_IsPureNumber(u"12a"));
  EXPECT_FALSE(H::Zuvo_IsPureNumber(u" "));
  EXPECT_TRUE(H::Zuvo_IsPureLetter(u"q"));
  EXPECT_FALSE(H::Zuvo_IsPureLetter(u"Q"));
  // This test accepts numeric characters other than decimal digits.
  EXPECT_TRUE(H::Zuvo_HasNumber(u"第Ⅳ课"));    // Roman numeral
  EXPECT_TRUE(H::Zuvo_HasNumber(u"①号"));      // circled digit
  EXPECT_FALSE(H::Zuvo_HasNumber(u"一二三"));  // Chinese numerals are letters
  // Gives the Chinese name of a full-width mark; the ASCII comma has none here and gives empty
  // text.
  EXPECT_EQ(H::Zuvo_TranslateChinesePunc(u"，"), u"逗号");
  EXPECT_EQ(H::Zuvo_TranslateChinesePunc(u"》"), u"书名号");
  EXPECT_EQ(H::Zuvo_TranslateChinesePunc(u","), u"");
}

}  // namespace
}  // namespace zuvo
