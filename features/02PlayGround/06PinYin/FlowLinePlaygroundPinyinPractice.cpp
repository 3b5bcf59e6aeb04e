// The blending practice of the pinyin page (the tab "拼读练习"): the course characters in order,
// each said and shown as an equation of its parts on key row 5 (blanks "?", the syllable and the
// character as "$" replay cells), the options of the part to fill laid from the first key, right
// taps that jump the answer into its blank, wrong taps that pulse the right key's circle on the
// first part, the read-out, the move to the next character (stored as "拼读练习进度字" in the
// device's store) and the previous-character button with its tip.
//
// Every delayed step and task of the practice is tied to the equation it was started for: it
// acts only while the practice tab still shows that equation (`_equationGeneration`), so leaving
// the tab or going back a character in a pause cancels what the old equation had due.
#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/Engine.h"
#include "data/HPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Canvas.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"
#include "features/02PlayGround/06PinYin/PinyinPracticeRules.h"
#include "features/02PlayGround/06PinYin/PinyinTableRules.h"
#include "services/ToggleBesideMarker.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

namespace PR = PinyinTableRules;

// The copy's jump settles fast and eases out (one flash of an out-flash curve).
float PinyinPracticeOutFlash(float t, float, float) {
  // Runs from 0 to 1 and slows towards the end: at t = 0.5 it gives 1 - 0.25 = 0.75, so three
  // quarters of the way is done at half time.
  return 1.0f - (1.0f - t) * (1.0f - t);
}

// Accepts null, and calls SetActive just when the state really changes.
void PinyinPracticeShow(engine::GameObject* g, bool shown) {
  if (g && g->ActiveSelf() != shown) g->SetActive(shown);
}

// The one place the key is turned into UTF-8, so that reading and writing can't drift apart.
std::string PinyinProgressKey() {
  return engine::ToUtf8(PR::PREFS_KEY_PINYIN_PRACTICE_WORD);
}

// An empty result is fine here: PracticeStart then ignores the stored side.
std::u16string PinyinStoredProgress() {
  return engine::ToUtf16(engine::Preferences::App().GetString(PinyinProgressKey()));
}

void PinyinStoreProgress(std::u16string_view word) {
  engine::Preferences::App().SetString(PinyinProgressKey(), engine::ToUtf8(word));
}

}  // namespace

// Sets a pulsed circle's scale and colour back when the pulse task ends, stopped or not.
struct PinyinPracticeCircleRestore {
  // Held as Refs and looked up again at the end, because the key can be destroyed while the pulse
  // is still running.
  engine::Ref<engine::GameObject> circle;
  engine::Ref<engine::Graphic> graphic;
  engine::Vec3 scale;
  engine::Color colour;
  ~PinyinPracticeCircleRestore() {
    if (engine::GameObject* c = circle.Get()) c->SetLocalScale(scale);
    if (engine::Graphic* g = graphic.Get()) g->color = colour;
  }
};


// ---- starting ----------------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::PreparePractice() {
  _currentPracticeWord = HPrefs::Me().CurrentWord();
  // The listener holds a Ref rather than a bare `this`, so a click after the page is gone does
  // nothing.
  engine::Ref<FlowLinePlaygroundPinyinMono> self(this);
  if (engine::Button* b = btnPrevious.Get())
    _listeners += b->onClick.Connect([self] {
      if (self) self->OnClickBtnPrevious();
    });
  if (engine::RectTransform* tip = tipObj.Get()) {
    if (auto* text = tip->gameObject()->GetComponentInChildren<engine::Text>(true))
      text->SetText(std::u16string(PR::kFirstWordTip));
    // The width is read before SetSizeDelta replaces it, so the tip's x comes from its old width.
    const float width = tip->SizeDelta().x;
    tip->SetAnchoredPosition(engine::Vec2(width, 320.0f * PageScale()));
    tip->SetSizeDelta(engine::Vec2(TipStripWidth(PR::kFirstWordTip), PR::kTipHeight));
  }
}

