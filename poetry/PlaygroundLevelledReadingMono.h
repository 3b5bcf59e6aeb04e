#pragma once
// The levelled-reading list, on the template "跨场景的资源/预制体-分级阅读-列表": the rhymes of
// "SO/分级阅读" as a paged list (rows of title, preview, category and book page), and the
// read-along page `playingSongGO` (OnReadingPageMonoCommon, inactive in the template) that plays
// a chosen rhyme. Two places use it:
//  - the features screen: the list is built at creation; a row tap plays its rhyme (playing link
//    "预制体-分级阅读-儿歌"), and the screen's back action calls SwitchIntoListPage;
//  - the end of a lesson: the facade creates the template and calls PlaySong at once (no list,
//    no click, the playing link left as it is).
// The list opens on the page of the last rhyme played (preference "看儿歌标题"), highlighted.
//
// Lifecycle: everything held is an engine::Ref; the page buttons' listeners are Connections of
// this component. Rows are copies of `template_` under `content` and go with the copy. Main
// thread only.
#include <string>
#include <string_view>
#include <vector>

#include "core/ILeveledReadingPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace zuvo {

class OnReadingPageMonoCommon;

class PlaygroundLevelledReadingMono : public engine::Component, public ILeveledReadingPlayer {
 public:
  // Row backgrounds: the stored rhyme's, and every other.
  static constexpr std::u16string_view kStoredRowColour = u"FFD994";
  static constexpr std::u16string_view kBadgeInList = u"点击：页码？";
  static constexpr int kPreviewMax = 35;

  engine::Ref<engine::GameObject> playingSongGO;      // the read-along page (inactive)
  engine::Ref<OnReadingPageMonoCommon> readingCommon;  // its component (taken at creation)
  engine::Ref<engine::RectTransform> pageNum;  // the page-number badge (with a child text)
  engine::Ref<engine::GameObject> bottom;      // the badge's parent while the list shows
  engine::Ref<engine::GameObject> content;     // the rows' parent (inside the list panel)
  engine::Ref<engine::GameObject> template_;   // the row template (field "template")
  engine::Ref<engine::Button> btnPrev, btnNext;
  engine::Ref<engine::Text> pageInfo;
  int totalLine = 0;
  int everyPageMaxLine = 6;
  int totalPage = 0;
  int curPage = 1;
  int curPageFirElem = 0;
  std::vector<std::u16string> dictKeys;  // the collection's keys in stored order

  static void Describe(engine::FieldList<PlaygroundLevelledReadingMono>& f);
  // Registers the component with its scene-callable methods.
  static void Register();

  // Shows the read-along page for the rhyme `name` (the badge reads "点击: 页码 " + page); with
  // canSetLink also the click and the playing link "预制体-分级阅读-儿歌".
  void PlaySong(std::u16string_view name, std::u16string_view page, bool canSetLink) override;
  // From a playing rhyme back to the list, the rhyme just played highlighted.
  void SwitchIntoListPage() override;
  // A row was tapped: its name "page$key" plays the rhyme; any other name does nothing.
  void PlayKidSongByName(engine::Button* row);
  // The badge: the dialog about the paper book's pages.
  void OnClickPageInfo();
  // Next (wrapping from the last page to the first) or previous (from the first to the last).
  void OnClickPageButton(bool next);
  // Fills the rows of `curPage`.
  void UpdtaeData();

  // The contents after the title, Chinese characters and marks only; 35 of them and "……" when
  // there are 36 or more.
  static std::u16string Preview(const std::vector<std::u16string>& contents);
  // A key as listed: without its digits.
  static std::u16string ListedTitle(std::u16string_view key);
  // (rows, spacing between rows) for the current screen; spacing < 0 keeps the template's.
  struct Fit {
    int rows = 6;
    float spacing = -1;
  };
  static Fit FitToScreen();

  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }
  // The list panel: `content`'s parent.
  engine::GameObject* ListPanel() const;

 protected:
  void Awake() override;

 private:
  void BuildList();

  std::vector<engine::Ref<engine::GameObject>> rows_;
  engine::Connections listeners_;
  // The badge's place in the list, restored by SwitchIntoListPage.
  engine::Vec2 badgeAnchorMin_, badgeAnchorMax_, badgePosition_;
  bool listBuilt_ = false;
};

}  // namespace zuvo
