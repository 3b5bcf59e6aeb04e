/*
 * Shows a list of titles as a grid whose cells are made once and refilled on every page turn. The
 * page object's name selects the entries through EntriesFor and the preference key through
 * StoredKeyFor, so it has to be set before Start runs. Start works out the page size, loads
 * idiomNames, picks the page and makes the cells; UpdateData then copies the slice for curPage
 * into them. A filled cell carries its entry as its object name, and PlayIdiom turns that name
 * back into an index for the opener's callback.
 */
#include "poetry/OnListeningPageMonoCommon.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "poetry/ListeningLabels.h"
#include "poetry/PageTurning.h"
#include "services/BackEventManager.h"

namespace zuvo {

namespace {

constexpr int kListeningGridColumns = 5;
constexpr int kListeningGridLastPoemLevel = 129;

std::u16string ListeningGridNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}

bool ListeningGridHas(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

}  // namespace

void OnListeningPageMonoCommon::Describe(engine::FieldList<OnListeningPageMonoCommon>& f) {
  using S = OnListeningPageMonoCommon;
  // The member is template_ because template is a C++ keyword; the field itself keeps the plain
  // name.
  f.Field("btnQuit", &S::btnQuit)
      .Field("btnPrev", &S::btnPrev)
      .Field("btnNext", &S::btnNext)
      .Field("pageInfo", &S::pageInfo)
      .Field("content", &S::content)
      .Field("template", &S::template_);
}

void OnListeningPageMonoCommon::Register() {
  engine::ComponentType::Register<OnListeningPageMonoCommon>("OnListeningPageMonoCommon");
  engine::Methods::Register<OnListeningPageMonoCommon, engine::GameObject*>(
      "PlayIdiom", &OnListeningPageMonoCommon::PlayIdiom);
  engine::Methods::Register<OnListeningPageMonoCommon, bool>(
      "OnClickPageButton", &OnListeningPageMonoCommon::OnClickPageButton);
  engine::Methods::Register<OnListeningPageMonoCommon>("OnClickBtnQuit",
                                                       &OnListeningPageMonoCommon::OnClickBtnQuit);
}

// The tests are not exclusive: a later match overwrites the whole pair, so the narrow tablet test
// has to follow the tablet test. With no match the defaults of 5 rows and top -1 stay.
OnListeningPageMonoCommon::Fit OnListeningPageMonoCommon::FitOfScreen() {
  HZuvo& z = HZuvo::Me();
  Fit fit;
  if (z.IsWidePhone()) fit = {4, 190};
  if (z.IsPad()) fit = {7, 240};
  if (z.IsNewiPadmini_Deprecated()) fit = {6, 230};
  return fit;
}

std::vector<std::u16string> OnListeningPageMonoCommon::EntriesFor(std::u16string_view pageName) {
  HZuvo& z = HZuvo::Me();
  if (ListeningGridHas(pageName, u"成语")) return z.idiomList();
  if (ListeningGridHas(pageName, u"上下五千年")) return z.fiveThousandsYearsList();
  engine::Log::Info(u"古诗运行中。。。");
  std::vector<std::u16string> entries;
  for (int level = 1; level <= kListeningGridLastPoemLevel; ++level) {
    if (!HZuvo::IsNormalPoetry(level)) continue;
    std::u16string name = z.GetLevelTitle(level);
    if (name.empty()) continue;
    // The pack's feature levels run past 11: a level recorded as something else is no poem.
    if (const Level* record = z.GetLevelByTitle(name); record && record->type != LevelType::poetry)
      continue;
    // A title of 10 characters keeps its first 9 and gains three dots; one of exactly 9 stays
    // whole. The record lookup above needs the full title, so the cut comes after it.
    if (name.size() > static_cast<size_t>(kMaxPoemNameLength))
      name = name.substr(0, kMaxPoemNameLength) + u"...";
    entries.push_back(listening::Number(level - 1) + name);  // the level's own number
  }
  return entries;
}

std::u16string_view OnListeningPageMonoCommon::StoredKeyFor(std::u16string_view pageName) {
  if (ListeningGridHas(pageName, u"古诗")) return u"听古诗标题";
  if (ListeningGridHas(pageName, u"上下五千年")) return u"听上下五千年标题";
  return u"听成语标题";
}

void OnListeningPageMonoCommon::Start() {
  HZuvo& z = HZuvo::Me();
  const std::u16string pageName = gameObject()->Name();
  // 1. The screen fit.
  const Fit fit = FitOfScreen();
  everyPageMaxLine = fit.rows;
  everyPagemaxColumn = kListeningGridColumns;
  if (content)
    if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
      if (fit.top >= 0) grid->padding.top = fit.top;
      grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
      grid->constraintCount = everyPagemaxColumn;
    }
  // 2-3. The entries and the pages.
  idiomNames = EntriesFor(pageName);
  totalLine = static_cast<int>(idiomNames.size());
  // The max keeps the divisor below at 1 or more. With 5 rows of 5, 51 entries give (51 + 24) / 25
  // = 3 pages, as the integer division rounds up.
  everyPageCount = std::max(everyPageMaxLine * everyPagemaxColumn, 1);
  totalPage = (totalLine + everyPageCount - 1) / everyPageCount;
  // 4. The page of the stored entry.
  const std::u16string stored = HPrefs::Me().GetPrefsByKey(StoredKeyFor(pageName));
  curPage = 1;
  // An empty text would be found in the very first entry, so it is left out and page 1 stays.
  if (!stored.empty())
    for (int i = 0; i < totalLine; ++i)
      if (ListeningGridHas(idiomNames[static_cast<size_t>(i)], stored)) {
        // With 25 cells, index 25 gives (26 + 24) / 25 = page 2 and index 24 gives 49 / 25 = page
        // 1. The match is by substring and the first hit wins.
        curPage = (i + 1 + everyPageCount - 1) / everyPageCount;
        break;
      }
  // 5. The shield behind the page.
  shield = engine::Ref<engine::GameObject>(z.SetShield(gameObject()));
  // The callbacks hold a Ref instead of this, so one that fires after the page is gone finds null
  // and does nothing.
  engine::Ref<OnListeningPageMonoCommon> self(this);
  // 6. The quit button.
  if (engine::Button* quit = btnQuit.Get())
    quit->onClick.AddListener([self] {
      if (OnListeningPageMonoCommon* page = self.Get()) page->OnClickBtnQuit();
    });
  // 7. The cells.
  cells_.clear();
  if (engine::GameObject* model = template_.Get()) {
    engine::GameObject* parent = content ? content.Get() : gameObject();
    // The model is hidden so that only its copies show; each copy is then switched on, being made
    // from an inactive object.
    model->SetActive(false);
    for (int i = 0; i < everyPageCount; ++i) {
      engine::GameObject* cell = engine::Instantiate(model, parent);
      cell->SetActive(true);
      cells_.emplace_back(cell);
    }
  } else {
    engine::Log::Warning(u"[Listening] 一览图没有格子模板");
  }
  // 8. The drawing.
  UpdateData();
  // 9. The page buttons.
  BindPageButtons(btnPrev, btnNext, self);
  // 10. The back key.
  BackEventManager::Register(gameObject(), [self] {
    if (OnListeningPageMonoCommon* page = self.Get()) page->OnClickBtnQuit();
  });
  backRegistered_ = true;
}

