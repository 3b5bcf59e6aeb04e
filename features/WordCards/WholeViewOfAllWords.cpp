/*
 * Shows long lists of characters page by page on a fixed set of toggle cards and keeps the batch
 * selection made on them. Awake cuts the course text into pages, loads the lists and the
 * handed-over selection, and ends in RefreshPageForAllWords, which picks the active list, clamps
 * the page and has ShowCard restyle the cards in use. Taps reach OnClickWordCard through the
 * toggle listeners and edit `_selectedWords`; that string, not the toggles, is the record of the
 * selection, so it outlives page turns. On leaving, the selection is handed over through the
 * dashboard state or emptied.
 */
#include "features/WordCards/WholeViewOfAllWords.h"

#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/WordCards/WordCardsRules.h"
#include "services/ToggleBesideMarker.h"

namespace zuvo {

void WholeViewOfAllWords::Describe(engine::FieldList<WholeViewOfAllWords>& f) {
  using W = WholeViewOfAllWords;
  // The quoted names are the keys of the serialised template fields, so renaming a member is
  // harmless while its string stays the same, but changing a string loses the template's value.
  f.Field("gridForWords", &W::gridForWords)
      .Field("wordModel", &W::wordModel)
      .Field("highlightFrame", &W::highlightFrame)
      .Field("btnPrevious", &W::btnPrevious)
      .Field("btnNext", &W::btnNext)
      .Field("btnClose", &W::btnClose)
      .Field("pageTxt", &W::pageTxt)
      .Field("gradeLabel_zandor_20260526", &W::gradeLabel_zandor_20260526)
      .Field("onlyShowFocus", &W::onlyShowFocus)
      .Field("onlyShowIgnore", &W::onlyShowIgnore)
      .Field("onlyShowSearch", &W::onlyShowSearch)
      .Field("popupPrefab", &W::popupPrefab)
      .Field("choosedCount", &W::choosedCount)
      .Field("fixButtons", &W::fixButtons)
      .Field("flatSpr", &W::flatSpr)
      .Field("stereoSpr", &W::stereoSpr)
      .Field("focusSpr", &W::focusSpr)
      .Field("ignoreSpr", &W::ignoreSpr)
      .Field("focusCol", &W::focusCol)
      .Field("ignoreCol", &W::ignoreCol)
      .Field("highlightToggle", &W::highlightToggle)
      .Field("showTip", &W::showTip);
}

void WholeViewOfAllWords::Register() {
  using W = WholeViewOfAllWords;
  engine::ComponentType::Register<W>("WholeViewOfAllWords");
  // Templates bind their handlers through these strings, so each one has to stay equal to the name
  // stored there, whatever the C++ method is called.
  engine::Methods::Register<W>("ChangePage", &W::ChangePage);
  engine::Methods::Register<W>("OnClickReadingTypeToggle", &W::OnClickReadingTypeToggle);
  engine::Methods::Register<W>("OnClickBtnVerticleTip", &W::OnClickBtnVerticleTip);
  engine::Methods::Register<W>("BeforeClosing", &W::BeforeClosing);
  engine::Methods::Register<W>("OnEndEdit", &W::OnEndEdit);
  engine::Methods::Register<W>("OnClickStudyNow", &W::OnClickStudyNow);
  engine::Methods::Register<W>("OnClickBtnWriting", &W::OnClickBtnWriting);
  engine::Methods::Register<W>("OnClickDogGame", &W::OnClickDogGame);
  engine::Methods::Register<W>("OnClickCatGame", &W::OnClickCatGame);
  engine::Methods::Register<W>("OnClickBtnSetFocusOn", &W::OnClickBtnSetFocusOn);
  engine::Methods::Register<W>("OnClickBtnSetFocusOff", &W::OnClickBtnSetFocusOff);
  engine::Methods::Register<W>("OnClickBtnSetIgnoreOn", &W::OnClickBtnSetIgnoreOn);
  engine::Methods::Register<W>("OnClickBtnSetIgnoreOff", &W::OnClickBtnSetIgnoreOff);
}

namespace {

constexpr engine::Color kWordCardsInk = engine::Color::FromBytes(0x05, 0x58, 0x82);
// Tints the frame copies on milestone cards, so they differ from the one real frame on the current
// character.
constexpr engine::Color kWordCardsMilestoneTint = engine::Color::FromBytes(0xFF, 0xE3, 0xB9);
// The two learned tints replace `focusCol` and `ignoreCol` on the badges of cards whose alias
// carries "*".
constexpr engine::Color kWordCardsLearnedHard = engine::Color::FromBytes(0xFD, 0xDB, 0x9F);
constexpr engine::Color kWordCardsLearnedSkipped = engine::Color::FromBytes(0xFF, 0xA0, 0xD7);
constexpr engine::Color kWordCardsMinusOne = kWordCardsLearnedSkipped;
constexpr engine::Color kWordCardsSelectionButtons = engine::Color::FromBytes(0xFF, 0xE1, 0xAD);

// The card's label (its first text) and background (its target graphic, else its own image).
engine::Text* WordCardLabel(MyToggle* card) {
  return card ? card->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Image* WordCardBack(MyToggle* card) {
  if (!card) return nullptr;
  if (auto* img = dynamic_cast<engine::Image*>(card->targetGraphic.Get())) return img;
  return card->GetComponent<engine::Image>();
}

engine::Image* WordCardsFirstImage(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* img = go->GetComponent<engine::Image>()) return img;
  return go->GetComponentInChildren<engine::Image>(true);
}

void SetWordCardsFilterLabel(MyToggle* toggle, std::u16string_view prefix, size_t count) {
  // A filter without a content object has nowhere to show its count, so the list setters still
  // work on a template that lacks the toggle or its label.
  if (!toggle || !toggle->myContent) return;
  if (auto* t = toggle->myContent->GetComponentInChildren<engine::Text>(true))
    t->SetText(std::u16string(prefix) + engine::ToUtf16(std::to_string(count)));
}

std::u16string WordCardsNumber(size_t n) {
  return engine::ToUtf16(std::to_string(n));
}

}  // namespace

// ---- lists ------------------------------------------------------------------------------------

void WholeViewOfAllWords::SetFocusWords(std::u16string words) {
  _focusWords = std::move(words);
  // The set is filled from the member after the move, since `words` is spent by then. String and
  // set must change together: paging reads the string, while ShowCard asks the set.
  _focusSet.Assign(_focusWords);
  // The count is the string's length, which equals the number of cards because each card shows one
  // UTF-16 unit. A list of 12 characters gives "只看难字12".
  SetWordCardsFilterLabel(onlyShowFocus.Get(), u"只看难字", _focusWords.size());
}

void WholeViewOfAllWords::SetIgnoreWords(std::u16string words) {
  _ignoreWords = std::move(words);
  _ignoreSet.Assign(_ignoreWords);
  SetWordCardsFilterLabel(onlyShowIgnore.Get(), u"只看跳字", _ignoreWords.size());
}

// ---- creation ---------------------------------------------------------------------------------

void WholeViewOfAllWords::Awake() {
  HZuvo& z = HZuvo::Me();
  _shield = z.SetShield(gameObject());
  // Has to run before the text is cut and the cards are made, because both use the `_totalCount`
  // it sets.
  const float offset = AdaptTotalCount();
  if (engine::GridLayoutGroup* grid = gridForWords.Get()) {
    if (auto* rt = grid->GetComponent<engine::RectTransform>()) rt->SetAnchoredY(offset);
  } else {
    engine::Log::Error(u"[WordCards] 缺少字卡网格");
  }
  contentsForAllWords = HZuvoExtension::Zuvo_CutIntoPieces(z.pureNewWordsInOrder(), _totalCount);
  // Needs `contentsForAllWords`, both for the page count and to look up the grade's first page.
  _currentPage = GetInitialPageByGrade_zandor_20260526();
  HPrefs& prefs = HPrefs::Me();
  SetIgnoreWords(prefs.WordsListOfIgnore());
  SetFocusWords(prefs.WordsListOfNeedFocus());
  _learnedWords = z.GetAllLearnedWordsMaybeRepeat();
  // Takes up the selection an earlier library handed over, before the first refresh, so that
  // ShowCard can switch those cards on again.
  _selectedWords = z.Dashboard().selectedWordsInCards;
  WireFiltersAndSearch();
  WirePageAndCloseButtons();
  _readingType = prefs.ReadingAudioTypeInWordCards();
  ApplyReadingTypeToggle();
  CreateFrameCard();
  // Comes last because it fills the cards made just above and reads the lists, the page and the
  // selection set before it.
  RefreshPageForAllWords();
}

float WholeViewOfAllWords::AdaptTotalCount() {
  HZuvo& z = HZuvo::Me();
  const WordCardsRules::PageLayout layout =
      WordCardsRules::PageLayoutFor(z.IsWidePhone(), z.IsNewiPadmini_Deprecated(), z.IsPad());
  _totalCount = layout.cardsPerPage;
  return layout.gridOffsetY;
}

void WholeViewOfAllWords::WirePageAndCloseButtons() {
  engine::Ref<WholeViewOfAllWords> self(this);
  if (engine::Button* b = btnPrevious.Get())
    _listeners += b->onClick.Connect([self] {
      // The listeners hold a Ref, not a bare `this`, so a click that arrives after the library is
      // gone does nothing.
      if (self) self->ChangePage(-1);
    });
  if (engine::Button* b = btnNext.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->ChangePage(1);
    });
  if (engine::Button* b = btnClose.Get()) {
    // In the feature scene the close button is hidden and gets no listener, so BeforeClosing is
    // not reachable through it there.
    if (HZuvo::Me().IsInFeatureScene()) {
      b->gameObject()->SetActive(false);
    } else {
      HZuvoExtension::Zuvo_AddListener(b, [self] {
        // The narration is stopped before the library check, so it goes silent even if the library
        // has already been destroyed.
        if (engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle()) narration->Stop();
        if (self) self->BeforeClosing();
      });
    }
  }
}

