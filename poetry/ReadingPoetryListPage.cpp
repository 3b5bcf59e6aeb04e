/*
 * Pages the poems of one grade through a fixed set of row objects and hands the chosen title to
 * the poetry screen. Start builds the entry list, page numbers and rows once; later page turns and
 * choices change curPage or the stored title and call UpdateData, which refills the same rows. The
 * clicked title in HPrefs ties the steps together: it picks the opening page and the highlighted
 * row, and in classical mode it skips the list. Before the PicturePoetry call the title is copied
 * to the screen component, if there is one, and the page is hidden.
 */
#include "poetry/ReadingPoetryListPage.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "poetry/FlowLineShowingPoetry.h"
#include "poetry/PageTurning.h"
#include "poetry/PoemListRows.h"

namespace zuvo {

namespace {

// Indexed by the zero-based grade, so 0 is 一年级. Each name is a prefix of its term labels: 一年级
// matches 一年级上.
constexpr std::array<std::u16string_view, 6> kPoetryGradeNames = {u"一年级", u"二年级", u"三年级",
                                                                  u"四年级", u"五年级", u"六年级"};

}  // namespace

// The member is template_ because `template` is a C++ keyword; the field keeps the plain name.
void ReadingPoetryListPage::Describe(engine::FieldList<ReadingPoetryListPage>& f) {
  using S = ReadingPoetryListPage;
  f.Field("content", &S::content)
      .Field("template", &S::template_)
      .Field("btnPrev", &S::btnPrev)
      .Field("btnNext", &S::btnNext)
      .Field("screenInfo", &S::screenInfo)
      .Field("everyPageMaxLine", &S::everyPageMaxLine)
      .Field("totalPage", &S::totalPage)
      .Field("curPage", &S::curPage)
      .Field("curPageFirElem", &S::curPageFirElem)
      .Field("allPoetry", &S::allPoetry)
      .Field("shield", &S::shield);
}

void ReadingPoetryListPage::Register() {
  engine::ComponentType::Register<ReadingPoetryListPage>("ReadingPoetryListPage");
  engine::Methods::Register<ReadingPoetryListPage, engine::GameObject*>(
      "PlayPoetry", &ReadingPoetryListPage::PlayPoetry);
  engine::Methods::Register<ReadingPoetryListPage, bool>("OnClickPageButton",
                                                         &ReadingPoetryListPage::OnClickPageButton);
  engine::Methods::Register<ReadingPoetryListPage>("OnClickBtnClose",
                                                   &ReadingPoetryListPage::OnClickBtnClose);
}

std::vector<std::u16string> ReadingPoetryListPage::PoemsOfGrade(
    int grade, const std::vector<std::u16string>& levelNames) {
  const std::u16string_view gradeName =
      kPoetryGradeNames[static_cast<size_t>(std::clamp(grade, 0, 5))];
  // Names before 咏鹅 are left out. If it is not in the list, the scan covers the whole list.
  auto first = std::find(levelNames.begin(), levelNames.end(), std::u16string_view(u"咏鹅"));
  if (first == levelNames.end()) first = levelNames.begin();
  std::vector<std::u16string> entries;
  // Carries the current term from name to name: a name without a label belongs to the last
  // labelled one. For grade 0, a name labelled 一年级上 adds its label and itself, the unlabelled
  // names after it are added alone, and the first label of another grade stops the adding.
  bool inside = false;
  for (auto it = first; it != levelNames.end(); ++it) {
    std::u16string_view label;
    for (const auto& row : AllConst::PoetryGrade_2D)
      if (row[0] == *it) {
        label = row[1];
        break;
      }
    if (!label.empty()) {
      inside = label.starts_with(gradeName);
      if (inside) {
        entries.emplace_back(label);
        entries.push_back(*it);
      }
    } else if (inside) {
      entries.push_back(*it);
    }
  }
  return entries;
}

// The checks run in order and a later one overrides an earlier one, so a screen that passes both
// pad checks gets 7 rows, not 8. When none passes, the defaults of Fit stay.
ReadingPoetryListPage::Fit ReadingPoetryListPage::FitOfScreen() {
  HZuvo& z = HZuvo::Me();
  Fit fit;
  if (z.IsPad()) fit = {8, 30};
  if (z.IsNewiPadmini_Deprecated()) fit = {7, 30};
  if (z.IsWidePhone()) fit = {4, -10};
  return fit;
}

std::u16string ReadingPoetryListPage::ShortTitle(std::u16string_view title) {
  return poemlist::ShortTitle(title);
}

void ReadingPoetryListPage::Start() {
  HZuvo& z = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  // 1. The screen, the shield, a transparent list while it is built.
  if (FlowLineShowingPoetryMono* screen = FlowLineShowingPoetry::Instance().myMono.Get())
    screen->readingPage = engine::Ref<ReadingPoetryListPage>(this);
  shield = engine::Ref<engine::GameObject>(z.SetShield(gameObject()));
  engine::CanvasGroup* group =
      content ? engine::GetOrAddComponent<engine::CanvasGroup>(*content.Get()) : nullptr;
  // Kept invisible until the rows are filled and the layout is rebuilt, so half-built rows are not
  // seen. Without `content` there is no group and this step is skipped.
  if (group) group->alpha = 0;
  // 2. The screen fit.
  const Fit fit = FitOfScreen();
  everyPageMaxLine = fit.rows;
  if (content)
    if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>())
      layout->padding.top = fit.top;
  // 3-4. The grade's entries.
  const int grade = z.CurrentGrade();
  allPoetry = PoemsOfGrade(grade, z.AllLevelNames());
  engine::Log::Info(
      u"古诗列表按年级过滤: " + poemlist::Number(grade) + u" (" +
      std::u16string(kPoetryGradeNames[static_cast<size_t>(std::clamp(grade, 0, 5))]) + u"), 共 " +
      poemlist::Number(static_cast<int>(allPoetry.size())) + u" 项");
  // 5. The page of the stored poem.
  const int rows = std::max(everyPageMaxLine, 1);
  // Counts term labels as well as poems, since a header takes up a row too.
  const int entries = static_cast<int>(allPoetry.size());
  // Division rounded up: 11 entries at 5 rows give (11 + 4) / 5 = 3 pages. An empty list gives 0
  // pages, while curPage still becomes 1.
  totalPage = (entries + rows - 1) / rows;
  const std::u16string stored = prefs.CurrentPoetryTitle_Click();
  const auto at = std::find(allPoetry.begin(), allPoetry.end(), stored);
  const int d = at == allPoetry.end() ? -1 : static_cast<int>(at - allPoetry.begin());
  // The same rounding on the one-based position d + 1. At 5 rows, d = 4 gives page 1 and d = 5
  // gives page 2; a title not found (d = -1) gives 0, which the next line turns into 1.
  curPage = (d + 1 + rows - 1) / rows;
  if (curPage == 0) curPage = 1;
  // 6. The rows.
  rows_.clear();
  if (engine::GameObject* model = template_.Get()) {
    engine::GameObject* parent = content ? content.Get() : gameObject();
    for (int i = 0; i < everyPageMaxLine; ++i)
      rows_.emplace_back(engine::Instantiate(model, parent));
  } else {
    engine::Log::Warning(u"[Poetry] 古诗列表没有行模板");
  }
  UpdateData(stored);
  engine::Ref<ReadingPoetryListPage> self(this);
  BindPageButtons(btnPrev, btnNext, self);
  // Forces the layout now, so the rows have their places before the list becomes opaque.
  if (content)
    if (auto* rect = content->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (group) group->alpha = 1;
  // 7. Classical mode opens the stored poem at once.
  if (prefs.IsClassicalMode() && !stored.empty() && !poemlist::IsGradeLabel(stored)) {
    if (FlowLineShowingPoetryMono* screen = FlowLineShowingPoetry::Instance().myMono.Get())
      screen->poetryTitle = stored;
    gameObject()->SetActive(false);
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::PicturePoetry);
  }
}

