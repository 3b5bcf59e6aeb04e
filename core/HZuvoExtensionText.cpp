// Plain-text operations of HZuvoExtension: blank test, cutting, searching, splitting, filters
// and classification.
#include <algorithm>
#include <unordered_set>

#include "util/CharClass.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using Texts = HZuvoExtension::Texts;
constexpr size_t npos = std::u16string_view::npos;

constexpr std::u16string_view kNumbers = u"0123456789";
constexpr std::u16string_view kLetters = u"abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kChinesePunctuation = u"、，。？：；！“”《》【】（）";

// Positions are code units; a negative or too large position means "outside".
bool Outside(std::u16string_view str, int pos) {
  return pos < 0 || static_cast<size_t>(pos) >= str.size();
}

std::u16string_view Trim(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && CharClass::IsWhiteSpace(s[b])) ++b;
  while (e > b && CharClass::IsWhiteSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Removes every shortest run that starts with `open` and ends with the next `close` and holds
// no line feed between them; runs are found left to right and do not overlap.
std::u16string RemoveRuns(std::u16string_view str, std::u16string_view open,
                          std::u16string_view close) {
  std::u16string out;
  out.reserve(str.size());
  size_t i = 0;
  while (i < str.size()) {
    if (str.substr(i, open.size()) == open) {
      size_t from = i + open.size();
      size_t end = str.find(close, from);
      size_t lf = str.find(u'\n', from);
      if (end != npos && (lf == npos || lf >= end) && end + close.size() > i) {
        i = end + close.size();
        continue;
      }
    }
    out += str[i];
    ++i;
  }
  return out;
}

// The split rule shared by all split operations: at each position the first separator (in the
// given order) that matches cuts; empty separators never match.
Texts SplitBy(std::u16string_view word, const std::vector<std::u16string_view>& separators,
              bool removeEmpty) {
  Texts pieces;
  size_t start = 0, i = 0;
  auto emit = [&](size_t end) {
    if (!removeEmpty || end > start) pieces.emplace_back(word.substr(start, end - start));
  };
  while (i < word.size()) {
    size_t matched = 0;
    for (std::u16string_view sep : separators) {
      if (!sep.empty() && word.substr(i, sep.size()) == sep) {
        matched = sep.size();
        break;
      }
    }
    if (matched == 0) {
      ++i;
      continue;
    }
    emit(i);
    i += matched;
    start = i;
  }
  emit(word.size());
  return pieces;
}

}  // namespace

std::vector<std::u16string_view> HZuvoExtension::Characters(std::u16string_view str) {
  std::vector<std::u16string_view> chars;
  chars.reserve(str.size());
  for (size_t i = 0; i < str.size();) {
    size_t n = CharClass::CharLength(str, i);
    chars.push_back(str.substr(i, n));
    i += n;
  }
  return chars;
}

std::u16string HZuvoExtension::Join(const std::vector<std::u16string_view>& chars) {
  std::u16string out;
  for (std::u16string_view c : chars) out += c;
  return out;
}

// ---- Blank test ---------------------------------------------------------------------------------

bool HZuvoExtension::Zuvo_IsNull(std::u16string_view str) {
  return std::all_of(str.begin(), str.end(), CharClass::IsWhiteSpace);
}

// ---- Cutting and searching ----------------------------------------------------------------------

std::u16string HZuvoExtension::Zuvo_Substring(std::u16string_view allWords, int startIndex,
                                              int length) {
  if (Zuvo_IsNull(allWords) || Outside(allWords, startIndex) || length <= 0) return {};
  return std::u16string(allWords.substr(static_cast<size_t>(startIndex), length));
}

std::u16string HZuvoExtension::Zuvo_SubstringFromAToB(std::u16string_view allWords, int startIndex,
                                                      int endIndex) {
  if (endIndex < startIndex) return {};
  long long length = static_cast<long long>(endIndex) - startIndex + 1;
  return Zuvo_Substring(allWords, startIndex,
                        static_cast<int>(std::min<long long>(length, INT_MAX)));
}

