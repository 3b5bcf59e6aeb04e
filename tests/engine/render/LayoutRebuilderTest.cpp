/*
 * Checks where rows, columns and grids put their children and how a fitter sizes the panel around
 * them. Children are made under one 1000 x 400 panel, a layout group is added to it and a rebuild
 * is forced; the last test leaves the rebuild to the engine's frame. Positions are read back
 * through TopLeftInPanel, from world corners, so they do not depend on the anchors or pivots a
 * group gives its children.
 */
#include "engine/render/ui/LayoutRebuilder.h"

#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutElement.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class LayoutRebuilderTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    canvas = MakeCanvas();
    panel = MakeRect(u"panel", canvas, {0, 0}, {1000, 400});
  }
  std::vector<RectTransform*> Children(int n, Vec2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeRect(u"c", panel->gameObject(), {0, 0}, size));
    return out;
  }
  // A child's rectangle in the panel's space: left, top (y up, from the panel's top-left).
  static Vec2 TopLeftInPanel(RectTransform* c, RectTransform* panel) {
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // Corner 1 is the top left one, as the corners run clockwise from the bottom left.
    Vec3 p = panel->gameObject()->InverseTransformPoint(corners[1]);
    Rect r = panel->LocalRect();
    // Local y grows upwards, so the distance below the top edge is the top, r.y + r.height, less
    // the point's y.
    return {p.x - r.x, (r.y + r.height) - p.y};
  }
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(LayoutRebuilderTest, HorizontalRowPlacesChildren) {
  struct Row {
    const char* name;
    bool control, expand;
    TextAnchor align;
    std::vector<float> wantLeft;
    float wantWidth;
  };
  // The padding leaves 1000 - 10 - 20 = 970. Kept sizes step by 100 + 20 from 10. Centred, the 340
  // wide row starts at 10 + (970 - 340) / 2 = 325. Expanded, each slot is (970 - 40) / 3 = 310
  // wide, which gives 10, 340 and 670; only controlled children also grow to 310.
  const Row rows[] = {
      {"kept sizes, upper left", false, false, TextAnchor::UpperLeft, {10, 130, 250}, 100},
      {"kept sizes, centred", false, false, TextAnchor::MiddleCenter, {325, 445, 565}, 100},
      {"kept sizes spread by expansion", false, true, TextAnchor::UpperLeft, {10, 340, 670}, 100},
      {"controlled and expanded fill the row",
       true,
       true,
       TextAnchor::UpperLeft,
       {10, 340, 670},
       310},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto kids = Children(3, {100, 50});
    auto* g = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // In the order left, right, top, bottom, as the expected numbers below show.
    g->padding = {10, 20, 30, 40};
    g->spacing = 20;
    g->childControlWidth = g->childControlHeight = row.control;
    g->childForceExpandWidth = g->childForceExpandHeight = row.expand;
    g->childAlignment = row.align;
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (size_t i = 0; i < kids.size(); ++i) {
      EXPECT_NEAR(TopLeftInPanel(kids[i], panel).x, row.wantLeft[i], 0.01) << "child " << i;
      EXPECT_NEAR(kids[i]->Size().x, row.wantWidth, 0.01);
    }
    // Only top-aligned rows start right below the padding; the centred one does not.
    if (!row.control && row.align == TextAnchor::UpperLeft) {
      EXPECT_NEAR(TopLeftInPanel(kids[0], panel).y, 30, 0.01) << "below the top padding";
    }
    if (row.control) {
      EXPECT_NEAR(kids[0]->Size().y, 400 - 30 - 40, 0.01) << "fills the height";
    }
    // The group and its children go at once, so the next row starts with an empty panel and a
    // single group.
    DestroyImmediate(g);
    for (auto* k : kids) DestroyImmediate(k->gameObject());
  }
}

