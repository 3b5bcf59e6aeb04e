/*
 * Drives a text field with injected pointer, key and text events, and checks its text, its label
 * and the events it raises. The fixture builds a field with a text label and a placeholder, and
 * three listeners write to one log, so a test can compare the order of the notifications as well
 * as their content. Input goes through Frame, which queues events and steps the engine once; the
 * tests tap the field for focus before they type.
 */
#include "engine/render/ui/InputField.h"

#include "engine/render/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class InputFieldTest : public rendertest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    DisplayOptions o;
    o.mode = DisplayMode::Null;
    o.width = 2208;
    o.height = 1242;
    Display::Install(engine, o);
    canvas = MakeCanvas();
    auto* rt = MakeRect(u"search", canvas, {0, 0}, {600, 100});
    rt->gameObject()->AddComponent<Image>();
    field = rt->gameObject()->AddComponent<InputField>();
    auto* textRt = MakeRect(u"Text", rt->gameObject(), {0, 0}, {580, 90});
    shown = textRt->gameObject()->AddComponent<Text>();
    field->textComponent.Reset(shown);
    auto* phRt = MakeRect(u"Placeholder", rt->gameObject(), {0, 0}, {580, 90});
    placeholder = phRt->gameObject()->AddComponent<Text>();
    placeholder->text = u"搜一搜";
    field->placeholder.Reset(placeholder);
    // The prefix tells the three events apart in the shared log; an empty text still leaves an
    // entry, "changed:".
    field->onValueChanged.AddListener([this](std::u16string t) { log.push_back(u"changed:" + t); });
    field->onEndEdit.AddListener([this](std::u16string t) { log.push_back(u"end:" + t); });
    field->onSubmit.AddListener([this](std::u16string t) { log.push_back(u"submit:" + t); });
  }
  // Queues the events in the order given and then runs a single step, so they all belong to one
  // frame.
  void Frame(std::vector<InputEvent> events) {
    for (auto& e : events) Input::Inject(e);
    engine.Step(1.0 / 60);
  }
  // (1104, 621) is the middle of the 2208 x 1242 display, where the 600 x 100 field lies.
  void TapField() { Frame({InputEvent::Down({1104, 621}), InputEvent::Up({1104, 621})}); }

  GameObject* canvas = nullptr;
  InputField* field = nullptr;
  Text* shown = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::u16string> log;
};

TEST_F(InputFieldTest, TypingCompositionAndSubmit) {
  TapField();
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(EventSystem::Shared().CurrentSelectedGameObject(), field->gameObject());
  Frame({InputEvent::Composing(u"ni")});
  EXPECT_EQ(field->text, u"");
  EXPECT_EQ(shown->text, u"ni") << "composition shows but is not text";
  // The placeholder gives way to the composition even though the field's own text is still empty.
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_TRUE(log.empty()) << "no change event while composing";
  Frame({InputEvent::Typed(u"你")});
  Frame({InputEvent::Typed(u"好")});
  EXPECT_EQ(field->text, u"你好");
  EXPECT_EQ(field->CaretPosition(), 2);
  // The caret stands at 2, behind both characters. Left moves it to 1, so Backspace removes the
  // first one, which also shows that keys of one frame act in order.
  Frame({InputEvent::KeyPress(Key::Left), InputEvent::KeyPress(Key::Backspace)});
  EXPECT_EQ(field->text, u"好");
  Frame({InputEvent::KeyPress(Key::Return)});
  EXPECT_FALSE(field->IsFocused());
  // Submit comes before end. As the whole log is compared, focusing, composing and moving the
  // caret must have added nothing.
  EXPECT_EQ(log, (std::vector<std::u16string>{u"changed:你", u"changed:你好", u"changed:好",
                                              u"submit:好", u"end:好"}));
}

TEST_F(InputFieldTest, SetWithoutNotifyAndLimits) {
  field->SetTextWithoutNotify(u"字卡");
  EXPECT_TRUE(log.empty());
  // The label follows at once: no frame has run since the text was set.
  EXPECT_EQ(shown->text, u"字卡");
  field->SetText(u"字卡");
  EXPECT_TRUE(log.empty()) << "same text: no change";
  field->SetText(u"");
  EXPECT_EQ(log, (std::vector<std::u16string>{u"changed:"}));
  EXPECT_TRUE(placeholder->Enabled());
  log.clear();

  field->characterLimit = 3;
  TapField();
  Frame({InputEvent::Typed(u"一二三四五")});
  EXPECT_EQ(field->text, u"一二三") << "cut at the limit";
  Frame({InputEvent::Typed(u"\U0001F600")});
  EXPECT_EQ(field->text, u"一二三") << "a pair that does not fit is not split";
  // The limit binds text set from code too, not only typed text: six characters become three.
  field->SetTextWithoutNotify(u"abcdef");
  EXPECT_EQ(field->text, u"abc");
}

TEST_F(InputFieldTest, EscapeRestoresAndAPressElsewhereEnds) {
  field->SetTextWithoutNotify(u"旧");
  TapField();
  Frame({InputEvent::Typed(u"新")});
  // Escape drops the edit, going from "旧新" back to the text held when the field gained focus, and
  // still raises the end event with the restored text.
  Frame({InputEvent::KeyPress(Key::Escape)});
  EXPECT_EQ(field->text, u"旧");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(log.back(), u"end:旧");
  log.clear();
  TapField();
  Frame({InputEvent::Typed(u"月")});
  // A press elsewhere keeps the edit, unlike Escape, and ends it without a submit event.
  Frame({InputEvent::Down({100, 100}), InputEvent::Up({100, 100})});  // outside
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(log, (std::vector<std::u16string>{u"changed:旧月", u"end:旧月"}));
}

TEST_F(InputFieldTest, ContentTypesAndReadOnly) {
  struct Row {
    const char* name;
    InputField::ContentType type;
    std::u16string typed, want;
  };
  // A character that breaks the rule is dropped and the rest goes on: in "-1a2-3" the leading
  // minus stays while the letter and the second minus go, and "1.2.3" loses its second point.
  const Row rows[] = {
      {"integer", InputField::ContentType::IntegerNumber, u"-1a2-3", u"-123"},
      {"decimal", InputField::ContentType::DecimalNumber, u"1.2.3", u"1.23"},
      {"alphanumeric", InputField::ContentType::Alphanumeric, u"ab 1字", u"ab1"},
      {"standard drops newlines on one line", InputField::ContentType::Standard, u"a\nb", u"ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    field->contentType = row.type;
    field->SetTextWithoutNotify(u"");
    TapField();
    Frame({InputEvent::Typed(row.typed)});
    EXPECT_EQ(field->text, row.want);
    // Ends the edit, so that the next row's tap starts a new one under its own content type.
    field->DeactivateInputField();
  }
  field->contentType = InputField::ContentType::Password;
  field->SetTextWithoutNotify(u"abc");
  // Only the label is masked; the text itself stays "abc", as the last check shows.
  EXPECT_EQ(shown->text, u"***");
  field->readOnly = true;
  TapField();
  Frame({InputEvent::Typed(u"x"), InputEvent::KeyPress(Key::Backspace)});
  EXPECT_EQ(field->text, u"abc");
}

}  // namespace