// Index and word are both set before the load, because the load steps on from `_currentWordIndex`
// when the character has no pinyin.
void FlowLinePlaygroundPinyinMono::InitPinyinPractice() {
  const std::u16string words = HZuvo::Me().pureNewWordsInOrder();
  const PR::StartPoint start =
      PR::PracticeStart(words, _currentPracticeWord, PinyinStoredProgress());
  _currentWordIndex = start.index;
  _currentPracticeWord = start.word;
  LoadPinyinEquation(_currentPracticeWord);
}

// Replaces the whole state of the practice with the equation of `word`, says the character and
// draws the row. The callers set `_currentWordIndex` first.
void FlowLinePlaygroundPinyinMono::LoadPinyinEquation(std::u16string_view word) {
  HZuvo& z = HZuvo::Me();
  const std::u16string words = z.pureNewWordsInOrder();
  const int count = static_cast<int>(words.size());
  // A copy is needed: callers pass a view of `_currentPracticeWord`, which is assigned again
  // further down while the text is still in use.
  std::u16string character(word);
  std::u16string pinyin = z.GetPinYinByWord(character);
  // A character without pinyin is skipped (progress moves on); one pass over the list at most.
  for (int skipped = 0; pinyin.empty(); ++skipped) {
    IDebug::Debug::LogWarning(PR::NoPinyinWarning(character));
    const int next = PR::NextWordIndex(_currentWordIndex, count);
    // With 3 characters and no pinyin at all, the first one and two more are looked at; at skipped
    // = 2 the test 2 + 1 >= 3 gives up. An empty list stops at once through next < 0.
    if (next < 0 || skipped + 1 >= std::max(count, 1)) {
      // Raising the generation cancels the steps still due for the old equation. The empty parts
      // then make UpdatePinyinPracticeUI return early and OnClickPracticeKey just switch the
      // tapped key off again.
      ++_equationGeneration;
      _pinyinEquationParts.clear();
      _isPartFilled.clear();
      _correctAnswers.clear();
      _equationToggles.clear();
      _currentFillIndex = 0;
      _isEquationComplete = false;
      _currentSyllableNumber = 0;
      BlankAllKeys();
      engine::Log::Warning(PR::kNoUsableWordLog);
      return;
    }
    _currentWordIndex = next;
    character = words.substr(static_cast<size_t>(next), 1);
    _currentPracticeWord = character;
    // Skipped characters are stored as progress too, so the next start doesn't fall back behind
    // them.
    PinyinStoreProgress(character);
    pinyin = z.GetPinYinByWord(character);
  }
  // From here on PracticeShowsEquation is false for every step that captured the earlier number.
  ++_equationGeneration;
  StopCoroutine(_playEquationPartsSequentiallyCoroutine);
  // The pulse doesn't check the generation itself, so it has to be stopped here, or it would go on
  // scaling a circle under the new equation.
  StopCoroutine(_highlightCoroutine);
  _currentPracticeWord = character;
  _currentFillIndex = 0;
  _isEquationComplete = false;
  _currentSyllableNumber = 0;
  z.PlaySingleWordAudio(character);
  const PR::Equation e = PR::BuildEquation(z.SplitPinyinToYinJie(pinyin), pinyin);
  _pinyinEquationParts = e.elements;
  _isPartFilled = e.filled;
  _correctAnswers = e.answers;
  std::u16string shown;
  for (const std::u16string& element : e.elements) shown += element + u" ";
  engine::Log::Info(u"[Pinyin] 拼读练习：" + shown + character);
  // Must run before the drawing, which chooses between blanks and the finished row by
  // `_isEquationComplete`.
  FindNextEmptyPart();
  UpdatePinyinPracticeUI();
}

