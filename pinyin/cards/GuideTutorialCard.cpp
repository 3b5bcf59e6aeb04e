/*
 * Runs the opening letter display as coroutines over one shared vector, _bubbles. Starting the
 * card sets picture and title, then PlayLetterSequence builds the bubbles at zero scale, lays them
 * out once and launches one entry flight after another, while a single SwayAnimation loop moves
 * the bubbles at rest. A bubble's isAnimating flag decides who writes its transform: entry and
 * click coroutines raise it while they move the bubble, and the sway loop waits until they lower
 * it. Coroutines and click listeners hold indices into the vector, so its order stays fixed after
 * the build, and Clear stops the coroutines before emptying it.
 */
#include "pinyin/cards/GuideTutorialCard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "pinyin/Audio.h"
#include "pinyin/LessonFlow.h"
#include "pinyin/TextUtil.h"
#include "pinyin/cards/CardParts.h"

namespace zuvo::pinyin {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// The golden angle in radians, about 137.5 degrees. Repeated steps of it do not line up into
// spokes, so successive packing attempts probe fresh directions.
constexpr float kGoldenAngle = 2.39996f;

float RandomIn(engine::Vec2 range) {
  return engine::Random::Range(range.x, range.y);
}
engine::Vec2 InsideUnitCircle() {
  // The square root spreads points evenly over the disc, because area grows with the square of the
  // radius: a draw of 0.25 becomes radius 0.5, which encloses a quarter of the area. The raw draw
  // would crowd the centre.
  const float r = std::sqrt(engine::Random::Range(0.0f, 1.0f));
  const float a = engine::Random::Range(0.0f, kTwoPi);
  return {r * std::cos(a), r * std::sin(a)};
}
float Length(engine::Vec2 v) {
  return std::hypot(v.x, v.y);
}
}  // namespace

void GuideTutorialCard::Describe(engine::FieldList<GuideTutorialCard>& f) {
  DescribeCard(f);
  // Data is matched by these strings, not by the member names; courseSyllabus and
  // letterResourceCollection fill the two members whose names end in Path.
  f.Field("guideTitle", &GuideTutorialCard::guideTitle)
      .Field("courseSyllabus", &GuideTutorialCard::courseSyllabusPath)
      .Field("backgroundImage", &GuideTutorialCard::backgroundImage)
      .Field("letterResourceCollection", &GuideTutorialCard::letterResourceCollectionPath)
      .Field("letterImagePrefab", &GuideTutorialCard::letterImagePrefab)
      .Field("startPosition", &GuideTutorialCard::startPosition)
      .Field("destinationContainer", &GuideTutorialCard::destinationContainer)
      .Field("audioSource", &GuideTutorialCard::audioSource)
      .Field("animationDuration", &GuideTutorialCard::animationDuration)
      .Field("delayBetweenLetters", &GuideTutorialCard::delayBetweenLetters)
      .Field("swayFrequencyRange", &GuideTutorialCard::swayFrequencyRange)
      .Field("swayAmplitudeRange", &GuideTutorialCard::swayAmplitudeRange)
      .Field("horizontalSwayRange", &GuideTutorialCard::horizontalSwayRange)
      .Field("rotationRange", &GuideTutorialCard::rotationRange)
      .Field("scaleBreathRange", &GuideTutorialCard::scaleBreathRange)
      .Field("bubbleSpacing", &GuideTutorialCard::bubbleSpacing)
      .Field("layoutSpreadFactor", &GuideTutorialCard::layoutSpreadFactor)
      .Field("maxPackingIterations", &GuideTutorialCard::maxPackingIterations)
      .Field("clickShrinkDuration", &GuideTutorialCard::clickShrinkDuration)
      .Field("clickRespawnDelay", &GuideTutorialCard::clickRespawnDelay)
      .Field("titleText", &GuideTutorialCard::titleText);
}

// Loads on first use and keeps the result in the mutable collection_, so const callers share one
// copy and a later change of the path has no effect. A null result is not remembered as a failure:
// the next call tries again.
std::shared_ptr<const LetterResourceCollection> GuideTutorialCard::OwnCollection() const {
  if (!collection_ && !letterResourceCollectionPath.empty())
    collection_ = Resource::LoadSO<LetterResourceCollection>(letterResourceCollectionPath);
  return collection_;
}

