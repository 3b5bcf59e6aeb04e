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
#include "services/BackEventManager.h"

namespace zuvo {

namespace {

bool ListeningListIsGrade(std::u16string_view entry) {
  return entry.find(u"年级") != std::u16string_view::npos;
}

std::u16string ListeningListNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}

void ListeningListSetText(engine::GameObject* part, const std::u16string& value) {
  if (!part) return;
  if (auto* text = part->GetComponentInChildren<engine::Text>(true)) text->SetText(value);
}

}  // namespace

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
  auto first = std::find(levelNames.begin(), levelNames.end(), std::u16string_view(u"咏鹅"));
  for (auto it = first; it != levelNames.end(); ++it) {
    if (it->empty()) continue;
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
  const size_t dot = title.find(u'\u2022');
  return std::u16string(dot == std::u16string_view::npos ? title : title.substr(0, dot));
}

void OnListeningPoetryListPage::Start() {
  HZuvo& z = HZuvo::Me();
  // 1. The shield behind the page.
  _shield = engine::Ref<engine::GameObject>(z.SetShield(gameObject()));
  // 2. The list transparent while it is built.
  engine::CanvasGroup* group =
      content ? engine::GetOrAddComponent<engine::CanvasGroup>(*content.Get()) : nullptr;
  if (group) group->alpha = 0;
  // 3. The screen fit.
  const Fit fit = FitOfScreen();
  everyPageMaxLine = fit.rows;
  if (content)
    if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>())
      layout->padding.top = fit.top;
  engine::Ref<OnListeningPoetryListPage> self(this);
  // 4. The back button.
  if (engine::Button* back = btnBack.Get())
    back->onClick.AddListener([self] {
      if (OnListeningPoetryListPage* page = self.Get()) page->OnClickBtnBack();
    });
  // 5-6. The entries, the pages and the page of the stored poem.
  _allPoetry = Entries(z.AllLevelNames());
  const int rows = std::max(everyPageMaxLine, 1);
  totalPage = (static_cast<int>(_allPoetry.size()) + rows - 1) / rows;
  const std::u16string stored = HPrefs::Me().ListeningPoemTitle();
  const auto at = std::find(_allPoetry.begin(), _allPoetry.end(), stored);
  const int index = at == _allPoetry.end() ? -1 : static_cast<int>(at - _allPoetry.begin());
  curPage = std::max((index + 1 + rows - 1) / rows, 1);
  // 7. The rows.
  rows_.clear();
  if (engine::GameObject* model = template_.Get()) {
    engine::GameObject* parent = content ? content.Get() : gameObject();
    model->SetActive(false);
    for (int i = 0; i < everyPageMaxLine; ++i)
      rows_.emplace_back(engine::Instantiate(model, parent));
  } else {
    engine::Log::Warning(u"[Listening] 古诗列表没有行模板");
  }
  // 8. The drawing.
  UpdateData();
  // 9. The page buttons.
  if (engine::Button* next = btnNext.Get())
    next->onClick.AddListener([self] {
      if (OnListeningPoetryListPage* page = self.Get()) page->OnClickPageButton(true);
    });
  if (engine::Button* prev = btnPrev.Get())
    prev->onClick.AddListener([self] {
      if (OnListeningPoetryListPage* page = self.Get()) page->OnClickPageButton(false);
    });
  // 10. Laid out at once, then shown.
  if (content)
    if (auto* rect = content->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (group) group->alpha = 1;
  // 11. The back key.
  BackEventManager::Register(gameObject(), [self] {
    if (OnListeningPoetryListPage* page = self.Get()) page->OnClickBtnBack();
  });
  backRegistered_ = true;
}

void OnListeningPoetryListPage::OnDestroy() {
  if (backRegistered_) BackEventManager::Unregister(gameObject());
  if (engine::GameObject* s = _shield.Get()) engine::Destroy(s);
}

void OnListeningPoetryListPage::UpdateData() {
  if (engine::Text* info = screenInfo.Get())
    info->SetText(ListeningListNumber(curPage) + u" / " + ListeningListNumber(totalPage));
  curPageFirElem = everyPageMaxLine * (curPage - 1);
  const std::u16string stored = HPrefs::Me().ListeningPoemTitle();
  for (size_t i = 0; i < rows_.size(); ++i) {
    engine::GameObject* row = rows_[i].Get();
    if (!row) continue;
    row->SetActive(false);
    const long k = static_cast<long>(curPageFirElem) + static_cast<long>(i);
    if (k < 0 || k >= static_cast<long>(_allPoetry.size())) continue;
    row->SetActive(true);
    FillRow(*row, _allPoetry[static_cast<size_t>(k)], stored);
  }
}

void OnListeningPoetryListPage::FillRow(engine::GameObject& row, const std::u16string& entry,
                                        std::u16string_view stored) {
  Note* note = row.GetComponent<Note>();
  row.SetName(entry);
  if (note)
    if (engine::GameObject* button = note->Sibling(3)) button->SetName(entry);
  const bool grade = ListeningListIsGrade(entry);
  if (auto* layout = row.GetComponent<engine::HorizontalLayoutGroup>())
    layout->childAlignment =
        grade ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::MiddleLeft;
  size_t index = 0;
  for (const auto& child : row.Children()) {
    if (child) child->SetActive(grade ? index >= 4 : index < 4);
    ++index;
  }
  if (!note) return;
  if (grade) {
    ListeningListSetText(note->Sibling(4), entry);
    return;
  }
  ListeningListSetText(note->Sibling(0), ShortTitle(entry));
  std::u16string author;
  std::u16string lines;
  if (const Level* level = HZuvo::Me().GetLevelByTitle(entry)) {
    author = level->author;
    for (const std::u16string& line : level->separateLines_WithPuncs) lines += line;
  }
  ListeningListSetText(note->Sibling(1), author);
  ListeningListSetText(note->Sibling(2), lines);
  const engine::Color color =
      HZuvoExtension::Zuvo_ToColor(entry == stored ? kStoredColour : kPlainColour);
  for (int part = 0; part <= 2; ++part)
    if (engine::GameObject* p = note->Sibling(part))
      if (auto* image = p->GetComponent<engine::Image>()) image->color = color;
}

void OnListeningPoetryListPage::OnClickPageButton(bool next) {
  HZuvo::Me().PlayClick(true);
  const int last = std::max(totalPage, 1);
  if (next)
    curPage = curPage >= last ? 1 : curPage + 1;
  else
    curPage = curPage <= 1 ? last : curPage - 1;
  UpdateData();
}

void OnListeningPoetryListPage::PlayPoetry(engine::GameObject* button) {
  if (!button) return;
  const std::vector<std::u16string>& names = HZuvo::Me().AllLevelNames();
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
