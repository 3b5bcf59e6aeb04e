/*
 * Shows one grade's characters as a paged grid of cells. Start registers the component with the
 * controller and sends InitScene back through it; that loads the learner's lists, works out the
 * pages, creates the grid once and fills the opening page. Later page turns reuse the same cells:
 * RefreshScreenByIndex_zandor_20260623 clears them, lays out the new page's lines and repeats the
 * cell checks and the pinyin pass. The lines and the grade list gathered in InitScene serve the
 * later pages too, and cell names carry the markers that the controller reads on a tap.
 */
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"

#include <algorithm>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "features/WordMap/FlowLineShowingWords.h"
#include "features/WordMap/ShowingWordsOnEveryWord.h"
#include "services/BackEventManager.h"

namespace zuvo {

namespace {

using WordMapMono = FlowLineShowingWordsMonoInSecondScene;

std::u16string WordMapDecimal(int n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

void WordMapSetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get()) o->SetActive(on);
}

}  // namespace

void WordMapMono::Describe(engine::FieldList<WordMapMono>& f) {
  f.Field("dataManager", &WordMapMono::dataManager)
      .Field("btnBack", &WordMapMono::btnBack)
      .Field("btnNextPage", &WordMapMono::btnNextPage)
      .Field("btnPreviousPage", &WordMapMono::btnPreviousPage)
      .Field("canvas", &WordMapMono::canvas)
      .Field("titleTip", &WordMapMono::titleTip)
      .Field("textbookName", &WordMapMono::textbookName)
      .Field("poetryIndex", &WordMapMono::poetryIndex)
      .Field("learnedWords", &WordMapMono::learnedWords)
      .Field("currentClickedWord", &WordMapMono::currentClickedWord);
}

void WordMapMono::Register() {
  engine::ComponentType::Register<WordMapMono>("FlowLineShowingWordsMonoInSecondScene");
  engine::ComponentType::Register<ShowingWordsOnEveryWord>("ShowingWordsOnEveryWord");
  engine::Methods::Register<WordMapMono>(
      "OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623",
      &WordMapMono::OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623);
  engine::Methods::Register<WordMapMono>("OnClickBtnBack", &WordMapMono::OnClickBtnBack);
  engine::Methods::Register<WordMapMono, bool>("ShowOrHidePinyinOfNewWords",
                                               &WordMapMono::ShowOrHidePinyinOfNewWords);
  engine::Methods::Register<WordMapMono, bool>("TurnPage", &WordMapMono::TurnPage);
}

void WordMapMono::Start() {
  HZuvo& facade = HZuvo::Me();
  facade.SetCameraSizeByScreenWidthAndHeight();
  // Set before the InitScene step below, which picks the grade's lines, opening page and quick
  // start word by this index.
  poetryIndex = facade.CurrentGrade();
  FlowLineShowingWords& flow = FlowLineShowingWords::Instance();
  // Has to precede the first OnCall: without a registered screen the controller logs a warning and
  // drops the step, and nothing would be built.
  flow.MyMonoInSecondScene = engine::Ref<WordMapMono>(this);
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(back, [] {
      FlowLineShowingWords::Instance().OnCall(EnumShowingWords::OnClickBtnBack);
    });
  flow.OnCall(EnumShowingWords::InitScene);
  BackEventManager::Register(kBackId, [] {
    FlowLineShowingWords::Instance().OnCall(EnumShowingWords::OnClickBtnBack);
  });
  // Remembers that the back handler is in place, so OnDestroy unregisters only what Start has
  // registered.
  _backRegistered = true;
}

void WordMapMono::OnDestroy() {
  if (_backRegistered) BackEventManager::Unregister(kBackId);
  _backRegistered = false;
}

// Loads on first use and keeps the result. An empty name gives null without a load, and a load
// that returned null is tried again on the next call.
std::shared_ptr<DataManager> WordMapMono::Data() {
  if (!_data && !dataManager.empty())
    _data = HZuvo::Me().MyLoad<DataManager>(dataManager, UserType::CurrentScene);
  return _data;
}