engine::Toggle* WholeViewOfAllWords::ReadingTypeToggle(std::u16string_view name) const {
  return ToggleBesideMarker(highlightToggle.Get(), name);
}

void WholeViewOfAllWords::ApplyReadingTypeToggle() {
  engine::Toggle* toggle = ReadingTypeToggle(_readingType);
  // An unknown stored type leaves toggles and marker as the template has them; `_readingType`
  // keeps the stored value.
  if (!toggle) {
    engine::Log::Warning(u"[WordCards] 没有读音选项：" + _readingType);
    return;
  }
  // Switched on silently, so OnClickReadingTypeToggle does not run during creation and neither
  // stores the type again nor slides in the tip.
  toggle->SetIsOnWithoutNotify(true);
  engine::GameObject* marker = highlightToggle.Get();
  if (!marker) return;
  // Placed through the rectangles, which are not laid out yet during creation.
  auto* markerRect = marker->GetComponent<engine::RectTransform>();
  auto* toggleRect = toggle->GetComponent<engine::RectTransform>();
  // Anchored positions can be compared only when both rectangles share anchors and pivot. With any
  // difference the same y would mean another height, so the local position is used instead.
  if (markerRect && toggleRect && markerRect->AnchorMin() == toggleRect->AnchorMin() &&
      markerRect->AnchorMax() == toggleRect->AnchorMax() &&
      markerRect->Pivot() == toggleRect->Pivot()) {
    markerRect->SetAnchoredY(toggleRect->AnchoredPosition().y);
  } else {
    engine::Vec3 p = marker->LocalPosition();
    p.y = toggle->gameObject()->LocalPosition().y;
    marker->SetLocalPosition(p);
  }
}

