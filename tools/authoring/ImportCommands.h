#pragma once
// The authoring commands behind zuvo-tools: each reads a workbook (or the pack), builds the new
// table in full and only then writes it (or, with dryRun, prints the diff). Every command returns
// its exit code: 0 done or nothing to change, 1 findings, 2 refused (nothing written).
#include <filesystem>
#include <ostream>

namespace zuvo::tools {

struct CommandOptions {
  std::filesystem::path content;  // the content root
  bool dryRun = false;            // print a unified diff (or "无变化"), write nothing
};

int ImportWordsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                       std::ostream& out);
int ImportReadingsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                          std::ostream& out);
int ChangeContentCommand(const CommandOptions& options, std::ostream& out);

}  // namespace zuvo::tools
