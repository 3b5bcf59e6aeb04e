/*
 * Shows a poem or a rhyme as lines of tappable character cells and reads the tapped part aloud.
 * Enabling the page runs PlaySong, which builds the lines for the current type and fills clips,
 * texts, pinyin and words, the state the other methods share. Finish then lets the cells take taps
 * and colours learned characters, at once for a poem and after playback for a rhyme. A tap goes
 * through OnClickSubtitleWord, which chooses the action from the cell's name. Poem segments and
 * rhyme spans share one coroutine handle, so starting one stops the other.
 */
#include "poetry/OnReadingPageMonoCommon.h"

#include <algorithm>
#include <bitset>
#include <memory>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/Note.h"
#include "data/HPrefs.h"
#include "data/MyAudioType.h"
#include "data/MyWord.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/AudioFollowLyrics.h"
#include "services/AudioSourceScheduleController.h"
#include "services/ToggleBesideMarker.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// A cell counts as punctuation only when its whole name is one of these characters.
constexpr std::u16string_view kReadingPageMarks = u"、，。？：；！“”《》【】（）";
constexpr std::u16string_view kReadingPageLearnedColour = u"FDE39F";
constexpr std::u16string_view kReadingPageRhymeTip = u"哪里不会点哪里。方块表示已学字！";
// Seconds of pause after each clip of a segment, the last one included.
constexpr float kReadingPageAfterSegment = 0.33f;

// Accepts null, so callers can pass a Note sibling straight in and test only the result.
engine::Text* ReadingPageTextOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

// substr clamps to the string's length, so a name shorter than the prefix compares unequal instead
// of reading past its end.
bool ReadingPageStartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Squashes an object to half its height and back in 0.2 s (killing its earlier tweens).
void ReadingPageBounce(engine::GameObject* part, bool completeEarlier) {
  if (!part) return;
  engine::TweenManager::Current().Kill(engine::TweenId(part), completeEarlier);
  // A tween killed without completing leaves the part partly squashed. The scale is reset first so
  // that the new tween starts from, and returns to, full height.
  part->SetLocalScale({1, 1, 1});
  engine::TweenScaleY(part, 0.5f, 0.1f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuart);
}

// Every `Note` part of a cell bounced; `reveal` makes a fully transparent text opaque.
void ReadingPageBounceCell(engine::GameObject* cell, bool completeEarlier, bool reveal) {
  auto* note = cell ? cell->GetComponent<Note>() : nullptr;
  if (!note) return;
  for (size_t k = 0; k < note->mySiblings.size(); ++k) {
    engine::GameObject* part = note->Sibling(int(k));
    if (!part) continue;
    ReadingPageBounce(part, completeEarlier);
    if (!reveal) continue;
    // In the modes that hide pinyin or characters the hidden text has alpha 0; a tap with reveal
    // set brings it back for this one cell.
    if (engine::Text* t = ReadingPageTextOf(part); t && t->color.a <= 0.f) t->SetAlpha(1.f);
  }
}

// Fades the picture on the button's first child to show that the button has been tapped. A button
// without children is left alone.
void ReadingPageDimMarker(engine::GameObject* button) {
  if (!button || button->ChildCount() == 0) return;
  if (auto* img = button->Child(0)->GetComponent<engine::Image>()) img->SetAlpha(0.2f);
}

// x of an object among its siblings: the anchored position of a UI element (its local position
// follows from it once laid out), else the local position.
float ReadingPageX(engine::GameObject* o) {
  if (auto* r = o->GetComponent<engine::RectTransform>()) return r->AnchoredPosition().x;
  return o->LocalPosition().x;
}

void ReadingPageSetX(engine::GameObject* o, float x) {
  if (auto* r = o->GetComponent<engine::RectTransform>()) {
    // Only x changes; the current y is read first and written back with it.
    engine::Vec2 p = r->AnchoredPosition();
    p.x = x;
    r->SetAnchoredPosition(p);
    return;
  }
  engine::Vec3 p = o->LocalPosition();
  p.x = x;
  o->SetLocalPosition(p);
}

