// The red board as the lesson plays it, over the app's content: the driver makes the countdown
// canvas and "红字黑板" for 地, the board teaches, the subtitle pass ends in replay and exit, and
// exit reports 8 once; the next link's sweep removes the canvas.
#include "data/EnumGeneral.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Canvas.h"
#include "tests/study/StudyFixture.h"

using namespace zuvo;
using E = EnumGeneral;

namespace {

class BlackboardLessonTest : public zuvotest::StudyTest {};

TEST_F(BlackboardLessonTest, TheRedBoardOfDiTeachesAndExitsOnce) {
  SetPref(u"当前字", u"地");
  HPrefs::Me().EmptyCurrentWordAvailable();
  ASSERT_TRUE(Load(u"03识字模块"));
  Call(E::GameBbRed);
  Step();
  ASSERT_EQ(LiveBlackboard(), u"黑板-红字黑板");
  FlowLineBlackboard& bb = FlowLineBlackboard::Instance();
  ASSERT_TRUE(bb.whiteAndRedSO);
  engine::GameObject* canvas = bb.subtitleAtCanvas.Get();
  ASSERT_TRUE(canvas);
  engine::GameObject* frame = bb.GlyphFrame();
  ASSERT_TRUE(frame) << "the note names the glyph frame";
  ASSERT_TRUE(frame->GetComponent<engine::Canvas>());
  EXPECT_EQ(frame->GetComponent<engine::Canvas>()->sortingLayerName, "puzzle");
  engine::GameObject* board = bb.redWord->gameObject();
  engine::GameObject* word = board->Find(u"地");
  ASSERT_TRUE(word) << "the text takes the character";
  EXPECT_EQ(word->GetComponent<engine::TextMesh>()->text, u"地");
  EXPECT_FALSE(canvas->Find(u"退出")->ActiveSelf());

  for (int i = 0; i < 60 * 12 && !canvas->Find(u"重播")->ActiveSelf(); ++i) Step();
  EXPECT_TRUE(canvas->Find(u"重播")->ActiveSelf());
  EXPECT_TRUE(canvas->Find(u"退出")->ActiveSelf());
  EXPECT_TRUE(canvas->Find(u"讲解字幕")->ActiveSelf());
  EXPECT_FALSE(frame->ActiveSelf()) << "no glyph on a red board";

  const size_t before = Flows().size();
  FinishPlaceholder();  // 退出
  FinishPlaceholder();
  const std::vector<std::string> flows = Flows();
  ASSERT_GT(flows.size(), before);
  EXPECT_EQ(flows[before], "GameBbRed_Finish");
  EXPECT_EQ(std::count(flows.begin() + before, flows.end(), "GameBbRed_Finish"), 1);
  EXPECT_EQ(CountRoots(u"黑板-红字黑板"), 0);
}

}  // namespace
