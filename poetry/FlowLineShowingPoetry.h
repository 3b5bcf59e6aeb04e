#pragma once
// The poetry screen "02二级菜单之诗": a poem list, then a fixed chain of links over it, each a
// template created by name from `links` under `canvas`:
//   3 "赏古诗" (the poem's picture; skipped when the poem has no line positions),
//   5 "诗句连线" (the line-linking game), 7 "读古诗" (the read-along page),
//   9 "摆一摆" (only for the poems in `hasDragAndDrop`).
// "下一幕>>" closes the open link and opens the next; the last link's button reads "离开>>>" and
// returns to the list. The back button and the back key ("古诗场景") return to the list, or home
// when no link is open or the home page is in classical mode.
//
// FlowLineShowingPoetry is the driver: a lazily made singleton (one per engine) whose only state
// is `myMono`, the current scene's component, held by Ref; a call that arrives when the scene is
// gone logs "[Poetry] 无场景组件" and does nothing.
//
// FlowLineShowingPoetryMono, on Awake, in order: `poetryTitle` = the first poem of the current
// grade's first term; "[Poetry] 当前年级: {g}, 加载诗: {title}"; the back button (press
// animation) and the next button bound to the driver; registered as `myMono`; the back key
// registered (removed again in OnDestroy).
//
// A link template missing from `links` logs "[Poetry] '<name>' 环节预制体缺失，跳过。" and the
// chain goes on with the next link ("摆一摆" missing: back to the list, home in classical mode).
// Destroyed links go at the end of the frame: the read-along link closed before "摆一摆" still
// counts as the open link for that back step; a link closed by the back step counts as none.
//
// Main thread only. Every object is held by Ref.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "poetry/EnumShowingPoetry.h"

namespace zuvo {

class FlowLineShowingPoetryMono;
class ReadingPoetryListPage;

class FlowLineShowingPoetry {
 public:
  static FlowLineShowingPoetry& Instance();

  engine::Ref<FlowLineShowingPoetryMono> myMono;

  // The one entry: the back button and key (OnClickBtnPrevious), the next button
  // (OnClickBtnNext), the list page (PicturePoetry, after setting `poetryTitle`), a link's end.
  void OnCall(EnumShowingPoetry e);
  void GoToPreviousOne();
  void GoToNextOne();
  // Stops the screen component's tasks and clears the playing link.
  void Uninstall();
};

class FlowLineShowingPoetryMono : public engine::Component {
 public:
  static constexpr std::u16string_view kBackId = u"古诗场景";
  static constexpr std::u16string_view kPicturePoetry = u"赏古诗";
  static constexpr std::u16string_view kConnectingLines = u"诗句连线";
  static constexpr std::u16string_view kReadingPoetry = u"读古诗";
  static constexpr std::u16string_view kPickAndDrag = u"摆一摆";
  static constexpr std::u16string_view kNextLabel = u"下一幕>>";
  static constexpr std::u16string_view kLeaveLabel = u"离开>>>";

  // The poem the links show (the read-along page reads it).
  std::u16string poetryTitle;
  // ---- Set in the scene ----
  std::vector<std::u16string> links;  // template paths; a link is found by its file name
  engine::Ref<engine::GameObject> canvas;  // the links' parent
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnNext;  // its label is its first child text
  // ---- Set while the screen runs ----
  EnumShowingPoetry currentProgress = EnumShowingPoetry::Init;
  engine::Ref<engine::GameObject> currentLinkGO;
  engine::Ref<ReadingPoetryListPage> readingPage;  // the list page registers itself
  std::vector<std::u16string> hasDragAndDrop = {u"清明", u"咏鹅", u"山村咏怀"};

  static void Describe(engine::FieldList<FlowLineShowingPoetryMono>& f);
  static void Register();

  void CreatePicturePoetry();
  void CreateConnectingLines();
  void CreateReadingPoetry();
  void CreatePickAndDrag();
  bool HasDragAndDrop() const;

  // The path in `links` whose file name is `name`; empty when none is.
  std::u16string LinkPath(std::u16string_view name) const;
  // The open link: the last one made and not yet closed by the back step (a link destroyed this
  // frame still counts until the frame ends).
  engine::GameObject* OpenLink() const;
  // Destroys the open link (at the end of the frame); `forget` also stops it counting as open.
  void CloseLink(bool forget);
  void SetNextLabel(std::u16string_view label);
  std::u16string NextLabel() const;
  void ShowNextButton(bool shown);
  void ShowListPage(bool shown);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Hides the list, creates the link under `canvas`, lays the canvases out and puts the next
  // button last. False (and a log line) when `links` has no such template.
  bool OpenLinkNamed(std::u16string_view name);
  bool _backRegistered = false;
};

}  // namespace zuvo