void WholeViewOfAllWords::CreateFrameCard() {
  engine::GridLayoutGroup* grid = gridForWords.Get();
  MyToggle* model = wordModel.Get();
  if (!grid || !model) {
    engine::Log::Error(u"[WordCards] 缺少字卡模板或网格");
    return;
  }
  engine::Ref<WholeViewOfAllWords> self(this);
  // One card per cell of a full page. Shorter pages hide the surplus cards rather than destroying
  // them, so this loop runs once per library.
  for (int i = 0; i < _totalCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(model->gameObject(), grid->gameObject());
    if (!copy) continue;
    // The model is kept inactive on the template and its copy starts out the same way.
    copy->SetActive(true);
    auto* card = copy->GetComponent<MyToggle>();
    if (!card) continue;
    engine::Ref<MyToggle> cardRef(card);
    // The new state passed to the listener is ignored; OnClickWordCard reads `isOn` from the card.
    // Code that changes a card without meaning a tap must use SetIsOnWithoutNotify, or it would
    // play sound and edit the selection.
    _listeners += card->onValueChanged.Connect([self, cardRef](bool) {
      if (self && cardRef) self->OnClickWordCard(cardRef.Get());
    });
  }
}

// ---- pages ------------------------------------------------------------------------------------

int WholeViewOfAllWords::GetFirstPageOfGrade_zandor_20260526(int grade) {
  const ContentDict<Level>& levels = HZuvo::Me().AllLevels();
  // The grade is an index from 0 into the levels. Negative values are ruled out before the cast to
  // size_t, which would turn them into huge numbers; an unknown grade opens page 1.
  if (grade < 0 || size_t(grade) >= levels.Size()) return 1;
  std::u16string joined;
  // A level's characters are spread over several lines, so they are joined before being matched
  // against the pages.
  for (const std::u16string& line : levels.At(size_t(grade)).second.lines) joined += line;
  return WordCardsRules::FirstPageOfGrade(contentsForAllWords, joined);
}