std::shared_ptr<const LetterResourceCollection>
GuideTutorialCard::GetLetterResourceCollectionForAudio_zandor_20260604() const {
  // The fallback serves sound only. PlayLetterSequence and MakeBubble ask OwnCollection directly,
  // so a card without its own collection builds no bubbles even when the lesson has one.
  if (auto own = OwnCollection()) return own;
  if (const LessonResourceManager* resources = resourceManager.Get()) {
    if (auto collection = resources->letterResourceCollection()) {
      LogDebug(
          u"[GuideTutorialCard_zandor_20260604] letterResourceCollection 为空，回退到 "
          u"resourceManager.letterResourceCollection");
      return collection;
    }
  }
  return nullptr;
}

void GuideTutorialCard::OnInitializeCard() {
  // References already set are kept; only empty ones are filled in here.
  if (!audioSource) audioSource = engine::GetOrAddComponent<engine::AudioSource>(*gameObject());
  if (!titleText) titleText = cards::FindOnDescendant<engine::Text>(gameObject(), u"Title");
}

void GuideTutorialCard::OnStartCard() {
  UpdateBackground();
  if (engine::Text* t = titleText.Get())
    t->SetText(cardDefinition && !cardDefinition->title.empty() ? cardDefinition->title
                                                                : guideTitle);
  StartCoroutine(PlayLetterSequence(), "PlayLetterSequence");
}

// --- Background ----------------------------------------------------------------------------

int GuideTutorialCard::MatchSyllabusIndex(const CourseSyllabus& syllabus,
                                          std::u16string_view lessonId) {
  // All spellings are tested row by row, so the first row matching in any of them wins: if the
  // third row has dayLabel "7", the id "7" gives index 2, not 6.
  for (size_t i = 0; i < syllabus.schedule.size(); ++i) {
    char two[8];
    // Ids count from one, the result from zero: index 6 is spelled "07" here and "7" below. From
    // index 9 on both spellings are equal, since the format pads but does not cut.
    std::snprintf(two, sizeof two, "%02zu", i + 1);
    if (syllabus.schedule[i].dayLabel == lessonId || lessonId == engine::ToUtf16(two) ||
        lessonId == engine::ToUtf16(std::to_string(i + 1)))
      return static_cast<int>(i);
  }
  return -1;
}

std::u16string GuideTutorialCard::NormalizeBackgroundPath(std::u16string_view path) {
  std::u16string p(path);
  const std::u16string lower = text::ToLower(p);
  // The search uses the lowered copy but the cut is made in the original, so the rest keeps its
  // case: "Assets/Resources/Bg/Day1.png" is found at 7, cut at 17 and ends as "Bg/Day1".
  if (size_t at = lower.find(u"resources/"); at != std::u16string::npos) p = p.substr(at + 10);
  if (size_t dot = p.rfind(u'.'); dot != std::u16string::npos) p = p.substr(0, dot);
  p = text::Trim(p);
  std::replace(p.begin(), p.end(), u'\\', u'/');
  return p;
}

// Whatever is missing, the picture already shown stays. A missing flow counts as an unmatched
// lesson id, which is logged; the other gaps pass silently.
void GuideTutorialCard::UpdateBackground() {
  if (courseSyllabusPath.empty() || !backgroundImage) return;
  auto syllabus = Resource::LoadSO<CourseSyllabus>(courseSyllabusPath);
  if (!syllabus) return;
  const LessonResourceManager* resources = resourceManager.Get();
  const LessonFlow* flow = resources ? resources->lessonFlow().get() : nullptr;
  const int index = flow ? MatchSyllabusIndex(*syllabus, flow->lessonId) : -1;
  if (index < 0) {
    LogWarning(u"[Background] Could not match lesson ID to any Syllabus index.");
    return;
  }
  const std::u16string& raw = syllabus->schedule[index].backgroundImagePath;
  if (raw.empty()) return;
  const std::u16string path = NormalizeBackgroundPath(raw);
  if (auto sprite = cards::LoadSprite(path)) {
    backgroundImage->SetSprite(sprite);
    backgroundImage->SetEnabled(true);
    LogDebug(u"[Background] Successfully matched index " + engine::ToUtf16(std::to_string(index)) +
             u" and loaded: " + path);
  }
}

// --- Letters -------------------------------------------------------------------------------

