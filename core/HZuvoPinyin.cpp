// HZuvo's pinyin knowledge: splitting a syllable into the parts a child spells, the spelling
// equation, tones and their variants, the class tables and answer options, and the removal of
// pinyin notes from course text.
#include <algorithm>

#include "util/CharClass.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
// The round ɑ used for showing pinyin. The tables are searched with the ordinary a, so text is
// converted before a lookup and back for display.
constexpr char16_t kAlpha = u'ɑ';
constexpr std::u16string_view kConfusionTopUp = u"天地人你我他上下大中小";

// Works on a copy and continues behind each replacement, so inserted text is not searched again.
// An empty search text returns the input unchanged.
std::u16string Replace(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  std::u16string out(text);
  if (from.empty()) return out;
  for (size_t p = out.find(from); p != std::u16string::npos; p = out.find(from, p + to.size()))
    out.replace(p, from.size(), to);
  return out;
}

// Accepts one to four digits, so the value is at most 9999 and cannot overflow. When it returns
// false, value is left untouched.
bool IsInteger(std::u16string_view s, int& value) {
  if (s.empty() || s.size() > 4) return false;
  int v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  value = v;
  return true;
}

// Position of a character in YIN_DIAO_6, or -1.
int ToneTablePos(char16_t c) {
  // The callers read the table as groups of five: position / 5 is the vowel, position % 5 the
  // tone, with 0 for the plain letter.
  const auto& t = AllConst::YIN_DIAO_6;
  for (size_t p = 0; p < t.size(); ++p)
    if (t[p] == c) return static_cast<int>(p);
  return -1;
}

template <size_t N>
bool InTable(const std::array<std::u16string_view, N>& table, std::u16string_view word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

// A pinyin note's content: at least one code unit, none of them a common ideograph.
bool IsNoteContent(std::u16string_view s) {
  if (s.empty()) return false;
  for (char16_t c : s)
    if (CharClass::IsChinese(c)) return false;
  return true;
}

// Removes "X" + open + note + close (X one non-space character, a surrogate pair counted whole),
// the note as long as it can be (it may not hold an ideograph), leftmost first.
std::u16string RemoveNotesWithTheCharacterBefore(std::u16string_view s, char16_t open,
                                                 char16_t close) {
  std::u16string out;
  size_t i = 0;
  while (i < s.size()) {
    const size_t len = CharClass::CharLength(s, i);
    const bool nonSpace = !CharClass::IsWhiteSpace(s[i]);
    const size_t brace = i + len;
    // For "大天{tiān}空" the result is "大空": the character goes with its note. Because the note is as
    // long as possible, "天{a}b{c}地" loses everything up to the last brace and leaves "地".
    if (nonSpace && brace < s.size() && s[brace] == open) {
      // The longest run of non-ideographs after the brace, then back to its last closing mark.
      size_t runEnd = brace + 1;
      while (runEnd < s.size() && !CharClass::IsChinese(s[runEnd])) ++runEnd;
      size_t closeAt = std::u16string_view::npos;
      // The lower bound requires at least one code unit between the marks, so "天{}" stays as it
      // is.
      for (size_t k = runEnd; k > brace + 2; --k)
        if (s[k - 1] == close) {
          closeAt = k - 1;
          break;
        }
      if (closeAt != std::u16string_view::npos &&
          IsNoteContent(s.substr(brace + 1, closeAt - brace - 1))) {
        i = closeAt + 1;
        continue;
      }
    }
    // Copies the character whole, so a surrogate pair is not split and the scan does not go on
    // from its second half.
    out.append(s.substr(i, len));
    i += len;
  }
  return out;
}

// Removes every shortest open..close span on one line.
std::u16string RemoveShortestSpans(std::u16string_view s, char16_t open, char16_t close) {
  std::u16string out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == open) {
      // The search ends at a line break, so an opening mark without its partner cannot swallow the
      // next line; it is then copied like any other character. An empty pair "{}" is removed here.
      size_t j = i + 1;
      while (j < s.size() && s[j] != close && s[j] != u'\n') ++j;
      if (j < s.size() && s[j] == close) {
        i = j + 1;
        continue;
      }
    }
    out.push_back(s[i]);
    ++i;
  }
  return out;
}
}  // namespace