// The cell template is by position the first object of the data, while FrameTemplate finds its
// object by name; reordering the data therefore affects this one.
engine::GameObject* WordMapMono::CellTemplate() {
  std::shared_ptr<DataManager> data = Data();
  if (!data || data->dataGameObject.empty() || !data->dataGameObject[0]) return nullptr;
  return data->dataGameObject[0]->Root();
}

engine::GameObject* WordMapMono::FrameTemplate() {
  std::shared_ptr<DataManager> data = Data();
  if (!data) return nullptr;
  for (const auto& t : data->dataGameObject)
    if (t && t->Root() && t->Root()->Name() == kHollowFrame) return t->Root();
  return nullptr;
}

void WordMapMono::InitScene() {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  // Comes first because it sets _maxLineCount, which the anchor page, the page count, the opening
  // page and the number of rows below depend on.
  FitAbnormal();
  learnedWords = facade.GetAllLearnedWordsMaybeRepeat();
  _currentWord = prefs.CurrentWord();
  // Read before GetInitialScreenIndex_zandor_20260623, which takes this word as an input.
  _quickStartWord = QuickStartWord();
  _learnedSet.Assign(learnedWords);
  _skipSet.Assign(prefs.WordsListOfIgnore());
  _focusSet.Assign(prefs.WordsListOfNeedFocus());
  _courseSet.Assign(facade.pureNewWordsInOrder());
  const auto& levels = facade.AllLevels();
  // Cleared first, so an index outside the levels leaves an empty page instead of the lines of an
  // earlier run; the rest of the setup still goes on.
  _allWordsForNonPoetry.clear();
  if (poetryIndex >= 0 && static_cast<size_t>(poetryIndex) < levels.Size())
    _allWordsForNonPoetry = levels.At(poetryIndex).second.lines;
  else
    engine::Log::Warning(u"[WordMap] 没有这个年级：" + WordMapDecimal(poetryIndex));
  _gradeList = WordMapRules::GradeList(_allWordsForNonPoetry, prefs.WordsListOfIgnore(),
                                       _currentWord);
  ComputeAnchorScreenIndex();
  _screenCount =
      WordMapRules::ScreenCount(static_cast<int>(_allWordsForNonPoetry.size()), _maxLineCount);
  const int first = GetInitialScreenIndex_zandor_20260623();
  CreateEmptyWordGrid();
  // A fill works on this copy, and RefreshScreenByIndex_zandor_20260623 renews it from _gradeList
  // before its own fill, so nothing done to it on one page carries over to the next.
  _newWordsInPoetry = _gradeList;
  // Set here because PrintScreenInfo, which also sets it, is skipped for a grade with a single
  // page, and ShowTitle below needs the page in either case.
  _page = first;
  BeginCellChanges();
  FillWordsAtCurrentScreen(first);
  if (_screenCount > 1) {
    PrintScreenInfo(first, _screenCount);
    // Guards against a second run of InitScene: with two listeners on a button, one click would
    // turn two pages.
    if (!_pageButtonsWired) {
      _pageButtonsWired = true;
      // The listeners hold a Ref instead of a raw this, so a click arriving after the component is
      // gone finds null and does nothing.
      engine::Ref<WordMapMono> self(this);
      if (engine::Button* next = btnNextPage.Get()) {
        next->gameObject()->SetActive(true);
        HZuvoExtension::Zuvo_AddListener(next, [self] {
          if (WordMapMono* m = self.Get()) m->TurnPage(true);
        });
      }
      if (engine::Button* previous = btnPreviousPage.Get()) {
        previous->gameObject()->SetActive(true);
        HZuvoExtension::Zuvo_AddListener(previous, [self] {
          if (WordMapMono* m = self.Get()) m->TurnPage(false);
        });
      }
    }
  }
  // Follows PrintScreenInfo because the title depends on ShownScreen, which prefers the number in
  // the page label over _page.
  ShowTitle();
  CheckAllCells();
  ShowOrHidePinyin(true);
  EndCellChanges();
}

