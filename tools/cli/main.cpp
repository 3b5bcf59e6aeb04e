// zuvo-tools: the content author's commands (workbook importers, the one-off table correction,
// the pre-release check, the layout workbenches). The running app links none of this.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "boot/AppOptions.h"
#include "boot/BootRun.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "tools/authoring/ContentCheck.h"
#include "tools/authoring/ImportCommands.h"
#include "tools/authoring/Workbench.h"

namespace {

// A signal can interrupt the program at any instruction, so the handler does nothing beyond
// requesting the stop. Logging, allocating or cleaning up here could deadlock or corrupt state.
void OnWorkbenchSignal(int) {
  zuvo::BootRun::RequestStop();
}

// zuvo's run options, as the app's command line spells them.
void AddRunOptions(CLI::App* command, zuvo::AppOptions& options) {
  // The options are bound by reference and filled during parse, so `options` has to outlive the
  // parse call; main declares it in its own scope for that reason.
  command->add_flag("--headless", options.headless,
                    "run without a window (also used when no display)");
  command->add_option("--frames", options.frames, "stop after N frames (headless default 120)");
  command->add_option("--data", options.dataDir, "data folder (preferences, reports)");
  command->add_option("--script", options.script, "scripted input events file");
  command->add_option("--screenshot", options.screenshotDir, "save frames as PNG into this folder");
  command->add_option("--every", options.every, "with --screenshot: save every N frames");
  // A negative seed is refused during parsing, so it ends the program with code 2 before any run
  // starts.
  command->add_option("--seed", options.seed, "seed the random source, so a run repeats exactly")
      ->check(CLI::NonNegativeNumber);
  command
      ->add_option("--renderer", options.renderer,
                   "opengl (software where it cannot start), software (identical pictures) or null")
      ->check(CLI::IsMember({"opengl", "software", "null"}));
  // One text fills two fields, hence a callback instead of a bound variable. The ValidationError
  // it throws is a ParseError, so main's catch handles a bad size like any other bad argument.
  command
      ->add_option_function<std::string>(
          "--size",
          [&options](const std::string& text) {
            if (!zuvo::ParseSize(text, options.width, options.height))
              throw CLI::ValidationError("--size", "expected WxH with sides 1..8192, got " + text);
          },
          "picture size in pixels, WxH (default 1104x621)")
      ->type_name("WxH");
  command->add_option(
      "--frame-stats", options.frameStats,
      "write each frame's engine time and the run's p50/p99/max and peak RSS to FILE");
}

void AddCommonOptions(CLI::App* command, std::string& content, bool& dryRun) {
  // The default shown in the help is captured at this call, so `content` must already hold its
  // default value when the options are added.
  command->add_option("--content", content, "content folder")->capture_default_str();
  command->add_flag("--dry-run", dryRun, "print a unified diff (or 无变化) and write nothing");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"zuvo-tools — the content author's importers and the pre-release check"};
  // Exactly one subcommand is accepted per run, which lets the subcommands share `content`,
  // `dryRun` and `workbook` without overwriting each other.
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

  CLI::App* workbench = cli.add_subcommand(
      "workbench", "lay out a character's strokes and fruits, or its blackboard");
  zuvo::AppOptions runOptions;
  zuvo::tools::WorkbenchOptions bench;
  std::string character, walk, diffFile;
  workbench->add_option("kind", bench.kind, "word or blackboard")
      ->required()
      ->check(CLI::IsMember({"word", "blackboard"}));
  workbench->add_option("--char", character, "the character whose asset is dropped in");
  CLI::Option* walkOption =
      workbench->add_option("--walk", walk, "the review walk over these characters (word)");
  workbench->add_option("--diff", diffFile, "with --dry-run: write the diff of 保存 to FILE");
  AddRunOptions(workbench, runOptions);
  AddCommonOptions(workbench, content, dryRun);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Asking for help also arrives as a ParseError; exit prints the text and gives 0 for it. Other
    // codes of the library are folded into 2, so callers see one value for wrong usage.
    const int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }

  if (*workbench) {
    runOptions.contentDir = content;
    if (!runOptions.headless) {
      // An empty variable counts as unset: DISPLAY="" with no WAYLAND_DISPLAY runs headless, while
      // DISPLAY=":0" keeps the window. An explicit --headless skips this test.
      const char* display = std::getenv("DISPLAY");
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      if ((!display || !*display) && (!wayland || !*wayland)) runOptions.headless = true;
    }
    bench.character = engine::ToUtf16(character);
    // The count tells whether --walk was given at all; the text alone could not, since it is empty
    // when the option is absent.
    bench.walkSet = walkOption->count() > 0;
    bench.walk = engine::ToUtf16(walk);
    bench.dryRun = dryRun;
    bench.diffFile = diffFile;
    // Installed for the workbench alone and before it starts; the other commands keep the default
    // action, so Ctrl-C ends them at once.
    std::signal(SIGINT, OnWorkbenchSignal);
    std::signal(SIGTERM, OnWorkbenchSignal);
    return zuvo::tools::RunWorkbench(runOptions, bench);
  }

  // The commands print their own lines: the diff and what was written on stdout, the import's
  // lines on stderr.
  engine::Log::SetEchoToStdout(false);
  zuvo::tools::CommandOptions options;
  options.content = content;
  options.dryRun = dryRun;
  // A subcommand converts to true when it was the one parsed. Exactly one was, so once the three
  // tests fail, `check` is what remains; a new subcommand needs its own test above that
  // fallthrough.
  if (*words) return zuvo::tools::ImportWordsCommand(workbook, options, std::cout, std::cerr);
  if (*readings) return zuvo::tools::ImportReadingsCommand(workbook, options, std::cout, std::cerr);
  if (*change) return zuvo::tools::ChangeContentCommand(options, std::cout, std::cerr);
  zuvo::tools::ContentCheckOptions checkOptions;
  checkOptions.content = content;
  // Both parts by default; a flag alone picks its part.
  checkOptions.fields = fields || !audio;
  // No flag gives fields and audio both true; --fields alone gives true and false; --audio alone
  // gives false and true; both flags together again run both parts.
  checkOptions.audio = audio || !fields;
  return zuvo::tools::RunContentCheck(checkOptions, std::cout);
}
