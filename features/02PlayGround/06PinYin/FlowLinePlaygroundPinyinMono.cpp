/*
 * Runs the page around one current tab and one grid of reused keys: a change of tab blanks the
 * keys and fills them again. Taps and automatic reading share one path, since the reading task
 * only switches a key on and leaves the selection, the tone step and the sound to OnClickKey. The
 * two meet again in `_startIdx` and `currentYinjie`, so a tap during reading makes the reading go
 * on from the tapped key. Key names carry the tone from step to step, and the keys must exist
 * before a tab is filled.
 */
#include "features/02PlayGround/06PinYin/FlowLinePlaygroundPinyinMono.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/ToggleGroup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/02PlayGround/06PinYin/PinyinTableRules.h"

namespace zuvo {

namespace {

// Both overloads ignore null and call SetActive only on a real change, so callers can pass lookups
// that may have failed and repeat a state freely.
void PinyinPageShow(engine::Component* c, bool shown) {
  if (c && c->gameObject()->ActiveSelf() != shown) c->gameObject()->SetActive(shown);
}
void PinyinPageShow(engine::GameObject* g, bool shown) {
  if (g && g->ActiveSelf() != shown) g->SetActive(shown);
}

}  // namespace

void FlowLinePlaygroundPinyinMono::Describe(engine::FieldList<FlowLinePlaygroundPinyinMono>& f) {
  using P = FlowLinePlaygroundPinyinMono;
  f.Field("model", &P::model)
      .Field("parent", &P::parent)
      .Field("currentTab", &P::currentTab)
      .Field("autoPlayToggle", &P::autoPlayToggle)
      .Field("fourTonesToggle", &P::fourTonesToggle)
      .Field("slider", &P::slider)
      .Field("intervalTxt", &P::intervalTxt)
      .Field("showingRulesTxt", &P::showingRulesTxt)
      .Field("btnPrevious", &P::btnPrevious)
      .Field("tipObj", &P::tipObj)
      .Field("_grids", &P::_grids)
      .Field("currentYinjie", &P::currentYinjie)
      .Field("_startIdx", &P::_startIdx)
      .Field("_currentInterval", &P::_currentInterval)
      .Field("_minValue", &P::_minValue)
      .Field("_maxValue", &P::_maxValue)
      .Field("_zhengTiIntroRect_zandor_20260610", &P::_zhengTiIntroRect_zandor_20260610)
      .Field("_currentPracticeWord", &P::_currentPracticeWord)
      .Field("_currentWordIndex", &P::_currentWordIndex)
      .Field("_pinyinEquationParts", &P::_pinyinEquationParts)
      .Field("_correctAnswers", &P::_correctAnswers)
      .Field("_currentFillIndex", &P::_currentFillIndex)
      .Field("_isEquationComplete", &P::_isEquationComplete)
      .Field("_currentSyllableNumber", &P::_currentSyllableNumber)
      .Field("_equationToggles", &P::_equationToggles)
      .Field("_equationRow", &P::_equationRow);
}

// Start connects the slider and the automatic-reading toggle itself but none of the tabs;
// OnClickTab is made reachable by name here.
void FlowLinePlaygroundPinyinMono::Register() {
  using P = FlowLinePlaygroundPinyinMono;
  engine::ComponentType::Register<P>("FlowLinePlaygroundPinyinMono");
  engine::Methods::Register<P>("OnClickTab", &P::OnClickTab);
  engine::Methods::Register<P>("OnClickKey", &P::OnClickKey);
  engine::Methods::Register<P>("OnClickAutoPlay", &P::OnClickAutoPlay);
  engine::Methods::Register<P>("OnClickBtnPrevious", &P::OnClickBtnPrevious);
}

// ---- creation ----------------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::Start() {
  FitToScreen();
  InitZhengTiIntro_zandor_20260610();
  ChangeInterval();
  // The listeners hold a Ref instead of `this`, so a call that comes after the page is gone finds
  // nothing and does nothing.
  engine::Ref<FlowLinePlaygroundPinyinMono> self(this);
  if (engine::Slider* s = slider.Get())
    _listeners += s->onValueChanged.Connect([self](float value) {
      FlowLinePlaygroundPinyinMono* page = self.Get();
      engine::Slider* bar = page ? page->slider.Get() : nullptr;
      if (!bar) return;
      // The running reading task reads `_currentInterval` afresh at each pause, so a new value
      // counts from the next pause on without a restart.
      page->_currentInterval = PinyinTableRules::IntervalFromSlider(
          value, bar->minValue, bar->maxValue, page->_minValue, page->_maxValue);
      page->ChangeInterval();
    });
  if (engine::Toggle* t = autoPlayToggle.Get())
    _listeners += t->onValueChanged.Connect([self](bool) {
      if (self) self->OnClickAutoPlay();
    });
  // Comes before any tab is filled: SetGridsByContent stops at the size of `_grids`, so with no
  // keys a table would be dropped silently.
  CreateKeys();
  if (engine::Toggle* tab = currentTab.Get())
    tab->SetIsOn(true);
  else
    engine::Log::Warning(u"[Pinyin] 没有当前标签页");
  PreparePractice();
  StartCoroutine(DefaultToPracticeTab_zandor_20260526(), "DefaultToPracticeTab_zandor_20260526");
}

