/*
 * Runs a pinyin tapping game: labelled bubbles slide left toward a detection line while the child
 * taps the matching option button. Initialize lays out lanes, colours and buttons, StartFlow
 * spawns the bubbles, and Update scrolls them, reports those that slip past, picks the next target
 * and, in the challenge, refills the queue. Taps are judged against currentTargetBubble;
 * isGameActive says whether bubbles move, isStage1Waiting whether the flow stands still for a tap.
 * Results leave through events whose listeners may restart or destroy the view, so handlers such
 * as HandleHit hold Refs and test them after raising.
 */
#include "pinyin/cards/PinyinFlowView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/ContentSizeFitter.h"
#include "engine/render/ui/HorizontalLayoutGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Shadow.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/cards/CardMotion.h"

namespace engine {

// Accepts a partial object: an absent key leaves that part of out as it was, while a value that
// cannot be read fails the whole entry. The pinyin is read first, so out may already hold the new
// pinyin when the colour is rejected.
bool FieldTraits<zuvo::pinyin::PinyinColorMapping>::Read(const nlohmann::json& j,
                                                         zuvo::pinyin::PinyinColorMapping& out,
                                                         RefContext& ctx) {
  if (!j.is_object()) return false;
  if (j.contains("pinyin") && !FieldTraits<std::u16string>::Read(j["pinyin"], out.pinyin, ctx))
    return false;
  if (j.contains("color") && !FieldTraits<Color>::Read(j["color"], out.color, ctx)) return false;
  return true;
}

// The keys must stay the same as those Read looks for. The pinyin is held as UTF-16 and goes into
// the JSON as UTF-8.
nlohmann::json FieldTraits<zuvo::pinyin::PinyinColorMapping>::Write(
    const zuvo::pinyin::PinyinColorMapping& v) {
  return {{"pinyin", ToUtf8(v.pinyin)}, {"color", FieldTraits<Color>::Write(v.color)}};
}

}  // namespace engine

namespace zuvo::pinyin {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Color kStatusColor = Color::FromBytes(0x6B, 0x4B, 0x3A);
constexpr Color kMissColor{1, 0.3f, 0.3f, 1};

// RebuildColorMap falls back to this table only while no colours are configured on the view. As a
// function-local static it is built on the first call and shared from then on.
const std::vector<std::pair<std::u16string, Color>>& VowelColors() {
  static const std::vector<std::pair<std::u16string, Color>> colors{
      {u"a", {1, 0.4f, 0.4f}},    {u"o", {0.2f, 0.6f, 0.6f}}, {u"e", {0.95f, 0.75f, 0.1f}},
      {u"i", {0.4f, 0.8f, 0.4f}}, {u"u", {0.4f, 0.7f, 1}},    {u"ü", {0.6f, 0.4f, 0.9f}}};
  return colors;
}

// Twelve colours, handed out in order to pinyins that have none of their own; a thirteenth such
// pinyin starts again at the first.
const std::vector<Color>& Palette() {
  static const std::vector<Color> palette{
      {1, 0.4f, 0.4f},     {0.2f, 0.6f, 0.6f}, {0.95f, 0.75f, 0.1f}, {0.4f, 0.8f, 0.4f},
      {0.4f, 0.7f, 1},     {0.6f, 0.4f, 0.9f}, {1, 0.55f, 0.2f},     {0.85f, 0.35f, 0.7f},
      {0.3f, 0.75f, 0.7f}, {0.7f, 0.6f, 0.2f}, {0.5f, 0.5f, 0.9f},   {0.9f, 0.45f, 0.55f}};
  return palette;
}

engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? g->GetComponent<engine::RectTransform>() : nullptr;
}

std::u16string N(int v) {
  return engine::ToUtf16(std::to_string(v));
}

// Keeps the order of first appearance: a, o, a, e gives a, o, e. The output is searched for each
// item, so the cost grows with the square of the length.
std::vector<std::u16string> Distinct(const std::vector<std::u16string>& list) {
  std::vector<std::u16string> out;
  for (const auto& s : list)
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  return out;
}

// Tweens are killed per target: the GameObject for scaling and whole sequences, the RectTransform
// for movement, the image or label for colour. An effect that uses several of them has to be
// stopped on each.
void KillTweens(engine::Object* target) {
  if (target) engine::TweenManager::Current().Kill(target);
}

engine::Tween ScaleTo(engine::GameObject* g, Vec3 to, float d, engine::Ease ease) {
  return engine::TweenScale(g, to, d).SetEase(ease);
}

engine::Tween MoveTo(engine::RectTransform* r, Vec2 to, float d, engine::Ease ease) {
  return cards::TweenAnchoredPosition(r, to, d).SetEase(ease);
}

// The label's red, green and blue are read when the tween is made, so the tint has to be set
// before this is called; otherwise the fade would carry the label back to its earlier colour.
engine::Tween TextAlpha(engine::Text* label, float to, float d) {
  return cards::TweenGraphicColor(label, Color{label->color.r, label->color.g, label->color.b, to},
                                  d);
}

}  // namespace

// --- FlowBubble, press animator, deep child ---

void FlowBubble::Describe(engine::FieldList<FlowBubble>& f) {
  f.Field("pinyin", &FlowBubble::pinyin).Field("hasBeenMissed", &FlowBubble::hasBeenMissed);
}

engine::RectTransform* FlowBubble::rectTransform() const {
  // Asked several times a frame for every bubble: looked up once while it lives.
  if (engine::RectTransform* r = rect_.Get(); r && !r->IsDestroyPending()) return r;
  // Reached when nothing is cached or the cached rect is about to be destroyed. The result may be
  // null, and the scrolling and detection loops skip or drop such a bubble.
  engine::RectTransform* r = GetComponent<engine::RectTransform>();
  rect_.Reset(r);
  return r;
}

// Killing the running scale tween first means that pressing a pulsing button also ends its pulse;
// the two would otherwise both write the scale.
engine::Tween PinyinFlowButtonPressAnimator_zandor_20260618::PlayPressDown_zandor_20260618(
    engine::GameObject* target) {
  if (!target) return {};
  KillTweens(target);
  return ScaleTo(target, Vec3(DOWN_SCALE_20260618, DOWN_SCALE_20260618, DOWN_SCALE_20260618),
                 DOWN_DURATION_20260618, engine::Ease::OutQuad);
}

// Returns from whatever scale the target has now to full size. The view calls it as well after a
// judged tap, and since it kills the target's tweens it ends a looping highlight too.
engine::Tween PinyinFlowButtonPressAnimator_zandor_20260618::PlayRelease_zandor_20260618(
    engine::GameObject* target) {
  if (!target) return {};
  KillTweens(target);
  return ScaleTo(target, Vec3::One(), RELEASE_DURATION_20260618, engine::Ease::OutQuad);
}

void PinyinFlowButtonPressAnimator_zandor_20260618::OnPointerDown(engine::PointerEventData&) {
  _isPressed_zandor_20260618 = true;
  PlayPressDown_zandor_20260618(gameObject());
}

void PinyinFlowButtonPressAnimator_zandor_20260618::OnPointerUp(engine::PointerEventData&) {
  // Without this test a pointer that merely passes over the button and leaves would run the
  // release, and with it kill the highlight pulse.
  if (!_isPressed_zandor_20260618) return;
  _isPressed_zandor_20260618 = false;
  PlayRelease_zandor_20260618(gameObject());
}

// Sliding off ends the press like a release. The flag is cleared there, so a pointer-up that still
// follows does nothing.
void PinyinFlowButtonPressAnimator_zandor_20260618::OnPointerExit(engine::PointerEventData& e) {
  OnPointerUp(e);
}

// A button switched off in mid-press would otherwise come back shrunken, with the pressed flag
// still set.
void PinyinFlowButtonPressAnimator_zandor_20260618::OnDisable() {
  _isPressed_zandor_20260618 = false;
  KillTweens(gameObject());
  gameObject()->SetLocalScale(Vec3::One());
}

// Searches depth first and never tests the root itself. An earlier child's whole subtree is
// searched before the next sibling, so of two objects with the same name the one under the earlier
// child is returned.
engine::GameObject* TransformExtensions::FindDeepChild(engine::GameObject* root,
                                                       std::u16string_view name) {
  if (!root) return nullptr;
  for (const auto& child : root->Children()) {
    if (child->Name() == name) return child.get();
    if (auto* found = FindDeepChild(child.get(), name)) return found;
  }
  return nullptr;
}

// --- The view ---

const std::vector<std::u16string>& PinyinFlowView::rewardPhrases() {
  static const std::vector<std::u16string> phrases{u"太棒了!", u"继续保持!", u"真厉害!", u"完美!",
                                                   u"超级棒!"};
  return phrases;
}

void PinyinFlowView::Describe(engine::FieldList<PinyinFlowView>& f) {
  f.Field("scrollTrack", &PinyinFlowView::scrollTrack)
      .Field("detectionLine", &PinyinFlowView::detectionLine)
      .Field("bottomPanel", &PinyinFlowView::bottomPanel)
      .Field("progressBarFill", &PinyinFlowView::progressBarFill)
      .Field("phase2ProgressBar", &PinyinFlowView::phase2ProgressBar)
      .Field("stageTipText", &PinyinFlowView::stageTipText)
      .Field("missCountText", &PinyinFlowView::missCountText)
      .Field("comboText", &PinyinFlowView::comboText)
      .Field("rewardText", &PinyinFlowView::rewardText)
      .Field("completionText", &PinyinFlowView::completionText)
      .Field("rewardPopup", &PinyinFlowView::rewardPopup)
      .Field("bubblePrefab", &PinyinFlowView::bubblePrefab)
      .Field("buttonPrefab", &PinyinFlowView::buttonPrefab)
      .Field("scrollSpeed", &PinyinFlowView::scrollSpeed)
      .Field("bubbleSpacing", &PinyinFlowView::bubbleSpacing)
      .Field("correctColor", &PinyinFlowView::correctColor)
      .Field("pinyinColors", &PinyinFlowView::pinyinColors);
}