void ReadingPoetryListPage::OnDestroy() {
  if (engine::GameObject* s = shield.Get()) engine::Destroy(s);
}

// Needs curPage to be at least 1, as the first entry is counted from it: page 3 at 5 rows starts
// at index 10.
void ReadingPoetryListPage::UpdateData(std::u16string_view highlight) {
  if (engine::Text* info = screenInfo.Get())
    info->SetText(poemlist::Number(curPage) + u" / " + poemlist::Number(totalPage));
  curPageFirElem = everyPageMaxLine * (curPage - 1);
  poemlist::ShowRows(rows_, allPoetry, curPageFirElem,
                     [this, highlight](engine::GameObject& row, const std::u16string& entry) {
                       FillRow(row, entry, highlight);
                     });
}

void ReadingPoetryListPage::FillRow(engine::GameObject& row, const std::u16string& entry,
                                    std::u16string_view highlight) {
  // The insert is reached only when the shared FillRow returns false, and it succeeds once per
  // entry, so paging back and forth does not repeat the warning.
  if (!poemlist::FillRow(row, entry, entry == highlight, kHighlight, kPlain) &&
      unrecorded_.insert(entry).second)
    engine::Log::Warning(u"[Poetry] 古诗列表: '" + entry + u"' 没有关卡记录，只显示标题");
}

void ReadingPoetryListPage::OnClickPageButton(bool next) {
  HZuvo::Me().PlayClick(true);
  curPage = TurnPage(curPage, totalPage, next);
  // The highlight is read from the preferences again, so the chosen poem is marked whenever its
  // page comes up.
  UpdateData(HPrefs::Me().CurrentPoetryTitle_Click());
}

void ReadingPoetryListPage::PlayPoetry(engine::GameObject* button) {
  HZuvo::Me().PlayClick(true);
  if (!button) return;
  // A copy, so the title stays the same while UpdateData refills the row that holds the button.
  const std::u16string title = button->Name();
  HPrefs::Me().SetCurrentPoetryTitle_Click(title);
  if (FlowLineShowingPoetryMono* screen = FlowLineShowingPoetry::Instance().myMono.Get())
    screen->poetryTitle = title;
  // Done before hiding: Start does not run again when the page is shown later, so the new
  // highlight must already be in the rows.
  UpdateData(title);
  gameObject()->SetActive(false);
  FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::PicturePoetry);
}

// Destroying the page leads to OnDestroy, which removes the shield as well; hiding it would leave
// the shield in place.
void ReadingPoetryListPage::OnClickBtnClose() {
  HZuvo::Me().PlayClick(true);
  engine::Destroy(gameObject());
}

}  // namespace zuvo
