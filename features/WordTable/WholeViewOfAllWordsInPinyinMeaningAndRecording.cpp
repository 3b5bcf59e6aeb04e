/*
 * Builds a pool of character lines once and rewrites it for each page, so turning a page creates
 * no new lines. Start cuts the characters into pages no longer than the pool, picks the first page
 * and wires the buttons; later page changes go through UpdatePage, which stops sound before the
 * lines are refilled. The object names written during a refill are data: the play handlers read
 * them to choose a clip. Those handlers begin with StopPlaying, so one audio source, one line task
 * and one tween are enough.
 */
#include "features/WordTable/WholeViewOfAllWordsInPinyinMeaningAndRecording.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/IRecordControl.h"
#include "core/Note.h"
#include "data/AllConst.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "data/MyAudioType.h"
#include "data/MyWord.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenManager.h"
#include "features/WordTable/WordTableRules.h"

namespace zuvo {

using Table = WholeViewOfAllWordsInPinyinMeaningAndRecording;

void Table::Describe(engine::FieldList<Table>& f) {
  f.Field("modelEachLine", &Table::modelEachLine)
      .Field("content", &Table::content)
      .Field("btnNextPage", &Table::btnNextPage)
      .Field("btnPreviousPage", &Table::btnPreviousPage)
      .Field("txtPage", &Table::txtPage)
      .Field("titleOnTop", &Table::titleOnTop)
      .Field("btnExit", &Table::btnExit)
      .Field("btnBack", &Table::btnBack)
      .Field("zuvoLogo", &Table::zuvoLogo)
      .Field("onlyShowFocusWordsToggle", &Table::onlyShowFocusWordsToggle)
      .Field("sprites", &Table::sprites)
      .Field("soundWaveAnim", &Table::soundWaveAnim)
      .Field("tipStrip", &Table::tipStrip);
}

void Table::Register() {
  engine::ComponentType::Register<Table>("WholeViewOfAllWordsInPinyinMeaningAndRecording");
  // The template binds its handlers by these strings, so a renamed method must keep its string
  // unless the template changes too.
  engine::Methods::Register<Table>("PlayYinjie", &Table::PlayYinjie);
  engine::Methods::Register<Table>("PlayZuci", &Table::PlayZuci);
  engine::Methods::Register<Table>("PlayWord", &Table::PlayWord);
  engine::Methods::Register<Table>("Play", &Table::Play);
  engine::Methods::Register<Table>("Record", &Table::Record);
  engine::Methods::Register<Table>("PlayBackRecordClip", &Table::PlayBackRecordClip);
  engine::Methods::Register<Table>("NextPage", &Table::NextPage);
  engine::Methods::Register<Table>("PreviousPage", &Table::PreviousPage);
  engine::Methods::Register<Table>("OnlyShowPartOfWords", &Table::OnlyShowPartOfWords);
  engine::Methods::Register<Table>("Exit", &Table::Exit);
}

namespace {

constexpr float kWordTablePulseWords = 1.0f;  // the compound-words box's pulse, each way
constexpr float kWordTablePause = 0.33f;      // after each clip's pulse
constexpr double kWordTableWordsFrom = 0.78;  // the word clip without the character's reading
// Seconds on the audio clock after which PlayWord cuts the clip. It lies below
// kWordTableWordsFrom, so the two taps play separate stretches of the same kind of clip.
constexpr double kWordTableCharacterCut = 0.7;
constexpr std::u16string_view kWordTableLog = u"[WordTable] ";

// A text on the object itself wins over one in its children. Null in gives null out, so a Sibling
// result can be passed straight in.
engine::Text* WordTableTextOf(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* t = go->GetComponent<engine::Text>()) return t;
  return go->GetComponentInChildren<engine::Text>(true);
}

// A null clip gets a placeholder name, which lets the handlers write their log line before they
// test the clip.
std::u16string WordTableClipName(const std::shared_ptr<engine::AudioClip>& clip) {
  return clip ? clip->Name() : std::u16string(u"无");
}

}  // namespace

// ---- creation ---------------------------------------------------------------------------------

