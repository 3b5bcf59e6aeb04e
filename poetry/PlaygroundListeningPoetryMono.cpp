/*
 * Feeds a shared audio player with poems and starts it at the last poem heard. Awake gives the
 * player its index range, skip list and starting index, then hands it hooks that load clips, write
 * labels and open the list page. A level index picks the title, and the title picks the clips.
 * WriteLabels leaves the title in the label object's name, LoadClips reads it back from there, and
 * the stored title lets a later Awake resume.
 */
#include "poetry/PlaygroundListeningPoetryMono.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/tween/TweenAnimation.h"
#include "poetry/ListeningLabels.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/OnListeningPoetryListPage.h"
#include "util/IDebug.h"

namespace zuvo {

void PlaygroundListeningPoetryMono::Register() {
  engine::ComponentType::Register<PlaygroundListeningPoetryMono>("PlaygroundListeningPoetryMono");
}

// An empty name is not looked up and counts as no poem. For the names {poem, empty, story} the
// result is {1, 2}; pushing in loop order keeps it ascending.
std::vector<int> PlaygroundListeningPoetryMono::NotPoems(
    const std::vector<std::u16string>& levelNames) {
  std::vector<int> out;
  for (size_t i = 0; i < levelNames.size(); ++i) {
    const Level* level = levelNames[i].empty() ? nullptr : HZuvo::Me().GetLevelByTitle(levelNames[i]);
    if (!level || level->type != LevelType::poetry) out.push_back(static_cast<int>(i));
  }
  return out;
}

void PlaygroundListeningPoetryMono::Awake() {
  MiniAudioPlayerMono* player = gameObject()->GetComponent<MiniAudioPlayerMono>();
  if (!player) {
    engine::Log::Warning("[PlaygroundListeningPoetryMono] " +
                         engine::ToUtf8(gameObject()->Name()) + " 上没有迷你播放器");
    return;
  }
  _miniPlayer = player;
  HZuvo& z = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  // The stored mode goes onto the toggle before the listener at the end of Awake is added, so this
  // does not write the preference back through it.
  if (engine::Toggle* repeat = player->toggleRepeat.Get()) repeat->SetIsOn(prefs.PlayModeOfPoetry());

  const std::vector<std::u16string>& names = z.AllLevelNames();
  // The level records set the range, not the names. With 10 records and 8 names maxIdx is 9, and 8
  // and 9 join the skip list below; a skipped name past maxIdx is left out of it.
  player->maxIdx = static_cast<int>(z.AllLevels().Size()) - 1;
  player->needSkipIdx.clear();
  for (int i : NotPoems(names))
    if (i <= player->maxIdx) player->needSkipIdx.push_back(i);
  // Indexes past the level names are no poems either.
  for (int i = static_cast<int>(names.size()); i <= player->maxIdx; ++i)
    player->needSkipIdx.push_back(i);
  // Gives the first match, so a title that occurs twice resolves to its earlier level, and -1 when
  // there is none.
  auto indexOf = [&names](std::u16string_view title) {
    auto it = std::find(names.begin(), names.end(), title);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
  };
  int current = indexOf(prefs.ListeningPoemTitle());
  const auto& skips = player->needSkipIdx;
  // A stored title may be gone from the names (-1) or belong to a skipped level; both cases fall
  // back to the default title.
  if (current < 0 || std::find(skips.begin(), skips.end(), current) != skips.end() ||
      current >= static_cast<int>(names.size())) {
    IDebug::Debug::Log("_miniPlayer.currentGroup" + std::to_string(current) + "不在古诗范围，所以改了");
    current = indexOf(kDefaultTitle);
  }
  player->currentGroup = current;

  engine::Ref<PlaygroundListeningPoetryMono> self(this);
  player->onClickBtnPlay = [self] {
    if (self) self->LoadClips();
  };
  player->updateShowingText = [self](int previous, int next, int now) {
    if (self) self->WriteLabels(previous, next, now);
  };
  if (engine::Button* list = player->btnPlayList.Get()) {
    if (auto* tween = list->gameObject()->GetComponent<engine::TweenAnimation>()) tween->Play();
    if (auto* text = list->gameObject()->GetComponentInChildren<engine::Text>(true))
      text->SetText(u"点击查看古诗列表");
  }
  player->createSchedule = [self] {
    if (self) self->OpenList();
  };
  if (engine::Toggle* repeat = player->toggleRepeat.Get())
    repeat->onValueChanged.AddListener([](bool on) { HPrefs::Me().SetPlayModeOfPoetry(on); });
}

void PlaygroundListeningPoetryMono::LoadClips() {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  if (!player) return;
  HZuvo& z = HZuvo::Me();
  engine::Text* titleText = player->clipTitleText.Get();
  // The title comes from the label object's name, which WriteLabels sets. Renaming that object
  // elsewhere would change which clips are loaded.
  const std::u16string title = titleText ? titleText->gameObject()->Name() : std::u16string();
  std::vector<std::shared_ptr<engine::AudioClip>> clips =
      z.GetAllPoetryClipsByTitle(title, true, UserType::CurrentLink);
  clips.push_back(z.GetAudioBySO(5, 1));
  clips.push_back(z.GetAudioByType(u"音频/诗中心思想/" + title, std::nullopt, UserType::CurrentLink));
  player->musicClips = std::move(clips);
}

void PlaygroundListeningPoetryMono::WriteLabels(int previous, int next, int current) {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  if (!player) return;
  HZuvo& z = HZuvo::Me();
  const std::u16string number = listening::Number(current);
  const std::u16string title = z.GetLevelTitle(current);
  if (engine::Text* t = player->clipTitleText.Get()) {
    t->SetText(title);
    t->gameObject()->SetName(title);
  }
  if (engine::Text* t = player->clipAuthorText.Get()) {
    const Level* level = z.GetLevelByTitle(title);
    t->SetText(level ? level->dynasty + level->author : std::u16string());
  }
  std::u16string before, after;
  // When both neighbours are the same index, both side labels show the current poem's number and
  // title instead of a neighbour's.
  if (previous == next) {
    before = after = number + u"\n" + title;
  } else {
    before = listening::Neighbour(previous, z.GetLevelTitle(previous));
    after = listening::Neighbour(next, z.GetLevelTitle(next));
  }
  if (engine::Text* t = player->clipPreviousText.Get()) t->SetText(before);
  if (engine::Text* t = player->clipNextText.Get()) t->SetText(after);
  // Stored at each label update, so that Awake can find the poem again.
  HPrefs::Me().SetListeningPoemTitle(title);
}

void PlaygroundListeningPoetryMono::OpenList() {
  engine::GameObject* page = HZuvo::Me().CreatePoetryCards();
  if (!page) return;
  auto* list = page->GetComponent<OnListeningPoetryListPage>();
  if (!list) {
    engine::Log::Warning("[PlaygroundListeningPoetryMono] 列表页没有 OnListeningPoetryListPage");
    return;
  }
  engine::Ref<PlaygroundListeningPoetryMono> self(this);
  engine::Ref<engine::GameObject> pageRef(page);
  // The page's list keeps this callback, so it refers to the page by Ref and not by pointer. The
  // song is switched first and the page removed after it.
  list->doWhenOnClickBtnPlay = [self, pageRef](int idx) {
    if (!self) return;
    if (MiniAudioPlayerMono* player = self->_miniPlayer.Get()) player->SwitchCertainSong(idx);
    if (engine::GameObject* p = pageRef.Get()) engine::Destroy(p);
  };
}

}  // namespace zuvo
