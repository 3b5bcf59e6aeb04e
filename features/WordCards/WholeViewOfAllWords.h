#pragma once
// The character-card library on the template "跨场景的资源/预制体-字库字表": every course
// character as a toggle card (MyToggle), one page at a time, marked learned ("*" in `alias`,
// blue back), current (the highlight frame), milestone (a tinted copy of the frame), hard ("+",
// badge `focusSpr`) or skipped ("-", badge `ignoreSpr`). A tap reads the character (by the
// reading type "字", "词" or "无") and selects it; up to 50 selected characters feed the batch
// buttons. The filters "只看难字", "只看跳字" and the search box narrow the pages.
//
// The class is written in three files:
//   WholeViewOfAllWords.cpp        creation, pages, refresh, taps, popup, count, reading type,
//                                  tip, legend, close and the selection hand-over;
//   WholeViewOfAllWordsSearch.cpp  the three exclusive filters, the search box and its input;
//   WholeViewOfAllWordsBatch.cpp   the batch buttons (study again, writing, dog, cat, hard and
//                                  skipped marks) and the upload of the two lists.
// Pure rules (page size, grade-page text, search split, tip text) are in WordCardsRules.
//
// Lifecycle: Awake builds the library (blocker, page size, pages, initial page, lists, wiring,
// reading type, cards, first refresh). The cards are made once and reused by every page.
// Hand-over: a batch confirm copies the selection, sets `_isLeavingWordCards_zandor_20260727`
// and loads its scene with a completion that only calls HandOverSelection(copy) (the library is
// destroyed by then). OnDestroy empties DashboardMono::selectedWordsInCards only when the state
// object exists, the flag "需要模拟点击字库字表按钮" is not set and the library is not leaving.
// Every held object is an engine::Ref; listeners capture a Ref to the library. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/InputField.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "features/WordCards/WordCardsRules.h"
#include "services/MyToggle.h"

namespace zuvo {

class DialogueBox;

class WholeViewOfAllWords : public engine::Component {
 public:
  // ---- set on the template (serialised) ----------------------------------------------------
  engine::Ref<engine::GridLayoutGroup> gridForWords;  // holds the cards (and search spacers)
  engine::Ref<MyToggle> wordModel;                    // the card copied for every cell (inactive)
  engine::Ref<engine::GameObject> highlightFrame;     // frame of the current character
  engine::Ref<engine::Button> btnPrevious, btnNext, btnClose;
  engine::Ref<engine::Text> pageTxt;                     // "{page}/{pages}"
  engine::Ref<engine::Text> gradeLabel_zandor_20260526;  // optional, e.g. 三年级（下）
  // The three filter toggles; `myContent` holds the label, or for search the input box.
  engine::Ref<MyToggle> onlyShowFocus, onlyShowIgnore, onlyShowSearch;
  engine::Ref<engine::Text> popupPrefab;                // the "+1"/"-1" text copied under the count
  engine::Ref<engine::Text> choosedCount;               // the selected count
  std::vector<engine::Ref<engine::Button>> fixButtons;  // look follows the selected count
  std::shared_ptr<engine::Sprite> flatSpr, stereoSpr;   // empty / non-empty selection
  std::shared_ptr<engine::Sprite> focusSpr, ignoreSpr;  // hard / skipped badge pictures
  engine::Color focusCol = engine::Color::White();      // hard badge on an unlearned card
  engine::Color ignoreCol = engine::Color::White();     // skipped badge on an unlearned card
  // Marker over the chosen reading-type toggle; its siblings named "字", "词", "无" are the
  // toggles. During a choice it carries the chosen toggle's object name.
  engine::Ref<engine::GameObject> highlightToggle;
  engine::Ref<engine::RectTransform> showTip;  // the tip strip (a text inside it)

  // ---- run-time state ----------------------------------------------------------------------
  static constexpr int _MAX_SELECTED_WORDS = 50;
  static constexpr std::array<std::u16string_view, 6> _gradeLevelNames_zandor_20260526 = {
      u"一年级", u"二年级", u"三年级", u"四年级", u"五年级", u"六年级"};

