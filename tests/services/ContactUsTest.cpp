// The toast, text-file helpers and the contact screen.
#include "services/ContactUs.h"

#include <filesystem>

#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "services/AndroidToast.h"
#include "core/DialogueBox.h"
#include "tests/services/DeviceFixture.h"

using namespace engine;
using zuvo::AndroidToast;

namespace {

// Runs the contact screen on a canvas built by hand, with the real content folder as the asset
// root. Screens are looked up by name among the canvas's direct children.
class ContactUsTest : public zuvotest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    engine.Assets().SetRoot(ZUVO_SOURCE_DIR "/content");
    // The component types are registered under their names before a test opens a screen that
    // carries them.
    ComponentType::Register<zuvo::ContactUs>("ContactUs");
    ComponentType::Register<zuvo::DialogueBox>("DialogueBox");
    canvas = GameObject::Create(u"Canvas");
    canvas->SetTag(u"Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
  }
  // Finds the open contact screen, or null. One that is already marked for destruction is passed
  // over, so a closed screen counts as gone even while it is still a child of the canvas.
  GameObject* Screen() const {
    for (size_t i = 0; i < canvas->ChildCount(); ++i)
      if (canvas->Child(i)->Name() == u"预制体-联系我们(Clone)" &&
          !canvas->Child(i)->IsDestroyPending())
        return canvas->Child(i);
    return nullptr;
  }
  int Shields() const {
    int n = 0;
    for (size_t i = 0; i < canvas->ChildCount(); ++i)
      n += canvas->Child(i)->Name().find(u"Shield") != std::u16string::npos ||
           canvas->Child(i)->Name().find(u"遮挡") != std::u16string::npos;
    return n;
  }
  bool Shows(std::u16string_view words) const {
    for (auto* t : canvas->GetComponentsInChildren<Text>())
      if (t->text.find(words) != std::u16string::npos) return true;
    return false;
  }
  GameObject* canvas = nullptr;
};

TEST_F(ContactUsTest, UnicodeEscapesAndTextFiles) {
  // Both the small and the capital form of the escape are decoded. An x escape, or one with three
  // hex digits instead of four, is left as it was.
  EXPECT_EQ(AndroidToast::UnicodeToString(u"\\u4e2d\\U6587"), u"中文");
  EXPECT_EQ(AndroidToast::UnicodeToString(u"\\x4e2d"), u"\\x4e2d");
  EXPECT_EQ(AndroidToast::UnicodeToString(u"\\u4e2"), u"\\u4e2");
  // The process id in the folder name keeps test runs at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("zuvo-toast-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::u16string path = engine::ToUtf16(dir.string());
  AndroidToast::WriteFile(path, u"记录.txt", u"第一行");
  // The text was written without a line end but comes back with one after it.
  EXPECT_EQ(AndroidToast::ReadFile(path, u"记录.txt"), u"第一行\n");
  EXPECT_THROW(AndroidToast::ReadFile(path, u"没有.txt"), std::runtime_error);
  std::filesystem::remove_all(dir);
  AndroidToast::MakeToast(u"已保存");
  EXPECT_EQ(device->CountOf("ShowToast"), 1);
}

TEST_F(ContactUsTest, FeedbackIsAcknowledgedAndTheBackButtonClosesEverything) {
  int before = static_cast<int>(canvas->ChildCount());
  Facade().CreateContactUs();
  Step(2);
  GameObject* screen = Screen();
  ASSERT_NE(screen, nullptr);
  auto* contact = screen->GetComponent<zuvo::ContactUs>();
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(static_cast<int>(canvas->ChildCount()), before + 2) << "the screen and its blocker";
  device->SetInfo([] {
    DesktopDeviceServices::Info i;
    i.manufacturer = "vivo";
    i.brand = "vivo";
    return i;
  }());
  // init() runs again after the device info is set, and the "Special" object is expected to be
  // active for that maker.
  contact->init();
  EXPECT_TRUE(screen->Find(u"Special")->ActiveSelf());
  // The input is still empty here, so the user is asked for words and the screen stays open.
  contact->FeedBack();
  Step();
  EXPECT_NE(screen->GetComponent<zuvo::ContactUs>(), nullptr);
  EXPECT_TRUE(Shows(u"请输入你要对开发者说的话"));
  contact->SpeInputField->text = u"很好用";
  contact->FeedBack();
  Step();
  zuvo::DialogueBox* thanks = nullptr;
  EXPECT_TRUE(Shows(u"多谢你的意见"));
  // The loop keeps the last box it is given, so an earlier one still on the canvas would not be
  // taken for the thanks.
  for (auto* box : canvas->GetComponentsInChildren<zuvo::DialogueBox>()) thanks = box;
  ASSERT_NE(thanks, nullptr);
  // Accepting the thanks also closes the contact screen; the half second covers the delay of the
  // box's action.
  thanks->InvokeRightCall();
  StepSeconds(0.5);
  EXPECT_EQ(Screen(), nullptr);

  Facade().CreateContactUs();
  Step(2);
  // Counted with the screen open, so the drop of two below means the screen and its blocker,
  // whatever else the canvas holds.
  int open = static_cast<int>(canvas->ChildCount());
  screen = Screen();
  ASSERT_NE(screen, nullptr);
  screen->Find(u"返回按钮")->GetComponent<Button>()->onClick.Invoke();
  Step();
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(static_cast<int>(canvas->ChildCount()), open - 2) << "the blocker went with it";
}

}  // namespace
