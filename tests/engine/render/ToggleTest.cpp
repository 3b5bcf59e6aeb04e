/*
 * Drives Toggle through code changes and simulated clicks, checking its state, its check mark and
 * who is notified in what order. MakeToggle gives a toggle a listener that writes its name and +
 * or - to the fixture's log, so one list shows the notices of several toggles in sequence.
 */
#include "engine/render/ui/Toggle.h"

#include "engine/render/ui/Image.h"
#include "engine/render/ui/ToggleGroup.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class ToggleTest : public rendertest::RenderFixture {
 protected:
  Toggle* MakeToggle(const char16_t* name, ToggleGroup* group, bool on) {
    auto* rt = MakeRect(name, canvas, {0, 0}, {100, 100});
    rt->gameObject()->AddComponent<Image>();
    auto* check = MakeRect(u"Checkmark", rt->gameObject(), {0, 0}, {50, 50});
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->graphic.Reset(check->gameObject()->AddComponent<Image>());
    t->toggleTransition = Toggle::ToggleTransition::None;
    // The starting state and the group are set before the listener is added, so nothing they do
    // can reach the log.
    t->isOn = on;
    t->SetGroup(group);
    std::u16string n = name;
    t->onValueChanged.AddListener([this, n](bool v) { log.push_back(n + (v ? u"+" : u"-")); });
    return t;
  }
  void SetUp() override {
    RenderFixture::SetUp();
    canvas = MakeCanvas();
  }
  GameObject* canvas = nullptr;
  std::vector<std::u16string> log;
};

TEST_F(ToggleTest, GroupKeepsOneOn) {
  auto* g = GameObject::Create(u"group")->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle(u"a", g, true);
  Toggle* b = MakeToggle(u"b", g, false);
  Toggle* c = MakeToggle(u"c", g, false);
  b->SetIsOn(true);
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(log, (std::vector<std::u16string>{u"a-", u"b+"}));
  log.clear();
  // Refused, since b is the last one on. The attempt leaves no log entry either: the later check
  // finds a single b-, from the switch-off that is allowed.
  b->SetIsOn(false);
  EXPECT_TRUE(b->IsOn()) << "the group does not allow switching off";
  g->allowSwitchOff = true;
  b->SetIsOn(false);
  EXPECT_FALSE(g->AnyTogglesOn());
  // Listeners hear nothing, yet the group lists c as active and its check mark gets alpha 1.
  c->SetIsOnWithoutNotify(true);
  EXPECT_EQ(log, (std::vector<std::u16string>{u"b-"}));
  EXPECT_EQ(g->ActiveToggles(), (std::vector<Toggle*>{c}));
  EXPECT_EQ(c->graphic->Tint().a, 1);
  EXPECT_EQ(a->graphic->Tint().a, 0) << "the check mark shows the state";
}

TEST_F(ToggleTest, PressFlipsAndNotInteractableIgnores) {
  Toggle* t = MakeToggle(u"t", nullptr, false);
  PointerEventData e;
  t->OnPointerClick(e);
  EXPECT_TRUE(t->IsOn());
  t->interactable = false;
  t->OnPointerClick(e);
  EXPECT_TRUE(t->IsOn());
  EXPECT_EQ(log, (std::vector<std::u16string>{u"t+"}));
}

}  // namespace