  std::vector<std::u16string> contentsForAllWords;  // course characters cut into pages
  int _totalCount = 45;                             // cards per page
  int _currentPage = 1;                             // counted from 1
  std::u16string _selectedWords;                    // in the order chosen, each once, <= 50
  std::u16string _learnedWords;                     // read once at creation
  std::u16string _searchWords;                      // found by search, each once, in order
  std::u16string _readingType = u"字";              // "字", "词" or "无"
  std::vector<engine::Ref<engine::GameObject>> _milestoneFrames_zandor_20260526;
  engine::Ref<engine::GameObject> _shield;  // the blocker behind the library
  bool _isLeavingWordCards_zandor_20260727 = false;

  // The hard and skipped lists; the setters rewrite the filter labels ("只看难字" + count).
  const std::u16string& FocusWords() const { return _focusWords; }
  const std::u16string& IgnoreWords() const { return _ignoreWords; }
  void SetFocusWords(std::u16string words);
  void SetIgnoreWords(std::u16string words);

  static void Describe(engine::FieldList<WholeViewOfAllWords>& f);
  // The component type, its fields and the handlers bound by name on the template.
  static void Register();

  // ---- pages and refresh (WholeViewOfAllWords.cpp) -----------------------------------------
  // Sets `_totalCount` by device class and returns the grid's vertical offset.
  float AdaptTotalCount();
  // The stored page of the current grade when in range, else the grade's first page.
  int GetInitialPageByGrade_zandor_20260526();
  int GetFirstPageOfGrade_zandor_20260526(int grade);
  // The pages of the active filter (hard, else skipped, else search list), else all pages.
  std::vector<std::u16string> GetContentsToDisplay_zandor_20260617();
  bool AnyFilterOn() const;
  void CreateFrameCard();
  void RefreshPageForAllWords();
  void UpdateGradeLabel_zandor_20260526(std::u16string_view pageText);
  void TagWithFocus(MyToggle* card);
  void TagWithIgnore(MyToggle* card);
  void ChangePage(int delta);
  // Page turns store the page under the current grade in "字卡_各年级页码".
  void StoreGradePage(int page);

  // ---- cards, count, reading type, tip (WholeViewOfAllWords.cpp) ---------------------------
  void OnClickWordCard(MyToggle* card);
  // Opens the limit dialog "同一批操作，最多50个。…".
  static void ShowSelectionLimitDialog();
  void ShowNumbersPopup(bool added);
  void UpdateCountDisplay();
  // Bound on the template to the toggles "字", "词", "无"; acts on the one switched on.
  void OnClickReadingTypeToggle(engine::Toggle* toggle);
  void ShowTip(std::u16string_view toggleName);
  void OnClickBtnVerticleTip();  // the legend

  // ---- leaving (WholeViewOfAllWords.cpp) ---------------------------------------------------
  // Writes `words` into DashboardMono::selectedWordsInCards and sets the flag
  // "需要模拟点击字库字表按钮". Touches no library: safe as a scene-load completion.
  static void HandOverSelection(std::u16string words);
  // Sets the leaving flag and hands `_selectedWords` over.
  void BeforeLeaving();
  void BeforeClosing();  // the close button: empties the hand-over, destroys blocker and library

  // ---- filters and search (WholeViewOfAllWordsSearch.cpp) ----------------------------------
  static constexpr int MAX_SEARCH_WORDS_20260609 = 10;       // characters taken from one input
  static constexpr int MAX_TIP_INVALID_CHARS_20260727 = 10;  // quoted in the dialog
  static constexpr int SEARCH_BOX_ALIGN_ROW_20260727 = 0;
  static constexpr int SEARCH_BOX_ALIGN_COL_20260727 = 0;
  static constexpr int SEARCH_BOX_SPAN_CELLS_PAD_20260727 = 4;    // cells covered on a tablet
  static constexpr int SEARCH_BOX_SPAN_CELLS_PHONE_20260727 = 3;  // elsewhere

  std::u16string _lastSearchedWords_zandor_20260727;
  std::u16string _reportedInvalidChars_zandor_20260727;
  bool _isUpdatingSearchInput_zandor_20260609 = false;
  engine::Ref<DialogueBox> _unsupportedTipBox_zandor_20260727;
  std::vector<engine::Ref<engine::GameObject>> _searchSpacers_zandor_20260727;
  engine::TaskHandle _popKeyboardRoutine_zandor_20260727;
  engine::Ref<engine::InputField> _pendingDeactivateInput_zandor_20260821;

