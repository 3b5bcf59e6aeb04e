#pragma once
// The read-along page: a text laid out as lines of character cells, pinyin above each character,
// learned characters on a yellow square, and every cell tappable. Two kinds of text, told apart
// by `type`:
//  - "读古诗": a poem (hosted by OnReadingPoetryPage). Laid out and left for tapping; each
//    segment button ("@n") reads its segment (clip n + 1) while its characters bounce; once every
//    segment has been tapped the log says "结束了". A segment whose clip lies past the clips logs
//    once per page and still bounces, 0.3 s a character.
//  - "分级阅读": a levelled-reading rhyme (hosted by the levelled-reading list). First read
//    through by the lyric player (AudioFollowLyrics), then tappable; a line's closing mark (named
//    by the line's timing "0:0:s=0:0:d") replays that span of the recording.
// A character tap reads it as a single character ("字") or with its word-building ("词"), the
// choice stored in the preference "读系列的点读音频类型" and shown by `highlightToggle`; the bar
// `toggleParent` shows pinyin only ("音"), characters only ("字") or both ("全"), remembered for
// the run on the dashboard.
//
// The host sets `type` and `currentSongName`, then enables the page object: enabling runs
// PlaySong (which rebuilds the page); disabling stops the page's audio. The lines, once laid
// out by a frame, have their layout switched off (they never move): an idle page only draws.
//
// Lifecycle: everything the page builds (line objects, texts, the segment task, tweens) is held
// by Ref or handle and tied to this component; the lyric player lives on the same object. Main
// thread only; at most one segment task runs at a time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace zuvo {

class AudioFollowLyrics;

class OnReadingPageMonoCommon : public engine::Component {
 public:
  static constexpr std::u16string_view kTypePoem = u"读古诗";
  static constexpr std::u16string_view kTypeRhyme = u"分级阅读";
  // Time a character of a segment whose clip is missing.
  static constexpr float kSecondsPerCharWithoutClip = 0.3f;

  std::u16string type;                           // "读古诗" or "分级阅读"; set by the host
  std::u16string currentSongName;                // poem title or rhyme name; set by the host
  engine::Ref<engine::GameObject> lineModel;     // a row whose first child is the cell template
  engine::Ref<engine::GameObject> toggleParent;  // the display-mode bar ("音" "字" "全")
  engine::Ref<engine::Text> playTip;             // the tip line
  engine::Ref<engine::Button> btnReplay;
  std::vector<engine::Ref<engine::Text>> pinyin, words;  // every cell's pinyin / character text
  engine::Ref<engine::GameObject> firstLinePos;          // moved into the poem's title line
  engine::Ref<AudioFollowLyrics> lyricsMono;
  engine::Ref<engine::AudioSource> audioSource;
  int clickCount = -1;
  int totalCount = -1;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<engine::Ref<engine::GameObject>> texts;  // the line objects
  engine::TaskHandle ie;                               // the running segment task
  std::u16string readingType;                          // "字" or "词"
  engine::Ref<engine::GameObject> highlightToggle;     // marker beside the "字" / "词" toggles
  engine::Ref<engine::RectTransform> showTip;          // the sliding reading-type hint

  static void Describe(engine::FieldList<OnReadingPageMonoCommon>& f);
  // Registers the component with its scene-callable methods.
  static void Register();

  // Builds and starts the current content (bound to `btnReplay`; run on every enabling).
  void PlaySong();
  // A cell was tapped (bound in the cell template).
  void OnClickSubtitleWord(engine::Button* cell);
  // The display-mode bar's buttons.
  void OnClickBtnPinYin(engine::Button* button);
  void OnClickBtnWord(engine::Button* button);
  void OnClickBtnAll(engine::Button* button);
  // One of the two reading-type toggles ("字", "词").
  void OnClickReadingTypeToggle(engine::Toggle* toggle);

  // "点击字卡，读单字音频" / "…读组词音频" / "…<name>音频".
  static std::u16string ReadingTypeHint(std::u16string_view readingType);
  // (start, length) in seconds of a rhyme line button's name "0:0:s=0:0:d"; false when nothing
  // remains after removing "0:0:"; an unreadable number reads 0.
  static bool ReadSpan(std::u16string_view name, double& start, double& length);

  bool SegmentTaskRunning() const { return ie.IsRunning(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearPoem();
  void BuildPoem();
  void BuildRhyme();
  // The lines do not move once laid out: laid out at once, then their layout switched off, so
  // an idle page's frames only draw.
  void FreezeLines();
  engine::Task FreezeLinesLater();
  void Finish(bool withReplay);
  void ApplyDisplayMode(std::u16string_view mode);
  engine::Task ReapplyDisplayModeLater();
  void OnDisplayModeButton(engine::Button* button, std::u16string_view mode);
  void StopSegmentTask();
  void ReadPoemSegment(engine::GameObject* button);
  void ReadRhymeSpan(engine::GameObject* button);
  void ReadCharacter(std::u16string_view name);
  void SetTip(std::u16string_view text);
  void ShowReadingTypeHint();
  engine::AudioSource* Source();
  engine::Task SegmentTask(std::vector<std::shared_ptr<engine::AudioClip>> segmentClips,
                           std::vector<engine::Ref<engine::GameObject>> segmentWords, bool play,
                           float lasting);

  engine::TaskHandle freeze_;
  bool segmentClipMissingLogged_ = false;
};

}  // namespace zuvo