void WordMapMono::FitAbnormal() {
  HZuvo& facade = HZuvo::Me();
  const WordMapRules::Shape shape = WordMapRules::ShapeFor(facade.IsPad(), facade.IsWidePhone());
  _maxLineCount = shape.linesPerScreen;
  _lineStart = shape.lineStart;
  _lineSpace = shape.lineSpace;
}

void WordMapMono::ComputeAnchorScreenIndex() {
  _anchorScreenIdx =
      WordMapRules::AnchorScreen(_allWordsForNonPoetry, poetryIndex, _maxLineCount);
}

std::u16string WordMapMono::QuickStartWord() {
  return HZuvo::Me().GetQuickStartWordForGrade_zandor_20260725(poetryIndex);
}

int WordMapMono::GetInitialScreenIndex_zandor_20260623() {
  HZuvo& facade = HZuvo::Me();
  return WordMapRules::FirstScreen(_allWordsForNonPoetry, _maxLineCount, poetryIndex,
                                   facade.CurrentProgressIdx_FollowingWord,
                                   _currentWord, _quickStartWord);
}

// Creates _maxLineCount rows of kCellsPerRow cells and appends them row by row, so the cell in row
// r and column j has index r * kCellsPerRow + j. FillWordsAtCurrentScreen relies on that order.
void WordMapMono::CreateEmptyWordGrid() {
  engine::GameObject* parent = canvas.Get() ? canvas.Get() : gameObject();
  engine::GameObject* cellTemplate = CellTemplate();
  // Without a template no row is made. _allLines then stays empty, the fill takes no lines and
  // RefreshScreenByIndex_zandor_20260623 returns at once.
  if (!cellTemplate) {
    engine::Log::Error(u"[WordMap] 没有格子模板：" + dataManager);
    return;
  }
  const engine::Vec2 size = HZuvo::GetCurrentScreenSize();
  const WordMapRules::Shape shape{_maxLineCount, _lineStart, _lineSpace};
  for (int i = 0; i < _maxLineCount; ++i) {
    engine::GameObject* row = engine::GameObject::Create(u"第" + WordMapDecimal(i + 1) + u"行");
    row->SetLayer(parent->Layer());
    row->SetParent(parent, false);
    auto* rect = row->AddComponent<engine::RectTransform>();
    // Both anchors sit at the middle of the top edge, so positions count downwards from there: on
    // a height of 1080, a RowY of 300 becomes 300 - 540 = -240.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({size.x, 0});
    // The row's local y measured from the parent's centre, as an offset from its top edge.
    rect->SetAnchoredPosition({0, WordMapRules::RowY(shape, size.y, i) - size.y / 2});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The layout neither stretches nor sizes its children, so the cells keep their own size and
    // only their spacing is managed.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    // _wordSpace is a divisor, so a larger value moves the cells closer together: a width of 1000
    // divided by 20 leaves gaps of 50.
    layout->spacing = size.x / _wordSpace;
    _allLines.emplace_back(row);
    for (int j = 0; j < WordMapRules::kCellsPerRow; ++j) {
      engine::GameObject* cell = engine::Instantiate(cellTemplate, row);
      cell->SetActive(true);
      cell->SetName(std::u16string(WordMapRules::kEmptyCell));
      cell->SetLocalScale({_frameSize, _frameSize, _frameSize});
      auto* word = cell->AddComponent<ShowingWordsOnEveryWord>();
      if (engine::Text* label = word->Label()) label->SetText(std::u16string(WordMapRules::kEmptyCell));
      _allWordsGO.emplace_back(cell);
      _allCells.emplace_back(word);
      _allPinyinTexts.emplace_back(word->Pinyin());
    }
  }
}

