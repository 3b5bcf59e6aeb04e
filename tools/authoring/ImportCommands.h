#pragma once
// The authoring commands behind zuvo-tools: each reads a workbook (or the pack), builds the new
// table in full and only then writes it through the pack writer; with dryRun it prints a unified
// diff against the pack's file, or "无变化", and writes nothing. `out` gets the diff and what was
// written, `log` the import's lines (summary, warnings, refusals). Every command returns its exit
// code: 0 done or nothing to change, 2 refused (nothing written).
#include <filesystem>
#include <ostream>

#include "engine/archive/Workbook.h"

namespace zuvo::tools {

struct CommandOptions {
  std::filesystem::path content;  // the content root
  bool dryRun = false;            // print a unified diff (or "无变化"), write nothing
  engine::Workbook::Limits limits{};
};

int ImportWordsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                       std::ostream& out, std::ostream& log);
int ImportReadingsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                          std::ostream& out, std::ostream& log);
// The one-off correction of the all-words table (塔's yellowCofig).
int ChangeContentCommand(const CommandOptions& options, std::ostream& out, std::ostream& log);

}  // namespace zuvo::tools
