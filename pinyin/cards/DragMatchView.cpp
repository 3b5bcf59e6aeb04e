/*
 * Builds the tile row, asks one item at a time and judges the tiles dropped on the slot.
 * Initialize sets the list and tiles; ShowNextQuestion starts a delayed ask, and SetCurrentTarget
 * opens the question. A right drop closes it, advances currentIndex and schedules the next
 * ShowNextQuestion, while a wrong one leaves it open for another try. isActive says the game runs
 * and asking_ that an item is open; a drop is judged only when both hold.
 */
#include "pinyin/cards/DragMatchView.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Ease.h"
#include "pinyin/Audio.h"
#include "pinyin/VibrationManager.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/DraggableOption.h"

namespace zuvo::pinyin {

namespace {
// Tiles are spaced as if each were this wide, whatever the prefab's real size.
constexpr float kTileWidth = 120;

std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}

// The object's position in its root canvas's own units.
engine::Vec2 CanvasPoint(const engine::GameObject* object) {
  const engine::Vec3 world = object->Position();
  auto* canvas = object->GetComponentInParent<engine::Canvas>(true);
  // Tile and slot are both measured in root canvas units so that kSlotRadius means the same
  // distance at any canvas scale. Outside a canvas the world position serves as it is.
  if (!canvas) return {world.x, world.y};
  const engine::Vec3 local = canvas->RootCanvas()->gameObject()->InverseTransformPoint(world);
  return {local.x, local.y};
}
}  // namespace

void DragMatchView::Describe(engine::FieldList<DragMatchView>& f) {
  f.Field("targetSlot", &DragMatchView::targetSlot)
      .Field("targetHintText", &DragMatchView::targetHintText)
      .Field("targetSlotImage", &DragMatchView::targetSlotImage)
      .Field("optionsContainer", &DragMatchView::optionsContainer)
      .Field("optionPrefab", &DragMatchView::optionPrefab)
      .Field("optionSpacing", &DragMatchView::optionSpacing)
      .Field("instructionText", &DragMatchView::instructionText)
      .Field("progressText", &DragMatchView::progressText)
      .Field("correctColor", &DragMatchView::correctColor)
      .Field("wrongColor", &DragMatchView::wrongColor)
      .Field("normalColor", &DragMatchView::normalColor)
      .Field("wrongSound", &DragMatchView::wrongSound)
      .Field("dropSound", &DragMatchView::dropSound);
}

// Finds or adds the audio source on first use and keeps it. Only a source added here has
// play-on-awake switched off; one already on the object keeps its setting.
engine::AudioSource* DragMatchView::Source() {
  if (!audioSource) {
    bool added = false;
    auto* own = engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
    if (added && own) own->SetPlayOnAwake(false);
    audioSource = own;
  }
  return audioSource.Get();
}

// Resets the round but asks nothing and leaves isActive alone; the caller activates the view and
// calls ShowNextQuestion.
void DragMatchView::Initialize(const std::vector<std::u16string>& items) {
  allOptions = items;
  currentIndex = 0;
  totalQuestions = static_cast<int>(allOptions.size());
  asking_ = false;
  currentTarget.clear();
  Source();
  CreateOptions();
  UpdateProgress();
  std::u16string joined;
  for (const auto& item : allOptions) joined += (joined.empty() ? u"" : u",") + item;
  engine::Log::Info(u"[DragMatchView] 初始化完成，选项: " + joined);
}

void DragMatchView::CreateOptions() {
  for (const auto& tile : optionObjects)
    if (engine::GameObject* g = tile.Get()) engine::Destroy(g);
  optionObjects.clear();
  originalPositions.clear();
  engine::GameObject* prefab = optionPrefab.Get();
  engine::RectTransform* container = optionsContainer.Get();
  if (!prefab || !container) return;
  // Only this copy is shuffled. allOptions keeps its order because currentIndex walks it to choose
  // the questions.
  std::vector<std::u16string> order = allOptions;
  cards::ShuffleFromEnd(order);
  const int n = static_cast<int>(order.size());
  // Centre of the first tile, with the row centred on 0. Six tiles 20 apart take 6 x 120 + 5 x 20
  // = 820 units, so the first sits at -410 + 60 = -350 and, at steps of 140, the last at 350.
  const float left = -(n * kTileWidth + optionSpacing * (n - 1)) / 2 + kTileWidth / 2;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* tile = engine::Instantiate(prefab, container->gameObject());
    if (!tile) continue;
    // The prefab is usually hidden, and a copy would start hidden too.
    tile->SetActive(true);
    tile->SetName(u"Tile_" + order[i]);  // scripts and tests reach a tile by its text
    const engine::Vec2 home{left + (optionSpacing + kTileWidth) * i, 0};
    if (auto* rect = tile->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(home);
    // Kept apart from the tile's live position, which changes during drags and glides; HomeOf
    // reads it back.
    originalPositions[tile] = home;
    if (auto* label = tile->GetComponentInChildren<engine::Text>(true)) label->SetText(order[i]);
    if (auto* image = tile->GetComponent<engine::Image>()) image->color = normalColor;
    auto* drag = tile->GetComponent<DraggableOption>();
    if (!drag) drag = tile->AddComponent<DraggableOption>();
    drag->Initialize(order[i], this);
    optionObjects.emplace_back(tile);
  }
}

