// The culture wiki's content: the twelve characters' texts read back in the form the game takes
// (title, captions of one card set, a caption stretch inside the narration clip), all four sets
// in use, and the template "05百科" holding every set's cards; the side games' template
// "预制体-百科小游戏" (the box, the three game containers, the two maps with simple region paths,
// the label, the close buttons, the hit target) carried whole by the scene "百科小游戏".
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

// Each test reads the real content directory through the facade fixture. The static helpers walk
// templates as raw JSON and hand out pointers into the parsed tree, so the root object must
// outlive what they return.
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
    // The key is checked first because indexing a const JSON object with an absent key is
    // undefined; a leaf may leave out its children.
    if (!o.contains("children")) return nullptr;
    // Only direct children are compared, and the first match wins. A child without a name compares
    // as the empty text.
    for (const auto& c : o["children"])
      if (c.value("name", "") == name) return &c;
    return nullptr;
  }
  // Answers false both for an object without a component list and for a list that lacks the type,
  // so callers need no check of their own.
  static bool Has(const nlohmann::json& o, const std::string& type) {
    if (!o.contains("components")) return false;
    for (const auto& c : o["components"])
      if (c.value("type", "") == type) return true;
    return false;
  }
  // Like Has, but gives the component itself for reading its fields. Null means the object lacks
  // it.
  static const nlohmann::json* Component(const nlohmann::json& o, const std::string& type) {
    if (!o.contains("components")) return nullptr;
    for (const auto& c : o["components"])
      if (c.value("type", "") == type) return &c;
    return nullptr;
  }
  // Every picture a tree names, as content paths.
  static void Pictures(const nlohmann::json& o, std::vector<std::string>& out) {
    // A component without a sprite, or with one that is not text, adds nothing to the list.
    if (o.contains("components"))
      for (const auto& c : o["components"])
        if (c.contains("sprite") && c["sprite"].is_string()) out.push_back(c["sprite"]);
    // Depth first over the whole tree. The list is appended to and keeps duplicates, so a picture
    // used twice is reported twice.
    if (o.contains("children"))
      for (const auto& c : o["children"]) Pictures(c, out);
  }
  // A path of at least three points, no point twice in a row, no two edges crossing.
  static std::string SimplePathFault(const std::vector<std::pair<double, double>>& p) {
    const size_t n = p.size();
    // Fewer than three points enclose no area. Leaving here also keeps the modulo below away from
    // an empty path.
    if (n < 3) return "fewer than three points";
    // The modulo compares the last point with the first too, so a path must not close itself: a
    // square written with its first corner again as the fifth point is reported at 4.
    for (size_t i = 0; i < n; ++i)
      if (p[i] == p[(i + 1) % n]) return "a repeated point at " + std::to_string(i);
    // Twice the signed area of the triangle o, a, b: positive when b lies left of the way from o
    // to a. With (0,0), (1,0), (0,1) it gives 1.
    auto cross = [](std::pair<double, double> o, std::pair<double, double> a,
                    std::pair<double, double> b) {
      return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j) {
        // Edge n-1 runs back to the first point and so touches edge 0. In a square only the pairs
        // 0 and 2, and 1 and 3, are left to test.
        if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
        const auto a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
        // d1 and d2 tell on which side of the line cd the ends of ab lie, d3 and d4 the same for c
        // and d about ab.
        const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c),
                     d4 = cross(a, b, d);
        // Two edges cross when each has its ends strictly on both sides of the other. For (0,0),
        // (1,1), (1,0), (0,1) edges 0 and 2 give 1, -1, -1, 1 and cross. A zero, where an end lies
        // on the other's line, does not count as a crossing.
        if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
          return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
      }
    // The empty text means no fault, so a caller compares with it and gets the reason printed when
    // the check fails.
    return "";
  }
};