int WholeViewOfAllWords::GetInitialPageByGrade_zandor_20260526() {
  const int grade = HZuvo::Me().CurrentGrade();
  const auto stored = WordCardsRules::ParseGradePages_zandor_20260526(
      HPrefs::Me().WordCardsGradePages_zandor_20260526());
  return WordCardsRules::InitialPage(stored, grade, int(contentsForAllWords.size()),
                                     GetFirstPageOfGrade_zandor_20260526(grade));
}

bool WholeViewOfAllWords::AnyFilterOn() const {
  for (const engine::Ref<MyToggle>& t : {onlyShowFocus, onlyShowIgnore, onlyShowSearch})
    if (t && t->isOn) return true;
  return false;
}

std::vector<std::u16string> WholeViewOfAllWords::GetContentsToDisplay_zandor_20260617() {
  // Keeps the piece size at 1 or more when `_totalCount` is not positive.
  const int size = _totalCount > 0 ? _totalCount : 1;
  // The order of the tests decides which list wins if several filters are on: hard, then skipped,
  // then search. An active filter with an empty list yields its own result, not the course pages.
  if (onlyShowFocus && onlyShowFocus->isOn)
    return HZuvoExtension::Zuvo_CutIntoPieces(_focusWords, size);
  if (onlyShowIgnore && onlyShowIgnore->isOn)
    return HZuvoExtension::Zuvo_CutIntoPieces(_ignoreWords, size);
  if (onlyShowSearch && onlyShowSearch->isOn)
    return HZuvoExtension::Zuvo_CutIntoPieces(_searchWords, size);
  return contentsForAllWords;
}

