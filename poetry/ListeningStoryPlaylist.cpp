/*
 * Feeds the mini player a list of narrated stories. Awake fills the player's hooks and range from
 * the subclass's description, and Start puts a check for the story's data around the finished
 * start hook. On each start the check runs first, then the loader fetches the clips, then the
 * player's own step plays them. The player's currentGroup is the shared position in the entry
 * list, and writing the labels also stores its title, from which the next Awake finds the place
 * again.
 */
#include "poetry/ListeningStoryPlaylist.h"

#include <algorithm>

#include "core/HZuvo.h"
#include "data/DataIdiom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/tween/TweenAnimation.h"
#include "poetry/ListeningLabels.h"
#include "poetry/MiniAudioPlayerMono.h"
#include "poetry/OnListeningPageMonoCommon.h"

namespace zuvo {

// Compares whole strings and takes the first match, so a title listed twice resumes at its earlier
// place. With entries A, B, C and stored B the result is 1. The fallback is returned as given,
// without a check against the list size.
int ListeningStoryPlaylist::IndexOfStored(const std::vector<std::u16string>& entries,
                                          std::u16string_view stored, int fallback) {
  auto it = std::find(entries.begin(), entries.end(), stored);
  return it == entries.end() ? fallback : static_cast<int>(it - entries.begin());
}

void ListeningStoryPlaylist::Log(const std::string& line) const {
  engine::Log::Info(engine::ToUtf8(_logName) + " " + line);
}

void ListeningStoryPlaylist::Awake() {
  Setup setup = Describe();
  _logName.assign(setup.logName);
  MiniAudioPlayerMono* player = gameObject()->GetComponent<MiniAudioPlayerMono>();
  // The player reference stays unset here, and Start tests it, so no hook is put on anything.
  if (!player) {
    engine::Log::Warning(engine::ToUtf8(_logName) + " " + engine::ToUtf8(gameObject()->Name()) +
                         " 上没有迷你播放器");
    return;
  }
  _miniPlayer = player;
  engine::Ref<ListeningStoryPlaylist> self(this);
  // Registered ahead of the switching listeners that the player's Start adds to the same buttons,
  // because PassOverMissing reads the direction during that switch. Without these listeners it
  // stays 1 and missing stories are passed over forwards.
  if (setup.stepListeners) {
    if (engine::Button* next = player->btnNext.Get())
      next->onClick.AddListener([self] {
        if (self) self->_lastDirection = 1;
      });
    if (engine::Button* previous = player->btnPrevious.Get())
      previous->onClick.AddListener([self] {
        if (self) self->_lastDirection = -1;
      });
  }
  if (engine::Toggle* repeat = player->toggleRepeat.Get()) repeat->SetIsOn(StoredLoop());

  _entries = std::move(setup.entries);
  // An empty list would make maxIdx -1; the stored title as the one entry makes it 0 and gives the
  // labels something to show.
  if (_entries.empty()) {
    Log("列表是空的");
    _entries.push_back(StoredTitle());
  }
  player->maxIdx = static_cast<int>(_entries.size()) - 1;
  // Group lines keep their index and are stepped over by next and previous. For 【A】, b, c, 【D】, e
  // the skip list is 0 and 3 while maxIdx is 4. Without this flag the skips stored with the
  // template stay in force.
  if (setup.skipGroupLines) {
    player->needSkipIdx.clear();
    for (size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].find(u'【') != std::u16string::npos)
        player->needSkipIdx.push_back(static_cast<int>(i));
  }
  player->currentGroup = IndexOfStored(_entries, StoredTitle(), setup.fallback);
  player->intervalForEveryNode = kGap;

  player->onClickBtnPlay = [self] {
    if (self) self->LoadClips();
  };
  player->updateShowingText = [self](int previous, int next, int current) {
    if (self) self->WriteLabels(previous, next, current);
  };
  if (engine::Button* list = player->btnPlayList.Get()) {
    if (auto* tween = list->gameObject()->GetComponent<engine::TweenAnimation>()) tween->Play();
    if (auto* text = list->gameObject()->GetComponentInChildren<engine::Text>(true))
      text->SetText(std::u16string(setup.listButtonText));
  }
  player->createSchedule = [self] {
    if (self) self->OpenList();
  };
  if (engine::Toggle* repeat = player->toggleRepeat.Get())
    repeat->onValueChanged.AddListener([self](bool on) {
      if (self) self->StoreLoop(on);
    });
}

void ListeningStoryPlaylist::Start() {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  if (!player) return;
  // The player's set-up has appended its start step: the whole hook is skipped for an entry
  // without its story.
  engine::Ref<ListeningStoryPlaylist> self(this);
  // The old hook moves into the new one, so the check is outermost: a passed-over entry reaches
  // neither the loader nor the start step.
  player->onClickBtnPlay = [self, whole = std::move(player->onClickBtnPlay)] {
    if (!self) return;
    if (self->PassOverMissing()) return;
    if (whole) whole();
  };
}