std::vector<std::u16string> GuideTutorialCard::SplitLetters(std::u16string_view content) {
  std::vector<std::u16string> letters;
  // A single comma switches the whole text to list mode, where a piece may hold several
  // characters: "zh, ch" gives the groups zh and ch, while "zh ch" gives z, h, c and h.
  if (content.find(u',') != std::u16string_view::npos) {
    size_t start = 0;
    // The equal case handles a comma at the very end: for "a," start becomes 2, the size of the
    // text, substr gives an empty piece, and that is dropped.
    while (start <= content.size()) {
      size_t end = content.find(u',', start);
      if (end == std::u16string_view::npos) end = content.size();
      std::u16string piece = text::Trim(content.substr(start, end - start));
      if (!piece.empty()) letters.push_back(piece);
      start = end + 1;
    }
    return letters;
  }
  for (char16_t c : content)
    if (!text::IsWhiteSpace(c)) letters.emplace_back(1, c);
  return letters;
}

// A missing collection, source or clip only costs the sound; the callers carry on with their
// animation.
void GuideTutorialCard::PlayLetter(const std::u16string& letter) {
  auto collection = GetLetterResourceCollectionForAudio_zandor_20260604();
  engine::AudioSource* source = audioSource.Get();
  if (!collection || !source) return;
  if (auto clip = cards::LoadClip(collection->GetAudioClip(letter))) source->PlayOneShot(clip, 1);
}

// Nothing waits until the loop over _bubbles, so the vector is complete before an entry flight or
// a tap uses an index into it.
engine::Task GuideTutorialCard::PlayLetterSequence() {
  const std::u16string content = cardDefinition ? cardDefinition->content : std::u16string();
  auto collection = OwnCollection();
  if (content.empty() || letterImagePrefab.empty() || !destinationContainer || !startPosition ||
      !collection) {
    LogWarning(u"引导卡片内容或所需组件未配置，无法播放动画");
    co_return;
  }
  // An active layout group would place the children itself and compete with the positions written
  // by the animations.
  if (auto* group = destinationContainer->GetComponent<engine::LayoutGroup>())
    group->SetEnabled(false);
  for (const std::u16string& letter : SplitLetters(content)) {
    bool ok = true;
    // A group needs a picture for each of its characters, and one gap drops the whole group.
    // Testing before MakeBubble means a skipped letter takes no place in the vector.
    if (letter.size() >= 2) {
      for (char16_t c : letter) {
        if (collection->GetImageSprite(std::u16string(1, c)).empty()) {
          LogWarning(u"组合字母 '" + letter + u"' 中找不到 '" + std::u16string(1, c) +
                     u"' 的图片资源，已跳过");
          ok = false;
          break;
        }
      }
    } else if (collection->GetImageSprite(letter).empty()) {
      LogWarning(u"找不到字母 '" + letter + u"' 的图片资源，已跳过");
      ok = false;
    }
    if (ok) MakeBubble(letter);
  }
  // Layout needs the radius of every bubble, so it follows the whole build, and it must precede
  // the first entry flight, which reads its target from position.
  CalculateBubbleLayout(_bubbles);
  // Two sway loops would both raise currentSwayIntensity each frame and fade the motion in twice
  // as fast, so an old one is stopped first.
  if (_sway.IsRunning()) StopCoroutine(_sway);
  _sway = StartCoroutine(SwayAnimation(), "Sway");
  // The wait is shorter than a flight by default: letters start 0.5 s apart and fly for 0.8 s, so
  // neighbouring flights overlap by about 0.3 s.
  for (size_t i = 0; i < _bubbles.size(); ++i) {
    PlayLetter(_bubbles[i].letterContent);
    StartCoroutine(AnimateBubbleEntry(i), "BubbleEntry");
    co_await engine::Seconds(delayBetweenLetters);
  }
}