// The x of the detection line, from which the miss limit, the target window and the rewind
// distance are measured. kNoLineX stands in when no line is wired, so the flow still has a
// reference point.
float PinyinFlowView::LineX() const {
  const engine::RectTransform* line = detectionLine.Get();
  return line ? line->AnchoredPosition().x : kNoLineX;
}

// A pinyin without a lane gets height 0, so a bubble can still be placed.
float PinyinFlowView::LaneY(const std::u16string& pinyin) const {
  auto it = laneYPositions.find(pinyin);
  return it == laneYPositions.end() ? 0.0f : it->second;
}

// Null covers both a pinyin that has no button and a button that has since been destroyed; callers
// have to check for it.
engine::Button* PinyinFlowView::ButtonFor(const std::u16string& pinyin) const {
  auto it = pinyinButtons.find(pinyin);
  return it == pinyinButtons.end() ? nullptr : it->second.Get();
}

Color PinyinFlowView::ColorOf(const std::u16string& pinyin) const {
  auto it = colorDict.find(pinyin);
  return it == colorDict.end() ? Color::Clear() : it->second;
}

// Counts UTF-16 units, not syllables or drawn glyphs: "a" takes the single size, "ai" the double
// and "ang" the long one. An empty text counts as single.
int PinyinFlowView::FontSizeFor(const std::u16string& text) {
  if (text.size() <= 1) return OPTION_BUTTON_TEXT_FONT_SIZE_SINGLE_20260622;
  if (text.size() == 2) return OPTION_BUTTON_TEXT_FONT_SIZE_DOUBLE_20260622;
  return OPTION_BUTTON_TEXT_FONT_SIZE_LONG_20260622;
}

void PinyinFlowView::ShuffleList(std::vector<std::u16string>& list) {
  // Walks from the end and swaps each item with one at or before it. The upper bound of Range is
  // exclusive, hence i + 1, which lets an item stay in place. The cast to int makes an empty list
  // start at -1 and skip the loop instead of wrapping round.
  for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
    std::swap(list[i], list[engine::Random::Range(0, i + 1)]);
}

// Shuffles, then walks left to right and breaks up equal neighbours by swapping the second one
// with a later item. For a, a, b, c the second a trades places with c, giving a, c, b, a. A pair
// for which no suitable partner is found stays together, so the result is not guaranteed to be
// free of repeats.
void PinyinFlowView::ShuffleNoConsecutive(std::vector<std::u16string>& list) {
  ShuffleList(list);
  const int n = static_cast<int>(list.size());
  if (n < 2) return;
  int failures = 0;
  for (int i = 1; i < n && failures < 3 * n; ++i) {
    if (list[i] != list[i - 1]) continue;
    bool swapped = false;
    for (int c = i + 1; c < n; ++c) {
      // The item moved forward must differ from the one before position i, or the pair would only
      // be renewed.
      if (list[c] == list[i - 1]) continue;
      // The item moved back must not land beside its equal, on the left here or on the right in
      // the next test. For c equal to i + 1 this compares list[i] with itself, so the direct
      // neighbour is never chosen.
      if (list[c - 1] == list[i]) continue;
      if (c + 1 < n && list[c + 1] == list[i]) continue;
      std::swap(list[i], list[c]);
      swapped = true;
      break;
    }
    if (!swapped) ++failures;
  }
}

// --- Layout and start ---

void PinyinFlowView::Initialize(const std::vector<std::u16string>& pinyins, GameStage stage,
                                const std::vector<std::u16string>& buttonOrder) {
  // A rewind or completion wait left from the previous round would otherwise go on and act on the
  // new one.
  StopTasks();
  pinyinContent = pinyins;
  currentStage = stage;
  // Colours come before the buttons and lanes before the bubbles, because each button and bubble
  // reads them once, when it is created.
  RebuildColorMap(pinyinContent);
  InitializeLanes();
  // Has to precede ClearGame, which already hides the status labels and can only reach those that
  // have been found.
  AutoDiscoverUI();
  ClearGame();
  // By now ClearGame has emptied the set of lit options, so the new buttons start in the unlit
  // colour. The separate order lets the buttons keep the lesson's sequence while the bubbles are
  // shuffled.
  CreatePianoButtons(buttonOrder.empty() ? pinyinContent : buttonOrder);
  spawnedCount = completedCount = 0;
  // The learning stage hides the challenge's bars, counters and popup; InitializePhase2 switches
  // the progress bar back on for the challenge.
  if (stage == GameStage::Stage1_Learning) {
    if (engine::Image* fill = progressBarFill.Get())
      if (engine::GameObject* bar = fill->gameObject()->Parent()) bar->SetActive(false);
    if (engine::Text* t = missCountText.Get()) t->gameObject()->SetActive(false);
    if (engine::GameObject* g = phase2ProgressBar.Get()) g->SetActive(false);
    if (engine::Text* t = comboText.Get()) t->gameObject()->SetActive(false);
    if (engine::RectTransform* r = rewardPopup.Get()) r->gameObject()->SetActive(false);
  }
  ShowDefaultReviewStatusText_zandor_20260610();
  if (engine::RectTransform* line = detectionLine.Get()) {
    // Forces the line to a width of 10 but keeps its height; a line that is less than half opaque
    // is raised to 0.8 so that it can be seen.
    line->SetSizeDelta({10, line->SizeDelta().y});
    if (auto* image = line->GetComponent<engine::Image>(); image && image->color.a < 0.5f)
      image->color.a = 0.8f;
  }
  isStage1Waiting = false;
  // Raises OnProgressChange from within the setup, so a listener has to be attached beforehand to
  // receive the starting value. In the challenge the argument is ignored and the text reads, say,
  // "0/6".
  UpdateProgress(0);
}

// Starts a challenge round and its scrolling in one call. Bubbles run in shuffled order, while the
// buttons and the refill pool use the list as given. The goal is one hit per list entry,
// duplicates included: a, o, a needs three hits but shows two buttons.
void PinyinFlowView::InitializePhase2(const std::vector<std::u16string>& pinyins) {
  std::vector<std::u16string> shuffled = pinyins;
  ShuffleNoConsecutive(shuffled);
  // Set before Initialize, which already reports progress against this total.
  phase2TotalNotes = static_cast<int>(pinyins.size());
  phase2CompletedNotes = phase2MissCount = phase2ComboCount = 0;
  _phase2Pool_zandor_20260602 = pinyins;
  Initialize(shuffled, GameStage::Stage2_Challenge, pinyins);
  // StartFlow uses this up, so only the first target of the round gets the pulsing hint.
  _hintFirstChallengeTarget_zandor_20260618 = true;
  if (engine::GameObject* g = phase2ProgressBar.Get()) g->SetActive(false);
  if (engine::Image* fill = progressBarFill.Get())
    if (engine::GameObject* bar = fill->gameObject()->Parent()) bar->SetActive(true);
  if (engine::Text* t = comboText.Get()) t->gameObject()->SetActive(false);
  if (engine::Text* t = completionText.Get()) t->gameObject()->SetActive(false);
  StartFlow();
}

// Empties the track and resets the challenge counters and hints. The total and the list of missed
// pinyins are not touched here. The counters are zeroed before the default status text is asked
// for, since that text is chosen from them.
void PinyinFlowView::ClearGame() {
  ClearKnockdownBubbles_zandor_20260618();
  for (const auto& b : activeBubbles)
    if (FlowBubble* bubble = b.Get()) engine::Destroy(bubble->gameObject());
  activeBubbles.clear();
  currentTargetBubble.Reset();
  phase2MissCount = phase2ComboCount = phase2CompletedNotes = 0;
  _litPinyinOptions_zandor_20260619.clear();
  _initialChallengeHintActive_zandor_20260618 = false;
  _initialChallengeHintPinyin_zandor_20260618.clear();
  ShowDefaultReviewStatusText_zandor_20260610();
  ResetButtonHighlights();
}

// Gives each distinct pinyin its own height, spread evenly from 140 down to -210 in code-unit
// order. Six vowels sort as a, e, i, o, u, ü and lie 70 apart: 140, 70, 0, -70, -140, -210. A
// single pinyin takes 140, which also avoids dividing by n - 1 = 0.
void PinyinFlowView::InitializeLanes() {
  laneYPositions.clear();
  std::vector<std::u16string> sorted = Distinct(pinyinContent);
  std::sort(sorted.begin(), sorted.end());
  const int n = static_cast<int>(sorted.size());
  for (int i = 0; i < n; ++i)
    laneYPositions[sorted[i]] =
        n == 1 ? 140.0f : 140.0f - static_cast<float>(i) * 350.0f / static_cast<float>(n - 1);
}

// Needs the lanes, colours and buttons that Initialize prepares. It spawns the whole queue and
// makes the first bubble the target at once, so a tap can be judged before the first Update.
void PinyinFlowView::StartFlow() {
  isGameActive = true;
  // Spawning counts this up again, and CheckAllCompleted compares it with the content's size in
  // the learning stage.
  spawnedCount = 0;
  SpawnAllBubbles();
  if (activeBubbles.empty()) return;
  currentTargetBubble = activeBubbles.front();
  FlowBubble* target = currentTargetBubble.Get();
  if (!target) return;
  if (currentStage == GameStage::Stage1_Learning) {
    isStage1Waiting = true;
    HighlightCorrectButton(target->pinyin);
    // Copied because a listener may destroy the bubble, and with it the string a reference would
    // point to. The same copy is made before the other audio events.
    const std::u16string pinyin = target->pinyin;
    OnPlayAudio.Raise(pinyin);
  } else if (_hintFirstChallengeTarget_zandor_20260618) {
    _hintFirstChallengeTarget_zandor_20260618 = false;
    ShowInitialChallengeHint_zandor_20260618();
  }
}