// The listeners sit on other objects (slider, toggles, keys), so they are disconnected here by
// hand.
void FlowLinePlaygroundPinyinMono::OnDestroy() {
  _listeners.DisconnectAll();
  StopAllCoroutines();
}

void FlowLinePlaygroundPinyinMono::FitToScreen() {
  HZuvo& z = HZuvo::Me();
  const bool wide = z.IsWidePhone();
  const bool normal = !wide && z.IsNormalPhone();
  if (wide)
    if (engine::GridLayoutGroup* grid = parent.Get()) grid->spacing = engine::Vec2(20, 0);
  // A scale of exactly 1 is not applied, which leaves the template's own scale in place.
  const float s = PinyinTableRules::PageScale(wide, normal);
  if (s != 1.0f) gameObject()->SetLocalScale(engine::Vec3(s, s, s));
}

// Fills `_grids` in grid order, which is also the reading order. A copy without a Toggle is
// skipped, so the list can be shorter than kKeyCount and code must go by its size.
void FlowLinePlaygroundPinyinMono::CreateKeys() {
  engine::Toggle* source = model.Get();
  engine::GridLayoutGroup* grid = parent.Get();
  if (!source || !grid) {
    engine::Log::Error(u"[Pinyin] 缺少按键模板或按键容器");
    return;
  }
  engine::Ref<FlowLinePlaygroundPinyinMono> self(this);
  for (int i = 0; i < kKeyCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), grid->gameObject());
    auto* key = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
    if (!key) continue;
    if (!copy->ActiveSelf()) copy->SetActive(true);
    // Switched off before the listener is connected, and without notifying, so creation never
    // counts as a tap.
    key->SetIsOnWithoutNotify(false);
    BlankKey(key);
    engine::Ref<engine::Toggle> keyRef(key);
    _listeners += key->onValueChanged.Connect([self, keyRef](bool) {
      if (self && keyRef) self->OnClickKey(keyRef.Get());
    });
    _grids.emplace_back(key);
  }
  // The template is hidden only after copying; it is not in `_grids` and must not show as an extra
  // key.
  if (source->gameObject()->ActiveSelf()) source->gameObject()->SetActive(false);
}

// Looks for the practice tab beside the current one and opens it. If there is no current tab, no
// such sibling, or it is already current, the page stays as it is.
engine::Task FlowLinePlaygroundPinyinMono::DefaultToPracticeTab_zandor_20260526() {
  co_await engine::NextFrame();
  engine::Toggle* tab = currentTab.Get();
  engine::GameObject* row = tab ? tab->gameObject()->Parent() : nullptr;
  engine::GameObject* practiceObject = row ? row->Find(kPracticeTab) : nullptr;
  engine::Toggle* practice =
      practiceObject ? practiceObject->GetComponent<engine::Toggle>() : nullptr;
  if (!practice || practice == tab) co_return;
  // Both toggles change silently and OnClickTab is then called once by hand; with notification,
  // the same switch could be handled more than once.
  tab->SetIsOnWithoutNotify(false);
  practice->SetIsOnWithoutNotify(true);
  OnClickTab(practice);
}