void Table::Initialize(std::u16string_view word) {
  // Has to run before Start, which reads the string once to cut the pages. An empty result makes
  // Start fall back to the full list.
  _showingWords = HZuvoExtension::Zuvo_RemoveSame(word);
}

// The order matters: the line count fixes both the page size and the pool size, the pages must be
// cut before an initial page is looked up, and the pool must exist before UpdatePage fills it.
void Table::Start() {
  HZuvo& z = HZuvo::Me();
  _shield = engine::Ref<engine::GameObject>(z.SetShield(gameObject()));
  _audioSource.Reset(engine::GetOrAddComponent<engine::AudioSource>(*gameObject()));
  if (_showingWords.empty()) {
    z.PlayAudioBySO(4, 0, nullptr, 1);
    _showingWords = z.pureNewWordsInOrder();
  }
  // One count serves both lists and the pool, so a page cannot hold more characters than there are
  // lines. With 5 lines, 12 characters make pages of 5, 5 and 2.
  _linesPerPage = WordTableRules::LinesPerPage(z.IsPad(), z.IsWidePhone());
  _wordsInPages = HZuvoExtension::Zuvo_CutIntoPieces(_showingWords, _linesPerPage);
  _totalPages = int(_wordsInPages.size());
  CreateLinePool();
  if (z.IsInFeatureScene()) {
    _currentPage = GetInitialPageByGrade_zandor_20260526();
    if (engine::Button* exit = btnExit.Get()) exit->gameObject()->SetActive(false);
    if (engine::GameObject* logo = zuvoLogo.Get()) logo->SetActive(true);
    // Read once here, so the count in the toggle's label and the cut pages stay in step while the
    // table is open.
    _focusWords = HPrefs::Me().WordsListOfNeedFocus();
    _focusWordsArray = HZuvoExtension::Zuvo_CutIntoPieces(_focusWords, _linesPerPage);
    if (engine::Toggle* toggle = onlyShowFocusWordsToggle.Get()) {
      toggle->gameObject()->SetActive(true);
      if (engine::Text* label = WordTableTextOf(toggle->gameObject()))
        label->SetText(u"只看难字(" + engine::ToUtf16(std::to_string(_focusWords.size())) + u")");
      // The listener holds a Ref and tests it before the call, so a toggle event that arrives
      // after the table is gone does nothing.
      engine::Ref<Table> self(this);
      _listeners += toggle->onValueChanged.Connect([self](bool on) {
        if (self) self->OnlyShowPartOfWords(on);
      });
    }
  } else {
    _currentPage = 0;
  }
  WireButtons();
  UpdatePage();
  // Runs after UpdatePage has switched lines on and off, so the layout is computed for the lines
  // now shown without waiting for a later pass.
  if (engine::GameObject* c = content.Get())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c->GetComponent<engine::RectTransform>());
}

// Adds to _linePool and _lineParts in pairs, because DisplayNewPageLines reads both with the same
// index. A failed copy is skipped in both, and a line without a Note still gets an empty
// LineParts.
void Table::CreateLinePool() {
  engine::GameObject* model = modelEachLine.Get();
  engine::GameObject* holder = content.Get();
  // With an empty pool a page show still updates the page label and the title, but no line.
  if (!model || !holder) {
    engine::Log::Error(u"[WordTable] 缺少行模板或行容器");
    return;
  }
  for (int i = 0; i < _linesPerPage; ++i) {
    engine::GameObject* line = engine::Instantiate(model, holder);
    if (!line) continue;
    line->SetActive(false);
    _linePool.emplace_back(line);
    auto* note = line->GetComponent<Note>();
    _lineParts.push_back(PartsOf(note));
    if (!note) continue;
    engine::GameObject* record = note->Sibling(kRecordButton);
    engine::GameObject* playback = note->Sibling(kPlaybackButton);
    engine::GameObject* fill = note->Sibling(kCountdownFill);
    // These lists let the recording code switch the buttons of all lines at once. An entry may be
    // null when the component is absent, so users test each one.
    if (record) {
      _allBtnsRecord.emplace_back(record->GetComponent<engine::Button>());
      if (auto* trigger = record->GetComponent<engine::EventTrigger>())
        _allRecordTriggers.emplace_back(trigger);
    }
    if (playback) _allBtnsPlayBack.emplace_back(playback->GetComponent<engine::Button>());
    if (fill) _allFillImgs.emplace_back(fill->GetComponent<engine::Image>());
  }
}

