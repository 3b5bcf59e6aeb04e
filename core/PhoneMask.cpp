/*
 * Finds phone numbers in a text and swaps the middle of each for stars. The helpers are templates,
 * so the same rules run on UTF-8 bytes and on UTF-16 text. MaskAll collects the ranges of the
 * stored phone and of mobile numbers, sorts them and rebuilds the text piece by piece. ForReport
 * and ReportPhone read the stored phone and the parent's choice anew on each call, so a changed
 * choice counts from the next report.
 */
#include "core/PhoneMask.h"

#include <algorithm>
#include <vector>

#include "util/TextTrim.h"
#include "data/HPrefs.h"
#include "engine/core/Utf.h"

namespace zuvo {

namespace {
constexpr size_t kMobileDigits = 11;
// A shorter stored value, such as "12", would match inside unrelated numbers, so it is not
// searched for.
constexpr size_t kStoredMinimum = 5;

// Accepts ASCII digits only; full-width digits and the bytes of other UTF-8 characters end a run.
template <class C>
bool IsDigit(C c) {
  return c >= C('0') && c <= C('9');
}

// [begin, end) of each mobile number inside `text`.
template <class C>
std::vector<std::pair<size_t, size_t>> MobileRanges(std::basic_string_view<C> text) {
  std::vector<std::pair<size_t, size_t>> out;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // The run is measured whole before it is judged, so 11 digits inside a longer id never count
    // as a number.
    size_t length = i - start;
    size_t from = start;
    // "8613800138000" has 13 digits; the range starts after "86", so the masked text reads
    // "86138****8000".
    if (length == kMobileDigits + 2 && text[start] == C('8') && text[start + 1] == C('6'))
      from = start + 2;  // "86" + number
    else if (length != kMobileDigits)
      continue;
    // Eleven digits remain from here on, so reading the second one stays in range.
    if (text[from] == C('1') && text[from + 1] >= C('3') && text[from + 1] <= C('9'))
      out.emplace_back(from, i);
  }
  return out;
}

template <class C>
std::basic_string<C> Masked(std::basic_string_view<C> phone) {
  std::basic_string<C> out;
  if (phone.empty()) return out;
  const std::basic_string<C> stars(4, C('*'));
  // Seven characters stay visible, so from 8 on at least one is hidden. There are four stars
  // whatever the length, so they do not tell how many were replaced.
  if (phone.size() < 8) return stars;
  out.assign(phone.substr(0, 3));
  out += stars;
  out.append(phone.substr(phone.size() - 4));
  return out;
}

// Returns a view into the argument, which must outlive it.
template <class C>
std::basic_string_view<C> Trimmed(std::basic_string_view<C> s) {
  auto white = [](C c) { return c == C(' ') || c == C('\t') || c == C('\r') || c == C('\n'); };
  size_t a = 0, b = s.size();
  while (a < b && white(s[a])) ++a;
  while (b > a && white(s[b - 1])) --b;
  return s.substr(a, b - a);
}

template <class C>
std::basic_string<C> MaskAll(std::basic_string_view<C> text, std::basic_string_view<C> storedPhone,
                             PhoneMask::Stored stored) {
  const std::basic_string_view<C> own = Trimmed(storedPhone);
  const bool useOwn = own.size() >= kStoredMinimum;
  // Occurrences of the stored phone first, so that a stored number that is also a mobile
  // number follows the stored rule.
  std::vector<std::pair<size_t, size_t>> ownRanges;
  if (useOwn) {
    // Each search starts behind the previous hit, so these ranges cannot overlap one another.
    for (size_t at = text.find(own); at != std::basic_string_view<C>::npos;
         at = text.find(own, at + own.size()))
      ownRanges.emplace_back(at, at + own.size());
  }
  auto insideOwn = [&](size_t a, size_t b) {
    // Ends are exclusive: ranges [0, 11) and [11, 22) touch but do not overlap.
    for (auto [x, y] : ownRanges)
      if (a < y && x < b) return true;
    return false;
  };
  struct Cut {
    size_t begin, end;
    bool mask;
  };
  std::vector<Cut> cuts;
  // A stored phone kept in clear is still entered as a cut. It is copied unchanged, and insideOwn
  // keeps the mobile rule away from it.
  for (auto [a, b] : ownRanges) cuts.push_back({a, b, stored == PhoneMask::Stored::Mask});
  for (auto [a, b] : MobileRanges(text))
    if (!insideOwn(a, b)) cuts.push_back({a, b, true});
  // The two lists were appended one after the other, but the copy below moves through the text
  // only forwards.
  std::sort(cuts.begin(), cuts.end(), [](const Cut& l, const Cut& r) { return l.begin < r.begin; });
  std::basic_string<C> out;
  out.reserve(text.size());
  size_t pos = 0;
  for (const Cut& cut : cuts) {
    if (cut.begin < pos) continue;
    out.append(text.substr(pos, cut.begin - pos));
    auto piece = text.substr(cut.begin, cut.end - cut.begin);
    if (cut.mask)
      out += Masked(piece);
    else
      out.append(piece);
    pos = cut.end;
  }
  // The rest after the last cut, or the whole text when there was none.
  out.append(text.substr(pos));
  return out;
}
}  // namespace

std::u16string PhoneMask::MaskPhone(std::u16string_view phone) {
  return Masked(Trimmed(phone));
}

std::string PhoneMask::MaskPhone(std::string_view phone) {
  // By characters, so a non-ASCII stored value never splits inside a character.
  return engine::ToUtf8(MaskPhone(engine::ToUtf16(phone)));
}

std::u16string PhoneMask::MaskPhonesInText(std::u16string_view text,
                                           std::u16string_view storedPhone, Stored stored) {
  return MaskAll(text, storedPhone, stored);
}

std::string PhoneMask::MaskPhonesInText(std::string_view text, std::string_view storedPhone,
                                        Stored stored) {
  // Returns the original bytes without a round trip through UTF-16 when nothing can match. The
  // size here is in bytes, which is never less than the UTF-16 length, so no stored phone that
  // MaskAll would search for is missed.
  if (Trimmed(storedPhone).size() < kStoredMinimum && MobileRanges(text).empty())
    return std::string(text);
  // Mobile numbers are ASCII, so byte positions would do; the stored phone may not be.
  return engine::ToUtf8(
      MaskAll<char16_t>(engine::ToUtf16(text), engine::ToUtf16(storedPhone), stored));
}

std::string PhoneMask::ForReport(std::string_view text) {
  HPrefs& prefs = HPrefs::Me();
  const std::string phone = engine::ToUtf8(prefs.UserPhoneNumber());
  return MaskPhonesInText(text, phone,
                          prefs.ReportsShowPhoneNumber() ? Stored::KeepInClear : Stored::Mask);
}

std::string PhoneMask::ReportPhone() {
  HPrefs& prefs = HPrefs::Me();
  const std::string phone = engine::ToUtf8(TextTrim::Both(prefs.UserPhoneNumber()));
  if (phone.empty()) return {};
  return prefs.ReportsShowPhoneNumber() ? phone : MaskPhone(phone);
}

bool PhoneMask::HasMobileNumber(std::string_view text) {
  return !MobileRanges(text).empty();
}

}  // namespace zuvo