// Slides a marker to x (its earlier tweens killed, completing them when asked).
engine::Tween ReadingPageSlideX(engine::GameObject* marker, float x, float seconds,
                                bool completeEarlier) {
  engine::TweenManager::Current().Kill(engine::TweenId(marker), completeEarlier);
  engine::Ref<engine::GameObject> m(marker);
  // Both functions hold a Ref, so a marker destroyed during the slide reads as 0 and is no longer
  // written. SetTarget ties the tween to the marker so that the next slide's Kill can find it.
  return engine::TweenFloat([m] { return m ? ReadingPageX(m.Get()) : 0.f; },
                            [m](float v) {
                              if (engine::GameObject* o = m.Get()) ReadingPageSetX(o, v);
                            },
                            x, seconds)
      .SetTarget(marker);
}

// Switches an object's layout group and size fitter on or off.
void ReadingPageLayoutOn(engine::GameObject* o, bool on) {
  if (auto* group = o->GetComponent<engine::LayoutGroup>()) group->SetEnabled(on);
  if (auto* fitter = o->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(on);
}

}  // namespace

void OnReadingPageMonoCommon::Describe(engine::FieldList<OnReadingPageMonoCommon>& f) {
  using P = OnReadingPageMonoCommon;
  f.Field("type", &P::type)
      .Field("currentSongName", &P::currentSongName)
      .Field("lineModel", &P::lineModel)
      .Field("toggleParent", &P::toggleParent)
      .Field("playTip", &P::playTip)
      .Field("btnReplay", &P::btnReplay)
      .Field("pinyin", &P::pinyin)
      .Field("words", &P::words)
      .Field("firstLinePos", &P::firstLinePos)
      .Field("lyricsMono", &P::lyricsMono)
      .Field("audioSource", &P::audioSource)
      .Field("clickCount", &P::clickCount)
      .Field("totalCount", &P::totalCount)
      .Field("clips", &P::clips)
      .Field("texts", &P::texts)
      .Field("readingType", &P::readingType)
      .Field("highlightToggle", &P::highlightToggle)
      .Field("showTip", &P::showTip);
}

void OnReadingPageMonoCommon::Register() {
  using P = OnReadingPageMonoCommon;
  engine::ComponentType::Register<P>("OnReadingPageMonoCommon");
  engine::Methods::Register<P>("PlaySong", &P::PlaySong);
  engine::Methods::Register<P>("OnClickSubtitleWord", &P::OnClickSubtitleWord);
  engine::Methods::Register<P>("OnClickBtnPinYin", &P::OnClickBtnPinYin);
  engine::Methods::Register<P>("OnClickBtnWord", &P::OnClickBtnWord);
  engine::Methods::Register<P>("OnClickBtnAll", &P::OnClickBtnAll);
  engine::Methods::Register<P>("OnClickReadingTypeToggle", &P::OnClickReadingTypeToggle);
}

// 字 gives 点击字卡，读单字音频 and 词 gives 点击字卡，读组词音频. Another value is put into the sentence as it stands.
std::u16string OnReadingPageMonoCommon::ReadingTypeHint(std::u16string_view readingType) {
  std::u16string what(readingType);
  if (readingType == u"字")
    what = u"读单字";
  else if (readingType == u"词")
    what = u"读组词";
  return u"点击字卡，" + what + u"音频";
}

// Reads a start and a length in seconds from a rhyme button's name. The 0:0: prefixes are removed
// wherever they occur, so 0:0:12.5=3 becomes 12.5=3 and gives start 12.5 and length 3. Without an
// equals sign the length stays 0; a name with nothing left after the removal returns false.
bool OnReadingPageMonoCommon::ReadSpan(std::u16string_view name, double& start, double& length) {
  std::u16string rest(name);
  for (size_t at; (at = rest.find(u"0:0:")) != std::u16string::npos;) rest.erase(at, 4);
  start = length = 0;
  if (rest.empty()) return false;
  const size_t eq = rest.find(u'=');
  auto read = [](std::u16string_view s) { return double(HZuvoExtension::Zuvo_ToFloat(s)); };
  start = read(std::u16string_view(rest).substr(0, eq));
  if (eq != std::u16string::npos) length = read(std::u16string_view(rest).substr(eq + 1));
  return true;
}

// Returns the cached audio source, or finds or adds one on this object. Only a newly added source
// is set up here; one that was already on the object keeps its own settings.
engine::AudioSource* OnReadingPageMonoCommon::Source() {
  if (engine::AudioSource* s = audioSource.Get()) return s;
  bool added = false;
  auto* s = engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
  if (added && s) {
    s->SetPlayOnAwake(false);
    s->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  }
  audioSource.Reset(s);
  return s;
}