void Table::WireButtons() {
  engine::Ref<Table> self(this);
  if (engine::Button* exit = btnExit.Get())
    _listeners += exit->onClick.Connect([self] {
      if (self) self->Exit();
    });
  if (engine::Button* back = btnBack.Get())
    HZuvoExtension::Zuvo_AddListener(back, [self] {
      if (self) self->Exit();
    });
  // Decided once from the full list's page count. The click listeners below are attached either
  // way.
  if (_totalPages <= 1) {
    for (const engine::Ref<engine::Button>& b : {btnNextPage, btnPreviousPage})
      if (b) b->gameObject()->SetActive(false);
    if (engine::Text* page = txtPage.Get()) page->gameObject()->SetActive(false);
  }
  if (engine::Button* next = btnNextPage.Get())
    _listeners += next->onClick.Connect([self] {
      if (self) self->NextPage();
    });
  if (engine::Button* previous = btnPreviousPage.Get())
    _listeners += previous->onClick.Connect([self] {
      if (self) self->PreviousPage();
    });
}

// ---- pages ------------------------------------------------------------------------------------

bool Table::HardOnlyOn() const {
  // A missing toggle counts as off, which selects the full list.
  return onlyShowFocusWordsToggle && onlyShowFocusWordsToggle->isOn;
}

// Works out a fallback page from the characters of the current grade's level, then hands it to
// InitialPage together with the stored page of each grade. It searches _wordsInPages, so the
// result is an index into the full list, not into the focus list.
int Table::GetInitialPageByGrade_zandor_20260526() {
  HZuvo& z = HZuvo::Me();
  const int grade = z.CurrentGrade();
  int first = 0;
  const ContentDict<Level>& levels = z.AllLevels();
  // A grade outside the levels skips the search and leaves the fallback at page 0.
  if (grade >= 0 && size_t(grade) < levels.Size()) {
    std::u16string joined;
    for (const std::u16string& line : levels.At(size_t(grade)).second.lines) joined += line;
    first = WordTableRules::FirstPageOfGrade(_wordsInPages, joined);
  }
  return WordTableRules::InitialPage(
      WordTableRules::ParseGradePages(HPrefs::Me().WordsRecordingGradePages_zandor_20260526()),
      grade, int(_wordsInPages.size()), first);
}

void Table::SaveCurrentPageToPrefs_zandor_20260526() {
  // Focus pages are numbered on their own, and saving one would overwrite the place in the full
  // list. If page 7 is stored, browsing focus pages 0 and 1 leaves the 7 in place for when the
  // toggle goes off.
  if (HardOnlyOn()) return;
  HPrefs& prefs = HPrefs::Me();
  // One stored value covers the grades together, so it is read, given this grade's page and
  // written back whole.
  prefs.SetWordsRecordingGradePages_zandor_20260526(WordTableRules::StoreGradePage(
      prefs.WordsRecordingGradePages_zandor_20260526(), HZuvo::Me().CurrentGrade(), _currentPage));
}

void Table::NextPage() {
  HZuvo::Me().PlayTurnNextPage();
  // With no pages the index stays as it is and UpdatePage shows an empty page. The save comes last
  // because it stores the new index.
  if (_totalPages >= 1) _currentPage = WordTableRules::TurnPage(_currentPage, 1, _totalPages);
  UpdatePage();
  SaveCurrentPageToPrefs_zandor_20260526();
}

void Table::PreviousPage() {
  HZuvo::Me().PlayTurnPreviousPage();
  // The same path as NextPage with a step of -1; TurnPage decides what happens at the first page.
  if (_totalPages >= 1) _currentPage = WordTableRules::TurnPage(_currentPage, -1, _totalPages);
  UpdatePage();
  SaveCurrentPageToPrefs_zandor_20260526();
}

