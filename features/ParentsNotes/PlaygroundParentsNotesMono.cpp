/*
 * Drives a paged booklet for parents whose last page edits the lesson settings, and decides
 * whether those edits stand. The settings handlers write to HPrefs as the parent taps, while Awake
 * keeps copies of the earlier values. CallDestroy first makes the settings page store its toggles,
 * then compares HPrefs with the copies and keeps, uploads or restores. The two components meet in
 * linkToggles, filled by the settings page's Awake and read for the minutes estimate. The next
 * button's single listener is swapped between paging and closing.
 */
#include "features/ParentsNotes/PlaygroundParentsNotesMono.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/Graphic.h"
#include "engine/render/ui/Methods.h"
#include "services/DialogueBoxOnParentControl.h"
#include "sync/ServerInteraction.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using NotesSelf = PlaygroundParentsNotesMono;
using NotesGate = DialogueBoxOnParentControl::questionType;

std::u16string NotesDecimal(int n) {
  return engine::ToUtf16(std::to_string(n));
}

// The toggle and check-box colours of the forced links and the test.
constexpr engine::Color kNotesToggleTint(177 / 255.f, 229 / 255.f, 1.f);      // B1E5FF
constexpr engine::Color kNotesBoxTint(93 / 255.f, 168 / 255.f, 207 / 255.f);  // 5DA8CF

}  // namespace

void NotesSelf::Describe(engine::FieldList<NotesSelf>& f) {
  f.Field("pages", &NotesSelf::pages)
      .Field("btnPrevious", &NotesSelf::btnPrevious)
      .Field("btnNext", &NotesSelf::btnNext)
      .Field("mustBeChosenInPage", &NotesSelf::mustBeChosenInPage)
      .Field("txtCountPerRound", &NotesSelf::txtCountPerRound)
      .Field("txtSpendingMinutes", &NotesSelf::txtSpendingMinutes)
      .Field("currentPageIdx", &NotesSelf::currentPageIdx)
      .Field("pageShow", &NotesSelf::pageShow);
}

// The template binds its buttons and toggles to handlers by these strings, so changing one cuts
// the control off from its handler.
void NotesSelf::Register() {
  engine::ComponentType::Register<NotesSelf>("PlaygroundParentsNotesMono");
  engine::Methods::Register<NotesSelf>("TurnNextPage", &NotesSelf::TurnNextPage);
  engine::Methods::Register<NotesSelf>("TurnPreviousPage", &NotesSelf::TurnPreviousPage);
  engine::Methods::Register<NotesSelf>("SetStudyingWordsInEveryRound",
                                       &NotesSelf::SetStudyingWordsInEveryRound);
  engine::Methods::Register<NotesSelf>("OnLongPressBtnAdjust", &NotesSelf::OnLongPressBtnAdjust);
  engine::Methods::Register<NotesSelf>("OnPressUpBtnAdjust", &NotesSelf::OnPressUpBtnAdjust);
  engine::Methods::Register<NotesSelf>("CallDestroy", &NotesSelf::CallDestroy);
  using Links = PlaygroundParentsNotesOnPageLinkConfig;
  engine::ComponentType::Register<Links>("PlaygroundParentsNotesOnPageLinkConfig");
  engine::Methods::Register<Links>("OnClickLinkToggle", &Links::OnClickLinkToggle);
}

// ---- creation -------------------------------------------------------------------------------

void NotesSelf::Awake() {
  // The snapshots must be taken before a handler can write to HPrefs, because ChangedFromSnapshots
  // and WriteSnapshotsBack rely on them. The link configuration is kept as text, the form
  // SetLinkConfig takes.
  HPrefs& prefs = HPrefs::Me();
  _defaultUserStudyInfo = prefs.UserStudyInfo();
  _myClassDataOld = HZuvoExtension::Zuvo_ToString(prefs.LinkConfig());
  _maxWordCountByParent = prefs.MaxWordNumByParent();
  // The max keeps the index at 0 when there are no pages; with 5 pages this gives 4.
  currentPageIdx = std::max(0, int(pages.size()) - 1);
  const std::u16string shown = prefs.BurnAfterReading();
  // The marker is written at once, so the next booklet finds it even if this one goes away without
  // its closing button.
  if (shown.find(MyFlags::RequiredNotesForParents) == std::u16string::npos) {
    _noNeedParentControlAfterChanging = true;
    prefs.SetBurnAfterReading(MyFlags::RequiredNotesForParents);
    SetNextAction(NextAction::TurnPage);
  }
}

