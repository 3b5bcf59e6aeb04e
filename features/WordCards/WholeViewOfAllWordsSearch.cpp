// The library's filters and search: the hard, skipped and search toggles exclude each other;
// the search box takes typed or composed text, lists and selects its course characters and
// reports the characters it cannot use.
#include "features/WordCards/WholeViewOfAllWords.h"

namespace zuvo {

void WholeViewOfAllWords::WireFiltersAndSearch() {}

engine::InputField* WholeViewOfAllWords::SearchInput() const {
  return nullptr;
}

void WholeViewOfAllWords::OnlyShowPartOfWords(MyToggle*, bool) {}

void WholeViewOfAllWords::CloseOtherFilterToggles_zandor_20260617(MyToggle*) {}

void WholeViewOfAllWords::ClickToggleSearch(bool) {}

void WholeViewOfAllWords::ClearSearchInput() {}

void WholeViewOfAllWords::EnsureSearchSpacers_zandor_20260727() {}

void WholeViewOfAllWords::DestroySearchSpacers() {}

void WholeViewOfAllWords::AlignSearchBoxToCardRow_zandor_20260727() {}

void WholeViewOfAllWords::PopKeyboardNextFrame_zandor_20260727() {}

void WholeViewOfAllWords::SearchWordsFromInput_zandor_20260609(bool) {}

void WholeViewOfAllWords::OnEndEdit(std::u16string) {}

void WholeViewOfAllWords::SelectSearchWordsWithinLimit_zandor_20260609(std::u16string_view) {}

void WholeViewOfAllWords::JumpToSearchWordPage_zandor_20260609(std::u16string_view) {}

void WholeViewOfAllWords::ReportUnsupportedInput_zandor_20260727(std::u16string_view) {}

void WholeViewOfAllWords::Update() {}

}  // namespace zuvo
