// HZuvo's poetry, idiom and history catalogue: the course's main text, poem line positions and
// central ideas, the idiom table and stories, the listening lists and the history tables.
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/TextTrim.h"
#include "data/AllConst.h"
#include "data/DataIdiom.h"
#include "data/DataIdiomTable.h"
#include "data/DataPoetryLinesPos.h"
#include "engine/audio/AudioClip.h"
#include "data/ContentDict.h"
#include "data/Level.h"
#include "data/Siblings.h"

namespace zuvo {

namespace {
const ContentDict<Siblings>& NoSiblings() {
  static const ContentDict<Siblings> none;
  return none;
}

std::vector<std::u16string> NonEmptyLines(std::u16string_view text) {
  return HZuvoExtension::Zuvo_SplitByNewLine(text, true);
}
}  // namespace

std::u16string HZuvo::KeptText(std::u16string& kept, std::u16string_view path, bool trimBoth,
                               bool trimEnd) {
  if (HZuvoExtension::Zuvo_IsNull(kept)) {
    auto text = MyLoad<engine::TextAsset>(path, UserType::CurrentGame);
    std::u16string value = text ? text->Text() : std::u16string();
    if (trimBoth) value = std::u16string(TextTrim::Both(value));
    if (trimEnd) value = std::u16string(TextTrim::End(value));
    kept = std::move(value);
  }
  return kept;
}

std::u16string HZuvo::GetText_PoetryContent_Origin() {
  return KeptText(_origin, AllConst::Path_Table_PoetryConent, true, false);
}

int HZuvo::GetWordIdxInWholeContent(std::u16string_view word) {
  size_t p = pureNewWordsInOrder().find(word);
  return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

std::shared_ptr<DataPoetryLinesPos> HZuvo::DataOfPoetryLinesPos() {
  // Scene-scoped: a copy released with its scene is loaded again.
  if (!_dataPoetryLines || _dataPoetryLines->IsReleased())
    _dataPoetryLines =
        MyLoad<DataPoetryLinesPos>(AllConst::Path_SO_Data_PoetryLinesPos, UserType::CurrentScene);
  return _dataPoetryLines;
}

std::vector<engine::Vec3> HZuvo::GetPoetryLinesPosByIdx(std::u16string_view key) {
  if (auto marks = DataOfPoetryLinesPos())
    if (const auto* stored = marks->marksDict.Find(key)) return *stored;
  const Level* level = GetLevelByTitle(key);
  if (!level) {
    IDebug::Debug::LogWarning(u"[HZuvo] 诗句位置：没有这首诗 " + std::u16string(key));
    return {};
  }
  size_t n = std::min(level->separateLines_PureWords.size(), AllConst::Default_LinesPos.size());
  return {AllConst::Default_LinesPos.begin(), AllConst::Default_LinesPos.begin() + n};
}

std::u16string HZuvo::GetText_PoetryThought() {
  return KeptText(_poetryThought, AllConst::Path_Table_PoetryThought, false, false);
}

std::u16string HZuvo::GetPoetryThoughtText(std::u16string_view poetryIndex) {
  const std::u16string text = GetText_PoetryThought();
  const std::u16string head = std::u16string(poetryIndex) + u"：";
  // The title must start a line: "江南：" is not found inside "忆江南：".
  for (size_t p = text.find(head); p != std::u16string::npos; p = text.find(head, p + 1)) {
    if (p != 0 && text[p - 1] != u'\n') continue;
    size_t from = p + head.size();
    size_t end = text.find(AllConst::Match_NewLine, from);
    return text.substr(from, end == std::u16string::npos ? std::u16string::npos : end - from);
  }
  return {};
}

const ContentDict<Siblings>& HZuvo::idiomTable() {
  if (!_idiomTable)
    _idiomTable = MyLoad<DataIdiomTable>(AllConst::Path_SO_IdiomTable, UserType::CurrentGame);
  return _idiomTable ? _idiomTable->siblings : NoSiblings();
}

std::u16string HZuvo::GetIdiomSubtitleByName(std::u16string_view idiomName) {
  const Siblings* s = idiomTable().Find(idiomName);
  return s ? s->subtitle : std::u16string();
}

std::u16string HZuvo::GetIdiomValue(std::u16string_view idiom) {
  const Siblings* s = idiomTable().Find(idiom);
  return s ? s->value : std::u16string();
}

std::vector<std::u16string> HZuvo::GetIdiomWithBg() {
  return {u"凿壁借光",   u"乌鸦喝水",    u"程门立雪",           u"三顾茅庐", u"闻鸡起舞",
          u"熟能生巧",   u"不耻下问",    u"发愤忘食，乐以忘忧", u"曾子杀猪", u"伯乐相马-1",
          u"伯乐相马-2", u"伯乐相马-完", u"画蛇添足",           u"拔苗助长", u"刻舟求剑",
          u"守株待兔",   u"掩耳盗铃",    u"狐假虎威",           u"对牛弹琴", u"滥竽充数",
          u"南辕北辙",   u"杯弓蛇影",    u"盲人摸象",           u"坐井观天", u"自相矛盾",
          u"买椟还珠",   u"丑小鸭-1",    u"丑小鸭-完"};
}

std::vector<std::u16string> HZuvo::GetIdiomCardsWithBg() {
  std::vector<std::u16string> cards = GetIdiomWithBg();
  const auto& table = idiomTable();
  for (auto& name : cards)
    if (const Siblings* s = table.Find(name)) name = name + u"：" + s->subtitle + u"：" + s->value;
  return cards;
}

std::vector<std::shared_ptr<engine::AudioClip>> HZuvo::GetIdiomClipsWithoutChoicesBySO(
    const DataIdiom* idiomSO) {
  if (!idiomSO) return {};
  std::vector<std::shared_ptr<engine::AudioClip>> clips{idiomSO->idiomTitle};
  for (const auto& part : idiomSO->allData) {
    if (part.currentType == DataIdiom::CurrentType::Choices) {
      for (const auto& [choice, clip] : part.strAndAudio)
        clips.push_back(clip.Is<engine::AudioClip>() ? clip.Get<engine::AudioClip>() : nullptr);
    } else {
      clips.push_back(part.audioClip);
    }
  }
  return clips;
}

std::u16string HZuvo::GetText_IdiomList() {
  if (_idiomList.empty()) {
    _idiomListTxt.clear();
    KeptText(_idiomListTxt, AllConst::Path_Table_IdiomList, false, true);
  }
  return _idiomListTxt;
}

const std::vector<std::u16string>& HZuvo::idiomList() {
  if (_idiomList.empty()) _idiomList = NonEmptyLines(GetText_IdiomList());
  return _idiomList;
}

std::u16string HZuvo::GetText_YearsList() {
  return KeptText(_yearsListTxt, AllConst::Path_Table_YearsList, false, true);
}

const std::vector<std::u16string>& HZuvo::fiveThousandsYearsList() {
  if (_yearsList.empty()) _yearsList = NonEmptyLines(GetText_YearsList());
  return _yearsList;
}

std::u16string HZuvo::GetText_HistoryAndPopulation() {
  return KeptText(_historyPopulation, AllConst::Path_Table_HistoryAndPopulation, false, false);
}

std::u16string HZuvo::GetText_HistoryAndEvent() {
  return KeptText(_historyEvent, AllConst::Path_Table_HistoryAndEvent, false, false);
}

std::vector<std::u16string> HZuvo::GetText_Milestone() {
  if (!_milestone) {
    auto text = MyLoad<engine::TextAsset>(AllConst::Path_Table_Milestone, UserType::CurrentGame);
    if (!text) return {};  // not kept: the next call looks again
    _milestone = HZuvoExtension::Zuvo_SplitByString(text->Text(), u"，", true);
  }
  return *_milestone;
}

std::vector<std::u16string> HZuvo::GetValidContentInText(std::u16string_view text) {
  std::vector<std::u16string> out;
  for (const auto& line : HZuvoExtension::Zuvo_SplitByNewLine(text)) {
    std::u16string_view trimmed = TextTrim::Both(line);
    if (trimmed.empty() || line.size() <= 1) continue;
    std::u16string_view head = std::u16string_view(line).substr(0, 2);
    if (head == u"-1" || head == u"//") continue;
    out.emplace_back(trimmed);
  }
  return out;
}

std::u16string HZuvo::PadCharBothSidesForString(std::u16string_view handleString, int finalLength,
                                                char16_t padChar) {
  const int n = static_cast<int>(handleString.size());
  const int p = static_cast<int>(std::floor((finalLength - n) * 0.5));
  if (p <= 0) return std::u16string(handleString);
  std::u16string pad(static_cast<size_t>(p), padChar);
  return pad + std::u16string(handleString) + pad;
}

}  // namespace zuvo
