// The content panel's read-along as plain functions: the note's split, the lines with their
// breaks, the steps of one clip over its line and the marking of the text.
#include "home/ReadAlongText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf.h"

namespace zuvotest {
namespace {

using zuvo::ReadAlongText;

TEST(ReadAlongText, SplitNoteAtTheAudioMarker) {
  struct Row {
    const char* name;
    const char16_t* note;
    const char16_t* content;
    const char16_t* folder;
  };
  // The line break in front of the marker belongs to neither half, so the content ends with its
  // last visible character. A marker with nothing after it and a note without a marker both give
  // an empty folder; the result does not tell them apart.
  const Row rows[] = {
      {"with a folder", u"日\n太阳\n\n圆圆\n音频路径为：首页面/朗读/日", u"日\n太阳\n\n圆圆",
       u"首页面/朗读/日"},
      {"empty folder", u"甲骨文\n刻字\n\n记事\n音频路径为：", u"甲骨文\n刻字\n\n记事", u""},
      {"no marker", u"只有文字", u"只有文字", u""},
      {"no note", u"", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [content, folder] = ReadAlongText::SplitNote(row.note);
    EXPECT_EQ(content, row.content);
    EXPECT_EQ(folder, row.folder);
  }
}

TEST(ReadAlongText, LinesKeepEmptyOnesAndTheLengthOfEachBreak) {
  struct Row {
    const char* name;
    const char16_t* text;
    std::vector<ReadAlongText::Line> lines;
  };
  // Each line is its start, its length without the break, and the length of the break. The next
  // start is the sum of the three: with \r\n, 0 + 2 + 2 = 4. A trailing break opens one more empty
  // line, and an empty text still has one line, so the list is not empty even then.
  const Row rows[] = {
      {"\\n", u"ab\ncd\n\nef", {{0, 2, 1}, {3, 2, 1}, {6, 0, 1}, {7, 2, 0}}},
      {"\\r\\n", u"ab\r\ncd\r\n\r\nef", {{0, 2, 2}, {4, 2, 2}, {8, 0, 2}, {10, 2, 0}}},
      {"\\r alone", u"ab\rc", {{0, 2, 1}, {3, 1, 0}}},
      {"trailing break", u"a\n", {{0, 1, 1}, {2, 0, 0}}},
      {"empty", u"", {{0, 0, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto lines = ReadAlongText::Lines(row.text);
    // The sizes must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(lines.size(), row.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].start, row.lines[i].start) << i;
      EXPECT_EQ(lines[i].length, row.lines[i].length) << i;
      EXPECT_EQ(lines[i].breakLength, row.lines[i].breakLength) << i;
    }
  }
}

TEST(ReadAlongText, ClipsReadFromLineThreeAndStopAtTheLastLine) {
  // Clips count from 1 and lines from 0, and two more lines are passed over: clip 1 reads index 3
  // - the heading and the lines up to index 2 have no clip. With 5 lines the last index is 4, so
  // clip 3 would need index 5 and gets -1.
  EXPECT_EQ(ReadAlongText::LineOfClip(1, 5), 3);
  EXPECT_EQ(ReadAlongText::LineOfClip(2, 5), 4);
  EXPECT_EQ(ReadAlongText::LineOfClip(3, 5), -1) << "more clips than lines";
  EXPECT_EQ(ReadAlongText::LineOfClip(0, 5), -1) << "clip 0 reads the heading";
  EXPECT_EQ(ReadAlongText::LineOfClip(1, 3), -1) << "a heading only";
}

TEST(ReadAlongText, StepsArePacedByWeightAndNeverSplitASurrogatePair) {
  // Three characters of weight 1 and a final full stop (not counted in the units): 0.5 s each.
  const std::u16string text = u"题\n\n\n天地人。";
  const auto lines = ReadAlongText::Lines(text);
  // The heading and two empty lines come first, so index 3 is the line that clip 1 reads. The clip
  // of 1.5 s is shared by three units, and the full stop gets a step of its own without taking a
  // share.
  auto steps = ReadAlongText::StepsOfLine(text, lines[3], 1.5f);
  ASSERT_EQ(steps.size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    // readEnd is a position in the whole text, one past the last character read, and not an offset
    // within the line.
    EXPECT_EQ(steps[i].readEnd, lines[3].start + i + 1);
    EXPECT_FLOAT_EQ(steps[i].wait, 0.5f);
  }
  EXPECT_EQ(steps[3].readEnd, text.size());

  // "𠀀" (U+20000) is two units but one step.
  const std::u16string pair = u"题\n\n\n天\U00020000人";
  const auto pl = ReadAlongText::Lines(pair);
  steps = ReadAlongText::StepsOfLine(pair, pl[3], 1);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].readEnd, pl[3].start + 1);
  // The pair moves the end by two units at once, from 1 to 3. An end at 2 would cut the text
  // between the two halves of one character.
  EXPECT_EQ(steps[1].readEnd, pl[3].start + 3);
  EXPECT_EQ(steps[2].readEnd, pl[3].start + 4);
}

TEST(ReadAlongText, ALineWithoutWeightIsShownWholeAndWaitsTheClip) {
  struct Row {
    const char* name;
    const char16_t* line;
    float clip;
    float wait;
  };
  // With no weighted character there are no units to divide the clip by, so one step shows the
  // line and waits the full clip. An infinite length must become 0, otherwise the reading would
  // wait there for good.
  const Row rows[] = {
      {"letters", u"abc", 2.0f, 2.0f},
      {"empty line", u"", 1.25f, 1.25f},
      {"clip of no length", u"abc", 0.0f, 0.0f},
      {"clip of unknown length", u"abc", std::numeric_limits<float>::infinity(), 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string text = u"h\n\n\n" + std::u16string(row.line);
    const auto lines = ReadAlongText::Lines(text);
    const auto steps = ReadAlongText::StepsOfLine(text, lines[3], row.clip);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].readEnd, text.size());
    EXPECT_FLOAT_EQ(steps[0].wait, row.wait);
  }
}

TEST(ReadAlongText, MarkedColoursTheHeadKeepsTheReadPartWhiteAndLeavesTheRest) {
  // The head runs up to position 3 and includes its line break, the read part is position 3 up to
  // 4, and the d after it stays without a tag. In the second case 5 and 9 are both cut to 2, which
  // leaves an empty white pair.
  EXPECT_EQ(ReadAlongText::Marked(u"ab\ncd", 3, 4, u"60E4F1"),
            u"<color=#60E4F1>ab\n</color><color=#FFFFFF>c</color>d");
  EXPECT_EQ(ReadAlongText::Marked(u"ab", 5, 9, u"000000"),
            u"<color=#000000>ab</color><color=#FFFFFF></color>")
      << "positions past the end are clamped";
}

}  // namespace
}  // namespace zuvotest
