// The library's filters and search: the hard, skipped and search toggles exclude each other;
// the search box takes typed or composed text, lists and selects its course characters and
// reports the characters it cannot use.
#include <algorithm>
#include <cmath>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/WeakBind.h"
#include "engine/render/input/EventSystem.h"
#include "features/WordCards/WholeViewOfAllWords.h"
#include "features/WordCards/WordCardsRules.h"

namespace zuvo {

namespace {

// Raises a flag for the length of a scope, so that a handler the scope triggers ignores it.
class LibrarySearchFlagScope {
 public:
  // Remembers the value found on entry and restores that one instead of false, so a scope nested
  // in another leaves the flag raised until the outer scope ends.
  explicit LibrarySearchFlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~LibrarySearchFlagScope() { flag_ = before_; }
  LibrarySearchFlagScope(const LibrarySearchFlagScope&) = delete;
  LibrarySearchFlagScope& operator=(const LibrarySearchFlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

// The search box: the search toggle's content object.
engine::GameObject* LibrarySearchBox(const engine::Ref<MyToggle>& search) {
  MyToggle* t = search.Get();
  return t ? t->myContent.Get() : nullptr;
}

// The spacer count and the box width both come from this number, so the box covers exactly the
// cells kept free for it.
int LibrarySearchSpanCells() {
  return HZuvo::Me().IsPad() ? WholeViewOfAllWords::SEARCH_BOX_SPAN_CELLS_PAD_20260727
                             : WholeViewOfAllWords::SEARCH_BOX_SPAN_CELLS_PHONE_20260727;
}

}  // namespace

// Old connections are dropped first, so a second call does not make each handler run twice.
void WholeViewOfAllWords::WireFiltersAndSearch() {
  _searchListeners.DisconnectAll();
  const engine::Ref<WholeViewOfAllWords> self(this);
  for (MyToggle* filter : {onlyShowFocus.Get(), onlyShowIgnore.Get()}) {
    if (!filter) continue;
    engine::Ref<MyToggle> toggle(filter);
    _searchListeners += filter->onValueChanged.Connect(
        engine::WeakBind(self, [toggle](WholeViewOfAllWords& library, bool isOn) {
          if (MyToggle* t = toggle.Get()) library.OnlyShowPartOfWords(t, isOn);
        }));
  }
  if (MyToggle* search = onlyShowSearch.Get()) {
    _searchListeners += search->onValueChanged.Connect(
        engine::WeakBind(self, [](WholeViewOfAllWords& library, bool isOn) {
          // Runs before the page is rebuilt: switching off clears the search words and spacers
          // here, and the refresh in OnlyShowPartOfWords must no longer see them.
          library.ClickToggleSearch(isOn);
          if (MyToggle* t = library.onlyShowSearch.Get()) library.OnlyShowPartOfWords(t, isOn);
        }));
  }
  // The commit (end of edit) is bound on the template to OnEndEdit; the live step is wired here.
  if (engine::InputField* input = SearchInput()) {
    _searchListeners += input->onValueChanged.Connect(
        engine::WeakBind(self, [](WholeViewOfAllWords& library, const std::u16string&) {
          // ClearSearchInput raises this flag around its SetText; without the check, emptying the
          // box would come back here as if the user had typed.
          if (library._isUpdatingSearchInput_zandor_20260609) return;
          library.SearchWordsFromInput_zandor_20260609(false);
        }));
  }
}

engine::InputField* WholeViewOfAllWords::SearchInput() const {
  engine::GameObject* box = LibrarySearchBox(onlyShowSearch);
  if (!box) return nullptr;
  if (auto* own = box->GetComponent<engine::InputField>()) return own;
  return box->GetComponentInChildren<engine::InputField>(true);
}

// Each filter change drops the selection. The other toggles are closed before AnyFilterOn is
// asked, and the page is chosen before the refresh: page 1 under a filter, the grade's page
// without one.
void WholeViewOfAllWords::OnlyShowPartOfWords(MyToggle* toggle, bool isOn) {
  _selectedWords.clear();
  if (isOn) CloseOtherFilterToggles_zandor_20260617(toggle);
  _currentPage = AnyFilterOn() ? 1 : GetInitialPageByGrade_zandor_20260526();
  RefreshPageForAllWords();
}

void WholeViewOfAllWords::CloseOtherFilterToggles_zandor_20260617(MyToggle* keep) {
  for (const engine::Ref<MyToggle>* filter : {&onlyShowFocus, &onlyShowIgnore, &onlyShowSearch}) {
    MyToggle* t = filter->Get();
    if (!t || t == keep || !t->isOn) continue;
    // Silent, because the closed toggle's own handler would clear the selection and refresh the
    // page a second time.
    t->SetIsOnWithoutNotify(false);
    // The silent switch-off skips the search handler, so its cleanup (words, text, spacers, hidden
    // box) is run by hand.
    if (filter == &onlyShowSearch) ClickToggleSearch(false);
  }
}

// Switching on needs this order: the box is made active first, then measured and placed, and the
// keyboard comes last because PopKeyboardAfterOneFrame gives up on an inactive input.
void WholeViewOfAllWords::ClickToggleSearch(bool isOn) {
  if (!isOn) {
    _searchWords.clear();
    ClearSearchInput();
    DestroySearchSpacers();
  }
  if (engine::GameObject* box = LibrarySearchBox(onlyShowSearch)) box->SetActive(isOn);
  if (isOn) {
    AlignSearchBoxToCardRow_zandor_20260727();
    EnsureSearchSpacers_zandor_20260727();
    PopKeyboardNextFrame_zandor_20260727();
  }
}

// Also forgets the last search and the reported characters, so the same text typed again counts as
// new. _searchWords stays, so after a commit the box is empty while the characters found are still
// listed.
void WholeViewOfAllWords::ClearSearchInput() {
  _lastSearchedWords_zandor_20260727.clear();
  _reportedInvalidChars_zandor_20260727.clear();
  engine::InputField* input = SearchInput();
  if (!input) return;
  LibrarySearchFlagScope quiet(_isUpdatingSearchInput_zandor_20260609);
  input->SetText(u"");
}

// Puts empty objects at sibling positions 0 to count - 1 of the grid, so the cards start after the
// search box instead of beneath it. With no grid or no box the count is 0, which removes any
// spacers left over.
void WholeViewOfAllWords::EnsureSearchSpacers_zandor_20260727() {
  engine::GridLayoutGroup* grid = gridForWords.Get();
  const int count = grid && LibrarySearchBox(onlyShowSearch) ? LibrarySearchSpanCells() : 0;
  if (int(_searchSpacers_zandor_20260727.size()) == count) return;
  DestroySearchSpacers();
  for (int i = 0; i < count; ++i) {
    std::u16string name = u"搜索框占位" + engine::ToUtf16(std::to_string(i)) + u"_zandor_20260727";
    engine::GameObject* spacer = engine::GameObject::Create(std::move(name), grid->gameObject());
    spacer->SetLayer(grid->gameObject()->Layer());
    spacer->AddComponent<engine::RectTransform>();
    spacer->SetSiblingIndex(i);
    _searchSpacers_zandor_20260727.emplace_back(spacer);
  }
}

void WholeViewOfAllWords::DestroySearchSpacers() {
  for (const engine::Ref<engine::GameObject>& spacer : _searchSpacers_zandor_20260727) {
    engine::GameObject* g = spacer.Get();
    if (!g || g->IsDestroyPending()) continue;
    // Deactivated as well as destroyed: destruction may stay pending for a while, and an active
    // spacer would go on holding its cell until then.
    g->SetActive(false);
    engine::Destroy(g);
  }
  _searchSpacers_zandor_20260727.clear();
}

// Sizes the box to span its cells and places it over the grid. Widths are worked out in grid units
// and converted to the box's own scale; the position is in world units. Adding half the width to
// the left edge takes the box's pivot to be in its middle.
void WholeViewOfAllWords::AlignSearchBoxToCardRow_zandor_20260727() {
  engine::GameObject* box = LibrarySearchBox(onlyShowSearch);
  engine::GridLayoutGroup* layout = gridForWords.Get();
  auto* gridRect = layout ? layout->GetComponent<engine::RectTransform>() : nullptr;
  auto* boxRect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
  if (!SearchInput() || !gridRect || !boxRect) return;

  const engine::Vec2 cell = layout->cellSize;
  float overhang = 0;
  if (MyToggle* model = wordModel.Get()) {
    engine::Graphic* back = model->targetGraphic.Get();
    auto* backRect = back ? back->GetComponent<engine::RectTransform>() : nullptr;
    if (backRect) {
      const float scaled = backRect->Size().x * back->gameObject()->LocalScale().x;
      // How far a card's background sticks out of its cell on each side: 120 wide in a cell of 100
      // gives 10. A narrower background gives 0, so the box never becomes smaller than its cells.
      overhang = std::max(0.0f, (scaled - cell.x) * 0.5f);
    }
  }
  const int span = LibrarySearchSpanCells();
  const engine::Vec3 gridScale = gridRect->gameObject()->LossyScale();
  const engine::Vec3 boxScale = box->LossyScale();
  constexpr float kAboutZero = 1e-6f;
  // Box scale over grid scale. A scale near zero falls back to 1, which keeps both this division
  // and the one for the width from blowing up.
  float ratio = std::fabs(gridScale.x) < kAboutZero ? 1.0f : boxScale.x / gridScale.x;
  if (std::fabs(ratio) < kAboutZero) ratio = 1.0f;
  // Example: 3 cells of 100, spacing 10, overhang 5 and ratio 1 give 10 + 2 * 110 + 100 = 330;
  // with ratio 2 the box gets 165 and looks just as wide.
  const float width =
      (2 * overhang + float(span - 1) * (cell.x + layout->spacing.x) + cell.x) / ratio;
  boxRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);

