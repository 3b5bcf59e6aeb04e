/*
 * Supplies the story playlist it derives from with the history entries, and routes the loop flag
 * and the current title to preferences of their own.
 */
#include "poetry/OnListenningFiveThousandYearsPlayer.h"

#include "core/HZuvo.h"
#include "data/HPrefs.h"

namespace zuvo {

void OnListenningFiveThousandYearsPlayer::Register() {
  engine::ComponentType::Register<OnListenningFiveThousandYearsPlayer>(
      "OnListenningFiveThousandYearsPlayer");
}

ListeningStoryPlaylist::Setup OnListenningFiveThousandYearsPlayer::Describe() const {
  Setup s;
  s.logName = u"[OnListenningFiveThousandYearsPlayer]";
  // The grid page lists these same entries for a history page, so an index counted there fits this
  // playlist as well.
  s.entries = HZuvo::Me().fiveThousandsYearsList();
  s.fallback = 0;
  s.stepListeners = true;
  s.listButtonText = u"查看上下五千年列表";
  return s;
}

bool OnListenningFiveThousandYearsPlayer::StoredLoop() const {
  return HPrefs::Me().PlayModeOfYears();
}
void OnListenningFiveThousandYearsPlayer::StoreLoop(bool on) const {
  HPrefs::Me().SetPlayModeOfYears(on);
}
std::u16string OnListenningFiveThousandYearsPlayer::StoredTitle() const {
  return HPrefs::Me().ListeningYearsTitle();
}
void OnListenningFiveThousandYearsPlayer::StoreTitle(std::u16string_view title) const {
  HPrefs::Me().SetListeningYearsTitle(title);
}
// The name contains 上下五千年, by which the grid page picks both the history entries and the key of
// their stored title.
void OnListenningFiveThousandYearsPlayer::OpenList() { OpenGrid(kListPageName); }

}  // namespace zuvo
