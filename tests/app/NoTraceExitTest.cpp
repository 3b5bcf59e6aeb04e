// Leaving a no-trace lesson (a batch from the character library) through the app's wiring: the
// current character the lesson set in memory gives way to the stored one.
#include <gtest/gtest.h>

#include "app/Registration.h"
#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "study/FlowLineGeneral.h"
#include "tests/study/StudyFixture.h"

namespace zuvotest {
namespace {

class NoTraceExitTest : public StudyTest {};

TEST_F(NoTraceExitTest, LeavingABatchLessonRestoresTheStoredCurrentCharacter) {
  struct Row {
    bool wired;
    const char16_t* after;  // the current character once the lesson has gone
  };
  const Row rows[] = {{false, u"天"}, {true, u"人"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.wired ? "wired as the app wires it" : "the hook left empty");
    Relaunch();
    if (row.wired) zuvo::InstallNoTraceExit();
    Host();
    zuvo::HPrefs::Me().SetCurrentWord(u"人");
    Facade().EnterNoTraceMode();
    zuvo::HPrefs::Me().SetCurrentWord(u"天");
    ASSERT_EQ(zuvo::HPrefs::Me().CurrentWord(), u"天");
    EXPECT_EQ(Pref(u"当前字"), u"人") << "the batch stores nothing";
    zuvo::FlowLineGeneral::Instance().LeaveStudyScene();
    EXPECT_FALSE(Facade().IsInNoTraceMode());
    EXPECT_EQ(zuvo::HPrefs::Me().CurrentWord(), row.after);
  }
}

}  // namespace
}  // namespace zuvotest
