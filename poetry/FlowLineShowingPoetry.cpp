/*
 * Moves one poem through a chain of links by passing events between a driver and the scene's
 * component. Button presses and finished links enter at OnCall, which closes the current link and
 * asks the component to create the next. A Create method records currentProgress and opens its
 * template; when it can't, it calls OnCall again with the event that moves the chain on, so a skip
 * runs nested inside the first call. Events do nothing until Awake has stored the component in
 * myMono, and GoToNextOne depends on currentProgress to tell which link is ending.
 */
#include "poetry/FlowLineShowingPoetry.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/DataPoetryLinesPos.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "poetry/ReadingPoetryListPage.h"
#include "services/BackEventManager.h"

namespace zuvo {

// ---- the driver -------------------------------------------------------------------------------

FlowLineShowingPoetry& FlowLineShowingPoetry::Instance() {
  return engine::Engine::Current().Local<FlowLineShowingPoetry>();
}

void FlowLineShowingPoetry::OnCall(EnumShowingPoetry e) {
  using E = EnumShowingPoetry;
  // Values without a name are dropped here, which also covers a number that GoToNextOne computed
  // and that matches no event.
  if (NameOf(e).empty() || e == E::Init) return;
  FlowLineShowingPoetryMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Poetry] 无场景组件：" + std::u16string(NameOf(e)));
    return;
  }
  switch (e) {
    case E::OnClickBtnPrevious:
    case E::PickAndDrag_Finish_TheLastPoint:
      // The last link left the leave label on the button, so it is put back before the next poem
      // is started from the list.
      mono->SetNextLabel(FlowLineShowingPoetryMono::kNextLabel);
      GoToPreviousOne();
      return;
    case E::OnClickBtnNext:
      GoToNextOne();
      return;
    case E::PicturePoetry:
      mono->CreatePicturePoetry();
      return;
    case E::PicturePoetry_Finish:
      // The reference is kept, not forgotten: if the following templates are missing, a back step
      // in this same frame still finds an open link and returns to the list instead of leaving for
      // home.
      mono->CloseLink(false);
      mono->CreateConnectingLines();
      return;
    case E::ConnectingLines:
      mono->CreateConnectingLines();
      return;
    case E::ConnectingLines_Finish:
      mono->CloseLink(false);
      mono->CreateReadingPoetry();
      return;
    case E::ReadingPoetry:
      mono->CreateReadingPoetry();
      return;
    case E::ReadingPoetry_Finish:
      // For these poems reading is the last link, so its end takes the same route as the back
      // button.
      if (!mono->HasDragAndDrop()) {
        mono->SetNextLabel(FlowLineShowingPoetryMono::kNextLabel);
        GoToPreviousOne();
        return;
      }
      // Still the open link until the frame ends: a missing pick-and-drag link goes back from it.
      mono->CloseLink(false);
      mono->CreatePickAndDrag();
      return;
    case E::PickAndDrag:
      mono->CreatePickAndDrag();
      return;
    case E::Init:
      return;
  }
}

void FlowLineShowingPoetry::GoToNextOne() {
  FlowLineShowingPoetryMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Poetry] 无场景组件：GoToNextOne");
    return;
  }
  // Shown before the event is sent: when the event ends the chain, GoToPreviousOne hides the
  // button again, and that later call has to win.
  mono->ShowNextButton(true);
  using E = EnumShowingPoetry;
  // Adding 1 turns a link's value into its finish event, for example 3 into 4, so each finish
  // value must directly follow its link's value in the enum. With any other progress a press goes
  // no further.
  const E p = mono->currentProgress;
  if (p == E::PicturePoetry || p == E::ConnectingLines || p == E::ReadingPoetry ||
      p == E::PickAndDrag)
    OnCall(static_cast<E>(static_cast<int>(p) + 1));
}

void FlowLineShowingPoetry::GoToPreviousOne() {
  FlowLineShowingPoetryMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Poetry] 无场景组件：GoToPreviousOne");
    return;
  }
  if (!mono->OpenLink() || HPrefs::Me().IsClassicalMode()) {
    // Tasks are stopped and the playing link is cleared before the scene load replaces this
    // screen.
    Uninstall();
    HZuvo::Me().LoadScene_StartingPage_01();
    return;
  }
  // Forgetting the link makes a second back press go home, even within the same frame, while the
  // destroyed object still exists.
  mono->CloseLink(true);
  mono->ShowListPage(true);
  mono->ShowNextButton(false);
}