void WholeViewOfAllWords::RefreshPageForAllWords() {
  UpdateCountDisplay();
  // Hidden first, because the current character may not be on the new page; ShowCard brings the
  // frame back only when it meets that character.
  if (engine::GameObject* frame = highlightFrame.Get()) frame->SetActive(false);
  // The milestone copies are children of reused cards, so without this they would pile up and stay
  // on cards that now show other characters.
  for (engine::Ref<engine::GameObject>& copy : _milestoneFrames_zandor_20260526)
    if (copy) engine::Destroy(copy.Get());
  _milestoneFrames_zandor_20260526.clear();

  HZuvo& z = HZuvo::Me();
  const std::u16string milestones = z.GradeMilestoneWords11_zandor_20260526();
  const std::u16string current = HPrefs::Me().CurrentWord();
  // Rebuilds the set only when the learned string differs from the one it was made from, so
  // ordinary page turns skip that work.
  if (_learnedSetOf != _learnedWords) {
    _learnedSet.Assign(_learnedWords);
    _learnedSetOf = _learnedWords;
  }
  const std::vector<std::u16string> pages = GetContentsToDisplay_zandor_20260617();
  // The list may have shrunk or been switched since the last refresh, so the page is clamped
  // before it is used as an index. Pages count from 1: page 2 reads pages[1].
  _currentPage = WordCardsRules::ClampPage(_currentPage, int(pages.size()));
  const std::u16string text = pages.empty() ? std::u16string() : pages[size_t(_currentPage - 1)];

  if (engine::GridLayoutGroup* grid = gridForWords.Get()) {
    engine::GameObject* g = grid->gameObject();
    size_t i = 0;
    for (size_t k = 0; k < g->ChildCount(); ++k) {
      auto* card = g->Child(k)->GetComponent<MyToggle>();
      // Search spacers share the grid with the cards. Children without a MyToggle are passed over
      // without advancing `i`, so no character is lost to a spacer.
      if (!card) continue;
      if (i < text.size()) {
        ShowCard(card, std::u16string_view(text).substr(i, 1), milestones, current);
      } else {
        card->gameObject()->SetActive(false);
        // A surplus card is switched off silently; a notified change would run the deselect branch
        // and could remove a character from `_selectedWords`.
        card->SetIsOnWithoutNotify(false);
      }
      ++i;
    }
  }
  if (engine::Text* t = pageTxt.Get())
    t->SetText(pages.empty()
                   ? u"0/0"
                   : WordCardsNumber(size_t(_currentPage)) + u"/" + WordCardsNumber(pages.size()));
  if (gradeLabel_zandor_20260526) UpdateGradeLabel_zandor_20260526(text);
}

void WholeViewOfAllWords::ShowCard(MyToggle* card, std::u16string_view c,
                                   std::u16string_view milestones, std::u16string_view current) {
  engine::GameObject* go = card->gameObject();
  go->SetActive(true);
  engine::Image* back = WordCardBack(card);
  engine::Text* label = WordCardLabel(card);
  // Cards are reused, so colours, toggle state, badge, name and alias are all reset before the
  // marks for the new character go on.
  if (back) back->color = engine::Color::White();
  if (label) {
    label->color = kWordCardsInk;
    label->SetText(std::u16string(c));
  }
  card->SetIsOnWithoutNotify(false);
  if (card->myContent) card->myContent->SetActive(false);
  // The object name is what OnClickWordCard reads back as the tapped character, so it must stay
  // the bare character; the marks go only into `alias`.
  go->SetName(std::u16string(c));
  card->alias = std::u16string(c);

  if (c == current) {
    if (engine::GameObject* frame = highlightFrame.Get()) {
      // There is one real frame, moved from card to card, and it is made the last sibling so that
      // it draws over the card's other children.
      frame->SetParent(go, false);
      frame->SetLocalPosition({0, 0, 0});
      frame->SetAsLastSibling();
      frame->SetActive(true);
    }
  } else if (milestones.find(c) != std::u16string_view::npos) {
    if (engine::GameObject* frame = highlightFrame.Get()) {
      if (engine::GameObject* copy = engine::Instantiate(frame, go)) {
        copy->SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        if (auto* img = copy->GetComponent<engine::Image>()) img->color = kWordCardsMilestoneTint;
        _milestoneFrames_zandor_20260526.emplace_back(copy);
      }
    }
  }
  if (_learnedSet.Has(c)) {
    // The "*" must be added before the two tag calls below, which search the alias for it to
    // choose the badge colour.
    card->alias += u"*";
    // The same blue as kWordCardsInk, whose 0x05, 0x58, 0x82 are 5, 88, 130, with 20 as the fourth
    // byte. The label turns white because ink on this back would be blue on blue.
    if (back) back->color = engine::Color::FromBytes(5, 88, 130, 20);
    if (label) label->color = engine::Color::White();
  }
  if (_focusSet.Has(c)) TagWithFocus(card);
  // Both tags write to the same badge, so for a character on both lists the skipped look wins. A
  // learned one ends with the character followed by "*+-" as alias.
  if (_ignoreSet.Has(c)) TagWithIgnore(card);
  // Restores the selection after a page turn or filter change without sound, popup or a second
  // entry in `_selectedWords`.
  if (_selectedWords.find(c) != std::u16string::npos) card->SetIsOnWithoutNotify(true);
}

