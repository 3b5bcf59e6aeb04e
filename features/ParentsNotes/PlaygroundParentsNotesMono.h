#pragma once
// The parents' notes booklet on the template "跨场景的资源/预制体-家长必读-引导页": pages read
// by paging, the last of them the lesson settings (school situation, characters per lesson,
// study links, estimated minutes). It always opens on the settings page; earlier pages are read
// by paging back.
//
// PlaygroundParentsNotesMono (the template's root):
//   Awake   snapshots the child profile, the lesson plan text and the characters per lesson;
//           marks "家长必读" in "阅后即焚" on the first showing ever (changes then stand without
//           the parents' gate) and gives the next button its paging action.
//   Start   shows the settings page, wires the previous button, runs the page update.
//   Paging  the next button carries one action at a time: TurnNextPage, or CallDestroy ("完成")
//           on the last page.
//   Closing CallDestroy stores the plan (by switching the settings page's component off),
//           compares with the snapshots and closes at once, uploads first (first showing), or
//           asks the parents' gate: passed keeps and uploads, cancelled or failed writes the
//           snapshots back.
//   OnDestroy  a booklet that goes without 完成 (the parents' area's back key, a scene change)
//           after its first showing writes the snapshots back, so no change stands unconfirmed.
// PlaygroundParentsNotesOnPageLinkConfig (the settings page): builds the study-link toggles from
// its template toggle when the page first becomes active, couples "白字黑板" with
// "白字黑板讲解", and stores the lesson plan whenever it is switched off.
//
// Every held object is an engine::Ref; the gate's actions capture a Ref to the booklet. Main
// thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/ToggleGroup.h"
#include "features/ParentsNotes/ParentsNotesRules.h"
#include "util/StringMap.h"

namespace zuvo {

class DialogueBoxOnParentControl;
class PlaygroundParentsNotesOnPageLinkConfig;

class PlaygroundParentsNotesMono : public engine::Component {
 public:
  // ---- set on the template (serialised) ----------------------------------------------------
  std::vector<engine::Ref<engine::GameObject>> pages;  // first to last; the settings page last
  engine::Ref<engine::Button> btnPrevious, btnNext;    // each with its caption in a text inside
  // Groups found by object name; "孩子的上学情况" holds one toggle per school situation, each
  // named by the situation.
  std::vector<engine::Ref<engine::ToggleGroup>> mustBeChosenInPage;
  engine::Ref<engine::Text> txtCountPerRound;    // characters per lesson
  engine::Ref<engine::Text> txtSpendingMinutes;  // estimated minutes per lesson
  int currentPageIdx = 0;
  engine::Ref<engine::Text> pageShow;  // "n / total"

  // ---- run-time state ----------------------------------------------------------------------
  static constexpr std::u16string_view kSituationGroup = u"孩子的上学情况";
  static constexpr std::u16string_view kSituationKey = u"孩子的上学情况";
  static constexpr std::u16string_view kGateText =
      u"课表被修改了，需要家长确认。\n如不同意，请点右上角叉号！";

  // True only while the school-situation toggles are set from the stored profile.
  bool _valueStartChangedByPrefs = false;
  StringMap _defaultUserStudyInfo;  // snapshots taken at creation
  std::u16string _myClassDataOld;
  int _maxWordCountByParent = 0;
  bool _noNeedParentControlAfterChanging = false;        // the first showing ever
  std::vector<engine::Ref<engine::Toggle>> linkToggles;  // handed over by the settings page
  // The links that count for the time estimate.
  static constexpr const auto& studyLinks = ParentsNotesRules::kTimedLinks;

  static void Describe(engine::FieldList<PlaygroundParentsNotesMono>& f);
  // Both component types, their fields and the handlers bound by name on the template.
  static void Register();

  // ---- paging ------------------------------------------------------------------------------
  void TurnNextPage();
  void TurnPreviousPage();
  // The page update after every page change and at the start.
  void OnSpecialPage();
  // The settings page's school-situation toggles from the stored profile.
  void UpdatePageFour();
  // The next button becomes the closing button "完成".
  void OnTheLastPage();

  // ---- settings ----------------------------------------------------------------------------
  // Bound to the school-situation toggles.
  void SetStudyingWordsInEveryRound(engine::Toggle* toggle);
  // Bound to the held plus and minus buttons (press and repeat) and to their release.
  void OnLongPressBtnAdjust(bool needPlus);
  void OnPressUpBtnAdjust();
  // Shows `count` and its estimated minutes; stores the count when `store`.
  void UpdateStudyTime(int count, bool store);
  // Minutes per character and whether the end-of-lesson test is on, from the link toggles.
  std::pair<int, bool> GetMinuteOnPerWord() const;
  std::vector<ParentsNotesRules::LinkState> LinkStates() const;

  // ---- closing -----------------------------------------------------------------------------
  void CallDestroy();  // the last page's "完成"
  bool Closed() const { return _closed; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  enum class NextAction { None, TurnPage, Close };
  void SetNextAction(NextAction action);
  engine::Text* Caption(const engine::Ref<engine::Button>& button) const;
  void SetCaption(const engine::Ref<engine::Button>& button, std::u16string_view caption);
  void ShowPage(int index, bool shown);
  int ShownCount() const;
  PlaygroundParentsNotesOnPageLinkConfig* SettingsPage() const;
  bool ChangedFromSnapshots() const;
  void WriteSnapshotsBack();
  void Close();

  NextAction _nextAction = NextAction::None;
  int _nextListener = 0;
  bool _closed = false;  // closed by 完成 (its changes kept or already written back)
  engine::Ref<DialogueBoxOnParentControl> _gate;
};

class PlaygroundParentsNotesOnPageLinkConfig : public engine::Component {
 public:
  engine::Ref<engine::Toggle> linkModel;  // the authored toggle template, inactive
  std::vector<engine::Ref<engine::Toggle>> _linkToggles;

  static void Describe(engine::FieldList<PlaygroundParentsNotesOnPageLinkConfig>& f);

  // Bound to every study-link toggle: refreshes the minutes with the stored count.
  void OnClickLinkToggle(engine::Toggle* toggle);
  // Stores the lesson plan from the toggles.
  void StorePlan() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Toggle* Named(std::u16string_view name) const;
  bool _built = false;
};

}  // namespace zuvo
