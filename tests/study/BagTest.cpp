// The bag, the OK button's change and the pop-up, over the scene 背包 of tests/fixtures/road (the
// bag is folded and inactive there until it opens, so a test sets its dictionary first).
#include <gtest/gtest.h>

#include "data/DataImages.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "study/BagRegistration.h"
#include "study/BagSystem.h"
#include "study/ButtonOKChangeScript.h"
#include "study/GUIBoxPopup.h"
#include "tests/core/FacadeFixture.h"

namespace {

using engine::GameObject;

// Fixture over the scene 背包. It loads the scene with a display that opens no window, and the
// helpers find objects by their path under the canvas, so the names in the scene are part of what
// the tests rely on.
class BagTest : public zuvotest::FacadeTest {
 protected:
  // Order matters: the content root is set before its scenes are registered, and the component
  // types are registered before the scene is loaded, since loading builds the components from
  // them.
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/tests/fixtures/road");
    engine.Scenes().RegisterScenesInContent();
    engine::RegisterRenderTypes();
    engine::Animator::Register();
    zuvo::RegisterBag();
    // Screen, input and event system are shared by the whole process, so they are put back to
    // their starting state before this test uses them.
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::DisplayOptions display;
    display.mode = engine::DisplayMode::Null;
    // The reference size keeps canvas units free of scaling, which the exact sizes checked below
    // depend on.
    display.width = engine::Screen::kReferenceWidth;
    display.height = engine::Screen::kReferenceHeight;
    engine::Display::Install(engine, display);
    ASSERT_TRUE(engine.Scenes().LoadNow(u"背包"));
    Step();
  }
  // The display and shared input go before the base tears down the engine they were installed on.
  void TearDown() override {
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    FacadeTest::TearDown();
  }

  // Under the canvas, inactive or not.
  static GameObject* At(std::u16string_view path) {
    // Gives null when the canvas or a part of the path is missing. The tests use that for an entry
    // that does not exist.
    GameObject* canvas = GameObject::FindInScenes(u"Canvas");
    return canvas ? canvas->Find(path) : nullptr;
  }
  static GameObject* BagObject() { return At(u"背包位置/背包"); }
  static zuvo::BagSystem* Bag() { return BagObject()->GetComponent<zuvo::BagSystem>(); }
  // The bag woken with `dict` instead of the authored one.
  zuvo::BagSystem* OpenWith(std::vector<std::pair<std::u16string, std::u16string>> dict) {
    // The pointer belongs to the loaded scene. After another LoadNow the bag has to be fetched
    // again.
    zuvo::BagSystem* bag = Bag();
    bag->dictSaveIntoPrefs.items = std::move(dict);
    bag->OpenTabMenu(false);
    Step();
    return bag;
  }
  static GameObject* Entry(std::u16string_view tab, std::u16string_view name) {
    return At(u"背包位置/背包/栏/" + std::u16string(tab) + u"/页/" + std::u16string(name));
  }
  // The `true` includes inactive objects, so the text of a hidden entry can be read as well.
  static std::u16string Shown(GameObject* g) {
    return g->GetComponentInChildren<engine::Text>(true)->text;
  }
  static engine::Toggle* Tab(std::u16string_view tab) {
    return At(u"背包位置/背包/栏/" + std::u16string(tab))->GetComponent<engine::Toggle>();
  }
};

TEST_F(BagTest, TheDictionaryFillsTheEntriesOfItsTab) {
  struct Case {
    std::u16string key, value, tab, entry;
    bool shown;           // the entry's first child
    std::u16string text;  // what the entry shows then
  };
  const Case cases[] = {
      {u"立德-诚实", u"", u"立德", u"诚实", false, u"0"},
      {u"立德-诚实", u"好孩子", u"立德", u"诚实", true, u"好孩子"},
      {u"立言-水", u"7", u"立言", u"水", true, u"7"},
      {u"--立言--水-", u"8", u"立言", u"水", true, u"8"},   // empty parts dropped
      {u"立德", u"5", u"立德", u"诚实", false, u"0"},       // no "-": skipped
      {u"立德-没有", u"5", u"立德", u"诚实", false, u"0"},  // no such entry: skipped
      {u"立德和立言都要做的-诚实", u"5", u"立德", u"诚实", false, u"0"},
      {u"别的-水", u"5", u"立言", u"水", false, u"0"},
  };
  // Loads the scene afresh for each case, so an entry that the dictionary does not reach shows its
  // authored "0" and stays hidden. A key is split at "-" and empty parts are dropped: "--立言--水-"
  // gives 立言 and 水, then the value 8 is shown there.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.key + u" = " + c.value));
    ASSERT_TRUE(engine.Scenes().LoadNow(u"背包"));
    Step();
    OpenWith({{c.key, c.value}});
    GameObject* first = Entry(c.tab, c.entry)->Child(0);
    EXPECT_EQ(first->ActiveSelf(), c.shown);
    EXPECT_EQ(Shown(first), c.text);
  }

  // 立功: the entry's first child becomes the picture of that name, its caption the name.
  ASSERT_TRUE(engine.Scenes().LoadNow(u"背包"));
  Step();
  // One picture that the table has and one that it lacks, in the same opening, so the missing one
  // is also shown not to stop the other.
  zuvo::BagSystem* bag = OpenWith({{u"立功-第二关", u"红花"}, {u"立功-第三关", u"没有这张"}});
  GameObject* won = Entry(u"立功", u"第二关");
  GameObject* picture = won->Child(0);
  EXPECT_EQ(picture->Name(), u"红花");
  EXPECT_EQ(Shown(won), u"红花");
  auto* image = picture->GetComponent<engine::Image>();
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->SpriteName(), "红花");
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(picture->GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vec2{128, 128}));
  ASSERT_TRUE(bag->Images());
  // A missing picture leaves the image without a sprite and is only logged.
  EXPECT_FALSE(Entry(u"立功", u"第三关")->Child(0)->GetComponent<engine::Image>()->sprite);
  EXPECT_TRUE(Logged("图片表里没有：没有这张"));
}