  engine::Vec3 corners[4];
  gridRect->GetWorldCorners(corners);
  const engine::Vec3 topLeft = corners[1];
  const float column = float(SEARCH_BOX_ALIGN_COL_20260727) * (cell.x + layout->spacing.x);
  const float row = float(SEARCH_BOX_ALIGN_ROW_20260727) * (cell.y + layout->spacing.y);
  engine::Vec3 position = box->Position();
  // The left edge moves out by the overhang, to line up with the card backgrounds instead of the
  // cells; half the box's width in world units then leads to its middle.
  position.x = topLeft.x + gridScale.x * (layout->padding.left + column - overhang) +
               width * 0.5f * boxScale.x;
  position.y = topLeft.y - (layout->padding.top + row + cell.y * 0.5f) * gridScale.y;
  box->SetPosition(position);
}

void WholeViewOfAllWords::PopKeyboardNextFrame_zandor_20260727() {
  // Quick switching off and on would otherwise leave two waits running, each opening the keyboard.
  if (_popKeyboardRoutine_zandor_20260727.IsRunning())
    StopCoroutine(_popKeyboardRoutine_zandor_20260727);
  _popKeyboardRoutine_zandor_20260727 =
      StartCoroutine(PopKeyboardAfterOneFrame(), "PopKeyboardNextFrame_zandor_20260727");
}

// Stopped with the library (a task of its component), so `this` lives while it runs.
engine::Task WholeViewOfAllWords::PopKeyboardAfterOneFrame() {
  co_await engine::NextFrame();
  // The wait is over, so the handle is dropped before the early exit below; a later request then
  // finds nothing to stop.
  _popKeyboardRoutine_zandor_20260727 = {};
  engine::InputField* input = SearchInput();
  // The search may have been switched off during the frame waited; no keyboard is opened for a
  // hidden box.
  if (!input || !input->IsActiveAndEnabled()) co_return;
  input->contentType = engine::InputField::ContentType::Standard;
  input->keyboardType = 0;  // the default keyboard
  input->shouldHideMobileInput = false;
  engine::EventSystem::Shared().SetSelectedGameObject(input->gameObject());
  input->ActivateInputField();  // turns the text input (the on-screen keyboard) on
}

// Shared by live typing and the commit. The commit also reports characters that may have been
// unfinished composition while typing, then empties the box.
void WholeViewOfAllWords::SearchWordsFromInput_zandor_20260609(bool isCommit) {
  engine::InputField* input = SearchInput();
  const std::u16string text = input ? input->text : std::u16string();
  const WordCardsRules::SearchSplit split = WordCardsRules::SplitSearchInput_zandor_20260727(
      text, [](std::u16string_view c) { return HZuvo::Me().CanStudyThisWord(c); },
      MAX_SEARCH_WORDS_20260609);

  const std::u16string& valid = split.valid;
  // Unchanged valid text is skipped. Typing a further letter or symbol therefore does not select
  // again what the user has deselected, nor move the page.
  if (!valid.empty() && valid != _lastSearchedWords_zandor_20260727) {
    std::u16string added;
    // Only for the log: after 大小, the text 大小多 logs just 多.
    for (char16_t c : valid)
      if (_lastSearchedWords_zandor_20260727.find(c) == std::u16string::npos) added += c;
    _lastSearchedWords_zandor_20260727 = valid;
    // Adds to the earlier finds, so deleting a character from the box does not take its card off
    // the list.
    _searchWords = HZuvoExtension::Zuvo_RemoveSame(_searchWords + valid);
    SelectSearchWordsWithinLimit_zandor_20260609(valid);
    JumpToSearchWordPage_zandor_20260609(valid);
    if (!added.empty()) HZuvo::Me().AddOpList(u"字卡搜一搜选中[" + added + u"]");
    RefreshPageForAllWords();
  }
  if (isCommit || split.reportNow) ReportUnsupportedInput_zandor_20260727(split.unsupported);
  // Must follow the report: clearing empties the list of reported characters, and those already
  // shown during typing would be reported again.
  if (isCommit) ClearSearchInput();
}

void WholeViewOfAllWords::OnEndEdit(std::u16string) {
  // StartBatchGame raises this flag before loading a scene; an edit that ends during the departure
  // must not change the selection or open a dialog.
  if (_isLeavingWordCards_zandor_20260727) return;
  SearchWordsFromInput_zandor_20260609(true);
}

// Characters already selected take no new place. With one place left and two new characters, the
// first is selected and the second opens the limit dialog; it stays listed but unselected.
void WholeViewOfAllWords::SelectSearchWordsWithinLimit_zandor_20260609(
    std::u16string_view validWords) {
  for (char16_t c : validWords) {
    if (_selectedWords.find(c) != std::u16string::npos) continue;
    if (int(_selectedWords.size()) >= _MAX_SELECTED_WORDS) {
      ShowSelectionLimitDialog();
      return;
    }
    _selectedWords += c;
  }
}

void WholeViewOfAllWords::JumpToSearchWordPage_zandor_20260609(std::u16string_view validWords) {
  const size_t at =
      validWords.empty() ? std::u16string::npos : _searchWords.find(validWords.back());
  // Goes to the page of the last valid character. With 45 cards a page, index 44 is on page 1 and
  // index 45 on page 2.
  _currentPage = at == std::u16string::npos || _totalCount <= 0 ? 1 : int(at) / _totalCount + 1;
}

void WholeViewOfAllWords::ReportUnsupportedInput_zandor_20260727(std::u16string_view unsupported) {
  if (unsupported.empty() || _isLeavingWordCards_zandor_20260727) return;
  // Returns before anything is recorded, so characters typed while the box is open can still be
  // reported by a later call.
  if (_unsupportedTipBox_zandor_20260727.Get()) return;  // the last report is still open

  std::u16string fresh;
  std::vector<std::u16string> freshChars;
  for (const std::u16string& c : WordCardsRules::SplitIntoVisibleChars_zandor_20260727(unsupported)) {
    if (_reportedInvalidChars_zandor_20260727.find(c) != std::u16string::npos) continue;
    if (fresh.find(c) != std::u16string::npos) continue;
    fresh += c;
    freshChars.push_back(c);
  }
  if (freshChars.empty()) return;
  // Records all the new characters, including those the shortened tip leaves out, so they do not
  // raise another box before the next clear.
  _reportedInvalidChars_zandor_20260727 += fresh;
  const std::u16string tip =
      WordCardsRules::TruncateForTip_zandor_20260727(fresh, MAX_TIP_INVALID_CHARS_20260727);
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(u"字卡搜一搜不支持[" + tip + u"]");
  DialogueBox* box = facade.CreateBox_OneBtn_TextBtn(
      u"不支持输入「" + HZuvoExtension::Zuvo_AddColor(tip, u"red") + u"」", u"知道了");
  if (!box)
    box = facade.CreateBox_OneButton(u"不支持输入「" + tip + u"」",
                                     engine::TextAnchor::MiddleCenter, 80);
  _unsupportedTipBox_zandor_20260727.Reset(box);
  if (engine::InputField* input = SearchInput()) {
    _pendingDeactivateInput_zandor_20260821.Reset(input);
    // The input is not closed here but by Update, in a later frame than this one.
    _pendingDeactivateFrame = engine::Engine::Current().Time().FrameCount();
  }
}

void WholeViewOfAllWords::Update() {
  if (!_pendingDeactivateInput_zandor_20260821.IsSet()) return;
  if (engine::Engine::Current().Time().FrameCount() <= _pendingDeactivateFrame) return;
  engine::InputField* input = _pendingDeactivateInput_zandor_20260821.Get();
  // Reset before the deactivation, whose commit can report again and set a new pending input;
  // resetting afterwards would wipe that one.
  _pendingDeactivateInput_zandor_20260821.Reset();
  if (input) input->DeactivateInputField();  // closes the keyboard; its end of edit commits
}

}  // namespace zuvo