engine::Vec2 DragMatchView::HomeOf(const engine::GameObject* tile) const {
  auto it = originalPositions.find(tile);
  return it == originalPositions.end() ? engine::Vec2{} : it->second;
}

void DragMatchView::StartGame() {
  isActive = true;
  ShowNextQuestion();
}

// Asks the item at currentIndex without advancing it; only a right drop does that. Past the last
// item the game is switched off before the event goes out, so handlers find the view inactive.
void DragMatchView::ShowNextQuestion() {
  if (currentIndex < totalQuestions) {
    StartCoroutine(AskAfterDelay(currentIndex), "DragMatchAsk");
    return;
  }
  isActive = false;
  asking_ = false;
  OnAllCompleted.Raise();
}

engine::Task DragMatchView::AskAfterDelay(int index) {
  co_await engine::Seconds(0.5);
  // Initialize may have put in a shorter list during the wait: index 4 is dropped if only 3 items
  // remain.
  if (index < 0 || index >= totalQuestions) co_return;
  SetCurrentTarget(allOptions[index], nullptr);
  UpdateProgress();
}

// Opens the question: from here on a drop is judged. A clip passed in plays on the view's own
// source, while OnPlayAudio goes out either way; AskAfterDelay passes no clip and leaves the sound
// to the listener.
void DragMatchView::SetCurrentTarget(const std::u16string& item,
                                     std::shared_ptr<engine::AudioClip> clip) {
  currentTarget = item;
  asking_ = true;
  if (engine::Text* label = instructionText.Get())
    label->SetText(u"听一听，找到 \"" + item + u"\"");
  if (clip)
    if (engine::AudioSource* source = Source()) source->PlayOneShot(clip, 1);
  if (engine::Text* hint = targetHintText.Get()) hint->SetText(u"?");
  if (engine::Image* slot = targetSlotImage.Get()) {
    cards::TweenGraphicColor(slot, normalColor, 0.3f);
    // Two yoyo loops make one pulse, up to 1.1 and back.
    engine::TweenScale(slot->gameObject(), 1.1f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
  }
  OnPlayAudio.Raise(item);
}

void DragMatchView::UpdateProgress() {
  // The number shown is one above the index, capped because the index equals the total after the
  // last right drop: with 6 items it stays at 6/6 instead of 7/6. An empty list reads 0/0.
  if (engine::Text* label = progressText.Get())
    label->SetText(u"第 " + N(std::min(currentIndex + 1, totalQuestions)) + u"/" +
                   N(totalQuestions) + u" 题");
}

bool DragMatchView::IsInTargetSlot(const engine::RectTransform* rect) const {
  const engine::RectTransform* slot = targetSlot.Get();
  if (!slot || !rect) return false;
  const engine::Vec2 a = CanvasPoint(rect->gameObject()), b = CanvasPoint(slot->gameObject());
  // The limit itself is outside: an offset of (60, 80) is exactly 100 away and misses.
  return std::hypot(a.x - b.x, a.y - b.y) < kSlotRadius;
}

void DragMatchView::OnOptionDropped(const std::u16string& item, engine::GameObject* tile) {
  // Only a drop while an item is asked is judged; any other goes home unjudged.
  if (!IsAsking()) {
    GlideHome(tile, 0.3f);
    return;
  }
  // Compared by text, not by tile, so of two tiles with the same text either one answers.
  if (item == currentTarget)
    HandleCorrectMatch(item, tile);
  else
    HandleWrongMatch(item, tile);
}

void DragMatchView::GlideHome(engine::GameObject* tile, float duration) {
  auto* rect = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
  if (rect)
    cards::TweenAnchoredPosition(rect, HomeOf(tile), duration).SetEase(engine::Ease::OutBack);
}

void DragMatchView::HandleCorrectMatch(const std::u16string& item, engine::GameObject* tile) {
  // Closed first, so another tile dropped during the confirmation is not judged and the index
  // can't advance twice for one question.
  asking_ = false;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  VibrationManager::VibrateSelection();
  if (engine::Text* hint = targetHintText.Get()) hint->SetText(item);
  if (engine::Image* slot = targetSlotImage.Get())
    cards::TweenGraphicColor(slot, correctColor, 0.2f);
  if (tile) {
    if (auto* image = tile->GetComponent<engine::Image>())
      cards::TweenGraphicColor(image, correctColor, 0.2f);
    // The tile may be destroyed by a new Initialize while it grows and shrinks, so each step looks
    // it up again through the Ref.
    engine::Ref<engine::GameObject> ref(tile);
    engine::TweenScale(tile, 1.3f, 0.2f).OnComplete([ref] {
      if (engine::GameObject* g = ref.Get())
        engine::TweenScale(g, 0.0f, 0.2f).OnComplete([ref] {
          // Only hidden; the object stays in optionObjects until CreateOptions destroys it.
          if (engine::GameObject* gone = ref.Get()) gone->SetActive(false);
        });
    });
  }
  // Raised before the index moves, so listeners still see the index and target of the question
  // just answered.
  OnCorrectMatch.Raise(item);
  ++currentIndex;
  UpdateProgress();
  StartCoroutine(NextAfterRightDrop(), "DragMatchNext");
}

engine::Task DragMatchView::NextAfterRightDrop() {
  co_await engine::Seconds(0.8);
  if (engine::Image* slot = targetSlotImage.Get())
    cards::TweenGraphicColor(slot, normalColor, 0.3f);
  // A game stopped during the wait ends here. Otherwise the index already points at the next item,
  // or past the end, which completes the game.
  if (isActive) ShowNextQuestion();
}

// Neither asking_ nor currentIndex changes, so the same item stays open and the learner can try
// again at once.
void DragMatchView::HandleWrongMatch(const std::u16string& item, engine::GameObject* tile) {
  if (wrongSound)
    if (engine::AudioSource* source = Source()) source->PlayOneShot(wrongSound, 1);
  if (tile) {
    if (auto* image = tile->GetComponent<engine::Image>()) {
      engine::Ref<engine::Image> ref(image);
      const engine::Color back = normalColor;
      cards::TweenGraphicColor(image, wrongColor, 0.1f).OnComplete([ref, back] {
        if (engine::Image* i = ref.Get()) cards::TweenGraphicColor(i, back, 0.3f);
      });
    }
    // One motion: the glide home (0.4 s, out-back) with a fading shake (0.3 s, 15 units, 10
    // swings) on top, so the two never fight over the tile's position.
    if (auto* rect = tile->GetComponent<engine::RectTransform>()) {
      engine::Ref<engine::RectTransform> r(rect);
      const engine::Vec2 from = rect->AnchoredPosition(), home = HomeOf(tile);
      // One random unit direction per 0.03 s of the shake, drawn up front so that all frames
      // within a swing push the same way.
      std::vector<engine::Vec2> swings(10);
      for (auto& s : swings) {
        const float a = engine::Random::Range(0.0f, 6.2831853f);
        s = {std::cos(a), std::sin(a)};
      }
      // Drives t from 0 to 1 and computes the whole position from it. At t = 0.5, 0.2 s have
      // passed: swing 6 applies with strength 15 x (1 - 0.2 / 0.3) = 5 units. From t = 0.75 the
      // shake is over and the glide alone brings the tile home.
      engine::TweenFloat([] { return 0.0f; },
                         [r, from, home, swings](float t) {
                           engine::RectTransform* rt = r.Get();
                           if (!rt) return;
                           const float e = engine::Evaluate(engine::Ease::OutBack, t);
                           engine::Vec2 p = from + (home - from) * e;
                           const float elapsed = t * 0.4f;
                           if (elapsed < 0.3f) {
                             // The cap keeps rounding near 0.3 s from indexing past the tenth
                             // swing.
                             const size_t k = std::min<size_t>(
                                 swings.size() - 1, static_cast<size_t>(elapsed / 0.03f));
                             p = p + swings[k] * (15 * (1 - elapsed / 0.3f));
                           }
                           rt->SetAnchoredPosition(p);
                         },
                         1.0f, 0.4f)
          .From(0.0f)
          .SetTarget(r);
    }
  }
  OnWrongMatch.Raise(item);
}

}  // namespace zuvo::pinyin