void FlowLinePlaygroundPinyinMono::InitZhengTiIntro_zandor_20260610() {
  engine::GameObject* intro =
      FindChildByName_zandor_20260610(gameObject(), ZHENG_TI_INTRO_NAME_20260610);
  if (!intro) return;
  _zhengTiIntroRect_zandor_20260610 = engine::Ref<engine::GameObject>(intro);
  PinyinPageShow(intro, false);
}

// Depth-first search that returns the first match, testing a child before its own children. The
// root's own name is not compared.
engine::GameObject* FlowLinePlaygroundPinyinMono::FindChildByName_zandor_20260610(
    engine::GameObject* root, std::u16string_view name) {
  if (!root) return nullptr;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* child = root->Child(i);
    if (!child) continue;
    if (child->Name() == name) return child;
    if (engine::GameObject* found = FindChildByName_zandor_20260610(child, name)) return found;
  }
  return nullptr;
}

void FlowLinePlaygroundPinyinMono::SetZhengTiIntroVisible_zandor_20260610(bool visible) {
  PinyinPageShow(_zhengTiIntroRect_zandor_20260610.Get(), visible);
}

void FlowLinePlaygroundPinyinMono::ChangeInterval() {
  if (engine::Text* t = intervalTxt.Get())
    t->SetText(PinyinTableRules::IntervalText(_currentInterval));
}

// ---- tabs --------------------------------------------------------------------------------------

bool FlowLinePlaygroundPinyinMono::IsPinyinReadingTab_zandor_20260610(const engine::Toggle* tab) {
  return tab && PinyinTableRules::IsReadingTab(tab->gameObject()->Name());
}

bool FlowLinePlaygroundPinyinMono::OnReadingTab() const {
  return IsPinyinReadingTab_zandor_20260610(currentTab.Get());
}

void FlowLinePlaygroundPinyinMono::UpdateSliderShown() {
  const engine::Toggle* t = autoPlayToggle.Get();
  PinyinPageShow(slider.Get(), t && t->IsOn() && OnReadingTab());
}

// Leaves the old tab and sets up the new one. The order matters: reading stops while `currentTab`
// is still the old tab, and `currentTab` is changed before the keys are filled, because FillKey
// takes the toggle group and colours from it.
void FlowLinePlaygroundPinyinMono::OnClickTab(engine::Toggle* tab) {
  if (!tab) return;
  HZuvo::Me().PlayClick(false);
  const bool reading = IsPinyinReadingTab_zandor_20260610(tab);
  const std::u16string name = tab->gameObject()->Name();
  engine::Toggle* shown = currentTab.Get();
  // Leaving for a tab without a table also switches the toggle off. Between two reading tabs it
  // stays on, and AutoPlay below restarts on the new table.
  if (!reading) StopAutoPlay_zandor_20260610(true);
  SetZhengTiIntroVisible_zandor_20260610(name == kZhengTiTab);
  // The same tab again keeps its keys and selection. Since `currentTab` is already set on the
  // template, switching that tab on in Start ends here too.
  if (shown && shown->gameObject()->Name() == name) {
    UpdateSliderShown();
    return;
  }
  if (engine::Button* b = btnPrevious.Get()) PinyinPageShow(b, false);
  PinyinPageShow(showingRulesTxt.Get(), false);
  currentTab = engine::Ref<engine::Toggle>(tab);
  BlankAllKeys();
  if (engine::Toggle* selected = currentYinjie.Get()) selected->SetIsOnWithoutNotify(false);
  // With no selection GetStartIdx gives -1, so a reading started on the new table begins at (-1 +
  // 1) % n = 0.
  currentYinjie = {};
  engine::Log::Info(u"[Pinyin] 标签页：" + name);
  if (name == kPracticeTab || name == kRulesTab) {
    PinyinPageShow(fourTonesToggle.Get(), false);
    PinyinPageShow(slider.Get(), false);
    PinyinPageShow(autoPlayToggle.Get(), false);
    if (name == kPracticeTab) {
      InitPinyinPractice();
      if (engine::Button* b = btnPrevious.Get()) PinyinPageShow(b, true);
    } else {
      PinyinPageShow(showingRulesTxt.Get(), true);
    }
    return;
  }
  if (!reading) return;
  PinyinPageShow(autoPlayToggle.Get(), true);
  // Hiding the four-tone toggle for the initials does not switch it off, which is why
  // IgnoreFourTone checks the tab as well.
  PinyinPageShow(fourTonesToggle.Get(), name != kShengMuTab);
  SetGridsByContent(PinyinTableRules::Split(PinyinTableRules::TableForTab(name)));
  _startIdx = 0;
  if (engine::Toggle* t = autoPlayToggle.Get(); t && t->IsOn()) AutoPlay();
  UpdateSliderShown();
}

