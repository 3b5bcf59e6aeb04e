// The screens of the README's scripted runs, looked at: each run through the real executable with
// the software renderer at each of the sizes a child's screen comes in, with --screen-check, so
// every screenshot the script takes is checked for overlapping texts and controls, texts under
// opaque pictures and controls off the screen (engine/render/ScreenCheck.h). One case per run and
// size, so CTest runs them side by side. A failure lists each finding: scene, screenshot, the
// object, its rectangle, what it meets and that rectangle.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "tests/app/ZuvoProcess.h"
#include "tests/support/ActionServer.h"

// Crosses the table of scripted runs with the table of sizes, so that each pair becomes one case
// with a temporary folder of its own. A case first lays out the stored data its script counts on,
// then starts the executable as a child process and reads its output through a pipe. The child
// writes its findings to a file in that folder; the test reads them back, drops the accepted ones
// and fails on whatever is left. The data must be complete and closed before the child starts,
// since both sides use the same files on disk.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Defined ahead of the run table on purpose: that table calls Fixture() while it is being
// initialized, and objects in one source file are initialized in the order they are written.
const fs::path kFixtures = ZUVO_SOURCE_DIR "/tests/fixtures";

// The name is more than a label: it is passed as the value of --size and also goes into the folder
// name and the test name, so it has to stay in the form 1280x720.
struct Size {
  const char* name;
  int width, height;
};
// The first two share the 16:9 shape at different resolutions, 2340x1080 is much wider and
// 2048x1536 is 4:3. Every size added here runs the whole table of scripts once more.
const Size kSizes[] = {
    {"1104x621", 1104, 621},
    {"1280x720", 1280, 720},
    {"2340x1080", 2340, 1080},
    {"2048x1536", 2048, 1536},
};