std::u16string HZuvoExtension::Zuvo_GetBetweenAB(std::u16string_view table,
                                                 std::u16string_view start,
                                                 std::u16string_view end) {
  size_t s = table.find(start);
  if (s == npos) return {};
  size_t from = s + start.size();
  size_t e = table.find(end, from);
  if (e == npos) e = table.size();
  return std::u16string(table.substr(from, e - from));
}

std::u16string HZuvoExtension::Zuvo_GetRightSide(std::u16string_view word,
                                                 std::u16string_view separator) {
  if (separator.empty()) {
    IDebug::Debug::Log(u"[HZuvoExtension] " + Zuvo_AddColor(u"！抓到一个Bug") + u"\n" +
                       Zuvo_AddColor(u"分隔字为空，所以原样返回了"));
    return std::u16string(word);
  }
  size_t pos = word.find(separator);
  if (pos == npos) return std::u16string(word);
  // The whole separator is skipped, so a longer separator leaves none of itself behind.
  return std::u16string(word.substr(pos + separator.size()));
}

std::u16string HZuvoExtension::Zuvo_RemoveAt(std::u16string_view str, int idx) {
  if (Zuvo_IsNull(str) || Outside(str, idx)) return {};
  std::u16string out(str);
  out.erase(static_cast<size_t>(idx), 1);
  return out;
}

std::u16string HZuvoExtension::Zuvo_RemoveAToB(std::u16string_view str, std::u16string_view A,
                                               std::u16string_view B) {
  if (A.empty() && B.empty()) return std::u16string(str);
  return RemoveRuns(str, A, B);
}

std::u16string HZuvoExtension::Zuvo_Reverse(std::u16string_view str) {
  std::vector<std::u16string_view> chars = Characters(str);
  std::reverse(chars.begin(), chars.end());
  return Join(chars);
}

std::u16string HZuvoExtension::Zuvo_RemoveSame(std::u16string_view str) {
  if (Zuvo_IsNull(str)) return {};
  std::vector<std::u16string_view> kept;
  std::unordered_set<std::u16string_view> seen;
  for (std::u16string_view c : Characters(str)) {
    if (seen.insert(c).second) kept.push_back(c);
  }
  return Join(kept);
}

int HZuvoExtension::Zuvo_ContainsCount(std::u16string_view str, std::u16string_view target) {
  if (Zuvo_IsNull(str) || Zuvo_IsNull(target)) return 0;
  int count = 0;
  for (size_t pos = str.find(target); pos != npos; pos = str.find(target, pos + target.size())) {
    ++count;
  }
  return count;
}

std::pair<std::u16string, int> HZuvoExtension::Zuvo_GetLineByWord(
    std::u16string_view txt, std::u16string_view toFindString) {
  if (txt.find(toFindString) == npos) return {std::u16string(), -1};
  Texts lines = Zuvo_SplitByNewLine(txt, true);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(toFindString) != npos) {
      return {std::u16string(Trim(lines[i])), static_cast<int>(i)};
    }
  }
  return {std::u16string(), 0};
}

Texts HZuvoExtension::Zuvo_CutIntoPieces(std::u16string_view str, int chunkSize) {
  if (chunkSize < 1) {
    IDebug::Debug::LogWarning("[HZuvoExtension] Zuvo_CutIntoPieces: chunk size below 1, no pieces");
    return {};
  }
  Texts pieces;
  for (size_t i = 0; i < str.size(); i += static_cast<size_t>(chunkSize)) {
    pieces.emplace_back(str.substr(i, static_cast<size_t>(chunkSize)));
  }
  return pieces;
}

std::u16string HZuvoExtension::Zuvo_GetPoetryIdx_000(std::u16string_view str) {
  // A match always ends at a "：", so the last match is the last colon with three digits before.
  for (size_t p = str.rfind(u'：'); p != npos && p >= 3; p = str.rfind(u'：', p - 1)) {
    if (CharClass::IsDecimalDigit(str[p - 3]) && CharClass::IsDecimalDigit(str[p - 2]) &&
        CharClass::IsDecimalDigit(str[p - 1])) {
      return std::u16string(str.substr(p - 3, 3));
    }
  }
  return {};
}