// Picks the first unfilled element. For b + ā = bā the flags are false, true, false, true, true:
// the index is 0, then 2 once the first part is filled, then the equation is complete and the
// index stays at 2. An empty list counts as complete.
void FlowLinePlaygroundPinyinMono::FindNextEmptyPart() {
  const auto at = std::find(_isPartFilled.begin(), _isPartFilled.end(), false);
  _isEquationComplete = at == _isPartFilled.end();
  if (!_isEquationComplete) _currentFillIndex = static_cast<int>(at - _isPartFilled.begin());
}

// ---- drawing -----------------------------------------------------------------------------------

namespace {
// Packs the page's three lists back into an Equation, so that the plain rule functions can work on
// the current state.
PR::Equation PinyinPracticeEquation(const std::vector<std::u16string>& elements,
                                    const std::vector<bool>& filled,
                                    const std::vector<std::u16string>& answers) {
  PR::Equation e;
  e.elements = elements;
  e.filled = filled;
  e.answers = answers;
  return e;
}
}  // namespace

// Draws the state left by FindNextEmptyPart: either the options and the row with its blanks, or
// the finished row followed by the read-out and the move to the next character.
void FlowLinePlaygroundPinyinMono::UpdatePinyinPracticeUI() {
  if (_pinyinEquationParts.empty()) return;
  if (!_isEquationComplete) {
    // The keys are blanked before the options are laid, or keys that the new table doesn't reach
    // would keep the old options.
    BlankAllKeys();
    // DrawEquationRow appends to this list, so it has to start empty for each drawing.
    _equationToggles.clear();
    // The options come first because they yield the kind that the row shows as a tag on the
    // current blank.
    const std::u16string kind = GenerateOptionsForCurrentPart();
    DisplayEquationFramework(kind);
    return;
  }
  DisplayCompleteEquation();
  engine::Log::Info(u"[Pinyin] 拼读练习完成：" + _currentPracticeWord);
  HandleEquationPartClick();
  const int generation = _equationGeneration;
  engine::Ref<FlowLinePlaygroundPinyinMono> self(this);
  // The pause grows with the number of parts: two parts give (2 + 1) x 0.8 = 2.4 s. Leaving the
  // tab or loading another equation in that time makes the step do nothing.
  After(PR::PauseBeforeNextWord(static_cast<int>(_correctAnswers.size())), [self, generation] {
    if (self && self->PracticeShowsEquation(generation)) self->MoveToNextWord();
  });
}

std::u16string FlowLinePlaygroundPinyinMono::GenerateOptionsForCurrentPart() {
  // Needs a valid `_currentFillIndex`; the caller gets here just when FindNextEmptyPart has found
  // an unfilled element.
  const std::u16string& target = _pinyinEquationParts[static_cast<size_t>(_currentFillIndex)];
  // The tables are searched and the hint is matched by the toneless form, while the equation keeps
  // the part with its tone.
  const std::u16string toneless = PR::ToneFreeForm(target);
  auto [table, kind] = DetermineOptionCategory(toneless);
  SetGridsByContentForPracticeTab(PR::Split(table), toneless);
  DisplayOptions();
  engine::Log::Info(u"[Pinyin] 拼读练习选项：" + kind + u" " + toneless);
  return kind;
}

std::pair<std::u16string_view, std::u16string> FlowLinePlaygroundPinyinMono::DetermineOptionCategory(
    std::u16string_view tonelessPart) const {
  const PR::OptionTable t = PR::ChooseOptionTable(tonelessPart, PR::_shengMu, PR::_yunMu,
                                                  PR::_zhengTi);
  if (t.fallback) IDebug::Debug::LogWarning(PR::FallbackWarning(tonelessPart));
  return {t.table, std::u16string(t.kind)};
}