void WordMapMono::FillWordsAtCurrentScreen(int screen) {
  const size_t start = static_cast<size_t>(std::max(0, screen)) * _maxLineCount;
  std::vector<std::u16string> lines;
  for (size_t i = start; i < _allWordsForNonPoetry.size() && lines.size() < _allLines.size(); ++i)
    lines.push_back(_allWordsForNonPoetry[i]);
  const std::vector<WordMapRules::Row> rows = WordMapRules::LayOutScreen(lines, _newWordsInPoetry);
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].tooLong) engine::Log::Warning(std::u16string(WordMapRules::kTooLongLog) + lines[r]);
    // Cells beyond the grid's width are not shown; without this bound they would spill into the
    // index range of the next row.
    for (size_t j = 0; j < rows[r].cells.size() && j < WordMapRules::kCellsPerRow; ++j) {
      const size_t at = r * WordMapRules::kCellsPerRow + j;
      ShowingWordsOnEveryWord* word = at < _allCells.size() ? _allCells[at].Get() : nullptr;
      if (!word) continue;
      const WordMapRules::Cell& c = rows[r].cells[j];
      engine::GameObject* cell = word->gameObject();
      // The name is more than a label: the controller decides by its markers what a tap does, and
      // ShowOrHidePinyin tests it too. It must be set before the checks that follow a fill.
      cell->SetName(c.name);
      if (engine::Text* label = word->Label()) label->SetText(c.text);
      engine::Text* pinyin = word->Pinyin();
      const bool chinese = c.text.size() == 1 && WordMapRules::IsChinese(c.text[0]);
      if (pinyin && (chinese || !c.note.empty())) {
        // A note from the layout wins over the looked-up pinyin, and it also gives pinyin text to
        // a cell whose text is no single Chinese character.
        const std::u16string& py = c.note.empty() ? PinyinOf(c.text) : c.note;
        pinyin->SetText(py);
        pinyin->gameObject()->SetName(py);
      }
      if (c.colourBlock) word->ShowBlock(true);
    }
  }
}

// Asks HZuvo once per character and keeps the answer, an empty one included, so turning back to a
// page needs no new lookups for it.
const std::u16string& WordMapMono::PinyinOf(const std::u16string& c) {
  auto it = _pinyinOf.find(c);
  if (it == _pinyinOf.end()) it = _pinyinOf.emplace(c, HZuvo::Me().GetPinYinByWord(c)).first;
  return it->second;
}

// Opens a change on each living cell. InitScene and RefreshScreenByIndex_zandor_20260623 close it
// with EndCellChanges after the pinyin pass, so the two calls have to stay paired on any new path.
void WordMapMono::BeginCellChanges() {
  for (const auto& cell : _allCells)
    if (ShowingWordsOnEveryWord* word = cell.Get()) word->BeginChange();
}

void WordMapMono::EndCellChanges() {
  for (const auto& cell : _allCells)
    if (ShowingWordsOnEveryWord* word = cell.Get()) word->EndChange();
}

void WordMapMono::ClearWordGrid() {
  for (const auto& cell : _allCells)
    if (ShowingWordsOnEveryWord* word = cell.Get()) word->ClearCell();
}

// Redraws the grid for one page. A totalScreen of 0 or less means "count the pages again", and an
// index outside the pages is pulled to the nearest one.
void WordMapMono::RefreshScreenByIndex_zandor_20260623(int screenIdx, int totalScreen) {
  if (_allLines.empty()) return;
  // The frames may hang on cells of the old page, so they are hidden until PlaceFocusFrame or
  // PlaceRememberedFrame puts them on a cell again.
  WordMapSetActive(_focusFrame, false);
  WordMapSetActive(_rememberedFrame_zandor_20260725, false);
  if (totalScreen <= 0)
    totalScreen = std::max(1, WordMapRules::ScreenCount(
                                  static_cast<int>(_allWordsForNonPoetry.size()), _maxLineCount));
  // totalScreen is at least 1 here, which std::clamp needs, as its upper bound must not lie below
  // the lower one. Index 7 of 5 pages becomes 4.
  screenIdx = std::clamp(screenIdx, 0, totalScreen - 1);
  PrintScreenInfo(screenIdx, totalScreen);
  BeginCellChanges();
  // A page can have fewer or shorter lines than the one before, and the fill touches only cells it
  // has content for; without clearing, old characters would remain in the rest.
  ClearWordGrid();
  _newWordsInPoetry = _gradeList;
  FillWordsAtCurrentScreen(screenIdx);
  CheckAllCells();
  ShowOrHidePinyin(true);
  EndCellChanges();
  ShowTitle();
}