// Makes each character the current one in turn and takes its text apart: part 0 is the title, part
// 1 the captions, part 2 the time stretch, which is then held against the length of that
// character's clip.
TEST_F(ContentWikiTest, TheTwelveTextsPickASetAndTimeTheirCaptionsInsideTheClip) {
  // Each of these characters is a single UTF-16 unit, so walking by char16_t yields whole
  // characters.
  const std::u16string chars = u"天人日月水火山田雨鸟马子";
  std::set<size_t> counts;
  for (char16_t c : chars) {
    const std::u16string word(1, c);
    SCOPED_TRACE(engine::ToUtf8(word));
    SetPref(u"当前字", word);
    // HPrefs keeps the current character it last read. Without this a later turn could still get
    // the text of an earlier one.
    HPrefs::Me().EmptyCurrentWordAvailable();
    const auto parts = HZuvo::Me().GetCultureWikiArray();
    // Stops the test on a wrong number of parts, since the three are indexed below.
    ASSERT_EQ(parts.size(), 3u) << engine::ToUtf8(HZuvo::Me().GetCurrentCultureWiki());
    EXPECT_FALSE(parts[0].empty());
    EXPECT_LE(parts[0].size(), 6u) << "a short title";
    // Captions are parted by the full-width comma, so a caption cannot contain one itself: three
    // commas make a set of four.
    const auto captions = HZuvoExtension::Zuvo_SplitByString(parts[1], u"，");
    counts.insert(captions.size());
    // These counts match the card sets of the template test below; a text with seven captions
    // would have no set to show them on.
    EXPECT_TRUE(captions.size() == 4 || captions.size() == 5 || captions.size() == 6 ||
                captions.size() == 12)
        << captions.size();
    for (const auto& caption : captions) EXPECT_FALSE(caption.empty());
    // The stretch is written as start-stop, so a text such as 2.5-14 gives 2.5 and 14. A second
    // hyphen would make three pieces and fail.
    const auto timing = HZuvoExtension::Zuvo_SplitByString(parts[2], u"-");
    ASSERT_EQ(timing.size(), 2u);
    const float start = HZuvoExtension::Zuvo_ToFloat(timing[0]);
    const float stop = HZuvoExtension::Zuvo_ToFloat(timing[1]);
    auto clip = Facade().MyLoad<engine::AudioClip>(u"音频/古为今用/" + word, UserType::CurrentWord);
    ASSERT_TRUE(clip);
    EXPECT_GT(start, 0);
    EXPECT_LT(start, stop);
    // The slack is 0.05: for a clip of length 12 a stop at 12.04 passes and one at 12.1 does not.
    EXPECT_LE(stop, clip->Length() + 0.05f) << "the captions end with the clip";
  }
  // Equality of the sets works both ways: a count outside the four fails, and so does a set that
  // none of the twelve texts picks.
  EXPECT_EQ(counts, (std::set<size_t>{4, 5, 6, 12})) << "every set is used";
}

