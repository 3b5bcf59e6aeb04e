// The culture wiki's content: the twelve characters' texts read back in the form the game takes
// (title, captions of one card set, a caption stretch inside the narration clip), all four sets
// in use, and the template "05百科" holding every set's cards.
#include <filesystem>
#include <set>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class ContentWikiTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
  }
  // The named child objects of a template object.
  static const nlohmann::json* Child(const nlohmann::json& o, const std::string& name) {
    if (!o.contains("children")) return nullptr;
    for (const auto& c : o["children"])
      if (c.value("name", "") == name) return &c;
    return nullptr;
  }
  static bool Has(const nlohmann::json& o, const std::string& type) {
    for (const auto& c : o["components"])
      if (c.value("type", "") == type) return true;
    return false;
  }
};

TEST_F(ContentWikiTest, TheTwelveTextsPickASetAndTimeTheirCaptionsInsideTheClip) {
  const std::u16string chars = u"天人日月水火山田雨鸟马子";
  std::set<size_t> counts;
  for (char16_t c : chars) {
    const std::u16string word(1, c);
    SCOPED_TRACE(engine::ToUtf8(word));
    SetPref(u"当前字", word);
    HPrefs::Me().EmptyCurrentWordAvailable();
    const auto parts = HZuvo::Me().GetCultureWikiArray();
    ASSERT_EQ(parts.size(), 3u) << engine::ToUtf8(HZuvo::Me().GetCurrentCultureWiki());
    EXPECT_FALSE(parts[0].empty());
    EXPECT_LE(parts[0].size(), 6u) << "a short title";
    const auto captions = HZuvoExtension::Zuvo_SplitByString(parts[1], u"，");
    counts.insert(captions.size());
    EXPECT_TRUE(captions.size() == 4 || captions.size() == 5 || captions.size() == 6 ||
                captions.size() == 12)
        << captions.size();
    for (const auto& caption : captions) EXPECT_FALSE(caption.empty());
    const auto timing = HZuvoExtension::Zuvo_SplitByString(parts[2], u"-");
    ASSERT_EQ(timing.size(), 2u);
    const float start = HZuvoExtension::Zuvo_ToFloat(timing[0]);
    const float stop = HZuvoExtension::Zuvo_ToFloat(timing[1]);
    auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/古为今用/" + word, UserType::CurrentWord);
    ASSERT_TRUE(clip);
    EXPECT_GT(start, 0);
    EXPECT_LT(start, stop);
    EXPECT_LE(stop, clip->Length() + 0.05f) << "the captions end with the clip";
  }
  EXPECT_EQ(counts, (std::set<size_t>{4, 5, 6, 12})) << "every set is used";
}

TEST_F(ContentWikiTest, TheTemplateHoldsEverySetsCardsTheTitleAndTheWheel) {
  nlohmann::json root;
  std::string error;
  ASSERT_TRUE(engine::ReadJsonFile(
      std::filesystem::path(ZUVO_CONTENT_DIR) / "预制体-识字" / "05百科.prefab.json", root, error))
      << error;
  EXPECT_TRUE(Has(root, "FlowLineCultureWikiMono"));
  EXPECT_TRUE(Has(root, "Canvas"));
  const std::pair<const char*, int> sets[] = {
      {"4-邮票", 4}, {"5-生旦净末丑", 5}, {"6-屏风", 6}, {"12-十二生肖", 12}};
  for (const auto& [name, n] : sets) {
    SCOPED_TRACE(name);
    const nlohmann::json* set = Child(root, name);
    ASSERT_TRUE(set);
    ASSERT_EQ((*set)["children"].size(), size_t(n + 1));
    for (int k = 0; k < n; ++k) {
      const auto& card = (*set)["children"][k];
      EXPECT_TRUE(Has(card, "Image")) << k;
      ASSERT_EQ(card["children"].size(), 2u) << "its caption and its second picture";
      EXPECT_TRUE(Has(card["children"][0], "Text"));
      EXPECT_TRUE(Has(card["children"][1], "Image"));
    }
    EXPECT_FALSE(Has((*set)["children"][n], "Image")) << "the caption object ends the set";
  }
  const nlohmann::json* title = Child(root, "标题位");
  ASSERT_TRUE(title && Child(*title, "标题"));
  const nlohmann::json* stand = Child(root, "舵架");
  ASSERT_TRUE(stand && Child(*stand, "船舵"));
  EXPECT_TRUE(Has(*Child(*stand, "船舵"), "GameCultureWikiOnRudder"));
}

}  // namespace
