#pragma once
// The picture poem's holder, the root of the link template "02二级菜单之诗/赏古诗": when it starts
// it takes the clicked poem (HPrefs::CurrentPoetryTitle_Click), names its page `viewBg` after it
// and activates it, which creates and enables the page (PoetryContent). The page calls
// OnFinishPlaying when the poem's central idea has been read; the holder then tells its
// OnLeavePage listeners once and forgets them, so a host learns once that the poem has ended.
//
// Lifecycle: made and destroyed with the link object; the page is a child and goes with it.
// Listeners are plain callables: a host that goes first removes its own (RemoveOnLeavePage).
// Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/IPoetryContent.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class PoetryContent;

class PicturePoetryMono : public engine::Component, public IPoetryContent {
 public:
  engine::Ref<PoetryContent> viewBg;  // the page, on an inactive child
  std::u16string poetryTitle;         // the poem shown

  static void Describe(engine::FieldList<PicturePoetryMono>& f);
  // The holder and its page as content types.
  static void Register();

  ListenerId AddOnLeavePage(std::function<void()> action) override;
  void RemoveOnLeavePage(ListenerId id) override;
  // Tells every OnLeavePage listener once, then drops them all.
  void OnFinishPlaying();
  int LeavePageListenerCount() const { return static_cast<int>(onLeavePage_.size()); }

 protected:
  void Start() override;

 private:
  std::vector<std::pair<ListenerId, std::function<void()>>> onLeavePage_;
  ListenerId lastId_ = 0;
};

}  // namespace zuvo
