#include "util/LocalClock.h"

#include <chrono>

namespace zuvo {

namespace {
std::function<std::tm()>& Pinned() {
  static std::function<std::tm()> pinned;
  return pinned;
}

void AppendPadded(std::u16string& out, int value, int width) {
  std::u16string digits;
  if (value < 0) value = 0;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), u'0');
  out += digits;
}
}  // namespace

std::tm LocalClock::Now() {
  if (Pinned()) return Pinned()();
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

void LocalClock::Set(std::function<std::tm()> now) {
  Pinned() = std::move(now);
}

std::u16string LocalClock::Format(const std::tm& t, std::u16string_view pattern) {
  struct Field {
    std::u16string_view token;
    int value;
    int width;
  };
  const Field fields[] = {{u"yyyy", t.tm_year + 1900, 4}, {u"MM", t.tm_mon + 1, 2},
                          {u"dd", t.tm_mday, 2},          {u"HH", t.tm_hour, 2},
                          {u"mm", t.tm_min, 2},           {u"ss", t.tm_sec, 2}};
  std::u16string out;
  size_t i = 0;
  while (i < pattern.size()) {
    bool matched = false;
    for (const Field& f : fields) {
      if (pattern.substr(i, f.token.size()) == f.token) {
        AppendPadded(out, f.value, f.width);
        i += f.token.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += pattern[i++];
  }
  return out;
}

}  // namespace zuvo