TEST_F(BagTest, PlusOneCountsTheEntryAndStoresTheCount) {
  // 识字 rewards go to the tab 立言 and 成语 rewards to 立德, and the count is stored under the holder's
  // name, not the one passed in. Two calls on 日 showing "1" give "3", stored under 立言-日.
  struct Case {
    std::u16string tab, entry, before;
    int times;
    std::u16string after, key;  // the entry's text and the key it is stored under
    std::u16string holder;      // the tab returned ("" none)
  };
  const Case cases[] = {
      {u"识字", u"日", u"1", 2, u"3", u"立言-日", u"立言"},
      {u"识字", u"月", u"两个", 1, u"1", u"立言-月", u"立言"},  // not a number: from 0
      {u"成语", u"礼貌", u"", 1, u"1", u"立德-礼貌", u"立德"},
      {u"立言", u"日", u"1", 1, u"1", u"", u""},  // only 识字 and 成语 reward
      {u"识字", u"没有", u"", 1, u"", u"", u""},  // an entry the tab lacks: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToUtf8(c.tab + u"-" + c.entry));
    ASSERT_TRUE(engine.Scenes().LoadNow(u"背包"));
    Step();
    zuvo::BagSystem* bag = OpenWith({});
    // Where no tab is expected back, 立言 is looked in, and for 没有 that gives null; hence the check
    // on the next line.
    GameObject* entry = Entry(c.holder.empty() ? u"立言" : c.holder, c.entry);
    // Written after the bag has opened with an empty dictionary, so the count can only start from
    // the text that the entry shows.
    if (entry) entry->Child(0)->GetComponent<engine::Text>()->SetText(c.before);
    GameObject* returned = nullptr;
    for (int i = 0; i < c.times; ++i) returned = bag->PlusOneIntoBag(c.tab, c.entry);
    if (c.holder.empty()) {
      EXPECT_FALSE(returned);
      EXPECT_EQ(bag->dictSaveIntoPrefs.items.size(), 0u);
      // Leaves the row here, because its entry may be null and its key is empty.
      continue;
    }
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned, Tab(c.holder)->gameObject());
    EXPECT_TRUE(entry->Child(0)->ActiveSelf());
    EXPECT_EQ(Shown(entry->Child(0)), c.after);
    // Asserted because the next line dereferences the result, which is null for a key that was not
    // stored.
    ASSERT_TRUE(bag->dictSaveIntoPrefs.Find(c.key));
    EXPECT_EQ(*bag->dictSaveIntoPrefs.Find(c.key), c.after);
  }
}

