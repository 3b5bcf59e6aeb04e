/*
 * Lists poems in rows that are made once and refilled for each page. Entries turns the level names
 * into a flat list in which grade labels take places of their own, and Start derives the page
 * count and the stored poem's page from that list. UpdateData works out the first entry from
 * curPage and hands the rows to poemlist::ShowRows with a callback that fills one row. PlayPoetry
 * searches the level names instead, since positions in the two lists differ.
 */
#include "poetry/OnListeningPoetryListPage.h"

#include <algorithm>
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
#include "poetry/PageTurning.h"
#include "poetry/PoemListRows.h"
#include "services/BackEventManager.h"

namespace zuvo {

void OnListeningPoetryListPage::Describe(engine::FieldList<OnListeningPoetryListPage>& f) {
  using S = OnListeningPoetryListPage;
  f.Field("btnBack", &S::btnBack)
      .Field("btnPrev", &S::btnPrev)
      .Field("btnNext", &S::btnNext)
      .Field("screenInfo", &S::screenInfo)
      .Field("content", &S::content)
      .Field("template", &S::template_);
}

void OnListeningPoetryListPage::Register() {
  engine::ComponentType::Register<OnListeningPoetryListPage>("OnListeningPoetryListPage");
  engine::Methods::Register<OnListeningPoetryListPage, engine::GameObject*>(
      "PlayPoetry", &OnListeningPoetryListPage::PlayPoetry);
  engine::Methods::Register<OnListeningPoetryListPage, bool>(
      "OnClickPageButton", &OnListeningPoetryListPage::OnClickPageButton);
  engine::Methods::Register<OnListeningPoetryListPage>("OnClickBtnBack",
                                                       &OnListeningPoetryListPage::OnClickBtnBack);
}

// Wide phone is tested last here, so it would override both tablet results; the grid page tests it
// first. Keep the order when adding a screen.
OnListeningPoetryListPage::Fit OnListeningPoetryListPage::FitOfScreen() {
  HZuvo& z = HZuvo::Me();
  Fit fit;
  if (z.IsPad()) fit = {8, 80};
  if (z.IsNewiPadmini_Deprecated()) fit = {7, 45};
  if (z.IsWidePhone()) fit = {4, 55};
  return fit;
}

std::vector<std::u16string> OnListeningPoetryListPage::Entries(
    const std::vector<std::u16string>& levelNames) {
  std::vector<std::u16string> entries;
  // When 咏鹅 is absent, first equals end and the list stays empty.
  auto first = std::find(levelNames.begin(), levelNames.end(), std::u16string_view(u"咏鹅"));
  for (auto it = first; it != levelNames.end(); ++it) {
    if (it->empty()) continue;
    // A label goes in just before its poem: names A, B with a table row {B, L} give A, L, B. The
    // break allows one label per poem at most.
    for (const auto& row : AllConst::PoetryGrade_2D)
      if (row[0] == *it) {
        entries.emplace_back(row[1]);
        break;
      }
    entries.push_back(*it);
  }
  return entries;
}

std::u16string OnListeningPoetryListPage::ShortTitle(std::u16string_view title) {
  return poemlist::ShortTitle(title);
}

void OnListeningPoetryListPage::Start() {
  HZuvo& z = HZuvo::Me();
  // 1. The shield behind the page.
  _shield = engine::Ref<engine::GameObject>(z.SetShield(gameObject()));
  // 2. The list transparent while it is built.
  engine::CanvasGroup* group =
      content ? engine::GetOrAddComponent<engine::CanvasGroup>(*content.Get()) : nullptr;
  // Alpha 0 hides the rows while they are filled, yet leaves the objects active so that the
  // rebuild further down can place them.
  if (group) group->alpha = 0;
  // 3. The screen fit.
  const Fit fit = FitOfScreen();
  everyPageMaxLine = fit.rows;
  if (content)
    if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>())
      layout->padding.top = fit.top;
  // Each callback resolves this Ref when it is called and does nothing once the page is gone.
  engine::Ref<OnListeningPoetryListPage> self(this);
  // 4. The back button.
  if (engine::Button* back = btnBack.Get())
    back->onClick.AddListener([self] {
      if (OnListeningPoetryListPage* page = self.Get()) page->OnClickBtnBack();
    });
  // 5-6. The entries, the pages and the page of the stored poem.
  _allPoetry = Entries(z.AllLevelNames());
  const int rows = std::max(everyPageMaxLine, 1);
  // Labels count as rows here: 61 entries at 6 rows give (61 + 5) / 6 = 11 pages.
  totalPage = (static_cast<int>(_allPoetry.size()) + rows - 1) / rows;
  const std::u16string stored = HPrefs::Me().ListeningPoemTitle();
  const auto at = std::find(_allPoetry.begin(), _allPoetry.end(), stored);
  const int index = at == _allPoetry.end() ? -1 : static_cast<int>(at - _allPoetry.begin());
  // With 6 rows, index 6 gives (7 + 5) / 6 = page 2. A stored title that is not in the list has
  // index -1, which gives (0 + 5) / 6 = 0, and the max lifts that to page 1.
  curPage = std::max((index + 1 + rows - 1) / rows, 1);
  // 7. The rows.
  rows_.clear();
  if (engine::GameObject* model = template_.Get()) {
    engine::GameObject* parent = content ? content.Get() : gameObject();
    model->SetActive(false);
    // One row object is made per line of a page; page turns reuse these instead of making new
    // ones.
    for (int i = 0; i < everyPageMaxLine; ++i)
      rows_.emplace_back(engine::Instantiate(model, parent));
  } else {
    engine::Log::Warning(u"[Listening] 古诗列表没有行模板");
  }
  // 8. The drawing.
  UpdateData();
  // 9. The page buttons.
  BindPageButtons(btnPrev, btnNext, self);
  // 10. Laid out at once, then shown.
  if (content)
    if (auto* rect = content->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // The list turns opaque only after the rebuild, so the rows are not seen before they have their
  // places.
  if (group) group->alpha = 1;
  // 11. The back key.
  BackEventManager::Register(gameObject(), [self] {
    if (OnListeningPoetryListPage* page = self.Get()) page->OnClickBtnBack();
  });
  backRegistered_ = true;
}

void OnListeningPoetryListPage::OnDestroy() {
  // The flag is set at the end of Start, so a page destroyed before that has no back action to
  // remove.
  if (backRegistered_) BackEventManager::Unregister(gameObject());
  if (engine::GameObject* s = _shield.Get()) engine::Destroy(s);
}

void OnListeningPoetryListPage::UpdateData() {
  if (engine::Text* info = screenInfo.Get())
    info->SetText(poemlist::Number(curPage) + u" / " + poemlist::Number(totalPage));
  // Page 2 with 6 rows starts at entry 6 * 1 = 6.
  curPageFirElem = everyPageMaxLine * (curPage - 1);
  const std::u16string stored = HPrefs::Me().ListeningPoemTitle();
  // The lambda borrows stored by reference, so it is valid only during this call and must not be
  // kept for later.
  poemlist::ShowRows(rows_, _allPoetry, curPageFirElem,
                     [&stored](engine::GameObject& row, const std::u16string& entry) {
                       poemlist::FillRow(row, entry, entry == stored, kStoredColour, kPlainColour);
                     });
}

void OnListeningPoetryListPage::OnClickPageButton(bool next) {
  HZuvo::Me().PlayClick(true);
  curPage = TurnPage(curPage, totalPage, next);
  UpdateData();
}

void OnListeningPoetryListPage::PlayPoetry(engine::GameObject* button) {
  if (!button) return;
  const std::vector<std::u16string>& names = HZuvo::Me().AllLevelNames();
  // The index counts in the full list of level names, which includes those before 咏鹅 and has no
  // grade labels, so it can't be taken from _allPoetry.
  const auto at = std::find(names.begin(), names.end(), button->Name());
  const int index = at == names.end() ? -1 : static_cast<int>(at - names.begin());
  if (doWhenOnClickBtnPlay) {
    // The action may destroy this page: it runs from a copy.
    const std::function<void(int)> action = doWhenOnClickBtnPlay;
    action(index);
  }
}

void OnListeningPoetryListPage::OnClickBtnBack() {
  HZuvo::Me().PlayClick(true);
  engine::Destroy(gameObject());
}

}  // namespace zuvo