// Lays one token per key and stops at the shorter of the two lists. Tokens that are no syllable
// only rename their key, which stays blank from BlankAllKeys.
void FlowLinePlaygroundPinyinMono::SetGridsByContent(const std::vector<std::u16string>& tokens) {
  for (size_t i = 0; i < tokens.size() && i < _grids.size(); ++i) {
    engine::Toggle* key = _grids[i].Get();
    if (!key) continue;
    key->gameObject()->SetName(tokens[i]);
    // The end marker has already been written as this key's name, so the names AutoPlay_Imp
    // gathers contain it. Keys after it are not touched and keep their earlier names.
    if (tokens[i] == PinyinTableRules::kTableEnd) break;
    if (!PinyinTableRules::IsSyllable(tokens[i])) continue;
    FillKey(key, tokens[i]);
  }
}

// ---- keys --------------------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::OnClickKey(engine::Toggle* key) {
  // The listener fires for both directions; only switching on counts, so the delayed release at
  // the end of this method passes through here without effect.
  if (!key || !key->IsOn()) return;
  const std::u16string name = key->gameObject()->Name();
  if (!PinyinTableRules::IsSyllable(name)) return;
  PressKey(key, 0.1f, 0.12f);
  engine::Toggle* tab = currentTab.Get();
  if (tab && tab->gameObject()->Name() == kPracticeTab) {
    OnClickPracticeKey(key);
    return;
  }
  if (!OnReadingTab()) return;
  // The circle stays on the last key after its toggle is released, so the old one has to be hidden
  // here.
  if (engine::Toggle* previous = currentYinjie.Get(); previous && previous != key)
    ShowCircle(previous, false);
  currentYinjie = engine::Ref<engine::Toggle>(key);
  ShowCircle(key, true);
  // Must come before the sound, which is requested by the key's name: this call may just have
  // changed that name to the next tone.
  NeedShowFourTone(key);
  _startIdx = GetStartIdx();
  HZuvo::Me().PlayLouderAudioByType(key->gameObject()->Name(), u"音节", UserType::CurrentLink);
  engine::Ref<engine::Toggle> keyRef(key);
  // Releases the key so that the next tap, or the next round of automatic reading, is again a
  // change from off to on. `currentYinjie` still remembers the key.
  After(0.1f, [keyRef] {
    if (engine::Toggle* k = keyRef.Get()) k->SetIsOn(false);
  });
}

// True when a key is said once as it stands: the toggle is missing or off, no tab is set, or the
// initials are shown.
bool FlowLinePlaygroundPinyinMono::IgnoreFourTone(engine::Toggle*) const {
  const engine::Toggle* four = fourTonesToggle.Get();
  const engine::Toggle* tab = currentTab.Get();
  return !four || !four->IsOn() || !tab || tab->gameObject()->Name() == kShengMuTab;
}

