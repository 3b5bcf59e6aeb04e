/*
 * Resolves which poem to read, fills in the author line and hands the title to the shared reading
 * page. Awake and the scene-callable PlayCurrentOne take the same path, so a repeated call looks
 * the poem up again and rebuilds the page. Title and type must be on the page before it starts,
 * because starting it lays out whatever they hold.
 */
#include "poetry/OnReadingPoetryPage.h"

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "poetry/FlowLineShowingPoetry.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "util/IDebug.h"

namespace zuvo {

void OnReadingPoetryPage::Describe(engine::FieldList<OnReadingPoetryPage>& f) {
  using P = OnReadingPoetryPage;
  f.Field("playingPage", &P::playingPage)
      .Field("author", &P::author)
      .Field("readingCommon", &P::readingCommon);
}

void OnReadingPoetryPage::Register() {
  using P = OnReadingPoetryPage;
  engine::ComponentType::Register<P>("OnReadingPoetryPage");
  engine::Methods::Register<P>("PlayCurrentOne", &P::PlayCurrentOne);
}

void OnReadingPoetryPage::Awake() {
  PlayCurrentOne();
}

void OnReadingPoetryPage::PlayCurrentOne() {
  HZuvo& z = HZuvo::Me();
  std::u16string title;
  if (FlowLineShowingPoetryMono* screen = FlowLineShowingPoetry::Instance().myMono.Get()) {
    title = screen->poetryTitle;
  } else {
    title = HPrefs::Me().CurrentPoetryTitle_Click();
    IDebug::Debug::Log(u"[ReadingPage] 没有古诗场景，读存下的诗：" + title);
  }
  if (engine::Text* t = author.Get()) {
    const Level* level = z.GetLevelByTitle(title);
    // An unknown title gives a null level and clears the text, so no earlier author stays visible.
    t->SetText(level ? level->dynasty + u" " + level->author : std::u16string());
  }
  OnReadingPageMonoCommon* page = readingCommon.Get();
  if (!page) {
    IDebug::Debug::LogError("[ReadingPage] 读古诗 has no page component");
    return;
  }
  page->currentSongName = title;
  page->type = std::u16string(OnReadingPageMonoCommon::kTypePoem);
  z.SetPlayingLink(AllConst::Link_PoetryReading_Playing);
  // Enabling already runs PlaySong, so an inactive page is only activated and an active one, which
  // would get no new enabling, is called directly; either way it builds once.
  engine::GameObject* pageObject = playingPage ? playingPage.Get() : page->gameObject();
  if (pageObject->ActiveSelf()) {
    page->PlaySong();
  } else {
    pageObject->SetActive(true);
  }
}

}  // namespace zuvo
