// HZuvo's character data queries: the all-words table, each character's data asset and stroke
// sprites, the sentence, dynasty and milestone tables, the culture wiki and the poem lines that
// hold a character.
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/ContentDict.h"
#include "data/DataConfig.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "data/MyWord.h"
#include "util/IDebug.h"
#include "util/TextTrim.h"

namespace zuvo {

namespace {
// Closes each hit in GetPoetryLineByWord, in the lines as well as in the references, so both texts
// split the same way.
constexpr std::u16string_view kSeparator = u"@";

// An empty table that lives as long as the program, so myTableDict can hand out a reference even
// when the asset did not load.
const ContentDict<MyWord>& NoWords() {
  static const ContentDict<MyWord> none;
  return none;
}

// An optional sign and decimal digits, white space around allowed, inside the 32-bit range.
bool IsWholeInt32(std::u16string_view s) {
  s = TextTrim::Both(s);
  if (s.empty()) return false;
  // Skips one sign; a text that is only "-" or "+" then has no digits left and is refused.
  size_t i = (s[0] == u'-' || s[0] == u'+') ? 1 : 0;
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    v = v * 10 + (s[i] - u'0');
    // Stopping inside the loop keeps v from overflowing on long digit runs. The bound is one above
    // the largest int so that "-2147483648" gets through; the sign decides at the end, where
    // "2147483648" is refused.
    if (v > 2147483648LL) return false;
  }
  return s[0] == u'-' ? v <= 2147483648LL : v <= 2147483647LL;
}
}  // namespace

const ContentDict<MyWord>& HZuvo::myTableDict() {
  // The asset is kept after the first load. A failed load leaves the member null, so the next call
  // tries again.
  if (!_myTableDict)
    _myTableDict = MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
  return _myTableDict ? _myTableDict->allWordsDict : NoWords();
}

// Returns a copy. An unknown word gives a default MyWord, so the getters below read fields without
// a null check.
MyWord HZuvo::GetConfigByWord(std::u16string_view word) {
  const MyWord* found = myTableDict().Find(word);
  return found ? *found : MyWord{};
}

// Looks in the table directly so that only the pinyin is copied, not the whole record.
std::u16string HZuvo::GetPinYinByWord(std::u16string_view currentWord) {
  const MyWord* found = myTableDict().Find(currentWord);
  return found ? found->pinYin : std::u16string();
}

std::u16string HZuvo::GetCurrentPinYin() {
  return GetPinYinByWord(HPrefs::Me().CurrentWord());
}

std::u16string HZuvo::GetCurrentBbSubtitles() {
  return GetConfigByWord(HPrefs::Me().CurrentWord()).subtitle;
}

std::u16string HZuvo::GetCurrentZuCi() {
  return GetConfigByWord(HPrefs::Me().CurrentWord()).zuCi;
}

std::u16string HZuvo::GetCurrentFiveElements() {
  return GetConfigByWord(HPrefs::Me().CurrentWord()).fiveElements;
}

// Works on the first UTF-16 unit of the pinyin; a word without pinyin gives "". WordAssetPath uses
// the result as a folder name, so a change here moves every character's asset path.
std::u16string HZuvo::GetFirstLetterOfWord(std::u16string_view word) {
  std::u16string pinyin = GetPinYinByWord(word);
  if (pinyin.empty()) return {};
  // The display alpha files under the plain letter, like every other pinyin lookup.
  std::u16string first = changeAToAlfa(pinyin.substr(0, 1));
  return ReplaceVowelChar(first);
}

std::u16string HZuvo::ArrangePath(std::u16string_view a, std::u16string_view b,
                                  std::u16string_view c, std::u16string_view d) {
  std::u16string path(a);
  path.append(u"/").append(b).append(u"/").append(c).append(u"/").append(d);
  return path;
}

// The word appears twice: once as its folder and once as the asset in it. With first letter "t",
// "天" lies at the dictionary root plus "/t/天/天".
std::u16string HZuvo::WordAssetPath(std::u16string_view word) {
  return ArrangePath(AllConst::Path_00Dictionary, GetFirstLetterOfWord(word), word, word);
}

std::shared_ptr<DataWordBase> HZuvo::GetSOByWord(std::u16string_view currentWord) {
  return MyLoad<DataWordBase>(WordAssetPath(currentWord), UserType::CurrentWord);
}

std::shared_ptr<DataWordBase> HZuvo::GetCurrentSO() {
  std::u16string current = HPrefs::Me().CurrentWord();
  // The kept asset serves as long as its name equals the current word, so no one has to reset it
  // when the word changes. A null from a failed load is not reused either.
  if (sODataWordBase && sODataWordBase->Name() == current) return sODataWordBase;
  sODataWordBase = GetSOByWord(current);
  return sODataWordBase;
}

