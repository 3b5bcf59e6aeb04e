#pragma once
// The listening poem list (template "跨场景的资源/预制体-听古诗列表"): every poem from "咏鹅" on,
// row by row with its author and text, each grade's first poem under its grade label
// ("一年级上" ... "六年级下"). The opener sets `doWhenOnClickBtnPlay`; a tap on a row's play
// button passes the index of its name among the level names (-1 when it is none).
//
// Start (once), in order: the shield behind the page, `content` transparent, the screen fit
// (6 rows, top 20; tablet 8 and 80; narrow tablet 7 and 45; wide phone 4 and 55; a later match
// wins), `btnBack`, the entries, the page of the stored poem ("听古诗标题"), the rows, the
// drawing, the page buttons (wrapping both ways), the layout rebuilt and `content` opaque, the
// back key.
//
// A row's Note parts: 0 the title (cut before "•"), 1 the author, 2 the poem's text (0-2 on an
// image coloured FFD994 for the stored poem, F0EDED otherwise), 3 the play button carrying the
// entry as its name, 4 the grade label. A grade row shows only the children from index 4 on, a
// poem row only those below.
//
// Lifecycle: the back key and `btnBack` destroy the page; destroying it unregisters its back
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

class OnListeningPoetryListPage : public engine::Component {
 public:
  static constexpr std::u16string_view kStoredColour = u"FFD994";
  static constexpr std::u16string_view kPlainColour = u"F0EDED";

  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnPrev;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Text> screenInfo;       // "page / pages"
  engine::Ref<engine::GameObject> content;    // the rows' parent (a vertical layout)
  engine::Ref<engine::GameObject> template_;  // the row (field "template")
  // The choice: the level index of the tapped poem, or -1. Set by the opener.
  std::function<void(int)> doWhenOnClickBtnPlay;

  static void Describe(engine::FieldList<OnListeningPoetryListPage>& f);
  static void Register();

  struct Fit {
    int rows = 6;
    float top = 20;
  };
  static Fit FitOfScreen();
  // The level names from "咏鹅" on, each grade's first poem preceded by its label.
  static std::vector<std::u16string> Entries(const std::vector<std::u16string>& levelNames);
  // A title before its first "•".
  static std::u16string ShortTitle(std::u16string_view title);

  // Bound on the row's play button.
  void PlayPoetry(engine::GameObject* button);
  void OnClickPageButton(bool next);
  void OnClickBtnBack();
  void UpdateData();

  int RowsPerPage() const { return everyPageMaxLine; }
  int TotalPage() const { return totalPage; }
  int CurrentPage() const { return curPage; }
  const std::vector<std::u16string>& AllPoetry() const { return _allPoetry; }
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }
  engine::GameObject* Shield() const { return _shield.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int everyPageMaxLine = 6;
  int totalPage = 0;
  int curPage = 1;
  int curPageFirElem = 0;
  std::vector<std::u16string> _allPoetry;
  engine::Ref<engine::GameObject> _shield;
  std::vector<engine::Ref<engine::GameObject>> rows_;
  bool backRegistered_ = false;
};

}  // namespace zuvo
