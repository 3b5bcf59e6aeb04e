#pragma once
// The resume checkpoint "识字断点" ("天|GameZuCi": the character, "|", the link's member name):
// the rule by which the lesson driver writes it before a link starts, and the rule by which the
// study entry reads it back, kept side by side so that what is written is what can be resumed.
//
// Written only for a resumable link of a lesson proper: not while the playing link is or holds
// "记忆曲线复习" (the daily review) or holds "点击进入的" (a menu entry of the character library),
// not in no-trace mode, and only for a current character that has its data asset. The store is
// flushed at once, so a lesson killed mid-way resumes at that link.
// Read back only in the study scene, for the current character exactly, for a resumable link;
// anything else (another character, an unknown name, an extra "|") is ignored silently.
// Nothing clears it; each save overwrites it. Main thread only.
#include <array>
#include <optional>
#include <string_view>

#include "data/EnumGeneral.h"

namespace zuvo {

class StudyCheckpoint {
 public:
  StudyCheckpoint() = delete;

  // The per-character links from the character entry to the word exit; no "_Finish" value, no
  // review game, no after-lesson step.
  static constexpr std::array<EnumGeneral, 13> resumableLinks_zandor_20260527 = {
      EnumGeneral::GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing,
      EnumGeneral::GameBbWhite,
      EnumGeneral::GameBbRed,
      EnumGeneral::GameBbYellow,
      EnumGeneral::GameWritingZhaoZheXie,
      EnumGeneral::GameWritingXiaoXiaoLe,
      EnumGeneral::GamePinYin,
      EnumGeneral::GameZuCi,
      EnumGeneral::GameSoulLink,
      EnumGeneral::GameWiKiCulture,
      EnumGeneral::GameFeiHuaLing,
      EnumGeneral::CurrentWordFinish,
      EnumGeneral::CurrentWordExit,
  };

  static bool IsResumableLink(EnumGeneral link);
  // The write rule; true when it wrote (and flushed).
  static bool SaveStudyCheckpointIfMain_zandor_20260527(EnumGeneral link);
  // The read rule against the stored checkpoint, the current character and scene.
  static std::optional<EnumGeneral> TryResume();
  // The link a checkpoint text names for `currentWord`, when it is resumable.
  static std::optional<EnumGeneral> Parse(std::u16string_view checkpoint,
                                          std::u16string_view currentWord);
};

}  // namespace zuvo
