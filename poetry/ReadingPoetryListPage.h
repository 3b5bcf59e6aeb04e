#pragma once
// The poem list, the poetry screen's first page: the poems of the child's grade in pages, each
// term under its header ("一年级上", ...), the last chosen poem highlighted. Choosing a poem
// stores it as the clicked poem and starts the screen's links.
//
// Start (once), in order: registers as the screen component's `readingPage`, puts the dimming
// shield behind the page and makes `content` transparent; fits the rows to the screen (5 rows,
// top spacing 20; a pad 8 and 30; a pad between 1.4 and 1.55 wide 7 and 30; a wide phone 4 and
// -10); fills `allPoetry` with the grade's terms and logs "古诗列表按年级过滤: g (name), 共 n 项";
// opens the page of the stored clicked poem; makes the rows and fills them; binds the page
// buttons and makes `content` opaque. In classical mode a stored poem opens its links at once.
//
// A row's Note parts: 0 the short title, 1 the author, 2 the poem's text (0-2 with a background
// coloured FFD994 for the highlighted poem, F0EDED otherwise), 3 the button carrying the title as
// its name (PlayPoetry), 4 the term label. A header row shows only the children after the first
// four, a poem row only the first four. A poem without a level record shows its title only and
// logs once.
//
// Lifecycle: built once, then hidden and shown by the screen; destroying the page destroys its
// shield. Rows are children of `content`. Main thread only; objects held by Ref.
#include <set>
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

class ReadingPoetryListPage : public engine::Component {
 public:
  static constexpr std::u16string_view kHighlight = u"FFD994";
  static constexpr std::u16string_view kPlain = u"F0EDED";

  engine::Ref<engine::GameObject> content;    // the rows' parent (a vertical layout)
  engine::Ref<engine::GameObject> template_;  // the row template (field "template")
  engine::Ref<engine::Button> btnPrev;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Text> screenInfo;  // "page / pages"
  int everyPageMaxLine = 5;
  int totalPage = 0;
  int curPage = 1;
  int curPageFirElem = 0;
  std::vector<std::u16string> allPoetry;
  engine::Ref<engine::GameObject> shield;

  static void Describe(engine::FieldList<ReadingPoetryListPage>& f);
  static void Register();

  // The entries of grade `grade` (clamped to 0..5) over the level names: from "咏鹅" on, each
  // term of the grade as its label followed by its poems.
  static std::vector<std::u16string> PoemsOfGrade(int grade,
                                                  const std::vector<std::u16string>& levelNames);
  // Rows per page and the top spacing for the facade's screen checks.
  struct Fit {
    int rows = 5;
    float top = 20;
  };
  static Fit FitOfScreen();
  // A title before its first "•".
  static std::u16string ShortTitle(std::u16string_view title);

  void PlayPoetry(engine::GameObject* button);
  void OnClickPageButton(bool next);
  void OnClickBtnClose();
  void UpdateData(std::u16string_view highlight);

  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return rows_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FillRow(engine::GameObject& row, const std::u16string& entry, std::u16string_view highlight);
  std::vector<engine::Ref<engine::GameObject>> rows_;
  std::set<std::u16string> unrecorded_;  // poems logged as having no level record
};

}  // namespace zuvo