void Table::OnlyShowPartOfWords(bool isOn) {
  StopPlaying();
  // The argument only picks the page index and the page count; which list is drawn comes from the
  // toggle through HardOnlyOn. The count must change with the list, since the page buttons turn
  // within _totalPages.
  if (isOn) {
    _currentPage = 0;
    _totalPages = int(_focusWordsArray.size());
  } else {
    _currentPage = GetInitialPageByGrade_zandor_20260526();
    _totalPages = int(_wordsInPages.size());
  }
  UpdatePage();
}

void Table::UpdatePage() {
  // Comes before the refill because it completes a running colour pulse. Completed later, the
  // pulse would write its old colour over the new tint.
  StopPlaying();
  // Every line and playback button ends hidden unless the page shows it: a line the page keeps
  // is not switched off and on again (DisplayNewPageLines sets each line and its button once).
  for (const engine::Ref<engine::Image>& fill : _allFillImgs)
    if (fill) fill->fillAmount = 0;
  DisplayNewPageLines();
}

void Table::DisplayNewPageLines() {
  HZuvo& z = HZuvo::Me();
  const std::vector<std::u16string>& pages = HardOnlyOn() ? _focusWordsArray : _wordsInPages;
  std::u16string t;
  // An index outside the list leaves the text empty, so an empty focus list simply hides the
  // lines.
  if (_currentPage >= 0 && size_t(_currentPage) < pages.size()) t = pages[size_t(_currentPage)];

  // The recording names are joined into one string, so a search for a single character tells
  // whether it has a recording. Once the dashboard reports done it is not read, and the lines
  // count as unrecorded.
  std::u16string recorded;
  if (!z.IsDashboardDone())
    for (const auto& [name, clip] : z.Dashboard().recordings) recorded += name;
  const std::u16string current = HPrefs::Me().CurrentWord();
  const std::u16string milestones = z.GradeMilestoneWords11_zandor_20260526();
  for (size_t i = t.size(); i < _linePool.size(); ++i)
    if (engine::GameObject* line = _linePool[i].Get()) line->SetActive(false);
  for (size_t i = 0; i < t.size() && i < _linePool.size(); ++i) {
    engine::GameObject* line = _linePool[i].Get();
    if (!line) continue;
    const std::u16string c = t.substr(i, 1);
    line->SetActive(true);
    // Play reads this name to find the character's clip.
    line->SetName(c);
    const LineParts& parts = _lineParts[i];
    UpdatePerPage(parts, c, recorded.find(c) != std::u16string::npos);
    // The current character's tint wins over the milestone tint. White is written too, because the
    // line may still carry a tint from the page before.
    const engine::Color tint = c == current ? kCurrentTint
                               : milestones.find(c) != std::u16string::npos
                                   ? kMilestoneTint
                                   : engine::Color::White();
    for (const engine::Ref<engine::Image>& img : parts.images)
      if (img) img->color = tint;
  }
  const std::u16string label = WordTableRules::PageLabel(_currentPage, int(pages.size()));
  if (engine::Text* page = txtPage.Get()) page->SetText(label);
  // The title follows the page's text only.
  if (!_titleValid || _titleOf != t) {
    // The grade is taken from the page's last character. It indexes AnchorWords, so anything
    // outside 0 to 5, say 7 or -1, becomes 0.
    int grade = t.empty() ? 0 : z.GetProgressIdxByWord(t.substr(t.size() - 1));
    if (grade < 0 || grade > 5) grade = 0;
    _title = WordTableRules::Title(t, grade, AllConst::AnchorWords[size_t(grade)],
                                   z.pureNewWordsInOrder());
    _titleOf = t;
    _titleValid = true;
  }
  if (engine::Text* text = titleOnTop.Get()) text->SetText(_title);
  engine::Log::Info(std::u16string(kWordTableLog) + label + u"：" + t + u" " + _title);
}

