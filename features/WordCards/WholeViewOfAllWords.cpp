#include "features/WordCards/WholeViewOfAllWords.h"

#include "core/DialogueBox.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

void WholeViewOfAllWords::Describe(engine::FieldList<WholeViewOfAllWords>& f) {
  using W = WholeViewOfAllWords;
  f.Field("gridForWords", &W::gridForWords)
      .Field("wordModel", &W::wordModel)
      .Field("highlightFrame", &W::highlightFrame)
      .Field("btnPrevious", &W::btnPrevious)
      .Field("btnNext", &W::btnNext)
      .Field("btnClose", &W::btnClose)
      .Field("pageTxt", &W::pageTxt)
      .Field("gradeLabel_zandor_20260526", &W::gradeLabel_zandor_20260526)
      .Field("onlyShowFocus", &W::onlyShowFocus)
      .Field("onlyShowIgnore", &W::onlyShowIgnore)
      .Field("onlyShowSearch", &W::onlyShowSearch)
      .Field("popupPrefab", &W::popupPrefab)
      .Field("choosedCount", &W::choosedCount)
      .Field("fixButtons", &W::fixButtons)
      .Field("flatSpr", &W::flatSpr)
      .Field("stereoSpr", &W::stereoSpr)
      .Field("focusSpr", &W::focusSpr)
      .Field("ignoreSpr", &W::ignoreSpr)
      .Field("focusCol", &W::focusCol)
      .Field("ignoreCol", &W::ignoreCol)
      .Field("highlightToggle", &W::highlightToggle)
      .Field("showTip", &W::showTip);
}

void WholeViewOfAllWords::Register() {
  using W = WholeViewOfAllWords;
  engine::ComponentType::Register<W>("WholeViewOfAllWords");
  engine::Methods::Register<W>("ChangePage", &W::ChangePage);
  engine::Methods::Register<W>("OnClickReadingTypeToggle", &W::OnClickReadingTypeToggle);
  engine::Methods::Register<W>("OnClickBtnVerticleTip", &W::OnClickBtnVerticleTip);
  engine::Methods::Register<W>("BeforeClosing", &W::BeforeClosing);
  engine::Methods::Register<W>("OnEndEdit", &W::OnEndEdit);
  engine::Methods::Register<W>("OnClickStudyNow", &W::OnClickStudyNow);
  engine::Methods::Register<W>("OnClickBtnWriting", &W::OnClickBtnWriting);
  engine::Methods::Register<W>("OnClickDogGame", &W::OnClickDogGame);
  engine::Methods::Register<W>("OnClickCatGame", &W::OnClickCatGame);
  engine::Methods::Register<W>("OnClickBtnSetFocusOn", &W::OnClickBtnSetFocusOn);
  engine::Methods::Register<W>("OnClickBtnSetFocusOff", &W::OnClickBtnSetFocusOff);
  engine::Methods::Register<W>("OnClickBtnSetIgnoreOn", &W::OnClickBtnSetIgnoreOn);
  engine::Methods::Register<W>("OnClickBtnSetIgnoreOff", &W::OnClickBtnSetIgnoreOff);
}

void WholeViewOfAllWords::SetFocusWords(std::u16string words) {
  _focusWords = std::move(words);
}
void WholeViewOfAllWords::SetIgnoreWords(std::u16string words) {
  _ignoreWords = std::move(words);
}
float WholeViewOfAllWords::AdaptTotalCount() {
  return -60;
}
int WholeViewOfAllWords::GetInitialPageByGrade_zandor_20260526() {
  return 1;
}
int WholeViewOfAllWords::GetFirstPageOfGrade_zandor_20260526(int) {
  return 1;
}
std::vector<std::u16string> WholeViewOfAllWords::GetContentsToDisplay_zandor_20260617() {
  return contentsForAllWords;
}
bool WholeViewOfAllWords::AnyFilterOn() const {
  return false;
}
void WholeViewOfAllWords::CreateFrameCard() {}
void WholeViewOfAllWords::RefreshPageForAllWords() {}
void WholeViewOfAllWords::UpdateGradeLabel_zandor_20260526(std::u16string_view) {}
void WholeViewOfAllWords::TagWithFocus(MyToggle*) {}
void WholeViewOfAllWords::TagWithIgnore(MyToggle*) {}
void WholeViewOfAllWords::ChangePage(int) {}
void WholeViewOfAllWords::StoreGradePage(int) {}
void WholeViewOfAllWords::OnClickWordCard(MyToggle*) {}
void WholeViewOfAllWords::ShowSelectionLimitDialog() {}
void WholeViewOfAllWords::ShowNumbersPopup(bool) {}
void WholeViewOfAllWords::UpdateCountDisplay() {}
void WholeViewOfAllWords::OnClickReadingTypeToggle(engine::Toggle*) {}
void WholeViewOfAllWords::ShowTip(std::u16string_view) {}
void WholeViewOfAllWords::OnClickBtnVerticleTip() {}
void WholeViewOfAllWords::HandOverSelection(std::u16string) {}
void WholeViewOfAllWords::BeforeLeaving() {}
void WholeViewOfAllWords::BeforeClosing() {}
void WholeViewOfAllWords::Awake() {}
void WholeViewOfAllWords::OnDestroy() {}
void WholeViewOfAllWords::WirePageAndCloseButtons() {}
void WholeViewOfAllWords::ApplyReadingTypeToggle() {}
void WholeViewOfAllWords::ShowCard(MyToggle*, std::u16string_view, std::u16string_view) {}
engine::Toggle* WholeViewOfAllWords::ReadingTypeToggle(std::u16string_view) const {
  return nullptr;
}

}  // namespace zuvo