// Runs zuvo headless with `args`; with `killAt`, kills it (SIGKILL) once a line holding it is
// printed, as a child's device may be. Returns what it printed.
zuvotest::ZuvoRun Spawn(std::vector<std::string> args, const std::string& killAt = {}) {
  zuvotest::ZuvoRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  // Standard output and standard error go into the same pipe, so the caller sees both in one text
  // and a line to wait for may come from either.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  // The child gives up the reading end, which leaves the parent as the pipe's only reader.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), {ZUVO_EXE, "--headless"});
  // These pointers lead into the strings held by args, so args must not be changed between here
  // and the spawn. The list has to end with a null pointer, which is how the new process finds its
  // end.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns an error number instead of setting errno, so zero is the only success. The
  // environment is handed on unchanged.
  const int spawned = posix_spawn(&pid, ZUVO_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to close its own writing end before it reads. While that end stayed open the
  // pipe would never report its end, and the loop below would wait forever after the child had
  // gone.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  bool killed = false;
  char buf[4096];
  ssize_t n;
  // Runs until the pipe reports its end, which comes once the child has exited or been killed.
  // Output that was already in the pipe at a kill is still collected.
  while ((n = read(out[0], buf, sizeof buf)) > 0) {
    run.output.append(buf, static_cast<size_t>(n));
    // The search covers everything gathered so far and not just the newest piece, because a line
    // can be cut in two by the 4096-byte buffer. The flag keeps the signal to a single one, since
    // the text stays in the output and would match on every later read.
    if (!killAt.empty() && !killed && run.output.find(killAt) != std::string::npos) {
      kill(pid, SIGKILL);
      killed = true;
    }
  }
  close(out[0]);
  int status = 0;
  // Collects the ended child so that it does not linger as a zombie, and supplies the status for
  // the exit code.
  waitpid(pid, &status, 0);
  // A requested kill counts as 0, because a process ended by SIGKILL has no exit status of its
  // own. An end by some other signal, such as a crash, gives -1. If the awaited line never came,
  // the child's real exit code is returned, so a caller must look for the line in the output
  // itself.
  run.exitCode = killed ? 0 : (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return run;
}

// One scripted run: how its data folder is made, the arguments after --data, and where it is
// stopped (empty: it ends by itself).
struct Screens {
  // Becomes part of the folder name and of the test name, so it must be unique in the table and
  // made of letters, digits and underscores, as GoogleTest asks.
  const char* name;
  std::vector<std::string> args;
  std::string killAt;
  // Selects the branch of MakeData that prepares the folder. Entries that name no kind get Fresh;
  // a new kind needs a branch there as well.
  enum class Data {
    Fresh, Study, StudyResumed, C2, Parents, Road, RoadAuto, Arrows, ArrowsAuto, Ring, WikiSide, Worm,
    Boss, Strokes, Library, FirstLaunch, Map, Table, Idiom, Oracle, Pinyin, Playground, Poetry,
    Rhyme, Menu, Listening
  } data = Data::Fresh;
};

// Gives a string because its results are used both as program arguments and as pieces of shell
// commands.
std::string Fixture(const std::string& path) {
  return (kFixtures / path).string();
}

// The entries are filled in member order: name, arguments, kill line, data kind. The bare {} in
// many of them is an empty kill line, needed only to reach the data kind after it. The cases keep
// pointers to these elements, so the table has to live as long as the tests run.
const Screens kRuns[] = {
    {"s4a_boot", {"--seed", "1", "--script", Fixture("s4a-boot.script")}},
    {"s4b_parents",
     {"--seed", "1", "--script", Fixture("s4b-parents.script")},
     {},
     Screens::Data::Parents},
    // The study runs take few screenshots of their links: every 20th frame is looked at too.
    {"study_lesson_a",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/lesson-a.script"),
      "--every", "20"},
     "Flow: GamePinYin (地)",
     Screens::Data::Study},
    {"study_lesson_b",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/lesson-b.script"),
      "--every", "20"},
     {},
     Screens::Data::StudyResumed},
    {"c2_road",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("c2-road.script")},
     {},
     Screens::Data::C2},
    {"study_road_1",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-1.script")},
     {},
     Screens::Data::Road},
    {"study_road_1_auto",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-1-auto.script")},
     {},
     Screens::Data::RoadAuto},
    {"study_road_2",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-2.script")},
     {},
     Screens::Data::RoadAuto},
    {"study_road_2_buttons",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-2-buttons.script")},
     {},
     Screens::Data::Road},
    {"study_road_3",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-3.script")},
     {},
     Screens::Data::Arrows},
    {"study_road_3_auto",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("study/road-3-auto.script")},
     {},
     Screens::Data::ArrowsAuto},
    {"pinyin_lesson01",
     {"--seed", "1", "--scene", "00HomePage", "--script", Fixture("pinyin/lesson01.script")}},
    {"pinyin_cards_a",
     {"--seed", "1", "--lesson", "SO/流程：卡片演示甲", "--mic",
      "silence," + Fixture("audio/a1.wav"), "--script", Fixture("cards-a.script")}},
    {"pinyin_cards_b",
     {"--seed", "2", "--lesson", "SO/流程：卡片演示乙", "--script", Fixture("cards-b.script")}},
    {"reading",
     {"--seed", "1", "--scene", "测试场景-儿歌", "--script", Fixture("c4/reading.script")}},
    {"story", {"--seed", "1", "--scene", "测试场景-开场白", "--script", Fixture("c4/story.script")}},
    {"idiom_stories",
     {"--seed", "1", "--scene", "03成语场景", "--script", Fixture("idiom/stories.script")}},
    {"ring",
     {"--seed", "1", "--scene", "测试场景-偏旁魂环", "--script", Fixture("ring/ring.script")},
     {},
     Screens::Data::Ring},
    {"wiki_side",
     {"--seed", "1", "--scene", "百科小游戏", "--script", Fixture("study/wiki-side.script")},
     {},
     Screens::Data::WikiSide},
    {"worm",
     {"--seed", "1", "--scene", "测试场景-毛毛虫", "--script", Fixture("study/worm.script")},
     {},
     Screens::Data::Worm},
    {"pinbihua",
     {"--seed", "1", "--scene", "Z-拼笔画", "--script", Fixture("study/pinbihua.script")},
     {},
     Screens::Data::Strokes},
    {"stroke_test",
     {"--seed", "1", "--scene", "Z-笔画测试", "--script", Fixture("study/stroke-test.script")},
     {},
     Screens::Data::Strokes},
    {"mole_hits",
     {"--seed", "1", "--scene", "03小猫场景", "--start-link", "MainLine_WhackAMole", "--script",
      Fixture("mole/hits.script"), "--every", "20"}},
    {"boss",
     {"--seed", "1", "--scene", "大关卡", "--script", Fixture("study/boss.script")},
     {},
     Screens::Data::Boss},
    {"claw", {"--seed", "1", "--scene", "抓娃娃机", "--script", Fixture("study/claw.script")}},
    {"content_demo", {"--frames", "780", "--scene", "测试场景-内容", "--every", "195"}},
    {"library_a",
     {"--seed", "1", "--now", "2026-12-31T09:00", "--script", Fixture("features/library-a.script")},
     {},
     Screens::Data::Library},
    {"parents",
     {"--seed", "1", "--script", Fixture("features/parents.script")},
     {},
     Screens::Data::FirstLaunch},
    {"map",
     {"--seed", "1", "--now", "2026-12-31T09:00", "--script", Fixture("features/map.script")},
     {},
     Screens::Data::Map},
    {"table",
     {"--seed", "1", "--mic", Fixture("shared/跟读.wav"), "--script",
      Fixture("features/table.script")},
     {},
     Screens::Data::Table},
    {"idiom",
     {"--seed", "1", "--script", Fixture("features/idiom.script")},
     {},
     Screens::Data::Idiom},
    {"oracle",
     {"--seed", "1", "--script", Fixture("features/oracle.script")},
     {},
     Screens::Data::Oracle},
    {"pinyin_page",
     {"--seed", "1", "--script", Fixture("features/pinyin.script")},
     {},
     Screens::Data::Pinyin},
    {"playground",
     {"--seed", "1", "--scene", "02游乐场", "--script", Fixture("features/playground.script")},
     {},
     Screens::Data::Playground},
    {"poetry_poem",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("poetry/poem.script")},
     {},
     Screens::Data::Poetry},
    {"menu",
     {"--seed", "1", "--now", "2026-12-30T09:00", "--scene", "01-首页面-古典模式", "--script",
      Fixture("listening/menu.script")},
     {},
     Screens::Data::Menu},
    {"rhyme",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("poetry/rhyme.script")},
     {},
     Screens::Data::Rhyme},
    {"listening_playlists",
     {"--seed", "1", "--scene", "01首页面", "--script", Fixture("listening/playlists.script")},
     {},
     Screens::Data::Listening},
    {"xxl_batch",
     {"--seed", "1", "--now", "2026-12-30T09:00", "--scene", "01首页面", "--batch-writing",
      "天龙人", "--script", Fixture("xxl/batch.script")}},
};