// Lays the queue out to the right in content order at 1.25 times bubbleSpacing: with a spacing of
// 200 the bubbles sit 250 apart. Learning starts just right of the line, the challenge at x = 0 of
// the track.
void PinyinFlowView::SpawnAllBubbles() {
  const float first = currentStage == GameStage::Stage1_Learning ? LineX() + kEdgeOffset : 0.0f;
  std::u16string order;
  for (size_t i = 0; i < pinyinContent.size(); ++i) {
    CreateBubble_zandor_20260602(pinyinContent[i],
                                 first + bubbleSpacing * 1.25f * static_cast<float>(i));
    order += (i ? u"," : u"") + pinyinContent[i];
  }
  engine::Log::Info(u"[PinyinFlowView] 泡泡顺序: " + order);
}

// Creates a bubble at x in its pinyin's lane, adds it to the end of activeBubbles and counts it as
// spawned. Without a track or prefab nothing is created and null is returned.
FlowBubble* PinyinFlowView::CreateBubble_zandor_20260602(const std::u16string& pinyin, float x) {
  engine::RectTransform* track = scrollTrack.Get();
  engine::GameObject* prefab = bubblePrefab.Get();
  if (!track || !prefab) return nullptr;
  engine::GameObject* g = engine::Instantiate(prefab, track->gameObject());
  if (!g) return nullptr;
  g->SetActive(true);
  g->SetName(u"Bubble_" + pinyin);
  g->SetLocalScale(Vec3(kBubbleScale, kBubbleScale, kBubbleScale));
  auto* bubble = g->GetComponent<FlowBubble>();
  if (!bubble) bubble = g->AddComponent<FlowBubble>();
  bubble->pinyin = pinyin;
  bubble->hasBeenMissed = false;
  if (engine::RectTransform* rect = RectOf(g)) rect->SetAnchoredPosition({x, LaneY(pinyin)});
  ApplyFlowBubbleVisual_zandor_20260618(bubble);
  // Comes after positioning and styling because it may switch the bubble off straight away when x
  // lies far to the right.
  ShowIfOnTrack(bubble, x);
  activeBubbles.emplace_back(bubble);
  ++spawnedCount;
  return bubble;
}

// --- Per frame ---

void PinyinFlowView::Update() {
  if (!isGameActive) return;
  HandleScrolling(engine::Engine::Current().Time().DeltaTime());
  // A miss during scrolling may have begun a rewind or completed the stage, and then no new target
  // may be picked.
  if (!isGameActive) return;
  CheckDetection();
  TopUpPhase2Bubbles_zandor_20260602();
}

// Moves every live bubble left by one frame's distance and handles those that leave past the miss
// limit. In the learning stage it stops instead once the target has reached the line, and stays
// stopped until that bubble is hit. The new positions are kept in scrolledX_, index for index with
// activeBubbles, for CheckDetection.
void PinyinFlowView::HandleScrolling(float dt) {
  scrolledXValid_ = false;
  if (currentStage == GameStage::Stage1_Learning && currentTargetBubble.IsSet()) {
    FlowBubble* target = currentTargetBubble.Get();
    // The reference is set but its bubble is gone. Clearing it lets scrolling go on rather than
    // wait for a tap that has no target.
    if (!target) {
      currentTargetBubble.Reset();
      isStage1Waiting = false;
    } else if (IsAtDetectionLine(target)) {
      // The arrival is announced once; later frames return here without playing the audio again.
      if (isStage1Waiting) return;
      isStage1Waiting = true;
      HighlightCorrectButton(target->pinyin);
      const std::u16string pinyin = target->pinyin;
      OnPlayAudio.Raise(pinyin);
      return;
    }
  }
  isStage1Waiting = false;
  // At least one unit a second, so a scrollSpeed of zero or below still brings the bubbles to the
  // line.
  const float speed = std::max(1.0f, scrollSpeed * FLOW_SCROLL_SPEED_MULTIPLIER_20260618);
  const float missX = LineX() - kEdgeOffset;
  bool missed = false;
  scrolledX_.assign(activeBubbles.size(), 0.0f);
  // Runs backwards so that erasing an entry does not shift those still to be visited. The check
  // inside the loop covers listeners that shorten the list during a miss.
  for (int i = static_cast<int>(activeBubbles.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(activeBubbles.size())) continue;
    FlowBubble* bubble = activeBubbles[i].Get();
    engine::RectTransform* rect = bubble ? bubble->rectTransform() : nullptr;
    if (!rect) {
      activeBubbles.erase(activeBubbles.begin() + i);
      if (!missed) scrolledX_.erase(scrolledX_.begin() + i);
      continue;
    }
    const Vec2 p = rect->MoveAnchoredX(-(speed * dt));
    if (!missed) scrolledX_[i] = p.x;
    ShowIfOnTrack(bubble, p.x);
    if (p.x >= missX) continue;
    missed = true;  // what a miss raises may move or remove any bubble: detection asks afresh
    // Keeps track of the bubble by identity: the events raised in HandleMiss may reorder or empty
    // the list, so index i can no longer be relied on and the entry is looked up again.
    engine::Ref<FlowBubble> keep(bubble);
    HandleMiss(bubble);
    if (!isGameActive) return;  // a rewind began: the bubble stays where it is
    auto at = std::find(activeBubbles.begin(), activeBubbles.end(), keep);
    if (at != activeBubbles.end()) activeBubbles.erase(at);
    // An ordinary miss removes the bubble for good; in the challenge the refill later adds another
    // in its place.
    if (FlowBubble* b = keep.Get()) engine::Destroy(b->gameObject());
    // Detection would otherwise compare its candidate with a target that is being destroyed.
    if (currentTargetBubble == keep) currentTargetBubble.Reset();
    // In the learning stage a missed last bubble ends the round, and no knockdown animation
    // follows that would make this check.
    CheckAllCompleted();
    if (!isGameActive) return;
  }
  scrolledXValid_ = !missed;
}

// Bubbles queued far beyond the track's right end are kept inactive (nothing draws them); they
// show as they come within a bubble spacing of it.
void PinyinFlowView::ShowIfOnTrack(FlowBubble* bubble, float x) {
  engine::RectTransform* track = scrollTrack.Get();
  if (!track) return;
  // Compares with the track's right edge, taking x = 0 as its centre. With a track 1000 wide and a
  // spacing of 200 a bubble is shown below x = 750.
  const bool near = x < track->SizeDelta().x * 0.5f + bubbleSpacing * 1.25f;
  if (bubble->gameObject()->ActiveSelf() != near) bubble->gameObject()->SetActive(near);
}

// Not a pure test: when the bubble's left edge is within 10 of the line it is also snapped to 5
// right of it. With the line at -300 and a scaled half width of 60, a centre at -230 or less
// counts and is moved to -235. A snapped bubble passes again on the next call, so the stop is
// stable.
bool PinyinFlowView::IsAtDetectionLine(FlowBubble* bubble) {
  engine::RectTransform* rect = bubble ? bubble->rectTransform() : nullptr;
  if (!rect) return false;
  const float h = rect->SizeDelta().x * kBubbleScale * 0.5f;
  Vec2 p = rect->AnchoredPosition();
  const float lineX = LineX();
  if (p.x - h > lineX + 10) return false;
  p.x = lineX + 5 + h;
  rect->SetAnchoredPosition(p);
  return true;
}

// Chooses as target the leftmost bubble whose offset from the line is above kTargetWindow; of
// offsets 40 and 290 the 40 wins. If none qualifies the target becomes null and taps are ignored.
void PinyinFlowView::CheckDetection() {
  // Right after a whole scroll the bubbles are where it put them: no need to ask each again.
  const bool scrolled = scrolledXValid_ && scrolledX_.size() == activeBubbles.size();
  // The stored positions serve one pass only. A rewind or a new bubble may change things before
  // the next one.
  scrolledXValid_ = false;
  if (activeBubbles.empty()) return;
  const float lineX = LineX();
  FlowBubble* candidate = nullptr;
  float best = 0;
  for (size_t i = 0; i < activeBubbles.size(); ++i) {
    FlowBubble* bubble = activeBubbles[i].Get();
    engine::RectTransform* rect = bubble ? bubble->rectTransform() : nullptr;
    if (!rect) continue;
    const float d = (scrolled ? scrolledX_[i] : rect->AnchoredPosition().x) - lineX;
    if (d <= kTargetWindow) continue;
    if (!candidate || d < best) {
      candidate = bubble;
      best = d;
    }
  }
  // Stops here while the target stays the same, so the arrival audio below can only follow a
  // change of target.
  if (candidate == currentTargetBubble.Get()) return;
  currentTargetBubble = candidate;
  if (candidate && currentStage == GameStage::Stage1_Learning && IsAtDetectionLine(candidate)) {
    const std::u16string pinyin = candidate->pinyin;
    OnPlayAudio.Raise(pinyin);
  }
}