// Adds one bubble to _bubbles. A single character uses the template's own image; a group hides
// that image and gets one child image per character. Returns false and adds nothing when the
// template or the collection is missing.
bool GuideTutorialCard::MakeBubble(const std::u16string& letter) {
  auto prefab = Resource::LoadSO<engine::Template>(letterImagePrefab);
  auto collection = OwnCollection();
  if (!prefab || !prefab->Root() || !collection) return false;
  engine::GameObject* bubble = engine::Instantiate(prefab->Root(), destinationContainer.Get());
  bubble->SetName(u"Letter_" + letter);
  bubble->SetPosition(startPosition->Position());
  // Zero scale keeps a bubble invisible at the start point until AnimateBubbleEntry grows it.
  bubble->SetLocalScale({0, 0, 0});
  auto* rect = bubble->GetComponent<engine::RectTransform>();
  auto* image = bubble->GetComponent<engine::Image>();
  engine::Vec2 size = rect ? rect->Size() : engine::Vec2{100, 100};
  if (letter.size() == 1) {
    if (image) {
      image->SetSprite(cards::LoadSprite(collection->GetImageSprite(letter)));
      image->preserveAspect = true;
    }
  } else {
    if (image) image->SetEnabled(false);
    const int n = static_cast<int>(letter.size());
    const float cw = 0.86f * size.x;
    // Characters in a group overlap: each one after the first adds only 0.75 of its width. For a
    // template 100 wide and two characters, cw is 86 and the width 86 + 64.5 = 150.5.
    const float width = cw + cw * 0.75f * (n - 1);
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    for (int k = 0; k < n; ++k) {
      engine::GameObject* ch = engine::GameObject::Create(u"Char_" + letter.substr(k, 1), bubble);
      auto* r = ch->AddComponent<engine::RectTransform>();
      r->SetSizeDelta({cw, 0.86f * size.y});
      // Centres the row around zero: in the two-character case above, width - cw is 64.5, so the
      // characters sit at -32.25 and 32.25.
      r->SetAnchoredPosition({0.75f * cw * k - (width - cw) / 2, 0});
      auto* img = ch->AddComponent<engine::Image>();
      img->SetSprite(cards::LoadSprite(collection->GetImageSprite(letter.substr(k, 1))));
      img->preserveAspect = true;
      img->raycastTarget = false;
    }
    // Moves the first child behind the added characters in sibling order, so that it is drawn
    // after them. If the template has no child of its own, this is the first character.
    if (bubble->ChildCount() > 0) bubble->Child(0)->SetAsLastSibling();
    // The packing radius below must cover the widened row, not the template's width.
    size.x = width;
  }
  auto* button = bubble->GetComponent<engine::Button>();
  if (!button) button = bubble->AddComponent<engine::Button>();
  // The button's own state effects stay off, leaving the bubble's look to the coroutines.
  button->transition = engine::Selectable::Transition::None;
  // Read before push_back, so it is the slot this bubble is about to take. The listener binds the
  // index because a pointer to the element would dangle once the vector grows.
  const size_t index = _bubbles.size();
  button->onClick.AddListener(
      engine::WeakBind(engine::Ref<GuideTutorialCard>(this),
                       [index](GuideTutorialCard& card) { card.OnBubbleClicked(index); }));
  BubbleData data;
  data.gameObject = bubble;
  data.letterContent = letter;
  // Half the diagonal gives the circle around the whole rectangle: 100 by 100 gives about 70.7.
  // Bubbles whose circles stay apart therefore cannot overlap at the corners.
  data.radius = Length(size) / 2;
  data.swayFrequency = RandomIn(swayFrequencyRange);
  data.swayAmplitude = RandomIn(swayAmplitudeRange);
  data.horizontalSway = RandomIn(horizontalSwayRange);
  data.rotationAmount = RandomIn(rotationRange);
  data.scaleBreath = RandomIn(scaleBreathRange);
  // A random phase keeps the bubbles from swaying in step.
  data.phaseOffset = engine::Random::Range(0.0f, kTwoPi * 0.99999f);
  // Raised from the start because the sway loop begins before most letters have had their turn; it
  // would otherwise show them at full size at their rest points. It also makes OnBubbleClicked
  // ignore them.
  data.isAnimating = true;
  _bubbles.push_back(data);
  return true;
}

// --- Layout --------------------------------------------------------------------------------

float GuideTutorialCard::MinDistance(const BubbleData& a, const BubbleData& b) const {
  // Symmetric in its arguments. With the default spread and spacing, two radii of 70.7 need 141.4
  // * 1.2 + 5, about 174.7 units between centres.
  return (a.radius + b.radius) * layoutSpreadFactor + bubbleSpacing;
}