void OnReadingPageMonoCommon::Awake() {
  HZuvo& z = HZuvo::Me();
  lyricsMono.Reset(engine::GetOrAddComponent<AudioFollowLyrics>(*gameObject()));
  Source();
  if (engine::Button* replay = btnReplay.Get()) {
    engine::Ref<OnReadingPageMonoCommon> self(this);
    replay->onClick.AddListener([self] {
      if (OnReadingPageMonoCommon* page = self.Get()) page->PlaySong();
    });
  }
  if (z.IsWidePhone() && gameObject()->ChildCount() > 0)
    gameObject()->Child(0)->SetLocalScale({0.9f, 0.9f, 1});

  HPrefs& prefs = HPrefs::Me();
  readingType = prefs.ReadingAudioTypeInReadingPage();
  // Later code tests only for 字 and treats everything else as 词, so an unknown stored value is
  // replaced by 字 and written back before it is used.
  if (readingType != u"字" && readingType != u"词") {
    IDebug::Debug::Log(u"[ReadingPage] 点读音频类型 '" + readingType + u"' 不认识，改用 字");
    readingType = u"字";
    prefs.SetReadingAudioTypeInReadingPage(readingType);
  }
  engine::GameObject* marker = highlightToggle.Get();
  if (engine::Toggle* toggle = ToggleBesideMarker(marker, readingType)) {
    // Set without notifying, because the toggle's handler would slide the marker, store the
    // preference and show the hint although nobody tapped. The marker is therefore put in place
    // directly.
    toggle->SetIsOnWithoutNotify(true);
    ReadingPageSetX(marker, ReadingPageX(toggle->gameObject()));
  }
}

// Each enabling builds the content again from the start, so a page that is hidden and shown does
// not resume.
void OnReadingPageMonoCommon::OnEnable() {
  PlaySong();
}

void OnReadingPageMonoCommon::OnDisable() {
  // The task goes first: while it runs it could start its next clip after the source had been
  // stopped.
  StopSegmentTask();
  if (engine::AudioSource* s = audioSource.Get()) s->Stop();
  gameObject()->SetLocalScale({1, 1, 1});
}

// Works whether or not a task is running, and leaves an empty handle behind so that later
// IsRunning checks see nothing.
void OnReadingPageMonoCommon::StopSegmentTask() {
  if (ie.IsRunning()) StopCoroutine(ie);
  ie = {};
}

void OnReadingPageMonoCommon::SetTip(std::u16string_view text) {
  if (engine::Text* t = playTip.Get()) t->SetText(std::u16string(text));
}

// Also the replay button's action. A poem is complete as soon as it is built, so Finish follows
// directly; for a rhyme Finish is called by the lyrics player when playback ends.
void OnReadingPageMonoCommon::PlaySong() {
  if (engine::Button* replay = btnReplay.Get()) replay->gameObject()->SetActive(false);
  if (type == kTypePoem) {
    ClearPoem();
    BuildPoem();
    Finish(false);
  } else if (type == kTypeRhyme) {
    BuildRhyme();
  } else {
    IDebug::Debug::Log(u"[ReadingPage] 没有内容类型，页面不播放：" + currentSongName);
  }
}

void OnReadingPageMonoCommon::ClearPoem() {
  if (ie.IsRunning()) {
    StopSegmentTask();
    if (engine::AudioSource* s = audioSource.Get()) s->Stop();
  }
  clips.clear();
  // The marker kept in the title line would go with it.
  if (engine::GameObject* marker = firstLinePos.Get()) marker->SetParent(gameObject(), false);
  if (!texts.empty()) {
    // The lists are the only hold on the old objects here, so they are walked before they are
    // cleared below.
    for (auto& line : texts)
      if (engine::GameObject* g = line.Get()) engine::Destroy(g);
    for (auto& t : pinyin)
      if (t) engine::Destroy(t->gameObject());
    for (auto& t : words)
      if (t) engine::Destroy(t->gameObject());
  }
  texts.clear();
  pinyin.clear();
  words.clear();
}

