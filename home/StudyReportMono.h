#pragma once
// The daily study record "预制体-学习报告" (shared panels), opened over the current screen by
// HZuvo::CreateStudyProgress: page by page, the characters the child learned on each day on this
// device, newest day first, with one yellow row in front for the record kept on the server
// (touching it opens that record split into its dated sections).
//
// The rules are StudyReportRules'; this component builds the rows and pages through them.
//
// Lifecycle:
//   OnEnable (first)  a shield behind the record (it dies with the record), the rows per page
//                     for the screen's shape, the quit and paging buttons, the entries from
//                     the device history and the server record, `maxLineCount` rows made from
//                     `studyReportTemplate`; one frame later the layout stops controlling the
//                     rows' heights and page 1 is shown.
//   OnDestroy         the shield goes.
// A bad day key shows an empty date and stays listed; with no entries there are no pages, every
// row is hidden and the paging buttons do nothing: the page indicator and the paging buttons
// are hidden and `emptyTip` (or, without one, the page indicator) says in words that nothing
// has been recorded yet. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "home/StudyReportRules.h"

namespace zuvo {

class StudyReportMono : public engine::Component {
 public:
  static constexpr std::u16string_view kDateCell = u"日期";
  static constexpr std::u16string_view kWordsCell = u"生字";
  static constexpr std::u16string_view kEmptyRecord =
      u"还没有学习记录。\n学完一个字，这里就会记下那天学的字。";

  engine::Ref<engine::Button> btnQuit;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> studyReportParent;
  engine::Ref<engine::GameObject> studyReportTemplate;
  engine::Ref<engine::Button> btnFront;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Text> screenInfo;
  engine::Ref<engine::Text> emptyTip;  // optional: the words shown for an empty record
  int maxLineCount = 5;

  static void Describe(engine::FieldList<StudyReportMono>& f);
  static void Register();

  // Rows per page for the screen's shape (width / height).
  void ScreenFit();
  // Click sound; the next (or previous) page, wrapping; nothing without pages.
  void OnClickBtnPage(bool next);
  // Shows the current page in the rows.
  void UpdateWordCardData();
  static std::u16string FormatTextByDate(std::u16string_view record) {
    return StudyReportRules::FormatTextByDate(record);
  }

  int CurrentScreen() const { return _currentScreen; }
  int TotalScreens() const { return _curGradeTotalScreen; }
  const std::vector<StudyReportRules::Entry>& Entries() const { return _everyDayStudyReport; }
  // The row objects in order (some may be hidden).
  std::vector<engine::GameObject*> Rows() const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Task ShowFirstPage();
  void ShowEntry(engine::GameObject* row, const StudyReportRules::Entry& entry);

  int _currentScreen = 1;
  std::vector<StudyReportRules::Entry> _everyDayStudyReport;
  size_t _reportIdx = 0;
  int _curGradeTotalScreen = 0;
  engine::Ref<engine::GameObject> _sheild;
  std::vector<engine::Ref<engine::GameObject>> _rows;
  bool _opened = false;
};

}  // namespace zuvo