void NotesSelf::Start() {
  // Pages are switched before OnSpecialPage because the settings page hands over linkToggles in
  // its own Awake, and without them the minutes estimate would count no links.
  for (int i = 0; i < int(pages.size()); ++i) ShowPage(i, i == currentPageIdx);
  engine::Ref<NotesSelf> self(this);
  if (engine::Button* b = btnPrevious.Get()) {
    b->onClick.AddListener([self] {
      if (self) self->TurnPreviousPage();
    });
    b->gameObject()->SetActive(true);
  }
  OnSpecialPage();
}

// ---- paging ---------------------------------------------------------------------------------

void NotesSelf::SetNextAction(NextAction action) {
  // Keeps one action on the next button: the old listener is removed by its id before the new one
  // is added, or one press would both turn and close. Asking for the action already set changes
  // nothing, so repeated calls don't stack listeners. An id of 0 stands for no listener.
  engine::Button* b = btnNext.Get();
  if (!b || action == _nextAction) return;
  if (_nextListener) b->onClick.RemoveListener(_nextListener);
  _nextListener = 0;
  _nextAction = action;
  if (action == NextAction::None) return;
  engine::Ref<NotesSelf> self(this);
  _nextListener = b->onClick.AddListener([self, action] {
    if (!self) return;
    if (action == NextAction::TurnPage)
      self->TurnNextPage();
    else
      self->CallDestroy();
  });
}