// Does the lookups once per line so that a page turn needs no component searches. A null Note
// gives empty Refs, which UpdatePerPage skips one by one.
Table::LineParts Table::PartsOf(Note* note) {
  LineParts parts;
  if (!note) return parts;
  auto text = [](engine::GameObject* go) { return engine::Ref<engine::Text>(WordTableTextOf(go)); };
  // The box positions are 0 to 2, so the same number serves as Note position and array index.
  for (int k = kBox0; k <= kBox2; ++k) {
    engine::GameObject* box = note->Sibling(k);
    parts.boxes[size_t(k)] = engine::Ref<engine::GameObject>(box);
    parts.boxTexts[size_t(k)] = text(box);
    parts.boxImages[size_t(k)].Reset(box ? box->GetComponent<engine::Image>() : nullptr);
  }
  // Covers positions 0 to 6 and leaves out the record button, playback button and countdown fill,
  // which are therefore not tinted.
  for (int k = kBox0; k <= kCharacterText; ++k)
    if (engine::GameObject* el = note->Sibling(k))
      if (auto* img = el->GetComponent<engine::Image>()) parts.images.emplace_back(img);
  // These objects take the character as their name because the word, recording and playback
  // handlers look it up there.
  for (int k : {int(kCharacterButton), int(kWordsBox), int(kRecordButton), int(kPlaybackButton)})
    if (engine::GameObject* el = note->Sibling(k)) parts.named.emplace_back(el);
  parts.pinyin = engine::Ref<engine::GameObject>(note->Sibling(kPinyinText));
  parts.pinyinText = text(note->Sibling(kPinyinText));
  parts.character = engine::Ref<engine::GameObject>(note->Sibling(kCharacterText));
  parts.characterText = text(note->Sibling(kCharacterText));
  parts.wordsText = text(note->Sibling(kWordsBox));
  engine::GameObject* playback = note->Sibling(kPlaybackButton);
  parts.playback = engine::Ref<engine::GameObject>(playback);
  parts.playbackButton.Reset(playback ? playback->GetComponent<engine::Button>() : nullptr);
  return parts;
}

void Table::UpdatePerPage(const LineParts& parts, std::u16string_view c, bool recorded) {
  const LineFill& fill = FillOf(c);
  for (size_t k = 0; k < 3; ++k) {
    engine::GameObject* box = parts.boxes[k].Get();
    if (!box) continue;
    const std::u16string& part = fill.boxes[k];
    // A blank box keeps the blank marker as its name, while its text is emptied and its image
    // disabled. Play compares that name to leave the box out of the reading.
    const bool blank = part == WordTableRules::kBlankBox;
    box->SetName(part);
    if (engine::Text* text = parts.boxTexts[k].Get()) text->SetText(blank ? u"" : part);
    if (engine::Image* img = parts.boxImages[k].Get()) img->SetEnabled(!blank);
  }
  if (engine::GameObject* el = parts.pinyin.Get()) el->SetName(fill.pinyin);
  if (engine::Text* text = parts.pinyinText.Get()) text->SetText(fill.pinyin);
  if (engine::GameObject* el = parts.character.Get()) el->SetName(std::u16string(c));
  if (engine::Text* text = parts.characterText.Get()) text->SetText(std::u16string(c));
  // This includes the playback button, so the recorded mark left by the line's former character is
  // dropped here before it is added again below. A stale mark would make StopRecording show the
  // button for a character without a recording.
  for (const engine::Ref<engine::GameObject>& el : parts.named)
    if (el) el->SetName(std::u16string(c));
  if (engine::Text* text = parts.wordsText.Get()) text->SetText(fill.words);
  if (engine::GameObject* playback = parts.playback.Get()) {
    if (recorded) {
      // Puts the play sprite back, since the button may still show another state from its former
      // character.
      ShowSprite(parts.playbackButton.Get(), 1);
      playback->SetName(std::u16string(c) + u"_hasRecorded");
    }
    playback->SetActive(recorded);
  }
}

