/*
 * Fills the list of fish at start and moves the goal at random moments. Both are static, so a
 * second tank starting up replaces the list of the first.
 */
#include "services/GlobalFlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace zuvo {

void GlobalFlock::Start() {
  allFish.clear();
  engine::GameObject* fish = gameObject()->Find(u"Fish");
  if (!fish) return;
  for (size_t i = 0; i < fish->ChildCount(); ++i) {
    if (static_cast<int>(allFish.size()) >= numFish) {
      engine::Log::Warning("[GlobalFlock] more than " + std::to_string(numFish) +
                           " fish: the rest swim alone");
      break;
    }
    engine::GameObject* f = fish->Child(i);
    f->SetLocalPosition({static_cast<float>(engine::Random::Range(-tankSize, tankSize)),
                         static_cast<float>(engine::Random::Range(0, tankSize)), 2});
    allFish.emplace_back(f);
  }
}

void GlobalFlock::Update() {
  // Roughly 50 draws in 10000 pass, about one frame in 200, so the goal moves more often at a
  // higher frame rate.
  if (engine::Random::Range(0, 10000) < 50)
    goalPos = {static_cast<float>(engine::Random::Range(-tankSize, tankSize)),
               static_cast<float>(engine::Random::Range(-tankSize, tankSize)),
               static_cast<float>(engine::Random::Range(-2, 20))};
}

}  // namespace zuvo
