// zuvo-tools: the content author's commands (workbook importers, the one-off table correction,
// the pre-release check). The running app links none of this.
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "tools/authoring/ContentCheck.h"
#include "tools/authoring/ImportCommands.h"

namespace {

void AddCommonOptions(CLI::App* command, std::string& content, bool& dryRun) {
  command->add_option("--content", content, "content folder")->capture_default_str();
  command->add_flag("--dry-run", dryRun, "print a unified diff (or 无变化) and write nothing");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"zuvo-tools — the content author's importers and the pre-release check"};
  cli.require_subcommand(1);
  std::string content = ZUVO_CONTENT_DIR;
  bool dryRun = false;
  std::string workbook;

  CLI::App* words =
      cli.add_subcommand("import-words", "rebuild the all-words table from a workbook");
  words->add_option("workbook", workbook, "the word workbook (.xlsx)")->required();
  AddCommonOptions(words, content, dryRun);

  CLI::App* readings =
      cli.add_subcommand("import-readings", "rebuild the levelled readings from a workbook");
  readings->add_option("workbook", workbook, "the reading workbook (.xlsx)")->required();
  AddCommonOptions(readings, content, dryRun);

  CLI::App* change = cli.add_subcommand("change-content", "the one-off correction of the table");
  AddCommonOptions(change, content, dryRun);

  CLI::App* check = cli.add_subcommand("check", "check every character asset before a release");
  bool fields = false, audio = false;
  check->add_flag("--fields", fields, "only the assets' fields");
  check->add_flag("--audio", audio, "only the characters' clips");
  AddCommonOptions(check, content, dryRun);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }

  // The commands print their own lines: the diff and what was written on stdout, the import's
  // lines on stderr.
  engine::Log::SetEchoToStdout(false);
  zuvo::tools::CommandOptions options;
  options.content = content;
  options.dryRun = dryRun;
  if (*words) return zuvo::tools::ImportWordsCommand(workbook, options, std::cout, std::cerr);
  if (*readings) return zuvo::tools::ImportReadingsCommand(workbook, options, std::cout, std::cerr);
  if (*change) return zuvo::tools::ChangeContentCommand(options, std::cout, std::cerr);
  zuvo::tools::ContentCheckOptions checkOptions;
  checkOptions.content = content;
  // Both parts by default; a flag alone picks its part.
  checkOptions.fields = fields || !audio;
  checkOptions.audio = audio || !fields;
  return zuvo::tools::RunContentCheck(checkOptions, std::cout);
}
