// The command line's exit codes, run as the content author runs it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

int ToolsCliExitCode(const std::string& arguments) {
  const std::string exe = ZUVO_TOOLS_EXE;
  const std::string command = "\"" + exe + "\" " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ToolsCli, ABadCommandLineIsRefused) {
  EXPECT_EQ(ToolsCliExitCode(""), 2);
  EXPECT_EQ(ToolsCliExitCode("import-words"), 2);  // no workbook
  EXPECT_EQ(ToolsCliExitCode("no-such-command"), 2);
}
