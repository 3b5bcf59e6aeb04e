// Placeholder of the read-along page until its own implementation lands: it keeps the fields and
// handlers of the header and lays nothing out; enabling only logs the text it was given.
#include "poetry/OnReadingPageMonoCommon.h"

#include "engine/core/Log.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "services/AudioFollowLyrics.h"

namespace zuvo {

void OnReadingPageMonoCommon::Describe(engine::FieldList<OnReadingPageMonoCommon>& f) {
  using P = OnReadingPageMonoCommon;
  f.Field("type", &P::type)
      .Field("currentSongName", &P::currentSongName)
      .Field("lineModel", &P::lineModel)
      .Field("toggleParent", &P::toggleParent)
      .Field("playTip", &P::playTip)
      .Field("firstLinePos", &P::firstLinePos)
      .Field("readingType", &P::readingType)
      .Field("highlightToggle", &P::highlightToggle);
}

void OnReadingPageMonoCommon::Register() {
  engine::ComponentType::Register<OnReadingPageMonoCommon>("OnReadingPageMonoCommon");
}

void OnReadingPageMonoCommon::Awake() {}
void OnReadingPageMonoCommon::OnEnable() { PlaySong(); }
void OnReadingPageMonoCommon::OnDisable() {}
void OnReadingPageMonoCommon::PlaySong() {
  engine::Log::Info(u"[ReadingPage] " + type + u" " + currentSongName);
}
void OnReadingPageMonoCommon::OnClickSubtitleWord(engine::Button*) {}
void OnReadingPageMonoCommon::OnClickBtnPinYin(engine::Button*) {}
void OnReadingPageMonoCommon::OnClickBtnWord(engine::Button*) {}
void OnReadingPageMonoCommon::OnClickBtnAll(engine::Button*) {}
void OnReadingPageMonoCommon::OnClickReadingTypeToggle(engine::Toggle*) {}

}  // namespace zuvo