// Keeps enough bubbles on the way for the hits still needed. A missed bubble adds no completion,
// so it is replaced until the total is reached. With 5 of 6 notes done at most one bubble is
// wanted, however large the buffer, and nothing is left over at the end.
void PinyinFlowView::TopUpPhase2Bubbles_zandor_20260602() {
  if (currentStage != GameStage::Stage2_Challenge || !isGameActive || isCorrectionActive) return;
  if (phase2CompletedNotes >= phase2TotalNotes || _phase2Pool_zandor_20260602.empty()) return;
  int inFlight = 0;
  for (const auto& b : activeBubbles)
    if (FlowBubble* bubble = b.Get(); bubble && !bubble->hasBeenMissed) ++inFlight;
  const int wanted =
      std::min(phase2TotalNotes - phase2CompletedNotes, PHASE2_INFLIGHT_BUFFER_20260602);
  for (int i = inFlight; i < wanted; ++i) AppendPhase2Bubble_zandor_20260602();
}

// Adds one bubble a full gap behind the rightmost one, found by position rather than list order.
// On an empty track it is placed one gap right of the line.
void PinyinFlowView::AppendPhase2Bubble_zandor_20260602() {
  FlowBubble* last = nullptr;
  float lastX = 0;
  for (const auto& b : activeBubbles) {
    FlowBubble* bubble = b.Get();
    engine::RectTransform* rect = bubble ? bubble->rectTransform() : nullptr;
    if (!rect) continue;
    const float x = rect->AnchoredPosition().x;
    if (!last || x > lastX) {
      last = bubble;
      lastX = x;
    }
  }
  const float gap = bubbleSpacing * 1.25f;
  const std::u16string pinyin = PickPhase2Pinyin_zandor_20260602(last ? last->pinyin : u"");
  CreateBubble_zandor_20260602(pinyin, last ? lastX + gap : LineX() + gap);
  engine::Log::Info(u"[PinyinFlowView] 补充泡泡: " + pinyin);
}

// Draws at random, up to seven times, to avoid the pinyin of the bubble in front. With two pinyins
// in equal number a repeat still gets through once in 128 picks (one half to the seventh power). A
// pool of one can only repeat.
std::u16string PinyinFlowView::PickPhase2Pinyin_zandor_20260602(const std::u16string& avoid) const {
  const auto& pool = _phase2Pool_zandor_20260602;
  if (pool.empty()) return u"a";
  if (pool.size() == 1) return pool.front();
  std::u16string pick;
  for (int i = 0; i < 7; ++i) {
    pick = pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
    if (pick != avoid) return pick;
  }
  return pick;
}

// --- Taps, hits, misses ---

void PinyinFlowView::OnButtonClick(const std::u16string& pinyin) {
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Click, 1);
  FlowBubble* target = currentTargetBubble.Get();
  // During a rewind both flags are false, so taps are dropped until OnRewindComplete starts the
  // wait.
  if (!target || (!isGameActive && !isStage1Waiting)) return;
  const bool judgeNow = currentStage == GameStage::Stage2_Challenge && !isStage1Waiting;
  if (!judgeNow && !isStage1Waiting) {
    engine::RectTransform* rect = target->rectTransform();
    if (!rect || std::fabs(rect->AnchoredPosition().x - LineX()) >= kLearningTapWindow) return;
  }
  if (target->pinyin == pinyin)
    HandleHit(target);
  else
    HandleWrong(pinyin);
}

// Reports the expected and the tapped pinyin and resets the tapped button. Combo, miss count,
// progress and target stay as they are, so the child can simply try again.
void PinyinFlowView::HandleWrong(const std::u16string& tapped) {
  FlowBubble* target = currentTargetBubble.Get();
  const std::u16string expected = target ? target->pinyin : std::u16string();
  engine::Ref<PinyinFlowView> self(this);
  OnWrongChoice_zandor_20260610.Raise(expected, tapped);
  if (!self) return;
  PlayButtonPressFeedback_zandor_20260602(tapped, false);
}

// Settles a correct tap: feedback and events first, then the bubble leaves the list, the counters
// move on and the knockdown plays. The round's end is checked only when that animation finishes,
// so the last bubble is seen to fall before the completion text.
void PinyinFlowView::HandleHit(FlowBubble* bubble) {
  engine::Ref<PinyinFlowView> self(this);
  engine::Ref<FlowBubble> hit(bubble);
  const std::u16string pinyin = bubble->pinyin;
  ClearInitialChallengeHint_zandor_20260618(pinyin);
  // Comes before the press feedback, which fades the button to its resting colour; that is the
  // pinyin's own colour only once it is marked as lit.
  MarkOptionButtonLit_zandor_20260619(pinyin);
  PlayButtonPressFeedback_zandor_20260602(pinyin, true);
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  if (currentStage == GameStage::Stage2_Challenge) OnPlayAudio.Raise(pinyin);
  if (!self) return;
  OnHit.Raise(pinyin);
  if (!self) return;
  // Off the list the bubble is no longer scrolled, missed or targeted, and its position belongs to
  // the knockdown animation alone.
  auto at = std::find(activeBubbles.begin(), activeBubbles.end(), hit);
  if (at != activeBubbles.end()) activeBubbles.erase(at);
  if (currentStage == GameStage::Stage1_Learning) {
    // The button just tapped is spared so that its white flash can play out; all others go back to
    // rest.
    ResetButtonColors(pinyin);
    isStage1Waiting = false;
  } else {
    const bool wasMissed = hit && hit->hasBeenMissed;
    phase2MissCount = 0;
    ++phase2ComboCount;
    // A rewound bubble carries hasBeenMissed, but its hit still counts because the flow is waiting
    // for it. It was never removed from the track, so that hit earns its one note.
    if (!wasMissed || isStage1Waiting) ++phase2CompletedNotes;
    UpdateMissCountUI();
    UpdateComboUI();
    // Every fifth hit in a row (5, 10, 15) brings a praise phrase. It comes after the combo update
    // because each status text replaces the one before.
    if (phase2ComboCount > 0 && phase2ComboCount % 5 == 0) ShowRewardPopup();
    if (isStage1Waiting) {
      isStage1Waiting = false;
      // The rewind had switched the game off; this hit is what sets the bubbles moving again.
      isGameActive = true;
      ResetButtonColors(pinyin);
    }
  }
  PlayCorrectBubbleKnockdown_zandor_20260618(
      hit.Get(), engine::WeakBind(self, &PinyinFlowView::CheckAllCompleted));
  ++completedCount;
  UpdateProgressForCurrentStage_zandor_20260604();
  currentTargetBubble.Reset();
}

// Reports a bubble that slipped past. In the challenge it breaks the combo, and misses with no hit
// between them add up until the threshold starts a rewind. Removing an ordinary missed bubble is
// left to HandleScrolling.
void PinyinFlowView::HandleMiss(FlowBubble* bubble) {
  const std::u16string pinyin = bubble->pinyin;
  engine::Ref<PinyinFlowView> self(this);
  engine::Ref<FlowBubble> missed(bubble);
  ClearInitialChallengeHint_zandor_20260618(pinyin);
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Wrong, 1);
  OnMiss.Raise(pinyin);
  if (!self || !missed) return;
  missed->hasBeenMissed = true;
  if (currentStage == GameStage::Stage2_Challenge && !isCorrectionActive) {
    phase2ComboCount = 0;
    ++phase2MissCount;
    UpdateMissCountUI();
    UpdateComboUI();
    // Each pinyin is listed once, in order of its first miss: missing o, a, o leaves o, a.
    if (std::find(allMissedList.begin(), allMissedList.end(), pinyin) == allMissedList.end())
      allMissedList.push_back(pinyin);
    if (phase2MissCount >= MISS_THRESHOLD_20260618) {
      TriggerPhase2Correction(missed.Get());
      // Returns before completedCount moves, since this bubble is not finished: it stays on the
      // track and will be brought back.
      return;
    }
  }
  ++completedCount;
  UpdateProgressForCurrentStage_zandor_20260604();
}

void PinyinFlowView::TriggerPhase2Correction(FlowBubble* bubble) {
  engine::Log::Info(u"[PinyinFlowView] 连续错过 " + N(MISS_THRESHOLD_20260618) + u" 次，回退到 " +
                    bubble->pinyin);
  // HandleScrolling sees this flag right after HandleMiss and leaves without destroying the bubble
  // the rewind needs.
  isGameActive = false;
  StopTasks();
  rewindTask_ =
      StartCoroutine(CorrectionSequence(engine::Ref<FlowBubble>(bubble)), "PinyinFlowRewind");
}

// After half a second slides the whole queue right until the missed bubble stands kEdgeOffset
// before the line again, then hands over to OnRewindComplete.
engine::Task PinyinFlowView::CorrectionSequence(engine::Ref<FlowBubble> missed) {
  co_await engine::Seconds(0.5);
  FlowBubble* bubble = missed.Get();
  engine::RectTransform* rect = bubble ? bubble->rectTransform() : nullptr;
  if (rect) {
    // One shift for every bubble keeps their spacing. With the line at -300 and an offset of 100,
    // a bubble missed at -410 goes to -200, a shift of 210, and one at -160 goes to 50.
    const float shift = LineX() + kEdgeOffset - rect->AnchoredPosition().x;
    rewindMoves_.clear();
    for (const auto& b : activeBubbles) {
      FlowBubble* live = b.Get();
      engine::RectTransform* r = live ? live->rectTransform() : nullptr;
      if (!r) continue;
      const Vec2 to{r->AnchoredPosition().x + shift, r->AnchoredPosition().y};
      rewindMoves_.push_back(MoveTo(r, to, 1.0f, engine::Ease::OutQuad));
    }
    // The moves run side by side for one second; waiting for each in turn ends when the last is
    // done.
    for (const engine::Tween& move : rewindMoves_) co_await move.WaitForCompletion();
    rewindMoves_.clear();
  }
  // Cleared before the handover, because listeners of the audio event may restart the view, and
  // StopTasks would then try to stop this very coroutine.
  rewindTask_ = {};
  if (missed) OnRewindComplete(missed.Get());
}