// Looks a character up on first use and keeps the result for the table's lifetime. The returned
// reference stays valid while more entries are added, because an unordered_map does not move its
// elements when it grows.
const Table::LineFill& Table::FillOf(std::u16string_view c) {
  const char16_t key = c.empty() ? char16_t(0) : c[0];
  auto it = _lineFills.find(key);
  if (it != _lineFills.end()) return it->second;
  HZuvo& z = HZuvo::Me();
  LineFill fill;
  fill.pinyin = z.GetPinYinByWord(c);
  fill.boxes = WordTableRules::SyllableBoxes(z.SplitPinyinToYinJie(fill.pinyin));
  fill.words = WordTableRules::WordsOf(z.GetConfigByWord(c).zuCi, c);
  return _lineFills.emplace(key, std::move(fill)).first->second;
}

// ---- playing ----------------------------------------------------------------------------------

void Table::PlayOn(std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* source = _audioSource.Get();
  if (!source) return;
  // A null clip is set as well, so a missing recording gives silence and not the preceding sound
  // again.
  source->SetClip(std::move(clip));
  if (source->Clip()) source->Play();
}

void Table::PlayYinjie(engine::GameObject* box) {
  StopPlaying();
  if (!box) return;
  auto clip = HZuvo::Me().GetAudioByType(box->Name(), MyAudioType::YinJie, UserType::CurrentWord);
  // Logged before the move, which leaves the local pointer empty.
  engine::Log::Info(std::u16string(kWordTableLog) + u"播放 " + WordTableClipName(clip));
  PlayOn(std::move(clip));
}

void Table::PlayZuci(engine::GameObject* box) {
  StopPlaying();
  if (!box) return;
  auto clip = HZuvo::Me().GetAudioByType(box->Name(), MyAudioType::ZuCi, UserType::CurrentWord);
  engine::Log::Info(std::u16string(kWordTableLog) + u"播放 " + WordTableClipName(clip));
  engine::AudioSource* source = _audioSource.Get();
  if (!source || !clip) return;
  source->SetClip(std::move(clip));
  // Starts part way into the clip, so only the compound words are heard.
  source->PlayFrom(kWordTableWordsFrom);
}

void Table::PlayWord(engine::GameObject* button) {
  StopPlaying();
  if (!button) return;
  auto clip =
      HZuvo::Me().GetAudioByType(button->Name(), MyAudioType::ZuCi, UserType::CurrentWord);
  engine::Log::Info(std::u16string(kWordTableLog) + u"播放 " + WordTableClipName(clip));
  engine::AudioSource* source = _audioSource.Get();
  if (!source || !clip) return;
  source->SetClip(std::move(clip));
  source->Play();
  // Set after Play and measured from the clock's present value: at 12.0 the sound ends at 12.7.
  source->SetScheduledEndTime(engine::AudioSystem::Current().DspTime() + kWordTableCharacterCut);
}

void Table::Play(engine::GameObject* line) {
  StopPlaying();
  auto* note = line ? line->GetComponent<Note>() : nullptr;
  if (!note) return;
  HZuvo& z = HZuvo::Me();
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  // Blank boxes are left out, so the number of clips also tells PlayAudioClip where to start
  // pulsing. Two filled boxes and the character give three clips.
  for (int k = kBox0; k <= kBox2; ++k)
    if (engine::GameObject* box = note->Sibling(k); box && box->Name() != WordTableRules::kBlankBox)
      clips.push_back(z.GetAudioByType(box->Name(), MyAudioType::YinJie, UserType::CurrentWord));
  // A null clip stays in the list, here and above. Dropping it would shift the later pulses away
  // from their sounds.
  clips.push_back(z.GetAudioByType(line->Name(), MyAudioType::ZuCi, UserType::CurrentWord));
  std::u16string names;
  for (const auto& clip : clips) names += (names.empty() ? u"" : u" ") + WordTableClipName(clip);
  engine::Log::Info(std::u16string(kWordTableLog) + u"播放 " + names);
  // The handle is kept so that StopPlaying can end the reading half way.
  _lineTask = StartCoroutine(PlayAudioClip(engine::Ref<engine::GameObject>(line), std::move(clips)),
                             "PlayAudioClip");
}