// Cuts a syllable by replacing known table entries with numbers, then reads the numbers back as
// pieces in their original order. If the pieces do not add up to the syllable, it comes back
// uncut. Blank input gives an empty list.
std::vector<std::u16string> HZuvo::SplitPinyinToYinJie(std::u16string_view realPinYin) {
  if (HZuvoExtension::Zuvo_IsNull(realPinYin)) return {};
  const std::u16string converted = JQX_U_To_V_AddHat(realPinYin);
  // Despite its name this turns the round ɑ into a, the form in which the table is searched.
  const std::u16string working = changeAToAlfa(converted);
  const auto& table = AllConst::PIN_YIN_TABLE;
  std::u16string marked = working;
  // Each pass replaces the first entry in table order that still occurs, so the order of the table
  // decides which cut wins: longer parts must stand before the parts they contain. One pass per
  // code unit is enough, as an entry uses up at least one.
  for (size_t pass = 0; pass < working.size(); ++pass) {
    for (size_t idx = 0; idx < table.size(); ++idx) {
      if (marked.find(table[idx]) == std::u16string::npos) continue;
      // The comma separates neighbouring numbers. If "t" were entry 3 and "iān" entry 40, "tiān"
      // would become ",3,40". Without it the digits would run together.
      marked = Replace(marked, table[idx], u"," + TextForm(static_cast<int>(idx)));
      break;
    }
  }
  std::vector<std::u16string> pieces;
  std::u16string joined;
  if (!marked.empty()) {
    // The first comma is dropped so that the split does not begin with an empty piece.
    for (const auto& piece : HZuvoExtension::Zuvo_SplitByString(marked.substr(1), u",")) {
      int idx = 0;
      if (IsInteger(piece, idx) && static_cast<size_t>(idx) < table.size()) {
        pieces.emplace_back(table[static_cast<size_t>(idx)]);
      } else {
        // Letters that no entry covered get their comma back. The syllable has no comma, so the
        // comparison below then fails as it should.
        pieces.push_back(u"," + piece);
      }
      joined += pieces.back();
    }
  }
  // Accepts the cut only if it rebuilds the syllable exactly. The fallback returns the text as it
  // was before the change of a, still with the ü put in.
  if (joined == working) return pieces;
  return {converted};
}

std::vector<std::u16string> HZuvo::ExpandPinYinList(const std::vector<std::u16string>& pinYinList,
                                                    std::u16string_view currentPinYin) {
  std::vector<std::u16string> tokens;
  // An empty list gives no tokens at all, rather than a lone "=" and the syllable.
  if (pinYinList.empty()) return tokens;
  for (size_t i = 0; i < pinYinList.size(); ++i) {
    if (i > 0) tokens.emplace_back(u"+");
    // Only the pieces are changed to the round ɑ; the result behind "=" stays as given. The pieces
    // "b" and "a" with "ba" become "b", "+", "ɑ", "=", "ba".
    tokens.push_back(changeAlfaToA(pinYinList[i]));
  }
  tokens.emplace_back(u"=");
  tokens.emplace_back(currentPinYin);
  return tokens;
}

std::u16string HZuvo::GetPinYinEquation(std::u16string_view word) {
  std::u16string pinyin = GetPinYinByWord(word);
  if (pinyin.empty()) return {};
  std::u16string out;
  for (const auto& t : ExpandPinYinList(SplitPinyinToYinJie(pinyin), pinyin)) out += t;
  return out;
}

// After j, q and x a written u is pronounced ü, so "qún" becomes "qǘn". The two vowel strings
// match index by index, which keeps the tone; they must stay in the same order. The first pair
// found is the only one replaced.
std::u16string HZuvo::JQX_U_To_V_AddHat(std::u16string_view pinYin) {
  static constexpr std::u16string_view kU = u"uūúǔù";
  static constexpr std::u16string_view kV = u"üǖǘǚǜ";
  for (char16_t initial : std::u16string_view(u"jqx")) {
    for (size_t k = 0; k < kU.size(); ++k) {
      const char16_t from[] = {initial, kU[k], 0};
      if (pinYin.find(from) == std::u16string_view::npos) continue;
      const char16_t to[] = {initial, kV[k], 0};
      return Replace(pinYin, from, to);
    }
  }
  return std::u16string(pinYin);
}

