/*
 * Pages through idiom stories, picture cards first and then plain name buttons, and starts the one
 * tapped. Start prepares the lists and page counts, loads the sheets and shows the opening page;
 * the arrows go through Turn to ShowPage, which calls ShowCards or FillButtons. Picture cards are
 * made when first shown and kept, while the buttons are a fixed pool rewritten for each page. Both
 * kinds of tap lead to StartStory, which hides the screen's current page and puts a reader in its
 * place, and FinishStory runs when the story is done.
 */
#include "features/02Features/FlowLinePlaygroundIdiomMono.h"

#include <algorithm>
#include <memory>

#include "core/HZuvo.h"
#include "core/IGameIdiom.h"
#include "data/HPrefs.h"
#include "engine/core/Assets.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Sprite.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/GridLayoutGroup.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "features/02Features/FlowLineFeaturesScene.h"
#include "features/02Features/FlowLineFeaturesSceneMono.h"
#include "features/02Features/FlowLineIdiomCardCarouselMono.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

using ChaptersPage = FlowLinePlaygroundIdiomMono;
namespace ChapterRules = IdiomListRules;

void ChaptersLog(const std::u16string& line) {
  engine::Log::Info(u"[IdiomChapters] " + line);
}

engine::GameObject* ChaptersChild(engine::GameObject* card, std::u16string_view name) {
  return card ? card->Find(name) : nullptr;
}

// A missing card, child or component comes back as null, so callers test only the result.
template <class T>
T* ChaptersPart(engine::GameObject* card, std::u16string_view name) {
  engine::GameObject* child = ChaptersChild(card, name);
  return child ? child->GetComponent<T>() : nullptr;
}

void ChaptersLabel(engine::GameObject* go, const std::u16string& text) {
  if (auto* label = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr)
    label->SetText(text);
}

