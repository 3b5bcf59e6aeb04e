/*
 * Draws an overlay of buttons on the left and fields on the right from two tables, operations_ and
 * fields_. Adding a new row changes a table and rebuilds both columns; a click goes back through
 * Run by name. Update polls the getters each frame and writes changes into the widgets, while text
 * typed by the user reaches the setters when editing ends.
 */
#include "tools/authoring/WorkbenchPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"

namespace zuvo::tools {

namespace {

constexpr float kPanelButtonWidth = 330;
constexpr float kPanelButtonHeight = 54;
constexpr float kPanelGap = 8;
constexpr float kPanelMargin = 16;
constexpr int kPanelRowsPerColumn = 18;
constexpr float kPanelFieldWidth = 420;
constexpr float kPanelFontSize = 28;

// A rectangle anchored at the top-left of its parent, `x`, `y` pixels in.
engine::RectTransform* PanelRect(engine::GameObject* go, float x, float y, float w, float h) {
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  // Anchored coordinates grow upwards, so the downward distance `y` is negated.
  rt->SetAnchoredPosition({x, -y});
  rt->SetSizeDelta({w, h});
  return rt;
}

engine::Text* PanelLabel(engine::GameObject* parent, const std::u16string& text,
                         engine::TextAnchor anchor, engine::Color color) {
  engine::GameObject* label = engine::GameObject::Create(u"Label", parent);
  auto* rt = label->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // The label stretches with its parent and is 12 units narrower, which leaves a margin for the
  // text.
  rt->SetSizeDelta({-12, 0});
  auto* t = label->AddComponent<engine::Text>();
  t->text = text;
  t->alignment = anchor;
  t->fontSize = kPanelFontSize;
  t->color = color;
  // The text takes no pointer hits, so that a click on the words goes to the button or input box
  // beneath them.
  t->raycastTarget = false;
  t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  return t;
}

}  // namespace

WorkbenchPanel* WorkbenchPanel::Create() {
  engine::GameObject* root = engine::GameObject::Create(u"工作台面板");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 100;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  // Layout counts from this same width of 2208 to place the right-hand column, so the two have to
  // change together.
  scaler->referenceResolution = {2208, 1242};
  scaler->matchWidthOrHeight = 0;
  return root->AddComponent<WorkbenchPanel>();
}

// Searches the enabled canvases only, so a panel whose canvas is switched off is not found; with
// several panels the first one met is returned.
WorkbenchPanel* WorkbenchPanel::Find() {
  for (engine::Canvas* c : engine::Canvas::AllEnabled())
    if (auto* p = c->gameObject()->GetComponent<WorkbenchPanel>()) return p;
  return nullptr;
}

engine::GameObject* WorkbenchPanel::Column(const char16_t* name, float x) {
  engine::GameObject* column = engine::GameObject::Create(name, gameObject());
  auto* rt = column->AddComponent<engine::RectTransform>();
  // Stretched over the whole panel, so positions of rows inside it count from the panel's top-left
  // corner.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  (void)x;
  return column;
}

void WorkbenchPanel::AddOperation(const std::u16string& name, std::function<void()> run) {
  for (auto& op : operations_)
    if (op.name == name) {
      // Adding a known name swaps the action and keeps the row's place. No rebuild is needed,
      // because the button holds only the name and looks the action up when clicked.
      op.run = std::move(run);
      return;
    }
  operations_.push_back({name, std::move(run)});
  Layout();
}

void WorkbenchPanel::AddField(const std::u16string& name, std::function<std::u16string()> get,
                              std::function<void(const std::u16string&)> set) {
  fields_.push_back({name, std::move(get), std::move(set), {}, {}});
  Layout();
}

void WorkbenchPanel::AddList(const std::u16string& name, std::function<std::u16string()> get) {
  // The null setter marks the entry as a read-only list for Layout and Update.
  fields_.push_back({name, std::move(get), nullptr, {}, {}});
  Layout();
}

// Runs the first operation of that name. True means the name was found, even if its action is
// empty; false means no such row, and nothing is logged.
bool WorkbenchPanel::Run(const std::u16string& name) {
  for (const auto& op : operations_)
    if (op.name == name) {
      engine::Log::Info("[Workbench] " + engine::ToUtf8(name));
      // A copy: the operation may add rows to the table it runs from.
      auto run = op.run;
      if (run) run();
      return true;
    }
  return false;
}

std::vector<std::u16string> WorkbenchPanel::OperationNames() const {
  std::vector<std::u16string> names;
  for (const auto& op : operations_) names.push_back(op.name);
  return names;
}

bool WorkbenchPanel::AnyFieldFocused() const {
  for (const auto& f : fields_)
    if (engine::InputField* input = f.input.Get(); input && input->IsFocused()) return true;
  return false;
}

void WorkbenchPanel::Layout() {
  // The old columns go at once, not at the end of the frame, so old and new rows never stand
  // together. Text being typed in a field is lost with them, so rows are best added before the
  // panel is in use.
  if (engine::GameObject* old = buttons_.Get()) engine::DestroyImmediate(old);
  if (engine::GameObject* old = fieldsColumn_.Get()) engine::DestroyImmediate(old);
  engine::GameObject* buttons = Column(u"操作", 0);
  buttons_.Reset(buttons);
  engine::Ref<WorkbenchPanel> self(this);
  for (size_t i = 0; i < operations_.size(); ++i) {
    // Fills a column downwards before starting the next. Operation 20 gets column 1, row 2, so x
    // is 16 + 338 = 354 and y is 16 + 2 × 62 = 140.
    const int col = int(i) / kPanelRowsPerColumn, row = int(i) % kPanelRowsPerColumn;
    engine::GameObject* b = engine::GameObject::Create(operations_[i].name, buttons);
    PanelRect(b, kPanelMargin + col * (kPanelButtonWidth + kPanelGap),
              kPanelMargin + row * (kPanelButtonHeight + kPanelGap), kPanelButtonWidth,
              kPanelButtonHeight);
    auto* image = b->AddComponent<engine::Image>();
    image->color = {0.16f, 0.42f, 0.78f, 0.95f};
    auto* button = b->AddComponent<engine::Button>();
    // The listener gets its own copy of the name, as operations_ may move its entries when it
    // grows.
    const std::u16string name = operations_[i].name;
    button->onClick.AddListener([self, name] {
      if (self) self->Run(name);
    });
    PanelLabel(b, name, engine::TextAnchor::MiddleCenter, engine::Color::White());
  }
  engine::GameObject* fields = Column(u"字段", 0);
  fieldsColumn_.Reset(fields);
  // Right-aligned by hand, since PanelRect measures from the left: 2208 - 16 - 420 = 1772.
  const float x = 2208 - kPanelMargin - kPanelFieldWidth;
  float y = kPanelMargin;
  for (auto& f : fields_) {
    engine::GameObject* row = engine::GameObject::Create(f.name + u"行", fields);
    PanelRect(row, x, y, kPanelFieldWidth, kPanelButtonHeight * (f.set ? 2 : 1));
    engine::GameObject* caption = engine::GameObject::Create(u"名", row);
    PanelRect(caption, 0, 0, kPanelFieldWidth, kPanelButtonHeight);
    auto* captionText = PanelLabel(caption, f.name, engine::TextAnchor::MiddleLeft,
                                   engine::Color{0.93f, 0.93f, 0.9f, 1});
    if (!f.set) {
      // A list wraps over up to three lines.
      row->GetComponent<engine::RectTransform>()->SetSizeDelta(
          {kPanelFieldWidth, 3 * kPanelButtonHeight});
      caption->GetComponent<engine::RectTransform>()->SetSizeDelta(
          {kPanelFieldWidth, 3 * kPanelButtonHeight});
      captionText->alignment = engine::TextAnchor::UpperLeft;
      captionText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
      captionText->text = f.name + u"：" + (f.get ? f.get() : std::u16string());
      f.list.Reset(captionText);
      // A list takes 3 × 54 + 8 = 170 units of the column, an editable field with caption and box
      // 2 × 54 + 8 = 116.
      y += 3 * kPanelButtonHeight + kPanelGap;
      continue;
    }
    engine::GameObject* box = engine::GameObject::Create(f.name, row);
    PanelRect(box, 0, kPanelButtonHeight, kPanelFieldWidth, kPanelButtonHeight);
    auto* image = box->AddComponent<engine::Image>();
    image->color = engine::Color::White();
    auto* input = box->AddComponent<engine::InputField>();
    engine::Text* shown =
        PanelLabel(box, {}, engine::TextAnchor::MiddleLeft, engine::Color{0.05f, 0.05f, 0.05f, 1});
    input->textComponent.Reset(shown);
    // Filled without notifying, so that showing a value does not pass for an edit by the user.
    input->SetTextWithoutNotify(f.get ? f.get() : std::u16string());
    const std::u16string name = f.name;
    input->onEndEdit.AddListener([self, name](std::u16string value) {
      if (!self) return;
      // Finds the field by name at the time of the edit, because a reference to the entry could
      // dangle once fields_ has grown.
      for (auto& field : self->fields_)
        if (field.name == name && field.set) field.set(value);
    });
    f.input.Reset(input);
    y += 2 * kPanelButtonHeight + kPanelGap;
  }
}

void WorkbenchPanel::Update() {
  for (auto& f : fields_) {
    if (!f.get) continue;
    if (engine::InputField* input = f.input.Get()) {
      // A focused input is left alone, or polling would overwrite the text as it is typed. After
      // the focus leaves, the getter's value wins, so an entry the setter turned down changes back
      // by itself.
      if (!input->IsFocused()) {
        std::u16string now = f.get();
        if (now != input->text) input->SetTextWithoutNotify(std::move(now));
      }
    } else if (engine::Text* list = f.list.Get()) {
      std::u16string now = f.name + u"：" + f.get();
      // Assigned only when the text differs, so an unchanged list is not touched each frame.
      if (now != list->text) list->text = std::move(now);
    }
  }
}

}  // namespace zuvo::tools