// The stroke field is one text with "-" between strokes. AlignStrokesFromLessToMore takes the
// number of pieces as the stroke count.
std::vector<std::u16string> HZuvo::GetWordStrokes(std::u16string_view currentWord) {
  std::u16string strokes(TextTrim::Both(GetConfigByWord(currentWord).strokes));
  return HZuvoExtension::Zuvo_SplitByString(strokes, u"-");
}

std::u16string HZuvo::AlignStrokesFromLessToMore(std::u16string_view allWords) {
  std::u16string distinct = HZuvoExtension::Zuvo_RemoveSame(allWords);
  std::vector<std::pair<size_t, std::u16string>> byCount;
  for (const auto& c : HZuvoExtension::Zuvo_ToArray(distinct)) {
    if (c.empty()) continue;
    // The count is looked up once per character here, so the sort compares plain numbers instead
    // of searching the table on each comparison.
    byCount.emplace_back(GetWordStrokes(c).size(), c);
  }
  // A stable sort keeps characters with equal counts in their input order: counts 4, 2, 4 come out
  // as second, first, third.
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::u16string out;
  for (const auto& [n, c] : byCount) out += c;
  IDebug::Debug::Log(u"入参" + std::u16string(allWords) + u",出参" + out);
  return out;
}

// A blank word stands for the current one. White space is removed throughout, so a field holding
// only spaces counts as no configuration in HasConfigForYellowWord.
std::u16string HZuvo::GetConfigForYellowWord(std::u16string_view word) {
  std::u16string w =
      HZuvoExtension::Zuvo_IsNull(word) ? HPrefs::Me().CurrentWord() : std::u16string(word);
  std::u16string config = GetConfigByWord(w).yellowCofig;
  std::erase_if(config, [](char16_t c) { return CharClass::IsWhiteSpace(c); });
  return config;
}

bool HZuvo::HasConfigForYellowWord(std::u16string_view word) {
  return !GetConfigForYellowWord(word).empty();
}

bool HZuvo::HasConfigForWriting() {
  auto so = GetCurrentSO();
  if (!so || HZuvoExtension::Zuvo_IsNull(so->PathOfWhiteStrokeAtlas)) return false;
  auto sprites = GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, so->Name());
  // A missing group and a group without a matching name both mean that writing is not possible.
  return sprites && !sprites->empty();
}

bool HZuvo::HasConfigForXiaoXiaoLe() {
  if (!HasConfigForWriting()) return false;
  auto so = GetCurrentSO();
  // Only the first fruit entry is examined; the empty check must come before front().
  return so && !so->ConfigFruitTran.empty() &&
         !so->ConfigFruitTran.front().fruitConfigTrans.empty();
}

bool HZuvo::HasConfigForFeiHuaLing() {
  // A limit of 1 ends the search at the first poem that holds the word.
  return !GetPoetryLineByWord(HPrefs::Me().CurrentWord(), 1).first.empty();
}

// The two kinds of nothing differ: nullopt means a blank path or no sprites loaded, while an empty
// list means sprites loaded but none had a name starting with `name`.
std::optional<std::vector<std::shared_ptr<engine::Sprite>>> HZuvo::GetAllSpritesByName_MaybeNull(
    std::u16string_view path, std::u16string_view name) {
  if (HZuvoExtension::Zuvo_IsNull(path)) return std::nullopt;
  auto all = MyLoadAll<engine::Sprite>(path, UserType::CurrentWord);
  if (all.empty()) return std::nullopt;
  const std::string prefix = engine::ToUtf8(name);
  std::vector<std::shared_ptr<engine::Sprite>> named;
  for (auto& s : all)
    if (s && s->SpriteName().starts_with(prefix)) named.push_back(s);
  return named;
}

std::vector<std::shared_ptr<engine::Sprite>> HZuvo::GetBGJSpritesByWord(std::u16string_view word) {
  // The word is appended without a slash, so the constant has to carry any separator the path
  // needs.
  return MyLoadAll<engine::Sprite>(std::u16string(AllConst::Path_GBJSprites) + std::u16string(word),
                                   UserType::CurrentLink);
}

std::u16string HZuvo::GetText_SentenceTxt() {
  return KeptText(_sentenceTxt, AllConst::Path_Table_SentenceTxt, false, false);
}

std::u16string HZuvo::GetCurrentLineByHeadEndWithN(std::u16string_view text,
                                                   std::u16string_view head) {
  // The colon is part of the key, so the head "春" does not match a line that starts with "春天：".
  const std::u16string key = std::u16string(head) + u"：";
  // A line starts at the text's start or after a line feed: the first line counts too.
  for (size_t p = text.find(key); p != std::u16string_view::npos; p = text.find(key, p + 1)) {
    // A hit in the middle of a line is only the tail of a longer head, as "天：" is in "春天：", and
    // the search goes on.
    if (p != 0 && text[p - 1] != u'\n') continue;
    size_t from = p + key.size();
    size_t end = text.find(AllConst::Match_NewLine, from);
    return std::u16string(text.substr(
        from, end == std::u16string_view::npos ? std::u16string_view::npos : end - from));
  }
  return {};
}

