// The library's batch buttons: study again, writing practice, dog quiz and cat review of the
// selected characters, the hard and skipped marks, and the upload of the two lists.
#include "features/WordCards/WholeViewOfAllWords.h"

namespace zuvo {

void WholeViewOfAllWords::OnClickStudyNow() {}

void WholeViewOfAllWords::OnClickBtnWriting() {}

void WholeViewOfAllWords::OnClickDogGame() {}

void WholeViewOfAllWords::OnClickCatGame() {}

void WholeViewOfAllWords::OnClickBtnSetFocusOn() {}

void WholeViewOfAllWords::OnClickBtnSetFocusOff() {}

void WholeViewOfAllWords::OnClickBtnSetIgnoreOn() {}

void WholeViewOfAllWords::OnClickBtnSetIgnoreOff() {}

bool WholeViewOfAllWords::NoWordsSelected(std::u16string_view) {
  return false;
}

void WholeViewOfAllWords::UploadData() {}

}  // namespace zuvo
