#pragma once
// The character table on the template "跨场景的资源/预制体-词条": one line per character, a page of
// lines at a time. A line (a copy of `modelEachLine`, its elements listed by position in its
// Note) shows the syllable parts in three right-aligned boxes, the whole pinyin, the character,
// its compound words and a record button with its playback button and countdown fill. A tap on a
// part plays it; `Play` reads the line whole (the parts, then the character with its words) in a
// task that pulses each element in turn. The child records six seconds of her own reading per
// character and plays it back (the recorder on `soundWaveAnim`; the clips stay on the state
// object for the run).
//
// Two places: the features screen (link "预制体-词条": every course character, the page stored
// per grade in "词条页_各年级页码" counted from 0, the hard-only toggle, the logo) and a lesson
// (HZuvo::CreateAndShowAllWordsInThreeParts with the lesson's characters: first page, the exit
// button, whose Exit reports levelled reading to the lesson driver through the facade's seam).
//
// The class is written in two files: WholeViewOfAllWordsInPinyinMeaningAndRecording.cpp (set-up,
// pages, lines, playing, stop, exit) and WholeViewOfAllWordsInPinyinMeaningAndRecordingVoice.cpp
// (recording, countdown, playback, the tip strip and the audio-output reset). Pure rules are in
// WordTableRules.
//
// Lifecycle: Initialize (a lesson only) right after creation, set-up in Start, then taps until
// Exit destroys the blocker and the table; Exit runs once. Every held object is an engine::Ref;
// listeners and the recorder's playback-finished subscriptions capture Refs. Main thread; one
// line task and one countdown at a time.
#include <array>
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IAllWordsInThreeParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/Tween.h"
#include "util/ListenerId.h"