// Checks the template by position as well as by name, because the cards of a set are told apart
// only by their child index.
TEST_F(ContentWikiTest, TheTemplateHoldsEverySetsCardsTheTitleAndTheWheel) {
  nlohmann::json root;
  std::string error;
  ASSERT_TRUE(engine::ReadJsonFile(
      std::filesystem::path(ZUVO_CONTENT_DIR) / "预制体-识字" / "05百科.prefab.json", root, error))
      << error;
  EXPECT_TRUE(Has(root, "FlowLineCultureWikiMono"));
  EXPECT_TRUE(Has(root, "Canvas"));
  // The second value is the number of cards, and so also the index of the object that follows
  // them.
  const std::pair<const char*, int> sets[] = {
      {"4-邮票", 4}, {"5-生旦净末丑", 5}, {"6-屏风", 6}, {"12-十二生肖", 12}};
  for (const auto& [name, n] : sets) {
    SCOPED_TRACE(name);
    const nlohmann::json* set = Child(root, name);
    ASSERT_TRUE(set);
    // One more than the cards: 4-邮票 has five children, cards at 0 to 3 and the caption object at
    // 4.
    ASSERT_EQ((*set)["children"].size(), size_t(n + 1));
    for (int k = 0; k < n; ++k) {
      const auto& card = (*set)["children"][k];
      EXPECT_TRUE(Has(card, "Image")) << k;
      // The count is asserted before children 0 and 1 are indexed; their order, caption first and
      // picture second, is part of the check.
      ASSERT_EQ(card["children"].size(), 2u) << "its caption and its second picture";
      EXPECT_TRUE(Has(card["children"][0], "Text"));
      EXPECT_TRUE(Has(card["children"][1], "Image"));
    }
    EXPECT_FALSE(Has((*set)["children"][n], "Image")) << "the caption object ends the set";
  }
  const nlohmann::json* title = Child(root, "标题位");
  // The left side of the condition keeps Child from being handed a null parent.
  ASSERT_TRUE(title && Child(*title, "标题"));
  const nlohmann::json* stand = Child(root, "舵架");
  ASSERT_TRUE(stand && Child(*stand, "船舵"));
  // The assert before this line has shown that the wheel exists, so the result can be
  // dereferenced.
  EXPECT_TRUE(Has(*Child(*stand, "船舵"), "GameCultureWikiOnRudder"));
}