engine::Text* NotesSelf::Caption(const engine::Ref<engine::Button>& button) const {
  engine::Button* b = button.Get();
  return b ? b->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void NotesSelf::SetCaption(const engine::Ref<engine::Button>& button, std::u16string_view caption) {
  if (engine::Text* t = Caption(button)) t->SetText(std::u16string(caption));
}

void NotesSelf::ShowPage(int index, bool shown) {
  if (index < 0 || index >= int(pages.size())) return;
  if (engine::GameObject* page = pages[index].Get()) page->SetActive(shown);
}

// Sets the ordinary captions and page label first, then the exceptions, so it must run after
// currentPageIdx has changed. With 5 pages, index 0 shows "1 / 5" and hides the previous button,
// index 3 takes its captions from CaptionsForPage, and index 4 hides the label and makes the next
// button the closing one.
void NotesSelf::OnSpecialPage() {
  const int count = int(pages.size());
  if (engine::Text* t = pageShow.Get()) {
    t->gameObject()->SetActive(true);
    t->SetText(NotesDecimal(currentPageIdx + 1) + u" / " + NotesDecimal(count));
  }
  SetCaption(btnPrevious, u"上一页");
  SetCaption(btnNext, u"下一页");
  if (currentPageIdx == ParentsNotesRules::kPlanPageIndex && currentPageIdx != count - 1) {
    const auto captions = ParentsNotesRules::CaptionsForPage(currentPageIdx, count);
    SetCaption(btnPrevious, captions.previous);
    SetCaption(btnNext, captions.next);
  } else if (currentPageIdx == 0 && count > 1) {
    if (engine::Button* b = btnPrevious.Get()) b->gameObject()->SetActive(false);
  }
  if (currentPageIdx == count - 1) {
    if (engine::Text* t = pageShow.Get()) t->gameObject()->SetActive(false);
    UpdatePageFour();
    UpdateStudyTime(HPrefs::Me().MaxWordNumByParent(), false);
    OnTheLastPage();
  }
}

void NotesSelf::UpdatePageFour() {
  const StringMap profile = HPrefs::Me().UserStudyInfo();
  const std::u16string* situation = profile.Find(kSituationKey);
  if (!situation) return;
  // While the flag is up, SetStudyingWordsInEveryRound ignores the switching below. Otherwise
  // showing the stored situation would replace the parent's own count with the table's number for
  // it.
  _valueStartChangedByPrefs = true;
  for (const auto& ref : mustBeChosenInPage) {
    engine::ToggleGroup* group = ref.Get();
    if (!group || group->gameObject()->Name() != kSituationGroup) continue;
    std::vector<engine::Toggle*> toggles;
    for (engine::Toggle* t : group->gameObject()->GetComponentsInChildren<engine::Toggle>(true))
      if (t->group.Get() == group) toggles.push_back(t);
    for (engine::Toggle* t : toggles) t->SetIsOn(false);
    for (engine::Toggle* t : toggles)
      if (t->gameObject()->Name() == *situation) t->SetIsOn(true);
  }
  _valueStartChangedByPrefs = false;
}

// Changes the next button's caption and action together, since TurnPreviousPage takes the caption
// as the sign that the action must be changed back.
void NotesSelf::OnTheLastPage() {
  engine::Text* caption = Caption(btnNext);
  if (caption && caption->text == ParentsNotesRules::kCloseCaption) return;
  const auto captions =
      ParentsNotesRules::CaptionsForPage(int(pages.size()) - 1, int(pages.size()));
  SetCaption(btnPrevious, captions.previous);
  SetCaption(btnNext, captions.next);
  SetNextAction(NextAction::Close);
}

void NotesSelf::TurnNextPage() {
  if (currentPageIdx >= int(pages.size()) - 1) return;
  HZuvo::Me().PlayTurnNextPage();
  if (engine::Button* b = btnPrevious.Get()) b->gameObject()->SetActive(true);
  ShowPage(currentPageIdx, false);
  ++currentPageIdx;
  OnSpecialPage();
  ShowPage(currentPageIdx, true);
}

void NotesSelf::TurnPreviousPage() {
  if (currentPageIdx <= 0) return;
  HZuvo::Me().PlayTurnPreviousPage();
  ShowPage(currentPageIdx, false);
  --currentPageIdx;
  // The caption has to be read before OnSpecialPage overwrites it with the ordinary one. Read
  // afterwards, the test would fail and the next button would still close the booklet from an
  // earlier page.
  if (engine::Text* caption = Caption(btnNext);
      caption && caption->text == ParentsNotesRules::kCloseCaption)
    SetNextAction(NextAction::TurnPage);
  OnSpecialPage();
  if (engine::Button* b = btnNext.Get()) b->gameObject()->SetActive(true);
  ShowPage(currentPageIdx, true);
}

// ---- settings -------------------------------------------------------------------------------

void NotesSelf::SetStudyingWordsInEveryRound(engine::Toggle* toggle) {
  // Acts only on a toggle that is on, so one being switched off is ignored. The object's name is
  // the situation: it is stored in the profile and looked up for a count, which replaces the
  // number set with the plus and minus buttons.
  if (!toggle || !toggle->IsOn() || _valueStartChangedByPrefs) return;
  const std::u16string situation = toggle->gameObject()->Name();
  HPrefs::Me().UpdateAndSetUserStudyInfo(kSituationKey, situation);
  UpdateStudyTime(ParentsNotesRules::CountForSituation(situation), true);
}

int NotesSelf::ShownCount() const {
  const engine::Text* t = txtCountPerRound.Get();
  return t ? HZuvoExtension::Zuvo_ToInt_Maybe_0(t->text) : 0;
}

// StepCount gives nothing at the limits, and then there is neither sound nor store: plus takes 29
// to 30, and the next repeat is silent.
void NotesSelf::OnLongPressBtnAdjust(bool needPlus) {
  const std::optional<int> next = ParentsNotesRules::StepCount(ShownCount(), needPlus);
  if (!next) return;
  HZuvo::Me().PlayClick(false);
  UpdateStudyTime(*next, true);
}

void NotesSelf::OnPressUpBtnAdjust() {
  HPrefs::Me().SetMaxWordNumByParent(ShownCount());
}

// Reads the toggles' current states in list order. The names in the result are views, so use it
// before a toggle is renamed or destroyed.
std::vector<ParentsNotesRules::LinkState> NotesSelf::LinkStates() const {
  std::vector<ParentsNotesRules::LinkState> states;
  for (const auto& ref : linkToggles)
    if (const engine::Toggle* t = ref.Get()) states.push_back({t->gameObject()->Name(), t->IsOn()});
  return states;
}

std::pair<int, bool> NotesSelf::GetMinuteOnPerWord() const {
  return ParentsNotesRules::MinutesPerCharacter(LinkStates());
}

// The count label is also the working value that the plus and minus buttons read back. Pass false
// for store when the number came from HPrefs and only the display is refreshed.
void NotesSelf::UpdateStudyTime(int count, bool store) {
  if (engine::Text* t = txtCountPerRound.Get()) t->SetText(NotesDecimal(count));
  if (engine::Text* t = txtSpendingMinutes.Get())
    t->SetText(NotesDecimal(ParentsNotesRules::EstimatedMinutes(count, LinkStates())));
  if (store) HPrefs::Me().SetMaxWordNumByParent(count);
}

// ---- closing --------------------------------------------------------------------------------

PlaygroundParentsNotesOnPageLinkConfig* NotesSelf::SettingsPage() const {
  return gameObject()->GetComponentInChildren<PlaygroundParentsNotesOnPageLinkConfig>(true);
}

// Compares values, so a change undone by hand counts as none. The link toggles reach HPrefs only
// through StorePlan, so that has to run first for them to be seen.
bool NotesSelf::ChangedFromSnapshots() const {
  HPrefs& prefs = HPrefs::Me();
  return HZuvoExtension::Zuvo_ToString(prefs.LinkConfig()) != _myClassDataOld ||
         prefs.MaxWordNumByParent() != _maxWordCountByParent ||
         !(prefs.UserStudyInfo() == _defaultUserStudyInfo);
}

void NotesSelf::WriteSnapshotsBack() {
  HPrefs& prefs = HPrefs::Me();
  prefs.SetLinkConfig(_myClassDataOld);
  prefs.SetMaxWordNumByParent(_maxWordCountByParent);
  prefs.SetUserStudyInfo(_defaultUserStudyInfo);
}

// _closed is set before the object is destroyed, so that OnDestroy does not undo changes that were
// just accepted.
void NotesSelf::Close() {
  _closed = true;
  engine::Destroy(gameObject());
}

void NotesSelf::CallDestroy() {
  if (_closed || _gate) return;  // closing already, or the gate is asking
  // Disabling the component runs its OnDisable, which writes the toggles into HPrefs. This has to
  // come before the comparisons below, or switched links would go unnoticed.
  if (PlaygroundParentsNotesOnPageLinkConfig* links = SettingsPage()) links->SetEnabled(false);
  HPrefs& prefs = HPrefs::Me();
  // Both flags only choose the log lines once the gate is passed; the decision is left to
  // ChangedFromSnapshots, which also covers the profile.
  const bool planChanged = HZuvoExtension::Zuvo_ToString(prefs.LinkConfig()) != _myClassDataOld;
  const bool countChanged = prefs.MaxWordNumByParent() != _maxWordCountByParent;
  if (!ChangedFromSnapshots()) {
    IDebug::Debug::Log(u"什么都没改，直接退出");
    Close();
    return;
  }
  if (_noNeedParentControlAfterChanging) {
    _noNeedParentControlAfterChanging = false;
    IDebug::Debug::Log(u"第一次展示，家长做的改动不需要验证");
    ServerInteraction().SendToPHP_OnChangeCurrentWord();
    Close();
    return;
  }
  DialogueBoxOnParentControl* gate = HZuvo::Me().CreateBox_ParentControl(
      kGateText, true, 1, true, NotesGate::OneDigitmultiplyOperation);
  if (!gate) {
    // Without the gate nothing can confirm the changes: they are not kept.
    IDebug::Debug::LogWarning(u"[ParentsNotes] 家长验证框不在，改动还原");
    WriteSnapshotsBack();
    Close();
    return;
  }
  _gate.Reset(gate);
  engine::Ref<NotesSelf> self(this);
  // The confirmation is stored and uploaded even if the booklet is gone by then; the Ref guards
  // just the closing.
  gate->OnRight([self, planChanged, countChanged] {
    if (planChanged) IDebug::Debug::Log(u"修改了课表");
    if (countChanged) IDebug::Debug::Log(u"修改了每节课学几个字");
    HPrefs& p = HPrefs::Me();
    p.SetRecentCommitTimeKnownByMe(p.LocalNowText(PrefsCodec::DateFormat::DateTime));
    ServerInteraction().SendToPHP_OnChangeCurrentWord();
    if (self) self->Close();
  });
  // Cancel and a wrong answer share this action. With the booklet gone there is nothing left to
  // do: the snapshots went with it, and its OnDestroy has written changed values back.
  auto refuse = [self] {
    if (!self) return;
    IDebug::Debug::Log(u"[ParentsNotes] 家长没有确认，改动还原");
    self->WriteSnapshotsBack();
    self->Close();
  };
  gate->OnCancel(refuse);
  gate->OnWrong(refuse);
}

void NotesSelf::OnDestroy() {
  // Nothing is undone after Close, where the changes are already settled, nor on the first
  // showing, where they stand without confirmation.
  if (_closed || _noNeedParentControlAfterChanging || !ChangedFromSnapshots()) return;
  IDebug::Debug::Log(u"[ParentsNotes] 没有点完成就关掉了，改动还原");
  WriteSnapshotsBack();
}

// ---- the settings page's study links ---------------------------------------------------------

void PlaygroundParentsNotesOnPageLinkConfig::Describe(
    engine::FieldList<PlaygroundParentsNotesOnPageLinkConfig>& f) {
  f.Field("linkModel", &PlaygroundParentsNotesOnPageLinkConfig::linkModel);
}

// Makes one toggle per link of the stored plan by copying the template. Captions and states are
// matched to the names by position, so the three lists must share one order. Where they run short,
// the caption comes from LinkCaption and the link starts on, except 拼音.
void PlaygroundParentsNotesOnPageLinkConfig::Awake() {
  engine::Toggle* model = linkModel.Get();
  if (!model) {
    IDebug::Debug::LogWarning(u"[ParentsNotes] 课表页没有环节开关模板");
    return;
  }
  const auto [captions, states] = HPrefs::Me().AnalyseDataOfConfig();
  const StringMap plan = HPrefs::Me().LinkConfig();
  const std::vector<std::u16string> names = plan.Keys();
  engine::GameObject* parent = model->gameObject()->Parent();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::u16string& name = names[i];
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), parent);
    if (!copy) continue;
    if (auto* fit = copy->GetComponent<engine::ContentSizeFitter>()) engine::DestroyImmediate(fit);
    // The object name carries the link's name from here on: Named, LinkStates and StorePlan
    // identify the toggle by it.
    copy->SetName(name);
    auto* toggle = copy->GetComponent<engine::Toggle>();
    if (!toggle) continue;
    const bool forced = name == u"小猫游戏" || name == u"记忆曲线复习";
    if (forced) {
      toggle->SetIsOnWithoutNotify(true);
      toggle->SetInteractable(false);
      if (engine::GameObject* box = copy->Find(u"框")) box->SetActive(false);
    }
    if (forced || name == u"小复习") {
      if (auto* back = toggle->targetGraphic.Get()) back->color = kNotesToggleTint;
      if (engine::GameObject* box = copy->Find(u"框"))
        if (auto* img = box->GetComponent<engine::Graphic>()) img->color = kNotesBoxTint;
    }
    if (name == u"拼音")
      if (engine::GameObject* mark = copy->Find(u"高亮")) mark->SetActive(true);
    copy->SetActive(true);
    if (engine::GameObject* label = copy->Find(u"文字"))
      if (auto* text = label->GetComponent<engine::Text>())
        text->SetText(i < captions.size() ? captions[i] : ParentsNotesRules::LinkCaption(name));
    // Set without notifying, so that building the list does not run the handlers bound to the
    // toggles.
    toggle->SetIsOnWithoutNotify(i < states.size() ? bool(states[i]) : name != u"拼音");
    _linkToggles.emplace_back(toggle);
  }
  // Stays false when the template is missing, and OnDisable then stores nothing; otherwise an
  // empty toggle list would overwrite the stored plan.
  _built = true;
  if (auto* booklet = gameObject()->GetComponentInParent<PlaygroundParentsNotesMono>(true))
    booklet->linkToggles = _linkToggles;
}