std::u16string HZuvo::GetSentenceByZuCi(std::u16string_view zuCi) {
  return std::u16string(TextTrim::Both(GetCurrentLineByHeadEndWithN(GetText_SentenceTxt(), zuCi)));
}

std::u16string HZuvo::GetCurrentCultureWiki() {
  std::u16string current = HPrefs::Me().CurrentWord();
  std::u16string wiki = GetConfigByWord(current).wiki;
  const std::u16string mark = current + u"：";
  // With no current word the mark would be a bare "：", and the loop below would erase every colon
  // that GetCultureWikiArray splits on.
  if (current.empty()) return wiki;
  // The search resumes at p itself because the erase has moved the following text there.
  for (size_t p = wiki.find(mark); p != std::u16string::npos; p = wiki.find(mark, p))
    wiki.erase(p, mark.size());
  return wiki;
}

std::vector<std::u16string> HZuvo::GetCultureWikiArray() {
  return HZuvoExtension::Zuvo_SplitByString(GetCurrentCultureWiki(), u"：");
}

std::u16string HZuvo::GetText_HistoryAndDynasty() {
  return KeptText(_dynastyTxt, AllConst::Path_Table_HistoryAndDynasty, false, false);
}

std::vector<std::u16string> HZuvo::GetCurrentChaoDaiByCurrentYear(std::u16string_view text) {
  std::vector<std::u16string> out;
  for (auto& line : GetValidContentInText(text)) {
    size_t colon = line.find(u'：');
    if (colon == std::u16string::npos) continue;
    // The part before the first colon must be a whole number: "618：唐" stays, while a heading such
    // as "年份：朝代" is dropped.
    if (IsWholeInt32(std::u16string_view(line).substr(0, colon))) out.push_back(std::move(line));
  }
  return out;
}

std::vector<std::u16string> HZuvo::GetChaoDaiByYear() {
  return GetCurrentChaoDaiByCurrentYear(GetText_HistoryAndDynasty());
}

std::pair<std::u16string, std::u16string> HZuvo::GetPoetryLineByWord(std::u16string_view word,
                                                                     int howMuch) {
  std::u16string lines;
  std::u16string refs;
  // The views borrow level.title, so they hold only while the levels stay in place.
  std::vector<std::u16string_view> titles;  // poems already referenced, compared whole
  int found = 0;
  for (const auto& [key, level] : AllLevels()) {
    if (found >= howMuch) break;
    if (level.type != LevelType::poetry) continue;
    const auto& withPy = level.separateLines_WithPY;
    for (size_t i = 0; i < withPy.size(); ++i) {
      if (withPy[i].find(word) == std::u16string::npos) continue;
      // A level whose title is already listed adds nothing and does not count towards howMuch.
      if (std::find(titles.begin(), titles.end(), std::u16string_view(level.title)) ==
          titles.end()) {
        titles.emplace_back(level.title);
        refs += level.title + u"=" + TextForm(static_cast<int>(i)) + std::u16string(kSeparator);
        lines += withPy[i] + std::u16string(kSeparator);
        ++found;
      }
      // Leaves the poem after its first matching line, whether or not it was added.
      break;
    }
  }
  // found grows together with titles, so back() is valid in this branch.
  if (found > 0) {
    IDebug::Debug::Log(u"在诗" + std::u16string(titles.back()) + u"中找到了：" + lines);
  } else {
    IDebug::Debug::Log(std::u16string(word) + u"没匹配到诗句");
  }
  while (refs.ends_with(kSeparator)) refs.erase(refs.size() - kSeparator.size());
  return {lines, refs};
}

std::u16string HZuvo::GetCityNameInMileStoneTxt() {
  std::vector<std::u16string> milestones = GetText_Milestone();
  if (milestones.empty()) {
    IDebug::Debug::LogWarning(u"[HZuvo] 界碑表是空的");
    return {};
  }
  int p = GetWordIdxInWholeContent(HPrefs::Me().CurrentWord());
  // A word outside the content counts as position 1. The remainder below wraps the position into
  // the table: 25 with 10 milestones picks entry 5, and a table of one entry always gives entry 0.
  long long position = p < 0 ? 1 : std::llabs(p);
  return std::u16string(TextTrim::Both(
      milestones[static_cast<size_t>(position % static_cast<long long>(milestones.size()))]));
}

// A blank word stands for the current one, as in GetConfigForYellowWord.
bool HZuvo::IsSpecialWord(std::u16string_view word) {
  std::u16string w =
      HZuvoExtension::Zuvo_IsNull(word) ? HPrefs::Me().CurrentWord() : std::u16string(word);
  return w == u"天";
}

}  // namespace zuvo