void WholeViewOfAllWords::UpdateGradeLabel_zandor_20260526(std::u16string_view pageText) {
  engine::Text* label = gradeLabel_zandor_20260526.Get();
  if (!label) return;
  if (pageText.empty()) {
    label->SetText(u"");
    return;
  }
  HZuvo& z = HZuvo::Me();
  // The last character of the page decides the grade, so a page that spans two grades is labelled
  // from the one it ends in.
  int g = z.GetProgressIdxByWord(pageText.substr(pageText.size() - 1));
  // Keeps the index inside the six grades, 0 to 5, before it is used on AnchorWords; anything else
  // falls back to the first grade.
  if (g < 0 || g > 5) g = 0;
  label->SetText(WordCardsRules::GradeLabel(pageText, g, AllConst::AnchorWords[size_t(g)],
                                            z.pureNewWordsInOrder()));
}

void WholeViewOfAllWords::TagWithFocus(MyToggle* card) {
  if (!card) return;
  const bool learned = card->alias.find(u'*') != std::u16string::npos;
  if (engine::GameObject* badge = card->myContent.Get()) {
    badge->SetActive(true);
    if (auto* img = WordCardsFirstImage(badge)) {
      img->sprite = focusSpr;
      img->color = learned ? kWordCardsLearnedHard : focusCol;
    }
  }
  // Added only once, so tagging a card again does not lengthen its alias.
  if (card->alias.find(u'+') == std::u16string::npos) card->alias += u"+";
}

void WholeViewOfAllWords::TagWithIgnore(MyToggle* card) {
  if (!card) return;
  const bool learned = card->alias.find(u'*') != std::u16string::npos;
  if (engine::GameObject* badge = card->myContent.Get()) {
    badge->SetActive(true);
    if (auto* img = WordCardsFirstImage(badge)) {
      img->sprite = ignoreSpr;
      img->color = learned ? kWordCardsLearnedSkipped : ignoreCol;
    }
  }
  if (card->alias.find(u'-') == std::u16string::npos) card->alias += u"-";
}

void WholeViewOfAllWords::ChangePage(int delta) {
  HZuvo& z = HZuvo::Me();
  // The sound comes before the page check, so a press is heard even when the active filter has no
  // pages.
  if (delta >= 1)
    z.PlayTurnNextPage();
  else
    z.PlayTurnPreviousPage();
  const std::vector<std::u16string> pages = GetContentsToDisplay_zandor_20260617();
  if (pages.empty()) return;
  _currentPage = WordCardsRules::TurnPage(_currentPage, delta, int(pages.size()));
  RefreshPageForAllWords();
  // Under a filter the page number counts pages of a short list and would be wrong for the course
  // text, so only unfiltered turns are stored. The refresh above has already clamped the number.
  if (!AnyFilterOn()) StoreGradePage(_currentPage);
}

void WholeViewOfAllWords::StoreGradePage(int page) {
  HPrefs& prefs = HPrefs::Me();
  // Reads the stored text of all grades and writes back the result for the current one, so the
  // other grades' pages go through StoreGradePage with it.
  prefs.SetWordCardsGradePages_zandor_20260526(WordCardsRules::StoreGradePage(
      prefs.WordCardsGradePages_zandor_20260526(), HZuvo::Me().CurrentGrade(), page));
}