void FlowLinePlaygroundPinyinMono::SetGridsByContentForPracticeTab(
    const std::vector<std::u16string>& tokens, std::u16string_view tonelessPart) {
  // Token i belongs to key i, so a token that is no syllable leaves a gap and doesn't shift the
  // ones after it. The loop ends with the shorter of the two lists.
  for (size_t i = 0; i < tokens.size() && i < _grids.size(); ++i) {
    engine::Toggle* key = _grids[i].Get();
    if (!key || !PR::IsSyllable(tokens[i])) continue;
    FillKey(key, tokens[i]);
    // The right option is circled for the first part alone: `_currentSyllableNumber` counts the
    // parts filled so far and is above 0 from the second one on.
    if (_currentSyllableNumber == 0 && tokens[i] == tonelessPart) ShowCircle(key, true);
  }
}

// Puts the previous-character button to the left of the first key of the equation row and shows
// it.
void FlowLinePlaygroundPinyinMono::DisplayOptions() {
  engine::Button* b = btnPrevious.Get();
  const size_t first = static_cast<size_t>(_equationRow * kKeysPerRow);
  engine::Toggle* anchor = first < _grids.size() ? _grids[first].Get() : nullptr;
  if (!b) return;
  if (anchor) {
    // 1.2 units of the camera that sees the page; an overlay canvas counts in screen pixels.
    float unit = 1.0f;
    const auto* canvas = anchor->gameObject()->GetComponentInParent<engine::Canvas>();
    // Without a camera, positions are in pixels, so the distance is converted: a screen 1920 high
    // and an orthographic size of 5 give 1920 / 10 = 192 pixels a unit, hence 230.4 pixels for 1.2
    // units.
    if (canvas && !canvas->EffectiveCamera()) {
      const engine::Camera* cam = engine::Camera::Main();
      const float ortho = cam ? cam->OrthographicSize() : 0.0f;
      // The test also keeps a missing camera or a size of 0 from causing a division by zero; the
      // unit then stays 1.
      if (ortho > 0) unit = static_cast<float>(engine::Screen::Height()) / (2.0f * ortho);
    }
    b->gameObject()->SetPosition(anchor->gameObject()->Position() -
                                 engine::Vec3(1.2f * unit, 0, 0));
    // On a narrow screen that can pass the canvas's left edge: the button stays inside it.
    auto* rect = b->gameObject()->GetComponent<engine::RectTransform>();
    auto* root = canvas ? canvas->RootCanvas() : nullptr;
    auto* rootRect = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect && rootRect) {
      engine::Vec3 button[4], screen[4];
      rect->GetWorldCorners(button);
      rootRect->GetWorldCorners(screen);
      // The margin is a tenth of the button's width. With the canvas edge at 0, a button 100 wide
      // whose left side is at 5 has a margin of 10 and moves right by 5.
      const float margin = 0.1f * (button[2].x - button[0].x);
      if (button[0].x < screen[0].x + margin)
        b->gameObject()->SetPosition(b->gameObject()->Position() +
                                     engine::Vec3(screen[0].x + margin - button[0].x, 0, 0));
    }
  }
  // Without an anchor key the button is still shown, at the place it already has.
  PinyinPracticeShow(b->gameObject(), true);
}

