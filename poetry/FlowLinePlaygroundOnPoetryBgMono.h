#pragma once
// The picture-poem browser: a paged grid of poem cards over a picture. No screen opens it; a test
// scene does. When it starts the playing link becomes "赏古诗列表" and the grid gets 4 columns and
// 5 rows (8 on a tablet, 7 on the small tablet, 4 on a wide phone; a later rule wins), the cards
// copied from `cardTemplate`. The entries are the poems of the line-position table
// (HZuvo::DataOfPoetryLinesPos) sorted by title; a card's label and name are the poem's title,
// and a tap gives the picture that name and the poem's positions, shows it and colours the card
// "FFD18B" (the others white). The label reads "p / n"; previous and next wrap and show only with
// more than one page.
//
// Lifecycle: cards are children of the grid and go with it; everything is held by Ref. Main thread
// only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zuvo {

class MyImage;

class FlowLinePlaygroundOnPoetryBgMono : public engine::Component {
 public:
  static constexpr std::u16string_view kLink = u"赏古诗列表";

  engine::Ref<MyImage> viewBg;                // the picture
  engine::Ref<engine::GameObject> grid;       // the cards' parent
  engine::Ref<engine::GameObject> cardTemplate;  // a card: Image, Button and a child Text
  engine::Ref<engine::Button> btnPrevious, btnNext;
  engine::Ref<engine::Text> pageLabel;

  static void Describe(engine::FieldList<FlowLinePlaygroundOnPoetryBgMono>& f);

  void ShowPage(int page);
  void OnClickPrevious();
  void OnClickNext();
  void OnClickCard(engine::GameObject* card);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return page_; }
  const std::vector<std::u16string>& Entries() const { return entries_; }
  std::vector<engine::GameObject*> Cards() const;

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> cards_;
  std::vector<std::u16string> entries_;
  int columns_ = 4, rows_ = 5, pageCount_ = 0, page_ = 0;
};

}  // namespace zuvo