// Makes the missed bubble the target and waits for its tap with the track still frozen. A wrong
// tap changes nothing here; only the hit resumes the flow.
void PinyinFlowView::OnRewindComplete(FlowBubble* missed) {
  currentTargetBubble = missed;
  isStage1Waiting = true;
  // Must precede the highlight, since it kills the scale tweens of all buttons, the new pulse
  // included.
  ResetButtonColors(u"");
  HighlightCorrectButton(missed->pinyin);
  const std::u16string pinyin = missed->pinyin;
  OnPlayAudio.Raise(pinyin);
}

// Ends the round when the stage's goal is met: in learning, everything spawned and nothing left on
// the track; in the challenge, enough hits, even if bubbles remain. Called after every knockdown
// and every ordinary miss.
void PinyinFlowView::CheckAllCompleted() {
  if (isCorrectionActive) return;
  bool done = false;
  if (currentStage == GameStage::Stage1_Learning)
    done = activeBubbles.empty() && isGameActive &&
           spawnedCount >= static_cast<int>(pinyinContent.size());
  else
    done = phase2CompletedNotes >= phase2TotalNotes && isGameActive;
  if (!done) return;
  // Makes the end happen once. If the last two knockdowns overlap, both callbacks find the count
  // reached, but the second finds the game inactive.
  isGameActive = false;
  if (currentStage == GameStage::Stage1_Learning) {
    OnAllCompleted.Raise();
    return;
  }
  ShowCompletionText();
  completionTask_ = StartCoroutine(CompletionWait(), "PinyinFlowCompletion");
}

// Leaves time for the completion text before telling the listeners.
engine::Task PinyinFlowView::CompletionWait() {
  co_await engine::Seconds(kCompletionWait);
  // Cleared before the events for the same reason as the rewind's handle: a listener may begin a
  // new round, which calls StopTasks.
  completionTask_ = {};
  engine::Ref<PinyinFlowView> self(this);
  // Read before raising, as the first event may change or destroy the view. It counts distinct
  // pinyins: missing a twice and o once gives 2.
  const int missed = static_cast<int>(allMissedList.size());
  OnAllCompleted.Raise();
  if (self) OnGameOver.Raise(missed);
}

// Coroutines are stopped before the moves are killed and cleared, because the rewind iterates over
// that very list while it waits.
void PinyinFlowView::StopTasks() {
  if (rewindTask_.IsRunning()) StopCoroutine(rewindTask_);
  if (completionTask_.IsRunning()) StopCoroutine(completionTask_);
  rewindTask_ = {};
  completionTask_ = {};
  for (engine::Tween& move : rewindMoves_) move.Kill();
  rewindMoves_.clear();
}

// Stops motion, hint, effects and pending tasks but leaves the queued bubbles and the buttons in
// place; ClearGame is what removes the bubbles.
void PinyinFlowView::StopFlow() {
  isGameActive = false;
  ClearInitialChallengeHint_zandor_20260618(u"");
  ClearKnockdownBubbles_zandor_20260618();
  StopTasks();
}

void PinyinFlowView::TriggerCorrection() {
  engine::Log::Info("[PinyinFlowView] TriggerCorrection: 纠错模式未启用（错过的泡泡已移除）");
}

// Fills the bar and reports the fraction with a text. In the challenge the fraction is recomputed
// from the hits whatever is passed in, so 3 of 6 gives 0.5 and "3/6". The divisor is at least 1,
// so an empty round yields 0.
void PinyinFlowView::UpdateProgress(float progress) {
  std::u16string text;
  if (currentStage == GameStage::Stage2_Challenge) {
    progress = static_cast<float>(phase2CompletedNotes) /
               static_cast<float>(std::max(1, phase2TotalNotes));
    text = N(phase2CompletedNotes) + u"/" + N(phase2TotalNotes);
  } else {
    text = N(completedCount) + u"/" + N(static_cast<int>(pinyinContent.size()));
  }
  if (engine::Image* fill = progressBarFill.Get()) fill->SetFillAmount(progress);
  OnProgressChange.Raise(progress, text);
}

void PinyinFlowView::UpdateProgressForCurrentStage_zandor_20260604() {
  // In learning, completedCount grows with hits and misses alike, so the bar follows bubbles dealt
  // with; in the challenge it follows hits only.
  if (currentStage == GameStage::Stage2_Challenge)
    UpdateProgress(static_cast<float>(phase2CompletedNotes) /
                   static_cast<float>(std::max(1, phase2TotalNotes)));
  else
    UpdateProgress(static_cast<float>(completedCount) /
                   static_cast<float>(std::max<size_t>(1, pinyinContent.size())));
}

// The moves and effects act on objects under the track, so they are ended here rather than left to
// run on without the view. No event is raised.
void PinyinFlowView::OnDestroy() {
  isGameActive = false;
  for (engine::Tween& move : rewindMoves_) move.Kill();
  rewindMoves_.clear();
  ClearKnockdownBubbles_zandor_20260618();
}

// --- Colours, bubbles, buttons ---

void PinyinFlowView::RebuildColorMap(const std::vector<std::u16string>& pinyins) {
  colorDict.clear();
  for (const auto& m : pinyinColors) colorDict[m.pinyin] = m.color;
  if (colorDict.empty())
    for (const auto& [p, c] : VowelColors()) colorDict[p] = c;
  int k = 0;
  for (const auto& p : Distinct(pinyins))
    if (!colorDict.count(p)) colorDict[p] = Palette()[k++ % Palette().size()];
}

// Bubbles are all grey while they travel; the pinyin's own colour appears only in the knockdown
// after a hit.
void PinyinFlowView::ApplyFlowBubbleVisual_zandor_20260618(FlowBubble* bubble) {
  if (auto* image = bubble->GetComponent<engine::Image>()) image->color = FLOW_BUBBLE_GRAY_20260618;
  if (auto* label = bubble->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->SetText(bubble->pinyin);
    label->color = FLOW_BUBBLE_TEXT_COLOR_20260618;
    label->fontStyle = engine::Text::FontStyle::Bold;
  }
}

// Looks up by name only what is not wired yet, so references set on the view keep priority.
// Elements that are not found stay empty, and the code using them checks for that.
void PinyinFlowView::AutoDiscoverUI() {
  engine::GameObject* root = gameObject();
  auto labelNamed = [root](std::u16string_view name) -> engine::Text* {
    engine::GameObject* g = TransformExtensions::FindDeepChild(root, name);
    return g ? g->GetComponent<engine::Text>() : nullptr;
  };
  if (!phase2ProgressBar)
    phase2ProgressBar = TransformExtensions::FindDeepChild(root, u"Phase2ProgressBar");
  if (!missCountText) missCountText = labelNamed(u"MissCountText");
  if (!comboText) comboText = labelNamed(u"ComboText");
  if (!rewardPopup) rewardPopup = RectOf(TransformExtensions::FindDeepChild(root, u"RewardPopup"));
  if (!rewardText) rewardText = labelNamed(u"RewardText");
  if (!completionText) completionText = labelNamed(u"CompletionText");
}

// Rebuilds the option panel, one button per distinct pinyin. 14 pinyins or 20 and more go into two
// rows, any other number into one: 14 gives 7 and 7, 21 gives 11 above and 10 below, 15 stays in a
// single row.
void PinyinFlowView::CreatePianoButtons(const std::vector<std::u16string>& pinyins) {
  engine::RectTransform* panel = bottomPanel.Get();
  if (!panel) return;
  // The original position is saved once and restored before each layout; the two-row case raises
  // the panel, and repeated calls would otherwise push it higher every time.
  if (!_bottomPanelPosSaved) {
    _bottomPanelOriginalPos = panel->AnchoredPosition();
    _bottomPanelPosSaved = true;
  }
  panel->SetAnchoredPosition(_bottomPanelOriginalPos);
  engine::GameObject* g = panel->gameObject();
  // The children are copied first, since the loop below changes the objects it would otherwise be
  // iterating over.
  std::vector<engine::GameObject*> old;
  for (const auto& child : g->Children()) old.push_back(child.get());
  for (engine::GameObject* child : old) {
    // Switched off as well as destroyed, so that an old button takes no part in the layout that
    // follows even if it still exists then.
    child->SetActive(false);
    engine::Destroy(child);
  }
  pinyinButtons.clear();
  const std::vector<std::u16string> distinct = Distinct(pinyins);
  const int n = static_cast<int>(distinct.size());
  if (n == 14 || n >= 20) {
    // Removed at once rather than at a later point, because the panel gets a layout group of the
    // other kind in the next step.
    if (auto* h = g->GetComponent<engine::HorizontalLayoutGroup>()) engine::DestroyImmediate(h);
    auto* v = g->GetComponent<engine::VerticalLayoutGroup>();
    if (!v) v = g->AddComponent<engine::VerticalLayoutGroup>();
    v->childAlignment = engine::TextAnchor::LowerCenter;
    v->childControlWidth = v->childControlHeight = false;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // Long side over short side, so orientation does not matter. 4:3 (1.33) takes spacing 80 and
    // raise 150, 16:9 (1.78) takes 50 and 70, and 20:9 (2.22) keeps 40 and 120.
    const float aspect = std::max(w, h) / std::max(1.0f, std::min(w, h));
    float raise = 120;
    v->spacing = 40;
    if (aspect <= 1.6f) {
      v->spacing = 80;
      raise = 150;
    } else if (aspect <= 2.0f) {
      v->spacing = 50;
      raise = 70;
    }
    panel->SetAnchoredPosition({_bottomPanelOriginalPos.x, _bottomPanelOriginalPos.y + raise});
    // SettleButtonLayout switched the group off after the previous layout; without this a reused
    // group would not arrange the new rows.
    v->SetEnabled(true);
    engine::GameObject* top = CreateRowContainer(u"TopRow");
    engine::GameObject* bottom = CreateRowContainer(u"BottomRow");
    // Rounded up, so an odd button goes to the top row.
    const int upper = (n + 1) / 2;
    for (int i = 0; i < n; ++i) CreateSingleButton(distinct[i], i < upper ? top : bottom);
    SettleButtonLayout();
    return;
  }
  if (auto* v = g->GetComponent<engine::VerticalLayoutGroup>()) engine::DestroyImmediate(v);
  auto* h = g->GetComponent<engine::HorizontalLayoutGroup>();
  if (!h) h = g->AddComponent<engine::HorizontalLayoutGroup>();
  // A group kept from an earlier call is still disabled by SettleButtonLayout and has to be
  // enabled before the next rebuild.
  h->SetEnabled(true);
  h->childAlignment = engine::TextAnchor::MiddleCenter;
  h->childControlWidth = h->childControlHeight = false;
  h->childForceExpandWidth = h->childForceExpandHeight = false;
  for (const auto& p : distinct) CreateSingleButton(p, g);
  SettleButtonLayout();
}