void FlowLineShowingPoetry::Uninstall() {
  if (FlowLineShowingPoetryMono* mono = myMono.Get()) mono->StopAllCoroutines();
  HZuvo::Me().SetPlayingLink(u"");
}

// ---- the scene component ----------------------------------------------------------------------

void FlowLineShowingPoetryMono::Describe(engine::FieldList<FlowLineShowingPoetryMono>& f) {
  using S = FlowLineShowingPoetryMono;
  f.Field("poetryTitle", &S::poetryTitle)
      .Field("links", &S::links)
      .Field("canvas", &S::canvas)
      .Field("btnBack", &S::btnBack)
      .Field("btnNext", &S::btnNext)
      .Field("currentLinkGO", &S::currentLinkGO)
      .Field("readingPage", &S::readingPage)
      .Field("hasDragAndDrop", &S::hasDragAndDrop);
}

void FlowLineShowingPoetryMono::Register() {
  engine::ComponentType::Register<FlowLineShowingPoetryMono>("FlowLineShowingPoetryMono");
  engine::Methods::Register<FlowLineShowingPoetryMono>(
      "CreatePicturePoetry", &FlowLineShowingPoetryMono::CreatePicturePoetry);
  engine::Methods::Register<FlowLineShowingPoetryMono>(
      "CreateConnectingLines", &FlowLineShowingPoetryMono::CreateConnectingLines);
  engine::Methods::Register<FlowLineShowingPoetryMono>(
      "CreateReadingPoetry", &FlowLineShowingPoetryMono::CreateReadingPoetry);
  engine::Methods::Register<FlowLineShowingPoetryMono>(
      "CreatePickAndDrag", &FlowLineShowingPoetryMono::CreatePickAndDrag);
}

void FlowLineShowingPoetryMono::Awake() {
  HZuvo& facade = HZuvo::Me();
  const int grade = facade.CurrentGrade();
  const int rows = static_cast<int>(AllConst::PoetryGrade_2D.size());
  // The table is read two rows to a grade: grade 3 gives row 6. A negative grade falls back to row
  // 0 and one past the end to the last row, so the table needs at least one row.
  const int row = std::min(std::max(2 * grade, 0), rows - 1);
  poetryTitle = std::u16string(AllConst::PoetryGrade_2D[static_cast<size_t>(row)][0]);
  engine::Log::Info(u"[Poetry] 当前年级: " + engine::ToUtf16(std::to_string(grade)) +
                    u", 加载诗: " + poetryTitle);
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(back, [] {
      FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::OnClickBtnPrevious);
    });
  if (engine::Button* next = btnNext.Get())
    next->onClick.AddListener(
        [] { FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::OnClickBtnNext); });
  // From here on events reach this component; it takes the place of one stored by an earlier
  // scene.
  FlowLineShowingPoetry::Instance().myMono = engine::Ref<FlowLineShowingPoetryMono>(this);
  BackEventManager::Register(kBackId, [] {
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::OnClickBtnPrevious);
  });
  _backRegistered = true;
}

void FlowLineShowingPoetryMono::OnDestroy() {
  // The flag limits the removal to a registration made by this component's Awake, and to one time.
  if (_backRegistered) BackEventManager::Unregister(kBackId);
  _backRegistered = false;
}

// Compares the part after the last slash, or the whole path without one: "poetry/读古诗" matches
// "读古诗". The match is exact, so a file extension would prevent it, and the first of several equal
// names wins.
std::u16string FlowLineShowingPoetryMono::LinkPath(std::u16string_view name) const {
  for (const std::u16string& path : links) {
    const size_t slash = path.find_last_of(u'/');
    const std::u16string_view file = slash == std::u16string::npos
                                         ? std::u16string_view(path)
                                         : std::u16string_view(path).substr(slash + 1);
    if (file == name) return path;
  }
  return {};
}

engine::GameObject* FlowLineShowingPoetryMono::OpenLink() const {
  return currentLinkGO.Get();
}

// Can run twice on one object in a frame: ConnectingLines_Finish closes the link, the reading
// template is missing, and ReadingPoetry_Finish closes it again. The pending check keeps Destroy
// from being called a second time.
void FlowLineShowingPoetryMono::CloseLink(bool forget) {
  if (engine::GameObject* link = currentLinkGO.Get())
    if (!link->IsDestroyPending()) engine::Destroy(link);
  if (forget) currentLinkGO = {};
}

