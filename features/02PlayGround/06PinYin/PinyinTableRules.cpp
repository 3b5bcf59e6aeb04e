/*
 * Turns a table string into key names, picks the next key or tone, and formats or scales the
 * reading pause. TableForTab yields a table, Split cuts it into names, and ChooseKey walks such a
 * list. The functions are independent of call order and keep no state between calls.
 */
#include "features/02PlayGround/06PinYin/PinyinTableRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/HZuvo.h"
#include "engine/core/Utf.h"

namespace zuvo::PinyinTableRules {

std::vector<std::u16string> Split(std::u16string_view table) {
  std::vector<std::u16string> tokens;
  size_t from = 0;
  while (true) {
    const size_t dash = table.find(u'-', from);
    // substr clips a count of npos to the end of the text, so the last token needs no length of
    // its own. "a-。-" gives "a", "。" and an empty token; an empty table gives one empty token.
    tokens.emplace_back(table.substr(from, dash == std::u16string_view::npos ? dash : dash - from));
    if (dash == std::u16string_view::npos) break;
    from = dash + 1;
  }
  return tokens;
}

std::u16string_view TableForTab(std::u16string_view tabName) {
  if (tabName == u"声母") return _shengMu;
  if (tabName == u"韵母") return _yunMu;
  if (tabName == u"整体认读音节") return _zhengTi;
  return {};
}

bool IsReadingTab(std::u16string_view tabName) { return !TableForTab(tabName).empty(); }

bool IsSyllable(std::u16string_view name) {
  return !name.empty() && name != kEmptyPlace && name != kTableEnd;
}

std::u16string NextTone(std::u16string_view currentName, std::u16string_view plain) {
  const std::vector<std::u16string> four = HZuvo::GetFourVoice(plain);
  if (four.empty()) return std::u16string(currentName);
  const auto at = std::find(four.begin(), four.end(), currentName);
  if (at == four.end()) return four.front();
  // Wraps after the last form: at index 3 of four, (3 + 1) % 4 is 0, the first tone again.
  return four[size_t(at - four.begin() + 1) % four.size()];
}

bool IsFourthTone(std::u16string_view name) {
  const std::vector<std::u16string> four = HZuvo::GetFourVoice(name);
  return four.size() == 4 && four[3] == name;
}

int ChooseKey(const std::vector<std::u16string>& names, int startIdx) {
  const int n = int(names.size());
  if (n == 0) return -1;
  // Adding n makes a negative start wrap too: with 9 keys, -1 becomes 8. For the names "*", "a",
  // "。" and start 2, the choice jumps to key 0, skips it and returns 1.
  int idx = ((startIdx % n) + n) % n;
  // Two rounds at most: a "。" restarts once from key 0, then every key is looked at.
  for (int looked = 0; looked < 2 * n + 1; ++looked) {
    const std::u16string& name = names[size_t(idx)];
    if (name == kTableEnd) {
      idx = 0;
      continue;
    }
    if (name != kEmptyPlace) return idx;
    idx = (idx + 1) % n;
  }
  return -1;
}

std::u16string ShortestDecimal(float seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", double(seconds));
  std::string text(buffer);
  // Zeros go only when there is a point, so "3.00" shrinks to "3" and "0.30" to "0.3".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.001 prints as "-0.00" and has been cut to "-0" here.
  if (text == "-0") text = "0";
  return engine::ToUtf16(text);
}

std::u16string IntervalText(float seconds) {
  return u"间隔时长：" + ShortestDecimal(seconds) + u"秒";
}

float IntervalFromSlider(float value, float sliderMin, float sliderMax, float minPause,
                         float maxPause) {
  const float range = sliderMax - sliderMin;
  // The negated test also catches a NaN range, which would slip past a comparison with zero.
  if (!(std::fabs(range) > 0)) return minPause;
  return value * (maxPause - minPause) / range;
}

float PageScale(bool widePhone, bool normalPhone) {
  if (widePhone) return 0.7f;
  if (normalPhone) return 0.85f;
  return 1.0f;
}

}  // namespace zuvo::PinyinTableRules