// Loads the template and the scene, compares them, then walks the template's parts. The asserts
// end the test at the first absent part, which is what lets later steps dereference what earlier
// ones found.
TEST_F(ContentWikiTest, TheSideGamesTemplateHoldsItsPartsAndSimpleRegionsAndTheSceneCarriesIt) {
  const std::filesystem::path content(ZUVO_CONTENT_DIR);
  nlohmann::json root, scene;
  std::string error;
  ASSERT_TRUE(engine::ReadJsonFile(content / "预制体-识字" / "预制体-百科小游戏.prefab.json", root,
                                   error))
      << error;
  ASSERT_TRUE(engine::ReadJsonFile(content / "scenes" / "百科小游戏.json", scene, error)) << error;
  bool carried = false;
  // JSON equality is deep, so a single value that differs in the scene's copy fails. A change to
  // the template therefore has to be made in the scene as well. Key order does not matter.
  for (const auto& o : scene["objects"]) carried = carried || o == root;
  EXPECT_TRUE(carried) << "the scene holds the template's tree as it is";
  ASSERT_TRUE(Component(root, "HanZiWikiOtherGameControl"));
  EXPECT_EQ((*Component(root, "HanZiWikiOtherGameControl"))["TBoxSprites"].size(), 2u);
  const nlohmann::json* box = Child(root, "TBox");
  ASSERT_TRUE(box);
  EXPECT_TRUE(Has(*box, "SpriteRenderer") && Has(*box, "BoxCollider2D"));
  EXPECT_TRUE(Child(*box, "Aperture"));
  ASSERT_TRUE(Child(*box, "百科知识标签"));
  EXPECT_TRUE(Has(*Child(*box, "百科知识标签"), "TextMesh"));
  ASSERT_TRUE(Child(root, "小百科-中国历史"));
  struct MapCase {
    const char* game;
    std::vector<std::string> regions;
  };
  // The regions stand in the order in which the children must appear in the template.
  const MapCase maps[] = {
      {"世界地理", {"1-亚洲", "2-欧洲", "3-非洲", "4-北美洲", "5-南美洲", "6-大洋洲", "7-南极洲"}},
      {"中国地理", {"1-东北", "2-华北", "3-西北", "4-华东", "5-华中", "6-华南", "7-西南"}}};
  for (const MapCase& mc : maps) {
    SCOPED_TRACE(mc.game);
    // The container carries the prefix and the map inside it the bare name: 小百科-世界地理 holds 世界地理.
    const nlohmann::json* container = Child(root, std::string("小百科-") + mc.game);
    ASSERT_TRUE(container);
    const nlohmann::json* map = Child(*container, mc.game);
    ASSERT_TRUE(map && Has(*map, "MapWiKiParent"));
    ASSERT_GE((*map)["children"].size(), 2u);
    // The label is found by index and then checked by name, so moving it among its siblings fails
    // even though it still exists.
    EXPECT_EQ((*map)["children"][1].value("name", ""), "printName") << "the label is the second child";
    EXPECT_TRUE(Has((*map)["children"][1], "TextMesh"));
    ASSERT_TRUE((*map)["children"][1].contains("children"));
    EXPECT_TRUE(Has((*map)["children"][1]["children"][0], "SpriteRenderer")) << "its backing";
    std::vector<std::string> regions;
    for (const auto& c : (*map)["children"]) {
      const std::string name = c.value("name", "");
      // A region is known by the hyphen in its name, as in 1-亚洲. Other children, such as printName
      // or 关闭画布, have none and are passed over; a new helper object with a hyphen would count as a
      // region.
      if (name.find('-') == std::string::npos) continue;
      regions.push_back(name);
      ASSERT_TRUE(Has(c, "SpriteRenderer")) << name;
      const nlohmann::json* collider = Component(c, "PolygonCollider2D");
      ASSERT_TRUE(collider) << name;
      // Without a path the loop below would run zero times and pass without having checked
      // anything.
      ASSERT_FALSE((*collider)["paths"].empty()) << name;
      for (const auto& path : (*collider)["paths"]) {
        std::vector<std::pair<double, double>> points;
        for (const auto& pt : path) points.emplace_back(pt[0].get<double>(), pt[1].get<double>());
        // Each path is checked by itself; two paths of one region that overlap are not noticed.
        EXPECT_EQ(SimplePathFault(points), "") << name;
      }
    }
    // Compares order and number too, so an extra, absent or moved region fails.
    EXPECT_EQ(regions, mc.regions);
    const nlohmann::json* holder = Child(*map, "关闭画布");
    ASSERT_TRUE(holder && Has(*holder, "Canvas"));
    ASSERT_TRUE(Child(*holder, "btn关闭"));
    EXPECT_TRUE(Has(*Child(*holder, "btn关闭"), "Button"));
  }
  // The loop above returned from the test if either object was absent, so both lookups yield an
  // object here.
  const nlohmann::json* china = Child(*Child(root, "小百科-中国地理"), "中国地理");
  const nlohmann::json* target = Child(*china, "Jerry");
  ASSERT_TRUE(target);
  EXPECT_TRUE(Has(*target, "JerryHit") && Has(*target, "CircleCollider2D"));
  EXPECT_TRUE(Has((*target)["children"][0], "TextMesh")) << "the count is its first child";
  // The text is taken from the first component, so the label's component has to stay in front of
  // any other on that object.
  EXPECT_EQ((*target)["children"][0]["components"][0].value("text", ""), "3");
  EXPECT_TRUE(Child(*china, "南海诸岛"));
  std::vector<std::string> pictures;
  Pictures(root, pictures);
  // Guards the loop below against passing on an empty or nearly empty list.
  EXPECT_GT(pictures.size(), 20u);
  // Sprites are named without an extension, relative to the content directory; the picture on disk
  // is the same path with .png.
  for (const std::string& p : pictures)
    EXPECT_TRUE(std::filesystem::exists(content / (p + ".png"))) << p;
  // The particle list holds the hit's cloud.
  nlohmann::json fx;
  ASSERT_TRUE(engine::ReadJsonFile(content / "SO" / "预制体：粒子特效.json", fx, error)) << error;
  bool cloud = false;
  // The particle name must match exactly, folder included. The flag keeps the first hit while the
  // loop runs on.
  for (const auto& p : fx["prefabs"]) cloud = cloud || p == "FX/FX-CloudExplosionGreen-66";
  EXPECT_TRUE(cloud);
}

}  // namespace