namespace {
// Null when the button is unset or has no text below it; SetNextLabel then does nothing and
// NextLabel returns an empty string.
engine::Text* PoetryNextButtonLabel(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? b->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

void FlowLineShowingPoetryMono::SetNextLabel(std::u16string_view label) {
  if (engine::Text* text = PoetryNextButtonLabel(btnNext)) text->SetText(std::u16string(label));
}

std::u16string FlowLineShowingPoetryMono::NextLabel() const {
  engine::Text* text = PoetryNextButtonLabel(btnNext);
  return text ? text->text : std::u16string();
}

void FlowLineShowingPoetryMono::ShowNextButton(bool shown) {
  if (engine::Button* next = btnNext.Get()) next->gameObject()->SetActive(shown);
}

void FlowLineShowingPoetryMono::ShowListPage(bool shown) {
  if (ReadingPoetryListPage* page = readingPage.Get()) page->gameObject()->SetActive(shown);
}

bool FlowLineShowingPoetryMono::HasDragAndDrop() const {
  return std::find(hasDragAndDrop.begin(), hasDragAndDrop.end(), poetryTitle) !=
         hasDragAndDrop.end();
}

bool FlowLineShowingPoetryMono::OpenLinkNamed(std::u16string_view name) {
  const std::u16string path = LinkPath(name);
  std::shared_ptr<engine::Template> made;
  if (!path.empty()) made = HZuvo::Me().MyLoad<engine::Template>(path, UserType::CurrentScene);
  // Checked before anything changes, so after a failure the list page and currentLinkGO are as
  // they were and the caller can choose another step.
  if (!made || !made->Root()) {
    engine::Log::Warning(u"[Poetry] '" + std::u16string(name) + u"' 环节预制体缺失，跳过。");
    return false;
  }
  ShowListPage(false);
  engine::GameObject* parent = canvas.Get() ? canvas.Get() : gameObject();
  engine::Log::Info(u"[Poetry] 环节：" + std::u16string(name) + u" " + poetryTitle);
  currentLinkGO = engine::Ref<engine::GameObject>(engine::Instantiate(made->Root(), parent));
  engine::Canvas::ForceUpdateCanvases();
  // The new link joins the canvas after the button and later siblings are drawn on top, so the
  // button is moved to the end to stay visible and clickable.
  if (engine::Button* next = btnNext.Get()) next->gameObject()->SetAsLastSibling();
  return true;
}

void FlowLineShowingPoetryMono::CreatePicturePoetry() {
  std::shared_ptr<DataPoetryLinesPos> marks = HZuvo::Me().DataOfPoetryLinesPos();
  // The poem is looked up before progress is recorded or a template loaded, so a skipped picture
  // leaves no trace.
  if (!marks || !marks->marksDict.Find(poetryTitle)) {
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::ConnectingLines);
    return;
  }
  currentProgress = EnumShowingPoetry::PicturePoetry;
  if (!OpenLinkNamed(kPicturePoetry)) {
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::ConnectingLines);
    return;
  }
  ShowNextButton(true);
}

void FlowLineShowingPoetryMono::CreateConnectingLines() {
  currentProgress = EnumShowingPoetry::ConnectingLines;
  // The return below matters: the nested call may already have ended at the list with the next
  // button hidden, and ShowNextButton(true) would bring it back.
  if (!OpenLinkNamed(kConnectingLines)) {
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::ReadingPoetry);
    return;
  }
  ShowNextButton(true);
}

void FlowLineShowingPoetryMono::CreateReadingPoetry() {
  currentProgress = EnumShowingPoetry::ReadingPoetry;
  // A missing page counts as a finished one, so the finish event decides between pick-and-drag and
  // the way back.
  if (!OpenLinkNamed(kReadingPoetry)) {
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::ReadingPoetry_Finish);
    return;
  }
  ShowNextButton(true);
  // "咏鹅" is in hasDragAndDrop and keeps the next label; a poem outside that list gets the leave
  // label, as nothing follows.
  SetNextLabel(HasDragAndDrop() ? kNextLabel : kLeaveLabel);
}

void FlowLineShowingPoetryMono::CreatePickAndDrag() {
  currentProgress = EnumShowingPoetry::PickAndDrag;
  if (LinkPath(kPickAndDrag).empty()) {
    engine::Log::Warning(u"[Poetry] '摆一摆' 环节预制体缺失，跳过。");
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::PickAndDrag_Finish_TheLastPoint);
    return;
  }
  // Set before opening, because a failed opening sends the finish event, which restores the next
  // label; setting it afterwards would undo that.
  SetNextLabel(kLeaveLabel);
  if (!OpenLinkNamed(kPickAndDrag))
    FlowLineShowingPoetry::Instance().OnCall(EnumShowingPoetry::PickAndDrag_Finish_TheLastPoint);
}

}  // namespace zuvo