namespace zuvo {

class IRecordControl;
class Note;

class WholeViewOfAllWordsInPinyinMeaningAndRecording : public engine::Component,
                                                       public IAllWordsInThreeParts {
 public:
  // Positions in a line's Note.
  enum LineElement : int {
    kBox0 = 0,
    kBox1 = 1,
    kBox2 = 2,
    kCharacterButton = 3,
    kWordsBox = 4,
    kPinyinText = 5,
    kCharacterText = 6,
    kRecordButton = 7,
    kPlaybackButton = 8,
    kCountdownFill = 9,
  };
  // The tints of a line's images: the current character, a milestone character.
  static constexpr engine::Color kCurrentTint = engine::Color::FromBytes(0xFD, 0xE3, 0x9F);
  static constexpr engine::Color kMilestoneTint = engine::Color::FromBytes(0xFF, 0xD4, 0xC2);

  // ---- set on the template (serialised) ----------------------------------------------------
  engine::Ref<engine::GameObject> modelEachLine;  // the line copied into the pool (inactive)
  engine::Ref<engine::GameObject> content;        // vertical layout holding the lines
  engine::Ref<engine::Button> btnNextPage, btnPreviousPage;
  engine::Ref<engine::Text> txtPage;     // "1 / 12"
  engine::Ref<engine::Text> titleOnTop;  // optional: "《识字课》一年级（上）"
  engine::Ref<engine::Button> btnExit, btnBack;
  engine::Ref<engine::GameObject> zuvoLogo;             // shown in the features screen
  engine::Ref<engine::Toggle> onlyShowFocusWordsToggle;  // shown in the features screen
  // [0] recording in progress, [1] play, [2] pause (its name holds "暂停").
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<engine::GameObject> soundWaveAnim;  // carries the recorder (IRecordControl)
  engine::Ref<engine::RectTransform> tipStrip;    // a text in a sliding panel

  // ---- run-time state ----------------------------------------------------------------------
  static constexpr std::array<std::u16string_view, 6> _levelNames = {
      u"一年级", u"二年级", u"三年级", u"四年级", u"五年级", u"六年级"};
  std::u16string _showingWords;               // each character once
  int _linesPerPage = 5;
  std::vector<std::u16string> _wordsInPages;  // _showingWords cut into pages
  std::vector<std::u16string> _focusWordsArray;  // the hard list cut alike (features screen)
  int _currentPage = 0;                          // counted from 0
  int _totalPages = 0;
  std::vector<engine::Ref<engine::GameObject>> _linePool;
  engine::Ref<engine::AudioSource> _audioSource;
  float _scaleTime = 0.5f;
  engine::Tween _tweener;  // the colour pulse running now
  engine::Ref<engine::GameObject> _shield;
  engine::TaskHandle _lineTask;
  bool _exited = false;

  // Recording.
  bool _isRecording = false;
  int _sampleLength = 6;
  std::vector<engine::Ref<engine::Button>> _allBtnsRecord, _allBtnsPlayBack;
  std::vector<engine::Ref<engine::Image>> _allFillImgs;
  std::vector<engine::Ref<engine::EventTrigger>> _allRecordTriggers;  // of the record buttons
  engine::TaskHandle _countDownTask;

  static void Describe(engine::FieldList<WholeViewOfAllWordsInPinyinMeaningAndRecording>& f);
  // The component type, its fields and the handlers bound by name on the template.
  static void Register();

  // IAllWordsInThreeParts: the characters to list, repeats removed.
  void Initialize(std::u16string_view word) override;

  // ---- pages (WholeViewOfAllWordsInPinyinMeaningAndRecording.cpp) --------------------------
  void NextPage();
  void PreviousPage();
  void OnlyShowPartOfWords(bool isOn);
  int GetInitialPageByGrade_zandor_20260526();
  void SaveCurrentPageToPrefs_zandor_20260526();
  void UpdatePage();
  void DisplayNewPageLines();
  bool HardOnlyOn() const;

  // ---- playing ----------------------------------------------------------------------------
  void PlayYinjie(engine::GameObject* box);
  void PlayZuci(engine::GameObject* box);
  void PlayWord(engine::GameObject* button);
  void Play(engine::GameObject* line);
  // Ends recording and any playback, the line task, the pulse and the tip strip's slide.
  void StopPlaying();
  // Destroys the blocker and the table; outside the features screen reports levelled reading
  // (57) to the lesson driver. Runs once.
  void Exit();

  // ---- recording (…Voice.cpp) -------------------------------------------------------------
  void Record(engine::Button* recordButton);
  void PlayBackRecordClip(engine::Button* playbackButton);
  void StopRecording();
  void ShowTipStrip(std::u16string_view text);
  void RestoreAudioFocus(std::u16string_view reason);
  // The recorder on `soundWaveAnim`, or null.
  IRecordControl* Recorder() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateLinePool();
  void WireButtons();
  void PlayOn(std::shared_ptr<engine::AudioClip> clip);
  engine::Task PlayAudioClip(engine::Ref<engine::GameObject> line,
                             std::vector<std::shared_ptr<engine::AudioClip>> clips);
  void ShowRecordingUI(engine::Button* recordButton);
  engine::Task StartCountDown(engine::Ref<engine::Button> recordButton);
  void SetRecordButtonsIdle(bool idle);
  void ShowSprite(engine::Button* button, int index);

  // What a line of a character shows, looked up once per character (pinyin, boxes, words).
  struct LineFill {
    std::u16string pinyin;
    std::array<std::u16string, 3> boxes;
    std::u16string words;
  };
  const LineFill& FillOf(std::u16string_view c);
  // The parts of a pooled line a page show writes, found once when the line is made.
  struct LineParts {
    std::array<engine::Ref<engine::GameObject>, 3> boxes;
    std::array<engine::Ref<engine::Text>, 3> boxTexts;
    std::array<engine::Ref<engine::Image>, 3> boxImages;
    std::vector<engine::Ref<engine::Image>> images;       // of elements 0 to 6, tinted
    std::vector<engine::Ref<engine::GameObject>> named;   // named after the character
    engine::Ref<engine::GameObject> pinyin, character, playback;
    engine::Ref<engine::Text> pinyinText, characterText, wordsText;
    engine::Ref<engine::Button> playbackButton;
  };
  static LineParts PartsOf(Note* note);
  // Fills a line for character c (its playback button shown when c has a recording).
  void UpdatePerPage(const LineParts& parts, std::u16string_view c, bool recorded);
  std::vector<LineParts> _lineParts;  // beside _linePool

  engine::Connections _listeners;
  std::u16string _focusWords;
  // By the character's code unit: a line shows one character of the basic plane.
  std::unordered_map<char16_t, LineFill> _lineFills;
  std::u16string _title, _titleOf;  // the last title and the page text it was made for
  bool _titleValid = false;
  std::vector<ListenerId> _playbackSubscriptions;
};

}  // namespace zuvo
