/*
 * Runs the radical queries for one character, then a levelled reading, as one coroutine that logs
 * each result. The queries feed each other: the radical gives the sprite index, and the set-up
 * text gives the narration and the playlist from which the clips are loaded. ShowBadge draws the
 * result under the canvas. After that Run opens a reading page, takes the reader from it and
 * samples its current line at two moments counted from the opening.
 */
#include "app/demo/ReadingDemo.h"

#include "app/demo/DemoUi.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "poetry/OnReadingPageMonoCommon.h"
#include "poetry/PlaygroundLevelledReadingMono.h"
#include "services/AudioFollowLyrics.h"
#include "data/MyLeveledReading.h"
#include "data/ContentDict.h"

namespace zuvo {

namespace {

void Say(std::u16string_view line) {
  engine::Log::Info(u"[ReadingDemo] " + std::u16string(line));
}

using demo::Join;
using demo::Rect;

double Now() {
  return engine::Engine::Current().Time().TimeSeconds();
}

}  // namespace

void ReadingDemo::Start() {
  StartCoroutine(Run(), "ReadingDemo.Run");
}

engine::Task ReadingDemo::Run() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string word = u"你";
  const std::u16string radical = facade.GetPianPangNameByWord(word);
  Say(word + u"'s radical: " + radical);
  Say(word + u"'s group: " + Join(facade.GetPianPangNameList(radical), u"、"));
  const std::u16string index = facade.GetPianPangSpriteIndexByName(radical);
  Say(word + u"'s sprite: " + std::u16string(AllConst::Path_PianPangSprite) + u"#" + index);
  const std::u16string setUp = facade.GetConfigForYellowWord(word);
  auto [narration, playlist] = facade.GetSubtitleConfigForCuJiangZi(setUp, word);
  std::u16string oneLine = narration;
  // The narration holds line breaks; replacing them with slashes keeps it on one log line.
  std::replace(oneLine.begin(), oneLine.end(), u'\n', u'/');
  Say(word + u"'s narration (" + setUp + u"): " + oneLine);
  Say(word + u"'s playlist: " + playlist);
  auto clips = facade.GetCombiningClips(playlist, word);
  int found = 0;
  // The list can hold null entries for clips that did not load, so found is counted apart from the
  // list's size and the log shows both.
  for (const auto& c : clips) found += c ? 1 : 0;
  Say(word + u"'s clips: " + TextForm(found) + u" of " + TextForm(static_cast<int>(clips.size())));
  ShowBadge(index, radical);

  co_await engine::Until([] { return Now() >= kLessonEndsAt; });
  engine::GameObject* canvas = facade.GetCanvas();
  engine::GameObject* page =
      facade.CreateAndPlayCurrentLeveledReadingForThisRound(u"天地人", canvas);
  const std::u16string title = HPrefs::Me().LevelReadingTitle();
  // Find gives null when the title has no record; the log then says "(none)" for the page.
  const MyLeveledReading* record = facade.myLeveledReadingDict().Find(title);
  Say(u"lesson 天地人 ends with the rhyme " + title + u", page " +
      (record ? record->page : u"(none)"));
  engine::Ref<OnReadingPageMonoCommon> reader;
  // Either a null page or a page without the list component leaves reader empty, and the test
  // below ends the demo there.
  if (auto* list = page ? page->GetComponent<PlaygroundLevelledReadingMono>() : nullptr)
    reader = list->readingCommon;
  if (!reader) {
    Say(u"no reading page");
    co_return;
  }
  // The looks are timed from here and not from the engine's start, so a slow page opening does not
  // shift them.
  const double opened = Now();
  Say(u"read-along page: " + reader->type + u" " + reader->currentSongName + u", " +
      TextForm(static_cast<int>(reader->texts.size())) + u" lines");
  for (double at : {kFirstLook, kSecondLook}) {
    // Captures by value, so the condition keeps its own copies while the coroutine is suspended.
    auto looked = [opened, at] { return Now() >= opened + at; };
    co_await engine::Until(looked);
    // The page may have been destroyed during the wait. The Ref then tests false, and the demo
    // ends without touching the reader.
    if (!reader) co_return;
    AudioFollowLyrics* lyrics = reader->lyricsMono.Get();
    // Logs -1 when the reader has no lyrics component. The cast drops fractions, so the text is
    // exact only for look times in whole seconds.
    Say(TextForm(static_cast<int>(at)) + u" s into the reading: line " +
        TextForm(lyrics ? lyrics->CurrentPlayingLine() : -1));
  }
}

void ReadingDemo::ShowBadge(std::u16string_view spriteIndex, std::u16string_view name) {
  HZuvo& facade = HZuvo::Me();
  engine::GameObject* canvas = facade.GetCanvas();
  if (!canvas) return;
  auto sprite = facade.MyLoad<engine::Sprite>(
      std::u16string(AllConst::Path_PianPangSprite) + u"#" + std::u16string(spriteIndex),
      UserType::CurrentScene);
  engine::GameObject* badge = engine::GameObject::Create(u"偏旁徽章", canvas);
  // In the top-left corner on every screen shape (the canvas matches the height).
  engine::RectTransform* corner = Rect(badge, {60, -40}, {220, 300});
  corner->SetAnchorMin({0, 1});
  corner->SetAnchorMax({0, 1});
  corner->SetPivot({0, 1});
  // Set again because the position is measured from the anchors and pivot, which have changed
  // since Rect placed the badge. It now means 60 right of and 40 below the canvas's top-left
  // corner.
  corner->SetAnchoredPosition({60, -40});
  badge->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x2E, 0x5E, 0x4C);
  engine::GameObject* picture = engine::GameObject::Create(u"偏旁", badge);
  Rect(picture, {0, 30}, {180, 180});
  auto* image = picture->AddComponent<engine::Image>();
  image->sprite = sprite;
  // The picture is only decoration, so it must not catch pointer hits meant for what lies under
  // it.
  image->raycastTarget = false;
  engine::GameObject* label = engine::GameObject::Create(u"名字", badge);
  Rect(label, {0, -110}, {220, 70});
  auto* text = label->AddComponent<engine::Text>();
  text->text = std::u16string(name);
  text->font = "FangZheng_Kaiti_SDF";
  text->fontSize = 44;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = engine::Color::FromBytes(0xFA, 0xEC, 0xC8);
  // A sprite that did not load does not stop the badge: its background and label still appear, and
  // this line tells the two cases apart.
  Say(std::u16string(u"badge: ") + (sprite ? u"picture " : u"no picture ") + std::u16string(name));
}

}  // namespace zuvo
