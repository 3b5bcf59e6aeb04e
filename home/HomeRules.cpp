/*
 * Fixed tables and stateless functions that turn plain values into the page's texts, links and
 * scale, so calls may come in any order. Views returned here point at string literals and stay
 * valid for the whole run, while texts taken from arguments come back as owned strings.
 * QuickStartWord calls its callback only once the cheaper sources fail, and FirstWordOfLines can
 * do the scan behind such a callback.
 */
#include "home/HomeRules.h"

#include "util/CharClass.h"
#include "util/TextTrim.h"

namespace zuvo {

const std::array<std::u16string_view, 6> HomeRules::GRADE_NAMES = {
    u"幼儿园 / 一年级", u"二年级", u"三年级", u"四年级", u"五年级", u"六年级"};

const std::array<HomeRules::Feature, 6> HomeRules::kFeatures = {{
    {u"citiao", u"预制体-词条"},
    {u"zika", u"预制体-字库字表"},
    {u"jiaguwen", u"甲骨文卡片"},
    {u"pinyin", u"学拼音"},
    {u"erge", u"预制体-分级阅读-列表"},
    {u"chengyu", u"成语列表"},
}};

const std::array<HomeRules::Listening, 3> HomeRules::kListening = {{
    {u"听古诗", u"PlaygroundListeningPoetryMono"},
    {u"听成语", u"PlaygroundListeningIdiomMono"},
    {u"上下五千年", u"OnListenningFiveThousandYearsPlayer"},
}};

// The bounds differ: exactly 1.95 gives 0.85, but exactly 1.55 gives 1. A 1920x1080 screen (about
// 1.78) gets 0.95.
float HomeRules::MainGroupScale(float aspect) {
  if (aspect >= 1.95f) return 0.85f;
  if (aspect > 1.55f) return 0.95f;
  return 1.0f;
}

std::optional<std::u16string_view> HomeRules::FeatureLink(std::u16string_view id) {
  for (const Feature& f : kFeatures)
    if (f.id == id) return f.link;
  return std::nullopt;
}

std::u16string_view HomeRules::GradeName(int grade) {
  // The negative test must stay, because the index is used unchecked below.
  if (grade < 0 || grade >= static_cast<int>(GRADE_NAMES.size())) return GRADE_NAMES[0];
  return GRADE_NAMES[grade];
}

std::u16string HomeRules::ChildName(std::u16string_view nickname) {
  return nickname.empty() ? std::u16string(u"小朋友") : std::u16string(nickname);
}

std::u16string_view HomeRules::AvatarLabel(bool loggedIn) {
  return loggedIn ? u"家长设置" : u"点击登录";
}

std::u16string HomeRules::QuickStartWord(int grade, std::u16string_view currentWord,
                                         int currentWordGrade, std::u16string_view remembered,
                                         const std::function<std::u16string(int)>& firstOfGrade) {
  if (grade == currentWordGrade && !currentWord.empty()) return std::u16string(currentWord);
  // Trimming serves only the blank test; the remembered text is returned with any surrounding
  // spaces.
  if (!TextTrim::Both(remembered).empty()) return std::u16string(remembered);
  return firstOfGrade ? firstOfGrade(grade) : std::u16string(u"天");
}

std::u16string HomeRules::FirstWordOfLines(
    const std::vector<std::u16string>& lines,
    const std::function<bool(std::u16string_view)>& canStudy) {
  for (const std::u16string& line : lines)
    for (size_t i = 0; i < line.size(); ++i) {
      // Views one UTF-16 unit inside the line, valid only while lines lives.
      std::u16string_view c(&line[i], 1);
      if (!CharClass::IsChinese(line[i])) continue;
      // An empty canStudy accepts the first Chinese character.
      if (!canStudy || canStudy(c)) return std::u16string(c);
    }
  return u"天";
}

std::optional<std::u16string> HomeRules::CrossGradeEntry(std::u16string_view stored,
                                                         std::u16string_view chosen) {
  // Stored 天 and chosen 地 give "一键开始跨年级:天→地".
  if (stored == chosen) return std::nullopt;
  return u"一键开始跨年级:" + std::u16string(stored) + u"→" + std::u16string(chosen);
}

}  // namespace zuvo
