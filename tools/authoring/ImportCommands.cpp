/*
 * Runs the workbook imports and the all-words correction as single commands and turns their
 * outcome into exit codes. Each command fills an importer, copies its messages to `log` and hands
 * the finished table, serialised by PackTableJson, to WriteImportedTable. That helper alone writes
 * to the pack: it compares the new bytes with the stored ones, then prints a diff, reports no
 * change or writes. A failed step returns before the helper is reached.
 */
#include "tools/authoring/ImportCommands.h"

#include <string>
#include <vector>

#include "tools/authoring/PackRecords.h"
#include "tools/authoring/PackWriter.h"
#include "tools/authoring/ReadExcelOfAllTables.h"
#include "tools/authoring/ReadExcelOfReading.h"
#include "tools/authoring/UnifiedDiff.h"

namespace zuvo::tools {

namespace {

constexpr int kImportDone = 0;
constexpr int kImportRefused = 2;

void PrintImportLines(const std::vector<std::string>& lines, std::ostream& log) {
  for (const std::string& line : lines) log << line << '\n';
}

// Writes the table's new bytes over the pack's file, or shows the diff.
int WriteImportedTable(const std::string& after, const char* relative,
                       const CommandOptions& options, std::ostream& out, std::ostream& log) {
  const std::filesystem::path file = options.content / std::filesystem::u8path(relative);
  std::string before, error;
  // A table that does not exist yet leaves `before` empty, so a dry run diffs against nothing. A
  // file that exists but cannot be read is refused rather than overwritten.
  if (std::filesystem::exists(file) && !ReadFileBytes(file, before, error)) {
    log << error << "，未写入\n";
    return kImportRefused;
  }
  if (options.dryRun) {
    const std::string diff = UnifiedDiff(before, after, relative);
    out << (diff.empty() ? "无变化\n" : diff);
    return kImportDone;
  }
  if (before == after) {
    out << "无变化\n";
    return kImportDone;
  }
  if (!WritePackFile(file, after, error)) {
    log << error << "，未写入\n";
    return kImportRefused;
  }
  out << "已写入 " << relative << '\n';
  return kImportDone;
}

}  // namespace

int ImportWordsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                       std::ostream& out, std::ostream& log) {
  ReadExcelOfAllTables importer;
  importer.path = workbook;
  importer.limits = options.limits;
  const bool done = importer.FirstStep();
  // Printed before `done` is checked, so the lines that explain a refusal reach `log` too.
  PrintImportLines(importer.messages, log);
  if (!done) return kImportRefused;
  return WriteImportedTable(PackTableJson(*importer.config), kAllWordsTablePath, options, out, log);
}

int ImportReadingsCommand(const std::filesystem::path& workbook, const CommandOptions& options,
                          std::ostream& out, std::ostream& log) {
  ReadExcelOfReading importer;
  importer.path = workbook;
  importer.limits = options.limits;
  const bool done = importer.FirstStep();
  PrintImportLines(importer.messages, log);
  // Past this check `config` is dereferenced without a further test, so FirstStep has to have set
  // it whenever it returns true.
  if (!done) return kImportRefused;
  return WriteImportedTable(PackTableJson(*importer.config), kLeveledReadingPath, options, out,
                            log);
}

int ChangeContentCommand(const CommandOptions& options, std::ostream& out, std::ostream& log) {
  std::string error;
  ReadExcelOfAllTables importer;
  // The pack's own table takes the place of a workbook: it is loaded into `config`, changed there
  // by ChangeContent and written back to the same path.
  importer.config =
      ReadAllWordsTable(options.content / std::filesystem::u8path(kAllWordsTablePath), error);
  if (!importer.config) {
    log << error << "，未写入\n";
    return kImportRefused;
  }
  importer.ChangeContent();
  PrintImportLines(importer.messages, log);
  return WriteImportedTable(PackTableJson(*importer.config), kAllWordsTablePath, options, out, log);
}

}  // namespace zuvo::tools
