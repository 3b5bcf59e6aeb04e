#include "engine/render/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Prototype.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Toggle.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// A screen with methods that scene files bind.
class Screen : public Component {
 public:
  std::vector<std::string> calls;
  void OnBack() { calls.push_back("back"); }
  void OnTab(std::u16string name) { calls.push_back("tab " + ToUtf8(name)); }
  void OnToggle(bool on) { calls.push_back(on ? "on" : "off"); }
  void OnCard(Button* b) {
    calls.push_back("card " + (b ? ToUtf8(b->gameObject()->Name()) : "none"));
  }
};

class UiEventTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    ComponentType::Register<Screen>("UiEventTestScreen");
    Methods::Register<Screen>("OnBack", &Screen::OnBack);
    Methods::Register<Screen>("OnTab", &Screen::OnTab);
    Methods::Register<Screen>("OnToggle", &Screen::OnToggle);
    Methods::Register<Screen>("OnCard", &Screen::OnCard);
  }
};

TEST_F(UiEventTest, ListenersRunInOrderAndCanBeRemoved) {
  UiEvent<int> ev;
  std::vector<int> seen;
  int a = ev.AddListener([&](int v) { seen.push_back(v); });
  ev.AddListener([&](int v) {
    seen.push_back(v * 10);
    ev.RemoveListener(a);  // takes effect from the next run
  });
  ev.Invoke(1);
  ev.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(ev.PersistentCount(), 0);
  UiEvent<int> copy = ev;
  EXPECT_EQ(copy.ListenerCount(), 0) << "a copy keeps only the file's calls";
}

TEST_F(UiEventTest, SceneFilesBindWidgetsToMethods) {
  nlohmann::json j = nlohmann::json::parse(R"({"name": "page", "id": 1, "components": [
      {"type": "UiEventTestScreen", "id": 2}],
    "children": [
      {"name": "back", "id": 3, "components": [{"type": "Button", "onClick": [
          {"target": {"ref": 2}, "method": "OnBack"},
          {"target": {"ref": 5}, "method": "SetActive", "argument": false},
          {"target": {"ref": 2}, "method": "NoSuchMethod"}]}]},
      {"name": "card", "id": 4, "components": [{"type": "Button", "id": 6, "onClick": [
          {"target": {"ref": 1}, "method": "OnCard", "argument": {"ref": 6}},
          {"target": {"ref": 2}, "method": "OnTab", "argument": "成语列表"}]}]},
      {"name": "toggle", "id": 5, "components": [{"type": "Toggle", "onValueChanged": [
          {"target": {"ref": 2}, "method": "OnToggle", "dynamic": true}]}]}]})");
  std::string error;
  auto proto = Prototype::Parse(j, "test", error);
  ASSERT_TRUE(proto) << error;
  GameObject* page = Instantiate(proto->Root());
  auto* screen = page->GetComponent<Screen>();
  auto* back = page->Find(u"back")->GetComponent<Button>();
  auto* card = page->Find(u"card")->GetComponent<Button>();
  auto* toggle = page->Find(u"toggle")->GetComponent<Toggle>();
  EXPECT_EQ(back->onClick.PersistentCount(), 3);
  toggle->SetIsOn(true);
  card->Press();
  back->Press();
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"on", "card card", "tab 成语列表", "back"}));
  EXPECT_FALSE(page->Find(u"toggle")->ActiveSelf()) << "built-in SetActive(false)";
  // The copy's calls point into the copy.
  GameObject* other = Instantiate(proto->Root());
  other->Find(u"back")->GetComponent<Button>()->Press();
  EXPECT_EQ(other->GetComponent<Screen>()->calls, (std::vector<std::string>{"back"}));
  EXPECT_EQ(screen->calls.size(), 4u);
}

}  // namespace
