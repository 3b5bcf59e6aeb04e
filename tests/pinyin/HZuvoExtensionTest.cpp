// The course's copy of the extension library where it differs from the app's: sizes keep
// ordinary spaces, a press plays no click, and a second tap inside a press runs nothing more.
#include "pinyin/HZuvoExtension.h"

#include <gtest/gtest.h>

#include "LessonTestSupport.h"

namespace zuvo::pinyin {
namespace {

TEST(PinyinExtensionText, RichTextTagsAsTheCourseWritesThem) {
  const std::u16string nbsp(1, HZuvoExtension::kNoBreakSpace);
  struct Row {
    const char* name;
    // Both strings are computed while the table is built, before the loop sets a trace; the trace
    // only names the row whose comparison fails.
    std::u16string got, expected;
  } rows[] = {
      {"size keeps spaces", HZuvoExtension::Zuvo_SetFontSize(u"a b", 25), u"<size=25>a b</size>"},
      {"size 110", HZuvoExtension::Zuvo_SetFontSize(u"ā", 110), u"<size=110>ā</size>"},
      {"size 12.5", HZuvoExtension::Zuvo_SetFontSize(u"x", 12.5f), u"<size=12.5>x</size>"},
      {"colour, no spacing", HZuvoExtension::Zuvo_AddColor(3, u"22C2FF", false),
       u"<color=#22C2FF>3</color>"},
      {"default colour", HZuvoExtension::Zuvo_AddColor(u"好"),
       nbsp + u"<color=#FFE08D>好</color>" + nbsp},
      {"named colour", HZuvoExtension::Zuvo_AddColor(u"x", u"red", false),
       u"<color=#FF515A>x</color>"},
      {"hash removed", HZuvoExtension::Zuvo_AddColor(u"x", u"#00FF00", false),
       u"<color=#00FF00>x</color>"},
      {"pinyin font", HZuvoExtension::Zuvo_AddPyFont(u"bā"),
       u"<font=\"Mulish_Pinyin_Fixed_SDF\">bā</font>"},
      {"box keeps spaces", HZuvoExtension::Zuvo_SpecialForBox(u"a b"),
       u"<b><size=130>" + nbsp + u"<color=#FF515A>a b</color>" + nbsp + u"</size></b>"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.got, row.expected);
  }
  // The last two of eight hex digits are the alpha: 80 is 128, hence 128 / 255.
  EXPECT_FLOAT_EQ(HZuvoExtension::Zuvo_ToColor(u"FF515A80").a, 128 / 255.0f);
  EXPECT_EQ(HZuvoExtension::Zuvo_ToColor(u"#FF515A").r, HZuvoExtension::Zuvo_ToColor(u"FF515A").r);
}

// The fixture supplies the frame stepping and the recording host used below.
class PinyinExtensionPress : public testing::LessonTest {};

TEST_F(PinyinExtensionPress, APressAnimatesSilentlyAndActsOnceAfterIt) {
  auto* g = testing::MakeUi(u"Button", testing::MakeCanvas());
  auto* button = g->AddComponent<engine::Button>();
  int actions = 0;
  HZuvoExtension::Zuvo_AddListener(button, [&] { ++actions; });
  button->Press();
  // Two frames are few enough to catch the button while it is still shrunk.
  Step(2);
  EXPECT_LT(g->LocalScale().x, 1.0f);
  button->Press();  // inside the 0.08 s animation: part of the same press
  // Runs past the end of the animation, so the action has fired and the scale is back at exactly
  // 1.
  Step(10);
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(g->LocalScale().x, 1.0f);
  // The two counts are added, so a sound by either route fails the check.
  EXPECT_EQ(host.Count("PlayOnSfxSource") + host.Count("SystemSound"), 0);  // no click
  int later = 0;
  HZuvoExtension::MyInvoke(
      button, [&] { ++later; }, 0.5f);
  // 0.4 s is short of the 0.5 s delay; the next 0.2 s bring the total to 0.6 s and pass it.
  StepSeconds(0.4);
  EXPECT_EQ(later, 0);
  StepSeconds(0.2);
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace zuvo::pinyin