// The first call takes the text found inside the next-page button, moves it up to the button's
// parent and centres it at x 0 as the page label. It is kept in _pageText because it can no longer
// be found under the button afterwards.
void WordMapMono::PrintScreenInfo(int screen, int count) {
  if (!_pageText) {
    engine::Button* next = btnNextPage.Get();
    engine::Text* inside = next ? next->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (inside) {
      engine::GameObject* holder = next->gameObject()->Parent();
      inside->gameObject()->SetParent(holder, true);
      if (auto* rect = inside->GetComponent<engine::RectTransform>()) rect->SetAnchoredX(0);
      _pageText = engine::Ref<engine::Text>(inside);
    }
  }
  _page = screen;
  if (engine::Text* label = _pageText.Get()) label->SetText(WordMapRules::PageLabel(screen, count));
}

// The label counts from 1 and the result from 0, so a shown page 3 gives 2. If there is no label
// or it can't be read, _page answers.
int WordMapMono::ShownScreen() const {
  if (const engine::Text* label = _pageText.Get()) {
    int n = 0, m = 0;
    if (WordMapRules::ReadPageLabel(label->text, n, m)) return std::max(0, n - 1);
  }
  return _page;
}

void WordMapMono::TurnPage(bool isClockwise) {
  WordMapSetActive(_focusFrame, false);
  WordMapSetActive(_rememberedFrame_zandor_20260725, false);
  HZuvo& facade = HZuvo::Me();
  if (isClockwise)
    facade.PlayTurnNextPage();
  else
    facade.PlayTurnPreviousPage();
  int n = 0, m = 0;
  // The label is the source of both the current page and the count. For a grade with a single page
  // it is never set up, so the call ends here after the sound.
  if (!_pageText || !WordMapRules::ReadPageLabel(_pageText->text, n, m) || m <= 0) return;
  RefreshScreenByIndex_zandor_20260623(WordMapRules::TurnTarget(n, m, isClockwise), m);
}

std::u16string WordMapMono::GetTextbookVersion() {
  return WordMapRules::Title(textbookName, poetryIndex, ShownScreen(), _anchorScreenIdx);
}

void WordMapMono::ShowTitle() {
  const std::u16string title = GetTextbookVersion();
  if (engine::Text* t = titleTip.Get()) t->SetText(title);
  engine::Log::Info(std::u16string(kShownLog) + title + u" " +
                    WordMapRules::PageLabel(_page, std::max(1, _screenCount)));
}

// Two separate passes, so the first task has run on the whole grid before any cell starts the
// second. Merging the loops would change that order.
void WordMapMono::CheckAllCells() {
  for (const auto& cell : _allCells)
    if (ShowingWordsOnEveryWord* word = cell.Get())
      word->CheckMyself(FlowLineShowingWords::Task_NeedTwinkle);
  for (const auto& cell : _allCells)
    if (ShowingWordsOnEveryWord* word = cell.Get())
      word->CheckMyself(FlowLineShowingWords::Task_SwitchJin);
}

