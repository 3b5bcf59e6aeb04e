/*
 * Feeds signature strings as g++ and clang spell them to QualifiedFunctionName and expects the
 * bare qualified name, with both spellings of an unnamed namespace reduced to `{anonymous}`.
 */
#include "engine/core/FunctionName.h"

#include <gtest/gtest.h>

namespace {

TEST(FunctionNameTest, BothCompilersSignaturesGiveTheSameName) {
  struct Row {
    const char* name;
    const char* signature;
    const char* expected;
  };
  // The template row has spaces inside its angle brackets, so the return type cannot be cut off at
  // the last space before the parameter list; an empty signature gives an empty name.
  const Row rows[] = {
      {"g++ unnamed namespace", "virtual void {anonymous}::Foo_Test::TestBody()",
       "{anonymous}::Foo_Test::TestBody"},
      {"clang unnamed namespace", "virtual void (anonymous namespace)::Foo_Test::TestBody()",
       "{anonymous}::Foo_Test::TestBody"},
      {"template arguments with spaces", "void ns::Box<std::pair<int, int> >::Put(int) const",
       "ns::Box<std::pair<int, int> >::Put"},
      {"free function", "int main()", "main"},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(engine::QualifiedFunctionName(row.signature), row.expected);
  }
}

}  // namespace