void OnReadingPageMonoCommon::BuildPoem() {
  segmentClipMissingLogged_ = false;
  // FreezeLines switched these layout components off for the previous content; they have to be on
  // again for new lines to be placed.
  if (engine::GameObject* model = lineModel.Get())
    if (engine::GameObject* area = model->Parent()) ReadingPageLayoutOn(area, true);
  HZuvo::PlayingContent content =
      HZuvo::Me().GetPlayingContentByName(currentSongName, lineModel.Get());
  clips = std::move(content.clips);
  texts = std::move(content.rows);
  clickCount = 0;
  // The first segment uses clips 0 to 2 and each later segment one clip, so 5 clips make 3
  // segments: @1 with clips 0 to 2, @2 with clip 3 and @3 with clip 4.
  totalCount = int(clips.size()) - 2;
  // The marker becomes a child of the first line, which is why ClearPoem moves it out before
  // destroying the lines.
  if (!texts.empty() && texts[0])
    if (engine::GameObject* marker = firstLinePos.Get()) marker->SetParent(texts[0].Get(), false);
  for (auto& line : texts) {
    engine::GameObject* row = line.Get();
    if (!row) continue;
    // Child 0 is not read as a character cell. In a cell's Note, sibling 0 is the pinyin and
    // sibling 1 the character; the display modes fade the two lists separately.
    for (size_t k = 1; k < row->ChildCount(); ++k) {
      auto* note = row->Child(k)->GetComponent<Note>();
      if (!note) continue;
      if (engine::Text* p = ReadingPageTextOf(note->Sibling(0))) pinyin.emplace_back(p);
      if (engine::Text* w = ReadingPageTextOf(note->Sibling(1))) words.emplace_back(w);
    }
  }
  FreezeLines();
  IDebug::Debug::Log(u"[ReadingPage] " + currentSongName + u"：" + TextForm(int(texts.size())) +
                     u" 行，" + TextForm(int(clips.size())) + u" 段声音");
}

// Keeps one freeze pending at most, so an earlier build can't switch the layout off before the
// newer lines are placed.
void OnReadingPageMonoCommon::FreezeLines() {
  if (freeze_.IsRunning()) StopCoroutine(freeze_);
  freeze_ = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, FreezeLinesLater());
}

engine::Task OnReadingPageMonoCommon::FreezeLinesLater() {
  // A page enabled with its parents switches its layout groups on after this component: the
  // frame's layout pass places the lines first.
  co_await engine::NextFrame();
  engine::GameObject* model = lineModel.Get();
  engine::GameObject* area = model ? model->Parent() : nullptr;
  auto* rect = area ? area->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) co_return;
  // The rebuild has to come before the switching off: it sets the final positions, and with the
  // groups disabled those positions stay as they are.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  for (auto& line : texts)
    if (engine::GameObject* row = line.Get()) ReadingPageLayoutOn(row, false);
  ReadingPageLayoutOn(area, false);
}

void OnReadingPageMonoCommon::BuildRhyme() {
  SetTip(kReadingPageRhymeTip);
  if (engine::GameObject* bar = toggleParent.Get()) bar->SetActive(false);
  AudioFollowLyrics* lyrics = lyricsMono.Get();
  // Without a lyrics player nothing is built: playback and the end callback that leads to Finish
  // both depend on it.
  if (!lyrics) return;
  lyrics->ClearData();
  StopSegmentTask();
  pinyin.clear();
  words.clear();
  if (engine::GameObject* model = lineModel.Get())
    if (engine::GameObject* area = model->Parent()) ReadingPageLayoutOn(area, true);
  HZuvo::LeveledReadingContent content =
      HZuvo::Me().GetLeveledReadingContentByName(currentSongName, lineModel.Get());
  // Copied, not moved as for a poem, because the same clips and rows are handed to the lyrics
  // player below.
  clips = content.clips;
  texts = content.rows;
  lyrics->SetContents(content.lines);
  lyrics->SetColor(u"3A3A3A");
  lyrics->SetClips(content.clips);
  lyrics->SetTextParents(content.rows);
  lyrics->SetPlayingType(EnumAudioLyricsType::AllLine_DoScale_ReadingErge);
  for (auto& line : texts) {
    engine::GameObject* row = line.Get();
    if (!row) continue;
    for (size_t k = 1; k < row->ChildCount(); ++k) {
      engine::GameObject* cell = row->Child(k);
      // The line marker ends the character cells of a row; children after it are not collected.
      if (cell->Name() == u"firstLinePos") break;
      auto* note = cell->GetComponent<Note>();
      if (!note) continue;
      if (engine::Text* p = ReadingPageTextOf(note->Sibling(0))) pinyin.emplace_back(p);
      if (engine::Text* w = ReadingPageTextOf(note->Sibling(1))) words.emplace_back(w);
    }
  }
  engine::Ref<OnReadingPageMonoCommon> self(this);
  // Set before playback is started at the end of this method, so the end of the song is sure to
  // find it.
  lyrics->doWhenfinishPlay = [self] {
    if (OnReadingPageMonoCommon* page = self.Get()) page->Finish(true);
  };
  FreezeLines();
  IDebug::Debug::Log(u"[ReadingPage] 儿歌 " + currentSongName + u"：" +
                     TextForm(int(texts.size())) + u" 行");
  if (lyrics->doWhenPlayClips) lyrics->doWhenPlayClips();
}

