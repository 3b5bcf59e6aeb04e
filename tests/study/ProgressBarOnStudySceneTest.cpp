// The lesson progress bar: planned and learned minutes by plan, lesson size and learned count,
// the texts, the fill at the lesson's end, and the elapsed whole minutes.
#include "study/ProgressBarOnStudyScene.h"

#include <cmath>

#include "tests/study/StudyFixture.h"

using namespace zuvo;

namespace {

// Checks the lesson bar's fill, learned minutes over planned minutes, and the texts built from the
// same figures. The tests write the plan, lesson size and learned characters as preferences, which
// must be in place before the static calculations are called. The last test goes through a loaded
// scene, where UpdateRate turns the same figures into text and a moving slider.
class ProgressBarOnStudySceneTest : public zuvotest::StudyTest {};

TEST_F(ProgressBarOnStudySceneTest, FillByPlanLearnedCountAndPlayingLink) {
  struct Row {
    const char* name;
    const char* plan;  // "" : the default plan
    int size;
    std::u16string learned;
    std::u16string playing;
    float fill;
  };
  // By default three characters take 8 minutes and the review 6, hence 14. Reaching the lesson's
  // end adds 3 to the 8 learned, giving 11; without 小复习 those 3 leave both sides, giving 8/11. A
  // fourth character beyond the lesson adds nothing.
  const Row rows[] = {
      {"default plan, one learned", "", 3, u"天", u"", 3.f / 14},
      {"default plan, none learned", "", 3, u"", u"", 0},
      {"default plan, lesson end", "", 3, u"天地人", u"本轮学习结束时", 11.f / 14},
      {"more learned than the lesson", "", 3, u"天地人你", u"", 8.f / 14},
      {"review off, lesson end", "小复习=False", 3, u"天地人", u"本轮学习结束时", 8.f / 11},
      {"pinyin on, words and wiki off", "拼音=True，组词=False，文化百科=False", 3, u"天", u"",
       2.f / 12},
      {"nothing on before the review",
       "记忆曲线复习=False，白字黑板=False，白字黑板讲解=False，照着写=False，消消乐=False，拼音="
       "False，组词=False，文化百科=False，飞花令=False",
       3, u"天", u"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row writes all its inputs, even empty ones, so nothing carries over from the row
    // before.
    SetPref(u"环节配置", engine::ToUtf16(row.plan));
    SetPref(u"每节课学几个字", engine::ToUtf16(std::to_string(row.size)));
    SetPref(u"本节课已学字", row.learned);
    Facade().SetPlayingLink(row.playing);
    EXPECT_NEAR(ProgressBarOnStudyScene::CalculateProgressing(), row.fill, 1e-5);
  }
}

TEST_F(ProgressBarOnStudySceneTest, TheTextsOfThePlanAndOfTheProgress) {
  SetPref(u"每节课学几个字", u"3");
  SetPref(u"本节课已学字", u"天");
  // 3665 seconds: the odd 5 must be dropped.
  DashboardMono::seams().EyeProtectionElapsedSeconds = [] { return 61 * 60.0 + 5; };
  auto [planned, plan] = ProgressBarOnStudyScene::GeContentByCount(u"要学", 3);
  EXPECT_EQ(planned, 14);
  EXPECT_EQ(plan, u"要学：3个字(8分钟)\u00A0+\u00A01次复习(6分钟)，预计需要14分钟");
  auto [done, progress] = ProgressBarOnStudyScene::GeContentByCount(u"已学", 1);
  EXPECT_EQ(done, 3);
  // Whole elapsed minutes: 61, not the minutes of the hour.
  EXPECT_EQ(progress, u"已学：1个字，本次连续学了61分钟");
}

TEST_F(ProgressBarOnStudySceneTest, UpdateRateWritesTheCharactersAndTweensTheFill) {
  SetPref(u"每节课学几个字", u"3");
  SetPref(u"本节课已学字", u"天地");
  FlowLineStudySceneMono* scene = Load(u"03识字模块");
  ASSERT_TRUE(scene);
  ProgressBarOnStudyScene* bar = scene->ProgressBar();
  ASSERT_TRUE(bar);
  // Hidden first, so that the check below proves UpdateRate shows the bar itself.
  bar->gameObject()->SetActive(false);
  engine::Tween t = bar->UpdateRate();
  EXPECT_TRUE(bar->gameObject()->ActiveSelf());
  EXPECT_EQ(bar->showText->text, u"天, 地");
  EXPECT_TRUE(t.IsActive());
  // The text is there at once, but the fill only arrives when the tween has run out.
  StepSeconds(1.1);
  EXPECT_NEAR(bar->_slider->Value(), 5.f / 14, 1e-4);
}

}  // namespace
