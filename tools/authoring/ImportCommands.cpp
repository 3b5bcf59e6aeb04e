#include "tools/authoring/ImportCommands.h"

namespace zuvo::tools {

int ImportWordsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                       std::ostream& out) {
  out << "import-words is not built yet\n";
  return 2;
}

int ImportReadingsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                          std::ostream& out) {
  out << "import-readings is not built yet\n";
  return 2;
}

int ChangeContentCommand(const CommandOptions& options, std::ostream& out) {
  out << "change-content is not built yet\n";
  return 2;
}

}  // namespace zuvo::tools