Texts HZuvoExtension::Zuvo_CutTwo(std::u16string_view str) {
  if (Zuvo_IsNull(str)) return {std::u16string(), std::u16string()};
  size_t first = (str.size() + 1) / 2;
  return {std::u16string(str.substr(0, first)), std::u16string(str.substr(first))};
}

std::u16string HZuvoExtension::Zuvo_LeaveMeAlone(std::u16string_view str, std::u16string_view me) {
  std::u16string out(str);
  for (char16_t& c : out) {
    bool keep = c == u'\r' || c == u'\n' || (me.size() == 1 && c == me[0]);
    if (!keep) c = u'\u3000';
  }
  return out;
}

int HZuvoExtension::Zuvo_GetAllWordsLength(const Texts& myArray) {
  size_t sum = 0;
  for (const std::u16string& s : myArray) sum += s.size();
  return static_cast<int>(std::min<size_t>(sum, INT_MAX));
}

// ---- Splitting ----------------------------------------------------------------------------------

Texts HZuvoExtension::Zuvo_SplitByString(std::u16string_view word, std::u16string_view separator,
                                         bool removeEmpty) {
  return SplitBy(word, {separator}, removeEmpty);
}

Texts HZuvoExtension::Zuvo_SplitByArray(std::u16string_view word, const Texts& separator,
                                        bool removeEmpty) {
  std::vector<std::u16string_view> seps(separator.begin(), separator.end());
  return SplitBy(word, seps, removeEmpty);
}

Texts HZuvoExtension::Zuvo_SplitByNewLine(std::u16string_view word, bool removeEmpty) {
  return SplitBy(word, {u"\r\n", u"\r", u"\n"}, removeEmpty);
}

Texts HZuvoExtension::Zuvo_SplitByFirstShow(std::u16string_view word,
                                            std::u16string_view seperator) {
  size_t pos = seperator.empty() ? npos : word.find(seperator);
  if (pos == npos) return {std::u16string(word)};
  return {std::u16string(word.substr(0, pos)), std::u16string(word.substr(pos + seperator.size()))};
}

std::u16string HZuvoExtension::Zuvo_SplitByStr_OnlyRightSide_MaybeEmpty(
    std::u16string_view word, std::u16string_view separator) {
  if (separator.empty() || word.find(separator) == npos) return {};
  return Zuvo_SplitByString(word, separator)[1];
}