  // Creation step 6: wires the three filter toggles and the search input.
  void WireFiltersAndSearch();
  // The input box inside the search toggle's `myContent`, or null.
  engine::InputField* SearchInput() const;
  void OnlyShowPartOfWords(MyToggle* toggle, bool isOn);
  void CloseOtherFilterToggles_zandor_20260617(MyToggle* keep);
  void ClickToggleSearch(bool isOn);
  // Empties the last-searched text and the reported set, then the input (without reacting).
  void ClearSearchInput();
  void EnsureSearchSpacers_zandor_20260727();
  void DestroySearchSpacers();
  void AlignSearchBoxToCardRow_zandor_20260727();
  void PopKeyboardNextFrame_zandor_20260727();
  // A live step (`isCommit` false) or a commit of the input's text.
  void SearchWordsFromInput_zandor_20260609(bool isCommit);
  void OnEndEdit(std::u16string text);  // bound on the template to the input's end of edit
  void SelectSearchWordsWithinLimit_zandor_20260609(std::u16string_view validWords);
  void JumpToSearchWordPage_zandor_20260609(std::u16string_view validWords);
  void ReportUnsupportedInput_zandor_20260727(std::u16string_view unsupported);

  // ---- batch actions (WholeViewOfAllWordsBatch.cpp) ----------------------------------------
  static constexpr int kFocusWordsRefusedAt = 1000;  // a hard list this long is refused

  void OnClickStudyNow();
  void OnClickBtnWriting();
  void OnClickDogGame();
  void OnClickCatGame();
  void OnClickBtnSetFocusOn();
  void OnClickBtnSetFocusOff();
  void OnClickBtnSetIgnoreOn();
  void OnClickBtnSetIgnoreOff();
  // Click sound; with an empty selection the dialog (`text`, or the default) and true.
  bool NoWordsSelected(std::u16string_view text);
  // Stores and uploads both lists when either differs from what is stored.
  void UploadData();

 protected:
  void Awake() override;
  void Update() override;  // the search input's deferred deactivation
  void OnDestroy() override;

 private:
  // ---- WholeViewOfAllWords.cpp ----
  void WirePageAndCloseButtons();
  void ApplyReadingTypeToggle();
  void ShowCard(MyToggle* card, std::u16string_view c, std::u16string_view milestones,
                std::u16string_view current);
  engine::Toggle* ReadingTypeToggle(std::u16string_view name) const;

  std::u16string _focusWords;
  std::u16string _ignoreWords;
  engine::Connections _listeners;  // cards, page and close buttons
  // Membership of the learned, hard and skipped lists, so a refresh looks each card up at once
  // however long the lists are (the learned set follows `_learnedWords` when it changes).
  WordCardsRules::CharSet _learnedSet, _focusSet, _ignoreSet;
  std::u16string _learnedSetOf;

  // ---- WholeViewOfAllWordsSearch.cpp (private helpers go here) ----
  engine::Connections _searchListeners;
  // The keyboard task's body: one frame later, focuses the input and turns the keyboard on.
  engine::Task PopKeyboardAfterOneFrame();
  // The frame the input was marked in; the per-frame step deactivates it in a later frame.
  int64_t _pendingDeactivateFrame = -1;

  // ---- WholeViewOfAllWordsBatch.cpp (private helpers go here) ----
  // The batch games (rows of the batch file's table).
  enum BatchGameRow : int { kBatchStudy, kBatchWriting, kBatchDog, kBatchCat, kBatchGameCount };
  // Empty check (unless done), then the confirm dialog whose right button starts the row.
  void ConfirmBatchGame(int row, bool selectionChecked = false);
  // The confirmed action: copies the selection, marks the library as leaving, writes the log
  // line, sets the playing link, prepares and loads; the load's completion only hands the copy
  // over. Dropped (logged) when the library went before the delayed press ran.
  static void StartBatchGame(const engine::Ref<WholeViewOfAllWords>& library, int row);
  // After a list change: selection emptied, page refreshed, lists uploaded when changed.
  void AfterListsChanged();
};

}  // namespace zuvo
