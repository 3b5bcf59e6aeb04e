/*
 * Stores where the child stopped as a word and a lesson link, and reads it back when the study
 * scene opens again. Saving passes a row of checks before anything is written, and Parse accepts a
 * checkpoint only for the current word and a resumable link. Both directions share
 * IsResumableLink, so a link removed from that list also makes older checkpoints invalid.
 */
#include "core/StudyCheckpoint.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "core/DashboardMono.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kDailyReviewLink = u"记忆曲线复习";
constexpr std::u16string_view kMenuEntryLink = u"点击进入的";

// A member name, or the value's decimal number.
std::optional<EnumGeneral> LinkOf(std::u16string_view text) {
  if (auto named = EnumGeneralFromName(text)) return named;
  // Nine digits give at most 999999999, which fits an int, so the loop cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  // The number may match no member; Parse refuses it through IsResumableLink.
  return static_cast<EnumGeneral>(value);
}
}  // namespace

bool StudyCheckpoint::IsResumableLink(EnumGeneral link) {
  return std::find(resumableLinks_zandor_20260527.begin(), resumableLinks_zandor_20260527.end(),
                   link) != resumableLinks_zandor_20260527.end();
}

bool StudyCheckpoint::SaveStudyCheckpointIfMain_zandor_20260527(EnumGeneral link) {
  if (!IsResumableLink(link)) return false;
  HZuvo& facade = HZuvo::Me();
  const std::u16string playing = facade.GetPlayingLinkName();
  // The marker may stand anywhere in the playing link's name.
  if (playing.find(kDailyReviewLink) != std::u16string::npos) return false;
  if (playing.find(kMenuEntryLink) != std::u16string::npos) return false;
  if (facade.IsInNoTraceMode()) return false;
  HPrefs& prefs = HPrefs::Me();
  const std::u16string word = prefs.CurrentWord();
  // Without a data asset for the word there would be nothing to resume.
  if (HZuvoExtension::Zuvo_IsNull(word) || !facade.GetSOByWord(word)) return false;
  prefs.SetStudyResumeCheckpoint_zandor_20260527(HPrefs::StudyCheckpointText(word, link));
  // The flush follows the set so that it includes the new checkpoint.
  prefs.Flush(HPrefs::FlushPoint::StudyCheckpoint);
  return true;
}

std::optional<EnumGeneral> StudyCheckpoint::Parse(std::u16string_view checkpoint,
                                                  std::u16string_view currentWord) {
  if (HZuvoExtension::Zuvo_IsNull(checkpoint)) return std::nullopt;
  size_t bar = checkpoint.find(u'|');
  if (bar == std::u16string_view::npos) return std::nullopt;
  // Exactly one bar is allowed, so a word containing "|" cannot be read back.
  if (checkpoint.find(u'|', bar + 1) != std::u16string_view::npos) return std::nullopt;
  // A checkpoint of another word is ignored: one saved for "天" gives nothing while the current
  // word is "地".
  if (checkpoint.substr(0, bar) != currentWord) return std::nullopt;
  std::optional<EnumGeneral> link = LinkOf(checkpoint.substr(bar + 1));
  if (!link || !IsResumableLink(*link)) return std::nullopt;
  return link;
}

// Only reads; the checkpoint stays stored, so a second call gives the same answer until the word
// or the checkpoint changes.
std::optional<EnumGeneral> StudyCheckpoint::TryResume() {
  HZuvo& facade = HZuvo::Me();
  if (!facade.IsInStudyScene()) return std::nullopt;
  HPrefs& prefs = HPrefs::Me();
  return Parse(prefs.StudyResumeCheckpoint_zandor_20260527(), prefs.CurrentWord());
}

}  // namespace zuvo