// Name and label change together while the plain syllable on the check mark stays, so each tap
// steps on from the tone shown and AllToDefault can still find the way back.
void FlowLinePlaygroundPinyinMono::NeedShowFourTone(engine::Toggle* key) {
  if (!key || IgnoreFourTone(key)) return;
  const std::u16string next =
      PinyinTableRules::NextTone(key->gameObject()->Name(), PlainSyllable(key));
  key->gameObject()->SetName(next);
  if (engine::Text* label = KeyLabel(key)) label->SetText(next);
}

int FlowLinePlaygroundPinyinMono::GetStartIdx() const {
  const engine::Toggle* selected = currentYinjie.Get();
  if (!selected) return -1;
  for (size_t i = 0; i < _grids.size(); ++i)
    if (_grids[i].Get() == selected) return int(i);
  return -1;
}

// Puts every stepped key back to its plain syllable. Blank keys are skipped by their empty label:
// BlankKey leaves the old plain syllable on the check mark, and without this test it would be
// written back onto an empty cell.
void FlowLinePlaygroundPinyinMono::AllToDefault() {
  for (const auto& ref : _grids) {
    engine::Toggle* key = ref.Get();
    engine::Text* label = key ? KeyLabel(key) : nullptr;
    if (!label || label->text.empty()) continue;
    const std::u16string plain = PlainSyllable(key);
    if (label->text == plain) continue;
    label->SetText(plain);
    key->gameObject()->SetName(plain);
  }
}

// ---- automatic reading -------------------------------------------------------------------------

void FlowLinePlaygroundPinyinMono::OnClickAutoPlay() {
  HZuvo::Me().PlayClick(false);
  const engine::Toggle* t = autoPlayToggle.Get();
  if (!t || !t->IsOn())
    StopAutoPlay_zandor_20260610(false);
  else if (OnReadingTab())
    AutoPlay();
  else
    StopAutoPlay_zandor_20260610(true);
  UpdateSliderShown();
}

// Restarts rather than resumes: the old task is stopped first so that two never press keys at
// once, and tones left half-way are reset. The selection survives, so reading goes on with the key
// after it.
void FlowLinePlaygroundPinyinMono::AutoPlay() {
  if (!OnReadingTab()) return;
  StopCoroutine(_autoPlayTask);
  AllToDefault();
  _autoPlayTask = StartCoroutine(AutoPlay_Imp(), "AutoPlay_Imp");
}

// `switchOff` is for callers that end the reading while the toggle is still on. It is cleared
// without notifying, because a notification would call OnClickAutoPlay and come back here.
void FlowLinePlaygroundPinyinMono::StopAutoPlay_zandor_20260610(bool switchOff) {
  StopCoroutine(_autoPlayTask);
  _autoPlayTask = {};
  if (switchOff)
    if (engine::Toggle* t = autoPlayToggle.Get()) t->SetIsOnWithoutNotify(false);
  if (engine::Toggle* selected = currentYinjie.Get()) {
    selected->SetIsOnWithoutNotify(false);
    ShowCircle(selected, false);
    // AutoPlay_Imp paints the check mark of the key being read white and restores it only after
    // the pause, so a stop in between has to restore it.
    if (engine::Graphic* mark = KeyCheckMark(selected)) mark->color = TabColor();
  }
  _startIdx = 0;
  UpdateSliderShown();
}