// Writes the equation's cells onto their keys. While parts are blank it also collects the blank
// keys in `_equationToggles`, where a right tap looks for its target.
void FlowLinePlaygroundPinyinMono::DrawEquationRow(std::u16string_view kind, bool complete) {
  const PR::Equation e =
      PinyinPracticeEquation(_pinyinEquationParts, _isPartFilled, _correctAnswers);
  const std::vector<PR::EquationCell> cells = PR::EquationCells(e, _currentPracticeWord);
  for (size_t i = 0; i < cells.size(); ++i) {
    // Cell i and EquationCellKey(e, i) use the same numbering; a cell that falls outside the grid
    // is skipped.
    const int index = PR::EquationCellKey(e, static_cast<int>(i));
    engine::Toggle* key =
        index >= 0 && index < static_cast<int>(_grids.size()) ? _grids[size_t(index)].Get() : nullptr;
    if (!key) continue;
    const PR::EquationCell& cell = cells[i];
    FillKey(key, cell.text);
    // Taps are told apart by this name and not by the label: a blank for b shows "?" but is named
    // "b?", and a replay cell is named like "bā$".
    key->gameObject()->SetName(cell.name);
    if (engine::Image* image = KeyImage(key)) {
      // The image of a "+" or "=" key gets alpha 0, so that just the sign is seen.
      image->color = engine::Color(1, 1, 1, cell.opaque ? 1.0f : 0.0f);
      image->raycastTarget = cell.tappable && !complete;
    }
    key->SetInteractable(cell.tappable && !complete);
    // Circle and tag left from an earlier drawing are hidden first; the current blank gets its own
    // back below.
    PinyinPracticeShow(KeyCircle(key), false);
    PinyinPracticeShow(KeyTag(key), false);
    if (!cell.blank || complete) continue;
    _equationToggles.emplace_back(key);
    // Of the blanks, the one to fill now gets the circle and the tag. The character cell has
    // element -1 and can't match.
    if (cell.element == _currentFillIndex) {
      ShowCircle(key, true);
      if (engine::GameObject* tag = KeyTag(key)) {
        if (auto* text = tag->GetComponentInChildren<engine::Text>(true))
          text->SetText(std::u16string(kind));
        PinyinPracticeShow(tag, true);
      }
    }
  }
}

void FlowLinePlaygroundPinyinMono::DisplayEquationFramework(std::u16string_view kind) {
  DrawEquationRow(kind, false);
}

void FlowLinePlaygroundPinyinMono::DisplayCompleteEquation() {
  // The kind can be empty, since a finished row draws no blank and so no tag.
  DrawEquationRow({}, true);
}

// ---- taps --------------------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::OnClickPracticeKey(engine::Toggle* key) {
  if (!key) return;
  if (_isEquationComplete || _pinyinEquationParts.empty()) {
    // Switched off without a notification, so this doesn't set off another round of tap handling.
    key->SetIsOnWithoutNotify(false);
    return;
  }
  // The mark is in the name of the syllable and character cells while parts are still blank.
  if (key->gameObject()->Name().find(PR::kReplayMark) != std::u16string::npos) {
    key->SetIsOnWithoutNotify(false);
    HandleEquationPartClick();
    return;
  }
  HandlePinyinPracticeOptionClick(key);
}

bool FlowLinePlaygroundPinyinMono::IsSamePinyinWithoutTone(std::u16string_view a,
                                                           std::u16string_view b) {
  return PR::IsSamePinyinWithoutTone(a, b);
}

// Returns the first key in grid order whose name matches without tones, or null if there is none.
// Blanks don't match, because the "?" in their name takes part in the comparison.
engine::Toggle* FlowLinePlaygroundPinyinMono::FindCorrectToggle(std::u16string_view part) const {
  for (const auto& ref : _grids)
    if (engine::Toggle* key = ref.Get(); key && IsSamePinyinWithoutTone(key->gameObject()->Name(), part))
      return key;
  return nullptr;
}

// The guard for delayed steps: the equation must be the one they were started for, and the
// practice tab must still be the current one.
bool FlowLinePlaygroundPinyinMono::PracticeShowsEquation(int generation) const {
  const engine::Toggle* tab = currentTab.Get();
  return generation == _equationGeneration && tab && tab->gameObject()->Name() == kPracticeTab;
}

