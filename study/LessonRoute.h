#pragma once
// The lesson route: for every EnumGeneral value, what the driver does with it, as plain data. A
// row names the kind of action, the link template it creates, the playing-link name it records
// and where the lesson goes next (at once, on the link's report, after the child's box, on a new
// screen, or by a rule of the case with its two outcomes). FlowLineGeneral runs a row by its kind;
// the rows hold every value, name and next step, so a new game changes neither.
//
// What it does not do: it decides nothing at run time (the plan, the character's data and the
// boxes are the driver's) and holds no engine object.
#include <cstdint>
#include <span>
#include <string_view>

#include "data/EnumGeneral.h"

namespace zuvo {

// What the driver does for a value.
enum class RouteKind : uint8_t {
  None,                // no case: the "Flow: " line only
  DailyReviewGame,     // the daily review game (the template named by "每日复习的关卡名")
  DailyReviewEnd,      // its report: the closing box by the playing-link name
  ChooseCharacter,     // the character the lesson studies
  WordEntry,           // the show-only word entry; the driver's clock starts the next link
  Blackboard,          // a blackboard of the character, with the countdown canvas
  LinkEndOnRoad,       // a character link's report: the road records it, the lesson goes on
  CopyWriting,         // the writing grid, then copy writing
  WritingMatch,        // the writing match of the lesson
  WritingMatchEnd,     // its report: the next review character or the lesson's next link
  GameLink,            // a game link of the character on the study screen
  NotPlayed,           // a link the lesson skips
  FinishCharacter,     // the star box; the character card flies into the bar
  WordExit,            // the word exit, or the end of the round
  RoundEnd,            // the next character, or the box before the review chain
  SceneChange,         // loads the review screen with its start value
  CatReview,           // the cat review game
  CatReviewEnd,        // its report: the menu entry's box or the chain
  ChainLink,           // a game of the after-lesson review chain
  LinkEnd,             // a link's report: empty name, the lesson goes on
  ReviewBox,           // the review's congratulation box with its stars
  CutFruitReview,      // the fruit-cutting review (pinyin in the plan)
  ReviewWords,         // picks the writing review's characters
  ReviewWritingMatch,  // the writing match once per review character
  StoryThenScene,      // the story point, then the dog review's screen
  Sweep,               // the uninstall sweep, then on
  EndOfPractice,       // the end-of-practice box
  LessonReport,        // closes the lesson: report box, then the character table
  LevelledReading,     // levelled reading of the learned characters
  DogReview,           // the dog review game
  DogReviewEnd,        // its report: the menu entry's box or the end of practice
  RoadEvent,           // the road's door: the next link once the character has landed
  Leave,               // the back button
  Skip,                // the skip button
};

// How the lesson goes on from a row.
enum class RouteWait : uint8_t {
  None,    // nothing follows from the driver
  AtOnce,  // `to` at once
  Report,  // the link reports `to` (a failed guard goes there at once)
  Child,   // a box waits for the child, then `to`
  Screen,  // a new screen starts with `to`
  Rule,    // `to` or `orElse`, by a rule of the case
  Clock,   // the driver's start of the next link (after the word entry or the road's door)
};

// The condition for playing a link; when it fails the lesson goes on with the link's report.
enum class RouteGuard : uint8_t {
  None,
  WhiteCharacter,   // the character's word type is 0
  RedCharacter,     // its word type is 1
  YellowSetUp,      // it has a yellow-board set-up
  WikiText,         // it has a culture wiki text
  FeiHuaLingSetUp,  // it has a flying-flower set-up
};

// A row's details.
namespace route {
inline constexpr uint16_t kSweep = 1 << 0;          // the uninstall sweep first
inline constexpr uint16_t kTitle = 1 << 1;          // the link's title label
inline constexpr uint16_t kStudyCanvas = 1 << 2;    // on the link canvas (else without a parent)
inline constexpr uint16_t kRaiseStart = 1 << 3;     // the road's start event before the link
inline constexpr uint16_t kHideGround = 1 << 4;     // hides the review ground
inline constexpr uint16_t kShowGround = 1 << 5;     // shows the review ground
inline constexpr uint16_t kNotice = 1 << 6;         // the daily review's mandatory notice
inline constexpr uint16_t kHideBack = 1 << 7;       // hides the back button
inline constexpr uint16_t kUpdateBar = 1 << 8;      // updates the progress bar
inline constexpr uint16_t kHandCharacter = 1 << 9;  // hands the character's data to the board
// No next value.
inline constexpr EnumGeneral kNone = static_cast<EnumGeneral>(-1);
}  // namespace route

struct RouteRow {
  EnumGeneral value;
  RouteKind kind;
  std::u16string_view link;     // the link template the case creates ("" none)
  std::u16string_view playing;  // the playing-link name it records ("" none)
  RouteWait wait;
  EnumGeneral to;      // the next value (route::kNone: none)
  EnumGeneral orElse;  // the rule's other outcome (route::kNone: none)
  RouteGuard guard = RouteGuard::None;
  uint16_t flags = 0;
  uint8_t stars = 0;  // the congratulation box's stars

  bool Has(uint16_t flag) const { return (flags & flag) != 0; }
};

class LessonRoute {
 public:
  // The row of `value`; null for a value outside the enumeration.
  static const RouteRow* Find(EnumGeneral value);
  // Every row, in value order (row i is value i).
  static std::span<const RouteRow> Rows();
  // The link a link start goes on with after `last` ended (the word entry: the white board, or
  // copy writing when the plan has no white board; any board: copy writing; else the next
  // value); the driver then walks past links the plan switches off in steps of two.
  static EnumGeneral StartAfter(EnumGeneral last, bool whiteBoardPlays);
  // The link template of the review game that comes after the one `from` starts (past its end
  // and a star box; a writing match in the review goes on by its other outcome), or "".
  static std::u16string_view NextReviewLink(EnumGeneral from);
};

}  // namespace zuvo