// Returns exactly two items, the syllable without its mark and the tone as a digit: "hǎo" gives
// "hao" and "3". Without a mark the tone is "0". GetYinDiaoByYinJie relies on both being there.
std::vector<std::u16string> HZuvo::getPinYinAndYinDiaoByPinYin(std::u16string_view pinYin) {
  std::u16string plain(pinYin);
  int tone = 0;
  for (auto& c : plain) {
    int p = ToneTablePos(c);
    if (p < 0 || p % 5 == 0) continue;
    tone = std::max(tone, p % 5);
    // Integer division finds the start of the vowel's group: position 13 has tone 3 and its plain
    // letter at 10.
    c = AllConst::YIN_DIAO_6[static_cast<size_t>(p / 5 * 5)];
  }
  return {plain, TextForm(tone)};
}

std::u16string HZuvo::GetYinDiaoByYinJie(std::u16string_view yinJie) {
  auto parts = getPinYinAndYinDiaoByPinYin(yinJie);
  return parts[0] + parts[1];
}

// Gives the syllable in its four tones, the first tone first: "hao" becomes "hāo", "háo", "hǎo",
// "hào". If no vowel decides, the syllable must be an entry of the table by itself; otherwise the
// list is empty.
std::vector<std::u16string> HZuvo::GetFourVoice(std::u16string_view realPinYin) {
  const std::u16string text = changeAToAlfa(realPinYin);
  const auto& tones = AllConst::YIN_DIAO_6;
  for (size_t i = 0; i < text.size(); ++i) {
    int p = ToneTablePos(text[i]);
    // A toned vowel decides, and so does any a; a plain o, e, i, u or ü does not.
    if (p < 0 || (p % 5 == 0 && p / 5 != 0)) continue;
    std::vector<std::u16string> four;
    for (int t = 1; t <= 4; ++t) {
      std::u16string v = text;
      // Adds the tone to the start of the vowel's group, so a vowel that already has a mark is
      // exchanged, not marked twice.
      v[i] = tones[static_cast<size_t>(p / 5 * 5 + t)];
      four.push_back(std::move(v));
    }
    return four;
  }
  const auto& table = AllConst::PIN_YIN_TABLE;
  for (size_t idx = 0; idx < table.size(); ++idx) {
    if (table[idx] != text) continue;
    // The four tones are read from the entries right after the plain one, so an entry too near the
    // end has no full set. The table must keep each plain form directly followed by its toned
    // forms.
    if (idx + 4 >= table.size()) break;
    return {std::u16string(table[idx + 1]), std::u16string(table[idx + 2]),
            std::u16string(table[idx + 3]), std::u16string(table[idx + 4])};
  }
  IDebug::Debug::Log(u"[HZuvo] 遍历拼音表结束，返回默认值");
  return {};
}

// Returns just the plain letter for the first toned a, e or o, not the whole text: "hǎo" gives
// "a". Without such a vowel the input comes back unchanged, so a toned i, u or ü is kept.
std::u16string HZuvo::ReplaceVowelChar(std::u16string_view ch) {
  for (char16_t c : ch) {
    switch (c) {
      case u'ā':
      case u'á':
      case u'ǎ':
      case u'à':
        return u"a";
      case u'ē':
      case u'é':
      case u'ě':
      case u'è':
        return u"e";
      case u'ō':
      case u'ó':
      case u'ǒ':
      case u'ò':
        return u"o";
      default:
        break;
    }
  }
  return std::u16string(ch);
}

std::u16string HZuvo::changeAToAlfa(std::u16string_view pinYin) {
  std::u16string out(pinYin);
  std::replace(out.begin(), out.end(), kAlpha, u'a');
  return out;
}

// The reverse of changeAToAlfa. Only the unmarked a is changed; ā, á, ǎ and à are other characters
// and stay.
std::u16string HZuvo::changeAlfaToA(std::u16string_view pinYin) {
  std::u16string out(pinYin);
  std::replace(out.begin(), out.end(), u'a', kAlpha);
  return out;
}

bool HZuvo::IsShengmu(std::u16string_view word) {
  return InTable(_shengmu23, word);
}
bool HZuvo::IsYunmu(std::u16string_view word) {
  return InTable(_yunmu24, word);
}
bool HZuvo::IsZhengti(std::u16string_view word) {
  return InTable(_zhengti16, word);
}

