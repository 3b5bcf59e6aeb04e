#pragma once
// The pre-release check over the pack's character assets: every finding one line on `out`,
// then a summary line. Returns the command's exit code: 0 nothing found, 1 findings, 2 the check
// could not run.
#include <filesystem>
#include <ostream>

namespace zuvo::tools {

struct ContentCheckOptions {
  std::filesystem::path content;  // the content root
  bool fields = true;             // the assets' fields
  bool audio = true;              // the characters' clips
};

int RunContentCheck(const ContentCheckOptions& options, std::ostream& out);

}  // namespace zuvo::tools
