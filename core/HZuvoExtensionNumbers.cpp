// Number conversions, random values and orders, and collections of texts of HZuvoExtension.
// Numbers are read and written here by hand (std::from_chars / std::to_chars underneath), never
// through the C locale, so a device locale with a comma decimal point changes nothing.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "util/CharClass.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/NumberText.h"
#include "engine/core/Random.h"

namespace zuvo {

namespace {

using Texts = HZuvoExtension::Texts;

// NaN is taken out first because no comparison catches it, and the bounds are tested before the
// cast because casting a double outside the int range is undefined. 3e9 gives INT_MAX, -3e9 gives
// INT_MIN.
int ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

void LogRangeError() {
  IDebug::Debug::LogError(u"[HZuvoExtension] 警告！结束值必须大于起始值");
}

}  // namespace

// ---- Conversions --------------------------------------------------------------------------------

int HZuvoExtension::Zuvo_ToInt_Maybe_0(std::u16string_view str) {
  // Parses as a double and drops the fraction toward zero, so "12.9" gives 12 and "-3.7" gives -3.
  // Text that does not parse gives 0, which a caller cannot tell from a real zero.
  std::optional<double> v = NumberText::ParseDouble(str);
  return v ? ClampToInt(std::trunc(*v)) : 0;
}

float HZuvoExtension::Zuvo_ToFloat(std::u16string_view str) {
  return NumberText::ParseFloat(str).value_or(0.0f);
}

bool HZuvoExtension::Zuvo_ToBool(std::u16string_view str) {
  // ASCII case folding only: a culture's lower-casing (Turkish dotless i) must not matter.
  constexpr std::u16string_view kTrue = u"true";
  // The length test comes first so that kTrue[i] stays in range below; it also turns away longer
  // forms such as "true " with a trailing space.
  if (str.size() != kTrue.size()) return false;
  for (size_t i = 0; i < str.size(); ++i) {
    char16_t c = str[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kTrue[i]) return false;
  }
  return true;
}

int HZuvoExtension::Zuvo_ToInt_Ceil(float num) {
  return ClampToInt(std::ceil(num));
}

int HZuvoExtension::Zuvo_ToInt_Floor(float num) {
  // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. Callers with negative input must not
  // count on the next lower integer.
  return ClampToInt(std::trunc(num));
}

int HZuvoExtension::Zuvo_ToInt_Round(float num) {
  // Infinities and NaN are settled here, before the value goes through a decimal text with no
  // decimals and is parsed back. The tie rule is therefore that of FixedHalfAwayFromZero.
  if (!std::isfinite(num)) return std::isnan(num) ? 0 : (num > 0 ? INT_MAX : INT_MIN);
  return Zuvo_ToInt_Maybe_0(NumberText::FixedHalfAwayFromZero(num, 0));
}

bool HZuvoExtension::Zuvo_IsNearlyEqual(std::pair<float, float> range, float epsilon) {
  // The comparison is strict: an epsilon of 0 gives false even for equal values, and so does a NaN
  // on either side.
  return std::fabs(range.first - range.second) < epsilon;
}

std::u16string HZuvoExtension::Zuvo_ToString_WithPoint(float num) {
  return NumberText::FixedHalfAwayFromZero(num, 2);
}

std::u16string HZuvoExtension::Zuvo_ToString_Three(int num) {
  // Widened to long long before the sign is dropped, since the magnitude of INT_MIN does not fit
  // in an int. The padding counts digits without the sign: 7 gives "007", -7 gives "-007", 1234
  // stays "1234".
  long long magnitude = std::llabs(static_cast<long long>(num));
  std::u16string digits = TextForm(magnitude);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), u'0');
  return num < 0 ? u"-" + digits : digits;
}

std::u16string HZuvoExtension::Zuvo_GetNextOne(std::u16string_view strNumber) {
  int n = Zuvo_ToInt_Maybe_0(strNumber);
  // "009" becomes 10 and then "010". INT_MAX is kept as it is, because adding 1 would overflow;
  // text that does not parse counts as 0 and gives "001".
  return Zuvo_ToString_Three(n == INT_MAX ? n : n + 1);
}

std::u16string HZuvoExtension::Zuvo_GetPreviousOne(std::u16string_view strNumber) {
  int n = Zuvo_ToInt_Maybe_0(strNumber);
  return Zuvo_ToString_Three(n == INT_MIN ? n : n - 1);
}

// ---- Random values and orders -------------------------------------------------------------------

int HZuvoExtension::Zuvo_RandomOne(std::pair<int, int> range) {
  // The second bound is exclusive, as the index draws in this file rely on, so equal bounds leave
  // nothing to draw. The 0 returned then may lie outside the range asked for.
  if (range.second <= range.first) {
    LogRangeError();
    return 0;
  }
  return engine::Random::Range(range.first, range.second);
}

float HZuvoExtension::Zuvo_RandomOne(std::pair<float, float> range) {
  auto [from, to] = range;
  // Written as a negated comparison so that a NaN bound also ends here.
  if (!(to > from)) {
    LogRangeError();
    return 0.0f;
  }
  // The width is computed in double, so two large floats of opposite sign do not overflow to
  // infinity.
  double v = from + engine::Random::Value01() * (static_cast<double>(to) - from);
  float f = static_cast<float>(v);
  // Narrowing can round a draw just below `to` up to it; the range is half-open.
  if (f >= to) f = std::nextafter(to, from);
  return f < from ? from : f;
}

