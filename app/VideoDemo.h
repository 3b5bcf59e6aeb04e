#pragma once
// The headless demo of a splash video: a component of the VideoFixture scene that drives its
// video player the way a splash does (prepare, then frame events on and play once prepared, the
// cover picture hidden at the first frame and the frame events off again, the end or an error
// taken as done) and logs each step with its frame, so a scripted run shows when the clip was
// prepared, when its first frame came and that it ended on the frame its length gives.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/video/VideoPlayer.h"

namespace zuvo {

class VideoDemo : public engine::Component {
 public:
  engine::Ref<engine::VideoPlayer> player;
  engine::Ref<engine::GameObject> cover;

  static void Describe(engine::FieldList<VideoDemo>& f);

  bool Done() const { return done_; }

 protected:
  void Start() override;

 private:
  void OnPrepared();
  void OnFrame(int frame);
  void OnEnd();
  void OnError(const std::string& message);

  int frameListener_ = 0;
  bool done_ = false;
};

}  // namespace zuvo
