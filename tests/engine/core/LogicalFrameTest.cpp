/*
 * Checks how LogicalFrame turns a compiler's function signature into a dotted name, and how it
 * joins that name with an argument, a file and a line number into one stack line.
 */
#include "engine/core/LogicalFrame.h"

#include <gtest/gtest.h>

using engine::LogicalFrame;

namespace {

TEST(LogicalFrameTest, QualifiedNamesFromCompilerFunctionNames) {
  struct Row {
    const char* name;
    const char* function;
    const char* qualified;
  };
  // Return type, parameters, template arguments and a trailing lambda are dropped. The call
  // operator has parentheses in its own name, so the first "(" does not always start the parameter
  // list.
  const Row rows[] = {
      {"member", "void zuvo::HZuvo::PlayClick(int)", "zuvo.HZuvo.PlayClick"},
      {"const member, pointer return", "const char* zuvo::A::B::Name() const", "zuvo.A.B.Name"},
      {"template arguments dropped",
       "engine::Task zuvo::Holder<std::vector<int> >::Run(std::function<void()>)",
       "zuvo.Holder.Run"},
      {"lambda keeps its enclosing method", "zuvo::Foo::Start()::<lambda()>", "zuvo.Foo.Start"},
      {"free function", "int main(int, char**)", "main"},
      {"call operator", "void zuvo::Fn::operator()(int)", "zuvo.Fn.operator()"},
      {"no parameter list", "start", "start"},
      {"empty", "", "?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LogicalFrame::QualifiedName(row.function), row.qualified);
  }
}

TEST(LogicalFrameTest, FrameLineNamesArgumentsAndTheSourceFilesBaseName) {
  EXPECT_EQ(LogicalFrame::Format("void zuvo::HZuvo::Send()", "Task#3", "/src/core/HZuvo.cpp", 42),
            "zuvo.HZuvo.Send (Task#3) (HZuvo.cpp:42)");
  // Empty parts keep their places: the argument's parentheses stay and a missing file prints as
  // "?".
  EXPECT_EQ(LogicalFrame::Format("f()", "", "", 0), "f () (?:0)");
  // The test framework generates the class name and the line number moves with edits, so only the
  // stable pieces around them are checked.
  const std::string here = LogicalFrame::Format(std::source_location::current(), "x");
  EXPECT_TRUE(here.starts_with("{anonymous}.LogicalFrameTest_")) << here;
  EXPECT_NE(here.find(".TestBody (x) (LogicalFrameTest.cpp:"), std::string::npos) << here;
}

}  // namespace
