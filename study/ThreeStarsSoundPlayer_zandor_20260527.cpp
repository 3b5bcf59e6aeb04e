/*
 * Finds the star objects on waking, then runs one timed task that activates each star and plays
 * its sound. The walk fills `_stars` before the task starts, and the task only reads it.
 */
#include "study/ThreeStarsSoundPlayer_zandor_20260527.h"

#include <algorithm>
#include <string>

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"

namespace zuvo {

void ThreeStarsSoundPlayer_zandor_20260527::Awake() {
  static constexpr std::u16string_view kNames[] = {u"Star1", u"Star2", u"Star3"};
  gameObject()->Walk([this](engine::GameObject& g) {
    // A filled slot is never replaced, so a later object with the same name is ignored.
    for (size_t i = 0; i < 3; ++i)
      if (!_stars[i].Get() && g.Name() == kNames[i]) _stars[i].Reset(&g);
    return true;
  });
  StartCoroutine(PlaySequentially_zandor_20260527(), "ThreeStarsSoundPlayer.PlaySequentially");
}

engine::Task ThreeStarsSoundPlayer_zandor_20260527::PlaySequentially_zandor_20260527() {
  co_await engine::Seconds(initialDelaySec);
  // The shorter list sets the count: two sound indices light two stars, and an empty list lights
  // none.
  const size_t n = std::min<size_t>(_stars.size(), starSoundIndices.size());
  for (size_t i = 0; i < n; ++i) {
    if (engine::GameObject* star = _stars[i].Get()) star->SetActive(true);
    HZuvo::Me().PlayAudioBySO(starSoundGroupIdx, starSoundIndices[i], nullptr, volume);
    if (i + 1 < n) co_await engine::Seconds(interStarDelaySec);
  }
}

}  // namespace zuvo
