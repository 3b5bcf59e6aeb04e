/*
 * Builds the puzzle from the poem lines of the current word and runs it to its end. Awake creates
 * the rows, Explosion throws the loose cards to the drag area, and OnPick, OnDrag and OnDrop move
 * one card at a time until Place fixes it in a slot. _allFrames holds the slots still open,
 * allWords the cards still loose, and each row's name carries its open count, title and audio
 * index. When _allFrames runs empty, the lines are read aloud and EndGame is sent.
 */
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLingMono.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "services/CommWithBigToucher.h"
#include "study/07FeiHuaLing/FlowLineGameFHLOnFrame.h"
#include "study/07FeiHuaLing/FlowLineGameFHLOnWord.h"
#include "study/07FeiHuaLing/FlowLineGameFeiHuaLing.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/Player.h"

namespace zuvo {

namespace {

constexpr char16_t kSep = u'@';
constexpr float kCardBox = 120;

// Empty pieces are dropped: "a@@b@" gives "a" and "b", and an empty text gives an empty list.
// After the last piece `from` is one past the size, which ends the loop.
std::vector<std::u16string> SplitDropEmpty(std::u16string_view text, char16_t sep) {
  std::vector<std::u16string> parts;
  size_t from = 0;
  while (from <= text.size()) {
    size_t at = text.find(sep, from);
    if (at == std::u16string_view::npos) at = text.size();
    if (at > from) parts.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  return parts;
}

// The whole text must be a number: "12" gives 12, while "12a" and "" give the fallback.
int ParseInt(std::u16string_view text, int fallback) {
  const std::string digits = engine::ToUtf8(text);
  int v = 0;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return err == std::errc() && end == digits.data() + digits.size() ? v : fallback;
}

// The name is where a row keeps its state: 2 open slots, title T and index 5 give "2.T.5". Place
// and the finale take it apart again, so the dots and their order must stay.
std::u16string RowName(int open, std::u16string_view rest) {
  return engine::ToUtf16(std::to_string(open)) + u"." + std::u16string(rest);
}

// The open count at the head of a row's name.
int OpenCount(const engine::GameObject* row) {
  // Without a dot the whole name is parsed; a head that is no number counts as 0.
  const std::u16string& name = row->Name();
  return ParseInt(std::u16string_view(name).substr(0, name.find(u'.')), 0);
}

engine::Image* FirstChildImage(engine::GameObject* g) {
  if (!g || g->ChildCount() == 0) return nullptr;
  return g->Child(0)->GetComponent<engine::Image>();
}

// Depth is left out, so a card and a slot at different z can still meet.
float Distance2D(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void FlowLineGameFeiHuaLingMono::Describe(engine::FieldList<FlowLineGameFeiHuaLingMono>& f) {
  using F = FlowLineGameFeiHuaLingMono;
  f.Field("grid", &F::grid)
      .Field("linePrefab", &F::linePrefab)
      .Field("wordPrefab", &F::wordPrefab)
      .Field("hlFrame", &F::hlFrame)
      .Field("highlightFrame", &F::highlightFrame)
      .Field("toDragArea", &F::toDragArea)
      .Field("audioSourceForWind", &F::audioSourceForWind);
}

void FlowLineGameFeiHuaLingMono::Register() {
  engine::ComponentType::Register<FlowLineGameFeiHuaLingMono>("FlowLineGameFeiHuaLingMono");
  engine::ComponentType::Register<FlowLineGameFHLOnWord>("FlowLineGameFHLOnWord");
  engine::ComponentType::Register<FlowLineGameFHLOnFrame>("FlowLineGameFHLOnFrame");
}

// Keeps the character and the part of the run from its first opening to its last closing mark: 甲
// with "，{x}<y>。" becomes "甲{x}<y>". Without such a pair the name is the bare character.
std::u16string FlowLineGameFeiHuaLingMono::TileName(char16_t character, std::u16string_view run) {
  std::u16string name(1, character);
  const size_t open = run.find_first_of(u"{<");
  const size_t close = run.find_last_of(u"}>");
  if (open != std::u16string_view::npos && close != std::u16string_view::npos && close > open)
    name += run.substr(open, close - open + 1);
  return name;
}

void FlowLineGameFeiHuaLingMono::Awake() {
  // Comes first because OnCall drops each step while no component is registered, and the Explosion
  // below would be lost.
  FlowLineGameFeiHuaLing::Instance().Register(this);
  const std::u16string word = HPrefs::Me().CurrentWord();
  auto [lines, refs] = HZuvo::Me().GetPoetryLineByWord(word, 2);
  BuildRows(word, lines, refs);
  FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::Explosion);
}

// Makes one row for each line and one slot with its tile for each Chinese character. Line i takes
// its title and index from entry i of refs; a line beyond the entries keeps an empty title and
// index 0.
void FlowLineGameFeiHuaLingMono::BuildRows(std::u16string_view word, std::u16string_view lines,
                                           std::u16string_view refs) {
  _audio.Reset(GetComponent<engine::AudioSource>());
  engine::GameObject* gridGo = grid.Get();
  engine::GameObject* line = linePrefab.Get();
  engine::GameObject* slotModel = wordPrefab.Get();
  // With a part missing no slot is opened, so Explosion later finds _allFrames empty and ends the
  // game.
  if (!gridGo || !line || !slotModel) {
    engine::Log::Error("[FlowLineGameFeiHuaLingMono] template lacks grid, linePrefab or wordPrefab");
    return;
  }
  gridGo->SetName(std::u16string(word));
  _lines = SplitDropEmpty(lines, kSep);
  const std::vector<std::u16string> entries = SplitDropEmpty(refs, kSep);

  for (size_t i = 0; i < _lines.size(); ++i) {
    engine::GameObject* row = engine::Instantiate(line, gridGo);
    if (!row) continue;
    row->SetActive(true);
    std::u16string title, index = u"0";
    if (i < entries.size()) {
      // "T=5" gives title T and index 5; without "=" the whole entry is the title and the index
      // stays 0.
      const size_t eq = entries[i].find(u'=');
      title = entries[i].substr(0, eq);
      if (eq != std::u16string::npos) index = entries[i].substr(eq + 1);
    } else {
      engine::Log::Warning(u"[FlowLineGameFeiHuaLingMono] 诗句没有出处: " + _lines[i]);
    }
    int frames = 0;
    row->SetName(RowName(frames, title + u"." + index));
    std::u16string run;
    engine::Ref<engine::GameObject> lastTile, lastSlot;
    // Tile and slot must get the same name, marks included: OnPick finds the slots for a card by
    // comparing full names.
    auto nameLast = [&](std::u16string_view marks) {
      engine::GameObject* tile = lastTile.Get();
      engine::GameObject* slot = lastSlot.Get();
      if (!tile || !slot) {
        engine::Log::Warning(u"[FlowLineGameFeiHuaLingMono] 注音前没有字，丢弃: " +
                             std::u16string(marks) + u" (" + _lines[i] + u")");
        return;
      }
      const std::u16string name = TileName(tile->Name().empty() ? u'?' : tile->Name()[0], marks);
      tile->SetName(name);
      slot->SetName(name);
    };
    const std::u16string& text = _lines[i];
    for (size_t k = 0; k < text.size(); ++k) {
      const char16_t c = text[k];
      // Marks follow their character, so they are collected until the next Chinese character or
      // the end of the line. In "甲{x}乙" the tile 甲 exists first, {x} is gathered, and 乙 triggers
      // the renaming to "甲{x}". At the end of the line no further character comes, hence the flush
      // here.
      if (!IsChinese(c)) {
        run += c;
        if (k + 1 == text.size()) nameLast(run);
        continue;
      }
      // A run of plain punctuation has no closing mark and leaves the last name as it is.
      if (run.find_first_of(u"}>") != std::u16string::npos) nameLast(run);
      run.clear();
      engine::GameObject* slot = engine::Instantiate(slotModel, row);
      if (!slot || slot->ChildCount() == 0) {
        engine::Log::Error("[FlowLineGameFeiHuaLingMono] a slot without its tile");
        continue;
      }
      slot->SetActive(true);
      engine::GameObject* tile = slot->Child(0);
      const std::u16string name(1, c);
      if (auto* label = tile->GetComponentInChildren<engine::Text>(true)) label->SetText(name);
      slot->SetName(name);
      tile->SetName(name);
      lastTile.Reset(tile);
      lastSlot.Reset(slot);
      // The view is one character long, so only a word of exactly one character can match. A
      // matching tile becomes a draggable card and its slot counts as open; the others stay in
      // place as the text of the line.
      if (std::u16string_view(&c, 1) == word) {
        if (engine::Image* image = FirstChildImage(tile))
          image->color = HZuvoExtension::Zuvo_ToColor(kCardColor);
        auto* box = tile->AddComponent<engine::BoxCollider2D>();
        box->size = {kCardBox, kCardBox};
        _allFrames.emplace_back(slot);
        tile->AddComponent<FlowLineGameFHLOnWord>();
        ++frames;
      }
      row->SetName(RowName(frames, title + u"." + index));
    }
  }

  // The highlight rings the tile being read from behind the lines: drawn over them, its rim
  // and its slide from tile to tile would cover the neighbours' letters.
  if (engine::GameObject* h = highlightFrame.Get()) {
    engine::GameObject* g = grid.Get();
    if (g && g->Parent() == h->Parent())
      h->SetSiblingIndex(g->SiblingIndex());
    else
      h->SetAsLastSibling();
  }
  if (engine::GameObject* area = toDragArea.Get()) {
    if (engine::Camera* cam = engine::Camera::Main()) {
      // On a 1920 x 1080 screen this is the point (1536, 540): well to the right, at half height.
      // Z is set to 0 afterwards because the cards jump to this very position.
      const float x = std::round(0.8f * static_cast<float>(engine::Screen::Width()));
      const float y = std::round(0.5f * static_cast<float>(engine::Screen::Height()));
      engine::Vec3 p = cam->ScreenToWorldPoint({x, y, 0});
      p.z = 0;
      area->SetPosition(p);
    }
  }
}

// Called by each card on its first update; Place takes the card out again.
void FlowLineGameFeiHuaLingMono::AddCard(engine::Rigidbody2D* body) {
  if (body) allWords.emplace_back(body);
}

engine::Task FlowLineGameFeiHuaLingMono::Explosion() {
  // Gives the cards time for their first two updates, in which they join allWords and leave their
  // slots; a card not yet listed would not be thrown.
  co_await engine::Seconds(0.5);
  if (_allFrames.empty()) {
    // Nothing to drag (no line, or a template without its parts): the link ends, not hangs.
    engine::Log::Warning(u"[FlowLineGameFeiHuaLingMono] 飞花令没有可拖的字: " +
                         HPrefs::Me().CurrentWord());
    FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::EndGame);
    co_return;
  }
  // A copy: cards placed meanwhile leave allWords.
  const std::vector<engine::Ref<engine::Rigidbody2D>> cards = allWords;
  for (const auto& card : cards) {
    // Looked up again in each round, since the object may be gone after the wait below.
    engine::GameObject* area = toDragArea.Get();
    engine::Rigidbody2D* body = card.Get();
    // A body moved by a tween may have fallen asleep: woken on landing, it pushes the cards it
    // landed on apart.
    if (area && body)
      engine::TweenJump(body->gameObject(), area->Position(), 3, 1, 0.4f).OnComplete([card] {
        if (engine::Rigidbody2D* b = card.Get()) b->WakeUp();
      });
    HZuvo::Me().PlayAudioBySO(13, 9, nullptr, 1);
    // A jump lasts 0.4 seconds and the next one starts after 0.2, so the throws overlap.
    co_await engine::Seconds(0.2);
  }
  if (engine::GameObject* area = toDragArea.Get()) area->SetActive(true);
}

// Prepares the whole drag: it notes where the card came from, lifts it above the others and
// gathers the open slots of its name, on which OnDrop later relies.
void FlowLineGameFeiHuaLingMono::OnPick() {
  engine::GameObject* card = choosedCard.Get();
  if (!card) return;
  // Taken before the card follows the finger; JumpBack returns it here.
  _pos = card->Position();
  // A held card goes where the finger is, not where a push sends it.
  if (auto* body = card->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
  const std::u16string& name = card->Name();
  // A name with both "<" and "{" stays silent. With one or neither, only its Chinese characters
  // are spoken: "甲{x}" speaks 甲.
  const bool noted = name.find(u'<') != std::u16string::npos && name.find(u'{') != std::u16string::npos;
  if (!noted) {
    std::u16string chinese;
    for (char16_t c : name)
      if (IsChinese(c)) chinese += c;
    if (!chinese.empty()) HZuvo::Me().PlaySingleWordAudio(chinese);
  }
  card->SetAsLastSibling();
  card->SetLocalScale({1.2f, 1.2f, 1.2f});
  card->SetLocalEulerAngles({0, 0, 0});
  HZuvoExtension::Zuvo_FollowMe(card);
  if (engine::GameObject* area = toDragArea.Get()) area->SetActive(false);

  // Slots left from the last pick would otherwise accept this card too.
  _matchFrames.clear();
  for (const auto& f : _allFrames) {
    engine::GameObject* frame = f.Get();
    if (!frame || frame->Name() != name) continue;
    _matchFrames.emplace_back(frame);
    // Once the card has left its slot, the first child is the marker from an earlier pick; an
    // empty slot gets one from hlFrame. Markers are thus reused, and OnDrop hides them again as
    // the first child.
    engine::GameObject* marker = frame->ChildCount() > 0 ? frame->Child(0) : nullptr;
    if (!marker && hlFrame) marker = engine::Instantiate(hlFrame.Get(), frame);
    if (marker) marker->SetActive(true);
  }
  if (engine::AudioSource* wind = audioSourceForWind.Get()) wind->Play();
}

void FlowLineGameFeiHuaLingMono::OnDrag() {
  engine::GameObject* card = choosedCard.Get();
  if (!card) return;
  card->SetLocalEulerAngles({0, 0, 0});
  HZuvoExtension::Zuvo_FollowMe(card);
}

// True only when the whole box is out of view: a card from -0.1 to 0.05 across still counts as
// visible. Without a box its position alone decides. A null object or a missing main camera gives
// false, so nothing is moved on that account.
bool FlowLineGameFeiHuaLingMono::OutsideCameraView(const engine::GameObject* g) {
  engine::Camera* cam = engine::Camera::Main();
  if (!g || !cam) return false;
  engine::Vec2 lo{g->Position().x, g->Position().y}, hi = lo;
  if (auto* box = g->GetComponent<engine::BoxCollider2D>()) {
    const engine::Bounds2D b = box->Bounds();
    lo = b.Min();
    hi = b.Max();
  }
  const engine::Vec3 a = cam->WorldToViewportPoint({lo.x, lo.y, 0});
  const engine::Vec3 c = cam->WorldToViewportPoint({hi.x, hi.y, 0});
  return std::max(a.x, c.x) < 0 || std::min(a.x, c.x) > 1 || std::max(a.y, c.y) < 0 ||
         std::min(a.y, c.y) > 1;
}

// Place kills this jump by its id; a tween under another id would pull a placed card out of its
// slot.
void FlowLineGameFeiHuaLingMono::JumpBack(engine::GameObject* card) {
  engine::TweenJump(card, _pos, 1, 1, 0.25f).SetEase(engine::Ease::OutQuart).SetId("jump");
}

// The drop has three ends: near an open slot of its name the card is placed, near another open
// slot it sounds wrong and jumps back, and away from both it stays where it was let go, unless it
// is out of view.
void FlowLineGameFeiHuaLingMono::OnDrop() {
  if (engine::AudioSource* wind = audioSourceForWind.Get()) wind->Pause();
  if (engine::GameObject* area = toDragArea.Get()) area->SetActive(true);
  engine::GameObject* card = choosedCard.Get();
  if (!card) return;
  card->SetLocalScale({1, 1, 1});
  if (auto* body = card->GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->WakeUp();
  }
  if (_matchFrames.empty()) return;
  // The jump runs over the next frames, so the position read below is still the place of the drop.
  if (OutsideCameraView(card)) JumpBack(card);
  for (const auto& f : _matchFrames) {
    engine::GameObject* frame = f.Get();
    if (!frame) continue;
    if (frame->ChildCount() > 0) frame->Child(0)->SetActive(false);
    if (auto* image = frame->GetComponent<engine::Image>())
      image->color = engine::Color::FromBytes(255, 255, 255, 100);
  }
  const engine::Vec3 at = card->Position();
  engine::GameObject* fit = nullptr;
  // Takes the first slot within kReach in list order, which need not be the nearest.
  for (const auto& f : _matchFrames)
    if (engine::GameObject* frame = f.Get(); frame && Distance2D(frame->Position(), at) <= kReach) {
      fit = frame;
      break;
    }
  if (!fit) {
    // The matching slots were ruled out above, so an open slot in reach here is a wrong one.
    // Filled slots have left _allFrames and cause no wrong sound.
    for (const auto& f : _allFrames)
      if (engine::GameObject* frame = f.Get(); frame && Distance2D(frame->Position(), at) <= kReach) {
        HZuvo::Me().PlayWrong();
        JumpBack(card);
        break;
      }
    return;
  }
  Place(card, fit);
}

// Turns a loose card into a fixed part of its line. It leaves allWords and loses its touch and
// physics parts, its slot leaves _allFrames, and the row's open count drops by one. The last card
// of a line shrinks the row; the last card of the puzzle also starts the reading.
void FlowLineGameFeiHuaLingMono::Place(engine::GameObject* card, engine::GameObject* frame) {
  if (engine::Image* image = FirstChildImage(card)) image->SetAlpha(0.5f);
  HZuvo::Me().PlayAudioBySO(13, 10, nullptr, 1);
  card->SetName(u"-");
  card->SetLocalEulerAngles({0, 0, 0});
  auto* body = card->GetComponent<engine::Rigidbody2D>();
  // Entries whose body no longer exists go as well.
  std::erase_if(allWords, [body](const engine::Ref<engine::Rigidbody2D>& r) {
    return !r || r.Get() == body;
  });
  if (auto* c = card->GetComponent<FlowLineGameFHLOnWord>()) engine::Destroy(c);
  if (auto* c = card->GetComponent<CommWithBigToucher>()) engine::Destroy(c);
  if (auto* c = card->GetComponent<engine::BoxCollider2D>()) engine::Destroy(c);
  if (body) engine::Destroy(body);
  // A drag or drop that still arrives then finds no card and returns.
  if (choosedCard.Get() == card) choosedCard.Reset();

  std::erase_if(_allFrames, [frame](const engine::Ref<engine::GameObject>& r) {
    return !r || r.Get() == frame;
  });
  if (auto* c = frame->GetComponent<engine::BoxCollider2D>()) engine::Destroy(c);
  engine::Ref<engine::GameObject> row(frame->Parent());
  // The finale waits 0.2 seconds before it looks at the rows, so the count and the shrinking below
  // come first.
  if (_allFrames.empty()) {
    if (engine::GameObject* area = toDragArea.Get()) area->SetActive(false);
    if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get())
      if (Player* player = scene->player.Get()) player->OnHappy();
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(this, PlayPoetryAudioOneByOne());
  }
  // Keeping the world position lets the card glide from the drop point into the slot's centre. A
  // jump back still running must be killed before that, or both tweens would move the card.
  card->SetParent(frame, true);
  engine::TweenManager::Current().Kill("jump");
  engine::TweenLocalMove(card, {0, 0, 0}, 0.06f);

  engine::GameObject* r = row.Get();
  if (!r) return;
  // The count before this card: "2.T.5" becomes "1.T.5" and the method returns below, while
  // "1.T.5" becomes "0.T.5" and the line is complete.
  const int open = OpenCount(r);
  const std::u16string& old = r->Name();
  const size_t dot = old.find(u'.');
  r->SetName(RowName(open - 1, dot == std::u16string::npos ? u"" : old.substr(dot + 1)));
  if (open != 1) return;
  engine::Log::Info(u"一行结束");
  engine::TweenScale(r, 0.7f, 0.3f);
  // In each slot the first image not sitting on the slot itself is faded; the slot's own image is
  // passed over.
  for (size_t s = 0; s < r->ChildCount(); ++s)
    for (auto* image : r->Child(s)->GetComponentsInChildren<engine::Image>())
      if (image->gameObject() != r->Child(s)) {
        image->SetAlpha(0.5f);
        break;
      }
}

// Brings loose cards back when their centre has left the view. A centre at (1.3, 0.5) goes to
// (0.9, 0.5). Both axes are clamped once one is outside, so (-0.2, 0.95) becomes (0.1, 0.9).
void FlowLineGameFeiHuaLingMono::AdjustCardsInCameraView() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  for (const auto& r : allWords) {
    engine::Rigidbody2D* body = r.Get();
    if (!body) continue;
    engine::GameObject* card = body->gameObject();
    // The chosen card follows the finger; moving it here would tear it away.
    if (card == choosedCard.Get()) continue;
    const engine::Vec3 p = card->Position();
    engine::Vec3 v = cam->WorldToViewportPoint(p);
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) continue;
    v.x = std::clamp(v.x, 0.1f, 0.9f);
    v.y = std::clamp(v.y, 0.1f, 0.9f);
    engine::Vec3 w = cam->ViewportToWorldPoint(v);
    // The clamping is meant for x and y only; the card keeps its depth.
    w.z = p.z;
    card->SetPosition(w);
    body->WakeUp();
  }
}

