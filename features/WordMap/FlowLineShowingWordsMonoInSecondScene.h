#pragma once
// The word map scene "02二级菜单之字": one grade's characters line by line as its textbook lists
// them, a few lines a screen, each cell coloured by the child's progress (current, learned,
// still to learn, skipped) and tapped to jump into study.
//
// Start, in order: the grade shown is HZuvo::CurrentGrade; the component becomes the
// controller's `MyMonoInSecondScene`; the back button is bound; OnCall(InitScene) builds the
// screen: the shape (lines a screen and row placement), the learned characters, the grade's
// lines and list, the second volume's first screen, the screen count, the first screen, the
// empty grid (rows "第n行", 17 cells each at 0.88), the first screen filled straight into it, the
// page label and page turns when there is more than one screen, the title, the cells' evaluation
// and the pinyin. Then the back key's entry "识字场景" is registered (removed in OnDestroy).
//
// A line longer than 17 cells keeps its first 17 and logs "[WordMap] 行太长：" + line. The
// second-volume button in a grade without a second volume logs "[WordMap] 本年级没有下册" and
// keeps the screen. Each shown screen logs "[WordMap] 显示：" + title + " " + "n / m".
//
// Lifecycle: the grid, frames and page label live with the scene; every held object is an
// engine::Ref. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "features/WordCards/WordCardsRules.h"
#include "features/WordMap/WordMapRules.h"

namespace zuvo {

class ShowingWordsOnEveryWord;

class FlowLineShowingWordsMonoInSecondScene : public engine::Component {
 public:
  static constexpr std::u16string_view kBackId = u"识字场景";
  static constexpr std::u16string_view kHollowFrame = u"空心框";
  static constexpr std::u16string_view kNoSecondVolumeLog = u"[WordMap] 本年级没有下册";
  static constexpr std::u16string_view kShownLog = u"[WordMap] 显示：";
  static constexpr float _wordSpace = 150;
  static constexpr float _frameSize = 0.88f;

  // ---- Set in the scene ----
  std::u16string dataManager;  // path of the DataManager: template 0 the cell, "空心框" the frame
  engine::Ref<engine::Button> btnBack, btnNextPage, btnPreviousPage;
  engine::Ref<engine::GameObject> canvas;  // parent of the rows
  engine::Ref<engine::Text> titleTip;
  std::u16string textbookName;  // the title's book name, in front of the grade

  // ---- Set while the screen runs ----
  int poetryIndex = 0;  // the grade shown, 0..5
  std::u16string learnedWords;
  std::u16string currentClickedWord;  // object name of the last released cell
  std::vector<std::u16string> _allWordsForNonPoetry;  // the grade's lines
  std::u16string _gradeList;                          // the grade list (see WordMapRules)
  std::u16string _newWordsInPoetry;                   // its working copy while a screen fills
  std::vector<engine::Ref<engine::GameObject>> _allLines;
  std::vector<engine::Ref<engine::GameObject>> _allWordsGO;
  std::vector<engine::Ref<ShowingWordsOnEveryWord>> _allCells;  // the same cells' components
  std::vector<engine::Ref<engine::Text>> _allPinyinTexts;
  int _maxLineCount = 4;
  float _lineStart = 5.7f, _lineSpace = 6.2f;
  int _page = 0;
  int _screenCount = 0;
  engine::Ref<engine::Text> _pageText;
  int _anchorScreenIdx = -1;
  engine::Ref<engine::GameObject> _focusFrame, _rememberedFrame_zandor_20260725;
  // Read once when the screen is built: the current character, the grade's remembered
  // character, and the learned, skipped and hard lists as sets (a cell looks each up at once).
  std::u16string _currentWord, _quickStartWord;
  WordCardsRules::CharSet _learnedSet, _skipSet, _focusSet, _courseSet;

  static void Describe(engine::FieldList<FlowLineShowingWordsMonoInSecondScene>& f);
  // The map's three component types, their fields and the handlers bound by name in the scene.
  static void Register();

  // The screen built (OnCall InitScene).
  void InitScene();
  void FitAbnormal();
  void ComputeAnchorScreenIndex();
  int GetInitialScreenIndex_zandor_20260623();
  void CreateEmptyWordGrid();
  void FillWordsAtCurrentScreen(int screen);
  void RefreshScreenByIndex_zandor_20260623(int screenIdx, int totalScreen);
  void ClearWordGrid();
  void PrintScreenInfo(int screen, int count);
  void TurnPage(bool isClockwise);
  std::u16string GetTextbookVersion();
  // Every cell gets "需要染红并闪烁", then "切到今".
  void CheckAllCells();
  void ShowOrHidePinyin(bool show);
  void ShowOrHidePinyinOfNewWords(bool show);
  void OnClickBtnGoToCurrentGradeXiaCe_zandor_20260623();
  void OnClickBtnBack();

  // The hollow frames, made under `cell` on first use and moved onto it later.
  void PlaceFocusFrame(engine::GameObject* cell);
  void PlaceRememberedFrame(engine::GameObject* cell);
  // The shown screen from the page label (`_page` without one).
  int ShownScreen() const;
  // The grade's remembered character is highlighted only on another grade than the current's.
  bool IsRememberedWordOfThisGrade_zandor_20260725(std::u16string_view cellName);
  std::u16string QuickStartWord();
  // Opens and closes a change on every cell (see ShowingWordsOnEveryWord::BeginChange).
  void BeginCellChanges();
  void EndCellChanges();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<DataManager> Data();
  engine::GameObject* CellTemplate();
  engine::GameObject* FrameTemplate();
  engine::GameObject* MakeFrame(engine::GameObject* cell);
  // The title, and the log line of the shown screen.
  void ShowTitle();
  // The pinyin of the characters shown so far (a screen turn looks each up once).
  const std::u16string& PinyinOf(const std::u16string& c);

  std::shared_ptr<DataManager> _data;
  std::unordered_map<std::u16string, std::u16string> _pinyinOf;
  bool _backRegistered = false;
  bool _pageButtonsWired = false;
};

}  // namespace zuvo