// Places bubbles in order, testing each only against those before it, so later positions may hold
// anything on entry. Both position and initialPosition are set on return: the first is the target
// of the entry flight, the second the point the sway swings around.
void GuideTutorialCard::CalculateBubbleLayout(std::vector<BubbleData>& bubbles) const {
  if (bubbles.empty()) return;
  bubbles[0].position = {0, 0};
  if (bubbles.size() == 1) {
    bubbles[0].initialPosition = {0, 0};
    return;
  }
  for (size_t k = 1; k < bubbles.size(); ++k) {
    float angle = engine::Random::Range(0.0f, kTwoPi);
    float reach = 0;
    bool placed = false;
    for (int attempt = 0; attempt < maxPackingIterations && !placed; ++attempt) {
      // Each failed attempt turns further and moves outwards by 3 * layoutSpreadFactor, so a
      // bubble lands near the first gap on a spiral. By default that is 3.6 units a step, and 200
      // attempts reach a distance of 720 before the jitter.
      angle += kGoldenAngle;
      const float distance = reach + 3 * layoutSpreadFactor;
      const engine::Vec2 jitter = InsideUnitCircle();
      const engine::Vec2 candidate{std::cos(angle) * distance + 2 * jitter.x,
                                   std::sin(angle) * distance + 2 * jitter.y};
      bool fits = true;
      for (size_t j = 0; j < k && fits; ++j)
        fits = Length(candidate - bubbles[j].position) >= MinDistance(bubbles[k], bubbles[j]);
      if (fits) {
        bubbles[k].position = candidate;
        placed = true;
      } else {
        reach = distance;
      }
    }
    // When the attempts run out, the fallback still yields a position. It may overlap others,
    // which the relaxation below then reduces.
    if (!placed) bubbles[k].position = FindPositionWithForceDirected(bubbles, k);
  }
  OptimizeLayoutWithForces(bubbles);
  // Pushes shift the cluster as a whole, so centring comes after relaxation. Subtracting the same
  // mean from every position leaves the distances between bubbles unchanged.
  engine::Vec2 mean{0, 0};
  for (const auto& b : bubbles) mean = mean + b.position;
  mean = mean * (1.0f / static_cast<float>(bubbles.size()));
  for (auto& b : bubbles) {
    b.position = b.position - mean;
    b.initialPosition = b.position;
  }
}

// Starts at a random point, by default within 120 units of the origin, and takes 50 steps away
// from earlier bubbles that are too near. Only the new point moves; the placed bubbles stay put.
engine::Vec2 GuideTutorialCard::FindPositionWithForceDirected(
    const std::vector<BubbleData>& bubbles, size_t k) const {
  engine::Vec2 p = InsideUnitCircle() * (100 * layoutSpreadFactor);
  for (int step = 0; step < 50; ++step) {
    engine::Vec2 sum{0, 0};
    for (size_t j = 0; j < k; ++j) {
      const float d = MinDistance(bubbles[k], bubbles[j]);
      const engine::Vec2 delta = p - bubbles[j].position;
      const float distance = Length(delta);
      // A neighbour far enough away does not push, and a distance of zero has no direction and
      // would divide by zero.
      if (distance >= d || distance <= 0) continue;
      // The push grows with the overlap: at half the required distance it is 10 * 0.5 = 5 units,
      // directed away from the neighbour.
      sum = sum + delta * (1 / distance) * ((d - distance) / d) * 10;
    }
    p = p + sum;
  }
  return p;
}

// Positions are updated in place, so within a pass later bubbles already react to the new places
// of earlier ones.
void GuideTutorialCard::OptimizeLayoutWithForces(std::vector<BubbleData>& bubbles) const {
  for (int pass = 0; pass < 30; ++pass) {
    for (size_t a = 0; a < bubbles.size(); ++a) {
      engine::Vec2 sum{0, 0};
      for (size_t b = 0; b < bubbles.size(); ++b) {
        if (a == b) continue;
        const float d = MinDistance(bubbles[a], bubbles[b]);
        const engine::Vec2 delta = bubbles[a].position - bubbles[b].position;
        const float distance = Length(delta);
        if (distance < 0.01f || distance >= d) continue;
        sum = sum + delta * (1 / distance) * ((d - distance) / d) * 5;
      }
      // The step cools from 0.5 in the first pass to 0.25 at pass 15 and about 0.017 in the last,
      // so the cluster settles instead of swinging. The divisor must stay a float: integer
      // division would give 0 in every pass.
      bubbles[a].position = bubbles[a].position + sum * (0.5f * (1 - pass / 30.0f));
    }
  }
}