void OnListeningPageMonoCommon::OnDestroy() {
  // Start sets the flag after registering, so a page destroyed before its Start has nothing to
  // unregister.
  if (backRegistered_) BackEventManager::Unregister(gameObject());
  if (engine::GameObject* s = shield.Get()) engine::Destroy(s);
}

void OnListeningPageMonoCommon::UpdateData() {
  if (engine::Text* info = pageInfo.Get())
    info->SetText(ListeningGridNumber(curPage) + u" / " + ListeningGridNumber(totalPage));
  // Page 3 with 25 cells starts at 25 * 2 = 50, so cell k shows entry 50 + k.
  curPageFirElem = everyPageCount * (curPage - 1);
  const std::u16string stored = HPrefs::Me().GetPrefsByKey(StoredKeyFor(gameObject()->Name()));
  const engine::Color storedColour = HZuvoExtension::Zuvo_ToColor(kStoredColour);
  const engine::Color plainColour = HZuvoExtension::Zuvo_ToColor(kPlainColour);
  for (size_t k = 0; k < cells_.size(); ++k) {
    engine::GameObject* cell = cells_[k].Get();
    if (!cell) continue;
    const long at = static_cast<long>(curPageFirElem) + static_cast<long>(k);
    if (at >= 0 && at < totalLine) {
      const std::u16string& entry = idiomNames[static_cast<size_t>(at)];
      cell->SetActive(true);
      cell->SetName(entry);
      if (auto* text = cell->GetComponentInChildren<engine::Text>(true)) text->SetText(entry);
    } else {
      // Cells past the end of the list are hidden, not destroyed, since a fuller page needs them
      // again.
      cell->SetActive(false);
    }
    if (auto* image = cell->GetComponent<engine::Image>())
      image->color = cell->Name() == stored ? storedColour : plainColour;
  }
}

void OnListeningPageMonoCommon::OnClickPageButton(bool next) {
  HZuvo::Me().PlayClick(true);
  curPage = TurnPage(curPage, totalPage, next);
  UpdateData();
}

void OnListeningPageMonoCommon::PlayIdiom(engine::GameObject* button) {
  if (!button) return;
  const std::u16string name = button->Name();
  if (ListeningGridHas(name, u"【")) return;
  // The search covers the whole list, not just the current page, so the index counts from the
  // first entry. Of equal names the first one is taken.
  const auto at = std::find(idiomNames.begin(), idiomNames.end(), name);
  const int index = at == idiomNames.end() ? 0 : static_cast<int>(at - idiomNames.begin());
  if (doWhenOnClickIdiomName) {
    // The action may destroy this page: it runs from a copy.
    const std::function<void(int)> action = doWhenOnClickIdiomName;
    action(index);
  }
}

void OnListeningPageMonoCommon::OnClickBtnQuit() {
  HZuvo::Me().PlayClick(true);
  engine::Destroy(gameObject());
}

}  // namespace zuvo
