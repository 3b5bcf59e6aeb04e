/*
 * Cycles a SpriteRenderer through frames fetched by name from its atlas. Start derives the name
 * prefix from the sprite shown at that moment, loads the matching sprites and launches the Play
 * coroutine when at least two came back. Play indexes that list without a further size check, so
 * the list must not shrink while it runs.
 */
#include "services/PlaySequenceFrame.h"

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace zuvo {

void PlaySequenceFrame::Describe(engine::FieldList<PlaySequenceFrame>& f) {
  f.Field("speed", &PlaySequenceFrame::speed).Field("isOpen", &PlaySequenceFrame::isOpen);
}

std::u16string PlaySequenceFrame::FramePrefix(std::u16string_view name) {
  // For "ui-cat-3", a is 2 and b is 6, so substr(3, 3) gives "cat". "ui-cat" has no second dash
  // and also gives "cat"; a name with no dash leaves the part empty.
  size_t a = name.find(u'-');
  std::u16string_view part;
  if (a != std::u16string_view::npos) {
    size_t b = name.find(u'-', a + 1);
    part =
        name.substr(a + 1, b == std::u16string_view::npos ? std::u16string_view::npos : b - a - 1);
  }
  return u"序列帧-" + std::u16string(part);
}

void PlaySequenceFrame::Start() {
  auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  std::u16string prefix = FramePrefix(engine::ToUtf16(renderer->sprite->SpriteName()));
  auto frames = HZuvo::Me().GetAllSpritesByName_MaybeNull(
      u"图集/" + HZuvoExtension::Zuvo_GetAtlasName(renderer), prefix);
  if (frames) _xuLieZhen = std::move(*frames);
  // Frame 0 is not in the cycle: one frame would read past the end.
  if (_xuLieZhen.size() < 2) {
    if (!_xuLieZhen.empty())
      engine::Log::Warning("[PlaySequenceFrame] " + engine::ToUtf8(prefix) +
                           " has one frame: nothing to play");
    return;
  }
  StartCoroutine(Play(), "PlaySequenceFrame");
}

engine::Task PlaySequenceFrame::Play() {
  size_t i = 1;
  while (true) {
    // The wait comes before the isOpen test, so the loop suspends even while closed; testing first
    // would spin without ever yielding. speed is read anew each round.
    co_await engine::Seconds(speed);
    if (!isOpen) continue;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
      renderer->sprite = _xuLieZhen[i];
    // With four frames, i runs 1, 2, 3, 1.
    if (++i >= _xuLieZhen.size()) i = 1;
  }
}

}  // namespace zuvo
