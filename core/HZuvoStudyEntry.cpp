// HZuvo's study entry: the one road into a lesson (daily review first when due), the start link
// of the opening study scene with the resume checkpoint, the clean-up when the study scene goes,
// the lesson plan's switches and the entry hooks of the features screen and the parents' area.
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "core/StudyCheckpoint.h"
#include "data/HPrefs.h"
#include "data/MyFlags.h"
#include "data/MyLastingFlags.h"
#include "engine/audio/AudioSource.h"
#include "core/DashboardMono.h"

namespace zuvo {

void HZuvo::GoToStudyNow() {
  DashboardMono& dashboard = Dashboard();
  if (GetFlagFromDict(MyFlags::NeedEnterDailyReview)) {
    const std::u16string words = GetDailyReviewWords();
    IDebug::Debug::Log(u"reviewWords: " + words);
    if (!HZuvoExtension::Zuvo_IsNull(words)) {
      dashboard.SetReviewWords(words);
      dashboard.startingLinkInStudyScene = EnumGeneral::DailyReview;
      // The flag stays: the lesson driver clears it once the review has been played.
      LoadScene_GameCat_03();
      return;
    }
    SetFlagIntoDict(MyFlags::NeedEnterDailyReview, false);
  }
  SetFlagIntoDict(MyFlags::NeedEnterDailyReview, false);
  dashboard.startingLinkInStudyScene = EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
  SetFlagIntoDict(MyLastingFlags::IsLinkValid, true);
  LoadScene_StudyWord_03();
}

void HZuvo::SetStartingLinkForStudyScene(EnumGeneral playLink) {
  Dashboard().startingLinkInStudyScene = playLink;
}

EnumGeneral HZuvo::DoWhenEnterStudyScene() {
  if (IsAutoModeOfPlayer())
    SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, true);
  DashboardMono& dashboard = Dashboard();
  const EnumGeneral start = dashboard.startingLinkInStudyScene;
  dashboard.showTipOverEnemyHead = true;
  if (start != EnumGeneral::WhichLinkShouldBe_CurrentWordBegin) return start;
  std::optional<EnumGeneral> resumed = TryResumeCheckpoint_zandor_20260527();
  if (!resumed) return EnumGeneral::WhichLinkShouldBe_CurrentWordBegin;
  AddOpListIntoCloud(u"断点续传:" + HPrefs::Me().CurrentWord() + u" → " +
                     std::u16string(EnumGeneralName(*resumed)));
  return *resumed;
}

std::optional<EnumGeneral> HZuvo::TryResumeCheckpoint_zandor_20260527() {
  return StudyCheckpoint::TryResume();
}

bool HZuvo::IsResumableLink_zandor_20260527(EnumGeneral link) {
  return StudyCheckpoint::IsResumableLink(link);
}

void HZuvo::DoWhenExitStudyScene() {
  SetFlagIntoDict(MyLastingFlags::NeedWaitingForUserClickInWordEnter, false);
  if (engine::AudioSource* timer = GetPlayerTimer()) timer->Stop();
  // What the screens started; the lasting tasks (requests in flight) and the state object's own
  // routines (the configuration loop) go on.
  StopAllCoroutines();
  SetCustomToLearnWords(u"");
  SetFlagIntoDict(MyLastingFlags::IsLinkValid, false);
}

bool HZuvo::CanThisLinkPlay(std::u16string_view linkName) {
  const StringMap plan = HPrefs::Me().LinkConfig();
  const std::u16string* value = plan.Find(linkName);
  if (!value || HZuvoExtension::Zuvo_IsNull(*value)) return false;
  return HZuvoExtension::Zuvo_ToBool(*value);
}

void HZuvo::DoWhenEnterFeaturesScene() {
  if (!GetFlagFromDict(MyLastingFlags::NeedClickWholeViewBtn)) return;
  SetFlagIntoDict(MyLastingFlags::NeedClickWholeViewBtn, false);
  SetPlayingLink(u"预制体-字库字表");
}

int HZuvo::DoWhenEnterParentInterfaceScene() {
  DashboardMono& dashboard = Dashboard();
  if (HZuvoExtension::Zuvo_IsNull(dashboard.toOpenWhichTabAtParentInterface)) return 1;
  const std::u16string digits =
      HZuvoExtension::Zuvo_ToPureNumbers(dashboard.toOpenWhichTabAtParentInterface);
  const int n = digits.empty() ? 0 : HZuvoExtension::Zuvo_ToInt_Maybe_0(digits);
  dashboard.toOpenWhichTabAtParentInterface.clear();
  return n - 1;
}

}  // namespace zuvo