Texts HZuvoExtension::Zuvo_SplitButKeepSeperator(std::u16string_view word,
                                                 std::u16string_view seperator, bool removeEmpty) {
  std::vector<std::u16string_view> set = Characters(seperator);
  Texts pieces;
  std::u16string piece;
  for (std::u16string_view c : Characters(word)) {
    piece += c;
    if (std::find(set.begin(), set.end(), c) != set.end()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
  }
  // Pieces closed by a separator are never empty; only the last one can be.
  if (!removeEmpty || !piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::pair<std::u16string, Texts> HZuvoExtension::Zuvo_SplitByMark(std::u16string_view words,
                                                                  std::u16string_view mark) {
  if (mark.empty()) return {std::u16string(words), {}};
  std::u16string outside;
  Texts runs;
  size_t i = 0;
  while (i < words.size()) {
    size_t open = words.find(mark, i);
    if (open == npos) {
      outside += words.substr(i);
      break;
    }
    outside += words.substr(i, open - i);
    size_t from = open + mark.size();
    size_t close = words.find(mark, from);
    if (close == npos) break;  // an unclosed run is dropped
    std::u16string_view run = words.substr(from, close - from);
    if (!Zuvo_IsNull(run)) runs.emplace_back(run);
    i = close + mark.size();
  }
  return {outside, runs};
}

// ---- Filters ------------------------------------------------------------------------------------

std::u16string HZuvoExtension::ToPure(std::u16string_view str, std::u16string_view region) {
  std::u16string out;
  for (char16_t c : str) {
    if (region.find(c) != npos) out += c;
  }
  return out;
}

std::u16string HZuvoExtension::RemoveRegion(std::u16string_view str, std::u16string_view region) {
  std::u16string out;
  for (char16_t c : str) {
    if (region.find(c) == npos) out += c;
  }
  return out;
}

std::u16string HZuvoExtension::Zuvo_ToPureChineses(std::u16string_view str) {
  if (Zuvo_IsNull(str)) return {};
  std::u16string out;
  for (char16_t c : str) {
    if (CharClass::IsChinese(c)) out += c;
  }
  return out;
}

std::u16string HZuvoExtension::Zuvo_ToPureNumbers(std::u16string_view str) {
  return ToPure(str, kNumbers);
}

std::u16string HZuvoExtension::Zuvo_ToPureLetters(std::u16string_view str) {
  return ToPure(str, kLetters);
}

std::u16string HZuvoExtension::Zuvo_RemoveNumbers(std::u16string_view str) {
  return RemoveRegion(str, kNumbers);
}

std::u16string HZuvoExtension::Zuvo_RemoveChars(std::u16string_view str,
                                                std::u16string_view bannedChars) {
  if (Zuvo_IsNull(str)) return {};
  if (Zuvo_IsNull(bannedChars)) return std::u16string(str);
  std::vector<std::u16string_view> banned = Characters(bannedChars);
  std::vector<std::u16string_view> kept;
  for (std::u16string_view c : Characters(str)) {
    if (std::find(banned.begin(), banned.end(), c) == banned.end()) kept.push_back(c);
  }
  return Join(kept);
}

std::u16string HZuvoExtension::Zuvo_Remove_r_n_space(std::u16string_view str) {
  std::u16string out;
  for (char16_t c : str) {
    if (!CharClass::IsWhiteSpace(c)) out += c;
  }
  return out;
}

std::u16string HZuvoExtension::Zuvo_ReplaceSpace(std::u16string_view str) {
  std::u16string out(str);
  std::replace(out.begin(), out.end(), u' ', _space);
  return out;
}

std::u16string HZuvoExtension::Zuvo_DeRichText(std::u16string_view source) {
  return RemoveRuns(source, u"<", u">");
}

// ---- Classification -----------------------------------------------------------------------------

bool HZuvoExtension::Zuvo_IsPureChineseWord(std::u16string_view str) {
  return !Zuvo_IsNull(str) && std::all_of(str.begin(), str.end(), CharClass::IsChinese);
}

bool HZuvoExtension::Zuvo_IsPureNumber(std::u16string_view str) {
  return !Zuvo_IsNull(str) && std::all_of(str.begin(), str.end(), CharClass::IsDecimalDigit);
}

bool HZuvoExtension::Zuvo_IsPureChinesePunctuation(std::u16string_view str) {
  return kChinesePunctuation.find(str) != npos;
}

bool HZuvoExtension::Zuvo_IsPureLetter(std::u16string_view str) {
  return kLetters.find(str) != npos;
}

bool HZuvoExtension::Zuvo_HasNumber(std::u16string_view str) {
  return std::any_of(str.begin(), str.end(), CharClass::IsNumber);
}

std::u16string HZuvoExtension::Zuvo_TranslateChinesePunc(std::u16string_view name) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kNames[] = {
      {u"！", u"感叹号"}, {u"、", u"顿号"},   {u"。", u"句号"}, {u"，", u"逗号"},
      {u"《", u"书名号"}, {u"》", u"书名号"}, {u"“", u"引号"},  {u"”", u"引号"},
      {u"？", u"问号"},   {u"；", u"分号"},   {u"：", u"冒号"},
  };
  for (const auto& [mark, markName] : kNames) {
    if (mark == name) return std::u16string(markName);
  }
  return {};
}

// ---- Map text -----------------------------------------------------------------------------------

StringMap HZuvoExtension::Zuvo_ToStringStringDict(const Texts& keys, const Texts& values) {
  StringMap map;
  size_t n = std::min(keys.size(), values.size());
  for (size_t i = 0; i < n; ++i) map.Set(keys[i], values[i]);
  return map;
}

}  // namespace zuvo
