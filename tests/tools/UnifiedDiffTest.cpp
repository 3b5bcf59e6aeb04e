// The dry run's diff: hunks as `diff -u` writes them (and `patch` applies them).
#include "tools/authoring/UnifiedDiff.h"

#include <gtest/gtest.h>

namespace {

using zuvo::tools::UnifiedDiff;

TEST(UnifiedDiff, HunksWithThreeLinesOfContext) {
  struct Row {
    const char* name;
    const char* before;
    const char* after;
    const char* diff;
  };
  const Row rows[] = {
      {"equal", "a\nb\n", "a\nb\n", ""},
      {"two changes far apart are two hunks", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
       "x\n2\n3\n4\n5\n6\n7\n8\n9\ny\n",
       "--- a/f\n+++ b/f\n@@ -1,4 +1,4 @@\n-1\n+x\n 2\n 3\n 4\n@@ -7,4 +7,4 @@\n 7\n 8\n "
       "9\n-10\n+y\n"},
      {"changes within six lines share a hunk", "1\n2\n3\n4\n5\n6\n7\n", "x\n2\n3\n4\n5\n6\ny\n",
       "--- a/f\n+++ b/f\n@@ -1,7 +1,7 @@\n-1\n+x\n 2\n 3\n 4\n 5\n 6\n-7\n+y\n"},
      {"into an empty file", "", "a\n", "--- a/f\n+++ b/f\n@@ -0,0 +1 @@\n+a\n"},
      {"a last line without its line feed", "a\nb", "a\nb\n",
       "--- a/f\n+++ b/f\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(UnifiedDiff(row.before, row.after, "f"), row.diff) << row.name;
}

}  // namespace
