#pragma once
// Reading and writing numbers as text the same way on every device: "." is the decimal point and
// "," the group separator, whatever the process locale says. Used by the extension library and
// anything that stores numbers in texts.
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

class NumberText {
 public:
  // White space around, a leading "+" or "-", digits with "," group separators before the point,
  // a "." and fraction digits, an exponent ("e", optional sign, digits). At least one digit.
  // nullopt when the text does not read. ParseDouble gives +-infinity beyond the double range;
  // ParseFloat gives nullopt beyond the float range (it reads straight to single precision).
  static std::optional<double> ParseDouble(std::u16string_view text);
  static std::optional<float> ParseFloat(std::u16string_view text);

  // At most `significantDigits` significant digits, trailing zeros dropped, exponent form
  // ("1E+10", "1E-05") below 1e-4 or from 10^digits on; "NaN", "Infinity", "-Infinity".
  // Negative zero is written "0".
  static std::u16string General(double value, int significantDigits);
  // Exactly `decimals` decimals. The float's shortest round-trip digits are rounded, halves away
  // from zero (0.125 gives "0.13", 2.5 with no decimals "3"); a result of zero has no sign.
  static std::u16string FixedHalfAwayFromZero(float value, int decimals);
};

}  // namespace zuvo