// Makes the cells tappable and colours the learned ones. With withReplay, as after a rhyme, it
// also brings back the replay button and the mode bar that were hidden for playback.
void OnReadingPageMonoCommon::Finish(bool withReplay) {
  HZuvo& z = HZuvo::Me();
  if (withReplay) {
    if (engine::Button* replay = btnReplay.Get()) replay->gameObject()->SetActive(true);
    if (engine::GameObject* bar = toggleParent.Get()) bar->SetActive(true);
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, ReapplyDisplayModeLater());
  }
  const std::u16string learned = z.GetAllLearnedWordsMaybeRepeat();
  // One bit per UTF-16 unit learned: a cell's single character is looked up without a scan.
  auto learnedUnits = std::make_unique<std::bitset<65536>>();
  for (char16_t c : learned) learnedUnits->set(c);
  auto isLearned = [&](const std::u16string& han) {
    if (han.size() == 1) return learnedUnits->test(han[0]);
    // A name with several characters counts as learned only if it occurs as one run in the learned
    // text.
    return learned.find(han) != std::u16string::npos;
  };
  const engine::Color yellow = HZuvoExtension::Zuvo_ToColor(kReadingPageLearnedColour);
  for (auto& line : texts) {
    engine::GameObject* row = line.Get();
    if (!row) continue;
    for (size_t k = 0; k < row->ChildCount(); ++k) {
      engine::GameObject* cell = row->Child(k);
      auto* image = cell->GetComponent<engine::Image>();
      if (!image) continue;
      // Both texts of a cell accept taps from here on, whether or not the character has been
      // learned.
      if (auto* note = cell->GetComponent<Note>())
        for (int s = 0; s < 2; ++s)
          if (engine::Text* t = ReadingPageTextOf(note->Sibling(s))) t->raycastTarget = true;
      // Rhyme buttons, whose names start with 0:0, get their picture shown here, once the song has
      // been built and played.
      if (ReadingPageStartsWith(cell->Name(), u"0:0") && cell->ChildCount() > 0)
        cell->Child(0)->SetActive(true);
      const std::u16string han = HZuvoExtension::Zuvo_ToPureChineses(cell->Name());
      // The empty check matters: find on an empty string succeeds at position 0, so cells without
      // Chinese text would be coloured as learned.
      if (!han.empty() && isLearned(han)) {
        image->SetEnabled(true);
        image->color = yellow;
        image->color.a = 1.f;
        image->raycastTarget = true;
      }
    }
  }
}

engine::Task OnReadingPageMonoCommon::ReapplyDisplayModeLater() {
  co_await engine::Seconds(0.02);
  // The mode is read after the wait, so a choice made in between is the one applied.
  ApplyDisplayMode(HZuvo::Me().Dashboard().currentLRBtnName);
}

void OnReadingPageMonoCommon::ApplyDisplayMode(std::u16string_view mode) {
  engine::Button* button = nullptr;
  if (engine::GameObject* bar = toggleParent.Get()) {
    // A mode other than 音 or 字, an empty one included, falls back to 全. When no bar or button is
    // found the pointer stays null and the mode is still applied, just without moving the marker.
    const std::u16string name = mode == u"音" || mode == u"字" ? std::u16string(mode) : u"全";
    for (size_t i = 0; i < bar->ChildCount() && !button; ++i)
      if (bar->Child(i)->Name() == name) button = bar->Child(i)->GetComponent<engine::Button>();
  }
  if (mode == u"音")
    OnClickBtnPinYin(button);
  else if (mode == u"字")
    OnClickBtnWord(button);
  else
    OnClickBtnAll(button);
}

