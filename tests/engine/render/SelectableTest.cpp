/*
 * Checks that a button answers correctly about interaction when the canvas groups above it change,
 * and that its image's sprite is swapped while it is pressed. The first test runs a table of
 * changes, building a new tree for each row and asking the button once before the change and once
 * after. The second calls the pointer handlers directly, in the order a user's gesture would, and
 * reads the image's sprite between calls.
 */
#include "engine/render/ui/Selectable.h"

#include "engine/render/ui/Button.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class SelectableTest : public rendertest::RenderFixture {};

// A selectable keeps the canvas groups above it between frames: whatever changes above it, it
// answers as a walk up its parents would.
TEST_F(SelectableTest, CanvasGroupsAboveAreFollowedThroughEveryChange) {
  struct Scene {
    GameObject *outer, *inner, *button, *elsewhere;
    CanvasGroup* group;  // on outer
  };
  struct Row {
    const char* name;
    // A plain function pointer, so the row lambdas can capture nothing and reach the tree only
    // through the Scene they are given.
    void (*change)(Scene&);
    bool interactable;
  };
  const Row rows[] = {
      {"nothing changes", [](Scene&) {}, true},
      {"group above stops interaction", [](Scene& s) { s.group->interactable = false; }, false},
      {"group above switched off",
       [](Scene& s) {
         s.group->interactable = false;
         // The flag stays false, so a true answer can only come from the switched-off group being
         // passed over.
         s.group->SetEnabled(false);
       },
       true},
      {"group above destroyed at once",
       [](Scene& s) {
         s.group->interactable = false;
         DestroyImmediate(s.group);
       },
       true},
      {"group above being destroyed",
       [](Scene& s) {
         s.group->interactable = false;
         // No frame runs between this call and the check, so the group must stop counting as soon
         // as its destruction is asked for.
         Destroy(s.group);
       },
       true},
      {"group added on the parent",
       [](Scene& s) { s.inner->AddComponent<CanvasGroup>()->interactable = false; }, false},
      {"nearer group ignores the ones above",
       [](Scene& s) {
         s.group->interactable = false;
         // The outer group still says no; the answer is true only if the walk ends at this nearer
         // group.
         s.inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
      {"moved under a group that stops interaction",
       [](Scene& s) {
         s.elsewhere->AddComponent<CanvasGroup>()->interactable = false;
         s.button->SetParent(s.elsewhere);
       },
       false},
      {"moved out from under a group that stops interaction",
       [](Scene& s) {
         s.group->interactable = false;
         s.button->SetParent(s.elsewhere);
       },
       true},
      {"parent moved under a group that stops interaction",
       [](Scene& s) {
         s.elsewhere->AddComponent<CanvasGroup>()->interactable = false;
         // The button's own parent stays the same here; the change happens one level higher and
         // must still reach it.
         s.inner->SetParent(s.elsewhere);
       },
       false},
      {"fade and raycasts do not gate interaction",
       [](Scene& s) {
         s.group->alpha = 0;
         s.group->blocksRaycasts = false;
       },
       true},
  };
  GameObject* canvas = MakeCanvas();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Scene s;
    s.outer = MakeRect(u"outer", canvas, {0, 0}, {400, 400})->gameObject();
    s.group = s.outer->AddComponent<CanvasGroup>();
    s.inner = MakeRect(u"inner", s.outer, {0, 0}, {200, 200})->gameObject();
    s.button = MakeRect(u"button", s.inner, {0, 0}, {100, 50})->gameObject();
    s.elsewhere = MakeRect(u"elsewhere", canvas, {0, 0}, {100, 100})->gameObject();
    auto* button = s.button->AddComponent<Button>();
    ASSERT_TRUE(button->IsInteractable());  // the groups above are kept from here on
    row.change(s);
    EXPECT_EQ(button->IsInteractable(), row.interactable);
    // Both sides are bools: the state must be Disabled exactly when the row expects no
    // interaction.
    EXPECT_EQ(button->CurrentState() == Selectable::State::Disabled, !row.interactable);
    // A row may have moved the button or its parent under the other branch, so both go before the
    // next row reuses the canvas.
    DestroyImmediate(s.outer);
    DestroyImmediate(s.elsewhere);
  }
}

// A pressed sprite shows while the pointer holds the button and goes on release; a sprite the
// code set meanwhile stays.
TEST_F(SelectableTest, PressedSpriteShowsWhileHeld) {
  GameObject* canvas = MakeCanvas();
  auto* go = MakeRect(u"button", canvas, {0, 0}, {100, 50})->gameObject();
  auto* image = go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  auto sprite = [](uint32_t argb) {
    auto b = Bitmap::Create(4, 4);
    b->Fill(argb);
    return Sprite::Create(b);
  };
  auto normal = sprite(0xFFFFFFFF), pressed = sprite(0xFF808080), other = sprite(0xFF00FF00);
  image->sprite = normal;
  button->pressedSprite = pressed;
  PointerEventData e;
  button->OnPointerEnter(e);
  button->OnPointerDown(e);
  EXPECT_EQ(image->sprite, pressed);
  button->OnPointerUp(e);
  EXPECT_EQ(image->sprite, normal);
  button->OnPointerDown(e);
  // The pointer leaves without a release, so the press itself is still held.
  button->OnPointerExit(e);
  EXPECT_EQ(image->sprite, normal) << "dragged off: no longer pressed";
  // Coming back shows the pressed sprite again with no second press.
  button->OnPointerEnter(e);
  EXPECT_EQ(image->sprite, pressed);
  // Replaced while the pressed sprite is showing, so the release must not put the earlier normal
  // sprite back over it.
  image->sprite = other;
  button->OnPointerUp(e);
  EXPECT_EQ(image->sprite, other) << "the code's sprite stays";
  button->pressedSprite = nullptr;
  button->OnPointerDown(e);
  EXPECT_EQ(image->sprite, other) << "no pressed sprite: nothing swaps";
  DestroyImmediate(go);
}

}  // namespace
