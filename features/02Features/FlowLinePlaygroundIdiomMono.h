#pragma once
// The idiom chapters page of the features screen (template "成语列表-全部"): every story of the
// idiom story list in pages. The first pages show the stories with a picture, two picture cards a
// page (a story in parts opens a column of part buttons on its card); the remaining pages show the
// other stories as name buttons, twenty a page. Choosing a story hides the features screen's page
// and opens the idiom story reader over it; the reader's finish marks the story learned (only
// when its story asset exists, else "[Idiom] 没有故事内容，不记已学：" + name) and goes back
// through the features screen's controller, which shows the page again.
//
// First frame (Start), in order: the insets by the screen's ratio; the lists, counts and page
// starts (IdiomChapterRules), "[IdiomChapters] 有图的成语：" + the picture entries' count, the
// twenty name buttons made from `btnModel`; the opening page from "看成语标题" and the counter;
// the picture sheets of "成语缩略图"; the page shown; the four arrows bound. Every page shown logs
// "[IdiomChapters] 页：" + the counter; a story logs "[IdiomChapters] 播放：" + name when it opens
// and "[IdiomChapters] 读完：" + name when the reader finishes it.
//
// A title found nowhere opens the first button page, or page 0 when there are none; the arrows
// wrap over the pages, so without button pages within the picture pages. A reader template that
// cannot be made (or has no reader) logs "[IdiomChapters] 没有故事页模板：" or
// "…故事页模板没有故事组件："
// + its path, and the page stays with its link.
//
// Lifecycle: the page lives as long as the features screen shows it; while a story plays it is
// only hidden and keeps its page, cards and open part buttons. Cards, buttons and views are held
// by Ref; the reader's finish holds nothing of the page. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "features/02Features/IdiomChapterRules.h"

namespace zuvo {

class FlowLinePlaygroundIdiomMono : public engine::Component {
 public:
  static constexpr int _maxGridCount = IdiomListRules::kChapterButtonsPerPage;
  static constexpr std::u16string_view kThumbnailFolder = u"成语缩略图";
  // The names of a picture card's children.
  static constexpr std::u16string_view kCardTitle = u"标题";
  static constexpr std::u16string_view kCardThumbnail = u"缩略图";
  static constexpr std::u16string_view kCardSubtitle = u"副标题";
  static constexpr std::u16string_view kCardPress = u"监听板";
  static constexpr std::u16string_view kCardParts = u"续集";
  static constexpr std::u16string_view kCardPartModel = u"续集的按钮模版";
  // A part button's distance below the one before it.
  static constexpr float kPartStep = 150;

  // ---- Set by the content authors ----
  engine::Ref<engine::GameObject> cardModel;   // picture card template (inactive)
  engine::Ref<engine::GameObject> btnModel;    // name button template (inactive)
  engine::Ref<engine::GameObject> bgParent;    // the picture cards' row; its parent is that view
  engine::Ref<engine::GameObject> noBgParent;  // the name buttons' grid; its parent is that view
  engine::Ref<engine::Button> previousBtn;     // arrows of the picture-card view
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Button> previousPageBtn;  // arrows of the name-button view
  engine::Ref<engine::Button> nextPageBtn;
  engine::Ref<engine::Text> pageText;  // "3 / 14"
  std::u16string readingPage;          // the idiom story reader's template path

  // ---- Set while the page runs ----
  std::vector<std::u16string> _hasBgNameList;  // the picture entries, "name：subtitle：value"
  std::vector<std::u16string> _hasBgNameListUnique;  // one a picture card ("伯乐相马-" for parts)
  std::vector<std::u16string> _noBgNameList;         // the other lines of the story list
  std::vector<engine::Ref<engine::GameObject>> cardsWithBg;  // one slot a picture card
  std::vector<engine::Ref<engine::GameObject>> _noBgCards;   // the twenty name buttons
  int _currentPage = 0;
  int _totalPage = 0;
  std::vector<int> _hasBgStartArray;                 // 0, 2, 4, …
  std::vector<int> _noBgStartArray;                  // 0, 20, 40, …
  std::vector<std::u16string> _thumbnailSheets;      // the sheets' texts under "成语缩略图"
  std::vector<std::u16string> _thumbnailSheetNames;  // their names (the picture without ".png")
  engine::Ref<engine::Button> _curretnBtn;           // the highlighted name button
  engine::Color _defaultC;
  engine::Color _highlightC;

  static void Describe(engine::FieldList<FlowLinePlaygroundIdiomMono>& f);
  static void Register();

  // A name button was tapped (bound in the template; the argument is the button).
  void OnClickBtnName(engine::Button* button);
  // The four arrows (bound at the first frame).
  void OnClickNext();
  void OnClickPrevious();
  void OnClickNextPage();
  void OnClickPreviousPage();
  // Hides the features screen's page and opens the reader over it under `story`.
  void StartStory(const std::u16string& story);

  IdiomListRules::ChapterPages Pages() const { return _pages; }
  engine::GameObject* PictureView() const;
  engine::GameObject* ButtonView() const;

  // The picture card colours.
  static engine::Color GreyThumbnail() { return engine::Color::FromBytes(0xC1, 0xC1, 0xC1); }
  static engine::Color PartColour(int index);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PrepareLists();
  void LoadSheets();
  void ShowPage(int effect);  // effect: +1 next, -1 previous, 0 none
  void ShowCards();
  void FillButtons();
  void CreateIdiomCard(int index);
  void OnCardPressed(engine::GameObject* card);
  void OpenParts(engine::GameObject* card);
  void CloseParts();
  void WriteCounter();
  void Turn(IdiomListRules::ChapterArrow arrow);
  // Marks the story learned when its asset exists and goes back through the features screen.
  static void FinishStory(const std::u16string& story);

  IdiomListRules::ChapterPages _pages;
};

}  // namespace zuvo
