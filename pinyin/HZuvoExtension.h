#pragma once
// The course's own copy of the app's extension library, as far as the course uses it: rich-text
// tags (colour, font, size, bold), colour texts, the press of a button and delayed calls on a
// component. It behaves as the app's library (core/HZuvoExtension.h) except where the course's
// copy differs: a press plays no click sound (the course's buttons sound through its own Audio),
// and Zuvo_SetFontSize / Zuvo_SpecialForBox keep ordinary spaces. There is no tracked task launch.
// The course links only the engine, so these few operations are written here over it.
//
// A press (OnClickNormalButton): the 0.08 s press animation (0.8 of the scale and back, InOutQuart
// yoyo) and the action when it ends; a second tap while that animation runs belongs to the same
// press and runs nothing more. A control already tweening for its own reasons gets no animation
// and its action runs at once. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Component;
class Selectable;
}  // namespace engine

namespace zuvo::pinyin {

class HZuvoExtension {
 public:
  static constexpr char16_t kNoBreakSpace = u'\u00A0';

  // A colour name ("red", "green", ...) as six hex digits; "" as the default "FFE08D"; any other
  // text as it stands.
  static std::u16string _TranslateColorName(std::u16string_view myColor);
  // "<color=#C>V</color>", framed by no-break spaces with addSpace.
  static std::u16string Zuvo_AddColor(std::u16string_view str, std::u16string_view myColor = {},
                                      bool addSpace = true);
  static std::u16string Zuvo_AddColor(long long value, std::u16string_view myColor = {},
                                      bool addSpace = true);
  static std::u16string Zuvo_AddFont(std::u16string_view text, std::u16string_view fontName);
  static std::u16string Zuvo_AddPyFont(std::u16string_view text);
  // "<size=N>text</size>", N in its shortest decimal form (110, 12.5); spaces stay spaces.
  static std::u16string Zuvo_SetFontSize(std::u16string_view str, float fontSize);
  static std::u16string Zuvo_AddBold(std::u16string_view str);
  static std::u16string Zuvo_SpecialForBox(std::u16string_view str, float size = 130);
  // "RRGGBB[AA]" with or without "#"; white for a text that does not read.
  static engine::Color Zuvo_ToColor(std::u16string_view htmlValue);

  // The press animation, or none when the control is tweening already (its action runs at once).
  static std::optional<engine::Tween> ButtonAnim(engine::Selectable* control);
  static void OnClickNormalButton(engine::Button* button, std::function<void()> action);
  // One more click listener running OnClickNormalButton; returns the listener's id.
  static int Zuvo_AddListener(engine::Button* button, std::function<void()> call);

  // `call` once after `delay` seconds of scaled game time, on `me` (ends with it).
  static engine::TaskHandle MyInvoke(engine::Component* me, std::function<void()> call,
                                     float delay);
  static engine::Task _MyInvoke_Imp(std::function<void()> call, float delay);

  // The shortest decimal text of a float with at most 7 significant digits ("110", "0.5").
  static std::u16string ShortNumber(float value);
};

}  // namespace zuvo::pinyin