// ---- cards and count --------------------------------------------------------------------------

void WholeViewOfAllWords::OnClickWordCard(MyToggle* card) {
  if (!card) return;
  HZuvo& z = HZuvo::Me();
  const std::u16string c = card->gameObject()->Name();
  if (card->isOn) {
    // The sound plays before the limit is checked, so a refused character is still read aloud.
    // With "无" neither branch applies and the card is silent.
    if (_readingType == u"字")
      z.PlaySingleWordAudio(c);
    else if (_readingType == u"词")
      z.PlayLouderAudioByType(c, u"词", UserType::CurrentWord);
    if (int(_selectedWords.size()) >= _MAX_SELECTED_WORDS) {
      ShowSelectionLimitDialog();
      // With 50 characters chosen, the next tap is refused. The card goes back off silently, as a
      // notified change would come in here again as a deselection; the return also skips the popup
      // and the count.
      card->SetIsOnWithoutNotify(false);
      return;
    }
    if (_selectedWords.find(c) == std::u16string::npos) _selectedWords += c;
  } else {
    z.PlayAudioBySO(0, 27, nullptr, 1);
    // Removes every occurrence. ShowCard names a card with one character, so each pass shortens
    // the string and the loop ends.
    for (size_t at; (at = _selectedWords.find(c)) != std::u16string::npos;)
      _selectedWords.erase(at, c.size());
  }
  ShowNumbersPopup(card->isOn);
  UpdateCountDisplay();
}

void WholeViewOfAllWords::ShowSelectionLimitDialog() {
  HZuvo::Me().CreateBox_OneButton(u"同一批操作，最多50个。\n如想更多，请分批操作。",
                                  engine::TextAnchor::MiddleCenter, 80, false);
}

void WholeViewOfAllWords::ShowNumbersPopup(bool added) {
  engine::Text* model = popupPrefab.Get();
  engine::Text* count = choosedCount.Get();
  if (!model || !count) return;
  engine::GameObject* copy = engine::Instantiate(model->gameObject(), count->gameObject(), true);
  if (!copy) return;
  copy->SetActive(true);
  auto* text = copy->GetComponent<engine::Text>();
  if (!text) return;
  engine::Vec3 p = copy->LocalPosition();
  if (added) {
    text->SetText(u"+1");
    // "+1" starts at 120 and sinks to 20 within a second; "-1" starts at the copy's own height and
    // also sinks by 100.
    p.y = 120;
  } else {
    text->SetText(u"-1");
    text->color = kWordCardsMinusOne;
  }
  copy->SetLocalPosition(p);
  // The tween outlives this call, and the copy may be destroyed with the library meanwhile, so the
  // callbacks hold Refs and check them.
  engine::Ref<engine::GameObject> copyRef(copy);
  engine::Ref<engine::Text> textRef(text);
  engine::TweenLocalMoveY(copy, p.y - 100, 1.0f);
  engine::TweenFade([textRef] { return textRef ? textRef->color : engine::Color{}; },
                    [textRef](engine::Color c) {
                      if (engine::Text* t = textRef.Get()) t->color = c;
                    },
                    0.f, 1.0f)
      .SetTarget(textRef)
      .OnComplete([copyRef] {
        // Each tap makes its own copy, which removes itself once it has faded out.
        if (copyRef) engine::Destroy(copyRef.Get());
      });
}

