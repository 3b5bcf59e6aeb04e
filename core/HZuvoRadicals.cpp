// Radical data and character structure: the radical table "Table/偏旁：汉字集合" (one radical a
// line, "sprite index：name：characters"; the sprite index's part before "-" is the look-alike
// group), the positions and meanings the yellow blackboard narrates, and its playlist.
#include <array>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "util/TextTrim.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/MyWord.h"
#include "data/ContentDict.h"

namespace zuvo {

namespace {

// The full-width colon splits a line into fields and, placed on both sides of a name, builds the
// needle that matches a whole name field. An ASCII colon in the table does not separate anything.
constexpr std::u16string_view kFieldSeparator = u"：";

using Pair = std::pair<std::u16string_view, std::u16string_view>;

// The keys are the exact texts DetermineRadicalPosition returns, and each pair is listed in both
// directions because Find only looks from key to value. A position missing here would leave the
// narration with an empty opposite side.
constexpr std::array<Pair, 6> kOpposites = {{
    {u"上面", u"下面"},
    {u"下面", u"上面"},
    {u"左边", u"右边"},
    {u"右边", u"左边"},
    {u"里面", u"外面"},
    {u"外面", u"里面"},
}};

// Looked up by the radical's exact full name. A name that is absent yields an empty meaning, and
// GetSubtitleConfigForCuJiangZi then produces no narration, so a new radical needs its entry here
// before it can be narrated.
constexpr std::array<Pair, 107> kRadicalMeaning = {{
    {u"三撇儿", u"跟物体的影像有关"}, {u"三框儿", u"跟器具有关"},
    {u"三点水", u"跟水有关"},         {u"两点水", u"跟冷水有关"},
    {u"人字头", u"跟人有关"},         {u"包字头", u"跟包围有关"},
    {u"十字头", u"没有特别的含义"},   {u"单人旁", u"跟人有关"},
    {u"单耳旁", u"跟弯腰有关"},       {u"厂字头", u"跟房间等场地有关"},
    {u"双人旁", u"跟行走有关"},       {u"双王旁", u"跟乐器有关"},
    {u"反文旁", u"用手敲打"},         {u"反犬旁", u"跟动物有关"},
    {u"口字底", u"跟嘴巴有关"},       {u"口字旁", u"跟嘴巴有关"},
    {u"右耳旁", u"跟城市有关"},       {u"同字框", u"跟区域有关"},
    {u"四字头", u"跟碗有关"},         {u"四点底", u"跟火有关"},
    {u"土字底", u"跟泥土有关"},       {u"大口框", u"围起来"},
    {u"大字头", u"跟大或人有关"},     {u"女字底", u"跟女子有关"},
    {u"女字旁", u"跟女子有关"},       {u"子字底", u"跟孩子有关"},
    {u"子字旁", u"跟孩子有关"},       {u"宝盖头", u"跟房子有关"},
    {u"尸字头", u"跟身体有关"},       {u"山字头", u"跟山峰有关"},
    {u"山字底", u"跟山峰有关"},       {u"山字旁", u"跟山峰有关"},
    {u"左耳旁", u"跟地形有关"},       {u"巾字旁", u"跟布有关"},
    {u"广字头", u"跟房子有关"},       {u"心字底", u"跟心理活动有关"},
    {u"戈字旁", u"跟兵器有关"},       {u"户字头", u"跟房子有关"},
    {u"手字底", u"跟手有关"},         {u"提土旁", u"跟泥土有关"},
    {u"提手旁", u"跟手有关"},         {u"斤字旁", u"跟斧子有关"},
    {u"日字旁", u"跟太阳有关"},       {u"月字旁", u"跟身体或月亮有关"},
    {u"月字底", u"跟身体或月亮有关"}, {u"木字底", u"跟树木有关"},
    {u"木字旁", u"跟树木有关"},       {u"栽字头", u"跟读音可能为栽或者裁"},
    {u"欠字旁", u"张大嘴巴"},         {u"歹字旁", u"跟死亡或伤害有关"},
    {u"气字旁", u"跟气体有关"},       {u"火字旁", u"跟火有关"},
    {u"爪字头", u"跟手的动作有关"},   {u"父字头", u"跟爸爸有关"},
    {u"王字旁", u"跟玉有关"},         {u"田字旁", u"跟田地有关"},
    {u"病字头", u"跟疾病有关"},       {u"皿字底", u"跟器皿有关"},
    {u"目字旁", u"跟眼睛有关"},       {u"石字旁", u"跟石头有关"},
    {u"示字旁", u"跟祭祀有关"},       {u"禾字旁", u"跟庄稼有关"},
    {u"穴宝盖", u"跟洞穴有关"},       {u"立刀旁", u"跟刀具有关"},
    {u"竖心旁", u"跟心理活动有关"},   {u"竹字头", u"跟竹子有关"},
    {u"米字旁", u"跟粮食有关"},       {u"绞丝旁", u"跟纺织有关"},
    {u"缶字旁", u"跟容器有关"},       {u"羽字头", u"跟羽毛有关"},
    {u"羽字旁", u"跟羽毛有关"},       {u"耒字旁", u"跟耕种有关"},
    {u"耳字旁", u"跟耳朵有关"},       {u"舌字旁", u"跟舌头有关"},
    {u"舟字旁", u"跟船有关"},         {u"草字头", u"跟植物有关"},
    {u"虎字头", u"和老虎有关的事物"}, {u"虫字底", u"跟昆虫有关"},
    {u"虫字旁", u"跟昆虫有关"},       {u"衣字旁", u"跟衣服有关"},
    {u"言字旁", u"跟说话有关"},       {u"贝字旁", u"跟钱财有关"},
    {u"走之底", u"跟脚有关"},         {u"走字底", u"跟走路有关"},
    {u"足字旁", u"跟脚有关"},         {u"身字旁", u"跟身体有关"},
    {u"车字旁", u"跟车辆有关"},       {u"金字旁", u"跟金属有关"},
    {u"门字框", u"跟门有关"},         {u"雨字头", u"跟雨水有关"},
    {u"革字旁", u"跟皮革有关"},       {u"页字旁", u"跟头部有关"},
    {u"食字旁", u"跟食物有关"},       {u"马字旁", u"跟马有关"},
    {u"鬓字头", u"跟头发或胡须有关"}, {u"鬼字旁", u"跟鬼神有关"},
    {u"鱼字旁", u"跟鱼有关"},         {u"鸟字旁", u"跟鸟类有关"},
    {u"齿字旁", u"跟牙齿有关"},       {u"牛字旁", u"跟牛有关"},
    {u"弓字旁", u"跟弓弦有关"},       {u"日字头", u"跟太阳有关"},
    {u"行字旁", u"跟行走有关"},       {u"羽字底", u"跟羽毛有关"},
    {u"立字旁", u"跟站立有关"},       {u"矢字旁", u"跟测量有关"},
    {u"力字底", u"跟力量有关"},
}};

// Scans from the top and returns a copy of the first match. An empty result stands for "no such
// key", so no entry should carry an empty value on purpose.
std::u16string Find(const auto& table, std::u16string_view key) {
  for (const auto& [k, v] : table)
    if (k == key) return std::u16string(v);
  return {};
}

// An empty part is found at position 0, so it counts as contained. Callers that may receive an
// empty name have to test for it first.
bool Has(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// The table's lines, empty ones kept (line feeds; a carriage return stays with its line and is
// trimmed where a field is read).
std::vector<std::u16string_view> Lines(std::u16string_view table) {
  // The entries are views into the caller's text, not copies. The lookups below therefore keep the
  // table in a local string for as long as they walk the lines; passing a temporary and storing
  // the result would leave dangling views.
  std::vector<std::u16string_view> lines;
  size_t start = 0;
  for (;;) {
    size_t end = table.find(u'\n', start);
    // The last line has no line feed after it and is still added, so "a\nb" gives two entries and
    // "a\n" gives "a" and an empty one.
    lines.push_back(table.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::u16string HZuvo::GetText_ChineseCharactersList() {
  return KeptText(pianPang, AllConst::Path_Table_ChineseCharactersList, false, false);
}

// Finds the first line whose characters hold the word and returns that line's name field. A word
// of several characters has to stand in the line as one unbroken run. Empty means the word was
// rejected or no line holds it.
std::u16string HZuvo::GetPianPangNameByWord(std::u16string_view word) {
  if (word.empty()) return {};
  // Each code unit must lie in the range 4E00 to 9FA5. This turns away Latin letters, punctuation
  // and surrogate pairs before the table is fetched, so a separator can never be searched for as
  // if it were a character.
  for (char16_t c : word)
    if (c < 0x4E00 || c > 0x9FA5) return {};
  const std::u16string table = GetText_ChineseCharactersList();
  for (std::u16string_view line : Lines(table)) {
    HZuvoExtension::Texts fields = HZuvoExtension::Zuvo_SplitByString(line, kFieldSeparator);
    // A line without its three fields names no radical (its last field would be the name).
    if (fields.size() < 3) continue;
    // The characters are the last field, trimmed so that a carriage return does not count. With
    // the line "3-1：三点水：江河湖", the word 河 gives 三点水.
    if (Has(TextTrim::Both(fields.back()), word)) return fields[1];
  }
  return {};
}

std::u16string HZuvo::GetCurrentPianPangName() {
  return GetPianPangNameByWord(HPrefs::Me().CurrentWord());
}

// Works in two passes: the first finds the line of the given name and takes its look-alike group,
// the second collects the names of that group in table order. The given name is itself in the
// result when its line qualifies. An unknown name gives an empty list.
std::vector<std::u16string> HZuvo::GetPianPangNameList(std::u16string_view pianPangName) {
  const std::u16string table = GetText_ChineseCharactersList();
  // The separators on both sides force a match on a whole field: 口 does not match the line of 口字旁.
  const std::u16string needle = std::u16string(kFieldSeparator) + std::u16string(pianPangName) +
                                std::u16string(kFieldSeparator);
  std::u16string group;
  bool found = false;
  for (std::u16string_view raw : Lines(table)) {
    std::u16string_view line = TextTrim::Both(raw);
    if (line.empty() || !Has(line, needle)) continue;
    std::u16string_view first = line.substr(0, line.find(kFieldSeparator));
    // The hyphen is cut off with the rest and then put back, so it closes the group number. An
    // index "11-2" gives "11", then "11-", which a line starting with "1-" does not match. An
    // index without a hyphen is taken whole.
    group = std::u16string(first.substr(0, first.find(u'-'))) + u"-";
    found = true;
    break;
  }
  if (!found) return {};
  std::vector<std::u16string> names;
  for (std::u16string_view raw : Lines(table)) {
    std::u16string_view line = TextTrim::Both(raw);
    // The group is the start of the line's sprite index: group 1 does not take group 11's lines.
    if (!line.starts_with(group)) continue;
    HZuvoExtension::Texts fields = HZuvoExtension::Zuvo_SplitByString(line, kFieldSeparator);
    // Radicals that have no characters are left out of the list. The size test comes first because
    // fields[1] is read below.
    if (fields.size() < 2 || TextTrim::Both(fields.back()).empty()) continue;
    names.push_back(fields[1]);
  }
  return names;
}

std::u16string HZuvo::GetAllWordsByPianPangName(std::u16string_view PianPangName) {
  const std::u16string table = GetText_ChineseCharactersList();
  const std::u16string needle = std::u16string(kFieldSeparator) + std::u16string(PianPangName) +
                                std::u16string(kFieldSeparator);
  // Searches the whole table at once instead of line by line, and the first occurrence of the
  // separated name decides.
  size_t at = table.find(needle);
  if (at == std::u16string::npos) return {};
  // The characters run from just past the needle to the line's end. In "3-1：三点水：江河湖" followed by a
  // line feed, the needle is found at 3 and is 5 units long, so the slice goes from 8 up to the
  // line feed at 11.
  size_t from = at + needle.size();
  size_t end = table.find(u'\n', from);
  std::u16string_view rest = std::u16string_view(table).substr(
      from, end == std::u16string::npos ? std::u16string::npos : end - from);
  return std::u16string(TextTrim::Both(rest));
}

std::u16string HZuvo::GetPianPangSpriteIndexByName(std::u16string_view pianPangName) {
  // Every line contains the empty text: no name, no picture.
  if (HZuvoExtension::Zuvo_IsNull(pianPangName)) return {};
  const std::u16string table = GetText_ChineseCharactersList();
  for (std::u16string_view raw : Lines(table)) {
    std::u16string_view line = TextTrim::Both(raw);
    // The name may stand anywhere in the line here, without separators around it, so the first
    // line in table order that contains the text supplies the index.
    if (line.empty() || !Has(line, pianPangName)) continue;
    std::u16string first(line.substr(0, line.find(kFieldSeparator)));
    // Removes white space inside the index as well as around it, so the returned key has no
    // blanks.
    std::erase_if(first, [](char16_t c) { return CharClass::IsWhiteSpace(c); });
    return first;
  }
  return {};
}

bool HZuvo::ContainsSpecialStructure(std::u16string_view part) {
  return Has(part, u"上边") || Has(part, u"下边") || Has(part, u"左边") || Has(part, u"右边");
}

// The tests run from specific to general and the first hit wins, so their order is part of the
// result. partIndex is 0 when the radical is the first part of the configuration and 1 when it is
// the second: 反文旁 gives 左边 as the first part and 右边 as the second.
std::u16string HZuvo::DetermineRadicalPosition(std::u16string_view radical, int partIndex) {
  if (Has(radical, u"右")) return u"右边";
  if (Has(radical, u"旁") && partIndex == 1) return u"右边";
  if (!Has(radical, u"旁") && radical.ends_with(u"儿") && partIndex == 1) return u"右边";
  // These two names end in 底 and would be placed at 下面 by the later test, so they must be caught
  // before it.
  if (radical == u"走之底" || radical == u"走字底") return u"左边";
  if (Has(radical, u"上") || Has(radical, u"头") || Has(radical, u"宝盖")) return u"上面";
  if (Has(radical, u"下") || Has(radical, u"底")) return u"下面";
  if (Has(radical, u"外") || Has(radical, u"框")) return u"外面";
  // Whatever no test has claimed lies on the left, such as 三点水, or 单人旁 as the first part.
  return u"左边";
}

std::u16string HZuvo::GetOppositeDirection(std::u16string_view position) {
  return Find(kOpposites, position);
}

std::u16string HZuvo::GetMeaning(std::u16string_view radical) {
  return Find(kRadicalMeaning, radical);
}

std::pair<std::u16string, std::u16string> HZuvo::GetSubtitleConfigForCuJiangZi(
    std::u16string_view yellowConfig, std::u16string_view word) {
  // The expected form is two parts joined by one plus sign, such as "三点水+工". Every refusal below
  // returns a pair of empty texts, which callers can take as "nothing to narrate".
  HZuvoExtension::Texts parts = HZuvoExtension::Zuvo_SplitByString(yellowConfig, u"+");
  if (parts.size() != 2) {
    IDebug::Debug::Log(u"[HZuvo] " + std::u16string(yellowConfig) + u"的格式不符合要求，不做处理");
    return {};
  }
  const std::u16string& a = parts[0];
  const std::u16string& b = parts[1];
  const bool aSpecial = ContainsSpecialStructure(a);
  const bool bSpecial = ContainsSpecialStructure(b);
  if (aSpecial && b.size() == 1) {
    IDebug::Debug::Log(u"[HZuvo] 左边是特殊结构，右边是单个字，不做处理");
    return {};
  }
  if (bSpecial && a.size() == 1) {
    IDebug::Debug::Log(u"[HZuvo] 右边是特殊结构，左边是单个字，不做处理");
    return {};
  }
  std::u16string radical;
  int partIndex = 0;
  // The radical is recognised by its length alone, three UTF-16 units with no direction word in
  // it. The first part is tried first, so it wins when both parts have three units.
  if (a.size() == 3 && !aSpecial) {
    radical = a;
  } else if (b.size() == 3 && !bSpecial) {
    radical = b;
    partIndex = 1;
  } else {
    IDebug::Debug::Log(u"[HZuvo] 不是3+1的结构，不做处理");
    return {};
  }
  const std::u16string position = DetermineRadicalPosition(radical, partIndex);
  const std::u16string opposite = GetOppositeDirection(position);
  const std::u16string meaning = GetMeaning(radical);
  // Checked before the character's record is looked up, so a radical without a meaning ends here
  // whatever the word is.
  if (meaning.empty()) {
    IDebug::Debug::Log(u"[HZuvo] " + radical + u"找不到含义，不做处理");
    return {};
  }
  // The narration begins with the character's words: without a record there is nothing to say.
  const MyWord* record = myTableDict().Find(word);
  if (!record) {
    IDebug::Debug::LogWarning(u"[HZuvo] " + std::u16string(word) + u"没有字的记录，不做处理");
    return {};
  }
  // For 三点水 as the first part, the text after the character's words and the line break reads
  // "左边的三点水，表示跟水有关；右边的部分，表示读音。".
  std::u16string narration = record->zuCi + u"\n" + position + u"的" + radical + u"，表示" +
                             meaning + u"；" + opposite + u"的部分，表示读音。";
  // The same choice as a playlist with "@" between the pieces: 三点水 on the left becomes
  // "前缀：左边@三点水@后缀：右边".
  std::u16string playlist = u"前缀：" + position + u"@" + radical + u"@" + u"后缀：" + opposite;
  return {std::move(narration), std::move(playlist)};
}

}  // namespace zuvo
