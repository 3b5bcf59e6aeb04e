#pragma once
// The idiom story cards of the features screen (template "成语列表"): one card per story base
// name that has a thumbnail under "成语缩略图", on a looping carousel (engine::CarouselScroller,
// `advancedScroller`), with group tabs above it that jump to a group and follow the centred card.
// A card's story plays in the idiom story reader (`playingPage`) made beside the page, which hides
// (keeping its centred card) until the features screen shows it again; when the reader finishes,
// the story is stamped learned (only when its content "成语SO/" + name exists: a story the reader
// could not find ends at once and is logged, not stamped) and the page comes back through
// FlowLineFeaturesScene::OnCall(OnClickBtnBack).
//
// Lifecycle:
//   Awake      reads the stories (`contentData`) and thumbnails, picks the initial card from
//              "看成语标题" (reset to "凿壁借光", first card, when it has no thumbnail), builds
//              and fills the cards and listens to the carousel's selection.
//   Start      (before the first frame is drawn) the card row's layout is rebuilt, the tab marker
//              is put under the initial card's group at once and the drag hot zone is made.
//   OnDestroy  the selection and finish listeners go.
// Taps (bound in the template): OnClickCenterBtnPlay (a card: the centred one plays, another
// steps the carousel one card the shorter way round, a tie backward), OnClickSequelButton (a
// part button of the centred card plays that part), OnClickBtnPlayOnBottom (the centred card
// plays), OnClickTab (a group's first story).
//
// The learned-story record (preference "已学成语故事", tokens "|" + base name + "|") is kept by
// the static helpers below, shared with the idiom chapters page. Objects are held by Ref; the
// reader's finish listener holds this component by Ref. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/RectTransform.h"
#include "features/02Features/IdiomCardData.h"
#include "util/ListenerId.h"

namespace zuvo {

class IdiomDataManager;
class FlowLineIdiomCardOnEveryItem;

class FlowLineIdiomCardCarouselMono : public engine::Component {
 public:
  static constexpr std::u16string_view READ_IDIOM_DELIMITER_20260610 = u"|";
  static constexpr std::u16string_view DRAG_HOT_ZONE_NAME_20260818 = u"拖拽热区_zandor_20260818";
  static constexpr std::u16string_view kThumbnailFolder = u"成语缩略图";
  static constexpr std::u16string_view kDefaultTitle = u"凿壁借光";
  static constexpr std::u16string_view kStoryLink = u"成语故事";

  // ---- Set in the template ----
  engine::Ref<engine::CarouselScroller> advancedScroller;
  engine::Ref<IdiomDataManager> contentData;
  engine::Ref<engine::GameObject> cardPrefab;  // the card copied per thumbnail (inactive)
  std::vector<engine::Ref<engine::GameObject>> threeTabs;  // each named like its group
  engine::Ref<engine::GameObject> tabHighlight;            // its name holds the current group
  std::u16string playingPage;                              // the idiom story reader's template path
  engine::Ref<engine::GameObject> controllerParent;        // the cards' parent

  // ---- Run-time ----
  std::vector<std::shared_ptr<engine::Sprite>> _allSprites;  // one per card, in card order
  std::vector<std::u16string> _allIdioms;                    // every story name
  std::map<std::u16string, engine::Ref<engine::RectTransform>> _idiomToCard;  // base name → card
  std::vector<engine::Ref<engine::GameObject>> _allCards;                     // in card order

  static void Describe(engine::FieldList<FlowLineIdiomCardCarouselMono>& f);
  // Registers every class of the idiom story cards (page, card, data, drag forwarder).
  static void Register();

  // ---- the learned-story record (also used by the idiom chapters page) ----
  // Marks the story (by its base name); false when the name is empty or already learned.
  // A new mark appends its token, flushes the store at once and logs "成语故事已学戳[name]".
  static bool MarkIdiomStoryLearned_zandor_20260610(std::u16string_view name);
  static bool IsIdiomStoryLearned_zandor_20260610(std::u16string_view name);
  static std::u16string NormalizeIdiomStoryName_zandor_20260610(std::u16string_view name);
  static std::u16string BuildLearnedIdiomToken_zandor_20260610(std::u16string_view name);
  // True when the story's content "成语SO/" + storyName exists.
  static bool IdiomStoryContentExists(std::u16string_view storyName);
  // A story read to its end: marks `focus` learned when `played`'s content exists (returns
  // whether it was newly marked); else logs "[Idiom] 没有故事内容，不记已学：" + played.
  static bool MarkIdiomStoryLearnedWhenRead(std::u16string_view played, std::u16string_view focus);

  // ---- taps (bound in the template) ----
  void OnClickBtnPlayOnBottom();
  void OnClickCenterBtnPlay(engine::Button* button);
  void OnClickSequelButton(engine::Button* button);
  void OnClickTab(engine::Button* tab);

  // Moves the marker under the group of `name` (tweened over 0.15 s when animated).
  void UpdateGroupTab(std::u16string_view name, bool animated);
  // Refreshes the stamp of the card of `name`'s base name.
  void RefreshLearnedStamp(std::u16string_view name, bool animated);
  // Plays `storyName` in the reader over the page.
  void PlayStory(const std::u16string& storyName);

  int CardCount() const { return int(_allCards.size()); }
  // The centred card's position in card order; -1 without cards.
  int CentredIndex() const;
  engine::GameObject* CentredCard() const;
  int StartIndex() const { return _startIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildCards();
  void BuildDragHotZone();
  int PositionOf(const engine::GameObject* card) const;
  FlowLineIdiomCardOnEveryItem* ItemOf(int index) const;
  std::u16string CardName(int index) const;

  int _startIndex = 0;
  engine::Connection _selectionListener;
  engine::Ref<engine::GameObject> _reader;
  ListenerId _finishId{};
};

}  // namespace zuvo