TEST_F(BagTest, OpeningFoldingTabsAndTheSidebar) {
  zuvo::BagSystem* bag = Bag();
  // Added before the bag opens, because opening fits the collider: a holder of 1300 by 800 with 30
  // added gives 1330 by 830.
  auto* box = BagObject()->AddComponent<engine::BoxCollider2D>();
  engine::Toggle* button = bag->btnStatic.Get();
  button->SetIsOn(true);
  EXPECT_EQ(box->size, (engine::Vec2{1330, 830})) << "the holder's rectangle and 30";
  StepSeconds(0.8);
  GameObject* g = BagObject();
  EXPECT_TRUE(g->ActiveSelf());
  EXPECT_NEAR(g->LocalScale().x, 1, 1e-4);
  EXPECT_NEAR(g->LocalPosition().z, -10, 1e-4);
  EXPECT_TRUE(Tab(u"立德")->IsOn());
  EXPECT_TRUE(bag->highlightLine->ActiveSelf());
  EXPECT_TRUE(bag->btnPullUp->ActiveSelf());
  EXPECT_EQ(Tab(u"立德")->GetComponent<engine::Image>()->color,
            (engine::Color{0x6E / 255.f, 0xAD / 255.f, 0xF5 / 255.f, 1}));

  // Another tab: the line slides under it, the first one's page goes.
  Tab(u"立言")->SetIsOn(true);
  StepSeconds(0.3);
  EXPECT_FALSE(Tab(u"立德")->gameObject()->Child(0)->ActiveSelf());
  EXPECT_TRUE(Tab(u"立言")->gameObject()->Child(0)->ActiveSelf());
  EXPECT_EQ(Tab(u"立德")->GetComponent<engine::Image>()->color, engine::Color::White());
  EXPECT_NEAR(bag->highlightLine->LocalPosition().x, Tab(u"立言")->gameObject()->LocalPosition().x,
              1e-3);

  // A prize into the sidebar's portrait.
  GameObject* prize = Entry(u"立功", u"第一关");
  bag->OnClickItem(prize->GetComponent<engine::Button>());
  auto* portrait = BagObject()->Find(u"边栏/头像")->GetComponent<engine::Image>();
  ASSERT_TRUE(portrait->sprite);
  EXPECT_EQ(portrait->sprite->SpriteName(), "奖杯");
  EXPECT_EQ(portrait->color.a, 1);

  // The handle folds it onto the button; no tab stays on.
  engine::PointerEventData press;
  // Folding starts on the press itself, with no release or click needed.
  bag->btnPullUp->GetComponent<engine::EventTrigger>()->OnPointerDown(press);
  EXPECT_FALSE(button->IsOn());
  EXPECT_FALSE(Tab(u"立言")->IsOn());
  EXPECT_FALSE(bag->btnPullUp->ActiveSelf());
  // Brackets the fold: still active at 0.45 s and gone at 0.55 s, in keeping with the 0.5 s that
  // CloseTabMenu returns at the end.
  StepSeconds(0.45);
  EXPECT_TRUE(g->ActiveSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(g->ActiveSelf());
  EXPECT_NEAR(g->LocalScale().x, 0.1, 1e-4);
  EXPECT_TRUE(Logged("[BagSystem] folded"));
  EXPECT_EQ(bag->CloseTabMenu(), 0.5f);  // nothing on: it only folds
}

TEST_F(BagTest, TheOkButtonChangesOnceIntoTheGear) {
  GameObject* ok = At(u"确定");
  auto* change = ok->GetComponent<zuvo::ButtonOKChangeScript>();
  int first = 0, second = 0;
  // The second call comes while the first is still running. It must be ignored and its callback
  // dropped, not queued, which the zero in `second` shows later.
  change->PlayButtonOKAnimation([&] { ++first; });
  change->PlayButtonOKAnimation([&] { ++second; });
  EXPECT_TRUE(change->effectObject->ActiveSelf());
  // Half a second in, the button has shrunk to 60 by 60 and its text is gone, but the gear must
  // not appear before the jump is over.
  StepSeconds(0.5);
  EXPECT_EQ(ok->GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vec2{60, 60}));
  EXPECT_EQ(change->buttonOKText->LocalScale().x, 0);
  EXPECT_FALSE(change->transTarget->ActiveSelf()) << "still jumping";
  StepSeconds(1.5);
  GameObject* gear = change->transTarget.Get();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(gear->ActiveSelf());
  EXPECT_NEAR(gear->LocalScale().x, 0.77, 1e-4);
  // One whole turn clockwise. The angle is kept as -360 and not folded back to 0, so it has to be
  // compared as it stands.
  EXPECT_NEAR(gear->LocalEulerAngles().z, -360, 1e-3);
  EXPECT_EQ(ok->LocalScale().x, 0);
  EXPECT_NEAR(ok->LocalPosition().x, gear->LocalPosition().x, 1e-3);
  EXPECT_FALSE(change->effectObject->ActiveSelf());

  // The change is also refused after it has finished: neither callback runs again, however long
  // the wait.
  change->PlayButtonOKAnimation([&] { ++second; });
  StepSeconds(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(BagTest, ThePopUpClosesOnceAndGoesHalfASecondLater) {
  GameObject* box = At(u"弹框");
  // The pop-up destroys itself, after which the plain pointers are dead; the Ref turns false and
  // can still be asked.
  engine::Ref<GameObject> held(box);
  auto* popup = box->GetComponent<zuvo::GUIBoxPopup>();
  auto* animator = box->GetComponent<engine::Animator>();
  ASSERT_TRUE(animator->IsInState("Open"));
  int finished = 0;
  popup->OnClickRight([&] { ++finished; });
  // The first call runs the callback at once, with no step needed. The second finds the box
  // already closing and does nothing.
  popup->Close();
  popup->Close();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(animator->IsInState("Close"));
  // The box lives on at 0.45 s so that its closing animation can play, and it is gone by 0.55 s.
  // Its removal must not run the callback again.
  StepSeconds(0.45);
  EXPECT_TRUE(held);
  StepSeconds(0.1);
  EXPECT_FALSE(held);
  EXPECT_EQ(finished, 1);
}

}  // namespace