void OnReadingPageMonoCommon::OnClickBtnPinYin(engine::Button* button) {
  OnDisplayModeButton(button, u"音");
}
void OnReadingPageMonoCommon::OnClickBtnWord(engine::Button* button) {
  OnDisplayModeButton(button, u"字");
}
void OnReadingPageMonoCommon::OnClickBtnAll(engine::Button* button) {
  OnDisplayModeButton(button, u"全");
}

void OnReadingPageMonoCommon::OnDisplayModeButton(engine::Button* button,
                                                  std::u16string_view mode) {
  HZuvo& z = HZuvo::Me();
  if (button) {
    if (engine::GameObject* bar = toggleParent.Get())
      if (auto* note = bar->GetComponent<Note>())
        if (engine::GameObject* marker = note->Sibling(0)) {
          // An interrupted slide is not completed, so the new one continues from where the marker
          // is at that moment.
          ReadingPageSlideX(marker, ReadingPageX(button->gameObject()), 0.15f, false);
        }
    z.Dashboard().currentLRBtnName = button->gameObject()->Name();
  } else {
    // The dashboard keeps the mode, and ReapplyDisplayModeLater reads it back when a rhyme has
    // finished.
    z.Dashboard().currentLRBtnName = std::u16string(mode);
  }
  z.PlayClick(false);
  // 音 gives pinyin 1 and characters 0, 字 gives 0 and 1, 全 gives 1 and 1. Only alpha changes, so
  // the texts stay active, and a tap can tell a hidden one by its alpha of 0.
  const float pinyinAlpha = mode == u"字" ? 0.f : 1.f;
  const float wordAlpha = mode == u"音" ? 0.f : 1.f;
  for (auto& t : pinyin)
    if (engine::Text* x = t.Get()) x->SetAlpha(pinyinAlpha);
  for (auto& t : words)
    if (engine::Text* x = t.Get()) x->SetAlpha(wordAlpha);
}

void OnReadingPageMonoCommon::OnClickReadingTypeToggle(engine::Toggle* toggle) {
  // The toggle the group switches off says nothing about the choice.
  if (!toggle || !toggle->isOn) return;
  // The toggle's object name is itself the value: it is stored as the preference and compared with
  // 字 when a character is read.
  readingType = toggle->gameObject()->Name();
  if (engine::GameObject* marker = highlightToggle.Get()) {
    // An earlier slide is completed first, so this one starts from a toggle's place and not from
    // between two.
    ReadingPageSlideX(marker, ReadingPageX(toggle->gameObject()), 0.2f, true)
        .SetEase(engine::Ease::InOutQuad);
  }
  HPrefs::Me().SetReadingAudioTypeInReadingPage(readingType);
  ShowReadingTypeHint();
}

void OnReadingPageMonoCommon::ShowReadingTypeHint() {
  SlideInTipStrip(showTip.Get(), ReadingTypeHint(readingType), 190);
}