void WholeViewOfAllWords::UpdateCountDisplay() {
  engine::Text* count = choosedCount.Get();
  // With nothing selected and no number shown yet, the count stays blank instead of showing "0",
  // and the buttons keep their template look. Once a number has been shown, emptying the selection
  // does run on to "0".
  if (_selectedWords.empty() && (!count || count->text.empty())) return;
  const bool any = !_selectedWords.empty();
  if (count) {
    engine::Ref<engine::Text> countRef(count);
    // Quick taps can arrive within the 0.2 seconds of the last change; the older tween is ended so
    // that two do not write to the same text.
    engine::TweenManager::Current().Kill(engine::TweenId(countRef));
    engine::TweenText(
        countRef, [countRef] { return countRef ? countRef->text : std::u16string(); },
        [countRef](const std::u16string& t) {
          if (engine::Text* c = countRef.Get()) c->SetText(t);
        },
        WordCardsNumber(_selectedWords.size()), 0.2f)
        .SetEase(engine::Ease::OutBack);
  }
  for (const engine::Ref<engine::Button>& b : fixButtons) {
    engine::Image* img = b ? WordCardsFirstImage(b->gameObject()) : nullptr;
    if (!img) continue;
    img->color = any ? kWordCardsSelectionButtons : engine::Color::White();
    img->sprite = any ? stereoSpr : flatSpr;
  }
}

// ---- reading type, tip, legend ----------------------------------------------------------------

void WholeViewOfAllWords::OnClickReadingTypeToggle(engine::Toggle* toggle) {
  // A choice also switches the previous toggle off, and that call must not store the old type
  // again.
  if (!toggle || !toggle->isOn) return;
  const std::u16string name = toggle->gameObject()->Name();
  engine::GameObject* marker = highlightToggle.Get();
  if (marker) marker->SetName(name);
  _readingType = name;
  if (marker) {
    // Finishes a move still under way, so the new one starts from a settled position and two
    // tweens do not pull at the marker.
    engine::TweenManager::Current().Complete(engine::TweenId(marker));
    engine::TweenLocalMoveY(marker, toggle->gameObject()->LocalPosition().y, 0.2f)
        .SetEase(engine::Ease::InOutQuad);
  }
  HPrefs::Me().SetReadingAudioTypeInWordCards(name);
  ShowTip(name);
}

void WholeViewOfAllWords::ShowTip(std::u16string_view toggleName) {
  SlideInTipStrip(showTip.Get(), WordCardsRules::ReadingTipText(toggleName), 270);
}

void WholeViewOfAllWords::OnClickBtnVerticleTip() {
  HZuvo& z = HZuvo::Me();
  z.PlayClick(false);
  z.CreateBox_OneButton(u"蓝色的表示已学字，白色的表示未学字。", engine::TextAnchor::MiddleCenter,
                        80, false);
}

// ---- leaving ----------------------------------------------------------------------------------

void WholeViewOfAllWords::HandOverSelection(std::u16string words) {
  HZuvo& z = HZuvo::Me();
  // The next library's Awake reads this string. The flag set with it makes OnDestroy keep the
  // string when the old library goes.
  z.Dashboard().selectedWordsInCards = std::move(words);
  z.SetFlagIntoDict(MyLastingFlags::NeedClickWholeViewBtn, true);
}

void WholeViewOfAllWords::BeforeLeaving() {
  // Set before the scene changes, so that OnDestroy does not empty the selection just handed over.
  _isLeavingWordCards_zandor_20260727 = true;
  HandOverSelection(_selectedWords);
}

void WholeViewOfAllWords::BeforeClosing() {
  _isLeavingWordCards_zandor_20260727 = true;
  // Emptied here because the leaving flag makes OnDestroy return before its own clear. This also
  // drops a selection when the lasting flag is still set.
  HZuvo::Me().Dashboard().selectedWordsInCards.clear();
  if (_shield) engine::Destroy(_shield.Get());
  engine::Destroy(gameObject());
}

void WholeViewOfAllWords::OnDestroy() {
  HZuvo& z = HZuvo::Me();
  // Checked before anything reaches for Dashboard(), as the library may be torn down after the
  // state object is gone.
  if (z.IsDashboardDone()) return;
  if (_isLeavingWordCards_zandor_20260727) return;
  if (z.GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn)) return;
  // Reached when the library goes without a close or a hand-over, for example with its scene; a
  // leftover selection would otherwise reappear in the next library.
  z.Dashboard().selectedWordsInCards.clear();
}

}  // namespace zuvo