TEST_F(LayoutRebuilderTest, VerticalColumnWithPreferredSizesAndAFitter) {
  auto* g = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->spacing = 10;
  // With sizes controlled and not expanded, a child gets its preferred size. The first child has
  // nothing that gives one, so its own 10 x 10 is not used and it counts as 0.
  g->childControlWidth = g->childControlHeight = true;
  g->childForceExpandWidth = g->childForceExpandHeight = false;
  auto kids = Children(3, {10, 10});
  auto* e = kids[1]->gameObject()->AddComponent<LayoutElement>();
  e->preferredHeight = 120;
  e->preferredWidth = 300;
  auto* img = kids[2]->gameObject()->AddComponent<Image>();
  img->sprite = Sprite::Create(Bitmap::Create(64, 32));
  auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Started from a child, the rebuild still reaches the panel, whose size and other children are
  // checked next.
  LayoutRebuilder::ForceRebuildLayoutImmediate(kids[0]);
  EXPECT_NEAR(panel->Size().y, 0 + 10 + 120 + 10 + 32, 0.01) << "fits the column";
  // Across the column the widest child decides: 300 against the image's 64.
  EXPECT_NEAR(panel->Size().x, 300, 0.01) << "as wide as the widest";
  EXPECT_NEAR(TopLeftInPanel(kids[1], panel).y, 10, 0.01);
  // 0 + 10 + 120 + 10: both spacings count, also the one after the child without height.
  EXPECT_NEAR(TopLeftInPanel(kids[2], panel).y, 140, 0.01);
  EXPECT_NEAR(kids[2]->Size().y, 32, 0.01) << "the image's own height";
  // A second LayoutElement on the same child. One that asks to be ignored is enough, although the
  // first still states a preferred size.
  kids[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_NEAR(panel->Size().y, 0 + 10 + 32, 0.01) << "an ignored child takes no room";
}

TEST_F(LayoutRebuilderTest, GridFillsRowsFromTheStartCorner) {
  auto* g = panel->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {200, 100};
  g->spacing = {10, 20};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  auto kids = Children(5, {1, 1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // With three columns the fourth child starts the second row. A step is cell plus spacing, 210
  // across and 120 down, so child 4 lies at (210, 120).
  const Vec2 want[] = {{0, 0}, {210, 0}, {420, 0}, {0, 120}, {210, 120}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(TopLeftInPanel(kids[i], panel).x, want[i].x, 0.01);
    EXPECT_NEAR(TopLeftInPanel(kids[i], panel).y, want[i].y, 0.01);
    EXPECT_EQ(kids[i]->Size(), (Vec2{200, 100}));
  }
  g->startCorner = GridLayoutGroup::Corner::UpperRight;
  // The corner only turns the order of the cells. Three columns take 3 * 200 + 2 * 10 = 620 of
  // 1000, so the whole block must also be aligned right for the first cell to reach the edge.
  g->childAlignment = TextAnchor::UpperRight;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_NEAR(TopLeftInPanel(kids[0], panel).x, 1000 - 200, 0.01) << "first cell at the right";
  // Axis 1 is the vertical one: two rows of 100 and one spacing of 20.
  EXPECT_NEAR(LayoutRebuilder::PropertiesOf(panel, 1).preferred, 220, 0.01);
}

TEST_F(LayoutRebuilderTest, TheFrameRunsLayoutBeforeDrawing) {
  DisplayOptions o;
  o.mode = DisplayMode::Null;
  Display::Install(engine, o);
  auto* g = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childForceExpandWidth = false;
  auto kids = Children(2, {100, 100});
  // No rebuild is asked for here: the step itself has to lay out the new children.
  engine.Step(1.0 / 60);
  EXPECT_NEAR(TopLeftInPanel(kids[1], panel).x, 100, 0.01);
  // As first sibling it takes the first place and pushes the others along by its width of 100.
  MakeRect(u"late", panel->gameObject(), {0, 0}, {100, 100})->gameObject()->SetAsFirstSibling();
  engine.Step(1.0 / 60);
  EXPECT_NEAR(TopLeftInPanel(kids[1], panel).x, 200, 0.01) << "re-laid out the next frame";
}

}  // namespace
