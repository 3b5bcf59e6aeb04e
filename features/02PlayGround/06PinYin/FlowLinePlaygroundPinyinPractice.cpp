// The blending practice of the pinyin page (the tab "拼读练习"): placeholders until the practice
// is written.
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"

namespace zuvo {

void FlowLinePlaygroundPinyinMono::PreparePractice() {}
void FlowLinePlaygroundPinyinMono::InitPinyinPractice() {}
void FlowLinePlaygroundPinyinMono::LoadPinyinEquation(std::u16string_view) {}
void FlowLinePlaygroundPinyinMono::MoveToNextWord() {}
void FlowLinePlaygroundPinyinMono::FindNextEmptyPart() {}
void FlowLinePlaygroundPinyinMono::UpdatePinyinPracticeUI() {}
std::u16string FlowLinePlaygroundPinyinMono::GenerateOptionsForCurrentPart() { return {}; }
std::pair<std::u16string_view, std::u16string> FlowLinePlaygroundPinyinMono::DetermineOptionCategory(
    std::u16string_view) const {
  return {};
}
void FlowLinePlaygroundPinyinMono::SetGridsByContentForPracticeTab(
    const std::vector<std::u16string>&, std::u16string_view) {}
void FlowLinePlaygroundPinyinMono::DisplayOptions() {}
void FlowLinePlaygroundPinyinMono::DisplayEquationFramework(std::u16string_view) {}
void FlowLinePlaygroundPinyinMono::DisplayCompleteEquation() {}
void FlowLinePlaygroundPinyinMono::HandleEquationPartClick() {}
engine::Task FlowLinePlaygroundPinyinMono::PlayEquationPartsSequentially() { co_return; }
void FlowLinePlaygroundPinyinMono::HandlePinyinPracticeOptionClick(engine::Toggle*) {}
bool FlowLinePlaygroundPinyinMono::IsSamePinyinWithoutTone(std::u16string_view a,
                                                           std::u16string_view b) {
  return a == b;
}
engine::Toggle* FlowLinePlaygroundPinyinMono::FindCorrectToggle(std::u16string_view) const {
  return nullptr;
}
engine::Task FlowLinePlaygroundPinyinMono::HighlightCorrectAnswer(engine::Ref<engine::Toggle>) {
  co_return;
}
void FlowLinePlaygroundPinyinMono::OnClickBtnPrevious() {}
void FlowLinePlaygroundPinyinMono::OnClickPracticeKey(engine::Toggle*) {}

}  // namespace zuvo
