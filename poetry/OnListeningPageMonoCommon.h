#pragma once
// The listening grid page (template "跨场景的资源/预制体-成语一览图"): the entries of a playlist as
// a paged grid of titles. The page object's name chooses the list: a name with "成语" lists the
// idiom stories, else one with "上下五千年" the history stories, else the poems (three-digit
// level number and title, a title over 9 characters cut to 9 plus "..."). The opener names the
// object before the page's first frame and sets `doWhenOnClickIdiomName`; a tap on a cell passes
// the entry's index (0 when not found) to it, a group line ("【") is shown but inert.
//
// Start (once), in order: the screen fit (wide phone 4 rows and a top margin of 190, tablet 7 and
// 240, narrow tablet 6 and 230, else 5 and the template's margin; always 5 columns), the entries,
// the page count, the page of the stored entry (preference by page name), the shield behind the
// page, `btnQuit`, the cells (copies of `template` under `content`), the drawing, the page
// buttons (wrapping both ways), the back key. A cell whose name is the stored entry is coloured
// FACFEF, the others FFD772.
//
// Lifecycle: the back key and `btnQuit` destroy the page; destroying it unregisters its back
// action and destroys its shield. Objects held by Ref; main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"

namespace zuvo {

class OnListeningPageMonoCommon : public engine::Component {
 public:
  static constexpr std::u16string_view kStoredColour = u"FACFEF";
  static constexpr std::u16string_view kPlainColour = u"FFD772";
  static constexpr int kMaxPoemNameLength = 9;

  engine::Ref<engine::Button> btnQuit;
  engine::Ref<engine::Button> btnPrev;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Text> pageInfo;         // "page / pages"
  engine::Ref<engine::GameObject> content;    // the grid (a grid layout)
  engine::Ref<engine::GameObject> template_;  // the cell (field "template")
  // The choice: the index of the tapped entry. Set by the opener.
  std::function<void(int)> doWhenOnClickIdiomName;

  static void Describe(engine::FieldList<OnListeningPageMonoCommon>& f);
  static void Register();

  // Rows and the grid's top margin for the current screen; `top` < 0 keeps the template's.
  struct Fit {
    int rows = 5;
    float top = -1;
  };
  static Fit FitOfScreen();
  // The entries a page of this name lists.
  static std::vector<std::u16string> EntriesFor(std::u16string_view pageName);
  // The preference key of the stored entry for a page of this name.
  static std::u16string_view StoredKeyFor(std::u16string_view pageName);

  // Bound on the cell's button.
  void PlayIdiom(engine::GameObject* button);
  // Next page (wraps to 1) or previous (wraps to the last).
  void OnClickPageButton(bool next);
  void OnClickBtnQuit();
  void UpdateData();

  int RowsPerPage() const { return everyPageMaxLine; }
  int Columns() const { return everyPagemaxColumn; }
  int TotalPage() const { return totalPage; }
  int CurrentPage() const { return curPage; }
  const std::vector<std::u16string>& Entries() const { return idiomNames; }
  const std::vector<engine::Ref<engine::GameObject>>& Cells() const { return cells_; }
  engine::GameObject* Shield() const { return shield.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int everyPageMaxLine = 5;
  int everyPagemaxColumn = 5;
  int everyPageCount = 25;
  int totalLine = 0;
  int totalPage = 0;
  int curPage = 1;
  int curPageFirElem = 0;
  std::vector<std::u16string> idiomNames;
  engine::Ref<engine::GameObject> shield;
  std::vector<engine::Ref<engine::GameObject>> cells_;
  bool backRegistered_ = false;
};

}  // namespace zuvo
