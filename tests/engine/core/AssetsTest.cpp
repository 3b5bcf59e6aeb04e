/*
 * Checks how assets are found, cached and refused under a content root. A load takes a path
 * without extension, reads the file into a typed asset and shares it through the cache, so equal
 * pointers in these tests mean that the cached object came back. Refused or broken input yields
 * null and a log line, which the tests collect with a temporary listener. One fixture reads the
 * checked-in content folder; the other builds its own folder on disk so that symbolic links can be
 * tried.
 */
#include "engine/core/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "tests/engine/core/Probe.h"

using namespace engine;

namespace {

struct Level : DataAsset {
  std::u16string title;
  int count = 0;
  // Returning false makes the load give null, and the text put in error turns up in the log line.
  // A title is required, while count falls back to 0 when absent.
  bool ReadJson(const nlohmann::json& j, std::string& error) override {
    if (!j.contains("title") || !j["title"].is_string()) {
      error = "field \"title\" must be text";
      return false;
    }
    title = ToUtf16(j["title"].get<std::string>());
    count = j.value("count", 0);
    return true;
  }
};

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    ComponentType::Register<enginetest::Probe>("Probe");
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/content");
  }
  Assets& assets() { return engine.Assets(); }
  Engine engine;
};

TEST_F(AssetsTest, LoadsTextAndTypedRecordsByPathWithoutExtension) {
  auto text = assets().Load<TextAsset>(u"texts/问候");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), u"你好\n");
  EXPECT_EQ(text->Name(), u"问候");
  EXPECT_EQ(assets().Load<TextAsset>("texts/b")->Text(), u"带BOM");
  auto level = assets().Load<Level>(u"SO/等级");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->title, u"一年级");
  EXPECT_EQ(level->count, 3);
  EXPECT_EQ(assets().Load<Level>(u"SO/等级"), level) << "cached";
}

TEST_F(AssetsTest, LoadAllIsOrderedByFileName) {
  auto all = assets().LoadAll<TextAsset>("texts");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Name(), u"a");
  EXPECT_EQ(all[1]->Name(), u"b");
  EXPECT_EQ(all[2]->Name(), u"问候");
  EXPECT_TRUE(assets().LoadAll<TextAsset>("no/such/folder").empty());
}

TEST_F(AssetsTest, BadInputGivesNullAndALogLine) {
  std::vector<std::string> lines;
  int id = Log::AddListener([&](const LogMessage& m) { lines.push_back(m.text); });
  // The loads run while this array is being filled, in the order written, so the listener has to
  // be in place before it and lines[3] belongs to the fourth row.
  struct Row {
    const char* name;
    std::shared_ptr<Asset> result;
  } rows[] = {
      {"missing file", assets().Load<TextAsset>("texts/none")},
      {"parent escape", assets().Load<TextAsset>("../CMakeLists")},
      {"absolute path", assets().Load<TextAsset>("/etc/passwd")},
      {"record with a bad field", assets().Load<Level>(u"SO/坏记录")},
      {"missing template", assets().Load<Template>("templates/none")},
  };
  Log::RemoveListener(id);
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.result, nullptr);
  }
  EXPECT_EQ(lines.size(), std::size(rows));
  EXPECT_NE(lines[3].find("title"), std::string::npos);
}

TEST_F(AssetsTest, UnloadUnusedReleasesWhatNothingHolds) {
  auto held = assets().Load<TextAsset>("texts/a");
  // The result is dropped at once, so only the cache still owns b; that makes it the one asset
  // UnloadUnused releases, while a survives through held.
  assets().Load<TextAsset>("texts/b");
  EXPECT_EQ(assets().CachedCount(), 2u);
  EXPECT_EQ(assets().UnloadUnused(), 1);
  EXPECT_EQ(assets().Load<TextAsset>("texts/a"), held);
  assets().Unload(held.get());
  // The old object is still alive through held, so the new one cannot land at the same address and
  // make this comparison fail by chance.
  EXPECT_NE(assets().Load<TextAsset>("texts/a"), held) << "read again after an unload";
}