// Chooses the action from the cell's name, first match wins: an @ means a poem segment, a leading
// 0:0 a rhyme span, a single listed mark a punctuation tip, a $ an entry of the combined-word
// table, and anything else a plain character. The cell bounces in every case, and hidden text in
// it is revealed.
void OnReadingPageMonoCommon::OnClickSubtitleWord(engine::Button* cellButton) {
  engine::GameObject* cell = cellButton ? cellButton->gameObject() : nullptr;
  if (!cell) return;
  HZuvo& z = HZuvo::Me();
  ReadingPageBounceCell(cell, false, true);
  const std::u16string name = cell->Name();
  if (name.find(u'@') != std::u16string::npos) {
    // The first child's name serves as the not yet tapped flag. Renaming it to 0 makes a second
    // tap play the segment again without raising clickCount.
    if (cell->ChildCount() > 0 && cell->Child(0)->Name().find(u'@') != std::u16string::npos) {
      ReadingPageDimMarker(cell);
      cell->Child(0)->SetName(u"0");
      ++clickCount;
    }
    ReadPoemSegment(cell);
  } else if (ReadingPageStartsWith(name, u"0:0")) {
    ReadingPageDimMarker(cell);
    ReadRhymeSpan(cell);
  } else if (name.size() == 1 && kReadingPageMarks.find(name) != std::u16string_view::npos) {
    z.PlayClick(true);
    SetTip(HZuvoExtension::Zuvo_AddColor(name, u"yellow", true) +
           HZuvoExtension::Zuvo_TranslateChinesePunc(name));
  } else if (name.find(u'$') != std::u16string::npos) {
    const std::u16string c = HZuvoExtension::Zuvo_ToPureChineses(name);
    const auto& table = HZuvo::manualCombineAudioWord2D;
    // Column 0 is compared with the cell's text and column 1 is the tip shown. The empty check
    // stops a name without Chinese text from matching a blank row.
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const auto& r) { return !c.empty() && r[0] == c; });
    if (row == table.end()) {
      SetTip(u"超纲了");
      IDebug::Debug::Log(u"[ReadingPage] 超纲了 " + c);
      return;
    }
    SetTip((*row)[1]);
    if (readingType == u"字")
      z.PlaySingleWordInLeveledReading(c);
    else
      z.PlayLouderAudioByType(c, MyAudioType::LeveledReading, UserType::CurrentWord);
    IDebug::Debug::Log(u"[ReadingPage] 点读 " + c + u" " + readingType);
  } else {
    ReadCharacter(HZuvoExtension::Zuvo_ToPureChineses(name));
  }
}

// Reads one character or its word, depending on readingType, and shows the word from the
// character's configuration as the tip. An empty text or a character that can't be studied gets
// only the 超纲了 tip and no sound.
void OnReadingPageMonoCommon::ReadCharacter(std::u16string_view c) {
  HZuvo& z = HZuvo::Me();
  if (c.empty() || !z.CanStudyThisWord(c)) {
    SetTip(u"超纲了");
    IDebug::Debug::Log(u"[ReadingPage] 超纲了 " + std::u16string(c));
    return;
  }
  SetTip(z.GetConfigByWord(c).zuCi);
  if (readingType == u"字")
    z.PlaySingleWordAudio(c);
  else
    z.PlayLouderAudioByType(c, MyAudioType::ZuCi, UserType::CurrentWord);
  IDebug::Debug::Log(u"[ReadingPage] 点读 " + std::u16string(c) + u" " + readingType);
}

void OnReadingPageMonoCommon::ReadPoemSegment(engine::GameObject* button) {
  // Task before source, as in OnDisable: the old segment must not start another clip once it has
  // been silenced.
  StopSegmentTask();
  if (engine::AudioSource* s = audioSource.Get()) s->Stop();
  const std::u16string name = button->Name();
  int n = 0;
  {
    const std::u16string digits = name.substr(name.find(u'@') + 1);
    // Only a name with nothing but digits after the @ is converted: @3 gives 3, while @ alone or
    // @a leaves n at 0 and is treated as the first segment.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(),
                                       [](char16_t ch) { return ch >= u'0' && ch <= u'9'; }))
      n = HZuvoExtension::Zuvo_ToInt_Maybe_0(digits);
  }
  std::vector<std::shared_ptr<engine::AudioClip>> segmentClips;
  std::u16string target = name;
  bool missing = false;
  if (n < 2) {
    target = u"@1";
    // Three places are filled even if clips is shorter, with null for what is absent, so
    // SegmentTask still sees the first clip at index 0.
    for (size_t i = 0; i < 3; ++i) segmentClips.push_back(i < clips.size() ? clips[i] : nullptr);
    missing = clips.size() < 3 || !clips[0];
  } else {
    // Segment @2 uses clip 3 and @3 uses clip 4, because the first segment takes up clips 0 to 2.
    const size_t at = size_t(n) + 1;
    segmentClips.push_back(at < clips.size() ? clips[at] : nullptr);
    missing = !segmentClips[0];
  }
  // Logged once per built poem; BuildPoem resets the flag.
  if (missing && !segmentClipMissingLogged_) {
    segmentClipMissingLogged_ = true;
    IDebug::Debug::LogWarning(u"[ReadingPage] " + currentSongName + u" 没有 " + target +
                              u" 的声音（共 " + TextForm(int(clips.size())) +
                              u" 段），按每字 0.3 秒读");
  }
  std::vector<engine::Ref<engine::GameObject>> segmentWords;
  engine::GameObject* line = button->Parent();
  if (line) {
    bool passed = false;
    // A segment's button stands after its words, so the line is walked from the end: skip to the
    // button, then collect until the previous @ button. For the cells 春, 眠, @1, 不, 觉, @2 a tap on
    // @2 collects 觉 and 不, and inserting at the front restores 不, 觉. The loop body last runs with
    // k = 1, so child 0 is left out, and an empty line ends it at once.
    for (size_t k = line->ChildCount(); k-- > 1;) {
      engine::GameObject* child = line->Child(k);
      if (!passed) {
        passed = child->Name() == target;
        continue;
      }
      if (ReadingPageStartsWith(child->Name(), u"@")) break;
      segmentWords.insert(segmentWords.begin(), engine::Ref<engine::GameObject>(child));
    }
  }
  ie = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, SegmentTask(std::move(segmentClips), std::move(segmentWords), true, 0));
}

