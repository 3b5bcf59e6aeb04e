#pragma once
// A one- or multi-line text entry. Selecting it (a press, or the event system's selection from
// code) starts editing: the window's text input turns on and typed text, input-method
// composition, Backspace, Delete, arrows, Home and End edit `text` at the caret. onValueChanged
// runs after every edit with the new text (never for composition in progress, nor for
// SetTextWithoutNotify); Return submits a single line (onSubmit, then onEndEdit); a press
// elsewhere or DeactivateInputField ends editing (onEndEdit); Escape restores the text from
// before the edit and ends it. Disabling the field ends editing without onEndEdit. characterLimit
// counts UTF-16 units (0: none); input that would pass it is cut. The text component shows the text
// (masked for Password) with the composition at the caret; the placeholder shows while both are
// empty. The caret is a child image that blinks at caretBlinkRate per second.
#include <string>

#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Selectable.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  std::u16string text;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  float caretBlinkRate = 0.85f;
  float caretWidth = 3;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  int keyboardType = 0;                // for a touch keyboard; the desktop has none
  bool shouldHideMobileInput = false;  // likewise
  UiEvent<std::u16string> onValueChanged;
  UiEvent<std::u16string> onEndEdit;
  UiEvent<std::u16string> onSubmit;

  static void Describe(FieldList<InputField>& f);

  // Sets the text (cut to the limit) and runs onValueChanged when it changed.
  void SetText(std::u16string value);
  void SetTextWithoutNotify(std::u16string value);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int p);
  void MoveTextEnd() { SetCaretPosition(int(text.size())); }
  const std::u16string& Composition() const { return composition_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect(PointerEventData& e) override;
  void OnDeselect(PointerEventData& e) override;
  void OnUpdateSelected(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Insert(std::u16string_view typed);
  bool Accepts(char32_t c, size_t at) const;
  void Changed();
  void Refresh();
  void PlaceCaret();
  std::u16string Shown() const;

  bool focused_ = false;
  int caret_ = 0;
  std::u16string composition_;
  std::u16string original_;
  double blinkStart_ = 0;
  Ref<Image> caretImage_;
};

}  // namespace engine