engine::Image* ChaptersFace(engine::GameObject* go) {
  return go ? go->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ChaptersPage::Describe(engine::FieldList<ChaptersPage>& f) {
  f.Field("cardModel", &ChaptersPage::cardModel)
      .Field("btnModel", &ChaptersPage::btnModel)
      .Field("bgParent", &ChaptersPage::bgParent)
      .Field("noBgParent", &ChaptersPage::noBgParent)
      .Field("previousBtn", &ChaptersPage::previousBtn)
      .Field("nextBtn", &ChaptersPage::nextBtn)
      .Field("previousPageBtn", &ChaptersPage::previousPageBtn)
      .Field("nextPageBtn", &ChaptersPage::nextPageBtn)
      .Field("pageText", &ChaptersPage::pageText)
      .Field("readingPage", &ChaptersPage::readingPage)
      .Field("_hasBgNameList", &ChaptersPage::_hasBgNameList)
      .Field("_hasBgNameListUnique", &ChaptersPage::_hasBgNameListUnique)
      .Field("_noBgNameList", &ChaptersPage::_noBgNameList)
      .Field("cardsWithBg", &ChaptersPage::cardsWithBg)
      .Field("_noBgCards", &ChaptersPage::_noBgCards)
      .Field("_currentPage", &ChaptersPage::_currentPage)
      .Field("_totalPage", &ChaptersPage::_totalPage)
      .Field("_hasBgStartArray", &ChaptersPage::_hasBgStartArray)
      .Field("_noBgStartArray", &ChaptersPage::_noBgStartArray)
      .Field("_thumbnailSheets", &ChaptersPage::_thumbnailSheets)
      .Field("_curretnBtn", &ChaptersPage::_curretnBtn)
      .Field("_defaultC", &ChaptersPage::_defaultC)
      .Field("_highlightC", &ChaptersPage::_highlightC);
}

void ChaptersPage::Register() {
  engine::ComponentType::Register<ChaptersPage>("FlowLinePlaygroundIdiomMono");
  engine::Methods::Register<ChaptersPage, engine::Button*>("OnClickBtnName",
                                                           &ChaptersPage::OnClickBtnName);
}

engine::Color ChaptersPage::PartColour(int index) {
  // The three colours repeat: parts 0, 1 and 2 differ and part 3 looks like part 0 again.
  switch (index % 3) {
    case 0:
      return engine::Color::FromBytes(0xC9, 0xFF, 0x7E);
    case 1:
      return engine::Color::FromBytes(0xFF, 0xD7, 0x6D);
    default:
      return engine::Color::FromBytes(0x72, 0xFF, 0xC0);
  }
}

engine::GameObject* ChaptersPage::PictureView() const {
  // The parent is switched rather than the row, so whatever stands beside the row is shown and
  // hidden with it.
  return bgParent ? bgParent->Parent() : nullptr;
}

engine::GameObject* ChaptersPage::ButtonView() const {
  return noBgParent ? noBgParent->Parent() : nullptr;
}

void ChaptersPage::Awake() {
  _defaultC = engine::Color::FromBytes(0xFF, 0xD7, 0x72);
  _highlightC = engine::Color::FromBytes(0xF6, 0xAF, 0xE5);
}

void ChaptersPage::Start() {
  HZuvo& facade = HZuvo::Me();
  // 1. Insets by the screen's ratio.
  const ChapterRules::ChapterInsets insets =
      ChapterRules::ChapterInsetsFor(facade.GetRatioOfWidthAndHeight());
  if (engine::GameObject* row = bgParent.Get())
    if (auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>())
      layout->padding.bottom = insets.pictureBottom;
  if (engine::GameObject* grid = noBgParent.Get())
    if (auto* layout = grid->GetComponent<engine::GridLayoutGroup>())
      layout->padding.top = insets.gridTop;
  // 2. Lists, counts, starts and the name buttons.
  PrepareLists();
  IDebug::Debug::Log(u"[IdiomChapters] 有图的成语：" +
                     engine::ToUtf16(std::to_string(_hasBgNameList.size())));
  _noBgCards.clear();
  if (engine::GameObject* model = btnModel.Get()) {
    // The buttons are made once and stay hidden; FillButtons names and shows as many as a page
    // needs.
    for (int i = 0; i < _maxGridCount; ++i) {
      engine::GameObject* button = engine::Instantiate(model, noBgParent.Get(), false);
      button->SetActive(false);
      _noBgCards.emplace_back(button);
    }
  }
  // 3. The opening page and the counter.
  std::vector<std::u16string> titles = HZuvo::GetIdiomWithBg();
  // Needs the story list and page counts from PrepareLists. The counter and the first page below
  // both follow the page chosen here.
  _currentPage = ChapterRules::ChapterOpeningPage(HPrefs::Me().ReadingIdiomTitle(), titles,
                                                  _noBgNameList, _pages);
  WriteCounter();
  // 4. The sheets and the page.
  LoadSheets();
  // The sheets have to be loaded by now, because making a card looks up its picture in them.
  // Effect 0 means the page appears without a page-turn sound.
  ShowPage(0);
  // 5. The arrows.
  engine::Ref<ChaptersPage> self(this);
  auto bind = [&self](engine::Button* button, void (ChaptersPage::*fn)()) {
    if (button) button->onClick.AddListener(engine::WeakBind(self, fn));
  };
  bind(previousBtn.Get(), &ChaptersPage::OnClickPrevious);
  bind(nextBtn.Get(), &ChaptersPage::OnClickNext);
  bind(previousPageBtn.Get(), &ChaptersPage::OnClickPreviousPage);
  bind(nextPageBtn.Get(), &ChaptersPage::OnClickNextPage);
}

void ChaptersPage::PrepareLists() {
  HZuvo& facade = HZuvo::Me();
  _hasBgNameList = facade.GetIdiomCardsWithBg();
  _hasBgNameListUnique = ChapterRules::ChapterUniqueCut(_hasBgNameList);
  _noBgNameList = ChapterRules::ChapterOtherStories(facade.idiomList(), HZuvo::GetIdiomWithBg());
  // One empty slot for each unique story, so a card and its story share an index. assign forgets
  // cards already made without destroying them, so this has to run before the first page is shown.
  cardsWithBg.assign(_hasBgNameListUnique.size(), {});
  _pages = ChapterRules::ChapterPageCounts(static_cast<int>(_hasBgNameListUnique.size()),
                                           static_cast<int>(_noBgNameList.size()));
  _totalPage = _pages.Total();
  _hasBgStartArray = ChapterRules::ChapterStarts(static_cast<int>(_hasBgNameListUnique.size()),
                                                 ChapterRules::kChapterCardsPerPage);
  _noBgStartArray = ChapterRules::ChapterStarts(static_cast<int>(_noBgNameList.size()),
                                                ChapterRules::kChapterButtonsPerPage);
}

void ChaptersPage::LoadSheets() {
  _thumbnailSheets.clear();
  _thumbnailSheetNames.clear();
  const auto texts =
      HZuvo::Me().MyLoadAll<engine::TextAsset>(kThumbnailFolder, UserType::CurrentLink);
  for (const auto& text : texts) {
    if (!text) continue;
    const std::u16string stem = text->Name();
    // Only texts whose name ends in .sheet count: idioms.sheet is taken, idioms is skipped. The
    // sheet's text and its name are pushed together so that one index fits both lists;
    // CreateIdiomCard depends on that.
    if (!stem.ends_with(u".sheet")) continue;
    _thumbnailSheets.push_back(text->Text());
    _thumbnailSheetNames.push_back(ChapterRules::ChapterSheetName(_thumbnailSheets.back(), stem));
  }
}

void ChaptersPage::WriteCounter() {
  if (engine::Text* text = pageText.Get())
    text->SetText(ChapterRules::ChapterCounter(_currentPage, _totalPage));
}

void ChaptersPage::ShowPage(int effect) {
  // Picture pages are numbered from 0 and button pages follow. With no button pages at all the
  // picture view is shown, even when it has no cards.
  const bool picture = _pages.IsPicturePage(_currentPage) || _pages.buttonPages == 0;
  if (engine::GameObject* view = PictureView()) view->SetActive(picture);
  if (engine::GameObject* view = ButtonView()) view->SetActive(!picture);
  if (picture)
    ShowCards();
  else
    FillButtons();
  // The sound plays only when the primary mouse button is reported released during this call, so a
  // turn made by code alone is silent.
  if (effect != 0 && engine::Input::GetMouseButtonUp(0)) {
    if (effect > 0)
      HZuvo::Me().PlayTurnNextPage();
    else
      HZuvo::Me().PlayTurnPreviousPage();
  }
  ChaptersLog(u"页：" + ChapterRules::ChapterCounter(_currentPage, _totalPage));
}

void ChaptersPage::ShowCards() {
  for (const auto& card : cardsWithBg)
    if (engine::GameObject* go = card.Get()) go->SetActive(false);
  // With 4 cards a page, for example, page 2 would cover stories 8 to 11. A last page that is not
  // full needs no check here, since CreateIdiomCard ignores an index past the end.
  const int first = ChapterRules::kChapterCardsPerPage * _currentPage;
  for (int i = first; i < first + ChapterRules::kChapterCardsPerPage; ++i) CreateIdiomCard(i);
}

void ChaptersPage::FillButtons() {
  const int start = ChapterRules::ChapterButtonStart(_currentPage, _pages);
  const std::u16string saved = HPrefs::Me().ReadingIdiomTitle();
  // Cleared along with the colours and shown state of the whole pool: the buttons are reused, and
  // a highlight from the page before would otherwise stay on a different story.
  _curretnBtn = {};
  for (const auto& ref : _noBgCards) {
    engine::GameObject* button = ref.Get();
    if (!button) continue;
    if (engine::Image* face = ChaptersFace(button)) face->color = _defaultC;
    button->SetActive(false);
  }
  for (int j = 0; j < _maxGridCount; ++j) {
    // Button j shows story start + j: with a start of 20, button 3 shows story 23. The fill stops
    // at the end of the list, and the buttons after it stay hidden from the loop above.
    const int at = start + j;
    if (at < 0 || at >= static_cast<int>(_noBgNameList.size())) break;
    if (j >= static_cast<int>(_noBgCards.size())) break;
    engine::GameObject* button = _noBgCards[j].Get();
    if (!button) continue;
    const std::u16string name = ChapterRules::ChapterStoryName(_noBgNameList[at]);
    ChaptersLabel(button, name);
    // OnClickBtnName takes the story to start from this object name, so it has to be the story
    // name itself.
    button->SetName(name);
    if (name == saved) {
      if (engine::Image* face = ChaptersFace(button)) face->color = _highlightC;
      _curretnBtn = engine::Ref<engine::Button>(button->GetComponent<engine::Button>());
    }
    button->SetActive(true);
  }
}

void ChaptersPage::CreateIdiomCard(int index) {
  if (index < 0 || index >= static_cast<int>(_hasBgNameListUnique.size())) return;
  // A card is built once; later visits only show it again, which also keeps its press listener
  // from being added twice.
  if (engine::GameObject* made = cardsWithBg[index].Get()) {
    made->SetActive(true);
    return;
  }
  engine::GameObject* model = cardModel.Get();
  if (!model) return;
  const std::u16string name = ChapterRules::ChapterStoryName(_hasBgNameListUnique[index]);
  engine::GameObject* card = engine::Instantiate(model, bgParent.Get(), false);
  card->SetName(name);
  card->SetActive(true);
  cardsWithBg[index] = engine::Ref<engine::GameObject>(card);
  const std::u16string title = ChapterRules::BaseName(name);
  if (auto* text = ChaptersPart<engine::Text>(card, kCardTitle)) text->SetText(title);
  // The picture: the title's or, for a story without one, a subtitle's.
  const std::u16string picture =
      ChapterRules::ChapterPictureName(title, _hasBgNameList, _thumbnailSheets);
  if (auto* thumbnail = ChaptersPart<engine::Image>(card, kCardThumbnail)) {
    // The template's own picture is removed first, so a story whose picture is not found shows
    // none instead of the template's.
    thumbnail->SetSprite(nullptr);
    // A negative index means that no sheet lists the picture, and nothing is loaded or logged. The
    // log line below is for a sheet that was matched but gave no sprite of that name.
    const int sheet = ChapterRules::ChapterSheetHolding(picture, _thumbnailSheets);
    if (sheet >= 0) {
      const std::string wanted = engine::ToUtf8(picture);
      const auto sprites = HZuvo::Me().MyLoadAll<engine::Sprite>(
          std::u16string(kThumbnailFolder) + u"/" + _thumbnailSheetNames[sheet],
          UserType::CurrentLink);
      for (const auto& sprite : sprites)
        if (sprite && sprite->SpriteName() == wanted) {
          thumbnail->SetSprite(sprite);
          break;
        }
      if (!thumbnail->sprite) ChaptersLog(u"缩略图里没有：" + picture);
    }
  }
  // When the picture is the title's own, the subtitle comes from the story table. When another
  // name had to supply the picture, that name is shown as the subtitle, so text and picture agree.
  if (auto* subtitle = ChaptersPart<engine::Text>(card, kCardSubtitle))
    subtitle->SetText(
        picture == title && !picture.empty() ? HZuvo::Me().GetIdiomSubtitleByName(name) : picture);
  if (engine::GameObject* press = ChaptersChild(card, kCardPress)) {
    auto* trigger = engine::GetOrAddComponent<engine::EventTrigger>(*press);
    engine::Ref<ChaptersPage> self(this);
    engine::Ref<engine::GameObject> held(card);
    trigger->AddListener(engine::EventTrigger::EventType::PointerDown,
                         [self, held](engine::PointerEventData&) {
                           if (ChaptersPage* me = self.Get()) me->OnCardPressed(held.Get());
                         });
  }
}

void ChaptersPage::OnCardPressed(engine::GameObject* card) {
  if (!card) return;
  auto* thumbnail = ChaptersPart<engine::Image>(card, kCardThumbnail);
  // Grey doubles as the mark of a card whose parts are open: further presses are ignored until
  // CloseParts turns it white.
  if (thumbnail && thumbnail->color == GreyThumbnail()) return;
  if (thumbnail) thumbnail->color = GreyThumbnail();
  const std::u16string name = card->Name();
  // A dash in the name marks a story told in parts, so the card opens its part buttons and stays
  // grey. For any other story the thumbnail turns white again and the story starts at once.
  if (name.find(u'-') != std::u16string::npos) {
    OpenParts(card);
    return;
  }
  if (thumbnail) thumbnail->color = engine::Color::White();
  StartStory(name);
}

void ChaptersPage::OpenParts(engine::GameObject* card) {
  engine::GameObject* parts = ChaptersChild(card, kCardParts);
  if (!parts) return;
  parts->SetActive(true);
  // Having children means that the buttons were made on an earlier press, so they are only shown
  // again. The container has to be empty in the template for this to work.
  if (parts->ChildCount() > 0) return;
  engine::GameObject* model = ChaptersChild(card, kCardPartModel);
  if (!model) return;
  auto* modelRect = model->GetComponent<engine::RectTransform>();
  const engine::Vec2 at = modelRect ? modelRect->AnchoredPosition() : engine::Vec2{};
  const std::vector<std::u16string> names =
      ChapterRules::ChapterParts(ChapterRules::BaseName(card->Name()), _hasBgNameList);
  for (size_t i = 0; i < names.size(); ++i) {
    engine::GameObject* button = engine::Instantiate(model, parts, false);
    ChaptersLabel(button, ChapterRules::ChapterPartLabel(static_cast<int>(i)));
    if (auto* rect = button->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({at.x, at.y - kPartStep * static_cast<float>(i)});
    if (engine::Image* face = ChaptersFace(button)) face->color = PartColour(static_cast<int>(i));
    button->SetActive(true);
    button->SetName(names[i]);
    if (auto* tap = button->GetComponent<engine::Button>()) {
      engine::Ref<ChaptersPage> self(this);
      const std::u16string story = names[i];
      tap->onClick.AddListener([self, story] {
        if (ChaptersPage* me = self.Get()) me->StartStory(story);
      });
    }
  }
}

void ChaptersPage::CloseParts() {
  for (const auto& ref : cardsWithBg) {
    engine::GameObject* card = ref.Get();
    if (!card || !card->ActiveSelf()) continue;
    if (engine::GameObject* parts = ChaptersChild(card, kCardParts)) parts->SetActive(false);
    if (auto* thumbnail = ChaptersPart<engine::Image>(card, kCardThumbnail))
      thumbnail->color = engine::Color::White();
  }
}

void ChaptersPage::Turn(ChapterRules::ChapterArrow arrow) {
  // Only Next and Previous close open parts, and they do so before the page changes because
  // CloseParts skips hidden cards. With the other two arrows a card keeps its parts open and is
  // found that way on return.
  if (arrow == ChapterRules::ChapterArrow::Next || arrow == ChapterRules::ChapterArrow::Previous)
    CloseParts();
  _currentPage = ChapterRules::ChapterPageAfter(arrow, _currentPage, _pages);
  const bool forward =
      arrow == ChapterRules::ChapterArrow::Next || arrow == ChapterRules::ChapterArrow::NextPage;
  ShowPage(forward ? 1 : -1);
  WriteCounter();
}

void ChaptersPage::OnClickNext() {
  Turn(ChapterRules::ChapterArrow::Next);
}
void ChaptersPage::OnClickPrevious() {
  Turn(ChapterRules::ChapterArrow::Previous);
}
void ChaptersPage::OnClickNextPage() {
  Turn(ChapterRules::ChapterArrow::NextPage);
}
void ChaptersPage::OnClickPreviousPage() {
  Turn(ChapterRules::ChapterArrow::PreviousPage);
}

void ChaptersPage::OnClickBtnName(engine::Button* button) {
  if (!button) return;
  // The old highlight goes before the new one is set, so tapping the same button twice leaves it
  // highlighted.
  if (engine::Button* before = _curretnBtn.Get())
    if (engine::Image* face = ChaptersFace(before->gameObject())) face->color = _defaultC;
  _curretnBtn = engine::Ref<engine::Button>(button);
  if (engine::Image* face = ChaptersFace(button->gameObject())) face->color = _highlightC;
  StartStory(button->gameObject()->Name());
}

void ChaptersPage::StartStory(const std::u16string& story) {
  FlowLineFeaturesSceneMono* screen = FlowLineFeaturesScene::Instance().myMono.Get();
  if (!screen) {
    ChaptersLog(u"没有特色功能场景，不播：" + story);
    return;
  }
  HZuvo& facade = HZuvo::Me();
  // The page and the link are remembered before they change, because keepList needs both to bring
  // the list back. It does not restore the stored title.
  engine::Ref<engine::GameObject> page = screen->currentGame;
  if (engine::GameObject* shown = page.Get()) shown->SetActive(false);
  const std::u16string link = facade.GetPlayingLinkName();
  facade.PlayRight();
  facade.SetPlayingLink(FlowLineFeaturesSceneMono::kIdiomStoryLink);
  HPrefs::Me().SetReadingIdiomTitle(story);
  // Back to the list when the reader cannot be made.
  auto keepList = [&facade, &page, &link] {
    facade.SetPlayingLink(link);
    if (engine::GameObject* shown = page.Get()) shown->SetActive(true);
  };
  std::shared_ptr<engine::Template> made =
      readingPage.empty() ? nullptr
                          : facade.MyLoad<engine::Template>(readingPage, UserType::CurrentScene);
  if (!made || !made->Root()) {
    ChaptersLog(u"没有故事页模板：" + readingPage);
    keepList();
    return;
  }
  // The reader goes under this page's parent, not under the page, so hiding the page does not hide
  // the reader.
  engine::GameObject* reader = engine::Instantiate(made->Root(), gameObject()->Parent(), false);
  IGameIdiom* game = reader ? reader->GetComponent<IGameIdiom>() : nullptr;
  if (!game) {
    ChaptersLog(u"故事页模板没有故事组件：" + readingPage);
    // A reader without a story component has nothing to report the end of the story, so it is
    // destroyed before the list returns.
    if (reader) engine::Destroy(reader);
    keepList();
    return;
  }
  reader->SetName(story);
  screen->idiomPlayingPage = engine::Ref<engine::GameObject>(reader);
  reader->SetActive(true);
  // The callback holds only a copy of the story name and calls a static method, so it does not
  // need this page to be alive when the story ends.
  game->AddOnFinish([story] { FinishStory(story); });
  ChaptersLog(u"播放：" + story);
}

void ChaptersPage::FinishStory(const std::u16string& story) {
  ChaptersLog(u"读完：" + story);
  FlowLineIdiomCardCarouselMono::MarkIdiomStoryLearnedWhenRead(story, story);
  FlowLineFeaturesScene::Instance().OnCall(EnumSceneFeatures::OnClickBtnBack);
}

}  // namespace zuvo
