/*
 * Fills a fixed set of rows with one page of study entries at a time. The first OnEnable does the
 * setup, ShowFirstPage waits a frame, and UpdateWordCardData hands one entry to ShowEntry for each
 * row in use. Paging changes only _currentScreen and refills the same rows, so whatever ShowEntry
 * sets for one entry must be undone for the next. ScreenFit has to run before the rows are made
 * and the pages counted, since both depend on maxLineCount.
 */
#include "home/StudyReportMono.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/VerticalLayoutGroup.h"

namespace zuvo {

namespace {

// Set by a function call at namespace scope, so Zuvo_ToColor must not depend on such objects in
// other source files being ready.
const engine::Color kDayColour = HZuvoExtension::Zuvo_ToColor(u"#BAE8E8");
const engine::Color kCloudColour = HZuvoExtension::Zuvo_ToColor(u"#FDDA67");

// A cell's picture, its text (the first text below it) and that text's icon (its first child).
struct Cell {
  engine::GameObject* object = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
  engine::GameObject* icon = nullptr;
};

// Parts that are not found stay null, and a missing row or cell gives a Cell with nothing set, so
// callers test each pointer. The lookup takes in inactive objects because UpdateWordCardData has
// just hidden the row when ShowEntry calls this.
Cell CellOf(engine::GameObject* row, std::u16string_view name) {
  Cell c;
  c.object = row ? row->Find(name) : nullptr;
  if (!c.object) return c;
  c.image = c.object->GetComponent<engine::Image>();
  c.text = c.object->GetComponentInChildren<engine::Text>(true);
  if (c.text && !c.text->gameObject()->Children().empty())
    c.icon = c.text->gameObject()->Children().front().get();
  return c;
}

}  // namespace

void StudyReportMono::Describe(engine::FieldList<StudyReportMono>& f) {
  f.Field("btnQuit", &StudyReportMono::btnQuit)
      .Field("parent", &StudyReportMono::parent)
      .Field("studyReportParent", &StudyReportMono::studyReportParent)
      .Field("studyReportTemplate", &StudyReportMono::studyReportTemplate)
      .Field("btnFront", &StudyReportMono::btnFront)
      .Field("btnBack", &StudyReportMono::btnBack)
      .Field("screenInfo", &StudyReportMono::screenInfo)
      .Field("emptyTip", &StudyReportMono::emptyTip)
      .Field("maxLineCount", &StudyReportMono::maxLineCount);
}

void StudyReportMono::Register() {
  engine::ComponentType::Register<StudyReportMono>("StudyReportMono");
}

// Rows destroyed in the meantime are skipped, so the result can be shorter than _rows.
std::vector<engine::GameObject*> StudyReportMono::Rows() const {
  std::vector<engine::GameObject*> out;
  for (const auto& r : _rows)
    if (engine::GameObject* g = r.Get()) out.push_back(g);
  return out;
}

void StudyReportMono::ScreenFit() {
  const int h = engine::Screen::Height();
  // A height of 0 would divide by zero; 16:9 stands in, about 1.78, which gives 5 rows. The result
  // replaces any maxLineCount set through Describe.
  const float aspect = h > 0 ? float(engine::Screen::Width()) / float(h) : 16.0f / 9.0f;
  maxLineCount = StudyReportRules::RowsPerPage(aspect);
}

void StudyReportMono::OnEnable() {
  // Enabling the object again must not add a second set of rows and listeners; the record just
  // stays on its page.
  if (_opened) return;
  _opened = true;
  HZuvo& zuvo = HZuvo::Me();
  if (engine::GameObject* shield = zuvo.SetShield(gameObject())) _sheild.Reset(shield);
  ScreenFit();
  // The listeners hold a Ref and test it on each click, so a click that comes after the component
  // is gone does nothing.
  engine::Ref<StudyReportMono> self(this);
  if (engine::Button* quit = btnQuit.Get()) {
    HZuvoExtension::Zuvo_AddListener(quit, [self] {
      if (StudyReportMono* s = self.Get()) engine::Destroy(s->gameObject());
    });
  }
  HPrefs& prefs = HPrefs::Me();
  const HPrefs::LearnedWordsInLocalValue history = prefs.LearnedWordsInLocal();
  _everyDayStudyReport = StudyReportRules::Entries(*history.days, prefs.LearnedWordsInCloud());
  _reportIdx = 0;
  engine::GameObject* rowParent = studyReportParent.Get();
  engine::GameObject* model = studyReportTemplate.Get();
  // Setup goes on after the error: pages are still counted and the buttons still work, only there
  // are no rows to fill.
  if (!model || !rowParent) {
    engine::Log::Error("[StudyReportMono] the record has no row template or row parent");
  } else {
    // Makes a full page of rows even for fewer entries; the spare ones are hidden when a page is
    // shown. Ten entries at 4 rows make 3 pages, the last using 2 rows.
    for (int i = 0; i < maxLineCount; ++i) {
      if (engine::GameObject* row = engine::Instantiate(model, rowParent)) _rows.emplace_back(row);
    }
  }
  _curGradeTotalScreen = StudyReportRules::PageCount(_everyDayStudyReport.size(), maxLineCount);
  if (engine::Button* front = btnFront.Get()) {
    front->onClick.AddListener([self] {
      if (StudyReportMono* s = self.Get()) s->OnClickBtnPage(false);
    });
  }
  if (engine::Button* back = btnBack.Get()) {
    back->onClick.AddListener([self] {
      if (StudyReportMono* s = self.Get()) s->OnClickBtnPage(true);
    });
  }
  StartCoroutine(ShowFirstPage(), "StudyReportMono.ShowFirstPage");
}

engine::Task StudyReportMono::ShowFirstPage() {
  // Until the next frame the rows look as Instantiate left them.
  co_await engine::NextFrame();
  if (engine::GameObject* p = parent.Get())
    if (auto* layout = p->GetComponent<engine::VerticalLayoutGroup>())
      layout->childControlHeight = false;
  UpdateWordCardData();
}

void StudyReportMono::OnDestroy() {
  if (engine::GameObject* shield = _sheild.Get()) engine::Destroy(shield);
}

void StudyReportMono::OnClickBtnPage(bool next) {
  HZuvo::Me().PlayClick(true);
  if (_curGradeTotalScreen <= 0) return;
  _currentScreen = StudyReportRules::NextPage(_currentScreen, _curGradeTotalScreen, next);
  UpdateWordCardData();
}

void StudyReportMono::UpdateWordCardData() {
  // "1 / 0" reads as nonsense to a parent: an empty record says so in words instead.
  const bool empty = _curGradeTotalScreen <= 0;
  engine::Text* tip = emptyTip.Get();
  if (tip) {
    tip->text = std::u16string(kEmptyRecord);
    tip->gameObject()->SetActive(empty);
  }
  for (engine::Button* b : {btnFront.Get(), btnBack.Get()})
    if (b) b->gameObject()->SetActive(!empty);
  if (engine::Text* info = screenInfo.Get()) {
    // With a tip the indicator is blanked and hidden; without one it carries the sentence itself
    // and has to stay visible.
    info->text = empty ? std::u16string(tip ? u"" : kEmptyRecord)
                       : StudyReportRules::PageInfo(_currentScreen, _curGradeTotalScreen);
    info->gameObject()->SetActive(!empty || !tip);
  }
  // Index of the page's first entry: page 3 at 4 rows starts at 4 * 2 = 8. Pages count from 1, and
  // NextPage does not go below that, so the subtraction is not negative.
  _reportIdx = static_cast<size_t>(maxLineCount) * static_cast<size_t>(_currentScreen - 1);
  for (const auto& r : _rows) {
    engine::GameObject* row = r.Get();
    if (!row) continue;
    // Hidden first, so that rows beyond the last entry do not keep the previous page's text;
    // ShowEntry turns the used ones on again.
    row->SetActive(false);
    if (_reportIdx >= _everyDayStudyReport.size()) continue;
    ShowEntry(row, _everyDayStudyReport[_reportIdx++]);
  }
}

void StudyReportMono::ShowEntry(engine::GameObject* row, const StudyReportRules::Entry& entry) {
  Cell date = CellOf(row, kDateCell);
  Cell words = CellOf(row, kWordsCell);
  // This and the next lines put the row back to a day's look, because it may have shown the server
  // record a page earlier.
  if (words.image) words.image->raycastTarget = false;
  if (date.image) date.image->color = kDayColour;
  if (words.image) words.image->color = kDayColour;
  row->SetActive(true);
  if (words.icon) words.icon->SetActive(false);
  const bool cloud = StudyReportRules::IsCloudKey(entry.key);
  // The server record's key is a caption, not a date, so it is shown unformatted.
  const std::u16string dateText =
      cloud ? entry.key : HZuvoExtension::Zuvo_ToFormattedDate(entry.key);
  if (date.text) date.text->text = dateText;
  row->SetName(dateText);
  std::u16string value = entry.value;
  // Joins bracketed groups: "(天)(地)" becomes "(天地)". The search goes on from the same index, as
  // the rest of the text has moved there.
  for (size_t at = value.find(u")("); at != std::u16string::npos; at = value.find(u")(", at))
    value.erase(at, 2);
  if (!cloud) {
    if (words.text) words.text->text = StudyReportRules::DayCharacters(value);
    return;
  }
  if (date.image) date.image->color = kCloudColour;
  if (words.image) {
    words.image->color = kCloudColour;
    words.image->raycastTarget = true;
  }
  if (words.text) words.text->text = std::u16string(StudyReportRules::kCloudCaption);
  if (words.icon) words.icon->SetActive(true);
  const std::u16string formatted = FormatTextByDate(value);
  // The button outlives the page: when the row shows a day, raycastTarget is off so its picture
  // takes no touches, and when the server record returns the button is found and no second
  // listener is added. The listener carries its own copy of the text.
  if (words.object && !words.object->GetComponent<engine::Button>()) {
    auto* button = words.object->AddComponent<engine::Button>();
    button->onClick.AddListener([formatted] {
      HZuvo::Me().PlayClick(true);
      HZuvo::Me().CreateBox_SuperLink(StudyReportRules::kCloudTitle, formatted);
    });
  }
}

}  // namespace zuvo
