// The right-answer celebration of ListenAssembleView: the answer row hops, then its tokens fly
// together into one merged token that shows the syllable (a single token only hops).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/Audio.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/DynamicTokenLayoutManager.h"
#include "pinyin/cards/ListenAssembleView.h"
#include "pinyin/cards/TokenWidget.h"

namespace zuvo::pinyin {

using engine::Ease;
using engine::Ref;
using engine::Sequence;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {

// This name marks the merged token among the reward objects: the merge sets it on the new copy,
// and MergedToken finds the copy again by comparing names.
constexpr std::u16string_view kMergedName = u"MergedCorrectToken_zandor_20260618";

std::vector<Ref<TokenWidget>> Refs(const std::vector<TokenWidget*>& tokens) {
  return {tokens.begin(), tokens.end()};
}

// Drops tokens that were destroyed in the meantime. The raw pointers it returns hold only until
// the next wait, which is why the tasks here pass Refs around and call this again after each wait.
std::vector<TokenWidget*> Live(const std::vector<Ref<TokenWidget>>& tokens) {
  std::vector<TokenWidget*> out;
  for (const auto& r : tokens)
    if (TokenWidget* t = r.Get(); t && t->RectTransform()) out.push_back(t);
  return out;
}

// Tweens are killed first, since a running one would write over the reset scale and rotation on
// its next step. The position is left alone, so callers set it themselves where they need to.
void ResetPose(TokenWidget* t) {
  t->KillTweens();
  t->gameObject()->SetLocalScale(Vec3::One());
  t->gameObject()->SetLocalEulerAngles(Vec3{0, 0, 0});
}

// Moves only the height of a rect. Getter and setter share a Ref, so if the rect is destroyed in
// mid-tween the read gives a zero vector and the write does nothing.
Tween AnchorY(engine::RectTransform* rect, float y, float duration) {
  Ref<engine::RectTransform> r(rect);
  return engine::TweenAnchorPosY([r] { return r ? r->AnchoredPosition() : Vec2(); },
                                 [r](Vec2 v) {
                                   if (r) r->SetAnchoredPosition(v);
                                 },
                                 y, duration)
      .SetTarget(r);
}

}  // namespace

engine::TaskHandle ListenAssembleView::StartCorrectFeedbackAnimation() {
  return StartCoroutine(ShowCorrectFeedbackAnimation(), "ShowCorrectFeedbackAnimation");
}

// With the locked initial and one placed token the row has two tokens, so it hops and then merges.
// With one token it only hops, and an empty row falls into the same branch and just waits out its
// time.
engine::Task ListenAssembleView::ShowCorrectFeedbackAnimation() {
  // Taps stay off when this task ends, because nothing in the celebration turns them on again.
  _interactionEnabled = false;
  if (Audio* audio = Audio::Instance()) audio->PlaySound(SoundType::UI_Correct, 1);
  // Must come before the tokens are collected: it removes the merged token of an earlier
  // celebration and makes that celebration's source tokens visible and tappable again.
  ClearRewardEffect_zandor_20260604();
  auto tokens = Refs(GetAnswerTokens(true));
  if (tokens.size() > 1) {
    co_await PlayPreMergeCorrectJump_zandor_20260618(tokens);
    co_await PlayMagneticMergeCorrectAnimation_zandor_20260618(tokens);
  } else {
    co_await PlaySingleTokenCorrectFallback_zandor_20260618(tokens);
  }
}

// Starts the hops 0.07 s apart and then waits a computed time instead of watching the tokens. Two
// tokens start at 0 and 0.07, so the wait is 0.14 + 0.48 = 0.62 s. The merge that follows takes
// the same Refs and filters them afresh.
engine::Task ListenAssembleView::PlayPreMergeCorrectJump_zandor_20260618(
    std::vector<Ref<TokenWidget>> tokens) {
  float d = 0;
  for (TokenWidget* t : Live(tokens)) {
    t->ApplySelectedThemeSilently_zandor_20260618();
    t->PlayPlainSuccessJump_zandor_20260618(d);
    d += 0.07f;
  }
  co_await engine::Seconds(d + 0.48f);
}

// One token waits 0.1 + 0.5 = 0.6 s, none waits 0.5 s. The merge also ends up here when fewer than
// two tokens are still alive after the hop.
engine::Task ListenAssembleView::PlaySingleTokenCorrectFallback_zandor_20260618(
    std::vector<Ref<TokenWidget>> tokens) {
  float d = 0;
  for (TokenWidget* t : Live(tokens)) {
    t->ApplySelectedThemeSilently_zandor_20260618();
    t->PlayPlainSuccessJump_zandor_20260618(d);
    d += 0.1f;
  }
  co_await engine::Seconds(d + 0.5f);
}

// Static, so the timeline's swap callback can use it without holding on to the view.
engine::CanvasGroup* ListenAssembleView::EnsureCanvasGroup_zandor_20260618(
    engine::GameObject* object) {
  return cards::GroupOf(object);
}

// Brings the row to a known rest state and records where each token stands there. All poses are
// reset before the layout runs, and the positions are read only after it, so the map holds resting
// places and not points in the middle of a hop. The merge flies from these places and puts the
// tokens back on them. The map's pointers are only keys to compare with, so an entry for a
// destroyed token does no harm.
std::map<const TokenWidget*, Vec2>
ListenAssembleView::NormalizeAnswerTokensForMergeStart_zandor_20260618(
    const std::vector<TokenWidget*>& tokens) {
  for (TokenWidget* t : tokens) {
    ResetPose(t);
    engine::CanvasGroup* group = EnsureCanvasGroup_zandor_20260618(t->gameObject());
    engine::TweenManager::Current().Kill(group);
    group->SetAlpha(1);
    // The tokens take no taps while they fly; ClearRewardEffect_zandor_20260604 turns this back
    // on.
    group->blocksRaycasts = false;
    group->interactable = true;
  }
  if (DynamicTokenLayoutManager* layout = answerLayoutManager.Get()) layout->UpdateLayout(false);
  std::map<const TokenWidget*, Vec2> starts;
  for (TokenWidget* t : tokens) {
    ResetPose(t);
    starts[t] = t->RectTransform()->AnchoredPosition();
  }
  return starts;
}

// Finds the box around the tokens, taking each anchored position as the middle of its token, and
// shrinks its width to 78%. Two tokens 150 wide and 160 high at x = -87 and 87 span 324, which
// gives a width of about 253, a height of 160 and a centre at x = 0. An empty list gives 240 by
// 160 at the origin, as the divisor is kept at 1 or more.
void ListenAssembleView::CalculateMergedTokenGeometry_zandor_20260618(
    const std::vector<TokenWidget*>& tokens, Vec2& center, Vec2& size) const {
  float left = 0, right = 0, sumY = 0, maxW = 0, maxH = 0;
  bool first = true;
  for (TokenWidget* t : tokens) {
    engine::RectTransform* r = t->RectTransform();
    const float w = std::max(1.0f, r->SizeDelta().x), h = std::max(1.0f, r->SizeDelta().y);
    const Vec2 p = r->AnchoredPosition();
    left = first ? p.x - w / 2 : std::min(left, p.x - w / 2);
    right = first ? p.x + w / 2 : std::max(right, p.x + w / 2);
    first = false;
    sumY += p.y;
    maxW = std::max(maxW, w);
    maxH = std::max(maxH, h);
  }
  const float span = std::max(maxW, right - left);
  const float least = std::max(maxW * 1.35f, 240.0f);
  const float wanted = std::max(span * 0.78f, least);
  const engine::RectTransform* row = answersContainer.Get();
  // The upper bound is never under the lower one, as std::clamp requires. In a row 200 wide 78% is
  // only 156, so the bound rises to 240 and the merged token may be wider than the row.
  const float most = row ? std::max(least, row->Size().x * 0.78f) : wanted;
  size = {std::clamp(wanted, least, std::max(least, most)), std::clamp(maxH, 160.0f, 210.0f)};
  center = {(left + right) / 2, sumY / std::max(1.0f, static_cast<float>(tokens.size()))};
}

// Joins the display texts in the order of the list, so "b" and "ā" give "bā". A token with no
// definition adds nothing, and the caller has a fallback for an empty result.
std::u16string ListenAssembleView::BuildMergedAnswerText_zandor_20260618(
    const std::vector<TokenWidget*>& tokens) const {
  std::u16string text;
  for (TokenWidget* t : tokens)
    if (const TokenDefinition* d = DefinitionOf(t)) text += d->displayText;
  return text;
}

// Restores pose and place but not visibility: the source tokens stay transparent behind the merged
// one until ClearRewardEffect_zandor_20260604 shows them.
void ListenAssembleView::RestoreSourceTokensAfterMerge_zandor_20260618(
    const std::vector<Ref<TokenWidget>>& tokens, const std::map<const TokenWidget*, Vec2>& starts) {
  for (TokenWidget* t : Live(tokens)) {
    ResetPose(t);
    if (auto it = starts.find(t); it != starts.end())
      t->RectTransform()->SetAnchoredPosition(it->second);
  }
}

// An object already marked for destruction is passed over, so a cleared celebration does not
// report its old token.
TokenWidget* ListenAssembleView::MergedToken() const {
  for (const auto& fx : _rewardFxObjects_zandor_20260604)
    if (engine::GameObject* g = fx.Get(); g && !g->IsDestroyPending() && g->Name() == kMergedName)
      return g->GetComponent<TokenWidget>();
  return nullptr;
}

// Prepares everything in one go without a wait, then lets a single timeline run: the sources fly
// in, a callback swaps them for the merged token at 0.41 s, and that token bounces until 0.94 s.
// Raw pointers are used only during the preparation; the callbacks hold Refs.
engine::Task ListenAssembleView::PlayMagneticMergeCorrectAnimation_zandor_20260618(
    std::vector<Ref<TokenWidget>> tokens) {
  std::vector<TokenWidget*> visual = Live(tokens);
  if (visual.size() < 2) {
    co_await PlaySingleTokenCorrectFallback_zandor_20260618(tokens);
    co_return;
  }
  std::vector<Ref<TokenWidget>> visualRefs = Refs(visual);
  const auto starts = NormalizeAnswerTokensForMergeStart_zandor_20260618(visual);
  Vec2 c, size;
  CalculateMergedTokenGeometry_zandor_20260618(visual, c, size);
  std::u16string text = BuildMergedAnswerText_zandor_20260618(visual);
  if (text.empty())
    text = (activeQuestion ? activeQuestion->shengmu : u"") + GetCorrectAnswerString();
  if (!text.empty()) {
    const engine::RectTransform* row = answersContainer.Get();
    const float upper = row ? std::max(size.x, row->Size().x * 0.78f) : size.x;
    // Widens the token for longer text, never below the computed size. Two characters ask for 2 *
    // 68 + 150 = 286, which replaces a width of 253. The count is in UTF-16 units, so a tone mark
    // stored as a separate character counts too.
    size.x = std::clamp(static_cast<float>(text.size()) * 68 + 150, size.x, upper);
  }

  engine::GameObject* prefab = tokenPrefab.Get();
  engine::RectTransform* rowRect = answersContainer.Get();
  if (!prefab || !rowRect) co_return;
  engine::GameObject* mergedObject = engine::Instantiate(prefab, rowRect->gameObject());
  mergedObject->SetName(std::u16string(kMergedName));
  mergedObject->SetActive(true);
  TokenWidget* merged = mergedObject->GetComponent<TokenWidget>();
  if (!merged) {
    engine::Destroy(mergedObject);
    co_return;
  }
  merged->Initialize(this);
  merged->SetDisplay(text, nullptr);
  merged->SetLocked(true);
  merged->ApplySelectedThemeSilently_zandor_20260618();
  mergedObject->SetAsLastSibling();
  engine::RectTransform* mr = merged->RectTransform();
  mr->SetAnchoredPosition(c);
  mr->SetSizeDelta(size);
  mergedObject->SetLocalScale({1.1f, 0.88f, 1});
  mergedObject->SetLocalEulerAngles(Vec3{0, 0, 0});
  engine::CanvasGroup* mergedGroup = EnsureCanvasGroup_zandor_20260618(mergedObject);
  mergedGroup->SetAlpha(0);
  mergedGroup->blocksRaycasts = false;
  mergedGroup->interactable = true;
  // Both lists are filled before the timeline starts, so ClearRewardEffect_zandor_20260604 can
  // undo a celebration that was stopped halfway.
  _rewardFxObjects_zandor_20260604.emplace_back(mergedObject);
  _mergedAnswerSourceTokens_zandor_20260618 = visualRefs;

  // Tweens are killed after the theme is applied, so none of the token's own works against the
  // timeline. Moving the tokens last one by one keeps their order among themselves and draws them
  // over the merged token, which is still transparent. The position is written after that move, so
  // each flight begins at its recorded place.
  for (TokenWidget* t : visual) {
    engine::CanvasGroup* group = EnsureCanvasGroup_zandor_20260618(t->gameObject());
    engine::TweenManager::Current().Kill(group);
    group->SetAlpha(1);
    group->blocksRaycasts = false;
    group->interactable = true;
    t->ApplySelectedThemeSilently_zandor_20260618();
    t->KillTweens();
    t->gameObject()->SetAsLastSibling();
    if (auto it = starts.find(t); it != starts.end())
      t->RectTransform()->SetAnchoredPosition(it->second);
  }

  Sequence timeline = Sequence::Create();
  for (size_t i = 0; i < visual.size(); ++i) {
    TokenWidget* t = visual[i];
    engine::RectTransform* r = t->RectTransform();
    engine::GameObject* g = t->gameObject();
    const Vec2 p = starts.count(t) ? starts.at(t) : r->AnchoredPosition();
    // The second token starts 0.025 s late and its last move ends at 0.405, just before the swap
    // at 0.41. Its rotation runs on to 0.425, after the swap, which is one reason the poses are
    // reset again at the end.
    const float t0 = 0.025f * static_cast<float>(i);
    // The side the token comes from: 1 is right, -1 is left. With the centre at 0, a token from
    // the left goes to -38, overshoots to 10 and springs back to -7. Tokens within 0.1 of the
    // centre have no clear side, so the first takes the left and the others the right.
    float dir = p.x > c.x ? 1.0f : -1.0f;
    if (std::abs(p.x - c.x) < 0.1f) dir = i == 0 ? -1.0f : 1.0f;
    timeline.Insert(t0,
                    cards::TweenAnchoredPosition(r, {p.x, p.y - 8}, 0.06f).SetEase(Ease::OutQuad));
    timeline.Insert(t0, engine::TweenScale(g, Vec3{1.08f, 0.92f, 1}, 0.06f).SetEase(Ease::OutQuad));
    timeline.Insert(
        t0 + 0.06f,
        cards::TweenAnchoredPosition(r, {c.x + 38 * dir, c.y + 8}, 0.16f).SetEase(Ease::OutCubic));
    timeline.Insert(
        t0 + 0.06f,
        engine::TweenLocalRotate(g, Vec3{0, 0, -5 * dir}, 0.11f).SetEase(Ease::OutQuad));
    timeline.Insert(
        t0 + 0.21f,
        cards::TweenAnchoredPosition(r, {c.x - 10 * dir, c.y - 3}, 0.07f).SetEase(Ease::InCubic));
    timeline.Insert(t0 + 0.21f,
                    engine::TweenScale(g, Vec3{1.16f, 0.84f, 1}, 0.07f).SetEase(Ease::OutQuad));
    timeline.Insert(t0 + 0.28f, cards::TweenAnchoredPosition(r, {c.x + 7 * dir, c.y + 1}, 0.1f)
                                    .SetEase(Ease::OutBack, 2.15f));
    timeline.Insert(t0 + 0.28f,
                    engine::TweenScale(g, Vec3{0.95f, 1.08f, 1}, 0.1f).SetEase(Ease::OutQuad));
    timeline.Insert(t0 + 0.32f,
                    engine::TweenLocalRotate(g, Vec3{0, 0, 0}, 0.08f).SetEase(Ease::OutBack));
  }
  Ref<TokenWidget> mergedRef(merged);
  // Hides the sources and shows the merged token in the same step, so there is no gap between
  // them. The sources return to their row places while unseen. Everything is captured by value,
  // because the callback runs after this setup code is done.
  auto swap = [visualRefs, starts, mergedRef, c] {
    for (TokenWidget* t : Live(visualRefs)) {
      EnsureCanvasGroup_zandor_20260618(t->gameObject())->SetAlpha(0);
      if (auto it = starts.find(t); it != starts.end())
        t->RectTransform()->SetAnchoredPosition(it->second);
      t->gameObject()->SetLocalScale(Vec3::One());
      t->gameObject()->SetLocalEulerAngles(Vec3{0, 0, 0});
    }
    if (TokenWidget* m = mergedRef.Get()) {
      engine::CanvasGroup* group = EnsureCanvasGroup_zandor_20260618(m->gameObject());
      group->SetAlpha(1);
      group->interactable = true;
      m->ApplySelectedThemeSilently_zandor_20260618();
      m->gameObject()->SetLocalScale({1.16f, 0.84f, 1});
      m->RectTransform()->SetAnchoredPosition(c);
      m->gameObject()->SetLocalEulerAngles(Vec3{0, 0, 0});
    }
  };
  timeline.InsertCallback(0.41f, swap);
  timeline.Insert(0.41f, AnchorY(mr, c.y - 7, 0.07f).SetEase(Ease::OutQuad));
  timeline.Insert(
      0.41f, engine::TweenScale(mergedObject, Vec3{1.18f, 0.82f, 1}, 0.07f).SetEase(Ease::OutQuad));
  // Rises to 34 above the centre by 0.58 and stays there until 0.68, as no move is scheduled in
  // between; only the scale changes during that pause.
  timeline.Insert(0.48f, AnchorY(mr, c.y + 34, 0.1f).SetEase(Ease::OutCubic));
  timeline.Insert(
      0.48f, engine::TweenScale(mergedObject, Vec3{0.9f, 1.14f, 1}, 0.1f).SetEase(Ease::OutQuad));
  timeline.Insert(
      0.59f, engine::TweenScale(mergedObject, Vec3{0.98f, 1.04f, 1}, 0.07f).SetEase(Ease::OutQuad));
  timeline.Insert(0.68f, AnchorY(mr, c.y - 5, 0.08f).SetEase(Ease::InCubic));
  timeline.Insert(
      0.68f, engine::TweenScale(mergedObject, Vec3{1.14f, 0.84f, 1}, 0.08f).SetEase(Ease::InQuad));
  timeline.Insert(0.76f, AnchorY(mr, c.y + 3, 0.07f).SetEase(Ease::OutBack, 2));
  timeline.Insert(
      0.76f, engine::TweenScale(mergedObject, Vec3{0.97f, 1.05f, 1}, 0.07f).SetEase(Ease::OutQuad));
  timeline.Insert(0.84f, cards::TweenAnchoredPosition(mr, c, 0.1f).SetEase(Ease::OutBack, 1.75f));
  timeline.Insert(0.84f,
                  engine::TweenScale(mergedObject, Vec3::One(), 0.1f).SetEase(Ease::OutBack, 2));
  Ref<ListenAssembleView> self(this);
  // Runs at 0.94 s, after the last tween, and sets the exact final values, so overshooting eases
  // leave no remainder. Tokens destroyed along the way are skipped.
  timeline.AppendCallback([self, visualRefs, starts, mergedRef, c] {
    ListenAssembleView* view = self.Get();
    if (!view) return;
    view->RestoreSourceTokensAfterMerge_zandor_20260618(visualRefs, starts);
    if (TokenWidget* m = mergedRef.Get()) {
      m->RectTransform()->SetAnchoredPosition(c);
      m->gameObject()->SetLocalScale(Vec3::One());
      m->gameObject()->SetLocalEulerAngles(Vec3{0, 0, 0});
      m->ApplySelectedThemeSilently_zandor_20260618();
    }
  });
  // Its id is this view's object: destroying the view kills it, callbacks and all.
  timeline.SetId(gameObject()).SetTarget(mergedObject).SetLink(gameObject());
  co_await timeline.WaitForCompletion();
  // Together with the timeline this makes the merge last about one second.
  co_await engine::Seconds(0.06);
}

// Can be called at any time, also twice: with both lists empty only the row layout is refreshed.
void ListenAssembleView::ClearRewardEffect_zandor_20260604() {
  auto& tweens = engine::TweenManager::Current();
  for (const auto& fx : _rewardFxObjects_zandor_20260604) {
    engine::GameObject* g = fx.Get();
    if (!g) continue;
    // Tweens are killed before the object is destroyed. The merged object is also the target set
    // on the whole timeline, and its rect and group are separate tween targets.
    tweens.Kill(g);
    if (auto* r = g->GetComponent<engine::RectTransform>()) tweens.Kill(r);
    if (auto* group = g->GetComponent<engine::CanvasGroup>()) tweens.Kill(group);
    engine::Destroy(g);
  }
  _rewardFxObjects_zandor_20260604.clear();
  for (TokenWidget* t : Live(_mergedAnswerSourceTokens_zandor_20260618)) {
    ResetPose(t);
    if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>()) {
      tweens.Kill(group);
      group->SetAlpha(1);
      group->blocksRaycasts = true;
      group->interactable = true;
    }
  }
  _mergedAnswerSourceTokens_zandor_20260618.clear();
  // The layout comes last, when the source tokens have their normal pose again.
  if (DynamicTokenLayoutManager* layout = answerLayoutManager.Get()) layout->UpdateLayout(false);
}

}  // namespace zuvo::pinyin
