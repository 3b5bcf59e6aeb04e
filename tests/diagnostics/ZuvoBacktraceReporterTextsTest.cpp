// The report texts, the summary line and their blocks, with posed device facts and a pinned
// clock: no canvas, no state object, an empty operation log unless a case sets one.
#include <string>

#include "diagnostics/ZuvoBacktraceReporter.h"
#include "diagnostics/ZuvoFlowProbe_zandor_20260818.h"
#include "tests/diagnostics/ReporterFixture.h"

using namespace zuvo;
using Reporter = ZuvoBacktraceReporter;

namespace {

class TextsTest : public zuvotest::ReporterTest {};

// Crash() puts a second frame of its own after the one it is given, and the cases that count
// frames rely on that.
TEST_F(TextsTest, FramesAndTheirShortForms) {
  // The header line has no parenthesis, so the search moves on to the next line and returns it
  // without its indent or line break.
  EXPECT_EQ(Reporter::GetTopFrame_zandor_20260818(
                "NullReferenceException: Object reference not set\n  Game.Play (x) (G.cs:3)\n"),
            "Game.Play (x) (G.cs:3)")
      << "an exception header without parentheses is skipped";
  // Blank input gives an empty string, which callers can take as "no frame".
  EXPECT_EQ(Reporter::GetTopFrame_zandor_20260818("  \n"), "");
  struct Row {
    const char* name;
    const char* frame;
    const char* shortForm;
  };
  // The short form cuts at the first parenthesis and adds the number after the file's colon:
  // "SomeType.Method (int x) (Foo.cs:42)" becomes "SomeType.Method:42". The cut needs a dot before
  // that parenthesis; without one, or without a parenthesis, the frame comes back unchanged.
  const Row rows[] = {
      {"arguments and a position", "SomeType.Method (int x) (Foo.cs:42)", "SomeType.Method:42"},
      {"arguments, no colon", "SomeType.Method (int x)", "SomeType.Method"},
      {"no parenthesis", "SomeType.Method on \"x\"", "SomeType.Method on \"x\""},
      {"no dot before the parenthesis", "Method (x) (F.cs:1)", "Method (x) (F.cs:1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Reporter::FormatOneFrame_zandor_20260818(row.frame), row.shortForm);
  }
  // The trace ends up with eleven frames: F0, the fixture's own, then F1 to F9. The printed
  // numbers start at 1, so F4 lands on [6], the last one shown.
  Reporter::CrashReport ten = Crash("m", "F0.M (a) (F.cpp:0)");
  for (int i = 1; i < 10; ++i)
    ten.stackTrace += "\nF" + std::to_string(i) + ".M (a) (F.cpp:" + std::to_string(i) + ")";
  std::string block = Reporter::StackTraceLog(ten);
  EXPECT_NE(block.find("[6].F4.M:4"), std::string::npos)
      << block;  // after the fixture's second frame
  EXPECT_EQ(block.find("[7]"), std::string::npos) << "six frames only";
}

TEST_F(TextsTest, IdentityAndShortening) {
  Reporter::CrashReport r = Crash("m", "A.B.Method (x) (F.cs:7)");
  // The identity joins the classifier and the top frame's short form with "·" but leaves out the
  // line number: ":7" is gone.
  EXPECT_EQ(Reporter::Identity_zandor_20260818(r), "NullReferenceException·A.B.Method");
  // With neither classifier nor frame, the identity falls back to "Exception" and the separator
  // goes too.
  r.classifier = "";
  r.stackTrace = "";
  EXPECT_EQ(Reporter::Identity_zandor_20260818(r), "Exception");
  // Outer blanks are trimmed and the inner line break becomes a space.
  EXPECT_EQ(Reporter::Shorten_zandor_20260818(" a\nb ", 10), "a b");
  // The limit counts characters, not bytes: these five take fifteen bytes in UTF-8, and three
  // whole ones are kept. The ellipsis comes on top of the limit, so the result is four characters
  // long.
  EXPECT_EQ(Reporter::Shorten_zandor_20260818("一二三四五", 3), "一二三…");
  EXPECT_EQ(Reporter::Shorten_zandor_20260818("   ", 3), "");
}

// The whole string is compared, so a moved line, a lost blank line or a changed fence fails here.
// The message's line break is dropped, not turned into a space as Shorten does, and its closing
// fence follows on the same line. The times, shields and dialogs read -1 when there is nothing to
// measure, while clicks read 0. An empty operation log prints "Null".
TEST_F(TextsTest, TheGuestTextLineForLine) {
  Reporter::CrashReport r = Crash("对象为空\n第二行", "Game.Update on \"坏屏\"");
  const std::string expected =
      "👤 *游客用户错误上报*\n"
      "`since 2026.03.07 09:05:07`\n"
      "\n"
      "***Classifier***\n"
      "```text\n"
      "对象为空第二行```\n"
      "***Callstack***\n"
      "```text\n"
      "[1].Game.Update on \"坏屏\"\n"
      "[2].next.Frame.Call:9\n"
      "```\n"
      "***Attributes***\n"
      "platform: *ANDROID*\n"
      "os.version: *Android OS 14 / API-34*\n"
      "device.model: *Pixel,7 Pro*\n"
      "currentWord: *天*\n"
      "version: *2026.12.26*\n"
      "scene.active: *01首页面*\n"
      "playingLink: *-*\n"
      "lastLink: *-*\n"
      "secSinceLinkChange: *-1*\n"
      "secSinceLastFlowCall: *-1*\n"
      "clicksSinceLinkChange: *0*\n"
      "shieldCount: *-1*\n"
      "dialogueBoxCount: *-1*\n"
      "isSynthetic: *false*\n"
      "oplist:\n"
      "```text\n"
      "Null\n"
      "```\n"
      "#游客用户\n"
      "#01首页面\n"
      "#ver20261226\n";
  EXPECT_EQ(Reporter::TelegramMessageForGuest(r), expected);
}

TEST_F(TextsTest, TheCrashAndDeviceTextsCarryTheirAttributes) {
  // The stored log is one string, newest entry first, with " <-  <- " between entries. The report
  // puts each entry on a line of its own and keeps that order.
  SetPref(u"本地OpList", u"[03-07 09:05:01] 点了开始 <-  <- [03-07 09:04:00] 进入首页");
  Reporter::CrashReport r = Crash("坏了", "Game.Update on \"x\"");
  const std::string crash = Reporter::TelegramMessage(r, "📸 [screenshot](https://v/x.jpg)");
  // The fragments span line breaks, so they also pin which lines are neighbours. The phone number
  // keeps its first three and last four digits, in the attribute and in the tag alike.
  for (const char* line :
       {"*波莫识字*\n", "\nphone.number: *138****8000*\n",
        "oplist:\n```text\n[03-07 09:05:01] 点了开始\n[03-07 09:04:00] 进入首页\n```\n",
        "\n#ph138****8000\n#01首页面\n#NullReferenceException\n#Exception\n#ver20261226\n"
        "#Pixel,7 Pro\n📸 [screenshot](https://v/x.jpg)\n"}) {
    EXPECT_NE(crash.find(line), std::string::npos) << line << "\n---\n" << crash;
  }
  // The operating.system line takes its value from this attribute; once it is erased, the line
  // stays and reads 未知.
  r.attributes.erase("uname.sysname");
  const std::string device = Reporter::DeviceReportTelegramMessage(r, "");
  for (const char* line :
       {"🔧 *设备详情主动上报*\n", "***上报原因***\n```text\n坏了\n```\n",
        "operating.system: *未知*\n", "cpu.count: *8*\n", "screen.resolution: *2400x1080*\n",
        "screen.dpi: *420.5*\n\n#deviceReportException\n#设备详情上报\n"}) {
    EXPECT_NE(device.find(line), std::string::npos) << line << "\n---\n" << device;
  }
  EXPECT_EQ(device.find("oplist:"), std::string::npos) << "no excerpt in the device text";
  EXPECT_EQ(device.find("Callstack"), std::string::npos);
}

TEST_F(TextsTest, CustomMessageDetailIsCutAt1500) {
  // One character over the limit: the first 1500 stay, and the cut mark follows them inside the
  // fence, so the block is longer than 1500.
  const std::string detail(1501, 'd');
  const std::string text = Reporter::CustomMessageTelegramMessage("断言", "", detail);
  EXPECT_NE(text.find("detail:\n```\n" + std::string(1500, 'd') + "…(截断)\n```\n"),
            std::string::npos);
  EXPECT_NE(text.find("```\n[CustomMessage] 断言\n```\n"), std::string::npos);
  EXPECT_NE(text.find("device.model: *Pixel,7 Pro*"), std::string::npos) << "commas kept";
  // A detail of blanks counts as none, and its heading disappears with it.
  const std::string blank = Reporter::CustomMessageTelegramMessage("断言", "", "  ");
  EXPECT_EQ(blank.find("detail:"), std::string::npos);
  EXPECT_TRUE(blank.ends_with("#ver20261226\n\n")) << "telemetry's empty screenshot line";
}

TEST_F(TextsTest, ThreeBackticksNeverLeaveTheirFence) {
  // The message carries a fence of its own with a tag behind it. Left as it is, it would close the
  // report's fence early and the tag would count as a real one.
  Reporter::CrashReport r = Crash("注入```\n#假标签", "f");
  const std::string text = Reporter::TelegramMessage(r, "");
  EXPECT_EQ(text.find("注入```"), std::string::npos) << text;
  EXPECT_NE(text.find("注入``\u200B`#假标签```"), std::string::npos) << text;
  // A zero-width space follows each pair of backticks, and also a single one at the end. The end
  // matters because the closing fence comes right after the message on the same line and would
  // otherwise join it into a longer run.
  EXPECT_EQ(Reporter::FenceSafe("a`"), "a`\u200B");
  EXPECT_EQ(Reporter::FenceSafe("``````"), "``\u200B``\u200B``\u200B");
}

TEST_F(TextsTest, SummaryLines) {
  // SummaryLine reads the static snapshot and does not refresh it, so this call has to come first.
  Reporter::LinkAndStuckFields_zandor_20260818();  // the snapshot: no canvas
  EXPECT_EQ(Reporter::SummaryLine_zandor_20260818("👤游客", "E·A.B", "01首页面", "Pixel,7 Pro",
                                                  false, "E"),
            "👤游客 E·A.B | 01首页面>- | Pixel,7 Pro | v2026.12.26 | #ver20261226 #01首页面 #E");
  // Empty parts behave differently: an empty scene still prints "-" before the ">", while an empty
  // device drops its whole column. Empty scenes and classifiers also add no tag.
  EXPECT_EQ(Reporter::SummaryLine_zandor_20260818("🚨崩溃", "E·A.B", "", "", true, ""),
            "🚨崩溃 E·A.B | ->- | v2026.12.26 | 📱 138****8000 | #ph138****8000 #ver20261226");
  // The setting stays on for the rest of the test, so the masked case has to run before it.
  HPrefs::Me().SetReportsShowPhoneNumber(true);
  EXPECT_NE(Reporter::SummaryLine_zandor_20260818("🚨崩溃", "x", "s", "d", true, "t")
                .find(" | 📱 13800138000 | #ph13800138000"),
            std::string::npos)
      << "the parent agreed";
}

TEST_F(TextsTest, TheHangCheck) {
  struct Row {
    const char* name;
    int shields;
    int clicks;
    double seconds;
    bool hang;
  };
  // Two shields are enough on their own, without clicks or waiting. One shield needs both 5 clicks
  // and 30 seconds, with 30 itself included. A shield count of -1 is no suspicion, however many
  // the clicks and seconds.
  const Row rows[] = {{"no canvas", -1, 9, 99, false},
                      {"one shield, 5 clicks, 29.9 s", 1, 5, 29.9, false},
                      {"one shield, 5 clicks, 30 s", 1, 5, 30, true},
                      {"one shield, 4 clicks, 60 s", 1, 4, 60, false},
                      {"two shields", 2, 0, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The snapshot fields are static and keep their values between rows, so each row sets all
    // three.
    Reporter::_snapShield_zandor_20260818 = row.shields;
    Reporter::_snapClicks_zandor_20260818 = row.clicks;
    Reporter::_snapSecSinceLinkChange_zandor_20260818 = row.seconds;
    EXPECT_EQ(Reporter::IsHangSuspect_zandor_20260818(), row.hang);
    const std::string line = Reporter::SummaryLine_zandor_20260818("h", "i", "s", "", false, "");
    EXPECT_EQ(line.ends_with(" #hang"), row.hang) << line;
  }
  Reporter::_snapShield_zandor_20260818 = 2;
  Reporter::_snapClicks_zandor_20260818 = 3;
  // The seconds are rounded, not cut: 41.6 prints as 42.
  Reporter::_snapSecSinceLinkChange_zandor_20260818 = 41.6;
  EXPECT_NE(Reporter::SummaryLine_zandor_20260818("h", "i", "s", "", false, "")
                .find(" | ⚠️疑似卡死 遮罩2 点击3 停42s"),
            std::string::npos);
}

TEST_F(TextsTest, TheTaskBlockNamesTheWrappedFailureOrSaysItWasNotCaught) {
  Reporter::CrashReport plain = Crash("m", "Game.Update on \"x\"");
  EXPECT_EQ(Reporter::CoroutineSection_zandor_20260818(plain), "") << "no task frame, no note";
  // The "(Task#12)" part marks this as a task's frame. No failure has been noted yet, so the
  // section says the wrapper caught nothing and lists the recent launches, of which there are
  // none.
  Reporter::CrashReport task = Crash("m", "zuvo.Game.Play (Task#12) (Game.cpp:40)");
  EXPECT_NE(Reporter::CoroutineSection_zandor_20260818(task).find(
                "(本次异常没被包装器接住,可能是未包装的协程或引擎内部协程)\n最近启动点(新→旧):\n("
                "无记录)\n"),
            std::string::npos);
  // The name is compared whole: a plain substring search would find "Task#1" inside "Task#12" and
  // blame the wrong task. The ⚠️ line would show such a match.
  ZuvoCoroutineTracker_zandor_20260818::NoteFailure_zandor_20260818(1, nullptr, "a/G.cpp", 3, "Go",
                                                                    "Task#1");
  EXPECT_EQ(Reporter::CoroutineSection_zandor_20260818(task).find("⚠️"), std::string::npos)
      << "Task#1 is not Task#12";
  Reporter::CrashReport web = Crash("m", "zuvo.A.Send (POST http://127.0.0.1) (A.cpp:2)");
  EXPECT_EQ(Reporter::CoroutineSection_zandor_20260818(web), "") << "a request's frame is no task";
}

}  // namespace