std::shared_ptr<DataIdiom> ListeningStoryPlaylist::StoryAt(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(_entries.size())) return nullptr;
  return HZuvo::Me().MyLoad<DataIdiom>(u"成语SO/" + _entries[idx], UserType::CurrentLink);
}

// While playing, the switch at the end re-enters the start hook and so this method, until a story
// is found or the round is over. The nested calls share _passedOver, which counts the misses in a
// row.
bool ListeningStoryPlaylist::PassOverMissing() {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  // True without a player too, so the caller does not go on to the start step.
  if (!player) return true;
  const int current = player->currentGroup;
  if (StoryAt(current)) {
    _passedOver = 0;
    return false;
  }
  const int name = current >= 0 && current < static_cast<int>(_entries.size()) ? current : 0;
  Log("没有故事 " + engine::ToUtf8(_entries[name]) + "，跳过");
  // With 5 entries and 2 skips, playable is 3, so the third miss in a row ends the round. The
  // lower bound of 1 covers a list made up of group lines.
  const int playable =
      std::max(1, static_cast<int>(_entries.size()) - static_cast<int>(player->needSkipIdx.size()));
  if (++_passedOver >= playable) {
    // One round without a story: play stops, and the labels come back to where it began.
    Log("没有能播放的故事，停止播放");
    _passedOver = 0;
    // Has to come before the switch: the player's toggle handler clears its permission to play, so
    // the switch below only moves on and starts nothing.
    if (engine::Toggle* play = player->togglePlay.Get()) play->SetIsOn(false);
  }
  // As a tap on next or previous: while playing, the switch starts the new entry through this
  // hook again.
  if (_lastDirection < 0)
    player->SwitchPreviousGroup();
  else
    player->SwitchNextGroup();
  return true;
}

// Replaces the whole clip list. The player's start step runs after this, drops missing clips and
// measures what is left.
void ListeningStoryPlaylist::LoadClips() {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  if (!player) return;
  std::shared_ptr<DataIdiom> story = StoryAt(player->currentGroup);
  player->musicClips = HZuvo::Me().GetIdiomClipsWithoutChoicesBySO(story.get());
}

void ListeningStoryPlaylist::WriteLabels(int previous, int next, int /*current*/) {
  MiniAudioPlayerMono* player = _miniPlayer.Get();
  if (!player || _entries.empty()) return;
  // Clamping keeps an index outside the list from reading past it. The list is never empty here,
  // and it does not change after Awake, so the returned references stay valid.
  auto at = [this](int idx) -> const std::u16string& {
    return _entries[std::clamp(idx, 0, static_cast<int>(_entries.size()) - 1)];
  };
  const int group = player->currentGroup;
  const std::u16string& name = at(group);
  const std::u16string number = listening::Number(group);
  if (engine::Text* title = player->clipTitleText.Get())
    title->SetText(listening::NoBreak(number + u" " + name));
  std::u16string before, after;
  if (previous == next) {
    before = after = number + u"\n" + name;
  } else {
    before = listening::Neighbour(previous, listening::FirstChars(at(previous), 4));
    after = listening::Neighbour(next, listening::FirstChars(at(next), 4));
  }
  if (engine::Text* t = player->clipPreviousText.Get()) t->SetText(before);
  if (engine::Text* t = player->clipNextText.Get()) t->SetText(after);
  StoreTitle(name);
}

// The two halves are independent: the page closes even without a player, and the entry is switched
// even when the page is already gone.
void ListeningStoryPlaylist::Choose(const engine::Ref<engine::GameObject>& page, int idx) {
  if (MiniAudioPlayerMono* player = _miniPlayer.Get()) player->SwitchCertainSong(idx);
  if (engine::GameObject* p = page.Get()) engine::Destroy(p);
}

void ListeningStoryPlaylist::OpenGrid(std::u16string_view pageName) {
  engine::GameObject* page = HZuvo::Me().CreateIdiomSchedule();
  if (!page) return;
  if (!pageName.empty()) page->SetName(std::u16string(pageName));
  auto* grid = page->GetComponent<OnListeningPageMonoCommon>();
  if (!grid) {
    Log("列表页没有 OnListeningPageMonoCommon");
    return;
  }
  engine::Ref<ListeningStoryPlaylist> self(this);
  // The choice comes later, when the page may no longer exist, so a Ref is captured in place of
  // the raw pointer.
  engine::Ref<engine::GameObject> pageRef(page);
  grid->doWhenOnClickIdiomName = [self, pageRef](int idx) {
    if (self) self->Choose(pageRef, idx);
  };
}

}  // namespace zuvo
