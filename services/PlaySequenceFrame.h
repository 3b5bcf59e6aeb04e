#pragma once
// A frame-by-frame sprite animation: the sprites "序列帧-<name>" of the sprite's atlas folder,
// shown every `speed` seconds while isOpen, from frame 1 round to the last (frame 0 is the
// resting picture). Fewer than two frames: nothing runs.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Task.h"

namespace engine {
class Sprite;
}

namespace zuvo {

class PlaySequenceFrame : public engine::Component {
 public:
  float speed = 0.1f;
  bool isOpen = false;

  static void Describe(engine::FieldList<PlaySequenceFrame>& f);
  const std::vector<std::shared_ptr<engine::Sprite>>& Frames() const { return _xuLieZhen; }
  // "序列帧-" + the part of the sprite's name between its first "-" and the next.
  static std::u16string FramePrefix(std::u16string_view spriteName);

 protected:
  void Start() override;

 private:
  engine::Task Play();
  std::vector<std::shared_ptr<engine::Sprite>> _xuLieZhen;
};

}  // namespace zuvo
