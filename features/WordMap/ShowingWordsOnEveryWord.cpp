/*
 * Drives one cell of the word map, using the cell's object name as its state. CheckMyself takes
 * the character out of the name, looks it up in the sets of the controller's current screen, and
 * writes the outcome back as name markers, colours, a frame and a pulse; a release hands the
 * marked name to that screen. Child visibility passes through flags that Apply copies to the
 * objects, so several Show calls can be grouped between BeginChange and EndChange. ClearCell
 * returns the cell to blank, while the other methods here only add markers.
 */
#include "features/WordMap/ShowingWordsOnEveryWord.h"

#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/WordMap/FlowLineShowingWords.h"
#include "features/WordMap/FlowLineShowingWordsMonoInSecondScene.h"
#include "features/WordMap/WordMapRules.h"

namespace zuvo {

namespace {

constexpr float kWordMapFadedAlpha = 0.2f;
constexpr float kWordMapCurrentZ = -20;
// The pinyin label sits 19 units higher while its cell is the current one; ClearCell puts it back
// to 49.
constexpr float kWordMapCurrentPinyinY = 68;
constexpr float kWordMapPinyinY = 49;

// An empty part matches every name, so a caller with a possibly empty part must test for that
// first, as CheckMyself does with the current character.
bool WordMapNameHas(std::u16string_view name, std::u16string_view part) {
  return name.find(part) != std::u16string_view::npos;
}

void WordMapKillTweens(engine::GameObject* target) {
  // The tween manager is reached only while an engine is current, so this can also be called when
  // none is.
  if (target && engine::Engine::HasCurrent()) engine::TweenManager::Current().Kill(target);
}

}  // namespace

void ShowingWordsOnEveryWord::Describe(engine::FieldList<ShowingWordsOnEveryWord>& f) {
  f.Field("_originalScale", &ShowingWordsOnEveryWord::_originalScale);
}

// Runs its lookups once, and starts the four visibility flags from what the objects show at that
// moment. Each child is optional: a missing one leaves its Ref empty and its flag false. Child
// order is fixed as block, picture, pinyin; only the mark is found by name.
void ShowingWordsOnEveryWord::FindParts() const {
  if (_partsFound) return;
  _partsFound = true;
  engine::GameObject* go = gameObject();
  _label = engine::Ref<engine::Text>(go->GetComponent<engine::Text>());
  if (go->ChildCount() > 0) {
    engine::GameObject* block = go->Child(0);
    _blockObject = engine::Ref<engine::GameObject>(block);
    _blockImage = engine::Ref<engine::Image>(block->GetComponent<engine::Image>());
    _blockShine = engine::Ref<engine::UIShiny>(block->GetComponent<engine::UIShiny>());
  }
  if (go->ChildCount() > 1) {
    _pictureObject = engine::Ref<engine::GameObject>(go->Child(1));
    _picture = engine::Ref<engine::Image>(go->Child(1)->GetComponent<engine::Image>());
  }
  if (go->ChildCount() > 2) {
    _pinyin = engine::Ref<engine::Text>(go->Child(2)->GetComponent<engine::Text>());
    _pinyinRect = engine::Ref<engine::RectTransform>(go->Child(2)->GetComponent<engine::RectTransform>());
  }
  _focusMark = engine::Ref<engine::GameObject>(go->Find(u"focus"));
  _blockOn = _blockObject && _blockObject->ActiveSelf();
  _pictureOn = _pictureObject && _pictureObject->ActiveSelf();
  _pinyinOn = _pinyin && _pinyin->gameObject()->ActiveSelf();
  _markOn = _focusMark && _focusMark->ActiveSelf();
}

void ShowingWordsOnEveryWord::Apply() {
  // While a change is open only the flags move; EndChange clears _changing before it calls here,
  // so the final flags reach the objects in one go.
  if (_changing) return;
  if (engine::GameObject* o = _blockObject.Get()) o->SetActive(_blockOn);
  if (engine::GameObject* o = _pictureObject.Get()) o->SetActive(_pictureOn);
  if (engine::Text* t = _pinyin.Get()) t->gameObject()->SetActive(_pinyinOn);
  if (engine::GameObject* o = _focusMark.Get()) o->SetActive(_markOn);
}

void ShowingWordsOnEveryWord::ShowBlock(bool on) {
  FindParts();
  _blockOn = on;
  Apply();
}

void ShowingWordsOnEveryWord::ShowPinyin(bool on) {
  FindParts();
  _pinyinOn = on;
  Apply();
}

void ShowingWordsOnEveryWord::ShowMark(bool on) {
  FindParts();
  _markOn = on;
  Apply();
}

void ShowingWordsOnEveryWord::ShowPicture(bool on) {
  FindParts();
  _pictureOn = on;
  Apply();
}

void ShowingWordsOnEveryWord::BeginChange() {
  FindParts();
  _changing = true;
}

void ShowingWordsOnEveryWord::EndChange() {
  _changing = false;
  Apply();
}

engine::Image* ShowingWordsOnEveryWord::ColourBlock() const {
  FindParts();
  // Tests the flag, not the object, so the answer is already right inside an open change, when the
  // object has not been switched yet.
  return _blockOn ? _blockImage.Get() : nullptr;
}

engine::UIShiny* ShowingWordsOnEveryWord::Shine() const {
  return ColourBlock() ? _blockShine.Get() : nullptr;
}

engine::Text* ShowingWordsOnEveryWord::Label() const {
  FindParts();
  return _label.Get();
}

engine::Text* ShowingWordsOnEveryWord::Pinyin() const {
  FindParts();
  return _pinyin.Get();
}

void ShowingWordsOnEveryWord::AppendOnce(std::u16string_view marker) {
  engine::GameObject* go = gameObject();
  // The test is a plain substring search, so "_fake" is not added to a name that already ends in
  // "_black_fake".
  if (!WordMapNameHas(go->Name(), marker)) go->SetName(go->Name() + std::u16string(marker));
}

void ShowingWordsOnEveryWord::AddColor(engine::Color block) {
  engine::Image* image = ColourBlock();
  // Without a showing block the text keeps its colour too: the dark ink is applied only together
  // with a block behind it.
  if (!image) return;
  if (engine::Text* label = Label()) label->color = kInk;
  image->color = block;
}

void ShowingWordsOnEveryWord::StopPulse() {
  engine::GameObject* go = gameObject();
  if (_tweened) WordMapKillTweens(go);
  _tweened = false;
  // A zero _originalScale means no pulse has recorded a scale, so the scale is left alone.
  // Resetting it to zero afterwards keeps a second call from restoring an outdated value.
  if (_originalScale.x != 0 || _originalScale.y != 0 || _originalScale.z != 0) {
    go->SetLocalScale(_originalScale);
    _originalScale = {0, 0, 0};
  }
}

void ShowingWordsOnEveryWord::ClearCell() {
  FindParts();
  // Comes first so that a cell caught in mid-pulse returns to its resting scale before it is used
  // again.
  StopPulse();
  engine::GameObject* go = gameObject();
  go->SetName(std::u16string(WordMapRules::kEmptyCell));
  if (engine::Text* label = _label.Get()) {
    label->SetText(std::u16string(WordMapRules::kEmptyCell));
    label->color = engine::Color::White();
  }
  if (engine::Image* picture = _picture.Get()) picture->sprite = nullptr;
  if (engine::RectTransform* rect = _pinyinRect.Get()) rect->SetAnchoredY(kWordMapPinyinY);
  const engine::Vec3 p = go->LocalPosition();
  // Undoes the shift to z -20 that CheckMyself gives the current character's cell.
  if (p.z != 0) go->SetLocalPosition({p.x, p.y, 0});
  _blockOn = _pictureOn = _pinyinOn = _markOn = false;
  Apply();
  // Anything else under the cell (a frame moved here) goes off too.
  for (size_t k = 3; k < go->ChildCount(); ++k)
    if (go->Child(k) != _focusMark.Get()) go->Child(k)->SetActive(false);
}

void ShowingWordsOnEveryWord::Pulse() {
  engine::GameObject* go = gameObject();
  const engine::Vec3 scale = go->LocalScale();
  // The resting scale is recorded before the tween starts, since StopPulse has no other source for
  // it. From 0.88 the cell swings up to about 0.968 and back, without end, until it is killed.
  _originalScale = scale;
  WordMapKillTweens(go);
  _tweened = true;
  engine::TweenScale(go, scale * 1.1f, 0.6f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void ShowingWordsOnEveryWord::CheckMyself(std::u16string_view task) {
  engine::GameObject* go = gameObject();
  const bool switching = WordMapNameHas(task, u"切");
  // Marks, empty cells and names holding "fake" have nothing to evaluate. A "切" task skips this
  // test, so it still reaches cells that the colouring pass has already marked as fake.
  if (!switching && (WordMapRules::IsMark(go->Name()) || go->Name() == WordMapRules::kEmptyCell ||
                     WordMapNameHas(go->Name(), u"fake")))
    return;
  FlowLineShowingWordsMonoInSecondScene* screen =
      FlowLineShowingWords::Instance().MyMonoInSecondScene.Get();
  if (!screen) return;
  // Drops the markers and the Latin note prefix: "<zhǎng长_focus" gives "长". The set lookups need
  // exactly one character, hence `one`.
  const std::u16string word = WordMapRules::ChineseOnly(go->Name());
  const bool one = word.size() == 1;
  engine::Text* label = Label();

  if (task == FlowLineShowingWords::Task_NeedTwinkle) {
    StopPulse();
    // ClearCell does not touch the enabled state of the block image or its shine, so both are
    // reset here; otherwise a cell that showed a skipped character would keep its block image
    // disabled for the next one.
    if (engine::Image* block = ColourBlock()) {
      block->SetEnabled(true);
      if (engine::UIShiny* shine = Shine()) shine->SetEnabled(false);
    }
    if (one && screen->_focusSet.Has(word[0])) {
      AppendOnce(u"_focus");
      ShowMark(true);
    }
    // The order decides: skipped wins over learned, and learned over studiable. The hard mark
    // above is independent and can join any of them.
    if (one && screen->_skipSet.Has(word[0])) {
      if (!WordMapNameHas(go->Name(), u"black")) {
        go->SetName(go->Name() + u"_black_fake");
        if (label) label->SetAlpha(kWordMapFadedAlpha);
        // Only the image is disabled; _blockOn stays true, so ColourBlock and Shine still return
        // their parts for this cell.
        if (engine::Image* block = ColourBlock()) block->SetEnabled(false);
      }
    } else if (one && screen->_learnedSet.Has(word[0])) {
      const bool hasBlock = ColourBlock() != nullptr;
      AddColor(kYellow);
      AppendOnce(u"_yellow");
      // A coloured state without a block to colour, such as a repeat of a character whose first
      // cell took the block, is marked fake, and later colouring passes leave it alone.
      if (!hasBlock) AppendOnce(u"_fake");
    } else if (one ? screen->_courseSet.Has(word[0])
                   : !word.empty() && HZuvo::Me().CanStudyThisWord(word)) {
      const bool hasBlock = ColourBlock() != nullptr;
      AddColor(kBlue);
      AppendOnce(u"_blue");
      if (!hasBlock) AppendOnce(u"_fake");
    }
  } else if (task == FlowLineShowingWords::Task_SwitchJin) {
    FindParts();
    engine::Image* picture = _picture.Get();
    // A cell with a picture sprite goes back to its text at full alpha; one without a picture
    // fades to 0.2 unless its block is on.
    if (!picture || !picture->sprite) {
      if (label && !_blockOn) label->SetAlpha(kWordMapFadedAlpha);
    } else {
      ShowPicture(false);
      if (label) label->SetAlpha(1);
    }
  }

  const std::u16string& current = screen->_currentWord;
  if (!current.empty() && WordMapNameHas(go->Name(), current)) {
    // The "_red" marker makes the move forward and the pinyin shift happen once, although both
    // tasks come through here.
    if (!WordMapNameHas(go->Name(), u"_red")) {
      AppendOnce(u"_red");
      const engine::Vec3 p = go->LocalPosition();
      go->SetLocalPosition({p.x, p.y, kWordMapCurrentZ});
      FindParts();
      if (engine::RectTransform* rect = _pinyinRect.Get()) rect->SetAnchoredY(kWordMapCurrentPinyinY);
    }
    if (engine::UIShiny* shine = Shine()) {
      shine->SetEnabled(true);
      screen->PlaceFocusFrame(go);
    } else {
      AppendOnce(u"_fake");
    }
    Pulse();
    // Returning here keeps the current character from also taking the remembered frame.
    return;
  }
  if (!screen->IsRememberedWordOfThisGrade_zandor_20260725(go->Name()) ||
      WordMapNameHas(go->Name(), u"fake"))
    return;
  engine::UIShiny* shine = Shine();
  if (!shine) return;
  shine->SetEnabled(true);
  screen->PlaceRememberedFrame(go);
  Pulse();
}

void ShowingWordsOnEveryWord::OnPointerDown(engine::PointerEventData&) {
  engine::GameObject* go = gameObject();
  if (go->Name() == WordMapRules::kEmptyCell) return;
  // Must precede reading LocalScale below, so that the shrink starts from the resting scale and
  // not from a point within the pulse.
  StopPulse();
  HZuvo::Me().PlayClick(false);
  const engine::Vec3 scale = go->LocalScale();
  _tweened = true;
  HZuvoExtension::Zuvo_DoYoyo(engine::TweenScale(go, scale * 0.5f, 0.06f));
}

void ShowingWordsOnEveryWord::OnPointerUp(engine::PointerEventData&) {
  engine::GameObject* go = gameObject();
  if (go->Name() == WordMapRules::kEmptyCell) return;
  FlowLineShowingWords& flow = FlowLineShowingWords::Instance();
  FlowLineShowingWordsMonoInSecondScene* screen = flow.MyMonoInSecondScene.Get();
  if (!screen) return;
  // Stored at once, before the delay, and as the full object name with any note prefix and
  // markers, not as the bare character.
  screen->currentClickedWord = go->Name();
  // The wait runs on the lasting state object, so it outlives this screen; it decides only when
  // this screen is still the controller's.
  engine::Ref<FlowLineShowingWordsMonoInSecondScene> pressedOn(screen);
  // The screen is held by Ref and compared with the controller's again when the wait ends, because
  // another screen may have taken its place in the meantime.
  auto decide = [pressedOn] {
    FlowLineShowingWords& f = FlowLineShowingWords::Instance();
    if (!pressedOn || f.MyMonoInSecondScene.Get() != pressedOn.Get()) {
      engine::Log::Warning(std::u16string(FlowLineShowingWords::kGoneLog) + u"OnClickWord");
      return;
    }
    f.OnCall(EnumShowingWords::OnClickWord);
  };
  HZuvo::Me().MyInvoke(decide, kReleaseDelay);
}

}  // namespace zuvo