// The buttons never move once laid out, and the engine lays out every enabled group each frame:
// lay the panel out now and switch its groups off until the next layout.
void PinyinFlowView::SettleButtonLayout() {
  engine::RectTransform* panel = bottomPanel.Get();
  if (!panel) return;
  // Has to run while the groups are still enabled; disabling them first would leave the new
  // buttons unarranged.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  for (auto* group : panel->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(true))
    group->SetEnabled(false);
  for (auto* fitter : panel->gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(true))
    fitter->SetEnabled(false);
}

// Makes a row 100 high whose width follows its buttons through the fitter. It uses bottomPanel
// without a check, so the caller must have made sure the panel exists, as CreatePianoButtons does.
engine::GameObject* PinyinFlowView::CreateRowContainer(const std::u16string& name) {
  engine::GameObject* row = engine::GameObject::Create(name, bottomPanel->gameObject());
  auto* rect = row->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetSizeDelta({0, 100});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  layout->spacing = 10;
  auto* fitter = row->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
  return row;
}

// Adds one option button and registers it under its pinyin. Callers pass each pinyin once, since a
// second button would replace the first in pinyinButtons and no longer receive highlights or
// colours.
void PinyinFlowView::CreateSingleButton(const std::u16string& pinyin, engine::GameObject* parent) {
  engine::GameObject* prefab = buttonPrefab.Get();
  if (!prefab || !parent) return;
  engine::GameObject* g = engine::Instantiate(prefab, parent);
  if (!g) return;
  g->SetActive(true);
  g->SetName(u"Option_" + pinyin);
  auto* button = g->GetComponent<engine::Button>();
  if (!button) button = g->AddComponent<engine::Button>();
  // The view colours the image itself for rest, flash and lit states; the button's own transition
  // would interfere with that.
  button->transition = engine::Selectable::Transition::None;
  if (auto* image = g->GetComponent<engine::Image>())
    image->color = GetOptionButtonRestColor_zandor_20260619(pinyin);
  if (auto* label = g->GetComponentInChildren<engine::Text>(true)) {
    const float size = static_cast<float>(FontSizeFor(pinyin));
    label->SetText(pinyin);
    label->color = Color::White();
    label->fontStyle = engine::Text::FontStyle::Bold;
    label->resizeTextForBestFit = false;
    // All three sizes are set alike, so the text keeps the size chosen by length whatever the
    // prefab had.
    label->fontSize = label->resizeTextMinSize = label->resizeTextMaxSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    label->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
  }
  // The shadow, and the press animator below, are added only if the prefab does not bring its own.
  if (!g->GetComponent<engine::Shadow>()) {
    auto* shadow = g->AddComponent<engine::Shadow>();
    shadow->effectColor = {0, 0, 0, 0.35f};
    shadow->effectDistance = {0, -6};
  }
  if (!g->GetComponent<PinyinFlowButtonPressAnimator_zandor_20260618>())
    g->AddComponent<PinyinFlowButtonPressAnimator_zandor_20260618>();
  engine::Ref<PinyinFlowView> self(this);
  // The listener holds the view by Ref and its own copy of the pinyin, so a click arriving after
  // the view is gone does nothing.
  button->onClick.AddListener([self, pinyin] {
    if (PinyinFlowView* view = self.Get()) view->OnButtonClick(pinyin);
  });
  pinyinButtons[pinyin] = button;
}

// Options stay in the unlit colour until their pinyin has been hit in this round, then keep their
// own colour at full opacity. Button creation, the press feedback and the resets all take the
// colour from here, so they agree.
Color PinyinFlowView::GetOptionButtonRestColor_zandor_20260619(const std::u16string& pinyin) const {
  auto it = colorDict.find(pinyin);
  if (_litPinyinOptions_zandor_20260619.count(pinyin) && it != colorDict.end())
    return {it->second.r, it->second.g, it->second.b, 1};
  return OPTION_BUTTON_UNLIT_COLOR_20260622;
}

// The colour a hit bubble turns to, lit option or not. correctColor steps in for a pinyin without
// an entry, and alpha is forced to 1 so that a transparent setting cannot hide the bubble.
Color PinyinFlowView::GetPinyinFeedbackColor_zandor_20260622(const std::u16string& pinyin) const {
  auto it = colorDict.find(pinyin);
  const Color c = it != colorDict.end() ? it->second : correctColor;
  return {c.r, c.g, c.b, 1};
}

void PinyinFlowView::MarkOptionButtonLit_zandor_20260619(const std::u16string& pinyin) {
  if (!pinyin.empty()) _litPinyinOptions_zandor_20260619.insert(pinyin);
}

// Pulses the button without end after a 0.3 second delay. It stops only when something kills the
// button's tweens: a press, the tap feedback, one of the resets or the clearing of the hint.
void PinyinFlowView::HighlightCorrectButton(const std::u16string& pinyin) {
  engine::Button* button = ButtonFor(pinyin);
  if (!button) return;
  engine::GameObject* g = button->gameObject();
  KillTweens(g);
  // The punch swings around the scale it starts from, so a button caught half-pressed would
  // otherwise pulse at the wrong size.
  g->SetLocalScale(Vec3::One());
  engine::TweenPunchScale(g, Vec3(0.15f, 0.15f, 0.15f), 0.8f, 4, 0.3f).SetLoops(-1).SetDelay(0.3f);
}

// Remembers which pinyin is pulsing, so that the hint can later be cleared even when the target
// has changed.
void PinyinFlowView::ShowInitialChallengeHint_zandor_20260618() {
  FlowBubble* target = currentTargetBubble.Get();
  if (!target) return;
  _initialChallengeHintPinyin_zandor_20260618 = target->pinyin;
  _initialChallengeHintActive_zandor_20260618 = true;
  HighlightCorrectButton(target->pinyin);
}

// Ends the opening hint when its pinyin is hit or missed; an empty pinyin clears it whatever it
// shows, as StopFlow does. A different pinyin leaves the pulse running.
void PinyinFlowView::ClearInitialChallengeHint_zandor_20260618(const std::u16string& pinyin) {
  // Dropped in every case, so a hint that has not been shown yet will not appear after the first
  // hit or miss.
  _hintFirstChallengeTarget_zandor_20260618 = false;
  if (!_initialChallengeHintActive_zandor_20260618) return;
  if (!pinyin.empty() && pinyin != _initialChallengeHintPinyin_zandor_20260618) return;
  if (engine::Button* button = ButtonFor(_initialChallengeHintPinyin_zandor_20260618)) {
    KillTweens(button->gameObject());
    button->gameObject()->SetLocalScale(Vec3::One());
  }
  _initialChallengeHintActive_zandor_20260618 = false;
  _initialChallengeHintPinyin_zandor_20260618.clear();
}

// A correct tap flashes white and fades to the resting colour in 0.25 seconds; a wrong one gets no
// flash and goes straight to it. Both bring the button back to full size and so end a pulse on it.
void PinyinFlowView::PlayButtonPressFeedback_zandor_20260602(const std::u16string& pinyin,
                                                             bool correct) {
  engine::Button* button = ButtonFor(pinyin);
  if (!button) return;
  PinyinFlowButtonPressAnimator_zandor_20260618::PlayRelease_zandor_20260618(button->gameObject());
  auto* image = button->GetComponent<engine::Image>();
  if (!image) return;
  // An unfinished fade from an earlier tap would go on writing over the colour set below.
  KillTweens(image);
  if (correct) {
    image->color = Color::White();
    cards::TweenGraphicColor(image, GetOptionButtonRestColor_zandor_20260619(pinyin), 0.25f);
  } else {
    image->color = GetOptionButtonRestColor_zandor_20260619(pinyin);
  }
}

// Ends pulses and fades and puts every button at rest, except the one named by spare. An empty
// spare exempts none.
void PinyinFlowView::ResetButtonColors(const std::u16string& spare) {
  for (const auto& [pinyin, ref] : pinyinButtons) {
    engine::Button* button = ref.Get();
    if (!button || (!spare.empty() && pinyin == spare)) continue;
    KillTweens(button->gameObject());
    button->gameObject()->SetLocalScale(Vec3::One());
    if (auto* image = button->GetComponent<engine::Image>()) {
      KillTweens(image);
      image->color = GetOptionButtonRestColor_zandor_20260619(pinyin);
    }
  }
}

// Resets scale only; colours are left alone, unlike in ResetButtonColors.
void PinyinFlowView::ResetButtonHighlights() {
  for (const auto& [pinyin, ref] : pinyinButtons)
    if (engine::Button* button = ref.Get()) {
      KillTweens(button->gameObject());
      button->gameObject()->SetLocalScale(Vec3::One());
    }
}

// --- Status line ---

