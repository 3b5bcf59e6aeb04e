#pragma once
// The previous/next page buttons of the paged lists (the poetry screen's poem list and the
// listening pages): pages wrap at both ends, and a button reaches its page through a Ref, so a
// tap after the page went does nothing. Main thread only.
#include "engine/core/Object.h"
#include "engine/render/ui/Button.h"

namespace zuvo {

// The page after (or before) `current` of `total`, wrapping at both ends.
inline int TurnPage(int current, int total, bool next) {
  const int last = total > 1 ? total : 1;
  if (next) return current >= last ? 1 : current + 1;
  return current <= 1 ? last : current - 1;
}

// Binds the two buttons to `Page::OnClickPageButton(bool next)`.
template <class Page>
void BindPageButtons(const engine::Ref<engine::Button>& previous,
                     const engine::Ref<engine::Button>& next, engine::Ref<Page> page) {
  if (engine::Button* b = next.Get())
    b->onClick.AddListener([page] {
      if (Page* p = page.Get()) p->OnClickPageButton(true);
    });
  if (engine::Button* b = previous.Get())
    b->onClick.AddListener([page] {
      if (Page* p = page.Get()) p->OnClickPageButton(false);
    });
}

}  // namespace zuvo
