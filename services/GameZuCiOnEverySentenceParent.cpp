/*
 * Links the children in sibling order, so child 0 leads and is given no follower here.
 */
#include "services/GameZuCiOnEverySentenceParent.h"

#include "engine/core/GameObject.h"
#include "services/GameZuCiOnEverySentenceChild.h"

namespace zuvo {

void GameZuCiOnEverySentenceParent::SetLeaderForAllChildren() {
  engine::GameObject* g = gameObject();
  for (size_t i = 1; i < g->ChildCount(); ++i) {
    engine::GameObject* child = g->Child(i);
    auto* follower = child->GetComponent<GameZuCiOnEverySentenceChild>();
    // An existing follower is reused, so calling this again only renews the leaders.
    if (!follower) follower = child->AddComponent<GameZuCiOnEverySentenceChild>();
    follower->Leader.Reset(g->Child(i - 1));
  }
}

}  // namespace zuvo