// Findings that are the screen doing what it should, each with why: a finding naming an object
// under one of these paths is not a fault.
struct Accepted {
  // The beginning of an object's path. With a slash at the end it covers only what lies beneath
  // that object; without one, as for 残影, it also covers every sibling whose name starts that way.
  const char* path;
  const char* why;
};
const Accepted kAccepted[] = {
    {"studyCanvas/卡片/", "a learnt character's card flies into the lesson bar"},
    {"studyCanvas/小猫复习/残影", "a caught card's character leaves fading copies behind it"},
    {"studyCanvas/桥上认字复习/鼓们/", "a right drum jumps up past the balloons to the truck"},
    // The poem puzzle's cards of the runs' characters, held over the lines while dragged.
    {"studyCanvas/06飞花令/天{tiān}/", "a poem card dragged over the lines"},
    {"studyCanvas/06飞花令/地{dì}/", "a poem card dragged over the lines"},
    {"studyCanvas/06飞花令/人{rén}/", "a poem card dragged over the lines"},
    {"04毛毛虫/第1圈/", "the caterpillar's ring fans out from one place, its cards over each other "
                     "until they spread"},
    {"04毛毛虫/身体/", "the eaten cards are the caterpillar's body: they follow the head and gather "
                     "under it where it stays"},
    // The classical home's fold-out menu is laid over the road.
    {"Canvas/折叠菜单/卡片栏/卡片行/", "the open menu's cards stand over the road scrolling beneath "
                                   "them (on a wide phone the road's titles reach down to them)"},
};

