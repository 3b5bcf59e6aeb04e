/*
 * Checks that restarting the audio output resets it, that requests in quick succession are held
 * back, and that the dashboard reaches the restarter through its seams. Time is moved by stepping
 * frames, and the audio system's reset count shows what really happened.
 */
#include "services/MobileAudioOutputRestarter.h"

#include "engine/audio/AudioSystem.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using zuvo::MobileAudioOutputRestarter;

namespace {

class MobileAudioOutputRestarterTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    // The debounce state is static and would otherwise carry over from one test into the next.
    MobileAudioOutputRestarter::ResetDebounce();
  }
  int Resets() { return AudioSystem::For(engine).ResetCount(); }
};

TEST_F(MobileAudioOutputRestarterTest, ResetsAtMostOncePerFifthOfASecond) {
  struct Row {
    const char* name;
    double gap;
    int resets;
    // With a limit of 0.2 s, a gap of 0.1 s gives one reset and one skip, and 0.3 s gives two
    // resets.
    int skips;
  } rows[] = {{"0.1 s apart", 0.1, 1, 1}, {"0.3 s apart", 0.3, 2, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MobileAudioOutputRestarter::ResetDebounce();
    messages.clear();
    // The count keeps growing over the rows, so each row compares against its own start.
    int before = Resets();
    MobileAudioOutputRestarter::RestartNow(u"录音后");
    StepSeconds(row.gap);
    MobileAudioOutputRestarter::RestartNow(u"录音后");
    EXPECT_EQ(Resets() - before, row.resets);
    EXPECT_EQ(CountLogged("[Audio] Restart skipped (debounce): 录音后"), row.skips);
    EXPECT_EQ(CountLogged("[Audio] RestartNow(录音后) - Resetting audio output."), row.resets);
    StepSeconds(1);
  }
}

TEST_F(MobileAudioOutputRestarterTest, TheFirstResetRightAfterStartUpIsNotSkipped) {
  // At time 0 a "last reset" that simply started as 0 would look recent and swallow this first
  // request.
  EXPECT_EQ(engine.Time().UnscaledTimeSeconds(), 0);
  MobileAudioOutputRestarter::RestartNow(u"启动");
  EXPECT_EQ(Resets(), 1);
}

TEST_F(MobileAudioOutputRestarterTest, TheStateObjectCarriesItAndItsSeams) {
  MobileAudioOutputRestarter::InstallSeams();
  auto* r = Dashboard().gameObject()->GetComponent<MobileAudioOutputRestarter>();
  ASSERT_NE(r, nullptr);
  // The platform message is expected only after the restarter has run a frame.
  Step();
  EXPECT_TRUE(Logged("[原生Audio] 非iOS平台，跳过原生监听"));
  EXPECT_GT(zuvo::DashboardMono::seams().AudioBufferSize(), 0);
  // Goes through the dashboard's seam, not the class, to prove that the two are joined.
  zuvo::DashboardMono::seams().RestartAudioOutput(u"卡住");
  EXPECT_EQ(Resets(), 1);
}

}  // namespace
