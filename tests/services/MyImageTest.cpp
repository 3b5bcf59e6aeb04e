/*
 * Instantiates a template parsed from inline JSON, then instantiates that live copy again, to
 * follow the marks and colour of a MyImage through both routes.
 */
#include "services/MyImage.h"

#include "engine/core/Prototype.h"
#include "tests/core/FacadeFixture.h"

using namespace engine;
using zuvo::MyImage;

namespace {

class MyImageTest : public zuvotest::FacadeTest {};

TEST_F(MyImageTest, MarksComeFromTheTemplateAndSurviveCopies) {
  ComponentType::Register<MyImage>("MyImage");
  nlohmann::json json = {
      {"name", "画诗"},
      {"components",
       {{{"type", "MyImage"}, {"color", "#336699"}, {"marks", {{1, 2, 0}, {-3, 4.5, 0}}}}}}};
  std::string error;
  auto proto = Prototype::Parse(json, "画诗.json", error);
  ASSERT_TRUE(proto) << error;
  EXPECT_TRUE(proto->Warnings().empty());
  GameObject* copy = Instantiate(proto->Root());
  auto* image = copy->GetComponent<MyImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->marks, (std::vector<Vec3>{{1, 2, 0}, {-3, 4.5f, 0}}));
  EXPECT_EQ(image->color, Color::FromBytes(0x33, 0x66, 0x99));
  // Added after the first Instantiate, so this mark is not in the JSON. The size of 3 below
  // therefore shows that the second object took its marks from the live copy, not from the two in
  // the template.
  image->marks.push_back({9, 9, 0});
  GameObject* second = Instantiate(copy);
  EXPECT_EQ(second->GetComponent<MyImage>()->marks.size(), 3u) << "a live copy copies them too";
}

}  // namespace
