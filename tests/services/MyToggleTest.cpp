/*
 * Builds a tab from inline JSON, checks that plain values and object references arrive in the
 * instantiated copy, then clicks the tab to see it switch and notify its listener.
 */
#include "services/MyToggle.h"

#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/Image.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using zuvo::MyToggle;

namespace {

class MyToggleTest : public zuvotest::FacadeTest {};

TEST_F(MyToggleTest, ATabFromATemplateKeepsItsValuesAndActsAsAToggle) {
  RegisterRenderTypes();
  ComponentType::Register<MyToggle>("MyToggle");
  // Refs 2 and 3 point at ids that come later in the text: an Image component on a grandchild and
  // a sibling object. Both have to resolve although their targets are not yet read.
  nlohmann::json json = {
      {"name", "标签组"},
      {"children",
       {{{"name", "标签"},
         {"components",
          {{{"type", "MyToggle"},
            {"isOn", false},
            {"graphic", {{"ref", 2}}},
            {"alias", "设置"},
            {"myContent", {{"ref", 3}}},
            {"highlightedColor", "#FF8000"}}}},
         {"children", {{{"name", "勾"}, {"components", {{{"type", "Image"}, {"id", 2}}}}}}}},
        {{"name", "设置页"}, {"id", 3}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "标签组.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty());
  GameObject* copy = Instantiate(proto->Root());
  auto* tab = copy->Find(u"标签")->GetComponent<MyToggle>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->alias, u"设置");
  // The expected object is looked up under the copy, so a reference still pointing into the
  // template would fail here.
  EXPECT_EQ(tab->myContent.Get(), copy->Find(u"设置页"));
  EXPECT_EQ(tab->highlightedColor, Color::FromBytes(0xFF, 0x80, 0x00));
  EXPECT_EQ(tab->graphic.Get(), copy->Find(u"标签/勾")->GetComponent<Image>());
  std::vector<bool> seen;
  tab->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  PointerEventData e;
  // The tab starts with isOn false, so one click gives true and one notification.
  tab->OnPointerClick(e);
  EXPECT_TRUE(tab->IsOn());
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