void OnReadingPageMonoCommon::ReadRhymeSpan(engine::GameObject* button) {
  StopSegmentTask();
  double start = 0, length = 0;
  // The earlier animation is already stopped here; a name without numbers starts nothing new.
  if (!ReadSpan(button->Name(), start, length)) return;
  AudioFollowLyrics* lyrics = lyricsMono.Get();
  if (clips.size() > 1 && lyrics)
    if (AudioSourceScheduleController* player = lyrics->ReplayController())
      player->PlayAudio(clips[1], float(start), float(start + length));
  std::vector<engine::Ref<engine::GameObject>> spanWords;
  if (engine::GameObject* line = button->Parent())
    for (size_t k = 1; k < line->ChildCount(); ++k)
      if (line->Child(k) != button) spanWords.emplace_back(line->Child(k));
  // The list has one place even when there is no recording, so the task's loop runs once and the
  // cells still bounce.
  std::vector<std::shared_ptr<engine::AudioClip>> recording{clips.size() > 1 ? clips[1] : nullptr};
  ie = HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, SegmentTask(std::move(recording), std::move(spanWords), false, float(length)));
}

// Bounces the words in time with the first clip, then works through the remaining clips. With play
// false it makes no sound and spreads the words over lasting seconds, since the rhyme player is
// already sounding. The vectors are taken by value because the coroutine outlives the call that
// starts it.
engine::Task OnReadingPageMonoCommon::SegmentTask(
    std::vector<std::shared_ptr<engine::AudioClip>> segmentClips,
    std::vector<engine::Ref<engine::GameObject>> segmentWords, bool play, float lasting) {
  for (size_t i = 0; i < segmentClips.size(); ++i) {
    const std::shared_ptr<engine::AudioClip>& clip = segmentClips[i];
    float t = lasting;
    if (play) {
      if (clip) {
        t = float(clip->LengthSeconds());
        if (engine::AudioSource* s = Source()) {
          s->SetClip(clip);
          s->Play();
        }
      } else {
        // Without a first clip the time grows with the number of words, so each word gets the same
        // fixed share. A later clip that is absent takes no time beyond the pause.
        t = i == 0 ? kSecondsPerCharWithoutClip * float(segmentWords.size()) : 0.f;
      }
    }
    if (i == 0) {
      // A 3 second clip over 6 words gives 0.5 seconds each. The check avoids dividing by zero
      // when no words were found.
      const float interval = segmentWords.empty() ? 0.f : t / float(segmentWords.size());
      for (const auto& word : segmentWords) {
        // A word destroyed in the meantime is passed over together with its wait.
        if (!word) continue;
        ReadingPageBounceCell(word.Get(), true, false);
        co_await engine::Seconds(interval);
      }
    } else if (t > 0) {
      // Later clips have no words to animate, so their whole length is waited out before the next
      // one may replace them on the source.
      co_await engine::Seconds(t);
    }
    co_await engine::Seconds(kReadingPageAfterSegment);
  }
  // clickCount counts different segments, not taps, so it equals totalCount once each segment has
  // been tapped at least once.
  if (clickCount != -1 && clickCount == totalCount) IDebug::Debug::Log(u"结束了");
}

}  // namespace zuvo
