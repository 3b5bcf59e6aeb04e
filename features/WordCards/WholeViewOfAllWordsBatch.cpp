// The library's batch buttons: study again, writing practice, dog quiz and cat review of the
// selected characters, the hard and skipped marks, and the upload of the two lists.
//
// A batch game asks first (a one-button dialog with a close button, the count in red); its
// right button runs 0.2 s later on the state object, so the action holds the library by a Ref
// and drops itself (one log line) when the library has gone meanwhile. The action copies the
// selection, marks the library as leaving, writes the operation-log line, sets the playing link,
// prepares the batch and loads the game's scene. That load destroys the library before it
// completes, so its completion only hands the copy over (HandOverSelection), touching no library.
#include "features/WordCards/WholeViewOfAllWords.h"

#include <functional>
#include <iterator>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/MyLastingFlags.h"
#include "engine/core/Log.h"
#include "sync/ServerInteraction.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kWordCardsBatchDefaultEmptyText = u"请选择若干字卡，再来点我";
constexpr std::u16string_view kWordCardsBatchFocusEmptyText =
    u"请选择若干字卡，再来点我。设置难字之后，可以反复学习和巩固";
constexpr std::u16string_view kWordCardsBatchFocusRefusal =
    u"您设置的难字数量超过1000个。\n都是难字，也就等于没有难字。\n请取消一些难字吧。";
constexpr std::u16string_view kWordCardsBatchNoWritingText =
    u"这两个字没有写字配置，请选择其它字来练习吧";
constexpr std::u16string_view kWordCardsBatchListsChanged = u"修改了跳字和重点字";
constexpr int kWordCardsBatchDialogFont = 80;

// Selections that have no writing configuration at all.
constexpr std::u16string_view kWordCardsBatchNoWritingSelections[] = {u"蝌蚪", u"蚪蝌", u"蚪",
                                                                      u"蝌"};

void WordCardsBatchPrepareStudy(HZuvo& facade, const std::u16string& words) {
  facade.SetCustomToLearnWords(words);
  facade.EnterNoTraceMode();
  facade.SetStartingLinkForStudyScene(EnumGeneral::WhichLinkShouldBe_CurrentWordBegin);
  facade.SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  // In no-trace mode this changes the character in memory only.
  HPrefs::Me().SetCurrentWord(std::u16string_view(words).substr(0, 1));
}

void WordCardsBatchPrepareWriting(HZuvo& facade, const std::u16string& words) {
  facade.SetCustomToLearnWords(words);
  facade.Dashboard().xxlRemaningWords = words;
}

void WordCardsBatchPrepareDog(HZuvo& facade, const std::u16string& words) {
  facade.Dashboard().SetReviewWords(words);
  facade.SetStartingLinkForStudyScene(EnumGeneral::Click_GameDog);
}

void WordCardsBatchPrepareCat(HZuvo& facade, const std::u16string& words) {
  facade.Dashboard().SetReviewWords(words);
  facade.SetNextDailyReviewLink();
  facade.SetStartingLinkForStudyScene(EnumGeneral::Click_GameLamp);
}

// One batch game: its texts, playing link (empty: unchanged), preparation and scene loader.
struct WordCardsBatchGame {
  std::u16string_view emptyText;
  std::u16string_view confirmPrefix;
  std::u16string_view logLine;
  std::u16string_view playingLink;
  void (*prepare)(HZuvo& facade, const std::u16string& words);
  void (HZuvo::*load)(std::function<void()> doAfterLoading);
};

// Indexed by the rows of the header's batch section.
const WordCardsBatchGame kWordCardsBatchGames[] = {
    {u"请选择要学的字，再开始学习", u"准备重新学习", u"点击字卡的重新学习", u"",
     &WordCardsBatchPrepareStudy, &HZuvo::LoadScene_StudyWord_03},
    {u"请选择要学的字，再开始学习", u"准备写字练习", u"点击字卡的写字练习",
     u"点击进入的消消乐批量复习", &WordCardsBatchPrepareWriting, &HZuvo::LoadScene_XXLReview_03},
    {u"请选择要学的字，再开始小狗测验", u"准备小狗测验", u"点击字卡的小狗测验",
     u"点击进入的小狗游戏", &WordCardsBatchPrepareDog, &HZuvo::LoadScene_GameXiaoFuXi_03},
    {u"请选择要学的字，再开始复习", u"准备复习", u"点击字卡的小猫复习", u"点击进入的南瓜灯游戏",
     &WordCardsBatchPrepareCat, &HZuvo::LoadScene_GameCat_03},
};

}  // namespace

// ---- batch games ----------------------------------------------------------------------------

void WholeViewOfAllWords::OnClickStudyNow() {
  ConfirmBatchGame(kBatchStudy);
}

void WholeViewOfAllWords::OnClickBtnWriting() {
  if (NoWordsSelected(kWordCardsBatchGames[kBatchWriting].emptyText)) return;
  for (std::u16string_view only : kWordCardsBatchNoWritingSelections) {
    if (_selectedWords != only) continue;
    HZuvo::Me().CreateBox_OneButton(HZuvoExtension::Zuvo_AddColor(_selectedWords, u"red") +
                                        std::u16string(kWordCardsBatchNoWritingText),
                                    engine::TextAnchor::MiddleCenter, kWordCardsBatchDialogFont);
    return;
  }
  ConfirmBatchGame(kBatchWriting, /*selectionChecked=*/true);
}

