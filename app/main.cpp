// zuvo: the literacy app. Runs in a window, or headless for a number of frames.
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/ScriptedMicrophone.h"
#include "boot/StartupMark.h"
#include "util/LocalClock.h"

namespace {
// Runs in signal context, so it only passes the request on. RequestStop is static, which lets the
// handler work without a pointer to the App.
void OnSignal(int) {
  zuvo::App::RequestStop();
}
}  // namespace

int main(int argc, char** argv) {
  // Must stay the first statement, so that the start-up measurement also covers reading the
  // options.
  zuvo::StartupMark::MarkProcessStart();
  zuvo::AppOptions options;
  options.contentDir = ZUVO_CONTENT_DIR;
  // The content folder has three sources, each overriding the one before: the compiled-in path,
  // ZUVO_CONTENT, then --content. An empty variable counts as unset. This must run before the
  // parse, or the variable would override the command line.
  if (const char* c = std::getenv("ZUVO_CONTENT"); c && *c) options.contentDir = c;

  CLI::App cli{"zuvo — Chinese characters for young children"};
  // The options are bound by reference to the fields of options, so a field whose option is not
  // given keeps the value it already has.
  cli.add_flag("--headless", options.headless, "run without a window (also used when no display)");
  cli.add_option("--frames", options.frames, "stop after N frames (headless default 120)");
  cli.add_option("--content", options.contentDir, "content folder");
  cli.add_option("--data", options.dataDir, "data folder (preferences, reports)");
  cli.add_option("--scene", options.scene, "start scene");
  cli.add_option("--add-scene", options.addScene,
                 "load this scene added to the start scene after the first frame");
  cli.add_option("--script", options.script, "scripted input events file");
  cli.add_option("--screenshot", options.screenshotDir, "save frames as PNG into this folder");
  cli.add_option("--every", options.every, "with --screenshot: save every N frames");
  cli.add_option("--screen-check", options.screenCheck,
                 "look at each screenshot's frame for overlapping, hidden or off-screen texts and "
                 "controls; append what is found to FILE");
  cli.add_option("--seed", options.seed, "seed the random source, so a run repeats exactly")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--renderer", options.renderer,
                 "opengl (software where it cannot start), software (identical pictures) or null")
      ->check(CLI::IsMember({"opengl", "software", "null"}));
  cli.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           // Writes the two sides straight into options. "1280x720" gives width 1280 and height
           // 720; a text it rejects becomes a parse error that ends the program.
           if (!zuvo::ParseSize(text, options.width, options.height))
             throw CLI::ValidationError("--size", "expected WxH with sides 1..8192, got " + text);
         },
         "picture size in pixels, WxH (default 1104x621)")
      ->type_name("WxH");
  cli.add_option("--frame-stats", options.frameStats,
                 "write each frame's engine time and the run's p50/p99/max and peak RSS to FILE");
  cli.add_option("--lesson", options.lesson,
                 "start in the pinyin lesson of this course flow (\"SO/流程：第一课时\")");
  // The study scene's first link, as the screens that open a study scene at a link set it.
  cli.add_option("--start-link", options.startLink,
                 "open the study scene (--scene) at this lesson step (\"MainLine_WhackAMole\")");
  cli.add_option_function<std::string>(
         "--mic",
         [&options](const std::string& text) {
           // The plan is parsed only to report a bad list at the command line. It is then dropped,
           // and options keeps the text itself.
           zuvo::ScriptedMicrophone::Plan plan;
           std::string error;
           if (!zuvo::ScriptedMicrophone::Parse(text, plan, error))
             throw CLI::ValidationError("--mic", error);
           options.mic = text;
         },
         "headless microphone: none, or one WAV path or \"silence\" per recording (a,b,...)")
      ->type_name("LIST");
  cli.add_option("--mic-permission", options.micPermission,
                 "the platform's answer when the microphone permission is asked for")
      ->check(CLI::IsMember({"granted", "denied"}));
  cli.add_option("--server", options.server,
                 "the server's base address (https, or http to this machine); default offline");
  cli.add_option_function<std::string>(
         "--now",
         [&options](const std::string& text) {
           // Checked here for the same reason as --mic: the text is stored as given, but a
           // malformed time stops the run before the app is built.
           if (!zuvo::LocalClock::ParseIso(text))
             throw CLI::ValidationError(
                 "--now", "expected a local time yyyy-MM-ddTHH:mm or yyyy-MM-ddTHH:mm:ss, got " +
                              text);
           options.now = text;
         },
         "the local time stands at this time for the whole run (yyyy-MM-ddTHH:mm[:ss])")
      ->type_name("TIME");
  cli.add_option_function<std::string>(
      "--exit-after-log",
      [&options](const std::string& text) {
        // The separate flag is needed because an empty text is a valid value meaning the first
        // frame, so emptiness cannot stand for "option not given".
        options.exitAfterLogSet = true;
        options.exitAfterLog = text;
      },
      "end the run after the frame that logged TEXT (empty: the first frame), logging the "
      "monotonic time then (start-up benchmark)");
  // The batch writing review's test entry (its host, the character library, comes later).
  cli.add_option("--batch-writing", options.batchWriting,
                 "after the start scene's first frame, write these characters one after the "
                 "other in the batch writing review (as the character library's writing action)");
  // On a parse error or --help this macro prints the message and returns from main with CLI11's
  // exit code, so nothing below runs with half-read options.
  CLI11_PARSE(cli, argc, argv);

  // Falls back to headless when neither X11 nor Wayland names a display. Empty variables count as
  // missing, and one usable name is enough to keep the window. It must come before the App is
  // built, which receives the options.
  if (!options.headless) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) options.headless = true;
  }
  // Installed only after the parse: until then Ctrl+C ends the process in the default way, and
  // from here on it asks the app to stop.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  zuvo::App app(options);
  return app.Run();
}