void FlowLinePlaygroundPinyinMono::HandlePinyinPracticeOptionClick(engine::Toggle* key) {
  // A key going off is no answer, so the delayed switch-off of a tapped key has no effect here.
  if (!key || !key->IsOn()) return;
  if (_currentFillIndex < 0 || _currentFillIndex >= static_cast<int>(_pinyinEquationParts.size()))
    return;
  HZuvo& z = HZuvo::Me();
  // Copied, because the jump's completion uses it later, when the list may already belong to
  // another equation.
  const std::u16string answer = _pinyinEquationParts[static_cast<size_t>(_currentFillIndex)];
  const std::u16string name = key->gameObject()->Name();
  engine::Ref<FlowLinePlaygroundPinyinMono> self(this);
  engine::Ref<engine::Toggle> keyRef(key);
  const int generation = _equationGeneration;
  const auto switchOff = [keyRef] {
    if (engine::Toggle* k = keyRef.Get()) k->SetIsOn(false);
  };
  if (!IsSamePinyinWithoutTone(name, answer)) {
    engine::Log::Info(u"[Pinyin] 拼读练习：错 " + name);
    if (_currentSyllableNumber == 0) {
      if (engine::Toggle* right = FindCorrectToggle(answer)) {
        // The running pulse is stopped first so that its scale and colour are put back; otherwise
        // the new one would take a half-grown circle as the state to restore.
        StopCoroutine(_highlightCoroutine);
        _highlightCoroutine = StartCoroutine(
            HighlightCorrectAnswer(engine::Ref<engine::Toggle>(right)), "HighlightCorrectAnswer");
      }
    }
    After(0.1f, switchOff);
    // Tapping a blank counts as wrong too, since "b?" differs from "b", but its name is no
    // syllable to say.
    if (name.find(EMPTY_PLACEHOLDER) == std::u16string::npos)
      z.PlayLouderAudioByType(name, u"音节", UserType::CurrentLink);
    return;
  }
  engine::Log::Info(u"[Pinyin] 拼读练习：对 " + answer);
  z.PlayLouderAudioByType(name, u"音节", UserType::CurrentLink);
  // The same name that EquationCells gave the blank, which is how the target key is found.
  const std::u16string blankName = answer + std::u16string(EMPTY_PLACEHOLDER);
  engine::Toggle* blank = nullptr;
  for (const auto& ref : _equationToggles)
    if (engine::Toggle* t = ref.Get(); t && t->gameObject()->Name() == blankName) {
      blank = t;
      break;
    }
  engine::Text* label = KeyLabel(key);
  if (blank && label) {
    engine::Text* blankLabel = KeyLabel(blank);
    // The "?" goes away before the jump, so the copy lands in an empty cell.
    if (blankLabel) blankLabel->SetText(u"");
    // The copy becomes a child of the blank, which makes the local position (0, 0, 0) the end of
    // the jump.
    engine::GameObject* copy = engine::Instantiate(label->gameObject(), blank->gameObject());
    if (copy) {
      // The copy shows the answer with its tone: a tap on "an" can send "ān" into the blank.
      if (auto* copyText = copy->GetComponent<engine::Text>()) copyText->SetText(answer);
      // Set after the parenting, so that the copy starts over the tapped label.
      copy->SetPosition(label->gameObject()->Position());
      engine::Ref<engine::GameObject> copyRef(copy);
      engine::Ref<engine::Text> blankLabelRef(blankLabel);
      engine::TweenLocalJump(copy, engine::Vec3(0, 0, 0), 700.0f, 1, 0.5f)
          .SetEase(&PinyinPracticeOutFlash)
          .OnComplete([self, copyRef, blankLabelRef, answer, generation] {
            // The copy is removed in any case; the answer is written just while its equation is
            // still shown, as the key may hold something else by then.
            if (engine::GameObject* c = copyRef.Get()) engine::Destroy(c);
            if (self && self->PracticeShowsEquation(generation))
              if (engine::Text* t = blankLabelRef.Get()) t->SetText(answer);
          });
    }
    label->SetText(u"");
  }
  // The check mark turns white for 0.2 s as a sign of a right answer, then takes the tab's colour.
  if (engine::Graphic* mark = KeyCheckMark(key)) mark->color = engine::Color::White();
  After(0.2f, [self, keyRef, generation] {
    if (!self || !self->PracticeShowsEquation(generation)) return;
    if (engine::Toggle* k = keyRef.Get())
      if (engine::Graphic* mark = KeyCheckMark(k)) mark->color = self->TabColor();
  });
  // The state moves on at once while the screen waits. The flag must be set before
  // FindNextEmptyPart, which would otherwise find the same part again.
  _isPartFilled[static_cast<size_t>(_currentFillIndex)] = true;
  ++_currentSyllableNumber;
  FindNextEmptyPart();
  // The redraw waits 0.7 s so that the 0.5 s jump can finish before the keys are blanked.
  After(0.7f, [self, generation] {
    if (self && self->PracticeShowsEquation(generation)) self->UpdatePinyinPracticeUI();
  });
  // The key goes back off whatever is shown then: every table expects its keys off.
  After(0.1f, switchOff);
}