std::u16string HZuvoExtension::Zuvo_RandomOne(std::u16string_view str) {
  if (Zuvo_IsNull(str)) return {};
  std::vector<std::u16string_view> chars = Characters(str);
  return std::u16string(
      chars[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(chars.size())))]);
}

std::u16string HZuvoExtension::Zuvo_RandomMyself(std::u16string_view str) {
  std::vector<std::u16string_view> chars = Characters(str);
  // Fisher-Yates shuffle from the end: slot i - 1 swaps with a random slot in [0, i), itself
  // included, then stays put. Texts of zero or one character skip the loop.
  for (size_t i = chars.size(); i >= 2; --i) {
    size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
    std::swap(chars[i - 1], chars[j]);
  }
  return Join(chars);
}

std::u16string HZuvoExtension::Zuvo_MixOrder(std::u16string_view sourceStr) {
  return Join(Zuvo_DisOrder(Characters(sourceStr)));
}

std::u16string HZuvoExtension::Zuvo_RandomSelectTryBest(std::u16string_view input, int count) {
  if (Zuvo_IsNull(input) || count <= 0) return {};
  std::vector<std::u16string_view> rest = Characters(input);
  // Drawing without replacement: each pick is erased, so no position is used twice, though a
  // character that occurs twice in the input can come out twice. A count above the length yields
  // all characters in random order.
  size_t n = std::min(static_cast<size_t>(count), rest.size());
  std::u16string out;
  for (size_t k = 0; k < n; ++k) {
    size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rest.size())));
    out += rest[pick];
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return out;
}

std::u16string HZuvoExtension::Zuvo_RandomTake(std::u16string_view sourceStr,
                                               std::u16string_view toAddStr, int quantity) {
  auto without = [&](std::u16string text) {
    if (toAddStr.empty()) return text;
    for (size_t p = text.find(toAddStr); p != std::u16string::npos; p = text.find(toAddStr, p)) {
      text.erase(p, toAddStr.size());
    }
    return text;
  };
  // toAddStr takes one place of the quantity, however long it is. With source "ABCD", "B" to add
  // and quantity 3, two of "ACD" are drawn and mixed with "B". A quantity of 1 or less leaves
  // toAddStr alone, mixed.
  size_t others = quantity > 1 ? static_cast<size_t>(quantity) - 1 : 0;
  std::u16string pool = without(std::u16string(sourceStr));
  // The filler is filtered as well, since it may itself contain toAddStr. If the pool is still too
  // small, the result is shorter than asked.
  if (Characters(pool).size() < others) pool = without(pool + u"天地人你我他");
  // The picked views point into pool, so pool must stay alive and unchanged until they are joined.
  std::vector<std::u16string_view> picked = Zuvo_DisOrder(Characters(pool));
  if (picked.size() > others) picked.resize(others);
  std::u16string result(toAddStr);
  result += Join(picked);
  return Zuvo_MixOrder(result);
}

Texts HZuvoExtension::Zuvo_RandomTake_MaybeNull(const Texts& list, std::u16string_view toAddItem,
                                                int quantity) {
  if (list.empty()) return {};
  if (quantity <= 0 || static_cast<size_t>(quantity) > list.size()) {
    IDebug::Debug::Log(u"[HZuvoExtension] 数量不对，直接返回");
    return {};
  }
  Texts copy(list);
  auto it = std::find(copy.begin(), copy.end(), toAddItem);
  // Takes out the first match alone; further equal items stay and can be drawn. At least size - 1
  // items remain, and quantity is at most size, so the range of quantity - 1 items below stays
  // inside copy.
  if (it != copy.end()) copy.erase(it);
  copy = Zuvo_DisOrder(copy);
  Texts out{std::u16string(toAddItem)};
  out.insert(out.end(), copy.begin(), copy.begin() + (quantity - 1));
  return Zuvo_DisOrder(out);
}

// ---- Collections of texts -----------------------------------------------------------------------

Texts HZuvoExtension::Zuvo_ToArray(std::u16string_view targetStr) {
  // Empty text gives a list with one empty text, not an empty list, so callers find at least one
  // element.
  if (targetStr.empty()) return {std::u16string()};
  Texts out;
  for (std::u16string_view c : Characters(targetStr)) out.emplace_back(c);
  return out;
}

std::u16string HZuvoExtension::Zuvo_ToString(const Texts& myStringArray,
                                             std::u16string_view separator) {
  std::u16string out;
  for (size_t i = 0; i < myStringArray.size(); ++i) {
    if (i > 0) out += separator;
    out += myStringArray[i];
  }
  return out;
}

int HZuvoExtension::Zuvo_ContainsCount(const Texts& myArray, std::u16string_view target) {
  if (Zuvo_IsNull(target)) return 0;
  return static_cast<int>(std::count(myArray.begin(), myArray.end(), target));
}

bool HZuvoExtension::Zuvo_HasSameValue(const Texts& myArray) {
  // Duplicates show as a shorter list once Zuvo_RemoveSame has run: three texts with two equal
  // leave two.
  return Zuvo_RemoveSame(myArray).size() != myArray.size();
}

Texts HZuvoExtension::Zuvo_RemoveEmpty(const Texts& allObj) {
  Texts out;
  for (const std::u16string& s : allObj) {
    if (!Zuvo_IsNull(s)) out.push_back(s);
  }
  return out;
}

}  // namespace zuvo