// The line and the clips are taken by value because the task outlives the call that starts it. The
// line may vanish during a wait, so its Note is fetched again on each round.
engine::Task Table::PlayAudioClip(engine::Ref<engine::GameObject> line,
                                  std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  const int first = WordTableRules::FirstPulsedElement(int(clips.size()));
  for (size_t i = 0; i < clips.size(); ++i) {
    // The pulse sets the pace, not the clip's length. With _scaleTime at 0.5 the colour takes 0.25
    // s each way, and with the 0.33 s pause the next clip starts after about 0.83 s, replacing
    // this one if it is still sounding. An element without an image takes only the pause.
    PlayOn(clips[i]);
    Note* note = line ? line->GetComponent<Note>() : nullptr;
    engine::GameObject* el = note ? note->Sibling(first + int(i)) : nullptr;
    engine::Ref<engine::Image> img(el ? el->GetComponent<engine::Image>() : nullptr);
    if (img) {
      // Two yoyo loops go to the tint and back, so the image ends in the colour it started with.
      _tweener = engine::TweenColor(
                     img, [img] { return img ? img->color : engine::Color::White(); },
                     [img](engine::Color c) {
                       if (engine::Image* i = img.Get()) i->color = c;
                     },
                     kCurrentTint, _scaleTime / 2)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::InOutQuart);
      co_await _tweener.WaitForCompletion();
    }
    co_await engine::Seconds(kWordTablePause);
  }
  // The words box pulses after the last clip has been started, one second each way, with no new
  // clip.
  Note* note = line ? line->GetComponent<Note>() : nullptr;
  engine::GameObject* words = note ? note->Sibling(kWordsBox) : nullptr;
  engine::Ref<engine::Image> img(words ? words->GetComponent<engine::Image>() : nullptr);
  if (img) {
    _tweener = engine::TweenColor(
                   img, [img] { return img ? img->color : engine::Color::White(); },
                   [img](engine::Color c) {
                     if (engine::Image* i = img.Get()) i->color = c;
                   },
                   kCurrentTint, kWordTablePulseWords)
                   .SetLoops(2, engine::LoopType::Yoyo)
                   .SetEase(engine::Ease::OutQuart);
    co_await _tweener.WaitForCompletion();
  }
  // Clears the handle so that StopPlaying does not try to stop a finished task.
  _lineTask = {};
}

void Table::StopPlaying() {
  StopRecording();
  // The task is stopped before its tween is completed, so the completion cannot carry it on to the
  // next clip.
  if (_lineTask) StopCoroutine(_lineTask);
  _lineTask = {};
  if (engine::AudioSource* source = _audioSource.Get()) {
    source->Stop();
    source->SetClip(nullptr);
    source->SetVolume(1);
    source->SetMute(false);
    source->SetEnabled(true);
    source->SetTime(0);
  }
  // Complete, not Kill: the yoyo's end is the starting colour, whereas a killed pulse would leave
  // the image half tinted.
  if (_tweener.IsActive()) _tweener.Complete();
  if (tipStrip) engine::TweenManager::Current().Complete(engine::TweenId(tipStrip));
}

void Table::Exit() {
  // Two buttons lead here, and a second call would destroy and report again.
  if (_exited) return;
  _exited = true;
  if (_shield) engine::Destroy(_shield.Get());
  engine::Destroy(gameObject());
  // From here on no member is used, since the object has been handed over for destruction.
  HZuvo& z = HZuvo::Me();
  if (!z.IsInFeatureScene()) {
    engine::Log::Info(std::u16string(kWordTableLog) + u"退出，继续分级阅读");
    HZuvo::seams().CallBackToGeneral(EnumGeneral::Mainline_LevelledReading);
  }
}

void Table::OnDestroy() {
  // The images go away with the table, so the pulse is dropped without a final colour.
  if (_tweener.IsActive()) _tweener.Kill();
  IRecordControl* recorder = Recorder();
  if (!recorder) return;
  // Removes the callbacks that PlayBackRecordClip registered, so the recorder does not keep them
  // after the table is gone.
  for (ListenerId id : _playbackSubscriptions) recorder->RemoveOnPlayebackFinished(id);
  _playbackSubscriptions.clear();
}

}  // namespace zuvo