engine::Task FlowLinePlaygroundPinyinMono::HighlightCorrectAnswer(engine::Ref<engine::Toggle> key) {
  engine::GameObject* found = KeyCircle(key.Get());
  if (!found) co_return;
  engine::Ref<engine::GameObject> circle(found);
  auto* graphic = found->GetComponent<engine::Graphic>();
  const engine::Color colour = graphic ? graphic->color : engine::Color::White();
  engine::Ref<engine::Graphic> graphicRef(graphic);
  // Scale and colour go back to what they were when the pulse ends or is replaced.
  PinyinPracticeCircleRestore restore{circle, graphicRef, found->LocalScale(), colour};
  found->SetLocalScale(engine::Vec3(1, 1, 1));
  PinyinPracticeShow(found, true);
  // Linear to 1.5 in 0.3 s and back to 1 in the next 0.3 s, stepped here so nothing outlives it.
  float t = 0;
  while (t < 0.6f) {
    co_await engine::NextFrame();
    t += engine::Engine::Current().Time().DeltaTime();
    // Looked up again after every wait, because the circle can be destroyed between two frames.
    engine::GameObject* c = circle.Get();
    if (!c) co_return;
    // Capped so that a late last frame ends exactly at scale 1: t = 0.65 counts as 0.6.
    const float u = std::min(t, 0.6f);
    // Gives 1.25 at 0.15 s, 1.5 at 0.3 s and 1.25 again at 0.45 s.
    const float s = 1.0f + 0.5f * (u < 0.3f ? u / 0.3f : (0.6f - u) / 0.3f);
    c->SetLocalScale(engine::Vec3(s, s, 1));
  }
}

// ---- the read-out ------------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::HandleEquationPartClick() {
  // A new read-out replaces the running one, so two don't speak over each other.
  StopCoroutine(_playEquationPartsSequentiallyCoroutine);
  _playEquationPartsSequentiallyCoroutine =
      StartCoroutine(PlayEquationPartsSequentially(), "PlayEquationPartsSequentially");
}