// An asset made ahead (off the main thread) enters the cache as if loaded; a cached one stays.
TEST_F(AssetsTest, AnAdoptedAssetIsWhatLoadReturns) {
  auto made = std::make_shared<Level>();
  made->title = u"先做好";
  assets().Adopt<Level>("SO/等级", made, assets().Root() / "SO/等级.json");
  EXPECT_EQ(assets().Load<Level>(u"SO/等级"), made);
  // The test never sets a name: adopting takes it from the last part of the path.
  EXPECT_EQ(made->Name(), u"等级");
  auto other = std::make_shared<Level>();
  assets().Adopt<Level>("SO/等级", other, {});
  EXPECT_EQ(assets().Load<Level>(u"SO/等级"), made) << "the cached one stays";
  assets().Adopt<Level>("../outside", other, {});
  EXPECT_EQ(assets().CachedCount(), 1u) << "an unsafe path is not taken";
}

TEST_F(AssetsTest, TemplateInstantiatesFromTheParsedPrototype) {
  auto t = assets().Load<Template>(u"templates/卡片");
  ASSERT_TRUE(t && t->Root());
  GameObject* a = Instantiate(t->Root());
  GameObject* b = Instantiate(t->Root());
  auto* pa = a->GetComponent<enginetest::Probe>();
  // A reference inside the prototype is remapped for each copy: the peer is the Probe on this
  // copy's own child, not the one in b.
  EXPECT_EQ(pa->peer.Get(), a->Find(u"字")->GetComponent<enginetest::Probe>());
  EXPECT_NE(pa->peer.Get(), b->GetComponent<enginetest::Probe>()->peer.Get());
  EXPECT_EQ(a->Name(), u"卡片(Clone)");
}

}  // namespace

// A content root in a fresh folder, with a folder beside it that links inside the root point to.
class ConfinedAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStdout(false);
    // Process id and test name keep parallel runs apart; the folder is removed first in case an
    // earlier run with the same name left files.
    base = std::filesystem::temp_directory_path() /
           ("zuvo-confined-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "content" / "texts");
    std::filesystem::create_directories(base / "outside");
    Write(base / "content" / "texts" / "inside.txt", "inside");
    Write(base / "outside" / "secret.txt", "secret");
    engine.Assets().SetRoot(base / "content");
  }
  void TearDown() override { std::filesystem::remove_all(base); }
  static void Write(const std::filesystem::path& p, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // caller goes on.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::filesystem::path base;
  Engine engine;
};

TEST_F(ConfinedAssetsTest, LinksWhoseRealPathLeavesTheRootAreRefusedAndLogged) {
  namespace fs = std::filesystem;
  fs::create_symlink(base / "outside" / "secret.txt", base / "content" / "texts" / "linked.txt");
  fs::create_directory_symlink(base / "outside", base / "content" / "away");
  // A link as such is no reason to refuse: this one resolves to a file inside the root and has to
  // load.
  fs::create_symlink(base / "content" / "texts" / "inside.txt",
                     base / "content" / "texts" / "alias.txt");
  std::vector<std::string> errors;
  int id = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.push_back(m.text);
  });
  struct Row {
    const char* name;
    const char* path;
    bool loads;
  } rows[] = {
      {"plain file", "texts/inside", true},
      {"link to a file inside", "texts/alias", true},
      {"link to a file outside", "texts/linked", false},
      {"file in a linked folder outside", "away/secret", false},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    errors.clear();
    auto text = engine.Assets().Load<TextAsset>(row.path);
    EXPECT_EQ(text != nullptr, row.loads);
    if (!row.loads) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("[Assets] refused " + std::string(row.path)), std::string::npos)
          << errors[0];
      EXPECT_NE(errors[0].find("outside the content root"), std::string::npos);
    }
  }
  errors.clear();
  // Loading a whole folder is confined too: a folder link leading outside yields an empty list and
  // one error.
  EXPECT_TRUE(engine.Assets().LoadAll<TextAsset>("away").empty());
  EXPECT_EQ(errors.size(), 1u);
  Log::RemoveListener(id);
}
