/*
 * Runs the runner game frame by frame: it moves the player, drifts and spawns bubbles, and turns
 * overlaps into events. Initialize must come first, since it sets the targets that spawning, the
 * label and the end test all read; StartGame then lets Update work through isPlaying. The list of
 * active bubbles holds those that can still be touched, while a touched one leaves it and belongs
 * to its closing effect. Progress is the set of collected texts measured against the distinct
 * targets. Listeners may stop the game or destroy objects from inside an event, so the touch code
 * checks its references again after raising one.
 */
#include "pinyin/cards/RunnerCollectView.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/VibrationManager.h"
#include "pinyin/cards/BubbleData.h"
#include "pinyin/cards/CardMotion.h"

namespace zuvo::pinyin {

namespace {
std::u16string N(size_t v) {
  return engine::ToUtf16(std::to_string(v));
}
std::u16string Joined(const std::vector<std::u16string>& list) {
  std::u16string out;
  for (const auto& s : list) out += (out.empty() ? u"" : u",") + s;
  return out;
}
// Accepts null, so a bubble that is gone and one without a rect look the same to the callers.
engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void RunnerCollectView::Describe(engine::FieldList<RunnerCollectView>& f) {
  f.Field("playerTransform", &RunnerCollectView::playerTransform)
      .Field("playerSpeed", &RunnerCollectView::playerSpeed)
      .Field("bottomBound", &RunnerCollectView::bottomBound)
      .Field("topBound", &RunnerCollectView::topBound)
      .Field("spawnArea", &RunnerCollectView::spawnArea)
      .Field("bubblePrefab", &RunnerCollectView::bubblePrefab)
      .Field("scrollSpeed", &RunnerCollectView::scrollSpeed)
      .Field("spawnInterval", &RunnerCollectView::spawnInterval)
      .Field("progressSlider", &RunnerCollectView::progressSlider)
      .Field("progressText", &RunnerCollectView::progressText)
      .Field("targetPinyinText", &RunnerCollectView::targetPinyinText)
      .Field("btnLeft", &RunnerCollectView::btnLeft)
      .Field("btnRight", &RunnerCollectView::btnRight)
      .Field("wrongSound", &RunnerCollectView::wrongSound)
      .Field("correctBubbleColor", &RunnerCollectView::correctBubbleColor)
      .Field("wrongBubbleColor", &RunnerCollectView::wrongBubbleColor);
}

void RunnerCollectView::Initialize(const std::vector<std::u16string>& targets,
                                   const std::vector<std::u16string>& distractors) {
  // A repeated target could never be collected a second time: the game would never end.
  targetPinyins.clear();
  for (const auto& t : targets)
    if (!t.empty() &&
        std::find(targetPinyins.begin(), targetPinyins.end(), t) == targetPinyins.end())
      targetPinyins.push_back(t);
  // Distractors are kept as given, repeats included; a text listed twice is drawn from two of the
  // indexes.
  distractorPinyins = distractors;
  collectedPinyins.clear();
  ClearBubbles();
  moveDirection = 0;
  axisHeld_ = false;
  PlacePlayerAtStart();
  // The slider and label read the lists and the collected set, so they are refreshed only after
  // those are in place.
  UpdateProgress();
  UpdateTarget();
  // The left button moves the player down (-1) and the right one up (+1), since the direction
  // multiplies a change in y.
  WireButton(btnLeft.Get(), -1);
  WireButton(btnRight.Get(), 1);
  engine::Log::Info(u"[RunnerCollectView] 初始化完成，目标: " + Joined(targetPinyins) +
                    u", 干扰: " + Joined(distractorPinyins));
}

// Makes a button steer while it is held. Earlier click listeners and triggers are removed first,
// so calling Initialize again does not stack handlers. A null button is skipped, which leaves the
// axis as the way to steer.
void RunnerCollectView::WireButton(engine::Button* button, int downDirection) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  auto* trigger = button->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = button->gameObject()->AddComponent<engine::EventTrigger>();
  trigger->triggers.clear();
  // The handlers live on the button's trigger, which may outlast this view; the Ref lets them do
  // nothing once the view is gone.
  engine::Ref<RunnerCollectView> self(this);
  trigger->AddListener(engine::EventTrigger::EventType::PointerDown,
                       [self, downDirection](engine::PointerEventData&) {
                         if (RunnerCollectView* view = self.Get()) {
                           view->moveDirection = downDirection;
                           // Marks the direction as the button's own. If the flag stayed set, Move
                           // would see the axis at rest and clear the direction on the next frame.
                           view->axisHeld_ = false;
                         }
                       });
  trigger->AddListener(engine::EventTrigger::EventType::PointerUp,
                       [self](engine::PointerEventData&) {
                         if (RunnerCollectView* view = self.Get()) view->moveDirection = 0;
                       });
}

void RunnerCollectView::StartGame() {
  isPlaying = true;
  // The first bubble appears at once and the timer starts from zero, so the second comes a full
  // spawnInterval later.
  spawnTimer = 0;
  SpawnBubble();
  engine::Log::Info("[RunnerCollectView] 游戏开始");
}

// Collected targets and the progress display stay as they are; only ResetGame and Initialize clear
// them.
void RunnerCollectView::StopGame() {
  isPlaying = false;
  ClearBubbles();
  engine::Log::Info("[RunnerCollectView] 游戏停止");
}

void RunnerCollectView::ResetGame() {
  isPlaying = false;
  collectedPinyins.clear();
  ClearBubbles();
  UpdateProgress();
  UpdateTarget();
  moveDirection = 0;
  axisHeld_ = false;
  PlacePlayerAtStart();
}

void RunnerCollectView::Update() {
  if (!isPlaying) return;
  const float dt = engine::Engine::Current().Time().DeltaTime();
  Move(dt);
  Scroll(dt);
  spawnTimer += dt;
  if (spawnTimer >= spawnInterval) {
    // The overshoot is dropped, not carried over, so a long frame spawns one bubble at most. With
    // an interval of 1.2 and frames of 0.5, the spawn comes at 1.5 and the next count starts at 0.
    spawnTimer = 0;
    SpawnBubble();
  }
  CheckCollisions();
}

void RunnerCollectView::Move(float dt) {
  engine::RectTransform* player = playerTransform.Get();
  if (!player) return;
  const float v = engine::Input::GetAxisRaw(u"Vertical");
  // The axis overrides a held button as soon as it passes the 0.1 dead zone, and only its sign
  // matters, not its strength.
  if (std::fabs(v) > 0.1f) {
    moveDirection = v > 0 ? 1 : -1;
    axisHeld_ = true;
  } else if (axisHeld_) {
    // The key was let go: a direction the axis set does not outlive it.
    moveDirection = 0;
    axisHeld_ = false;
  }
  if (moveDirection == 0) return;
  engine::Vec2 p = player->AnchoredPosition();
  // At speed 800 and a frame of 0.016 the step is 12.8 units, so from y = 195 the player stops at
  // the top bound of 200. std::clamp requires bottomBound not to exceed topBound.
  p.y = std::clamp(p.y + playerSpeed * moveDirection * dt, bottomBound, topBound);
  player->SetAnchoredPosition(p);
}

void RunnerCollectView::Scroll(float dt) {
  // Walking from the back lets an entry be erased without skipping one or shifting those still to
  // be visited.
  for (int i = static_cast<int>(activeBubbles.size()) - 1; i >= 0; --i) {
    engine::GameObject* bubble = activeBubbles[i].Get();
    engine::RectTransform* rect = RectOf(bubble);
    if (!rect) {
      activeBubbles.erase(activeBubbles.begin() + i);
      continue;
    }
    engine::Vec2 p = rect->AnchoredPosition();
    p.x -= scrollSpeed * dt;
    rect->SetAnchoredPosition(p);
    // At the default speed of 300 a bubble takes about 5.3 seconds to cover the 1600 units from
    // kSpawnX to kLeaveX. A target that leaves this way is not lost: it stays uncollected and can
    // be spawned again.
    if (p.x < kLeaveX) {
      activeBubbles.erase(activeBubbles.begin() + i);
      engine::Destroy(bubble);
    }
  }
}

// Follows the order of the target list, which fixes the order in which targets are asked. The
// pointer leads into targetPinyins and holds only until that list changes; null means everything
// is collected.
const std::u16string* RunnerCollectView::FirstUncollected() const {
  for (const auto& t : targetPinyins)
    if (!collectedPinyins.count(t)) return &t;
  return nullptr;
}

void RunnerCollectView::SpawnBubble() {
  engine::RectTransform* area = spawnArea.Get();
  engine::GameObject* prefab = bubblePrefab.Get();
  if (!area || !prefab) return;
  const std::u16string* uncollected = FirstUncollected();
  std::u16string text;
  bool isTarget = false;
  // A roll above 0.4 gives the asked target, any other a distractor. With no distractors the
  // target comes on every roll, and with nothing left of either kind no bubble is made.
  if (engine::Random::Value01() > 0.4 && uncollected) {
    text = *uncollected;
    isTarget = true;
  } else if (!distractorPinyins.empty()) {
    text = distractorPinyins[engine::Random::Range(0, static_cast<int>(distractorPinyins.size()))];
  } else if (uncollected) {
    text = *uncollected;
    isTarget = true;
  } else {
    return;
  }
  engine::GameObject* bubble = engine::Instantiate(prefab, area->gameObject());
  if (!bubble) return;
  // An instance of a hidden prefab would start hidden too, so it is switched on here.
  bubble->SetActive(true);
  bubble->SetName(u"Bubble_" + text);
  // The height is drawn between the same bounds that limit the player, so each bubble enters at a
  // height the player can reach.
  if (engine::RectTransform* rect = RectOf(bubble))
    rect->SetAnchoredPosition({kSpawnX, engine::Random::Range(bottomBound, topBound)});
  auto* data = bubble->GetComponent<BubbleData>();
  // CheckCollisions passes over bubbles without BubbleData, so the component is added when the
  // prefab lacks it.
  if (!data) data = bubble->AddComponent<BubbleData>();
  data->pinyin = text;
  data->isCorrect = isTarget;
  if (auto* label = bubble->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
  if (auto* image = bubble->GetComponent<engine::Image>())
    image->color = isTarget ? correctBubbleColor : wrongBubbleColor;
  activeBubbles.emplace_back(bubble);
}

void RunnerCollectView::CheckCollisions() {
  engine::RectTransform* player = playerTransform.Get();
  if (!player) return;
  const engine::Vec2 at = player->AnchoredPosition();
  for (int i = static_cast<int>(activeBubbles.size()) - 1; i >= 0; --i) {
    // A touch raises events whose listeners may change the list: look the entry up again.
    if (i >= static_cast<int>(activeBubbles.size())) continue;
    engine::GameObject* bubble = activeBubbles[i].Get();
    engine::RectTransform* rect = RectOf(bubble);
    if (!rect || !bubble->GetComponent<BubbleData>()) continue;
    const engine::Vec2 p = rect->AnchoredPosition();
    // Both distances must be below their limits. With the player at (0, 50), a bubble at (90, -20)
    // is 90 and 70 away and is touched; at (90, -30) the height differs by exactly 80 and it is
    // not.
    if (std::fabs(p.x - at.x) >= kTouchX || std::fabs(p.y - at.y) >= kTouchY) continue;
    // Leaving the list first means the bubble no longer scrolls, is not touched again on the next
    // frame, and is not destroyed by ClearBubbles while its effect plays.
    activeBubbles.erase(activeBubbles.begin() + i);
    Touch(bubble);
    // The last target, or a listener that stopped the game, ends the pass here, so no further
    // bubble is counted in this frame.
    if (!isPlaying) return;
  }
}

// Handles one bubble already taken off the active list. It must carry BubbleData, which
// CheckCollisions has tested. Both branches raise their event first and start the effect after it.
void RunnerCollectView::Touch(engine::GameObject* bubble) {
  auto* data = bubble->GetComponent<BubbleData>();
  // Copied because a listener may destroy the bubble, and its data with it, while the text is
  // still being passed around.
  const std::u16string text = data->pinyin;
  auto* image = bubble->GetComponent<engine::Image>();
  engine::Ref<engine::GameObject> ref(bubble);
  auto destroy = [ref] {
    if (engine::GameObject* g = ref.Get()) engine::Destroy(g);
  };
  if (data->isCorrect) {
    // Until a target is collected each spawn may repeat it, so several of its bubbles can be on
    // the way. Once one has counted, the others vanish without an event.
    if (collectedPinyins.count(text)) {
      engine::Destroy(bubble);
      return;
    }
    // Inserted before the event, so a listener that reads CollectedPinyins already finds this text
    // there.
    collectedPinyins.insert(text);
    engine::Ref<RunnerCollectView> self(this);
    OnCorrectCollected.Raise(text);
    if (!self) return;
    if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
    // The image pointer was fetched before the event and is used only while the bubble itself is
    // still alive.
    if (ref) {
      engine::TweenScale(bubble, 1.5f, 0.2f).OnComplete(destroy);
      if (image) cards::TweenGraphicColor(image, engine::Color{0.3f, 0.8f, 0.4f, 1}, 0.2f);
    }
    UpdateProgress();
    UpdateTarget();
    // Tested after the display is up to date. With targets a and o, collecting a gives 1 of 2 and
    // play goes on; collecting o gives 2 of 2.
    if (collectedPinyins.size() >= targetPinyins.size()) {
      // Cleared before the event, so a listener that starts a new game from it is not stopped
      // again afterwards.
      isPlaying = false;
      OnGameCompleted.Raise(true);
    }
    return;
  }
  engine::Ref<RunnerCollectView> self(this);
  OnWrongCollected.Raise(text);
  if (!self) return;
  if (wrongSound) engine::AudioSource::PlayClipAtPoint(wrongSound, {0, 0, 0}, 1);
  VibrationManager::VibrateSelection();
  if (ref) {
    // The bubble lives for the 0.3 seconds of the shake, while the red tint is reached after 0.1.
    cards::ShakeInPlane(bubble, 0.3f, 20, 10, 90).OnComplete(destroy);
    if (image) cards::TweenGraphicColor(image, engine::Color{1, 0.3f, 0.3f, 1}, 0.1f);
  }
}

void RunnerCollectView::ClearBubbles() {
  for (const auto& b : activeBubbles)
    if (engine::GameObject* g = b.Get()) engine::Destroy(g);
  activeBubbles.clear();
}

void RunnerCollectView::UpdateProgress() {
  const size_t c = collectedPinyins.size(), t = targetPinyins.size();
  // Two of six targets put the slider at about 0.33 and the label at 2/6. An empty target list
  // gives 0 instead of a division by zero.
  if (engine::Slider* slider = progressSlider.Get())
    slider->SetValue(t > 0 ? static_cast<float>(c) / static_cast<float>(t) : 0.0f);
  if (engine::Text* label = progressText.Get()) label->SetText(u"收集 " + N(c) + u"/" + N(t));
}

void RunnerCollectView::UpdateTarget() {
  engine::Text* label = targetPinyinText.Get();
  if (!label) return;
  if (const std::u16string* next = FirstUncollected()) {
    currentTargetPinyin = *next;
    label->SetText(u"找到: " + currentTargetPinyin);
  } else {
    // currentTargetPinyin is left at the last target asked once nothing remains.
    label->SetText(u"全部收集完成!");
  }
}

// Sets x only, so the player keeps the height it had when the previous game ended.
void RunnerCollectView::PlacePlayerAtStart() {
  if (engine::RectTransform* player = playerTransform.Get()) {
    engine::Vec2 p = player->AnchoredPosition();
    p.x = 0;
    player->SetAnchoredPosition(p);
  }
}

void RunnerCollectView::OnDestroy() {
  isPlaying = false;
}

}  // namespace zuvo::pinyin