engine::Task FlowLinePlaygroundPinyinMono::PlayEquationPartsSequentially() {
  const int generation = _equationGeneration;
  // Works on a copy, so that a part filled in the middle of the read-out doesn't change the loop's
  // data.
  const PR::Equation e =
      PinyinPracticeEquation(_pinyinEquationParts, _isPartFilled, _correctAnswers);
  const std::u16string character = _currentPracticeWord;
  const int count = static_cast<int>(e.elements.size());
  engine::Log::Info(u"[Pinyin] 拼读练习朗读：" + character);
  for (int i = 0; i < count; ++i) {
    // Checked before each element, since the waits below leave time to switch tabs or characters.
    if (!PracticeShowsEquation(generation)) co_return;
    const std::u16string& element = e.elements[static_cast<size_t>(i)];
    if (element == PLUS_SYMBOL || element == EQUAL_SYMBOL) continue;
    const int index = PR::EquationCellKey(e, i);
    if (index < 0 || index >= static_cast<int>(_grids.size())) continue;
    engine::Ref<engine::Toggle> cell = _grids[static_cast<size_t>(index)];
    engine::Toggle* key = cell.Get();
    if (!key) continue;
    engine::GameObject* go = key->gameObject();
    // A read-out that was stopped halfway can have left the key enlarged, and the growth should
    // start from 1.
    go->SetLocalScale(engine::Vec3(1, 1, 1));
    // The last element is the whole syllable, for which the character's own audio is played. In a
    // one-part equation the single element is the last one.
    const bool last = i == count - 1;
    if (last) {
      HZuvo::Me().PlaySingleWordAudio(character);
    } else {
      std::u16string said = go->Name();
      // A blank is read out as well: "b?" is said as "b".
      if (const size_t q = said.find(EMPTY_PLACEHOLDER); q != std::u16string::npos)
        said.erase(q, EMPTY_PLACEHOLDER.size());
      HZuvo::Me().PlayLouderAudioByType(said, u"音节", UserType::CurrentLink);
    }
    engine::Tween grow =
        HZuvoExtension::Zuvo_DoYoyo(engine::TweenScale(go, engine::Vec3(1.2f, 1.2f, 1), 0.25f));
    co_await grow.WaitForCompletion();
    // Fetched again through the Ref, as the key may be gone after the wait.
    if (engine::Toggle* k = cell.Get()) k->gameObject()->SetLocalScale(engine::Vec3(1, 1, 1));
    if (!last) co_await engine::Seconds(0.2f);
  }
}

// ---- moving between characters -----------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::MoveToNextWord() {
  const std::u16string words = HZuvo::Me().pureNewWordsInOrder();
  // After the last character this wraps round to the first; an empty list gives -1.
  const int next = PR::NextWordIndex(_currentWordIndex, static_cast<int>(words.size()));
  if (next < 0) {
    ++_equationGeneration;
    BlankAllKeys();
    engine::Log::Warning(PR::kNoUsableWordLog);
    return;
  }
  _currentWordIndex = next;
  _currentPracticeWord = words.substr(static_cast<size_t>(next), 1);
  // Stored before the load, which may store a later character if this one has no pinyin.
  PinyinStoreProgress(_currentPracticeWord);
  LoadPinyinEquation(_currentPracticeWord);
}

void FlowLinePlaygroundPinyinMono::OnClickBtnPrevious() {
  const std::optional<int> previous = PR::PreviousWordIndex(_currentWordIndex);
  const std::u16string words = HZuvo::Me().pureNewWordsInOrder();
  // The tip also appears when the list has become too short for the position before.
  if (!previous || *previous >= static_cast<int>(words.size())) {
    engine::RectTransform* tip = tipObj.Get();
    if (!tip) return;
    engine::GameObject* go = tip->gameObject();
    // A tip still moving from an earlier tap is finished first, so two tweens don't pull at the
    // same box. It is found by the object that SetTarget names below.
    engine::TweenManager::Current().Complete(engine::TweenId(go));
    const float width = tip->SizeDelta().x * PageScale();
    // Starts one scaled width to the left; the relative move of 1.3 widths ends at 0.3. A width of
    // 800 goes from -800 to 240.
    tip->SetAnchoredX(-width);
    engine::Ref<engine::RectTransform> tipRef(tip);
    engine::TweenAnchorPosX(
        [tipRef] { return tipRef ? tipRef->AnchoredPosition() : engine::Vec2(); },
        [tipRef](engine::Vec2 v) {
          if (tipRef) tipRef->SetAnchoredPosition(v);
        },
        1.3f * width, 0.25f)
        .SetRelative()
        .SetDelay(1.0f)
        .SetEase(engine::Ease::OutQuart)
        .SetTarget(go);
    engine::Log::Info(u"[Pinyin] 拼读练习：已经是第一个字");
    return;
  }
  // Going back stores no progress at this point, so the stored character can be later than the one
  // shown.
  _currentWordIndex = *previous;
  _currentPracticeWord = words.substr(static_cast<size_t>(*previous), 1);
  LoadPinyinEquation(_currentPracticeWord);
}

}  // namespace zuvo
