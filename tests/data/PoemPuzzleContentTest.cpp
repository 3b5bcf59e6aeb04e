// The pack's poems as the poem-line puzzle reads them: every course character found in a poem
// line gets its lines (two poems at most, one line each) and each line its own clips, and its
// cards' names keep only the reading.
#include <string>

#include "core/HZuvo.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Utf.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class PoemPuzzleContentTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
  }
  // Cuts the text at each '@' and drops empty pieces: "a@@b@" gives "a" and "b", and an empty text
  // gives nothing.
  static std::vector<std::u16string> Split(const std::u16string& text) {
    std::vector<std::u16string> out;
    size_t from = 0;
    for (size_t at = text.find(u'@'); ; at = text.find(u'@', from)) {
      // The end of the text counts as a last separator, so the final piece is kept and the loop
      // ends.
      if (at == std::u16string::npos) at = text.size();
      if (at > from) out.push_back(text.substr(from, at - from));
      if (at >= text.size()) break;
      from = at + 1;
    }
    return out;
  }
};

TEST_F(PoemPuzzleContentTest, EveryCharacterWithAPoemLineResolvesItsLinesAndClips) {
  const auto& levels = Facade().AllLevels();
  int withLine = 0;
  for (int i = 0; i < 6; ++i)
    for (const auto& text : levels.At(static_cast<size_t>(i)).second.lines)
      for (char16_t c : text) {
        const std::u16string word(1, c);
        auto [lines, refs] = Facade().GetPoetryLineByWord(word, 2);
        // A character without a poem line is no error; the count checked at the end keeps the test
        // from passing with nothing resolved.
        if (lines.empty()) continue;
        ++withLine;
        SCOPED_TRACE(engine::ToUtf8(word));
        const auto rows = Split(lines);
        const auto entries = Split(refs);
        // Lines and entries belong together by position, and the loop below indexes both with one
        // counter, so unequal sizes must stop the test here.
        ASSERT_EQ(rows.size(), entries.size());
        EXPECT_LE(rows.size(), 2u);
        for (size_t r = 0; r < rows.size(); ++r) {
          EXPECT_NE(rows[r].find(word + u"{"), std::u16string::npos) << "the character, read";
          const size_t eq = entries[r].find(u'=');
          ASSERT_NE(eq, std::u16string::npos);
          const std::u16string title = entries[r].substr(0, eq);
          const int index = std::stoi(engine::ToUtf8(entries[r].substr(eq + 1)));
          const auto clips = Facade().GetPoetryLineClips(title, index);
          EXPECT_FALSE(clips.empty()) << engine::ToUtf8(entries[r]);
          // A null clip counts as length 0 and fails the check instead of crashing the test.
          for (const auto& clip : clips) EXPECT_GT(clip ? clip->Length() : 0.f, 0.f);
        }
      }
  EXPECT_GE(withLine, 20);
}

}  // namespace