// Endless loop, one spoken sound per round, ended by StopCoroutine or by a table with nothing to
// read. With four tones on, `_startIdx` stays on a key until its fourth tone has been said;
// otherwise it moves on after each round.
engine::Task FlowLinePlaygroundPinyinMono::AutoPlay_Imp() {
  const int n = int(_grids.size());
  if (n == 0) co_return;
  // Begins after the selected key: index 71 of 72 gives 72 % 72 = 0, the first key.
  _startIdx = (GetStartIdx() + 1) % n;
  const auto narrationPlays = [] {
    engine::AudioSource* s = HZuvo::Me().GetPlayerSubtitle();
    return s && s->IsPlaying();
  };
  while (true) {
    // Gathered again each round, because the tone steps rename keys while the loop runs. A lost
    // key gives an empty name, which keeps the indexes in line with `_grids`.
    std::vector<std::u16string> names;
    names.reserve(_grids.size());
    for (const auto& ref : _grids)
      names.push_back(ref ? ref->gameObject()->Name() : std::u16string());
    const int chosen = PinyinTableRules::ChooseKey(names, _startIdx);
    if (chosen < 0) {
      engine::Log::Warning(u"[Pinyin] 自动朗读：表里没有可读的键");
      co_return;
    }
    _startIdx = chosen;
    if (engine::Toggle* key = _grids[size_t(chosen)].Get()) {
      if (engine::Graphic* mark = KeyCheckMark(key)) mark->color = engine::Color::White();
      // Works as a tap: the key's listener runs OnClickKey, which selects the key and starts the
      // sound. It needs the key to be off, and the 0.1 s release has passed by then at the default
      // pause of 0.3 s.
      key->SetIsOn(true);
    }
    // Waits for the narration to end before the pause starts, so the pause is silence between
    // syllables whatever their length.
    co_await engine::While(narrationPlays);
    co_await engine::Seconds(_currentInterval);
    // The key said last: the chosen one, or the one tapped meanwhile.
    engine::Toggle* said = _grids[size_t(((_startIdx % n) + n) % n)].Get();
    // A tap during the wait may have changed `_startIdx`, even to -1 when the key was not found;
    // the double modulo above turns -1 into n - 1 and n into 0.
    if (!said) {
      _startIdx += 1;
      continue;
    }
    if (IgnoreFourTone(said)) {
      if (engine::Graphic* mark = KeyCheckMark(said)) mark->color = TabColor();
      // If neither branch is taken, the index stays and the next round says the same key one tone
      // further.
      _startIdx += 1;
    } else if (PinyinTableRules::IsFourthTone(said->gameObject()->Name())) {
      // The fourth tone ends this key: it returns to its plain syllable before the reading moves
      // on, so the next pass starts its tones afresh.
      AllToDefault();
      if (engine::Graphic* mark = KeyCheckMark(said)) mark->color = TabColor();
      _startIdx += 1;
    }
  }
}

// ---- key parts ---------------------------------------------------------------------------------

engine::Color FlowLinePlaygroundPinyinMono::TabColor() const {
  const engine::Toggle* tab = currentTab.Get();
  return tab ? tab->colors.highlightedColor : engine::Color::White();
}

engine::Color FlowLinePlaygroundPinyinMono::TabPressedColor() const {
  const engine::Toggle* tab = currentTab.Get();
  return tab ? tab->colors.pressedColor : engine::Color::White();
}

// Finds the label by elimination: the first Text, hidden ones included, under a child that is
// neither the circle nor the tag. Texts inside those two are never taken for the label.
engine::Text* FlowLinePlaygroundPinyinMono::KeyLabel(const engine::Toggle* key) {
  if (!key) return nullptr;
  engine::GameObject* go = key->gameObject();
  for (size_t i = 0; i < go->ChildCount(); ++i) {
    engine::GameObject* child = go->Child(i);
    if (!child || child->Name() == kCircleName || child->Name() == kTagName) continue;
    if (auto* text = child->GetComponentInChildren<engine::Text>(true)) return text;
  }
  return nullptr;
}

engine::Graphic* FlowLinePlaygroundPinyinMono::KeyCheckMark(const engine::Toggle* key) {
  return key ? key->graphic.Get() : nullptr;
}

engine::GameObject* FlowLinePlaygroundPinyinMono::KeyCircle(const engine::Toggle* key) {
  return key ? key->gameObject()->Find(kCircleName) : nullptr;
}

engine::GameObject* FlowLinePlaygroundPinyinMono::KeyTag(const engine::Toggle* key) {
  return key ? key->gameObject()->Find(kTagName) : nullptr;
}

// Prefers the toggle's target graphic and falls back to an Image on the key itself when that
// graphic is missing or of another kind.
engine::Image* FlowLinePlaygroundPinyinMono::KeyImage(const engine::Toggle* key) {
  if (!key) return nullptr;
  if (auto* image = dynamic_cast<engine::Image*>(key->targetGraphic.Get())) return image;
  return key->gameObject()->GetComponent<engine::Image>();
}