engine::Text* PinyinFlowView::ReviewStatusLabel() const {
  for (const auto* r : {&missCountText, &stageTipText, &completionText, &comboText, &rewardText})
    if (engine::Text* t = r->Get()) return t;
  return nullptr;
}

// Differs from ReviewStatusLabel in asking for a label that is switched on; null means no status
// text is showing.
engine::Text* PinyinFlowView::ShownStatusLabel() const {
  for (const auto* r : {&missCountText, &stageTipText, &completionText, &comboText, &rewardText})
    if (engine::Text* t = r->Get(); t && t->gameObject()->ActiveSelf()) return t;
  return nullptr;
}

// Called before any new status text. It stops the running sequence, whose closing callback would
// otherwise hide or replace the new text, and hides the other labels so that only one shows.
// Colour, scale and visibility of the label are left to the caller.
void PinyinFlowView::PrepareStatusLabel(engine::Text* label) {
  _reviewStatusTextSequence_zandor_20260610.Kill();
  _reviewStatusTextSequence_zandor_20260610 = {};
  KillTweens(label);
  KillTweens(label->gameObject());
  for (const auto* r : {&missCountText, &stageTipText, &comboText, &completionText, &rewardText})
    if (engine::Text* t = r->Get(); t && t != label) t->gameObject()->SetActive(false);
  if (engine::RectTransform* popup = rewardPopup.Get()) {
    KillTweens(popup->gameObject());
    popup->gameObject()->SetActive(false);
  }
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
}

void PinyinFlowView::ShowReviewStatusText_zandor_20260610(const std::u16string& text, Color color,
                                                          bool punch) {
  engine::Text* label = ReviewStatusLabel();
  if (!label) return;
  PrepareStatusLabel(label);
  label->SetText(text);
  // Alpha is set to 1 explicitly, because hiding the status texts or an interrupted fade leaves it
  // lower.
  label->color = Color{color.r, color.g, color.b, 1};
  label->fontStyle = engine::Text::FontStyle::Bold;
  engine::GameObject* g = label->gameObject();
  g->SetActive(true);
  g->SetLocalScale(Vec3::One());
  if (punch) engine::TweenPunchScale(g, Vec3(0.3f, 0.3f, 0.3f), 0.3f, 10, 1);
}

// Chooses the lasting text from the current state: the correction notice first, then nothing
// outside the challenge or once all notes are done, then the miss count, then the combo. Temporary
// texts end by calling this, so the line returns to what is true at that moment.
void PinyinFlowView::ShowDefaultReviewStatusText_zandor_20260610() {
  if (isCorrectionActive) {
    ShowReviewStatusText_zandor_20260610(u"纠错时刻！", kStatusColor, false);
    return;
  }
  if (currentStage != GameStage::Stage2_Challenge ||
      (phase2TotalNotes > 0 && phase2CompletedNotes >= phase2TotalNotes)) {
    HideAllReviewStatusTexts_zandor_20260618();
  } else if (phase2MissCount > 0) {
    ShowReviewStatusText_zandor_20260610(
        u"MISS " + N(phase2MissCount) + u"/" + N(MISS_THRESHOLD_20260618), kMissColor, false);
  } else if (phase2ComboCount > 0) {
    ShowComboStatusText_zandor_20260618(false);
  } else {
    HideAllReviewStatusTexts_zandor_20260618();
  }
}

void PinyinFlowView::HideAllReviewStatusTexts_zandor_20260618() {
  _reviewStatusTextSequence_zandor_20260610.Kill();
  _reviewStatusTextSequence_zandor_20260610 = {};
  for (const auto* r : {&missCountText, &stageTipText, &comboText, &completionText, &rewardText})
    if (engine::Text* t = r->Get()) {
      KillTweens(t);
      KillTweens(t->gameObject());
      // Transparent as well as inactive; whoever shows a label again therefore has to set its
      // alpha or fade it in.
      t->color.a = 0;
      t->gameObject()->SetLocalScale(Vec3::One());
      t->gameObject()->SetActive(false);
    }
  if (engine::RectTransform* popup = rewardPopup.Get()) {
    KillTweens(popup->gameObject());
    popup->gameObject()->SetActive(false);
  }
}

void PinyinFlowView::ShowComboStatusText_zandor_20260618(bool punch) {
  // Uses the combo's own label if there is one, and otherwise shares the general status label.
  engine::Text* label = comboText ? comboText.Get() : ReviewStatusLabel();
  if (!label) return;
  PrepareStatusLabel(label);
  label->SetText(u"x" + N(phase2ComboCount) + u" 连击");
  label->color = Color{correctColor.r, correctColor.g, correctColor.b, 1};
  label->fontStyle = engine::Text::FontStyle::Bold;
  engine::GameObject* g = label->gameObject();
  g->SetActive(true);
  g->SetLocalScale(Vec3::One());
  if (punch) engine::TweenPunchScale(g, Vec3(0.3f, 0.3f, 0.3f), 0.3f, 10, 1);
}

// Used when the count has just changed, hence the punch. At zero it falls back to the default
// text, which after a hit is the combo.
void PinyinFlowView::UpdateMissCountUI() {
  if (phase2MissCount <= 0) {
    ShowDefaultReviewStatusText_zandor_20260610();
    return;
  }
  ShowReviewStatusText_zandor_20260610(
      u"MISS " + N(phase2MissCount) + u"/" + N(MISS_THRESHOLD_20260618), kMissColor, true);
}

void PinyinFlowView::UpdateComboUI() {
  if (phase2ComboCount <= 0) {
    ShowDefaultReviewStatusText_zandor_20260610();
    return;
  }
  ShowComboStatusText_zandor_20260618(true);
}

// Avoids the same phrase twice running. A repeat is moved on by 1 to count - 1 places, which can
// never lead back to it: with five phrases and index 3 drawn again, a step of 4 gives (3 + 4) % 5
// = 2.
std::u16string PinyinFlowView::PickRewardPhrase_zandor_20260610() {
  const auto& phrases = rewardPhrases();
  const int count = static_cast<int>(phrases.size());
  if (count == 0) return {};
  int i = engine::Random::Range(0, count);
  if (count >= 2 && i == _lastRewardPhraseIndex_zandor_20260610)
    i = (i + engine::Random::Range(1, count)) % count;
  _lastRewardPhraseIndex_zandor_20260610 = i;
  return phrases[i];
}

// Grows the phrase in, holds it and shrinks it out, 1.6 seconds in all, and then restores the
// default text. It writes to the general status label, not to the reward popup, which stays
// hidden.
void PinyinFlowView::ShowRewardPopup() {
  const std::u16string phrase = PickRewardPhrase_zandor_20260610();
  engine::Text* label = ReviewStatusLabel();
  if (!label) return;
  PrepareStatusLabel(label);
  label->SetText(phrase);
  label->fontStyle = engine::Text::FontStyle::Bold;
  label->color = kStatusColor;
  engine::GameObject* g = label->gameObject();
  g->SetActive(true);
  g->SetLocalScale(Vec3(0, 0, 0));
  engine::Ref<PinyinFlowView> self(this);
  auto seq = engine::Sequence::Create();
  seq.Append(ScaleTo(g, Vec3::One(), 0.3f, engine::Ease::OutBack))
      .AppendInterval(1.0f)
      .Append(engine::TweenScale(g, Vec3(0, 0, 0), 0.3f))
      .AppendCallback([self] {
        if (PinyinFlowView* view = self.Get()) {
          // Emptied first, because showing the default text kills whatever sequence is stored
          // here, and that would be the one running this callback.
          view->_reviewStatusTextSequence_zandor_20260610 = {};
          view->ShowDefaultReviewStatusText_zandor_20260610();
        }
      });
  seq.SetTarget(g);
  // Stored so that the next status text can stop it; the target set above also lets a kill on the
  // label's object reach it.
  _reviewStatusTextSequence_zandor_20260610 = seq;
}

void PinyinFlowView::ShowCompletionText() {
  engine::Text* label = completionText ? completionText.Get() : ReviewStatusLabel();
  if (!label) return;
  PrepareStatusLabel(label);
  label->SetText(allMissedList.empty() ? u"完美通关！" : u"挑战完成！");
  label->fontStyle = engine::Text::FontStyle::Bold;
  // Set before the fade tween is built, since TextAlpha takes its tint from the label at that
  // moment.
  label->color = Color{kStatusColor.r, kStatusColor.g, kStatusColor.b, 0};
  engine::GameObject* g = label->gameObject();
  g->SetActive(true);
  g->SetLocalScale(Vec3(0.3f, 0.3f, 0.3f));
  auto seq = engine::Sequence::Create();
  seq.Append(TextAlpha(label, 1, 0.4f))
      .Join(ScaleTo(g, Vec3::One(), 0.5f, engine::Ease::OutBack))
      .AppendInterval(1.5f);
  FadeOutStatusText(seq, label);
}

// Fades a tip in, holds it and fades it out, 1.8 seconds in all, replacing whatever status text is
// showing.
void PinyinFlowView::ShowStageTip(const std::u16string& text) {
  engine::Text* label = ReviewStatusLabel();
  if (!label) return;
  PrepareStatusLabel(label);
  label->SetText(text);
  label->fontStyle = engine::Text::FontStyle::Bold;
  label->color = Color{kStatusColor.r, kStatusColor.g, kStatusColor.b, 0};
  engine::GameObject* g = label->gameObject();
  g->SetActive(true);
  g->SetLocalScale(Vec3::One());
  auto seq = engine::Sequence::Create();
  seq.Append(TextAlpha(label, 1, 0.3f)).AppendInterval(1.0f);
  FadeOutStatusText(seq, label);
}

