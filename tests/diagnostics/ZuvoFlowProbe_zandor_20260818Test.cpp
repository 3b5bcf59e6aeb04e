/*
 * Checks the figures a report uses to show where the user was stuck: time since the last link
 * change and flow call, presses since that change, and overlays on the canvas. The link and flow
 * calls stamp the time, TickInput adds presses, and the getters work out ages when asked.
 */
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"

#include "engine/render/input/Input.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;
using Probe = ZuvoFlowProbe_zandor_20260818;

namespace {

// Stands in for the dialog box: the probe knows it by its type name.
struct DialogueBox : engine::Component {};

class FlowProbeTest : public zuvotest::FacadeTest {
 protected:
  // Input is shared by all tests, so a leftover press is cleared here.
  void TearDown() override {
    engine::Input::Reset();
    FacadeTest::TearDown();
  }
  // The order matters: the tap is queued, BeginFrame makes it this frame's press, and only then
  // can the probe see it.
  void Tap() {
    engine::Input::InjectTap({10, 10});
    engine::Input::BeginFrame(engine, false);
    Probe::TickInput_zandor_20260818();
  }
};

TEST_F(FlowProbeTest, BeforeAnyLinkTheTimesReadMinusOne) {
  // -1 means "never happened", which 0 could not say.
  EXPECT_EQ(Probe::SecSinceLastLinkChange_zandor_20260818(), -1);
  EXPECT_EQ(Probe::SecSinceLastNonEmptyLink_zandor_20260818(), -1);
  EXPECT_EQ(Probe::SecSinceLastFlowCall_zandor_20260818(), -1);
  EXPECT_EQ(Probe::LastNonEmptyLink_zandor_20260818(), u"-");
  StepSeconds(2);
  Probe::OnFlowCall_zandor_20260818();
  StepSeconds(1);
  EXPECT_NEAR(Probe::SecSinceLastFlowCall_zandor_20260818(), 1, 0.02);
}

TEST_F(FlowProbeTest, PressesCountSinceTheLastLinkChange) {
  Probe::OnPlayingLinkSet_zandor_20260818(u"拼音");
  Tap();
  Tap();
  EXPECT_EQ(Probe::ClicksSinceLastLinkChange_zandor_20260818(), 2);
  engine::Input::BeginFrame(engine, false);  // a frame without a press
  Probe::TickInput_zandor_20260818();
  EXPECT_EQ(Probe::ClicksSinceLastLinkChange_zandor_20260818(), 2);

  StepSeconds(1);
  // Setting the same link again is no change: the presses stay and the change time still runs from
  // the first call.
  Probe::OnPlayingLinkSet_zandor_20260818(u"拼音");
  EXPECT_EQ(Probe::ClicksSinceLastLinkChange_zandor_20260818(), 2) << "the same link again";
  EXPECT_NEAR(Probe::SecSinceLastLinkChange_zandor_20260818(), 1, 0.02);

  // The change time restarts here. The non-empty link's age later reads 2 and not 3 seconds, so it
  // does not run from the first time the link was set.
  Probe::OnPlayingLinkSet_zandor_20260818(u"");
  EXPECT_EQ(Probe::ClicksSinceLastLinkChange_zandor_20260818(), 0) << "an empty link resets";
  StepSeconds(2);
  EXPECT_EQ(Probe::LastNonEmptyLink_zandor_20260818(), u"拼音") << "and keeps the last one";
  EXPECT_NEAR(Probe::SecSinceLastNonEmptyLink_zandor_20260818(), 2, 0.02);
  EXPECT_NEAR(Probe::SecSinceLastLinkChange_zandor_20260818(), 2, 0.02);
}

TEST_F(FlowProbeTest, OverlaysAreCountedAmongTheCanvasChildren) {
  int shields = 0;
  int dialogs = 0;
  Probe::ScanCanvasOverlays_zandor_20260818(shields, dialogs);
  EXPECT_EQ(shields, -1) << "no canvas";
  EXPECT_EQ(dialogs, -1);

  engine::GameObject* canvas = engine::GameObject::Create(u"Canvas");
  canvas->SetTag(u"Canvas");
  engine::GameObject::Create(u"shield屏蔽挡板", canvas);
  engine::GameObject::Create(u"shield屏蔽挡板(Clone)", canvas);
  engine::GameObject* box = engine::GameObject::Create(u"弹窗", canvas);
  box->AddComponent<DialogueBox>();
  engine::GameObject* plain = engine::GameObject::Create(u"标题", canvas);
  engine::GameObject::Create(u"shield屏蔽挡板", plain);  // not a direct child: unseen
  // A shield's name has to begin with the fixed text: the "(Clone)" ending above still counts, but
  // this prefix does not.
  engine::GameObject::Create(u"我的shield屏蔽挡板", canvas);
  Probe::ScanCanvasOverlays_zandor_20260818(shields, dialogs);
  EXPECT_EQ(shields, 2);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Probe::CountShields_zandor_20260818(), 2);
}

}  // namespace
