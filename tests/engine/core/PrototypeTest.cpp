/*
 * Writes JSON templates and scenes into a temporary content root, loads them through a real
 * engine, and checks both the result and what was logged. The fixture's log listener gathers the
 * lines that Logged() searches, so a test covering several files clears them between loads. Wrong
 * field values are expected to leave a usable template, while too much nesting must refuse the
 * whole file. Nested() supplies the deep input for the template, scene and copy tests alike.
 */
#include "engine/core/Prototype.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {

// An object nested `depth` levels deep ("children" of "children" ...), as JSON text.
std::string Nested(int depth) {
  // Nested(3) is two "n" objects around one "leaf", and a depth of 1 is the leaf alone. Loops
  // build the text, so a depth of 50,000 costs no stack here.
  std::string text;
  for (int i = 0; i < depth - 1; ++i) text += R"({"name":"n","children":[)";
  text += R"({"name":"leaf"})";
  for (int i = 0; i < depth - 1; ++i) text += "]}";
  return text;
}

// Bad and huge files in a content root of their own; every row is logged and the engine goes on.
class PrototypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    ComponentType::Register<enginetest::Probe>("Probe");
    // The process id and test name keep test processes running side by side out of each other's
    // files.
    root = std::filesystem::temp_directory_path() /
           ("zuvo-prototype-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    engine.Assets().SetRoot(root);
    id = Log::AddListener([this](const LogMessage& m) {
      // Plain messages are dropped, so an empty list means that nothing worse than ordinary
      // logging happened.
      if (m.type != LogType::Log) lines.push_back(m.text);
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture does.
    Log::RemoveListener(id);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it. The folder must already exist, as a stream doesn't create one.
    std::ofstream(root / path, std::ios::binary) << text;
  }
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path root;
  Engine engine;
  std::vector<std::string> lines;
  int id = 0;
};

TEST_F(PrototypeTest, BadOrHugeTemplatesAreLoggedErrorsNamingTheFile) {
  struct Row {
    const char* name;
    std::string text;
    // Whether a template comes back at all, which is separate from whether something is logged: a
    // bad field does both.
    bool loads;
    const char* logged;
  } rows[] = {
      {"name is a number", R"({"name": 5, "components": [{"type": "Probe"}]})", true,
       "field 'name' must be text"},
      {"component type is a number", R"({"name": "a", "components": [{"type": 7}]})", true,
       "field 'type' of a component must be text"},
      {"component type is a list", R"({"name": "a", "components": [{"type": ["Probe"]}]})", true,
       "field 'type' of a component must be text"},
      {"component is a number", R"({"name": "a", "components": [3]})", true,
       "a component must be a JSON object"},
      {"field value out of range", R"({"components": [{"type": "Probe", "value": 1e300}]})", true,
       "field 'value' of Probe has a bad value"},
      {"layer out of range", R"({"layer": 4000000000})", true, "field 'layer'"},
      {"deepest allowed", Nested(kMaxObjectDepth), true, ""},
      {"one level too deep", Nested(kMaxObjectDepth + 1), false, "nested deeper than 256"},
      {"nested 50,000 deep", Nested(50000), false, "nested deeper than"},
      {"a field nested 100,000 deep",
       R"({"name": "a", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}", false,
       "nested deeper than"},
  };
  int n = 0;
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    lines.clear();
    // A path for each row (t0, t1, ...) keeps one row from loading or overwriting another's file.
    std::string path = "templates/t" + std::to_string(n++);
    Write(path + ".prefab.json", row.text);
    auto t = engine.Assets().Load<Template>(path);
    EXPECT_EQ(t != nullptr, row.loads);
    // A row with expected text must log it along with the path; a row without any must log
    // nothing.
    if (*row.logged) {
      EXPECT_TRUE(Logged(row.logged)) << (lines.empty() ? "nothing logged" : lines[0]);
      EXPECT_TRUE(Logged(path)) << "the line names the file";
    } else {
      EXPECT_TRUE(lines.empty()) << lines[0];
    }
    // A template that loaded despite a logged error must still produce an object.
    if (t) EXPECT_NE(Instantiate(t->Root()), nullptr);
  }
}

TEST_F(PrototypeTest, ASceneNested12000DeepIsRefusedAndTheCurrentSceneStays) {
  Write("scenes/good.json", R"({"objects": [{"name": "好"}]})");
  Write("scenes/deep.json", R"({"objects": [)" + Nested(12000) + "]}");
  engine.Scenes().RegisterScenesInContent();
  // A good scene has to be current first, or there would be nothing for the refused load to leave
  // in place.
  ASSERT_TRUE(engine.Scenes().LoadNow(u"good"));
  EXPECT_FALSE(engine.Scenes().LoadNow(u"deep"));
  EXPECT_TRUE(Logged("Scene 'deep' is unreadable"));
  EXPECT_TRUE(Logged("nested deeper than"));
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), u"good");
  // A frame must still run after the refusal.
  engine.Step(0.016);
}

TEST_F(PrototypeTest, ADeepLiveTreeCopiesWithoutRecursion) {
  Write("templates/deep.prefab.json", Nested(kMaxObjectDepth));
  auto t = engine.Assets().Load<Template>("templates/deep");
  ASSERT_TRUE(t);
  std::unique_ptr<GameObject> copy = CopyTree(*t->Root(), true);
  // Counting starts at 1 for the root and adds one per first child; each object has at most one
  // child, so the walk covers the whole tree.
  int depth = 1;
  for (GameObject* g = copy.get(); g->ChildCount() > 0; g = g->Child(0)) ++depth;
  EXPECT_EQ(depth, kMaxObjectDepth);
  EXPECT_EQ(copy->Name(), u"n(Clone)");
}

}  // namespace