void WholeViewOfAllWords::OnClickDogGame() {
  ConfirmBatchGame(kBatchDog);
}

void WholeViewOfAllWords::OnClickCatGame() {
  ConfirmBatchGame(kBatchCat);
}

void WholeViewOfAllWords::ConfirmBatchGame(int row, bool selectionChecked) {
  static_assert(std::size(kWordCardsBatchGames) == kBatchGameCount);
  const WordCardsBatchGame& game = kWordCardsBatchGames[row];
  if (!selectionChecked && NoWordsSelected(game.emptyText)) return;
  HZuvo& facade = HZuvo::Me();
  const std::u16string text =
      std::u16string(game.confirmPrefix) +
      HZuvoExtension::Zuvo_AddColor(static_cast<int>(_selectedWords.size()), u"red") + u"个字";
  DialogueBox* box = facade.CreateBox_OneButtonWithBtnClose(text, engine::TextAnchor::MiddleCenter,
                                                            kWordCardsBatchDialogFont);
  if (!box) return;  // no canvas: the facade has logged it
  engine::Ref<WholeViewOfAllWords> self(this);
  box->OnClickRight([self, row] { StartBatchGame(self, row); });
}

void WholeViewOfAllWords::StartBatchGame(const engine::Ref<WholeViewOfAllWords>& library, int row) {
  const WordCardsBatchGame& game = kWordCardsBatchGames[row];
  WholeViewOfAllWords* view = library.Get();
  if (!view) {
    engine::Log::Warning("[WordCards] 字库已关闭，批量操作取消：" + engine::ToUtf8(game.logLine));
    return;
  }
  // Copied before the scene load: the load frees the library before its completion runs.
  const std::u16string words = view->_selectedWords;
  view->_isLeavingWordCards_zandor_20260727 = true;
  HZuvo& facade = HZuvo::Me();
  facade.AddOpList(game.logLine);
  if (!game.playingLink.empty()) facade.SetPlayingLink(game.playingLink);
  game.prepare(facade, words);
  (facade.*game.load)([words] { HandOverSelection(words); });
}

// ---- hard and skipped lists -----------------------------------------------------------------

void WholeViewOfAllWords::OnClickBtnSetFocusOn() {
  if (NoWordsSelected(kWordCardsBatchFocusEmptyText)) return;
  std::u16string marked = HZuvoExtension::Zuvo_RemoveSame(_focusWords + _selectedWords);
  if (marked.size() >= static_cast<size_t>(kFocusWordsRefusedAt)) {
    HZuvo::Me().CreateBox_OneButton(kWordCardsBatchFocusRefusal, engine::TextAnchor::MiddleCenter,
                                    kWordCardsBatchDialogFont);
    return;
  }
  SetFocusWords(std::move(marked));
  SetIgnoreWords(HZuvoExtension::Zuvo_RemoveChars(_ignoreWords, _selectedWords));
  AfterListsChanged();
}

void WholeViewOfAllWords::OnClickBtnSetFocusOff() {
  if (NoWordsSelected(kWordCardsBatchFocusEmptyText)) return;
  SetFocusWords(HZuvoExtension::Zuvo_RemoveChars(_focusWords, _selectedWords));
  AfterListsChanged();
}

void WholeViewOfAllWords::OnClickBtnSetIgnoreOn() {
  if (NoWordsSelected({})) return;
  SetIgnoreWords(HZuvoExtension::Zuvo_RemoveSame(_ignoreWords + _selectedWords));
  SetFocusWords(HZuvoExtension::Zuvo_RemoveChars(_focusWords, _selectedWords));
  AfterListsChanged();
}

void WholeViewOfAllWords::OnClickBtnSetIgnoreOff() {
  if (NoWordsSelected({})) return;
  SetIgnoreWords(HZuvoExtension::Zuvo_RemoveChars(_ignoreWords, _selectedWords));
  AfterListsChanged();
}

void WholeViewOfAllWords::AfterListsChanged() {
  _selectedWords.clear();
  RefreshPageForAllWords();
  UploadData();
}

bool WholeViewOfAllWords::NoWordsSelected(std::u16string_view text) {
  HZuvo& facade = HZuvo::Me();
  facade.PlayClick(true);
  if (!_selectedWords.empty()) return false;
  facade.CreateBox_OneButton(text.empty() ? kWordCardsBatchDefaultEmptyText : text,
                             engine::TextAnchor::MiddleCenter, kWordCardsBatchDialogFont);
  return true;
}

void WholeViewOfAllWords::UploadData() {
  HPrefs& prefs = HPrefs::Me();
  if (_focusWords == prefs.WordsListOfNeedFocus() && _ignoreWords == prefs.WordsListOfIgnore())
    return;
  prefs.SetWordsListOfNeedFocus(_focusWords);
  prefs.SetWordsListOfIgnore(_ignoreWords);
  IDebug::Debug::Log(kWordCardsBatchListsChanged);
  // Not awaited: its reply changes nothing here.
  ServerInteraction().OnChangeSkipWordsAndFocusWords(_focusWords, _ignoreWords);
}

}  // namespace zuvo