// Without a check mark this is an empty string, and SetPlainSyllable then stores nothing.
std::u16string FlowLinePlaygroundPinyinMono::PlainSyllable(const engine::Toggle* key) {
  const engine::Graphic* mark = KeyCheckMark(key);
  return mark ? mark->gameObject()->Name() : std::u16string();
}

void FlowLinePlaygroundPinyinMono::SetPlainSyllable(engine::Toggle* key,
                                                    std::u16string_view syllable) {
  if (engine::Graphic* mark = KeyCheckMark(key))
    mark->gameObject()->SetName(std::u16string(syllable));
}

void FlowLinePlaygroundPinyinMono::BlankKey(engine::Toggle* key) {
  if (!key) return;
  if (engine::Image* image = KeyImage(key)) {
    // Only made transparent, not deactivated, so the key keeps its cell and the keys after it do
    // not move up.
    image->color = engine::Color(1, 1, 1, 0);
    image->raycastTarget = false;
  }
  key->SetInteractable(false);
  if (engine::Text* label = KeyLabel(key)) label->SetText(u"");
  PinyinPageShow(KeyCircle(key), false);
  PinyinPageShow(KeyTag(key), false);
}

void FlowLinePlaygroundPinyinMono::BlankAllKeys() {
  for (const auto& ref : _grids) BlankKey(ref.Get());
}

// Undoes BlankKey and sets all three copies of the syllable. Circle and tag stay hidden, and
// without a current tab the key gets no group and white colours.
void FlowLinePlaygroundPinyinMono::FillKey(engine::Toggle* key, std::u16string_view token) {
  if (!key) return;
  const std::u16string text(token);
  key->gameObject()->SetName(text);
  if (engine::Text* label = KeyLabel(key)) label->SetText(text);
  SetPlainSyllable(key, text);
  if (engine::Image* image = KeyImage(key)) {
    image->color = engine::Color::White();
    image->raycastTarget = true;
  }
  key->SetInteractable(true);
  engine::Toggle* tab = currentTab.Get();
  key->SetGroup(tab ? tab->gameObject()->GetComponent<engine::ToggleGroup>() : nullptr);
  HZuvoExtension::Zuvo_WithHighlightedColor(key, TabColor(), TabPressedColor());
}

void FlowLinePlaygroundPinyinMono::ShowCircle(engine::Toggle* key, bool shown) {
  engine::GameObject* circle = KeyCircle(key);
  if (!circle) return;
  // Coloured at each showing, because the same key serves tabs with different colours.
  if (shown)
    if (auto* g = circle->GetComponent<engine::Graphic>()) g->color = TabColor();
  PinyinPageShow(circle, shown);
}

void FlowLinePlaygroundPinyinMono::PressKey(engine::Toggle* key, float by, float seconds) {
  if (!key) return;
  engine::GameObject* go = key->gameObject();
  // Finishing the running press first brings the key back to its resting scale. Read in mid-press,
  // a smaller scale would become the new resting size and quick taps would shrink the key. From
  // 1.0 with `by` 0.1 it goes to 0.9 and back.
  engine::TweenManager::Current().Complete(engine::TweenId(go));
  const engine::Vec3 s = go->LocalScale();
  HZuvoExtension::Zuvo_DoYoyo(
      engine::TweenScale(go, engine::Vec3(s.x - by, s.y - by, s.z), seconds));
}

engine::TaskHandle FlowLinePlaygroundPinyinMono::After(float seconds, std::function<void()> step) {
  return StartCoroutine(RunAfter(seconds, std::move(step)), "After");
}

// Takes `step` by value so that it lives in the coroutine's own frame through the wait; a
// reference would dangle once After has returned.
engine::Task FlowLinePlaygroundPinyinMono::RunAfter(float seconds, std::function<void()> step) {
  co_await engine::Seconds(seconds);
  if (step) step();
}

// x stands for the whole scale, since FitToScreen sets all three axes alike.
float FlowLinePlaygroundPinyinMono::PageScale() const { return gameObject()->LocalScale().x; }

}  // namespace zuvo
