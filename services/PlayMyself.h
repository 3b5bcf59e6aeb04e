#pragma once
// A sound button: plays its object's audio source, or one of its clips on it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace zuvo {

class PlayMyself : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

  static void Describe(engine::FieldList<PlayMyself>& f);
  void Play();
  void PlayIdx(int index);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::AudioSource> _source;
};

}  // namespace zuvo