// The options come from the class the given part belongs to, tested in this order, so they are all
// of one kind. The part must match an entry exactly; if no table has it, the list is empty.
std::vector<std::u16string> HZuvo::GenerateAllOptionsForPinyin(std::u16string_view pyNoYinDiao) {
  std::vector<std::u16string> pool;
  if (IsShengmu(pyNoYinDiao)) {
    pool.assign(_shengmu23.begin(), _shengmu23.end());
  } else if (IsYunmu(pyNoYinDiao)) {
    pool.assign(_yunmu24.begin(), _yunmu24.end());
  } else if (IsZhengti(pyNoYinDiao)) {
    pool.assign(_zhengti16.begin(), _zhengti16.end());
  }
  if (pool.empty()) return {};
  return HZuvoExtension::Zuvo_RandomTake_MaybeNull(pool, pyNoYinDiao, 4);
}

std::u16string HZuvo::GetConfusionDataSource() {
  std::u16string learned = Dashboard().GetLearnedWordsInLocalAndCloudNoRepeat();
  // Lengths are counted before any topping up: more than 50 is cut to 50, and 10 to 50 is used as
  // it is. With 9 or fewer the fixed characters are added and repeats removed, so "天空" grows to
  // 12: 2 plus 11, less the second 天.
  if (learned.size() > 50) learned.resize(50);
  if (learned.size() > 9) return learned;
  return HZuvoExtension::Zuvo_RemoveSame(learned + std::u16string(kConfusionTopUp));
}

std::u16string HZuvo::GenerateAllOptionsAndShuffle(std::u16string_view targetWord, int quantity) {
  return HZuvoExtension::Zuvo_RandomTake(GetConfusionDataSource(), targetWord, quantity);
}

std::vector<std::u16string> HZuvo::GenerateAllPinyinOptionsForPinyin(std::u16string_view word) {
  constexpr size_t kOptions = 4;
  std::vector<std::u16string> options;
  std::u16string target = GetPinYinByWord(word);
  if (target.empty()) {
    IDebug::Debug::LogWarning(u"[HZuvo] 拼音选项：" + std::u16string(word) + u"没有拼音");
  } else {
    // The right answer goes in first, so the limit of four cannot push it out; the shuffle at the
    // end hides its position.
    options.push_back(target);
  }
  // Other characters in random order, the fixed top-up last; each brings a pinyin not yet taken.
  std::u16string others =
      HZuvoExtension::Zuvo_MixOrder(GetConfusionDataSource()) + std::u16string(kConfusionTopUp);
  // Stops as soon as there are four. If the characters run out earlier, the list is shorter, so
  // callers must not count on four.
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(others)) {
    if (options.size() >= kOptions) break;
    if (c.empty() || c == word) continue;
    std::u16string pinyin = GetPinYinByWord(c);
    // Compares the pinyin, not the character: for 他 the homophone 她 is passed over, as its "tā"
    // would be a second right answer.
    if (pinyin.empty() || std::find(options.begin(), options.end(), pinyin) != options.end())
      continue;
    options.push_back(std::move(pinyin));
  }
  return HZuvoExtension::Zuvo_DisOrder(options);
}

std::u16string HZuvo::GetConfusionOptionOnWrong(std::u16string_view targetWord,
                                                std::u16string_view existingWords) {
  std::u16string rest = GetConfusionDataSource();
  // After an erase the rest has moved up, so the search goes on from the same position. Empty text
  // is refused because it would be found again and again without end.
  auto drop = [&rest](std::u16string_view what) {
    if (what.empty()) return;
    for (size_t p = rest.find(what); p != std::u16string::npos; p = rest.find(what, p))
      rest.erase(p, what.size());
  };
  // The right answer and the options already on screen are taken out before choosing, so the new
  // option repeats none of them. If nothing is left, the result is empty and the caller has no
  // replacement to show.
  drop(targetWord);
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(existingWords)) drop(c);
  if (rest.empty()) {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有可用的干扰字了");
    return {};
  }
  return HZuvoExtension::Zuvo_RandomOne(rest);
}

// Removes the annotated character along with its note, first for curly and then for angle marks.
// The second pass works on the result of the first.
std::u16string HZuvo::RemoveBeyondPartOfWordAndPinYin(std::u16string_view str) {
  std::u16string once = RemoveNotesWithTheCharacterBefore(str, u'{', u'}');
  return RemoveNotesWithTheCharacterBefore(once, u'<', u'>');
}

// Keeps the annotated character and removes only the note: "天{tiān}空" becomes "天空", where
// RemoveBeyondPartOfWordAndPinYin would leave "空".
std::u16string HZuvo::RemovePartOfPinYin(std::u16string_view str) {
  return RemoveShortestSpans(RemoveShortestSpans(str, u'{', u'}'), u'<', u'>');
}

}  // namespace zuvo
