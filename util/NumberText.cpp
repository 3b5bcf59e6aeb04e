/*
 * Converts between UTF-16 text and numbers through from_chars and to_chars, which ignore the
 * locale. For reading, Clean checks the syntax and rewrites the text in the ASCII form from_chars
 * takes, then Parse converts it and settles out-of-range results. Writing deals with NaN and the
 * infinities before producing digits. Fixed decimals are rounded on the decimal digit string, not
 * in binary arithmetic.
 */
#include "util/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "util/CharClass.h"

namespace zuvo {

namespace {

std::u16string Widen(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// The number in the plain form from_chars reads ("-123.45e6"), plus its decimal magnitude:
// the exponent of its leading digit, or nullopt when every digit is zero.
struct Cleaned {
  std::string text;
  // Tells overflow from underflow, because from_chars reports both with the same error code.
  std::optional<long long> magnitude;
};

std::optional<Cleaned> Clean(std::u16string_view s) {
  size_t i = 0, n = s.size();
  while (i < n && CharClass::IsWhiteSpace(s[i])) ++i;
  while (n > i && CharClass::IsWhiteSpace(s[n - 1])) --n;
  Cleaned out;
  // from_chars does not accept a leading "+", so only "-" is copied.
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') out.text += '-';
    ++i;
  }
  long long intDigits = 0, leadingFractionZeros = 0;
  bool anyDigit = false, nonZero = false;
  // A comma needs a digit somewhere before it, but group sizes are not checked: "1,23" reads as
  // 123.
  while (i < n && (CharClass::IsAsciiDigit(s[i]) || (s[i] == u',' && anyDigit))) {
    if (s[i] != u',') {
      anyDigit = true;
      if (s[i] != u'0') nonZero = true;
      if (nonZero) ++intDigits;
      out.text += static_cast<char>(s[i]);
    }
    ++i;
  }
  if (i < n && s[i] == u'.') {
    out.text += '.';
    ++i;
    while (i < n && CharClass::IsAsciiDigit(s[i])) {
      anyDigit = true;
      if (s[i] != u'0') {
        nonZero = true;
      } else if (!nonZero) {
        ++leadingFractionZeros;
      }
      out.text += static_cast<char>(s[i]);
      ++i;
    }
  }
  if (!anyDigit) return std::nullopt;
  long long exponent = 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    size_t j = i + 1;
    bool negative = false;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) negative = s[j++] == u'-';
    if (j >= n || !CharClass::IsAsciiDigit(s[j])) return std::nullopt;
    for (; j < n && CharClass::IsAsciiDigit(s[j]); ++j) {
      // The cap stops the sum long before long long could overflow; further digits are consumed
      // without being added.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[j] - u'0');
    }
    if (negative) exponent = -exponent;
    out.text += 'e';
    out.text += std::to_string(exponent);
    i = j;
  }
  if (i != n) return std::nullopt;
  // "123.45e6" has 3 integer digits, giving 2 + 6 = 8; "0.001" has 2 leading fraction zeros,
  // giving -3.
  if (nonZero)
    out.magnitude =
        intDigits > 0 ? intDigits - 1 + exponent : -(leadingFractionZeros + 1) + exponent;
  return out;
}

template <class T>
std::optional<T> Parse(std::u16string_view text, bool overflowReads) {
  std::optional<Cleaned> c = Clean(text);
  if (!c) return std::nullopt;
  T value{};
  const char* first = c->text.data();
  const char* last = first + c->text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    bool negative = c->text[0] == '-';
    // A positive magnitude here means overflow. Otherwise the value was too small for T and
    // becomes a zero that keeps its sign.
    if (c->magnitude && *c->magnitude > 0) {
      if (!overflowReads) return std::nullopt;
      value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    } else {
      value = negative ? -T{0} : T{0};
    }
    return value;
  }
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> NumberText::ParseDouble(std::u16string_view text) {
  return Parse<double>(text, true);
}

std::optional<float> NumberText::ParseFloat(std::u16string_view text) {
  return Parse<float>(text, false);
}

std::u16string NumberText::General(double value, int significantDigits) {
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value > 0 ? u"Infinity" : u"-Infinity";
  // Also catches -0.0, which to_chars would write with a sign.
  if (value == 0) return u"0";
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significantDigits);
  std::string s(buf, ec == std::errc() ? end : buf);
  for (char& ch : s) {
    if (ch == 'e') ch = 'E';
  }
  return Widen(s);
}

std::u16string NumberText::FixedHalfAwayFromZero(float value, int decimals) {
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value > 0 ? u"Infinity" : u"-Infinity";
  if (decimals < 0) decimals = 0;
  // Shortest round-trip digits: "d.ddde+XX".
  char buf[64];
  // The sign is left out here and added at the end, once the rounded text is known not to be zero.
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string sci(buf, end);
  size_t e = sci.find('e');
  std::string digits;
  for (size_t k = 0; k < e; ++k) {
    if (sci[k] != '.') digits += sci[k];
  }
  // Value = 0.digits x 10^point.
  long long point = std::stoll(sci.substr(e + 1)) + 1;
  if (digits.find_first_not_of('0') == std::string::npos) {
    digits.clear();
    point = 0;
  }
  long long keep = point + decimals;  // digits that stay
  std::string kept;
  // For 0.125 with 2 decimals the digits are 125, point is 0 and keep is 2: "12" stays and the 5
  // after it rounds it to "13". A negative keep means the value is too small to reach the last
  // decimal even by rounding, so kept stays empty.
  if (keep >= 0 && static_cast<size_t>(keep) < digits.size()) {
    kept = digits.substr(0, static_cast<size_t>(keep));
    if (digits[static_cast<size_t>(keep)] >= '5') {
      // The shortest digits end where the value does, so a 5 here is a half or more.
      long long k = static_cast<long long>(kept.size()) - 1;
      for (; k >= 0 && kept[static_cast<size_t>(k)] == '9'; --k) kept[static_cast<size_t>(k)] = '0';
      if (k >= 0) {
        ++kept[static_cast<size_t>(k)];
      } else {
        // The carry ran past the first kept digit. 9.96 with 1 decimal goes from "99" to "00" to
        // "100" and point moves from 1 to 2, giving "10.0".
        kept.insert(kept.begin(), '1');
        ++point;
      }
    }
  } else if (keep >= 0) {
    kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
  }
  // kept holds the digits down to the last decimal; place the point.
  long long intLen = point;
  std::string intPart, fracPart;
  if (intLen <= 0) {
    intPart = "0";
    // The zeros after the point are capped at the requested decimals: 0.0004 with 2 decimals gives
    // "0.00".
    fracPart = std::string(static_cast<size_t>(std::min<long long>(-intLen, decimals)), '0') + kept;
  } else {
    intPart = kept.substr(0, static_cast<size_t>(intLen));
    fracPart = kept.substr(static_cast<size_t>(intLen));
  }
  fracPart.resize(static_cast<size_t>(decimals), '0');
  std::string out = intPart;
  if (decimals > 0) out += "." + fracPart;
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) out.insert(out.begin(), '-');
  return Widen(out);
}

}  // namespace zuvo