// Looks for an accepted path anywhere in the line, so a finding is let through whether the path
// belongs to the object or to what it meets. The space put in front ties the match to the start of
// a path: "Canvas/折叠菜单/卡片栏/卡片行/" is not found inside "studyCanvas/折叠菜单/卡片栏/卡片行/", where the letter
// before it is a y.
bool IsAccepted(const std::string& line) {
  for (const Accepted& a : kAccepted)
    if (line.find(std::string(" ") + a.path) != std::string::npos) return true;
  return false;
}

// One case. The run is held by pointer into the static table, the size by value, so copies made by
// GoogleTest stay cheap and valid.
struct Param {
  const Screens* run;
  Size size;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Param. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Param& p, std::ostream* os) {
  *os << p.run->name << " at " << p.size.name;
}

// Pairs every run with every size: 39 runs at 4 sizes make 156 cases.
std::vector<Param> AllCases() {
  std::vector<Param> all;
  // The loop variable has to be a reference, because its address is stored. With a copy, every
  // case would point at a variable that is gone after the loop.
  for (const Screens& run : kRuns)
    for (const Size& size : kSizes) all.push_back({&run, size});
  return all;
}

// Holds what belongs to one case: its folder and, for the parents run, a server. GoogleTest makes
// a new object for each case, so nothing carries over from one to the next.
class ScreenCheckRun : public ::testing::TestWithParam<Param> {
 protected:
  // Run, size and process id together keep cases that run at the same time out of each other's
  // folders. Clearing first matters because process ids are reused and an old folder may have been
  // kept after a failure.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zuvo-screens-" + std::string(GetParam().run->name) + "-" + GetParam().size.name + "-" +
           std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shots");
  }
  // A failed case keeps its folder, since the failure message points to the screenshots in it.
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // The data folder as the README's run starts from.
  void MakeData(Screens::Data kind) {
    const fs::path data = dir / "data";
    switch (kind) {
      // Takes away even the empty folder made in SetUp, so the program starts with no data folder
      // at all.
      case Screens::Data::Fresh:
        fs::remove_all(data);
        break;
      case Screens::Data::Study:
      case Screens::Data::StudyResumed: {
        // Builds the database with the sqlite3 command-line tool, which has to be on the PATH. The
        // shell's exit status is that of sqlite3, so a failing script shows up in the assertion
        // below.
        const std::string make = "sqlite3 " + (data / "prefs.db").string() + " < " +
                                 Fixture("study/lesson-data-prefs.sql");
        ASSERT_EQ(std::system(make.c_str()), 0);
        if (kind == Screens::Data::StudyResumed) {
          // Part one, unchecked and undrawn, killed at its pinyin link.
          const zuvotest::ZuvoRun a =
              Spawn({"--seed", "1", "--renderer", "null", "--data", data.string(), "--scene",
                     "01首页面", "--script", Fixture("study/lesson-a.script")},
                    "Flow: GamePinYin (地)");
          // A killed run reports 0 like a good one, so only the presence of the line proves that
          // part one got as far as the point to resume from.
          ASSERT_NE(a.output.find("Flow: GamePinYin (地)"), std::string::npos) << a.output;
        }
        break;
      }
      case Screens::Data::Road:
      case Screens::Data::RoadAuto: {
        // The lesson's preferences, the boy, and for the automatic walk no move button.
        const std::string db = (data / "prefs.db").string();
        // The inserts come after the lesson's script because that script sets up the database they
        // write to, and && skips them if it fails. The SQL sits between double quotes for the
        // shell, which leaves single quotes free for its own strings; the closing double quote is
        // added below, after the optional insert.
        std::string make = "sqlite3 " + db + " < " + Fixture("study/lesson-data-prefs.sql") +
                           " && sqlite3 " + db + " \"INSERT INTO prefs VALUES ('性别', '男');";
        if (kind == Screens::Data::RoadAuto)
          make += " INSERT INTO prefs VALUES ('路面上显示前进按钮_bool', 'False');";
        make += "\"";
        ASSERT_EQ(std::system(make.c_str()), 0);
        break;
      }
      case Screens::Data::Arrows:
      case Screens::Data::ArrowsAuto: {
        // The lesson's preferences with two arrows stored; for the automatic walk no move button.
        const std::string db = (data / "prefs.db").string();
        // Built like the road data above: the script first, then one quoted argument that may hold
        // a second insert before its closing quote.
        std::string make = "sqlite3 " + db + " < " + Fixture("study/lesson-data-prefs.sql") +
                           " && sqlite3 " + db + " \"INSERT INTO prefs VALUES ('箭矢数量', '2');";
        if (kind == Screens::Data::ArrowsAuto)
          make += " INSERT INTO prefs VALUES ('路面上显示前进按钮_bool', 'False');";
        make += "\"";
        ASSERT_EQ(std::system(make.c_str()), 0);
        break;
      }
      case Screens::Data::Ring:
      case Screens::Data::WikiSide:
      case Screens::Data::Worm:
      case Screens::Data::Boss:
      case Screens::Data::Strokes:
      case Screens::Data::Library:
      case Screens::Data::Map:
      case Screens::Data::Table:
      case Screens::Data::Idiom:
      case Screens::Data::Oracle:
      case Screens::Data::Pinyin:
      case Screens::Data::Playground:
      case Screens::Data::Poetry:
      case Screens::Data::Rhyme:
      case Screens::Data::Menu:
      case Screens::Data::Listening: {
        // A committed preferences script each.
        const std::map<Screens::Data, const char*> kScripts = {
            {Screens::Data::Ring, "ring/ring-data-prefs.sql"},
            {Screens::Data::WikiSide, "study/wiki-side-prefs.sql"},
            {Screens::Data::Worm, "study/worm-data-prefs.sql"},
            {Screens::Data::Boss, "study/boss-data-prefs.sql"},
            {Screens::Data::Strokes, "study/strokes-data-prefs.sql"},
            {Screens::Data::Library, "features/library-prefs.sql"},
            {Screens::Data::Map, "features/map-prefs.sql"},
            {Screens::Data::Table, "features/table-prefs.sql"},
            {Screens::Data::Idiom, "features/idiom-prefs.sql"},
            {Screens::Data::Oracle, "features/oracle-prefs.sql"},
            {Screens::Data::Pinyin, "features/pinyin-prefs.sql"},
            {Screens::Data::Playground, "features/playground-prefs.sql"},
            {Screens::Data::Poetry, "poetry/poetry-prefs.sql"},
            {Screens::Data::Rhyme, "poetry/poetry-prefs.sql"},
            {Screens::Data::Menu, "listening/menu-prefs.sql"},
            {Screens::Data::Listening, "listening/listening-prefs.sql"}};
        // The lookup with at() throws for a kind that has a case label above but no row in the
        // map, so the two have to be extended together. Only standard output is discarded;
        // messages on standard error remain visible.
        const std::string make = "sqlite3 " + (data / "prefs.db").string() + " < " +
                                 Fixture(kScripts.at(kind)) + " > /dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << make;
        break;
      }
      case Screens::Data::FirstLaunch: {
        // The folder a first launch leaves (the README's s4a-boot run, played before).
        fs::remove_all(data);
        // This run has no kill line, so its exit code is the program's own and the folder is left
        // as the program finished it. It takes no part in the screen check.
        const zuvotest::ZuvoRun first =
            Spawn({"--seed", "1", "--data", data.string(), "--script", Fixture("s4a-boot.script")});
        ASSERT_EQ(first.exitCode, 0) << first.output;
        break;
      }
      case Screens::Data::C2:
        // Works on a copy, so that what the run stores does not end up in the committed fixture.
        fs::remove_all(data);
        fs::copy(kFixtures / "c2-data", data, fs::copy_options::recursive);
        break;
      case Screens::Data::Parents: {
        constexpr const char* kPhone = "13800138000";
        // The server must be up before the settings are written, because they contain its address.
        // It is kept in the fixture and not in a local variable so that it still answers while the
        // checked run is going on.
        server = std::make_unique<zuvotest::ActionServer>();
        engine::Preferences prefs;
        ASSERT_TRUE(prefs.Open((data / "prefs.db").string()));
        prefs.SetString("是否首次安装_bool", "False");
        prefs.SetString("本机已学字", "2026.12.20=天地人，");
        prefs.SetString("上一次登录过的手机号", kPhone);
        // Closed here so that the database is no longer held open when the child process opens it.
        prefs.Close();
        // The stream is a temporary that is destroyed at the end of the statement, which flushes
        // and closes the file before the program reads it.
        std::ofstream(data / "settings.json") << "{\"server\": \"" << server->BaseUrl() << "\"}";
        // The code is registered for the same number that was stored above as the last one logged
        // in.
        server->SetNextCode(kPhone, "2468");
        break;
      }
    }
  }

  fs::path dir;
  // Null except in the parents run.
  std::unique_ptr<zuvotest::ActionServer> server;
};