// Without a container, this and WorldToContainer both pass x and y through unchanged, so they
// still undo each other.
engine::Vec3 GuideTutorialCard::ContainerToWorld(engine::Vec2 p) const {
  engine::GameObject* c = destinationContainer.Get();
  return c ? c->TransformPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
}

engine::Vec2 GuideTutorialCard::WorldToContainer(engine::Vec3 p) const {
  engine::GameObject* c = destinationContainer.Get();
  const engine::Vec3 local = c ? c->InverseTransformPoint(p) : p;
  return {local.x, local.y};
}

engine::Vec3 GuideTutorialCard::ClampToScreen(engine::Vec3 world, float margin) const {
  engine::GameObject* container = destinationContainer.Get();
  auto* canvas = container ? container->GetComponentInParent<engine::Canvas>(true) : nullptr;
  engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  // Without a canvas there is no screen mapping, so the point is returned unclamped; the same
  // happens below when the way back from the screen fails.
  if (!root) return world;
  engine::Vec2 screen = root->WorldToScreen(world);
  // Clamping is done in screen units, so the margin is scaled first: 70.7 at a scale factor of 2
  // keeps the centre 141.4 from each edge.
  const float m = margin * root->ScaleFactor();
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // A margin past half the screen leaves no room: the centre is the only point inside.
  screen.x = m * 2 > w ? w / 2 : std::clamp(screen.x, m, w - m);
  screen.y = m * 2 > h ? h / 2 : std::clamp(screen.y, m, h - m);
  engine::Vec3 back;
  if (!root->ScreenToWorld(screen, back)) return world;
  // The detour through local space sets z to 0 and drops any depth picked up on the way through
  // the screen.
  const engine::Vec3 local = container->InverseTransformPoint(back);
  return container->TransformPoint({local.x, local.y, 0});
}

// --- Motion --------------------------------------------------------------------------------

engine::Task GuideTutorialCard::AnimateBubbleEntry(size_t index) {
  if (index >= _bubbles.size()) co_return;
  _bubbles[index].isAnimating = true;
  const engine::Vec3 start = startPosition ? startPosition->Position() : engine::Vec3{};
  const engine::Vec3 target =
      ClampToScreen(ContainerToWorld(_bubbles[index].position), _bubbles[index].radius);
  // The clamped point becomes the new rest point. Otherwise the sway, and a return after a tap,
  // would carry the bubble to the unclamped place.
  _bubbles[index].position = _bubbles[index].initialPosition = WorldToContainer(target);
  auto& time = engine::Engine::Current().Time();
  float e = 0;
  while (e < animationDuration) {
    // A cubic ease-out: halfway through the time u is 0.5 and p is 1 - 0.125 = 0.875, so the
    // bubble starts fast and lands softly.
    const float u = 1 - std::clamp(e / animationDuration, 0.0f, 1.0f);
    const float p = 1 - u * u * u;
    // Looked up again each frame, because the object may be destroyed during a wait.
    if (engine::GameObject* g = _bubbles[index].gameObject.Get()) {
      g->SetPosition(start + (target - start) * p);
      g->SetLocalScale({p, p, p});
    }
    co_await engine::NextFrame();
    e += time.DeltaTime();
  }
  // The loop ends without drawing p = 1, so the exact end pose is set here. With a duration of
  // zero the loop is skipped, division included, and the bubble appears at its target at once.
  if (engine::GameObject* g = _bubbles[index].gameObject.Get()) {
    g->SetPosition(target);
    g->SetLocalScale({1, 1, 1});
  }
  _bubbles[index].isAnimating = false;
}

