/*
 * Builds a paged list of rhymes from a dictionary and switches between that list and a single
 * read-along page. Awake remembers where the page badge sits and, in the features scene only, runs
 * BuildList, which makes one screenful of rows that UpdtaeData refills for every page. Each row
 * carries its book page and key in its object name, from which PlayKidSongByName gets the
 * arguments for PlaySong. PlaySong stores the title and swaps the list for the reading page;
 * SwitchIntoListPage swaps them back. PlaySong also works when no list was built.
 */
#include "poetry/PlaygroundLevelledReadingMono.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/ContentDict.h"
#include "data/HPrefs.h"
#include "data/MyLeveledReading.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "util/AToB.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kLevelledLog = u"[PlaygroundLevelledReadingMono] ";
constexpr std::u16string_view kLevelledMarks = u"、，。？：；！“”《》【】（）";
// The siblings of a row's Note, in order: title, preview, category, book page, and a last one that
// only carries the key as its name.
constexpr int kLevelledParts = 5;

void LevelledSay(std::u16string_view line) {
  engine::Log::Info(std::u16string(kLevelledLog) + std::u16string(line));
}

engine::Text* LevelledTextOf(engine::GameObject* o) {
  return o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void PlaygroundLevelledReadingMono::Describe(
    engine::FieldList<PlaygroundLevelledReadingMono>& f) {
  using P = PlaygroundLevelledReadingMono;
  // The member is template_ because template is a C++ keyword; the described name stays without
  // the underscore.
  f.Field("playingSongGO", &P::playingSongGO)
      .Field("readingCommon", &P::readingCommon)
      .Field("pageNum", &P::pageNum)
      .Field("bottom", &P::bottom)
      .Field("content", &P::content)
      .Field("template", &P::template_)
      .Field("btnPrev", &P::btnPrev)
      .Field("btnNext", &P::btnNext)
      .Field("pageInfo", &P::pageInfo)
      .Field("totalLine", &P::totalLine)
      .Field("everyPageMaxLine", &P::everyPageMaxLine)
      .Field("totalPage", &P::totalPage)
      .Field("curPage", &P::curPage)
      .Field("curPageFirElem", &P::curPageFirElem)
      .Field("dictKeys", &P::dictKeys);
}

void PlaygroundLevelledReadingMono::Register() {
  using P = PlaygroundLevelledReadingMono;
  engine::ComponentType::Register<P>("PlaygroundLevelledReadingMono");
  // The strings are the names scenes call these methods by, so renaming a method in C++ must leave
  // them as they are.
  engine::Methods::Register<P>("PlayKidSongByName", &P::PlayKidSongByName);
  engine::Methods::Register<P>("OnClickPageInfo", &P::OnClickPageInfo);
  engine::Methods::Register<P, bool>("OnClickPageButton", &P::OnClickPageButton);
  engine::Methods::Register<P>("SwitchIntoListPage", &P::SwitchIntoListPage);
}

std::u16string PlaygroundLevelledReadingMono::Preview(const std::vector<std::u16string>& contents) {
  std::u16string kept;
  // Entry 0 is the title and is skipped; an empty list or one with only a title gives an empty
  // preview.
  for (size_t i = 1; i < contents.size(); ++i)
    for (char16_t c : contents[i])
      if ((c >= u'\u4E00' && c <= u'\u9FA5') || kLevelledMarks.find(c) != std::u16string_view::npos)
        kept += c;
  // 35 kept characters come back unchanged; 36 are cut to 35 plus two ellipsis characters, 37 in
  // all. Everything kept is a single UTF-16 unit, so the cut cannot split a character.
  if (kept.size() <= static_cast<size_t>(kPreviewMax)) return kept;
  return kept.substr(0, kPreviewMax) + u"……";
}

std::u16string PlaygroundLevelledReadingMono::ListedTitle(std::u16string_view key) {
  std::u16string out;
  // Only the ASCII digits go: 12小星星 is listed as 小星星. The result is for display; lookups and
  // storage keep using the full key.
  for (char16_t c : key)
    if (c < u'0' || c > u'9') out += c;
  return out;
}

PlaygroundLevelledReadingMono::Fit PlaygroundLevelledReadingMono::FitToScreen() {
  // In this order, a later match winning: wide phones, then small tablets, then tablets.
  HZuvo& facade = HZuvo::Me();
  Fit fit;
  if (facade.IsWidePhone()) fit = {4, 75};
  if (facade.IsNewiPadmini_Deprecated()) fit = {7, 35};
  if (facade.IsPad()) fit = {8, 35};
  // A device that answers yes to both this and the test above ends with 8 rows. With no match at
  // all the defaults of 6 rows and spacing -1 stand.
  return fit;
}

engine::GameObject* PlaygroundLevelledReadingMono::ListPanel() const {
  engine::GameObject* c = content.Get();
  return c ? c->Parent() : nullptr;
}

void PlaygroundLevelledReadingMono::Awake() {
  // A component already set in the template wins; otherwise it is taken from the reading page.
  // Having neither is not fatal, as PlaySong tests for it.
  if (!readingCommon)
    if (engine::GameObject* page = playingSongGO.Get())
      readingCommon.Reset(page->GetComponent<OnReadingPageMonoCommon>());
  if (!readingCommon)
    engine::Log::Warning(std::u16string(kLevelledLog) + u"没有点读页：儿歌只记下不播放");
  // Must be read before PlaySong can move the badge, since SwitchIntoListPage puts exactly these
  // three values back.
  if (engine::RectTransform* badge = pageNum.Get()) {
    badgeAnchorMin_ = badge->AnchorMin();
    badgeAnchorMax_ = badge->AnchorMax();
    badgePosition_ = badge->AnchoredPosition();
  }
  // Elsewhere rows_ stays empty, and UpdtaeData then has no rows to fill.
  if (HZuvo::Me().IsInFeatureScene()) BuildList();
}

void PlaygroundLevelledReadingMono::BuildList() {
  HZuvo& facade = HZuvo::Me();
  const Fit fit = FitToScreen();
  // Set before the divisions below. FitToScreen yields 4, 6, 7 or 8 rows, so the divisor is never
  // zero.
  everyPageMaxLine = fit.rows;
  engine::GameObject* parent = content.Get();
  if (fit.spacing >= 0 && parent)
    if (auto* layout = parent->GetComponent<engine::VerticalLayoutGroup>())
      layout->spacing = fit.spacing;

  dictKeys.clear();
  for (const auto& [key, record] : facade.myLeveledReadingDict().Entries()) dictKeys.push_back(key);
  totalLine = static_cast<int>(dictKeys.size());
  // Rounds up: 13 rhymes at 6 rows give (13 + 5) / 6 = 3 pages, and no rhymes give 0.
  totalPage = (totalLine + everyPageMaxLine - 1) / everyPageMaxLine;
  const std::u16string stored = HPrefs::Me().LevelReadingTitle();
  // Counted from 1. A stored title that is not among the keys leaves it at 1, so the list opens on
  // the first page.
  int position = 1;
  for (int a = 0; a < totalLine; ++a)
    if (dictKeys[static_cast<size_t>(a)] == stored) position = a + 1;
  // The same rounding finds the page: at 6 rows, position 6 gives 11 / 6 = 1 and position 7 gives
  // 12 / 6 = 2.
  curPage = (position + everyPageMaxLine - 1) / everyPageMaxLine;

  engine::GameObject* model = template_.Get();
  if (!model || !parent) {
    engine::Log::Warning(std::u16string(kLevelledLog) + u"没有行模板或行的父物体：列表是空的");
  } else {
    // Rows are made once, a full page of them even if there are fewer rhymes; UpdtaeData hides the
    // surplus and reuses the rest on every page turn.
    for (int i = 0; i < everyPageMaxLine; ++i) {
      engine::GameObject* row = engine::Instantiate(model, parent);
      rows_.emplace_back(row);
    }
  }
  engine::Ref<PlaygroundLevelledReadingMono> self(this);
  auto bind = [&](const engine::Ref<engine::Button>& button, bool next) {
    if (engine::Button* b = button.Get())
      listeners_ += b->onClick.Connect([self, next] {
        if (self) self->OnClickPageButton(next);
      });
  };
  bind(btnNext, true);
  bind(btnPrev, false);
  listBuilt_ = true;
  // Comes last because it reads the keys, the page numbers and the rows prepared above.
  UpdtaeData();
}

void PlaygroundLevelledReadingMono::UpdtaeData() {
  if (engine::Text* info = pageInfo.Get())
    info->SetText(TextForm(curPage) + u" / " + TextForm(totalPage));
  // Index of the page's first key: page 3 at 6 rows starts at 12.
  curPageFirElem = everyPageMaxLine * (curPage - 1);
  const ContentDict<MyLeveledReading>& dict = HZuvo::Me().myLeveledReadingDict();
  const std::u16string stored = HPrefs::Me().LevelReadingTitle();
  const engine::Color storedColour = HZuvoExtension::Zuvo_ToColor(kStoredRowColour);
  const engine::Color otherColour = engine::Color::FromBytes(240, 237, 237, 200);
  for (size_t i = 0; i < rows_.size(); ++i) {
    engine::GameObject* row = rows_[i].Get();
    if (!row) continue;
    const int k = curPageFirElem + static_cast<int>(i);
    // With 13 rhymes, page 3 fills one row (index 12) and hides the other five. The row is
    // switched on again below when a fuller page needs it.
    if (k >= totalLine) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    const std::u16string& key = dictKeys[static_cast<size_t>(k)];
    const MyLeveledReading* record = dict.Find(key);
    const MyLeveledReading none;
    // A key without a record still gets its row, with the title from the key and the other texts
    // empty.
    const MyLeveledReading& r = record ? *record : none;
    auto* note = row->GetComponent<Note>();
    const std::u16string texts[kLevelledParts] = {ListedTitle(key), Preview(r.contents), r.sort,
                                                  r.page, key};
    for (int part = 0; note && part < kLevelledParts; ++part) {
      engine::GameObject* o = note->Sibling(part);
      if (!o) continue;
      // Rows are reused, so the colour is set on every refill; otherwise the highlight would stay
      // on a row that now shows another rhyme.
      if (part < 4)
        if (auto* image = o->GetComponent<engine::Image>())
          image->color = key == stored ? storedColour : otherColour;
      // Applies to the page and key siblings: the page one has both text and name, the key one a
      // name only.
      if (part >= 3) o->SetName(texts[part]);
      if (part < 4)
        if (engine::Text* t = LevelledTextOf(o)) t->SetText(texts[part]);
    }
    // PlayKidSongByName splits this at the dollar sign, so separator and order must stay the same
    // in both places.
    row->SetName(r.page + u"$" + key);
  }
}

void PlaygroundLevelledReadingMono::OnClickPageButton(bool next) {
  HZuvo::Me().PlayClick(true);
  // Without pages curPage stays put. With three, next from 3 goes to 1 and previous from 1 goes to
  // 3.
  if (totalPage > 0) {
    if (next)
      curPage = curPage >= totalPage ? 1 : curPage + 1;
    else
      curPage = curPage <= 1 ? totalPage : curPage - 1;
  }
  UpdtaeData();
}

void PlaygroundLevelledReadingMono::PlayKidSongByName(engine::Button* row) {
  if (!row) return;
  HZuvoExtension::Texts parts = HZuvoExtension::Zuvo_SplitByString(row->gameObject()->Name(), u"$");
  if (parts.size() != 2) {
    LevelledSay(u"行名不是 页码$儿歌：" + row->gameObject()->Name());
    return;
  }
  // The row name has the page first while PlaySong takes the rhyme first, hence the swapped
  // indexes.
  PlaySong(parts[1], parts[0], true);
}

void PlaygroundLevelledReadingMono::OnClickPageInfo() {
  HZuvo::Me().CreateBox_LevelReadingsPageCode();
}

void PlaygroundLevelledReadingMono::PlaySong(std::u16string_view name, std::u16string_view page,
                                             bool canSetLink) {
  HZuvo& facade = HZuvo::Me();
  const std::u16string badgeText = u"点击: 页码 " + std::u16string(page);
  LevelledSay(std::u16string(name) + u" " + badgeText);
  engine::GameObject* reading = playingSongGO.Get();
  if (engine::RectTransform* badge = pageNum.Get()) {
    HZuvoExtension::Zuvo_TopLeft(badge);
    if (reading) badge->gameObject()->SetParent(reading, true);
    if (engine::Text* t = LevelledTextOf(badge->gameObject())) t->SetText(badgeText);
    // Set after the new anchors and the new parent, because the position is measured from them;
    // moved earlier, it would be upset by the reparenting.
    badge->SetAnchoredPosition({218, -218});
  }
  if (OnReadingPageMonoCommon* page_ = readingCommon.Get()) {
    // Type and song name have to be in place before the page is enabled below, since enabling
    // starts the reading.
    page_->type = std::u16string(OnReadingPageMonoCommon::kTypeRhyme);
    page_->currentSongName = std::u16string(name);
  }
  // The stored title decides which row UpdtaeData highlights and on which page BuildList opens.
  HPrefs::Me().SetLevelReadingTitle(name);
  if (engine::GameObject* panel = ListPanel()) panel->SetActive(false);
  if (reading) {
    // Enabling starts the reading; a page already showing is enabled again for the new rhyme.
    if (reading->ActiveSelf()) reading->SetActive(false);
    reading->SetActive(true);
  }
  if (canSetLink) {
    facade.PlayClick(true);
    facade.SetPlayingLink(AllConst::Link_LevelledReaing_Playing);
  }
}

void PlaygroundLevelledReadingMono::SwitchIntoListPage() {
  if (engine::RectTransform* badge = pageNum.Get()) {
    // Undoes what PlaySong did to the badge: parent first, then anchors, then the position that is
    // relative to them.
    if (engine::GameObject* b = bottom.Get()) badge->gameObject()->SetParent(b, false);
    badge->SetAnchorMin(badgeAnchorMin_);
    badge->SetAnchorMax(badgeAnchorMax_);
    badge->SetAnchoredPosition(badgePosition_);
    if (engine::Text* t = LevelledTextOf(badge->gameObject()))
      t->SetText(std::u16string(kBadgeInList));
  }
  if (engine::GameObject* panel = ListPanel()) panel->SetActive(true);
  if (engine::GameObject* reading = playingSongGO.Get()) reading->SetActive(false);
  // PlaySong has changed the stored title, so the colours must be refreshed. curPage is not
  // recomputed: the list comes back on the page it was left on.
  UpdtaeData();
  HZuvo::Me().SetPlayingLink(AToB::a_Prefab_LeveledReaingList());
  LevelledSay(u"回到儿歌列表 " + TextForm(curPage) + u" / " + TextForm(totalPage));
}

}  // namespace zuvo