engine::Toggle* PlaygroundParentsNotesOnPageLinkConfig::Named(std::u16string_view name) const {
  for (const auto& ref : _linkToggles)
    if (engine::Toggle* t = ref.Get(); t && t->gameObject()->Name() == name) return t;
  return nullptr;
}

void PlaygroundParentsNotesOnPageLinkConfig::Start() {
  engine::Ref<engine::Toggle> board(Named(u"白字黑板"));
  engine::Ref<engine::Toggle> talk(Named(u"白字黑板讲解"));
  if (!board || !talk) return;
  // Each toggle of the pair sets the other, which relies on SetIsOn raising no event when the
  // value is unchanged: board sets talk on, and talk's answer finds board on already. Only later
  // changes are coupled; the starting states are not aligned here.
  board->onValueChanged.AddListener([talk](bool on) {
    if (talk) talk->SetIsOn(on);
  });
  talk->onValueChanged.AddListener([board](bool on) {
    if (board) board->SetIsOn(on);
  });
}

void PlaygroundParentsNotesOnPageLinkConfig::OnClickLinkToggle(engine::Toggle* /*toggle*/) {
  if (auto* booklet = gameObject()->GetComponentInParent<PlaygroundParentsNotesMono>(true))
    booklet->UpdateStudyTime(HPrefs::Me().MaxWordNumByParent(), false);
}

void PlaygroundParentsNotesOnPageLinkConfig::StorePlan() const {
  std::vector<ParentsNotesRules::LinkState> states;
  for (const auto& ref : _linkToggles)
    if (const engine::Toggle* t = ref.Get()) states.push_back({t->gameObject()->Name(), t->IsOn()});
  HPrefs::Me().SetLinkConfig(ParentsNotesRules::LessonPlanText(states));
}

void PlaygroundParentsNotesOnPageLinkConfig::OnDisable() {
  if (_built) StorePlan();
}

}  // namespace zuvo