// Runs until it is stopped. Each pass over the vector ends before the wait, so no reference into
// _bubbles is held across frames.
engine::Task GuideTutorialCard::SwayAnimation() {
  auto& time = engine::Engine::Current().Time();
  while (true) {
    for (auto& b : _bubbles) {
      engine::GameObject* g = b.gameObject.Get();
      if (!g) continue;
      if (b.isAnimating) {
        // Starting again from zero lets the sway fade in from the rest pose after a flight instead
        // of jumping into mid-swing.
        b.currentSwayIntensity = 0;
        continue;
      }
      // Rises by 1.5 per second, reaching full strength after about 0.67 s.
      b.currentSwayIntensity = std::min(1.0f, b.currentSwayIntensity + 1.5f * time.DeltaTime());
      const float I = b.currentSwayIntensity;
      if (I <= 0.01f) continue;
      // t is an angle in radians: at a frequency of 1 the vertical swing repeats about every 6.3
      // s. The factors 0.7, 0.5 and 1.2 below give the other motions different periods, so the
      // pattern does not look mechanical.
      const float t =
          (static_cast<float>(time.UnscaledTimeSeconds()) + b.phaseOffset) * b.swayFrequency;
      // Computed from the rest point rather than the current position, so errors do not add up
      // over time.
      g->SetPosition(
          ContainerToWorld({b.initialPosition.x + I * b.horizontalSway * std::sin(0.7f * t),
                            b.initialPosition.y + I * b.swayAmplitude * std::sin(t)}));
      g->SetRotationZ(I * b.rotationAmount * std::sin(0.5f * t));
      const float s = 1 + I * b.scaleBreath * std::sin(1.2f * t);
      g->SetLocalScale({s, s, s});
    }
    co_await engine::NextFrame();
  }
}

// The flag doubles as a tap lock: a bubble that waits for its entry, flies or is respawning
// ignores taps.
void GuideTutorialCard::OnBubbleClicked(size_t index) {
  if (index >= _bubbles.size() || _bubbles[index].isAnimating) return;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(0, 0, 1);
  StartCoroutine(BubbleClickAnimation(index), "BubbleClick");
}

engine::Task GuideTutorialCard::BubbleClickAnimation(size_t index) {
  auto& time = engine::Engine::Current().Time();
  _bubbles[index].isAnimating = true;
  engine::Ref<engine::GameObject> ref = _bubbles[index].gameObject;
  if (!ref) co_return;
  // The spin starts from the tilt the sway left, so the bubble does not snap upright first.
  const float angle = ref->LocalEulerAngles().z;
  float e = 0;
  while (e < clickShrinkDuration) {
    const float u = std::clamp(e / clickShrinkDuration, 0.0f, 1.0f);
    if (engine::GameObject* g = ref.Get()) {
      g->SetLocalScale({1 - u, 1 - u, 1 - u});
      g->SetLocalEulerAngles({0, 0, angle + 180 * u});
    }
    co_await engine::NextFrame();
    e += time.DeltaTime();
  }
  co_await engine::Seconds(clickRespawnDelay);
  PlayLetter(_bubbles[index].letterContent);
  engine::GameObject* g = ref.Get();
  if (!g) co_return;
  g->SetPosition(startPosition ? startPosition->Position() : engine::Vec3{});
  g->SetLocalScale({0, 0, 0});
  g->SetLocalEulerAngles({0, 0, 0});
  // The entry flight has already stored a clamped rest point, so no second clamping is needed
  // here.
  const engine::Vec3 target = ContainerToWorld(_bubbles[index].initialPosition);
  e = 0;
  while (e < animationDuration) {
    const float u = 1 - std::clamp(e / animationDuration, 0.0f, 1.0f);
    const float p = 1 - u * u * u;
    // Read each frame, so the flight follows a start object that moves; AnimateBubbleEntry reads
    // it only once.
    const engine::Vec3 start = startPosition ? startPosition->Position() : engine::Vec3{};
    if (engine::GameObject* b = ref.Get()) {
      b->SetPosition(start + (target - start) * p);
      b->SetLocalScale({p, p, p});
    }
    co_await engine::NextFrame();
    e += time.DeltaTime();
  }
  if (engine::GameObject* b = ref.Get()) {
    b->SetPosition(target);
    b->SetLocalScale({1, 1, 1});
  }
  // Hands the bubble back to the sway loop and allows taps again.
  _bubbles[index].isAnimating = false;
}

// The coroutines index _bubbles after their waits without checking the range again, so they must
// be stopped before the vector is emptied.
void GuideTutorialCard::Clear() {
  StopAllCoroutines();
  _sway = {};
  for (auto& b : _bubbles)
    if (engine::GameObject* g = b.gameObject.Get()) engine::Destroy(g);
  _bubbles.clear();
}

}  // namespace zuvo::pinyin
