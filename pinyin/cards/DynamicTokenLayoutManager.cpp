/*
 * Places tokens side by side in a row and keeps a separate list of them in placement order.
 * AddToken and RemoveToken change the list without moving anything, so callers follow them with
 * UpdateLayout. The layout works from the row's active children, and the placeholder takes part by
 * being shown or hidden as one of them.
 */
#include "pinyin/cards/DynamicTokenLayoutManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/cards/CardMotion.h"
#include "pinyin/cards/TokenWidget.h"

namespace zuvo::pinyin {

void DynamicTokenLayoutManager::Describe(engine::FieldList<DynamicTokenLayoutManager>& f) {
  f.Field("tokenSpacing", &DynamicTokenLayoutManager::tokenSpacing)
      .Field("animationDuration", &DynamicTokenLayoutManager::animationDuration)
      .Field("alignment", &DynamicTokenLayoutManager::alignment)
      .Field("placeholder", &DynamicTokenLayoutManager::placeholder);
}

void DynamicTokenLayoutManager::Awake() {
  if (!container) container = GetComponent<engine::RectTransform>();
}

// Repeats the lookup from Awake so that calls arriving before it still find the row.
engine::RectTransform* DynamicTokenLayoutManager::Container() {
  if (!container) container = GetComponent<engine::RectTransform>();
  return container.Get();
}

void DynamicTokenLayoutManager::AddToken(engine::RectTransform* token, int index) {
  if (!token) return;
  engine::Ref<engine::RectTransform> ref(token);
  // With 3 tokens, index 1 inserts before the second, while 3 or -1 appends. The index orders the
  // list alone; places on screen follow the order of the children.
  if (index < 0 || index >= static_cast<int>(managedTokens.size()))
    managedTokens.push_back(ref);
  else
    managedTokens.insert(managedTokens.begin() + index, ref);
  if (engine::RectTransform* row = Container())
    if (token->gameObject()->Parent() != row->gameObject())
      token->gameObject()->SetParent(row->gameObject(), false);
}

// Erases every entry for the token, so one added twice is gone after a single call.
void DynamicTokenLayoutManager::RemoveToken(engine::RectTransform* token) {
  managedTokens.erase(std::remove_if(managedTokens.begin(), managedTokens.end(),
                                     [token](const auto& r) { return r.Get() == token; }),
                      managedTokens.end());
}

void DynamicTokenLayoutManager::UpdateLayout(bool animate) {
  engine::RectTransform* row = Container();
  if (!row) return;
  std::vector<engine::RectTransform*> items;
  for (const auto& child : row->gameObject()->Children()) {
    // Hidden children and those about to be destroyed take no room, so the row closes up at once.
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    if (auto* r = child->GetComponent<engine::RectTransform>()) items.push_back(r);
  }
  // Widths 100, 60 and 80 with spacing 24 give 240 + 48 = 288. Centred, x starts at -144 and the
  // middles land at -94, 10 and 104, the last token ending at 144. In a row 600 wide, Left starts
  // at -300 and Right at 300 - 288 = 12.
  float total = 0;
  for (auto* r : items) total += r->SizeDelta().x;
  if (items.size() > 1) total += tokenSpacing * static_cast<float>(items.size() - 1);
  const float width = row->Size().x;
  float x = 0;
  switch (alignment) {
    case HorizontalAlignment::Left:
      x = -width / 2;
      break;
    case HorizontalAlignment::Center:
      x = -total / 2;
      break;
    case HorizontalAlignment::Right:
      x = width / 2 - total;
      break;
    default:
      x = 0;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    engine::RectTransform* r = items[i];
    // Needed for the direct placement too: a glide still running would pull the child away from
    // the position set below.
    engine::TweenManager::Current().Kill(r);
    const float w = r->SizeDelta().x;
    // x is the token's left edge; half its width is added because the position set is taken as its
    // middle.
    const engine::Vec2 target{x + w / 2, 0};
    if (animate) {
      cards::TweenAnchoredPosition(r, target, animationDuration)
          .SetEase(engine::Ease::OutBack, 1.2f)
          .SetDelay(static_cast<float>(i) * 0.03f);
    } else {
      r->SetAnchoredPosition(target);
    }
    x += w + tokenSpacing;
  }
}

// Entries that are gone, about to be destroyed or without a TokenWidget are passed over but stay
// in the list, so positions in the result can differ from indices in managedTokens.
std::vector<TokenWidget*> DynamicTokenLayoutManager::GetTokensInOrder() const {
  std::vector<TokenWidget*> tokens;
  for (const auto& ref : managedTokens) {
    engine::RectTransform* r = ref.Get();
    if (!r || r->gameObject()->IsDestroyPending()) continue;
    if (auto* t = r->gameObject()->GetComponent<TokenWidget>()) tokens.push_back(t);
  }
  return tokens;
}

void DynamicTokenLayoutManager::SetPlaceholder(engine::RectTransform* marker) {
  placeholder = marker;
  if (!marker) return;
  if (engine::RectTransform* row = Container())
    marker->gameObject()->SetParent(row->gameObject(), false);
  // Starts hidden so that it takes no room until ShowPlaceholderAtIndex.
  marker->gameObject()->SetActive(false);
}

// Index of the first listed token whose world x lies right of the point, else the end. With tokens
// at -100, 0 and 100, a point at 30 gives 2 and one at 150 gives 3; a point level with a token
// goes after it.
int DynamicTokenLayoutManager::GetInsertionIndex(engine::Vec3 worldPosition) const {
  for (size_t i = 0; i < managedTokens.size(); ++i) {
    engine::RectTransform* r = managedTokens[i].Get();
    if (r && r->gameObject()->Position().x > worldPosition.x) return static_cast<int>(i);
  }
  return static_cast<int>(managedTokens.size());
}

void DynamicTokenLayoutManager::ShowPlaceholderAtIndex(int index) {
  engine::RectTransform* marker = placeholder.Get();
  if (!marker) return;
  // Shown before the layout runs, because only active children get room; its sibling index decides
  // where the gap opens.
  marker->gameObject()->SetActive(true);
  marker->gameObject()->SetSiblingIndex(index);
  UpdateLayout(true);
}

void DynamicTokenLayoutManager::HidePlaceholder() {
  engine::RectTransform* marker = placeholder.Get();
  // Already hidden means no gap to close, so the running glides are left undisturbed.
  if (!marker || !marker->gameObject()->ActiveSelf()) return;
  marker->gameObject()->SetActive(false);
  UpdateLayout(true);
}

}  // namespace zuvo::pinyin
