/*
 * Builds a fixed set of cards once and refills the same cards for each page of poem titles. Start
 * makes the cards, the sorted title list and the page count, then calls ShowPage, which needs all
 * three; the previous and next handlers work out a wrapped page index and call ShowPage again. A
 * card's object name carries its title, so OnClickCard finds the poem by that name and needs no
 * index.
 */
#include "poetry/FlowLinePlaygroundOnPoetryBgMono.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "data/DataPoetryLinesPos.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "services/MyImage.h"

namespace zuvo {

namespace {

constexpr engine::Color kPoemBrowserPicked = engine::Color::FromBytes(0xFF, 0xD1, 0x8B);

}  // namespace

void FlowLinePlaygroundOnPoetryBgMono::Describe(
    engine::FieldList<FlowLinePlaygroundOnPoetryBgMono>& f) {
  using S = FlowLinePlaygroundOnPoetryBgMono;
  f.Field("viewBg", &S::viewBg)
      .Field("grid", &S::grid)
      .Field("cardTemplate", &S::cardTemplate)
      .Field("btnPrevious", &S::btnPrevious)
      .Field("btnNext", &S::btnNext)
      .Field("pageLabel", &S::pageLabel);
}

// Cards whose object is gone are left out, so a position in this list can differ from the one in
// cards_.
std::vector<engine::GameObject*> FlowLinePlaygroundOnPoetryBgMono::Cards() const {
  std::vector<engine::GameObject*> out;
  for (const auto& c : cards_)
    if (engine::GameObject* o = c.Get()) out.push_back(o);
  return out;
}

void FlowLinePlaygroundOnPoetryBgMono::Start() {
  HZuvo& facade = HZuvo::Me();
  facade.SetPlayingLink(kLink);
  columns_ = 4;
  rows_ = 5;
  // The checks are not exclusive, so their order matters. With 4 columns a page holds 20 cards by
  // default, 32 on a tablet, 28 on the small tablet and 16 on a wide phone.
  if (facade.IsPad()) rows_ = 8;
  if (facade.IsNewiPadmini_Deprecated()) rows_ = 7;
  if (facade.IsWidePhone()) rows_ = 4;
  engine::GameObject* model = cardTemplate.Get();
  engine::GameObject* parent = grid.Get() ? grid.Get() : gameObject();
  if (model) {
    model->SetActive(false);
    for (int i = 0; i < rows_ * columns_; ++i) {
      engine::GameObject* card = engine::Instantiate(model, parent);
      if (!card) continue;
      card->SetActive(true);
      cards_.emplace_back(card);
      if (auto* button = card->GetComponent<engine::Button>()) {
        // The listener holds a Ref, not a raw pointer: once the card is gone, Get() gives null and
        // OnClickCard returns at once.
        engine::Ref<engine::GameObject> tapped(card);
        auto onTap = [tapped](FlowLinePlaygroundOnPoetryBgMono& browser) {
          browser.OnClickCard(tapped.Get());
        };
        button->onClick.AddListener(engine::WeakBind(this, onTap));
      }
    }
  } else {
    engine::Log::Warning(u"[Poetry] 赏古诗列表: 没有卡片模板");
  }
  entries_.clear();
  if (auto marks = facade.DataOfPoetryLinesPos())
    for (const auto& entry : marks->marksDict) entries_.push_back(entry.first);
  // Compares UTF-16 code units, so the order is stable but does not follow pronunciation.
  std::sort(entries_.begin(), entries_.end());
  const int perPage = std::max(1, rows_ * columns_);
  // Rounds up: 45 titles at 20 a page give (45 + 19) / 20 = 3. No titles give 0.
  pageCount_ = (static_cast<int>(entries_.size()) + perPage - 1) / perPage;
  for (const auto* b : {&btnPrevious, &btnNext})
    if (engine::Button* button = b->Get()) button->gameObject()->SetActive(pageCount_ > 1);
  if (engine::Button* b = btnPrevious.Get())
    b->onClick.AddListener(engine::WeakBind(this, &FlowLinePlaygroundOnPoetryBgMono::OnClickPrevious));
  if (engine::Button* b = btnNext.Get())
    b->onClick.AddListener(engine::WeakBind(this, &FlowLinePlaygroundOnPoetryBgMono::OnClickNext));
  ShowPage(0);
}

void FlowLinePlaygroundOnPoetryBgMono::ShowPage(int page) {
  page_ = page;
  if (engine::Text* label = pageLabel.Get())
    label->SetText(engine::ToUtf16(std::to_string(page + 1) + " / " + std::to_string(pageCount_)));
  const size_t perPage = cards_.size();
  for (size_t i = 0; i < perPage; ++i) {
    engine::GameObject* card = cards_[i].Get();
    if (!card) continue;
    // A card hidden on a short page has to come back on here; its old tint, text and name are
    // wiped before the refill.
    card->SetActive(true);
    if (auto* image = card->GetComponent<engine::Image>()) image->color = engine::Color::White();
    engine::Text* text = card->GetComponentInChildren<engine::Text>(true);
    if (text) text->SetText(u"");
    card->SetName(u"");
    // With 20 cards, page 2 starts at title 40; of 45 titles, 5 cards are filled and the other 15
    // hidden.
    const size_t k = perPage * static_cast<size_t>(page) + i;
    if (k >= entries_.size()) {
      card->SetActive(false);
      continue;
    }
    card->SetName(entries_[k]);
    if (text) text->SetText(entries_[k]);
  }
}

void FlowLinePlaygroundOnPoetryBgMono::OnClickPrevious() {
  // With no pages the wrap below would give -1. With 3 pages, page 0 goes to page 2.
  if (pageCount_ <= 0) return;
  ShowPage(page_ == 0 ? pageCount_ - 1 : page_ - 1);
}

void FlowLinePlaygroundOnPoetryBgMono::OnClickNext() {
  if (pageCount_ <= 0) return;
  ShowPage(page_ + 1 >= pageCount_ ? 0 : page_ + 1);
}

void FlowLinePlaygroundOnPoetryBgMono::OnClickCard(engine::GameObject* card) {
  if (!card) return;
  for (const auto& c : cards_)
    if (engine::GameObject* o = c.Get())
      if (auto* image = o->GetComponent<engine::Image>()) image->color = engine::Color::White();
  if (MyImage* picture = viewBg.Get()) {
    picture->gameObject()->SetName(card->Name());
    // Cleared first, so a title without an entry does not keep the previous poem's positions.
    picture->marks.clear();
    if (auto marks = HZuvo::Me().DataOfPoetryLinesPos())
      if (const auto* places = marks->marksDict.Find(card->Name())) picture->marks = *places;
    picture->gameObject()->SetActive(true);
  }
  // Must follow the loop above, which whitens this card too.
  if (auto* image = card->GetComponent<engine::Image>()) image->color = kPoemBrowserPicked;
}

}  // namespace zuvo