// Sets the pinyin of each cell explicitly on or off, since reused cells may still show that of the
// last page. It is on only for a single Chinese character whose name contains neither "fake" nor
// "<"; with show false it is off throughout.
void WordMapMono::ShowOrHidePinyin(bool show) {
  for (const auto& cell : _allCells) {
    ShowingWordsOnEveryWord* word = cell.Get();
    engine::Text* pinyin = word ? word->Pinyin() : nullptr;
    if (!pinyin) continue;
    const engine::Text* label = word->Label();
    const bool chinese = label && label->text.size() == 1 && WordMapRules::IsChinese(label->text[0]);
    const std::u16string& name = word->gameObject()->Name();
    const bool on = show && chinese && name.find(u"fake") == std::u16string::npos &&
                    name.find(u'<') == std::u16string::npos;
    word->ShowPinyin(on);
  }
}

// Touches only cells with a colour block and leaves the others as they are. Unlike
// ShowOrHidePinyin, it does not test the text or the name.
void WordMapMono::ShowOrHidePinyinOfNewWords(bool show) {
  for (const auto& cell : _allCells) {
    ShowingWordsOnEveryWord* word = cell.Get();
    if (!word || !word->ColourBlock()) continue;
    word->ShowPinyin(show);
  }
}

void WordMapMono::OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623() {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(false);
  // A negative index means that the grade has no such page; the tap is logged and the shown page
  // stays.
  if (_anchorScreenIdx < 0) {
    engine::Log::Info(kNoSecondVolumeLog);
    return;
  }
  RefreshScreenByIndex_zandor_20260623(_anchorScreenIdx, _screenCount);
  // Both indexes are logged counting from 1: poetryIndex 2 and page index 3 read 3年级第4屏.
  facade.AddOpList(u"点击识字二级菜单下册按钮:" + WordMapDecimal(poetryIndex + 1) + u"年级第" +
                   WordMapDecimal(_anchorScreenIdx + 1) + u"屏");
}

void WordMapMono::OnClickBtnBack() {
  // Stops this component's coroutines before the scene change is requested, so none of them works
  // on during the switch.
  StopAllCoroutines();
  HZuvo::Me().LoadScene_StartingPage_01();
}

engine::GameObject* WordMapMono::MakeFrame(engine::GameObject* cell) {
  engine::GameObject* frame = FrameTemplate();
  if (!frame) {
    engine::Log::Warning(u"[WordMap] 没有空心框模板");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(frame, cell);
  made->SetName(std::u16string(kHollowFrame));
  return made;
}

// One frame serves the whole grid: it is made on first use and later moved. Passing false to
// SetParent keeps its local placement, so it sits in the new cell as it did in the old one. If no
// frame could be made, the next call tries again.
void WordMapMono::PlaceFocusFrame(engine::GameObject* cell) {
  if (!cell) return;
  if (engine::GameObject* frame = _focusFrame.Get()) {
    frame->SetParent(cell, false);
    frame->SetActive(true);
    return;
  }
  _focusFrame = engine::Ref<engine::GameObject>(MakeFrame(cell));
}

void WordMapMono::PlaceRememberedFrame(engine::GameObject* cell) {
  if (!cell) return;
  engine::GameObject* frame = _rememberedFrame_zandor_20260725.Get();
  if (frame) {
    frame->SetParent(cell, false);
    frame->SetActive(true);
  } else {
    frame = MakeFrame(cell);
    _rememberedFrame_zandor_20260725 = engine::Ref<engine::GameObject>(frame);
  }
  // Hides the frame's first child, which PlaceFocusFrame leaves alone; this sets the two frames
  // apart although they come from the same template.
  if (frame && frame->ChildCount() > 0) frame->Child(0)->SetActive(false);
}

// True only on a grade other than the one in progress, for a cell whose name contains the quick
// start word. The test for an empty word is needed because find succeeds at 0 for an empty string,
// which would make each cell a match.
bool WordMapMono::IsRememberedWordOfThisGrade_zandor_20260725(std::u16string_view cellName) {
  if (poetryIndex == HZuvo::Me().CurrentProgressIdx_FollowingWord) return false;
  return !_quickStartWord.empty() && cellName.find(_quickStartWord) != std::u16string_view::npos;
}

}  // namespace zuvo