TEST_P(ScreenCheckRun, NothingOverlapsIsHiddenOrOffTheScreen) {
  const Screens& run = *GetParam().run;
  const Size& size = GetParam().size;
  // An ASSERT inside MakeData only leaves MakeData. This wrapper also stops the test there, so no
  // run starts over half-made data.
  ASSERT_NO_FATAL_FAILURE(MakeData(run.data));
  const fs::path findings = dir / "screen-check.txt";
  std::vector<std::string> args = {"--renderer",     "software",
                                   "--size",         size.name,
                                   "--data",         (dir / "data").string(),
                                   "--screenshot",   (dir / "shots").string(),
                                   "--screen-check", findings.string()};
  args.insert(args.end(), run.args.begin(), run.args.end());
  const zuvotest::ZuvoRun out = Spawn(args, run.killAt);
  ASSERT_EQ(out.exitCode, 0) << out.output;
  // Catches a run that ended by itself with exit code 0 before reaching its stopping place, which
  // the exit code cannot tell from a kill.
  if (!run.killAt.empty())
    ASSERT_NE(out.output.find(run.killAt), std::string::npos) << out.output;
  size_t shots = 0;
  // The comparison adds 1 for a PNG and 0 for anything else.
  for (const auto& e : fs::directory_iterator(dir / "shots")) shots += e.path().extension() == ".png";
  EXPECT_GT(shots, 0u) << "no screenshot was taken, so nothing was looked at";

  std::ifstream in(findings);
  std::stringstream lines;
  // Gathers all remaining findings before failing, so one run of the case shows the whole list.
  for (std::string line; std::getline(in, line);)
    if (!IsAccepted(line)) lines << line << "\n";
  EXPECT_TRUE(lines.str().empty()) << run.name << " at " << size.name << " (screenshots in "
                                   << (dir / "shots").string() << "):\n"
                                   << lines.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCheckRun, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           // Gives names such as ring_1280x720, which can be picked out with a
                           // test filter. GoogleTest requires them to be unique and free of other
                           // punctuation.
                           return std::string(info.param.run->name) + "_" +
                                  std::string(info.param.size.name);
                         });

}  // namespace
