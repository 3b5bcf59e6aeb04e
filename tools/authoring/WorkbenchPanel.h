#pragma once
// The workbenches' panel, on a screen overlay over the scene: a column of buttons, one per
// operation, each named and labelled with its operation's name (a script taps one with
// `tap #CreatFruit`), and the fixed ones 保存, 复制选中 and 删除选中; beside it the text fields
// (a label and an input field each, e.g. CurrentFont, CurrentScale, DefaultScale: what is typed
// goes to the field's setter when the edit ends, and while the field is not being edited it shows
// its getter) and a list text (AllPrefabsName). The tools add their rows to the table with
// AddOperation; the buttons are laid out again each time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace zuvo::tools {

class WorkbenchPanel : public engine::Component {
 public:
  // Makes the panel's overlay canvas (a root of the active scene named "工作台面板").
  static WorkbenchPanel* Create();
  // The panel of the active scene, or null.
  static WorkbenchPanel* Find();

  // A button for the operation: named and labelled `name`; a second row of the same name
  // replaces the first's action.
  void AddOperation(const std::u16string& name, std::function<void()> run);
  // A text field: `get` is shown while it is not edited, `set` takes what was typed.
  void AddField(const std::u16string& name, std::function<std::u16string()> get,
                std::function<void(const std::u16string&)> set);
  // A read-only list line (its text from `get`, each frame).
  void AddList(const std::u16string& name, std::function<std::u16string()> get);
  // Runs the operation of that name as its button would; false when there is none.
  bool Run(const std::u16string& name);
  std::vector<std::u16string> OperationNames() const;
  // Whether one of the text fields is being edited (keys typed there are the field's).
  bool AnyFieldFocused() const;

  void Update() override;

 private:
  struct Operation {
    std::u16string name;
    std::function<void()> run;
  };
  struct Field {
    std::u16string name;
    std::function<std::u16string()> get;
    std::function<void(const std::u16string&)> set;
    engine::Ref<engine::InputField> input;  // empty for a list line
    engine::Ref<engine::Text> list;
  };
  void Layout();
  engine::GameObject* Column(const char16_t* name, float x);

  std::vector<Operation> operations_;
  std::vector<Field> fields_;
  engine::Ref<engine::GameObject> buttons_;
  engine::Ref<engine::GameObject> fieldsColumn_;
};

}  // namespace zuvo::tools