// Takes the clips by value because the coroutine goes on after its caller's list is gone. Each
// clip is waited out before the next replaces it on the same source. A null clip or a lost source
// ends the reading.
engine::Task FlowLineGameFeiHuaLingMono::ReadClips(
    std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  for (auto& clip : clips) {
    engine::AudioSource* audio = _audio.Get();
    if (!audio || !clip) co_return;
    audio->SetClip(clip);
    audio->Play();
    co_await engine::Seconds(clip->Length());
  }
}

// Reads the finished lines one after another: each row grows back to full size, the highlight
// slides over its slots while the clips play, and the row is hidden. After the last row EndGame is
// sent, also when there was no audio at all.
engine::Task FlowLineGameFeiHuaLingMono::PlayPoetryAudioOneByOne() {
  co_await engine::Seconds(0.2);
  // Held as Refs because the loop waits many times, and a row may be destroyed meanwhile.
  std::vector<engine::Ref<engine::GameObject>> rows;
  if (engine::GameObject* g = grid.Get())
    for (size_t i = 0; i < g->ChildCount(); ++i) rows.emplace_back(g->Child(i));
  for (const auto& ref : rows) {
    engine::GameObject* row = ref.Get();
    if (!row) continue;
    const std::u16string name = row->Name();
    // The first and last dots are the borders, so a title may hold dots itself: "0.T.U.5" gives
    // title "T.U" and index 5. Without a dot the index is -1 and no clips are fetched.
    const size_t a = name.find(u'.');
    const size_t b = name.rfind(u'.');
    const std::u16string title = a == std::u16string::npos || b <= a ? u"" : name.substr(a + 1, b - a - 1);
    const int index = b == std::u16string::npos ? -1 : ParseInt(std::u16string_view(name).substr(b + 1), -1);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    if (index >= 0) clips = HZuvo::Me().GetPoetryLineClips(title, index);
    float length = 0;
    for (auto& c : clips) length += c ? c->Length() : 0;
    std::vector<engine::Ref<engine::GameObject>> slots;
    for (size_t s = 0; s < row->ChildCount(); ++s) slots.emplace_back(row->Child(s));
    // The line's sound is shared evenly among its slots: 6 seconds over 12 slots give 0.5 each.
    // Without sound kSilentStep sets the pace instead.
    float step = slots.empty() ? 0 : length / static_cast<float>(slots.size());
    if (length <= 0) {
      engine::Log::Warning(u"[FlowLineGameFeiHuaLingMono] 诗句没有音频: " + name);
      step = kSilentStep;
    } else {
      StartCoroutine(ReadClips(std::move(clips)), "ReadClips");
    }
    // Ends the shrinking that Place may still be running on this row, which would work against the
    // growing below.
    engine::TweenManager::Current().Kill(engine::TweenId(row), true);
    co_await engine::TweenScale(row, 1, 0.3f).WaitForCompletion();
    engine::GameObject* h = highlightFrame.Get();
    if (h && !slots.empty() && slots.front()) {
      // Placed before it is shown, so it does not slide in from the previous line.
      h->SetPosition(slots.front()->Position());
      h->SetActive(true);
    }
    for (const auto& s : slots) {
      h = highlightFrame.Get();
      engine::GameObject* slot = s.Get();
      if (h && slot) engine::TweenMove(h, slot->Position(), step).SetEase(engine::Ease::InOutQuad);
      co_await engine::Seconds(step);
    }
    co_await engine::Seconds(0.3);
    if (engine::GameObject* hl = highlightFrame.Get()) hl->SetActive(false);
    if (engine::GameObject* r = ref.Get()) r->SetActive(false);
  }
  engine::Log::Info(u"拼图结束，展示勋章");
  HZuvo::Me().DestroyFromDict(u"大触控板");
  FlowLineGameFeiHuaLing::Instance().OnCall(EnumFHL::EndGame);
}

}  // namespace zuvo