// Both status texts end alike: fade out, hide, and the review's default text comes back.
void PinyinFlowView::FadeOutStatusText(engine::Sequence seq, engine::Text* label) {
  engine::Ref<PinyinFlowView> self(this);
  engine::Ref<engine::Text> ref(label);
  seq.Append(TextAlpha(label, 0, 0.5f)).AppendCallback([self, ref] {
    PinyinFlowView* view = self.Get();
    if (!view) return;
    // Cleared before the default text is shown, for the same reason as in ShowRewardPopup.
    view->_reviewStatusTextSequence_zandor_20260610 = {};
    if (engine::Text* t = ref.Get()) t->gameObject()->SetActive(false);
    view->ShowDefaultReviewStatusText_zandor_20260610();
  });
  seq.SetTarget(label->gameObject());
  _reviewStatusTextSequence_zandor_20260610 = seq;
}

// --- Hit effects ---

void PinyinFlowView::PlayCorrectBubbleKnockdown_zandor_20260618(FlowBubble* bubble,
                                                                std::function<void()> onDone) {
  if (!bubble) {
    if (onDone) onDone();
    return;
  }
  engine::GameObject* g = bubble->gameObject();
  engine::RectTransform* rect = bubble->rectTransform();
  if (!rect) {
    engine::Destroy(g);
    if (onDone) onDone();
    return;
  }
  KillTweens(rect);
  KillTweens(g);
  g->SetAsLastSibling();
  // Listed so that ClearKnockdownBubbles can remove the bubble if the flow stops in mid-animation.
  _knockdownBubbles_zandor_20260618.emplace_back(g);
  engine::CanvasGroup* group = cards::GroupOf(g);
  group->SetAlpha(1);
  // A falling bubble must not catch taps meant for what lies beneath it.
  group->blocksRaycasts = false;
  if (auto* image = g->GetComponent<engine::Image>()) {
    KillTweens(image);
    cards::TweenGraphicColor(image, GetPinyinFeedbackColor_zandor_20260622(bubble->pinyin), 0.08f);
  }
  // Position and scale at the moment of the hit are the base for all steps; every factor below
  // multiplies s, so the bubble's own scale is kept.
  const Vec2 at = rect->AnchoredPosition();
  const Vec3 s = g->LocalScale();
  using engine::Random;
  const float h = Random::Range(CORRECT_BUBBLE_JUMP_MIN_HEIGHT_20260622,
                                CORRECT_BUBBLE_JUMP_MAX_HEIGHT_20260622);
  float tilt = Random::Range(5.0f, 9.0f);
  // Tilts left or right with equal chance; height and timings vary as well, so that hits do not
  // look alike.
  if (Random::Range(0.0f, 1.0f) < 0.5f) tilt = -tilt;
  const float d1 = Random::Range(0.055f, 0.075f), d2 = Random::Range(0.18f, 0.23f);
  const float p = Random::Range(0.025f, 0.055f), d3 = Random::Range(0.24f, 0.32f);
  const float d4 = Random::Range(0.055f, 0.075f), d5 = Random::Range(0.09f, 0.12f);
  engine::Ref<PinyinFlowView> self(this);
  engine::Ref<engine::GameObject> ref(g);
  engine::Ref<engine::RectTransform> rectRef(rect);
  auto seq = engine::Sequence::Create();
  // Append starts a new step and Join runs beside it. At scale 1 the bubble squashes to 1.12 by
  // 0.82, stretches to 0.76 by 1.34 in the jump and squashes to 1.18 by 0.78 on landing. It hits
  // the ground after 0.5 to 0.68 seconds, when the dust appears.
  seq.Append(MoveTo(rect, {at.x, at.y - 8}, d1, engine::Ease::OutQuad))
      .Join(ScaleTo(g, {1.12f * s.x, 0.82f * s.y, s.z}, d1, engine::Ease::OutQuad))
      .Append(MoveTo(rect, {at.x, at.y + h}, d2, engine::Ease::OutCubic))
      .Join(ScaleTo(g, {0.76f * s.x, 1.34f * s.y, s.z}, d2, engine::Ease::OutQuad))
      .Join(engine::TweenLocalRotate(g, {0, 0, tilt}, d2).SetEase(engine::Ease::OutSine))
      .AppendInterval(p)
      .Append(MoveTo(rect, {at.x, at.y - 10}, d3, engine::Ease::InQuad))
      .Join(ScaleTo(g, s * 1.02f, d3, engine::Ease::InSine))
      .Join(engine::TweenLocalRotate(g, {0, 0, 0}, d3).SetEase(engine::Ease::InSine))
      .AppendCallback([self, ref, rectRef, at] {
        if (PinyinFlowView* view = self.Get(); view && ref)
          view->SpawnCorrectLandingDust_zandor_20260618(ref.Get(), at, rectRef.Get());
      })
      .Append(MoveTo(rect, at, d4, engine::Ease::OutQuad))
      .Join(ScaleTo(g, {1.18f * s.x, 0.78f * s.y, s.z}, d4, engine::Ease::OutQuad))
      .Append(ScaleTo(g, s * 0.88f, d5, engine::Ease::OutBack))
      .Join(cards::TweenGroupAlpha(group, 0, CORRECT_BUBBLE_FADE_DURATION_20260618))
      .AppendCallback([self, ref, onDone] {
        // The entry goes first, then the object, then onDone, so the completion check sees the
        // finished bubble already cleared away.
        if (PinyinFlowView* view = self.Get())
          std::erase(view->_knockdownBubbles_zandor_20260618, ref);
        if (engine::GameObject* object = ref.Get()) engine::Destroy(object);
        if (onDone) onDone();
      });
  seq.SetTarget(g);
}

// Scatters four puffs under the landing spot, alternately left and right, an inner pair and an
// outer pair. With a bubble 100 wide they start 10 and 22 to each side, give or take 8. Position
// comes from the resting point, not from the bubble, which is still moving.
void PinyinFlowView::SpawnCorrectLandingDust_zandor_20260618(engine::GameObject* bubble, Vec2 at,
                                                             engine::RectTransform* rect) {
  engine::RectTransform* track = scrollTrack.Get();
  if (!track || !bubble || !rect) return;
  using engine::Random;
  const Vec3 s = bubble->LocalScale();
  // The floor of 95 keeps the puffs spread out even for a very small bubble.
  const float w = std::max(95.0f, rect->SizeDelta().x * std::fabs(s.x));
  const float v = std::max(95.0f, rect->SizeDelta().y * std::fabs(s.y));
  auto* bubbleImage = bubble->GetComponent<engine::Image>();
  std::shared_ptr<engine::Sprite> sprite = bubbleImage ? bubbleImage->sprite : nullptr;
  engine::Ref<PinyinFlowView> self(this);
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float spread = i < 2 ? 0.1f : 0.22f;
    auto* puff =
        engine::GameObject::Create(u"PinyinFlowLandingDust_zandor_20260618", track->gameObject());
    auto* r = puff->AddComponent<engine::RectTransform>();
    auto* image = puff->AddComponent<engine::Image>();
    puff->SetAsLastSibling();
    // Puffs share the list with the falling bubbles, so one clean-up covers both.
    _knockdownBubbles_zandor_20260618.emplace_back(puff);
    const Vec2 pos{at.x + spread * w * side + Random::Range(-8.0f, 8.0f),
                   at.y - 0.54f * v + Random::Range(-1.0f, 7.0f)};
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta({Random::Range(34.0f, 54.0f), Random::Range(10.0f, 17.0f)});
    const float scale = Random::Range(0.48f, 0.68f);
    puff->SetLocalScale(Vec3(scale, scale, scale));
    puff->SetLocalEulerAngles({0, 0, Random::Range(-10.0f, 10.0f)});
    if (sprite) image->SetSprite(sprite);
    image->raycastTarget = false;
    image->color = Color{0.9f, 0.84f, 0.72f, Random::Range(0.38f, 0.56f)};
    const float d = Random::Range(0.24f, 0.34f);
    const float end = Random::Range(0.88f, 1.12f);
    const Vec2 to{pos.x + side * Random::Range(0.16f * w, 0.3f * w),
                  pos.y + Random::Range(5.0f, 16.0f)};
    engine::Ref<engine::GameObject> ref(puff);
    auto seq = engine::Sequence::Create();
    // The fade starts at a fifth of the time and lasts the other four fifths, so it ends with the
    // movement: for d = 0.3 it begins at 0.06 and runs 0.24 seconds.
    seq.Append(MoveTo(r, to, d, engine::Ease::OutCubic))
        .Join(ScaleTo(puff, Vec3(end, end, end), d, engine::Ease::OutQuad))
        .Insert(0.2f * d, cards::TweenGraphicColor(image, Color{0.9f, 0.84f, 0.72f, 0}, 0.8f * d))
        .AppendCallback([self, ref] {
          if (PinyinFlowView* view = self.Get())
            std::erase(view->_knockdownBubbles_zandor_20260618, ref);
          if (engine::GameObject* object = ref.Get()) engine::Destroy(object);
        });
    seq.SetTarget(puff);
  }
}

// Ends all running hit effects, newest first, and destroys their objects.
void PinyinFlowView::ClearKnockdownBubbles_zandor_20260618() {
  // The list is moved out before the loop, so anything that erases from the member meanwhile
  // cannot disturb the iteration.
  auto effects = std::move(_knockdownBubbles_zandor_20260618);
  _knockdownBubbles_zandor_20260618.clear();
  for (auto it = effects.rbegin(); it != effects.rend(); ++it)
    if (engine::GameObject* g = it->Get()) {
      // Each effect's sequence has its object as target, so this stops the whole sequence before
      // the object goes.
      KillTweens(g);
      engine::Destroy(g);
    }
}

}  // namespace zuvo::pinyin
