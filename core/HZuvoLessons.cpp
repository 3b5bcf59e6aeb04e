// HZuvo's course order and level catalogue: the read-only part of the lesson logic that the
// content queries build on (course order, level dictionary and names, grade units, level titles).
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IDebug.h"
#include "data/AllConst.h"
#include "data/DataAllLevels.h"
#include "data/HPrefs.h"

namespace zuvo {

namespace {
constexpr int kGradeUnits = 6;

std::u16string JoinedLines(const Level& level) {
  std::u16string joined;
  for (const auto& line : level.lines) joined += line;
  return joined;
}

const ContentDict<Level>& NoLevels() {
  static const ContentDict<Level> none;
  return none;
}
}  // namespace

std::u16string HZuvo::pureNewWordsInOrder() {
  if (HZuvoExtension::Zuvo_IsNull(_pureNewWordsInOrder)) {
    _pureNewWordsInOrder = HZuvoExtension::Zuvo_RemoveSame(
        HZuvoExtension::Zuvo_ToPureChineses(GetText_PoetryContent_Origin()));
  }
  return _pureNewWordsInOrder;
}

bool HZuvo::CanStudyThisWord(std::u16string_view word) {
  return pureNewWordsInOrder().find(word) != std::u16string::npos;
}

const ContentDict<Level>& HZuvo::AllLevels() {
  if (!_allLevels)
    _allLevels = MyLoad<DataAllLevels>(AllConst::Path_SO_AllLevels, UserType::CurrentGame);
  return _allLevels ? _allLevels->levels : NoLevels();
}

std::vector<std::u16string> HZuvo::GetText_LevelName() {
  auto text = MyLoad<engine::TextAsset>(AllConst::Path_Table_LevelNames, UserType::CurrentGame);
  if (!text) return {};
  return HZuvoExtension::Zuvo_SplitByNewLine(text->Text());
}

const std::vector<std::u16string>& HZuvo::AllLevelNames() {
  if (_allLevelNames.empty()) _allLevelNames = GetText_LevelName();
  return _allLevelNames;
}

const Level* HZuvo::GetLevelByTitle(std::u16string_view title) {
  for (const auto& [key, level] : AllLevels())
    if (level.title == title) return &level;
  return nullptr;
}

std::u16string HZuvo::GetLevelTitle(int idx) {
  const auto& names = AllLevelNames();
  if (idx < 0 || static_cast<size_t>(idx) >= names.size()) return {};
  return names[static_cast<size_t>(idx)];
}

std::u16string HZuvo::GetLevelTitleByWord(std::u16string_view word) {
  const auto& levels = AllLevels();
  for (int i = 0; i < kGradeUnits; ++i) {
    std::u16string title = GetLevelTitle(i);
    const Level* level = levels.Find(title);
    if (level && JoinedLines(*level).find(word) != std::u16string::npos) return title;
  }
  return {};
}

std::u16string HZuvo::CurrentLevelTitle() {
  if (_currentLevelTitle.empty())
    _currentLevelTitle = GetLevelTitleByWord(HPrefs::Me().CurrentWord());
  return _currentLevelTitle;
}

int HZuvo::GetProgressIdxByWord(std::u16string_view word) {
  const auto& levels = AllLevels();
  const size_t units = std::min<size_t>(kGradeUnits, levels.Size());
  for (size_t i = 0; i < units; ++i) {
    std::u16string text = HZuvoExtension::Zuvo_ToPureChineses(JoinedLines(levels.At(i).second));
    if (text.find(word) != std::u16string::npos) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace zuvo
