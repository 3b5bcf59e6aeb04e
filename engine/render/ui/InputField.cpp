/*
 * Turns a selected field's input events into edits of `text` and draws the result. An edit starts
 * in ActivateInputField and ends in DeactivateInputField or OnDisable; in between,
 * OnUpdateSelected hands the frame's events to Insert, the erasing keys or SetCaretPosition. Typed
 * edits go through Changed, which redraws by Refresh and PlaceCaret before listeners run. caret_
 * and all lengths count UTF-16 units, so the keys treat a surrogate pair as two units that move
 * together. Composition text stays out of `text`; Shown merges it in for display only.
 */
#include "engine/render/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/RectTransform.h"

namespace engine {

namespace {
bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
// The blink runs on unscaled time, so it does not follow the game's time scale.
double Now() {
  return Engine::Current().Time().UnscaledTimeSeconds();
}
}  // namespace

void InputField::Describe(FieldList<InputField>& f) {
  DescribeSelectable(f);
  f.Field("text", &InputField::text);
  f.Field("textComponent", &InputField::textComponent);
  f.Field("placeholder", &InputField::placeholder);
  f.Field("characterLimit", &InputField::characterLimit);
  f.Field("contentType", &InputField::contentType);
  f.Field("lineType", &InputField::lineType);
  f.Field("readOnly", &InputField::readOnly);
  f.Field("caretBlinkRate", &InputField::caretBlinkRate);
  f.Field("caretWidth", &InputField::caretWidth);
  f.Field("caretColor", &InputField::caretColor);
  f.Field("keyboardType", &InputField::keyboardType);
  f.Field("shouldHideMobileInput", &InputField::shouldHideMobileInput);
  f.Field("onValueChanged", &InputField::onValueChanged);
  f.Field("onEndEdit", &InputField::onEndEdit);
  f.Field("onSubmit", &InputField::onSubmit);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  if (Text* t = textComponent.Get()) t->richText = false;  // typed '<' is text, not a tag
  if (characterLimit > 0 && int(text.size()) > characterLimit) text.resize(characterLimit);
  caret_ = std::min(caret_, int(text.size()));
  Refresh();
}

void InputField::OnDisable() {
  // Ends the edit quietly: this also runs while a scene or the whole world is torn down, when
  // touching other objects (placeholder, caret) or running listeners is unsafe.
  if (focused_) Input::SetTextInputActive(false);
  focused_ = false;
  composition_.clear();
  Selectable::OnDisable();
}

void InputField::SetTextWithoutNotify(std::u16string value) {
  if (characterLimit > 0 && int(value.size()) > characterLimit) {
    value.resize(characterLimit);
    // The cut can fall inside a surrogate pair, and the high half left at the end is dropped: with
    // a limit of 3, two emoji (4 units) become one (2 units).
    if (!value.empty() && IsHigh(value.back())) value.pop_back();
  }
  text = std::move(value);
  caret_ = std::min(caret_, int(text.size()));
  Refresh();
}

void InputField::SetText(std::u16string value) {
  // The stored results are compared, not the argument, so a value that the limit cuts back to the
  // present text runs no listener.
  std::u16string before = text;
  SetTextWithoutNotify(std::move(value));
  if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetCaretPosition(int p) {
  caret_ = std::clamp(p, 0, int(text.size()));
  // A position between the halves of a pair moves back to its start: in a text of one emoji, 1
  // becomes 0.
  if (caret_ > 0 && caret_ < int(text.size()) && IsLow(text[caret_]) && IsHigh(text[caret_ - 1]))
    --caret_;
  blinkStart_ = Now();
  PlaceCaret();
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Selecting the object calls this method again from OnSelect, now with the selection in place.
  // That inner call starts the edit, and the focused_ test then keeps the outer one from starting
  // it twice.
  if (EventSystem::Shared().CurrentSelectedGameObject() != gameObject()) {
    EventSystem::Shared().SetSelectedGameObject(gameObject());  // comes back through OnSelect
    if (focused_) return;
  }
  if (focused_) return;
  focused_ = true;
  // Escape puts this copy back.
  original_ = text;
  caret_ = int(text.size());
  blinkStart_ = Now();
  Input::SetTextInputActive(true);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so an onEndEdit listener that calls this again returns at
  // once and the event is not repeated.
  focused_ = false;
  composition_.clear();
  Input::SetTextInputActive(false);
  Refresh();
  onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
  ActivateInputField();
}

void InputField::OnSelect(PointerEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
  Selectable::OnDeselect(e);
  DeactivateInputField();
}

// `at` is where the character would go, and `text` is still without it. An integer field takes '-'
// at 0 before "5" but not before "-5". The number, pin and alphanumeric cases return before the
// newline test, so they refuse a newline whatever lineType is.
bool InputField::Accepts(char32_t c, size_t at) const {
  switch (contentType) {
    case ContentType::IntegerNumber:
      return (c >= U'0' && c <= U'9') ||
             (c == U'-' && at == 0 && text.find(u'-') == std::u16string::npos);
    case ContentType::DecimalNumber:
      return (c >= U'0' && c <= U'9') || (c == U'-' && at == 0) ||
             (c == U'.' && text.find(u'.') == std::u16string::npos);
    case ContentType::Pin:
      return c >= U'0' && c <= U'9';
    case ContentType::Alphanumeric:
      return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    case ContentType::Standard:
    case ContentType::Password:
      break;
  }
  if (c == U'\n') return lineType == LineType::MultiLineNewline;
  return c >= 0x20 || c == U'\t';
}

// Refused characters are skipped and the rest goes on, so "1a2" typed into an integer field adds
// "12".
void InputField::Insert(std::u16string_view typed) {
  for (size_t i = 0; i < typed.size();) {
    size_t n = (IsHigh(typed[i]) && i + 1 < typed.size() && IsLow(typed[i + 1])) ? 2 : 1;
    // A pair is joined into one code point for Accepts: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. A lone half is passed on as it is.
    char32_t c =
        n == 2 ? 0x10000 + ((typed[i] - 0xD800) << 10) + (typed[i + 1] - 0xDC00) : typed[i];
    if (c == U'\r') c = U'\n';
    if (Accepts(c, size_t(caret_))) {
      // The first accepted character that does not fit ends the insertion, even if a shorter one
      // after it would still fit.
      if (characterLimit > 0 && int(text.size() + n) > characterLimit) break;
      // Written from a literal because the typed unit may be the '\r' that was turned into '\n'
      // above.
      if (c == U'\n')
        text.insert(size_t(caret_), 1, u'\n');
      else
        text.insert(size_t(caret_), typed.substr(i, n));
      caret_ += int(n);
    }
    i += n;
  }
}

// Listeners run last, when the text component and caret already match `text`, so nothing here
// overwrites what a listener sets.
void InputField::Changed() {
  blinkStart_ = Now();
  Refresh();
  onValueChanged.Invoke(text);
}

void InputField::OnUpdateSelected(PointerEventData&) {
  if (!focused_) return;
  for (const InputEvent& e : Input::FrameEvents()) {
    if (!focused_) break;  // a listener ended the edit
    switch (e.kind) {
      case InputEventKind::Text: {
        composition_.clear();
        if (readOnly) break;
        std::u16string before = text;
        Insert(e.text);
        // Refresh is needed even when nothing was accepted, to take the cleared composition off
        // the display.
        if (text != before)
          Changed();
        else
          Refresh();
        break;
      }
      case InputEventKind::Composition:
        composition_ = e.text;
        Refresh();
        break;
      case InputEventKind::KeyDown: {
        if (!composition_.empty()) break;  // the input method is using the keys
        switch (e.key) {
          case Key::Backspace:
            if (!readOnly && caret_ > 0) {
              // Both halves of a pair go at once; erasing one would leave an invalid lone
              // surrogate.
              int n = (caret_ >= 2 && IsLow(text[caret_ - 1]) && IsHigh(text[caret_ - 2])) ? 2 : 1;
              text.erase(size_t(caret_ - n), size_t(n));
              caret_ -= n;
              Changed();
            }
            break;
          case Key::Delete:
            if (!readOnly && caret_ < int(text.size())) {
              int n = (IsHigh(text[caret_]) && caret_ + 1 < int(text.size())) ? 2 : 1;
              text.erase(size_t(caret_), size_t(n));
              Changed();
            }
            break;
          case Key::Left:
            // Left and Right step two units over a pair. They may ask for a position outside the
            // text, as SetCaretPosition clamps it.
            SetCaretPosition(caret_ - ((caret_ >= 2 && IsLow(text[caret_ - 1])) ? 2 : 1));
            break;
          case Key::Right:
            SetCaretPosition(caret_ +
                             ((caret_ < int(text.size()) && IsHigh(text[caret_])) ? 2 : 1));
            break;
          case Key::Home:
            SetCaretPosition(0);
            break;
          case Key::End:
            SetCaretPosition(int(text.size()));
            break;
          case Key::Return:
            // A key-down marked "repeat" neither submits nor adds a newline.
            if (e.text == u"repeat") break;
            if (lineType == LineType::MultiLineNewline) {
              if (!readOnly) {
                std::u16string before = text;
                Insert(u"\n");
                if (text != before) Changed();
              }
            } else {
              // Runs for a read-only field too. If a listener ends the edit here, the call below
              // finds focused_ false and does nothing.
              onSubmit.Invoke(text);
              DeactivateInputField();
            }
            break;
          case Key::Escape:
            if (e.text == u"repeat") break;
            // Restoring counts as a change, so onValueChanged runs before onEndEdit, but only when
            // the text differs.
            if (text != original_) {
              text = original_;
              caret_ = std::min(caret_, int(text.size()));
              Changed();
            }
            DeactivateInputField();
            break;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
}

std::u16string InputField::Shown() const {
  std::u16string shown = text;
  // One star per UTF-16 unit, not per character, keeps positions in the masked text equal to those
  // in `text`, which the caret relies on. The composition is added after masking and stays
  // readable.
  if (contentType == ContentType::Password || contentType == ContentType::Pin)
    shown.assign(text.size(), u'*');
  if (focused_ && !composition_.empty())
    shown.insert(size_t(std::min(caret_, int(shown.size()))), composition_);
  return shown;
}

void InputField::Refresh() {
  if (Text* t = textComponent.Get()) t->text = Shown();
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty() && composition_.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Text* t = textComponent.Get();
  Image* caret = caretImage_.Get();
  if (!focused_ || !t) {
    if (caret) caret->gameObject()->SetActive(false);
    return;
  }
  // Created at the first edit that needs it; later edits show and hide the same image.
  if (!caret) {
    GameObject* g = GameObject::Create(u"Caret", t->gameObject());
    g->AddComponent<RectTransform>();
    caret = g->AddComponent<Image>();
    caret->raycastTarget = false;
    caretImage_.Reset(caret);
  }
  caret->color = caretColor;
  caret->gameObject()->SetActive(true);
  auto* rt = caret->GetComponent<RectTransform>();
  TextLayoutResult layout = t->LayoutInRect();
  // Caret in the shown text: after the composition when there is one.
  size_t at =
      size_t(std::min(caret_, int(text.size())) + (composition_.empty() ? 0 : composition_.size()));
  // This height, 24 for a font size of 20, is kept only when the layout has no lines.
  float x = 0, top = 0, height = t->fontSize * 1.2f;
  bool found = false;
  // The caret takes the left edge of the first glyph at or after its position; if there is none,
  // it stands at the end of the text.
  for (const auto& g : layout.glyphs) {
    if (g.source >= at) {
      x = g.x;
      const TextLine& line = layout.lines[g.line];
      top = line.top;
      height = line.height;
      found = true;
      break;
    }
  }
  if (!found && !layout.lines.empty()) {
    const TextLine& line = layout.lines.back();
    // The right edge of the last glyph: x 40 with an advance of 10 gives 50. After a trailing
    // newline the caret goes to x 0, one line height lower.
    x = line.first < line.end ? layout.glyphs[line.end - 1].x + layout.glyphs[line.end - 1].advance
                              : 0;
    top = line.top;
    height = line.height;
    if (!Shown().empty() && Shown().back() == u'\n') x = 0, top += height;
  } else if (!found) {
    // With no lines, the alignment places the caret, its number read as row * 3 + column. A value
    // of 4 is column 1, row 1: in a 200 by 40 rectangle with height 24, x is 100 and top is 8.
    int h = int(t->alignment) % 3, v = int(t->alignment) / 3;
    Vec2 size =
        t->GetComponent<RectTransform>() ? t->GetComponent<RectTransform>()->Size() : Vec2{};
    x = h == 0 ? 0 : h == 1 ? size.x / 2 : size.x;
    top = v == 0 ? 0 : v == 1 ? (size.y - height) / 2 : size.y - height;
  }
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({caretWidth, height});
  // y points up from the top edge while `top` counts down, hence the minus; the centred pivot adds
  // half the height. A top of 10 and a height of 24 give -22.
  rt->SetAnchoredPosition({x, -(top + height / 2)});
}

void InputField::LateUpdate() {
  Image* caret = caretImage_.Get();
  if (!caret || !focused_) return;
  // A rate of 0.85 gives a period of about 1.18 s, with the caret visible for the first half. A
  // rate of 0 or less keeps it on.
  float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
  bool on = period <= 0 || std::fmod(Now() - blinkStart_, double(period)) < period / 2;
  // Only alpha changes, so the image stays active; edits and caret moves reset blinkStart_ and so
  // begin with a visible caret.
  caret->color.a = on ? caretColor.a : 0;
}

}  // namespace engine
